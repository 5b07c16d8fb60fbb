#include "positions/TpFrmPicGroesse.h"
#include "positions/TpPosiDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"

TpFrmPicGroesse::TpFrmPicGroesse(int& hoeheMm, int& breiteMm, QWidget* parent)
    : QDialog(parent), hoehe_(hoeheMm), breite_(breiteMm) {
    setObjectName("pFrmPicGroesse");
    setWindowTitle("ORVEL Rudud");
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    pSEBreite = new QSpinBox(this);
    pSEBreite->setObjectName("pSEBreite");
    pSEBreite->setRange(1, 500);
    pSEBreite->setSuffix(" mm");
    pSEHoehe = new QSpinBox(this);
    pSEHoehe->setObjectName("pSEHoehe");
    pSEHoehe->setRange(1, 800);
    pSEHoehe->setSuffix(" mm");
    pSEBreite->setValue(std::max(breite_, 1));
    pSEHoehe->setValue(std::max(hoehe_, 1));
    verhaeltnis_ = double(pSEHoehe->value()) / pSEBreite->value();
    pCBVerhaeltnis = new QCheckBox(this);
    pCBVerhaeltnis->setObjectName("pCBVerhaeltnis");
    pCBVerhaeltnis->setChecked(true);
    f->addRow("B", pSEBreite);
    f->addRow("H", pSEHoehe);
    f->addRow(pCBVerhaeltnis);
    l->addLayout(f);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromStdString(IniTexte::Text("T_7")));
    auto* unten = new QHBoxLayout;
    unten->addWidget(buttons, 1);
    l->addLayout(unten);
    Dialog_Hilfe(*this, *unten, "PicGroesse");
    connect(pSEBreite, &QSpinBox::valueChanged, this, [this](int b) {
        if (setzt_ || !pCBVerhaeltnis->isChecked()) return;
        setzt_ = true;
        pSEHoehe->setValue(std::max(1, int(std::lround(b * verhaeltnis_))));
        setzt_ = false;
    });
    connect(pSEHoehe, &QSpinBox::valueChanged, this, [this](int h) {
        if (setzt_ || !pCBVerhaeltnis->isChecked()) return;
        setzt_ = true;
        pSEBreite->setValue(std::max(1, int(std::lround(h / verhaeltnis_))));
        setzt_ = false;
    });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        breite_ = pSEBreite->value();
        hoehe_ = pSEHoehe->value();
        JoxAppData().WriteInteger("PosPictures", "Width", true, breite_);
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}
