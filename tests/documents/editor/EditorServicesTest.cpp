// What the main window offers the document tabs and the rest of the program, worked through the
// real window with a document opened from the browser: the tabs' help buttons, the wait panels'
// stopwatch, the catalogue connection, the backup-info dialog, the regional number values, the
// default sender, the address grid file and the address search.
#include "MainWindowTenant.h"

#include "conditions/Mwst.h"
#include "conditions/Textbau.h"
#include "editor/Suchadresse.h"
#include "documents/Werkzeuge.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxHelp.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/WebAddresses.h"
#include "mainwindow/MainMenu.h"
#include "platform/os/Paths.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include <fstream>

namespace {

class EditorServices : public MainWindowTenant {
protected:
    void TearDown() override {
        SetShellOpenHook({});  // the desktop's opener of web pages
        MainWindowTenant::TearDown();
    }
    std::unique_ptr<TpMainfrm> opened() {
        auto w = shownWindow(true);
        openFromBrowser(*w);
        return w;
    }
};

// Each tab's help button opens its topic's page of the online help.
TEST_F(EditorServices, TheHelpButtonsOfTheTabsOpenTheirTopics) {
    auto w = opened();
    std::vector<std::string> opened;
    SetShellOpenHook([&](const std::string& target) {
        opened.push_back(target);
        return true;
    });
    struct Case {
        QWidget* tab;
        const char* button;
        int topic;
    } const cases[] = {
        {w->pTSBasisdaten, "pLMDHilfeBasis", 36},         {w->pTSVortxt, "pLMDHilfeVorTxt", 38},
        {w->pTSPositionen, "pLMDHilfePositionen", 39},    {w->pTSKonditionen, "pLMDHilfeKondi", 42},
        {w->pTSSchlusstxt, "pLMDHilfeSchlussTxt", 45},    {w->pTSDeckblatt, "pLMDHilfeDeckblatt", 46},
        {w->pTSAdressen, "pLMDHilfeAdressen", 61},        {w->pTSRapport, "LMDSpeedButton5", 38},
        {w->pTSRapport, "pLMDHilfeRapKopf", 67},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto* b = c.tab->findChild<QToolButton*>(c.button);
        ASSERT_NE(b, nullptr);
        opened.clear();
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_EQ(opened.size(), 1u);
        const std::string page = JoxHelp().TopicPage(c.topic);
        EXPECT_EQ(opened[0].substr(opened[0].size() - page.size()), page);
        EXPECT_NE(opened[0].find("HILFE/html/"), std::string::npos) << opened[0];
    }
    w->pPCDokument->setCurrentWidget(w->pTSSchlusstxt);
    shot(w.get(), "closing-tab-help.png");
}

// With the general log on, a help page opened is logged with the tag "Hilfe ID", its topic and
// no value: the page's name is not part of the line.
TEST_F(EditorServices, AnOpenedHelpPageIsLoggedByItsTopicAlone) {
    auto w = opened();
    SetShellOpenHook([](const std::string&) { return true; });
    JoxAppData().WriteBool("Allgemein", "SchreibeLog", true, true);
    const std::filesystem::path log = os::toHostPath(JoxPfade().SystemTempPath() + "\\RududLog.txt");
    std::filesystem::remove(log);
    QTest::mouseClick(w->pTSBasisdaten->findChild<QToolButton*>("pLMDHilfeBasis"), Qt::LeftButton);
    auto trimmed = [](std::string l) {
        while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
        return l;
    };
    std::ifstream in(log, std::ios::binary);
    std::string line, helpLine;
    while (std::getline(in, line))
        if (line.rfind("Hilfe ID", 0) == 0) helpLine = trimmed(line);
    EXPECT_EQ(helpLine, trimmed(JoxLogfile::ActivityLine("Hilfe ID", "36", "")));
    EXPECT_EQ(helpLine.substr(helpLine.find_last_of(' ') + 1), "36");
}

// The second paint of a wait panel within 0.6 s holds its caller about half a second; one 0.7 s
// later does not.
TEST_F(EditorServices, TheWaitPanelStopwatchKeepsAPanelReadable) {
    auto w = shownWindow();
    QElapsedTimer t;
    w->WaitPanelStopwatch();
    t.start();
    w->WaitPanelStopwatch();
    EXPECT_GE(t.elapsed(), 450);
    w->WaitPanelStopwatch();
    QTest::qWait(700);
    t.restart();
    w->WaitPanelStopwatch();
    EXPECT_LT(t.elapsed(), 300);
}

// A catalogue without a file gets an empty one; the data set opens again with new SQL; a number
// that is no plain name is refused with "T_224".
TEST_F(EditorServices, TheCatalogueConnectionOpensReopensAndRefuses) {
    auto w = shownWindow();
    ASSERT_EQ(w->OpenCatalogueDatabase("77"), 1);
    EXPECT_TRUE(std::filesystem::exists(data / "Kataloge" / "ART_77.3db"));
    w->pSQLDSArt1->setCommandText("SELECT 1 AS N");
    ASSERT_TRUE(w->OpenCatalogueDataSet());
    w->pSQLDSArt1->setCommandText("SELECT 2 AS N UNION SELECT 3");
    ASSERT_TRUE(w->OpenCatalogueDataSet());
    EXPECT_EQ(w->pSQLDSArt1->recordCount(), 2u);
    EXPECT_EQ(w->pSQLDSArt1->fieldByName("N").asInteger(), 2);
    w->CloseCatalogueDatabase();
    EXPECT_FALSE(w->OpenCatalogueDataSet());
    std::string told;
    modal->when([&](QWidget* d) {
        auto* m = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(m, nullptr) << d->metaObject()->className();
        told = m->text().toStdString();
        QTest::mouseClick(m->buttons().front(), Qt::LeftButton);
    });
    EXPECT_EQ(w->OpenCatalogueDatabase("../x"), 0);
    modal->expectAnswered();
    EXPECT_EQ(told, IniTexte::Text("T_224") + " ../x");
    EXPECT_FALSE(std::filesystem::exists(data / "x.3db"));
}

TEST_F(EditorServices, TheBackupInfoShowsTheZipArchivesOfTheBackupFolder) {
    const std::filesystem::path folder = root / "Sicherung";
    std::filesystem::create_directories(folder);
    JoxAppData().WriteString("Rudud", "TagSichOrdner", true, os::toWindowsPath(folder));
    auto w = shownWindow();
    QStringList filters;
    std::string dir;
    modal->when([&](QWidget* d) {
        auto* f = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(f, nullptr) << d->metaObject()->className();
        filters = f->nameFilters();
        dir = f->directory().absolutePath().toStdString();
        f->close();
    });
    qobject_cast<QAction*>(mainsetup::Control(*w, "pMMenuSupportSucherungInfos"))->trigger();
    modal->expectAnswered();
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters[0].endsWith("(*.zip)")) << filters[0].toStdString();
    EXPECT_EQ(std::filesystem::path(dir), folder);
}

