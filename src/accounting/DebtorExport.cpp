/*
 * Builds the texts that hand invoices over to three bookkeeping programs: XML for Abacus and
 * Topal, comma-separated records for Sage. For each invoice the small readers fetch values from
 * the document index by alias, from the invoice's working database by folder and alias, and from
 * the tables for VAT and payment terms; the text builders then format and escape them. All readers
 * share the one connection of TpSQLitefrm, and each opens, reads and closes in one go, so a reader
 * must not be called while another result is still in use. The builders return the text and leave
 * writing the file to the caller.
 */
#include "accounting/DebtorExport.h"

#include "conditions/ConditionTables.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/IniFile.h"
#include "platform/os/NumberText.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <cstdio>

namespace debtorexport {

namespace {

using conditiontables::FormatNumber;

// Stepping on by the length of the replacement keeps inserted text from being searched again. The
// text to find must not be empty: an empty one matches at every position and the loop would not
// end.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (std::size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += to.size()) s.replace(p, from.size(), to);
}

// One column of the index row of the alias ("" without a row).
std::string indexValue(const std::string& alias, const char* column) {
    // The value is copied before the dataset is closed. Connection and dataset are released on
    // every path, so callers can chain lookups freely; an empty alias is not searched for at all.
    std::string value;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        if (!alias.empty() && TpSQLitefrm::SelectRecord("DK_ALIASDOKU", alias, "JoxTable"))
            value = TpSQLitefrm::dataSet().fieldByName(column).asString();
        TpSQLitefrm::dataSet().close();
    }
    TpSQLitefrm::CloseDataBase();
    return value;
}

// The invoice's working database, when it exists: a missing one is never created by an export.
bool openWorking(const Invoice& inv) {
    const auto path = TpSQLitefrm::DatabasePath(30, inv.group, inv.alias);
    std::error_code ec;
    // The error_code form of exists() does not throw, so a path that cannot be examined counts as
    // a missing database. Callers run CloseDataBase() whether this gives true or false.
    if (!path || !std::filesystem::exists(os::toHostPath(*path), ec)) return false;
    return TpSQLitefrm::JoxSqlConnect_DB(30, inv.group, inv.alias);
}

// One column of a row of the invoice's working database (empty without the file, table or row).
db::Value workingField(const Invoice& inv, const char* table, const char* pkey, const char* column) {
    // Hands back the typed value and not its text, so that rates and numbers reach the callers
    // through toFloat() and toInteger() without a detour over a formatted string.
    db::Value value;
    if (openWorking(inv)) {
        if (TpSQLitefrm::ExistTable(table) && TpSQLitefrm::SelectRecord("PKEY", pkey, table))
            value = TpSQLitefrm::dataSet().fieldByName(column).value();
        TpSQLitefrm::dataSet().close();
    }
    TpSQLitefrm::CloseDataBase();
    return value;
}
std::string workingValue(const Invoice& inv, const char* table, const char* pkey, const char* column) {
    return workingField(inv, table, pkey, column).toString();
}

std::string vatAliasOf(double rate) {
    std::string alias;
    if (TpSQLitefrm::JoxSqlConnect_DB(11, "", "")) {
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.close();
        ds.clearParams();
        ds.setCommandText("SELECT MW_ALIAS FROM JoxTable WHERE CAST(MW_SATZ AS TEXT) LIKE :SATZ");
        // Fifteen significant digits give the rate without binary noise, 8.1 as "8.1". The
        // trailing % lets 8 find a rate held as a floating point number, whose text in SQLite is
        // "8.0". The test for 0 turns a negative zero into "0".
        ds.setParam("SATZ", os::numberText(rate == 0 ? 0.0 : rate, 'g', 15) + "%");
        if (ds.open() && !ds.eof()) alias = ds.fieldByName("MW_ALIAS").asString();
        ds.close();
        ds.clearParams();
    }
    TpSQLitefrm::CloseDataBase();
    return alias;
}

// Works through the source once, character by character, so the "&" of an inserted entity is not
// escaped a second time. The apostrophe matters just for attribute values in single quotes, such
// as the mode attribute in AbacusText; in element text it may stand as it is.
std::string escapeXml(const std::string& s, bool apostrophe) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\'':
            if (apostrophe) out += "&apos;";
            else out += c;
            break;
        default: out += c;
        }
    }
    return out;
}

