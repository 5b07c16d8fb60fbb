/*
 * Articles of a catalogue are looked up, edited, saved and deleted in one dialog. Artikel_anzeigen
 * moves a stored article into the widgets and fensterArtikel builds one back from them; ArtGeladen
 * and ArtNrGeladen remember which stored row is shown, and the save depends on them. Catalogue,
 * picker mode and chosen article number are shared through Dokument() and artikel::Fenster(), so
 * the constructor notes the catalogue and mode it found and zurueckgeben restores them.
 * FormActivate prepares the fields at the first showing. The event filter gives Enter, paging and
 * search keys their meaning in the fields.
 */
#include "masterdata/TpFrmArtikel.h"

#include "conditions/Textbau.h"

#include "documents/DocumentState.h"
#include "documents/Services.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxForm.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/FormWindow.h"
#include "foundationui/MainSpelling.h"
#include "platform/os/Numbers.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/RichEdit.h"
#include "masterdata/Fensterknoepfe.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "masterdata/TpFrmKatSuchen.h"
#include "positions/Zahlformat.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>

using artikel::kKostenarten;
using artikel::kSpalten;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string str(const QString& s) { return s.toStdString(); }
std::string T(const std::string& key) { return IniTexte::Text(key); }

// The index is the cost type number stored in an article. These tables, pRB and pLRB share one
// order, so moving an entry would attach its name to another type.
const char* const kRadioNamen[kKostenarten] = {"pRBSonstiges", "pRBLohn",   "pRBMaterial", "pRBMaschine", "pRBBMaterial",
                                                "pRBWerk",      "pRBFremd",  "pRBFrei1",    "pRBFrei2",    "pRBFrei3"};
const char* const kLabelNamen[kKostenarten] = {"pLRBSonstiges", "pLRBLohn",  "pLRBMaterial", "pLRBMaschine", "pLRBBMat",
                                                "pLRBWerk",      "pLRBFremd", "pLRBFrei1",    "pLRBFrei2",    "pLRBFrei3"};
// These letters stand on the buttons until Kostenart_beschriften replaces them with the stored
// ones.
const char* const kDesignCaption[kKostenarten] = {"S", "L", "M", "G", "B", "W", "F", "7", "8", "9"};

// QLineEdit applies the length limit to text set by code as well as to typing, so it holds for
// loaded values too.
QLineEdit* feld(QWidget* parent, const char* name, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
}

// Without a focus policy the button does not take the focus when clicked. The field being edited
// therefore sends no FocusOut for such a click, and focusNextChild passes the button over.
QToolButton* knopf(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// An empty part counts as not contained. QString::contains reports true for an empty string, so
// without the first test a blank title text would turn every unit into a title.
bool enthaeltOhneFall(const std::string& text, const std::string& teil) {
    return !teil.empty() && q(text).contains(q(teil), Qt::CaseInsensitive);
}

}  // namespace

