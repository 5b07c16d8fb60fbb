// The main window on a temporary tenant: start, loading a catalogue, title levels and the check,
// the app catalogue file, the editing commands, export, mail and closing.
#include "BrisoltFixture.h"
#include "FakeOpener.h"
#include "TestShots.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <unistd.h>

#include "foundation/JoxAppData.h"
#include "platform/ini/Cp1252.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/StringGrid.h"
#include "programs/catalogue_app/CatalogueFile.h"

namespace {

namespace fs = std::filesystem;

// Splits on CR LF pairs, so a lone CR or LF stays inside its line; the save test relies on this
// because a paragraph break in a cell is written as a single CR. A final CR LF adds no empty line:
// "a\r\nb\r\n" gives two entries, "a\r\nb" also two, and empty input none.
std::vector<std::string> lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const auto end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            out.push_back(bytes.substr(start));
            break;
        }
        out.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

int semicolons(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), ';')); }

// The menus the window is built with read in the user's language, not in their design-time German.
TEST_F(BrisoltTest, TheMenusReadInTheUsersLanguage) {
    struct Case {
        const char* language;
        const char* file;
        const char* print;
    };
    // The language goes into the settings before open(), because the menu texts are compared
    // straight after the window is built.
    for (const Case& c : {Case{"de", "Datei", "Drucken"}, Case{"fr", "Fichier", "Imprimer"}, Case{"it", "File", "Stampa"}}) {
        SCOPED_TRACE(c.language);
        settings(std::string("[Orvel Rudud]\r\nSprache=") + c.language + "\r\n");
        TpMainfrm& w = open();
        EXPECT_EQ(w.Datei1->title().toStdString(), c.file);
        EXPECT_EQ(w.Drucken1->text().toStdString(), c.print);
        EXPECT_EQ(w.KatalogalsXLS1->text().toStdString(), T("T_98700"));
        QStringList popup;
        for (QAction* a : w.pPopupMenu1->actions()) popup << a->text();
        // This compares whole texts, not parts of them, so an action called "Drucken..." would not
        // count as "Drucken".
        EXPECT_TRUE(popup.contains(QString::fromUtf8(c.print))) << popup.join("|").toStdString();
        // The global pointer is cleared before reset() destroys the window, so it cannot be left
        // pointing at a dead one when the next language opens its own.
        pMainfrm = nullptr;
        window.reset();
    }
}

// The search bar below the grid stays for the whole run: next and previous in the user's words,
// no close button; it finds the article whose cell begins with what is typed.
TEST_F(BrisoltTest, TheSearchBarStaysAndSpeaksTheUsersWords) {
    for (const char* language : {"de", "fr"}) {
        SCOPED_TRACE(language);
        settings(std::string("[Orvel Rudud]\r\nSprache=") + language + "\r\n");
        TpMainfrm& w = open();
        w.show();
        // A child widget counts as visible only once its window is shown, so the isVisible()
        // checks below need show() first. The picture taken at the end also needs the window on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        widgets::StringGrid* g = w.pAdvSGArtikel;
        ASSERT_TRUE(g->searchFooterVisible());
        // The comparisons below take both sides from the same text lookup and would agree on
        // "xx-xx" too; this check makes sure that a real text is being compared.
        EXPECT_NE(T("T_98113"), "xx-xx");
        EXPECT_EQ(g->searchFooterNext()->text().toStdString(), "&" + T("T_98113"));
        EXPECT_EQ(g->searchFooterPrevious()->text().toStdString(), "&" + T("T_98118"));
        EXPECT_TRUE(g->searchFooterNext()->isVisible());
        EXPECT_TRUE(g->searchFooterPrevious()->isVisible());
        // The window is shown by now, so false here means that the button itself is hidden, not
        // that its parent has yet to appear.
        EXPECT_FALSE(g->searchFooterClose()->isVisible());
        w.grab().save(testenv::shot("brisolt", std::string("search-bar-") + language + ".png"));
        pMainfrm = nullptr;
        window.reset();
    }
}

