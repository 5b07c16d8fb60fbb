/*
 * Writes the invoices marked in the control list to a file for one of three accounting programs.
 * The base dialog holds the file field, the save dialog and the OK sequence, while each derived
 * dialog proposes a path, keeps its settings in Remember and builds the bytes in Content. On OK
 * the file name is checked, then Remember runs, then Content, and the result is written
 * atomically. The marks come from the shared state in fakkontrolle and are read when the content
 * is built. Topal has an OK sequence of its own and can leave through its journal button instead.
 */
#include "accounting/TpFrmSchnittBuchhalt.h"

#include "accounting/DebtorExport.h"
#include "accounting/FakKontrolle.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/Paths.h"

#include <QDate>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string T(const char* key) { return IniTexte::Text(key); }

// One hook for all export dialogs, kept in a function-local static so that it exists at the first
// call. While it is empty, the real save dialog is used.
TpFrmSchnittBuchhaltBase::FileDialogHook& DialogHook() {
    static TpFrmSchnittBuchhaltBase::FileDialogHook hook;
    return hook;
}

// The position is read when a notice appears, so the box follows a moved dialog. The function
// keeps the bare pointer and must not be used after the widget is gone.
debtorexport::Notice NoticeOver(QWidget* w) {
    return [w](const std::string& text) { JoxMessage::Show(1, 2, text, w->x(), w->y(), w->width(), w->height()); };
}

std::vector<debtorexport::Invoice> Marked() {
    return debtorexport::MarkedInvoices(fakkontrolle::MarkAlias(), fakkontrolle::MarkGruppe());
}

}  // namespace

void TpFrmSchnittBuchhaltBase::SetFileDialogHook(FileDialogHook hook) { DialogHook() = std::move(hook); }

// Builds what the dialogs have in common. Content and Remember cannot be reached from here, as the
// derived part does not exist yet; title, filter and proposed path are therefore set in the
// derived constructors.
TpFrmSchnittBuchhaltBase::TpFrmSchnittBuchhaltBase(QWidget* owner, const char* formName, const char* extension)
    : QDialog(owner), extension_(extension) {
    setObjectName(formName);
    pLBuchdat = new QLabel(this);
    pLSpeicherort = new QLabel(this);
    pEBuchdat = new QDateEdit(QDate::currentDate(), this);
    pEBuchdat->setDisplayFormat("dd.MM.yyyy");
    pEBuchdat->setCalendarPopup(true);
    pLMDFileSaveEdit1 = new QLineEdit(this);
    pLMDFileSaveEdit1->setObjectName("pLMDFileSaveEdit1");
    pLMDFileSaveEdit1->setMinimumWidth(460);
    pBBDatei = new QToolButton(this);
    pBBDatei->setText("...");
    pBBok = new QPushButton(this);
    pBBzurueck = new QPushButton(this);
    pBarOrvel = new QProgressBar(this);
    // An empty range makes Qt show a busy bar without a percentage, as no progress is counted
    // during the export.
    pBarOrvel->setRange(0, 0);
    pBarOrvel->hide();
    pBBok->setText(Q(T("T_70")));
    pBBzurueck->setText(Q(T("T_7")));
    pLBuchdat->setText(Q(T("T_2467")));
    pLSpeicherort->setText(Q(T("T_2468")));

    auto* grid = new QGridLayout(this);
    grid->addWidget(pLBuchdat, 0, 0);
    grid->addWidget(pEBuchdat, 0, 1, Qt::AlignLeft);
    grid->addWidget(pLSpeicherort, 1, 0);
    auto* file = new QHBoxLayout;
    file->addWidget(pLMDFileSaveEdit1, 1);
    file->addWidget(pBBDatei);
    grid->addLayout(file, 1, 1);
    grid->addWidget(pBarOrvel, 2, 0, 1, 2);
    // Kept as a member so that a derived dialog can add buttons. Index 0 is the back button, index
    // 1 the stretch, index 2 OK.
    buttons_ = new QHBoxLayout;
    buttons_->addWidget(pBBzurueck);
    buttons_->addStretch(1);
    buttons_->addWidget(pBBok);
    grid->addLayout(buttons_, 3, 0, 1, 2);

    // Calls the virtual method, so a dialog overriding pBBokClick gets its own sequence without a
    // second connection.
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    connect(pBBDatei, &QToolButton::clicked, this, [this] { ChooseFile(); });
}

void TpFrmSchnittBuchhaltBase::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    pLMDFileSaveEdit1->setFocus();
}