TpFrmArtikel::TpFrmArtikel(QWidget* owner, bool modus, const std::string& katalog) : QDialog(owner) {
    setObjectName("pFrmArtikel");
    katalogui::HilfeKnopf(this, 1129, true);
    katalogui::EinheitAufShiftF12(this, "Artikel");
    // When set, pBBArtneuClick leaves the article number handed over by the opener in place, and
    // FormActivate can then look it up.
    UebergabeBehalten = modus;
    // This must be noted before the catalogue number is overwritten below; zurueckgeben restores
    // exactly these four values.
    vorher_ = {artikel::Fenster().ArtAuswahlModus, Dokument().aKatalogNr, Dokument().aAktKatName,
               ::Dokument().aKatalogTyp};
    Dokument().aKatalogNr = katalog;
    // Every end (Esc too, which sends no close event) gives the opener back what the window changed:
    // a search that opened it stays a picker, the open document keeps its catalogue.
    connect(this, &QDialog::finished, this, [this] { zurueckgeben(); });
    setFixedWidth(1022);
    setMinimumHeight(713);
    new widgets::FormSize(this);  // the place and size under the form's name
    QFont f("Arial");
    f.setPointSize(8);
    setFont(f);

    auto* haupt = new QVBoxLayout(this);
    pMainMenu1 = new QMenuBar(this);
    pMainMenu1->setObjectName("pMainMenu1");
    pSchriftgroesse = pMainMenu1->addAction(q(T("T_98105")));
    pSchriftgroesse->setObjectName("pSchriftgroesse");
    haupt->setMenuBar(pMainMenu1);

    // Catalogue and count.
    auto* kopf = new QHBoxLayout;
    pGBoKatalog_2 = new QGroupBox(this);
    pGBoKatalog_2->setObjectName("pGBoKatalog_2");
    auto* kl = new QHBoxLayout(pGBoKatalog_2);
    pLgewaehlt = new QLabel(pGBoKatalog_2);
    pLgewaehlt->setObjectName("pLgewaehlt");
    pLKatalog = new QLabel("- - -", pGBoKatalog_2);
    pLKatalog->setObjectName("pLKatalog");
    pLKatalog->setMinimumWidth(360);
    pSBKatalog = knopf(pGBoKatalog_2, "pSBKatalog", "...");
    kl->addWidget(pLgewaehlt);
    kl->addWidget(pLKatalog, 1);
    kl->addWidget(pSBKatalog);
    kopf->addWidget(pGBoKatalog_2, 1);
    pLMDSLTotalArt = new QLabel(this);
    pLMDSLTotalArt->setObjectName("pLMDSLTotalArt");
    kopf->addWidget(pLMDSLTotalArt);
    haupt->addLayout(kopf);

    // Numbers, search text, supplier and account.
    auto* fg = new QGridLayout;
    pLaArtnr1_2 = new QLabel(this);
    pLaArtnr1_2->setObjectName("pLaArtnr1_2");
    pLaArtnr2_2 = new QLabel(this);
    pLaArtnr2_2->setObjectName("pLaArtnr2_2");
    pLaSuchtxt_2 = new QLabel(this);
    pLaSuchtxt_2->setObjectName("pLaSuchtxt_2");
    pEArtNr1 = feld(this, "pEArtNr1", 25);
    pEArtNr2 = feld(this, "pEArtNr2", 25);
    pEArtSuch = feld(this, "pEArtSuch", 100);
    pSBArtNr1 = knopf(this, "pSBArtNr1", "...");
    pSBArtNr2 = knopf(this, "pSBArtNr2", "...");
    pSpeedButton3 = knopf(this, "pSpeedButton3", "...");
    fg->addWidget(pLaArtnr1_2, 0, 0);
    fg->addWidget(pEArtNr1, 0, 1);
    fg->addWidget(pSBArtNr1, 0, 2);
    fg->addWidget(pLaArtnr2_2, 0, 3);
    fg->addWidget(pEArtNr2, 0, 4);
    fg->addWidget(pSBArtNr2, 0, 5);
    fg->addWidget(pLaSuchtxt_2, 1, 0);
    fg->addWidget(pEArtSuch, 1, 1, 1, 4);
    fg->addWidget(pSpeedButton3, 1, 5);
    pLaLief_2 = new QLabel(q(T("T_98106")), this);
    pLaLief_2->setObjectName("pLaLief_2");
    pELAdr = feld(this, "pELAdr", 100);
    pSBLief_2 = knopf(this, "pSBLief_2", "...");
    pLKonto = new QLabel(this);
    pLKonto->setObjectName("pLKonto");
    pEKonto = feld(this, "pEKonto", 30);
    pLWaehrung = new QLabel(q(T("T_98107")), this);
    pLWaehrung->setObjectName("pLWaehrung");
    pCBWhrng = new QComboBox(this);
    pCBWhrng->setObjectName("pCBWhrng");
    fg->addWidget(pLaLief_2, 2, 0);
    fg->addWidget(pELAdr, 2, 1);
    fg->addWidget(pSBLief_2, 2, 2);
    fg->addWidget(pLKonto, 2, 3);
    fg->addWidget(pEKonto, 2, 4);
    fg->addWidget(pLWaehrung, 2, 6);
    fg->addWidget(pCBWhrng, 2, 7);
    fg->setColumnStretch(1, 2);
    fg->setColumnStretch(4, 2);
    haupt->addLayout(fg);

    // Cost types beside the ten price columns.
    auto* mitte = new QHBoxLayout;
    pGBPosTyp = new QGroupBox(this);
    pGBPosTyp->setObjectName("pGBPosTyp");
    auto* tg = new QGridLayout(pGBPosTyp);
    for (int i = 0; i < kKostenarten; ++i) {
        pRB[i] = new QRadioButton(kDesignCaption[i], pGBPosTyp);
        pRB[i]->setObjectName(kRadioNamen[i]);
        pLRB[i] = new QLabel(pGBPosTyp);
        pLRB[i]->setObjectName(kLabelNamen[i]);
        tg->addWidget(pRB[i], i, 0);
        tg->addWidget(pLRB[i], i, 1);
        // The clicked signal comes from the user's click, not from setChecked in code. That is why
        // Artikel_anzeigen calls KostenartClick itself after switching a button, and why
        // preselecting type 0 below loads no texts.
        connect(pRB[i], &QRadioButton::clicked, this, [this, i] { KostenartClick(i); });
    }
    pRB[0]->setChecked(true);
    tg->setRowStretch(kKostenarten, 1);
    mitte->addWidget(pGBPosTyp);

    auto* pg = new QGridLayout;
    pLaSpalttxt_2 = new QLabel(this);
    pLaSpalttxt_2->setObjectName("pLaSpalttxt_2");
    pLaMeh_2 = new QLabel(this);
    pLaMeh_2->setObjectName("pLaMeh_2");
    pLMwst = new QLabel(this);
    pLMwst->setObjectName("pLMwst");
    pLPreis = new QLabel(this);
    pLPreis->setObjectName("pLPreis");
    pg->addWidget(pLaSpalttxt_2, 0, 1);
    pg->addWidget(pLaMeh_2, 0, 2);
    pg->addWidget(pLMwst, 0, 3);
    pg->addWidget(pLPreis, 0, 4);
    for (int i = 0; i < kSpalten; ++i) {
        // Object names count from 1 and the arrays from 0, so pEVk[0] is named pEVk1.
        const std::string n = std::to_string(i + 1);
        pLaSpalttxt[i] = new QLabel(q(n + "."), this);
        pLaSpalttxt[i]->setObjectName(q("pLaSpalttxt" + n + "_2"));
        pESpatxt[i] = feld(this, ("pESpatxt" + n).c_str(), 12);
        pEMeh[i] = feld(this, ("pEMeh" + n).c_str(), 10);
        pCBMwst[i] = new QComboBox(this);
        pCBMwst[i]->setObjectName(q("pCBMwst" + n));
        // The position in this list is the stored tax value: A is 0, B is 1 and C is 2. New
        // letters can only be added at the end without changing the meaning of stored articles.
        pCBMwst[i]->addItems({"A", "B", "C"});
        pEVk[i] = feld(this, ("pEVk" + n).c_str(), 12);
        pEVk[i]->setAlignment(Qt::AlignRight);
        pg->addWidget(pLaSpalttxt[i], i + 1, 0);
        pg->addWidget(pESpatxt[i], i + 1, 1);
        pg->addWidget(pEMeh[i], i + 1, 2);
        pg->addWidget(pCBMwst[i], i + 1, 3);
        pg->addWidget(pEVk[i], i + 1, 4);
    }
    pg->setColumnStretch(1, 3);
    pg->setColumnStretch(2, 2);
    pg->setColumnStretch(4, 2);
    pg->setRowStretch(kSpalten + 1, 1);
    mitte->addLayout(pg, 1);
    haupt->addLayout(mitte);

    // Article text with its buttons; the EAN panel beside it.
    auto* unten = new QHBoxLayout;
    auto* pPanel1 = new QWidget(this);
    pPanel1->setObjectName("pPanel1");
    auto* tl = new QVBoxLayout(pPanel1);
    tl->setContentsMargins(0, 0, 0, 0);
    auto* leiste = new QHBoxLayout;
    pSpeedButton1 = knopf(pPanel1, "pSpeedButton1", "T");
    pBBEAN = new QPushButton(pPanel1);
    pBBEAN->setObjectName("pBBEAN");
    pBBEAN->setAutoDefault(false);
    pLCounter = new QLabel(pPanel1);
    pLCounter->setObjectName("pLCounter");
    pLCounter->hide();
    pToolButton26 = knopf(pPanel1, "pToolButton26", "ABC");
    leiste->addWidget(pToolButton26);
    leiste->addWidget(pSpeedButton1);
    leiste->addWidget(pBBEAN);
    leiste->addWidget(pLCounter);
    leiste->addStretch(1);
    tl->addLayout(leiste);
    pLMDREArtikel = new widgets::RichEdit(pPanel1);
    pLMDREArtikel->setObjectName("pLMDREArtikel");
    pLMDREArtikel->setMinimumHeight(150);
    tl->addWidget(pLMDREArtikel, 1);
    unten->addWidget(pPanel1);

    pPEANText = new QWidget(this);
    pPEANText->setObjectName("pPEANText");
    auto* el = new QGridLayout(pPEANText);
    pLaEancode_2 = new QLabel(pPEANText);
    pLaEancode_2->setObjectName("pLaEancode_2");
    pEEan = feld(pPEANText, "pEEan", 25);
    // This is no input field: Artikel_anzeigen fills it with the first article number.
    pEEan->setReadOnly(true);
    pLEanText = new QLabel(pPEANText);
    pLEanText->setObjectName("pLEanText");
    pLMDREean = new widgets::RichEdit(pPEANText);
    pLMDREean->setObjectName("pLMDREean");
    pLMDREean->setStyleSheet("background: #ffffe1;");
    pBBmove = new QPushButton(pPEANText);
    pBBmove->setObjectName("pBBmove");
    pBBmove->setAutoDefault(false);
    pCBoxEanGrKl = new QCheckBox(pPEANText);
    pCBoxEanGrKl->setObjectName("pCBoxEanGrKl");
    pSpeedButton2 = knopf(pPEANText, "pSpeedButton2", "T");
    pToolButton50 = knopf(pPEANText, "pToolButton50", "ABC");
    pBBzurueck3 = new QPushButton(pPEANText);
    pBBzurueck3->setObjectName("pBBzurueck3");
    pBBzurueck3->setAutoDefault(false);
    el->addWidget(pLaEancode_2, 0, 0);
    el->addWidget(pEEan, 0, 1, 1, 2);
    el->addWidget(pLEanText, 1, 0);
    el->addWidget(pSpeedButton2, 1, 2);
    el->addWidget(pToolButton50, 1, 1, Qt::AlignRight);
    el->addWidget(pLMDREean, 2, 0, 1, 3);
    el->addWidget(pBBmove, 3, 0);
    el->addWidget(pCBoxEanGrKl, 3, 1);
    el->addWidget(pBBzurueck3, 3, 2);
    pPEANText->hide();
    unten->addWidget(pPEANText, 1);
    haupt->addLayout(unten, 1);

    auto* knoepfe = new QHBoxLayout;
    pBBArtneu = new QPushButton(this);
    pBBArtneu->setObjectName("pBBArtneu");
    pBBArtloeschen = new QPushButton(this);
    pBBArtloeschen->setObjectName("pBBArtloeschen");
    pBBArtspeichern = new QPushButton(this);
    pBBArtspeichern->setObjectName("pBBArtspeichern");
    pBBArtschliessen = new QPushButton(this);
    pBBArtschliessen->setObjectName("pBBArtschliessen");
    // Enter is used by the event filter to move to the next field; an auto-default button in the
    // dialog would catch it instead.
    for (QPushButton* b : {pBBArtneu, pBBArtloeschen, pBBArtspeichern, pBBArtschliessen}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    knoepfe->addWidget(pBBArtneu);
    knoepfe->addWidget(pBBArtloeschen);
    knoepfe->addStretch(1);
    knoepfe->addWidget(pBBArtspeichern);
    knoepfe->addWidget(pBBArtschliessen);
    haupt->addLayout(knoepfe);

    connect(pBBArtneu, &QPushButton::clicked, this, [this] { pBBArtneuClick(); });
    connect(pBBArtspeichern, &QPushButton::clicked, this, [this] { pBBArtspeichernClick(); });
    connect(pBBArtloeschen, &QPushButton::clicked, this, [this] { pBBArtloeschenClick(); });
    connect(pBBArtschliessen, &QPushButton::clicked, this, [this] { pBBArtschliessenClick(); });
    connect(pSBArtNr1, &QToolButton::clicked, this, [this] { ArtikelSuche(1); });
    connect(pSBArtNr2, &QToolButton::clicked, this, [this] { ArtikelSuche(2); });
    connect(pSpeedButton3, &QToolButton::clicked, this, [this] { ArtikelSuche(3); });
    connect(pSBKatalog, &QToolButton::clicked, this, [this] { pSBKatalogClick(); });
    connect(pSpeedButton1, &QToolButton::clicked, this, [this] { pSpeedButton1Click(); });
    connect(pSpeedButton2, &QToolButton::clicked, this, [this] { pSpeedButton2Click(); });
    connect(pBBEAN, &QPushButton::clicked, this, [this] { pBBEANClick(); });
    connect(pToolButton26, &QToolButton::clicked, this, [this] { Rechtschreibung(pLMDREArtikel); });
    connect(pToolButton50, &QToolButton::clicked, this, [this] { Rechtschreibung(pLMDREean); });
    // The length limit of association articles: typing beyond it is taken back.
    connect(pLMDREArtikel, &QTextEdit::textChanged, this, [this] {
        // A limit of 0 switches the check off; with 30 the 31st character is undone. Text loaded
        // by code into a locked editor is left alone, because it is not typing.
        if (laengeGrenze_ > 0 && pLMDREArtikel->toPlainText().size() > laengeGrenze_ && !pLMDREArtikel->isReadOnly())
            pLMDREArtikel->undo();
    });
    connect(pBBzurueck3, &QPushButton::clicked, this, [this] { pPEANText->hide(); });
    connect(pBBmove, &QPushButton::clicked, this, [this] { pBBmoveClick(); });
    connect(pSchriftgroesse, &QAction::triggered, this, [this] { pSchriftgroesseClick(); });

    // The change menu: in an association catalogue the right mouse button in either editor.
    pPMenuAendern = new QMenu(this);
    pPMenuAendern->setObjectName("pPMenuAendern");
    QAction* aendern = pPMenuAendern->addAction(q(T("T_2354")));
    aendern->setObjectName("pAendern");
    connect(aendern, &QAction::triggered, this, [this] {
        pLMDREean->setReadOnly(false);
        pLMDREean->setStyleSheet("background: white;");
    });

    // The filter goes on the widgets that exist at this point, so the loop has to stay behind
    // their construction. It also reaches inner widgets such as the viewports of the two editors,
    // which eventFilter allows for.
    for (QWidget* w : findChildren<QWidget*>())
        if (!qobject_cast<QMenu*>(w)) w->installEventFilter(this);
    FormCreate();
}

// The window's own rectangle goes along with each message. The return value is the answer, and
// callers that ask a question compare it with JoxMessage::kYes.
int TpFrmArtikel::melden(int set, int picture, const std::string& text) {
    const FormRect r = FormWindow(this);
    return JoxMessage::Show(set, picture, text, r.left, r.top, r.width, r.height);
}

void TpFrmArtikel::FormCreate() {
    Maske_einrichten();
    setStyleSheet("QDialog#pFrmArtikel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #87ceeb, "
                  "stop:1 rgb(62,105,156)); }"
                  "QWidget#pPanel1, QGroupBox#pGBPosTyp { background: rgb(129,160,197); }");
}

void TpFrmArtikel::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The setup runs once per window, so showing it again does not clear what was entered. The
    // flag is set before the call because FormActivate can open a message while it is still
    // working.
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
}

