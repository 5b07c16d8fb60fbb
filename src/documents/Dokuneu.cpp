/*
 * Builds the dialog's widgets in the constructor, fills their texts and stored settings at the
 * first show, and turns OK into one call of dokuneu::CreateDocument. A mode button puts its
 * proposal into the short name, and the buttons themselves keep the chosen mode until OK reads it
 * back through ChosenMode. The project alias and the catalogue do not travel in the Input struct:
 * they sit in the shared Dokument() state, which has to be set before CreateDocument runs. The
 * returned outcome decides whether the dialog closes or which field gets the focus.
 */
#include "documents/Dokuneu.h"
#include "documents/OpenDocument.h"

#include "documents/DocumentDialogs.h"
#include "documents/DocumentEditor.h"
#include "documents/DocumentState.h"
#include "documents/Services.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxCode.h"
#include "foundation/JoxLogfile.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/WebAddresses.h"
#include "documents/DocumentWindow.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/WaitPanel.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString T(const char* key) { return Q(IniTexte::Text(key)); }

using documentdialogs::Edit;
using documentdialogs::Label;
using documentdialogs::Panel;
using documentdialogs::Place;
using documentdialogs::ToolButton;

// Rebuilds the bundle that the documentdialogs helpers take from the members. The pointers are
// matched by position, and three of them have the same type, so a swapped pair would compile and
// mix up the modes.
documentdialogs::NumberButtons Numbers(const TpFrmDokuNeu* d) {
    return {d->pLVorschlag, d->pBBabsolut, d->pBBintern, d->pBBfaktura};
}

}  // namespace

