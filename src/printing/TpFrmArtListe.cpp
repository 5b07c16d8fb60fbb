/*
 * Asks which articles of the current catalogue to print and in which order, then sends the list to
 * the preview, or opens the printer choice or the designer. Liste_drucken turns the controls into
 * an ArtListeBereich and gives it to ArtikelListe_Run. Bounds can be typed or picked in the
 * article search, which returns its pick through the shared state behind artikel::Fenster(). That
 * state's ArtAuswahlModus flag is set while the dialog is in use and taken back by its destructor.
 */
#include "printing/TpFrmArtListe.h"

#include "documents/OpenDocument.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Paths.h"
#include "foundationui/CaptionButtons.h"
#include "foundationui/DialogPlacement.h"
#include "masterdata/Artikel.h"
#include "platform/report/ReportEngine.h"
#include "platform/widgets/FormSize.h"
#include "printing/ArtListe.h"
#include "printing/ListenDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace {
QString tx(const char* key) { return QString::fromStdString(IniTexte::Text(key)); }
}  // namespace

TpFrmArtDrucken1::TpFrmArtDrucken1(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmArtDrucken1");
    setWindowTitle(tx("T_1") + tx("T_507"));
    // The catalogue manager opens it where the user left it.
    auto* place = new widgets::FormSize(this, "pFrmArtDrucken1");
    place->setRestoreSize(false);
    captionbuttons::HilfeKnopf(this, 477);
    auto* l = new QVBoxLayout(this);
    pLTitel = new QLabel(tx("T_515"), this);
    pPKatalog = new QLabel(this);
    pRBnumerisch = new QRadioButton(tx("T_503"), this);
    pRBalpha = new QRadioButton(tx("T_504"), this);
    pCBAllePos = new QCheckBox(tx("T_194"), this);
    pCBAllePos->setObjectName("pCBAllePos");
    pLvon = new QLabel(tx("T_195"), this);
    pLbis = new QLabel(tx("T_196"), this);
    pEvon = new QLineEdit(this);
    pEbis = new QLineEdit(this);
    pBBDrucken = new QPushButton(tx("T_83"), this);
    pBBzurueck = new QPushButton(tx("T_7"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{pLTitel, pPKatalog}) l->addWidget(w);
    // The choices only as wide as their captions: a click beside a caption is no click on it.
    for (QWidget* w : std::initializer_list<QWidget*>{pRBnumerisch, pRBalpha, pCBAllePos}) l->addWidget(w, 0, Qt::AlignLeft);
    pSBvon = new QToolButton(this);
    pSBvon->setObjectName("pSBvon");
    pSBbis = new QToolButton(this);
    pSBbis->setObjectName("pSBbis");
    for (QToolButton* b : {pSBvon, pSBbis}) b->setText("...");
    pLTextzeilen = new QLabel(tx("T_519"), this);
    pCBTextzeilen = new QComboBox(this);
    pCBTextzeilen->setObjectName("pCBTextzeilen");
    for (const char* k : {"T_388", "T_516", "T_517", "T_518"}) pCBTextzeilen->addItem(tx(k));
    // Selecting an entry in code does not emit activated, so the shared ArtDruckTextzeilen is set
    // to match by hand. Otherwise the value chosen in an earlier dialog would still apply.
    pCBTextzeilen->setCurrentIndex(0);
    ArtDruckTextzeilen = 0;
    auto* range = new QFormLayout;
    auto* von = new QHBoxLayout;
    von->addWidget(pEvon);
    von->addWidget(pSBvon);
    auto* bis = new QHBoxLayout;
    bis->addWidget(pEbis);
    bis->addWidget(pSBbis);
    range->addRow(pLvon, von);
    range->addRow(pLbis, bis);
    range->addRow(pLTextzeilen, pCBTextzeilen);
    l->addLayout(range);
    l->addWidget(pBBDrucken);
    pBBDrucker = new QPushButton(tx("T_870"), this);
    pBBDrucker->setObjectName("pBBDrucker");
    l->addWidget(pBBDrucker);
    connect(pBBDrucker, &QPushButton::clicked, this, [this] { pBBDruckerClick(); });
    connect(pSBvon, &QToolButton::clicked, this, [this] { Artikel_waehlen(1); });
    connect(pSBbis, &QToolButton::clicked, this, [this] { Artikel_waehlen(2); });
    connect(pCBTextzeilen, &QComboBox::activated, this, [this](int i) { ArtDruckTextzeilen = i; });
    pBBDesigner = new QPushButton("Designer", this);
    l->addWidget(pBBDesigner);
    connect(pBBDesigner, &QPushButton::clicked, this, [this] { pBBDesignerClick(); });
    l->addWidget(pBBzurueck);
    // Without a readable catalogue the label stays empty. The colour tells the kinds apart: navy
    // for type 0, red for the others.
    if (const auto k = artikel::KatalogLesen(Dokument().aKatalogNr)) {
        pPKatalog->setText(QString::fromStdString(k->nr + "    " + k->name));
        pPKatalog->setStyleSheet(k->typ == 0 ? "color: navy" : "color: red");
    }
    // The handler hangs on clicked, which setChecked does not emit. That is why the end of the
    // constructor calls pCBAllePosClick itself after ticking the box.
    connect(pCBAllePos, &QCheckBox::clicked, this, [this] { pCBAllePosClick(); });
    // A new order empties the bounds: they belong to the other column.
    for (QRadioButton* b : {pRBnumerisch, pRBalpha})
        connect(b, &QRadioButton::clicked, this, [this] {
            pEvon->clear();
            pEbis->clear();
        });
    connect(pBBDrucken, &QPushButton::clicked, this, [this] { pBBDruckenClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::accept);
    pCBAllePos->setChecked(true);
    pCBAllePosClick();
    // Ticking in code emits no clicked, so the handler that empties the bounds does not run here.
    pRBnumerisch->setChecked(true);
}

// The flag is shared beyond this dialog; left on, a later article search would still pick instead
// of opening the article.
TpFrmArtDrucken1::~TpFrmArtDrucken1() { artikel::Fenster().ArtAuswahlModus = false; }

void TpFrmArtDrucken1::showEvent(QShowEvent* e) {
    // The article search opened from here picks a number instead of opening the article.
    artikel::Fenster().ArtAuswahlModus = true;
    QDialog::showEvent(e);
}

// Ctrl+X, with no other modifier, brings the dialog back to a fixed size in the middle of its
// owner. Other keys go to QDialog, which handles Escape and Enter.
void TpFrmArtDrucken1::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_X && e->modifiers() == Qt::ControlModifier) {
        resize(618, 341);
        // Needs the new size, so it follows resize. With the owner's centre at (800, 500) and half
        // the dialog at (308, 170), the corner lands at (492, 330).
        if (QWidget* owner = parentWidget()) move(owner->geometry().center() - rect().center());
        return;
    }
    QDialog::keyPressEvent(e);
}