void TpFrmArtikel::FormActivate() {
    // A mark left from an earlier spelling check would make pBBArtneuClick below return without
    // clearing the fields.
    artikel::Fenster().RechtschreibMarke = false;
    artikel::Fenster().ArtAuswahlModus = true;
    Editoren_einrichten();
    setWindowTitle(q(T("T_99")));
    pBBArtschliessen->setText(q(T("T_7")));
    pBBArtneu->setText(q("&" + T("T_76")));
    pBBArtloeschen->setText(q(T("T_79")));
    pBBArtspeichern->setText(q(T("T_90")));
    pLgewaehlt->setText(q(T("T_30")));
    pLaArtnr1_2->setText(q(T("T_8")));
    pLaArtnr2_2->setText(q(T("T_9")));
    pLaSuchtxt_2->setText(q(T("T_32")));
    pLaSpalttxt_2->setText(q(T("T_11")));
    pLaMeh_2->setText(q(T("T_12")));
    pLMwst->setText(q(T("T_51")));
    pLPreis->setText(q(T("T_13")));
    pGBPosTyp->setTitle(q(T("T_594")));
    pSBKatalog->setToolTip("Auswahl Katalog / Tarif");
    Kostenart_beschriften();
    pBBArtneuClick();
    pEArtNr1->clear();
    pEArtNr2->clear();
    pEArtSuch->clear();
    Text_zu_Dateiname(Dokument().aKatalogNr);
    // A catalogue that cannot be read is reported, but the setup goes on, so the user can choose
    // another one in this window.
    if (!Katalog_lesen(Dokument().aKatalogNr)) {
        pLKatalog->setText("- - -");
        melden(1, 3, T("T_824"));
    }
    Anzahl_anzeigen();
    // This is the number the opener left for the window. It gets this far when UebergabeBehalten
    // is set; otherwise pBBArtneuClick above has emptied it.
    if (!artikel::Fenster().aArtWahlNr.empty()) {
        pEArtNr1->setText(q(artikel::Fenster().aArtWahlNr));
        Artikel_suchen(1);
    }
    // This is set last. While it is false, Spaltentexte_frage lets the default texts load without
    // a question and pBBArtneuClick leaves the focus alone.
    FensterAktiv = true;
    const JoxAppData ad;
    if (ad.ValueExists("Positionen", "TabAktiv") && ad.ReadBool("Positionen", "TabAktiv", false)) Tabulatoren_setzen();
    pEArtNr1->setFocus();
}

