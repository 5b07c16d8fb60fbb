/*
 * Collects up to ten price values, an article range and the percent, amount and rounding choices,
 * and passes them as one order to artpreis::Preise_aendern for the open document's catalogue. The
 * constructor creates, places and connects the controls; FormActivate gives them their texts,
 * decides how many price rows show, and runs again at each activation. The range limits can be
 * typed or come from the article search, which answers through the shared artikel::Fenster()
 * state. Leaving a price field only tidies its text; the check that can stop the order comes at
 * OK.
 */
#include "masterdata/TpFrmArtPreis.h"
#include "documents/DocumentDialogs.h"
#include "documents/OpenDocument.h"
#include "masterdata/Fensterknoepfe.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/FormWindow.h"
#include "masterdata/ArtPreis.h"
#include "masterdata/Artikel.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "platform/widgets/FormSize.h"
#include "positions/Zahlformat.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string str(const QString& s) { return s.toStdString(); }
std::string T(const char* key) { return IniTexte::Text(key); }
}  // namespace

TpFrmArtPreis::TpFrmArtPreis(QWidget* owner, const std::string&) : QDialog(owner) {
    setObjectName("pFrmArtPreis");
    katalogui::HilfeKnopf(this, 475);
    katalogui::EinheitAufShiftF12(this, "ArtPreis");
    resize(595, 554);
    new widgets::FormSize(this);
    auto* g = new QGridLayout(this);
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    pLTitel = label("pLTitel");
    QFont f = pLTitel->font();
    f.setBold(true);
    pLTitel->setFont(f);
    pPKatalog = label("pPKatalog");
    pLGBPositionen = label("pLGBPositionen");
    pLGBPositionen->setFont(f);
    pLvonPos = label("pLvonPos");
    pLbisPos = label("pLbisPos");
    pEvonPos = new QLineEdit(this);
    pEvonPos->setObjectName("pEvonPos");
    pEbisPos = new QLineEdit(this);
    pEbisPos->setObjectName("pEbisPos");
    pSBvon = new QToolButton(this);
    pSBvon->setObjectName("pSBvon");
    pSBvon->setText("...");
    pSBbis = new QToolButton(this);
    pSBbis->setObjectName("pSBbis");
    pSBbis->setText("...");
    pCBPositionen = new QCheckBox(this);
    pCBPositionen->setObjectName("pCBPositionen");
    g->addWidget(pLTitel, 0, 0, 1, 3);
    g->addWidget(pPKatalog, 1, 0, 1, 3);
    g->addWidget(pLGBPositionen, 2, 0, 1, 3);
    g->addWidget(pLvonPos, 3, 0);
    g->addWidget(pEvonPos, 3, 1);
    g->addWidget(pSBvon, 3, 2);
    g->addWidget(pLbisPos, 4, 0);
    g->addWidget(pEbisPos, 4, 1);
    g->addWidget(pSBbis, 4, 2);
    g->addWidget(pCBPositionen, 5, 1);
    pLGBPreis = label("pLGBPreis");
    pLGBPreis->setFont(f);
    g->addWidget(pLGBPreis, 6, 0, 1, 3);
    // The index counts from zero, the object names from one: i = 0 is pEPreis1 in grid row 7, i =
    // 9 is pEPreis10 in row 16. The radio buttons follow at row 17, so further price rows would
    // need everything below moved.
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i + 1);
        pLPreis[i] = label(("pLPreis" + n).c_str());
        pEPreis[i] = new QLineEdit(this);
        pEPreis[i]->setObjectName(q("pEPreis" + n));
        pEPreis[i]->setMaxLength(11);
        pEPreis[i]->setAlignment(Qt::AlignRight);
        pEPreis[i]->installEventFilter(this);
        g->addWidget(pLPreis[i], 7 + i, 0);
        g->addWidget(pEPreis[i], 7 + i, 1);
    }
    pRBProz = new QRadioButton(this);
    pRBProz->setObjectName("pRBProz");
    pRBKonst = new QRadioButton(this);
    pRBKonst->setObjectName("pRBKonst");
    pCBRundung = new QCheckBox(this);
    pCBRundung->setObjectName("pCBRundung");
    g->addWidget(pRBProz, 17, 1);
    g->addWidget(pRBKonst, 18, 1);
    g->addWidget(pCBRundung, 19, 1);
    pProgressBar1 = new QProgressBar(this);
    pProgressBar1->setObjectName("pProgressBar1");
    pProgressBar1->setValue(0);
    g->addWidget(pProgressBar1, 20, 0, 1, 3);
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    for (QPushButton* b : {pBBok, pBBzurueck}) b->setAutoDefault(false);
    g->addWidget(pBBzurueck, 21, 0);
    g->addWidget(pBBok, 21, 2);
    connect(pCBPositionen, &QCheckBox::clicked, this, [this] { pCBPositionenClick(); });
    connect(pSBvon, &QToolButton::clicked, this, [this] { Grenze_waehlen(pEvonPos); });
    connect(pSBbis, &QToolButton::clicked, this, [this] { Grenze_waehlen(pEbisPos); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { close(); });
    // Ctrl+X: the designed size (a square of 123 pixels would hide the whole window).
    documentdialogs::PreviewCtrlX(this, QSize(595, 554));
}

