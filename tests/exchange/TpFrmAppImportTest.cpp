// The app work-report import and its log evaluation as the user works them: pick the workbook,
// unmark, OK; "Log DB" into the evaluation, mark, print.
#include "AppImportFixture.h"
#include "PreviewExport.h"
#include "documents/TpFrmProjekt.h"
#include "exchange/AppRapLog.h"
#include "exchange/RegisterImports.h"
#include "exchange/TpFrmAppImport.h"
#include "exchange/TpFrmAppRapLog.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxRegistry.h"
#include "platform/report/LayoutDesigner.h"
#include "foundationui/DialogPlacement.h"
#include "platform/report/PreviewWindow.h"
#include "platform/widgets/StringGrid.h"
#include "TestShots.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {
// Drives the work-report import, its log evaluation and the buttons that open them, using one
// small workbook as common input. A test writes the workbook to disk, picks it through a replaced
// file dialog, clicks as the user would and then queries the document and log databases. Windows
// that open modally block the click that opened them, so their handlers are registered before that
// click and do their checks inside it.
const std::vector<std::vector<std::string>> kBook = {
    {"B", "4711", "Schulhaus Au"},
    {"K", "5", "Maler"},
    {"R", "#12", "03.03.2025", "Waende gestrichen"},
    {"P", "10000", "Dispersion matt", "#2", "Preis 2", "m2", "#2.5678", "#0.9"},
    {"P", "10010", "Abdecken", "", "", "m", "#10", ""},
    {"R", "#13", "04.03.2025", "Decke"},
    {"P", "10000", "Dispersion matt", "#1", "", "m2", "#4", ""},
    {"B", "O'Neil", "Villa am See"},
    {"K", "5", "Maler"},
    {"R", "#14", "05.03.2025", "Fassade"},
    {"P", "20000", "Spachteln", "#1", "", "h", "#1.5", ""},
};
}  // namespace

// Adds to the fixture the steps the tests repeat: searching the messages, picking a file and
// switching a row's mark.
class TpFrmAppImportTest : public AppImportTest {
protected:
    // Finds the text anywhere inside any recorded message, so it also matches where the message
    // carries more, such as a name or a number, around it.
    bool Contains(const char* key) const {
        for (const auto& r : shown())
            if (r.find(IniTexte::Text(key)) != std::string::npos) return true;
        return false;
    }
    void Pick(TpFrmAppImport& w, const std::filesystem::path& file) {
        // The lambda stays in the window after this method returns, so it holds its own copy of
        // the path. It must be set before the click, which asks for the file.
        w.openDialog = [file](const std::string&) { return os::toWindowsPath(file); };
        QTest::mouseClick(w.pSBSource, Qt::LeftButton);
    }
    // The user moves to the mark of a row and presses the space bar.
    static void Toggle(widgets::StringGrid* g, int row) {
        // A failed assertion here leaves just this helper; the calling test goes on and fails at
        // its own checks of the marks.
        ASSERT_TRUE(g->moveTo(1, row));
        QTest::keyClick(g, Qt::Key_Space);
    }
};

