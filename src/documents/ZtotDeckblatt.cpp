#include "documents/ZtotDeckblatt.h"

#include "documents/DocumentWindow.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundationui/WebAddresses.h"
#include "platform/os/NumberText.h"
#include "platform/os/Regional.h"
#include "platform/widgets/StringGrid.h"
#include "platform/os/Numbers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>

#include <cstdio>

ZtotWahl& Ztotwahl() {
    static ZtotWahl wahl;
    return wahl;
}

namespace ztot {

std::vector<Zeile> Zwischentotale(const widgets::StringGrid& g) {
    std::vector<Zeile> out;
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.cell(7, r).find("Z*") != std::string::npos || g.cell(7, r).find("z*") != std::string::npos)
            out.push_back({r, g.cell(4, r), g.cell(7, r), g.cell(10, r)});
    return out;
}

std::string Auswahl(const std::vector<int>& ticked) {
    std::string s = "\t";
    for (int r : ticked) s += std::to_string(r) + "\t";
    return s;
}

std::string Marke(int level) { return "Z" + std::string(static_cast<std::size_t>(level), '*'); }

}  // namespace ztot

namespace {
QString Txt(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }

std::string Amount(double v, const char* pattern) {
    const os::RegionalSettings r = os::processFormat();
    std::string digits = os::numberText(v < 0 ? -v : v, 'f', 2);
    const std::size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot), grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += r.thousandsSeparator;
        grouped += whole[i];
    }
    (void)pattern;
    return (v < 0 ? "-" : "") + grouped + (r.decimalSign.empty() ? "." : r.decimalSign) + digits.substr(dot + 1);
}
}  // namespace

TpFrmZtotDeckblatt::TpFrmZtotDeckblatt(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmZtotDeckblatt");
    auto* l = new QGridLayout(this);
    pAdvSGZtot = new widgets::StringGrid(this);
    pAdvSGZtot->setObjectName("pAdvSGZtot");
    l->addWidget(pAdvSGZtot, 0, 0, 1, 7);
    const char* stars[] = {"*", "**", "***", "****", "*****"};
    for (int i = 0; i < 5; ++i) {
        pCBox[i] = new QCheckBox(stars[i], this);
        pCBox[i]->setObjectName(QString("pCBox%1").arg(i + 1));
        l->addWidget(pCBox[i], 1, i);
        connect(pCBox[i], &QCheckBox::clicked, this, [this, i] { pCBoxClick(i + 1); });
    }
    pLTotal = new QLabel(this);
    pLTotal->setObjectName("pLTotal");
    pLTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->addWidget(pLTotal, 1, 5, 1, 2);
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    l->addWidget(pBBok, 2, 5);
    l->addWidget(pBBzurueck, 2, 6);
    pTimer = new QTimer(this);
    pTimer->setSingleShot(true);
    pTimer->setInterval(600);
    connect(pTimer, &QTimer::timeout, this, [this] { reject(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    pAdvSGZtot->onCheckBoxClick = [this](int, int, bool) { ZtotDeckblatt_SummeZeigen(); };
    setFixedSize(602, 512);
}

void TpFrmZtotDeckblatt::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormActivate();
}

void TpFrmZtotDeckblatt::GridEinrichten(int rows) {
    widgets::StringGrid& g = *pAdvSGZtot;
    for (int r = 0; r < g.rowCount(); ++r)
        if (g.hasCheckBox(0, r)) g.removeCheckBox(0, r);
    g.clearCells();
    g.setColCount(6);
    g.setRowCount(rows);
    g.setFixedRows(1);
    g.setFixedCols(1);
    const int widths[] = {18, 90, 322, 65, 81, 80};
    for (int c = 0; c < 6; ++c) g.setColWidth(c, widths[c]);
    // The list's vertical bar takes its room from the designation, so that every column shows.
    const int bar = g.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &g);
    if (const int over = 18 + 90 + 322 + 65 + 81 + 2 * g.frameWidth() + bar - g.width(); over > 0)
        g.setColWidth(2, widths[2] - over);
    g.setDefaultRowHeight(21);
    g.setRowHeight(0, 18);
    g.setCell(1, 0, Txt("T_112").toStdString());
    g.setCell(2, 0, Txt("T_380").toStdString());
    g.setCell(3, 0, Txt("T_44").toStdString());
    g.setCell(4, 0, Txt("T_123").toStdString());
    g.hideColumn(5);
    QFont f("Arial", 8);
    g.setFont(f);
    widgets::GridOptions o = g.options();
    o.editing = false;
    g.setOptions(o);
}

void TpFrmZtotDeckblatt::FormActivate() {
    Ztotwahl().DialogAbgebrochen = 1;
    setWindowTitle(Txt("T_1467"));
    pBBok->setText(Txt("T_95"));
    pBBzurueck->setText(Txt("T_7"));
    DocumentWindow* w = CurrentDocumentWindow();
    auto* positions = w ? w->Control<widgets::StringGrid>("pAdvSGPosiB") : nullptr;
    const std::vector<ztot::Zeile> rows = positions ? ztot::Zwischentotale(*positions) : std::vector<ztot::Zeile>{};
    GridEinrichten(std::max<int>(50, static_cast<int>(rows.size()) + 1));
    if (rows.empty()) {
        JoxMessage::Show(1, 0, IniTexte::Text("T_1468", "", 99), x(), y(), width(), height());
        OpenHelpTopic(270);
        Ztotwahl().DialogAbgebrochen = 1;
        pTimer->start();
        return;
    }
    widgets::StringGrid& g = *pAdvSGZtot;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        g.addCheckBox(0, r, false);
        g.setCell(2, r, rows[i].text);
        g.setCell(3, r, rows[i].marker);
        g.setCell(4, r, Amount(JoxStrings::ToNumber(rows[i].amount, false), "#,###,##0.00"));
        g.setAlignment(4, r, Qt::AlignRight | Qt::AlignVCenter);
        g.setCell(5, r, std::to_string(rows[i].row));
    }
    pCBox[0]->setChecked(true);
    pCBoxClick(1);
}

void TpFrmZtotDeckblatt::pCBoxClick(int level) {
    widgets::StringGrid& g = *pAdvSGZtot;
    const std::string marker = ztot::Marke(level);
    const bool on = pCBox[level - 1]->isChecked();
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.hasCheckBox(0, r) && g.cell(3, r) == marker) g.setCheckBoxState(0, r, on);
    ZtotDeckblatt_SummeZeigen();
}

void TpFrmZtotDeckblatt::ZtotDeckblatt_SummeZeigen() {
    widgets::StringGrid& g = *pAdvSGZtot;
    double sum = 0;
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.hasCheckBox(0, r) && g.checkBoxState(0, r)) sum += JoxStrings::ToNumber(g.cell(4, r), false);
    pLTotal->setText(QString::fromStdString(Amount(sum, "##,###,##0.00")));
}

void TpFrmZtotDeckblatt::pBBokClick() {
    std::vector<int> ticked;
    widgets::StringGrid& g = *pAdvSGZtot;
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.hasCheckBox(0, r) && g.checkBoxState(0, r))
            if (const auto n = os::integerFromText<int>(g.cell(5, r))) ticked.push_back(*n);
    Ztotwahl().DeckblattZtotListe = ztot::Auswahl(ticked);
    Ztotwahl().DialogAbgebrochen = ticked.empty() ? 1 : 0;
    accept();
}

void TpFrmZtotDeckblatt::pBBzurueckClick() {
    Ztotwahl().DialogAbgebrochen = 1;
    reject();
}
