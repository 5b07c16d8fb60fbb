/*
 * Asks for a start number and leaves the answer in Adressen().AdrStartwert, where it is found
 * after the dialog closes. OK stores the number typed; every way through reject() stores
 * kAdrStartAbbruch instead. Both write the value before they end the dialog, so it is in place
 * when a waiting caller goes on.
 */
#include "masterdata/TpAdrNummerieren.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxStrings.h"
#include "documents/DocumentWindow.h"
#include "masterdata/AddressBook.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
// Both the smallest size and the one Ctrl+X returns to.
constexpr int kWidth = 432, kHeight = 260;
}

TpAdrNummerieren::TpAdrNummerieren(QWidget* owner) : QDialog(owner) {
    setObjectName("pAdrNummerieren");
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    setMinimumSize(kWidth, kHeight);
    auto* top = new QVBoxLayout(this);
    pLStartwert = new QLabel("Start Adress-Nr.", this);
    pLStartwert->setObjectName("pLStartwert");
    pNumericEdit1 = new QLineEdit("000001", this);
    pNumericEdit1->setObjectName("pNumericEdit1");
    pNumericEdit1->setMaxLength(6);
    // Digits only and at most six, so no sign can be typed and kAdrStartAbbruch cannot be entered
    // by hand. An empty field passes the pattern too.
    pNumericEdit1->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), pNumericEdit1));
    top->addWidget(pLStartwert);
    top->addWidget(pNumericEdit1);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    pBBok = new QPushButton("ok", this);
    pBBok->setObjectName("pBBok");
    pBBok->setDefault(true);
    pBBzurueck = new QPushButton("zurück", this);
    pBBzurueck->setObjectName("pBBzurueck");
    buttons->addStretch();
    buttons->addWidget(pBBok);
    buttons->addWidget(pBBzurueck);
    top->addLayout(buttons);
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
}

void TpAdrNummerieren::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

// Runs at every show event, so a dialog shown again starts from 000001 and not from the last
// entry.
void TpAdrNummerieren::FormActivate() {
    setWindowTitle(QString::fromStdString(IniTexte::Text("T_1071", "", 99)));
    pLStartwert->setText(QString::fromStdString(IniTexte::Text("T_1072", "", 99)));
    pBBok->setText(QString::fromStdString(IniTexte::Text("T_95", "", 99)));
    pBBzurueck->setText(QString::fromStdString(IniTexte::Text("T_7", "", 99)));
    pNumericEdit1->setText("000001");
    pNumericEdit1->setFocus();
}

void TpAdrNummerieren::pBBokClick() {
    Adressen().AdrStartwert = JoxStrings::ToInteger(pNumericEdit1->text().toStdString());
    accept();
}

// Goes through the override below, which sets the mark for a cancel.
void TpAdrNummerieren::pBBzurueckClick() { reject(); }

void TpAdrNummerieren::reject() {
    Adressen().AdrStartwert = kAdrStartAbbruch;
    QDialog::reject();
}

void TpAdrNummerieren::keyPressEvent(QKeyEvent* event) {
    // Restores the size and centres the dialog on the document window, or on its parent if there
    // is none. With the centre at (800, 500) and its own at (215, 129), it moves to (585, 371).
    // The key arrives here only when the focused field has not used it itself.
    if (event->key() == Qt::Key_X && event->modifiers() == Qt::ControlModifier) {
        resize(kWidth, kHeight);
        if (const QWidget* main = DocumentWindowWidget() ? DocumentWindowWidget() : parentWidget())
            move(main->geometry().center() - rect().center());
        return;
    }
    QDialog::keyPressEvent(event);
}