std::string programListFile(const char* name) {
    return JoxStrings::NormalizePath(JoxPfade().ProgramPath() + "\\Listen\\" + name);
}

// A quoted text field; a quote inside is doubled, so the field cannot end early.
std::string q(const std::string& s) {
    // The text 5" pipe becomes "5"" pipe", and an empty text becomes a pair of quotes, so the
    // field keeps its place in the record.
    std::string out = "\"";
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

// Pairs the two lists by index. An alias without a matching group gets an empty folder, and
// surplus groups are ignored.
std::vector<Invoice> MarkedInvoices(const std::vector<std::string>& aliases, const std::vector<std::string>& groups) {
    std::vector<Invoice> list;
    for (std::size_t i = 0; i < aliases.size(); ++i) list.push_back({aliases[i], i < groups.size() ? groups[i] : ""});
    return list;
}

// Writes up to 15 significant digits without trailing zeros: 125.50 gives "125.5". The decimal
// sign is the one of the process format at the time of the call, so with a comma set the result is
// "125,5"; point2 is the variant that keeps the point.
std::string Shortest(double value) {
    if (value == 0) value = 0;  // no "-0"
    std::string s = os::numberText(value, 'g', 15);
    const std::string sign = os::processFormat().decimalSign;
    if (!sign.empty() && sign != ".") replaceAll(s, ".", sign);
    return s;
}

// An umlaut takes more than one byte in UTF-8, so whole strings are replaced and not single
// characters: "Müller" becomes "Mueller". Letters beyond these six stay as they are.
std::string ReadDocumentText(const std::string& alias) {
    std::string text = indexValue(alias, "DK_BEZ");
    for (const auto& [from, to] : {std::pair<const char*, const char*>{"ö", "oe"}, {"ä", "ae"}, {"ü", "ue"},
                                   {"Ü", "Ue"}, {"Ö", "Oe"}, {"Ä", "Ae"}})
        replaceAll(text, from, to);
    return JoxStrings::Trim(text);
}

// The index keeps dates year first with points, so exchanging the separators is enough:
// "2024.03.05" becomes "2024-03-05". No check is made; a text without points passes unchanged.
std::string ReadInvoiceDateIso(const std::string& alias) {
    std::string date = indexValue(alias, "DK_FAKDAT");
    replaceAll(date, ".", "-");
    return date;
}

// Falls back to the short name when the document has no invoice number. Separators are replaced by
// 0 and not dropped, which keeps the length: "12.345-6" becomes "12034506". SageText also searches
// the ESR table with this form, so a change here affects that lookup as well.
std::string ReadExportInvoiceNumber(const std::string& alias) {
    std::string number = indexValue(alias, "DK_FAKNR");
    if (number.empty()) number = indexValue(alias, "DK_KBEZ");
    replaceAll(number, ".", "0");
    replaceAll(number, "-", "0");
    return number;
}

// An empty result means that no index row was found, also when the index could not be opened;
// notice, when set, is then told the alias. The caller still gets a text and goes on with the
// export.
std::string ReadGrossAmount(const Invoice& invoice, const Notice& notice) {
    std::string amount;
    bool found = false;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        if (!invoice.alias.empty() && TpSQLitefrm::SelectRecord("DK_ALIASDOKU", invoice.alias, "JoxTable")) {
            found = true;
            amount = FormatNumber("0.00", TpSQLitefrm::dataSet().fieldByName("DK_BRUTTO").asFloat());
        }
        TpSQLitefrm::dataSet().close();
    }
    TpSQLitefrm::CloseDataBase();
    if (!found && notice) notice("Doku not found in Doku.3db: " + invoice.alias);
    return amount;
}

std::string ReadCustomerNumber(const Invoice& invoice) { return workingValue(invoice, "JoxAdressen", "A01", "ADRN"); }

// Uses PRO01, the first rate of the row "TT". With roundRate the rate is brought to two decimals
// before the search by text: 8.0999 becomes 8.1 and is looked up as "8.1". SageText passes false
// and searches with the rate as stored.
std::string ReadVatAlias(const Invoice& invoice, bool roundRate) {
    double rate = workingField(invoice, "JoxKondi", "TT", "PRO01").toFloat();
    if (roundRate) rate = std::round(rate * 100.0) / 100.0;
    return vatAliasOf(rate);
}

