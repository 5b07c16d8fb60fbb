// The tender import dialog as the project window's user works it.
#include "exchange/TpFrmSIAImport.h"

#include "HostRegionalCopy.h"
#include "ImportFormsFixture.h"
#include "documents/OpenDocument.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

#include <QLabel>
#include <QProgressBar>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <regex>

namespace {
// Builds the smallest tender the tests need, in Windows-1252 bytes: \xE4 is the ä of "Wände", and
// the escape ends there because n is no hex digit. Group 211 and the indented .110 below it make
// the one position, known later as 211.110. Its quantity, price and amount agree: 120 x 12.50 =
// 1500.00.
std::string Tender() {
    std::string t = "LV\r\nPos.   Text                                 Menge    ME     Preis    Betrag\r\n\r\n";
    t += " 211 W\xE4nde\r\n  .110 Dispersion\r\n" + std::string(40, ' ') + "120.000  m2    12.50  A   1500.00\r\nSeite\r\n";
    return t;
}

// The next modal window is the dialog's plain message box: its text kept, then its button.
void answerBox(modal::Answers& watch, std::vector<std::string>& texts) {
    // The handler keeps a reference to texts, so the caller's vector has to live until the window
    // has been answered. An ASSERT inside a lambda leaves only the lambda: for another kind of
    // window, nothing is pushed and box is not dereferenced.
    watch.when([&texts](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr) << w->metaObject()->className();
        texts.push_back(box->text().toStdString());
        QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    });
}
}  // namespace

// Walks one dialog through two refused names and then a good one, and checks the result in three
// places: the progress bar, the document database and the activity log.
TEST_F(ImportFormsTest, TenderImportChecksTheNameAndFillsTheDocument) {
    Dokument().aKBezOrdner = "P1";
    Dokument().aAliasDoku = "D1";
    Dokument().aKBezDoku = "Off 1";
    Dokument().aBezDoku = "Offerte Meier";
    const auto dir = testenv::freshDir("sia");
    // The same tender lies under both spellings, so the refusal of lv.TXT further down comes from
    // its name and not from a file that cannot be found.
    testenv::writeFile(dir / "lv.TXT", Tender());
    testenv::writeFile(dir / "lv.txt", Tender());
    std::vector<std::string> boxes;
    TpFrmSIAImport w(nullptr);
    w.show();
    EXPECT_EQ(w.pLDoku->text(), "Offerte Meier");
    Shot(w, "tender_import");
    // Armed before the click, since a modal box holds up the click until it is closed. Each call
    // answers one window, so it is repeated for the second refusal.
    answerBox(*modal, boxes);
    QTest::mouseClick(w.pBB_Offerte_nach_Rudud, Qt::LeftButton);
    // The field is still empty here, so typing gives exactly the path. Later setText replaces the
    // refused name, where more typing would be added to it.
    QTest::keyClicks(w.pBBSuchenSIA, QString::fromStdString((dir / "lv.TXT").string()));
    answerBox(*modal, boxes);
    QTest::mouseClick(w.pBB_Offerte_nach_Rudud, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], IniTexte::Text("T_23"));
    EXPECT_EQ(boxes[1], IniTexte::Text("T_2324"));
    EXPECT_TRUE(w.isVisible());
    w.pBBSuchenSIA->setText(QString::fromStdString((dir / "lv.txt").string()));
    JoxAppData().WriteBool("Allgemein", "SchreibeLog", true, true);   // the activity log switched on
    const std::filesystem::path activity = os::toHostPath(JoxPfade().SystemTempPath() + "\\RududLog.txt");
    // Without a log left over from before, the quantity line searched for at the end can only come
    // from this import.
    std::filesystem::remove(activity);
    std::vector<std::string> captions;   // what the bar names while the rows are written
    // The caption is sampled at each change of the bar's value, and repeats in a row are kept
    // once, so the list shows the order in which rows were named.
    QObject::connect(w.pLMDProgress1, &QProgressBar::valueChanged, [&] {
        const std::string f = w.pLMDProgress1->format().toStdString();
        if (captions.empty() || captions.back() != f) captions.push_back(f);
    });
    QTest::mouseClick(w.pBB_Offerte_nach_Rudud, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_366"));
    ASSERT_GE(captions.size(), 4u);
    // Counted from the end: the empty rows are numbered 3 to 22 and fill the last twenty places,
    // so "3" stands twentieth from the end and the position just before it.
    EXPECT_EQ(captions[captions.size() - 21], "211.110") << "the position by its number";
    EXPECT_EQ(captions[captions.size() - 20], "3") << "the first empty row by its counter";
    EXPECT_EQ(w.result(), QDialog::Accepted);
    db::Connection c;
    ASSERT_TRUE(c.open(os::toHostPath(JoxPfade().DocumentDbPath("P1", "D1"))));
    auto ds = c.select("SELECT POSNR FROM JoxPosi ORDER BY PKEY");
    ASSERT_EQ(ds.recordCount(), 22u);   // title, position and twenty empty rows
    // Ordered by PKEY the title comes first, so one step leads to the position.
    ds.next();
    EXPECT_EQ(ds.fieldByName("POSNR").asString(), "211.110");
    // The bar names the row written last (the last empty row by its counter); the position's
    // quantity is on the log.
    EXPECT_EQ(w.pLMDProgress1->format(), "22");
    EXPECT_EQ(w.pLMDProgress1->value(), w.pLMDProgress1->maximum());
    const std::string lines = testenv::readFile(activity);
    // "(^|\n)" lets the line stand at the start of the log or after any line break. The escaped
    // point asks for the three decimals as the tender writes them.
    EXPECT_TRUE(std::regex_search(lines, std::regex("(^|\n)Menge +120\\.000"))) << lines;
}

