// The conditions tab of the demo offer worked as its user works it: typing into the grid, Enter and
// Tab, the switches, the discount-text picker and the clear-row button, the payable-until button of
// the closing text, and the measurement tab's automatic recalculation.
#include "AcceptanceTotals.h"

#include "conditions/ConditionTables.h"
#include "conditions/Suchrabatt.h"
#include "conditions/TpTSKonditionen.h"
#include "editor/TpTSBasisdaten.h"
#include "editor/TpTSSchlusstxt.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Paths.h"
#include "platform/widgets/RichEdit.h"
#include "reports/TpTSAusmass.h"

#include <QLineEdit>

#include <filesystem>

namespace acceptance {
namespace {

class ConditionsEditingWalk : public TotalsWalk {
protected:
    // A column of a stored conditions row of the open document.
    static std::string storedKondi(const std::string& key, const std::string& column) {
        std::string v = "<none>";
        if (TpSQLitefrm::JoxSqlConnect_DB(30, Dokument().aKBezOrdner, Dokument().aAliasDoku)) {
            db::DataSet d = TpSQLitefrm::connection().select("SELECT " + column + " FROM JoxKondi WHERE PKEY = ?", {{1, key}});
            if (d.ok() && !d.isEmpty()) v = d.fieldByName(column).asString();
        }
        TpSQLitefrm::CloseDataBase();
        return v;
    }
    double cell(int col, int row) { return amount(kond()->cell(col, row)); }
    // The discount text "Skonto Bau" (5 %) as the user entered it into the master list before.
    static void enterDiscountText() {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(5, "", ""));
        TpSQLitefrm::CreateTable(5);
        ASSERT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO JoxTable (RT_NR, RT_TEXT, RT_PROZENT) VALUES (1, 'Skonto Bau', 5)"));
        TpSQLitefrm::CloseDataBase();
    }
    // The total of a block's title row (column 10).
    double blockTotal(const char* key) { return kondAmount(10, key); }
};

// 10 % off the offer's 18'450.00 leaves 16'605.00 as Total 3; the typed row is stored and shown again
// when the offer is opened once more; 50.00 off in the next row come off Total 3 as well.
TEST_F(ConditionsEditingWalk, ADiscountTypedIntoTheGridLowersTheEndAmountAndIsStored) {
    openDocument("OF-001");
    showConditions();
    const double positions = amount(kond()->cell(10, 0));
    ASSERT_DOUBLE_EQ(positions, 18450.00) << kond()->cell(10, 0);
    const double endBefore = blockTotal("ET");
    const int a1 = kondRow("A1");
    ASSERT_GT(a1, 0);
    typeCell(kond(), 2, a1, "Objektrabatt");
    typeCell(kond(), 3, a1, "10");
    EXPECT_DOUBLE_EQ(cell(3, a1), 10);
    EXPECT_DOUBLE_EQ(cell(8, a1), 1845.00);  // the discount amount
    EXPECT_DOUBLE_EQ(blockTotal("MT"), 16605.00);
    const double endAfter = blockTotal("ET");
    EXPECT_LT(endAfter, endBefore);
    EXPECT_DOUBLE_EQ(amount(storedKondi("TA", "PRO01")), 10);
    EXPECT_EQ(storedKondi("TA", "TXT01"), "Objektrabatt");
    closeWindow();

    openDocument("OF-001");
    showConditions();
    EXPECT_EQ(kond()->cell(2, kondRow("A1")), "Objektrabatt");
    EXPECT_DOUBLE_EQ(blockTotal("MT"), 16605.00);
    EXPECT_DOUBLE_EQ(blockTotal("ET"), endAfter);
    typeCell(kond(), 2, kondRow("A1") + 1, "Treuerabatt");
    typeCell(kond(), 4, kondRow("A1") + 1, "50");
    EXPECT_DOUBLE_EQ(blockTotal("MT"), 16555.00);
}

// With several VAT rates a stored class-B rate of 0 shows the current rate of the VAT table.
TEST_F(ConditionsEditingWalk, WithSeveralVatRatesAnUnsetClassBRateShowsTheCurrentOne) {
    // The rates and the switch as the user set them in the VAT table and the settings before.
    ASSERT_TRUE(conditiontables::StoreVat({"7.7", "8.1", "2.5", "2.6", "", "", ""}));
    JoxAppData().WriteInteger("MWSTMehrere", "aktiv", true, 1);
    openDocument("OF-001");
    showConditions();
    const int t1 = kondRow("T1");
    ASSERT_GT(t1, 0);
    EXPECT_DOUBLE_EQ(cell(3, t1), 8.1);
    EXPECT_DOUBLE_EQ(cell(3, t1 + 1), 2.6);
}

TEST_F(ConditionsEditingWalk, NumberCellsDropLettersAndEnterWalksToTheNextEditableCell) {
    openDocument("OF-001");
    showConditions();
    const int a1 = kondRow("A1");
    ASSERT_GT(a1, 0);
    typeCell(kond(), 3, a1, "1x2");
    EXPECT_DOUBLE_EQ(cell(3, a1), 12);
    // Enter in column 4 of the last discount row goes past the title row to the box of M1.
    const int mt = kondRow("MT");
    clickGridCell(kond(), 4, mt - 1);
    key(QApplication::focusWidget() ? QApplication::focusWidget() : kond(), Qt::Key_Return);
    settle();
    EXPECT_EQ(kond()->row(), mt + 1);
    EXPECT_EQ(kond()->col(), 5);
    // Tab from a cost-type percent without amount stays on an editable cell of the same row.
    clickGridCell(kond(), 2, a1);
    key(QApplication::focusWidget() ? QApplication::focusWidget() : kond(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(kond()->row(), a1);
    EXPECT_EQ(kond()->col(), 2);
}

// A position of 1 x 0.03 below the demo's rows: the rounding switch rounds the end amount to
// 5 centimes and back, and is stored each time.
TEST_F(ConditionsEditingWalk, TheRoundingSwitchReTotalsAndIsStored) {
    openDocument("OF-001");
    const int r = firstEmptyRow();
    typeCell(posi(), posi::cMeh, r, "Stk");
    typeCell(posi(), posi::cMenge, r, "1");
    typeCell(posi(), posi::cPreis, r, dec("0.03"));
    setRounding(false);
    const double plain = blockTotal("ET");
    const auto centimes = [](double v) { return static_cast<long long>(v * 100 + (v < 0 ? -0.5 : 0.5)); };
    ASSERT_NE(centimes(plain) % 5, 0) << plain;
    EXPECT_EQ(storedKondi("TZ", "RUND"), "0");
    setRounding(true);
    const double rounded = blockTotal("ET");
    EXPECT_EQ(centimes(rounded) % 5, 0) << rounded;
    EXPECT_LE(std::abs(rounded - plain), 0.025 + 1e-9);
    EXPECT_EQ(storedKondi("TZ", "RUND"), "1");
    setRounding(false);
    EXPECT_DOUBLE_EQ(blockTotal("ET"), plain);
    EXPECT_EQ(storedKondi("TZ", "RUND"), "0");
}

// The discount text "Skonto Bau" (5 %) of the master list: refused below an empty discount row,
// taken into the first one; the clear-row button empties that row again and stores its block.
TEST_F(ConditionsEditingWalk, TheDiscountTextPickerFillsTheCurrentRowOrRefusesBelowAGap) {
    enterDiscountText();
    openDocument("OF-001");
    showConditions();
    TpTSKonditionen* tab = window().pTSKonditionen;
    const int a1 = kondRow("A1");
    ASSERT_GT(a1, 0);
    const double mtBefore = blockTotal("MT");
    // The picker's first text chosen and OK.
    const auto choose = [this] {
        whenModal([](QWidget* m) {
            auto* p = qobject_cast<TpFrmSuchRabatt*>(m);
            ASSERT_NE(p, nullptr) << m->metaObject()->className();
            clickCell(p->pAdvSGRabatt2, 1, 1);
            click(p->pBBok);
        });
    };
    std::string notice;
    clickGridCell(kond(), 2, a1 + 1);  // below an empty discount row
    choose();
    whenModal([&notice](QWidget* m) {
        notice = m->windowTitle().toStdString();
        QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
    });
    click(tab->pLMSSuchRabTxt);
    settle();
    expectModalsAnswered();
    EXPECT_FALSE(notice.empty());
    EXPECT_FALSE(messages().empty());
    EXPECT_TRUE(kond()->cell(2, a1 + 1).empty());
    clickGridCell(kond(), 2, a1);
    choose();
    click(tab->pLMSSuchRabTxt);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(kond()->cell(2, a1), "Skonto Bau");
    EXPECT_DOUBLE_EQ(blockTotal("MT"), mtBefore * 0.95);
    // The clear-row button empties the row and stores its block.
    clickGridCell(kond(), 2, a1);
    click(tab->pBBZeidel);
    settle();
    EXPECT_TRUE(kond()->cell(2, a1).empty());
    EXPECT_DOUBLE_EQ(blockTotal("MT"), mtBefore);
    EXPECT_DOUBLE_EQ(amount(storedKondi("TA", "PRO01")), 0);
}

// The discount-text picker left by "zurück", a text marked in it: nothing changes, on screen or in
// the working database, which is not even written.
TEST_F(ConditionsEditingWalk, ADiscountTextPickerLeftByBackChangesNothing) {
    enterDiscountText();
    openDocument("OF-001");
    showConditions();
    const int a1 = kondRow("A1");
    ASSERT_GT(a1, 0);
    clickGridCell(kond(), 2, a1);
    std::vector<std::string> shown;
    for (int r = 0; r < kond()->rowCount(); ++r)
        for (int c = 0; c < kond()->colCount(); ++c) shown.push_back(kond()->cell(c, r));
    const std::filesystem::path file =
        os::toHostPath(JoxPfade().DocumentDbPath(JoxStrings::CleanFileName(Dokument().aKBezOrdner), Dokument().aAliasDoku));
    const auto written = std::filesystem::last_write_time(file);
    whenModal([](QWidget* m) {
        auto* p = qobject_cast<TpFrmSuchRabatt*>(m);
        ASSERT_NE(p, nullptr) << m->metaObject()->className();
        clickCell(p->pAdvSGRabatt2, 1, 1);
        click(p->pBBzurueck);
    });
    click(window().pTSKonditionen->pLMSSuchRabTxt);
    settle();
    expectModalsAnswered();
    std::vector<std::string> after;
    for (int r = 0; r < kond()->rowCount(); ++r)
        for (int c = 0; c < kond()->colCount(); ++c) after.push_back(kond()->cell(c, r));
    EXPECT_EQ(after, shown);
    EXPECT_EQ(Dokument().KondiGeaendert, 0);
    EXPECT_TRUE(std::filesystem::last_write_time(file) == written) << "the working database was written";
}

// The invoice date 01.03.2024 and the demo's payment term of 30 days: the button puts the caption of
// the settings and the due date at the cursor of the closing text.
TEST_F(ConditionsEditingWalk, ThePayableUntilButtonPutsTheCaptionAndDueDateAtTheCursor) {
    openDocument("OF-001");
    showTab(window().pTSBasisdaten);
    QLineEdit* date = window().pTSBasisdaten->pEFakdat;
    click(date);
    key(date, Qt::Key_A, Qt::ControlModifier);
    type(date, "01.03.2024");
    showTab(window().pTSSchlusstxt);
    widgets::RichEdit* text = window().pTSSchlusstxt->pLMDRESchlusstxt;
    click(text);
    key(text, Qt::Key_End, Qt::ControlModifier);
    type(text, " ");
    click(window().pTSSchlusstxt->pSBZahlbarBis);
    settle();
    const std::string shown = text->plainText();
    const std::string caption = JoxAppData().ReadString("Voreinst", "ZahlbarBis", "");
    EXPECT_FALSE(caption.empty());  // the factory settings' caption
    const std::string want = caption + ": 31.03.2024";
    ASSERT_GE(shown.size(), want.size()) << shown;
    EXPECT_EQ(shown.substr(shown.size() - want.size()), want) << shown;
}

// "Auto Nachrechnen" on the measurement tab: stored, the so-far panel shown and the rest and
// document panels hidden; off while no shares are computed, all three hidden.
TEST_F(ConditionsEditingWalk, AutoRecalculationIsStoredAndSwitchesTheMeasurementPanels) {
    openDocument("OF-001");
    TpTSAusmass* measure = window().pTSAusmass;
    showTab(measure);
    TpTSKonditionen* switches = window().pTSKonditionen;
    QWidget* panels[] = {child<QWidget>(&window(), "pPanel51"), child<QWidget>(&window(), "pPanel61"),
                         child<QWidget>(&window(), "pBGBrutto")};
    for (QWidget* p : panels) ASSERT_NE(p, nullptr);
    if (switches->pCBoxAutoNachrechnen->isChecked()) click(switches->pCBoxAutoNachrechnen);
    for (QWidget* p : panels) EXPECT_TRUE(p->isVisible()) << p->objectName().toStdString();
    click(switches->pCBoxAutoNachrechnen);
    EXPECT_TRUE(switches->pCBoxAutoNachrechnen->isChecked());
    EXPECT_EQ(JoxAppData().ReadFloat("Ausmass", "Nachrechnen"), 1.0f);
    EXPECT_TRUE(panels[0]->isVisible());
    EXPECT_FALSE(panels[1]->isVisible());
    EXPECT_FALSE(panels[2]->isVisible());
    if (!switches->pCBoxkeineAnteilsberechnung->isChecked()) click(switches->pCBoxkeineAnteilsberechnung);
    click(switches->pCBoxAutoNachrechnen);  // off while no shares are computed: all three hidden
    EXPECT_EQ(JoxAppData().ReadFloat("Ausmass", "Nachrechnen"), 0.0f);
    for (QWidget* p : panels) EXPECT_FALSE(p->isVisible()) << p->objectName().toStdString();
}

}  // namespace
}  // namespace acceptance
