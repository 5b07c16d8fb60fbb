/*
 * Exports the open document's catalogue to a file the user chooses. FormCreate proposes a path
 * from the remembered folder, pSBTargetClick can replace it, and pBBokClick checks it, finds the
 * catalogue and runs the export. The path in the edit field is what these steps share, and each
 * reads it afresh. The export runs inside the click handler, with a callback that keeps the window
 * painted. The dialog closes after a successful export, whose folder is stored for the next
 * proposal.
 */
#include "exchange/TpFrmAppImpExp.h"

#include "exchange/AppImpExp.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxRegistry.h"
#include "foundation/JoxStrings.h"
#include "foundationui/FormWindow.h"
#include "foundationui/WebAddresses.h"
#include "masterdata/KatalogIndex.h"
#include "platform/os/Paths.h"
#include "platform/widgets/FormSize.h"
#include "positions/Kostenarten.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString QT(const std::string& key) { return Q(IniTexte::Text(key)); }

void Notice(QWidget* w, const std::string& text, int picture = 0) {
    const FormRect r = FormWindow(w);
    JoxMessage::Show(1, picture, text, r.left, r.top, r.width, r.height);
}

// Splits at backslashes, so the path must be in Windows form. The folder goes first, which keeps
// dots in folder names out of play; then the text from the last dot on is cut:
// "C:\out.old\K12.v2.csv" gives "K12.v2".
std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('\\');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}
}  // namespace

TpFrmAppImpExp::TpFrmAppImpExp(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmAppImpExp");
    auto* l = new QGridLayout(this);
    l->addLayout(CreateTitleRow(this, pLTitel, pLMDCaptionButtons1), 0, 0, 1, 3);
    pLMDRBexport = new QRadioButton(this);
    pLMDRBimport = new QRadioButton(this);
    pLMDRBimport->hide();   // the import has no function of its own
    l->addWidget(pLMDRBexport, 1, 0, 1, 3);
    pLDatei = new QLabel(this);
    l->addWidget(pLDatei, 2, 0, 1, 3);
    pETarget = new QLineEdit(this);
    pETarget->setObjectName("pETarget");
    pSBTarget = new QToolButton(this);
    pSBTarget->setObjectName("pSBTarget");
    pSBTarget->setText("...");
    l->addWidget(pETarget, 3, 0, 1, 2);
    l->addWidget(pSBTarget, 3, 2);
    pLabel1 = new QLabel(this);
    pOrvelProgress = new QProgressBar(this);
    // A range of 0 to 0 makes Qt show a busy bar without a percentage. The export reports a number
    // text at each step, not a share of the whole.
    pOrvelProgress->setRange(0, 0);
    pOrvelProgress->hide();
    l->addWidget(pLabel1, 4, 0, 1, 3);
    l->addWidget(pOrvelProgress, 5, 0, 1, 3);
    AddOkBackRow(this, l, 6, 3, pBBok, pBBzurueck);
    pBBok->setObjectName("pBBok");
    pBBzurueck->setObjectName("pBBzurueck");
    l->setColumnStretch(0, 1);
    new widgets::FormSize(this, "pFrmAppImpExp");
    connect(pLMDRBexport, &QRadioButton::toggled, this, [this] { UpdateFileLabel(); });
    connect(pSBTarget, &QToolButton::clicked, this, [this] { pSBTargetClick(); });
    connect(pBBok, &QPushButton::clicked, this, [this] {
        // An exception must not travel through Qt's signal delivery, so it ends here as a message
        // and the dialog stays open.
        try {
            pBBokClick();
        } catch (const std::exception& ex) {
            Notice(this, ex.what(), 2);
        }
    });
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::reject);
    connect(pLMDCaptionButtons1, &QToolButton::clicked, this, [] { OpenHelpTopic(0); });
    resize(650, 290);
    FormCreate();
}

