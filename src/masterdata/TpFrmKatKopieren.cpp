/*
 * Asks for the number and name of a new catalogue and hands them, with the source number, to
 * katalog::Kopieren. One constructor builds the window for both variants; the flag differenz_
 * hides the association box and is passed on to the copy. Captions and presets come from
 * FormActivate, which event() runs once when the window first appears. Saving goes through
 * NummerSpeichern, which receives the copy step as a callback.
 */
#include "masterdata/TpFrmKatKopieren.h"
#include "masterdata/Fensterknoepfe.h"

#include "documents/Services.h"
#include "foundation/JoxPfade.h"
#include "masterdata/KatalogDialoge.h"
#include "masterdata/KatalogSpeichern.h"
#include "platform/os/Paths.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/FormSize.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace katalogui;

TpFrmKatKopieren::TpFrmKatKopieren(QWidget* owner, const std::string& katalogNr)
    : TpFrmKatKopieren(owner, katalogNr, false) {}

// quelle_ is a copy of the number, so the source stays fixed for this dialog even if
// Dokument().aKatalogNr changes later.
TpFrmKatKopieren::TpFrmKatKopieren(QWidget* owner, const std::string& katalogNr, bool differenz)
    : QDialog(owner), differenz_(differenz), quelle_(katalogNr) {
    Dokument().aKatalogNr = katalogNr;
    setObjectName(differenz ? "pFrmKatKopierenDiff" : "pFrmKatKopieren");
    katalogui::HilfeKnopf(this, 474);
    katalogui::EinheitAufShiftF12(this, "KatKopieren");
    setFixedSize(513, 203);
    auto* l = new QGridLayout(this);
    pLTitel = new QLabel(this);
    pLKBez = new QLabel(this);
    pLName = new QLabel(this);
    pEKBez = new QLineEdit(this);
    pEKName = new QLineEdit(this);
    pCBoxVerband = new QCheckBox("Verbandskatalog", this);
    pCBoxVerband->setVisible(!differenz);
    pBBspeichern = new QToolButton(this);
    pBBzurueck = new QToolButton(this);
    for (QToolButton* b : {pBBspeichern, pBBzurueck}) b->setMinimumWidth(110);
    const std::pair<QWidget*, const char*> names[] = {
        {pEKBez, "pEKBez"}, {pEKName, "pEKName"}, {pBBspeichern, "pBBspeichern"}, {pBBzurueck, "pBBzurueck"}};
    for (const auto& [w, name] : names) w->setObjectName(name);
    l->addWidget(pLTitel, 0, 0, 1, 2);
    l->addWidget(pLKBez, 1, 0);
    l->addWidget(pLName, 1, 1);
    l->addWidget(pEKBez, 2, 0);
    l->addWidget(pEKName, 2, 1);
    l->addWidget(pCBoxVerband, 3, 0);
    l->addWidget(pBBzurueck, 4, 0, Qt::AlignLeft);
    l->addWidget(pBBspeichern, 4, 1, Qt::AlignRight);
    l->setColumnStretch(1, 1);
    connect(pBBspeichern, &QToolButton::clicked, this, [this] { pBBspeichernClick(); });
    connect(pBBzurueck, &QToolButton::clicked, this, [this] { pBBzurueckClick(); });
    connect(pCBoxVerband, &QCheckBox::clicked, this, [this] { pCBoxVerbandClick(); });
    // The same two names are the form keys that TpFrmKatVerwaltung passes to Oeffnen, so they must
    // stay equal.
    pFormSize1 = new widgets::FormSize(this, differenz ? "pFrmKatKopierenDiff" : "pFrmKatKopieren");
    pFormSize1->setSaveName(os::toHostPath(JoxPfade().AppDataPath(true) + "\\RududForm.jox"));
}

// Runs before the base class destroys the child widgets, so the window is still whole when it is
// saved.
TpFrmKatKopieren::~TpFrmKatKopieren() { pFormSize1->save(); }

// FormActivate is virtual and therefore called from here: in the base constructor the override of
// TpFrmKatKopierenDiff would not be reached. The flag is set before the call, so an event arriving
// during the filling does not start it again.
bool TpFrmKatKopieren::event(QEvent* e) {
    // Filled once: what the user typed stays when a message closes.
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && !gefuellt_) {
        gefuellt_ = true;
        FormActivate();
    }
    return QDialog::event(e);
}

void TpFrmKatKopieren::FormActivate() {
    setWindowTitle(QT("T_179"));
    pLTitel->setText(QT("T_179"));
    pLKBez->setText(QT("T_180"));
    pLName->setText(QT("T_181"));
    pCBoxVerband->setText(QT("T_508"));
    pBBspeichern->setText(QT("T_90"));
    pBBzurueck->setText(QT("T_7"));
    if (::Dokument().aKatalogTyp == 1) pCBoxVerband->setChecked(true);
}

// Asks only when the tick is taken off while the current type is 1; a "no" puts the tick back. The
// clicked signal is not sent by setChecked, so neither this nor the preset in FormActivate asks a
// second time.
void TpFrmKatKopieren::pCBoxVerbandClick() {
    if (pCBoxVerband->isChecked() || ::Dokument().aKatalogTyp != 1) return;
    // "Ja" on the left with the focus.
    if (!Frage(this, 766, T("T_2328"))) pCBoxVerband->setChecked(true);
}

void TpFrmKatKopieren::pBBspeichernClick() {
    if (!widgets::EndEdits(this)) return;
    if (pEKBez->text().isEmpty()) {
        Melden(this, T("T_173"));
        pEKBez->setFocus();
        return;
    }
    if (pEKName->text().isEmpty()) {
        Melden(this, T("T_174"));
        pEKName->setFocus();
        return;
    }
    // The callback gets the number from NummerSpeichern but reads the name and the box when it is
    // called. In the difference variant the hidden box is never ticked, so the type passed is 0.
    NummerSpeichern(this, pEKBez, pEKName, [this](const std::string& nr) {
        return katalog::Kopieren(quelle_, nr, S(pEKName->text()), pCBoxVerband->isChecked() ? 1 : 0, differenz_);
    });
}

void TpFrmKatKopieren::pBBzurueckClick() { reject(); }

// Enter moves to the next field and does not reach QDialog; other keys do, so Esc still cancels.
void TpFrmKatKopieren::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

TpFrmKatKopierenDiff::TpFrmKatKopierenDiff(QWidget* owner, const std::string& katalogNr)
    : TpFrmKatKopieren(owner, katalogNr, true) {}

// Sets no tick and suggests both texts from the source: for "A1" they are "Diff-A1" and
// "Differenzkat-A1".
void TpFrmKatKopierenDiff::FormActivate() {
    setWindowTitle(QT("T_3134"));
    pLTitel->setText(QT("T_3134"));
    pLKBez->setText(QT("T_180"));
    pLName->setText(QT("T_181"));
    pBBspeichern->setText(QT("T_90"));
    pBBzurueck->setText(QT("T_7"));
    pEKBez->setText(Q("Diff-" + quelle_));
    pEKName->setText(Q("Differenzkat-" + quelle_));
}
