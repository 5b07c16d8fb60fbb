#include "positions/TpFrmPicGroesse.h"
#include "positions/TpPosiDialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "foundation/IniTexte.h"
#include "foundationui/DialogPlacement.h"
#include "platform/widgets/FormSize.h"

namespace {
QString T(const char* key) { return QString::fromStdString(IniTexte::Text(key)); }
}  // namespace

TpFrmPicGroesse::TpFrmPicGroesse(int& hoeheMm, int& breiteMm, QWidget* parent)
    : QDialog(parent), hoehe_(hoeheMm), breite_(breiteMm), groesse_(breiteMm, hoeheMm) {
    setObjectName("pFrmPicGroesse");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    (new widgets::FormSize(this, "pFrmPicGroesse"))->setSaveName(widgets::formPlacesFile());
    setWindowTitle(T("T_1447"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    pLBreite = new QLabel(T("T_1448"), this);
    pLBreite->setObjectName("pLBreite");
    pEBreite = new QSpinBox(this);
    pEBreite->setObjectName("pEBreite");
    pEBreite->setRange(1, 500);
    pLBreite->setBuddy(pEBreite);
    pLHoehe = new QLabel(T("T_1449"), this);
    pLHoehe->setObjectName("pLHoehe");
    pEHoehe = new QSpinBox(this);
    pEHoehe->setObjectName("pEHoehe");
    pEHoehe->setRange(0, 500);
    pCBoxPrpoporz = new QCheckBox(T("T_1450"), this);
    pCBoxPrpoporz->setObjectName("pCBoxPrpoporz");
    pCBoxPrpoporz->setChecked(true);
    f->addRow(pLBreite, pEBreite);
    f->addRow(pLHoehe, pEHoehe);
    f->addRow(pCBoxPrpoporz);
    // The user sets the width only; the height follows it.
    f->setRowVisible(pEHoehe, false);
    f->setRowVisible(pCBoxPrpoporz, false);
    l->addLayout(f);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    pBBok = new QPushButton(T("T_95"), this);
    pBBok->setObjectName("pBBok");
    pBBok->setDefault(true);
    pBBzurueck = new QPushButton(T("T_7"), this);
    pBBzurueck->setObjectName("pBBzurueck");
    unten->addWidget(pBBok);
    unten->addWidget(pBBzurueck);
    l->addLayout(unten);
    Dialog_Hilfe(*this, *unten, "PicGroesse");

    groesse_.aktivieren();
    pEBreite->setMaximum(groesse_.maxBreite);
    pEHoehe->setMaximum(groesse_.maxHoehe);
    pEBreite->setValue(groesse_.breite);
    pEHoehe->setValue(groesse_.hoehe);
    connect(pEBreite, &QSpinBox::valueChanged, this, [this](int b) {
        if (!pCBoxPrpoporz->isChecked()) return;
        groesse_.Breite_geaendert(b);
        const QSignalBlocker still(pEHoehe);
        pEHoehe->setValue(groesse_.hoehe);
    });
    connect(pBBok, &QPushButton::clicked, this, [this] {
        groesse_.Breite_geaendert(pEBreite->value());
        groesse_.ok();
        breite_ = groesse_.iPicBreite;
        hoehe_ = groesse_.iPicHoehe;
        accept();
    });
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::reject);
}

int TpFrmPicGroesse::Zeigen(int& hoeheMm, int& breiteMm, QWidget* owner) {
    TpFrmPicGroesse d(hoeheMm, breiteMm, owner);
    PlaceSavedDialog(owner, &d, "pFrmPicGroesse", false);
    return ShowPlacedDialog(&d);
}