std::string ReadPaymentTermAlias(const Invoice& invoice) {
    // Read before the connection below is opened, because workingField opens and closes a database
    // of its own.
    const int zkon = static_cast<int>(workingField(invoice, "JoxBasis", "B01", "ZKON").toInteger());
    std::string alias;
    if (TpSQLitefrm::JoxSqlConnect_DB(1, "", "")) {
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.close();
        ds.clearParams();
        ds.setCommandText("SELECT ZK_BHALIAS FROM JoxTable WHERE ZK_NR = :NR");
        // ZKON counts from 0 and ZK_NR from 1: a stored 2 looks up term "3".
        ds.setParam("NR", std::to_string(zkon + 1));
        if (ds.open() && !ds.eof()) alias = ds.fieldByName("ZK_BHALIAS").asString();
        ds.close();
        ds.clearParams();
    }
    TpSQLitefrm::CloseDataBase();
    return alias;
}

// --- Abacus ------------------------------------------------------------------------------------

std::string AbacusConfigFile() { return programListFile("AbaDebi.txt"); }

AbacusConfig ReadAbacusConfig() {
    const ini::IniFile f(os::toHostPath(AbacusConfigFile()));
    // The configuration is read in two steps: the entry "Name" in "AbaKunde" names the section
    // that holds all other settings, "Default" when there is none.
    const std::string s = f.readString("AbaKunde", "Name", "Default");
    AbacusConfig c;
    // The field's present value is passed as the fallback, so a key missing from the section keeps
    // the default set in AbacusConfig.
    const auto read = [&](const char* key, std::string& value) { value = f.readString(s, key, value); };
    read("TaskCount", c.taskCount);
    read("Application", c.application);
    read("Id", c.id);
    read("MapId", c.mapId);
    read("Version", c.version);
    read("mode", c.mode);
    read("DocumentCodeRe", c.codeInvoice);
    read("DocumentCodeGu", c.codeCredit);
    read("Currency", c.currency);
    read("PaymentOrderProcedure", c.paymentOrderProcedure);
    read("PaymentReferenceLineType", c.paymentReferenceLineType);
    read("ContinueOnError", c.continueOnError);
    read("TaxRecalculation", c.taxRecalculation);
    read("CreditAccount", c.creditAccount);
    read("TaxMethod", c.taxMethod);
    read("TaxArtInkl", c.taxIncluded);
    read("CopyFromTable", c.copyFromTable);
    read("ZKType", c.zkType);
    return c;
}

std::string AbacusBaseName() {
    return ini::IniFile(os::toHostPath(AbacusConfigFile())).readString("FileName", "Eintrag1", "AbacusDebi");
}

void StoreAbacusBaseName(const std::string& chosenFile) {
    JoxFiles f;
    f.SetPath(chosenFile);
    std::string base = f.BaseName();
    // Cuts at the first underscore, so a name that carries a suffix is stored without it:
    // "AbacusDebi_0305" gives "AbacusDebi". A name with an underscore of its own is cut there too,
    // "my_export_1" to "my".
    if (const auto cut = base.find('_'); cut != std::string::npos) base.resize(cut);
    ini::IniFile(os::toHostPath(AbacusConfigFile())).writeString("FileName", "Eintrag1", base);
}

