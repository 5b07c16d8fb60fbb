// The conditions tab worked as its user works it: typing into the grid, Enter and Tab, the
// switches, the discount-text picker and the clear-row button, over a document of a tenant.
#include "KondiTenant.h"
#include "ModalAnswers.h"

#include "conditions/ConditionTables.h"
#include "conditions/KondiEditieren.h"
#include "conditions/KondiService.h"
#include "conditions/Suchrabatt.h"
#include "conditions/TpTSBlindKond.h"
#include "conditions/TpTSKonditionen.h"
#include "conditions/Zahlungstext.h"
#include "editor/Basisdaten.h"
#include "editor/TpTSBasisdaten.h"
#include "editor/TpTSSchlusstxt.h"
#include "foundation/JoxAppData.h"
#include "documents/DocumentWindow.h"
#include "editor/DokuOeffnen.h"
#include "documents/OpenDocument.h"
#include "documents/Services.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/MessagePresenter.h"

#include <QApplication>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

namespace {
using namespace kondi;

double N(const std::string& s) { return JoxStrings::ToNumber(s, false); }

class ConditionsHost : public QWidget, public DocumentWindow {
public:
    explicit ConditionsHost(OpenDocument& d) {
        auto* l = new QVBoxLayout(this);
        pages = new QTabWidget(this);
        l->addWidget(pages);
        tab = new TpTSKonditionen(d);
        blind = new TpTSBlindKond(d);
        // The VAT choice's two items, as the main window lays them down.
        auto* group = tab->pRGMWSt;
        auto* items = new QVBoxLayout(group);
        exclusive = new QRadioButton(group);
        inclusive = new QRadioButton(group);
        items->addWidget(exclusive);
        items->addWidget(inclusive);
        exclusive->setChecked(true);
        pages->addTab(tab, "Konditionen");
        pages->addTab(blind, "Blind");
        basis = new TpTSBasisdaten(d);
        closing = new TpTSSchlusstxt(d);
        pages->addTab(basis, "Basisdaten");
        pages->addTab(closing, "Schlusstext");
        SetDocumentWindow(this);
        resize(1000, 700);
    }
    ~ConditionsHost() override { SetDocumentWindow(nullptr); }
    QWidget* Widget() override { return this; }
    QTabWidget* DocumentPages() override { return pages; }
    void ShowProjectBar(bool) override {}
    std::string ProjectCaption() const override { return {}; }
    void SetProjectCaption(const std::string&) override {}
    void ShowWorkReportPrint(bool) override {}
    bool NetworkDateShown() const override { return false; }
    void WaitPanelStopwatch() override {}
    bool ShowAusmassTab() override { return false; }
    void SetLiveSpelling(bool) override {}
    void ShowVatRates(const std::string&, const std::string&, bool) override {}
    bool Doku_oeffnen(int mode, int regie) override { return editor::Doku_oeffnen(mode, regie); }
    void SaveOpenDocument(int) override {}
    QTabWidget* pages = nullptr;
    TpTSKonditionen* tab = nullptr;
    TpTSBlindKond* blind = nullptr;
    QRadioButton *exclusive = nullptr, *inclusive = nullptr;
    TpTSBasisdaten* basis = nullptr;
    TpTSSchlusstxt* closing = nullptr;
};

class ConditionsEditing : public KondiTenant {
protected:
    void SetUp() override {
        KondiTenant::SetUp();
        ::Dokument().aKBezOrdner = "Proj";
        ::Dokument().aAliasDoku = "Doc1";
        ::Dokument().RegieModus = false;
        services::ResetHooks();
        modal = std::make_unique<modal::Answers>();
        modal->answerMessages(JoxMessage::kNo);
    }
    void TearDown() override {
        modal->expectAnswered();
        modal.reset();
        host.reset();
        services::ResetHooks();
        ::Dokument() = OpenDocument();
        RapportNrListe.clear();
        KondiTenant::TearDown();
    }
    void open() {
        host = std::make_unique<ConditionsHost>(::Dokument());
        host->show();
        Kondi_neu_berechnen_Hauptfenster();
        grid().setFocus();
        QApplication::processEvents();
    }
    widgets::StringGrid& grid() { return *host->tab->pAdvSGKond; }
    int block(int n) { return Blockzeile(AktiveKaskade().kond, n); }
    double endAmount() { return N(grid().cell(10, block(7))); }
    void type(int col, int row, const char* text) {
        grid().setCurrentCell(col, row);
        QTest::keyClicks(&grid(), text);
        QTest::keyClick(&grid(), Qt::Key_Return);
        QApplication::processEvents();
    }
    std::string kondi(const std::string& key, const std::string& column) {
        std::string v;
        if (!TpSQLitefrm::JoxSqlConnect_DB(30, doc.ordner, doc.alias)) return "<none>";
        db::DataSet d = TpSQLitefrm::connection().select("SELECT " + column + " FROM JoxKondi WHERE PKEY = ?", {{1, key}});
        v = d.ok() && !d.isEmpty() ? d.fieldByName(column).asString() : "<none>";
        TpSQLitefrm::CloseDataBase();
        return v;
    }
    std::unique_ptr<ConditionsHost> host;
    // The program's message windows, answered no (or OK), and dialogs.
    std::unique_ptr<modal::Answers> modal;
    const std::vector<std::string>& notices() const { return modal->texts(); }
};

TEST_F(ConditionsEditing, ADiscountTypedIntoTheGridLowersTheEndAmountAndIsStored) {
    posi("L", "Std", 1000, 0, "A");
    open();
    ASSERT_DOUBLE_EQ(endAmount(), 1000);
    const int a1 = block(2) + 1;
    type(2, a1, "Objektrabatt");
    type(3, a1, "10");
    EXPECT_DOUBLE_EQ(N(grid().cell(3, a1)), 10);
    EXPECT_DOUBLE_EQ(N(grid().cell(8, a1)), 100);  // the discount amount
    EXPECT_DOUBLE_EQ(N(grid().cell(10, block(3))), 900);  // Total 3
    EXPECT_DOUBLE_EQ(endAmount(), 900);
    EXPECT_DOUBLE_EQ(N(kondi("TA", "PRO01")), 10);
    EXPECT_EQ(kondi("TA", "TXT01"), "Objektrabatt");
    // Opened again, the document shows what was typed.
    Kondi_neu_berechnen_Hauptfenster();
    EXPECT_DOUBLE_EQ(endAmount(), 900);
    // A fixed amount in the second discount row comes off Total 3 as well.
    type(2, a1 + 1, "Treuerabatt");
    type(4, a1 + 1, "50");
    EXPECT_DOUBLE_EQ(endAmount(), 850);
    if (const char* shots = std::getenv("TESSARO_SHOTS"))
        host->grab().save(QString::fromStdString(std::string(shots) + "/conditions.png"));
}

// With several VAT rates a stored class-B rate of 0 shows the current rate of the VAT table.
TEST_F(ConditionsEditing, WithSeveralVatRatesAnUnsetClassBRateShowsTheCurrentOne) {
    ASSERT_TRUE(conditiontables::StoreVat({"7.7", "8.1", "2.5", "2.6", "", "", ""}));
    JoxAppData().WriteInteger("MWSTMehrere", "aktiv", true, 1);
    posi("L", "Std", 1000, 0, "A");
    posi("M", "kg", 100, 0, "B");
    exec("INSERT INTO JoxKondi (PKEY, PRO01, PRO02, PRO03) VALUES ('TT', 8.1, 0, 0)");
    open();
    const int t = block(5);
    EXPECT_DOUBLE_EQ(N(grid().cell(3, t + 1)), 8.1);
    EXPECT_DOUBLE_EQ(N(grid().cell(3, t + 2)), 2.6);
}

TEST_F(ConditionsEditing, NumberCellsDropLettersAndEnterWalksToTheNextEditableCell) {
    posi("L", "Std", 1000, 0, "A");
    open();
    const int a1 = block(2) + 1;
    type(3, a1, "1x2");
    EXPECT_DOUBLE_EQ(N(grid().cell(3, a1)), 12);
    // Enter in column 4 of the last discount row goes past the title row to the box of M1.
    const int lastDiscount = block(3) - 1;
    grid().setCurrentCell(4, lastDiscount);
    QTest::keyClick(&grid(), Qt::Key_Return);
    EXPECT_EQ(grid().row(), block(3) + 1);
    EXPECT_EQ(grid().col(), 5);
    // Tab from a cost-type percent without amount stays on an editable cell of the same row.
    grid().setCurrentCell(2, a1);
    QTest::keyClick(&grid(), Qt::Key_Tab);
    EXPECT_EQ(grid().row(), a1);
    EXPECT_EQ(grid().col(), 2);
}

TEST_F(ConditionsEditing, TheRoundingSwitchReTotalsAndIsStored) {
    posi("L", "Std", 100.03, 0, "A");
    open();
    EXPECT_NEAR(endAmount(), 100.03, 1e-9);
    host->tab->pCBrunden->click();
    EXPECT_TRUE(host->tab->pCBrunden->isChecked());
    EXPECT_NEAR(endAmount(), 100.05, 1e-9);
    EXPECT_EQ(kondi("TZ", "RUND"), "1");
    host->tab->pCBrunden->click();
    EXPECT_NEAR(endAmount(), 100.03, 1e-9);
    EXPECT_EQ(kondi("TZ", "RUND"), "0");
}

TEST_F(ConditionsEditing, TheDiscountTextPickerFillsTheCurrentRowOrRefusesBelowAGap) {
    posi("L", "Std", 1000, 0, "A");
    exec("CREATE TABLE IF NOT EXISTS JoxTable (RT_NR INTEGER, RT_TEXT TEXT, RT_PROZENT REAL, RT_FESTBETR REAL, PRIMARY KEY (RT_NR))");
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(5, "", ""));
    TpSQLitefrm::CreateTable(5);
    ASSERT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO JoxTable VALUES (1, 'Skonto Bau', 5, '')"));
    TpSQLitefrm::CloseDataBase();
    open();
    // The picker's first text chosen and OK.
    auto choose = [this] {
        modal->when([](QWidget* d) {
            auto* p = qobject_cast<TpFrmSuchRabatt*>(d);
            ASSERT_NE(p, nullptr) << d->metaObject()->className();
            p->pAdvSGRabatt2->setCurrentCell(1, 1);
            p->pBBokClick();
        });
    };
    const int a1 = block(2) + 1;
    grid().setCurrentCell(2, a1 + 1);  // below an empty discount row
    choose();
    host->tab->pLMSSuchRabTxt->click();
    modal->expectAnswered();
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_TRUE(grid().cell(2, a1 + 1).empty());
    choose();
    grid().setCurrentCell(2, a1);
    host->tab->pLMSSuchRabTxt->click();
    modal->expectAnswered();
    EXPECT_EQ(grid().cell(2, a1), "Skonto Bau");
    EXPECT_DOUBLE_EQ(endAmount(), 950);
    // The clear-row button empties the row and stores its block.
    grid().setCurrentCell(2, a1);
    host->tab->pBBZeidel->click();
    EXPECT_TRUE(grid().cell(2, a1).empty());
    EXPECT_DOUBLE_EQ(endAmount(), 1000);
    EXPECT_DOUBLE_EQ(N(kondi("TA", "PRO01")), 0);
}