bool TpFrmArtPreis::event(QEvent* e) {
    const bool r = QDialog::event(e);
    // Show counts too until the first setup is done, so texts and rows are in place even if no
    // activation arrives. When both arrive, FormActivate runs twice, and eingerichtet_ keeps the
    // second run from setting the defaults again.
    if (e->type() == QEvent::WindowActivate || (e->type() == QEvent::Show && !eingerichtet_)) FormActivate();
    return r;
}

void TpFrmArtPreis::FormActivate() {
    setWindowTitle(q(T("T_229")));
    pLTitel->setText(q(T("T_242")));
    pLGBPositionen->setText(q(T("T_231")));
    pLvonPos->setText(q(T("T_195")));
    pLbisPos->setText(q(T("T_196")));
    pCBPositionen->setText(q(T("T_194")));
    pLGBPreis->setText(q(T("T_241")));
    pRBProz->setText(q(T("T_235")));
    pRBKonst->setText(q(T("T_236")));
    pCBRundung->setText(q(T("T_695")));
    pBBok->setText(q(T("T_95")));
    pBBzurueck->setText(q(T("T_7")));
    pSBvon->hide();
    pSBbis->hide();
    const auto e = artikel::KatalogLesen(Dokument().aKatalogNr);
    const int typ = e ? e->typ : 0;
    const int n = typ == 5 ? 10 : JoxAppData().ReadInteger("Artikelmaske", "Preise", 0);
    for (int i = 0; i < 10; ++i) {
        if (i < n) pLPreis[i]->setText(q(T("T_35") + " " + std::to_string(i + 1)));
        // The first row stays visible even with a count of 0. With a count of 3, i = 0 to 2 show
        // and i = 3 to 9 are hidden. Hidden fields are emptied because pBBokClick reads all ten
        // whether visible or not, and a leftover value would enter the order.
        const bool zeigen = i == 0 || i < n;
        pLPreis[i]->setVisible(zeigen);
        pEPreis[i]->setVisible(zeigen);
        if (!zeigen) pEPreis[i]->clear();
    }
    // The user's choice of percent or amount survives the search and the messages this dialog
    // opens: only the first activation sets the defaults.
    if (!eingerichtet_) {
        pRBKonst->setChecked(true);
        pCBRundung->setChecked(true);
    }
    if (e) {
        pPKatalog->setText(q(e->nr + "    " + e->name));
        pPKatalog->setStyleSheet(typ == 5 ? "color: green;" : typ == 0 ? "color: navy;" : "color: red;");
    }
    if (!eingerichtet_) pBBok->setFocus();
    eingerichtet_ = true;
}