// On failure nothing is changed: type and name of the catalogue read before stay, and the callers
// deal with label and message. Type 1 is the association catalogue, shown in red; elsewhere it
// locks the article text and allows the price marking.
bool TpFrmArtikel::Katalog_lesen(const std::string& nummer) {
    const auto e = artikel::KatalogLesen(nummer);
    if (!e) return false;
    pLKatalog->setText(q(e->nr + "    " + e->name));
    pLKatalog->setStyleSheet(e->typ == 1 ? "color: red;" : "color: navy;");
    KatalogTyp = e->typ;
    ::Dokument().aKatalogTyp = e->typ;
    Dokument().aAktKatName = e->name;
    return true;
}

void TpFrmArtikel::Anzahl_anzeigen() {
    ArtAnzahl = 0;
    artikel::ArtikelKatalog& k = katalog();
    const int n = k.Anzahl();
    // A negative count leaves ArtAnzahl at the 0 set above.
    if (n < 0) return;  // the label keeps its text
    ArtAnzahl = n;
    pLMDSLTotalArt->setText(q(T("T_873") + " " + posi::Format("###,##0", n)));
}

// One catalogue object is kept and replaced when the document's catalogue number has changed. The
// replacement destroys the old object, so a reference fetched earlier must not be used after a
// change of catalogue; the methods here fetch it anew for each action.
artikel::ArtikelKatalog& TpFrmArtikel::katalog() {
    if (!katalog_ || katalog_->Nummer() != Dokument().aKatalogNr) katalog_.emplace(Dokument().aKatalogNr);
    return *katalog_;
}

// The test is for the folder, not the file: a path whose parent folder exists passes even if the
// file is not there. With the error_code form a failing disk access does not throw but counts as a
// missing folder.
bool TpFrmArtikel::oeffnenPruefen(artikel::ArtikelKatalog& k) {
    const std::string pfad = k.Pfad();
    std::error_code ec;
    if (pfad.empty() || !std::filesystem::is_directory(std::filesystem::path(pfad).parent_path(), ec)) {
        melden(1, 2, T("T_224"));
        return false;
    }
    return true;
}

// Mode 1 searches by the first number, 2 by the second and any other by the search text. True
// means that a search was run, not that it found something; ArtGeladen tells that. ArtVerband is
// cleared first so that Preise_markieren does nothing after a search without a hit.
bool TpFrmArtikel::Artikel_suchen(int modus) {
    ArtVerband = false;
    QLineEdit* e = modus == 1 ? pEArtNr1 : modus == 2 ? pEArtNr2 : pEArtSuch;
    if (e->text().isEmpty()) return false;
    artikel::ArtikelKatalog& k = katalog();
    if (!oeffnenPruefen(k)) return false;
    Artikel_anzeigen(k.Suchen(modus, str(e->text())));
    Preise_markieren();
    return true;
}

void TpFrmArtikel::Artikel_anzeigen(const std::optional<artikel::Artikel>& a) {
    ArtGeladen = false;
    JoxLogfile::WriteLog("pFrmArtikel", "Gesucht wird", str(pEArtNr1->text()));
    // Without a hit the fields stay as they are, so a number typed for a new article is not lost.
    // ArtGeladen is already false then, and a save treats the entry as new.
    if (!a || a->artnr1.empty()) {
        JoxLogfile::WriteLog("pFrmArtikel", "nicht gefunden", str(pEArtNr1->text()));
        return;
    }
    ArtGeladen = true;
    ArtNrGeladen = a->artnr1;
    JoxLogfile::WriteLog("pFrmArtikel", "gefunden", a->artnr1);
    pEArtNr1->setText(q(a->artnr1));
    pEArtNr2->setText(q(a->artnr2));
    pEArtSuch->setText(q(a->suchtxt));
    pLMDREArtikel->clearText();
    pLMDREArtikel->loadRtf(a->arttxt);
    pLMDREean->clearText();
    pLMDREean->loadRtf(a->eanTxt);
    const JoxAppData ad;
    if (ad.ValueExists("Positionen", "TabAktiv") && ad.ReadBool("Positionen", "TabAktiv", false)) {
        pLMDREArtikel->selectAllText();
        Tabulatoren_setzen();
    }
    pCBoxEanGrKl->setChecked(a->eanGrkl == 1);
    // Switching the type loads that type's default column texts, so it must come before the loop
    // below, which puts the article's own texts over them. A type outside the ten leaves the
    // checked button as it was.
    if (a->typ >= 0 && a->typ < kKostenarten && !pRB[a->typ]->isChecked()) {
        pRB[a->typ]->setChecked(true);
        KostenartClick(a->typ);
    }
    ArtVerband = a->verband != 0;
    for (int i = 0; i < kSpalten; ++i) {
        const artikel::Preisspalte& s = a->spalten[i];
        pESpatxt[i]->setText(q(s.text));
        pEMeh[i]->setText(q(s.meh));
        // A value outside 0 to 2 selects nothing: 3 gives index -1 and an empty box. Leaving the
        // unit field of that column later sets it to A through MehExit.
        pCBMwst[i]->setCurrentIndex(s.mwst >= 0 && s.mwst <= 2 ? s.mwst : -1);
        pEVk[i]->setText(q(artikel::PreisText(s.vk)));
        // The second price has no field of its own. It is kept here for the comparison in
        // Preise_markieren and goes back unchanged with the article at a save.
        ZweitPreise[i] = s.vkb;
    }
    pEArtNr1->setStyleSheet("background: white;");
    pEEan->setText(pEArtNr1->text());
    pELAdr->setText(q(a->liefadr));
    pEKonto->setText(q(a->kartbel));
}

// Paging starts from the number standing in the field, also when the user has typed another one
// since. An empty result leaves the article on show in the fields.
void TpFrmArtikel::Schritt(bool vorwaerts) {
    artikel::ArtikelKatalog& k = katalog();
    if (!oeffnenPruefen(k)) return;
    Artikel_anzeigen(k.Schritt(str(pEArtNr1->text()), vorwaerts));
    Preise_markieren();
}

void TpFrmArtikel::pBBArtneuClick() {
    // After a spelling check the first call uses up the mark and leaves the entry untouched. This
    // holds for every caller, not just for the button.
    if (artikel::Fenster().RechtschreibMarke) {
        artikel::Fenster().RechtschreibMarke = false;
        return;
    }
    pPEANText->hide();
    pEArtNr1->setStyleSheet("background: white;");
    pEArtNr1->setReadOnly(false);
    ArtGeladen = false;
    // The order matters: Felder_leeren empties the columns, then Art_anwenden puts the default
    // texts of the checked type back. The number is cleared after both, because Spaltentexte_frage
    // does not ask while it is empty.
    Felder_leeren();
    Art_anwenden();
    pEArtNr1->clear();
    pEArtNr2->clear();
    pEArtSuch->clear();
    ZweitPreise.fill(0);
    // A number handed over is dropped here unless the opener asked to keep it.
    if (!UebergabeBehalten) artikel::Fenster().aArtWahlNr.clear();
    if (FensterAktiv) pEArtNr1->setFocus();
}