TEST_F(TpFrmAppImportTest, PickUnmarkAndImportIntoTheOpenDocument) {
    // The catalogue has to exist before OK, otherwise the import stops to ask about it.
    Catalogue("5", {{"10000", "2", 10.0, 12.0}, {"10010", "", 3.0, 4.0}, {"20000", "1", 60.0, 0.0}});
    const auto file = Xls("app_rapport.xls", kBook);
    TpFrmAppImport w(nullptr);
    w.show();
    EXPECT_EQ(w.pLGruppe->text(), "P1 / Schulhaus");
    EXPECT_EQ(w.pLDoku->text(), "R-17 / Regie Mai");
    Pick(w, file);
    auto* g = w.pAdvSGDaten;
    // Cells are addressed column first, then row. The grid has one more row ahead of each report
    // than the workbook: report 12 is the third entry but stands in row 4, report 13 is the sixth
    // and stands in row 8.
    EXPECT_EQ(g->cell(3, 1), "4711");
    EXPECT_EQ(g->cell(4, 4), "03.03.2025");
    EXPECT_EQ(g->cell(5, 4), "Waende gestrichen");
    // The position's two figures are shown with different precision: 2.5678 is rounded to two
    // decimals, 2.57, while 0.9 is filled up to three, 0.900.
    EXPECT_EQ(g->cell(8, 5), "2.57");
    EXPECT_EQ(g->cell(9, 5), "0.900");
    EXPECT_TRUE(g->checkBoxState(1, 9));
    Toggle(g, 8);   // report 13 off, with its position
    EXPECT_FALSE(g->checkBoxState(1, 8));
    EXPECT_FALSE(g->checkBoxState(1, 9));
    EXPECT_TRUE(g->checkBoxState(1, 5));
    w.grab().save(testenv::shot("appimport", "app_import.png"));

    QTest::mouseClick(w.pBBok, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_225"));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // Report 13 was unmarked and is left out; 12 and 14 both arrive although they belong to
    // different sites in the workbook.
    EXPECT_EQ(Query("SELECT PKEY FROM JoxRapKopf ORDER BY PKEY"), (std::vector<std::vector<std::string>>{{"12"}, {"14"}}));
    // The price 60 comes from the catalogue entry for 20000 set up above; the workbook row has no
    // such figure.
    EXPECT_EQ(Query("SELECT KETYP, PREIS FROM JoxPosi WHERE RAPNR = 14 AND PKEY = 101"),
              (std::vector<std::vector<std::string>>{{"L", "60"}}));
    EXPECT_EQ(Dokument().RapporttextGeaendert, 0);   // the tab's old text must not go over the import
    // The log holds every position of the workbook, the unmarked one too.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM JoxAppRapLog", LogDb(t))[0][0], "4");
}

TEST_F(TpFrmAppImportTest, AMissingCatalogueIsAskedForAndNoStopsEverything) {
    const auto file = Xls("ohne.xls", kBook);
    TpFrmAppImport w(nullptr);
    w.show();
    Pick(w, file);
    // Catalogue 5 was not created here, so OK leads to a question. No must leave the window open
    // and the report table empty.
    modal::answerQuestions(*modal, {JoxMessage::kNo});
    QTest::mouseClick(w.pBBok, Qt::LeftButton);
    EXPECT_TRUE(Contains("T_2992"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(One("SELECT COUNT(*) FROM JoxRapKopf"), "0");
    // The same window and list are used again, which shows that the refused attempt left nothing
    // behind that blocks a second one.
    modal::answerQuestions(*modal, {JoxMessage::kYes});
    QTest::mouseClick(w.pBBok, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_225"));
    // With the catalogue missing, all four positions are still imported, but each without a price,
    // so the sum is 0.
    EXPECT_EQ(Query("SELECT COUNT(*), SUM(PREIS) FROM JoxPosi WHERE PKEY < 1200"),
              (std::vector<std::vector<std::string>>{{"4", "0"}}));
}

TEST_F(TpFrmAppImportTest, BrokenFilesAreToldAndChangeNothing) {
    Catalogue("5", {{"10000", "2", 10.0, 12.0}});
    TpFrmAppImport w(nullptr);
    w.show();
    // A good workbook comes first, so that there is a list which the failed reading could damage.
    Pick(w, Xls("gut.xls", kBook));
    ASSERT_EQ(w.pAdvSGDaten->cell(3, 1), "4711");
    const auto bad = t.root / "kaputt.xls";
    testenv::writeFile(bad, "no workbook at all");
    Pick(w, bad);
    ASSERT_FALSE(shown().empty());
    EXPECT_NE(shown().back().find("kaputt.xls"), std::string::npos) << shown().back();
    EXPECT_EQ(w.pAdvSGDaten->cell(3, 1), "4711");   // the list keeps what it showed

    // A report without number refuses the whole workbook; the window stays with its list.
    Pick(w, Xls("ohne_nummer.xls", {{"K", "5", "Maler"}, {"R", "#7", "", "a"}, {"P", "10000", "t", "", "", "m", "#1", ""},
                                    {"R", "", "", "b"}}));
    // Drops the messages of the earlier picks, so the checks below see what this OK reports.
    modal->clearTexts();
    QTest::mouseClick(w.pBBok, Qt::LeftButton);
    EXPECT_TRUE(Contains("T_APP01"));
    EXPECT_TRUE(Shown("T_226"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(One("SELECT COUNT(*) FROM JoxRapKopf"), "0");

    // Prices that cannot be read are listed in the memo, which shows behind the closing message.
    Pick(w, Xls("spalte.xls", {{"R", "#7", "", "a"}, {"P", "10000", "t", "#11", "", "m", "#1", ""}}));
    bool memoShown = false;
    // The closing message is modal, so whether the memo is visible behind it can be observed from
    // inside this handler; by the time the click returns the message is gone.
    modal->when([&](QWidget* m) {
        auto* msg = qobject_cast<TpMessagefrm*>(m);
        ASSERT_NE(msg, nullptr) << m->metaObject()->className();
        // Searching backwards from position 0 can match at the start alone, so this checks that
        // the message begins with the text, whatever follows it.
        EXPECT_EQ(modal::messageText(msg).rfind(IniTexte::Text("T_3128"), 0), 0u) << modal::messageText(msg);
        memoShown = w.pMemo1->isVisible();
        w.grab().save(testenv::shot("appimport", "app_import_memo.png"));
        modal::answerMessage(msg, JoxMessage::kNo);
    });
    QTest::mouseClick(w.pBBok, Qt::LeftButton);
    modal->expectAnswered();
    EXPECT_TRUE(Shown("T_3128"));
    EXPECT_TRUE(memoShown);
    EXPECT_NE(w.pMemo1->toPlainText().indexOf("10000 dA=="), -1) << w.pMemo1->toPlainText().toStdString();
}

TEST_F(TpFrmAppImportTest, LogDbOpensTheEvaluationWhichPrintsTheMarkedRows) {
    const auto file = Xls("log.xls", kBook);
    TpFrmAppImport w(nullptr);
    w.show();
    Pick(w, file);
    QTest::mouseClick(w.pBBLogAuswertung, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_1585"));
    // The log is written straight from the picked list, without the import having run: one row for
    // each of the four positions.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM JoxAppRapLog", LogDb(t))[0][0], "4");

    bool opened = false;
    // Logged again? Yes; then the evaluation.
    modal->whenMessage(JoxMessage::kYes);
    modal->when([&](QWidget* d) {
        auto* log = qobject_cast<TpFrmAppRapLog*>(d);
        // An unexpected window is closed before the assertion leaves the handler; left open, it
        // would keep the outer click from returning.
        if (!log) d->close();
        ASSERT_NE(log, nullptr) << d->metaObject()->className();
        opened = true;
        EXPECT_TRUE(log->pRBalleJahre->isChecked());
        EXPECT_EQ(log->pAdvSGBS->cell(0, 1), "4711");
        EXPECT_EQ(log->pAdvSGBS->cell(0, 2), "O'Neil");
        EXPECT_TRUE(log->pAdvSGBS->isRowSelected(1));
        EXPECT_EQ(log->pBBalleBS->text(), QString::fromStdString(IniTexte::Text("T_1106")));
        EXPECT_EQ(log->pAdvSGArt->cell(0, 1), "10000");
        // Article 10000 occurs in two reports but is listed once, so the four positions give three
        // rows and 20000 is in the third.
        EXPECT_EQ(log->pAdvSGArt->cell(0, 3), "20000");
        log->grab().save(testenv::shot("appimport", "app_raplog.png"));
        // No article marked yet.
        log->pPMzusammen->trigger();
        EXPECT_TRUE(Shown("T_1584"));
        // A click on the second site alone leaves its articles only.
        QTest::mouseClick(log->pAdvSGBS->viewport(), Qt::LeftButton, {}, QPoint(20, log->pAdvSGBS->rowHeight(1) + 5));
        EXPECT_FALSE(log->pAdvSGBS->isRowSelected(1));
        EXPECT_EQ(log->pAdvSGArt->cell(0, 1), "20000");
        // An empty second row shows that the articles of the first site were removed and not
        // merely overwritten from the top.
        EXPECT_EQ(log->pAdvSGArt->cell(0, 2), "");
        QTest::mouseClick(log->pBBalleArt, Qt::LeftButton);
        EXPECT_EQ(log->pBBalleArt->text(), QString::fromStdString(IniTexte::Text("T_1326")));
        const auto pdf = t.root / "log.pdf";
        bool exported = false;
        // Must be set up before the print action is triggered, since the preview opens within that
        // call.
        modal::whenPreviewExported(*modal, pdf, exported);
        modal->clearTexts();
        log->pPM1Artikel->trigger();
        EXPECT_TRUE(exported);
        // Any message during printing fails the test and is quoted in the failure.
        for (const auto& m : shown()) ADD_FAILURE() << m;
        EXPECT_TRUE(applog::AppRapLog_SeiteProArtikel);
        // The print action left this global switch on; it is reset so that later tests in the same
        // process start without it.
        applog::AppRapLog_SeiteProArtikel = false;
        // The text of the PDF is checked where pdftotext is installed; elsewhere the test ends
        // with the successful export.
        if (!QStandardPaths::findExecutable("pdftotext").isEmpty() && exported) {
            QProcess p;
            p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
            p.waitForFinished(60000);
            const std::string text = p.readAllStandardOutput().toStdString();
            EXPECT_NE(text.find("Spachteln"), std::string::npos) << text;
            // Report 14 and its article belong to the site still marked. Abdecken comes from the
            // other site and must not be printed.
            EXPECT_NE(text.find("(14)"), std::string::npos) << text;
            EXPECT_EQ(text.find("Abdecken"), std::string::npos) << text;
            QProcess png;
            png.start("pdftoppm", {"-png", "-r", "60", "-singlefile", QString::fromStdString(pdf.string()),
                                   testenv::shot("appimport", "app_raplog_print")});
            png.waitForFinished(60000);
        }
        // Ends the modal window, which lets the outer click return.
        log->close();
    });
    QTest::mouseClick(w.pBBLogAuswertung, Qt::LeftButton);
    modal->expectAnswered();
    EXPECT_TRUE(opened);
    // Logged twice, each position is there once.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM JoxAppRapLog", LogDb(t))[0][0], "4");
}

TEST_F(TpFrmAppImportTest, TheEvaluationChecksItsMarksAndPeriods) {
    std::string error;
    // Fills the log without going through the import window; the evaluation is built afterwards,
    // so it finds the rows when it opens.
    ASSERT_TRUE(applog::WriteLog(appimport::BuildList(Sheet(kBook), false), "a.xls", error)) << error;
    TpFrmAppRapLog log(nullptr);
    log.show();
    const QString markAll = QString::fromStdString(IniTexte::Text("T_1106"));
    // After opening every site is marked while the toggle offers to mark them all: its first
    // click marks them again, the second unmarks them.
    EXPECT_TRUE(log.pAdvSGBS->isRowSelected(2));
    EXPECT_EQ(log.pBBalleBS->text(), markAll);
    QTest::mouseClick(log.pBBalleBS, Qt::LeftButton);
    EXPECT_TRUE(log.pAdvSGBS->isRowSelected(1));
    EXPECT_TRUE(log.pAdvSGBS->isRowSelected(2));
    EXPECT_NE(log.pBBalleBS->text(), markAll);
    QTest::mouseClick(log.pBBalleBS, Qt::LeftButton);
    EXPECT_FALSE(log.pAdvSGBS->isRowSelected(1));
    EXPECT_EQ(log.pBBalleBS->text(), markAll);
    EXPECT_EQ(log.pAdvSGArt->cell(0, 1), "");   // no site, no articles
    modal->clearTexts();
    // With no site marked, printing is refused with a different message than when only the article
    // is missing.
    log.pPMzusammen->trigger();
    EXPECT_TRUE(Shown("T_1583"));

    const int year = QDate::currentDate().year();
    EXPECT_EQ(log.pRBaktuelles->text(), QString::number(year));
    EXPECT_EQ(log.pRBletztes->text(), QString::number(year - 1));
    // A radio button takes clicks on its circle and caption.
    QTest::mouseClick(log.pRBletztes, Qt::LeftButton, {}, QPoint(6, log.pRBletztes->height() / 2));
    EXPECT_TRUE(log.pRBletztes->isChecked());
    // The period follows the button: if the current year is 2026, last year runs from 01.01.2025
    // to 31.12.2025.
    EXPECT_EQ(log.pLMDCEvon->text(), QString("01.01.%1").arg(year - 1));
    EXPECT_EQ(log.pLMDCEbis->text(), QString("31.12.%1").arg(year - 1));
    QTest::mouseClick(log.pRBalleJahre, Qt::LeftButton, {}, QPoint(6, log.pRBalleJahre->height() / 2));
    EXPECT_EQ(log.pLMDCEvon->text(), "01.01.2000");
    // Going back to all years brings both sites into the list again, whatever last year's period
    // had left in it.
    EXPECT_EQ(log.pAdvSGBS->cell(0, 2), "O'Neil");
}

TEST_F(TpFrmAppImportTest, TheProjectBrowserOpensTheImportOnlyForATimeAndMaterialDocument) {
    RegisterImportForms();
    {
        TpFrmProjekt without;   // time-and-material work not in use: no app button
        EXPECT_TRUE(without.pBBApp1->isHidden());
    }
    // Written before the second browser is built; the first one, built without the setting, had
    // the button hidden.
    JoxAppData().WriteBool("Regie", "aktiv", true, true);
    std::vector<std::string> opened;
    TpFrmProjekt browser;
    ASSERT_NE(browser.pBBApp1, nullptr);
    EXPECT_FALSE(browser.pBBApp1->isHidden());
    Dokument().aAliasDoku.clear();
    QTest::mouseClick(browser.pBBApp1, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_1327"));
    auto* g = browser.pAdvSGDoku;
    // Row 0 is the header, so at least two rows are needed before the cells of row 1 can be set.
    g->setRowCount(std::max(2, g->rowCount()));
    // An o in the first column marks a document the import refuses, even though it is open and
    // selected.
    g->setCell(0, 1, "o");
    g->setCell(6, 1, "D1");
    g->setCurrentCell(1, 1);
    Dokument().aAliasDoku = "D1";
    QTest::mouseClick(browser.pBBApp1, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_3017"));
    EXPECT_TRUE(opened.empty());
    // The blanks around the letter must not matter: the same row is now accepted and the import
    // opens.
    g->setCell(0, 1, " r ");
    modal->when([&](QWidget* d) {
        opened.push_back(d->objectName().toStdString());
        // The call is queued, so the dialog is rejected from its own running event loop and not
        // while the handler is still at work.
        QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
    });
    QTest::mouseClick(browser.pBBApp1, Qt::LeftButton);
    modal->expectAnswered();
    EXPECT_EQ(opened, (std::vector<std::string>{"pFrmAppImport"}));
}

TEST_F(TpFrmAppImportTest, TheDesignerShowsOnlyForTheDeveloperAndOpensTheLogLayout) {
    {
        TpFrmAppRapLog log(nullptr);
        EXPECT_TRUE(log.pLLDesigner->isHidden());
    }
    // Set before the window is built: the one above, created without it, keeps the designer link
    // hidden.
    JoxRegistry::WriteBool("JoX", "testen", true, true);
    TpFrmAppRapLog log(nullptr);
    log.show();
    ASSERT_FALSE(log.pLLDesigner->isHidden());
    std::string title;
    bool loaded = false;
    modal->when([&](QWidget* d) {
        auto* designer = qobject_cast<report::LayoutDesigner*>(d);
        ASSERT_NE(designer, nullptr) << d->metaObject()->className();
        // Title and state are copied out here because the designer is closed before the checks at
        // the end run.
        title = designer->windowTitle().toStdString();
        loaded = designer->loaded();
        designer->close();
    });
    modal->clearTexts();
    QTest::mouseClick(log.pLLDesigner, Qt::LeftButton);
    modal->expectAnswered();
    // Switched off again before the final checks, so the setting does not carry over into other
    // tests.
    JoxRegistry::WriteBool("JoX", "testen", false, true);
    EXPECT_EQ(title, "AppRapLog");
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(shown().empty());
}