TEST_F(ConditionsEditing, ThePayableUntilButtonPutsTheCaptionAndDueDateAtTheCursor) {
    JoxAppData().WriteString("Voreinst", "ZahlbarBis", true, "Zahlbar bis");
    RegisterDocumentEditor();
    open();
    host->basis->pEFakdat->setText("01.03.2024");  // no payment term stored: 30 days
    widgets::RichEdit& text = *host->closing->pLMDRESchlusstxt;
    text.setPlainText("Danke. ");
    text.moveCursor(QTextCursor::End);
    ZahlbarBis_einfuegen();
    EXPECT_EQ(text.plainText(), "Danke. Zahlbar bis: 31.03.2024");
}

TEST_F(ConditionsEditing, AutoRecalculationIsStoredAndSwitchesTheMeasurementPanels) {
    open();
    auto* measure = new QWidget;
    QWidget* panels[3];
    const char* names[] = {"pPanel51", "pPanel61", "pBGBrutto"};
    for (int i = 0; i < 3; ++i) {
        panels[i] = new QWidget(measure);
        panels[i]->setObjectName(names[i]);
    }
    host->pages->addTab(measure, "Ausmass");
    host->tab->pCBoxAutoNachrechnen->click();
    EXPECT_EQ(JoxAppData().ReadFloat("Ausmass", "Nachrechnen"), 1.0f);
    EXPECT_FALSE(panels[0]->isHidden());
    EXPECT_TRUE(panels[1]->isHidden());
    EXPECT_TRUE(panels[2]->isHidden());
    host->tab->pCBoxkeineAnteilsberechnung->setChecked(true);
    host->tab->pCBoxAutoNachrechnen->click();  // off while no shares are computed: all three hidden
    EXPECT_EQ(JoxAppData().ReadFloat("Ausmass", "Nachrechnen"), 0.0f);
    for (QWidget* p : panels) EXPECT_TRUE(p->isHidden());
}

