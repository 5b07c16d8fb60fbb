/*
 * Runs the print options dialog: it reads the open document window's controls by object name,
 * proposes switches, addresses and payment slip settings, and turns the boxes into print flags.
 * FormCreate starts a fresh dokument_, then OptionenLaden and DokumentVorschlagen fill the boxes
 * from stored settings; the first FormActivate records the result as the proposal. A changed box
 * with a rule goes through OptionenRegeln, which for ordinary documents ends in SetDruckFlags.
 * State is shared with the print through DruckStatus(), the flags and RapportNrListe.
 * FormCloseQuery stores the lasting choices once, whichever way the dialog closes.
 */
#include "foundation/JoxRegistry.h"
#include "platform/os/NumberText.h"
#include "printing/DruckDatenVerbinden.h"
#include "printing/RegieDesigner.h"
#include "printing/TpFrmPrnDoku1folge.h"
#include "printing/TpEzOptionen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <exception>

#include "conditions/KondiRaster.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/DocumentWindow.h"
#include "documents/OpenDocument.h"
#include "documents/DocumentEditor.h"
#include "documents/Services.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxForm.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundationui/CaptionButtons.h"
#include "foundationui/DialogPlacement.h"
#include "platform/os/Paths.h"
#include "platform/report/core/Engine.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/StringGrid.h"
#include "printing/DruckDatenAnschluss.h"
#include "printing/DruckEngine.h"
#include "printing/DruckJob.h"
#include "printing/DruckSchleife.h"
#include "printing/DruckStammdaten.h"
#include "printing/ExportDatei.h"
#include "printing/LLWerte.h"
#include "printing/TpFrmEtikettEan.h"
#include "masterdata/Artikel.h"
#include "positions/PosiRaster.h"


