/*
 * Shows the short and long name of the selected document and lets the user change them. Each show
 * event runs FormActivate, which loads the texts and the current names and then fits the layout to
 * the captions. The OK button passes the typed text to dokuaendern::RenameDocument, and its
 * outcome decides whether the dialog closes or stays open for a correction. The names travel
 * through the shared Dokument() state: read here on showing, written by RenameDocument on success.
 */
#include "documents/Dokuaendern.h"
#include "documents/OpenDocument.h"

#include "documents/DocumentDialogs.h"
#include "documents/DokuaendernLogic.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/MainGlobals.h"
#include "foundationui/WebAddresses.h"
#include "platform/widgets/FormSize.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString T(const char* key) { return Q(IniTexte::Text(key)); }
}  // namespace

// Child widgets are owned by the dialog or its foot panel, so Qt deletes them with it. FitCaptions
// repeats the positions and widths set here (140, 160, 296, 420, 454); change both together.
TpFrmDokuAendern::TpFrmDokuAendern(QWidget* owner) : QDialog(owner) {
    documentdialogs::SetUpDialog(this, "pFrmDokuAendern", 454, 236);
    pLTitel = documentdialogs::CreateTitle(this, 420);
    pLKBez = documentdialogs::Label(this, 16, 56, 120);
    pEKBez = documentdialogs::Edit(this, "pEKBez", 15, 140, 56, 160);
    pLBez = documentdialogs::Label(this, 16, 96, 120);
    pEBez = documentdialogs::Edit(this, "pEBez", 0, 140, 96, 296);

    ElPanel1 = documentdialogs::Place(new QFrame(this), "ElPanel1", 0, 186, 454, 50);
    const documentdialogs::FootButtons foot = documentdialogs::CreateFootButtons(ElPanel1);
    pHelpButton = foot.help;
    pBBzurueck = foot.back;
    pBBok = foot.ok;
    // No button reacts to Enter by default, since keyPressEvent hands that key to TakeEnter first.
    documentdialogs::NoDefault({pBBzurueck, pBBok, pHelpButton});

    pFormSize1 = documentdialogs::CreateFormSize(this, "pFrmDokuAendern");
    setTabOrder(pEKBez, pEBez);

    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    connect(pHelpButton, &QPushButton::clicked, this, [this] { pLMDCaptionButtons1Click(); });
}

void TpFrmDokuAendern::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TpFrmDokuAendern::FormActivate() {
    JoxLogfile::ShowVideoTopic("DOKU05");
    setWindowTitle(T("T_322"));
    pLTitel->setText(T("T_322"));
    pBBok->setText(T("T_95"));
    pBBzurueck->setText(T("T_7"));
    pLKBez->setText(T("T_172"));
    pLBez->setText(T("T_10"));
    pBBok->setToolTip(T("H_209"));
    pBBzurueck->setToolTip(T("H_210"));
    pEKBez->setToolTip(T("H_211"));
    pEBez->setToolTip(T("H_212"));
    pEKBez->setText(Q(Dokument().aKBezDoku));
    pEBez->setText(Q(Dokument().aBezDoku));
    // Must follow the setText calls on the labels, as the overflow is measured on their captions.
    FitCaptions();
    documentdialogs::ApplyColours(this, pLTitel, {pEKBez, pEBez}, Dokument().RegieModus);
}

// The caption column takes its longest text; the edits, the foot buttons and the form move right.
void TpFrmDokuAendern::FitCaptions() {
    using documentdialogs::Shift;
    // d is the width the longest caption needs beyond 120. With d = 30 the edits start at 170
    // instead of 140 and the form becomes at least 484 wide.
    const int d = documentdialogs::CaptionOverflow({pLKBez, pLBez}, 120);
    for (QLabel* l : {pLKBez, pLBez}) Shift(l, 16, 120, 0, d);
    Shift(pEKBez, 140, 160, d, 0);
    Shift(pEBez, 140, 296, d, 0);
    Shift(pLTitel, pLTitel->x(), 420, 0, d);
    Shift(ElPanel1, 0, 454, 0, d);
    // The foot buttons start at 230 and 340 in the 454 wide form; moving them by d keeps their
    // distance from the right edge.
    Shift(pBBzurueck, 454 - 224, 100, d, 0);
    Shift(pBBok, 454 - 114, 100, d, 0);
    setMinimumWidth(454 + d);
    // Only ever widens: a form already wider keeps its size.
    if (width() < 454 + d) resize(454 + d, height());
}

// Only a successful rename closes the dialog. For an empty name RenameDocument has already shown
// the notice through the callback, so just the focus is set here; a failed update brings its text
// in r.error and is shown here.
void TpFrmDokuAendern::pBBokClick() {
    const dokuaendern::Result r =
        dokuaendern::RenameDocument(pEKBez->text().toStdString(), pEBez->text().toStdString(),
                                    [this](const std::string& text) { documentdialogs::Notice(this, text); });
    switch (r.outcome) {
    case dokuaendern::Outcome::Renamed:
        accept();
        break;
    case dokuaendern::Outcome::EmptyShortName:
        pEKBez->setFocus();
        break;
    case dokuaendern::Outcome::EmptyLongName:
        pEBez->setFocus();
        break;
    case dokuaendern::Outcome::UpdateFailed:
        documentdialogs::Notice(this, r.error);
        break;
    }
}

void TpFrmDokuAendern::pBBzurueckClick() { reject(); }

// The minimum width from FitCaptions still holds: with d = 30 the form becomes 484 wide, not 470.
void TpFrmDokuAendern::FormDblClick() { resize(470, 275); }

void TpFrmDokuAendern::pLMDCaptionButtons1Click() {
    OpenHelpTopic(1110);
}

void TpFrmDokuAendern::keyPressEvent(QKeyEvent* event) {
    if (documentdialogs::TakeEnter(this, event)) return;
    if (event->key() == Qt::Key_F12 && (event->modifiers() & Qt::ShiftModifier)) {
        // The title stays until FormActivate sets the caption again.
        setWindowTitle("Dokuaendern");
        return;
    }
    // Other keys keep the behaviour of QDialog, such as Escape rejecting the dialog.
    QDialog::keyPressEvent(event);
}

void TpFrmDokuAendern::mouseDoubleClickEvent(QMouseEvent* event) {
    FormDblClick();
    QDialog::mouseDoubleClickEvent(event);
}
