// The closing text on a page of its own, as the closing-text tab's box asks: alone at the top of a
// new last page after the totals (with the slip below it on an invoice); unticked, under the
// totals. Printed from the demo documents through the program's own window.
#include "PrintDialogWalk.h"

#include "foundation/JoxAppData.h"
#include "platform/os/NumberText.h"
#include "platform/widgets/RichEdit.h"
#include "printing/LLWerte.h"

#include <QCheckBox>
#include <QStandardPaths>

#include <algorithm>
#include <sstream>

namespace acceptance {
namespace {

// Prints demo documents to PDF and reads the pages back as text to check where the closing text
// lands. One test runs a table of cases through the same steps: open the document, set the tab's
// box and the landscape switch, print, undo both, then inspect the last page. The helper splits
// the extracted text into pages; a second extraction with word boxes gives the height on the page.
// The cases run in order, as the second compares its page count with the first's.
class PrintClosingTextWalk : public PrintDialogWalk {
protected:
    static std::vector<std::string> pages(const std::string& all) {
        std::vector<std::string> out;
        // Each form feed ends a page, so "a\fb\f" gives "a" and "b"; text after the last form feed
        // is dropped, and text without any gives no pages.
        for (std::size_t from = 0, ff; (ff = all.find('\f', from)) != std::string::npos; from = ff + 1)
            out.push_back(all.substr(from, ff - from));
        return out;
    }
};

TEST_F(PrintClosingTextWalk, TheClosingTextStandsAloneAtTheTopOfTheLastPageWhenTheDocumentAsks) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    SetDruckEngine(nullptr);  // the report engine and its preview
    start();
    struct Case {
        const char* name;
        const char* document;
        bool ownPage;
        bool landscape;
        bool slip;
    };
    const Case cases[] = {
        {"offer, under the totals", "OF-001", false, false, false},
        {"offer, on its own page", "OF-001", true, false, false},
        {"invoice, on its own page above the slip", "RE-001", true, false, true},
        {"landscape offer, on its own page", "OF-001", true, true, false},
    };
    std::size_t offerPages = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFromBrowser(c.document);
        chooseTab(window().pTSSchlusstxt);
        const std::string closing = window().pTSSchlusstxt->pLMDRESchlusstxt->plainText();
        // The longest word of its first line marks where it stands on the page.
        std::string word;
        // Splitting at white space keeps punctuation on the word, so it can match a whole word
        // element of the box output further down. Of equally long words the first wins.
        std::stringstream line(closing.substr(0, closing.find_first_of("\r\n")));
        for (std::string w; line >> w;)
            if (w.size() > word.size()) word = w;
        ASSERT_GE(word.size(), 6u) << closing;
        QCheckBox* box = window().pTSSchlusstxt->pCBaufneueSeite;
        // A click toggles, so the box is clicked only when it differs from what the case wants.
        if (box->isChecked() != c.ownPage) click(box);
        ASSERT_EQ(box->isChecked(), c.ownPage);
        JoxAppData().WriteBool("A4Quer", "NurPositionen", true, c.landscape);
        const std::filesystem::path pdf = dataFolder() / ("schlusstext-" + std::to_string(&c - cases) + ".pdf");
        const std::string all = printToPdf(pdf);
        // Switch and box are put back before the print is checked, so a failing check leaves
        // neither set.
        JoxAppData().WriteBool("A4Quer", "NurPositionen", true, false);
        if (box->isChecked()) click(box);
        const std::vector<std::string> p = pages(all);
        ASSERT_FALSE(p.empty()) << all;
        const std::string& last = p.back();
        ASSERT_NE(last.find(word), std::string::npos) << last;
        EXPECT_EQ(std::count(all.begin(), all.end(), '\f'), static_cast<long>(p.size()));
        if (&c == cases) offerPages = p.size();
        if (&c == cases + 1) EXPECT_EQ(p.size(), offerPages + 1) << "a page of its own";
        // With a page of its own the totals are on the page before the last: of 3 pages, index 1
        // instead of 2.
        const std::string& totals = p[p.size() - (c.ownPage ? 2 : 1)];
        EXPECT_NE(totals.find("Total"), std::string::npos) << totals;
        const QString lastNo = QString::number(p.size());
        const std::string box2 = run("pdftotext -bbox -f " + lastNo.toStdString() + " -l " + lastNo.toStdString() + " " +
                                     quoted(pdf) + " -");
        const std::size_t at = box2.find(">" + word + "</word>");
        ASSERT_NE(at, std::string::npos) << box2;
        // The nearest yMin before the word belongs to its own element; +6 skips yMin=" itself.
        // Points become millimetres: 72 give 25.4.
        const double top = os::parseNumber(box2.substr(box2.rfind("yMin=\"", at) + 6)) * 25.4 / 72;
        if (c.ownPage) {
            EXPECT_EQ(last.find("Total"), std::string::npos) << "alone on its page\n" << last;
            EXPECT_EQ(last.find("Bezeichnung"), std::string::npos) << "no table head\n" << last;
            // A setting of 10 still gives 25, so the text must start between 25 and 40 mm.
            const int tableTop = std::max(25, LLWerte().AbstTabObFS("D"));   // as the layout reads the setting
            EXPECT_GT(top, tableTop) << "at the top the following pages give the table";
            EXPECT_LT(top, tableTop + 15) << "at the top the following pages give the table";
        } else {
            EXPECT_LT(last.rfind("Total"), last.find(word)) << "under the totals\n" << last;
            EXPECT_GT(top, 40);
        }
        // Checks both ways: the slip must be there for the invoice and absent for the offers.
        EXPECT_EQ(last.find("Zahlteil") != std::string::npos, c.slip) << last;
        if (c.slip) EXPECT_LT(last.find(word), last.find("Zahlteil"));
    }
}

}  // namespace
}  // namespace acceptance