TEST_F(BrisoltTest, StartReadsLimitsCostTypesAndLaysOutTheGrid) {
    // The section name contains an umlaut, so the text is converted to code page 1252 before it is
    // stored. SonTyp and LohTyp get the same word on purpose, and the remaining types have no
    // entry.
    settings(cp1252::fromUtf8("[Länge]\r\nAppHaupt=2\r\nAppUnter=3\r\n[Spaltentext]\r\nSonTyp=Lohn\r\nLohTyp=Lohn\r\n"
                              "MatTyp=Material\r\n"));
    TpMainfrm& w = open();
    EXPECT_EQ(w.pSEHaupt->value(), 2);
    EXPECT_EQ(w.pSEUnter->value(), 4);
    EXPECT_EQ(Brisolt().aArtTypText[0], "Lohn");
    // A word already used is not shown twice: slot 0 keeps "Lohn" and slot 1 falls back to its
    // index, "1". Of the slots without an entry, the first, 3, gets T_150 and the next, 4, its
    // index again.
    EXPECT_EQ(Brisolt().aArtTypText[1], "1");
    EXPECT_EQ(Brisolt().aArtTypText[2], "Material");
    EXPECT_EQ(Brisolt().aArtTypText[3], T("T_150"));   // the first empty entry
    EXPECT_EQ(Brisolt().aArtTypText[4], "4");
    EXPECT_EQ(grid().colCount(), 29);
    // cell() takes the column first and then the row. Row 0 holds the headings, and data starts at
    // row 1.
    EXPECT_EQ(grid().cell(1, 0), T("T_243"));
    EXPECT_EQ(grid().cell(27, 0), T("T_13"));
    EXPECT_EQ(grid().colWidth(3), 250);
    EXPECT_TRUE(w.windowTitle().startsWith(QString::fromStdString(T("T_3000") + "   ")));
    EXPECT_FALSE(Brisolt().bTabelleGeaendert);
    EXPECT_TRUE(w.pMMandant->isVisible());   // one tenant
}

// "?" opens the help that ships beside the program, HilfeAppMobile/Brisolt_Hilfe.pdf.
TEST_F(BrisoltTest, TheHelpButtonOpensTheShippedHelpFile) {
    TpMainfrm& w = open();
    const fs::path beside = fs::path(QCoreApplication::applicationDirPath().toStdString()).parent_path();
    os::setProgramFolder(beside);
    testenv::FakeOpener opener;
    w.pHelp->trigger();
    // The list is copied and the program folder put back before the first ASSERT, since a failing
    // ASSERT leaves the test at once and would keep the changed folder for whatever runs next.
    const std::vector<std::string> opened = opener.opened();
    os::setProgramFolder(prog);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(fs::path(opened[0]), beside / "HilfeAppMobile" / "Brisolt_Hilfe.pdf");
    EXPECT_TRUE(fs::is_regular_file(opened[0]));
}

TEST_F(BrisoltTest, WithoutTenantsTheTenantMenuIsHidden) {
    tenants("");
    TpMainfrm& w = open();
    EXPECT_FALSE(w.pMMandant->isVisible());
}

TEST_F(BrisoltTest, ChangingTheMainLimitMovesTheSubtitleLimitAndStoresBoth) {
    TpMainfrm& w = open();
    w.pSEHaupt->setValue(2);
    EXPECT_EQ(w.pSEUnter->value(), 3);
    JoxAppData ad;
    // No save command runs in between: changing the value is enough to store both limits. The
    // default 0 differs from both expected numbers, so a key that was never written fails as well.
    EXPECT_EQ(ad.ReadInteger("Länge", "AppHaupt", 0), 2);
    EXPECT_EQ(ad.ReadInteger("Länge", "AppUnter", 0), 3);
}

TEST_F(BrisoltTest, RowsGetTheirKindFromTheNumberLength) {
    TpMainfrm& w = open();
    // With the limits 1 and 3, a number of one character is H, two or three characters U, and four
    // or more P. An empty number has length 0 and therefore falls under the main limit, which
    // makes row 5 an H.
    w.pSEHaupt->setValue(1);
    w.pSEUnter->setValue(3);
    rows({{"1", "Titel", "m2", "5"}, {"12", "Sub"}, {"123", "Sub"}, {"1234", "Pos", "m2", "1'250.5"}, {"", "ohne Nummer"},
          {"1235", "Null", "m2", "abc"}});
    const char* kinds[] = {"H", "U", "U", "P", "H", "P"};
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(grid().cell(0, r), kinds[r - 1]) << r;
    EXPECT_EQ(grid().cell(6, 1), "T*");
    EXPECT_EQ(grid().cell(7, 1), "");              // a title loses its units and prices
    EXPECT_EQ(grid().cell(6, 2), "T**");
    EXPECT_TRUE(grid().cellFont(1, 1).bold());
    EXPECT_EQ(grid().cellColor(3, 1), QColor(166, 202, 240));
    // A price is rewritten with an apostrophe for thousands and two decimals, so the typed 1'250.5
    // becomes 1'250.50.
    EXPECT_EQ(grid().cell(7, 4), "1'250.50");
    EXPECT_EQ(grid().cell(4, 4), "1");
    EXPECT_EQ(grid().cell(24, 4), "6");
    // "abc" is not a number; the price cell ends up empty and holds neither the typed text nor a
    // zero.
    EXPECT_EQ(grid().cell(7, 6), "");
}

