#pragma once
// Where a row of the leaving table lives in the document window, and a number typed as the run's
// user types it: one place for every walk that types the table's values.
#include "LeavingTable.h"

#include "mainwindow/TpMainfrm.h"
#include "platform/os/Regional.h"
#include "platform/widgets/StringGrid.h"
#include "positions/PosiRaster.h"
#include "positions/Positionen.h"
#include "positions/TpTSPositionen.h"
#include "reports/TpTSAusmass.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <cctype>
#include <string>

namespace acceptance::leaving {

inline QWidget* RowControl(TpMainfrm& w, const Row& r) {
    return w.pPCDokument->findChild<QWidget*>(QString::fromStdString(r.widget));
}

inline widgets::StringGrid* RowGrid(TpMainfrm& w, const Row& r) {
    return qobject_cast<widgets::StringGrid*>(RowControl(w, r));
}

// The grid row of a cell's row: its key in the column that holds such keys (the measurement
// grid's line is its first); -1 when the grid does not show it.
inline int GridRowOf(TpMainfrm& w, const Row& r) {
    widgets::StringGrid* g = RowGrid(w, r);
    if (!g) return -1;
    if (g == w.pTSAusmass->pAdvSGAus) return 1;
    const int keyCol = g == w.pTSPositionen->pAdvSGPosiB ? posi::cPKey : 1;
    for (int i = 0; i < g->rowCount(); ++i)
        if (g->cell(keyCol, i) == r.key) return i;
    return -1;
}

// What the row's control shows: a cell's text (an open editor's), a box's tick as "1" or "0", a
// list's choice (its index where it takes no text), a group's chosen item.
inline std::string RowShows(TpMainfrm& w, const Row& r) {
    QWidget* c = RowControl(w, r);
    if (r.col >= 0) {
        widgets::StringGrid* g = RowGrid(w, r);
        const int at = GridRowOf(w, r);
        if (!g || at < 0) return "<no cell>";
        if (g->hasCheckBox(r.col, at)) return g->checkBoxState(r.col, at) ? "1" : "0";
        if (g->isEditing() && g->col() == r.col && g->row() == at) return g->editorText();
        if (g == w.pTSPositionen->pAdvSGPosiB && r.col == posi::cText) return posi::RtfNachText(g->cell(r.col, at));
        return g->shownText(r.col, at);
    }
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text().toStdString();
    if (auto* e = qobject_cast<QTextEdit*>(c)) return e->toPlainText().toStdString();
    if (auto* e = qobject_cast<QPlainTextEdit*>(c)) return e->toPlainText().toStdString();
    if (auto* box = qobject_cast<QComboBox*>(c))
        return box->isEditable() ? box->currentText().toStdString() : std::to_string(box->currentIndex());
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->isChecked() ? "1" : "0";
    if (auto* group = qobject_cast<QGroupBox*>(c)) {
        const auto items = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        for (int i = 0; i < items.size(); ++i)
            if (items[i]->isChecked()) return std::to_string(i);
    }
    return "<no control>";
}

// A number typed with its point written as the decimal sign of the run.
inline std::string TypedNumber(std::string v) {
    const std::string sign = os::processFormat().decimalSign;
    for (std::size_t at = v.find('.'); at != std::string::npos && !sign.empty(); at = v.find('.', at + sign.size())) {
        if (at == 0 || !std::isdigit(static_cast<unsigned char>(v[at - 1]))) break;
        v.replace(at, 1, sign);
    }
    return v;
}

// The value typed into a field as its user types it: clicked into, then over what it holds, or
// after it.
inline void TypeIntoField(QWidget* target, const std::string& value, Input input) {
    QTest::mouseClick(target, Qt::LeftButton);
    if (input == Input::After) {
        QTest::keyClick(target, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(target, QString::fromStdString(" " + value));
    } else {
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(target, QString::fromStdString(value));
    }
}

}  // namespace acceptance::leaving