// Enter moves to the next field like Tab and triggers something just on the two buttons named
// here. Without the early return QDialog would handle the key as well and could press its default
// button.
void TpFrmSchnittBuchhaltBase::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (focusWidget() == pBBok) pBBokClick();
        else if (focusWidget() == pBBzurueck) pBBzurueckClick();
        else focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TpFrmSchnittBuchhaltBase::Tell(int picture, const std::string& text) {
    JoxMessage::Show(1, picture, text, x(), y(), width(), height());
}

void TpFrmSchnittBuchhaltBase::ChooseFile() {
    const std::string proposed = pLMDFileSaveEdit1->text().toStdString();
    std::string chosen;
    if (DialogHook()) chosen = DialogHook()(proposed);
    else
        chosen = QFileDialog::getSaveFileName(this, QString(), Q(os::toHostPath(proposed).string()), Q(filter_))
                     .toStdString();
    // Empty means cancelled, and the path in the field stays as it was.
    if (chosen.empty()) return;
    JoxFiles f;
    f.SetPath(chosen);
    // A name typed without an extension gets the dialog's own: D:\out\may becomes D:\out\may.xml
    // in an .xml dialog. An extension already there is kept, even another one.
    if (f.Extension().empty()) chosen += extension_;
    pLMDFileSaveEdit1->setText(Q(chosen));
}

// The common OK sequence. A missing file name returns to the field before any setting is stored;
// an exception from Remember, Content or the writing is told and leaves the dialog open for
// another try.
void TpFrmSchnittBuchhaltBase::pBBokClick() {
    try {
        const std::string file = pLMDFileSaveEdit1->text().trimmed().toStdString();
        if (file.empty()) {
            Tell(0, T("T_2469"));
            pLMDFileSaveEdit1->setFocus();
            return;
        }
        Remember(file);
        // Content may show messages while it runs, so both buttons are locked until the file is
        // done. The catch block has to undo the same three changes, since an exception skips the
        // lines below.
        pBBok->setEnabled(false);
        pBBzurueck->setEnabled(false);
        pBarOrvel->show();
        // The whole content is built before the file is touched, so a failure in it leaves an
        // existing file of that name unchanged.
        const std::string bytes = Content();
        std::string error;
        const bool ok = os::writeFileAtomically(os::toHostPath(file), bytes, error);
        pBarOrvel->hide();
        pBBok->setEnabled(true);
        pBBzurueck->setEnabled(true);
        // The cause goes to the log under the form's name; the user sees the general text.
        if (!ok) JoxLogfile::WriteLog(objectName().toStdString(), file, error);
        Tell(0, T(ok ? "T_2471" : "T_2472"));
        accept();
    } catch (const std::exception& e) {
        pBarOrvel->hide();
        pBBok->setEnabled(true);
        pBBzurueck->setEnabled(true);
        Tell(2, T("T_2472") + ": " + e.what());
    }
}

// --- Abacus ------------------------------------------------------------------------------------

TpFrmSchnittBuchhaltAbaDebi::TpFrmSchnittBuchhaltAbaDebi(QWidget* owner)
    : TpFrmSchnittBuchhaltBase(owner, "pFrmSchnittBuchhaltAbaDebi", ".xml") {
    setWindowTitle(Q(T("T_1") + T("T_2465")));
    filter_ = T("T_2455") + " (*.xml);;" + T("T_627") + " (*.*)";
    // The last export folder, or the system's temporary folder when none is stored. The time stamp
    // in the name keeps proposals made at different times apart.
    std::string folder = JoxAppData().ReadString("Buchhaltung", "Speicherort", "");
    if (folder.empty()) folder = JoxPfade().SystemTempPath();
    pLMDFileSaveEdit1->setText(
        Q(folder + "\\" + debtorexport::AbacusBaseName() + JoxFiles().TimeStamp(true) + ".xml"));
}

// Stores the folder for the next proposal and the base name taken from the file. The two are kept
// in different places, hence the separate handling of a failure of the second.
void TpFrmSchnittBuchhaltAbaDebi::Remember(const std::string& file) {
    JoxFiles f;
    f.SetPath(file);
    JoxAppData().WriteString("Buchhaltung", "Speicherort", true, f.Directory());
    try {
        debtorexport::StoreAbacusBaseName(file);
    } catch (const std::exception& e) {
        // A read-only program folder keeps the old proposal; the export itself goes on.
        JoxLogfile::WriteLog("AbaDebi", debtorexport::AbacusConfigFile(), e.what());
    }
}

std::string TpFrmSchnittBuchhaltAbaDebi::Content() {
    return debtorexport::AbacusText(Marked(), debtorexport::ReadAbacusConfig(), NoticeOver(this));
}

// --- Sage --------------------------------------------------------------------------------------

