/*
 * Brings addresses in from a spreadsheet, writes them out to one and gives the stored addresses
 * new consecutive numbers. Import inserts the rows of the first sheet in one transaction, so a
 * failure leaves the address file as it was. Export copies the rows into memory and closes the
 * database before it builds the workbook. Both rely on kSheetOrder for the column positions.
 * Renumbering commits the address file first and then applies the same moves to the bank file in a
 * second transaction. The database work runs on the shared connection of TpSQLitefrm.
 */
#include "masterdata/AddressTransfer.h"

#include "platform/excel/XlsWriter.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"
#include "masterdata/AddressBook.h"
#include "platform/os/NumberText.h"
#include "platform/os/Numbers.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

namespace addresstransfer {

namespace {

// Sheet column of each address column (A = 0 .. T = 19), as the export writes them.
const std::array<const char*, 20> kSheetOrder = {
    "AD_NR",      "AD_SUCHTEXT", "AD_ANREDE", "AD_VORNAME", "AD_NAME",        "AD_ZUSATZ", "AD_ADRESSE1",
    "AD_ADRESSE2", "AD_PLZ",     "AD_ORT",    "AD_TELEFON", "AD_TELEFON2",    "AD_FAX",    "AD_NATEL",
    "AD_EMAIL",   "AD_WEBSEITE", "AD_MEMO",   "AD_BRIEFANREDE", "AD_ART",     "AD_SPRACHE"};

// A number entered as text is accepted too and goes through the text conversion.
double cellNumber(const excel::Sheet& sheet, std::size_t row, std::size_t col) {
    const excel::Cell& c = sheet.at(row, col);
    if (c.kind == excel::Cell::Kind::Number) return c.number;
    return JoxStrings::ToNumber(c.text, false);
}

// Negating the smallest long long would overflow, so the amount is formed in unsigned arithmetic,
// where wrapping is defined: for -5 the difference is 5, and the sign is set in front.
std::string digits(long long v) {
    return v < 0 ? "-" + std::to_string(0ull - static_cast<unsigned long long>(v)) : std::to_string(v);
}

}  // namespace

ImportResult ImportSheet(const excel::Sheet& sheet, bool replaceAll, const ImportProgress& progress) {
    ImportResult r;
    const int width = addressbook::NumberWidth();
    if (!addressbook::OpenAddressFile()) {
        r.error = "database";
        // Closes after a failed open too, as the functions of the address book do.
        TpSQLitefrm::CloseDataBase();
        return r;
    }
    db::Connection& con = TpSQLitefrm::connection();
    bool ok = con.begin();
    // Deleting inside the transaction means that the old addresses come back when a later row
    // fails.
    if (ok && replaceAll) ok = con.exec("DELETE FROM JoxTable");
    SqlDataSet& ds = TpSQLitefrm::dataSet();
    // Row 0 holds the captions, so data starts at row 1; messages count from 1 and name that row
    // as 2.
    for (std::size_t row = 1; ok && row < sheet.rows.size(); ++row) {
        ds.setCommandText(TpSQLitefrm::InsertSqlAdressen());
        const std::optional<long long> number = os::toInteger<long long>(cellNumber(sheet, row, 0));
        const std::optional<int> language = os::toInteger<int>(cellNumber(sheet, row, 19));
        if (!number || !language) {
            // A number beyond any address number or language is a fault of the file.
            r.error = "row " + std::to_string(row + 1) + ": a number out of range";
            r.messageKey = excel::textKey(excel::ReadFailure::Broken);
            ok = false;
            break;
        }
        // A number cell carries no leading zeros, so they are put back here: 42 becomes "000042"
        // at width 6 and matches numbers stored in that form.
        const std::string nr = addressbook::PadNumber(digits(*number), width);
        ds.setParam("AD_NR", nr);
        // Columns 0 and 19 are left out because the number and the language are checked and bound
        // on their own.
        for (std::size_t col = 1; col < 19; ++col) ds.setParam(kSheetOrder[col], sheet.text(row, col));
        ds.setParam("AD_SPRACHE", static_cast<long long>(*language));
        ok = ds.execSql();
        if (ok) {
            ++r.stored;
            // Called while the transaction is open, so the callback must not use functions that
            // open or close the database.
            if (progress) progress(r.stored, nr);
        }
    }
    // Fetched before the close and the rollback, which could replace the message. An error already
    // set for a bad row is kept.
    if (!ok && r.error.empty()) r.error = ds.lastError().empty() ? con.lastError() : ds.lastError();
    ds.close();
    ok = ok && con.commit();
    if (!ok) {
        con.rollback();
        // None of the rows counted so far remains after the rollback.
        r.stored = 0;
    }
    TpSQLitefrm::CloseDataBase();
    r.ok = ok;
    return r;
}

// The workbook is read completely before the database is touched, so an unreadable file costs no
// addresses even with replaceAll. Sheets after the first are ignored.
ImportResult ImportFile(const std::filesystem::path& file, bool replaceAll, const ImportProgress& progress) {
    excel::Workbook book;
    ImportResult r;
    excel::ReadFailure failure = excel::ReadFailure::None;
    if (!excel::readWorkbook(file, book, r.error, failure)) {
        r.messageKey = excel::textKey(failure);
        return r;
    }
    if (book.sheets.empty()) {
        r.error = "no sheet";
        r.messageKey = excel::textKey(excel::ReadFailure::NotWorkbook);
        return r;
    }
    return ImportSheet(book.sheets.front(), replaceAll, progress);
}

// --- export ------------------------------------------------------------------------------------------

std::string ExportCaption(int field) {
    // Same order as kSheetOrder, while field counts from 1.
    static const char* const keys[20] = {"T_328", "T_32",  "T_844", "T_272", "T_273", "T_274", "T_275",
                                         "T_276", "T_358", "T_359", "T_329", "T_329", "T_330", "T_331",
                                         "T_332", "T_333", "T_334", "T_335", "T_2006", "T_2367"};
    if (field < 1 || field > 20) return "";
    std::string text = IniTexte::Text(keys[field - 1], "", 99);
    // Fields 11 and 12 share one text key, and the digit tells the two telephone columns apart.
    if (field == 11) text += " 1";
    if (field == 12) text += " 2";
    return text;
}

// The value may be written even when the result is false, so it counts only after true. A leading
// plus sign or an outer blank makes the text stay text.
bool ReadsAsNumber(const std::string& text, double& value) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) ||
        std::isspace(static_cast<unsigned char>(text.back())))
        return false;
    const char first = text.front();
    if (!(std::isdigit(static_cast<unsigned char>(first)) || first == '-' || first == '.')) return false;
    char* end = nullptr;
    value = os::parseNumber(text.c_str(), &end);
    // The whole text must be used up, so "12 34" fails at the blank. The letters rule out forms
    // the parser might accept, such as "0x1F" and "1E5", which would otherwise turn codes into
    // numbers.
    return end && *end == '\0' && std::isfinite(value) && text.find_first_of("xXpPeEnN") == std::string::npos;
}

