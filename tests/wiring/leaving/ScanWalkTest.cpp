// The walk's table holds every control of the document window that takes a value: the window's
// tabs are scanned as the program shows them, and a control that takes a value and has no row in
// the table (nor a reason to be left out) fails here, so a grid column or a field added later cannot
// be forgotten by the walk.
#include "LeavingTable.h"
#include "LeavingWalk.h"

#include "reports/TpTSAusmass.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <map>
#include <set>

namespace acceptance::leaving {
namespace {

// Controls left out of the walk, each with its reason.
const std::map<std::string, std::string> kLeftOut = {
    {"pLMDFontCBoxVortxt", "the format bar's font: it formats the text's selection, which the text's row stores"},
    {"pLMDFontSizeCBoxVortxt", "the format bar's size, as the font"},
    {"pLMDFontCBoxSchlusstxt", "the format bar's font, as the preface's"},
    {"pLMDFontSizeCBoxSchlusstxt", "the format bar's size, as the preface's"},
    {"pLMDFontCBoxDecktxt", "the format bar's font, as the preface's"},
    {"pLMDFontSizeCBoxDecktxt", "the format bar's size, as the preface's"},
    {"pLMDFontSizeComboBoxRaptxt", "the work report's format bar size, as the preface's"},
    {"pCBFont", "the positions' format bar font: it formats the open text"},
    {"pCBoxFontSize", "the positions' format bar size: it formats the open text"},
    {"pCBallePos", "a switch of the settings (which positions the measurement lists), written when clicked"},
    {"pCBoxFormel", "a switch of the settings (new lines as formulas), written when clicked"},
    {"pCBoxkeineAnteilsberechnung", "a switch of the settings (no shares shown), written when clicked"},
    {"pCBoxAutoNachrechnen", "a switch of the settings, written when clicked; the walk's automatic-mode row turns it"},
};

// A cell's place in the table: the grid and column, and for the conditions the block of its row
// (every row of a block is one class; the quantity and graduated discount rows each their own).
std::string CellKey(const std::string& grid, int col, const std::string& rowKey) {
    std::string key = grid + ":" + std::to_string(col);
    if (grid == "pAdvSGKond") key += ":" + (rowKey.rfind("M", 0) == 0 ? rowKey : rowKey.substr(0, 1));
    return key;
}

class Scan : public LeavingWalk {
protected:
    // Inside a grid (its editor, its search line) or a composite control (a combo's line).
    static bool part(QWidget* w, QWidget* page) {
        for (QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
            if (qobject_cast<widgets::StringGrid*>(p) || qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p))
                return true;
        return false;
    }

    // The controls of the page that take a value, as the user sees the page.
    void collect(QWidget* page, std::map<std::string, std::string>& found) {
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&window()) || !w->isEnabled() || part(w, page)) continue;
            const std::string name = w->objectName().toStdString();
            const std::string where = page->objectName().toStdString();
            if (auto* g = qobject_cast<widgets::StringGrid*>(w)) {
                for (int c = g->fixedCols(); c < g->colCount(); ++c) {
                    if (g->isColumnHidden(c) || g->colWidth(c) <= 0) continue;
                    for (int r = g->fixedRows(); r < std::min(g->rowCount(), 40); ++r) {
                        bool can = g->options().editing;
                        if (g->onCanEditCell) g->onCanEditCell(c, r, can);
                        // A button cell (the row's article search) holds no value.
                        if (can && !g->hasButton(c, r)) found[CellKey(name, c, g->cell(1, r))] = where;
                    }
                }
                continue;
            }
            bool takes = false;
            if (auto* e = qobject_cast<QLineEdit*>(w)) takes = !e->isReadOnly();
            else if (auto* e = qobject_cast<QTextEdit*>(w)) takes = !e->isReadOnly();
            else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) takes = !e->isReadOnly();
            else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) takes = !s->isReadOnly();
            else takes = qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
            if (!takes) continue;
            // A choice of a group is the group's.
            std::string key = name;
            if (qobject_cast<QRadioButton*>(w))
                if (auto* group = qobject_cast<QGroupBox*>(w->parentWidget()); group && !group->objectName().isEmpty())
                    key = group->objectName().toStdString();
            EXPECT_FALSE(key.empty()) << "a " << w->metaObject()->className() << " without a name on " << where;
            found[key] = where;
        }
    }

    void everyTab(std::map<std::string, std::string>& found) {
        QTabWidget* pages = window().pPCDokument;
        for (int i = 0; i < pages->count(); ++i) {
            if (!pages->isTabVisible(i)) continue;
            tab(pages->widget(i));
            // The address panels take the print boxes and window buttons of the header when shown.
            QApplication::processEvents();
            // The measurement lines of a position that is measured.
            if (pages->widget(i) == window().pTSAusmass) {
                TpTSAusmass* a = window().pTSAusmass;
                clickCell(a->pAdvSGAusPos, 1, 2);
                until([a] { return !a->pTimerAusmass.isActive(); });
                ASSERT_EQ(a->pAdvSGAusPos->cell(TpTSAusmass::uPosNr, a->pAdvSGAusPos->row()), "1.1");
            }
            collect(pages->widget(i), found);
        }
    }
};

TEST_F(Scan, EveryControlOfTheDocumentWindowThatTakesAValueHasARowInTheWalk) {
    begin();
    std::map<std::string, std::string> found;
    open("OF-001");
    everyTab(found);
    // The work-report tab is a time-and-material document's.
    newRegieDocument("RG-SCAN", "Regie Scan");
    newReportOnTab("1.3.2024");
    everyTab(found);

    std::set<std::string> rows;
    for (const Row& r : Table()) {
        rows.insert(r.col < 0 ? r.widget : CellKey(r.widget, r.col, r.key));
        // Every row names a control the window has.
        EXPECT_NE(window().pPCDokument->findChild<QWidget*>(QString::fromStdString(r.widget)), nullptr) << r.widget;
    }
    for (const auto& [key, page] : found)
        EXPECT_TRUE(rows.count(key) || kLeftOut.count(key))
            << key << " on " << page << " takes a value and has no row in the walk's table";
    // A control left out that the window no longer has is no reason any more.
    for (const auto& [key, reason] : kLeftOut) EXPECT_TRUE(found.count(key)) << key << " (" << reason << ") is not shown";
}

}  // namespace
}  // namespace acceptance::leaving
