/*
 * Reads and writes the base data and address rows of one document, keeps its paid date in the
 * document index, and reads an address grid from a tab-separated file beside the document's
 * database. The database functions share the one TpSQLitefrm connection: each opens the database
 * it needs and closes it before returning, also after a failure, so one must not be called while
 * another is still using it. Lesen and Schreiben turn table rows into BasisZeile and AdressZeile
 * and back, and both first pass through openTables.
 */
#include "documents/DokWerte.h"

#include "datastore/TableKinds.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/DokuIndex.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Paths.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"

namespace dokwerte {
namespace {

constexpr int kWorking = 20;
constexpr int kIndex = 14;

// A column the table lacks reads as empty text here and as 0 in integer.
std::string text(const db::DataSet& d, const char* name) {
    return d.hasField(name) ? d.fieldByName(name).asString() : std::string();
}
int integer(const db::DataSet& d, const char* name) {
    return d.hasField(name) ? static_cast<int>(d.fieldByName(name).asInteger()) : 0;
}

// Opens the working database and makes sure both tables exist with every column.
bool openTables(const std::string& group, const std::string& alias, std::string& error) {
    if (!TpSQLitefrm::JoxSqlConnect_DB(kWorking, group, alias)) {
        error = TpSQLitefrm::connection().lastError();
        return false;
    }
    db::Connection& c = TpSQLitefrm::connection();
    // A file that is no database fails here, before anything is created in it.
    db::DataSet probe = c.select("SELECT name FROM sqlite_master");
    if (!probe.ok()) {
        error = probe.error();
        JoxLogfile::WriteLog("SqLiteXE Error", "DokWerte", error);
        return false;
    }
    // 21 is JoxBasis and 22 JoxAdressen, the pairing Schreiben uses for its inserts. Reading comes
    // through here as well, so Lesen too can add a table or column to the file.
    TpSQLitefrm::CreateTable(21);
    TpSQLitefrm::CreateTable(22);
    TpSQLitefrm::ExistTable("JoxAdressen");
    TpSQLitefrm::Spalte_einfuegen_Adr_Titel();
    TpSQLitefrm::ExistTable("JoxAdressen");
    TpSQLitefrm::Spalte_einfuegen_AdrDok_Sprache();
    TpSQLitefrm::query().close();
    return true;
}

// Whether the row the insert of `tableKind` would write is stored as it stands: every column
// compared as the insert would store it (an unbound value as NULL).
bool schonGespeichert(db::Connection& c, int tableKind, const db::Params& row) {
    const tablekinds::TableDef* d = tablekinds::find(tableKind);
    std::string sql = "SELECT 1 FROM " + std::string(d->realTable) + " WHERE ";
    const std::vector<std::string> cols = tablekinds::columnNames(tableKind);
    // IS treats two NULLs as equal, where = would not, so a row with an unset SPRACHE can still
    // match. The text built starts like "PKEY IS :PKEY AND DART IS :DART".
    for (size_t i = 0; i < cols.size(); ++i) sql += (i ? " AND " : "") + cols[i] + " IS :" + cols[i];
    const db::DataSet found = c.select(sql, row);
    return found.ok() && !found.isEmpty();
}

// DART and REFE are trimmed, the other texts go in as they are. The same values serve the
// comparison and the insert, so blanks that Trim removes cause no write by themselves.
db::Params basisParams(const BasisZeile& z) {
    db::Params p;
    p.set("PKEY", z.pkey);
    p.set("DART", JoxStrings::Trim(z.dart));
    p.set("ERFD", z.erfd);
    p.set("DNUM", z.dnum);
    p.set("FDAT", z.fdat);
    p.set("FNUM", z.fnum);
    p.set("REFE", JoxStrings::Trim(z.refe));
    p.set("MEMO", z.memo);
    p.set("TITE", z.tite);
    p.set("ZKON", z.zkon);
    p.set("STAT", z.stat);
    p.set("NETT", z.nett);
    p.set("RTFT", z.rtft);
    p.set("SEIT", z.seit);
    return p;
}

db::Params adressParams(const AdressZeile& z) {
    db::Params p;
    p.set("PKEY", z.pkey);
    const std::pair<const char*, const std::string*> texts[] = {
        {"ADRN", &z.adrn}, {"SUCH", &z.such}, {"ANRE", &z.anre}, {"VORN", &z.vorn}, {"NAME", &z.name},
        {"ZUSA", &z.zusa}, {"ADR1", &z.adr1}, {"ADR2", &z.adr2}, {"PLZ", &z.plz},   {"ORT", &z.ort}};
    for (const auto& [name, value] : texts) p.set(name, JoxStrings::Trim(*value));
    p.set("PRIN", z.prin ? 1 : 0);
    p.set("FENS", z.fens ? 1 : 0);
    p.set("ADRT", z.adrt);
    p.set("ADRTIT", z.adrtit);
    // No language is stored as NULL, which Lesen reads back as unset; a language number 0 stays
    // distinct from it.
    if (z.sprache) p.set("SPRACHE", *z.sprache);
    else p.set("SPRACHE", nullptr);
    return p;
}

}  // namespace

Gelesen Lesen(const std::string& group, const std::string& alias) {
    Gelesen g;
    if (!openTables(group, alias, g.error)) {
        TpSQLitefrm::CloseDataBase();
        return g;
    }
    db::Connection& c = TpSQLitefrm::connection();
    db::DataSet b = c.select("SELECT * FROM JoxBasis");
    db::DataSet a = c.select("SELECT * FROM JoxAdressen");
    // Both results are checked before a row is taken, so a failure returns an error text and no
    // half-filled maps.
    if (!b.ok() || !a.ok()) {
        g.error = !b.ok() ? b.error() : a.error();
        TpSQLitefrm::CloseDataBase();
        return g;
    }
    for (; !b.eof(); b.next()) {
        BasisZeile z;
        z.pkey = text(b, "PKEY");
        z.dart = text(b, "DART");
        z.erfd = text(b, "ERFD");
        z.dnum = text(b, "DNUM");
        z.fdat = text(b, "FDAT");
        z.fnum = text(b, "FNUM");
        z.refe = text(b, "REFE");
        z.memo = text(b, "MEMO");
        z.tite = text(b, "TITE");
        z.zkon = integer(b, "ZKON");
        z.stat = integer(b, "STAT");
        z.nett = b.hasField("NETT") ? b.fieldByName("NETT").asFloat() : 0.0;
        z.rtft = text(b, "RTFT");
        z.seit = integer(b, "SEIT");
        // The key is read before the row is moved from, as the move takes place in the assignment.
        // A second row with the same PKEY replaces the first.
        g.basis[z.pkey] = std::move(z);
    }
    for (; !a.eof(); a.next()) {
        AdressZeile z;
        z.pkey = text(a, "PKEY");
        z.adrn = text(a, "ADRN");
        z.such = text(a, "SUCH");
        z.anre = text(a, "ANRE");
        z.vorn = text(a, "VORN");
        z.name = text(a, "NAME");
        z.zusa = text(a, "ZUSA");
        z.adr1 = text(a, "ADR1");
        z.adr2 = text(a, "ADR2");
        z.plz = text(a, "PLZ");
        z.ort = text(a, "ORT");
        z.prin = integer(a, "PRIN") != 0;
        z.fens = integer(a, "FENS") != 0;
        z.adrt = integer(a, "ADRT");
        z.adrtit = text(a, "ADRTIT");
        if (a.hasField("SPRACHE") && !a.fieldByName("SPRACHE").isNull()) z.sprache = integer(a, "SPRACHE");
        g.adressen[z.pkey] = std::move(z);
    }
    TpSQLitefrm::CloseDataBase();
    g.ok = true;
    return g;
}

bool Schreiben(const std::string& group, const std::string& alias, const std::vector<BasisZeile>& basis,
               const std::vector<AdressZeile>& adressen, std::string& error) {
    if (basis.empty() && adressen.empty()) return true;
    if (!openTables(group, alias, error)) {
        TpSQLitefrm::CloseDataBase();
        return false;
    }
    db::Connection& c = TpSQLitefrm::connection();
    // A row stored as it stands is not written again: leaving a tab after an opening that only
    // flagged its values costs no write of the file.
    const auto schreiben = [&c](int tableKind, const std::string& insert, const db::Params& row) {
        return schonGespeichert(c, tableKind, row) || c.exec(insert, row);
    };
    // All rows go in one transaction: after the first failure the rest are skipped and the rows
    // before it are taken back.
    bool ok = c.begin();
    for (const BasisZeile& z : basis)
        if (ok) ok = schreiben(21, TpSQLitefrm::InsertSqlJoxBasis(), basisParams(z));
    for (const AdressZeile& z : adressen)
        if (ok) ok = schreiben(22, TpSQLitefrm::InsertSqlJoxAdressen(), adressParams(z));
    if (ok) ok = c.commit();
    if (!ok) {
        error = c.lastError();
        JoxLogfile::WriteLog("SqLiteXE Error", "Basisdaten_speichern", error);
        // After a failed begin there is nothing to roll back. The error text was read beforehand,
        // as a rollback could replace it.
        if (c.inTransaction()) c.rollback();
    }
    TpSQLitefrm::CloseDataBase();
    return ok;
}

bool AdresseLoeschen(const std::string& group, const std::string& alias, const std::string& pkey) {
    std::string error;
    if (!openTables(group, alias, error)) {
        TpSQLitefrm::CloseDataBase();
        return false;
    }
    TpSQLitefrm::dataSet().close();
    // A key without a row is no error, so true does not prove that something was deleted.
    const bool ok = TpSQLitefrm::connection().exec("DELETE FROM JoxAdressen WHERE PKEY = ?", {{1, pkey}});
    TpSQLitefrm::CloseDataBase();
    return ok;
}

std::optional<std::string> BezahltDatum(const std::string& alias) {
    std::optional<std::string> date;
    if (TpSQLitefrm::JoxSqlConnect_DB(kIndex, "", "")) {
        TpSQLitefrm::CreateTable(kIndex);
        db::DataSet d = TpSQLitefrm::connection().select(
            "SELECT DK_BEZDAT FROM JoxTable WHERE DK_ALIASDOKU = ?", {{1, alias}});
        // No value means that the index did not open, the query failed or the document has no row
        // there; a row with an empty date gives an empty text.
        if (d.ok() && !d.isEmpty()) date = d.fieldByName("DK_BEZDAT").asString();
    }
    TpSQLitefrm::CloseDataBase();
    return date;
}

// Spells the values out as quoted literals because the change is passed on as one text; the
// statement has to match the bound UPDATE in BezahltDatumSetzen.
std::string BezahltDatumAenderung(const std::string& alias, const std::string& date) {
    return "UPDATE JoxTable SET DK_BEZDAT = " + TpSQLitefrm::QuoteLiteral(date) + " WHERE DK_ALIASDOKU = " +
           TpSQLitefrm::QuoteLiteral(alias);
}

void BezahltDatumSetzen(const std::string& alias, const std::string& date) {
    if (TpSQLitefrm::JoxSqlConnect_DB(kIndex, "", "")) {
        TpSQLitefrm::CreateTable(kIndex);
        TpSQLitefrm::dataSet().close();
        TpSQLitefrm::connection().exec("UPDATE JoxTable SET DK_BEZDAT = ? WHERE DK_ALIASDOKU = ?",
                                       {{1, date}, {2, alias}});
    }
    TpSQLitefrm::CloseDataBase();
    // The index is closed before the change for the cloud is written. An UPDATE adds no row, so a
    // document missing from the index stays missing.
    if (Tenant().CloudModus) dokuindex::WriteChange(BezahltDatumAenderung(alias, date));
}

}  // namespace dokwerte