TEST(ConditionsRules, WhichCellsOpenAnEditor) {
    TextRaster g;
    Raster_aufbauen(g, 0, {}, "MWST");
    const int at = Blockzeile(g, 2), mt = Blockzeile(g, 3), lt = Blockzeile(g, 4), tt = Blockzeile(g, 5),
              nt = Blockzeile(g, 6);
    g.setCell(7, 1, "500");
    struct Case {
        int row, col;
        bool can;
    } cases[] = {{0, 3, false},      {1, 3, true},       {1, 4, true},       {at, 2, false},  {at + 1, 2, true},
                 {at + 1, 4, true},  {at + 1, 5, false}, {mt + 1, 5, true},  {mt + 1, 3, false}, {mt + 3, 4, true},
                 {mt + 3, 3, false}, {lt + 1, 3, true},  {tt + 1, 3, false}, {nt + 1, 3, true}};
    for (const Case& c : cases)
        EXPECT_EQ(Kondi_Zelle_editierbar(g, c.row, c.col, false, false), c.can) << c.row << "/" << c.col;
    g.setCell(3, 1, "5");
    EXPECT_FALSE(Kondi_Zelle_editierbar(g, 1, 4, false, false));  // a percent refuses the amount
    g.setCell(3, 1, "");
    g.setCell(7, 1, "");
    EXPECT_FALSE(Kondi_Zelle_editierbar(g, 1, 4, false, false));  // nothing to discount
    int told = 0;
    EXPECT_FALSE(Kondi_Zelle_editierbar(g, nt + 1, 3, true, true, [&] { ++told; }));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(Kondi_Zelle_editierbar(g, nt + 1, 3, true, false, [&] { ++told; }));
    EXPECT_EQ(told, 1);
}

