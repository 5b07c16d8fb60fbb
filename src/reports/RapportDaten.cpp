/*
 * Reads and writes a document's work reports in its SQLite working database, hands out report
 * numbers and carries reports from one document into another. All database work shares the one
 * connection of TpSQLitefrm: a public function opens the database, works and lets Closer close it
 * on return, so such a function must not be called while another still has its database open.
 * Changes that touch headers and positions together run in a transaction committed last. The
 * absolute numbering lives outside the documents, in the user's settings and in RapNr.ini files.
 * MoveReports settles the numbers first and then writes through an attached second database.
 */
#include "reports/RapportDaten.h"

#include <algorithm>
#include <cstdlib>

#include "datastore/TpSQLitefrm.h"
#include "documents/DokuInUse.h"
#include "documents/DokuIndex.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxPfade.h"
#include "foundation/MainGlobals.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Numbers.h"
#include "platform/os/Paths.h"
#include "printing/RapportDruck.h"

#include <filesystem>

namespace rapport {

namespace {

db::Connection& con() { return TpSQLitefrm::connection(); }

// Opens the document's working database with the header table (and the positions table).
bool open(const Doc& d, bool positionen = false) {
    if (!TpSQLitefrm::JoxSqlConnect_DB(30, d.ordner, d.alias)) return false;
    TpSQLitefrm::CreateTable(34);
    if (positionen) TpSQLitefrm::CreateTable(32);
    return true;
}

// Declared before the open, so the database is closed on every return, a failed open included.
// Result sets declared after it are destroyed first, while the connection is still there.
struct Closer {
    ~Closer() { TpSQLitefrm::CloseDataBase(); }
};

// Runs on the connection the caller has opened. MAX over an empty table still yields a row, but
// without a number; NumberOf turns that into 0, so the first report gets place 1.
std::int64_t maxOrder() {
    db::DataSet s = con().select("SELECT MAX(IFOLGE) AS LETZTEID FROM JoxRapKopf");
    for (const auto& row : s.rows()) return NumberOf(row[0].toString());
    return 0;
}

// Needs an open connection, unlike ReportNumberExists, which opens and closes its own. Inside a
// transaction this is the one to call.
bool exists(std::int64_t n, const std::string& schema = "main") {
    db::DataSet s = con().select("SELECT 1 FROM " + schema + ".JoxRapKopf WHERE PKEY = ?1", {{1, n}});
    for (const auto& row : s.rows()) {
        (void)row;
        return true;
    }
    return false;
}

}  // namespace

// --- number forms ----------------------------------------------------------------------------

std::string ListForm(std::int64_t n, bool ohneHochkomma) {
    // Without group signs 12 becomes 000012 and -12 becomes -000012: the sign is set aside so that
    // the zeros go between it and the digits. From six digits on nothing is padded, so 1234567
    // stays as it is.
    if (!ohneHochkomma) return RapportNummerText(n);
    const bool neg = n < 0;
    std::string digits = std::to_string(neg ? -n : n);
    if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
    return (neg ? "-" : "") + digits;
}

bool OhneHochkomma() { return JoxAppData().ReadInteger("Regie", "ohneHochkomma", 0) == 1; }

std::string ListForm(std::int64_t n) { return ListForm(n, OhneHochkomma()); }

// Text that yields no integer gives 0, so 0 stands for "no number"; callers test for 0 or n <= 0
// instead of an error.
std::int64_t NumberOf(const std::string& text) {
    return os::toInteger<std::int64_t>(JoxStrings::ToNumber(text, false)).value_or(0);
}

std::string FormatReportNumber(const std::string& text) { return ListForm(NumberOf(text)); }

// --- the header table -------------------------------------------------------------------------

void CompactReportOrder(const Doc& d) {
    Closer c;
    if (!open(d)) return;
    // The integer primary key of the temporary table numbers the rows as they arrive in IFOLGE
    // order, so places 2, 5, 9 become 1, 2, 3. Going through a second table keeps the update from
    // reading places it has already changed.
    con().execScript(
        "create temporary Table JoxRapKopfNeu(i integer primary key, IFOLGE integer, PKEY integer);"
        "insert into JoxRapKopfNeu select NULL, IFOLGE, PKEY from JoxRapKopf order by IFOLGE;"
        "UPDATE JoxRapKopf set IFOLGE = (SELECT i from JoxRapKopfNeu where PKEY = JoxRapKopf.PKEY) "
        "where PKEY in (select PKEY from JoxRapKopfNeu);");
    con().exec("drop table if exists temp.JoxRapKopfNeu");
}

std::vector<Kopf> LoadHeaders(const Doc& d) {
    // Both calls open and close the database themselves, so they run one after the other and are
    // not nested.
    CompactReportOrder(d);
    return ReadHeaders(d);
}

std::vector<Kopf> ReadHeaders(const Doc& d) {
    std::vector<Kopf> out;
    Closer c;
    // A database that does not open gives an empty list, the same result as a document without
    // reports.
    if (!open(d)) return out;
    db::DataSet s = con().select("SELECT PKEY, IFOLGE, PERIODE, HINWEIS, BESCHRIEB FROM JoxRapKopf ORDER BY IFOLGE");
    for (const auto& row : s.rows())
        out.push_back({row[0].toInteger(), row[1].toInteger(), row[2].toString(), row[3].toString(), row[4].toString()});
    return out;
}

int CountReportHeaders(const Doc& d) {
    Closer c;
    if (!open(d)) return 0;
    return TpSQLitefrm::CountAllRecordsInTable("JoxRapKopf");
}

std::int64_t MaxReportOrder(const Doc& d) {
    Closer c;
    return open(d) ? maxOrder() : 0;
}

std::int64_t FirstReportNumber(const Doc& d) {
    Closer c;
    if (!open(d)) return 0;
    db::DataSet s = con().select("SELECT PKEY FROM JoxRapKopf ORDER BY IFOLGE ASC LIMIT 1");
    for (const auto& row : s.rows()) return row[0].toInteger();
    return 0;
}

bool ReportNumberExists(const Doc& d, std::int64_t n) {
    Closer c;
    return open(d) && exists(n);
}

// The row is found by its list place, not by its report number. ifolge must therefore come from a
// listing made after the last change of order: compacting, deleting or reordering can put another
// report at that place.
bool SaveText(const Doc& d, std::int64_t ifolge, const std::string& hinweis, const std::string& beschrieb) {
    Closer c;
    return open(d) && con().exec("UPDATE JoxRapKopf SET HINWEIS = ?1, BESCHRIEB = ?2 WHERE IFOLGE = ?3",
                                 {{1, hinweis}, {2, beschrieb}, {3, ifolge}});
}

bool CreateReportHeader(const Doc& d, std::int64_t n, const std::string& periode) {
    Closer c;
    if (!open(d)) return false;
    const std::int64_t o = maxOrder();
    // OR REPLACE means that a number already present loses its old header, texts included, and the
    // new one goes to the end of the list. A caller that must not overwrite asks
    // ReportNumberExists first, as TpFrmRapNr::ok does.
    return con().exec("INSERT OR REPLACE INTO JoxRapKopf (PKEY, IFOLGE, PERIODE, HINWEIS, BESCHRIEB) "
                      "VALUES (?1, ?2, ?3, '', '')",
                      {{1, n}, {2, o + 1}, {3, periode}});
}

bool CopyReportHeader(const Doc& d, std::int64_t alt, std::int64_t neu, const std::string& periode, bool mengenNull) {
    Closer c;
    if (!open(d, true)) return false;
    // Header and positions belong together: the early returns below leave before the commit, so a
    // header without its positions is not kept.
    db::Transaction t(con());
    if (!t.ok()) return false;
    const std::int64_t o = maxOrder();
    // An INSERT fed by a SELECT succeeds even when `alt` has no row and nothing is inserted, which
    // is why the count of changed rows is looked at as well.
    if (!con().exec("INSERT INTO JoxRapKopf (PKEY, IFOLGE, PERIODE, HINWEIS, BESCHRIEB) "
                    "SELECT ?1, ?2, ?3, HINWEIS, BESCHRIEB FROM JoxRapKopf WHERE PKEY = ?4",
                    {{1, neu}, {2, o + 1}, {3, periode}, {4, alt}}))
        return false;
    // The report to copy may be gone meanwhile: then there is nothing to copy either.
    if (con().changes() == 0) return false;
    if (!con().exec(TpSQLitefrm::CopyRapPositions(static_cast<int>(neu), static_cast<int>(alt), mengenNull)))
        return false;
    return t.commit();
}

bool ChangeReport(const Doc& d, std::int64_t alt, std::int64_t neu, const std::string& periode) {
    Closer c;
    if (!open(d, true)) return false;
    db::Transaction t(con());
    if (!t.ok()) return false;
    // Without a new number the period alone changes; the positions hang on the number and stay
    // untouched.
    if (neu <= 0)
        return con().exec("UPDATE JoxRapKopf SET PERIODE = ?1 WHERE PKEY = ?2", {{1, periode}, {2, alt}}) && t.commit();
    // Checked before the update: once the positions of two reports stand under one RAPNR, they can
    // no longer be told apart.
    if (exists(neu)) return false;
    return con().exec("UPDATE JoxRapKopf SET PKEY = ?1, PERIODE = ?2 WHERE PKEY = ?3",
                      {{1, neu}, {2, periode}, {3, alt}}) &&
           con().exec("UPDATE JoxPosi SET RAPNR = ?1 WHERE RAPNR = ?2", {{1, neu}, {2, alt}}) && t.commit();
}

bool DeleteReport(const Doc& d, std::int64_t n) {
    {
        // The inner block closes the connection before CompactReportOrder opens its own on the
        // same shared connection.
        Closer c;
        if (!open(d, true)) return false;
        db::Transaction t(con());
        if (!t.ok()) return false;
        if (!con().exec("DELETE FROM JoxRapKopf WHERE PKEY = ?1", {{1, n}}) ||
            !con().exec("DELETE FROM JoxPosi WHERE RAPNR = ?1", {{1, n}}) || !t.commit())
            return false;
    }
    // The delete is committed by now, so the result is true whatever becomes of the compacting.
    CompactReportOrder(d);
    return true;
}

bool StoreReportOrder(const Doc& d, const std::vector<std::int64_t>& numbers) {
    Closer c;
    if (!open(d)) return false;
    db::Transaction t(con());
    if (!t.ok()) return false;
    std::int64_t place = 1;
    // The list 7, 3, 0, 9 gives report 7 place 1 and report 3 place 2; report 9 keeps the IFOLGE
    // it had.
    for (std::int64_t n : numbers) {
        if (n == 0) break;
        if (!con().exec("UPDATE JoxRapKopf SET IFOLGE = ?1 WHERE PKEY = ?2", {{1, place++}, {2, n}})) return false;
    }
    return t.commit();
}

// Headers are first parked at number + kTempOffset, then their positions follow, then both get the
// final number in list order. With reports 2 and 1 in that order and start 1, report 2 goes by way
// of 2000002 to 1 and report 1 by way of 2000001 to 2. Without the detour the positions of both
// would meet under number 1.
bool RenumberReports(const Doc& d, std::int64_t start, const std::function<void(int done, int total)>& progress) {
    if (start < 1) start = 1;
    Closer c;
    if (!open(d, true)) return false;
    db::Transaction t(con());
    if (!t.ok()) return false;
    // The offset keeps a new number from meeting a report that still waits for its own.
    if (!con().exec("UPDATE JoxRapKopf SET PKEY = PKEY + ?1", {{1, kTempOffset}})) return false;
    std::vector<std::int64_t> tmp;
    {
        // Read completely before the updates begin: tmp holds the parked numbers in list order,
        // and the index into it decides the new number and place.
        db::DataSet s = con().select("SELECT PKEY FROM JoxRapKopf ORDER BY IFOLGE ASC");
        for (const auto& row : s.rows()) tmp.push_back(row[0].toInteger());
    }
    const int n = static_cast<int>(tmp.size());
    // The callback runs while the transaction is open, so it must not call a function that opens
    // or closes the database.
    auto step = [&](int done) {
        if (progress) progress(done, n);
    };
    step(n);   // the listing pass
    step(0);
    for (int k = 0; k < n; ++k) {
        // The positions still stand under the old number, which is the parked one less the offset.
        if (!con().exec("UPDATE JoxPosi SET RAPNR = ?1 WHERE RAPNR = ?2", {{1, tmp[k]}, {2, tmp[k] - kTempOffset}}))
            return false;
        step(k + 1);
    }
    step(0);
    for (int i = 0; i < n; ++i) {
        // With start 10 the first report in the list becomes number 10 at place 1, the second
        // number 11 at place 2.
        if (!con().exec("UPDATE JoxRapKopf SET PKEY = ?1, IFOLGE = ?2 WHERE PKEY = ?3",
                        {{1, start + i}, {2, i + 1}, {3, tmp[i]}}) ||
            !con().exec("UPDATE JoxPosi SET RAPNR = ?1 WHERE RAPNR = ?2", {{1, start + i}, {2, tmp[i]}}))
            return false;
        step(i + 1);
    }
    return t.commit();
}

// --- the numbering schemes -----------------------------------------------------------------------

std::int64_t NextInternalReportNumber(const std::vector<std::int64_t>& numbers) {
    // Gaps are not filled: 3, 10 and 7 give 11. Starting from 0 keeps negative numbers out of the
    // result.
    std::int64_t m = 0;
    for (std::int64_t n : numbers) m = std::max(m, n);
    return m + 1;
}

namespace {
constexpr const char* kNumberFile = "RapNr.ini";

// A cloud tenant's workstations each keep their last number in their own folder of the exchange,
// the folder where the others leave their document-index changes: no file has two writers. A
// tenant of one data folder keeps it there.
std::filesystem::path ownNumberFile() {
    if (Tenant().CloudModus) {
        const JoxPCloud::Place place = JoxPCloud::ActivePlace();
        // Both names become folders of the path. If one is not plain the path stays empty, and
        // StoreAbsoluteReportNumber then writes the user's key alone.
        if (!JoxPCloud::IsPlainName(place.user) || !JoxPCloud::IsPlainName(place.tenantFolder)) return {};
        return os::toHostPath(place.root) / place.user / place.tenantFolder / kNumberFile;
    }
    return os::toHostPath(JoxStrings::NormalizePath(JoxPfade().DataPath() + "\\Stammdaten")) / kNumberFile;
}

std::int64_t numberIn(const std::filesystem::path& file) {
    std::error_code ec;
    // A folder without the file counts as 0, which cannot raise the maximum taken over all
    // folders.
    if (!std::filesystem::is_regular_file(file, ec)) return 0;
    try {
        return NumberOf(ini::IniFile(file).readString("Regie", "lastRapNr", ""));
    } catch (const std::exception& e) {
        JoxLogfile::WriteLog("RapportDaten", file.string(), e.what());
        return 0;
    }
}
}  // namespace

std::int64_t TenantLastAbsoluteReportNumber() {
    std::int64_t m = 0;
    if (Tenant().CloudModus) {
        const JoxPCloud::Place place = JoxPCloud::ActivePlace();
        if (!JoxPCloud::IsPlainName(place.tenantFolder)) return 0;
        std::error_code ec;
        const std::filesystem::path root = os::toHostPath(place.root);
        // Looks into each folder directly under the root, with the same path shape that
        // ownNumberFile builds. Files holding 41 and 57 give 57; an error while listing ends the
        // walk with the highest number found so far.
        for (std::filesystem::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
            m = std::max(m, numberIn(it->path() / place.tenantFolder / kNumberFile));
        return m;
    }
    return numberIn(ownNumberFile());
}

void StoreAbsoluteReportNumber(const std::string& text) {
    // The text is stored as given, with or without group signs, because reading goes through
    // NumberOf.
    JoxAppData().WriteString("Regie", "lastRapNr", true, text);
    const std::filesystem::path file = ownNumberFile();
    if (file.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    try {
        ini::IniFile(file).writeString("Regie", "lastRapNr", text);
    } catch (const std::exception& e) {
        JoxLogfile::WriteLog("RapportDaten", file.string(), e.what());  // the user's own key still holds it
    }
}

std::int64_t NextAbsoluteReportNumber() {
    // A number taken at another workstation counts even when this user's key is behind: key 41 and
    // tenant 57 give 58. Asking reserves nothing; the counter moves when StoreAbsoluteReportNumber
    // runs.
    return std::max(NumberOf(JoxAppData().ReadString("Regie", "lastRapNr", "")), TenantLastAbsoluteReportNumber()) + 1;
}

std::string FormatStartNumber(const std::string& text) {
    std::int64_t n = NumberOf(text);
    if (n == 0) n = 1;
    return ListForm(n);
}

// --- moving and copying into another document ------------------------------------------------

bool InUseElsewhere(const Doc& d) {
    Closer c;
    if (!TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) return false;
    db::DataSet s = con().select("SELECT DK_INUSEFROM FROM JoxTable WHERE DK_ALIASDOKU = ?1 AND DK_GRUPPE = ?2",
                                 {{1, d.alias}, {2, d.ordner}});
    for (const auto& row : s.rows())
        if (dokuinuse::HeldByOther(row[0].toString(), dokuinuse::UserName())) return true;
    return false;
}

MoveResult MoveReports(const MoveRequest& r) {
    MoveResult res;
    if (r.from == r.to) {
        res.refusal = MoveRefusal::SameDocument;
        return res;
    }
    // A copy leaves the giving document unchanged, so its being in use elsewhere matters for a
    // move alone.
    if (InUseElsewhere(r.to) || (!r.copy && InUseElsewhere(r.from))) {
        res.refusal = MoveRefusal::InUse;
        return res;
    }
    // In cloud mode the transfer works on the local copies: the other document's copy is fetched
    // from the cloud first, and every changed document is passed back to it afterwards.
    if (Tenant().CloudModus)
        for (const Doc* d : {&r.to, &r.from})
            if (d->alias != r.offenAlias && JoxPCloud::CopyDocumentToTemp(d->alias, d->ordner).empty()) {
                res.refusal = MoveRefusal::Failed;
                return res;
            }
    const auto ziel = TpSQLitefrm::DatabasePath(30, r.to.ordner, r.to.alias);
    if (!ziel) {
        res.refusal = MoveRefusal::Failed;
        return res;
    }
    const std::string zielPfad = os::toHostPath(*ziel).string();
    // The receiving file must exist with its tables before it is attached.
    { Closer c; if (!open(r.to, true)) { res.refusal = MoveRefusal::Failed; return res; } }
    // The numbers first: the run itself then goes over as one transaction.
    std::vector<std::pair<std::int64_t, std::int64_t>> plan;  // source, target
    for (const std::string& text : r.numbers) {
        const std::int64_t quelle = NumberOf(text);
        std::int64_t nr = quelle;
        // A number is also taken when an earlier report of this run will get it. If report 5 is to
        // arrive as 7, a report 7 later in the list has to ask for another number, although the
        // receiving document has no 7 yet.
        auto taken = [&](std::int64_t n) {
            for (const auto& p : plan)
                if (p.second == n) return true;
            return ReportNumberExists(r.to, n);
        };
        while (nr <= 0 || taken(nr)) {
            nr = r.ersatzNummer ? r.ersatzNummer(nr) : 0;
            // The refusal stays None with moved at 0, so a caller can tell a run the user ended
            // from one that failed.
            if (nr <= 0) return res;  // no free number: nothing is transferred
        }
        plan.emplace_back(quelle, nr);
    }
    // Opened after the numbers are settled, because ReportNumberExists in the loop above opens and
    // closes the same shared connection.
    Closer c;
    if (!open(r.from, true) || !con().exec("ATTACH DATABASE ?1 AS Ziel", {{1, zielPfad}})) {
        res.refusal = MoveRefusal::Failed;
        return res;
    }
    bool ok = false;
    {
        db::Transaction t(con());
        ok = t.ok();
        std::int64_t o = 0;
        int done = 0;
        if (ok) {
            // The reports go behind the last one of the receiving document: a highest place of 4
            // there gives 5, 6 and so on.
            db::DataSet s = con().select("SELECT MAX(IFOLGE) FROM Ziel.JoxRapKopf");
            for (const auto& row : s.rows()) o = row[0].toInteger();
        }
        for (const auto& [quelle, nr] : plan) {
            if (!ok) break;
            const std::string posi = TransferPositionsSql(r.mengenNull);
            // Exactly one header must have gone over. A report that no longer exists in the giving
            // document inserts none and so fails the whole run.
            ok = con().exec("INSERT INTO Ziel.JoxRapKopf (PKEY, IFOLGE, PERIODE, HINWEIS, BESCHRIEB) "
                            "SELECT ?1, ?2, PERIODE, HINWEIS, BESCHRIEB FROM main.JoxRapKopf WHERE PKEY = ?3",
                            {{1, nr}, {2, ++o}, {3, quelle}}) &&
                 con().changes() == 1 && con().exec(posi, {{1, nr}, {2, quelle}});
            if (ok && !r.copy)
                ok = con().exec("DELETE FROM main.JoxRapKopf WHERE PKEY = ?1", {{1, quelle}}) &&
                     con().exec("DELETE FROM main.JoxPosi WHERE RAPNR = ?1", {{1, quelle}});
            if (ok && r.fortschritt) r.fortschritt(++done);
        }
        ok = ok && t.commit();
    }
    // SQLite refuses to detach a database while a transaction is open, so this stands after the
    // block that ends it.
    con().exec("DETACH DATABASE Ziel");
    if (!ok) {
        res.refusal = MoveRefusal::Failed;
        return res;
    }
    for (const auto& p : plan) res.numbers.push_back(p.second);
    res.moved = static_cast<int>(plan.size());
    if (Tenant().CloudModus) {
        // After a copy only the receiving document has changed; the null pointer takes the place
        // of the giving one and is skipped.
        for (const Doc* d : {&r.to, r.copy ? nullptr : &r.from}) {
            if (!d) continue;
            const JoxPCloud::CopyResult c = JoxPCloud::CopyDocumentBack(d->alias, d->ordner);
            if (!c.message.empty()) res.cloudMessage += (res.cloudMessage.empty() ? "" : "\n\n") + c.message;
        }
    }
    return res;
}

void IndexBetragSetzen(const Doc& d, double betrag) {
    if (Tenant().CloudModus)
        dokuindex::WriteChange(dokuindex::UpdateChangeText({{"DK_BRUTTO", dokuindex::NumberText(betrag)}}, d.alias, d.ordner));
    Closer c;
    if (!TpSQLitefrm::JoxSqlConnectExisting_DB(14, "", "")) return;
    con().exec("UPDATE JoxTable SET DK_BRUTTO = ?1 WHERE DK_ALIASDOKU = ?2 AND DK_GRUPPE = ?3",
               {{1, betrag}, {2, d.alias}, {3, d.ordner}});
}

std::string TransferPositionsSql(bool mengenNull) {
    // TOTAL2 stays empty in the receiving document; it is computed there when that one prints.
    static const char* const spalten[] = {"PKEY",    "RAPNR",  "POSNR",   "KETYP",      "POSTXT", "SPNR",
                                          "SPTXT",   "MEH",    "MENGE",   "PREIS",      "PREISCOLOR", "TOTAL",
                                          "NETTO",   "KATALOG", "VERBAND", "FALL",      "MWSTTYP", "RABFAKT",
                                          "PICTURE", "PICWEITE", "PICHOEHE", "AUSMASS"};
    std::string ziel, quelle;
    for (const char* c : spalten) {
        const std::string s = c;
        // Both lists grow in the same pass, so each target column lines up with its source
        // expression. A column missing from the array does not reach the receiving document.
        ziel += (ziel.empty() ? "" : ",") + s;
        std::string v = s;
        if (s == "RAPNR") v = "?1";
        // Only quantity and total become 0; prices, texts and the other columns go over as they
        // are.
        if (mengenNull && (s == "MENGE" || s == "TOTAL")) v = "0";
        quelle += (quelle.empty() ? "" : ",") + v;
    }
    return "INSERT INTO Ziel.JoxPosi (" + ziel + ") SELECT " + quelle + " FROM main.JoxPosi WHERE RAPNR = ?2";
}

}  // namespace rapport

#include "documents/OpenDocument.h"

namespace rapport {
namespace {
std::int64_t aktuelleNummer = 0;
}
// Outside time-and-material mode the stored number is hidden, not cleared: it is returned again
// once RegieModus is on.
std::int64_t CurrentReportNumber() { return Dokument().RegieModus ? aktuelleNummer : 0; }
void SetCurrentReportNumber(std::int64_t n) { aktuelleNummer = n; }
}  // namespace rapport