// The VAT-rate dialog reads the [intl] values of the regional settings when it opens.
TEST_F(EditorServices, TheVatRateDialogReadsTheRegionalNumberValues) {
    std::filesystem::create_directories(os::configFolder());
    std::ofstream(os::configFolder() / "regional.ini", std::ios::app)
        << "[intl]\r\niDigits=3\r\nsThousand='x\r\nsCurrency=CHFX\r\n";
    auto w = shownWindow();
    TpFrmMwst d(w.get());
    d.show();
    const RegionaleZahlen& r = RegionalNumberFormat();
    EXPECT_EQ(r.iDigits, 3);
    EXPECT_EQ(r.iLzero, 1);
    EXPECT_EQ(r.sThousand, "'");
    EXPECT_EQ(r.sDecimal, ",");
    EXPECT_EQ(r.sCurrency, "CHF");
}

// The sender panel's "Standard" stores the sender as the default; with an empty name nothing.
TEST_F(EditorServices, TheDefaultSenderButtonStoresTheSender) {
    auto w = opened();
    w->pPCDokument->setCurrentWidget(w->pTSAdressen);
    QApplication::processEvents();
    TpTSAdressen& a = *w->pTSAdressen;
    QToolButton* standard = w->pTSPositionen->pLMDSBStandard;
    ASSERT_TRUE(standard->isVisible());
    EXPECT_TRUE(a.pPanelAbsender->isAncestorOf(standard));
    shot(&a, "address-tab-sender.png");
    a.pEAName->clear();
    QTest::mouseClick(standard, Qt::LeftButton);
    EXPECT_EQ(JoxAppData().ReadString("Absender", "Name", ""), "Maler Muster AG");  // unchanged
    a.pEAAdrnr->setText("000042");
    a.pEAName->setText("Farben Meier");
    a.pEAOrt->setText("Thun");
    QTest::mouseClick(standard, Qt::LeftButton);
    const JoxAppData ad;
    EXPECT_EQ(ad.ReadInteger("Absender", "Nr", 0), 42);
    EXPECT_EQ(ad.ReadString("Absender", "Name", ""), "Farben Meier");
    EXPECT_EQ(ad.ReadString("Absender", "Ort", ""), "Thun");
}

