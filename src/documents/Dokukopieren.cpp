#include "documents/Dokukopieren.h"
#include "documents/OpenDocument.h"

#include "documents/DocumentDialogs.h"
#include "documents/DokuCopy.h"
#include "documents/GrpSuchen.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/MainGlobals.h"
#include "foundationui/WebAddresses.h"
#include "platform/widgets/FormSize.h"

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

// A read-only panel showing one value.
QLabel* ValuePanel(QWidget* parent, const char* name, int x, int y, int w) {
    auto* l = Label(parent, x, y, w);
    l->setObjectName(name);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

documentdialogs::NumberButtons Numbers(const TpFrmDokuKopieren* d) {
    return {d->pLVorschlag, d->pBBabsolut, d->pBBintern, d->pBBfaktura};
}

}  // namespace

TpFrmDokuKopieren::TpFrmDokuKopieren(QWidget* owner) : QDialog(owner) {
    documentdialogs::SetUpDialog(this, "pFrmDokuKopieren", 778, 337);

    Panel1 = Panel(this, "Panel1", 8, 8, 376, 150);
    pLvon = Label(Panel1, 8, 4, 360);
    pLvGruppe = Label(Panel1, 8, 36, 110);
    pPvGruppe = ValuePanel(Panel1, "pPvGruppe", 120, 36, 248);
    pLvKbez = Label(Panel1, 8, 72, 110);
    pPvKbez = ValuePanel(Panel1, "pPvKbez", 120, 72, 160);
    pLvBez = Label(Panel1, 8, 108, 110);
    pPvBez = ValuePanel(Panel1, "pPvBez", 120, 108, 248);

    pPanel2 = Panel(this, "pPanel2", 394, 8, 376, 150);
    pLnach = Label(pPanel2, 8, 4, 360);
    pLnGruppe = Label(pPanel2, 8, 36, 110);
    pPnGruppe = ValuePanel(pPanel2, "pPnGruppe", 120, 36, 214);
    pSpeedButton1 = ToolButton(pPanel2, "pSpeedButton1", "...", 338, 36, 30);
    pLnKbez = Label(pPanel2, 8, 72, 110);
    pEnKbez = Edit(pPanel2, "pEnKbez", 15, 120, 72, 160);
    pLnBez = Label(pPanel2, 8, 108, 110);
    pEnBez = Edit(pPanel2, "pEnBez", 50, 120, 108, 248);

    LMDSimplePanel1 = Panel(this, "LMDSimplePanel1", 394, 166, 376, 64);
    const documentdialogs::NumberButtons numbers = documentdialogs::CreateNumberButtons(LMDSimplePanel1, 360, 116, 122);
    pLVorschlag = numbers.proposal;
    pBBabsolut = numbers.absolut;
    pBBintern = numbers.intern;
    pBBfaktura = numbers.faktura;

    pCBoxDatumHeute = Place(new QCheckBox(this), "pCBoxDatumHeute", 16, 176, 360, 22);
    pCBoxStatus = Place(new QCheckBox(this), "pCBoxStatus", 16, 204, 360, 22);

    auto* bar = Place(new QFrame(this), "", 0, 287, 778, 50);
    const documentdialogs::FootButtons foot = documentdialogs::CreateFootButtons(bar);
    pHelpButton = foot.help;
    pBBzurueck = foot.back;
    pBBok = foot.ok;
    documentdialogs::NoDefault({pBBabsolut, pBBintern, pBBfaktura, pBBzurueck, pBBok, pHelpButton});

    pFormSize1 = documentdialogs::CreateFormSize(this, "pFrmDokuKopieren");
    setTabOrder(pEnKbez, pEnBez);

    connect(pBBok, &QPushButton::clicked, this, [this] { pBBOkClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBZurueckClick(); });
    connect(pSpeedButton1, &QToolButton::clicked, this, [this] { pSpeedButton1Click(); });
    connect(pBBabsolut, &QPushButton::clicked, this, [this] { pBBabsolutClick(); });
    connect(pBBintern, &QPushButton::clicked, this, [this] { pBBinternClick(); });
    connect(pBBfaktura, &QPushButton::clicked, this, [this] { pBBfakturaClick(); });
    connect(pHelpButton, &QPushButton::clicked, this, [this] { pLMDCaptionButtons1Click(); });
    documentdialogs::PreviewCtrlX(this, QSize(784, 366));
}

