#include "documents/Dokuneu.h"

#include "documents/DocumentDialogs.h"
#include "documents/DocumentState.h"
#include "documents/Services.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxCode.h"
#include "foundation/JoxLogfile.h"
#include "foundation/MainGlobals.h"
#include "mainwindow/DialogPlacement.h"
#include "mainwindow/TpMainfrm.h"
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

}  // namespace

TpFrmDokuNeu::TpFrmDokuNeu(QWidget* owner, const std::string& projectAlias) : QDialog(owner) {
    aAliasOrdner = projectAlias;
    setObjectName("pFrmDokuNeu");
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(514, 337);
    resize(514, 337);

    pLTitel = new QLabel(this);
    pLTitel->setObjectName("pLTitel");
    pLTitel->setGeometry(16, 8, 480, 28);
    QFont tf = pLTitel->font();
    tf.setPointSize(14);
    tf.setBold(true);
    pLTitel->setFont(tf);

    pLKBez = new QLabel(this);
    pLKBez->setGeometry(16, 48, 120, 22);
    pEKBez = new QLineEdit(this);
    pEKBez->setObjectName("pEKBez");
    pEKBez->setMaxLength(15);
    pEKBez->setGeometry(140, 48, 160, 24);
    pSBPlus = new QToolButton(this);
    pSBPlus->setObjectName("pSBPlus");
    pSBPlus->setText("+");
    pSBPlus->setGeometry(304, 48, 24, 24);
    pSBMinus = new QToolButton(this);
    pSBMinus->setObjectName("pSBMinus");
    pSBMinus->setText("-");
    pSBMinus->setGeometry(330, 48, 24, 24);
    pLDoku = new QLabel(this);
    pLDoku->setGeometry(364, 48, 100, 22);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText("...");
    SpeedButton1->setGeometry(466, 48, 30, 24);

    pLBez = new QLabel(this);
    pLBez->setGeometry(16, 84, 120, 22);
    pEBez = new QLineEdit(this);
    pEBez->setObjectName("pEBez");
    pEBez->setGeometry(140, 84, 356, 24);

    pLMDSimplePanel1 = new QFrame(this);
    pLMDSimplePanel1->setObjectName("pLMDSimplePanel1");
    pLMDSimplePanel1->setFrameShape(QFrame::StyledPanel);
    pLMDSimplePanel1->setGeometry(16, 120, 480, 64);
    pLVorschlag = new QLabel(pLMDSimplePanel1);
    pLVorschlag->setGeometry(8, 4, 460, 20);
    pBBabsolut = new QPushButton(pLMDSimplePanel1);
    pBBabsolut->setObjectName("pBBabsolut");
    pBBabsolut->setGeometry(8, 28, 148, 28);
    pBBintern = new QPushButton(pLMDSimplePanel1);
    pBBintern->setObjectName("pBBintern");
    pBBintern->setGeometry(164, 28, 148, 28);
    pBBfaktura = new QPushButton(pLMDSimplePanel1);
    pBBfaktura->setObjectName("pBBfaktura");
    pBBfaktura->setGeometry(320, 28, 148, 28);

    pCBoxKontrolle = new QCheckBox(this);
    pCBoxKontrolle->setObjectName("pCBoxKontrolle");
    pCBoxKontrolle->setGeometry(16, 192, 480, 22);

    pLKatRegie = new QLabel(this);
    pLKatRegie->setGeometry(16, 222, 120, 22);
    pLPKatalogRegie = new QLabel(this);
    pLPKatalogRegie->setObjectName("pLPKatalogRegie");
    pLPKatalogRegie->setGeometry(140, 222, 320, 22);
    pSBPKatalogRegie = new QToolButton(this);
    pSBPKatalogRegie->setObjectName("pSBPKatalogRegie");
    pSBPKatalogRegie->setText("...");
    pSBPKatalogRegie->setGeometry(466, 222, 30, 24);
    for (QWidget* w : {static_cast<QWidget*>(pLKatRegie), static_cast<QWidget*>(pLPKatalogRegie),
                       static_cast<QWidget*>(pSBPKatalogRegie)})
        w->hide();

    pBottomBar = new QFrame(this);
    pBottomBar->setObjectName("pBottomBar");
    pBottomBar->setGeometry(0, 287, 514, 50);
    pHelpButton = new QPushButton("?", pBottomBar);
    pHelpButton->setGeometry(8, 10, 30, 30);
    pBBzurueck = new QPushButton(pBottomBar);
    pBBzurueck->setObjectName("pBBzurueck");
    pBBzurueck->setGeometry(290, 10, 100, 30);
    pBBok = new QPushButton(pBottomBar);
    pBBok->setObjectName("pBBok");
    pBBok->setGeometry(400, 10, 100, 30);
    for (QPushButton* b : {pBBabsolut, pBBintern, pBBfaktura, pBBzurueck, pBBok, pHelpButton}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    pAdvSmPanel = new widgets::WaitPanel(this, "... bitte warten ...");
    pAdvSmPanel->setObjectName("pAdvSmPanel");
    pAdvSmPanel->resize(312, 93);
    pAdvSmPanel->hide();

    pFormSize1 = new widgets::FormSize(this, "pFrmDokuNeu");
    pFormSize1->setSaveName(widgets::formPlacesFile());
    pFormSize1->setRestoreSize(false);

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
    pLMDSimplePanel1->installEventFilter(this);
    pBottomBar->installEventFilter(this);
}

void TpFrmDokuNeu::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Coming back from the overview or the catalogue picker does not repeat the activation.
    if (!activated_) FormActivate();
}

