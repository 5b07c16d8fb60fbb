// Prices from another catalogue and the recalculation factor.
#include "positions/PosiPreise.h"

#include <cmath>

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "platform/db/Connection.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Paths.h"
#include "positions/Zahlformat.h"
#include "platform/os/Numbers.h"

namespace posi {

namespace {

// The current catalogue's file on a connection of its own.
bool katalogOeffnen(db::Connection& c, const std::string& nr) {
    return TpSQLitefrm::OpenCatalogueFile(c, nr, db::OpenMode::Existing);
}

// The price of column n of the article; nullopt when the article is missing or the select failed.
std::optional<double> artikelPreis(db::Connection& c, const std::string& artnr, int n, bool& gelesen) {
    db::DataSet d = c.select("SELECT * FROM ART_JoxRudud WHERE ARTNR1 = ?1 ORDER BY ARTNR1 ASC", {{1, artnr}});
    gelesen = d.ok();
    if (!d.ok() || d.rows().empty()) return std::nullopt;
    const std::string f = "VK" + std::to_string(n);
    return d.hasField(f) ? d.fieldByName(f).asFloat() : 0.0;
}

std::string ersetzt(std::string t, const std::string& was, const std::string& durch) {
    std::string u = cp1252::upper(t), w = cp1252::upper(was);
    for (std::size_t p = u.find(w); p != std::string::npos; p = u.find(w, p + durch.size())) {
        t.replace(p, was.size(), durch);
        u.replace(p, was.size(), durch);
    }
    return t;
}

}  // namespace

std::optional<KatalogWahl> Katalog_suchen(const std::string& nr) {
    std::optional<KatalogWahl> k;
    if (!TpSQLitefrm::JoxSqlConnect_DB(15, "", "")) return k;
    TpSQLitefrm::CreateTable(15);
    db::DataSet d = TpSQLitefrm::connection().select(
        "SELECT KT_KATNR, KT_KATNAME, KT_KATTYP FROM JoxTable WHERE KT_KATNR = ?1", {{1, nr}});
    if (d.ok() && !d.rows().empty())
        k = KatalogWahl{d.rows()[0][0].toString(), d.rows()[0][1].toString(), d.rows()[0][2].toInteger() != 0};
    TpSQLitefrm::CloseDataBase();
    return k;
}

int Raster_anpassen(Positionen& e) {
    db::Connection c;
    if (!katalogOeffnen(c, e.w.katalog)) {
        e.meldungen.push_back(IniTexte::Text("T_224") + " " + e.w.katalog);
        return 0;
    }
    const Zahlenstand stand;
    std::vector<int> geaendert;
    for (int r = 1; r < e.grid.rowCount(); ++r) {
        const std::string nr = e.grid.cell(cPosNr, r);
        if (nr.empty()) continue;
        int n = os::toInteger<int>(e.grid.number(cSpNr, r)).value_or(0);
        if (n == 0) n = 1;
        if (n < 1 || n > 10) continue;  // no price column of that number
        bool gelesen = false;
        const auto neu = artikelPreis(c, nr, n, gelesen);
        if (!neu || *neu == 0) continue;
        const double alt = e.grid.number(cPreis, r);
        e.grid.setCell(cPreis, r, Format("#,###,##0.00", *neu));
        e.grid.setCell(cKatalog, r, e.w.katalog);
        e.PosiGeaendert = false;  // an unchanged row drops a pending mark, as its own store did
        if (*neu != alt) geaendert.push_back(r);
    }
    // The repriced rows in one store.
    if (!geaendert.empty()) {
        e.PosiGeaendert = true;
        e.Posi_Zeilen_speichern(geaendert);
    }
    return static_cast<int>(geaendert.size());
}

std::vector<std::string> Datenbank_anpassen(Positionen& e) {
    std::vector<std::string> fehlt;
    db::Connection c;
    if (!katalogOeffnen(c, e.w.katalog)) {
        e.meldungen.push_back(IniTexte::Text("T_224") + " " + e.w.katalog);
        return fehlt;
    }
    const bool cloudAlt = Tenant().CloudModus;
    Tenant().CloudModus = e.doc.cloud;
    const bool offen = TpSQLitefrm::JoxSqlConnect_DB(30, e.doc.ordner, e.doc.alias);
    Tenant().CloudModus = cloudAlt;
    if (!offen) return fehlt;
    TpSQLitefrm::CreateTable(32);
    db::Connection& d = TpSQLitefrm::connection();
    const db::DataSet rows =
        d.select("SELECT PKEY, RAPNR, SPNR, MENGE, PREIS, RABFAKT, MEH, POSNR, SPTXT FROM JoxPosi ORDER BY RAPNR, PKEY ASC");
    const std::string text = IniTexte::Text("T_2956");
    // All updates in one transaction: a failure leaves every stored price as it was.
    SqlSchreiben t(d);
    db::Query q(d, "UPDATE JoxPosi SET PREIS = ?1, TOTAL = ?2, KATALOG = ?3, TOTAL2 = ?4 WHERE PKEY = ?5 AND RAPNR = ?6");
    bool ok = rows.ok() && t.ok();
    for (std::size_t i = 0; ok && i < rows.rows().size(); ++i) {
        const auto& row = rows.rows()[i];
        const std::string meh = row[6].toString(), posnr = row[7].toString();
        if (meh.empty() || posnr.empty() || meh.find('*') != std::string::npos) continue;
        const int spnr = static_cast<int>(row[2].toInteger());
        bool gelesen = false;
        const auto neu = artikelPreis(c, posnr, spnr >= 1 && spnr <= 10 ? spnr : 1, gelesen);
        if (!gelesen) continue;
        if (!neu) {
            fehlt.push_back(ersetzt(ersetzt(text, "xx", posnr + "\t"), "yy", "\t" + std::to_string(row[1].toInteger())));
            continue;
        }
        if (spnr < 1 || spnr > 10) continue;
        const double preis = row[4].toFloat();
        if (*neu == preis) continue;
        // A "%" row's discount is a percentage of quantity times price, as the row totals take it.
        const double r = row[5].toFloat();
        const bool prozent = row[8].toString().find('%') != std::string::npos;
        const double f = r == 0 ? 1 : prozent ? r * 0.01 : r;
        const double total2 = *neu * row[3].toFloat() * f;
        q.setParam(1, *neu).setParam(2, e.rund(total2)).setParam(3, e.w.katalog).setParam(4, total2);
        q.setParam(5, row[0].toInteger()).setParam(6, row[1].toInteger());
        ok = q.exec();
    }
    q.close();
    if (ok && t.commit()) {
        TpSQLitefrm::CloseDataBase();
        return fehlt;
    }
    t.rollback();
    TpSQLitefrm::CloseDataBase();
    e.meldungen.push_back(IniTexte::Text("T_3080"));
    return fehlt;
}

std::vector<std::string> Posi_Preise_anpassen(Positionen& e, const KatalogWahl& k,
                                              const std::function<bool(const std::string&)>& frage) {
    std::vector<std::string> fehlt;
    e.w.katalog = k.nr;
    e.w.katalogName = k.name;
    e.katalogLabel = k.name;
    e.katalogRot = k.verband;
    e.VerbandKatalog = k.verband ? 1 : 0;
    e.Posi_Sopro_Rabatte();
    const JoxAppData ad;
    ad.WriteString("Artikel", "AktKatIntName", true, k.name);
    ad.WriteString("Artikel", "AktKatInt", true, k.nr);
    if (frage && !frage(IniTexte::Text("T_1282"))) return fehlt;
    {
        db::Connection c;
        if (!katalogOeffnen(c, k.nr)) {
            e.meldungen.push_back(IniTexte::Text("T_224") + " " + k.nr);
            return fehlt;
        }
    }
    if (e.RegieDoku) {
        fehlt = Datenbank_anpassen(e);
        e.LoadPositions(1);
        e.Posi_Total_anzeigen();
        if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
            TpSQLitefrm::connection().exec("UPDATE JoxTable SET DK_KATALOG = ?1 WHERE DK_ALIASDOKU = ?2",
                                           {{1, k.nr}, {2, e.doc.alias}});
            TpSQLitefrm::CloseDataBase();
        }
    } else {
        Raster_anpassen(e);
        e.Posi_Totale_rechnen();
        e.Posi_Titel_Totale_rechnen();
        e.Posi_Total_anzeigen();
    }
    return fehlt;
}

std::optional<double> Nachrechfaktor_lesen(const std::string& text) {
    const double f = JoxStrings::ToNumber(text, false);
    JoxLogfile::WriteLog("Nachrechnen", "Faktor", text);
    if (!(f > 0) || !std::isfinite(f)) return std::nullopt;
    return f;
}

void Posi_Nachrechnen(Positionen& e, double faktor) {
    // A factor of 0 or below would empty every total and store it so.
    e.NachrechFaktor = e.RegieDoku || !(faktor > 0) || !std::isfinite(faktor) ? 1 : faktor;
    if (!e.RegieDoku) {
        e.Posi_Totale_rechnen();
        e.Posi_Titel_Totale_rechnen();
    }
    e.NachrechFaktor = 1;
    std::vector<int> zeilen;
    for (int r = 1; r < e.grid.rowCount(); ++r) {
        const std::string& meh = e.grid.cell(cMeh, r);
        if (!meh.empty() && meh.find("T*") == std::string::npos) zeilen.push_back(r);
    }
    if (zeilen.empty()) return;
    e.PosiGeaendert = true;
    e.Posi_Zeilen_speichern(zeilen);
}

}  // namespace posi
