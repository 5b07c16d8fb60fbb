#pragma once
// The debtor exports of marked invoices for the accounting programs: the lookups of one invoice's
// values and the Abacus (AbaConnect XML) and Sage (record file) texts. The dialogs write the text
// they get here in one step.
#include <functional>
#include <string>
#include <vector>

namespace debtorexport {

// One marked invoice: its document alias and its folder.
struct Invoice {
    std::string alias;
    std::string group;
};
std::vector<Invoice> MarkedInvoices(const std::vector<std::string>& aliases, const std::vector<std::string>& groups);

// Told when a marked invoice is no longer in the document index.
using Notice = std::function<void(const std::string& text)>;

// --- lookups of one invoice --------------------------------------------------------------------
std::string ReadDocumentText(const std::string& alias);          // umlauts spelt out, trimmed
std::string ReadInvoiceDateIso(const std::string& alias);        // "yyyy-mm-dd"
std::string ReadExportInvoiceNumber(const std::string& alias);   // "." and "-" become "0"
std::string ReadGrossAmount(const Invoice& invoice, const Notice& notice);  // "0.00", "" when missing
std::string ReadCustomerNumber(const Invoice& invoice);
// The VAT code of the class-A rate; roundRate: the rate rounded to two decimals first.
std::string ReadVatAlias(const Invoice& invoice, bool roundRate = true);
std::string ReadPaymentTermAlias(const Invoice& invoice);

// A number with up to 15 significant digits, no trailing zeros, the process's decimal sign.
std::string Shortest(double value);

// --- Abacus ------------------------------------------------------------------------------------
// The values of AbaDebi.txt; the customer section is named by "Name" of "AbaKunde".
struct AbacusConfig {
    std::string taskCount = "1", application = "DEBI", id = "Belege", mapId = "AbaDefault", version = "2012.00";
    std::string mode = "SAVE", codeInvoice = "R", codeCredit = "G", currency = "CHF";
    std::string paymentOrderProcedure = "1", paymentReferenceLineType = "ESR", continueOnError = "true";
    std::string taxRecalculation = "true", creditAccount = "3000", taxMethod = "1", taxIncluded = "1";
    std::string copyFromTable = "1", zkType = "1";
};
std::string AbacusConfigFile();  // Windows-form path of AbaDebi.txt
AbacusConfig ReadAbacusConfig();
// The proposed base name ("Eintrag1" of "FileName"), and storing the chosen one (cut before "_").
std::string AbacusBaseName();
void StoreAbacusBaseName(const std::string& chosenFile);
// The whole file, UTF-8, CR LF.
std::string AbacusText(const std::vector<Invoice>& invoices, const AbacusConfig& config, const Notice& notice);

// --- Sage --------------------------------------------------------------------------------------
struct SageConfig {
    std::string debtorAccount = "1100";
    std::string revenueAccount = "3480";
};
SageConfig ReadSageConfig();
// The whole file as UTF-8 text with CR LF; the caller writes it in Windows-1252.
std::string SageText(const std::vector<Invoice>& invoices, const SageConfig& config, const Notice& notice);

// --- Topal -------------------------------------------------------------------------------------
// Topal.txt of the tenant's data folder.
struct TopalConfig {
    std::string fileName = "Topal";
    std::string debitAccount = "3204";  // "SollKonto"
    std::string vatAccount = "2200";    // "MwstKonto1"
    std::string debtorAccount = "1100"; // "DebiKonto": the debtor account of the postings of classes B and C
};
std::string TopalConfigFile();
TopalConfig ReadTopalConfig();
// The proposed file name from "Speicherort" (the last export file) and a time stamp.
std::string TopalProposal(const std::string& stored, const TopalConfig& config, const std::string& timeStamp);
// The whole data set as UTF-8 text with CR LF; the caller writes it in Windows-1252.
std::string TopalText(const std::vector<Invoice>& invoices, const TopalConfig& config);

}  // namespace debtorexport