// Writes one Task with one Transaction per invoice. The values of an invoice are all read before
// its first element is written. An empty list still gives a complete container without
// transactions.
std::string AbacusText(const std::vector<Invoice>& invoices, const AbacusConfig& c, const Notice& notice) {
    std::string out;
    const auto line = [&out](int indent, const std::string& text) { out += std::string(indent, ' ') + text + "\r\n"; };
    // Escapes the value but not the name, so names must be fixed, valid element names. An empty
    // value still gives the opening and closing tag.
    const auto leaf = [&line](int indent, const char* name, const std::string& value) {
        line(indent, std::string("<") + name + ">" + escapeXml(value, false) + "</" + name + ">");
    };
    // Escaped once with apostrophes included, because the three mode attributes below are written
    // in single quotes and an apostrophe in the setting would end them early.
    const std::string mode = escapeXml(c.mode, true);
    line(0, "<?xml version=\"1.0\" encoding='UTF-8'?>");
    line(0, "<AbaConnectContainer>");
    leaf(2, "TaskCount", c.taskCount);
    line(2, "<Task>");
    line(4, "<Parameter>");
    leaf(6, "Application", c.application);
    leaf(6, "Id", c.id);
    leaf(6, "MapId", c.mapId);
    leaf(6, "Version", c.version);
    line(4, "</Parameter>");
    for (const Invoice& inv : invoices) {
        const std::string vat = ReadVatAlias(inv);
        const std::string gross = ReadGrossAmount(inv, notice);
        const std::string customer = ReadCustomerNumber(inv);
        const std::string number = ReadExportInvoiceNumber(inv.alias);
        const std::string text = ReadDocumentText(inv.alias);
        const std::string date = ReadInvoiceDateIso(inv.alias);
        const std::string term = ReadPaymentTermAlias(inv);
        // The amount goes back from text to a number, so the document and its line item rest on
        // the same rounded figure. The sign decides the code: 125.50 takes codeInvoice, -50.00
        // takes codeCredit, and so does 0.
        const double amount = JoxStrings::RoundTo(JoxStrings::ToNumber(gross, false), 2);
        const std::string code = amount > 0 ? c.codeInvoice : c.codeCredit;
        const std::string fixed = FormatNumber("0.00", amount);
        line(4, "<Transaction>");
        line(6, "<Document mode='" + mode + "'>");
        leaf(8, "DocumentCode", code);
        leaf(8, "CustomerNumber", customer);
        leaf(8, "Number", number);
        leaf(8, "Text", text);
        leaf(8, "AccountReceivableDate", date);
        leaf(8, "GeneralLedgerDate", date);
        leaf(8, "DispositionDate", date);
        leaf(8, "Currency", c.currency);
        leaf(8, "Amount", fixed);
        leaf(8, "KeyAmount", fixed);
        leaf(8, "PaymentOrderProcedure", c.paymentOrderProcedure);
        leaf(8, "PaymentReferenceLineType", c.paymentReferenceLineType);
        leaf(8, "PaymentReferenceLine", "");
        leaf(8, "ContinueOnError", c.continueOnError);
        leaf(8, "TaxRecalculation", c.taxRecalculation);
        line(8, "<LineItem mode='" + mode + "'>");
        leaf(10, "Number", "1");
        // The line item carries the short form and the document above the fixed one: 125.5 here
        // against 125.50 there when the decimal sign is a point.
        leaf(10, "Amount", Shortest(amount));
        leaf(10, "KeyAmount", Shortest(amount));
        leaf(10, "CreditAccount", c.creditAccount);
        leaf(10, "TaxMethod", c.taxMethod);
        leaf(10, "TaxCode", vat);
        leaf(10, "TaxIncluded", c.taxIncluded);
        leaf(10, "TaxDateValidFrom", date);
        leaf(10, "Text", code + " " + text);
        line(8, "</LineItem>");
        line(8, "<PaymentTerm mode='" + mode + "'>");
        leaf(10, "Number", term);
        leaf(10, "CopyFromTable", c.copyFromTable);
        leaf(10, "Type", c.zkType);
        line(8, "</PaymentTerm>");
        line(6, "</Document>");
        line(4, "</Transaction>");
    }
    line(2, "</Task>");
    line(0, "</AbaConnectContainer>");
    // This changes the whole process, not just the export: after each call the short date format
    // is dd.MM.yyyy, whatever it was before.
    os::setProcessShortDateFormat("dd.MM.yyyy");
    return out;
}

// --- Sage --------------------------------------------------------------------------------------

SageConfig ReadSageConfig() {
    const ini::IniFile f(os::toHostPath(programListFile("Sage.ini")));
    SageConfig c;
    c.debtorAccount = f.readString("Pkonto", "DebiKto", c.debtorAccount);
    c.revenueAccount = f.readString("Pkonto", "ErtragKto", c.revenueAccount);
    return c;
}