// All ten price columns are read, hidden ones included, so their values are not lost at a save.
// PreisLesen's result is not looked at here: pBBArtspeichernClick has turned away unreadable
// prices before it calls this.
artikel::Artikel TpFrmArtikel::fensterArtikel() const {
    artikel::Artikel a;
    a.artnr1 = str(pEArtNr1->text());
    a.artnr2 = str(pEArtNr2->text());
    a.suchtxt = str(pEArtSuch->text());
    a.arttxt = pLMDREArtikel->rtf();
    // CheckedTyp gives -1 when no button is checked; such an article is stored as type 0.
    a.typ = std::max(0, CheckedTyp());
    // The flag follows the open catalogue, not the ArtVerband of the article that was loaded.
    a.verband = KatalogTyp == 1 ? 1 : 0;
    a.waehrung = pCBWhrng->currentIndex() < 0 ? std::string() : str(pCBWhrng->currentText());
    for (int i = 0; i < kSpalten; ++i) {
        artikel::Preisspalte& s = a.spalten[i];
        s.text = JoxStrings::Trim(str(pESpatxt[i]->text()));
        s.meh = JoxStrings::Trim(str(pEMeh[i]->text()));
        s.mwst = pCBMwst[i]->currentIndex();
        artikel::PreisLesen(str(pEVk[i]->text()), s.vk);
        s.vkb = ZweitPreise[i];
    }
    a.liefadr = JoxStrings::Trim(str(pELAdr->text()));
    a.kartbel = str(pEKonto->text());
    a.eanTxt = pLMDREean->rtf();
    a.eanGrkl = pCBoxEanGrKl->isChecked() ? 1 : 0;
    return a;
}

bool TpFrmArtikel::pBBArtspeichernClick() {
    // Open input is finished first so that the checks below see the final values; an edit that
    // cannot be finished ends the save.
    if (!widgets::EndEdits(this)) return false;
    Preise_markieren();
    pPEANText->hide();
    if (pEArtNr1->text().isEmpty()) {
        melden(1, 3, T("T_1285"));
        return false;
    }
    // The search text is required also because empty article and EAN texts are filled with it
    // further down.
    if (pEArtSuch->text().isEmpty()) {
        melden(1, 3, T("T_2094"));
        pEArtSuch->setFocus();
        return false;
    }
    // A price that is no number is not saved as 0: the user corrects it first.
    for (int i = 0; i < kSpalten; ++i) {
        double p = 0;
        if (!artikel::PreisLesen(str(pEVk[i]->text()), p)) {
            melden(1, 3, T("T_ART01") + " " + std::to_string(i + 1) + ": " + str(pEVk[i]->text()));
            // The loop checks hidden columns too, and a hidden field cannot show the focus; the
            // message then names the column by its number.
            if (pEVk[i]->isVisible()) pEVk[i]->setFocus();
            return false;
        }
    }
    const std::string suchtext = str(pEArtSuch->text());
    if (pLMDREean->plainText().empty()) pLMDREean->setPlainTextUtf8(suchtext);
    if (pLMDREArtikel->plainText().empty()) pLMDREArtikel->setPlainTextUtf8(suchtext);
    artikel::ArtikelKatalog& k = katalog();
    if (!oeffnenPruefen(k)) return false;
    const std::string nummer = str(pEArtNr1->text());
    artikel::Speichern wie;
    // This names the row whose other columns are kept. If article 100 was loaded and its number
    // changed to 200, it is 100; for an entry that was not loaded it is the number being saved.
    wie.behaltenVon = ArtGeladen ? ArtNrGeladen : nummer;
    wie.eanTextSpeichern = JoxAppData().ReadInteger("Artikelmaske", "EanCode", 0) != 0;
    // The question comes at each save of a loaded article, and yes passes the loaded number on for
    // deletion. SchriftLauf is tested before melden, so the font run shows no box.
    if (ArtGeladen && !SchriftLauf && melden(766, 1, T("T_1612")) == JoxMessage::kYes) wie.alteNrLoeschen = ArtNrGeladen;
    // Another article's number: replaced only when the user says so.
    if (!SchriftLauf && (!ArtGeladen || nummer != ArtNrGeladen) && k.Existiert(nummer) &&
        melden(766, 1, nummer + " " + T("T_ART02")) != JoxMessage::kYes)
        return false;
    if (!k.Speichere(fensterArtikel(), wie)) {
        melden(1, 2, T("T_ART03") + "\n" + k.Fehler());
        return false;
    }
    // The row now stored is the one shown: a further save keeps its columns and asks again.
    ArtGeladen = true;
    ArtNrGeladen = nummer;
    // The font run saves article after article; recounting and a message for each would hold it
    // up.
    if (SchriftLauf) return true;
    Anzahl_anzeigen();
    melden(1, 0, T("T_2988"));
    return true;
}

// The number standing in the field is deleted, whether or not that article was loaded. The fields
// are emptied after a successful deletion; on a refusal or an error they stay.
void TpFrmArtikel::pBBArtloeschenClick() {
    pPEANText->hide();
    if (pEArtNr1->text().isEmpty()) return;
    if (melden(766, 1, JoxStrings::Trim(str(pEArtNr1->text())) + " " + T("T_101")) != JoxMessage::kYes) return;
    artikel::ArtikelKatalog& k = katalog();
    if (!oeffnenPruefen(k)) return;
    if (!k.Loesche(str(pEArtNr1->text()))) {
        melden(1, 2, T("T_ART04") + "\n" + k.Fehler());
        return;
    }
    Anzahl_anzeigen();
    pBBArtneuClick();
}

void TpFrmArtikel::pBBArtschliessenClick() { close(); }

void TpFrmArtikel::closeEvent(QCloseEvent* event) {
    zurueckgeben();
    QDialog::closeEvent(event);
}

// This covers a window destroyed without having been finished or closed.
TpFrmArtikel::~TpFrmArtikel() { zurueckgeben(); }

void TpFrmArtikel::zurueckgeben() {
    FensterAktiv = false;
    // The finished signal, closeEvent and the destructor all lead here. Without the flag a late
    // call, such as the one from the destructor, would overwrite values that another window has
    // set in the meantime.
    if (zurueckgegeben_) return;
    zurueckgegeben_ = true;
    artikel::Fenster().ArtAuswahlModus = vorher_.auswahl;
    Dokument().aKatalogNr = vorher_.katalogNr;
    Dokument().aAktKatName = vorher_.katalogName;
    ::Dokument().aKatalogTyp = vorher_.katalogTyp;
}

void TpFrmArtikel::ArtikelSuche(int modus) {
    // The shared number works both ways: it hands the typed text to the search window and is read
    // again afterwards as the chosen article.
    artikel::Fenster().aArtWahlNr = str((modus == 1 ? pEArtNr1 : modus == 2 ? pEArtNr2 : pEArtSuch)->text());
    {
        // The enclosing block destroys the search window before its result is used below.
        artikel::Fenster().ArtAuswahlModus = true;
        TpFrmArtSuchenCloud s(this, modus);
        s.move(x() + 200, y() + 100);
        s.resize(s.width(), std::max(80, JoxForm().Height("pFrmArtSuchenCloud", 80)));
        ShowPlacedDialog(&s);
    }
    artikel::Fenster().ArtAuswahlModus = false;
    // An empty number means nothing was chosen. The fields keep their content but no longer count
    // as a loaded article, so a save treats them as a new entry.
    if (artikel::Fenster().aArtWahlNr.empty()) {
        ArtGeladen = false;
        ArtNrGeladen.clear();
        return;
    }
    // Old texts and prices go first, so nothing of the previous article stands beside the new
    // number if the search brings no hit.
    Felder_leeren();
    pEArtNr1->setText(q(artikel::Fenster().aArtWahlNr));
    Artikel_suchen(1);
    ArtGeladen = true;
}

void TpFrmArtikel::pSBKatalogClick() {
    {
        TpFrmKatSuchen picker(this);
        PlaceSavedDialog(this, &picker, "pFrmKatSuchen", true);
        ShowPlacedDialog(&picker);
    }
    // The number is read again after the picker has closed. Nothing has to be told to katalog(),
    // which compares the number at its next call, here the one in Anzahl_anzeigen.
    if (!Katalog_lesen(Dokument().aKatalogNr)) {
        pLKatalog->setText("- - -");
        melden(1, 3, T("T_824"));
    }
    Anzahl_anzeigen();
    Maske_einrichten();
    pBBArtneuClick();
    pEArtNr1->clear();
    pEArtNr2->clear();
    pEArtSuch->clear();
}