namespace {

QString Tx(const std::string& key) { return QString::fromStdString(IniTexte::Text(key)); }
std::string S(const QString& s) { return s.toStdString(); }

// Finds a control of the current document window by its object name. The result is null when no
// document window is open, so each helper below tests it and falls back to a neutral value.
template <class T>
T* mw(const char* name) {
    DocumentWindow* w = CurrentDocumentWindow();
    return w ? w->Control<T>(name) : nullptr;
}
// A missing button counts as not checked.
bool mwChecked(const char* name) {
    auto* b = mw<QAbstractButton>(name);
    return b && b->isChecked();
}
// Tries the name as a combo box first, then as a line edit. A missing control gives the same empty
// text as an empty one.
std::string mwText(const char* name) {
    if (auto* c = mw<QComboBox>(name)) return S(c->currentText());
    if (auto* e = mw<QLineEdit>(name)) return S(e->text());
    return {};
}
// The item of the main window's VAT radio group; -1 without a selection.
int vatIndex() {
    auto* g = mw<QGroupBox>("pRGMWSt");
    if (!g) return -1;
    int i = 0;
    // Counts the radios in the group's child order, direct children alone, so radios nested deeper
    // do not shift the index. Index 1, the second radio, is the one the window title and the rate
    // button test for.
    for (QRadioButton* r : g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (r->isChecked()) return i;
        ++i;
    }
    return -1;
}
// The address panel controls of a slot: heading combo, the seven fields, print box, delivery radio.
struct SlotControls {
    const char* heading;
    char letter;
};
// Entry 0 is a filler, so that the address slots 1 to 4 index the table directly. The letter
// builds the control names of a slot: slot 2 has the fields pEG..., the print box pCBGausdrucken
// and the radio pRBGzustellen.
constexpr SlotControls kSlots[5] = {{"", ' '}, {"pCBDebitor", 'D'}, {"pCBgehtan", 'G'}, {"pCBzk", 'Z'}, {"pCBAbsender", 'A'}};

// Slot 1 with "Plz" reads pEDPlz. A missing field gives an empty text, which AdressBlock then
// leaves out.
std::string slotField(int slot, const char* field) {
    const std::string name = std::string("pE") + kSlots[slot].letter + field;
    auto* e = mw<QLineEdit>(name.c_str());
    return e ? S(e->text()) : std::string();
}


// The object name matters beyond styling: StapelDokument finds the boxes by it when it applies the
// switches of a batch run.
QCheckBox* box(QWidget* parent, const char* name) {
    auto* b = new QCheckBox(parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

// The controls must exist before FormCreate fills them, so build() comes first. FormCreate runs
// guarded, so an exception in it ends in a message and the dialog object is still constructed.
TpFrmPrnDoku1folge::TpFrmPrnDoku1folge(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmPrnDoku1folge");
    build();
    captionbuttons::HilfeKnopf(this, 552);
    // The dialog keeps its place like every window; its height is the opener's choice.
    pFormSize1 = new widgets::FormSize(this, "pFrmPrnDoku1folge");
    pFormSize1->setSaveName(os::toHostPath(JoxPfade().AppDataPath(true) + "\\RududForm.jox"));
    pFormSize1->setRestoreSize(false);
    // build() leaves the four controls of the slip address hidden; they appear when the setting
    // asks for a separate slip address. The slip slot is still kept in EzAdrNr while they are
    // hidden.
    if (JoxAppData().ReadFloat("EZ", "printseparat") != 0.0f)
        for (QWidget* w : std::initializer_list<QWidget*>{pPEZAdresse, pMEZAdresse, pBBEZup, pBBEZdown}) w->show();
    guarded("FormCreate", [this] { FormCreate(); });
}

TpFrmPrnDoku1folge::~TpFrmPrnDoku1folge() = default;

// Creates and lays out the controls first and connects the dialog's handlers last, so the states
// set here trigger none of them. The setChecked calls made later, from FormCreate on, do trigger
// them. Most captions are set in FormCreate.
void TpFrmPrnDoku1folge::build() {
    setMinimumHeight(604);
    setMaximumHeight(706);
    resize(635, 604);
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    root->addLayout(top);

    // Document options.
    pPOptDoku = new QGroupBox(this);
    pPOptDoku->setObjectName("pPOptDoku");
    auto* dl = new QGridLayout(pPOptDoku);
    pCBDeckblatt = box(pPOptDoku, "pCBDeckblatt");
    pCBDokNr = box(pPOptDoku, "pCBDokNr");
    pCBMwstNr = box(pPOptDoku, "pCBMwstNr");
    pCBoUeber = box(pPOptDoku, "pCBoUeber");
    pCBMwstInfo = box(pPOptDoku, "pCBMwstInfo");
    pCBAbzUnterstrichen = box(pPOptDoku, "pCBAbzUnterstrichen");
    pCBAbzdrucken = box(pPOptDoku, "pCBAbzdrucken");
    pCBBrieffunktion = box(pPOptDoku, "pCBBrieffunktion");
    pCBDokutitel = box(pPOptDoku, "pCBDokutitel");
    pCBoxZK = box(pPOptDoku, "pCBoxZK");
    pLWhrung = new QLabel(pPOptDoku);
    pLWhrung->setObjectName("pLWhrung");
    pCBWhrng = new QComboBox(pPOptDoku);
    pCBWhrng->setObjectName("pCBWhrng");
    pLBank = new QLabel(pPOptDoku);
    pLBank->setObjectName("pLBank");
    pCBBank = new QComboBox(pPOptDoku);
    pCBBank->setObjectName("pCBBank");
    pCBKeinBS = box(pPOptDoku, "pCBKeinBS");
    // The slip boxes are those of the slip options widget, which stores their switches.
    pEzOptionen = new TpEzOptionen(ezLauf_, [] { return GedrucktesDokument().RegieDoku; }, pPOptDoku);
    // These members are the option widget's own boxes, not copies: a state set through the dialog
    // is at once the widget's state.
    pCBoxEsrPlus = pEzOptionen->pCBoxEsrPlus;
    pCBoxNeueSeite = pEzOptionen->pCBoxNeueSeite;
    pCBoxWerbung = pEzOptionen->pCBoxWerbung;
    pCBoxEsrPic = pEzOptionen->pCBoxEsrPic;
    pCBnoQrLinien = pEzOptionen->pCBnoQrLinien;
    pCBBitmap1 = pEzOptionen->pCBBitmap1;
    pCBBitmap2 = pEzOptionen->pCBBitmap2;
    pCBFusszeilen = box(pPOptDoku, "pCBFusszeilen");
    // r is the next free grid row. A box takes a whole row across both columns; a label and its
    // combo share one, so r goes up with the combo alone. The row after the last one gets the
    // stretch and takes the spare height.
    int r = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{pCBDeckblatt, pCBDokNr, pCBMwstNr, pCBoUeber, pCBMwstInfo,
                                                      pCBAbzUnterstrichen, pCBAbzdrucken, pCBBrieffunktion, pCBDokutitel,
                                                      pCBoxZK, pCBFusszeilen})
        dl->addWidget(w, r++, 0, 1, 2);
    dl->addWidget(pLWhrung, r, 0);
    dl->addWidget(pCBWhrng, r++, 1);
    dl->addWidget(pLBank, r, 0);
    dl->addWidget(pCBBank, r++, 1);
    dl->addWidget(pCBKeinBS, r++, 0, 1, 2);
    dl->addWidget(pEzOptionen, r++, 0, 1, 2);
    dl->setRowStretch(r, 1);
    top->addWidget(pPOptDoku);

    // Position options.
    pPOptPos = new QGroupBox(this);
    pPOptPos->setObjectName("pPOptPos");
    auto* pl = new QVBoxLayout(pPOptPos);
    pCBMenge = box(pPOptPos, "pCBMenge");
    pCBMengePreis = box(pPOptPos, "pCBMengePreis");
    pCBMengeManuell = box(pPOptPos, "pCBMengeManuell");
    pCBTotalText = box(pPOptPos, "pCBTotalText");
    pCBPreisePosweg = box(pPOptPos, "pCBPreisePosweg");
    pCBPreMenWeg = box(pPOptPos, "pCBPreMenWeg");
    pCBPreise = box(pPOptPos, "pCBPreise");
    pCBTitelNr = box(pPOptPos, "pCBTitelNr");
    pCBoxZeiAbstMinFak = box(pPOptPos, "pCBoxZeiAbstMinFak");
    pCBPosNr = box(pPOptPos, "pCBPosNr");
    pCB0MengenWeg = box(pPOptPos, "pCB0MengenWeg");
    pCB0erPreise = box(pPOptPos, "pCB0erPreise");
    for (QWidget* w : std::initializer_list<QWidget*>{pCBMenge, pCBMengePreis, pCBMengeManuell, pCBTotalText, pCBPreisePosweg,
                                                      pCBPreMenWeg, pCBPreise, pCBTitelNr, pCBoxZeiAbstMinFak, pCBPosNr,
                                                      pCB0MengenWeg, pCB0erPreise})
        pl->addWidget(w);

    // Time-and-material panel, under the position options.
    pPRegie = new QGroupBox(pPOptPos);
    pPRegie->setObjectName("pPRegie");
    pPRegie2 = new QWidget(pPRegie);
    pPRegie2->setObjectName("pPRegie2");
    auto* rl = new QGridLayout(pPRegie2);
    pLFormat = new QLabel(pPRegie2);
    pLFormat->setObjectName("pLFormat");
    pCBFormat = new QComboBox(pPRegie2);
    pCBFormat->setObjectName("pCBFormat");
    pRBmRapTxt = new QRadioButton(pPRegie2);
    pRBmRapTxt->setObjectName("pRBmRapTxt");
    pRBoRapTxt = new QRadioButton(pPRegie2);
    pRBoRapTxt->setObjectName("pRBoRapTxt");
    pBBKe = new QPushButton(pPRegie2);
    pBBKe->setObjectName("pBBKe");
    pBBRapportSelektion = new QPushButton(pPRegie2);
    pBBRapportSelektion->setObjectName("pBBRapportSelektion");
    rl->addWidget(pLFormat, 0, 0);
    rl->addWidget(pCBFormat, 0, 1);
    rl->addWidget(pRBmRapTxt, 1, 0, 1, 2);
    rl->addWidget(pRBoRapTxt, 2, 0, 1, 2);
    rl->addWidget(pBBKe, 3, 0);
    rl->addWidget(pBBRapportSelektion, 3, 1);
    (new QVBoxLayout(pPRegie))->addWidget(pPRegie2);
    // Stays hidden, with an empty format list, unless FormCreate finds a time-and-material
    // document. pCBFormatSelect and the event filter take the empty list as the sign that there is
    // no format to store.
    pPRegie->hide();
    pl->addWidget(pPRegie);
    pl->addStretch(1);
    top->addWidget(pPOptPos);

    // Addresses, letterhead, copies.
    auto* right = new QVBoxLayout;
    top->addLayout(right);
    pPFensterAdr = new QLabel(this);
    pPFensterAdr->setObjectName("pPFensterAdr");
    QFont bold = pPFensterAdr->font();
    bold.setBold(true);
    pPFensterAdr->setFont(bold);
    pMAdresse = new QPlainTextEdit(this);
    pMAdresse->setObjectName("pMAdresse");
    pBBup = new QToolButton(this);
    pBBup->setObjectName("pBBup");
    pBBup->setArrowType(Qt::UpArrow);
    pBBdown = new QToolButton(this);
    pBBdown->setObjectName("pBBdown");
    pBBdown->setArrowType(Qt::DownArrow);
    pPEZAdresse = new QLabel(this);
    pPEZAdresse->setObjectName("pPEZAdresse");
    pPEZAdresse->setFont(bold);
    pMEZAdresse = new QPlainTextEdit(this);
    pMEZAdresse->setObjectName("pMEZAdresse");
    pBBEZup = new QToolButton(this);
    pBBEZup->setObjectName("pBBEZup");
    pBBEZup->setArrowType(Qt::UpArrow);
    pBBEZdown = new QToolButton(this);
    pBBEZdown->setObjectName("pBBEZdown");
    pBBEZdown->setArrowType(Qt::DownArrow);
    // The memos take neither typing nor focus: their text is composed by AdresseZeigen from the
    // address fields of the document window, which is where an address is edited.
    for (QPlainTextEdit* m : {pMAdresse, pMEZAdresse}) {
        m->setReadOnly(true);
        m->setFocusPolicy(Qt::NoFocus);
        m->setTabChangesFocus(true);
        m->setMaximumHeight(95);
    }
    auto addressRow = [&](QLabel* head, QPlainTextEdit* memo, QToolButton* up, QToolButton* down) {
        right->addWidget(head);
        auto* h = new QHBoxLayout;
        h->addWidget(memo);
        auto* v = new QVBoxLayout;
        v->addWidget(up);
        v->addWidget(down);
        v->addStretch(1);
        h->addLayout(v);
        right->addLayout(h);
    };
    addressRow(pPFensterAdr, pMAdresse, pBBup, pBBdown);
    addressRow(pPEZAdresse, pMEZAdresse, pBBEZup, pBBEZdown);
    for (QWidget* w : std::initializer_list<QWidget*>{pPEZAdresse, pMEZAdresse, pBBEZup, pBBEZdown}) w->hide();
    pCBoxAdrTitel = box(this, "pCBoxAdrTitel");
    right->addWidget(pCBoxAdrTitel);

    pPKopf = new QWidget(this);
    pPKopf->setObjectName("pPKopf");
    auto* kl = new QHBoxLayout(pPKopf);
    kl->setContentsMargins(0, 0, 0, 0);
    pLKopf = new QLabel(pPKopf);
    pLKopf->setObjectName("pLKopf");
    LMDSpeedButton1 = new QToolButton(pPKopf);
    LMDSpeedButton1->setObjectName("LMDSpeedButton1");
    LMDSpeedButton1->setText("-");
    pLMDLKopf = new QLabel("1", pPKopf);
    pLMDLKopf->setObjectName("pLMDLKopf");
    LMDSpeedButton2 = new QToolButton(pPKopf);
    LMDSpeedButton2->setObjectName("LMDSpeedButton2");
    LMDSpeedButton2->setText("+");
    pLKopfBezeichnung = new QLabel(pPKopf);
    pLKopfBezeichnung->setObjectName("pLKopfBezeichnung");
    for (QWidget* w : std::initializer_list<QWidget*>{pLKopf, LMDSpeedButton1, pLMDLKopf, LMDSpeedButton2, pLKopfBezeichnung})
        kl->addWidget(w);
    kl->addStretch(1);
    // FormCreate shows the letterhead chooser when at least one letterhead or footer is switched
    // on for the first page.
    pPKopf->hide();
    right->addWidget(pPKopf);

    auto* copies = new QHBoxLayout;
    pLCopies = new QLabel(this);
    pLCopies->setObjectName("pLCopies");
    pSECopies = new QSpinBox(this);
    pSECopies->setObjectName("pSECopies");
    // The spin box clamps a stored number to 0 to 99 as well. With 0 copies pCBSonderSchacht is
    // hidden.
    pSECopies->setRange(0, 99);
    pCBSonderSchacht = box(this, "pCBSonderSchacht");
    pCBSonderSchacht->hide();
    copies->addWidget(pLCopies);
    copies->addWidget(pSECopies);
    copies->addWidget(pCBSonderSchacht);
    copies->addStretch(1);
    right->addLayout(copies);
    pAdvSmPanel = new QLabel(this);
    pAdvSmPanel->setObjectName("pAdvSmPanel");
    pAdvSmPanel->hide();
    right->addWidget(pAdvSmPanel);
    pMwstAnzeige = new QPushButton(this);
    pMwstAnzeige->setObjectName("pMwstAnzeige");
    // Placeholder text: the button is hidden until pBBokMouseEnter puts in the rate of the
    // document and shows it.
    pMwstAnzeige->setText("inkl 8.8%");
    pMwstAnzeige->hide();
    right->addWidget(pMwstAnzeige);
    right->addStretch(1);

    // Buttons.
    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    pBStandard = new QPushButton(this);
    pBStandard->setObjectName("pBStandard");
    pBBDrucker = new QPushButton(this);
    pBBDrucker->setObjectName("pBBDrucker");
    pBBsonder = new QToolButton(this);
    pBBsonder->setObjectName("pBBsonder");
    // The button has no action of its own; a press opens the export and label menu at once.
    pBBsonder->setPopupMode(QToolButton::InstantPopup);
    pPopupMenu = new QMenu(pBBsonder);
    pPopupMenu->setObjectName("pPopupMenu");
    pRTFexport = pPopupMenu->addAction(QString());
    pRTFexport->setObjectName("pRTFexport");
    pXLSExport = pPopupMenu->addAction(QStringLiteral("XLS-Export"));
    pXLSExport->setObjectName("pXLSExport");
    pBBEtiketten = pPopupMenu->addAction(QString());
    pBBEtiketten->setObjectName("pBBEtiketten");
    pBBsonder->setMenu(pPopupMenu);
    pBBDesigner = new QPushButton(QStringLiteral("Designer"), this);
    pBBDesigner->setObjectName("pBBDesigner");
    pBBDesigner->hide();
    // Push buttons in a QDialog are auto-default unless told otherwise. Without this, Enter in
    // another control could press one of these, for example start the print.
    for (QPushButton* b : {pBBok, pBStandard, pBBDrucker, pBBDesigner, pMwstAnzeige}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(96);
    }
    buttons->addWidget(pBBDrucker);
    buttons->addWidget(pBBsonder);
    buttons->addWidget(pBBDesigner);
    buttons->addStretch(1);
    buttons->addWidget(pBStandard);
    buttons->addWidget(pBBok);
    // Neither control has a signal for what is needed: the pointer entering pBBok shows the VAT
    // rate, and the focus leaving pCBFormat stores the format. Both events are picked up in
    // eventFilter.
    pBBok->installEventFilter(this);
    pCBFormat->installEventFilter(this);

    // Every check box with a rule reacts to each change of its state, also the dialog's own.
    for (QCheckBox* b : {pCBDeckblatt, pCBoUeber, pCBBrieffunktion, pCBMenge, pCBMengePreis, pCBPreise, pCBTotalText,
                         pCBPreisePosweg, pCBPreMenWeg, pCBMengeManuell, pCBDokutitel})
        connect(b, &QCheckBox::toggled, this, [this, b](bool on) { guarded("OptionenRegeln", [&] { OptionenRegeln(b, on); }); });
    // Writes to the document being printed, which need not exist, hence the null test. toggled is
    // silent when the state stays the same, so OptionenLaden sets ZahlKondDrucken on its own
    // document as well.
    connect(pCBoxZK, &QCheckBox::toggled, this, [](bool on) {
        if (DruckDokument* d = AktuellesDruckDokument()) d->ZahlKondDrucken = on;
    });
    // What the user sets against the proposal: the boxes clicked, the last clicked last.
    for (QCheckBox* b : VorschlagsSchalter())
        connect(b, &QCheckBox::clicked, this, [this, b] {
            // Erasing before appending keeps each box in the list once, at the place of its latest
            // click: clicks on A, B, A leave B, A. clicked is not emitted by setChecked, so boxes
            // switched by a rule or by loading do not count as the user's choice.
            geklickt_.erase(std::remove(geklickt_.begin(), geklickt_.end(), b), geklickt_.end());
            geklickt_.push_back(b);
        });
    connect(pCBKeinBS, &QCheckBox::toggled, this, [this] { pCBKeinBSClick(); });
    // activated comes from the user's choice alone. Filling the list does not emit it, which is
    // why OptionenLaden sets DruckWaehrung itself.
    connect(pCBWhrng, &QComboBox::activated, this, [this] { DruckStatus().DruckWaehrung = S(pCBWhrng->currentText()); });
    connect(pCBBank, &QComboBox::activated, this, [this](int i) { guarded("pCBBankChange", [&] { pCBBankChange(i); }); });
    connect(pCBFusszeilen, &QCheckBox::toggled, this, [](bool on) { DruckStatus().FusszeilenDrucken = on; });
    for (QCheckBox* b : {pCBoxWerbung, pCBoxNeueSeite, pCBoxEsrPic, pCBnoQrLinien, pCBBitmap1, pCBBitmap2, pCBoxEsrPlus})
        connect(b, &QCheckBox::toggled, this, [this] { guarded("Zahlteil", [&] { Zahlteil_Optionen_uebernehmen(*this); }); });
    // The slot number moves before AdresseZeigen runs and stays moved when that slot is not marked
    // for printing. That lets the user step past it: from slot 1, with slot 2 unmarked, the first
    // click shows an empty address and the second reaches slot 3. At 4 the number stays put.
    connect(pBBup, &QToolButton::clicked, this, [this] {
        DruckDokument& d = dokument_;
        if (++d.FensterAdrNr > 4) d.FensterAdrNr = 4;
        else AdresseZeigen(d, d.FensterAdrNr, 1);
    });
    connect(pBBdown, &QToolButton::clicked, this, [this] {
        DruckDokument& d = dokument_;
        if (--d.FensterAdrNr < 1) d.FensterAdrNr = 1;
        else AdresseZeigen(d, d.FensterAdrNr, 1);
    });
    // Unlike the window address, the number is not raised here: AdresseZeigen stores the slot in
    // EzAdrNr itself for target 2. At 4, and at 1 for the other button, a click changes nothing.
    connect(pBBEZup, &QToolButton::clicked, this, [this] {
        DruckDokument& d = dokument_;
        if (d.EzAdrNr + 1 <= 4) AdresseZeigen(d, d.EzAdrNr + 1, 2);
        else d.EzAdrNr = 4;
    });
    connect(pBBEZdown, &QToolButton::clicked, this, [this] {
        DruckDokument& d = dokument_;
        if (d.EzAdrNr - 1 >= 1) AdresseZeigen(d, d.EzAdrNr - 1, 2);
        else d.EzAdrNr = 1;
    });
    connect(LMDSpeedButton1, &QToolButton::clicked, this, [this] { Briefkopf(-1); });
    connect(LMDSpeedButton2, &QToolButton::clicked, this, [this] { Briefkopf(+1); });
    connect(pSECopies, &QSpinBox::valueChanged, this, [this] { pSECopiesChange(); });
    connect(pSECopies, &QSpinBox::editingFinished, this, [this] { JoxAppData().WriteInteger("Kopien", "Anzahl", true, pSECopies->value()); });
    connect(pCBSonderSchacht, &QCheckBox::toggled, this, [](bool on) { JoxAppData().WriteBool("Kopien", "SonderSchacht", true, on); });
    connect(pCBFormat, &QComboBox::activated, this, [this] { guarded("pCBFormatSelect", [&] { pCBFormatSelect(); }); });
    // A radio reacts when it becomes checked, also by the dialog's own code.
    for (QRadioButton* r : {pRBmRapTxt, pRBoRapTxt})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) pRBRapTxtClick();
        });
    connect(pBBKe, &QPushButton::clicked, this, [this] { guarded("pBBKeClick", [&] { pBBKeClick(); }); });
    connect(pBBRapportSelektion, &QPushButton::clicked, this,
            [this] { guarded("pBBRapportSelektionClick", [&] { pBBRapportSelektionClick(); }); });
    connect(pBBok, &QPushButton::clicked, this, [this] { guarded("pBBokClick", [&] { pBBokClick(); }); });
    connect(pBStandard, &QPushButton::clicked, this, [this] { guarded("pBStandardClick", [&] { pBStandardClick(); }); });
    connect(pBBDrucker, &QPushButton::clicked, this, [this] { guarded("pBBDruckerClick", [&] { pBBDruckerClick(); }); });
    // pCBFormatSelect goes first because the layout to open depends on the format of dokument_,
    // and the box may show another one than dokument_ holds. Documents without time and material
    // open the other designer.
    connect(pBBDesigner, &QPushButton::clicked, this, [this] {
        guarded("pBBDesignerClick", [&] {
            pCBFormatSelect();  // the format switches as the box shows them
            if (dokument_.RegieDoku) RegieDesigner(dokument_.FormatZusammenzug() ? 2 : 1, this);
            else DevisDesigner(this);
            CopyLst_to_AppData();  // the program folder's edit reaches the local copies
        });
    });
    connect(pRTFexport, &QAction::triggered, this, [this] { guarded("pRTFexportClick", [&] { exportClick(Druckmodus::RTF); }); });
    connect(pXLSExport, &QAction::triggered, this, [this] { guarded("pXLSExportClick", [&] { exportClick(Druckmodus::XLS); }); });
    connect(pBBEtiketten, &QAction::triggered, this, [this] { guarded("pBBEtikettenClick", [&] { pBBEtikettenClick(); }); });
    // close() passes through closeEvent, so FormCloseQuery stores the choices here too. Nothing is
    // printed.
    connect(pMwstAnzeige, &QPushButton::clicked, this, [this] { close(); });
}