void TpFrmDokuNeu::FormActivate() {
    activated_ = true;
    JoxLogfile::ShowVideoTopic(RegieModus ? "REG01" : "DOKU01");
    setWindowTitle(T("T_321"));
    pBBok->setText(T("T_95"));
    pBBzurueck->setText(T("T_7"));
    pCBoxKontrolle->setText(T("T_1605"));
    pEKBez->setToolTip(T("H_211"));
    pEBez->setToolTip(T("H_212"));
    pBBok->setToolTip(T("H_209"));
    pBBzurueck->setToolTip(T("H_210"));
    pCBoxKontrolle->setToolTip(T("H_D03 "));
    checkBoxReady_ = false;
    pCBoxKontrolle->setChecked(JoxAppData().ReadBool("DokuNeu", "TestDoppelteNr", false));
    checkBoxReady_ = true;

    for (QPushButton* b : {pBBabsolut, pBBintern, pBBfaktura}) documentdialogs::SetChosen(b, false);
    pAdvSmPanel->setText(T("T_3011"));

    if (RegieModus) {
        pLTitel->setText(T("T_1333"));
        if (!JoxAppData().ReadBool("Regie", "MehrereKataloge", false)) {
            pLKatRegie->setText(T("T_30"));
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
    documentdialogs::ApplyColours(this, pLTitel, {pEKBez, pEBez}, RegieModus);

    pLKBez->setText(T("T_259"));
    pLBez->setText(T("T_10"));
    pLDoku->setText(T("T_928"));
    pLVorschlag->setText(T("T_988"));
    pBBintern->setText(T("T_989"));
    pBBfaktura->setText(T("T_813"));
    pBBabsolut->setText(T("T_990"));
    pEKBez->setFocus();
    pBBabsolut->setToolTip(T("H_101"));
    pBBintern->setToolTip(T("H_102"));
    pBBfaktura->setToolTip(T("H_103"));
    pSBPlus->setToolTip(T("H_D01"));
    pSBMinus->setToolTip(T("H_D02"));
    pSBPKatalogRegie->setToolTip(T("H_213"));
}

void TpFrmDokuNeu::ShowCatalogueName() { pLPKatalogRegie->setText(Q("   " + aKatalogName)); }

dokuneu::NumberMode TpFrmDokuNeu::ChosenMode() const {
    if (documentdialogs::Tag(pBBfaktura) == 1) return dokuneu::NumberMode::Faktura;
    if (documentdialogs::Tag(pBBabsolut) == 1) return dokuneu::NumberMode::Absolut;
    if (documentdialogs::Tag(pBBintern) == 1) return dokuneu::NumberMode::Intern;
    return dokuneu::NumberMode::None;
}

void TpFrmDokuNeu::ChooseMode(dokuneu::NumberMode mode) {
    JoxLogfile::ShowVideoTopic(dokuneu::ModeVideoTopic(mode));
    documentdialogs::SetChosen(pBBabsolut, mode == dokuneu::NumberMode::Absolut);
    documentdialogs::SetChosen(pBBintern, mode == dokuneu::NumberMode::Intern);
    documentdialogs::SetChosen(pBBfaktura, mode == dokuneu::NumberMode::Faktura);
    pEKBez->setText(Q(dokuneu::Proposal(mode)));
    pEBez->setFocus();
}

void TpFrmDokuNeu::pBBabsolutClick() { ChooseMode(dokuneu::NumberMode::Absolut); }
void TpFrmDokuNeu::pBBinternClick() { ChooseMode(dokuneu::NumberMode::Intern); }
void TpFrmDokuNeu::pBBfakturaClick() { ChooseMode(dokuneu::NumberMode::Faktura); }

void TpFrmDokuNeu::pSBPlusClick() {
    pEKBez->setText(Q(JoxCode::IncrementNumber(pEKBez->text().toStdString(), 1)));
    pEKBez->update();
}

void TpFrmDokuNeu::pSBMinusClick() {
    pEKBez->setText(Q(JoxCode::IncrementNumber(pEKBez->text().toStdString(), -1)));
    pEKBez->update();
}

void TpFrmDokuNeu::SpeedButton1Click() { OpenPlacedDialog(this, "TpFrmDokuUebersicht", "pFrmDokuUebersicht", false); }

void TpFrmDokuNeu::pSBPKatalogRegieClick() {
    Posi_Katalog_bestimmen(1);
    ShowCatalogueName();
}

void TpFrmDokuNeu::pCBoxKontrolleChange() {
    if (!checkBoxReady_) return;
    JoxAppData().WriteBool("DokuNeu", "TestDoppelteNr", true, pCBoxKontrolle->isChecked());
}

void TpFrmDokuNeu::pAdvSmPanelDraw() {
    if (pMainfrm) pMainfrm->WaitPanelStopwatch();
}

void TpFrmDokuNeu::pBBzurueckClick() { reject(); }

void TpFrmDokuNeu::pBBokClick() {
    dokuneu::Input in;
    in.shortName = pEKBez->text().toStdString();
    in.longName = pEBez->text().toStdString();
    in.mode = ChosenMode();
    in.duplicateCheck = pCBoxKontrolle->isChecked();

    dokuneu::Ui ui;
    ui.notice = [this](const std::string& text) { documentdialogs::Notice(this, text); };
    ui.ask = [this](const std::string& text) { return documentdialogs::AskNoDefault(this, text); };
    ui.waitPanel = [this](bool show) {
        if (show) {
            pAdvSmPanel->move((width() - pAdvSmPanel->width()) / 2, (height() - pAdvSmPanel->height()) / 2);
            pAdvSmPanel->showNow();
        } else if (pAdvSmPanel->isVisible()) {
            pAdvSmPanel->repaint();
            pAdvSmPanel->hide();
        }
    };
    ui.resetReportDisplay = [] {
        ShowReportNumber(0);
        ResetReportDisplay();
        if (pMainfrm && pMainfrm->pLMDRERaptxt) pMainfrm->pLMDRERaptxt->clear();
    };

    const dokuneu::Result r = dokuneu::CreateDocument(in, ui);
    pEKBez->setText(Q(r.shortName));
    pEBez->setText(Q(r.longName));
    switch (r.outcome) {
    case dokuneu::Outcome::Created:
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
        documentdialogs::Notice(this, r.error);
        break;
    case dokuneu::Outcome::NoAlias:
    case dokuneu::Outcome::NoCatalogue:
        break;
    }
}

void TpFrmDokuNeu::FormDblClick() { resize(530, 376); }

void TpFrmDokuNeu::pLMDCaptionButtons1Click() {
    if (pMainfrm) pMainfrm->OpenHelpTopic(28);
}

void TpFrmDokuNeu::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        documentdialogs::FocusNext(this);
        return;
    }
    if (event->key() == Qt::Key_X && (event->modifiers() & Qt::ControlModifier)) {
        resize(530, 376);
        if (pMainfrm) {
            const QRect m = pMainfrm->geometry();
            move(m.x() + (m.width() - width()) / 2, m.y() + (m.height() - height()) / 2);
        }
        update();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TpFrmDokuNeu::mouseDoubleClickEvent(QMouseEvent* event) {
    FormDblClick();
    QDialog::mouseDoubleClickEvent(event);
}

bool TpFrmDokuNeu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && (watched == pLMDSimplePanel1 || watched == pBottomBar)) {
        FormDblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