// --- Keys ------------------------------------------------------------------------------------

void TpFrmArtikel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_X && event->modifiers() == Qt::ControlModifier) {
        resize(1015, 713);
        // The centring follows the resize because rect() must already have the new size.
        if (QWidget* p = parentWidget()) move(p->geometry().center() - rect().center());
        return;
    }
    if (event->key() == Qt::Key_Escape) return;  // "zurück" closes, not Escape
    QDialog::keyPressEvent(event);
}

// Returning true swallows the event. Focus changes are just observed and go on to the widget,
// while the keys given a meaning here do not reach the field.
bool TpFrmArtikel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        auto* w = qobject_cast<QWidget*>(watched);
        // Mouse presses in a text editor arrive at its inner viewport, so children of the two
        // editors count as the editor itself.
        const bool editor = w && (w == pLMDREArtikel || w == pLMDREean || pLMDREArtikel->isAncestorOf(w) ||
                                  pLMDREean->isAncestorOf(w));
        if (editor && KatalogTyp == 1) {
            // The position is in screen coordinates, so the menu opens at this fixed place and not
            // at the pointer.
            pPMenuAendern->popup(QPoint(300, 500));
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        for (int i = 0; i < kSpalten; ++i) {
            if (watched == pEVk[i]) PreisExit(i);
            if (watched == pEMeh[i]) MehExit(i);
        }
    } else if (event->type() == QEvent::FocusIn && watched == pLMDREArtikel) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Coming back from the notice itself must not tell it again.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) pLMDREArtikelEnter();
    } else if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // This must be caught before the field sees it, since a line edit would cut its selected
        // text on Ctrl+X.
        if (k->key() == Qt::Key_X && k->modifiers() == Qt::ControlModifier) {
            keyPressEvent(k);
            return true;
        }
        if (watched == pEArtNr1) {
            // The comma runs the call first and then returns true, so the key is used up.
            if (k->key() == Qt::Key_F4) return ArtikelSuche(1), true;
            if (k->key() == Qt::Key_PageDown) return Schritt(true), true;
            if (k->key() == Qt::Key_PageUp) return Schritt(false), true;
            if (enter) {
                // The focus moves on whether or not an article was found.
                Artikel_suchen(1);
                focusNextChild();
                return true;
            }
            // Any other key checks the catalogue file, so a missing one is told while typing.
            const bool nurUmschalt = k->key() == Qt::Key_Shift || k->key() == Qt::Key_Control ||
                                     k->key() == Qt::Key_Alt || k->key() == Qt::Key_Meta || k->key() == Qt::Key_AltGr;
            // Shift, Ctrl and the like do not count as typing and would bring up the message
            // needlessly. Nothing is returned here, so the character still reaches the field.
            if (!nurUmschalt && !(k->key() == Qt::Key_X && k->modifiers() == Qt::ControlModifier))
                oeffnenPruefen(katalog());
        } else if (watched == pEArtNr2) {
            if (k->key() == Qt::Key_F4) return ArtikelSuche(2), true;
            // Enter does not search by the second number; F4 or the button beside the field does.
            if (enter) return pEArtSuch->setFocus(), true;
        } else if (watched == pEArtSuch) {
            if (k->key() == Qt::Key_F4) return ArtikelSuche(3), true;
            if (enter) {
                Artikel_suchen(3);
                focusNextChild();
                return true;
            }
        }
        // Enter moves on, except in the two text editors, which keep their line breaks.
        const bool editor = watched == pLMDREArtikel || watched == pLMDREean ||
                            pLMDREArtikel->isAncestorOf(qobject_cast<QWidget*>(watched)) ||
                            pLMDREean->isAncestorOf(qobject_cast<QWidget*>(watched));
        // A push button with the focus keeps its own handling of Enter. The tool buttons need no
        // exception, as they do not take the focus.
        if (enter && !editor && !qobject_cast<QPushButton*>(watched)) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- Price columns and cost types -------------------------------------------------------------

void TpFrmArtikel::Maske_einrichten() {
    const JoxAppData ad;
    pEArtNr1->setStyleSheet("background: white;");
    pBBEAN->setVisible(ad.ReadInteger("Artikelmaske", "EanCode", 0) != 0);
    const bool lieferant = ad.ReadInteger("Artikelmaske", "Lieferant", 0) != 0;
    pLaLief_2->setVisible(lieferant);
    pELAdr->setVisible(lieferant);
    pSBLief_2->setVisible(lieferant);
    pLPreis->setText(q(T("T_13")));
    const bool waehrung = ad.ReadInteger("Artikelmaske", "Waehrung", 0) != 0;
    pCBWhrng->setVisible(waehrung);
    pLWaehrung->setVisible(waehrung);
    pLKonto->setText(q(T("T_343")));
    // The count is also put into the shared state, where Preise_markieren reads it.
    artikel::Fenster().AnzahlPreise = ad.ReadInteger("Artikelmaske", "Preise", 0);
    for (int i = 0; i < kSpalten; ++i) {
        // Column 1 is shown at any setting: a count of 0 or 1 gives one column, 3 gives the first
        // three. Hiding does not empty the fields, and a save still reads them.
        const bool zeigen = i == 0 || i + 1 <= artikel::Fenster().AnzahlPreise;
        for (QWidget* w : std::initializer_list<QWidget*>{pLaSpalttxt[i], pESpatxt[i], pEMeh[i], pCBMwst[i], pEVk[i]})
            w->setVisible(zeigen);
    }
}

void TpFrmArtikel::Kostenart_beschriften() {
    const JoxAppData ad;
    for (int i = 0; i < kKostenarten; ++i) {
        const std::string stamm = artikel::KostenartStamm(i);
        // These are the keys that the settings dialog writes: Typ holds the letter of the cost
        // type and -0 its caption.
        pRB[i]->setText(q(ad.ReadString("Spaltentext", stamm + "Typ", "")));
        pLRB[i]->setText(q("(" + ad.ReadString("Spaltentext", stamm + "-0", "") + ")"));
    }
}

// The result is -1 when no button is checked, and callers must handle that before using it as an
// index.
int TpFrmArtikel::CheckedTyp() const {
    for (int i = 0; i < kKostenarten; ++i)
        if (pRB[i]->isChecked()) return i;
    return -1;
}

void TpFrmArtikel::KostenartClick(int typ) {
    // Spaltentexte_frage can open a message, and this keeps a second call from starting while the
    // first one is waiting for the answer.
    if (kostenartLaeuft_) return;
    kostenartLaeuft_ = true;
    if (Spaltentexte_frage()) {
        // The code carries both the type and the kind of text: type 3 gives 7 for the captions and
        // 8 for the units.
        Spaltentexte_lesen(typ * 2 + 1);
        Spaltentexte_lesen(typ * 2 + 2);
    }
    kostenartLaeuft_ = false;
}