// Runs the article search and puts the pick into the lower (1) or upper (2) field. With all
// articles chosen the bounds are disabled, so the call does nothing.
void TpFrmArtDrucken1::Artikel_waehlen(int bound) {
    if (pCBAllePos->isChecked()) return;
    try {
        // Emptied first, so that a pick from an earlier search can't be taken for the result of
        // this one.
        artikel::Fenster().aArtWahlNr.clear();
        artikel::Fenster().aArtWahlText.clear();
        artikel::Fenster().ArtAuswahlModus = true;
        OpenPlacedDialog(this, "TpFrmArtSuchenCloud", "pFrmArtSuchenCloud", false);
        // The bound must fit the sort order: the article number for the numeric list, the search
        // text for the other.
        const QString picked = QString::fromStdString(pRBnumerisch->isChecked() ? artikel::Fenster().aArtWahlNr : artikel::Fenster().aArtWahlText);
        if (bound == 1) {
            pEvon->setText(picked);
            pEbis->setFocus();
        } else if (pEvon->text() > picked) {   // the range stays in ascending order
            // With "500" as lower bound, picking "200" gives 200 to 500. The comparison is by
            // text, not by value: "90" counts as greater than "100".
            pEbis->setText(pEvon->text());
            pEvon->setText(picked);
        } else {
            pEbis->setText(picked);
        }
    } catch (const std::exception& ex) {
        Tell(ex.what());
    }
}

// Starts a job only to offer the printer choice and prints no rows. The fields are declared and
// the folder for the printer defaults is set before the start, since the job is opened with them.
void TpFrmArtDrucken1::pBBDruckerClick() {
    try {
        const std::filesystem::path project = ArtikelListe_Project();
        report::ReportEngine engine;
        engine.setParent(this);
        ArtikelListe_Design(engine);
        engine.setPrinterDefaultsDir(os::toHostPath(JoxPfade().ListsPath()));
        if (engine.start(project, "RUDUD") < 0) {
            JoxLogfile::WriteLog("Artikelliste", project.string(), engine.lastError());
            Tell(engine.lastError());
            return;
        }
        engine.optionsDialog(this, "RUDUD");   // a cancelled choice keeps the former printer
    } catch (const std::exception& ex) {
        Tell(ex.what());
    }
}

// Keeps the bounds in step with the box: with all articles they are greyed, disabled and emptied,
// so no old range reaches Liste_drucken. Unticking enables them, still empty.
void TpFrmArtDrucken1::pCBAllePosClick() {
    const bool alle = pCBAllePos->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{pLvon, pLbis, pEvon, pEbis}) w->setEnabled(!alle);
    for (QLineEdit* e : {pEvon, pEbis}) {
        e->setStyleSheet(alle ? "background: rgb(216,216,216)" : "");
        if (alle) e->clear();
    }
}

void TpFrmArtDrucken1::Tell(const std::string& text) { JoxMessage::Show(1, 2, text, x(), y(), width(), height()); }

void TpFrmArtDrucken1::pBBDruckenClick() { Liste_drucken(pRBnumerisch->isChecked() ? 1 : 2); }

void TpFrmArtDrucken1::Liste_drucken(int order) {
    try {
        ArtListeBereich bereich;
        bereich.alle = pCBAllePos->isChecked();
        bereich.von = pEvon->text().toStdString();
        bereich.bis = pEbis->text().toStdString();
        bereich.textzeilen = ArtDruckTextzeilen;
        const std::filesystem::path project = ArtikelListe_Project();
        // The run function refers to locals of this method and must not outlive it. It reads the
        // catalogue number when it runs, while the range was fixed above.
        listen::inVorschau(
            this, project, "Artikelliste",
            [&](report::Engine& ll) { return ArtikelListe_Run(ll, project, Dokument().aKatalogNr, order, bereich); },
            [this](const std::string& t) { Tell(t); });
    } catch (const std::exception& e) {
        Tell(e.what());
    }
}

void TpFrmArtDrucken1::pBBDesignerClick() {
    try {
        listen::imDesigner(this, ArtikelListe_Project(), "Artikelliste", ArtikelListe_Design,
                           [this](const std::string& t) { Tell(t); });
    } catch (const std::exception& e) {
        Tell(e.what());
    }
}

// Openers have to use this exact name, which is the class name and not that of the source file.
void RegisterArticleListPrint() {
    RegisterDialog("TpFrmArtDrucken1", [](QWidget* owner) -> QDialog* { return new TpFrmArtDrucken1(owner); });
}
