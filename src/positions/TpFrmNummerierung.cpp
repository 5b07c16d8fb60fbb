#include "positions/TpFrmNummerierung.h"
#include "positions/TpPosiDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundationui/FormWindow.h"

namespace {
QString T(const char* key) { return QString::fromStdString(IniTexte::Text(key)); }
}  // namespace

TpFrmNummerierung::TpFrmNummerierung(posi::Positionen& e, const std::string& startNummer, QWidget* owner)
    : QDialog(owner), n(startNummer), e_(e) {
    setObjectName("pFrmNummerierung");
    setWindowTitle(T("T_1373"));
    auto* root = new QVBoxLayout(this);
    auto* titel = new QLabel(T("T_1625"), this);
    titel->setObjectName("pLTitel");
    QFont f = titel->font();
    f.setBold(true);
    titel->setFont(f);
    root->addWidget(titel);

    auto* oben = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    auto* start = new QLabel(T("T_1259"), this);
    start->setObjectName("pLStartwert");
    pEStart = new QLineEdit(this);
    pEStart->setObjectName("pEStart");
    links->addWidget(start);
    links->addWidget(pEStart);
    auto* bsp = new QLabel(T("T_2104"), this);
    bsp->setObjectName("pLBeispiel");
    pMemoNr = new QPlainTextEdit(this);
    pMemoNr->setObjectName("pMemoNr");
    pMemoNr->setReadOnly(true);
    pMemoNr->setFixedWidth(160);
    pMemoNr->setMinimumHeight(190);
    links->addWidget(bsp);
    links->addWidget(pMemoNr);
    oben->addLayout(links);

    auto* rechts = new QVBoxLayout;
    auto* stellen = new QGroupBox(T("T_2105"), this);
    stellen->setObjectName("pLStellen");
    auto* sg = new QGridLayout(stellen);
    const char* namen[3][3] = {{"pLHaupt", "pSEHaupt", "pCBoxHaupt"},
                               {"pLUnter", "pSEUnter", "pCBoxUnter"},
                               {"pLZusatz", "pSEZusatz", "pCBoxZusatz"}};
    const char* keys[3] = {"T_2106", "T_2107", "T_2108"};
    QSpinBox** spins[3] = {&pSEHaupt, &pSEUnter, &pSEZusatz};
    QCheckBox** boxen[3] = {&pCBoxHaupt, &pCBoxUnter, &pCBoxZusatz};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(T(keys[i]), stellen);
        l->setObjectName(namen[i][0]);
        auto* s = new QSpinBox(stellen);
        s->setObjectName(namen[i][1]);
        s->setRange(1, 9);
        auto* c = new QCheckBox(T("T_2109"), stellen);
        c->setObjectName(namen[i][2]);
        sg->addWidget(l, i, 0);
        sg->addWidget(s, i, 1);
        sg->addWidget(c, i, 2);
        *spins[i] = s;
        *boxen[i] = c;
    }
    rechts->addWidget(stellen);

    auto* pos = new QGroupBox(T("T_2093"), this);
    pos->setObjectName("pLMDCheckGroupPos");
    auto* pl = new QVBoxLayout(pos);
    pLMDCheckGroupPos0 = new QCheckBox(T("T_1264"), pos);
    pLMDCheckGroupPos0->setObjectName("pLMDCheckGroupPos0");
    pl->addWidget(pLMDCheckGroupPos0);
    rechts->addWidget(pos);

    auto* tit = new QGroupBox(T("T_2096"), this);
    tit->setObjectName("pLMDCheckGroupTitel");
    auto* tl = new QVBoxLayout(tit);
    const char* titelKeys[3] = {"T_2097", "T_2098", "T_1604"};
    for (int i = 0; i < 3; ++i) {
        pLMDCheckGroupTitel[i] = new QCheckBox(T(titelKeys[i]), tit);
        pLMDCheckGroupTitel[i]->setObjectName(QString("pLMDCheckGroupTitel%1").arg(i));
        tl->addWidget(pLMDCheckGroupTitel[i]);
    }
    rechts->addWidget(tit);

    auto* ende = new QGroupBox(T("T_2099"), this);
    ende->setObjectName("pLMDRadioGroupEnde");
    auto* el = new QVBoxLayout(ende);
    auto* eg = new QButtonGroup(this);
    const char* endeKeys[4] = {"T_2100", "T_2101", "T_2102", "T_2103"};
    for (int i = 0; i < 4; ++i) {
        pLMDRadioGroupEnde[i] = new QRadioButton(T(endeKeys[i]), ende);
        pLMDRadioGroupEnde[i]->setObjectName(QString("pLMDRadioGroupEnde%1").arg(i));
        eg->addButton(pLMDRadioGroupEnde[i], i);
        el->addWidget(pLMDRadioGroupEnde[i]);
    }
    rechts->addWidget(ende);
    oben->addLayout(rechts, 1);
    root->addLayout(oben);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    pBBok = new QPushButton(T("T_95"), this);
    pBBok->setObjectName("pBBok");
    pBBzurueck = new QPushButton(T("T_7"), this);
    pBBzurueck->setObjectName("pBBzurueck");
    // OK runs over the grid: Enter in a field must not start it unasked.
    for (QPushButton* b : {pBBok, pBBzurueck}) {
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    root->addLayout(knoepfe);
    Dialog_Hilfe(*this, *knoepfe, "FrmNummerierung");

    n.Einstellungen_lesen();
    steuerungSetzen();
    pEStart->setText(QString::fromStdString(n.start));
    Beispiel_zeigen();

    auto neu = [this] {
        if (!setzt_) Beispiel_zeigen();
    };
    connect(pEStart, &QLineEdit::textChanged, this, neu);
    for (QSpinBox* s : {pSEHaupt, pSEUnter, pSEZusatz}) connect(s, &QSpinBox::valueChanged, this, neu);
    for (QCheckBox* c : {pCBoxHaupt, pCBoxUnter, pCBoxZusatz}) connect(c, &QCheckBox::clicked, this, neu);
    for (int i = 0; i < 3; ++i) connect(pLMDCheckGroupTitel[i], &QCheckBox::clicked, this, [this, i] { titelKlick(i); });
    connect(pBBok, &QPushButton::clicked, this, [this] { Nummerieren(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { reject(); });
}

void TpFrmNummerierung::steuerungSetzen() {
    setzt_ = true;
    pSEHaupt->setValue(n.hauptStellen);
    pSEUnter->setValue(n.unterStellen);
    pSEZusatz->setValue(n.zusatzStellen);
    pCBoxHaupt->setChecked(n.hauptFix);
    pCBoxUnter->setChecked(n.unterFix);
    pCBoxZusatz->setChecked(n.zusatzFix);
    pLMDCheckGroupPos0->setChecked(n.nurNummerierte);
    for (int i = 0; i < 3; ++i) pLMDCheckGroupTitel[i]->setChecked(n.titelSchema[i]);
    pLMDRadioGroupEnde[std::clamp(n.endeBei, 0, 3)]->setChecked(true);
    setzt_ = false;
}

void TpFrmNummerierung::steuerungLesen() {
    n.start = pEStart->text().toStdString();
    n.hauptStellen = pSEHaupt->value();
    n.unterStellen = pSEUnter->value();
    n.zusatzStellen = pSEZusatz->value();
    n.hauptFix = pCBoxHaupt->isChecked();
    n.unterFix = pCBoxUnter->isChecked();
    n.zusatzFix = pCBoxZusatz->isChecked();
    n.nurNummerierte = pLMDCheckGroupPos0->isChecked();
    for (int i = 0; i < 3; ++i) n.titelSchema[i] = pLMDCheckGroupTitel[i]->isChecked();
    for (int i = 0; i < 4; ++i)
        if (pLMDRadioGroupEnde[i]->isChecked()) n.endeBei = i;
}

void TpFrmNummerierung::titelKlick(int item) {
    const bool an = pLMDCheckGroupTitel[item]->isChecked();
    // The model keeps items 0 and 2 apart; the boxes follow it.
    for (int i = 0; i < 3; ++i)
        if (i != item) n.titelSchema[i] = pLMDCheckGroupTitel[i]->isChecked();
    const std::string hinweis = n.Titelschema_setzen(item, an);
    if (!hinweis.empty()) melden(hinweis);
    setzt_ = true;
    for (int i = 0; i < 3; ++i) pLMDCheckGroupTitel[i]->setChecked(n.titelSchema[i]);
    setzt_ = false;
    Beispiel_zeigen();
}

void TpFrmNummerierung::melden(const std::string& key) {
    const FormRect f = FormWindow(this);
    JoxMessage::Show(1, 0, IniTexte::Text(key), f.left, f.top, f.width, f.height);
}

void TpFrmNummerierung::Beispiel_zeigen() {
    steuerungLesen();
    std::string text;
    for (const std::string& z : n.Beispiel_zeigen()) text += (text.empty() ? "" : "\n") + z;
    pMemoNr->setPlainText(QString::fromStdString(text));
}

void TpFrmNummerierung::Nummerieren() {
    steuerungLesen();
    n.Beispiel_zeigen();  // the formats of the fields as they stand
    try {
        n.Nummerieren(e_);
    } catch (const std::exception& ex) {
        e_.meldungen.push_back(ex.what());
    }
    if (nachLauf) nachLauf();
    melden("T_3045");
}

void TpFrmNummerierung::Einstellungen_speichern() {
    if (gespeichert_) return;
    gespeichert_ = true;
    steuerungLesen();
    n.Einstellungen_speichern();
}

void TpFrmNummerierung::done(int r) {
    Einstellungen_speichern();
    QDialog::done(r);
}
