// Total 2 of a time-and-material invoice: with the print format of one merged list the totals sum the
// positions' second totals (price times quantity times factor, not rounded), a "%" row's factor a
// percentage as its row total takes it; the other formats sum the row totals as the grid shows them.
#include "AcceptanceRegie.h"

#include "ModalAnswers.h"

#include "conditions/TpTSKonditionen.h"
#include "documents/OpenDocument.h"
#include "foundationui/TpMessagefrm.h"
#include "platform/report/PreviewWindow.h"
#include "foundation/IniTexte.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/widgets/StringGrid.h"
#include "positions/PosiRaster.h"
#include "positions/TpTSPositionen.h"
#include "printing/TpFrmPrnDoku1folge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTimer>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

class Total2Walk : public RegieWalkBase {
protected:
    // The invoice's print in the chosen format (0 per report, 1 one merged list), exported.
    std::string printInFormat(int format) {
        const fs::path pdf = samplePdf("total2-format" + std::to_string(format));
        fs::remove(pdf);
        std::string stopped;
        whenModal([&, this](QWidget* m) {
            auto* d = qobject_cast<TpFrmPrnDoku1folge*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            ASSERT_TRUE(d->pCBFormat->isVisible());
            d->pCBFormat->setFocus();
            for (int i = 0; i < 4 && d->pCBFormat->currentIndex() != format; ++i)
                key(d->pCBFormat, d->pCBFormat->currentIndex() < format ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_EQ(d->pCBFormat->currentIndex(), format);
            answer(pdf, stopped);
            QTimer::singleShot(0, d, [d] { click(d->pBBok); });
        });
        click(window().pTBFormular);
        settle();
        expectModalsAnswered();
        EXPECT_EQ(stopped, "");
        return pdfText(pdf);
    }
    void answer(const fs::path& pdf, std::string& stopped) {
        whenModal([&, pdf, this](QWidget* m) {
            if (auto* preview = qobject_cast<report::PreviewWindow*>(m)) {
                EXPECT_TRUE(preview->exportTo("PDF", pdf)) << preview->lastError();
                QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
                return;
            }
            const std::string text = modal::shownText(m);
            QMetaObject::invokeMethod(m, qobject_cast<TpMessagefrm*>(m) ? "close" : "reject", Qt::QueuedConnection);
            if (text.find(IniTexte::Text("T_ZR01")) != std::string::npos) answer(pdf, stopped);
            else stopped = text;
        });
    }
};

// Rows of 12.34 each, rounded to 0.05 on the conditions tab: a work row of 12.35, and a surcharge
// row of 10 % of 12.34 shown as 1.25. Per report the invoice sums the rows as shown: VAT on 13.60,
// 14.70 to pay. The merged list sums the second totals, 12.34 and 1.234: VAT on 13.55 (13.574
// rounded), 14.65 to pay, on the invoice as on its slip, its total of the reports 13.55 too. The next
// print per report sums the rows again.
TEST_F(Total2Walk, TheMergedListSumsTheSecondTotalsWithTheSurchargeAsAPercentage) {
    start();
    newRegieDocument("RG-800", "Regie Total 2");
    invoiceTo("Rechnung", "000101");
    newReportOnTab("7.12.2026");
    openPositionsTab();
    widgets::StringGrid* g = window().pTSPositionen->pAdvSGPosiB;
    typePosition(1, "Zuschlag", "h", "1", "12.34");
    // F8 in the number column makes the row a surcharge row; its factor goes into the factor column.
    clickCell(g, posi::cPosNr, 1);
    key(g, Qt::Key_F8);
    settle();
    ASSERT_NE(g->cell(posi::cSpTxt, 1).find('%'), std::string::npos) << g->cell(posi::cSpTxt, 1);
    clickCell(g, posi::cRabatt, 1);
    type(g, "10");
    key(g, Qt::Key_Return);
    settle();
    typePosition(2, "Abdecken", "h", "1", "12.34");
    chooseTab(window().pTSKonditionen);
    QCheckBox* runden = window().pTSKonditionen->pCBrunden;
    if (!runden->isChecked()) click(runden);
    ASSERT_TRUE(runden->isChecked());
    openPositionsTab();
    EXPECT_EQ(plainAmount(g->cell(posi::cTotal, 1)), "1.25");
    EXPECT_EQ(plainAmount(g->cell(posi::cTotal, 2)), "12.35");

    auto expectDue = [](const std::string& text, const char* base, const char* due, const char* notDue) {
        EXPECT_TRUE(amounts(text).count(base)) << base << "\n" << text;
        EXPECT_TRUE(amounts(text).count(due)) << due << "\n" << text;
        EXPECT_FALSE(amounts(text).count(notDue)) << notDue << "\n" << text;
    };
    expectDue(printInFormat(0), "13.60", "14.70", "14.65");
    const std::string merged = printInFormat(1);
    expectDue(merged, "13.55", "14.65", "14.70");
    EXPECT_FALSE(amounts(merged).count("135.75")) << "the surcharge's factor taken as a multiple\n" << merged;
    // Its total of the reports is the base of its VAT: no total of the rounded rows beside it.
    EXPECT_FALSE(amounts(merged).count("13.60")) << merged;
    EXPECT_NE(merged.find(IniTexte::Text("T_2080")), std::string::npos) << merged;
    // The second totals were that print's: the document and its next print sum the rows again.
    EXPECT_EQ(plainAmount(window().pTSKonditionen->pAdvSGKond->cell(10, 0)), "13.60");
    expectDue(printInFormat(0), "13.60", "14.70", "14.65");
}

}  // namespace
}  // namespace acceptance