// Only creates, places and connects; the translated texts stay empty until FormActivate. The alias
// goes into the shared state at once because CreateDocument writes it into the index row.
TpFrmDokuNeu::TpFrmDokuNeu(QWidget* owner, const std::string& projectAlias) : QDialog(owner) {
    Dokument().aAliasOrdner = projectAlias;
    documentdialogs::SetUpDialog(this, "pFrmDokuNeu", 514, 337);
    pLTitel = documentdialogs::CreateTitle(this, 480);

    pLKBez = Label(this, 16, 48, 120);
    pEKBez = Edit(this, "pEKBez", 15, 140, 48, 160);
    pSBPlus = ToolButton(this, "pSBPlus", "+", 304, 48, 24);
    pSBMinus = ToolButton(this, "pSBMinus", "-", 330, 48, 24);
    pLDoku = Label(this, 364, 48, 100);
    SpeedButton1 = ToolButton(this, "SpeedButton1", "...", 466, 48, 30);

    pLBez = Label(this, 16, 84, 120);
    pEBez = Edit(this, "pEBez", 0, 140, 84, 356);

    pLMDSimplePanel1 = Panel(this, "pLMDSimplePanel1", 16, 120, 480, 64);
    const documentdialogs::NumberButtons numbers = documentdialogs::CreateNumberButtons(pLMDSimplePanel1, 460, 148, 156);
    pLVorschlag = numbers.proposal;
    pBBabsolut = numbers.absolut;
    pBBintern = numbers.intern;
    pBBfaktura = numbers.faktura;

    pCBoxKontrolle = Place(new QCheckBox(this), "pCBoxKontrolle", 16, 192, 480, 22);

    pLKatRegie = Label(this, 16, 222, 120);
    pLPKatalogRegie = Place(new QLabel(this), "pLPKatalogRegie", 140, 222, 320, 22);
    pSBPKatalogRegie = ToolButton(this, "pSBPKatalogRegie", "...", 466, 222, 30);
    // Hidden from the start; FormActivate shows the three only for a time-and-material document
    // that works with a single catalogue.
    for (QWidget* w : {static_cast<QWidget*>(pLKatRegie), static_cast<QWidget*>(pLPKatalogRegie),
                       static_cast<QWidget*>(pSBPKatalogRegie)})
        w->hide();

    pBottomBar = Place(new QFrame(this), "pBottomBar", 0, 287, 514, 50);
    const documentdialogs::FootButtons foot = documentdialogs::CreateFootButtons(pBottomBar);
    pHelpButton = foot.help;
    pBBzurueck = foot.back;
    pBBok = foot.ok;
    documentdialogs::NoDefault({pBBabsolut, pBBintern, pBBfaktura, pBBzurueck, pBBok, pHelpButton});

    pAdvSmPanel = new widgets::WaitPanel(this, "... bitte warten ...");
    pAdvSmPanel->setObjectName("pAdvSmPanel");
    pAdvSmPanel->resize(312, 93);
    pAdvSmPanel->hide();

    pFormSize1 = documentdialogs::CreateFormSize(this, "pFrmDokuNeu");

    // Puts the long name directly behind the short name in the focus chain, ahead of the step and
    // overview buttons created between them.
    setTabOrder(pEKBez, pEBez);

    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    connect(pBBabsolut, &QPushButton::clicked, this, [this] { pBBabsolutClick(); });
    connect(pBBintern, &QPushButton::clicked, this, [this] { pBBinternClick(); });
    connect(pBBfaktura, &QPushButton::clicked, this, [this] { pBBfakturaClick(); });
    connect(pSBPlus, &QToolButton::clicked, this, [this] { pSBPlusClick(); });
    connect(pSBMinus, &QToolButton::clicked, this, [this] { pSBMinusClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(pSBPKatalogRegie, &QToolButton::clicked, this, [this] { pSBPKatalogRegieClick(); });
    connect(pCBoxKontrolle, &QCheckBox::stateChanged, this, [this] { pCBoxKontrolleChange(); });
    connect(pAdvSmPanel, &widgets::WaitPanel::painted, this, [this] { pAdvSmPanelDraw(); });
    connect(pHelpButton, &QPushButton::clicked, this, [this] { pLMDCaptionButtons1Click(); });
    // Double clicks on these two frames arrive at the frames first, so eventFilter handles them
    // there.
    pLMDSimplePanel1->installEventFilter(this);
    pBottomBar->installEventFilter(this);
    documentdialogs::PreviewCtrlX(this, QSize(530, 376));
}

void TpFrmDokuNeu::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Coming back from the overview or the catalogue picker does not repeat the activation.
    if (!activated_) FormActivate();
}

// Runs once per dialog through showEvent; activated_ is set first, so a later show keeps what the
// user has entered.
void TpFrmDokuNeu::FormActivate() {
    activated_ = true;
    JoxLogfile::ShowVideoTopic(Dokument().RegieModus ? "REG01" : "DOKU01");
    setWindowTitle(T("T_321"));
    pBBok->setText(T("T_95"));
    pBBzurueck->setText(T("T_7"));
    pCBoxKontrolle->setText(T("T_1605"));
    pEKBez->setToolTip(T("H_211"));
    pEBez->setToolTip(T("H_212"));
    pBBok->setToolTip(T("H_209"));
    pBBzurueck->setToolTip(T("H_210"));
    pCBoxKontrolle->setToolTip(T("H_D03 "));
    // setChecked emits stateChanged synchronously when the state changes. With a stored true the
    // box goes from unchecked to checked, and pCBoxKontrolleChange would write back the value just
    // read; the cleared flag makes it return early.
    checkBoxReady_ = false;
    pCBoxKontrolle->setChecked(JoxAppData().ReadBool("DokuNeu", "TestDoppelteNr", false));
    checkBoxReady_ = true;

    documentdialogs::ShowNumberTexts(Numbers(this));
    pAdvSmPanel->setText(T("T_3011"));

    if (Dokument().RegieModus) {
        pLTitel->setText(T("T_1333"));
        // While several catalogues are allowed the row stays hidden and the current catalogue is
        // left as it is; CreateDocument then works with whatever aKatalogNr holds.
        if (!JoxAppData().ReadBool("Regie", "MehrereKataloge", false)) {
            pLKatRegie->setText(T("T_30"));
            // Has to come before ShowCatalogueName, which reads the name from the shared state.
            dokuneu::SetCurrentCatalogue(dokuneu::MainCatalogueForRegie());
            ShowCatalogueName();
            pLKatRegie->show();
            pLPKatalogRegie->show();
            pSBPKatalogRegie->show();
        }
    } else {
        pLTitel->setText(T("T_321"));
        pLKatRegie->hide();
        pLPKatalogRegie->hide();
        pSBPKatalogRegie->hide();
    }
    documentdialogs::ApplyColours(this, pLTitel, {pEKBez, pEBez}, Dokument().RegieModus);

    pLKBez->setText(T("T_259"));
    pLBez->setText(T("T_10"));
    pLDoku->setText(T("T_928"));
    pEKBez->setFocus();
    pSBPlus->setToolTip(T("H_D01"));
    pSBMinus->setToolTip(T("H_D02"));
    pSBPKatalogRegie->setToolTip(T("H_213"));
}

void TpFrmDokuNeu::ShowCatalogueName() { pLPKatalogRegie->setText(Q("   " + Dokument().aKatalogName)); }

dokuneu::NumberMode TpFrmDokuNeu::ChosenMode() const { return documentdialogs::ChosenMode(Numbers(this)); }

// Overwrites whatever stands in the short name, then moves on to the long name as the next field
// to fill. The proposal only reads the counter; the number is stored when OK reaches RecordNumber.
void TpFrmDokuNeu::ChooseMode(dokuneu::NumberMode mode) {
    JoxLogfile::ShowVideoTopic(dokuneu::ModeVideoTopic(mode));
    documentdialogs::ShowChosenMode(Numbers(this), mode);
    pEKBez->setText(Q(dokuneu::Proposal(mode)));
    pEBez->setFocus();
}

void TpFrmDokuNeu::pBBabsolutClick() { ChooseMode(dokuneu::NumberMode::Absolut); }
void TpFrmDokuNeu::pBBinternClick() { ChooseMode(dokuneu::NumberMode::Intern); }
void TpFrmDokuNeu::pBBfakturaClick() { ChooseMode(dokuneu::NumberMode::Faktura); }

// Works on the text as it stands, typed or proposed, and leaves the chosen mode alone. A stepped
// number is therefore the one that OK stores as the counter of that mode.
void TpFrmDokuNeu::StepShortName(int step) {
    pEKBez->setText(Q(JoxCode::IncrementNumber(pEKBez->text().toStdString(), step)));
    pEKBez->update();
}

void TpFrmDokuNeu::pSBPlusClick() { StepShortName(1); }
void TpFrmDokuNeu::pSBMinusClick() { StepShortName(-1); }

void TpFrmDokuNeu::SpeedButton1Click() { OpenPlacedDialog(this, "TpFrmDokuUebersicht", "pFrmDokuUebersicht", false); }

// The label is refreshed after the picker returns, from the shared state; without a current editor
// the same name is simply shown again.
void TpFrmDokuNeu::pSBPKatalogRegieClick() {
    if (DocumentEditor* editor = CurrentDocumentEditor()) editor->Posi_Katalog_waehlen();
    ShowCatalogueName();
}

// The setting is saved at the click, not at OK, so it survives leaving the dialog with the back
// button.
void TpFrmDokuNeu::pCBoxKontrolleChange() {
    if (!checkBoxReady_) return;
    JoxAppData().WriteBool("DokuNeu", "TestDoppelteNr", true, pCBoxKontrolle->isChecked());
}

void TpFrmDokuNeu::pAdvSmPanelDraw() {
    if (DocumentWindow* w = CurrentDocumentWindow()) w->WaitPanelStopwatch();
}

void TpFrmDokuNeu::pBBzurueckClick() { reject(); }

// Passes the fields on and maps the outcome back to the form. Only Created closes the dialog;
// after the other outcomes the user can correct the input and press OK again.
void TpFrmDokuNeu::pBBokClick() {
    dokuneu::Input in;
    in.shortName = pEKBez->text().toStdString();
    in.longName = pEBez->text().toStdString();
    in.mode = ChosenMode();
    in.duplicateCheck = pCBoxKontrolle->isChecked();

    // CreateDocument calls these callbacks before it returns, so capturing this is enough.
    dokuneu::Ui ui;
    ui.notice = [this](const std::string& text) { documentdialogs::Notice(this, text); };
    ui.ask = [this](const std::string& text) { return documentdialogs::AskNoDefault(this, text); };
    ui.waitPanel = [this](bool show) {
        if (show) {
            // Centred at each showing because the dialog can be resized: at 514 x 337 the 312 x 93
            // panel goes to (101, 122).
            pAdvSmPanel->move((width() - pAdvSmPanel->width()) / 2, (height() - pAdvSmPanel->height()) / 2);
            pAdvSmPanel->showNow();
        } else if (pAdvSmPanel->isVisible()) {
            // repaint draws immediately, without waiting for the event loop, so the panel gets its
            // last painting before it disappears.
            pAdvSmPanel->repaint();
            pAdvSmPanel->hide();
        }
    };
    // Called only for a time-and-material document. Editor, window and text control are each
    // tested, as the dialog can run without them.
    ui.resetReportDisplay = [] {
        if (DocumentEditor* editor = CurrentDocumentEditor()) editor->ResetReportDisplay();
        if (DocumentWindow* w = CurrentDocumentWindow())
            if (auto* text = w->Control<widgets::RichEdit>("pLMDRERaptxt")) text->clear();
    };

    const dokuneu::Result r = dokuneu::CreateDocument(in, ui);
    // The trimmed names go back into the fields even after a refusal, so the user sees what was
    // actually checked.
    pEKBez->setText(Q(r.shortName));
    pEBez->setText(Q(r.longName));
    switch (r.outcome) {
    case dokuneu::Outcome::Created:
        // Shown before accept, while the dialog is still there as the parent of the box. The
        // message does not change the outcome: the document exists already.
        if (!r.cloudMessage.empty()) documentdialogs::Notice(this, r.cloudMessage);
        accept();
        break;
    case dokuneu::Outcome::EmptyShortName:
    case dokuneu::Outcome::DuplicateRefused:
        pEKBez->setFocus();
        break;
    case dokuneu::Outcome::EmptyLongName:
        pEBez->setFocus();
        break;
    case dokuneu::Outcome::WriteFailed:
        // CreateDocument returns the database message without showing it, unlike the outcomes
        // below, for which it has already shown a notice.
        documentdialogs::Notice(this, r.error);
        break;
    case dokuneu::Outcome::NoAlias:
    case dokuneu::Outcome::NoCatalogue:
    case dokuneu::Outcome::NoFolder:
        break;
    }
}

// The same size is passed to PreviewCtrlX and TakeCtrlX; change the three together.
void TpFrmDokuNeu::FormDblClick() { resize(530, 376); }

void TpFrmDokuNeu::pLMDCaptionButtons1Click() {
    OpenHelpTopic(28);
}

// The two helpers get the key first. What neither takes goes to QDialog, which among other things
// closes the dialog on Escape.
void TpFrmDokuNeu::keyPressEvent(QKeyEvent* event) {
    if (documentdialogs::TakeEnter(this, event) || documentdialogs::TakeCtrlX(this, event, QSize(530, 376))) return;
    QDialog::keyPressEvent(event);
}

void TpFrmDokuNeu::mouseDoubleClickEvent(QMouseEvent* event) {
    FormDblClick();
    QDialog::mouseDoubleClickEvent(event);
}

// Returning true consumes the double click, so it does not also travel on to mouseDoubleClickEvent
// of the dialog.
bool TpFrmDokuNeu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && (watched == pLMDSimplePanel1 || watched == pBottomBar)) {
        FormDblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
