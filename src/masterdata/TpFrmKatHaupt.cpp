/*
 * Shows and changes the stored main catalogue. FormCreate, called at the end of the constructor,
 * fills the two fields from the application data; the picker replaces them, and only ok writes
 * them back. Picking and then leaving with Back therefore keeps the stored entry as it was.
 */
#include "masterdata/TpFrmKatHaupt.h"
#include "masterdata/Fensterknoepfe.h"

#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "masterdata/KatalogDialoge.h"
#include "masterdata/TpFrmKatSuchen.h"
#include "platform/os/Paths.h"
#include "platform/widgets/FormSize.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace katalogui;

TpFrmKatHaupt::TpFrmKatHaupt(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmKatHaupt");
    katalogui::HilfeKnopf(this, 70);
    katalogui::EinheitAufShiftF12(this, "KatHaupt");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(546, 195);
    auto* l = new QGridLayout(this);
    pLHauptkat = new QLabel(this);
    pEKatNr = new QLineEdit(this);
    // Both fields are read-only, so number and name change only together through the picker and
    // stay a matching pair.
    pEKatNr->setReadOnly(true);
    pSBKat = new QToolButton(this);
    pSBKat->setText("...");
    pEKattxt = new QLineEdit(this);
    pEKattxt->setReadOnly(true);
    pBBok = new QPushButton(this);
    pBBzurueck = new QPushButton(this);
    for (QPushButton* b : {pBBok, pBBzurueck}) b->setAutoDefault(false);
    l->addWidget(pLHauptkat, 0, 0, 1, 3);
    l->addWidget(pEKatNr, 1, 0);
    l->addWidget(pSBKat, 1, 1);
    l->addWidget(pEKattxt, 1, 2);
    l->addWidget(pBBzurueck, 2, 0, Qt::AlignLeft);
    l->addWidget(pBBok, 2, 2, Qt::AlignRight);
    l->setColumnStretch(2, 1);
    connect(pSBKat, &QToolButton::clicked, this, [this] { pSBKatClick(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    pFormSize1 = new widgets::FormSize(this, "pFrmKatHaupt");
    pFormSize1->setSaveName(os::toHostPath(JoxPfade().AppDataPath(true) + "\\RududForm.jox"));
    // The size is fixed above, so there is none to restore.
    pFormSize1->setRestoreSize(false);
    FormCreate();
}

TpFrmKatHaupt::~TpFrmKatHaupt() { pFormSize1->save(); }

void TpFrmKatHaupt::FormCreate() {
    JoxLogfile::ShowVideoTopic("HKAT");
    setWindowTitle(QT("T_477"));
    pLHauptkat->setText(QT("T_478"));
    pBBok->setText(QT("T_95"));
    pBBzurueck->setText(QT("T_7"));
    pEKatNr->clear();
    pEKattxt->clear();
    // A dialog left cancelled before starts with empty fields, as the status value asks.
    if (FehlerStatus == 1) return;
    // The defaults are empty strings, so with no main catalogue stored yet the fields stay empty.
    JoxAppData ad;
    pEKatNr->setText(Q(ad.ReadString("Hauptkatalog", "Nr", "")));
    pEKattxt->setText(Q(ad.ReadString("Hauptkatalog", "Bezeichnung", "")));
}

void TpFrmKatHaupt::pSBKatClick() {
    {
        TpFrmKatSuchen picker(nullptr);
        // A cancelled picker leaves both fields untouched.
        if (ShowPlacedDialog(&picker) != QDialog::Accepted) return;
    }
    katalog::Eintrag e;
    // The picked number is looked up again so that number and name come from the same catalogue
    // entry. If no entry is found, the earlier choice stays in the fields.
    if (!katalog::Finden(Dokument().aKatalogNr, e)) return;
    pEKatNr->setText(Q(e.nr));
    pEKattxt->setText(Q(e.name));
}

// As nothing can be typed, an empty number means no catalogue was chosen, and an empty name means
// the chosen entry has none. Either one stops before the first write, so number and name are
// stored together or not at all.
void TpFrmKatHaupt::pBBokClick() {
    if (pEKatNr->text().isEmpty()) {
        Melden(this, T("T_173"));
        pEKatNr->setFocus();
        return;
    }
    if (pEKattxt->text().isEmpty()) {
        Melden(this, T("T_174"));
        pEKattxt->setFocus();
        return;
    }
    JoxAppData ad;
    ad.WriteString("Hauptkatalog", "Nr", true, JoxStrings::Trim(S(pEKatNr->text())));
    ad.WriteString("Hauptkatalog", "Bezeichnung", true, JoxStrings::Trim(S(pEKattxt->text())));
    accept();
}

void TpFrmKatHaupt::pBBzurueckClick() { reject(); }
