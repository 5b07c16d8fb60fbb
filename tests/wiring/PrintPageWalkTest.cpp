// Where the print of the demo offer puts its parts on the page, printed through the program's own
// window on the report engine: the positions after a short or long pre-text, the title at the
// place the settings give it.
#include "PrintDialogWalk.h"
#include "../printing/RegionalScope.h"

#include "foundation/JoxAppData.h"
#include "platform/os/NumberText.h"
#include "platform/widgets/RichEdit.h"

#include <algorithm>

namespace acceptance {
namespace {

class PrintPageWalk : public PrintDialogWalk {
protected:
    void SetUp() override {
        PrintDialogWalk::SetUp();
        SetDruckEngine(nullptr);  // the report engine and its preview
        start();
        openFromBrowser("OF-001");
    }
    static std::vector<std::string> pages(const std::string& all) {
        std::vector<std::string> out;
        for (std::size_t from = 0, ff; (ff = all.find('\f', from)) != std::string::npos; from = ff + 1)
            out.push_back(all.substr(from, ff - from));
        return out;
    }
};

// Short or long, the pre-text ends above the table's head, which follows its last line by a line
// or two; a pre-text that goes on to the next page leaves no table head under it.
TEST_F(PrintPageWalk, ThePositionsFollowThePreTextShortOrLong) {
    RegionalScope swiss(".", "'");
    chooseTab(window().pTSVortxt);
    auto* editor = window().pTSVortxt->findChild<widgets::RichEdit*>("pLMDREVortxt");
    ASSERT_NE(editor, nullptr);
    for (const int lines : {1, 25, 70}) {
        SCOPED_TRACE(lines);
        QString vortext;
        for (int l = 1; l <= lines; ++l) vortext += (l > 1 ? "\n" : "") + QString("Vortext Zeile %1").arg(l);
        editor->setPlainText(vortext);  // the preface as the user left it
        const std::vector<std::string> printed =
            pages(printToPdf(dataFolder() / ("vortext-" + std::to_string(lines) + ".pdf")));
        const std::string lastLine = "Vortext Zeile " + std::to_string(lines);
        int firstRowPage = -1;
        for (int p = 0; p < static_cast<int>(printed.size()) && firstRowPage < 0; ++p)
            if (printed[static_cast<std::size_t>(p)].find("Decken streichen") != std::string::npos) firstRowPage = p;
        ASSERT_GE(firstRowPage, 0);
        EXPECT_EQ(firstRowPage > 0, lines == 70) << "a long pre-text goes on to the next page";
        const std::string& first = printed[static_cast<std::size_t>(firstRowPage)];
        ASSERT_NE(first.find(lastLine), std::string::npos) << first;
        ASSERT_NE(first.find("Bezeichnung"), std::string::npos) << first;
        EXPECT_LT(first.find(lastLine), first.find("Bezeichnung")) << "the pre-text above the table\n" << first;
        for (int p = 0; p < firstRowPage; ++p)
            EXPECT_EQ(printed[static_cast<std::size_t>(p)].find("Bezeichnung"), std::string::npos)
                << "no table head under a text that goes on";
        const auto gap = std::count(first.begin() + static_cast<std::ptrdiff_t>(first.find(lastLine)),
                                    first.begin() + static_cast<std::ptrdiff_t>(first.find("Bezeichnung")), '\n');
        EXPECT_LE(gap, 3) << first;
    }
}

// The title's place from the settings: moved down there, the title on the first
// page lands that much lower, and the supplement goes with it.
TEST_F(PrintPageWalk, TheTitlePlaceOfTheSettingsMovesTheTitleOnThePage) {
    RegionalScope swiss(".", "'");
    // The top (in points) of the first word `word` on the first page; -1 when absent.
    auto top = [](const std::filesystem::path& pdf, const std::string& word) {
        const std::string box = run("pdftotext -bbox -f 1 -l 1 " + quoted(pdf) + " -");
        const std::size_t at = box.find(">" + word + "</word>");
        if (at == std::string::npos) return -1.0;
        const std::size_t y = box.rfind("yMin=\"", at);
        return os::parseNumber(box.substr(y + 6));
    };
    std::vector<std::pair<double, double>> places;  // title and supplement
    for (const int obenneu : {165, 205}) {
        SCOPED_TRACE(obenneu);
        JoxAppData().WriteBool("Titel", "LL15", true, true);  // the title place of the settings
        JoxAppData().WriteInteger("Titel", "obenneu", true, obenneu);
        const std::filesystem::path pdf = dataFolder() / ("title-" + std::to_string(obenneu) + ".pdf");
        printToPdf(pdf, [](TpFrmPrnDoku1folge& d) {
            if (!d.pCBDokutitel->isChecked()) click(d.pCBDokutitel);  // the title, which takes the number
        });
        places.emplace_back(top(pdf, "Offerte"), top(pdf, "Wohnhaus"));  // the title and its supplement
        ASSERT_GT(places.back().first, 0) << "the title on the first page\n" << run("pdftotext -f 1 -l 1 -layout " + quoted(pdf) + " -");
    }
    // 40 mm lower is 113.4 points.
    EXPECT_NEAR(places[1].first - places[0].first, 40 / 25.4 * 72, 1.0);
    ASSERT_GT(places[0].second, 0);
    EXPECT_NEAR(places[1].second - places[0].second, 40 / 25.4 * 72, 1.0) << "the supplement follows the title";
}

}  // namespace
}  // namespace acceptance
