#pragma once
// Where a row of the leaving table lives in the document window, and a number typed as the run's
// user types it: one place for every walk that types the table's values.
#include "LeavingTable.h"

#include "mainwindow/TpMainfrm.h"
#include "platform/os/Regional.h"
#include "platform/widgets/StringGrid.h"
#include "positions/PosiRaster.h"
#include "positions/TpTSPositionen.h"
#include "reports/TpTSAusmass.h"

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

// A number typed with its point written as the decimal sign of the run.
inline std::string TypedNumber(std::string v) {
    const std::string sign = os::processFormat().decimalSign;
    for (std::size_t at = v.find('.'); at != std::string::npos && !sign.empty(); at = v.find('.', at + sign.size())) {
        if (at == 0 || !std::isdigit(static_cast<unsigned char>(v[at - 1]))) break;
        v.replace(at, 1, sign);
    }
    return v;
}

}  // namespace acceptance::leaving
