/*
 * Shows a copy of the measurement tab's lines in a window of its own and inserts the ticked ones
 * back into the tab's line grid. Ausmasszeilen_holen fills the copy, tick and Markieren set the
 * marks, and Uebernehmen writes the marked lines at the tab's current line and saves them. The
 * copy does not follow later changes on the tab; it has to be fetched again. The tab is held by
 * reference and must outlive the window.
 */
#include "reports/TpFrmAusmass2Fenster.h"

#include <QApplication>
#include <QGridLayout>
#include <QStyle>

#include <algorithm>
#include <exception>

#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "positions/PosiAktiv.h"
#include "reports/TpTSAusmass.h"

namespace {
QString Txt(const char* key) { return QString::fromStdString(IniTexte::Text(key)); }
const QColor kMarkiert(232, 235, 244);
// The designed widths of the columns 0 to 10 of the lines' grid.
constexpr int kBreiten[] = {12, 16, 40, 70, 80, 80, 80, 65, 90, 92, 240};
}  // namespace

TpFrmAusmass2Fenster::TpFrmAusmass2Fenster(TpTSAusmass& tab, QWidget* parent) : QDialog(parent), tab_(tab) {
    setObjectName("pFrmAusmass2Fenster");
    setWindowTitle(Txt("T_1") + " " + Txt("T_1227"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(false);
    setMinimumHeight(400);
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(Txt("T_1474")), 0, 0);
    pPPosNr = new QLabel;
    pPPosNr->setObjectName("pPPosNr");
    l->addWidget(pPPosNr, 0, 1);
    pREPosTxt = new QPlainTextEdit;
    pREPosTxt->setObjectName("pREPosTxt");
    pREPosTxt->setReadOnly(true);
    pREPosTxt->setMaximumHeight(50);
    l->addWidget(pREPosTxt, 0, 2, 1, 3);
    pLMDCalendarEdit1 = new QDateEdit(QDate::currentDate());
    pLMDCalendarEdit1->setObjectName("pLMDCalendarEdit1");
    pLMDCalendarEdit1->setDisplayFormat("dd.MM.yyyy");
    l->addWidget(pLMDCalendarEdit1, 0, 5);
    pAdvSGAus2 = new widgets::StringGrid;
    pAdvSGAus2->setObjectName("pAdvSGAus2");
    l->addWidget(pAdvSGAus2, 1, 0, 1, 6);
    auto button = [&](QPushButton*& b, const char* name, const char* key, int col) {
        b = new QPushButton(Txt(key));
        b->setObjectName(name);
        l->addWidget(b, 2, col);
    };
    button(pBBmarkieren, "pBBmarkieren", "T_627", 0);
    button(pBBdemarkieren, "pBBdemarkieren", "T_1226", 1);
    button(pBSneuesAusmassholen, "pBSneuesAusmassholen", "T_1228", 2);
    pSBanderesDokument = new QToolButton;
    pSBanderesDokument->setObjectName("pSBanderesDokument");
    pSBanderesDokument->setText("...");
    pSBanderesDokument->setToolTip(Txt("T_1184"));
    l->addWidget(pSBanderesDokument, 2, 3);
    button(pBBok, "pBBok", "T_22", 4);
    button(pBBzurueck, "pBBzurueck", "T_7", 5);
    // Enter in the grid must not take lines over by accident.
    pBBok->setAutoDefault(false);
    pBBzurueck->setAutoDefault(false);

    // Number and text are read once, when the window is built. Uebernehmen reads the tab's current
    // row at the time of OK, so the labels keep naming the position the window was opened for.
    const int r = tab.pAdvSGAusPos->row();
    pPPosNr->setText(QString::fromStdString(tab.pAdvSGAusPos->cell(TpTSAusmass::uPosNr, r)));
    pREPosTxt->setPlainText(QString::fromStdString(tab.pAdvSGAusPos->cell(TpTSAusmass::uText, r)));

    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::close);
    connect(pSBanderesDokument, &QToolButton::clicked, this, [this] { Posi_Uebernahme_zeigen(this); });
    connect(pBBmarkieren, &QPushButton::clicked, this, [this] { Markieren(true); });
    connect(pBBdemarkieren, &QPushButton::clicked, this, [this] { Markieren(false); });
    connect(pBSneuesAusmassholen, &QPushButton::clicked, this, [this] { Ausmasszeilen_holen(); });
    // OK leaves the window open, so the same copy can be ticked again and taken over into another
    // position.
    connect(pBBok, &QPushButton::clicked, this, [this] {
        try {
            Uebernehmen();
        } catch (const std::exception& e) {
            JoxMessage::Show(1, 3, e.what(), 0, 0, 0, 0);
        }
    });
    pAdvSGAus2->onGetAlignment = [](int c, int r, Qt::Alignment& a) {
        a = (c >= 4 && c <= 8 && (r > 0 || c >= 4)) ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
    };
    pAdvSGAus2->onCheckBoxClick = [this](int, int row, bool state) { tick(row, state); };
    // Comes last because the fetch reads the margins of the layout built above.
    Ausmasszeilen_holen();
}

// The tick and the row colour are set together here, for clicks in the grid as well as for the two
// buttons.
void TpFrmAusmass2Fenster::tick(int row, bool an) {
    pAdvSGAus2->setCheckBoxState(1, row, an);
    pAdvSGAus2->setRowColor(row, an ? kMarkiert : QColor(Qt::white));
}