// True lets the default texts of the type be loaded, false keeps those in the fields. The question
// appears when the window is set up, some column has a caption or unit, the setting asks for it
// and an article number is entered; in other cases, and during the font run, loading goes ahead.
bool TpFrmArtikel::Spaltentexte_frage() {
    if (!FensterAktiv) return true;
    bool leer = true;
    for (int i = 0; i < kSpalten; ++i) leer = leer && pESpatxt[i]->text().isEmpty() && pEMeh[i]->text().isEmpty();
    if (leer || SchriftLauf) return true;
    if (!JoxAppData().ReadBool("Artikelmaske", "SpTxtAbfrage", false)) return true;
    if (pEArtNr1->text().isEmpty()) return true;
    if (melden(766, 1, T("T_3083")) == JoxMessage::kYes) {
        // Yes means keep. Preisspalten_leeren reads this flag later; the earlier returns leave it
        // at its last value.
        artikel::Fenster().SpaltenTexteBehalten = true;
        return false;
    }
    artikel::Fenster().SpaltenTexteBehalten = false;
    return true;
}

void TpFrmArtikel::Spaltentexte_lesen(int code) {
    // Codes 7 and 8 both give type 3, since (7 - 1) / 2 and (8 - 1) / 2 are 3 in whole numbers.
    // Odd codes fill the captions and even ones the units; a text that is not stored empties its
    // field.
    const std::string stamm = artikel::KostenartStamm((code - 1) / 2);
    const JoxAppData ad;
    for (int n = 1; n <= kSpalten; ++n) {
        if (code % 2 == 1)
            pESpatxt[n - 1]->setText(q(ad.ReadString("Spaltentext", stamm + "-" + std::to_string(n), "")));
        else
            pEMeh[n - 1]->setText(q(ad.ReadString("Spaltentext", stamm + "MEH-" + std::to_string(n), "")));
    }
}

void TpFrmArtikel::Art_anwenden() {
    artikel::Fenster().AnzahlPreise = JoxAppData().ReadInteger("Artikelmaske", "Preise", 0);
    const int typ = CheckedTyp();
    // Going through KostenartClick makes the keep question apply as it does for a click by the
    // user.
    KostenartClick(typ < 0 ? 0 : typ);
}

void TpFrmArtikel::Felder_leeren() {
    pLMDREArtikel->clearText();
    pLMDREean->clearText();
    const int typ = CheckedTyp();
    // This runs before the clearing, so the answer to the keep question is known when
    // Preisspalten_leeren looks at the flag. Types 7 to 9 are cleared without it.
    if (typ >= 0 && typ <= 6) KostenartClick(typ);
    Preisspalten_leeren();
}

void TpFrmArtikel::Preisspalten_leeren() {
    for (int i = 0; i < kSpalten; ++i) {
        // Texts the user chose to keep survive; tax letter, price, supplier and account are reset
        // in either case.
        if (!artikel::Fenster().SpaltenTexteBehalten) {
            pESpatxt[i]->clear();
            pEMeh[i]->clear();
        }
        pCBMwst[i]->clear();
        pCBMwst[i]->addItems({"A", "B", "C"});
        // A cleared combo box has no selection, and fensterArtikel would read -1 from it; index 0
        // makes A the default.
        pCBMwst[i]->setCurrentIndex(0);
        pEMeh[i]->setReadOnly(false);
        pEMeh[i]->setStyleSheet("background: white;");
        pEVk[i]->clear();
        // This takes back the colour that Preise_markieren may have set for the previous article.
        pEVk[i]->setStyleSheet("");
    }
    if (pCBWhrng->count() > 0) pCBWhrng->setCurrentIndex(0);
    pEEan->clear();
    pELAdr->clear();
    pEKonto->clear();
}

void TpFrmArtikel::PreisExit(int i) {
    const std::string t = str(pEVk[i]->text());
    // An empty field means that no price was entered, and it stays empty.
    if (t.empty()) return;
    double p = 0;
    if (!artikel::PreisLesen(t, p)) return;  // told at the save; the typed text stays to be corrected
    // PreisText can give an empty string for a number. The field then shows 0.00, so a price the
    // user typed does not vanish.
    pEVk[i]->setText(q(artikel::PreisText(p).empty() ? std::string("0.00") : artikel::PreisText(p)));
    Preise_markieren();
}

void TpFrmArtikel::MehExit(int i) {
    // A column without a tax letter gets A when its unit field is left; a letter already chosen
    // stays.
    if (pCBMwst[i]->currentIndex() < 0) pCBMwst[i]->setCurrentIndex(0);
}

void TpFrmArtikel::Preise_markieren() {
    // Both the open catalogue and the loaded article must belong to an association; in other cases
    // the colours stay as they are.
    if (KatalogTyp != 1 || !ArtVerband) return;
    for (int i = 0; i < std::min(artikel::Fenster().AnzahlPreise, kSpalten); ++i) {
        double p = 0;
        artikel::PreisLesen(str(pEVk[i]->text()), p);
        // A price of 12.50 beside a second price of 12.50 is black, 13.00 beside it is red. The
        // comparison is exact, so any difference counts. The colour goes by the price in the
        // field, so a changed entry is judged anew when its field is left.
        pEVk[i]->setStyleSheet(p == ZweitPreise[i] ? "color: black;" : "color: red;");
    }
}

// --- Texts and the EAN label ------------------------------------------------------------------

void TpFrmArtikel::Editoren_einrichten() {
    const JoxAppData ad;
    int breite = os::toInteger<int>(ad.ReadFloat("Positionen", "BreiteTab")).value_or(0);
    JoxLogfile::WriteLog("ARTikel", "RTF-Breite", std::to_string(breite));
    // A width that is no usable number has become 0 and falls under this limit as well: 40 gives
    // 325, while 400 stays.
    if (breite < 50) breite = 325;
    pLMDREArtikel->setFixedWidth(breite);
    pLMDREArtikel->setParaIndents(0, 0, 1701);  // 30 mm
    const QString name = q(ad.ReadString("Posi Font", "Schriftart", ""));
    const int grad = ad.ReadInteger("Posi Font", "Grad", 0);
    // A stored name or a stored size alone is enough. The missing half falls back to the dialog's
    // own font family or to size 10.
    if (!name.isEmpty() || grad > 0) {
        pLMDREArtikel->setDefaultFont(name.isEmpty() ? font().family() : name, grad > 0 ? grad : 10);
        pLMDREean->setDefaultFont(name.isEmpty() ? font().family() : name, grad > 0 ? grad : 10);
    }
    pLEanText->setText(q(T("T_2385")));
    pCBoxEanGrKl->setText(q(T("T_2386")));
    pLaEancode_2->setText(q("EAN-Code (" + T("T_8") + ")"));
    pBBEAN->setText(q(T("T_301")));
    pBBmove->setText(q(T("T_2384")));
    pBBzurueck3->setText(q(T("T_7")));
}

void TpFrmArtikel::Tabulatoren_setzen() {
    const JoxAppData ad;
    // Stop 3 is read first because it is the default for stops 4 to 6. With nothing stored the
    // stops are 6, 144 and then four times 180.
    const int tab3 = ad.ReadInteger("Positionen", "Tab3", 180);
    const int tabs[6] = {ad.ReadInteger("Positionen", "Tab1", 6), ad.ReadInteger("Positionen", "Tab2", 144), tab3,
                         ad.ReadInteger("Positionen", "Tab4", tab3), ad.ReadInteger("Positionen", "Tab5", tab3),
                         ad.ReadInteger("Positionen", "Tab6", tab3)};
    std::vector<int> twips;
    // A point has 20 twips, so a stop at 144 becomes 2880.
    for (int t : tabs) twips.push_back(t * 20);
    pLMDREArtikel->setParaTabs(twips);
}