// Runs a handler and stops any exception f throws, because Qt does not support exceptions passing
// through its event loop. What f changed before it threw stays changed. The name in what appears
// only in the log.
void TpFrmPrnDoku1folge::guarded(const char* what, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        // The reason is the program's, in English: it goes to the log, the user reads the text.
        JoxLogfile::WriteLog("PrnDoku1folge", what, e.what());
        JoxMessage::Show(1, 2, IniTexte::Text("T_1216"), x(), y(), width(), height(), IniTexte::Text("T_24"));
    } catch (...) {
        // A thrown value that is not a std::exception carries no readable reason, so the log gets
        // a fixed text.
        JoxLogfile::WriteLog("PrnDoku1folge", what, "unknown error");
        JoxMessage::Show(1, 2, IniTexte::Text("T_1216"), x(), y(), width(), height(), IniTexte::Text("T_24"));
    }
}

// Shows one text of the given key as a message, handing over the dialog's own position and size
// for its placement.
void TpFrmPrnDoku1folge::tell(const std::string& key, int picture) {
    JoxMessage::Show(1, picture, IniTexte::Text(key), x(), y(), width(), height(), IniTexte::Text("T_24"));
}

std::string TpFrmPrnDoku1folge::listenOrdner() const { return JoxPfade().ListsPath(); }

