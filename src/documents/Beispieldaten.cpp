/*
 * Fills a tenant that has no projects with one sample project, two client addresses and two
 * documents, an offer and an invoice. BeispielProjektAnlegen writes the project, address and index
 * rows through Exec, which opens and closes a file for each statement. For each document it then
 * has dokwerte::Schreiben store the head, texts and addresses, and PositionenSchreiben add the
 * positions and, on the same open file, the conditions. All of this shares the executor's single
 * connection, so each step closes its file before the next opens another. The flag ok runs through
 * the steps, and after a failure the later database writes are skipped.
 */
#include "documents/Beispieldaten.h"

#include "datastore/Base64.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/DokWerte.h"
#include "documents/DokuAlias.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Paths.h"

#include <ctime>
#include <filesystem>
#include <string>

namespace beispieldaten {
namespace {

// In percent, not as a fraction: on a net sum of 18450.00 it gives 1494.45 VAT.
constexpr double kMwstSatz = 8.1;

// The body must already be RTF: umlauts as \'xx escapes, line ends as \par, since nothing is
// escaped here. The blank after \fs20 ends that control word and does not show in the text.
std::string Rtf(const std::string& body) {
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + body + "}";
}

// Year first, as in 2026.03.05, makes text order the same as date order; day first gives
// 05.03.2026. Either form has ten characters and fits the buffer with its terminator.
std::string Today(bool yearFirst) {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[16];
    if (yearFirst) std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    else std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    return buf;
}

// Opens the kind's file itself, so nothing else may be in use on the connection when it is called,
// and nothing is open afterwards. The table is created first because a new file starts out empty.
bool Exec(int kind, const std::string& sql, const db::Params& p = {}) {
    if (!TpSQLitefrm::JoxSqlConnect_DB(kind, "", "")) return false;
    TpSQLitefrm::CreateTable(kind);
    TpSQLitefrm::dataSet().close();
    const bool ok = TpSQLitefrm::connection().exec(sql, p);
    TpSQLitefrm::CloseDataBase();
    return ok;
}

dokwerte::AdressZeile Adresse(const char* pkey, const char* nr, const char* such, const char* anrede, const char* vorname,
                              const char* name, const char* adr1, const char* plz, const char* ort, bool fenster) {
    dokwerte::AdressZeile a;
    a.pkey = pkey;
    a.adrn = nr;
    a.such = such;
    a.anre = anrede;
    a.vorn = vorname;
    a.name = name;
    a.adr1 = adr1;
    a.plz = plz;
    a.ort = ort;
    a.prin = true;
    a.fens = fenster;
    a.sprache = 0;
    return a;
}

// The seven condition rows as a new document gets them, each from cleared values: the switches
// of the tenant's factory settings (VAT exclusive, rounding to 5 centimes), the VAT rate of class A
// the Swiss standard rate, so the sample totals with its VAT; the others empty. On the open
// connection.
bool KonditionenSchreiben() {
    TpSQLitefrm::CreateTable(31);
    const JoxAppData s;
    // Laid down before the tenant's first activation writes its factory values: their defaults.
    const int exklusiv = s.ReadBool("Basisdaten", "MWSTexkl", false) ? 1 : 0;
    const int runden = s.ReadBool("Abzug", "runden", true) ? 1 : 0;
    SqlDataSet& d = TpSQLitefrm::dataSet();
    bool ok = true;
    for (const char* key : {"TZ", "TK", "TA", "TM", "TL", "TT", "TN"}) {
        d.close();
        d.setCommandText(TpSQLitefrm::InsertSqlJoxKondi());
        // Has to come before PKEY is set, or it would wipe the key. Without it, EXKL and RUND from
        // the TZ row would carry over into the rows after it.
        TpSQLitefrm::ClearJoxKondiParams();
        d.setParam("PKEY", std::string(key));
        const std::string k = key;
        if (k == "TZ") {
            d.setParam("EXKL", exklusiv);
            d.setParam("RUND", runden);
        } else if (k == "TT") {
            d.setParam("PRO01", kMwstSatz);
        }
        ok = ok && d.execSql();
    }
    d.close();
    return ok;
}

// The sample positions: a title, four painter's positions, their subtotal. The last position's price
// makes the sum with 8.1 % VAT the document's amount in the index. The conditions follow on the same
// connection.
bool PositionenSchreiben(const std::string& kbez, const std::string& alias, double pauschal, int schluessel) {
    // A quantity of 0 marks a row that is no position, here the title and the subtotal.
    struct Zeile {
        const char *posnr, *text, *meh;
        double menge, preis;
        int fall;
    };
    const Zeile zeilen[] = {
        {"1", "Malerarbeiten Wohnhaus", "T*", 0, 0, 0},
        {"1.1", "W\\'e4nde streichen, Dispersion zweimal", "m2", 320, 28.50, 0},
        {"1.2", "Decken streichen, Dispersion matt", "m2", 140, 32.00, 0},
        {"1.3", "Fenster lackieren, Rahmen und Fl\\'fcgel", "Stk", 12, 185.00, 0},
        {"1.4", "Abdecken und Reinigen", "psch", 1, pauschal, 0},
        {"", "Total Malerarbeiten Wohnhaus", "Z*", 0, 0, 888},
    };
    if (!TpSQLitefrm::JoxSqlConnect_DB(30, kbez, alias)) return false;
    TpSQLitefrm::CreateTable(32);
    db::Connection& c = TpSQLitefrm::connection();
    // The six rows are stored together or not at all. The conditions are written after the commit,
    // so a failure there leaves the positions in place.
    db::Transaction t(c);
    bool ok = t.ok();
    std::int64_t key = 101;
    for (const Zeile& z : zeilen) {
        const bool position = z.menge != 0;
        const std::string rtf = Rtf(z.text);
        // The text is stored as Base64 of its Windows-1252 bytes. TOTAL is quantity times price,
        // 320 * 28.50 = 9120.00 for the first position, and 0 for the title and subtotal rows.
        ok = ok && c.exec("INSERT OR REPLACE INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, PICHOEHE, MEH, MENGE, PREIS, "
                          "TOTAL, FALL, MWSTTYP, RABFAKT, NETTO, VERBAND, AUSMASS) VALUES "
                          "(?1, 0, ?2, ?3, ?4, 1, ?5, ?6, ?7, ?8, ?9, ?10, 0, 0, 0, ?11)",
                          {{1, key}, {2, std::string(z.posnr)}, {3, std::string(position ? "L" : "")},
                           {4, Base64Encode(cp1252::fromUtf8(rtf))}, {5, std::string(z.meh)}, {6, z.menge},
                           {7, z.preis}, {8, z.menge * z.preis}, {9, z.fall}, {10, std::string(position ? "A" : "")},
                           {11, std::to_string(schluessel * 1000 + key)}});
        ++key;
    }
    ok = ok && t.commit();
    if (!ok) t.rollback();
    ok = ok && KonditionenSchreiben();
    TpSQLitefrm::CloseDataBase();
    return ok;
}

}  // namespace

// Returns true as well when projects exist and nothing was written; false means that a file could
// not be opened or a write failed.
bool BeispielProjektAnlegen() {
    namespace fs = std::filesystem;
    // Only a tenant without projects gets the sample.
    if (!TpSQLitefrm::JoxSqlConnect_DB(12, "", "")) return false;
    TpSQLitefrm::CreateTable(12);
    const int projects = TpSQLitefrm::CountAllRecordsInTable("JoxTable");
    TpSQLitefrm::CloseDataBase();
    if (projects > 0) return true;

    const std::string kbez = "Seeweg 12", bez = "Umbau Wohnhaus Familie Huber";
    const std::string projectAlias = dokualias::AliasOfDayCount(dokualias::NowDayCount());
    bool ok = Exec(12, "INSERT OR REPLACE INTO JoxTable (PR_KBEZ, PR_BEZ, PR_STATUS, PR_ALIASINT, PR_ORDNER) VALUES (?, ?, 0, ?, '')",
                   {{1, kbez}, {2, bez}, {3, projectAlias}});
    // These numbers and names are repeated in the documents' A01 and A04 addresses below, so
    // change both together. A hex escape runs on through any hex digit: it ends here only because
    // "r" is none, and a letter from a to f would need a split literal.
    ok = ok && Exec(10, "INSERT OR REPLACE INTO JoxTable (AD_NR, AD_SUCHTEXT, AD_ANREDE, AD_VORNAME, AD_NAME, AD_ADRESSE1, "
                        "AD_PLZ, AD_ORT, AD_ART, AD_SPRACHE) VALUES "
                        "('000101', 'HUBER', 'Familie', 'Anna und Beat', 'Huber', 'Seeweg 12', '8000', 'Z\xC3\xBCrich', '1', 0),"
                        "('000102', 'IMMOVERWALT', 'Firma', '', 'Immo Verwaltungs AG', 'Bahnhofstrasse 7', '8001', 'Z\xC3\xBCrich', '1', 0)");

    struct Doc {
        const char *kbez, *bez, *typ, *fnum;
        int status;
        double total, pauschal;
        const char *vortext, *schluss;
    };
    // The total must match the positions. The first three come to 15820.00; with 2630.00 the net
    // sum is 18450.00, and times 1.081 that is 19944.45. With 2160.50 it is 17980.50, which gives
    // 19436.92 and, rounded to 5 centimes, 19436.90.
    const Doc docs[] = {
        {"OF-001", "Offerte Malerarbeiten", "Offerte", "", 1, 19944.45, 2630.00,
         "Sehr geehrte Frau Huber, sehr geehrter Herr Huber\\par\\par Wir danken Ihnen f\\'fcr Ihre Anfrage und offerieren Ihnen "
         "die Malerarbeiten im Wohnhaus am Seeweg wie folgt:\\par",
         "Die Preise verstehen sich inklusive Abdeckarbeiten und Reinigung.\\par\\par Freundliche Gr\\'fcsse\\par Malerei Muster AG\\par"},
        {"RE-001", "Rechnung Malerarbeiten", "Rechnung", "RE-2026-001", 0, 19436.90, 2160.50,
         "Sehr geehrte Frau Huber, sehr geehrter Herr Huber\\par\\par F\\'fcr die ausgef\\'fchrten Malerarbeiten erlauben wir uns, "
         "Ihnen wie folgt Rechnung zu stellen:\\par",
         "Zahlbar innert 30 Tagen netto.\\par\\par Freundliche Gr\\'fcsse\\par Malerei Muster AG\\par"},
    };
    const std::string folder = JoxStrings::CleanFileName(kbez);
    int n = 0;
    for (const Doc& d : docs) {
        // Each document moves the time on by 0.00001 day, about 0.86 seconds, so the day counts
        // differ even if the clock has not advanced between the two.
        const std::string alias = dokualias::AliasOfDayCount(dokualias::NowDayCount() + (++n) / 100000.0);
        // Opening a document's database does not create its folder, so the folder must exist
        // before the writes below. This form of create_directories reports failure by an
        // exception, not through ok.
        fs::create_directories(os::toHostPath(JoxPfade().DocumentDbPath(folder, alias)).parent_path());
        // The row is tied to the project by its short name and the project's alias; the document's
        // own alias leads to its database.
        ok = ok && Exec(14, "INSERT OR REPLACE INTO JoxTable (DK_GRUPPE, DK_KBEZ, DK_BEZ, DK_STATUS, DK_ALIASINT, DK_ALIASDOKU, "
                            "DK_FAKDAT, DK_ERFDAT, DK_BEZDAT, DK_BRUTTO, DK_NETTO, DK_TAGE, DK_FAKNR, DK_REGIE, DK_DOKUTYP, "
                            "DK_SITRECHNUNG, DK_INUSEFROM, DK_PFAD, DK_KATALOG) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '', ?, 0, 30, ?, 0, ?, 0, '', '', '')",
                        {{1, kbez}, {2, d.kbez}, {3, d.bez}, {4, d.status}, {5, projectAlias}, {6, alias},
                         {7, Today(true)}, {8, Today(true)}, {9, d.total}, {10, d.fnum}, {11, d.typ}});
        // One row for the head data, one for the opening text and one for the closing text, told
        // apart by pkey. Fields not set here keep the defaults of BasisZeile.
        std::vector<dokwerte::BasisZeile> basis(3);
        basis[0].pkey = "B01";
        basis[0].dart = d.typ;
        basis[0].erfd = Today(true);
        basis[0].dnum = d.kbez;
        basis[0].fdat = Today(false);
        basis[0].fnum = d.fnum;
        basis[0].refe = "SW12";
        basis[0].memo = "Schl\xC3\xBCssel beim Hauswart abholen";
        basis[0].tite = "Malerarbeiten Wohnhaus Seeweg 12, Z\xC3\xBCrich";
        basis[0].stat = d.status;
        basis[1].pkey = "V01";
        basis[1].rtft = Rtf(d.vortext);
        basis[2].pkey = "S01";
        basis[2].rtft = Rtf(d.schluss);
        std::vector<dokwerte::AdressZeile> adressen = {
            Adresse("A01", "000101", "HUBER", "Familie", "Anna und Beat", "Huber", "Seeweg 12", "8000", "Z\xC3\xBCrich", true),
            Adresse("A02", "000001", "MUSTER", "", "", "Malerei Muster AG", "Werkstrasse 5", "3000", "Bern", false),
            Adresse("A04", "000102", "IMMOVERWALT", "Firma", "", "Immo Verwaltungs AG", "Bahnhofstrasse 7", "8001",
                    "Z\xC3\xBCrich", false)};
        // The firm's letterhead names the sender; its address block is not printed a second time.
        adressen[1].prin = false;
        std::string error;
        ok = ok && dokwerte::Schreiben(kbez, alias, basis, adressen, error);
        // Gives 90001 and 90002, from which the AUSMASS values are built: 90001101 for the first
        // row of the offer, 90002101 for that of the invoice, so they never coincide.
        ok = ok && PositionenSchreiben(kbez, alias, d.pauschal, 90000 + n);
    }
    return ok;
}

}  // namespace beispieldaten
