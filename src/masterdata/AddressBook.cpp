/*
 * Reads and writes the address, bank and address type tables and turns their rows into plain
 * values such as Address and Bank. The three kinds of database name their table JoxTable alike, so
 * the kind opened last decides what a statement touches. The functions that query open a database
 * on the one shared connection, copy what they need and close it, also when the open failed. They
 * must therefore run one after the other: calling one while another still has its database open
 * would switch or close the connection under it. The remaining functions only format or parse
 * text.
 */
#include "masterdata/AddressBook.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

// The object is built at the first call, and callers all get the same one, so a change made
// through the reference is seen everywhere.
AdressWerte& Adressen() {
    static AdressWerte values;
    return values;
}

namespace addressbook {

// Looks the column up without inserting it. Store relies on the empty result to write columns that
// were never set.
std::string Address::get(const std::string& column) const {
    auto it = fields.find(column);
    return it == fields.end() ? std::string() : it->second;
}

namespace {

std::string trim(const std::string& s) { return JoxStrings::Trim(s); }

// Reads the row the data set stands on, so the caller must have checked that there is one. A
// column the table lacks is left out of the map and later reads as "".
Address rowToAddress(const db::DataSet& rows) {
    Address a;
    for (const char* c : kColumns) {
        // The language is kept as a number in its own member, so it must not also appear among the
        // text fields.
        if (std::string(c) == "AD_SPRACHE") continue;
        if (rows.hasField(c)) a.set(c, rows.fieldByName(c).asString());
    }
    if (rows.hasField("AD_SPRACHE")) a.language = rows.fieldByName("AD_SPRACHE").asInteger();
    return a;
}

// True rests on the connect alone. As with OpenAddressFile, closing is left to the caller.
bool openBankFile() {
    if (!TpSQLitefrm::JoxSqlConnect_DB(8, "", "")) return false;
    TpSQLitefrm::CreateTable(8);
    TpSQLitefrm::Spalte_einfuegen_BA_Typ();
    return true;
}

// Needs the address file open. A failed query counts as not stored, which also ends the search
// loop in NextNumber.
bool numberStored(const std::string& number) {
    db::DataSet s = TpSQLitefrm::connection().select("SELECT AD_NR FROM JoxTable WHERE AD_NR = :N", {{"N", number}});
    return s.ok() && !s.isEmpty();
}

}  // namespace

// --- numbers -------------------------------------------------------------------------------------

std::string PadNumber(const std::string& text, int width) {
    // This return also covers a zero or negative width and keeps the subtraction below above zero,
    // as an unsigned difference would otherwise wrap to a huge length. "42" at width 6 gets four
    // zeros, while "1234567" stays whole.
    if (static_cast<int>(text.size()) >= width) return text;
    return std::string(static_cast<std::size_t>(width) - text.size(), '0') + text;
}

// The sign is taken off before padding and put back after it, so it does not count towards the six
// digits: a value of -42.7 is cut to -42, padded to "000042" and given back as "-000042". A value
// of -0.5 is cut to zero and gets no sign.
std::string FormatTypedNumber(const std::string& text) {
    const double v = std::trunc(JoxStrings::ToNumber(trim(text), false));
    std::ostringstream o;
    o.precision(0);
    // Fixed notation keeps large values as plain digits; the default format would switch to an
    // exponent.
    o << std::fixed << std::fabs(v);
    std::string digits = o.str();
    digits = PadNumber(digits, 6);
    return v < 0 ? "-" + digits : digits;
}

// A missing entry and a stored 0 are treated alike. Other values are given back as they are; with
// a negative one PadNumber leaves the text unchanged.
int NumberWidth() {
    JoxAppData settings;
    int width = settings.ReadInteger("Rudud", "LAdrNr", 0);
    if (width == 0) {
        settings.WriteInteger("Rudud", "LAdrNr", true, 6);
        width = 6;
    }
    return width;
}

// Padding matters because numbers are compared as text in the queries: "000009" sorts before
// "000010", but "9" sorts after "10".
std::string StoredNumber(const std::string& typed) {
    std::string number = trim(typed);
    if (!Adressen().AdrNrOhneNullen) number = PadNumber(number, NumberWidth());
    return number;
}

bool OpenAddressFile() {
    if (!TpSQLitefrm::JoxSqlConnect_DB(10, "", "")) return false;
    TpSQLitefrm::CreateTable(10);
    TpSQLitefrm::Spalte_einfuegen_AdrDB_Sprache();
    return true;
}

// An address file that cannot be opened gives the same values as an empty one: count 0 and no
// highest number.
Counter ReadCounter() {
    Counter c;
    if (OpenAddressFile()) {
        db::Connection& con = TpSQLitefrm::connection();
        db::DataSet n = con.select("SELECT COUNT(*) AS N FROM JoxTable");
        if (n.ok() && !n.isEmpty()) c.count = static_cast<int>(n.fieldByName("N").asInteger());
        db::DataSet h = con.select("SELECT AD_NR FROM JoxTable ORDER BY AD_NR DESC LIMIT 1");
        if (h.ok() && !h.isEmpty()) c.highest = h.fieldByName("AD_NR").asString();
    }
    TpSQLitefrm::CloseDataBase();
    return c;
}

// Counts on from the highest stored number: "000041" gives 42 and, at width 6, "000042".
// ReadCounter has closed the file again by the time the search for a free number opens it.
std::string NextNumber() {
    const Counter c = ReadCounter();
    JoxAppData settings;
    settings.WriteInteger("Rudud", "LAdrNr", true, 6);
    const int width = settings.ReadInteger("Rudud", "LAdrNr", 6);
    if (!settings.ReadBool("Allgemein", "AdrNumerierung", false) || width > 10) return "";
    // When the conversion gives no value, 0 stands in, and the search begins at 1.
    long long next = os::toInteger<long long>(JoxStrings::ToNumber(c.highest, false)).value_or(0) + 1;
    // A negative highest number, say -5, would give -4 here; numbering starts at 1 at the lowest.
    if (next < 1) next = 1;
    std::string number = PadNumber(std::to_string(next), width);
    // Numbers of mixed widths sort unlike their values: never hand out one that is taken.
    if (OpenAddressFile()) {
        while (numberStored(number)) number = PadNumber(std::to_string(++next), width);
    }
    TpSQLitefrm::CloseDataBase();
    return number;
}

// The comparison is strict and the given number need not be stored: with "000010" and "000020" in
// the file, "000015" leads up to "000020" and down to "000010".
std::string Neighbour(const std::string& number, bool up) {
    std::string found;
    if (OpenAddressFile()) {
        db::Connection& con = TpSQLitefrm::connection();
        db::DataSet s;
        if (number.empty()) {
            if (up) s = con.select("SELECT AD_NR FROM JoxTable LIMIT 1");
        } else if (up) {
            s = con.select("SELECT AD_NR FROM JoxTable WHERE AD_NR > :N ORDER BY AD_NR ASC LIMIT 1", {{"N", number}});
        } else {
            s = con.select("SELECT AD_NR FROM JoxTable WHERE AD_NR < :N ORDER BY AD_NR DESC LIMIT 1", {{"N", number}});
        }
        if (s.ok() && !s.isEmpty()) found = s.fieldByName("AD_NR").asString();
    }
    TpSQLitefrm::CloseDataBase();
    return found;
}

// --- rows ----------------------------------------------------------------------------------------

std::optional<Address> Load(const std::string& number) {
    // Stays empty alike for an unknown number, a failed query and a file that did not open.
    std::optional<Address> result;
    if (OpenAddressFile()) {
        db::DataSet s = TpSQLitefrm::connection().select("SELECT * FROM JoxTable WHERE AD_NR = :N", {{"N", number}});
        if (s.ok() && !s.isEmpty()) result = rowToAddress(s);
    }
    TpSQLitefrm::CloseDataBase();
    return result;
}

// The number is trimmed here but not padded; a caller that wants the usual width has to pass the
// result of StoredNumber.
bool Store(const std::string& number, const Address& address) {
    bool ok = OpenAddressFile();
    if (ok) {
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.setCommandText(TpSQLitefrm::InsertSqlAdressen());
        for (const char* c : kColumns) {
            const std::string col = c;
            if (col == "AD_SPRACHE") continue;
            // The key comes from the parameter, so an AD_NR inside the address is ignored. The
            // memo keeps its leading and trailing blanks.
            const std::string value = col == "AD_NR" ? number : address.get(col);
            ds.setParam(col, col == "AD_MEMO" ? value : trim(value));
        }
        ds.setParam("AD_SPRACHE", static_cast<long long>(address.language));
        ok = ds.execSql();
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    return ok;
}

// The two rows lie in separate databases without a common transaction. The bank row is deleted
// even when the address part failed, and true needs both to succeed.
bool Delete(const std::string& number) {
    bool ok = OpenAddressFile() &&
              TpSQLitefrm::connection().exec("DELETE FROM JoxTable WHERE AD_NR = :N", {{"N", number}});
    TpSQLitefrm::CloseDataBase();
    const bool bankOk =
        openBankFile() && TpSQLitefrm::connection().exec("DELETE FROM JoxTable WHERE BA_NR = :N", {{"N", number}});
    TpSQLitefrm::CloseDataBase();
    return ok && bankOk;
}

// Trims the number just as StoreBank does, so both mean the same row.
std::optional<Bank> LoadBank(const std::string& number) {
    std::optional<Bank> result;
    if (openBankFile()) {
        db::DataSet s =
            TpSQLitefrm::connection().select("SELECT * FROM JoxTable WHERE BA_NR = :N", {{"N", trim(number)}});
        if (s.ok() && !s.isEmpty()) {
            Bank b;
            b.zeile1 = s.fieldByName("BA_ZEILE1").asString();
            b.zeile2 = s.fieldByName("BA_ZEILE2").asString();
            b.tnr = s.fieldByName("BA_TNR").asString();
            b.kid = s.fieldByName("BA_KID").asString();
            b.konto = s.fieldByName("BA_KONTO").asString();
            b.banknr = s.fieldByName("BA_BANKNR").asString();
            b.typ = static_cast<int>(s.fieldByName("BA_TYP").asInteger());
            result = b;
        }
    }
    TpSQLitefrm::CloseDataBase();
    return result;
}

bool StoreBank(const std::string& number, const Bank& bank) {
    bool ok = openBankFile();
    if (ok) {
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.setCommandText(TpSQLitefrm::InsertSqlBank());
        // Bank has no member for BA_ESR, so a default value is bound to that column.
        ds.setParam("BA_NR", trim(number))
            .setParam("BA_ESR", db::Value())
            .setParam("BA_ZEILE1", trim(bank.zeile1))
            .setParam("BA_ZEILE2", trim(bank.zeile2))
            .setParam("BA_TNR", trim(bank.tnr))
            .setParam("BA_KID", trim(bank.kid))
            .setParam("BA_BANKNR", trim(bank.banknr))
            .setParam("BA_KONTO", trim(bank.konto))
            .setParam("BA_TYP", bank.typ);
        ok = ds.execSql();
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    return ok;
}

// Each pass of the loop adds exactly one blank, so the result is five characters longer than the
// text without its blanks, and an empty text gives five blanks.
std::string GroupBankNumber(const std::string& text) {
    std::string s;
    for (char ch : text)
        if (ch != ' ') s += ch;
    // Works from the back, because an insert shifts what follows it and would spoil later
    // positions. "ABCDEFGHIJ" first gets three blanks at its end for 20, 16 and 12, then one at 8
    // and one at 4, which gives "ABCD EFGH IJ" and the three blanks.
    for (std::size_t pos : {20u, 16u, 12u, 8u, 4u}) {
        if (pos < s.size())
            s.insert(pos, 1, ' ');
        else
            s += ' ';
    }
    return s;
}

// Positions 0 and 3 share a look, as do 1 and 4; only position 2 reaches the last branch. The
// caller has to test valid before using the other members.
BankLook LookOfKind(int position) {
    BankLook look;
    if (position < 0 || position > 4) return look;
    look.valid = true;
    if (position == 0 || position == 3) {
        look.colour = 0xFFB871;
        look.bankNrShown = false;
    } else if (position == 1 || position == 4) {
        look.colour = 0xFF0000;
        look.kidFieldKept = true;
        look.bankNrKept = true;
    } else {
        look.colour = 0xFFFBF0;
        look.tnrShown = false;
        look.kontoShown = false;
    }
    return look;
}

// --- address types ---------------------------------------------------------------------------------

std::vector<std::string> TypeNames() {
    std::vector<std::string> names;
    bool read = false;
    if (TpSQLitefrm::JoxSqlConnect_DB(7, "", "")) {
        TpSQLitefrm::CreateTable(7);
        db::DataSet s = TpSQLitefrm::connection().select("select * from JoxTable");
        // Tells an empty table from a failed read. Without it a failed select would look like a
        // new table, and StoreTypeNames would delete the existing rows.
        read = s.ok();
        // The name is the second column. A row without one still adds an empty entry, so later
        // names keep their positions.
        if (read)
            for (const auto& row : s.rows()) names.push_back(row.size() > 1 ? row[1].toString() : std::string());
    }
    // Must come before the factory types are stored, since StoreTypeNames opens and closes the
    // same database itself.
    TpSQLitefrm::CloseDataBase();
    // A tenant whose table was never written (a new one) gets the factory types at their first use,
    // so that a type, the bank type included, can be chosen before the type editor was ever saved.
    if (read && names.empty() && StoreTypeNames(FactoryTypeNames())) names = FactoryTypeNames();
    return names;
}

// Type 1 and type 20, the latter equal to kBankType, get a name; the eighteen between them stay
// empty.
std::vector<std::string> FactoryTypeNames() {
    std::vector<std::string> names(20);
    names.front() = IniTexte::Text("T_325", "", 99);
    names.back() = IniTexte::Text("T_2008", "", 99);
    return names;
}

bool StoreTypeNames(const std::vector<std::string>& names) {
    bool ok = TpSQLitefrm::JoxSqlConnect_DB(7, "", "");
    if (ok) {
        TpSQLitefrm::CreateTable(7);
        db::Connection& con = TpSQLitefrm::connection();
        // One transaction: a failed insert must not leave the table half written.
        ok = con.begin() && con.exec("DELETE FROM JoxTable");
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.close();
        // Writes twenty rows whatever the length of the list: with three names, rows 4 to 20 are
        // empty, and names after the twentieth are ignored.
        for (int n = 1; ok && n <= 20; ++n) {
            ds.setCommandText(TpSQLitefrm::InsertSqlAdresstyp());
            const std::size_t i = static_cast<std::size_t>(n - 1);
            ds.setParam("AY_NR", n).setParam("AY_BEZEICHNUNG", i < names.size() ? names[i] : std::string());
            ok = ds.execSql();
        }
        ds.close();
        // After a failed begin, delete or insert the comma expression rolls back and yields false;
        // otherwise the result of the commit decides.
        ok = ok ? con.commit() : (con.rollback(), false);
    }
    TpSQLitefrm::CloseDataBase();
    return ok;
}

// TypeNumberOfEntry reads the number back from the first two characters, so only numbers of one or
// two digits survive the way there and back.
std::string TypeEntryText(int number, const std::string& name) {
    return std::to_string(number) + (number < 10 ? ")    " : ")  ") + name;
}

int TypeNumberOfEntry(const std::string& entry) {
    return os::toInteger<int>(JoxStrings::ToNumber(entry.substr(0, std::min<std::size_t>(2, entry.size())), false)).value_or(0);
}

// --- clipboard and hand-over -------------------------------------------------------------------------

std::map<std::string, std::string> ParseClipboardAddress(const std::string& text) {
    std::vector<std::string> f;
    std::string cur;
    // Line breaks are dropped without a blank in their place, so text on both sides of one joins.
    // A field cut by the limit is kept as far as it was read.
    for (char ch : text.substr(0, std::min<std::size_t>(text.size(), 299))) {
        if (ch == '\t') {
            f.push_back(cur);
            cur.clear();
        } else if (ch != '\r' && ch != '\n') {
            cur += ch;
        }
    }
    // The last field has no tab after it and is still waiting in cur.
    f.push_back(cur);
    // Guarantees the indexes up to 16 used below; fields missing from a short text become empty.
    f.resize(std::max<std::size_t>(f.size(), 17));
    std::map<std::string, std::string> out;
    out["AD_VORNAME"] = f[0];
    out["AD_NAME"] = JoxStrings::CutTo(f[1], 40);
    out["AD_ZUSATZ"] = f[2];
    out["AD_ADRESSE1"] = f[3];
    out["AD_ADRESSE2"] = f[4];
    out["AD_PLZ"] = f[5];
    out["AD_ORT"] = f[6];
    out["AD_TELEFON"] = "";
    // Fields 7 to 14 are four pairs of kind and number, told apart by the first letter of the
    // kind. With "Mobile", "1", "Fax", "2" from field 7 on, AD_NATEL gets "1", AD_FAX gets "2" and
    // AD_TELEFON stays empty. An unknown kind counts as the telephone only in the first pair, and
    // a later pair of the same kind replaces an earlier one.
    for (std::size_t k = 7; k <= 13; k += 2) {
        const std::string& kind = f[k];
        if (!kind.empty() && (kind[0] == 'M' || kind[0] == 'm'))
            out["AD_NATEL"] = f[k + 1];
        else if (!kind.empty() && (kind[0] == 'F' || kind[0] == 'f'))
            out["AD_FAX"] = f[k + 1];
        else if (k == 7)
            out["AD_TELEFON"] = f[k + 1];
    }
    out["AD_EMAIL"] = f[15];
    out["AD_WEBSEITE"] = f[16];
    out["AD_SUCHTEXT"] = JoxStrings::CutTo(f[1] + " " + f[0], 40);
    return out;
}

// An empty column is dropped together with its separator, so the Word form shows no gap for it,
// while in the tab form the values after it move one cell to the left.
std::string AddressText(const Address& a, char separator) {
    const bool word = separator == '\n';
    const std::string sep(1, word ? '\n' : '\t');
    const std::string blank = word ? " " : "\t";
    const std::pair<const char*, std::string> parts[] = {
        {"AD_ANREDE", sep},   {"AD_VORNAME", blank}, {"AD_NAME", sep},         {"AD_ZUSATZ", sep},
        {"AD_ADRESSE1", sep}, {"AD_ADRESSE2", sep},  {"AD_PLZ", blank},        {"AD_ORT", word ? "\n\n" : "\t"},
        {"AD_BRIEFANREDE", ""}};
    std::string out;
    for (const auto& [column, after] : parts) {
        const std::string v = a.get(column);
        if (!v.empty()) out += v + after;
    }
    return out;
}

std::string SafeWebUrl(const std::string& text) {
    std::string url = trim(text);
    if (url.empty()) return "";
    // The lower-case copy serves the tests only; the result keeps the spelling that was typed.
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Both tests accept the prefix only at position 0. Without one of them, a colon anywhere
    // rejects the text, so a host with a port needs its scheme typed as well.
    if (lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0) return url;
    // Anything with a scheme of its own (file:, javascript:, a drive path) is not opened.
    if (lower.find("://") != std::string::npos || lower.find(':') != std::string::npos ||
        lower.find('\\') != std::string::npos)
        return "";
    return "http://" + url;
}

std::vector<Address> ListRows(int order, const std::array<int, 21>& filter) {
    std::vector<Address> out;
    if (OpenAddressFile()) {
        db::DataSet s = TpSQLitefrm::connection().select(
            order == 1 ? "SELECT * FROM JoxTable ORDER BY AD_NR ASC"
                       : "SELECT * FROM JoxTable ORDER BY lower(AD_SUCHTEXT) ASC");
        if (s.ok())
            for (s.first(); !s.eof(); s.next()) {
                const int type = JoxStrings::ToInteger(s.fieldByName("AD_ART").asString());
                // The range test must come before the index, as the filter has 21 entries. Rows
                // with a type outside 0 to 20 are left out whatever the flags say.
                if (type >= 0 && type <= 20 && filter[static_cast<std::size_t>(type)] != 0)
                    out.push_back(rowToAddress(s));
            }
    }
    TpSQLitefrm::CloseDataBase();
    return out;
}

}  // namespace addressbook
