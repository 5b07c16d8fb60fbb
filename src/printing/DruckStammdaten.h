#pragma once
// What the print dialog reads of the master tables: currencies, bank addresses, the payment-slip
// kind of a document type. Each opens its file through the executor and closes it again.
#include <string>
#include <vector>

// Currency texts of the currency table, in its order; "SFr" and "€" when it is empty.
std::vector<std::string> DruckWaehrungen();
// Search texts of the bank addresses (AD_ART starting with "20").
std::vector<std::string> DruckBanken();
// DT_BS of the document type of that name; 0 when there is none.
int DruckDokTypBS(const std::string& dokTyp);
// True when the document's working database is there (its local copy in cloud mode).
bool ArbeitsDbVorhanden(const std::string& gruppe, const std::string& alias);
// The positions' second totals of the document's working database.
void SetzeTotal2(const std::string& gruppe, const std::string& alias);

// The document index row of an alias.
struct DokIndexZeile {
    bool gefunden = false;
    std::string kbez, gruppe, bez;
    bool regie = false;
};
DokIndexZeile LeseDokIndex(const std::string& alias);
