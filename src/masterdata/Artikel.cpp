/*
 * Reads and writes article rows, one connection per operation, with helpers for typed prices and
 * the catalogue index. The methods of ArtikelKatalog go through oeffnen, which clears the last
 * error, opens the file and sees to the indexes; Vorhanden alone opens directly. ZeileLesen turns
 * a result row into an Artikel and binden turns an Artikel into named parameters, so a new column
 * has to be added to both. Failures come back as nullopt, false or -1, mostly with the reason in
 * Fehler().
 */
#include "masterdata/Artikel.h"

#include "foundation/MainGlobals.h"
#include "masterdata/KatalogIndex.h"

#include "datastore/TpFrmSQLite.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "positions/Zahlformat.h"

#include <filesystem>
#include <set>
#include <system_error>

namespace artikel {

// One object for the whole run, made at the first call. Callers get a reference, so a change is
// seen by every window.
Fensterwerte& Fenster() {
    static Fensterwerte values;
    return values;
}

const char* KostenartStamm(int typ) {
    static const char* const kStamm[kKostenarten] = {"Son", "Loh", "Mat", "Mas", "Bet",
                                                      "Wer", "Fre", "Fr1", "Fr2", "Fr3"};
    return typ >= 0 && typ < kKostenarten ? kStamm[typ] : "";
}

// A missing index file, a failed query and an unknown number all give nullopt. The result carries
// the number as stored, which may differ in case from the one asked for.
std::optional<KatalogEintrag> KatalogLesen(const std::string& nummer) {
    const auto pfad = TpSQLitefrm::DatabasePath(15, "", "");
    if (!pfad) return std::nullopt;
    db::Connection c;
    if (!c.open(os::toHostPath(*pfad), db::OpenMode::Existing)) return std::nullopt;
    db::DataSet d = c.select("SELECT KT_KATNR, KT_KATNAME, KT_KATTYP FROM JoxTable WHERE KT_KATNR = ?1 COLLATE NOCASE",
                             {{1, nummer}});
    if (!d.ok() || d.isEmpty()) return std::nullopt;
    d.first();
    return KatalogEintrag{d.fieldByName("KT_KATNR").asString(), d.fieldByName("KT_KATNAME").asString(),
                          static_cast<int>(d.fieldByName("KT_KATTYP").asInteger())};
}

std::string PreisText(double preis) { return preis == 0 ? std::string() : posi::Format("###,##0.00", preis); }

bool PreisLesen(const std::string& text, double& preis) {
    // Set before the check, so a refused text leaves 0 in the caller's variable and not its former
    // value.
    preis = 0;
    bool ziffer = false;
    for (unsigned char ch : text) {
        if (ch >= '0' && ch <= '9') {
            ziffer = true;
            continue;
        }
        // Signs, separators and blanks of a typed number; anything else (letters) is refused.
        if (ch == '-' || ch == '+' || ch == '.' || ch == ',' || ch == '\'' || ch == ' ') continue;
        if (ch >= 0x80) continue;  // the thousands sign of some regions (U+2019, no-break space)
        return false;
    }
    // Without a digit only a blank text passes, as 0: "" is accepted, while "-" is refused.
    if (!ziffer) return JoxStrings::Trim(text).empty();
    preis = JoxStrings::ToNumber(text, false);
    return true;
}

namespace {

std::string nr(const char* stamm, int n, const char* nach = "") { return stamm + std::to_string(n) + nach; }

// This and the next two read a column by name and give an empty text or 0 when the result lacks
// it, so a table without some newer column can still be read.
std::string text(const db::DataSet& d, const std::string& name) {
    const int i = d.findField(name);
    return i < 0 ? std::string() : d.field(i).asString();
}
int zahl(const db::DataSet& d, const std::string& name) {
    const int i = d.findField(name);
    return i < 0 ? 0 : static_cast<int>(d.field(i).asInteger());
}
double betrag(const db::DataSet& d, const std::string& name) {
    const int i = d.findField(name);
    return i < 0 ? 0.0 : d.field(i).asFloat();
}

// The names have to match the placeholders of InsertSqlArticle(), which Speichere runs with them.
db::Params binden(const Artikel& a) {
    db::Params p;
    p.set("ARTNR1", a.artnr1);
    p.set("ARTNR2", a.artnr2);
    p.set("SUCHTXT", a.suchtxt);
    p.set("ARTTXT", a.arttxt);
    p.set("VERBAND", a.verband);
    p.set("TYP", a.typ);
    p.set("WAEHRUNG", a.waehrung);
    for (int n = 1; n <= kSpalten; ++n) {
        const Preisspalte& s = a.spalten[n - 1];
        p.set(nr("STXT", n), s.text);
        p.set(nr("MEH", n), s.meh);
        p.set(nr("MWST", n), s.mwst);
        p.set(nr("VK", n), s.vk);
        p.set(nr("VK", n, "B"), s.vkb);
        p.set(nr("ORI", n), a.ori[n - 1]);
    }
    p.set("EAN", a.ean);
    p.set("LIEFADR", a.liefadr);
    p.set("KARTBEL", a.kartbel);
    p.set("KARTENT", a.kartent);
    p.set("KSTEBEL", a.kstebel);
    p.set("KSTEENT", a.ksteent);
    p.set("EU_LINK", a.euLink);
    p.set("PROD_LINK", a.prodLink);
    p.set("EAN_TXT", a.eanTxt);
    p.set("EAN_GRKL", a.eanGrkl);
    return p;
}

}  // namespace

Artikel ZeileLesen(const db::DataSet& d) {
    Artikel a;
    a.artnr1 = text(d, "ARTNR1");
    a.artnr2 = text(d, "ARTNR2");
    a.suchtxt = text(d, "SUCHTXT");
    a.arttxt = text(d, "ARTTXT");
    a.typ = zahl(d, "TYP");
    a.verband = zahl(d, "VERBAND");
    a.waehrung = text(d, "WAEHRUNG");
    for (int n = 1; n <= kSpalten; ++n) {
        Preisspalte& s = a.spalten[n - 1];
        s.text = text(d, nr("STXT", n));
        s.meh = text(d, nr("MEH", n));
        const int m = d.findField(nr("MWST", n));
        // A missing or NULL tax code becomes -1, for none, because 0 is a valid code of its own.
        s.mwst = m < 0 || d.field(m).isNull() ? -1 : static_cast<int>(d.field(m).asInteger());
        s.vk = betrag(d, nr("VK", n));
        s.vkb = betrag(d, nr("VK", n, "B"));
        a.ori[n - 1] = zahl(d, nr("ORI", n));
    }
    a.ean = text(d, "EAN");
    a.liefadr = text(d, "LIEFADR");
    a.kartbel = text(d, "KARTBEL");
    a.kartent = text(d, "KARTENT");
    a.kstebel = text(d, "KSTEBEL");
    a.ksteent = text(d, "KSTEENT");
    a.euLink = text(d, "EU_LINK");
    a.prodLink = text(d, "PROD_LINK");
    a.eanTxt = text(d, "EAN_TXT");
    a.eanGrkl = zahl(d, "EAN_GRKL");
    return a;
}

ArtikelKatalog::ArtikelKatalog(std::string nummer) : nummer_(std::move(nummer)) {}

std::string ArtikelKatalog::Pfad() const {
    // The tenant's data folder is a settings look-up: once per object.
    if (!pfadGelesen_) {
        const auto p = TpSQLitefrm::DatabasePath(80, nummer_, "");
        pfad_ = p ? os::toHostPath(*p).string() : std::string();
        pfadGelesen_ = true;
    }
    return pfad_;
}

// Opens the caller's connection, which closes with the caller's scope. With schreiben false the
// file must exist, yet the connection can still change rows: Loesche uses it that way.
bool ArtikelKatalog::oeffnen(db::Connection& c, bool schreiben) {
    fehler_.clear();
    if (nummer_.empty() || Pfad().empty()) {
        fehler_ = "no catalogue file for \"" + nummer_ + "\"";
        return false;
    }
    // Reading never creates a file; a save creates the catalogue's file when its folder exists.
    if (!TpSQLitefrm::OpenCatalogueFile(c, nummer_, schreiben ? db::OpenMode::CreateIfMissing : db::OpenMode::Existing)) {
        fehler_ = c.lastError();
        return false;
    }
    if (schreiben && !c.exec(TpFrmSQLite::CreateArticleTable())) {
        fehler_ = c.lastError();
        return false;
    }
    // A failure to make the indexes is not reported: the finds work without them, only slower.
    IndexAnlegen(c);
    return true;
}

void IndexAnlegen(db::Connection& c) {
    // Once per file and run: the finds by second number and by search text need their index.
    static std::set<std::string> erledigt;
    const std::string pfad = c.path().string();
    if (erledigt.count(pfad)) return;
    // The file is remembered only when both statements succeeded.
    if (c.exec("CREATE INDEX IF NOT EXISTS ART_SUCHTXT ON ART_JoxRudud (SUCHTXT)") &&
        c.exec("CREATE INDEX IF NOT EXISTS ART_ARTNR2 ON ART_JoxRudud (ARTNR2)"))
        erledigt.insert(pfad);  // a read-only file or one without the table tries again next time
}

bool ArtikelKatalog::Vorhanden() const {
    db::Connection c;
    const std::string pfad = Pfad();
    return !pfad.empty() && c.open(pfad, db::OpenMode::Existing);
}

int ArtikelKatalog::Anzahl() {
    db::Connection c;
    if (!oeffnen(c, false)) return -1;
    db::DataSet d = c.select("SELECT COUNT(*) FROM ART_JoxRudud");
    if (!d.ok() || d.isEmpty()) {
        fehler_ = d.error();
        return -1;
    }
    d.first();
    return static_cast<int>(d.field(0).asInteger());
}

std::optional<Artikel> ArtikelKatalog::Suchen(int modus, const std::string& wert) {
    // Index 0 is a filler, so that modus picks its column directly. The column name comes from
    // this fixed list and only the searched value is bound.
    static const char* const kSpalte[] = {"", "ARTNR1", "ARTNR2", "SUCHTXT"};
    if (modus < 1 || modus > 3 || wert.empty()) return std::nullopt;
    db::Connection c;
    if (!oeffnen(c, false)) return std::nullopt;
    const std::string spalte = kSpalte[modus];
    // Several articles may share a second number; of these the one with the lowest ARTNR1 is
    // returned.
    db::DataSet d = c.select("SELECT * FROM ART_JoxRudud WHERE " + spalte + " = ?1 ORDER BY " +
                                 (modus == 3 ? "SUCHTXT" : "ARTNR1") + " ASC LIMIT 1",
                             {{1, wert}});
    if (!d.ok()) {
        fehler_ = d.error();
        return std::nullopt;
    }
    if (d.isEmpty()) return std::nullopt;
    d.first();
    return ZeileLesen(d);
}

std::optional<Artikel> ArtikelKatalog::Schritt(const std::string& artnr1, bool vorwaerts) {
    db::Connection c;
    if (!oeffnen(c, false)) return std::nullopt;
    // The direction sets the sort order, so LIMIT 1 gives the nearest neighbour. With A1, A2 and
    // A3, a step back from A3 sorts downwards from A2 and returns A2, not A1.
    const std::string ordnung = vorwaerts ? " ORDER BY ARTNR1 ASC LIMIT 1" : " ORDER BY ARTNR1 DESC LIMIT 1";
    db::DataSet d;
    if (!artnr1.empty() && Existiert(artnr1)) {
        d = c.select(std::string("SELECT * FROM ART_JoxRudud WHERE ARTNR1 ") + (vorwaerts ? ">" : "<") + " ?1" + ordnung,
                     {{1, artnr1}});
        if (d.ok() && d.isEmpty())  // the end of the order: the same article again
            d = c.select("SELECT * FROM ART_JoxRudud WHERE ARTNR1 = ?1", {{1, artnr1}});
    } else {
        // Without a known starting number a step forward gives the first article and a step back
        // the last one.
        d = c.select("SELECT * FROM ART_JoxRudud" + ordnung);
    }
    if (!d.ok()) {
        fehler_ = d.error();
        return std::nullopt;
    }
    if (d.isEmpty()) return std::nullopt;
    d.first();
    return ZeileLesen(d);
}

// Also false when the file cannot be opened or the query fails, so false alone does not prove that
// the number is free.
bool ArtikelKatalog::Existiert(const std::string& artnr1) {
    db::Connection c;
    if (artnr1.empty() || !oeffnen(c, false)) return false;
    db::DataSet d = c.select("SELECT 1 FROM ART_JoxRudud WHERE ARTNR1 = ?1", {{1, artnr1}});
    return d.ok() && !d.isEmpty();
}

// Takes the article by value because the kept columns are overwritten in it before it is written.
bool ArtikelKatalog::Speichere(Artikel a, const Speichern& wie) {
    db::Connection c;
    if (!oeffnen(c, true)) return false;
    // The kept columns are read before the delete below: in a move behaltenVon may name the very
    // row that goes. If no such row exists, the values passed in are written as they are.
    if (!wie.behaltenVon.empty()) {
        db::DataSet d = c.select("SELECT * FROM ART_JoxRudud WHERE ARTNR1 = ?1", {{1, wie.behaltenVon}});
        if (!d.ok()) {
            fehler_ = d.error();
            return false;
        }
        if (!d.isEmpty()) {
            d.first();
            const Artikel alt = ZeileLesen(d);
            a.ean = alt.ean;
            a.kartent = alt.kartent;
            a.kstebel = alt.kstebel;
            a.ksteent = alt.ksteent;
            a.ori = alt.ori;
            a.euLink = alt.euLink;
            a.prodLink = alt.prodLink;
            a.waehrung = alt.waehrung;  // the window offers no currency of its own
            if (!wie.eanTextSpeichern) a.eanTxt = alt.eanTxt;
        }
    }
    // Delete and insert share one transaction, so a failed insert or commit brings the former row
    // back.
    db::Transaction t(c);
    if (!t.ok()) {
        fehler_ = c.lastError();
        return false;
    }
    // The former row goes by exactly its number: "%" and "_" match only themselves.
    if (!wie.alteNrLoeschen.empty() && !c.exec("DELETE FROM ART_JoxRudud WHERE ARTNR1 = ?1", {{1, wie.alteNrLoeschen}})) {
        fehler_ = c.lastError();
        return false;
    }
    if (!c.exec(TpFrmSQLite::InsertSqlArticle(), binden(a)) || !t.commit()) {
        fehler_ = c.lastError();
        return false;
    }
    // Logged only after the commit, so the log names no deletion that was rolled back.
    if (!wie.alteNrLoeschen.empty()) JoxLogfile::WriteLog("pFrmArtikel", "gelöscht wurde", wie.alteNrLoeschen);
    return true;
}

// Opens without creating a file. A number that is not in the table also gives true, since a DELETE
// that matches no row is no error.
bool ArtikelKatalog::Loesche(const std::string& artnr1) {
    db::Connection c;
    if (!oeffnen(c, false)) return false;
    if (!c.exec("DELETE FROM ART_JoxRudud WHERE ARTNR1 = ?1", {{1, artnr1}})) {
        fehler_ = c.lastError();
        return false;
    }
    return true;
}

}  // namespace artikel