// Gives four records per invoice in a fixed order: ADRESSE, PKONTO, OP and DETAILOP. A field is
// known by its position alone, so the runs of commas stand for empty fields; dropping or adding
// one shifts everything behind it.
std::string SageText(const std::vector<Invoice>& invoices, const SageConfig& c, const Notice& notice) {
    std::string out;
    const auto cut = [](const std::string& s, int n) { return JoxStrings::TrimTo(s, n); };
    for (const Invoice& inv : invoices) {
        // Address record.
        std::string adrn, such, zusa, adr1, adr2, plz, ort;
        if (openWorking(inv)) {
            if (TpSQLitefrm::ExistTable("JoxAdressen") && TpSQLitefrm::SelectRecord("PKEY", "A01", "JoxAdressen")) {
                const SqlDataSet& d = TpSQLitefrm::dataSet();
                adrn = d.fieldByName("ADRN").asString();
                such = d.fieldByName("SUCH").asString();
                zusa = d.fieldByName("ZUSA").asString();
                adr1 = d.fieldByName("ADR1").asString();
                adr2 = d.fieldByName("ADR2").asString();
                plz = d.fieldByName("PLZ").asString();
                ort = d.fieldByName("ORT").asString();
            }
            TpSQLitefrm::dataSet().close();
        }
        TpSQLitefrm::CloseDataBase();
        out += "ADRESSE,WRITE," + q(adrn) + "," + q(cut(such, 11)) + ",," + q(cut(such, 31)) + "," +
               q(cut(zusa, 31)) + "," + q(cut(adr1, 31)) + "," + q(cut(adr2, 31)) + "," +
               q(cut(plz, 31)) + "," + q(cut(ort, 25)) + "," + q("CH") + ",," + q("D") +
               ",,0,0,,,,,,,\r\n";
        // Personal account.
        const std::string term = cut(ReadPaymentTermAlias(inv), 5);
        out += "PKONTO,WRITE,,," + q(cut(adrn, 13)) + "," + q(c.debtorAccount) + "," + q(term) +
               std::string(13, ',') + "\r\n";
        // Open item.
        const std::string number = ReadExportInvoiceNumber(inv.alias);
        // The first ESR row of the exported number supplies the line; without a row or a working
        // database the field stays empty.
        std::string esr;
        if (openWorking(inv)) {
            TpSQLitefrm::CreateTable(43);
            SqlDataSet& ds = TpSQLitefrm::dataSet();
            ds.close();
            ds.clearParams();
            ds.setCommandText("SELECT ESR_ZEILE FROM ESRTable WHERE ESR_FAKNR = :FAKNR");
            ds.setParam("FAKNR", number);
            if (ds.open() && !ds.eof()) esr = ds.fieldByName("ESR_ZEILE").asString();
            ds.close();
            ds.clearParams();
        }
        TpSQLitefrm::CloseDataBase();
        const std::string invoiceDate = JoxDatum::ConvertDate(indexValue(inv.alias, "DK_FAKDAT"), 0);
        const double gross = JoxStrings::ToNumber(ReadGrossAmount(inv, notice), false);
        const std::string text = ReadDocumentText(inv.alias);
        const std::string paidOn = JoxDatum::ConvertDate(indexValue(inv.alias, "DK_BEZDAT"), 0);
        double net = 0;
        if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
            if (!inv.alias.empty() && TpSQLitefrm::SelectRecord("DK_ALIASDOKU", inv.alias, "JoxTable"))
                net = TpSQLitefrm::dataSet().fieldByName("DK_NETTO").asFloat();
            TpSQLitefrm::dataSet().close();
        }
        TpSQLitefrm::CloseDataBase();
        // BookRows in BankMatching.cpp checks DK_NETTO as the amount received. It takes precedence
        // here, and 0 gives way to the gross amount: with 100.00 gross, 80.00 is exported as 80
        // and 0 as 100.
        if (net == 0) net = gross;
        // The type follows the sign of the gross amount, "R" above 0 and otherwise "G"; TRUE and
        // FALSE in the detail record come from the same test, so the two records agree.
        out += "OP,WRITE," + q(number) + "," + q(ReadCustomerNumber(inv)) + ",0,," + q(invoiceDate) + "," +
               q(gross > 0 ? "R" : "G") + "," + q(esr) + "," + q(text) + "," + q(term) + "," +
               q("t") + ",\"\",\"\",\"\",\"\"," + q("EXT") + "," + Shortest(gross) + ",0,0,0,0,\"\"," +
               q(paidOn) + "," + Shortest(net) + ",1,\"\"\r\n";
        // Detail.
        out += "DETAILOP,WRITE," + q(cut(number, 13)) + "," + q(c.revenueAccount) + ",," + Shortest(gross) +
               ",," + q(ReadVatAlias(inv, false)) + "," + q(gross > 0 ? "TRUE" : "FALSE") + "\r\n";
    }
    return out;
}

}  // namespace debtorexport

// --- Topal -------------------------------------------------------------------------------------

