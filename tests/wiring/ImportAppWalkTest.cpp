// The app work-report import opened from the project browser for a time-and-material document in
// the program's own window: the list's rows follow the window's size, Ctrl+X gives the design size
// again, and the import leaves the work-report tab's text editor in the positions font.
#include "AcceptanceDocuments.h"

#include "TestEnv.h"
#include "exchange/TpFrmAppImport.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "platform/excel/Workbook.h"
#include "platform/excel/XlsWriter.h"
#include "AppWorkbook.h"
#include "platform/widgets/RichEdit.h"
#include "reports/TpTSRapport.h"

#include <QLineEdit>
#include <QToolButton>

namespace acceptance {
namespace {

namespace fs = std::filesystem;

class ImportAppWalk : public DocumentWalk {
protected:
    // The app's workbook: a site, the demo catalogue, one report with two positions.
    static fs::path workbook() {
        const std::vector<std::vector<std::string>> rows = {
            {"B", "4711", "Schulhaus Au"},
            {"K", "Maler", "Maler"},
            {"R", "#12", "03.03.2025", "Waende gestrichen"},
            {"P", "1031", "Wand", "#2", "", "m2", "#2.5", ""},
            {"P", "1001", "Abdecken", "", "", "m2", "#10", ""},
        };
        excel::Workbook b;
        b.sheets.push_back(appworkbook::sheet(rows));
        const fs::path file = testenv::freshDir("app") / "app_rapport.xls";
        std::string error;
        EXPECT_TRUE(excel::writeXls(file, b, error)) << error;
        return file;
    }
};

TEST_F(ImportAppWalk, TheRowsFollowTheWindowAndTheReportEditorTakesThePositionsFont) {
    // The positions font of the settings, as the settings window stores it.
    JoxAppData().WriteString("Posi Font", "Schriftart", true, "DejaVu Serif");
    JoxAppData().WriteInteger("Posi Font", "Grad", true, 13);
    const fs::path file = workbook();
    start();
    newRegieDocument("RG-APP", "Regie App");
    bool imported = false;
    whenModal([&](QWidget* m) {
        auto* browser = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(browser, nullptr) << m->metaObject()->className();
        widgets::StringGrid* docs = browser->pAdvSGDoku;
        int row = -1;
        for (int r = 1; r < docs->rowCount(); ++r)
            if (docs->cell(1, r) == "RG-APP") row = r;
        ASSERT_GT(row, 0);
        clickCell(docs, 1, row);
        whenModal([&](QWidget* d) {
            auto* w = qobject_cast<TpFrmAppImport*>(d);
            ASSERT_NE(w, nullptr) << d->metaObject()->className();
            chooseInFileWindow(file);
            click(w->pSBSource);
            widgets::StringGrid* g = w->pAdvSGDaten;
            EXPECT_EQ(g->cell(3, 1), "4711");
            EXPECT_EQ(g->defaultRowHeight(), 18);  // as set up, before any resize
            const struct {
                QSize size;
                int rowHeight;
            } sizes[] = {{{1380, 1000}, 29}, {{925, 1000}, 22}, {{1200, 900}, 26}};  // 1.5 wide: taller rows
            for (const auto& s : sizes) {
                w->resize(s.size);
                waitUntil([&] { return g->defaultRowHeight() == s.rowHeight; });
                EXPECT_EQ(g->defaultRowHeight(), s.rowHeight) << s.size.width() << "x" << s.size.height();
            }
            key(w, Qt::Key_X, Qt::ControlModifier);
            waitUntil([w] { return w->size() == QSize(920, 755); });
            EXPECT_EQ(w->size(), QSize(920, 755));
            EXPECT_EQ(g->defaultRowHeight(), 22);
            answerMessage();  // imported
            click(w->pBBok);
            imported = w->result() == QDialog::Accepted;
        });
        click(browser->pBBApp1);
        if (browser->isVisible()) click(browser->pBBzurueck);
    });
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
    EXPECT_TRUE(imported);
    EXPECT_NE(messages().back().find(IniTexte::Text("T_225")), std::string::npos) << messages().back();
    const QFont f = window().pTSRapport->pLMDRERaptxt->font();
    EXPECT_EQ(f.family().toStdString(), "DejaVu Serif");
    EXPECT_EQ(f.pointSize(), 13);
}

}  // namespace
}  // namespace acceptance
