// Positions from another document into the open one, and positions into the catalogue.
#include "positions/PosiUebernahme.h"

#include <cmath>

#include "datastore/TableKinds.h"
#include "datastore/TpFrmSQLite.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "platform/db/Connection.h"
#include "platform/os/Numbers.h"
#include "platform/os/Paths.h"
#include "positions/Zahlformat.h"

namespace posi {

namespace {

// The cell holds RTF, so it is reduced to plain text before the test; a cell with nothing but
// formatting or blanks counts as having no text.
bool hatText(const PosiRaster& g, int r) { return !JoxStrings::Trim(RtfNachText(g.cell(cText, r))).empty(); }

// The first n characters of a UTF-8 text.
std::string zeichen(const std::string& s, std::size_t n) {
    // Bytes of the form 10xxxxxx continue a character, so they are skipped along with its first
    // byte and the cut never splits one. With "Tür" and n = 2 the loop stops at i = 3, giving
    // "Tü". A text shorter than n comes back whole.
    std::size_t i = 0;
    for (std::size_t k = 0; i < s.size() && k < n; ++k) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return s.substr(0, i);
}

// A code counts as taken when any cell of any column begins with it, so a longer key built on the
// same code is found too. Row 0 is left out.
bool codeImRaster(const PosiRaster& g, const std::string& code) {
    for (int r = 1; r < g.rowCount(); ++r)
        for (int c = 0; c < kSpalten; ++c)
            if (g.cell(c, r).rfind(code, 0) == 0) return true;
    return false;
}

void markieren(Zeile& z, bool an) {
    z.mark.an = an;
    z.farbe = an ? 16051176 : kWeiss;
}

}  // namespace

Uebernahmeliste Posi_Fremddokument_lesen(const Positionen& e, const Dokument& quelle) {
    // A reader of its own: the open document's identity and grid stay as they are, and the other
    // document is never written (nurLesen), not even its missing measurement keys.
    // In cloud mode the other document is read from a fresh local copy; the open document's own
    // working copy is never overwritten by that copy (it may hold changes not yet synchronised).
    if (quelle.cloud && quelle.alias != e.doc.alias) JoxPCloud::CopyDocumentToTemp(quelle.alias, quelle.ordner);
    // LoadPositions runs on this second engine with the caller's values and measuring hooks, so
    // rows get the look and height they would have in the open grid.
    Positionen q;
    q.doc = quelle;
    q.w = e.w;
    q.RegieDoku = e.RegieDoku;
    q.MwstMehrere = e.MwstMehrere;
    q.rapNr = 0;
    q.nurLesen = true;
    q.textHoehe = e.textHoehe;
    q.bildHoehe = e.bildHoehe;
    q.PosiTextBreite = e.PosiTextBreite;
    q.LoadPositions(1);
    Uebernahmeliste out;
    // Messages gathered while loading belong to q, which ends with this function, so they have to
    // be handed over here.
    out.meldungen = q.meldungen;
    out.liste = q.grid;
    // The list has two rows more than the document has rows in all reports; in a time-and-material
    // open document the factor and percentage totals are shown rounded to 0.05.
    int filled = 0;
    for (int r = 1; r < out.liste.rowCount(); ++r)
        if (!out.liste.cell(cPKey, r).empty() && !out.liste.cell(cText, r).empty()) filled = r;
    const bool cloudAlt = Tenant().CloudModus;
    Tenant().CloudModus = quelle.cloud;
    if (TpSQLitefrm::JoxSqlConnect_DB(30, quelle.ordner, quelle.alias)) {
        db::Connection& c = TpSQLitefrm::connection();
        const db::DataSet n = c.select("SELECT COUNT(*) FROM JoxPosi");
        // The count covers the rows of all reports, while the list was loaded for report 0. With 7
        // stored rows and the last filled row at 4, max(5, 9) gives 9. The max keeps filled rows
        // from being cut off.
        if (n.ok() && !n.rows().empty())
            out.liste.setRowCount(std::max(filled + 1, static_cast<int>(n.rows()[0][0].toInteger()) + 2));
        // Record i is matched with list row i + 1 by position alone, so the filter on report 0 and
        // the ascending key order must agree with how the list was loaded.
        const db::DataSet roh =
            e.RegieDoku ? c.select("SELECT PREIS, MENGE, RABFAKT, SPTXT, FALL FROM JoxPosi WHERE RAPNR = 0 ORDER BY PKEY ASC")
                        : db::DataSet();
        for (std::size_t i = 0; roh.ok() && i < roh.rows().size(); ++i) {
            const auto& v = roh.rows()[i];
            const int r = static_cast<int>(i) + 1;
            const double rab = v[2].toFloat();
            const std::int64_t fall = v[4].toInteger();
            // Rows without a factor or unit, and subtotal or quantity-from-above rows, keep the
            // total that loading gave them.
            if (rab == 0 || fall == kZwischen1 || fall == kZwischen || fall == kVonOben || !out.liste.valid(r) ||
                out.liste.cell(cMeh, r).empty())
                continue;
            const double a = v[0].toFloat() * v[1].toFloat();
            const bool prozent = v[3].toString().find('%') != std::string::npos;
            // A "%" in the column text makes the factor a percentage: price 10, quantity 2 and
            // factor 15 give 3.00 with it and 300.00 without. A zero total is shown as an empty
            // cell.
            const double t = JoxStrings::RoundTo5(prozent ? a * rab * 0.01 : a * rab, 2, true);
            out.liste.setCell(cTotal, r, t == 0 ? "" : Format("#,###,##0.00", t));
        }
        TpSQLitefrm::CloseDataBase();
    }
    // The cloud switch is shared tenant state; it is put back whether or not the connection
    // succeeded, otherwise the open document would go on with the other document's mode.
    Tenant().CloudModus = cloudAlt;
    for (int r = 1; r < out.liste.rowCount(); ++r) {
        Zeile& z = out.liste.row(r);
        z.z[cAusmass].text.clear();  // the source's measurement key is not carried
        z.mark = Kasten{true, false};
    }
    return out;
}

void Liste_alle_markieren(PosiRaster& liste, bool an) {
    for (int r = 1; r < liste.rowCount(); ++r)
        if (!an || hatText(liste, r)) markieren(liste.row(r), an);
}

std::string Liste_Knopf_markieren(PosiRaster& liste, int& tag) {
    if (tag == 0) {
        int letzte = 0;
        // This looks at the raw cell, not the plain text, so the last row may hold formatting
        // only. Textless rows in between are marked as well, which keeps the spacing of the block.
        for (int r = 1; r < liste.rowCount(); ++r)
            if (!liste.cell(cText, r).empty()) letzte = r;
        for (int r = 1; r <= letzte; ++r) markieren(liste.row(r), true);
        tag = 1;
        return "T_1226";
    }
    for (int r = 1; r < liste.rowCount(); ++r) markieren(liste.row(r), false);
    tag = 0;
    return "T_1106";
}

void Liste_Kasten_geklickt(PosiRaster& liste, int row, bool shift, int& anker) {
    if (!liste.valid(row) || row == 0) return;
    if (shift) {
        // The two rows may come in either order: anchor 7 and row 3 mark 3 to 7. With no anchor
        // (0) the range starts at row 1, as row 0 is never marked. The anchor itself stays, so a
        // further Shift click extends from the same row.
        for (int r = std::max(1, std::min(anker, row)); r <= std::max(anker, row); ++r) markieren(liste.row(r), true);
        return;
    }
    // The state is already right; the call only brings the row's colour in line with it.
    markieren(liste.row(row), liste.row(row).mark.an);
    anker = liste.row(row).mark.an ? row : 0;
}

int Posi_Uebernahme_kopieren(Positionen& e, PosiRaster& liste) {
    if (e.frage && !e.frage(IniTexte::Text("T_1185"))) return -1;
    const Zahlenstand stand;
    const int letzte = liste.rowCount() - 1;
    // Textless rows at the end lose their mark so that they do not become blank positions. The
    // scan stops at the first row with text, so marked blank rows further up are still copied.
    for (int r = letzte; r >= 2; --r) {
        if (hatText(liste, r)) break;
        liste.row(r).mark.an = false;
    }
    int n = 0;
    for (int j = 1; j <= letzte; ++j) n += liste.row(j).mark.an;
    int R = std::clamp(e.PosiZeile, 1, std::max(1, e.grid.rowCount() - 1));
    int erste = R + 1;
    // An empty current row takes the first copy, so one row fewer is inserted. With row 5 empty
    // and 3 rows marked, R = 4, erste = 5 and n = 2: two rows are inserted at 5 and the copies go
    // to 5, 6 and 7. If row 5 is filled, three are inserted at 6.
    if (e.grid.cell(cMeh, R).empty() && !hatText(e.grid, R)) {
        --R;
        --erste;
        --n;
    }
    if (n > 0) e.Posi_Zeilen_einfuegen(R + 1, n, 0);
    int kopiert = 0;
    e.PosiZeile = erste;
    for (int j = 1; j <= letzte; ++j) {
        Zeile& quelle = liste.row(j);
        if (!quelle.mark.an) continue;
        // Mark and colour are reset before the row is assigned, so the copy arrives white and the
        // list shows it as done.
        quelle.mark.an = false;
        quelle.farbe = kWeiss;
        if (e.PosiZeile >= e.grid.rowCount()) e.grid.setRowCount(e.PosiZeile + 1);
        Zeile& ziel = e.grid.row(e.PosiZeile);
        ziel = quelle;
        ziel.mark = Kasten{true, false};
        // Overwritten before the search for a code, since codeImRaster also reads this row. In
        // time-and-material documents the "0" stays.
        ziel.z[cAusmass].text = "0";
        if (!e.RegieDoku) {
            std::string code;
            for (int i = 0; i < 5000; ++i) {
                code = JoxDatum::UniqueTimeCode();
                if (!codeImRaster(e.grid, code)) break;
            }
            ziel.z[cAusmass].text = code;
        }
        e.ZeilenhoeheGesperrt = false;
        e.Posi_RowHoehe_bestimmen(e.PosiZeile);
        ++e.PosiZeile;
        ++kopiert;
    }
    e.Posi_Grid_Spalten_einrichten();
    e.Posi_alle_speichern(1);
    e.Posi_Titel_Totale_rechnen();
    TpSQLitefrm::CloseDataBase();
    return kopiert;
}

ArtikelErgebnis Posi_Artikel_uebernehmen(Positionen& e, int r, int& status,
                                          const std::function<std::string(const std::string&, const std::string&)>& suchtext) {
    const PosiRaster& g = e.grid;
    const std::string artnr = g.cell(cPosNr, r);
    // Both checks leave the cursor column on the cell that has to be filled in.
    if (artnr.empty()) {
        e.meldungen.push_back(IniTexte::Text("T_483"));
        e.PosiSpalte = cPosNr;
        return ArtikelErgebnis::OhneNummer;
    }
    e.PosiZeile = r;
    e.PosiSpalte = cText;
    std::string s = JoxStrings::Trim(RtfNachText(g.cell(cText, r)));
    if (s.empty()) {
        e.meldungen.push_back(IniTexte::Text("T_465"));
        return ArtikelErgebnis::OhneText;
    }
    s = zeichen(s, 40);
    // Once status is 999 the shortened row text is used without asking. Going back sets it to 0,
    // so the next row asks again.
    if (status < 999) {
        const std::string bestaetigt = suchtext ? suchtext(JoxStrings::Trim(artnr), s) : s;
        if (bestaetigt.empty()) {
            status = 0;
            return ArtikelErgebnis::Abgebrochen;
        }
        status = 999;
        s = bestaetigt;
    }
    // A missing or unreadable column number becomes column 1.
    int n = os::toInteger<int>(JoxStrings::ToNumber(JoxStrings::Trim(g.cell(cSpNr, r)), false)).value_or(0);
    if (n == 0) n = 1;
    // No article column answers to another number: such a row is not stored.
    if (n < 1 || n > 10) return ArtikelErgebnis::Fehler;

    db::Connection c;
    if (!TpSQLitefrm::OpenCatalogueFile(c, e.w.katalog, db::OpenMode::Existing)) {
        e.meldungen.push_back(IniTexte::Text("T_224") + " " + e.w.katalog);
        return ArtikelErgebnis::KatalogFehlt;
    }
    c.execScript(TpFrmSQLite::CreateArticleTable());
    const db::DataSet alt =
        c.select("SELECT * FROM ART_JoxRudud WHERE UPPER(ARTNR1) = UPPER(?1) ORDER BY ARTNR1 ASC", {{1, artnr}});
    const bool gefunden = alt.ok() && !alt.rows().empty();

    db::Query q(c, TpFrmSQLite::InsertSqlArticle());
    // Each column starts with the value of the article found, or empty for a new one, and the
    // row's own values are then set over it. This way the price columns other than n keep their
    // contents.
    for (const std::string& spalte : tablekinds::columnNames(80)) {
        const int i = gefunden ? alt.findField(spalte) : -1;
        q.setParam(spalte, i >= 0 ? alt.rows()[0][static_cast<std::size_t>(i)] : db::Value());
    }
    const std::string k = std::to_string(n);
    const std::string ketyp = g.cell(cKeTyp, r), mwst = g.cell(cMwst, r);
    // The cost type is stored as its index among the ten letters; a text that matches none is read
    // as a number, and 0 is used if that fails.
    int typ = -1;
    for (int t = 0; t < 10; ++t)
        if (e.w.kostenarten.buchstaben[static_cast<std::size_t>(t)] == ketyp) typ = t;
    if (typ < 0) typ = os::toInteger<int>(JoxStrings::ToNumber(ketyp, false)).value_or(0);
    const double preis = g.number(cPreis, r);
    q.setParam("ARTNR1", artnr);
    q.setParam("SUCHTXT", s);
    q.setParam("ARTTXT", g.cell(cText, r));
    q.setParam("STXT" + k, JoxStrings::Trim(g.cell(cSpTxt, r)));
    q.setParam("MEH" + k, JoxStrings::Trim(g.cell(cMeh, r)));
    q.setParam("MWST" + k, static_cast<std::int64_t>(mwst == "B" ? 1 : mwst == "C" ? 2 : 0));
    // A zero price is not set, so a price already held in this column survives.
    if (preis != 0) q.setParam("VK" + k, preis);
    q.setParam("TYP", static_cast<std::int64_t>(typ));
    const bool ok = q.exec();
    if (!ok) JoxLogfile::WriteLog("Error", "Posi_Artikel_uebernehmen", q.lastError());
    q.close();
    c.close();
    return ok ? ArtikelErgebnis::Gespeichert : ArtikelErgebnis::Fehler;
}

int Posi_Artikel_alle_uebernehmen(Positionen& e,
                                  const std::function<std::string(const std::string&, const std::string&)>& suchtext) {
    int status = 0, anzahl = 0;
    e.grid.row(e.PosiZeile).mark.an = true;
    for (int r = 1; r < e.grid.rowCount(); ++r) {
        Zeile& z = e.grid.row(r);
        if (!z.mark.an) continue;
        // Unmarked before the attempt, so a row that is refused, cancelled or fails is unmarked
        // too. None of these ends the run; only stored rows are counted.
        z.mark.an = false;
        if (e.grid.cell(cPosNr, r).empty()) continue;
        anzahl += Posi_Artikel_uebernehmen(e, r, status, suchtext) == ArtikelErgebnis::Gespeichert;
    }
    return anzahl;
}

}  // namespace posi
