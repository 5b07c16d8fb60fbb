/*
 * Brings one catalogue up to date from another. The picker reports through the shared
 * Dokument().aKatalogNr, and the trimmed copies in quelle and ziel are what the run uses; the
 * labels only display them. The ok button checks the pair and starts the update, which runs inside
 * that click and calls back for progress, for the question about deleting and for text conversion.
 * Because the progress callback lets the event loop work, laeuft_ keeps clicks from starting a
 * second run or changing the pair.
 */
#include "masterdata/TpFrmKatAktualisieren.h"
#include "masterdata/Fensterknoepfe.h"

#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundationui/DialogPlacement.h"
#include "masterdata/KatalogAktualisierung.h"
#include "masterdata/KatalogDialoge.h"
#include "masterdata/TpFrmKatSuchen.h"
#include "platform/os/Paths.h"
#include "platform/richtext/PlainText.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/widgets/FormSize.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

using namespace katalogui;

// The number argument is not used: the source starts as the catalogue in Dokument().aKatalogNr,
// which has to be set before the dialog is built.
TpFrmKatAktualisieren::TpFrmKatAktualisieren(QWidget* owner, const std::string&) : QDialog(owner) {
    setObjectName("pFrmKatAktualisieren");
    katalogui::HilfeKnopf(this, 514);
    resize(560, 260);
    auto* l = new QGridLayout(this);
    pLSource = new QLabel(this);
    pPSource = new QLabel(this);
    pLTarget = new QLabel(this);
    pPTarget = new QLabel(this);
    for (QLabel* p : {pPSource, pPTarget}) {
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        p->setMinimumWidth(360);
    }
    pSpeedButton2 = new QToolButton(this);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    pSpeedButton2->setText("...");
    SpeedButton1->setText("...");
    pBP1 = new QProgressBar(this);
    pLArtNrSource = new QLabel(this);
    pLArtNrSource->setAlignment(Qt::AlignCenter);
    pLSchritt = new QLabel(this);
    pBBok = new QPushButton(this);
    pBBzurueck = new QPushButton(this);
    // Without this, QDialog would let Return press one of these buttons and could start an update
    // by accident.
    for (QPushButton* b : {pBBok, pBBzurueck}) b->setAutoDefault(false);
    l->addWidget(pLSource, 0, 0);
    l->addWidget(pPSource, 0, 1);
    l->addWidget(pSpeedButton2, 0, 2);
    l->addWidget(pLTarget, 1, 0);
    l->addWidget(pPTarget, 1, 1);
    l->addWidget(SpeedButton1, 1, 2);
    l->addWidget(pLSchritt, 2, 0, 1, 3);
    l->addWidget(pBP1, 3, 0, 1, 3);
    l->addWidget(pLArtNrSource, 4, 0, 1, 3);
    l->addWidget(pBBzurueck, 5, 0, Qt::AlignLeft);
    l->addWidget(pBBok, 5, 2, Qt::AlignRight);
    connect(pSpeedButton2, &QToolButton::clicked, this, [this] { pSpeedButton2Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    // Back has no effect during a run, since the callbacks still use this window and its labels.
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { if (!laeuft_) reject(); });
    pFormSize1 = new widgets::FormSize(this, "pFrmKatAktualisieren");
    pFormSize1->setSaveName(os::toHostPath(JoxPfade().AppDataPath(true) + "\\RududForm.jox"));
    pFormSize1->setRestoreSize(false);
    setWindowTitle(Q(T("T_1") + T("T_192")));
    FormActivate();
}

TpFrmKatAktualisieren::~TpFrmKatAktualisieren() { pFormSize1->save(); }

void TpFrmKatAktualisieren::FormActivate() {
    pLTarget->setText(QT("T_193"));
    pLSource->setText(QT("T_197"));
    pBBok->setText(QT("T_95"));
    pBBzurueck->setText(QT("T_7"));
    quelle = JoxStrings::Trim(Dokument().aKatalogNr);
    pPSource->setText(Q("   " + quelle + "   " + katalog::Katalogname_lesen(quelle)));
    // An empty ziel makes the ok button stop with a message until a target has been picked.
    ziel.clear();
    pPTarget->clear();
}

void TpFrmKatAktualisieren::pSpeedButton2Click() {
    if (laeuft_) return;
    {
        // The inner block destroys the picker before its choice is read from the shared document
        // state.
        TpFrmKatSuchen picker(this);
        ShowPlacedDialog(&picker);
    }
    pPSource->setText(Q("   " + Dokument().aKatalogNr + "    " + katalog::Katalogname_lesen(Dokument().aKatalogNr)));
    quelle = JoxStrings::Trim(Dokument().aKatalogNr);
}

void TpFrmKatAktualisieren::SpeedButton1Click() {
    if (laeuft_) return;
    // The picker works on shared state, so the catalogue type is kept here and put back
    // afterwards. Choosing a target thus leaves the current type alone, whereas choosing a source
    // does not restore it.
    const int typ = ::Dokument().aKatalogTyp;
    {
        TpFrmKatSuchen picker(this);
        ShowPlacedDialog(&picker);
    }
    ::Dokument().aKatalogTyp = typ;
    pPTarget->setText(Q("   " + Dokument().aKatalogNr + "    " + katalog::Katalogname_lesen(Dokument().aKatalogNr)));
    ziel = JoxStrings::Trim(Dokument().aKatalogNr);
}

// The checks run in order: no source, no target, both the same. The comparison works on trimmed
// numbers, so " 100" and "100" picked for the two sides count as one catalogue and are refused.
void TpFrmKatAktualisieren::pBBokClick() {
    if (laeuft_) return;
    if (quelle.empty()) return Melden(this, T("T_KAT02"));
    if (ziel.empty()) return Melden(this, T("T_256"));
    if (quelle == ziel) return Melden(this, T("T_198"));
    Katalog_aktualisieren();
}

void TpFrmKatAktualisieren::Katalog_aktualisieren() {
    // Set before the run starts, because processEvents in the callback can deliver clicks and
    // close requests while the update is still on the stack.
    laeuft_ = true;
    pLSchritt->setText(QT("T_2944"));
    katalog::Aktualisierung wie;
    wie.fortschritt = [this](int, std::size_t done, std::size_t total, const std::string& nr) {
        // The maximum goes first, as QProgressBar ignores a value outside its range.
        pBP1->setMaximum(static_cast<int>(total));
        pBP1->setValue(static_cast<int>(done));
        // Redrawing for each article would slow the run. With 120 articles the number is shown and
        // events are handled at 1, 51, 101 and 120.
        if (done % 50 == 1 || done == total) {
            pLArtNrSource->setText(Q(nr));
            QCoreApplication::processEvents();
        }
        // The result is true on every call, so this window never asks the run to stop.
        return true;
    };
    // Called from within the run, which waits for the answer. Bar and article number are cleared
    // first so that they show no old progress behind the question.
    wie.frageLoeschen = [this] {
        pBP1->setValue(0);
        pLArtNrSource->clear();
        return Frage(this, 767, T("T_2769"));
    };
    // Text that already looks like RTF passes unchanged, which keeps it from being wrapped twice;
    // plain text is turned into an RTF document.
    wie.alsRtf = [](const std::string& text) {
        return richtext::looksLikeRtf(text) ? text : richtext::writeRtf(richtext::fromPlainText(text));
    };
    const katalog::AktualisierungsErgebnis r = katalog::Katalog_aktualisieren(quelle, ziel, wie);
    // Cleared before any message or accept, since closeEvent refuses to close while it is set.
    // After an error the window stays open with both choices kept, so the user can try again.
    laeuft_ = false;
    if (!r.ok()) {
        // The target is as it was: the run is one transaction.
        MeldenErgebnis(this, r);
        return;
    }
    Melden(this, T("T_27"));
    accept();
}

// Shift+F12 shows the unit name in the title bar, and the key goes no further.
void TpFrmKatAktualisieren::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F12 && (e->modifiers() & Qt::ShiftModifier)) {
        setWindowTitle("KatAktualisieren");
        return;
    }
    QDialog::keyPressEvent(e);
}

void TpFrmKatAktualisieren::closeEvent(QCloseEvent* e) {
    if (laeuft_) e->ignore();
    else QDialog::closeEvent(e);
}
