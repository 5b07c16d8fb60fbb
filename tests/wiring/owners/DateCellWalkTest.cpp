// The date cell of a grid takes a date typed whole: the measurement lines of the demo offer, a date
// typed into a line's date cell by the keys (with dots, and as digits only) and Enter, is shown and
// stored as typed, never with a part of the date the cell opened with.
#include "OwnersWalk.h"

#include "reports/AusmassDaten.h"
#include "reports/TpTSAusmass.h"

#include <QDate>
#include <QDateEdit>

namespace acceptance {
namespace {

class DateCellWalk : public OwnersWalk {
protected:
    void openLines() {
        begin();
        openFromBrowser("OF-001");
        tab = window().pTSAusmass;
        chooseTab(tab);
        clickCell(tab->pAdvSGAusPos, 1, 2);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !tab->pTimerAusmass.isActive(); }));
        settle();
        lines = tab->pAdvSGAus;
    }
    std::string storedDate(int line) const {
        const std::string key = tab->pAdvSGAusPos->cell(TpTSAusmass::uKey, 2);
        const ausmass::Doc doc{::Dokument().aKBezOrdner, ::Dokument().aAliasDoku};
        const std::vector<ausmass::Zeile> z = ausmass::LoadLines(doc, key);
        return static_cast<std::size_t>(line - 1) < z.size() ? z[static_cast<std::size_t>(line - 1)].ausdat : "<no line>";
    }
    // A date none of whose parts is today's or the date the cell opens with.
    static QDate typedDate(int shift) {
        const QDate today = QDate::currentDate();
        const int day = today.day() <= 14 ? 21 + shift : 3 + shift;
        const int month = today.month() <= 6 ? 9 + shift : 2 + shift;
        return QDate(today.year() - 2 - shift, month, day);
    }
    TpTSAusmass* tab = nullptr;
    widgets::StringGrid* lines = nullptr;
};

TEST_F(DateCellWalk, ADateTypedIntoTheDateCellIsTakenWhole) {
    openLines();
    struct Case {
        const char* form;
        QDate date;
        std::string typed;
    };
    const QDate a = typedDate(0), b = typedDate(1);
    const Case cases[] = {{"with dots", a, a.toString("dd.MM.yyyy").toStdString()},
                          {"digits only", b, b.toString("ddMMyyyy").toStdString()}};
    int line = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // The line's first dimension makes it a line of its own, then its date cell.
        lines->setFocus();
        ASSERT_TRUE(lines->moveTo(TpTSAusmass::aA, line));
        type(lines, "2");
        key(lines, Qt::Key_Return);
        settle();
        lines->setFocus();
        ASSERT_TRUE(lines->moveTo(TpTSAusmass::aDatum, line));
        type(lines, c.typed);
        ASSERT_TRUE(lines->isEditing());
        ASSERT_NE(qobject_cast<QDateEdit*>(lines->editorWidget()), nullptr);
        key(lines, Qt::Key_Return);
        settle();
        EXPECT_EQ(lines->cell(TpTSAusmass::aDatum, line), c.date.toString("dd.MM.yyyy").toStdString());
        EXPECT_EQ(storedDate(line), c.date.toString("yyyy.MM.dd").toStdString());
        ++line;
    }
}

}  // namespace
}  // namespace acceptance
