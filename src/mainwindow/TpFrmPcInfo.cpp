/*
 * Collects facts about the PC and its screen, lists them numbered in a grid and prints that grid
 * on request. The facts come from pcinfo::Gather and are turned into caption and value by
 * pcinfo::Rows. The list is rebuilt whenever the window becomes active, and printing reads the
 * grid cells and not the PC, so the paper shows what the grid holds.
 */
#include "mainwindow/TpFrmPcInfo.h"

#include "documents/DocumentDialogs.h"
#include "foundation/IniTexte.h"
#include "foundationui/FormWindow.h"
#include "mainwindow/PcInfo.h"
#include "foundationui/WebAddresses.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"

#include <QDate>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QString Tx(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }
}  // namespace

TpFrmPcInfo::TpFrmPcInfo(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmPcInfo");
    new widgets::FormSize(this, "pFrmPcInfo");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CreateTitleRow(this, pLTitel, pLMDCaptionButtons1));
    pAdvSGPcInfo = new widgets::StringGrid(this);
    pAdvSGPcInfo->setObjectName("pAdvSGPcInfo");
    layout->addWidget(pAdvSGPcInfo, 1);
    documentdialogs::ShowCutTexts(pAdvSGPcInfo);
    // The number column keeps its 18 pixels: a number wider than that takes a smaller font.
    pAdvSGPcInfo->onGetCellColor = [g = pAdvSGPcInfo](int col, int row, QColor&, QColor&, QFont& font) {
        // Titles and the other columns keep their font. A point size of zero or less means that
        // the font is sized in pixels, and then there are no points to step down.
        if (col != 1 || row < 1 || font.pointSizeF() <= 0) return;
        const QString number = QString::fromStdString(g->cell(col, row));
        // Shrinks in half-point steps until the number fits the column less 4 pixels, or the size
        // reaches 6. In a column 18 pixels wide the number may take 14; from 8 points there are at
        // most four steps, 7.5, 7, 6.5 and 6. The width is asked for at each drawing, so a widened
        // column is respected.
        while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(number) > g->colWidth(col) - 4)
            font.setPointSizeF(font.pointSizeF() - 0.5);
    };
    auto* buttons = new QHBoxLayout;
    pBBdrucken = new QPushButton(this);
    pBBdrucken->setObjectName("pBBdrucken");
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    for (QPushButton* b : {pBBdrucken, pBBzurueck}) b->setAutoDefault(false);
    buttons->addWidget(pBBdrucken);
    buttons->addStretch(1);
    buttons->addWidget(pBBzurueck);
    layout->addLayout(buttons);
    resize(470, 440);
    connect(pBBdrucken, &QPushButton::clicked, this, [this] { pBBdruckenClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    connect(pLMDCaptionButtons1, &QToolButton::clicked, this, [this] { pLMDCaptionButtons1Click(); });
}

bool TpFrmPcInfo::event(QEvent* e) {
    // Activation comes on opening and again whenever the user returns from another window, for
    // example from the print dialog. The event is still passed on to QDialog.
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(e);
}

void TpFrmPcInfo::FormActivate() {
    setWindowTitle(Tx("T_705"));
    pLTitel->setText(Tx("T_705"));
    pBBzurueck->setText(Tx("T_7"));
    pBBdrucken->setText(Tx("T_83"));

    widgets::StringGrid* g = pAdvSGPcInfo;
    // The grid is hidden while it is emptied and refilled, so no half-built list appears; it has
    // to be shown again at the end.
    g->setVisible(false);
    g->clearCells();
    SetUpListGrid(g, 4, 30);
    g->setColWidth(0, 10);  // the narrow fixed column
    g->setColWidth(1, 18);
    g->setColWidth(2, 120);
    g->setColWidth(3, 250);
    g->setCell(0, 0, "");
    g->setCell(1, 0, IniTexte::Text("T_112", "", 99));
    // Comes after both the width and the title are set, as it works from them.
    g->widenToTitle(1);
    g->setCell(2, 0, "");

    const QScreen* s = screen();
    // Without a screen the size is a default QSize, whose width and height are -1, and the
    // resolution is 0; the list is built all the same.
    const QSize size = s ? s->size() : QSize();
    const int dpi = s ? static_cast<int>(s->logicalDotsPerInch()) : 0;
    const std::vector<pcinfo::Row> rows = pcinfo::Rows(pcinfo::Gather(size.width(), size.height(), dpi));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Row 0 is the title row, so the first fact, i = 0, stands in row 1 and carries the number
        // 1.
        const int r = static_cast<int>(i) + 1;
        g->setCell(1, r, std::to_string(r));
        g->setCell(2, r, rows[i].caption);
        g->setCell(3, r, rows[i].value);
    }
    g->setVisible(true);
}

void TpFrmPcInfo::pBBdruckenClick() {
    QPrinter printer;
    QPrintDialog dlg(&printer, this);
    if (dlg.exec() != QDialog::Accepted) return;
    QString html = "<table cellspacing=0 cellpadding=3>";
    for (int r = 1; r < pAdvSGPcInfo->rowCount(); ++r) {
        // FormActivate writes a number into each row it fills, so an empty number marks an unused
        // grid row, which is not printed.
        if (pAdvSGPcInfo->cell(1, r).empty()) continue;
        html += "<tr>";
        // Starts at 1 because column 0 is only the narrow fixed one. The cell texts are escaped,
        // so a value containing < or & prints as text instead of being read as HTML.
        for (int c = 1; c <= 3; ++c)
            html += "<td>" + QString::fromStdString(pAdvSGPcInfo->cell(c, r)).toHtmlEscaped() + "</td>";
        html += "</tr>";
    }
    html += "</table><p>" + QDate::currentDate().toString("dd/MM/yyyy") + " &nbsp; 1/1</p>";
    QTextDocument doc;
    doc.setHtml(html);
    doc.print(&printer);
}

void TpFrmPcInfo::pBBzurueckClick() { close(); }

void TpFrmPcInfo::pLMDCaptionButtons1Click() {
    OpenHelpTopic(740);
}