// Sets the dialog up for the open document. The mode in dok.RegieDoku has to be known first, since
// the logo settings, the cost type button and the report panel depend on it. Captions and stored
// values follow, then OptionenLaden with the proposals, and the report panel last, because it
// enables and disables boxes that the rules touch while the options load.
void TpFrmPrnDoku1folge::FormCreate() {
    DokDruckStatus& s = DruckStatus();
    const JoxAppData app;
    s.RapportAuswahlGeaendert = false;
    // 1023 is ten set bits, one for each cost type that pBBKeClick lists, so nothing is filtered.
    s.KostenartenMaske = 1023;
    s.KostenartenFilter = false;
    // The document the dialog is set up for is the one open, of the kind its window works it as.
    DruckDokument& dok = dokument_;
    dok = DruckDokument{};
    dok.RegieDoku = Dokument().RegieModus;
    // Kept apart from dok.RegieDoku, which is cleared further down when the report function is off
    // or a batch runs. FormCloseQuery needs the mode of this moment to write the logo switches
    // back to the section they were read from.
    regieBeiErstellung_ = dok.RegieDoku;

    // Index 1 of the VAT group selects T_653; index 0 and a group without a selection (-1) both
    // give T_654.
    setWindowTitle(Tx("T_1") + Tx("T_426") + QString(10, ' ') + (vatIndex() == 1 ? Tx("T_653") : Tx("T_654")) + " " + Tx("T_245"));
    pPOptDoku->setTitle(Tx("T_456"));
    pPOptPos->setTitle(Tx("T_449"));
    pPFensterAdr->setText(Tx("T_278"));
    pCBoxAdrTitel->setText(Tx("T_1371"));
    pLKopf->setText(Tx("T_902"));
    pLCopies->setText(Tx("T_2755"));
    pCBSonderSchacht->setText(Tx("T_2754"));
    pBStandard->setText(Tx("T_664"));
    pBBDrucker->setText(Tx("T_870"));
    pBBsonder->setText(Tx("T_2240"));
    pRTFexport->setText(Tx("T_2220"));
    pBBEtiketten->setText(Tx("T_2241"));
    pCBnoQrLinien->setText(Tx("T_1095"));
    pCBBitmap1->setText(Tx("T_2226"));
    pCBBitmap2->setText(Tx("T_1323"));
    pCBFusszeilen->setText(Tx("T_2473"));
    const std::pair<QAbstractButton*, const char*> captions[] = {
        {pCBMenge, "T_450"}, {pCBMengePreis, "T_1162"}, {pCBMengeManuell, "T_1260"}, {pCBTotalText, "T_287"},
        {pCBPreisePosweg, "T_585"}, {pCBPreMenWeg, "T_971"}, {pCBPreise, "T_451"}, {pCBTitelNr, "T_452"},
        {pCBoxZeiAbstMinFak, "T_1488"}, {pCBPosNr, "T_871"}, {pCB0MengenWeg, "T_1225"}, {pCBDeckblatt, "T_290"},
        {pCBDokNr, "T_458"}, {pCBMwstNr, "T_459"}, {pCBoUeber, "T_460"}, {pCBMwstInfo, "T_461"},
        {pCBAbzUnterstrichen, "T_877"}, {pCBAbzdrucken, "T_1342"}, {pCB0erPreise, "T_838"}, {pCBoxZK, "T_2720"},
        {pCBKeinBS, "T_2020"}, {pCBoxEsrPlus, "T_2021"}, {pCBoxNeueSeite, "T_2022"}, {pCBoxWerbung, "T_2412"},
        {pCBoxEsrPic, "T_2697"}, {pCBBrieffunktion, "T_1197"}, {pCBDokutitel, "T_1321"}};
    for (const auto& [b, key] : captions) b->setText(Tx(key));
    pLWhrung->setText(Tx("T_56"));
    pLBank->setText(Tx("T_2019"));

    const int copies = app.ReadInteger("Kopien", "Anzahl", 0);
    // With signals on, setting the number would run pSECopiesChange and write the setting just
    // read back to the store. The same goes for the box below.
    pSECopies->blockSignals(true);
    pSECopies->setValue(copies);
    pSECopies->blockSignals(false);
    pCBSonderSchacht->setVisible(copies > 0);
    pCBSonderSchacht->blockSignals(true);
    pCBSonderSchacht->setChecked(app.ReadBool("Kopien", "SonderSchacht", false));
    pCBSonderSchacht->blockSignals(false);
    pCBnoQrLinien->setChecked(app.ReadBool("Allgemein", "QRnoLinien", false));
    // Time-and-material documents keep their logo switches in a section of their own, so a choice
    // made for one kind leaves the other as it was.
    if (dok.RegieDoku) {
        pCBBitmap1->setChecked(app.ReadInteger("RegieRechnung", "Logo1drucken", 0) != 0);
        pCBBitmap2->setChecked(app.ReadInteger("RegieRechnung", "LogoFSdrucken", 0) != 0);
    } else {
        pCBBitmap1->setChecked(app.ReadInteger("Logo1", "drucken", 0) != 0);
        pCBBitmap2->setChecked(app.ReadInteger("Logo2", "drucken", 0) != 0);
    }
    // Copied directly, because a box that already had the stored state emits no toggled.
    s.LogoS1Drucken = pCBBitmap1->isChecked();
    s.LogoFSDrucken = pCBBitmap2->isChecked();
    if (dok.RegieDoku) pBBKe->setText(Tx("T_2420"));
    else pBBKe->hide();

    pBBDrucker->setToolTip(QString::fromStdString(IniTexte::Text("H_PD01", "Hinweise")));
    pRTFexport->setToolTip(QString::fromStdString(IniTexte::Text("H_PD02", "Hinweise")));
    pBBok->setToolTip(QString::fromStdString(IniTexte::Text("H_PD03", "Hinweise")));

    // The number is stored as 1 to 10, while the sections are named 101 to 110: number 3 reads the
    // name from Briefkopf103. A missing entry gives 0 and is taken as 1.
    s.BriefkopfNr = app.ReadInteger("Briefkopf", "Lastdruck", 0);
    if (s.BriefkopfNr == 0) s.BriefkopfNr = 1;
    // Each letterhead section from 101 to 110 is tested together with the footer section 100
    // higher, 201 to 210. One first-page switch among these twenty is enough to show the chooser.
    bool firstPage = false;
    for (int i = 101; i <= 110; ++i)
        firstPage = firstPage || app.ReadBool("Briefkopf" + std::to_string(i), "erste Seite", false) ||
                    app.ReadBool("Fusszeile" + std::to_string(i + 100), "erste Seite", false);
    pPKopf->setVisible(firstPage);
    pLMDLKopf->setText(QString::number(s.BriefkopfNr));
    pLKopfBezeichnung->setText(QString::fromStdString(app.ReadString("Briefkopf" + std::to_string(s.BriefkopfNr + 100), "Bezeichnung", "")));

    s.KleinschriftDruck = app.ReadInteger("Rudud", "Kleinschrift", 0);
    s.PosiFont = app.ReadString("Posi Font", "Schriftart", "");
    pCBoxAdrTitel->setChecked(app.ReadBool("Adressen", "Titeldruck", false));
    pPEZAdresse->setText(Tx("T_2280"));
    pMEZAdresse->clear();

    // Loading the options unchecks the slip-picture box, whose rule stores 0: the stored choice
    // is taken before, so that it survives the opening.
    const bool esrPic = app.ReadFloat("EZ", "LLdrucken") != 0.0f;
    OptionenLaden();

    // The layout designers are for developers only; a batch print has none.
    pBBDesigner->setVisible(JoxRegistry::ReadBool("JoX", "testen") && !s.Stapeldruck);
    // The report panel needs a time-and-material document, the report function switched on and no
    // batch. Documents of a batch get their report settings from StapelDokument instead.
    if (dok.RegieDoku && app.ReadBool("Regie", "aktiv", false) && !s.Stapeldruck) {
        // The time-and-material branch of OptionenRegeln disables boxes but enables none, so the
        // ones meant for use have to be enabled here, after the options are loaded.
        for (QWidget* w : std::initializer_list<QWidget*>{pCBMenge, pCBMengeManuell, pCBPreise}) w->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{pCBMengePreis, pCBTitelNr, pCBPosNr, pCBTotalText, pCBPreisePosweg,
                                                          pCBPreMenWeg, pCB0erPreise, pCB0MengenWeg, pCBDeckblatt})
            w->setEnabled(false);
        pPRegie->setTitle(Tx("T_587"));
        pPRegie->show();
        pPRegie2->show();
        // Until the user chooses, the print takes every report of this document.
        RegieVorschlagen(dok, false);
        QString hint;
        for (const std::string& e : dok.RapportAuswahl) hint += QString::fromStdString(e) + "\n";
        pBBRapportSelektion->setText(QString::number(dok.RapportAuswahl.size()) + " " + Tx("T_431"));
        pBBRapportSelektion->setToolTip(hint);
        pLFormat->setText(Tx("T_428"));
        pRBmRapTxt->setText(Tx("T_429"));
        pRBoRapTxt->setText(Tx("T_430"));
        pCBFormat->clear();
        for (const char* k : {"T_435", "T_436", "T_2699", "T_438"}) pCBFormat->addItem(Tx(k));
        // Checking a radio runs pRBRapTxtClick, which stores both switches. If both were stored as
        // on, checking the first one therefore clears the second before it is read, and printing
        // with texts wins. With neither stored, printing with texts is the default.
        if (app.ReadBool("Regie", "Rapport mit Text", false)) pRBmRapTxt->setChecked(true);
        if (app.ReadBool("Regie", "Rapport ohne Text", false)) pRBoRapTxt->setChecked(true);
        if (!pRBmRapTxt->isChecked() && !pRBoRapTxt->isChecked()) pRBmRapTxt->setChecked(true);
        dok.RapportMitText = pRBmRapTxt->isChecked();
        // A stored format beyond the four entries leaves the box blank. Setting the index does not
        // emit activated, so pCBFormatSelect does not run here and format 0 gets its locks by hand
        // below.
        pCBFormat->setCurrentIndex(dok.Format < pCBFormat->count() ? dok.Format : -1);
        if (dok.Format == 0) {
            pCBPreMenWeg->setEnabled(false);
            pCBPreisePosweg->setEnabled(false);
        }
    } else {
        // Without the report panel the document is handled as an ordinary one from here on, also
        // by the close.
        dok.RegieDoku = false;
    }
    pCBoxEsrPic->setChecked(esrPic);
}

