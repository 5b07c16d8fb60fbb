// The article list print dialog by clicks: the range edits follow "all", a range by number is
// printed into the preview and exported to PDF.
#include "RegionalScope.h"
#include "TenantSetup.h"

#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "masterdata/Artikel.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "foundationui/DialogPlacement.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/report/PreviewWindow.h"
#include "printing/TpFrmArtListe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class TpFrmArtListeTest : public ::testing::Test {
protected:
    void SetUp() override {
        t = testenv::setUpTenant();
        JoxAppData();
        fs::remove(os::toHostPath(JoxAppData::FilePath()));
        const fs::path resources = testenv::fixture("../../resources");
        fs::copy(resources / "Sprache", t.root / "prog" / "Sprache", fs::copy_options::recursive);
        fs::copy(resources / "Listen", t.root / "prog" / "Listen", fs::copy_options::recursive);
        JoxMessage::SetPresenter([this](const JoxMessage::Request& r) {
            shown.push_back(r.text);
            return 1;
        });
        db::Connection c;
        ASSERT_TRUE(c.open(t.data / "Kataloge" / "Katalog.3db", db::OpenMode::CreateIfMissing));
        ASSERT_TRUE(c.exec("CREATE TABLE JoxTable (KT_KATNR TEXT, KT_KATNAME TEXT, KT_KATTYP INTEGER, KT_KATARCHIV "
                           "INTEGER, PRIMARY KEY (KT_KATNR))"));
        ASSERT_TRUE(c.exec("INSERT INTO JoxTable VALUES ('100', 'Sanitaer', 0, 0)"));
        artikel::ArtikelKatalog k("100");
        for (const auto& [nr, text] : {std::pair{"10", "Kugelhahn"}, {"20", "Siphon"}, {"30", "Spuelkasten"}}) {
            artikel::Artikel a;
            a.artnr1 = nr;
            a.suchtxt = text;
            a.arttxt = text;
            a.spalten[0] = {"Material", "Stk", 0, 12.5, 0};
            ASSERT_TRUE(k.Speichere(a, {})) << k.Fehler();
        }
        artikel::aAktKatInt = "100";
    }
    void TearDown() override {
        JoxMessage::SetPresenter({});
        artikel::aAktKatInt.clear();
        testenv::tearDownTenant();
    }
    testenv::TenantFolders t;
    RegionalScope swiss{".", "'"};
    std::vector<std::string> shown;
};

TEST_F(TpFrmArtListeTest, RangeByNumberIntoThePreviewAndPdf) {
    TpFrmArtDrucken1 d;
    d.show();
    EXPECT_EQ(d.pPKatalog->text(), "100    Sanitaer");
    EXPECT_TRUE(d.pCBAllePos->isChecked());
    EXPECT_FALSE(d.pEvon->isEnabled());
    QTest::mouseClick(d.pCBAllePos, Qt::LeftButton);
    ASSERT_TRUE(d.pEvon->isEnabled());
    QTest::keyClicks(d.pEvon, "20");
    QTest::keyClicks(d.pEbis, "30");
    const fs::path pdf = t.root / "Artikel.pdf";
    bool exported = false;
    auto* timer = new QTimer(&d);
    QObject::connect(timer, &QTimer::timeout, timer, [&] {
        if (auto* w = qobject_cast<report::PreviewWindow*>(QApplication::activeModalWidget())) {
            exported = w->exportTo("PDF", pdf);
            w->accept();
            timer->stop();
        }
    });
    timer->start(10);
    QTest::mouseClick(d.pBBDrucken, Qt::LeftButton);
    EXPECT_TRUE(exported);
    EXPECT_TRUE(shown.empty());
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    p.waitForFinished(60000);
    const std::string text = p.readAllStandardOutput().toStdString();
    EXPECT_NE(text.find("Siphon"), std::string::npos) << text;
    EXPECT_NE(text.find("Spuelkasten"), std::string::npos) << text;
    EXPECT_NE(text.find("12.50"), std::string::npos) << text;
    EXPECT_EQ(text.find("Kugelhahn"), std::string::npos) << text;

    // Another order empties the bounds; "all" greys them out again.
    QTest::mouseClick(d.pRBalpha, Qt::LeftButton);
    EXPECT_TRUE(d.pEvon->text().isEmpty());
    QTest::keyClicks(d.pEvon, "S");
    QTest::mouseClick(d.pCBAllePos, Qt::LeftButton);
    EXPECT_TRUE(d.pEvon->text().isEmpty());
    EXPECT_FALSE(d.pEbis->isEnabled());
}

TEST_F(TpFrmArtListeTest, DesignerOpensOurLayout) {
    std::string title;
    bool loaded = false;
    SetDialogShowHook([&](QDialog* dlg) {
        if (auto* designer = qobject_cast<report::LayoutDesigner*>(dlg)) {
            title = designer->windowTitle().toStdString();
            loaded = designer->loaded();
        }
        return 0;
    });
    TpFrmArtDrucken1 d;
    d.show();
    QTest::mouseClick(d.pBBDesigner, Qt::LeftButton);
    SetDialogShowHook(nullptr);
    EXPECT_EQ(title, "Artikelliste");
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(shown.empty());
}

}  // namespace