void TpFrmDokuKopieren::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Coming back from the project picker keeps what was chosen and typed.
    if (!activated_) FormActivate();
}

void TpFrmDokuKopieren::FormActivate() {
    activated_ = true;
    JoxLogfile::ShowVideoTopic("DOKU07");
    dokukopieren::LogCopyStart();
    const dokukopieren::Options options = dokukopieren::ReadOptions();
    pCBoxDatumHeute->setChecked(options.dateToday);
    pCBoxStatus->setChecked(options.keepStatus);

    documentdialogs::ApplyColours(this, nullptr, {pEnKbez, pEnBez}, Dokument().RegieModus);
    if (Dokument().RegieModus) documentdialogs::SetBackground(pPanel2, documentdialogs::FromColorRef(14148607));

    setWindowTitle(T("T_1") + " " + T("T_305") + " " + T("T_423"));
    pLvon->setText(T("T_163"));
    pLnach->setText(T("T_652"));
    pLvGruppe->setText(T("T_134"));
    pLnGruppe->setText(T("T_134") + " ");
    pLvKbez->setText(T("T_259"));
    pLnKbez->setText(T("T_259"));
    pLvBez->setText(T("T_172"));
    pLnBez->setText(T("T_172"));
    FitCaptions();
    pCBoxDatumHeute->setText(T("T_2346"));
    pCBoxStatus->setText(T("T_2912"));
    pBBzurueck->setText(T("T_7"));
    pBBok->setText(T("T_80"));
    documentdialogs::ShowNumberTexts(Numbers(this));
    pSpeedButton1->setToolTip(T("H_214"));
    pPanel2->setToolTip(T("H_215"));
    pEnKbez->setToolTip(T("H_211"));
    pEnBez->setToolTip(T("H_212"));
    pBBzurueck->setToolTip(T("H_210"));
    pBBok->setToolTip(T("H_218"));
    pCBoxDatumHeute->setToolTip(T("H_216"));
    pCBoxStatus->setToolTip(T("H_217"));

    pPvGruppe->setText(Q(Dokument().aBezOrdner));
    pPvKbez->setText(Q(Dokument().aKBezDoku));
    pPvBez->setText(Q(Dokument().aBezDoku));
    pPnGruppe->setText(Q(Dokument().aBezOrdner));
    pEnKbez->clear();
    pEnBez->setText(Q(Dokument().aBezDoku));
    pEnKbez->setFocus();

    Kopierordner().CopySourceFolder = Dokument().aKBezOrdner;
    Kopierordner().CopyTargetFolder = Dokument().aKBezOrdner;
}

// Both panels widen their caption column to its longest text; the panels, the numbering panel, the
// foot buttons and the form grow or move with it.
void TpFrmDokuKopieren::FitCaptions() {
    using documentdialogs::Shift;
    const int d = documentdialogs::CaptionOverflow({pLvGruppe, pLvKbez, pLvBez, pLnGruppe, pLnKbez, pLnBez}, 110);
    for (QLabel* l : {pLvGruppe, pLvKbez, pLvBez, pLnGruppe, pLnKbez, pLnBez}) Shift(l, 8, 110, 0, d);
    Shift(pPvGruppe, 120, 248, d, 0);
    Shift(pPvKbez, 120, 160, d, 0);
    Shift(pPvBez, 120, 248, d, 0);
    Shift(pPnGruppe, 120, 214, d, 0);
    Shift(pSpeedButton1, 338, 30, d, 0);
    Shift(pEnKbez, 120, 160, d, 0);
    Shift(pEnBez, 120, 248, d, 0);
    Shift(Panel1, 8, 376, 0, d);
    Shift(pPanel2, 394, 376, d, d);
    Shift(LMDSimplePanel1, 394, 376, d, d);
    Shift(pBBok->parentWidget(), 0, 778, 0, 2 * d);
    Shift(pBBzurueck, 778 - 224, 100, 2 * d, 0);
    Shift(pBBok, 778 - 114, 100, 2 * d, 0);
    setMinimumWidth(778 + 2 * d);
    if (width() < 778 + 2 * d) resize(778 + 2 * d, height());
}