// Whether the converter ran is seen from a marker file that a stand-alone shell script creates, as
// the dialog itself shows nothing on success.
TEST_F(ImportFormsTest, StepOneStartsTheConverterBesideTheProgramsAndTellsWhenItCannot) {
    Dokument().aKBezDoku = "Off 1";
    const std::filesystem::path prog = os::toHostPath(JoxPfade().ProgramPath());
    const std::filesystem::path marker = t.root / "lumvex-started";
    {
        // The inner block ends the first dialog before the converter is put in place, so the
        // second one starts afresh.
        TpFrmSIAImport w(nullptr);
        w.show();
        modal->clearTexts();
        QTest::mouseClick(w.pBB_Lumvex, Qt::LeftButton);  // not installed: the user is told
        ASSERT_EQ(shown().size(), 1u);
        // rfind from position 0 can match only at the very start, so this asks whether the message
        // begins with T_3501. The program's name may follow anywhere after it.
        EXPECT_EQ(shown()[0].rfind(IniTexte::Text("T_3501"), 0), 0u) << shown()[0];
        EXPECT_NE(shown()[0].find("Lumvex.exe"), std::string::npos);
        EXPECT_TRUE(w.isVisible());
    }
    // The converter as the install lays it down: beside the programs.
    testenv::writeFile(prog / "Lumvex", "#!/bin/sh\ntouch '" + marker.string() + "'\n");
    // A script can be started only with the execute permission, which owner_all includes.
    std::filesystem::permissions(prog / "Lumvex", std::filesystem::perms::owner_all);
    TpFrmSIAImport w(nullptr);
    w.show();
    modal->clearTexts();
    QTest::mouseClick(w.pBB_Lumvex, Qt::LeftButton);
    // The script runs as a process of its own and may finish after the click returns. The loop
    // looks every 50 ms, 50 times, thus for 2.5 seconds at most, and leaves as soon as the marker
    // is there.
    for (int i = 0; i < 50 && !std::filesystem::exists(marker); ++i) QTest::qWait(50);
    EXPECT_TRUE(std::filesystem::exists(marker));
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ImportFormsTest, TenderImportWithoutDocumentTellsAndCloses) {
    Dokument().aKBezDoku.clear();
    std::vector<std::string> boxes;
    TpFrmSIAImport w(nullptr);
    // The answer is armed before show(), because the message comes without any click. The waits
    // below keep the event loop running until it has come and the dialog has closed itself.
    answerBox(*modal, boxes);
    w.show();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 1u, 5000);
    EXPECT_EQ(boxes[0], IniTexte::Text("T_433"));
    QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 2000);
}

// On a host whose regional copy writes "," the tender's "." stays its decimal sign.
TEST_F(ImportFormsTest, TenderImportOnACommaRegionKeepsQuantityAndPrice) {
    testenv::HostRegionalCopy region("de_DE.UTF-8");
    // Makes sure the region has taken effect; with a "." still in force the test would prove
    // nothing.
    ASSERT_EQ(os::regional().decimalSign, ",");
    Dokument().aKBezOrdner = "P1";
    Dokument().aAliasDoku = "D2";
    Dokument().aKBezDoku = "Off 2";
    Dokument().aBezDoku = "Offerte Keller";
    const auto file = testenv::freshDir("sia") / "lv.txt";
    testenv::writeFile(file, Tender());
    TpFrmSIAImport w(nullptr);
    w.show();
    QTest::keyClicks(w.pBBSuchenSIA, QString::fromStdString(file.string()));
    QTest::mouseClick(w.pBB_Offerte_nach_Rudud, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_366"));
    db::Connection c;
    ASSERT_TRUE(c.open(os::toHostPath(JoxPfade().DocumentDbPath("P1", "D2"))));
    auto ds = c.select("SELECT MENGE, PREIS FROM JoxPosi WHERE POSNR = '211.110'");
    ASSERT_EQ(ds.recordCount(), 1u);
    // Taken as a thousands sign, the point would turn 120.000 into 120000 and 12.50 into 1250.
    EXPECT_DOUBLE_EQ(ds.fieldByName("MENGE").asFloat(), 120);
    EXPECT_DOUBLE_EQ(ds.fieldByName("PREIS").asFloat(), 12.5);
}