ExportResult ExportAddresses(const std::filesystem::path& file, const std::array<bool, 20>& ticked,
                             std::string& error) {
    std::vector<std::vector<std::string>> rows;
    if (addressbook::OpenAddressFile()) {
        db::DataSet s = TpSQLitefrm::connection().select("SELECT * FROM JoxTable");
        if (s.ok())
            for (s.first(); !s.eof(); s.next()) {
                std::vector<std::string> row;
                for (const char* c : kSheetOrder) {
                    const db::Field f = s.fieldByName(c);
                    row.push_back(std::string(c) == "AD_SPRACHE" ? std::to_string(f.asInteger()) : f.asString());
                }
                rows.push_back(std::move(row));
            }
    }
    TpSQLitefrm::CloseDataBase();
    // A database that could not be opened or read also ends here, as no rows were collected.
    if (rows.empty()) return ExportResult::NoAddresses;

    excel::Workbook book;
    book.sheets.emplace_back();
    excel::Sheet& sheet = book.sheets.front();
    // Counts only the ticked fields, so the columns close up: fields 1 and 5 alone land in A and
    // B. Such a sheet no longer has the positions ImportSheet expects.
    std::size_t out = 0;
    for (int field = 1; field <= 20; ++field) {
        if (!ticked[static_cast<std::size_t>(field - 1)]) continue;
        sheet.set(0, out, excel::Cell::ofText(ExportCaption(field)));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const std::string& text = rows[r][static_cast<std::size_t>(field - 1)];
            double v = 0;
            // The address number stays text, since "000042" as a number would lose its zeros.
            if (field != 1 && ReadsAsNumber(text, v))
                sheet.set(r + 1, out, excel::Cell::ofNumber(v));
            else if (!text.empty())
                sheet.set(r + 1, out, excel::Cell::ofText(text));
        }
        ++out;
    }
    return excel::writeWorkbook(file, book, error) ? ExportResult::Written : ExportResult::Failed;
}

// --- renumbering -----------------------------------------------------------------------------------

std::string RenumberQuestion(const std::string& message, int start) {
    // The minus sign stays outside the padding: -5 gives "-000005", the same form Renumber stores.
    const std::string number = start < 0 ? "-" + addressbook::PadNumber(std::to_string(-start), 6)
                                         : addressbook::PadNumber(std::to_string(start), 6);
    std::string out;
    // Every x in either case is replaced, so the message text must not contain the letter in a
    // word.
    for (char ch : message) {
        if (ch == 'x' || ch == 'X')
            out += number;
        else
            out += ch;
    }
    return out;
}

