// The designer shows the declared names, moves an object and saves the layout.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "EngineTestSupport.h"
#include "TestEnv.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/report/ReportEngine.h"

using namespace report;

// Drives the designer through its widgets on a private copy of the test layout, so saving leaves
// the shared file alone. The names table is compared with what the engine was given, then one
// object is selected, edited, applied and saved, and loadLayout reads the file back for
// comparison. The test closes with an expression that has to be refused and a picture of the
// window.
TEST(ReportDesigner, ListsNamesMovesAnObjectAndSaves) {
    const auto dir = testenv::freshDir("designer");
    const auto file = dir / "Test.lst";
    std::filesystem::copy_file(reporttest::testLayout(), file);
    ReportEngine e;
    e.defineVariable("vDokNr", "4711", kTypeText);
    e.defineField("PosNr", "9.999.999", kTypeText);
    LayoutDesigner d(e, file);
    ASSERT_TRUE(d.loaded()) << d.lastError();
    d.show();
    auto* names = d.findChild<QTableWidget*>("names");
    ASSERT_TRUE(names);
    bool doc = false, pos = false;
    // Column 0 holds the kind of a name, column 1 the name itself and column 3 its content.
    for (int r = 0; r < names->rowCount(); ++r) {
        doc = doc || (names->item(r, 1)->text() == "vDokNr" && names->item(r, 3)->text() == "4711");
        pos = pos || (names->item(r, 0)->text() == "field" && names->item(r, 1)->text() == "PosNr");
    }
    EXPECT_TRUE(doc);
    EXPECT_TRUE(pos);

    auto* objects = d.findChild<QListWidget*>("objects");
    ASSERT_TRUE(objects);
    int title = -1;
    for (int i = 0; i < objects->count(); ++i)
        if (objects->item(i)->text().endsWith("pTTitelS1")) title = i;
    // The row found here later indexes back.objects, so the list has to keep the order of the
    // layout's objects.
    ASSERT_GE(title, 0);
    objects->setCurrentRow(title);
    auto* x = d.findChild<QLineEdit*>("x");
    EXPECT_EQ(x->text(), "20");
    x->setText("35");
    d.findChild<QLineEdit*>("value")->setText("\"Offerte \" & vDokNr");
    QTest::mouseClick(d.findChild<QToolButton*>("apply"), Qt::LeftButton);
    ASSERT_TRUE(d.save()) << d.lastError();
    Layout back;
    std::string err;
    ASSERT_TRUE(loadLayout(file, back, err)) << err;
    EXPECT_EQ(back.objects[title].x.source(), "35");
    EXPECT_EQ(back.objects[title].value.source(), "\"Offerte \" & vDokNr");

    // An unclosed parenthesis is no expression; the message must begin with the field at fault,
    // which rfind at position 0 tests.
    d.findChild<QLineEdit*>("y")->setText("(1 +");
    EXPECT_FALSE(d.applyEdit());
    EXPECT_EQ(d.lastError().rfind("y:", 0), 0u) << d.lastError();
    const std::filesystem::path samples = REPORT_SAMPLES_DIR;
    std::filesystem::create_directories(samples);
    d.grab().save(QString::fromStdString((samples / "designer.png").string()));
}
