// The print dialog's address block and its ESR+ switch from the payment terms.
#include "PrintFixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QApplication>

#include "platform/widgets/StringGrid.h"

namespace {

class DialogControls : public PrintFixture {};

TEST(AdressBlock, LinesWithoutEmptyOnes) {
    struct Case {
        const char *first, *name, *extra, *line1, *line2, *plz, *town, *expected;
    } cases[] = {
        {"Anna", "Muster", "", "Weg 1", "", "8000", "Bern", "Anna Muster\r\nWeg 1\r\n8000 Bern"},
        {"   ", "Muster", "", "", "", "8000", "Bern", "Muster\r\n8000 Bern"},
        {"Anna", "Muster", "c/o Meier", "Weg 1", "Postfach", "", "Bern", "Anna Muster\r\nc/o Meier\r\nWeg 1\r\nPostfach\r\nBern"},
        {"", "Muster AG", "", "Weg 1", "", "", "", "Muster AG\r\nWeg 1\r\n"},
        {"", "", "", "", "", "", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TpFrmPrnDoku1folge::AdressBlock(c.first, c.name, c.extra, c.line1, c.line2, c.plz, c.town), c.expected);
}

TEST_F(DialogControls, EsrPlusFollowsACommaInThePaymentTerms) {
    for (const char* terms : {"30 Tage netto", "10 Tage 2%, 30 Tage netto"}) {
        SCOPED_TRACE(terms);
        host->basis->pCBZahlKond->clear();
        host->basis->pCBZahlKond->addItem(terms);
        auto d = open();
        const bool comma = std::string(terms).find(',') != std::string::npos;
        EXPECT_EQ(d->pCBoxEsrPlus->isChecked(), comma);
        EXPECT_EQ(JoxAppData().ReadBool("EZ", "ESR+", !comma), comma);
        d->close();
    }
}

}  // namespace

