/*
 * Lets the user edit the number, name, association mark and archive mark of one catalogue. The
 * number passed in is put into the shared Dokument().aKatalogNr, and both loading and saving read
 * it from there, so it stays the key of the old record while pEKBez holds the possibly new number.
 * The first show or activation fills the fields. Saving ends open edits, refuses an empty number
 * and hands the write to NummerSpeichern as a callback.
 */
#include "masterdata/TpFrmKatAendern.h"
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

TpFrmKatAendern::TpFrmKatAendern(QWidget* owner, bool, const std::string& katalogNr) : QDialog(owner) {
    Dokument().aKatalogNr = katalogNr;
    setObjectName("pFrmKatAendern");
    katalogui::HilfeKnopf(this, 472);
    katalogui::EinheitAufShiftF12(this, "KatAendern");
    setFixedSize(497, 221);
    auto* l = new QGridLayout(this);
    pLTitel = new QLabel(this);
    pLNummer = new QLabel(this);
    pLBezeichnung = new QLabel(this);
    pEKBez = new QLineEdit(this);
    pEKBez->setMaxLength(15);
    pEKatAendernName = new QLineEdit(this);
    pEKatAendernName->setMaxLength(50);
    pCBoxVerband = new QCheckBox("Verbandskatalog", this);
    pCBoxArchiv = new QCheckBox("Archivierter Katalog", this);
    pBBspeichern = new QToolButton(this);
    pBBzurueck = new QToolButton(this);
    for (QToolButton* b : {pBBspeichern, pBBzurueck}) b->setMinimumWidth(110);
    const std::pair<QWidget*, const char*> names[] = {{pEKBez, "pEKBez"},
                                                      {pEKatAendernName, "pEKatAendernName"},
                                                      {pBBspeichern, "pBBspeichern"},
                                                      {pBBzurueck, "pBBzurueck"}};
    for (const auto& [w, name] : names) w->setObjectName(name);
    l->addWidget(pLTitel, 0, 0, 1, 2);
    l->addWidget(pLNummer, 1, 0);
    l->addWidget(pLBezeichnung, 1, 1);
    l->addWidget(pEKBez, 2, 0);
    l->addWidget(pEKatAendernName, 2, 1);
    l->addWidget(pCBoxVerband, 3, 0);
    l->addWidget(pCBoxArchiv, 3, 1);
    l->addWidget(pBBzurueck, 4, 0, Qt::AlignLeft);
    l->addWidget(pBBspeichern, 4, 1, Qt::AlignRight);
    l->setColumnStretch(1, 1);
    connect(pBBspeichern, &QToolButton::clicked, this, [this] { pBBspeichernClick(); });
    connect(pBBzurueck, &QToolButton::clicked, this, [this] { pBBzurueckClick(); });
    // Both boxes share one handler that looks only at pCBoxVerband. A click on the archive box
    // therefore also sets the colour back to what the association box says. The clicked signal is
    // not sent by setChecked, which is why FormActivate calls Farbe itself.
    connect(pCBoxVerband, &QCheckBox::clicked, this, [this] { pCBoxVerbandClick(); });
    connect(pCBoxArchiv, &QCheckBox::clicked, this, [this] { pCBoxVerbandClick(); });
    pEKBez->installEventFilter(this);
    pFormSize1 = new widgets::FormSize(this, "pFrmKatAendern");
    pFormSize1->setSaveName(os::toHostPath(JoxPfade().AppDataPath(true) + "\\RududForm.jox"));
}

// Saving here covers every way the dialog can end; the child widgets still exist, since the base
// class deletes them after this body.
TpFrmKatAendern::~TpFrmKatAendern() { pFormSize1->save(); }

bool TpFrmKatAendern::event(QEvent* e) {
    // Filled once: what the user typed stays when a message closes.
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && !gefuellt_) FormActivate();
    return QDialog::event(e);
}

// Sets only the text colour and remembers it in rot_ so that F9 can flip it. The type that gets
// saved comes from the check box, not from the colour.
void TpFrmKatAendern::Farbe(bool rot) {
    rot_ = rot;
    for (QLineEdit* e : {pEKBez, pEKatAendernName}) e->setStyleSheet(rot ? "color: rgb(255, 0, 0);" : "color: black;");
}

void TpFrmKatAendern::FormActivate() {
    // Must come before anything that can open a message: when the message closes, the window is
    // activated again and would otherwise load the record a second time.
    gefuellt_ = true;
    setWindowTitle(QT("T_93"));
    pLTitel->setText(QT("T_92"));
    pLNummer->setText(QT("T_172"));
    pLBezeichnung->setText(QT("T_10"));
    pCBoxVerband->setText(QT("T_508"));
    pCBoxArchiv->setText(QT("T_2974"));
    pBBspeichern->setText(QT("T_90"));
    pBBzurueck->setText(QT("T_7"));
    katalog::Eintrag e;
    if (katalog::Finden(Dokument().aKatalogNr, e)) {
        // Only type 1 ticks the box and turns the text red, while any archive value other than 0
        // ticks the archive box.
        pCBoxVerband->setChecked(e.typ == 1);
        Farbe(e.typ == 1);
        pCBoxArchiv->setChecked(e.archiv != 0);
        pEKBez->setText(Q(e.nr));
        pEKatAendernName->setText(Q(e.name));
    } else {
        Melden(this, T("T_178"));
    }
    pEKBez->setFocus();
}

void TpFrmKatAendern::pCBoxVerbandClick() { Farbe(pCBoxVerband->isChecked()); }

void TpFrmKatAendern::pBBspeichernClick() {
    if (!widgets::EndEdits(this)) return;
    if (pEKBez->text().isEmpty()) {
        Melden(this, T("T_2370"));
        pEKBez->setFocus();
        return;
    }
    // The callback gets the number to save as its argument and takes the old one from
    // Dokument().aKatalogNr. The name and both marks are read from the widgets when it is called.
    NummerSpeichern(this, pEKBez, pEKatAendernName, [this](const std::string& nr) {
        return katalog::Aendern(Dokument().aKatalogNr, nr, S(pEKatAendernName->text()), pCBoxVerband->isChecked() ? 1 : 0,
                                pCBoxArchiv->isChecked() ? 1 : 0);
    });
}

void TpFrmKatAendern::pBBzurueckClick() { reject(); }

// Return and Enter move to the next field as Tab does. Other keys keep their QDialog meaning, so
// Escape still rejects.
void TpFrmKatAendern::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

// F9 in the number field swaps red and black without touching the check box. The key press is not
// consumed and goes on to the field.
bool TpFrmKatAendern::eventFilter(QObject* watched, QEvent* e) {
    if (watched == pEKBez && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F9)
        Farbe(!rot_);
    return QDialog::eventFilter(watched, e);
}