namespace debtorexport {

namespace {

using Values = std::vector<std::string>;

// The values of one invoice, one list per XML element. A value is tied to its element by position
// alone: gather fills the lists in the order of the child names in TopalText, so the two must be
// changed together. An entry of vat holds either amount, VAT amount, rate and alias, or the single
// mark "no Mwst".
struct TopalInvoice {
    Values party, person, debtor, person2, payMethod, invoice, transaction, posting, vat[3];
};

// The fields of the working database's debtor row.
struct Debtor {
    std::string adrn, such, anre, vorn, name, zusa, adr1, adr2, plz, ort;
    int language = 0;
};

Debtor readDebtor(const Invoice& inv) {
    Debtor d;
    if (openWorking(inv)) {
        if (TpSQLitefrm::ExistTable("JoxAdressen") && TpSQLitefrm::SelectRecord("PKEY", "A01", "JoxAdressen")) {
            const SqlDataSet& s = TpSQLitefrm::dataSet();
            d.adrn = s.fieldByName("ADRN").asString();
            d.such = s.fieldByName("SUCH").asString();
            d.anre = s.fieldByName("ANRE").asString();
            d.vorn = s.fieldByName("VORN").asString();
            d.name = s.fieldByName("NAME").asString();
            d.zusa = s.fieldByName("ZUSA").asString();
            d.adr1 = s.fieldByName("ADR1").asString();
            d.adr2 = s.fieldByName("ADR2").asString();
            d.plz = s.fieldByName("PLZ").asString();
            d.ort = s.fieldByName("ORT").asString();
            d.language = static_cast<int>(s.fieldByName("SPRACHE").asInteger());
        }
        TpSQLitefrm::dataSet().close();
    }
    TpSQLitefrm::CloseDataBase();
    return d;
}

// Two decimals with a point, whatever decimal sign the process uses. The test for 0 keeps a
// negative zero from showing its sign.
std::string point2(double v) {
    return os::numberText(v == 0 ? 0.0 : v, 'f', 2);
}

std::string isoDate(const std::string& yearFirst) {
    std::string d = yearFirst;
    replaceAll(d, ".", "-");
    return d;
}

// Calendar days are added, so month ends and leap years come out right: "2024.01.31" plus 30 days
// gives "2024-03-01". A text that is no real date gives an empty string, which TopalText writes as
// an empty element.
std::string dueDate(const std::string& yearFirst, long long days) {
    int y = 0, m = 0, d = 0;
    if (std::sscanf(yearFirst.c_str(), "%4d.%2d.%2d", &y, &m, &d) != 3) return {};
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                          std::chrono::day{static_cast<unsigned>(d)}};
    if (!ymd.ok()) return {};
    const std::chrono::year_month_day due{std::chrono::sys_days{ymd} + std::chrono::days{days}};
    char b[16];
    std::snprintf(b, sizeof b, "%04d-%02u-%02u", static_cast<int>(due.year()), static_cast<unsigned>(due.month()),
                  static_cast<unsigned>(due.day()));
    return b;
}

// Collects everything for one invoice before any XML is written. Missing databases or rows leave
// amounts at 0 and texts empty; the invoice still gets its elements.
TopalInvoice gather(const Invoice& inv, const TopalConfig& c) {
    TopalInvoice t;
    const Debtor d = readDebtor(inv);
    const std::string number = ReadExportInvoiceNumber(inv.alias);
    const std::string text = ReadDocumentText(inv.alias);
    const std::string term = ReadPaymentTermAlias(inv);
    double gross = 0;
    std::string invoiceDate;
    long long days = 0;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        if (!inv.alias.empty() && TpSQLitefrm::SelectRecord("DK_ALIASDOKU", inv.alias, "JoxTable")) {
            const SqlDataSet& s = TpSQLitefrm::dataSet();
            gross = s.fieldByName("DK_BRUTTO").asFloat();
            invoiceDate = s.fieldByName("DK_FAKDAT").asString();
            days = s.fieldByName("DK_TAGE").asInteger();
        }
        TpSQLitefrm::dataSet().close();
    }
    TpSQLitefrm::CloseDataBase();
    // The VAT block: rates PRO01..03 and VAT amounts FIX01..03 of the row "TT".
    double rate[3] = {}, vat[3] = {};
    if (openWorking(inv)) {
        if (TpSQLitefrm::ExistTable("JoxKondi") && TpSQLitefrm::SelectRecord("PKEY", "TT", "JoxKondi")) {
            const SqlDataSet& s = TpSQLitefrm::dataSet();
            for (int k = 0; k < 3; ++k) {
                rate[k] = s.fieldByName("PRO0" + std::to_string(k + 1)).asFloat();
                vat[k] = s.fieldByName("FIX0" + std::to_string(k + 1)).asFloat();
            }
        }
        TpSQLitefrm::dataSet().close();
    }
    TpSQLitefrm::CloseDataBase();
    static const char* const languages[] = {"de", "fr", "it"};
    // SPRACHE serves as an index into the table, so a value outside 0 to 2 must be caught first;
    // it counts as German.
    const std::string lang = d.language >= 0 && d.language < 3 ? languages[d.language] : "de";
    // The trim removes the joining space when one part is missing. With both parts missing, SUCH
    // takes the place of the name in the party.
    const std::string fullName = JoxStrings::Trim(d.vorn + " " + d.name);
    t.party = {lang, "CH", d.adrn, "false", d.such, fullName.empty() ? d.such : fullName, d.plz, d.ort, "", "",
               d.adr1, d.adr2, "", "", "", "", d.zusa, "", ""};
    t.person = {d.adrn, "", "", "", d.vorn, "", d.name, "", "", "", "", "", d.anre};
    // Holds four values for three child elements: the account at the end is not written with
    // "Debtor" but read back as t.debtor[3] for the VAT postings.
    t.debtor = {d.adrn, term, "", c.debtorAccount};
    t.person2 = {d.adrn, "", "", "", "", "", "", "", "", "", "", "", ""};
    t.payMethod = {d.adrn, "", c.debtorAccount, "", "", "", "", "", ""};
    t.invoice = {d.adrn, "", term, "", number, "0", "", text, isoDate(invoiceDate), dueDate(invoiceDate, days),
                 point2(gross), point2(gross), "1", number};
    t.transaction = {"3", number, "", isoDate(invoiceDate), "true"};
    t.posting = {number, number, t.payMethod[2], "2", point2(gross), point2(gross), "1", text, "true", "true"};
    // A class takes part when it has a rate; class A also carries a document without any rate.
    int classes = 0;
    for (int k = 0; k < 3; ++k)
        if (rate[k] != 0) ++classes;
    for (int k = 0; k < 3; ++k) {
        if (rate[k] == 0) {
            t.vat[k] = {"no Mwst"};
            continue;
        }
        // One class carries the whole amount; of several, each its VAT amount grossed up.
        const double amount = classes == 1 ? gross : JoxStrings::RoundTo(vat[k] * (100.0 + rate[k]) / rate[k], 2);
        const std::string alias = vatAliasOf(JoxStrings::RoundTo(rate[k], 2));
        t.vat[k] = {point2(amount), point2(vat[k]), point2(rate[k]), alias};
    }
    return t;
}

