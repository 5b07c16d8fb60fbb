// The report engine's own windows speak the program's language: German for "de", French for "fr";
// with any other language they keep the engine's own words. Seen in the preview of a print.
#include "AcceptancePrint.h"

#include "platform/report/ReportTexts.h"

#include <QComboBox>
#include <QToolButton>
#include <QSpinBox>

#include <map>
#include <string>

namespace acceptance {
namespace {

class ReportWordsWalk : public PrintingWalk {};

TEST_F(ReportWordsWalk, ThePreviewsHintsFollowTheLanguageGermanOrFrenchElseTheEngineKeepsItsOwn) {
    const report::Texts designed;
    const struct {
        const char* sprache;
        int index;  // of the language files; -1: the engine's own words
    } faelle[] = {{"fr", 1}, {"de", 0}, {"it", -1}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.sprache);
        // As the language menu leaves it: the program reads it when it starts.
        JoxAppData().WriteString("Orvel Rudud", "Sprache", true, fall.sprache);
        start();
        openFromBrowser("RE-001");
        const auto word = [&](const char* key, const std::string& own) {
            return fall.index < 0 ? own : IniTexte::Text(key, "Texte", fall.index);
        };
        std::map<std::string, std::string> shown;
        print(std::string("woerter-") + fall.sprache, {}, [&](report::PreviewWindow& p) {
            for (const char* name : {"prev", "next", "print", "close", "exportPDF"})
                if (auto* b = child<QToolButton>(&p, name)) shown[name] = b->toolTip().toStdString();
            if (auto* z = child<QComboBox>(&p, "zoom")) shown["zoom"] = z->toolTip().toStdString();
            if (auto* c = child<QSpinBox>(&p, "copies")) shown["copies"] = c->toolTip().toStdString();
        });
        std::string pdf = word("T_LL06", designed.exportAs);
        pdf.replace(pdf.find("%1"), 2, "PDF");
        const std::map<std::string, std::string> expected = {
            {"prev", word("T_LL01", designed.previousPage)}, {"next", word("T_LL02", designed.nextPage)},
            {"zoom", word("T_LL03", designed.zoom)},         {"copies", word("T_LL04", designed.copies)},
            {"print", word("T_LL05", designed.print)},       {"exportPDF", pdf},
            {"close", word("T_LL07", designed.close)},
        };
        // The print button and the copies show only where the job offers the printer.
        for (const char* name : {"prev", "next", "zoom", "close", "exportPDF"}) EXPECT_EQ(shown.count(name), 1u) << name;
        for (const auto& [name, text] : shown) EXPECT_EQ(text, expected.at(name)) << name;
        EXPECT_EQ(report::texts().progress, word("T_LL08", designed.progress));
        closeWindow();
    }
}

}  // namespace
}  // namespace acceptance