// Row r of the copy is row r of the tab, but the columns move one to the right because column 1
// holds the check box: source column 1 lands in 2 and source column 9 in 10. The check boxes are
// set anew, so earlier ticks are lost.
void TpFrmAusmass2Fenster::Ausmasszeilen_holen() {
    auto& g = *pAdvSGAus2;
    auto& src = *tab_.pAdvSGAus;
    g.clearCells();
    g.setColCount(14);
    g.setRowCount(std::max(150, src.rowCount()));
    g.setFixedRows(1);
    g.setFixedCols(1);
    for (int c = 0; c <= 10; ++c) g.setColWidth(c, kBreiten[c]);
    const char* keys[] = {"", "", "T_814", "T_802", "T_803", "T_804", "T_805", "T_383", "T_123", "T_812", "T_806"};
    for (int c = 2; c <= 10; ++c) {
        g.setCell(c, 0, IniTexte::Text(keys[c]));
        g.widenToTitle(c);
    }
    // As wide as the grid's columns with its frame and its scroll bar, the remarks included.
    int spalten = 0;
    for (int c = 0; c <= 10; ++c) spalten += g.colWidth(c);
    const QMargins rand = layout()->contentsMargins();
    setFixedWidth(std::max(770, spalten + 2 * g.frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + rand.left() +
                                    rand.right() + 4));
    for (int c = 11; c <= 13; ++c) g.hideColumn(c);
    // A row merged for a formula at an earlier fetch may now hold three separate values, so merged
    // cells are split before the rows are filled.
    for (int r = 1; r < g.rowCount(); ++r)
        for (int c = 1; c < 14; ++c)
            if (g.isMerged(c, r)) g.splitCells(g.mergeBase(c, r).first, r);
    if (!tab_.IsLine(1)) return;
    for (int r = 1; r < src.rowCount() && tab_.IsLine(r); ++r) {
        g.addCheckBox(1, r, false);
        g.setCell(2, r, src.cell(1, r));
        g.setCell(3, r, src.cell(2, r));
        // A formula is one text in source column 3; it gets columns 4 to 6 as one cell. The merge
        // also tells Uebernehmen later that the row is a formula.
        if (tab_.IsFormula(r)) {
            g.mergeCells(4, r, 3, 1);
            g.setCell(4, r, src.cell(3, r));
        } else {
            for (int c = 3; c <= 5; ++c) g.setCell(c + 1, r, src.cell(c, r));
        }
        for (int c = 6; c <= 9; ++c) g.setCell(c + 1, r, src.cell(c, r));
        g.setRowColor(r, Qt::white);
    }
    g.setCurrentCell(2, 1);
}

// Rows with an empty column 8 keep their state in both directions, so the unused rows below the
// lines get no tick.
void TpFrmAusmass2Fenster::Markieren(bool an) {
    for (int r = 1; r < pAdvSGAus2->rowCount(); ++r)
        if (!pAdvSGAus2->cell(8, r).empty()) tick(r, an);
}

void TpFrmAusmass2Fenster::Uebernehmen() {
    auto& dst = *tab_.pAdvSGAus;
    dst.hideEditor(true);
    int p = std::max(1, dst.row());
    // A current line that has a total stays above the new lines; one whose total is zero is pushed
    // down by them. With the current row 4, the lines go in at 5 in the first case and at 4 in the
    // second.
    if (JoxStrings::ToNumber(dst.cell(TpTSAusmass::aTotal, p), false) != 0) ++p;
    const std::string datum = pLMDCalendarEdit1->date().toString("dd.MM.yyyy").toStdString();
    // Running from the bottom up with a fixed p keeps the order: with rows 2 and 5 ticked and p =
    // 4, row 5 is inserted at 4, then row 2 at 4, which moves the former to 5.
    for (int r = pAdvSGAus2->rowCount() - 1; r >= 1; --r) {
        QApplication::processEvents();
        if (!pAdvSGAus2->hasCheckBox(1, r) || !pAdvSGAus2->checkBoxState(1, r)) continue;
        dst.insertRows(p, 1);
        dst.setCell(1, p, pAdvSGAus2->cell(2, r));
        dst.setCell(2, p, pAdvSGAus2->cell(3, r));
        if (pAdvSGAus2->isMerged(4, r)) {
            dst.mergeCells(3, p, 3, 1);
            dst.setCell(3, p, pAdvSGAus2->cell(4, r));
        } else {
            for (int c = 3; c <= 5; ++c) dst.setCell(c, p, pAdvSGAus2->cell(c + 1, r));
        }
        dst.setCell(6, p, pAdvSGAus2->cell(7, r));
        dst.setCell(7, p, pAdvSGAus2->cell(8, r));
        // The line gets the date chosen in this window; the date copied from the source line into
        // column 9 is not taken over.
        dst.setCell(8, p, datum);
        dst.setCell(9, p, pAdvSGAus2->cell(10, r));
        tab_.bAusmassBearbeitet = true;
    }
    tab_.SaveAusmassLines();
    tab_.ShowAusmassBisher(tab_.pAdvSGAusPos->row());
    tab_.ShowAusmassDelta(tab_.pAdvSGAusPos->row());
    Markieren(false);
}