namespace {
// Formats the whole text of the editor as a title (from the title font section) or as plain text.
void formatieren(widgets::RichEdit* e, const char* abschnitt, bool titel) {
    // The setSel calls work on the selection, so the whole text is selected first and the
    // selection is dropped at the end. A font name or size that is not stored leaves the one in
    // the text.
    const JoxAppData ad;
    e->setFocus();
    e->selectAllText();
    const QString name = q(ad.ReadString(abschnitt, "Schriftart", ""));
    const int grad = ad.ReadInteger(abschnitt, "Grad", 0);
    if (!name.isEmpty()) e->setSelFontName(name);
    if (grad > 0) e->setSelFontSize(grad);
    if (titel) {
        e->setSelBold(ad.ReadInteger(abschnitt, "Schriftgrad Fett", 0) == 1);
        e->setSelItalic(ad.ReadInteger(abschnitt, "Schriftgrad Kursiv", 0) == 1);
        e->setSelUnderline(ad.ReadInteger(abschnitt, "Schriftgrad Unterstrichen", 0) == 1);
    } else {
        e->setSelBold(false);
        e->setSelUnderline(false);
    }
    e->setSelection(0, 0);
}
}  // namespace

void TpFrmArtikel::pSpeedButton1Click() {
    if (pLMDREArtikel->plainText().empty()) pLMDREArtikel->setPlainTextUtf8(str(pEArtSuch->text()));
    const std::string meh = str(pEMeh[0]->text());
    // The unit of the first price column tells whether the article is a title now. The button thus
    // works as a switch: a title becomes plain text, anything else becomes a title.
    const bool titel = enthaeltOhneFall(meh, T("T_34")) || enthaeltOhneFall(meh, T("T_1301"));
    if (titel) {
        formatieren(pLMDREArtikel, "Posi Font", false);
        pESpatxt[0]->clear();
        pEMeh[0]->clear();
    } else {
        formatieren(pLMDREArtikel, "PosTitel Font", true);
        pESpatxt[0]->clear();
        // A title has no prices; its column texts and units go too, unless the user chose to keep them.
        Preisspalten_leeren();
        // This must follow Preisspalten_leeren, which may clear the unit. The text written here is
        // what marks the article as a title, so the next click finds it above and goes back to
        // plain text.
        pEMeh[0]->setText(q(T("T_1301")));
    }
}

void TpFrmArtikel::pSpeedButton2Click() {
    if (pLMDREean->plainText().empty()) pLMDREean->setPlainTextUtf8(str(pEArtSuch->text()));
    const std::string meh = str(pEMeh[0]->text());
    // The choice hangs on the same first unit as for the article text, not on the format of the
    // EAN text. The title branch leaves the price columns alone.
    const bool titel = enthaeltOhneFall(meh, T("T_34")) || enthaeltOhneFall(meh, T("T_1301"));
    if (titel) {
        formatieren(pLMDREean, "Posi Font", false);
        pESpatxt[0]->clear();
        pEMeh[0]->clear();
    } else {
        formatieren(pLMDREean, "PosTitel Font", true);
    }
}

void TpFrmArtikel::pLMDREArtikelEnter() {
    const JoxAppData ad;
    const bool verband = KatalogTyp == 1;
    // The limit is worked out at each entry, so a change of catalogue or setting takes effect the
    // next time the editor gets the focus. Outside an association catalogue it is 0 and the editor
    // is unlocked again.
    laengeGrenze_ = verband && ad.ReadBool("Regie", "30breit", false) ? 30 : 0;
    pLMDREArtikel->setReadOnly(verband);
    if (verband) melden(1, 0, T("T_1380"));
    // The live spelling check is pointed at this editor first and then switched on or off by the
    // setting.
    mainspell::SetLiveEditor(pLMDREArtikel);
    mainspell::SetLiveActive(ad.ReadBool("Voreinst", "LiveSpellVorNach", false));
}

void TpFrmArtikel::Rechtschreibung(widgets::RichEdit* editor) {
    artikel::Fenster().RechtschreibMarke = true;  // the next "new" only clears the mark
    mainspell::CheckWholeText(editor, this);
    editor->setFocus();
}

void TpFrmArtikel::pBBEANClick() { pPEANText->setVisible(!pPEANText->isVisible()); }

void TpFrmArtikel::pBBmoveClick() {
    // The EAN text is replaced, not extended. With an empty article text it ends up empty;
    // otherwise it is copied as RTF, which carries the formatting along.
    pLMDREean->clearText();
    if (!pLMDREArtikel->plainText().empty()) pLMDREean->loadRtf(pLMDREArtikel->rtf());
}

void TpFrmArtikel::pSchriftgroesseClick() {
    if (melden(766, 1, T("T_3084")) != JoxMessage::kYes) return;
    SchriftLauf = true;
    // The destructor resets SchriftLauf on every way out, including the early return below. If the
    // flag stayed set, later saves by the user would ask and report nothing.
    struct Aus {
        bool& f;
        ~Aus() { f = false; }
    } aus{SchriftLauf};
    artikel::ArtikelKatalog& k = katalog();
    if (!oeffnenPruefen(k)) return;
    // The numbers are collected before the first save, so writing articles cannot disturb the walk
    // through the catalogue.
    std::vector<std::string> nummern;
    for (auto a = k.Schritt("", true); a; ) {
        nummern.push_back(a->artnr1);
        auto b = k.Schritt(a->artnr1, true);
        // The walk ends when there is no further article or when the step returns the same number
        // again, which would otherwise loop forever.
        if (!b || b->artnr1 == a->artnr1) break;
        a = b;
    }
    pLCounter->setText(QString::number(nummern.size()));
    pLCounter->show();
    int erledigt = 0;
    for (const std::string& nr : nummern) {
        // The counter runs down: with three articles it shows 3, 2 and 1 while each is being
        // worked on.
        pLCounter->setText(QString::number(static_cast<int>(nummern.size()) - erledigt++));
        pLCounter->repaint();
        // Each article is read afresh by its number, and one that can no longer be read is passed
        // over.
        auto a = k.Lesen(nr);
        if (!a) continue;
        pEArtNr1->setText(q(nr));
        // The article has to go through the window because the save takes its values from the
        // widgets. This also sets ArtGeladen, so the save keeps the other columns of the row.
        Artikel_anzeigen(a);
        Preise_markieren();
        const std::string meh = str(pEMeh[0]->text());
        pLMDREArtikel->setFocus();
        pLMDREArtikel->selectAllText();
        const JoxAppData ad;
        // The unit of the first column decides. Without T* the text gets just the stored size and
        // font name, T* alone makes a title and T** a subtitle. Any other unit containing T*, such
        // as T***, loses bold, italic and underline and keeps its font.
        if (meh.find("T*") == std::string::npos) {
            const int grad = ad.ReadInteger("Posi Font", "Grad", 0);
            const QString name = q(ad.ReadString("Posi Font", "Schriftart", ""));
            if (grad > 0) pLMDREArtikel->setSelFontSize(grad);
            if (!name.isEmpty()) pLMDREArtikel->setSelFontName(name);
        } else if (meh == "T*") {
            formatieren(pLMDREArtikel, "PosTitel Font", true);
        } else if (meh == "T**") {
            formatieren(pLMDREArtikel, "PosUntertitel Font", true);
        } else {
            pLMDREArtikel->setSelBold(false);
            pLMDREArtikel->setSelItalic(false);
            pLMDREArtikel->setSelUnderline(false);
        }
        pLMDREArtikel->setSelection(0, 0);
        // Pending events are handled between articles, so the window is redrawn during a long run.
        QApplication::processEvents();
        // A save that fails ends the run, for example for an article without a search text; the
        // articles before it are already stored.
        if (!pBBArtspeichernClick()) break;
    }
    melden(1, 0, T("T_3071"));
    pLCounter->hide();
}