namespace {

// Moves keys old -> new in one table through temporary keys, so no move meets a key that another
// row still holds. Rows that belong to no moved key but hold a target are left to the caller.
bool moveKeys(db::Connection& con, const std::string& column, const std::map<std::string, std::string>& moves) {
    // A column name cannot be bound as a parameter and becomes part of the statement, so callers
    // pass fixed names only.
    const std::string stage = "UPDATE JoxTable SET " + column + " = :T WHERE " + column + " = :O";
    // With moves A to B and B to C, a direct first step would meet the B still held. Here the rows
    // become "#B" and "#C" first and get their final keys in the second loop. The targets must
    // differ from each other, and the caller must hold a transaction, as a failure in between
    // leaves temporary keys to roll back.
    for (const auto& [oldNr, newNr] : moves)
        if (!con.exec(stage, {{"T", "#" + newNr}, {"O", oldNr}})) return false;
    for (const auto& [oldNr, newNr] : moves)
        if (!con.exec(stage, {{"T", newNr}, {"O", "#" + newNr}})) return false;
    return true;
}

}  // namespace

// Numbers the addresses upwards from start in the text order of their old numbers: "000005" and
// "000009" with start 100 become "000100" and "000101".
bool Renumber(int start) {
    std::map<std::string, std::string> moves;
    bool ok = addressbook::OpenAddressFile();
    if (ok) {
        db::Connection& con = TpSQLitefrm::connection();
        // The integer key of the fresh table counts 1, 2, 3 in insert order and so supplies the
        // rank. The table is committed along with the moves, which is why the next run drops it
        // first.
        ok = con.begin() && con.exec("DROP TABLE IF EXISTS JoxNeu") &&
             con.exec("CREATE TABLE JoxNeu (i INTEGER PRIMARY KEY, AD_NR TEXT)") &&
             con.exec("INSERT INTO JoxNeu (AD_NR) SELECT AD_NR FROM JoxTable ORDER BY AD_NR ASC");
        db::DataSet order = con.select("SELECT i, AD_NR FROM JoxNeu ORDER BY i");
        ok = ok && order.ok();
        if (ok)
            for (order.first(); !order.eof(); order.next()) {
                // The rank starts at 1, hence the minus 1. Computed as long long, a start near the
                // int limit does not overflow.
                const long long n = static_cast<long long>(start) - 1 + order.fieldByName("i").asInteger();
                const std::string newNr = n < 0 ? "-" + addressbook::PadNumber(std::to_string(-n), 6)
                                                : addressbook::PadNumber(std::to_string(n), 6);
                moves[order.fieldByName("AD_NR").asString()] = newNr;
            }
        ok = ok && moveKeys(con, "AD_NR", moves) && con.commit();
        if (!ok) con.rollback();
    }
    TpSQLitefrm::CloseDataBase();
    // Past this point the new address numbers are committed, so a later false concerns only the
    // bank rows.
    if (!ok) return false;

    // The bank rows follow the addresses they belong to (the tenant's own bank file).
    if (!TpSQLitefrm::JoxSqlConnect_DB(8, "", "")) return false;
    TpSQLitefrm::CreateTable(8);
    TpSQLitefrm::Spalte_einfuegen_BA_Typ();
    db::Connection& con = TpSQLitefrm::connection();
    std::map<std::string, std::string> bankMoves;
    db::DataSet banks = con.select("SELECT BA_NR FROM JoxTable");
    bool bankOk = banks.ok() && con.begin();
    if (bankOk) {
        for (banks.first(); !banks.eof(); banks.next()) {
            const std::string nr = banks.fieldByName("BA_NR").asString();
            auto it = moves.find(nr);
            // Bank rows without an address and those whose number stays the same need no move. A
            // row sitting on a target is spared below when its own number is in moves, because it
            // moves away in the same run.
            if (it != moves.end() && it->second != nr) bankMoves[nr] = it->second;
        }
        // A row of no address that sits on a new number would be shown as that address's data.
        for (const auto& [oldNr, newNr] : bankMoves)
            if (!moves.count(newNr) && !con.exec("DELETE FROM JoxTable WHERE BA_NR = :N", {{"N", newNr}})) bankOk = false;
        bankOk = bankOk && moveKeys(con, "BA_NR", bankMoves) && con.commit();
        if (!bankOk) con.rollback();
    }
    TpSQLitefrm::CloseDataBase();
    return bankOk;
}

}  // namespace addresstransfer