// A double click on the debtor's postal code fills the panels from the document's address grid
// file; without the file nothing changes.
TEST_F(EditorServices, ADoubleClickOnTheDebtorsPostalCodeReadsTheAddressGridFile) {
    auto w = opened();
    w->pPCDokument->setCurrentWidget(w->pTSAdressen);
    QApplication::processEvents();
    TpTSAdressen& a = *w->pTSAdressen;
    Dokument().AdressenGeaendert = 0;
    QTest::mouseDClick(a.pEDPlz, Qt::LeftButton);
    EXPECT_EQ(a.pEDName->text(), "Keller");
    EXPECT_EQ(Dokument().AdressenGeaendert, 0);
    auto row = [](const char* key, const char* name) {
        std::vector<std::string> r(56);
        r[1] = key;
        r[17] = name;
        r[22] = " Thun ";
        std::string line;
        for (std::size_t i = 0; i < r.size(); ++i) line += (i ? "\t" : "") + r[i];
        return line + "\r\n";
    };
    std::ofstream(data / "Dokumente" / "P-1" / kAlias / (std::string("DOKa_") + kAlias + ".bin"))
        << "Kopf\r\n" + row("A4", "Kopie") + row("a1", "Klein") + row("A1", "Gross");
    QTest::mouseDClick(a.pEDPlz, Qt::LeftButton);
    EXPECT_EQ(a.pEDName->text(), "Gross");
    EXPECT_EQ(a.pEDOrt->text(), "Thun");
    EXPECT_EQ(a.pEZName->text(), "Kopie");
    EXPECT_EQ(Dokument().AdressenGeaendert, 1);
}

// The search lists one row per address below its heading, no blank row after them.
TEST_F(EditorServices, TheAddressSearchHasNoBlankRowBelowTheAddresses) {
    auto w = opened();
    int rows = 0;
    std::string last;
    modal->when([&](QWidget* d) {
        auto* s = qobject_cast<dokeditor::TpFrmSuchAdresse*>(d);
        ASSERT_NE(s, nullptr) << d->metaObject()->className();
        rows = s->pAdvSGAdressen->rowCount();
        last = s->pAdvSGAdressen->cell(1, rows - 1);
        s->close();
    });
    w->pPCDokument->setCurrentWidget(w->pTSAdressen);
    QApplication::processEvents();
    QTest::mouseClick(w->pTSAdressen->pSBDSuchtxt, Qt::LeftButton);
    modal->expectAnswered();
    EXPECT_EQ(rows, 2);  // the heading and the one address of the tenant
    EXPECT_FALSE(last.empty());
}

// The text-block number takes digits only.
TEST_F(EditorServices, TheTextBlockNumberTakesDigitsOnly) {
    auto w = shownWindow();
    TpFrmTextbau t(w.get());
    t.show();
    t.pETxtNr->setFocus();
    QTest::keyClicks(t.pETxtNr, "1a2-3.4x56");
    EXPECT_EQ(t.pETxtNr->text(), "12345");
}

// The cost analysis is offered in a time-and-material document or with the tenant's switch.
TEST_F(EditorServices, TheCostAnalysisButtonFollowsTheDocumentKindAndTheSwitch) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        JoxAppData().WriteBool("Allgemein", "KESchalter", true, on);
        auto w = opened();
        w->pPCDokument->setCurrentWidget(w->pTSKonditionen);
        QApplication::processEvents();
        EXPECT_EQ(w->pTSKonditionen->pBBKostAnalyse->isVisible(), on);
    }
}

}  // namespace