TpFrmSchnittBuchhaltSageDebi::TpFrmSchnittBuchhaltSageDebi(QWidget* owner)
    : TpFrmSchnittBuchhaltBase(owner, "pFrmSchnittBuchhaltSageDebi", ".csv") {
    setWindowTitle(Q(T("T_1") + T("T_1068")));
    filter_ = T("T_1067") + " (*.csv);;" + T("T_627") + " (*.*)";
    std::string folder = JoxAppData().ReadString("Buchhaltung", "Speicherort", "");
    // With no folder stored the proposal is c:\SageDebi, the time stamp and .csv.
    if (folder.empty()) folder = "c:";
    pLMDFileSaveEdit1->setText(
        Q(JoxStrings::NormalizePath(folder + "\\SageDebi" + JoxFiles().TimeStamp(true) + ".csv")));
}

void TpFrmSchnittBuchhaltSageDebi::Remember(const std::string& file) {
    const std::string normal = JoxStrings::NormalizePath(file);
    const auto cut = normal.rfind('\\');
    JoxAppData().WriteString("Buchhaltung", "Speicherort", true, cut == std::string::npos ? normal : normal.substr(0, cut));
}

std::string TpFrmSchnittBuchhaltSageDebi::Content() {
    // The text is built in UTF-8 and converted here as the last step, because the bytes returned
    // go to the file as they are.
    return cp1252::fromUtf8(debtorexport::SageText(Marked(), debtorexport::ReadSageConfig(), NoticeOver(this)));
}

// --- Topal -------------------------------------------------------------------------------------

TpFrmSchnittBuchhaltTopal::TpFrmSchnittBuchhaltTopal(QWidget* owner)
    : TpFrmSchnittBuchhaltBase(owner, "pFrmSchnittBuchhaltTopal", ".xml") {
    // The flag is shared state and outlives the dialog. It is cleared on opening so that a journal
    // request from an earlier use is not taken for a new one.
    fakkontrolle::JournalFlag() = 0;
    setWindowTitle(Q(T("T_1") + T("T_2712")));
    filter_ = T("T_2713") + " (*.xml);;" + T("T_627") + " (*.*)";
    pBBJournal = new QPushButton(Q(T("T_2466")), this);
    // Index 1 lies between the back button and the stretch, so the journal button stands on the
    // left.
    buttons_->insertWidget(1, pBBJournal);
    connect(pBBJournal, &QPushButton::clicked, this, [this] { pBBJournalClick(); });
    const debtorexport::TopalConfig config = debtorexport::ReadTopalConfig();
    // The path comes from TopalProposal, fed with the stored location, the Topal settings and the
    // time stamp.
    pLMDFileSaveEdit1->setText(Q(debtorexport::TopalProposal(JoxAppData().ReadString("Buchhaltung", "Speicherort", ""),
                                                             config, JoxFiles().TimeStamp(true))));
}

void TpFrmSchnittBuchhaltTopal::pBBJournalClick() {
    // The flag must be set before the dialog closes, as its value is what tells a journal request
    // from a plain cancel; both end in reject.
    fakkontrolle::JournalFlag() = 11;
    reject();
}

void TpFrmSchnittBuchhaltTopal::Remember(const std::string& file) {
    JoxAppData().WriteString("Buchhaltung", "Speicherort", true, file);
}

std::string TpFrmSchnittBuchhaltTopal::Content() {
    return cp1252::fromUtf8(debtorexport::TopalText(Marked(), debtorexport::ReadTopalConfig()));
}

// Replaces the base sequence: its messages carry an extra text, success names the file, and an
// export without marked invoices is refused with the dialog left open.
void TpFrmSchnittBuchhaltTopal::pBBokClick() {
    const auto tell = [this](int picture, const std::string& text) {
        JoxMessage::Show(1, picture, text, x(), y(), width(), height(), T("T_24"));
    };
    try {
        const std::string file = pLMDFileSaveEdit1->text().trimmed().toStdString();
        if (file.empty()) {
            tell(2, T("T_2469"));
            pLMDFileSaveEdit1->setFocus();
            return;
        }
        Remember(file);
        // Checked after Remember, so the location is stored even when nothing is marked.
        if (fakkontrolle::MarkAlias().empty()) {
            tell(2, T("T_2470"));
            return;
        }
        pBarOrvel->show();
        std::string error;
        // Content is an argument here and finishes before the writing starts; if it throws, the
        // target file has not been touched.
        const bool ok = os::writeFileAtomically(os::toHostPath(file), Content(), error);
        pBarOrvel->hide();
        if (!ok) JoxLogfile::WriteLog("Topal", file, error);
        if (ok) tell(0, T("T_2471") + "\n" + file);
        else tell(2, T("T_2472"));
        accept();
    } catch (const std::exception& e) {
        pBarOrvel->hide();
        tell(2, T("T_2472") + ": " + e.what());
    }
}