std::string escapeValue(const std::string& s) { return escapeXml(s, false); }

}  // namespace

std::string TopalConfigFile() { return JoxStrings::NormalizePath(JoxPfade().DataPath() + "/Topal.txt"); }

TopalConfig ReadTopalConfig() {
    const ini::IniFile f(os::toHostPath(TopalConfigFile()));
    TopalConfig c;
    c.fileName = f.readString("Topal", "FileName", c.fileName);
    c.debitAccount = f.readString("Topal", "SollKonto", c.debitAccount);
    c.vatAccount = f.readString("Topal", "MwstKonto1", c.vatAccount);
    c.debtorAccount = f.readString("Topal", "DebiKonto", c.debtorAccount);
    return c;
}

// Keeps the folder of the stored path and replaces the file name: "C:\Export\old.xml" with file
// name "Topal" and stamp "_1" gives "C:\Export\Topal_1.xml". The search for a backslash relies on
// the path being normalized first. A stored text without a folder gives an empty proposal.
std::string TopalProposal(const std::string& stored, const TopalConfig& c, const std::string& timeStamp) {
    if (stored.empty()) return "c:/" + c.fileName + ".xml";
    const std::string normal = JoxStrings::NormalizePath(stored);
    const auto cut = normal.rfind('\\');
    if (cut == std::string::npos) return {};
    return normal.substr(0, cut + 1) + c.fileName + timeStamp + ".xml";
}