TEST(ConditionsRules, CostTypeRowsHiddenBeforeAPrint) {
    TextRaster g;
    Raster_aufbauen(g, 0, {}, "MWST");
    g.setCell(7, 1, "500");
    g.setCell(8, 1, "25");
    g.setCell(7, 2, "300");  // positions, no discount
    const std::vector<int> plain = Kondi_Druckzeilen(g, false);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), 1), 0);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), 2), 1);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), 0), 0);  // the title row stays
    const std::vector<int> all = Kondi_Druckzeilen(g, true);
    EXPECT_EQ(std::count(all.begin(), all.end(), 2), 0);  // printed while it has amounts
    EXPECT_EQ(std::count(all.begin(), all.end(), 3), 1);
}

TEST(ConditionsRules, KeysOfNumberCellsAndOtherCells) {
    TextRaster g;
    Raster_aufbauen(g, 0, {}, "MWST");
    const int at = Blockzeile(g, 2), lt = Blockzeile(g, 4);
    auto never = [](int, int) { return false; };
    struct Case {
        int row, col;
        char in, out;
    } cases[] = {{at + 1, 3, 'x', '\0'}, {at + 1, 3, '7', '7'}, {at + 1, 3, '-', '-'}, {at + 1, 3, '.', '.'},
                 {at + 1, 3, '\b', '\b'}, {at + 1, 2, 'x', 'x'}, {lt + 1, 3, 'x', 'x'}, {1, 2, 'x', '\0'}};
    for (const Case& c : cases) {
        char k = c.in;
        Kondi_Taste(g, c.row, c.col, k, '.', '\'', never);
        EXPECT_EQ(k, c.out) << c.row << "/" << c.col << " " << c.in;
    }
}

}  // namespace