dokuneu::NumberMode TpFrmDokuKopieren::ChosenMode() const { return documentdialogs::ChosenMode(Numbers(this)); }

void TpFrmDokuKopieren::ChooseMode(dokuneu::NumberMode mode) {
    documentdialogs::ShowChosenMode(Numbers(this), mode);
    pEnKbez->setText(Q(dokukopieren::ProposalLogged(mode)));
}

void TpFrmDokuKopieren::pBBabsolutClick() { ChooseMode(dokuneu::NumberMode::Absolut); }
void TpFrmDokuKopieren::pBBinternClick() { ChooseMode(dokuneu::NumberMode::Intern); }
void TpFrmDokuKopieren::pBBfakturaClick() { ChooseMode(dokuneu::NumberMode::Faktura); }

void TpFrmDokuKopieren::pSpeedButton1Click() {
    // A cancelled pick leaves the project texts as they were.
    const std::string kbez = Dokument().aKBezOrdner, bez = Dokument().aBezOrdner, alias = Dokument().aAliasOrdner;
    DokuPicker().PickState = 99;
    {
        TpFrmGrpSuchen picker(this);
        picker.exec();
    }
    if (DokuPicker().PickState == 99 || Dokument().aAliasOrdner.empty()) {
        Dokument().aKBezOrdner = kbez;
        Dokument().aBezOrdner = bez;
        Dokument().aAliasOrdner = alias;
        return;
    }
    Kopierordner().CopyTargetFolder = Dokument().aKBezOrdner;
    pPnGruppe->setText(Q(Dokument().aBezOrdner));
}

void TpFrmDokuKopieren::pBBZurueckClick() { reject(); }

void TpFrmDokuKopieren::pBBOkClick() {
    dokukopieren::Input in;
    in.shortName = pEnKbez->text().toStdString();
    in.longName = pEnBez->text().toStdString();
    in.mode = ChosenMode();
    in.options = {pCBoxDatumHeute->isChecked(), pCBoxStatus->isChecked()};

    dokukopieren::Ui ui;
    ui.notice = [this](const std::string& text) { documentdialogs::Notice(this, text); };
    ui.storeBrowserSelection = [] {
        TpFrmProjekt::AktivDoku_speichern();
        TpFrmProjekt::AktivOrdner_speichern();
    };
    const dokukopieren::Result r = dokukopieren::CopyDocument(in, ui);
    switch (r.outcome) {
    case dokukopieren::Outcome::EmptyShortName:
        pEnKbez->setText(Q(r.shortName));
        pEnKbez->setFocus();
        break;
    case dokukopieren::Outcome::EmptyLongName:
        pEnKbez->setText(Q(r.shortName));
        pEnBez->setText(Q(r.longName));
        pEnBez->setFocus();
        break;
    case dokukopieren::Outcome::InsertFailed:
        break;
    case dokukopieren::Outcome::Copied:
        accept();
        break;
    case dokukopieren::Outcome::NoAlias:
    case dokukopieren::Outcome::InsertRefused:
        reject();
        break;
    }
}

void TpFrmDokuKopieren::pLMDCaptionButtons1Click() {
    OpenHelpTopic(29);
}

void TpFrmDokuKopieren::keyPressEvent(QKeyEvent* event) {
    if (documentdialogs::TakeEnter(this, event) || documentdialogs::TakeCtrlX(this, event, QSize(784, 366))) return;
    QDialog::keyPressEvent(event);
}
