#pragma once
// The work reports of a document: the header rows of JoxRapKopf in its working database
// DokWerte.3db and, under each report number, its JoxPosi rows. Plain functions without a window;
// each opens the document's database through the data store, works and closes it again.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rapport {

// A document by project folder and alias.
struct Doc {
    std::string ordner, alias;
    bool operator==(const Doc&) const = default;
};

struct Kopf {
    std::int64_t pkey = 0;
    std::int64_t ifolge = 0;
    std::string periode, hinweis, beschrieb;
};

// Numbers of a renumbering run still waiting for their new number carry this offset.
constexpr std::int64_t kTempOffset = 2000000;

// --- number forms ----------------------------------------------------------------------------
// List form: "000000" without group signs, else at least six digits grouped by the apostrophe
// (RapportNummerText: 12 -> 000'012, 1234567 -> 1'234'567).
std::string ListForm(std::int64_t n, bool ohneHochkomma);
// The same with the setting Regie/ohneHochkomma.
std::string ListForm(std::int64_t n);
bool OhneHochkomma();
// A number text of any form read back (group signs dropped), cut to an integer.
std::int64_t NumberOf(const std::string& text);
// A list-form text read again and formatted in list form.
std::string FormatReportNumber(const std::string& text);

// --- the header table -------------------------------------------------------------------------
// IFOLGE made 1, 2, 3 ... in its present order; failures are ignored.
void CompactReportOrder(const Doc& d);
// The headers in list order, after compacting.
std::vector<Kopf> LoadHeaders(const Doc& d);
// The same without writing: for a document that is only looked at.
std::vector<Kopf> ReadHeaders(const Doc& d);
int CountReportHeaders(const Doc& d);
std::int64_t MaxReportOrder(const Doc& d);
std::int64_t FirstReportNumber(const Doc& d);
bool ReportNumberExists(const Doc& d, std::int64_t n);
// Stores the short and the whole text of the report at list place ifolge.
bool SaveText(const Doc& d, std::int64_t ifolge, const std::string& hinweis, const std::string& beschrieb);
// A new empty report behind the last one.
bool CreateReportHeader(const Doc& d, std::int64_t n, const std::string& periode);
// A copy of report `alt` under `neu` behind the last one, its positions with it (quantities and
// totals 0 when asked). One transaction.
bool CopyReportHeader(const Doc& d, std::int64_t alt, std::int64_t neu, const std::string& periode,
                      bool mengenNull);
// Period only (neu == 0) or number and period; the positions follow the number. One transaction.
bool ChangeReport(const Doc& d, std::int64_t alt, std::int64_t neu, const std::string& periode);
// The report with its positions. One transaction.
bool DeleteReport(const Doc& d, std::int64_t n);
// IFOLGE = place in the given list of numbers (1 for the first); stops at the first 0.
bool StoreReportOrder(const Doc& d, const std::vector<std::int64_t>& numbers);
// Every report gets start + k - 1 in list order (k from 1) and IFOLGE k, its positions following.
// One transaction: a failure leaves every number as it was. progress hears each pass's steps
// (reports done, reports in all), starting from 0 for every pass.
bool RenumberReports(const Doc& d, std::int64_t start, const std::function<void(int done, int total)>& progress = {});

// --- the numbering schemes -----------------------------------------------------------------------
// Highest of the numbers + 1; 1 for none.
std::int64_t NextInternalReportNumber(const std::vector<std::int64_t>& numbers);
// The larger of this user's Regie/lastRapNr and the tenant's last absolute number, + 1.
std::int64_t NextAbsoluteReportNumber();
// The last absolute number any workstation of the tenant handed out (0 for none).
std::int64_t TenantLastAbsoluteReportNumber();
// An absolute number handed out: into the user's Regie/lastRapNr and the tenant's exchange.
void StoreAbsoluteReportNumber(const std::string& text);
// The start proposal of the renumbering: the number, 0 replaced by 1, in list form.
std::string FormatStartNumber(const std::string& text);

// --- moving and copying into another document ------------------------------------------------
enum class MoveRefusal { None, SameDocument, InUse, Failed };
struct MoveRequest {
    Doc from, to;
    std::vector<std::string> numbers;  // list texts of the reports, in list order
    bool copy = true;                  // false: the reports leave the giving document
    bool mengenNull = false;           // the copied positions get quantity and total 0
    // Cloud mode: the open document's working copy is the live one and is never fetched anew.
    std::string offenAlias;
    // A free number for a report whose number is taken in the receiving document (or is 0):
    // the conflicting number in, the typed number out; 0 or less ends the run.
    std::function<std::int64_t(std::int64_t)> ersatzNummer;
    // Told the count of reports gone over after each one, while the run is still open.
    std::function<void(int)> fortschritt;
};
// The statement that copies one report's positions into the attached receiving document ("Ziel"):
// ?1 the new number, ?2 the giving one. TOTAL2 is not copied.
std::string TransferPositionsSql(bool mengenNull);
struct MoveResult {
    MoveRefusal refusal = MoveRefusal::None;
    int moved = 0;                     // reports transferred
    std::vector<std::int64_t> numbers; // their numbers in the receiving document
    std::string cloudMessage;          // what the copies back to the cloud drive have to tell
};
// True when the document index marks the document as being worked at another workstation.
bool InUseElsewhere(const Doc& d);
// The numbers are settled first (asking for a free one where needed); then the whole run goes
// over in one transaction (headers, positions and, for a move, the deletes in the giving
// document): a failure leaves both documents as they were.
MoveResult MoveReports(const MoveRequest& r);
// The end total `betrag` into the document's index row (DK_BRUTTO), in cloud mode also passed to
// the other workstations; for a document the transfer changed while it is not open.
void IndexBetragSetzen(const Doc& d, double betrag);

}  // namespace rapport

namespace rapport {
// The number of the report whose positions the positions grid shows: what the tab shows as the
// current report, 0 outside time-and-material mode. The positions engine asks this.
std::int64_t CurrentReportNumber();
void SetCurrentReportNumber(std::int64_t n);
}  // namespace rapport