// Runs on showing and on each window activation outside a print, so on opening usually twice:
// everything in it has to bear repeating. The proposal is recorded the first time alone; recording
// it again would take the user's changes for part of the proposal.
void TpFrmPrnDoku1folge::FormActivate() {
    DruckStatus().Modus = Druckmodus::Keiner;
    BriefVorschlagen(dokument_);
    // What the dialog proposes for its document is all set up by its first activation.
    if (!vorschlagGemerkt_) VorschlagMerken();
    pBBok->setText(Tx("T_83"));
    // With local layouts on, the lists folder is the user's own: it gets the program's layouts.
    CopyLst_to_AppData();
}

// Checks the letter box but does not uncheck it; StapelDokument clears it beforehand. It has to
// come after the options are loaded: the rule of the box unchecks others, such as pCBDokNr, which
// loading would set again.
void TpFrmPrnDoku1folge::BriefVorschlagen(const DruckDokument& dokument) {
    if (dokument.Typ.brief) pCBBrieffunktion->setChecked(true);
}

// The boxes that make up the proposal, used both for recording it and for noting the user's
// clicks. A new option missing here would be neither recorded nor noted. The slip boxes, pCBoxZK
// and pCBFusszeilen are not part of it. Call it after build(), as it copies the pointers.
std::vector<QCheckBox*> TpFrmPrnDoku1folge::VorschlagsSchalter() const {
    return {pCBMenge,      pCBMengePreis,       pCBMengeManuell, pCBTotalText, pCBPreisePosweg, pCBPreMenWeg,
            pCBPreise,     pCBTitelNr,          pCBoxZeiAbstMinFak, pCBPosNr,  pCB0MengenWeg,   pCBDeckblatt,
            pCBDokNr,      pCBMwstNr,           pCBoUeber,       pCBMwstInfo,  pCBAbzUnterstrichen, pCBAbzdrucken,
            pCB0erPreise,  pCBBrieffunktion,    pCBDokutitel,    pCBoxAdrTitel};
}

// Takes the present states as the proposal and forgets the clicks made before, so that geklickt_
// holds just what the user set against this proposal. The slip address slot is recorded with it.
void TpFrmPrnDoku1folge::VorschlagMerken() {
    vorschlag_.clear();
    for (QCheckBox* b : VorschlagsSchalter()) vorschlag_.emplace_back(b, b->isChecked());
    geklickt_.clear();
    vorschlagEzAdrNr_ = dokument_.EzAdrNr;
    vorschlagGemerkt_ = true;
}

void TpFrmPrnDoku1folge::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    guarded("FormActivate", [this] { FormActivate(); });
}

bool TpFrmPrnDoku1folge::event(QEvent* e) {
    // A message or the preview of a running print hands the focus back: the run keeps its mode.
    if (e->type() == QEvent::WindowActivate && !inRun_ && !runGoing_) guarded("FormActivate", [this] { FormActivate(); });
    return QDialog::event(e);
}

// FormCloseQuery comes before the base class, which hides the dialog and ends a modal call; the
// caller then finds the settings already stored.
void TpFrmPrnDoku1folge::done(int result) {
    guarded("FormCloseQuery", [this] { FormCloseQuery(); });
    QDialog::done(result);
}

// Watches two controls and passes the events on, so both still behave as usual. The entry count is
// tested because an empty format list has index -1, which would overwrite the stored format of
// time-and-material documents.
bool TpFrmPrnDoku1folge::eventFilter(QObject* watched, QEvent* e) {
    if (watched == pBBok && e->type() == QEvent::Enter) guarded("pBBokMouseEnter", [this] { pBBokMouseEnter(); });
    // Leaving the format list keeps what it shows, also when no entry was chosen in it.
    if (watched == pCBFormat && e->type() == QEvent::FocusOut && pCBFormat->count() > 0)
        JoxAppData().WriteInteger("Regie", "Rapport Format", true, pCBFormat->currentIndex());
    return QDialog::eventFilter(watched, e);
}

// Ctrl+X brings the dialog back to the size it opens with and centres it over its owner, if it has
// one. A text field with the focus takes the keys itself, as cut.
void TpFrmPrnDoku1folge::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_X && e->modifiers() == Qt::ControlModifier) {
        resize(635, 604);
        if (QWidget* owner = parentWidget()) move(owner->geometry().center() - rect().center());
        return;
    }
    QDialog::keyPressEvent(e);
}

void TpFrmPrnDoku1folge::closeEvent(QCloseEvent* e) {
    guarded("FormCloseQuery", [this] { FormCloseQuery(); });
    QDialog::closeEvent(e);
}

// Stores what outlasts the dialog. One close can arrive here twice, because QDialog::closeEvent
// calls reject() and so done(), and both overrides call this method; closed_ turns the second call
// away. That matters for the report list and the conditions, which would otherwise be built and
// calculated again.
void TpFrmPrnDoku1folge::FormCloseQuery() {
    if (closed_) return;
    closed_ = true;
    const JoxAppData app;
    DokDruckStatus& s = DruckStatus();
    app.WriteInteger("EZ", "lastEzAdrNr", true, dokument_.EzAdrNr);
    if (dokument_.RegieDoku) {
        // The report choice handed over in the shared report list was this print's.
        DocumentEditor* editor = CurrentDocumentEditor();
        if (editor) editor->BuildReportNumberList();
        pBBRapportSelektion->setProperty("tag", 0);
        if (editor) editor->Kondi_neu_berechnen();
    }
    pEzOptionen->LogosZurueckschreiben();
    if (regieBeiErstellung_) {
        app.WriteInteger("RegieRechnung", "Logo1drucken", true, s.LogoS1Drucken ? 1 : 0);
        app.WriteInteger("RegieRechnung", "LogoFSdrucken", true, s.LogoFSDrucken ? 1 : 0);
    } else {
        app.WriteInteger("Logo1", "drucken", true, s.LogoS1Drucken ? 1 : 0);
        app.WriteInteger("Logo2", "drucken", true, s.LogoFSDrucken ? 1 : 0);
    }
    LLWerte().DeleteLocalLists();
}

