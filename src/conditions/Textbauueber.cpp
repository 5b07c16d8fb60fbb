/*
 * Takes the full RTF of one document text and stores it as a text block. TextbauUebernehmen notes
 * the source in the global TextbauQuelle and opens the window modally; on OK the window resolves
 * that number to an editor, reads its RTF and writes it under the typed number and search text.
 * The window closes with success only when the write succeeds. An editor given through setSource
 * takes precedence over the global.
 */
#include "conditions/Textbauueber.h"

#include "conditions/TextbauStore.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/WebAddresses.h"
#include "conditions/TextbausteinEinfuegen.h"
#include "documents/DocumentWindow.h"
#include "platform/widgets/RichEdit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
QString text(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }
}  // namespace

// The input limits are set here, 10 characters for the number and 50 for the search text;
// pBBokClick checks only that neither is empty.
TpFrmTextbauUeber::TpFrmTextbauUeber(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmTextbauUeber");
    resize(460, 200);
    pLTitel = new QLabel(this);
    pLTitel->setGeometry(16, 8, 300, 24);
    pLKBez = new QLabel(this);
    pLKBez->setGeometry(16, 44, 124, 22);
    pEKBez = new QLineEdit(this);
    pEKBez->setObjectName("pEKBez");
    pEKBez->setMaxLength(10);
    pEKBez->setGeometry(144, 44, 100, 22);
    pLLastNr = new QLabel(this);
    pLLastNr->setGeometry(254, 44, 98, 22);
    pPLastNr = new QLabel(this);
    pPLastNr->setObjectName("pPLastNr");
    pPLastNr->setFrameShape(QFrame::Panel);
    pPLastNr->setGeometry(354, 44, 90, 22);
    pLBez = new QLabel(this);
    pLBez->setGeometry(16, 76, 124, 22);
    pEBez = new QLineEdit(this);
    pEBez->setObjectName("pEBez");
    pEBez->setMaxLength(50);
    pEBez->setGeometry(144, 76, 300, 22);
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setGeometry(16, 156, 100, 28);
    pBBok = new QPushButton(this);
    pBBok->setGeometry(344, 156, 100, 28);
    pLMDCaptionButtons1 = new QToolButton(this);
    pLMDCaptionButtons1->setText("?");
    pLMDCaptionButtons1->setGeometry(420, 8, 24, 24);
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    connect(pLMDCaptionButtons1, &QToolButton::clicked, this, [this] { pLMDCaptionButtons1Click(); });
}

// TextbausteinZiel knows targets up to 6, but here anything outside 1 to 3 gives nullptr, so the
// title supplement and the report texts are no source.
widgets::RichEdit* TpFrmTextbauUeber::SourceEditor() {
    // The preface, closing text and cover sheet: the same editors the text blocks go into.
    return TextbauQuelle >= 1 && TextbauQuelle <= 3 ? TextbausteinZiel(TextbauQuelle) : nullptr;
}

void TpFrmTextbauUeber::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Prepares the window once. A later show, or a show after FormActivate was called directly,
    // keeps what has been typed, since FormActivate clears both fields.
    if (!prepared_) FormActivate();
}

void TpFrmTextbauUeber::FormActivate() {
    prepared_ = true;
    setWindowTitle(text("T_378"));
    pLTitel->setText(text("T_376"));
    pLKBez->setText(text("T_375"));
    pLBez->setText(text("T_32"));
    pLLastNr->setText(text("T_377"));
    pBBok->setText(text("T_95"));
    pBBzurueck->setText(text("T_7"));
    pPLastNr->setText(QString::fromStdString(textbau::HoechsteNr()));
    pEKBez->clear();
    pEBez->clear();
    pEKBez->setFocus();
}

void TpFrmTextbauUeber::pBBokClick() {
    const QRect g = frameGeometry();
    // The number is checked before the search text, and the first empty field ends the attempt: it
    // gets the focus after the message, and nothing is read or written.
    if (pEKBez->text().isEmpty()) {
        JoxMessage::Show(1, 0, IniTexte::Text("T_371", "", 99), g.left(), g.top(), g.width(), g.height());
        pEKBez->setFocus();
        return;
    }
    if (pEBez->text().isEmpty()) {
        JoxMessage::Show(1, 0, IniTexte::Text("T_372", "", 99), g.left(), g.top(), g.width(), g.height());
        pEBez->setFocus();
        return;
    }
    // Resolved only now, so the text stored is the one in the editor at the moment of OK.
    widgets::RichEdit* source = source_ ? source_ : SourceEditor();
    // Without a source there is nothing to take over; an empty source gives the RTF of an empty text.
    widgets::RichEdit empty;
    const std::string rtf = (source ? source : &empty)->rtf();
    // A write that fails keeps the window open with what the user typed.
    if (textbau::Speichern(pEKBez->text().toStdString(), pEBez->text().toStdString(), rtf)) accept();
}

void TpFrmTextbauUeber::pBBzurueckClick() { reject(); }

void TpFrmTextbauUeber::pLMDCaptionButtons1Click() {
    OpenHelpTopic(522);
}

void TpFrmTextbauUeber::keyPressEvent(QKeyEvent* event) {
    // Shift must be the only modifier: with Ctrl held as well the key goes to the dialog as usual.
    if (event->key() == Qt::Key_F12 && event->modifiers() == Qt::ShiftModifier) {
        setWindowTitle("Textbauueber");
        return;
    }
    QDialog::keyPressEvent(event);
}

void TextbauUebernehmen(int source) {
    // Set before the window exists, because its OK handler reads the source from this global.
    TextbauQuelle = source;
    QWidget* main = DocumentWindowWidget();
    TpFrmTextbauUeber w(main);
    if (main) {
        w.move(main->frameGeometry().center() - w.rect().center());
        // A window 460 wide centred on x = 200 would start at 200 - 229 = -29; being under 5, it
        // goes 10 right of and below the main window's corner instead.
        if (w.x() < 5) w.move(main->x() + 10, main->y() + 10);
    }
    ShowPlacedDialog(&w);
}