TEST_F(BrisoltTest, LoadingACatalogueFillsOneRowPerArticle) {
    // The last value of article 10010 is its cost type, 3. Column 2 shows the configured text for
    // it, so this setting has to exist before the window opens.
    settings("[Spaltentext]\r\nMasTyp=Maschinen\r\n");
    catalogue("12", {{"1", "Malerarbeiten"}, {"10", "Vorarbeiten"}, {"10010", "{\\rtf1 Abdecken\\par Boden}", 12.5, 0, 3}});
    catalogueIndex({{"12", "Maler", 0}});
    TpMainfrm& w = open();
    // An old description is put in first to show that loading clears it, while the short name
    // takes over the catalogue's number.
    w.pEKatBez->setText("alt");
    pick("12");
    w.pMUinTabelle->trigger();
    expectModalsAnswered();
    ASSERT_EQ(grid().rowCount(), 4);
    EXPECT_EQ(grid().cell(0, 1), "H");
    EXPECT_EQ(grid().cell(0, 2), "U");
    EXPECT_EQ(grid().cell(0, 3), "P");
    // RTF from the catalogue arrives in the grid as plain text, and \par turns into CR LF.
    EXPECT_EQ(grid().cell(3, 3), "Abdecken\r\nBoden");
    EXPECT_EQ(grid().cell(7, 3), "12.50");
    EXPECT_EQ(grid().cell(11, 3), "");      // price 2 is 0
    EXPECT_EQ(grid().cell(2, 3), "Maschinen");
    EXPECT_EQ(w.pEKurzName->text(), "12");
    EXPECT_TRUE(w.pEKatBez->text().isEmpty());
    // Loading leaves the table unmarked, so closing straight afterwards would not ask to save.
    EXPECT_FALSE(Brisolt().bTabelleGeaendert);
    EXPECT_TRUE(messages.empty());
}

// The printed grid numbers its pages "page/total" beside the date of its footer.
TEST_F(BrisoltTest, ThePrintNumbersEachPageOfTheTotal) {
    // The page numbers can only be read back from the PDF with this external tool; where it is not
    // installed the test is skipped and does not fail.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    std::vector<Article> articles;
    // Numbers 10001 to 10150 give 150 rows, enough to run over one page. With a single page a
    // fixed "1/1" would pass unnoticed.
    for (int i = 1; i <= 150; ++i) articles.push_back({std::to_string(10000 + i), "Artikel " + std::to_string(i), 1.5});
    catalogue("12", articles);
    catalogueIndex({{"12", "Maler", 0}});
    TpMainfrm& w = open();
    pick("12");
    w.pMUinTabelle->trigger();
    expectModalsAnswered();
    ASSERT_GT(grid().rowCount(), 150);
    // The process id in the name keeps test runs going on at the same time from writing into each
    // other's PDF.
    const fs::path pdf = fs::temp_directory_path() / ("brisolt-druck-" + std::to_string(::getpid()) + ".pdf");
    // The handler must be in place before the print command is triggered, because the dialog is
    // modal and the trigger does not return until something closes it.
    whenModal([&pdf](QWidget* m) {   // the printer chosen: a PDF file
        auto* d = qobject_cast<QPrintDialog*>(m);
        ASSERT_NE(d, nullptr) << m->metaObject()->className();
        d->printer()->setOutputFormat(QPrinter::PdfFormat);
        d->printer()->setOutputFileName(QString::fromStdString(pdf.string()));
        // Closed as accepted without the dialog's own printer set-up, which would choose its printer.
        QMetaObject::invokeMethod(d, "done", Qt::QueuedConnection, Q_ARG(int, QDialog::Accepted));
    });
    w.Drucken1->trigger();
    expectModalsAnswered();
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    fs::remove(pdf);
    // pdftotext ends each page with a form feed. Dropping empty parts removes the piece behind the
    // last one, which would otherwise raise the total by one.
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2) << text.toStdString();
    const QString total = QString::number(pages.size());
    for (int n = 1; n <= pages.size(); ++n)
        EXPECT_TRUE(pages[n - 1].contains(QString::number(n) + "/" + total)) << n << "\n" << pages[n - 1].toStdString();
}