std::string TopalText(const std::vector<Invoice>& invoices, const TopalConfig& c) {
    // The file is written in windows-1252 (TpFrmSchnittBuchhaltTopal), so the declaration says so.
    std::string out = "<?xml version=\"1.0\" encoding=\"windows-1252\" standalone=\"yes\"?>\r\n<NewDataSet>\r\n";
    // Pairs values and child names by index. A child without a value, or with "/" as its value,
    // becomes an empty element, so the set of children is the same for each invoice; values beyond
    // the last name are not written.
    const auto element = [&out](const char* name, const Values& v, const std::vector<const char*>& children) {
        out += std::string("  <") + name + ">\r\n";
        for (std::size_t i = 0; i < children.size(); ++i) {
            const std::string value = i < v.size() ? v[i] : std::string();
            if (value.empty() || value == "/") out += std::string("    <") + children[i] + "/>\r\n";
            else out += std::string("    <") + children[i] + ">" + escapeValue(value) + "</" + children[i] + ">\r\n";
        }
        out += std::string("  </") + name + ">\r\n";
    };
    for (const Invoice& inv : invoices) {
        const TopalInvoice t = gather(inv, c);
        // Numbers the postings within one invoice, starting again at 1 for the next. The main
        // posting takes 1 and the VAT postings follow without gaps: with classes 0 and 2 in use
        // they get 2 and 3.
        int posting = 0;
        element("Party", t.party,
                {"languageCode", "countryCode", "freePartyNum", "isPrivate", "shortName", "name", "zip", "city",
                 "telephone", "telefax", "adress1", "adress2", "email", "web", "remarks", "adressBlock", "line1",
                 "line2", "freefreePartyNum"});
        const std::vector<const char*> person = {"freePartyNum", "personRoleFID", "isMale", "title", "firstName",
                                                 "middleName", "lastName", "jobTitle", "titleSuffix", "telephone",
                                                 "mobile", "email", "salutation"};
        element("Person", t.person, person);
        element("Debtor", t.debtor, {"freePartyNum", "payTermCode", "payMethodeName"});
        element("Person", t.person2, person);
        element("PayMethod", t.payMethod,
                {"freePartyNum", "payTypeCode", "accountCode", "bankCode", "bankAcountName", "personRole",
                 "accountNum", "name", "payslipCode"});
        element("Invoice", t.invoice,
                {"freePartyNum", "personRoleFID", "payTermCode", "payMethodName", "freeInvoiceNum", "reminderLevel",
                 "payslipCode", "text", "InvoiceDate", "dueDate", "totalAmount", "totalAmountFC", "exchangeRate",
                 "docNum"});
        element("Transaction", t.transaction, {"transactionTypeFID", "docNum", "docType", "docDate", "isConfirmed"});
        Values main = t.posting;
        main.push_back(std::to_string(++posting));
        element("Posting", main,
                {"docNum", "freeInvoiceNum", "accountCode", "postingTypeFID", "amount", "fcAmount", "exchangeRate",
                 "text", "isDebit", "isInclusive", "postingIndex"});
        for (int k = 0; k < 3; ++k) {
            const Values& v = t.vat[k];
            // Must come before v[1] to v[3] are read, since a marked class holds just this one
            // value.
            if (v[0] == "no Mwst") continue;
            const std::string number = t.invoice[13];
            // The first class carries the invoice number, the debit account and, as contra
            // account, the debtor account from t.payMethod[2]. The other two leave the number
            // empty and post to the debtor account from t.debtor[3]. The order must match the
            // child names below.
            Values p = {number,
                        k == 0 ? t.invoice[4] : "",
                        k == 0 ? c.debitAccount : t.debtor[3],
                        k == 0 ? t.payMethod[2] : "-1",
                        k == 0 ? v[3] : "-1",
                        k == 0 ? c.vatAccount : k == 1 ? "84" : v[3],
                        "2", v[0], v[1], v[2], "100.00", t.posting[7],
                        k == 0 ? "false" : "true", "true", std::to_string(++posting)};
            element("Posting", p,
                    {"docNum", "freeInvoiceNum", "accountCode", "contraAccountCode", "vatCode", "vatAccountCode",
                     "postingTypeFID", "amount", "vatAmount", "vatPercent", "vatQuote", "text", "isDebit",
                     "isInclusive", "postingIndex"});
        }
    }
    out += "</NewDataSet>\r\n";
    return out;
}

}  // namespace debtorexport