// Ticking empties both limits as well as locking them, so pBBokClick passes an empty von and bis.
// Unticking gives back empty fields, not the earlier limits.
void TpFrmArtPreis::pCBPositionenClick() {
    const bool alle = pCBPositionen->isChecked();
    for (QLineEdit* e : {pEvonPos, pEbisPos}) {
        if (alle) e->clear();
        e->setEnabled(!alle);
    }
    pSBvon->setVisible(!alle);
    pSBbis->setVisible(!alle);
}

// The event still goes on to the base class after the reformatting, so the line edit can handle
// its own loss of focus. Switching to another window counts as leaving the field too.
bool TpFrmArtPreis::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut)
        for (int i = 0; i < 10; ++i)
            if (watched == pEPreis[i]) PreisExit(i);
    return QDialog::eventFilter(watched, event);
}

// pBBokClick parses the formatted text again, so this format and artikel::PreisLesen must agree on
// separators. An empty field stays empty instead of turning into a zero amount.
void TpFrmArtPreis::PreisExit(int i) {
    double v = 0;
    const std::string t = str(pEPreis[i]->text());
    if (t.empty() || !artikel::PreisLesen(t, v)) return;  // letters are told at OK
    pEPreis[i]->setText(q(posi::Format("###,##0.00", v)));
}

void TpFrmArtPreis::Grenze_waehlen(QLineEdit* feld) {
    // This pick hands the search nothing: it starts on no article, not on an earlier pick's.
    artikel::Fenster().aArtWahlNr.clear();
    artikel::Fenster().aArtWahlText.clear();
    artikel::Fenster().ArtAuswahlModus = true;
    {
        // The inner block destroys the search window before ArtAuswahlModus is switched off, so
        // the mode holds for that window's whole life.
        TpFrmArtSuchenCloud s(this, 1);
        ShowPlacedDialog(&s);
    }
    artikel::Fenster().ArtAuswahlModus = false;
    // If the search sets no number, the one cleared above is still empty and replaces whatever
    // limit stood in the field.
    feld->setText(q(artikel::Fenster().aArtWahlNr));
    feld->setFocus();
}

void TpFrmArtPreis::pBBokClick() {
    const FormRect r = FormWindow(this);
    artpreis::Auftrag a;
    // All ten values are parsed before the order is sent, so one unreadable entry stops it with no
    // price changed.
    for (int i = 0; i < 10; ++i) {
        if (!artikel::PreisLesen(str(pEPreis[i]->text()), a.werte[i])) {
            JoxMessage::Show(1, 3, T("T_ART05") + " " + std::to_string(i + 1) + ": " + str(pEPreis[i]->text()), r.left,
                             r.top, r.width, r.height);
            pEPreis[i]->setFocus();
            return;
        }
    }
    if (!artikel::ArtikelKatalog(Dokument().aKatalogNr).Vorhanden()) {
        JoxMessage::Show(1, 2, T("T_224"), r.left, r.top, r.width, r.height);
        return;
    }
    a.von = str(pEvonPos->text());
    a.bis = str(pEbisPos->text());
    a.prozent = pRBProz->isChecked();
    a.runden = pCBRundung->isChecked();
    // A range of 0 to 0 is QProgressBar's busy state, fitting a call that reports no steps; the
    // bar is reset before either message appears.
    pProgressBar1->setRange(0, 0);
    std::string fehler;
    const int n = artpreis::Preise_aendern(Dokument().aKatalogNr, a, fehler);
    pProgressBar1->setRange(0, 100);
    pProgressBar1->setValue(0);
    // Only a negative result is a failure; 0 is reported as success. The window stays open either
    // way.
    if (n < 0) {
        JoxMessage::Show(1, 2, T("T_ART06") + "\n" + fehler, r.left, r.top, r.width, r.height);
        return;
    }
    JoxMessage::Show(1, 0, T("T_547"), r.left, r.top, r.width, r.height);
}
