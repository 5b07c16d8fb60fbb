/*
 * Lets the user pick one discount row from a grid and leaves its text, percentage and fixed amount
 * in one process-wide value that outlives the dialog. Showing the window clears that value and
 * loads the grid; OK or a double click fills it and then accepts, so after a cancel the caller
 * finds an empty text and zeros. A nested editor can change the texts on the way, after which the
 * grid is set up and filled anew.
 */
#include "conditions/Suchrabatt.h"

#include "conditions/Rabatttexte.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxStrings.h"
#include "foundationui/DialogPlacement.h"
#include "platform/widgets/StringGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SuchRabattWahl& SuchRabatt() {
    static SuchRabattWahl wahl;
    return wahl;
}

namespace {
QString QText(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }
}  // namespace

TpFrmSuchRabatt::TpFrmSuchRabatt(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmSuchRabatt");
    auto* layout = new QVBoxLayout(this);
    pAdvSGRabatt2 = new widgets::StringGrid(this);
    pAdvSGRabatt2->setObjectName("pAdvSGRabatt2");
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    pBBneuertxt = new QPushButton(this);
    pBBneuertxt->setObjectName("pBBneuertxt");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pBBneuertxt);
    buttons->addStretch(1);
    buttons->addWidget(pBBok);
    buttons->addWidget(pBBzurueck);
    layout->addWidget(pAdvSGRabatt2, 1);
    layout->addLayout(buttons);
    resize(490, 520);

    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { reject(); });
    connect(pBBneuertxt, &QPushButton::clicked, this, [this] { pBBneuertxtClick(); });
    pAdvSGRabatt2->onDblClickCell = [this](int, int) { pBBokClick(); };
    Grid_einrichten();
}

// Activation hangs on showing rather than on construction, so a dialog object that is shown a
// second time does not carry over the earlier choice.
void TpFrmSuchRabatt::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TpFrmSuchRabatt::FormActivate() {
    setWindowTitle(QText("T_2176"));
    pBBok->setText(QText("T_95"));
    pBBzurueck->setText(QText("T_7"));
    pBBneuertxt->setText(QText("T_2184"));
    SuchRabatt().aSuchRabattText.clear();
    SuchRabatt().SuchRabattProzent = 0;
    SuchRabatt().SuchRabattFestbetrag = 0;
    Tabelle_laden();
}

void TpFrmSuchRabatt::Grid_einrichten() {
    rabatttexte::SetUpGrid(*pAdvSGRabatt2, 93);
    widgets::GridOptions o = pAdvSGRabatt2->options();
    o.editing = false;
    o.rowSelect = true;
    o.rowSizing = true;
    o.colSizing = true;
    pAdvSGRabatt2->setOptions(o);
}

void TpFrmSuchRabatt::Tabelle_laden() { rabatttexte::FillGrid(*pAdvSGRabatt2); }

void TpFrmSuchRabatt::pBBokClick() {
    const int row = pAdvSGRabatt2->row();
    // The values are written before accept(), because the caller may read them as soon as the
    // dialog has closed.
    SuchRabatt().aSuchRabattText = pAdvSGRabatt2->cell(1, row);
    SuchRabatt().SuchRabattProzent = JoxStrings::ToNumber(pAdvSGRabatt2->cell(2, row), false);
    SuchRabatt().SuchRabattFestbetrag = JoxStrings::ToNumber(pAdvSGRabatt2->cell(3, row), false);
    accept();
}

void TpFrmSuchRabatt::pBBneuertxtClick() {
    auto* editor = new TpFrmRabatttexte(this);
    ShowPlacedDialog(editor);
    delete editor;
    // The editor may have changed the texts, so the rows on screen can be out of date by now.
    Grid_einrichten();
    Tabelle_laden();
}