// Applies the rule of the box that has just changed. setChecked emits toggled at once, so rules
// nest: the rule of a box switched here runs to its end before the next statement. For ordinary
// documents each such call enables all listed boxes again. A rule must therefore do its checking
// and unchecking first and its disabling last, or a nested call undoes the locks. Only the box
// changed last holds locks; those of other checked boxes are not renewed.
void TpFrmPrnDoku1folge::OptionenRegeln(QCheckBox* b, bool checked) {
    auto C = [](QCheckBox* x) { x->setChecked(true); };
    auto U = [](QCheckBox* x) { x->setChecked(false); };
    auto D = [](std::initializer_list<QCheckBox*> xs) {
        for (QCheckBox* x : xs) x->setEnabled(false);
    };
    // The rule shared by pCBPreise and pCBMengeManuell. Neither unchecks the other, so both can be
    // on together.
    auto manuell = [&] {
        // Checking and then unchecking makes toggled fire whatever the state was before; a plain
        // uncheck would be silent on a box already off. The box ends up off in either case.
        C(pCBoUeber);
        U(pCBoUeber);
        for (QCheckBox* x : {pCBDeckblatt, pCBMenge, pCBMengePreis, pCBTotalText, pCBMwstInfo}) U(x);
        D({pCBoUeber, pCBDeckblatt, pCBMenge, pCBMengePreis, pCBTotalText, pCBMwstInfo});
    };
    // In time-and-material mode unchecking a box has no rule, no box is enabled again, and the
    // flags are not written from here.
    if (GedrucktesDokument().RegieDoku) {
        if (!checked) return;
        if (b == pCBMenge) {
            U(pCBPreise);
            U(pCBMengePreis);
            D({pCBPreisePosweg, pCBPreMenWeg});
        } else if (b == pCBPreise || b == pCBMengeManuell) {
            manuell();
        } else if (b == pCBPreisePosweg || b == pCBPreMenWeg) {
            U(pCBMenge);
        }
        return;
    }
    // Starts from everything enabled, so that unchecking a box releases what its rule had locked.
    for (QCheckBox* x : {pCBDeckblatt, pCBDokNr, pCBMwstNr, pCBoUeber, pCBMwstInfo, pCBAbzUnterstrichen, pCBBrieffunktion,
                         pCBMenge, pCBMengePreis, pCBPreise, pCBTitelNr, pCBPosNr, pCBTotalText, pCBPreisePosweg,
                         pCBPreMenWeg, pCB0erPreise, pCB0MengenWeg, pCBDokutitel})
        x->setEnabled(true);
    if (checked) {
        if (b == pCBDeckblatt) {
            // Unchecking the letter box runs that box's handler, which enables everything; the
            // nine locks therefore follow after both unchecks.
            U(pCBBrieffunktion);
            U(pCBoUeber);
            D({pCBoUeber, pCBPreise, pCBMenge, pCBMengePreis, pCBTitelNr, pCBPosNr, pCBTotalText, pCBPreisePosweg, pCB0erPreise});
        } else if (b == pCBBrieffunktion) {
            C(pCBoUeber);
            D({pCBoUeber});
            U(pCBDokNr);
            U(pCBMwstInfo);
            U(pCBDeckblatt);
            C(pCBDokutitel);
            // Repeated on purpose of order: unchecking pCBDeckblatt and checking pCBDokutitel can
            // each run a nested rule, and those enable pCBoUeber again. pCBDokNr stays locked by
            // the nested rule of pCBDokutitel.
            D({pCBoUeber});
            U(pCBoxZK);
        } else if (b == pCBMenge) {
            // Example: if pCBMengePreis is on when pCBMenge gets checked, it is unchecked below.
            // Its own handler then enables all boxes and writes the flags with the change half
            // done. The D at the end locks the ten boxes of this rule, and the call at the end of
            // the method writes the final flags.
            for (QCheckBox* x : {pCBDeckblatt, pCBBrieffunktion, pCBMwstInfo}) U(x);
            C(pCBoUeber);
            for (QCheckBox* x : {pCBMengePreis, pCBPreise, pCBTotalText, pCBPreisePosweg, pCBPreMenWeg, pCB0erPreise}) U(x);
            D({pCB0erPreise, pCBoUeber, pCBDeckblatt, pCBBrieffunktion, pCBMwstInfo, pCBMengePreis, pCBPreise, pCBTotalText,
               pCBPreisePosweg, pCBPreMenWeg});
        } else if (b == pCBMengePreis) {
            for (QCheckBox* x : {pCBMenge, pCBPreisePosweg, pCBPreMenWeg}) U(x);
            C(pCBoUeber);
            for (QCheckBox* x : {pCBDeckblatt, pCBPreise, pCBTotalText, pCBMwstInfo, pCBBrieffunktion}) U(x);
            D({pCBMenge, pCBPreisePosweg, pCBPreMenWeg, pCBoUeber, pCBDeckblatt, pCBPreise, pCBTotalText, pCBMwstInfo,
               pCBAbzUnterstrichen, pCBBrieffunktion});
        } else if (b == pCBPreise || b == pCBMengeManuell) {
            manuell();
        } else if (b == pCBTotalText) {
            for (QCheckBox* x : {pCBMenge, pCBPreise, pCBMengePreis}) U(x);
            D({pCBMengePreis, pCBMenge, pCBPreise});
        } else if (b == pCBPreisePosweg) {
            for (QCheckBox* x : {pCBMenge, pCBPreise, pCBMengePreis, pCBTotalText, pCB0erPreise}) U(x);
            D({pCBPreMenWeg, pCBMenge, pCBPreise, pCBMengePreis, pCBTotalText, pCB0erPreise});
        } else if (b == pCBPreMenWeg) {
            // Also unchecks pCBPreisePosweg, so when both are stored as on, the one loaded later,
            // pCBPreMenWeg, remains.
            for (QCheckBox* x : {pCBMenge, pCBPreise, pCBMengePreis, pCBTotalText, pCB0erPreise, pCBPreisePosweg}) U(x);
            D({pCBPreisePosweg, pCBMenge, pCBPreise, pCBMengePreis, pCBTotalText, pCB0erPreise});
        } else if (b == pCBDokutitel) {
            U(pCBDokNr);
            D({pCBDokNr});
        }
    }
    // Nested calls get here with the states half changed. The outermost call is the last to
    // arrive, so the flags end up matching what the boxes show.
    SetDruckFlags();
}

// Copies the boxes into a plain structure, so that the free function computing the flags needs no
// widgets. The :: in the last call is required: without it the name would mean this method, which
// takes no arguments. A new switch has to be added to the structure here, or its box has no effect
// on the flags.
void TpFrmPrnDoku1folge::SetDruckFlags() {
    DruckSchalter s;
    s.pCBDokNr = pCBDokNr->isChecked();
    s.pCBMwstNr = pCBMwstNr->isChecked();
    s.pCBMwstInfo = pCBMwstInfo->isChecked();
    s.pCBAbzUnterstrichen = pCBAbzUnterstrichen->isChecked();
    s.pCBBrieffunktion = pCBBrieffunktion->isChecked();
    s.pCBMengePreis = pCBMengePreis->isChecked();
    s.pCBTitelNr = pCBTitelNr->isChecked();
    s.pCBPosNr = pCBPosNr->isChecked();
    s.pCBPreMenWeg = pCBPreMenWeg->isChecked();
    s.pCB0erPreise = pCB0erPreise->isChecked();
    s.pCBDeckblatt = pCBDeckblatt->isChecked();
    s.pCBoUeber = pCBoUeber->isChecked();
    s.pCBMenge = pCBMenge->isChecked();
    s.pCBPreise = pCBPreise->isChecked();
    s.pCBTotalText = pCBTotalText->isChecked();
    s.pCBPreisePosweg = pCBPreisePosweg->isChecked();
    s.pCBMengeManuell = pCBMengeManuell->isChecked();
    s.pCBDokutitel = pCBDokutitel->isChecked();
    s.pCBoxZeiAbstMinFak = pCBoxZeiAbstMinFak->isChecked();
    s.pRBmRapTxt = pRBmRapTxt->isChecked();
    ::SetDruckFlags(Flags(), s, JoxAppData().ReadBool("Voreinst", "Minus", false), GedrucktesDokument().RegieDoku);
}

// Puts the options at their stored values and the proposals for the document; used on opening and
// by the default button. The bank list has to be filled and its entry selected before
// DokumentVorschlagen, which hands the index and the count of that list to DruckVorschlagFuer.
void TpFrmPrnDoku1folge::OptionenLaden() {
    const JoxAppData app;
    DokDruckStatus& s = DruckStatus();
    DruckDokument& d = dokument_;
    pEzOptionen->Einrichten(mwText("pCBZahlKond"));
    pCBWhrng->clear();
    for (const std::string& w : DruckWaehrungen()) pCBWhrng->addItem(QString::fromStdString(w));
    // The first currency is the default. Without any currency the combo is empty, and so is
    // DruckWaehrung.
    pCBWhrng->setCurrentIndex(0);
    s.DruckWaehrung = S(pCBWhrng->currentText());
    pLWhrung->setText(Tx("T_56"));
    pCBBank->clear();
    // Entry 0 stands for no payment slip, so the first bank has index 1. pCBBankChange relies on
    // this, and the stored number counts in the same way.
    pCBBank->addItem(Tx("T_2020"));
    for (const std::string& b : DruckBanken()) pCBBank->addItem(QString::fromStdString(b));
    const int bank = app.ReadInteger("EZ", "Bank", 0);
    // A stored number can outlive its bank: with two banks the list has three entries, so a stored
    // 3 selects nothing.
    pCBBank->setCurrentIndex(bank >= 0 && bank < pCBBank->count() ? bank : -1);

    DokumentVorschlagen(d);

    pCBoxEsrPic->setChecked(false);
    pCBKeinBS->setChecked(d.DokTypBS() != 2);
    pCBKeinBS->setChecked(!d.Vorschlag.Zahlteil);
    // Set on d itself, because the handler of the box writes to the current print document, which
    // may be absent, and does not run when the state stays the same.
    d.KeinEZ = !d.Vorschlag.Zahlteil;

    pCBoxEsrPlus->setChecked(d.Vorschlag.EsrPlus);
    app.WriteBool("EZ", "ESR+", true, pCBoxEsrPlus->isChecked());

    pCBoxNeueSeite->setChecked(app.ReadBool("EZ", "NeueSeite", false));
    pCBoxWerbung->setChecked(app.ReadBool("EZ", "Werbung", false));
    s.EzNeueSeite = pCBoxNeueSeite->isChecked();
    s.EzWerbung = pCBoxWerbung->isChecked();
    // Disabling the box leaves its tick as stored, so the flag has to be cleared separately when
    // no slip is printed.
    if (d.KeinEZ) {
        pCBoxWerbung->setEnabled(false);
        s.EzWerbung = false;
    } else {
        pCBoxWerbung->setEnabled(true);
    }
    pCBoxZK->setChecked(d.Vorschlag.ZahlKond);
    d.ZahlKondDrucken = d.Vorschlag.ZahlKond;
}