namespace dokwerte {

std::optional<std::vector<std::vector<std::string>>> AdressRaster(const std::string& group, const std::string& alias) {
    namespace fs = std::filesystem;
    // The alias becomes part of a file name, so anything but a plain name is refused, while the
    // group is cleaned instead. Alias A1 gives DOKa_A1.bin in the database's folder.
    if (!JoxPCloud::IsPlainName(alias)) return std::nullopt;
    const std::string folder = JoxStrings::CleanFileName(group);
    const fs::path db = os::toHostPath(JoxPfade().DocumentDbPath(folder, alias));
    const fs::path file = db.parent_path() / ("DOKa_" + alias + ".bin");
    std::error_code ec;
    // With ec a missing file sets an error code instead of throwing. The size is checked before
    // the buffer is allocated, so a huge file costs no memory.
    const auto size = fs::file_size(file, ec);
    if (ec || size > kAdressRasterMax) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return AdressRasterZeilen(bytes);
}

std::optional<std::vector<std::vector<std::string>>> AdressRasterZeilen(const std::string& bytes) {
    if (bytes.size() > kAdressRasterMax || bytes.find('\0') != std::string::npos) return std::nullopt;  // not a text grid
    std::vector<std::vector<std::string>> rows;
    std::size_t cellCount = 0;
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::size_t from = 0;
        for (;;) {
            // Counting before storing lets a grid of exactly kAdressRasterZellen cells through and
            // stops at the next one. An empty line counts as one cell.
            if (++cellCount > kAdressRasterZellen) return std::nullopt;
            const std::size_t tab = line.find('\t', from);
            // Empty cells are kept: a line of a, tab, tab, b gives three cells with the middle one
            // empty, and a tab at the end gives an empty last cell. Rows may differ in length.
            cells.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
            if (tab == std::string::npos) break;
            from = tab + 1;
        }
        rows.push_back(std::move(cells));
    }
    // Only empty input gets here without rows; a final line break adds none.
    if (rows.empty()) return std::nullopt;
    return rows;
}

}  // namespace dokwerte