void TpFrmAppImpExp::FormCreate() {
    std::string caption = IniTexte::Text("T_2763");
    if (JoxRegistry::ReadBool("JoX", "testen")) caption += " - " + objectName().toStdString();
    setWindowTitle(Q(caption));
    pLTitel->setText(QT("T_2763"));
    pBBok->setText(QT("T_95"));
    pBBzurueck->setText(QT("T_7"));
    pLMDRBexport->setText(QT("T_70"));
    pLMDRBimport->setText(QT("T_86"));
    pLMDRBexport->setChecked(true);
    UpdateFileLabel();
    // Without a remembered folder the documents folder is used. Folder "C:\Out" and catalogue
    // number "K12" give the proposal "C:\Out\K12.csv".
    std::string folder = JoxAppData().ReadString("APP", "ExportPfad", "");
    if (folder.empty()) folder = JoxPfade().DocumentsFolder();
    pETarget->setText(Q(JoxStrings::NormalizePath(folder + "\\" + Dokument().aKatalogNr + ".csv")));
}

void TpFrmAppImpExp::UpdateFileLabel() { pLDatei->setText(QT(pLMDRBexport->isChecked() ? "T_230" : "T_39")); }

void TpFrmAppImpExp::pSBTargetClick() {
    const std::string target = JoxStrings::NormalizePath(pETarget->text().toStdString());
    pETarget->setText(Q(target));
    // The proposal takes the extension .csv whatever was typed: "list.txt" is offered as
    // "list.csv".
    const std::string proposed = BaseName(target) + ".csv";
    std::string chosen;
    if (saveDialog) {
        chosen = saveDialog(proposed);
    } else {
        const std::size_t slash = target.find_last_of('\\');
        // A target without a backslash leaves the folder empty, and the dialog then starts from
        // the bare file name.
        const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash);
        const QString start = Q((folder.empty() ? std::filesystem::path() : os::toHostPath(folder)) / proposed);
        chosen = QFileDialog::getSaveFileName(this, QT("T_230"), start, "APP (*.csv);;* (*.*)").toStdString();
    }
    // A cancelled dialog gives an empty text, and the field keeps its path.
    if (!chosen.empty()) pETarget->setText(Q(chosen));
}

void TpFrmAppImpExp::pBBokClick() {
    if (JoxStrings::Trim(pETarget->text().toStdString()).empty()) {
        Notice(this, IniTexte::Text(pLMDRBexport->isChecked() ? "T_2764" : "T_2765"));
        pETarget->setFocus();
        return;
    }
    pOrvelProgress->show();
    pLabel1->setText(Q("open " + Dokument().aKatalogNr));
    // Painted at once, because the event loop does not run again before the export's first
    // progress call.
    pLabel1->repaint();
    const std::string target = JoxStrings::NormalizePath(pETarget->text().toStdString());
    const auto letters = posi::Posi_Spalten_Kostenarten().buchstaben;
    const auto catalogue = katalog::HostPfad(Dokument().aKatalogNr);
    // An empty path means that no catalogue file was found for the number. The busy bar is already
    // showing, so this return has to hide it.
    if (catalogue.empty()) {
        pOrvelProgress->hide();
        Notice(this, IniTexte::Text("T_224") + " " + Dokument().aKatalogNr, 2);
        return;
    }
    const auto res = appexport::ExportCatalogue(catalogue, Dokument().aKatalogNr, Dokument().aAktKatName, letters, os::toHostPath(target),
                                                [this](const std::string& nr) {
                                                    pLabel1->setText(Q(nr));
                                                    // Lets the window repaint during the export. User
                                                    // input stays queued, so neither a second click on
                                                    // OK nor Escape can cut in while the export is
                                                    // running.
                                                    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                                });
    pOrvelProgress->hide();
    pLabel1->clear();
    if (!res.ok) {
        // Nothing was written: the old file, if any, stays as it was.
        Notice(this, IniTexte::Text("T_72") + ": " + target + "\n" + res.error, 2);
        return;
    }
    Notice(this, IniTexte::Text("T_365"));
    pETarget->setText(Q(target));
    // Reached after a successful export, so a failed target does not become the next proposal. An
    // empty folder is not stored and leaves the remembered one as it is.
    const std::string folder = appexport::ExportFolder(target);
    if (!folder.empty()) JoxAppData().WriteString("APP", "ExportPfad", true, folder);
    accept();
}

void TpFrmAppImpExp::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_X && e->modifiers() == Qt::ControlModifier) {
        resize(650, 290);
        if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
        return;
    }
    // Other keys go on to QDialog, which handles Escape and Enter.
    QDialog::keyPressEvent(e);
}