// Fills the boxes from the stored defaults, reads type and payment terms from the document window
// and chooses the two addresses. It serves the dialog's opening as well as each document of a
// batch, and writes the results to d, while the boxes are shared by all.
void TpFrmPrnDoku1folge::DokumentVorschlagen(DruckDokument& d) {
    const JoxAppData app;
    const std::pair<QCheckBox*, std::pair<const char*, const char*>> switches[] = {
        {pCBMenge, {"Voreinst", "nurMenge"}},           {pCBMengePreis, {"Voreinst", "nurMenge+Preis"}},
        {pCBMengeManuell, {"Voreinst", "Menge manuell"}}, {pCBTotalText, {"Voreinst", "TotaleText"}},
        {pCBPreisePosweg, {"Voreinst", "PreiseWegZTotAn"}}, {pCBPreMenWeg, {"Voreinst", "PreisMengeWegZTotAn"}},
        {pCBPreise, {"Voreinst", "Preismanuell"}},       {pCBTitelNr, {"Voreinst", "TitelNr"}},
        {pCBoxZeiAbstMinFak, {"Positionen", "ZeiAbstKleinFak"}}, {pCBPosNr, {"Voreinst", "PosNr"}},
        {pCB0MengenWeg, {"Voreinst", "PosMeng0Weg"}},    {pCBDeckblatt, {"Voreinst", "Deckblatt"}},
        {pCBDokNr, {"Voreinst", "DokNr"}},               {pCBMwstNr, {"Voreinst", "MWStNr"}},
        {pCBoUeber, {"Voreinst", "Uebertrag"}},          {pCBMwstInfo, {"Voreinst", "MWStInfo"}},
        {pCBAbzUnterstrichen, {"Voreinst", "AbzUnterstrichen"}}, {pCBAbzdrucken, {"Voreinst", "Abzdrucken"}},
        {nullptr, {"Voreinst", "DeckTxtVor"}},           {pCB0erPreise, {"Voreinst", "0erPreise"}},
        {pCBoxZK, {"Voreinst", "ZKdrucken"}}};
    // The order of the table counts, since a checked box runs its rule at once. For an ordinary
    // document with both "nurMenge" and "nurMenge+Preis" stored as on, pCBMenge is checked first
    // and the rule of pCBMengePreis then unchecks it.
    for (const auto& [b, key] : switches) {
        const bool on = app.ReadBool(key.first, key.second, false);
        // The one entry without a box goes to DruckStatus.
        if (b) b->setChecked(on);
        else DruckStatus().DeckTxtAlsVortext = on;
    }
    if (pCBDeckblatt->isChecked()) {
        pCBoUeber->setEnabled(false);
        pCBoUeber->setChecked(true);
    } else {
        pCBoUeber->setEnabled(true);
    }

    // The type and the payment terms the header shows, and what they propose.
    const QString typ = QString::fromStdString(mwText("pCBDokTyp"));
    QString kompakt = typ;
    kompakt.remove(' ');
    // Every string contains the empty one, so without the length test a missing text T_1531 would
    // turn each document into a letter. A type that merely contains the word counts, in capitals
    // or not.
    d.Typ.brief = Tx("T_1531").trimmed().size() > 0 && typ.toUpper().contains(Tx("T_1531").toUpper());
    // Here the whole type has to match, apart from capitals and from blanks in the shown type: "A
    // B" compares as "AB".
    d.Typ.lieferschein = !Tx("T_747").isEmpty() && kompakt.compare(Tx("T_747"), Qt::CaseInsensitive) == 0;
    d.ZahlKond = mwText("pCBZahlKond");
    d.Vorschlag = DruckVorschlagFuer(DruckDokTypBS(S(typ)), pCBBank->currentIndex(), pCBBank->count(),
                                     app.ReadBool("Voreinst", "ZKdrucken", false), d.ZahlKond, false);

    // The delivery radio of the document window decides both addresses at first. The numbers are
    // the slots of kSlots, which is why A stands for 4 although it comes second here.
    const std::pair<const char*, int> radios[] = {{"pRBDzustellen", 1}, {"pRBAzustellen", 4}, {"pRBGzustellen", 2}, {"pRBZzustellen", 3}};
    for (const auto& [radio, slot] : radios)
        if (mwChecked(radio)) {
            AdresseZeigen(d, slot, 1);
            AdresseZeigen(d, slot, 2);
        }
    // The slip slot used last then replaces the one just taken from the radios; 0, as when nothing
    // is stored, means slot 1. A number outside 1 to 4 leaves the choice of the radios.
    int last = app.ReadInteger("EZ", "lastEzAdrNr", 0);
    if (last == 0) last = 1;
    if (last >= 1 && last <= 4) AdresseZeigen(d, last, 2);

    // Comes after the switches are loaded, so that the rule of pCBMenge acts on them and unchecks
    // pCBMengePreis and pCBPreise if these were stored as on.
    if (d.Typ.lieferschein) {
        pCBMenge->setChecked(true);
        pCBoxAdrTitel->setChecked(true);
    }
}

// Takes over the reports in the shared list as the selection and the stored report settings.
void TpFrmPrnDoku1folge::RegieVorschlagen(DruckDokument& d, bool stapel) {
    const JoxAppData app;
    d.RapportAuswahl = RapportNrListe;
    // A batch uses format 0 whatever the user chose last. A stored -1, left by a blank format box,
    // also becomes 0.
    d.Format = stapel ? 0 : std::max(0, app.ReadInteger("Regie", "Rapport Format", 0));
    d.RapportMitText = !app.ReadBool("Regie", "Rapport ohne Text", false);
}

// Prepares the shared boxes and a fresh d for one document of a batch. Later steps override
// earlier ones: stored defaults, report settings, the letter proposal, then the switches and the
// slip address that the run brings along.
void TpFrmPrnDoku1folge::StapelDokument(DruckDokument& d, const DruckLauf& lauf) {
    const JoxAppData app;
    d = DruckDokument{};
    // The report function has to be on as well, the same condition under which FormCreate keeps
    // the mode.
    d.RegieDoku = Dokument().RegieModus && app.ReadBool("Regie", "aktiv", false);
    // The boxes the options loader leaves as the dialog opens with them: what the type of a
    // document before proposed (a letter, a delivery note) is not this one's.
    pCBBrieffunktion->setChecked(false);
    pCBDokutitel->setChecked(false);
    pCBoxAdrTitel->setChecked(app.ReadBool("Adressen", "Titeldruck", false));
    DokumentVorschlagen(d);
    if (d.RegieDoku) RegieVorschlagen(d, true);
    BriefVorschlagen(d);
    // Applied in the order of the run with their rules active, so a later switch can undo an
    // earlier one. A name that matches no box is passed over.
    for (const auto& [name, on] : lauf.schalter)
        if (auto* b = findChild<QCheckBox*>(QString::fromStdString(name))) b->setChecked(on);
    // Without a slot in the run, the slip address chosen by DokumentVorschlagen stays.
    if (lauf.ezAdrNr) AdresseZeigen(d, *lauf.ezAdrNr, 2);
}

void TpFrmPrnDoku1folge::pBStandardClick() {
    OptionenLaden();
    VorschlagMerken();  // every option back at its stored value: nothing set against it
}

// Runs on each change of the box, also when pCBBankChange or OptionenLaden sets it. It works on
// the document being printed, if there is one; the callers set KeinEZ on their own document
// themselves.
void TpFrmPrnDoku1folge::pCBKeinBSClick() {
    DokDruckStatus& s = DruckStatus();
    DruckDokument* d = AktuellesDruckDokument();
    if (pCBKeinBS->isChecked()) {
        if (d) d->KeinEZ = true;
        pCBoxWerbung->setEnabled(false);
        s.EzWerbung = false;
    } else {
        if (d) d->KeinEZ = false;
        pCBoxWerbung->setEnabled(true);
    }
}

// Index 0 is the entry for no slip, each other index a bank, and the index is stored just as
// OptionenLaden reads it. KeinEZ and the advertising box are set here too, since pCBKeinBS emits
// nothing when it already has the right state.
void TpFrmPrnDoku1folge::pCBBankChange(int index) {
    JoxAppData().WriteInteger("EZ", "Bank", true, index);
    DokDruckStatus& s = DruckStatus();
    DruckDokument& d = dokument_;
    if (index == 0) {
        pCBKeinBS->setChecked(true);
        d.KeinEZ = true;
        pCBoxWerbung->setEnabled(false);
        s.EzWerbung = false;
    } else {
        d.KeinEZ = false;
        pCBKeinBS->setChecked(false);
        pCBoxWerbung->setEnabled(true);
    }
}

// Brings dokument_ in line with the format box. Format is set to 0 first, so that both early
// returns leave a valid format behind.
void TpFrmPrnDoku1folge::pCBFormatSelect() {
    DruckDokument& d = dokument_;
    d.Format = 0;
    // Without the time-and-material panel there is no format to choose, nor one to store.
    if (pCBFormat->count() == 0) return;
    const int index = pCBFormat->currentIndex();
    JoxAppData().WriteInteger("Regie", "Rapport Format", true, index);
    if (index < 0) return;
    // Entries 1 and 3 have no report texts, so the radio is forced and both are locked. Example
    // with index 3: pRBoRapTxt is checked, which stores the choice, RapportMitText becomes false
    // and no slip is printed. With index 2 the radios are free and decide about the texts.
    const bool withoutTexts = index == 1 || index == 3;
    if (withoutTexts) pRBoRapTxt->setChecked(true);
    pRBmRapTxt->setEnabled(!withoutTexts);
    pRBoRapTxt->setEnabled(!withoutTexts);
    d.Format = index;
    d.RapportMitText = pRBmRapTxt->isChecked();
    if (index == 3) d.KeinEZ = true;
    pCBPreMenWeg->setEnabled(false);
    pCBPreisePosweg->setEnabled(false);
}

// Called for the radio that becomes checked, when Qt has already unchecked the other one, so the
// two stored switches are opposites.
void TpFrmPrnDoku1folge::pRBRapTxtClick() {
    const JoxAppData app;
    app.WriteBool("Regie", "Rapport mit Text", true, pRBmRapTxt->isChecked());
    app.WriteBool("Regie", "Rapport ohne Text", true, pRBoRapTxt->isChecked());
    dokument_.RapportMitText = pRBmRapTxt->isChecked();
}

