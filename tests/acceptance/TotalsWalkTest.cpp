// Totals a user can trust, walked on the demo offer: the conditions tab's rounding box and VAT
// choice reach the positions, bracketed rows stay out of every sum, the exclusive-price button
// takes the document's VAT rows, the conditions keep what the grid does not show, and the worked
// cascade from 900.00 to 990.00 is on the tab and on the print alike.
#include "AcceptanceTotals.h"

#include <QTextBlock>
#include <QTextDocument>

#include <cmath>
#include <cstdlib>

#include "platform/os/Regional.h"
#include "platform/widgets/RtfQt.h"
#include "positions/TpPosiPicker.h"

namespace acceptance {
namespace {

using posi::cFall;
using posi::cKeTyp;
using posi::cMeh;
using posi::cMenge;
using posi::cPreis;
using posi::cText;
using posi::cTotal;

class Totals : public TotalsWalk {
protected:
    // A row typed below the demo's rows: unit, quantity and price; its grid row.
    int typeRow(const std::string& unit, const std::string& qty, const std::string& price) {
        const int r = firstEmptyRow();
        typeCell(posi(), cMeh, r, unit);
        typeCell(posi(), cMenge, r, qty);
        typeCell(posi(), cPreis, r, price);
        return r;
    }
    // Two hours of cost type S below the demo's rows: the conditions tab gets its row K0.
    int typeCostTypeRow() {
        showPositions();
        const int r = firstEmptyRow();
        typeCell(posi(), cKeTyp, r, "S");
        typeCell(posi(), cMeh, r, "Std");
        typeCell(posi(), cMenge, r, "2");
        typeCell(posi(), cPreis, r, "80");
        showConditions();
        return r;
    }
    // The thousands separator and decimal sign of every grouped amount of a print.
    static std::set<std::string> numberFormats(const std::string& printed) {
        static const std::regex grouped(R"((\d{1,3})([^\d\s])\d{3}([.,])\d{2}(?!\d))");
        std::set<std::string> formats;
        for (auto it = std::sregex_iterator(printed.begin(), printed.end(), grouped); it != std::sregex_iterator(); ++it)
            formats.insert((*it)[2].str() + (*it)[3].str());
        return formats;
    }
    // The text of a print of the open document ("" when it failed).
    std::string printedText(const std::string& name) {
        const std::filesystem::path pdf = print(name);
        EXPECT_FALSE(pdf.empty()) << name;
        return pdf.empty() ? std::string() : text(pdf);
    }
    // The stored block row of the conditions: its column's value.
    static double storedKondi(const std::string& key, const std::string& column) {
        double v = -1;
        if (TpSQLitefrm::JoxSqlConnect_DB(30, ::Dokument().aKBezOrdner, ::Dokument().aAliasDoku)) {
            db::DataSet d = TpSQLitefrm::connection().select("SELECT " + column + " FROM JoxKondi WHERE PKEY = ?1", {{1, key}});
            if (d.ok() && !d.isEmpty()) v = d.fieldByName(column).asFloat();
        }
        TpSQLitefrm::CloseDataBase();
        return v;
    }
};

TEST_F(Totals, TheRoundingBoxReachesTheRowTotalsTheLabelAndTheStoredRows) {
    openDocument("OF-001");
    setRounding(true);
    showPositions();
    const int r = typeRow("Stk", "3", dec("1.23"));
    EXPECT_DOUBLE_EQ(amount(posi()->cell(cTotal, r)), 3.70) << posi()->cell(cTotal, r);
    EXPECT_EQ(storedOfRow("TOTAL", r), "3.7");
    EXPECT_DOUBLE_EQ(labelAmounts(totalLabel()).at(0), 18453.70) << totalLabel();
    showConditions();
    EXPECT_DOUBLE_EQ(amount(kond()->cell(10, 0)), 18453.70) << kond()->cell(10, 0);

    // Unticked: the grid, the label and the stored row in steps of 0.01.
    setRounding(false);
    showPositions();
    EXPECT_DOUBLE_EQ(amount(posi()->cell(cTotal, r)), 3.69) << posi()->cell(cTotal, r);
    EXPECT_EQ(storedOfRow("TOTAL", r), "3.69");
    EXPECT_DOUBLE_EQ(labelAmounts(totalLabel()).at(0), 18453.69) << totalLabel();
    showConditions();
    EXPECT_DOUBLE_EQ(amount(kond()->cell(10, 0)), 18453.69) << kond()->cell(10, 0);
}

TEST_F(Totals, TheTotalLabelShowsTheAmountWithVatWhilePricesAreExclusive) {
    openDocument("OF-001");
    setRounding(false);
    setVatMode(0);
    showPositions();
    EXPECT_NE(totalLabel().find("    /    "), std::string::npos) << totalLabel();
    EXPECT_EQ(labelAmounts(totalLabel()), (std::vector<double>{18450.00, 19944.45})) << totalLabel();
    setVatMode(1);
    showPositions();
    EXPECT_EQ(labelAmounts(totalLabel()), (std::vector<double>{18450.00})) << totalLabel();
}

TEST_F(Totals, ABracketedRowStaysOutOfEverySumAfterTheRoundingBox) {
    openDocument("OF-001");
    showPositions();
    // Row 5 is the lump sum of 2'630.00: F10 brackets it.
    clickGridCell(posi(), cMenge, 5);
    key(posi(), Qt::Key_F10);
    settle();
    ASSERT_EQ(posi()->cell(cFall, 5), "4722");
    EXPECT_EQ(posi()->cell(cTotal, 5).front(), '(') << posi()->cell(cTotal, 5);
    EXPECT_EQ(storedOfRow("TOTAL", 5), "0");
    // The rounding box recomputes every row: the bracketed one stays bracketed, stored as 0.
    showConditions();
    click(roundingBox());
    settle();
    showPositions();
    EXPECT_EQ(posi()->cell(cTotal, 5).front(), '(') << posi()->cell(cTotal, 5);
    EXPECT_DOUBLE_EQ(amount(posi()->cell(cTotal, 5)), 2630.00);
    EXPECT_EQ(storedOfRow("TOTAL", 5), "0");
    EXPECT_DOUBLE_EQ(labelAmounts(totalLabel()).at(0), 15820.00) << totalLabel();
    showConditions();
    EXPECT_DOUBLE_EQ(amount(kond()->cell(10, 0)), 15820.00) << kond()->cell(10, 0);
}

// The demo's VAT table holds the old rate 7.7 for "A"; the document's VAT row says 8.1.
TEST_F(Totals, TheExclusivePriceButtonTakesTheRateOfTheDocumentsVatRow) {
    openDocument("OF-001");
    setRounding(false);
    showPositions();
    const int r = typeRow("Stk", "1", dec("108.10"));
    clickGridCell(posi(), cPreis, r);
    click(child<QToolButton>(window().pTSPositionen, "pLMDSBMWStex"));
    settle();
    EXPECT_DOUBLE_EQ(amount(posi()->cell(cPreis, r)), 100.00) << posi()->cell(cPreis, r);
    EXPECT_DOUBLE_EQ(amount(posi()->cell(cTotal, r)), 100.00) << posi()->cell(cTotal, r);
    EXPECT_EQ(storedOfRow("PREIS", r), "100");
    // A class-A row of 28.50: 26.36 without VAT.
    clickGridCell(posi(), cPreis, 2);
    click(child<QToolButton>(window().pTSPositionen, "pLMDSBMWStex"));
    settle();
    EXPECT_DOUBLE_EQ(amount(posi()->cell(cPreis, 2)), 26.36) << posi()->cell(cPreis, 2);
}

TEST_F(Totals, TheCostTypeBlockKeepsTheDiscountOfACostTypeWithoutPositions) {
    openDocument("OF-001");
    // A position of cost type S with a discount of 5 % on the conditions tab.
    const int r = typeCostTypeRow();
    ASSERT_GT(kondRow("K0"), 0);
    typeCell(kond(), 3, kondRow("K0"), "5");
    EXPECT_DOUBLE_EQ(storedKondi("TK", "PRO01"), 5);
    // The position goes: the cost type's row leaves the grid, its discount stays stored.
    showPositions();
    clickGridCell(posi(), cMenge, r);
    key(posi(), Qt::Key_F3);
    settle();
    showConditions();
    EXPECT_EQ(kondRow("K0"), -1);
    const int k1 = kondRow("K1");
    ASSERT_GT(k1, 0);
    typeCell(kond(), 3, k1, "2");
    EXPECT_DOUBLE_EQ(storedKondi("TK", "PRO02"), 2);
    EXPECT_DOUBLE_EQ(storedKondi("TK", "PRO01"), 5);
}

TEST_F(Totals, WithNetAndTotal2AFixedDiscountAfterTheFirstCountsAsTyped) {
    openDocument("OF-001");
    setRounding(false);
    showConditions();
    TpTSKonditionen* tab = window().pTSKonditionen;
    if (!tab->pCBoxNettoPos->isChecked()) click(tab->pCBoxNettoPos);
    if (!tab->pCBoxRabAbTot2->isChecked()) click(tab->pCBoxRabAbTot2);
    typeCell(kond(), 3, kondRow("A1"), "2");
    typeCell(kond(), 4, kondRow("A2"), "100");
    EXPECT_DOUBLE_EQ(amount(kond()->cell(8, kondRow("A1"))), 369.00);
    EXPECT_DOUBLE_EQ(amount(kond()->cell(8, kondRow("A2"))), 100.00) << kond()->cell(8, kondRow("A2"));
    typeCell(kond(), 4, kondRow("A2"), "150");
    EXPECT_DOUBLE_EQ(amount(kond()->cell(8, kondRow("A2"))), 150.00) << kond()->cell(8, kondRow("A2"));
    EXPECT_DOUBLE_EQ(kondAmount(10, "MT"), 18450.00 - 369.00 - 150.00);
}

TEST_F(Totals, ASubtotalRowTakesTheSubtotalFont) {
    openDocument("OF-001");
    showPositions();
    const int r = firstEmptyRow();
    clickGridCell(posi(), cText, r);
    whenModal([](QWidget* m) {
        QAbstractButton* level1 = nullptr;
        for (QAbstractButton* b : m->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && b->text().remove('&').trimmed() == "Z*") level1 = b;
        ASSERT_NE(level1, nullptr);
        QMetaObject::invokeMethod(level1, [level1] { level1->click(); }, Qt::QueuedConnection);
    });
    click(child<QToolButton>(window().pTSPositionen, "pLmdSBSummeH"));
    settle();
    expectModalsAnswered();
    ASSERT_EQ(posi()->cell(cMeh, r), "Z*");
    // [HauptZwischentotal Font]: Arial 10, bold.
    QTextDocument d;
    widgets::rtfToDocument(posi()->cell(cText, r), d);
    const QTextCharFormat f = d.begin().begin().fragment().charFormat();
    EXPECT_TRUE(f.fontFamilies().toStringList().contains("Arial")) << posi()->cell(cText, r);
    EXPECT_EQ(f.fontPointSize(), 10);
    EXPECT_EQ(f.fontWeight(), QFont::Bold);
    EXPECT_FALSE(f.fontUnderline());
}

// Two cost types with positions, a discount on one of them: the print has that one's row and
// not the other's, and the tab keeps the other hidden until its grid is built again.
TEST_F(Totals, ThePrintHidesTheCostTypeRowsWithoutDiscount) {
    openDocument("OF-001");
    typeCostTypeRow();
    const int k0 = kondRow("K0"), k1 = kondRow("K1");
    ASSERT_GT(k0, 0);
    ASSERT_GT(k1, 0);
    const std::string discounted = kond()->cell(2, k0), plain = kond()->cell(2, k1);
    ASSERT_FALSE(discounted.empty());
    ASSERT_FALSE(plain.empty());
    typeCell(kond(), 3, k0, "5");
    EXPECT_DOUBLE_EQ(kondAmount(8, "K0"), 8.00);
    EXPECT_FALSE(kond()->isRowHidden(kondRow("K1")));

    const std::filesystem::path pdf = print("offer-totals");
    ASSERT_FALSE(pdf.empty());
    const std::string printed = text(pdf);
    EXPECT_EQ(lineTotals(printed, discounted), std::vector<double>{8.00}) << printed;
    EXPECT_EQ(printed.find(plain), std::string::npos) << plain << "\n" << printed;
    EXPECT_FALSE(kond()->isRowHidden(kondRow("K0")));
    EXPECT_TRUE(kond()->isRowHidden(kondRow("K1")));
}

// The worked cascade: positions of 900.00, discounts of 5 % and 2 % (each from what the one above
// left, or both from Total 2), a surcharge of 10 %, VAT 8.1 % on top and a deduction of 6.35; in
// steps of 0.01 and of 0.05; the print's totals block as the tab; at last the VAT inside the prices.
TEST_F(Totals, TheWorkedCascadeFrom900To990OnTheTabAndOnThePrint) {
    openDocument("OF-001");
    setRounding(false);
    setVatMode(0);
    showPositions();
    typeCell(posi(), cMenge, 2, "10");   // 10 x 28.50
    typeCell(posi(), cMenge, 3, "5");    // 5 x 32.00
    typeCell(posi(), cMenge, 4, "1");    // 1 x 185.00
    typeCell(posi(), cPreis, 5, "270");  // the lump sum
    EXPECT_DOUBLE_EQ(labelAmounts(totalLabel()).at(0), 900.00) << totalLabel();

    showConditions();
    auto k = [&](int col, const char* key) { return amount(kond()->cell(col, kondRow(key))); };
    EXPECT_DOUBLE_EQ(amount(kond()->cell(10, 0)), 900.00);
    typeCell(kond(), 3, kondRow("A1"), "5");
    typeCell(kond(), 3, kondRow("A2"), "2");
    EXPECT_DOUBLE_EQ(k(8, "A1"), 45.00);
    EXPECT_DOUBLE_EQ(k(8, "A2"), 17.10);
    EXPECT_DOUBLE_EQ(k(10, "MT"), 837.90);
    // Both discounts from Total 2, and back.
    TpTSKonditionen* tab = window().pTSKonditionen;
    click(tab->pCBoxRabAbTot2);
    EXPECT_DOUBLE_EQ(k(8, "A2"), 18.00);
    EXPECT_DOUBLE_EQ(k(10, "MT"), 837.00);
    click(tab->pCBoxRabAbTot2);
    EXPECT_DOUBLE_EQ(k(10, "MT"), 837.90);
    typeCell(kond(), 3, kondRow("L1"), "10");
    EXPECT_DOUBLE_EQ(k(8, "L1"), 83.79);
    EXPECT_DOUBLE_EQ(k(10, "TT"), 921.69);
    EXPECT_DOUBLE_EQ(k(9, "T1"), 74.66);
    EXPECT_DOUBLE_EQ(k(10, "NT"), 996.35);
    typeCell(kond(), 4, kondRow("N1"), dec("6.35"));
    EXPECT_DOUBLE_EQ(k(10, "ET"), 990.00);
    // The print in steps of 0.01, then with both discounts from Total 2: each as its tab.
    const std::string cents = printedText("cascade-cents");
    EXPECT_EQ(lineTotals(cents, IniTexte::Text("T_625")), (std::vector<double>{900.00, 837.90, 921.69})) << cents;
    EXPECT_EQ(lineTotals(cents, "% von"), (std::vector<double>{45.00, 62.10, 83.79, 74.66})) << cents;
    EXPECT_EQ(lineTotals(cents, "Total SFr"), std::vector<double>{996.35}) << cents;
    EXPECT_EQ(lineTotals(cents, "Restanz"), std::vector<double>{990.00}) << cents;
    showConditions();
    click(tab->pCBoxRabAbTot2);
    ASSERT_DOUBLE_EQ(k(10, "MT"), 837.00);
    const std::vector<double> fromTotal2 = {900.00, 837.00, k(10, "TT")};
    const double fromTotal2Final = k(10, "ET");
    const std::string rab2 = printedText("cascade-from-total2");
    EXPECT_EQ(lineTotals(rab2, IniTexte::Text("T_625")), fromTotal2) << rab2;
    EXPECT_EQ(lineTotals(rab2, "% von").at(1), 63.00) << rab2;  // 45.00 + 18.00
    EXPECT_EQ(lineTotals(rab2, "Restanz"), std::vector<double>{fromTotal2Final}) << rab2;
    showConditions();
    click(tab->pCBoxRabAbTot2);
    ASSERT_DOUBLE_EQ(k(10, "MT"), 837.90);

    // In steps of 0.05.
    click(roundingBox());
    settle();
    EXPECT_DOUBLE_EQ(k(10, "MT"), 837.90);
    EXPECT_DOUBLE_EQ(k(8, "L1"), 83.80);
    EXPECT_DOUBLE_EQ(k(10, "TT"), 921.70);
    EXPECT_DOUBLE_EQ(k(9, "T1"), 74.65);
    EXPECT_DOUBLE_EQ(k(10, "NT"), 996.35);
    EXPECT_DOUBLE_EQ(k(10, "ET"), 990.00);

    // The print's totals block (checked at the end of the walk) against the tab it was printed from.
    const std::vector<double> tabSubtotals = {amount(kond()->cell(10, 0)), k(10, "MT"), k(10, "TT")};
    const double tabVat = k(9, "T1"), tabTotal = k(10, "NT"), tabFinal = k(10, "ET");
    const std::filesystem::path pdf = print("cascade");
    const std::string printed = pdf.empty() ? std::string() : text(pdf);

    // The VAT inside the prices: a fixed discount brings Total 5 to 108.10, whose VAT is 8.10 in brackets.
    showConditions();
    for (const char* key : {"L1", "N1"}) {
        clickGridCell(kond(), 2, kondRow(key));
        click(tab->pBBZeidel);
        settle();
    }
    typeCell(kond(), 4, kondRow("A3"), dec("729.80"));
    setVatMode(1);
    EXPECT_DOUBLE_EQ(k(10, "TT"), 108.10);
    EXPECT_EQ(kond()->cell(9, kondRow("T1")), dec("(8.10)"));
    EXPECT_DOUBLE_EQ(k(10, "ET"), 108.10);
    const std::string inclusive = printedText("cascade-vat-inclusive");
    // The end total is what is left after the fixed discount, the VAT inside it on the line below.
    EXPECT_EQ(lineTotals(inclusive, IniTexte::Text("T_625")).back(), 108.10) << inclusive;
    EXPECT_EQ(lineTotals(inclusive, "Total SFr"), std::vector<double>{108.10}) << inclusive;
    EXPECT_EQ(lineTotals(inclusive, " %").back(), 8.10) << inclusive;

    ASSERT_FALSE(pdf.empty());
    const std::vector<double> onPrint = amountsIn(printed);
    auto at = onPrint.begin();
    for (double v : {900.00, 45.00, 17.10, 837.90, 83.80, 921.70, 74.65, 990.00}) {
        const auto next = std::find(at, onPrint.end(), v);
        EXPECT_NE(next, onPrint.end()) << v << " is not on the print after the amounts before it:\n" << printed;
        if (next != onPrint.end()) at = next;
    }
    // Each subtotal line of the block says what the tab says is left after it.
    EXPECT_EQ(lineTotals(printed, IniTexte::Text("T_625")), tabSubtotals) << printed;
    EXPECT_EQ(lineTotals(printed, "% von"), (std::vector<double>{45.00, 62.10, 83.80, tabVat})) << printed;
    EXPECT_EQ(lineTotals(printed, "Total SFr"), std::vector<double>{tabTotal}) << printed;
    EXPECT_EQ(lineTotals(printed, "Restanz"), std::vector<double>{tabFinal}) << printed;
}

// A document invoiced in full before: the amount already invoiced brings Total 4 to 0, which
// stays 0 on the tab; a surcharge of 10 % and the VAT build on it, and the print says the same.
TEST_F(Totals, ATotal4OfZeroStaysZeroAndTheLaterTotalsBuildOnIt) {
    openDocument("OF-001");
    setRounding(false);
    setVatMode(0);
    showConditions();
    ASSERT_DOUBLE_EQ(kondAmount(10, "MT"), 18450.00);
    typeCell(kond(), 4, kondRow("M3"), "18450");
    typeCell(kond(), 3, kondRow("L1"), "10");
    EXPECT_DOUBLE_EQ(kondAmount(10, "LT"), 0.00) << kond()->cell(10, kondRow("LT"));
    EXPECT_DOUBLE_EQ(kondAmount(8, "L1"), 0.00) << kond()->cell(8, kondRow("L1"));
    EXPECT_DOUBLE_EQ(kondAmount(10, "TT"), 0.00) << kond()->cell(10, kondRow("TT"));
    EXPECT_DOUBLE_EQ(kondAmount(10, "NT"), 0.00) << kond()->cell(10, kondRow("NT"));
    EXPECT_DOUBLE_EQ(kondAmount(10, "ET"), 0.00) << kond()->cell(10, kondRow("ET"));

    const std::string printed = printedText("total4-zero");
    EXPECT_EQ(lineTotals(printed, "Total SFr"), std::vector<double>{0.00}) << printed;
    // Every subtotal after the amount already invoiced is 0, as on the tab.
    const std::vector<double> subtotals = lineTotals(printed, IniTexte::Text("T_625"));
    ASSERT_GE(subtotals.size(), 2u) << printed;
    EXPECT_EQ(subtotals.front(), 18450.00) << printed;
    for (std::size_t i = 1; i < subtotals.size(); ++i) EXPECT_EQ(subtotals[i], 0.00) << i << "\n" << printed;
}

// A fixed surcharge on a Total 4 of 0 has no base to share by: it is taxable all the same and
// carries the VAT of class A, the first VAT row, up to the final amount.
TEST_F(Totals, AFixedSurchargeOnATotal4OfZeroCarriesTheVatOfClassA) {
    openDocument("OF-001");
    setRounding(false);
    setVatMode(0);
    showConditions();
    typeCell(kond(), 4, kondRow("M3"), "18450");
    ASSERT_DOUBLE_EQ(kondAmount(10, "LT"), 0.00) << kond()->cell(10, kondRow("LT"));
    typeCell(kond(), 4, kondRow("L1"), "100");
    const double rate = kondAmount(3, "T1");
    ASSERT_GT(rate, 0) << kond()->cell(3, kondRow("T1"));
    const double vat = std::round(100 * rate) / 100;  // 100.00 at the rate, to the centime
    // The VAT row A: its base and its VAT; then Total 6 and the final amount.
    EXPECT_DOUBLE_EQ(kondAmount(4, "T1"), 100.00) << kond()->cell(4, kondRow("T1"));
    EXPECT_DOUBLE_EQ(kondAmount(9, "T1"), vat) << kond()->cell(9, kondRow("T1"));
    EXPECT_DOUBLE_EQ(kondAmount(10, "NT"), 100.00 + vat) << kond()->cell(10, kondRow("NT"));
    EXPECT_DOUBLE_EQ(kondAmount(10, "ET"), 100.00 + vat) << kond()->cell(10, kondRow("ET"));
}

// The demo offer's rows on the print: its title alone (no marker, no amounts), its subtotal in
// bold, every amount in the one number format of the program, and its position numbers until
// "Positionsnummern drucken" keeps them for the subtitle rows only.
TEST_F(Totals, TheOfferPrintsItsTitleAloneItsSubtotalInBoldAndItsPositionNumbersUntilTheBoxKeepsThemForSubtitles) {
    openDocument("OF-001");
    const std::string title = "Malerarbeiten Wohnhaus", position = "Decken streichen";
    auto titleLine = [&](const std::string& printed) {
        for (const std::string& line : linesWith(printed, title))
            if (line.find("Total") == std::string::npos && line.find("Seeweg") == std::string::npos) return line;
        return std::string("<no title line>");
    };
    auto startsWith = [](const std::string& line, const std::string& part) {
        const std::size_t first = line.find_first_not_of(' ');
        return first != std::string::npos && line.compare(first, part.size(), part) == 0;
    };

    const std::filesystem::path plain = print("offer-rows");
    ASSERT_FALSE(plain.empty());
    const std::string printed = text(plain);
    EXPECT_EQ(printed.find("T*"), std::string::npos) << printed;
    EXPECT_EQ(lineTotals(titleLine(printed), title), std::vector<double>{}) << titleLine(printed);
    EXPECT_EQ(lineTotals(printed, "Total " + title), std::vector<double>{18450.00}) << printed;
    bool bold = false;
    for (const std::string& t : boldTexts(plain)) bold = bold || plainAmount(t) == "18450.00";
    EXPECT_TRUE(bold) << "the subtotal's amount is not bold";
    ASSERT_EQ(linesWith(printed, position).size(), 1u) << printed;
    EXPECT_TRUE(startsWith(linesWith(printed, position)[0], "1.2 ")) << linesWith(printed, position)[0];

    EXPECT_EQ(numberFormats(printed), std::set<std::string>{"'."}) << printed;

    const std::filesystem::path numbered = print("offer-subtitle-numbers", [](TpFrmPrnDoku1folge& d) {
        QCheckBox* box = nullptr;
        for (QCheckBox* b : d.findChildren<QCheckBox*>())
            if (b->isVisible() && b->text() == QString::fromStdString(IniTexte::Text("T_871"))) box = b;
        ASSERT_NE(box, nullptr);
        ASSERT_FALSE(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        EXPECT_TRUE(box->isChecked());
    });
    ASSERT_FALSE(numbered.empty());
    const std::string subtitlesOnly = text(numbered);
    ASSERT_EQ(linesWith(subtitlesOnly, position).size(), 1u) << subtitlesOnly;
    EXPECT_TRUE(startsWith(linesWith(subtitlesOnly, position)[0], position)) << linesWith(subtitlesOnly, position)[0];
    EXPECT_EQ(lineTotals(subtitlesOnly, "Total " + title), std::vector<double>{18450.00}) << subtitlesOnly;
}

// On a host whose regional settings say "1.234,50" the program's copy starts from them: the
// positions, the subtotals, the carry and the totals block all print so.
class GermanHost : public Totals {
protected:
    // The host's settings before the program's first start lays down its copy.
    void SetUp() override {
        host_ = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
        ::setenv("LC_ALL", "de_DE.UTF-8", 1);
        Totals::SetUp();
    }
    void TearDown() override {
        Totals::TearDown();
        ::setenv("LC_ALL", host_.c_str(), 1);
    }
    std::string host_;
};

TEST_F(GermanHost, TheWholePrintTakesTheProgramsNumberFormat) {
    openDocument("OF-001");
    ASSERT_EQ(os::processFormat().decimalSign, ",");
    const std::string total = conditionsTotal();
    const std::filesystem::path pdf = print("offer-german");
    ASSERT_FALSE(pdf.empty());
    const std::string printed = text(pdf);
    EXPECT_EQ(numberFormats(printed), std::set<std::string>{".,"}) << printed;
    EXPECT_EQ(lineTotals(printed, IniTexte::Text("T_625")), std::vector<double>{18450.00}) << printed;
    EXPECT_TRUE(amounts(printed).count(total)) << total << "\n" << printed;
}

}  // namespace
}  // namespace acceptance