TEST_F(BrisoltTest, AnEmptyOrMissingCatalogueAndAStrangeNumber) {
    // The index names a catalogue without articles, one without a file and one whose number would
    // lead out of the catalogue folder.
    catalogueIndex({{"7", "Leer", 0}, {"99", "Fehlt", 0}, {"..\\..\\x", "Fremd", 0}});
    catalogue("7", {});
    TpMainfrm& w = open();
    pick("7");
    w.pMUinTabelle->trigger();
    expectModalsAnswered();
    // Even without articles the grid keeps one empty data row below the headings, so the count is
    // 2 and not 1.
    EXPECT_EQ(grid().rowCount(), 2);
    EXPECT_EQ(grid().cell(1, 1), "");

    rows({{"1", "bleibt"}});
    pick("99");   // no file: created empty, the select fails, the grid stays
    w.pMUinTabelle->trigger();
    expectModalsAnswered();
    EXPECT_EQ(grid().cell(1, 1), "1");
    EXPECT_TRUE(messages.empty());

    // The two dots are the beginning of the third index entry, "..\..\x", which is how that row is
    // reached in the picker. Choosing it brings the T_224 notice and leaves the grid as it was.
    pick("..");   // never leaves the catalogue folder
    w.pMUinTabelle->trigger();
    expectModalsAnswered();
    EXPECT_EQ(messages, std::vector<std::string>{Notice("T_224")});
    EXPECT_EQ(grid().cell(1, 1), "1");
}

TEST_F(BrisoltTest, BackInThePickerLoadsNothingAndKeepsTheGrid) {
    catalogueIndex({{"12", "Maler", 0}, {"..\\x", "Fremd", 0}});
    catalogue("12", {{"1", "Malerarbeiten"}, {"10", "Vorarbeiten"}});
    TpMainfrm& w = open();
    pick("12");
    w.pMUinTabelle->trigger();
    expectModalsAnswered();
    ASSERT_EQ(grid().cell(3, 1), "Malerarbeiten");
    // The cell is changed by hand so that a reload would show: loading catalogue 12 again would
    // bring back "Malerarbeiten".
    grid().setCell(3, 1, "geaendert");   // the user's work on the loaded catalogue
    for (QAction* command : {w.pMUinTabelle, w.pMUinsSuchfenster}) {
        SCOPED_TRACE(command->text().toStdString());
        // The answer for the picker is arranged before the command runs, as the command waits for
        // the dialog to close.
        pickNothing();
        command->trigger();
        expectModalsAnswered();
        EXPECT_EQ(grid().cell(3, 1), "geaendert");
        EXPECT_EQ(w.pEKurzName->text(), "12");
        // The second command would open the search window; a null pointer shows that leaving the
        // picker by Back did not even create it.
        EXPECT_EQ(w.pFrmArtSuchenCloud, nullptr);
    }
    // A row moved to in the picker and left by Back loads nothing either, not even a strange
    // number's notice.
    whenModal([](QWidget* m) {
        auto* p = qobject_cast<TpFrmKatSuchen*>(m);
        ASSERT_NE(p, nullptr);
        QTest::keyClicks(p->pEKatVerName, "..");
        QTest::mouseClick(p->pBBzurueck, Qt::LeftButton);
    });
    w.pMUinTabelle->trigger();
    expectModalsAnswered();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(grid().cell(3, 1), "geaendert");
}