// Lets the user limit the print to some of the ten cost types. The mask goes back to all types
// before the list opens, and the list opens with nothing ticked, so an earlier choice is dropped
// even when the list is cancelled.
void TpFrmPrnDoku1folge::pBBKeClick() {
    DokDruckStatus& s = DruckStatus();
    s.KostenartenMaske = 1023;
    QDialog list(this);
    list.setObjectName("pLMDCheckListDlg1");
    list.setWindowTitle(Tx("T_2421"));
    auto* l = new QVBoxLayout(&list);
    // The place in this list is the bit in the mask, so the order must not change.
    const char* keys[] = {"Son-0", "Loh-0", "Mat-0", "Mas-0", "Bet-0", "Wer-0", "Fre-0", "Fr1-0", "Fr2-0", "Fr3-0"};
    std::vector<QCheckBox*> items;
    for (int i = 0; i < 10; ++i) {
        const std::string prefix = std::to_string(i) + (i < 7 ? ". " : ".");
        auto* c = new QCheckBox(QString::fromStdString(prefix + JoxAppData().ReadString("Spaltentext", keys[i], "")), &list);
        c->setObjectName(QString("pItem%1").arg(i));
        l->addWidget(c);
        items.push_back(c);
    }
    auto* ok = new QPushButton("OK", &list);
    ok->setObjectName("pBBok");
    l->addWidget(ok);
    connect(ok, &QPushButton::clicked, &list, &QDialog::accept);
    if (ShowPlacedDialog(&list) == QDialog::Accepted) {
        // Bit i stands for entry i: ticking entries 0 and 3 gives 1 + 8 = 9. No tick gives 0,
        // which below is turned into 1023, so an empty choice prints all types and not none.
        int mask = 0;
        for (int i = 0; i < 10; ++i)
            if (items[i]->isChecked()) mask |= 1 << i;
        s.KostenartenMaske = mask;
    }
    if (s.KostenartenMaske == 0) s.KostenartenMaske = 1023;
    if (s.KostenartenMaske == 1023) {
        s.KostenartenFilter = false;
    } else {
        s.RapportAuswahlGeaendert = true;
        s.KostenartenFilter = true;
    }
}

void TpFrmPrnDoku1folge::pBBRapportSelektionClick() {
    DokDruckStatus& s = DruckStatus();
    // The selection hands its choice over in the shared report list when it closes.
    OpenPlacedDialog(this, "TpFrmRapportAuswahlPrn", "pFrmRapportAuswahlPrn", false);
    dokument_.RapportAuswahl = RapportNrListe;
    s.RapportAuswahlGeaendert = true;
    QString hint;
    for (const std::string& e : dokument_.RapportAuswahl) hint += QString::fromStdString(e) + "\n";
    pBBRapportSelektion->setText(QString::number(dokument_.RapportAuswahl.size()) + " " + Tx("T_431"));
    pBBRapportSelektion->setToolTip(hint);
}

// Collects the positions from the grid as the document window shows it, leaving out row 0, the
// heading. Without a grid the label dialog opens with an empty list of positions. The catalogue is
// the document's own or, if that is empty, the main catalogue of the settings.
void TpFrmPrnDoku1folge::pBBEtikettenClick() {
    std::vector<EtikettPosition> positionen;
    if (auto* g = mw<widgets::StringGrid>("pAdvSGPosiB"))
        for (int r = 1; r < g->rowCount(); ++r)
            positionen.push_back({g->cell(posi::cPosNr, r), g->cell(posi::cKatalog, r), g->cell(posi::cMeh, r),
                                  g->cell(posi::cMenge, r)});
    std::string katalog = Dokument().aKatalogNr;
    if (katalog.empty()) katalog = JoxAppData().ReadString("Hauptkatalog", "Nr", "");
    TpFrmEANprintDoku dialog(this);
    dialog.Artikel_setzen(EtikettEan_Artikel(positionen, katalog));
    PlaceSavedDialog(this, &dialog, "pFrmEANprintDoku", false);   // no saved size must not shrink it
    ShowPlacedDialog(&dialog);
}

// Hiding the box leaves its tick as it is, so it comes back unchanged when copies are asked for
// again.
void TpFrmPrnDoku1folge::pSECopiesChange() {
    pCBSonderSchacht->setVisible(pSECopies->value() > 0);
    JoxAppData().WriteInteger("Kopien", "Anzahl", true, pSECopies->value());
}

// The number stops at 1 and 10, so a further click leaves it as it is. The name comes from the
// section 100 higher, as in FormCreate.
void TpFrmPrnDoku1folge::Briefkopf(int step) {
    DokDruckStatus& s = DruckStatus();
    s.BriefkopfNr = std::clamp(s.BriefkopfNr + step, 1, 10);
    pLMDLKopf->setText(QString::number(s.BriefkopfNr));
    pLKopfBezeichnung->setText(
        QString::fromStdString(JoxAppData().ReadString("Briefkopf" + std::to_string(s.BriefkopfNr + 100), "Bezeichnung", "")));
}

// Shows the VAT rate when the pointer reaches the print button. The rate is read at each entry,
// since the conditions of the document can have changed in the meantime.
void TpFrmPrnDoku1folge::pBBokMouseEnter() {
    double rate = 0;
    if (auto* grid = mw<widgets::StringGrid>("pAdvSGKond")) {
        int row = 0;
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->cell(1, r) == "TT") {   // the VAT block
                row = r;
                break;
            }
        // The rate stands in column 3 of the row below the one marked "TT": with the mark in row 4
        // it is read from row 5. If no row is marked, row stays 0 and row 1 is read. Without a
        // grid the rate remains 0.
        rate = report::numberValue(grid->cell(3, row + 1));
    }
    const std::string text = os::numberText(rate, 'f', 1) + "%";
    pMwstAnzeige->setText((vatIndex() == 1 ? Tx("T_214") : Tx("T_215")) + QString::fromStdString(text));
    pMwstAnzeige->show();
}

// Builds the address with line breaks between its parts and none at the end, leaving out empty
// lines. With the name "N", adr1 "Weg 1", plz "1234", ort "Ort" and the rest empty, the result is
// "N", "Weg 1" and "1234 Ort" on three lines. All fields are trimmed, so blanks alone count as
// empty.
std::string TpFrmPrnDoku1folge::AdressBlock(const std::string& vorname, const std::string& name, const std::string& zusatz,
                                            const std::string& adr1, const std::string& adr2, const std::string& plz,
                                            const std::string& ort) {
    const std::string v = JoxStrings::Trim(vorname), n = JoxStrings::Trim(name);
    std::string first = v.empty() ? n : v + " " + n;
    std::string out;
    if (!first.empty()) out += first + "\r\n";
    for (const std::string& line : {JoxStrings::Trim(zusatz), JoxStrings::Trim(adr1), JoxStrings::Trim(adr2)})
        if (!line.empty()) out += line + "\r\n";
    const std::string p = JoxStrings::Trim(plz);
    if (!p.empty()) out += p + " ";
    out += JoxStrings::Trim(ort);
    return out;
}

// Shows the address of a slot and makes it the window address (target 1) or the slip address (any
// other target). A slot outside 1 to 4 is ignored and leaves display and document as they are.
void TpFrmPrnDoku1folge::AdresseZeigen(DruckDokument& d, int slot, int target) {
    if (slot < 1 || slot > 4) return;
    const char letter = kSlots[slot].letter;
    auto* heading = mw<QComboBox>(kSlots[slot].heading);
    const QString head = heading ? heading->currentText() : QString();
    const std::string block = AdressBlock(slotField(slot, "Vorname"), slotField(slot, "Name"), slotField(slot, "Zusatz"),
                                          slotField(slot, "Adr1"), slotField(slot, "Adr2"), slotField(slot, "Plz"),
                                          slotField(slot, "Ort"));
    const QString shown = QString::fromStdString(block).replace("\r\n", "\n");
    if (target == 1) {
        // Memo and heading change before the print mark is tested, so an unmarked slot shows its
        // heading above an empty memo.
        pMAdresse->clear();
        pPFensterAdr->setText(Tx("T_278") + ": " + head);
        const std::string print = std::string("pCB") + letter + "ausdrucken";
        const bool printed = mwChecked(print.c_str());
        if (slot == 1) JoxLogfile::WriteLog("PrnDoku1folge", printed ? "DebitorAdr (drucken)" : "DebitorAdr (nicht drucken)", "1");
        // A slot not marked for printing is not taken over into FensterAdrNr here, and its
        // delivery radio is not touched.
        if (!printed) return;
        d.FensterAdrNr = slot;
        pMAdresse->setPlainText(shown);
        if (slot == 1) {
            // An alias already set is kept; otherwise the first entry of the print list is used,
            // if there is one.
            if (Dokument().aAliasDoku.empty() && !DruckListe().empty()) Dokument().aAliasDoku = DruckListe().front();
            JoxLogfile::WriteLog("PrnDoku1folge", "DebitorAdr Memo", "");
        }
        // Slots 1 to 3 also select their delivery radio in the document window. click() runs that
        // window's handlers as a user's click would, which setChecked does not; the test avoids
        // running them when the radio is already on. Slot 4 leaves the radios alone.
        if (slot <= 3) {
            const std::string radio = std::string("pRB") + letter + "zustellen";
            if (auto* r = mw<QRadioButton>(radio.c_str()); r && !r->isChecked()) r->click();
        }
    } else {
        // The slip address needs no print mark. The slot set here is what FormCloseQuery stores as
        // the one used last.
        d.EzAdrNr = slot;
        pMEZAdresse->clear();
        pPEZAdresse->setText(Tx("T_2280") + ": " + head);
        if (slot == 1) JoxLogfile::WriteLog("PrnDoku1folge", "DebitorAdr", "2");
        pMEZAdresse->setPlainText(shown);
        if (slot == 1) JoxLogfile::WriteLog("PrnDoku1folge", "DebitorAdr EZ", "");
    }
}
