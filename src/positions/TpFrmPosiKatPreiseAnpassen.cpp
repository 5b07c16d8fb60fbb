/*
 * The picker button fills gewaehlt_, and OK hands that choice to Posi_Preise_anpassen, which works
 * on the engine passed in by the caller. The positions it reports as not found are kept in
 * nichtGefunden_, so the caller can still read them after the dialog has closed and give them to
 * the second window, which prints one entry per line. Engine messages are cleared before a run.
 * They are shown here only if the user agreed to the question; otherwise they stay in e_.meldungen
 * for the caller.
 */
#include "positions/TpFrmPosiKatPreiseAnpassen.h"
#include "positions/TpPosiDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundationui/DialogPlacement.h"
#include "documents/OpenDocument.h"
#include "foundationui/FormWindow.h"
#include "positions/PosiSuchfenster.h"

namespace {
QString T(const char* key) { return QString::fromStdString(IniTexte::Text(key)); }
}  // namespace

TpFrmPosiKatPreiseAnpassen::TpFrmPosiKatPreiseAnpassen(posi::Positionen& e, QWidget* owner) : QDialog(owner), e_(e) {
    setObjectName("pFrmPosiKatPreiseAnpassen");
    setWindowTitle(T("T_1") + T("T_1277"));
    auto* root = new QVBoxLayout(this);
    pLTitel = new QLabel(T("T_1279"), this);
    pLTitel->setObjectName("pLTitel");
    root->addWidget(pLTitel);
    auto* zeile = new QHBoxLayout;
    pLSoll = new QLabel(T("T_1281"), this);
    pLSoll->setObjectName("pLSoll");
    pPSoll = new QLabel(this);  // empty until a catalogue is picked again
    pPSoll->setObjectName("pPSoll");
    pPSoll->setFrameShape(QFrame::StyledPanel);
    pPSoll->setMinimumWidth(220);
    pSBSoll = new QToolButton(this);
    pSBSoll->setObjectName("pSBSoll");
    pSBSoll->setText("...");
    zeile->addWidget(pLSoll);
    zeile->addWidget(pPSoll, 1);
    zeile->addWidget(pSBSoll);
    root->addLayout(zeile);
    pProgressBar1 = new QProgressBar(this);
    pProgressBar1->setObjectName("pProgressBar1");
    pProgressBar1->hide();
    root->addWidget(pProgressBar1);
    auto* k = new QHBoxLayout;
    k->addStretch(1);
    pBBok = new QPushButton(T("T_95"), this);
    pBBok->setObjectName("pBBok");
    pBBzurueck = new QPushButton(T("T_7"), this);
    pBBzurueck->setObjectName("pBBzurueck");
    for (QPushButton* b : {pBBok, pBBzurueck}) {
        // Without autoDefault, Enter does not press either of these two buttons, even while one
        // has the focus.
        b->setAutoDefault(false);
        k->addWidget(b);
    }
    root->addLayout(k);
    Dialog_Hilfe(*this, *k, "PosiKatPreiseAnpassen");
    connect(pSBSoll, &QToolButton::clicked, this, [this] { pSBSollClick(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { reject(); });
    pBBok->setEnabled(false);  // until a catalogue is picked
}

void TpFrmPosiKatPreiseAnpassen::pSBSollClick() {
    posi::Suchfenster& s = posi::ArtikelSuchfenster();
    // The picker is a hook that may be unset; then the user gets a notice and the choice stays as
    // it was.
    if (!s.katalogWaehlen) {
        ShowNotAvailableYet(this);
        return;
    }
    // The picker leaves its choice as the current catalogue: the document keeps its own until OK.
    const std::string katalog = ::Dokument().aKatalogNr, katalogName = ::Dokument().aKatalogName;
    const int katalogTyp = ::Dokument().aKatalogTyp;
    const std::string nr = s.katalogWaehlen(this);
    ::Dokument().aKatalogNr = katalog;
    ::Dokument().aKatalogName = katalogName;
    ::Dokument().aKatalogTyp = katalogTyp;
    // An empty number means nothing was picked: an earlier choice, its shown name and the enabled
    // OK button all stay.
    if (nr.empty()) return;
    // A number that is not found changes nothing either, so the panel and gewaehlt_ go on naming
    // the same catalogue.
    if (std::optional<posi::KatalogWahl> k = posi::Katalog_suchen(nr)) {
        gewaehlt_ = *k;
        pPSoll->setText(QString::fromStdString(k->name));
        pPSoll->setStyleSheet(k->verband ? "color: red" : "color: navy");
        pBBok->setEnabled(true);
    }
}

void TpFrmPosiKatPreiseAnpassen::pBBokClick() {
    const posi::KatalogWahl k = gewaehlt_;
    // The button is disabled until a pick, so this guards a direct call of the method.
    if (k.nr.empty()) {
        pSBSoll->setFocus();
        return;
    }
    nichtGefunden_.clear();
    // Messages left from earlier work would be taken for a failure of this run further down.
    e_.meldungen.clear();
    pProgressBar1->show();
    // Set only by the callback: it stays false when the user declines and also when the engine
    // returns without asking.
    bool ja = false;
    nichtGefunden_ = posi::Posi_Preise_anpassen(e_, k, [&](const std::string& frage) {
        const FormRect f = FormWindow(this);
        ja = JoxMessage::Show(766, 1, frage + "?", f.left, f.top, f.width, f.height) == JoxMessage::kYes;
        return ja;
    });
    pProgressBar1->hide();
    TpSQLitefrm::CloseDataBase();
    // A catalogue that could not be opened is told and the dialog stays for another choice.
    if (ja && !e_.meldungen.empty()) {
        const FormRect f = FormWindow(this);
        for (const std::string& m : e_.meldungen) JoxMessage::Show(1, 2, m, f.left, f.top, f.width, f.height);
        // Emptied once shown, so they are not left for the caller if the user now cancels.
        e_.meldungen.clear();
        return;
    }
    // A declined question ends here too, so the dialog result does not tell whether prices were
    // changed.
    accept();
}

// The entries are copied into the text field, so the window does not need the vector after
// construction and can outlive it.
TpFrmNoFound::TpFrmNoFound(const std::vector<std::string>& liste, QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmNoFound");
    setWindowTitle(T("T_2957"));
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
    setFixedWidth(360);
    setMinimumHeight(480);
    auto* l = new QVBoxLayout(this);
    pMemo = new QPlainTextEdit(this);
    pMemo->setObjectName("pMemo");
    pMemo->setReadOnly(true);
    pMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (const std::string& z : liste) pMemo->appendPlainText(QString::fromStdString(z));
    l->addWidget(pMemo);
}