TEST_F(BrisoltTest, CheckStopsAtTheFirstProblemAndDropsRowsWithoutText) {
    struct Case {
        std::vector<std::vector<std::string>> rows;
        std::string message;
        bool problem;
        int current;
        int rowsAfter;
    };
    // In the first case a position comes before any title; in the second a row has text but no
    // number. In the third, title 2 in row 4 is followed directly by a position, with no subtitle
    // between. The two rows without text there are dropped although a problem is found: the
    // heading plus seven rows minus two leaves 6. The last case has no problem and is left with
    // the heading and one row.
    const Case cases[] = {
        {{{"10010", "Pos"}, {"1", "Titel"}}, Notice("T_2993"), true, 1, 3},
        {{{"1", "Titel"}, {"", "ohne Nummer"}}, Notice("T_1387"), true, 2, 3},
        {{{"1", "Titel"}, {"10", "Sub"}, {"10010", "Pos"}, {"2", "Titel 2"}, {"20010", "Pos"}, {"", ""}, {"3", ""}},
         brisolt::ReplaceX(T("T_2994"), "H ") + ".", true, 4, 6},
        {{{"1", "Titel"}, {"", ""}, {"", ""}}, brisolt::ReplaceX(T("T_631") + " OK", "") + ".", false, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        messages.clear();
        TpMainfrm& w = open();
        rows(c.rows);
        w.pBcheckClick();
        // A check gives exactly one message, also when all is well, so the whole list is compared
        // and not just its last entry.
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
        EXPECT_EQ(Brisolt().bPruefFehler, c.problem);
        EXPECT_EQ(grid().row(), c.current);
        EXPECT_EQ(grid().rowCount(), c.rowsAfter);
    }
}

TEST_F(BrisoltTest, AfterACheckTitlesCarryTheirGroupNumberAndButtonMarksDoNotSurvive) {
    TpMainfrm& w = open();
    rows({{"1", "Titel", "", ""}, {"10", "Sub"}, {"10010", "Pos", "m2", "3"}, {"20010", "Pos 2", "m2", "4"}});
    // The title buttons work on the current row, so row 4 is made current first. Its number,
    // 20010, is long enough for a position, which is why the next check turns it back into a P.
    grid().setCurrentCell(1, 4);
    w.pBHtClick();   // answered yes
    EXPECT_EQ(messages, std::vector<std::string>{Question("T_2996")});
    EXPECT_EQ(grid().cell(0, 4), "H");
    EXPECT_EQ(grid().cell(7, 4), "");
    messages.clear();
    w.pBcheckClick();
    EXPECT_FALSE(Brisolt().bPruefFehler);
    // The check writes the title's group number into column 4. It belongs to the grid after a
    // check; reading a file back leaves that cell empty for titles.
    EXPECT_EQ(grid().cell(4, 1), "1");
    EXPECT_EQ(grid().cell(6, 1), "T*");
    EXPECT_EQ(grid().cell(8, 1), "");
    EXPECT_EQ(grid().cell(0, 4), "P");                          // derived again from the number
    EXPECT_EQ(grid().cellColor(3, 4), QColor(166, 202, 240));   // keeps the title look
    EXPECT_EQ(grid().cell(6, 4), "T*");
    EXPECT_EQ(grid().cell(7, 4), "");

    answer = JoxMessage::kNo;
    grid().setCurrentCell(1, 3);
    w.pBHuClick();   // answered no
    EXPECT_EQ(grid().cell(0, 3), "P");
    grid().setCurrentCell(1, 2);
    // The prepared answer is still no, yet the row becomes a position: turning a title back does
    // not depend on a confirmation.
    w.pBPosiClick();
    EXPECT_EQ(grid().cell(0, 2), "P");
    EXPECT_EQ(grid().cell(20, 2), "5");
    EXPECT_FALSE(grid().cellFont(1, 2).bold());
    EXPECT_EQ(grid().cell(6, 2), "T**");   // units are not restored
}

TEST_F(BrisoltTest, SavedFileHasItsLinesAndReadsBackIntoTheSameGrid) {
    TpMainfrm& w = open();
    rows({{"1", "Malerarbeiten"}, {"10", "Vorarbeiten"}, {"10010", "Abdecken\r\nBoden", "m2", "1250"}});
    grid().setCell(3, 3, "Abdecken\r\nBoden");
    grid().setCell(2, 3, "Lohn");
    w.pEKurzName->setText("MAL");
    w.pEKatBez->setText("Malerarbeiten");
    const fs::path file = root / "mal.csv";
    chosenFile = file.string();
    w.pMKatSpeichernUnterClick();
    const auto written = lines(testenv::readFile(file));
    // The five lines are the heading line, the K line with the names and one line for each of the
    // three rows.
    ASSERT_EQ(written.size(), 5u);
    EXPECT_EQ(written[0], brisolt::HeadingLine());
    EXPECT_EQ(written[1], "K;MAL;Malerarbeiten" + std::string(28, ';'));
    for (int i = 2; i < 5; ++i) EXPECT_EQ(semicolons(written[i]), 28) << written[i];
    // The CR LF inside the text is written as a lone CR; a full pair would end the record in the
    // middle. The price 1250 is saved in its display form, 1'250.00.
    EXPECT_EQ(written[4].rfind("P;10010;Abdecken\rBoden;1;;m2;1'250.00;2;", 0), 0u);
    // The cost type from grid column 2 is not written after the number but as the last value of
    // the line.
    EXPECT_EQ(written[4].substr(written[4].size() - 6), ";Lohn;");
    EXPECT_EQ(messages.back(), Notice("T_2471"));

    // Read back, titles lose their group number again and the paragraph break keeps its CR.
    std::vector<std::vector<std::string>> before;
    for (int r = 1; r <= 3; ++r) before.push_back(grid().rowTexts(r));
    before[0][4] = before[1][4] = "";
    before[2][3] = "Abdecken\rBoden";
    w.pMLeerenClick();
    // The mark is set by hand so that the check at the end proves that reading a file clears it.
    Brisolt().bTabelleGeaendert = true;
    w.pMKatCsvEinlesenClick();
    EXPECT_EQ(w.OpenedFile(), file.string());
    ASSERT_EQ(grid().rowCount(), 6);   // five lines: two skipped become empty rows
    // The skipped S and K lines leave no gap at the top: the three records fill rows 1 to 3, and
    // the two spare empty rows come after them.
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(grid().rowTexts(r), before[r - 1]) << r;
    EXPECT_TRUE(grid().cell(1, 4).empty());
    EXPECT_EQ(Brisolt().aKatKurzName, "MAL");
    EXPECT_EQ(w.pEKatBez->text(), "Malerarbeiten");
    EXPECT_FALSE(Brisolt().bTabelleGeaendert);
}

TEST_F(BrisoltTest, ReadingTakesLowerCaseCodesAndApostrophePrices) {
    const fs::path file = root / "in.csv";
    // The codes k, h and p are in lower case, and X is a code with no meaning here. The S and k
    // lines take no row of their own at the top, so the title lands in row 1 and the position in
    // row 2.
    testenv::writeFile(file, cp1252::fromUtf8("S;x\r\nk;KAT;Beschreibung;\r\nh;1;Titel;\r\n"
                                              "p;10010;Pos\u00e4;1;Preis;m2;1'250.00;\r\nX;nicht;\r\n"));
    TpMainfrm& w = open();
    chosenFile = file.string();
    w.pMKatCsvEinlesenClick();
    EXPECT_EQ(grid().cell(0, 1), "H");
    EXPECT_EQ(grid().cell(0, 2), "P");
    EXPECT_EQ(grid().cell(3, 2), "Pos\u00e4");
    EXPECT_EQ(grid().cell(7, 2), "1'250.00");
    EXPECT_EQ(w.pEKurzName->text(), "KAT");

    chosenFile = (root / "fehlt.csv").string();
    w.pMKatCsvEinlesenClick();
    EXPECT_EQ(messages.back(), T("T_673") + "\n" + chosenFile + ".");
}

TEST_F(BrisoltTest, ABrokenFileFillsWhatItCanAndNothingElse) {
    const fs::path file = root / "kaputt.csv";
    // Each line breaks something else: too few fields, more semicolons than the grid has columns,
    // a zero byte, a K without names, and lines that are far too long. The length 6 is given
    // explicitly because the literal starts with a zero byte, which would otherwise end the string
    // at once.
    const std::string junk = "P;10010\r\nH;1;" + std::string(40, ';') + "x\r\n" + std::string("\0\xff;;\r\n", 6) +
                             "K\r\nU" + std::string(5000, 'u') + "\r\np;" + std::string(3000, 'z');
    testenv::writeFile(file, junk);
    TpMainfrm& w = open();
    chosenFile = file.string();
    w.pMKatCsvEinlesenClick();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(grid().cell(1, 1), "10010");   // a short line fills the cells it has, without its line end
    EXPECT_EQ(grid().cell(0, 1), "P");
    EXPECT_EQ(grid().cell(0, 2), "H");
    // A line is read in pieces of at most 2047 bytes: "p;" and 2045 letters make up the first. The
    // remaining 955 letters do not begin with a row code and are ignored. The long U line has no
    // semicolon and yields no row, so this one follows as row 3.
    EXPECT_EQ(grid().cell(1, 3), std::string(2045, 'z'));   // the first piece of a long line
    EXPECT_TRUE(Brisolt().aKatKurzName.empty());
}

TEST_F(BrisoltTest, SavingNeedsNamesAFileAndACleanCheck) {
    TpMainfrm& w = open();
    rows({{"1", "Titel"}});
    // OK before any file was opened asks where; cancelled, nothing is written and the changes
    // stay marked.
    w.pEKurzName->setText("K");
    w.pEKatBez->setText("B");
    Brisolt().bTabelleGeaendert = true;
    // An empty chosenFile stands for a file dialog that was cancelled.
    chosenFile.clear();
    w.pMMokClick();
    EXPECT_TRUE(Brisolt().bTabelleGeaendert);
    EXPECT_EQ(dialogs, std::vector<int>{2});
    EXPECT_TRUE(messages.empty() || messages.back() != Notice("T_2471"));
    // A file chosen: written there, the mark cleared, and later OKs write there without asking.
    chosenFile = (root / "erst.csv").string();
    w.pMMokClick();
    EXPECT_FALSE(Brisolt().bTabelleGeaendert);
    EXPECT_TRUE(fs::exists(root / "erst.csv"));
    EXPECT_EQ(w.OpenedFile(), chosenFile);
    w.pMMokClick();
    // Three OKs opened two dialogs: the cancelled one and the one that supplied erst.csv. The
    // third wrote to the known file without asking.
    EXPECT_EQ(dialogs.size(), 2u);
    dialogs.clear();

    // Empty description: the notice and no dialog.
    w.pEKatBez->clear();
    w.pMKatSpeichernUnterClick();
    EXPECT_EQ(messages.back(), Notice("T_3014"));
    EXPECT_TRUE(dialogs.empty());

    // Save as with a check problem and the answer no.
    w.pEKatBez->setText("B");
    // A position without a title above it fails the check, which sets up both cases below.
    rows({{"10010", "Pos"}});
    answer = JoxMessage::kNo;
    chosenFile = (root / "nein.csv").string();
    w.pMKatSpeichernUnterClick();
    EXPECT_EQ(messages.back(), Question("T_2995"));
    EXPECT_FALSE(fs::exists(chosenFile));

    // OK with a check problem.
    w.pMMokClick();
    // Save as lets the user decide with a question, whereas OK just reports the problem with a
    // notice, so the prepared answer plays no part here.
    EXPECT_EQ(messages.back(), Notice("T_3132"));
}

TEST_F(BrisoltTest, NewDeleteMoveAndFilter) {
    TpMainfrm& w = open();
    rows({{"1", "Titel"}, {"10010", "Pos A"}, {"10020", ""}});
    grid().setCurrentCell(1, 3);
    w.pBneueZeileClick();
    EXPECT_EQ(grid().rowCount(), 5);
    EXPECT_EQ(grid().row(), 4);
    // The current row was a position, 10020, and the new row below it starts out as a P as well.
    EXPECT_EQ(grid().cell(0, 4), "P");
    EXPECT_TRUE(Brisolt().bTabelleGeaendert);

    // The last row, empty text: no question; the row above becomes current.
    w.pBdelezeZeileClick();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(grid().rowCount(), 4);
    EXPECT_EQ(grid().row(), 3);

    // The two rows swap places and the selection follows the moved one, from row 3 to row 2.
    w.pBaufClick();
    EXPECT_EQ(grid().row(), 2);
    EXPECT_EQ(grid().cell(1, 2), "10020");
    EXPECT_EQ(grid().cell(1, 3), "10010");
    grid().setCurrentCell(1, 1);
    // Row 1 is already the topmost data row, so moving up does nothing and the headings in row 0
    // stay untouched. Moving down from the last row is ignored in the same way.
    w.pBaufClick();
    EXPECT_EQ(grid().row(), 1);
    grid().setCurrentCell(1, 3);
    w.pBabClick();
    EXPECT_EQ(grid().row(), 3);

    w.pBnurTitelClick();
    EXPECT_TRUE(grid().isRowHidden(2));
    EXPECT_FALSE(grid().isRowHidden(1));
    // While the filter hides rows, deleting is refused with a notice and the row count stays at 4.
    w.pBdelezeZeileClick();
    EXPECT_EQ(messages, std::vector<std::string>{Notice("T_3038")});
    EXPECT_EQ(grid().rowCount(), 4);
    w.pBallesAnzeigenClick();
    EXPECT_FALSE(grid().isRowHidden(2));

    // Two selected rows go after one question about the current row's text.
    messages.clear();
    grid().setCurrentCell(1, 3);
    grid().selectRow(2);
    grid().selectRow(3);
    w.pBdelezeZeileClick();
    EXPECT_EQ(messages, std::vector<std::string>{Question("T_3007")});
    // The heading and the title remain. Row 1 was neither selected nor current and survives.
    EXPECT_EQ(grid().rowCount(), 2);

    // The only data row: one empty row is left, current.
    grid().setCurrentCell(1, 1);
    w.pBdelezeZeileClick();
    // Deleting the last data row empties it instead of removing it, so the count stays at 2 and
    // there is still a row to type into.
    EXPECT_EQ(grid().rowCount(), 2);
    EXPECT_EQ(grid().row(), 1);
    EXPECT_TRUE(grid().cell(1, 1).empty());
}

TEST_F(BrisoltTest, CopyAndPasteKeepTheRowKind) {
    TpMainfrm& w = open();
    rows({{"1", "Titel"}, {"10010", "Pos A", "m2", "7"}, {"2", "Titel 2"}});
    w.pMEinfuegenClick();   // nothing copied yet: nothing changes
    EXPECT_EQ(grid().cell(1, 1), "1");
    grid().setCurrentCell(1, 2);
    w.pMKopierenClick();
    grid().setCurrentCell(1, 3);
    w.pMEinfuegenClick();
    // Pasting covers columns 1 to 28 and leaves column 0 alone. The row stays an H although the
    // pasted number, 10010, belongs to a position.
    EXPECT_EQ(grid().cell(0, 3), "H");
    for (int c = 1; c <= 28; ++c) EXPECT_EQ(grid().cell(c, 3), grid().cell(c, 2)) << c;
}

TEST_F(BrisoltTest, ClosingAsksOnlyAfterAChange) {
    TpMainfrm& w = open();
    w.close();
    EXPECT_TRUE(messages.empty());
    // The first close() does not destroy the window, so the same one can be closed again. The mark
    // is all that changes in between, and it alone brings up the question.
    Brisolt().bTabelleGeaendert = true;
    answer = JoxMessage::kNo;
    w.close();
    EXPECT_EQ(messages, std::vector<std::string>{Question("T_141")});
}

TEST_F(BrisoltTest, XlsExportAndMail) {
    TpMainfrm& w = open();
    rows({{"1", "Titel"}, {"10010", "Pos", "m2", "5"}});
    chosenFile = (root / "kat.xls").string();
    w.KatalogalsXLS1Click();
    EXPECT_TRUE(fs::exists(chosenFile));
    EXPECT_EQ(messages.back(), Notice("T_27"));

    // The folder "fehlt" is never created, so the export cannot write its file and reports T_72 in
    // place of T_27.
    chosenFile = (root / "fehlt" / "kat.xls").string();
    w.KatalogalsXLS1Click();
    EXPECT_EQ(messages.back(), Notice("T_72"));

    // The XLS file exported above does not count as an opened file, so there is still nothing to
    // send.
    w.pNmailClick();
    EXPECT_EQ(messages.back(), Notice("T_2545"));
    EXPECT_TRUE(mails.empty());

    const fs::path file = root / "app.csv";
    // A file with nothing but the S line is enough: once it has been read it is the opened file,
    // and the mail takes its path.
    testenv::writeFile(file, "S;\r\n");
    chosenFile = file.string();
    w.pMKatCsvEinlesenClick();
    w.pNmailClick();
    EXPECT_EQ(mails, std::vector<std::string>{T("T_3005") + " " + file.string() + "|" + file.string()});
}

TEST_F(BrisoltTest, AllCloseOnAClosedConnectionLogsNothing) {
    // Logging is switched on, since an empty log would prove nothing otherwise.
    settings("[Allgemein]\r\nSchreibeLog=1\r\n");
    const fs::path log = os::toHostPath(JoxPfade().SystemTempPath() + "\\RududLog.txt");
    // A log left by an earlier run could contain the searched word, so it is removed first.
    fs::remove(log);
    AllClose();
    EXPECT_EQ(testenv::readFile(log).find("AllClose"), std::string::npos);
}

}  // namespace
