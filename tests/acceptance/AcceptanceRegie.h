#pragma once
// The steps of a time-and-material walk: a new "Neue Regie" document opened from the project
// browser, reports made on the work-report tab, positions typed on the positions tab, and the two
// prints with their PDFs.
#include "AcceptancePrint.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class TpFrmFakKontrolle;
class QWidget;

namespace acceptance {

struct ReportPosition {
    std::int64_t report = 0;
    std::string text;
    double quantity = 0, total = 0;
    bool operator==(const ReportPosition&) const = default;
};
std::ostream& operator<<(std::ostream& o, const ReportPosition& p);

class RegieWalkBase : public PrintingWalk {
protected:
    // "Ordner", "Neue Regie" in the demo project, the names typed, "Bearbeiten" on the new row.
    void newRegieDocument(const std::string& shortName, const std::string& name);
    // The header tab's document type chosen by the arrow keys ("Rechnung" prints a payment slip),
    // and the debtor from the address master by its number on the addresses tab.
    void invoiceTo(const std::string& docType, const std::string& debtorNumber);
    // The header's payment terms chosen one further down, as the user does with the arrow key.
    void nextPaymentTerms();
    // Opens a document of the demo project by its short name (from the project browser).
    void openDocument(const std::string& shortName);
    // The amounts the project browser lists for the documents of these short names (as
    // plainAmount gives them), read from "Ordner" and left by its "zurück" (no document is open then).
    std::vector<std::string> listedAmounts(const std::vector<std::string>& shortNames);
    // The work-report tab and its "Neu" button: the intern proposal with the period typed.
    void newReportOnTab(const std::string& period);
    // Answers the new-report dialog (opened by the tab's button or by F5): intern number, period.
    void answerNewReport(const std::string& period);
    // Chooses a tab of the document as the user does, by a click on its tab.
    void chooseTab(QWidget* page);
    void openPositionsTab();
    // A new report on the work-report tab and its first position typed on the positions tab.
    void newReportWith(const std::string& period, const std::string& text, const std::string& unit,
                       const std::string& quantity, const std::string& price);
    // Types text, unit, quantity and price into a row of the positions grid; the row is left by Enter.
    void typePosition(int row, const std::string& text, const std::string& unit, const std::string& quantity,
                      const std::string& price);
    // The plain text of a row of the positions grid as the user reads it.
    std::string positionText(int row);
    // The positions stored in the open document's working database with text, in report order.
    std::vector<ReportPosition> storedPositions() const { return stored(false); }
    // Every stored position row, the empty ones too.
    std::vector<ReportPosition> storedPositionsAll() const { return stored(true); }
    // The work-report print ("Regierapport") and the invoice print ("Drucken", "drucken"), each
    // exported from the preview to `pdf`: true when printed; a print that stops fails the walk.
    bool printWorkReport(const std::filesystem::path& pdf);
    bool printRegieInvoice(const std::filesystem::path& pdf);
    template <class Dialog>
    bool printThrough(QAbstractButton* toolbarButton, const std::filesystem::path& pdf);
    // "Ordner", the invoice control, the rows of the given aliases marked, its batch print and
    // the print dialog's "drucken"; `printing` answers what the print run shows. `arrange` works the
    // filled list before the rows are marked (sorts it, say).
    void batchPrint(const std::vector<std::string>& aliases, const std::function<void()>& printing,
                    const std::function<void(TpFrmFakKontrolle*)>& arrange = {});
    // The amounts the invoice control lists for these aliases (as plainAmount gives them, "" for an
    // alias not listed), read from "Ordner" and left by both windows' "zurück".
    std::vector<std::string> controlAmounts(const std::vector<std::string>& aliases);
    void markAndPrint(TpFrmFakKontrolle* control, const std::vector<std::string>& aliases,
                      const std::function<void()>& printing);
    // The PDF's text (pdftotext -layout).
    static std::string pdfText(const std::filesystem::path& pdf);

private:
    std::vector<ReportPosition> stored(bool all) const;
    // Queues the handler of a print's preview (or of the message that stopped it).
    void answerPreview(const std::filesystem::path& pdf, std::string& stopped);
    std::vector<std::string> told_;  // the notices the prints gave on their way
};

}  // namespace acceptance
