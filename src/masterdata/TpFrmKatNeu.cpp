/*
 * Takes the number, name and type of a new catalogue and creates it through katalog::Neu. The
 * constructor builds the fields and calls FormCreate for the title and button texts; the remaining
 * captions and the empty start state come from FormActivate at the first show or activation.
 * pBBspeichernClick closes the dialog with accept() only after Neu has succeeded, so after a
 * failure the input stays for correction.
 */
#include "masterdata/TpFrmKatNeu.h"
#include "masterdata/Fensterknoepfe.h"

#include "documents/Services.h"
#include "foundation/JoxPfade.h"
#include "masterdata/KatalogDialoge.h"
#include "platform/os/Paths.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/FormSize.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

using namespace katalogui;

TpFrmKatNeu::TpFrmKatNeu(QWidget* owner, bool ohneTypwahl) : QDialog(owner), ohneTypwahl_(ohneTypwahl) {
    setObjectName("pFrmKatNeu");
    katalogui::HilfeKnopf(this, 470);
    katalogui::EinheitAufShiftF12(this, "KatNeu");
    setFixedSize(624, 221);
    auto* l = new QGridLayout(this);
    pLTitel = new QLabel(this);
    QFont f = pLTitel->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    pLTitel->setFont(f);
    pLKBez = new QLabel(this);
    pLBezeichnung = new QLabel(this);
    pEKatNr = new QLineEdit(this);
    pEKatNr->setObjectName("pEKatNr");
    pEKatNr->setMaxLength(15);
    pEKatName = new QLineEdit(this);
    pEKatName->setObjectName("pEKatName");
    pEKatName->setMaxLength(50);
    pRBeigener = new QRadioButton(this);
    pRBVerband = new QRadioButton(this);
    pRBeigener->setChecked(true);
    pBBspeichern = new QToolButton(this);
    pBBzurueck = new QToolButton(this);
    pBBspeichern->setObjectName("pBBspeichern");
    pBBzurueck->setObjectName("pBBzurueck");
    for (QToolButton* b : {pBBspeichern, pBBzurueck}) b->setMinimumWidth(110);
    l->addWidget(pLTitel, 0, 0, 1, 3);
    l->addWidget(pLKBez, 1, 0);
    l->addWidget(pLBezeichnung, 1, 1, 1, 2);
    l->addWidget(pEKatNr, 2, 0);
    l->addWidget(pEKatName, 2, 1, 1, 2);
    l->addWidget(pRBeigener, 3, 0);
    l->addWidget(pRBVerband, 3, 1);
    l->addWidget(pBBzurueck, 4, 0, Qt::AlignLeft);
    l->addWidget(pBBspeichern, 4, 2, Qt::AlignRight);
    l->setColumnStretch(1, 1);
    connect(pBBspeichern, &QToolButton::clicked, this, [this] { pBBspeichernClick(); });
    connect(pBBzurueck, &QToolButton::clicked, this, [this] { pBBzurueckClick(); });
    pFormSize1 = new widgets::FormSize(this, "pFrmKatNeu");
    pFormSize1->setSaveName(os::toHostPath(JoxPfade().AppDataPath(true) + "\\RududForm.jox"));
    // Comes last because FormCreate writes to buttons that must exist by then.
    FormCreate();
}

// The size is saved while the child widgets still exist; the base class destroys them afterwards.
TpFrmKatNeu::~TpFrmKatNeu() { pFormSize1->save(); }

void TpFrmKatNeu::FormCreate() {
    setWindowTitle(QT("T_94"));
    pBBspeichern->setText(QT("T_90"));
    pBBzurueck->setText(QT("T_7"));
}

bool TpFrmKatNeu::event(QEvent* e) {
    // Filled once: a message closing must not wipe what the user typed.
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && !gefuellt_) FormActivate();
    return QDialog::event(e);
}

// Empties both fields, so a further call would wipe the input. It sets gefuellt_ itself, and does
// so before moving the focus, so that an event caused by the filling does not lead back here.
void TpFrmKatNeu::FormActivate() {
    gefuellt_ = true;
    pEKatNr->setFocus();
    pEKatNr->clear();
    pEKatName->clear();
    pRBeigener->setVisible(!ohneTypwahl_);
    pRBVerband->setVisible(!ohneTypwahl_);
    // Without the type choice the fields get a green background and the hidden radio button is set
    // to the own catalogue.
    if (ohneTypwahl_) {
        for (QLineEdit* e : {pEKatNr, pEKatName}) e->setStyleSheet("background-color: rgb(222, 237, 223);");
        pRBeigener->setChecked(true);
    } else {
        pRBeigener->setChecked(true);
    }
    pLTitel->setText(QT("T_171"));
    pLKBez->setText(QT("T_172"));
    pLBezeichnung->setText(QT("T_10"));
    pRBeigener->setText(QT("T_1529"));
    pRBVerband->setText(QT("T_508"));
}

// Only an empty number is stopped here; an empty name goes on to katalog::Neu, whose result
// decides.
void TpFrmKatNeu::pBBspeichernClick() {
    if (!widgets::EndEdits(this)) return;
    if (pEKatNr->text().isEmpty()) {
        Melden(this, T("T_173"));
        pEKatNr->setFocus();
        return;
    }
    std::string nr = S(pEKatNr->text());
    Text_zu_Dateiname(nr);
    // Text_zu_Dateiname may have changed the number. Writing it back shows the user the number
    // that is really used, also when Neu then fails.
    pEKatNr->setText(Q(nr));
    // The type is 1 only if the choice was visible and the association button is on, otherwise 0.
    const katalog::Ergebnis r =
        katalog::Neu(nr, S(pEKatName->text()), !ohneTypwahl_ && pRBVerband->isChecked() ? 1 : 0);
    // The result names the field at fault: 2 puts the focus on the name, any other value on the
    // number.
    if (!r.ok()) {
        MeldenErgebnis(this, r);
        (r.feld == 2 ? pEKatName : pEKatNr)->setFocus();
        return;
    }
    accept();
}

void TpFrmKatNeu::pBBzurueckClick() { reject(); }

// Enter steps to the next field and is kept from QDialog; Esc still reaches it and cancels.
void TpFrmKatNeu::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}
