/*
 * Builds the dialogs that pack documents, a project folder, all data or one year into a zip
 * archive and read such archives back. A dialog collects a path and sometimes a selection; its
 * pBBokClick then calls a docarchive function between BeginRun and EndRun and turns the returned
 * status into messages. The call blocks the click handler, and the step callback from RunProgress
 * keeps the window alive by pumping events. That is how the return button can set cancel_ while
 * the archive work is still going on. EndRun has to follow before a message is shown or accept()
 * is called, since running_ changes what closing means.
 */
#include "exchange/DocumentForms.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/DocumentWindow.h"
#include "documents/Dokumentfenster.h"
#include "documents/OpenDocument.h"
#include "exchange/BackupForms.h"
#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundationui/FormWindow.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Processes.h"

#include <QApplication>
#include <QLocale>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <ctime>

namespace {

using backuparchives::Outcome;
using backuparchives::Status;

// Kind argument for JoxMessage::Show, Tell, TellKey and ReportFailures. The numbers belong to that
// interface, so they must not be renumbered here alone.
constexpr int kInformation = 0;
constexpr int kQuestion = 1;
constexpr int kError = 2;
constexpr int kWarning = 3;

QString QText(const std::string& key) { return QString::fromStdString(IniTexte::Text(key)); }

// Returns local time by value. localtime_r fills the caller's own struct, so no static buffer is
// shared between calls.
std::tm Now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

// Yes/No with No preselected, as the questions before an overwrite ask.
int AskNoFirst(QWidget* form, const std::string& text) {
    // Callers compare the answer with JoxMessage::kYes, so whatever else comes back counts as a
    // refusal.
    const FormRect w = FormWindow(form);
    return JoxMessage::Show(767, kQuestion, text, w.left, w.top, w.width, w.height, IniTexte::Text("T_24"));
}

// Lists and grids take the free height (stretch 1).
void InsertBeforeButtons(TpFrmBackupFrame* form, QWidget* widget, int fromEnd = 2, int stretch = 0) {
    // fromEnd is the number of layout items that stay below the widget: with 6 items and fromEnd 2
    // it goes in at index 4. The cast is unchecked, so the form's layout has to be a QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(form->layout());
    layout->insertWidget(layout->count() - fromEnd, widget, stretch);
    if (stretch > 0)  // the frame's own free space goes to the list
        for (int i = 0; i < layout->count(); ++i)
            if (layout->itemAt(i)->spacerItem()) layout->setStretch(i, 0);
}

// The document dialogs' Enter also moves on to the next control.
TpFrmBackupFrame::Setup EnterMoves(TpFrmBackupFrame::Setup s) {
    s.enterMovesFocus = true;
    return s;
}

// The values are positional and must keep the order Setup expects; those left off at the end take
// its defaults. Options set by name, such as enterMovesFocus and ctrlF12, don't depend on that
// order.
TpFrmBackupFrame::Setup DocBackupSetup() { return EnterMoves({"pFrmDokuSichern", false, 30, true, false, 665, 270, false}); }
TpFrmBackupFrame::Setup FolderBackupSetup() { return EnterMoves({"pFrmDokuAllSichern", false, 25, true, true, 662, 281}); }
TpFrmBackupFrame::Setup YearSetup() { return {"pFrmSichernJahrgang", false, 814, true, false, 0, 0, true, false}; }
TpFrmBackupFrame::Setup YearRestoreSetup() { return {"pFrmEinlesenJahrgang", true, 824, true, false, 0, 0, true, false}; }
TpFrmBackupFrame::Setup DocRestoreSetup() { return EnterMoves({"pFrmDokuAllEinlesen", true, 31, true, true, 470, 636}); }
TpFrmBackupFrame::Setup FullBackupSetup() {
    TpFrmBackupFrame::Setup s{"pFrmSichVoll", false, 813, true, true};
    s.ctrlF12 = true;
    return s;
}
TpFrmBackupFrame::Setup FullRestoreSetup() { return {"pFrmEinlVoll", true, 1140, true, true}; }

}  // namespace

// --- the long runs ---------------------------------------------------------------------------

TpFrmArchiveRun::TpFrmArchiveRun(QWidget* owner, const Setup& setup) : TpFrmBackupFrame(owner, setup) {
    // The range 0 to 100 matches the percentage RunProgress computes. The bar stays hidden except
    // between BeginRun and EndRun.
    pLMDProgressFill1 = new QProgressBar(this);
    pLMDProgressFill1->setObjectName("pLMDProgressFill1");
    pLMDProgressFill1->setRange(0, 100);
    pLMDProgressFill1->setValue(0);
    pLMDProgressFill1->setFormat("%p %");
    pLMDProgressFill1->setVisible(false);
    InsertBeforeButtons(this, pLMDProgressFill1);
    // "zurück" stops a run between two files instead of closing over it.
    disconnect(pBBzurueck, nullptr, this, nullptr);
    // The disconnect above drops what the base constructor had connected from this button to the
    // form, so it must run before this connect. During a run a click merely raises the flag; the
    // form closes on a later click, once EndRun has cleared running_.
    connect(pBBzurueck, &QPushButton::clicked, this, [this] {
        if (running_)
            cancel_ = true;
        else
            reject();
    });
}

docarchive::Progress TpFrmArchiveRun::RunProgress() {
    docarchive::Progress p;
    p.cancel = &cancel_;
    p.onStep = [this](double fraction, const std::string& name) {
        pLMDProgressFill1->setValue(static_cast<int>(fraction * 100.0));
        pLSic->setText(QString::fromStdString(name));
        // Delivers pending paints and clicks while the click handler is still inside the
        // docarchive call. Without it the bar would stand still and the return button could not
        // set cancel_ in time.
        QApplication::processEvents();
    };
    return p;
}

// cancel_ is cleared before processEvents, so a stop left from an earlier run does not end this
// one, while a click delivered by that very call is kept. The path controls are locked because the
// run works with the path already read.
void TpFrmArchiveRun::BeginRun() {
    running_ = true;
    cancel_ = false;
    pLMDProgressFill1->setValue(0);
    pLMDProgressFill1->setVisible(true);
    pEPath->setEnabled(false);
    pSBBrowse->setEnabled(false);
    QApplication::processEvents();
}

// Must run before accept(): the done() overrides of the full backup and the yearly restore refuse
// to close while running_ is set. cancel_ keeps its value until the next BeginRun.
void TpFrmArchiveRun::EndRun() {
    running_ = false;
    pLMDProgressFill1->setVisible(false);
    pEPath->setEnabled(true);
    pSBBrowse->setEnabled(true);
    pLSic->clear();
}

// --- backup of one document ------------------------------------------------------------------

TpFrmDokuSichern::TpFrmDokuSichern(QWidget* owner) : TpFrmArchiveRun(owner, DocBackupSetup()) {
    pBBemail = new QPushButton(this);
    pBBemail->setObjectName("pBBemail");
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press this
    // one.
    pBBemail->setAutoDefault(false);
    // Takes the last layout item as the button row, and the cast expects it to be a QHBoxLayout.
    // Index 1 places the new button after the first one.
    static_cast<QHBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout())->insertWidget(1, pBBemail);
    connect(pBBemail, &QPushButton::clicked, this, [this] { pBBemailClick(); });
    FormCreate();
}

// Runs at the end of the constructor because it fills in widgets created there, pBBemail among
// them.
void TpFrmDokuSichern::FormCreate() {
    SetLabels("T_580");
    pEPath->setToolTip(QText("H_221"));
    pSBBrowse->setToolTip(QText("H_222"));
    pBBok->setToolTip(QText("H_220"));
    pBBzurueck->setToolTip(QText("H_219"));
    pBBemail->setText(QText("T_875"));
    pBBemail->setToolTip(QText("H_189"));
    // There is no archive to send yet. pBBokClick shows and enables the button once the backup has
    // gone through.
    pBBemail->setEnabled(false);
    pBBemail->setVisible(false);
    pEPath->clear();
    SetPathText(docarchive::ProposeDocumentArchive(os::windowsFolder(), Dokument().aKBezDoku, Now()));
}

// Qt sends a show event each time the window is shown, so activated_ limits the help topic to the
// first one.
void TpFrmDokuSichern::showEvent(QShowEvent* event) {
    TpFrmArchiveRun::showEvent(event);
    if (activated_) return;
    activated_ = true;
    JoxLogfile::ShowVideoTopic("DOKU08");
}

void TpFrmDokuSichern::BrowseClick() { BrowseOpen("Doku Sicherung (sic_*.zip);;alle (*.*)"); }

void TpFrmDokuSichern::pBBokClick() {
    // Trimming first means a path of blanks is treated like an empty one.
    const std::string typed = JoxStrings::Trim(PathText());
    if (typed.empty()) {
        TellKey(kInformation, "T_202");
        return;
    }
    BeginRun();
    const OpenDocument& d = Dokument();
    const docarchive::DocBackupResult r =
        docarchive::BackupDocument(typed, d.aKBezOrdner, d.aBezOrdner, d.aAliasDoku, RunProgress());
    // Ends the run before the result is looked at. It enables the path field again, without which
    // the setFocus below would have no effect, as Qt gives no focus to a disabled widget.
    EndRun();
    if (r.status == docarchive::DocBackup::NoIndexRow) {
        TellKey(kInformation, "T_205");
        return;
    }
    if (r.status == docarchive::DocBackup::CannotCreate) {
        TellKey(kInformation, "T_2750");
        pEPath->setFocus();
        return;
    }
    // Single files that failed are reported, but they don't make the backup fail: the closing
    // message and the mail button still follow.
    ReportFailures(r.outcome, false, kInformation);
    TellKey(kInformation, "T_204");
    // Mailing takes the place of the OK button, so the same dialog does not start a second backup.
    pBBemail->setVisible(true);
    pBBemail->setEnabled(true);
    pBBok->setVisible(false);
    // Shows the archive name the backup returned, which may differ from the typed one.
    // pBBemailClick reads this field, so the mail gets the file that was written.
    SetPathText(r.archive);
}

void TpFrmDokuSichern::pBBemailClick() {
    os::sendMail(IniTexte::Text("T_2657"), "RUDUD Doku-Sicherung", "RUDUD Doku-Sicherung",
                 os::toHostPath(PathText()).string());
}

// --- backup of the open project folder ------------------------------------------------------

TpFrmDokuAllSichern::TpFrmDokuAllSichern(QWidget* owner) : TpFrmArchiveRun(owner, FolderBackupSetup()) {
    pBBemail = new QPushButton(this);
    pBBemail->setObjectName("pBBemail");
    pBBemail->setAutoDefault(false);
    static_cast<QHBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout())->insertWidget(1, pBBemail);
    connect(pBBemail, &QPushButton::clicked, this, [this] { pBBemailClick(); });
    FormCreate();
}

void TpFrmDokuAllSichern::FormCreate() {
    pBBemail->setVisible(false);
    SetLabels("T_677");
    setWindowTitle(QText("T_677"));
    pBBemail->setText(QText("T_875"));
    pEPath->clear();
    // The proposed name is built from the open folder's aKBezOrdner and the current local time.
    SetPathText(docarchive::ProposeProjectArchive(Dokument().aKBezOrdner, Now()));
}

// Offers the name already in the path field to the save dialog, with .zip put onto its base name.
void TpFrmDokuAllSichern::BrowseClick() {
    JoxFiles f;
    f.SetPath(JoxStrings::NormalizePath(PathText(), 0));
    BrowseSave("Sicherung (sic_dokus_*.zip)", f.BaseName() + ".zip");
}

void TpFrmDokuAllSichern::pBBokClick() {
    const std::string typed = JoxStrings::Trim(PathText());
    // Turns away an empty path and one too short to be useful: "c:\a.z" has 6 characters and is
    // refused, "c:\a.zip" has 8 and passes.
    if (typed.size() <= 6) {
        TellKey(kInformation, "T_202");
        return;
    }
    // Busy display and run are opened and closed as a pair around the call, and both are ended
    // before the first message, so the user answers it on a normal, usable form.
    ShowBusy(true);
    BeginRun();
    const docarchive::DocBackupResult r =
        docarchive::BackupProjectFolder(typed, Dokument().aKBezOrdner, Dokument().aBezOrdner, RunProgress());
    EndRun();
    ShowBusy(false);
    if (r.status == docarchive::DocBackup::NoIndexRow) {
        TellKey(kError, "T_205");
        return;
    }
    if (r.status == docarchive::DocBackup::CannotCreate) {
        TellKey(kInformation, "T_2750");
        pEPath->setFocus();
        return;
    }
    ReportFailures(r.outcome, false, kInformation);
    SetPathText(r.archive);
    TellKey(kInformation, "T_204");
    // From here the dialog offers mailing in place of another backup. The path field was set to
    // r.archive above, and that is what gets sent.
    pBBemail->setVisible(true);
    pBBok->setVisible(false);
}

void TpFrmDokuAllSichern::pBBemailClick() {
    // The recipient set under "Sicherung"/"eMail" wins; if none is stored, the text T_2657 serves
    // as the address.
    const std::string to = JoxAppData().ReadString("Sicherung", "eMail", "");
    os::sendMail(to.empty() ? IniTexte::Text("T_2657") : to, "RUDUD Gruppensicherung", "RUDUD Gruppensicherung",
                 os::toHostPath(PathText()).string());
}

// --- restore into "TEMP" ---------------------------------------------------------------------

TpFrmDokuAllEinlesen::TpFrmDokuAllEinlesen(QWidget* owner, int place, const std::string&)
    : TpFrmArchiveRun(owner, DocRestoreSetup()), place_(place) {
    // Read-only, so a path comes in through BrowseClick, which loads the archive's index along
    // with it.
    pEPath->setReadOnly(true);
    pLMDCLBox1 = new QListWidget(this);
    pLMDCLBox1->setObjectName("pLMDCLBox1");
    // Four items stay below the list, which puts it above the progress bar the base constructor
    // inserted with two below. Stretch 1 gives it the free height.
    InsertBeforeButtons(this, pLMDCLBox1, 4, 1);
    pBBmarkieren = new QPushButton(this);
    pBBmarkieren->setObjectName("pBBmarkieren");
    pBBmarkieren->setAutoDefault(false);
    static_cast<QHBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout())->insertWidget(0, pBBmarkieren);
    connect(pBBmarkieren, &QPushButton::clicked, this, [this] { pBBmarkierenClick(); });
    resize(560, 470);
    FormCreate();
}

void TpFrmDokuAllEinlesen::FormCreate() {
    // place_ picks the captions: 1 gives T_677 with T_678 in the title, other values use T_581 for
    // both.
    SetLabels(place_ == 1 ? "T_677" : "T_581");
    setWindowTitle(QText("T_1") + QText(place_ == 1 ? "T_678" : "T_581"));
    pEPath->setToolTip(QText("H_223"));
    pSBBrowse->setToolTip(QText("H_222"));
    pLMDCLBox1->setToolTip(QText("H_224"));
    pBBmarkieren->setToolTip(QText("H_225"));
    pBBmarkieren->setText(QText("T_1106"));
    // The tag says what the next click does: 0 marks all entries, 1 unmarks them.
    pBBmarkieren->setProperty("tag", 0);
    pBBok->setToolTip(QText("H_226"));
    pBBzurueck->setToolTip(QText("H_210"));
    pEPath->clear();
}

void TpFrmDokuAllEinlesen::BrowseClick() {
    BrowseOpen("Sicherung RUDUD (*sicA_*.zip);;Alle Dateien (*.*)");
    const std::string chosen = PathText();
    if (!chosen.empty()) {
        JoxFiles f;
        f.SetPath(chosen);
        // Remembers the folder as soon as an archive is chosen, whether or not its index turns out
        // to be readable.
        JoxAppData().WriteString("Rudud", "SichDokuPfad", true, f.Directory());
        LoadIndex(chosen);
    }
    // Setting the tag back to 0 makes the handler below mark instead of unmark, so a newly loaded
    // list starts with all entries checked.
    pBBmarkieren->setProperty("tag", 0);
    pBBmarkierenClick();
}

// Reads into a local vector and replaces sections_ and the list together once the read has
// succeeded. Row i of the list therefore stands for sections_[i], which pBBokClick relies on.
void TpFrmDokuAllEinlesen::LoadIndex(const std::string& archive) {
    std::vector<std::string> sections;
    const Outcome out = docarchive::ReadArchiveIndex(archive, sections);
    if (ReportUnreadable(out)) return;  // the list keeps what it showed
    pLMDCLBox1->clear();
    sections_ = sections;
    // The captions are looked up in the index file in the temp folder, so this has to come after
    // the archive was read.
    const std::string index = JoxPfade().TempPath() + "\\" + docarchive::kIndexName;
    for (const std::string& s : sections_) {
        auto* item = new QListWidgetItem(QString::fromStdString(docarchive::ListCaption(index, s)), pLMDCLBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A list item shows no check box until a check state has been set; the checkable flag
        // alone is not enough.
        item->setCheckState(Qt::Unchecked);
    }
}

// Switches between marking and unmarking: with tag 0 all entries become checked, the tag turns to
// 1 and the caption to T_1326; the next click reverses all three.
void TpFrmDokuAllEinlesen::pBBmarkierenClick() {
    const bool mark = pBBmarkieren->property("tag").toInt() == 0;
    pBBmarkieren->setProperty("tag", mark ? 1 : 0);
    pBBmarkieren->setText(QText(mark ? "T_1326" : "T_1106"));
    for (const char* key : {"T_1326", "T_1106"})  // room for both captions
        pBBmarkieren->setMinimumWidth(
            std::max(pBBmarkieren->minimumWidth(), pBBmarkieren->fontMetrics().horizontalAdvance(QText(key)) + 24));
    for (int i = 0; i < pLMDCLBox1->count(); ++i) pLMDCLBox1->item(i)->setCheckState(mark ? Qt::Checked : Qt::Unchecked);
}

void TpFrmDokuAllEinlesen::pBBokClick() {
    if (PathText().empty()) {
        TellKey(kInformation, "T_209");
        return;
    }
    std::vector<std::string> chosen;
    // Translates checked rows into index sections by position. The second bound keeps the access
    // inside sections_ should the list ever be longer.
    for (int i = 0; i < pLMDCLBox1->count() && i < static_cast<int>(sections_.size()); ++i)
        if (pLMDCLBox1->item(i)->checkState() == Qt::Checked) chosen.push_back(sections_[static_cast<std::size_t>(i)]);
    if (chosen.empty()) {
        TellKey(kInformation, "T_1327");
        return;
    }
    ShowBusy(true);
    BeginRun();
    docarchive::RestoreHooks hooks;
    hooks.progress = RunProgress();
    // Called from within RestoreDocuments, so the question appears while the run is still open.
    // Only a clear yes returns true.
    hooks.askNewAlias = [this](const std::string&) { return AskNoFirst(this, IniTexte::Text("T_1549")) == JoxMessage::kYes; };
    const docarchive::DocRestoreResult r = docarchive::RestoreDocuments(PathText(), chosen, hooks);
    EndRun();
    ShowBusy(false);
    // An unreadable archive and a target that can't be created both end here with the open folder
    // unchanged and the dialog still open, so another archive can be chosen.
    if (ReportUnreadable(r.outcome)) return;
    if (r.outcome.status == Status::CannotCreate) {
        TellKey(kError, "T_2750");
        return;
    }
    ReportFailures(r.outcome, false, kInformation);
    // Stands ahead of the r.error check so that the temporary files are removed in that case as
    // well.
    TempDateien_loeschen();
    if (!r.error.empty()) {  // an amount that is no number: the documents before it are in
        Tell(kError, r.error);
        return;
    }
    // The three folder fields of the open document, this one and the two set after the message,
    // must change together, or they would name different projects. The error returns above leave
    // all three alone.
    Dokument().aAliasOrdner = r.tempAlias;
    Tell(kInformation, IniTexte::Text("T_225") + "\n" + IniTexte::Text("T_975") + "\n\n" + docarchive::kTempProject +
                           " / " + docarchive::kTempProjectName);
    pLMDCLBox1->clear();
    pEPath->clear();
    Dokument().aKBezOrdner = docarchive::kTempProject;
    Dokument().aBezOrdner = docarchive::kTempProjectName;
    accept();
}

// --- full backup -----------------------------------------------------------------------------

TpFrmSichVoll::TpFrmSichVoll(QWidget* owner) : TpFrmArchiveRun(owner, FullBackupSetup()) {
    // The labels are children of this panel and the panel is a child of the form, so Qt deletes
    // them all with the dialog.
    auto* notice = new QWidget(this);
    notice->setObjectName("LMDPanelFill1");
    auto* box = new QVBoxLayout(notice);
    pLEmpfehlung = new QLabel(notice);
    pL100Fr = new QLabel(notice);
    pLEmpfehlen = new QLabel(notice);
    for (QLabel* l : {pLEmpfehlung, pL100Fr, pLEmpfehlen}) {
        l->setWordWrap(true);
        box->addWidget(l);
    }
    pLEmpfehlung->setObjectName("pLEmpfehlung");
    pL100Fr->setObjectName("pL100Fr");
    pLEmpfehlen->setObjectName("pLEmpfehlen");
    // Three items stay below: the progress bar and the two under it. The notice thus sits directly
    // above the bar.
    InsertBeforeButtons(this, notice, 3);
    pLPath->setObjectName("pLnach");
    resize(624, 330);
    FormCreate();
}

void TpFrmSichVoll::FormCreate() {
    SetLabels("T_553");
    setWindowTitle(QText("T_554"));
    pLTitel->setText(QText("T_553") + "  (" + QString::fromStdString(Tenant().aMandant) + ")");
    pEPath->setToolTip(QText("H_6.1"));
    pSBBrowse->setToolTip(QText("H_6.2"));
    pBBok->setToolTip(QText("H_6.3"));
    pLEmpfehlung->setText(QText("T_2686"));
    pL100Fr->setText(QText("T_2687"));
    pLEmpfehlen->setText(QText("T_2688"));
    SetPathText(Zieldatei_vorschlagen());
}

// Starts from the folder pBBokClick stored under "VollSichOrdner", and adds the tenant and the
// current time to the proposal.
std::string TpFrmSichVoll::Zieldatei_vorschlagen() const {
    return docarchive::ProposeFullBackup(JoxAppData().ReadString("Rudud", "VollSichOrdner", ""), Tenant().aMandant, Now());
}

void TpFrmSichVoll::BrowseClick() {
    // An emptied field is filled with a fresh proposal first, so the save dialog has a file name
    // to offer.
    if (PathText().empty()) SetPathText(Zieldatei_vorschlagen());
    JoxFiles f;
    f.SetPath(PathText());
    BrowseSave("Save-Dateien (*.zip)", f.BaseName() + ".zip");
}

void TpFrmSichVoll::pBBokClick() {
    std::string path = PathText();
    if (path.empty()) {
        TellKey(kInformation, "T_202");
        pEPath->setFocus();
        return;
    }
    // Demands a drive letter: in "d:\sic.zip" the colon is at index 1 and the path passes, while
    // "\\host\sic.zip" has no colon and is refused. It also guarantees that path[0] exists for the
    // comparison below.
    if (path.find(':') != 1) {
        TellKey(kInformation, "T_1472");
        pEPath->setFocus();
        return;
    }
    const std::string windows = os::windowsFolder();
    // Asks before a backup goes onto the drive that holds Windows. With target "C:\sic.zip" and
    // Windows in "c:\windows" both letters become C and the question appears; without a known
    // Windows folder it is skipped. The casts are needed because toupper is undefined for negative
    // char values.
    if (!windows.empty() && std::toupper(static_cast<unsigned char>(path[0])) ==
                                std::toupper(static_cast<unsigned char>(windows[0]))) {
        if (Ask("T_1210") != JoxMessage::kYes) {
            pEPath->setFocus();
            return;
        }
    }
    path = JoxStrings::NormalizePath(path, 0);
    SetPathText(path);
    JoxAppData settings;
    // Stored before the run, so the folder is proposed again even if the run is stopped or the
    // archive can't be created.
    settings.WriteString("Rudud", "VollSichOrdner", true, docarchive::FolderOfPath(path));
    BeginRun();
    const Outcome out = docarchive::BackupFull(path, JoxPfade().DataPath(), ActiveSettingsFile(),
                                               Tenant().CloudModus ? kCloudFolder : "", RunProgress());
    const bool cancelled = cancel_;
    EndRun();
    if (out.status == Status::CannotCreate) {
        // A run the user stopped ends without an error message. In both cases the dialog stays
        // open for another try.
        if (!cancelled) Tell(kInformation, IniTexte::Text("T_205") + " open Archiv");
        return;
    }
    if (!out.failures.empty()) {
        ReportFailures(out, false, kError);
        // When files failed, the remembered folder goes back to c:/, so the next proposal no
        // longer starts from this target.
        settings.WriteString("Rudud", "VollSichOrdner", true, "c:/");
    }
    pLMDProgressFill1->setValue(100);
    TellKey(kInformation, "T_204");
    accept();
}

// QDialog routes accept, reject and the close box through done(), so this one override catches
// every way out. During a run it just asks for the stop and keeps the dialog open, because the
// docarchive call still uses its widgets.
void TpFrmSichVoll::done(int result) {
    if (running_) {  // the window's close box during a run stops it first
        cancel_ = true;
        return;
    }
    // dd.mm.yyyy takes ten characters plus the terminator, which fits in 16.
    char today[16];
    const std::tm now = Now();
    std::strftime(today, sizeof today, "%d.%m.%Y", &now);
    JoxAppData().WriteString("Rudud", "Sicherung", true, today);
    TpFrmArchiveRun::done(result);
}

// --- full restore ----------------------------------------------------------------------------

TpFrmEinlVoll::TpFrmEinlVoll(QWidget* owner) : TpFrmArchiveRun(owner, FullRestoreSetup()) {
    pLLetzteVollsich = new QLabel(this);
    pLLetzteVollsich->setObjectName("pLLetzteVollsich");
    pLLetzteVollsich->setAlignment(Qt::AlignCenter);
    InsertBeforeButtons(this, pLLetzteVollsich, 3);
    pLPath->setObjectName("pLnach");
    FormCreate();
}

void TpFrmEinlVoll::FormCreate() {
    // Stays 0 on every way out except a restore that ran to its end, where pBBokClick sets it to
    // 1.
    DialogOk = 0;
    SetLabels("T_556");
    setWindowTitle(QText("T_555"));
    pEPath->clear();
    pLLetzteVollsich->clear();
    // Written by pBBokClick after a restore. If nothing is stored yet, the label stays blank.
    const std::string last = JoxAppData().ReadString("Aktiv", "EingeleseneVollsich", "");
    if (!last.empty())
        pLLetzteVollsich->setText(QString::fromStdString(
            JoxStrings::NormalizePath(IniTexte::Text("T_2322") + ":  " + last, 0)));
}

void TpFrmEinlVoll::BrowseClick() { BrowseOpen("*.zip (*.zip);;*.* (*.*)"); }

void TpFrmEinlVoll::pBBokClick() {
    if (PathText().empty()) {
        TellKey(kInformation, "T_209");
        pEPath->setFocus();
        return;
    }
    // Asked before anything is touched; without a yes the data stays as it is.
    if (AskNoFirst(this, IniTexte::Text("T_3130")) != JoxMessage::kYes) return;
    // Read once and used for the data, the settings and the remembered name, so all three refer to
    // the same archive.
    const std::string archive = JoxStrings::NormalizePath(PathText(), 0);
    ShowBusy(true);
    BeginRun();
    const Outcome out = docarchive::RestoreFull(archive, JoxPfade().DataPath(), RunProgress());
    EndRun();
    ShowBusy(false);
    // A missing or broken archive changes nothing: no restart needed.
    if (ReportUnreadable(out)) return;
    ReportFailures(out, false, kError);
    // The settings are a separate step with a question of their own: a no keeps the active
    // settings file although the data has already been replaced.
    if (AskNoFirst(this, IniTexte::Text("T_1058")) == JoxMessage::kYes) {
        const Outcome settings = docarchive::RestoreFullSettings(archive, ActiveSettingsFile());
        ReportFailures(settings, false, kError);
    }
    // Which archive was read last, shown at the next restore.
    JoxAppData().WriteString("Aktiv", "EingeleseneVollsich", true, archive);
    TellKey(kInformation, "T_767");
    // Set before accept(), so that it is in place when the dialog returns to its caller.
    DialogOk = 1;
    accept();
}

// --- yearly archive ---------------------------------------------------------------------------

TpFrmSichernJahrgang::TpFrmSichernJahrgang(QWidget* owner) : TpFrmArchiveRun(owner, YearSetup()) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QText("T_2072"), this);
    label->setObjectName("pLJahr");
    pCBoxJahr = new QComboBox(this);
    pCBoxJahr->setObjectName("pCBoxJahr");
    // Editable, so a year can also be typed that is not among those the index offers.
    pCBoxJahr->setEditable(true);
    pCBoxJahr->setMaxVisibleItems(18);
    row->addWidget(label);
    row->addWidget(pCBoxJahr, 1);
    // Index 1 puts the year row below the frame's first layout item; the layout takes ownership of
    // the row.
    static_cast<QVBoxLayout*>(layout())->insertLayout(1, row);
    pAdvSmPanel = new QLabel(this);
    pAdvSmPanel->setObjectName("pAdvSmPanel");
    pAdvSmPanel->setAlignment(Qt::AlignCenter);
    pAdvSmPanel->setVisible(false);
    InsertBeforeButtons(this, pAdvSmPanel, 3);
    pLPath->setObjectName("pLnach");
    // A name made for another year no longer fits.
    connect(pCBoxJahr, &QComboBox::currentTextChanged, this, [this] { pEPath->clear(); });
    FormCreate();
}

void TpFrmSichernJahrgang::FormCreate() {
    SetLabels("T_2070");
    setWindowTitle(QText("T_2071"));
    pCBoxJahr->clear();
    // Fills the list with the years found in the index and preselects the first. Each change of
    // the text also clears the path through the connection made in the constructor, which
    // therefore does no harm here.
    for (const std::string& y : docarchive::IndexYears()) pCBoxJahr->addItem(QString::fromStdString(y));
    if (pCBoxJahr->count() > 0) pCBoxJahr->setCurrentIndex(0);
    pEPath->clear();
}

void TpFrmSichernJahrgang::Zieldatei_vorschlagen() {
    SetPathText(docarchive::ProposeYearArchive(pCBoxJahr->currentText().toStdString(), Now()));
}

void TpFrmSichernJahrgang::BrowseClick() {
    // Makes a new proposal on each browse, replacing what the field held, so the name fits the
    // year now selected.
    Zieldatei_vorschlagen();
    BrowseSave("SaveJahresDateien (*.zip)", PathText());
}

namespace {
// Whether the index row of the open document falls in the year's archive: its invoice date lies in
// the year, compared as the run compares it.
bool OffenesDokumentImJahr(const std::string& year) {
    std::string fakdat;
    bool found = false;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CreateTable(14);
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        // Alias and group together identify the row. Both are bound as parameters, so quotes in a
        // name can't break the statement.
        ds.setCommandText("SELECT DK_FAKDAT FROM JoxTable WHERE DK_ALIASDOKU = :ALIAS AND DK_GRUPPE = :GRUPPE");
        ds.setParam("ALIAS", Dokument().aAliasDoku);
        ds.setParam("GRUPPE", Dokument().aKBezOrdner);
        if (ds.open() && !ds.eof()) {
            found = true;
            fakdat = ds.fieldByName("DK_FAKDAT").asString();
        }
        ds.close();
    }
    // Reached whether or not the connection succeeded. The dataset comes from a static function
    // and is not local, so it is closed before the database is and left free for later use.
    TpSQLitefrm::CloseDataBase();
    // Dates stored as yyyy.mm.dd sort as text in calendar order. For "2021", "2021.07.15" lies
    // between "2021.01.01" and "2021.12.31" and counts, "2022.01.01" does not. A missing row or an
    // empty date gives false.
    return found && fakdat >= year + ".01.01" && fakdat <= year + ".12.31";
}
}  // namespace

void TpFrmSichernJahrgang::pBBokClick() {
    JoxFiles f;
    f.SetPath(PathText());
    // Checked first, so that a target folder that can't be written to stops the job before the
    // open document is stored or left. A path without a folder part is tested as "\".
    if (!JoxFiles().IsWritable(f.Directory().empty() ? "\\" : f.Directory())) {
        TellKey(kError, "T_1544");
        return;
    }
    // The open document goes into the archive as the window shows it: stored first, as every way
    // out of it stores it; a value refused there stops the archive with the value on screen.
    DocumentWindow* window = CurrentDocumentWindow();
    if (window && !window->LeaveDocument(false)) return;
    const std::string year = pCBoxJahr->currentText().toStdString();
    // A document of the year is left before the run takes it, as "Ordner" leaves it: its in-use
    // mark released and every window opened for it closed, the window showing no document.
    const Dokumentfenster* offen = OffeneDokumentfenster();
    // Comes after the store above, because OffenesDokumentImJahr judges the date in the index and
    // not the one on screen. A document of another year stays open.
    if (window && offen && offen->offen() && OffenesDokumentImJahr(year)) {
        // If the document can't be left, the archive is not started.
        if (!window->LeaveDocument(true)) return;
        if (QTabWidget* pages = window->DocumentPages()) pages->hide();
        window->ShowProjectBar(false);
        window->ShowWorkReportPrint(false);
    }
    pAdvSmPanel->setText(QText("T_3011"));
    pAdvSmPanel->setVisible(true);
    BeginRun();
    const docarchive::YearResult r = docarchive::ArchiveYear(JoxStrings::NormalizePath(PathText(), 0), year, RunProgress());
    EndRun();
    pAdvSmPanel->setVisible(false);
    if (r.outcome.status != Status::Done) {  // nothing was removed
        TellKey(kError, "T_2750");
        return;
    }
    ReportFailures(r.outcome, false, kError);
    // Rows the result reports as kept are listed one per line as group / kbez (alias). This is a
    // warning, not a failure: the closing message still follows.
    if (!r.kept.empty()) {
        std::string text = IniTexte::Text("T_JAHR01");
        for (const dokuindex::IndexRow& row : r.kept) text += "\n" + row.gruppe + " / " + row.kbez + " (" + row.aliasdoku + ")";
        Tell(kWarning, text);
    }
    TellKey(kInformation, "T_2075");
    accept();
}

// --- reading a yearly archive back ------------------------------------------------------------

TpFrmEinlesenJahrgang::TpFrmEinlesenJahrgang(QWidget* owner) : TpFrmArchiveRun(owner, YearRestoreSetup()) {
    pEPath->setObjectName("pLMDLFileOpenEdit");
    pAdvSGDokuEinlesen = new QTableWidget(this);
    pAdvSGDokuEinlesen->setObjectName("pAdvSGDokuEinlesen");
    pAdvSGDokuEinlesen->setSelectionBehavior(QAbstractItemView::SelectRows);
    pAdvSGDokuEinlesen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pAdvSGDokuEinlesen->verticalHeader()->setVisible(false);
    pAdvSGDokuEinlesen->verticalHeader()->setDefaultSectionSize(18);
    // Goes above the progress bar with one item between them, and takes the free height.
    InsertBeforeButtons(this, pAdvSGDokuEinlesen, 4, 1);
    pBBalle = new QPushButton(this);
    pBBalle->setObjectName("pBBalle");
    pBBalle->setAutoDefault(false);
    static_cast<QHBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout())->insertWidget(0, pBBalle);
    connect(pBBalle, &QPushButton::clicked, this, [this] { pBBalleClick(); });
    pAdvSmPanel = new QLabel(this);
    pAdvSmPanel->setObjectName("pAdvSmPanel");
    pAdvSmPanel->setVisible(false);
    InsertBeforeButtons(this, pAdvSmPanel, 3);
    // A click on a row toggles its mark.
    connect(pAdvSGDokuEinlesen, &QTableWidget::cellClicked, this, [this](int row, int) {
        // The table has more rows than entries. A cell never filled returns a null item, and rows
        // from listedRows_ on belong to no entry, so clicks there do nothing.
        if (QTableWidgetItem* mark = pAdvSGDokuEinlesen->item(row, 3); mark && row < listedRows_)
            mark->setCheckState(mark->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    // Enter in the path field lists a typed archive just as BrowseClick does for a chosen one.
    connect(pEPath, &QLineEdit::returnPressed, this, [this] {
        if (PathText().empty())
            TellKey(kError, "T_2086");
        else
            Logfile_anzeigen();
    });
    resize(980, 520);
    FormCreate();
}

void TpFrmEinlesenJahrgang::FormCreate() {
    SetLabels("T_2083");
    setWindowTitle(QText("T_1"));
    pLPath->setText(QText("T_2084"));
    pBBalle->setText(QText("T_1106"));
    pLMDProgressFill1->setValue(0);
    // clear() removes the column headers along with the cells, which is why Spaltentitel_setzen
    // runs at the end.
    pAdvSGDokuEinlesen->clear();
    pAdvSGDokuEinlesen->setColumnCount(9);
    pAdvSGDokuEinlesen->setRowCount(50);
    // Eight widths for nine columns: the last one, column 8, is hidden and needs none.
    const int widths[] = {18, 100, 240, 20, 100, 240, 82, 110};
    for (int c = 0; c < 8; ++c) pAdvSGDokuEinlesen->setColumnWidth(c, widths[c]);
    Spaltentitel_setzen();
}

// The keys must match the nine columns, and an empty key gives a blank header. Column 8 carries
// the document alias, hidden from the user but read by pBBokClick.
void TpFrmEinlesenJahrgang::Spaltentitel_setzen() {
    const char* keys[] = {"", "T_172", "T_10", "", "T_259", "T_172", "T_645", "T_468", ""};
    QStringList headers;
    for (const char* k : keys) headers << (*k ? QText(k) : QString());
    pAdvSGDokuEinlesen->setHorizontalHeaderLabels(headers);
    pAdvSGDokuEinlesen->setColumnHidden(8, true);
}

void TpFrmEinlesenJahrgang::BrowseClick() {
    BrowseOpen("Jahressicherung (RududDokusJahr*.zip);;Alle (*.*)");
    if (PathText().empty()) {
        TellKey(kError, "T_2086");
        pEPath->setFocus();
        return;
    }
    Logfile_anzeigen();
}

void TpFrmEinlesenJahrgang::Logfile_anzeigen() {
    pAdvSmPanel->setText(QText("T_1542"));
    pAdvSmPanel->setVisible(true);
    // Lets the notice be painted before the read blocks the window.
    QApplication::processEvents();
    std::vector<docarchive::YearEntry> listed;
    const std::string archive = JoxStrings::NormalizePath(PathText(), 0);
    const Outcome out = docarchive::ReadYearIndex(archive, listed);
    pAdvSmPanel->setVisible(false);
    // On an unreadable archive the table, listedRows_ and listedArchive_ all keep their earlier
    // values and so still fit each other.
    if (ReportUnreadable(out)) return;
    pAdvSGDokuEinlesen->clearContents();
    // Leaves blank rows under the entries: 30 entries give 80 rows, of which the first 30 are
    // filled. Code that walks the entries must therefore stop at listedRows_ and not at
    // rowCount().
    pAdvSGDokuEinlesen->setRowCount(static_cast<int>(listed.size()) * 2 + 20);
    listedRows_ = static_cast<int>(listed.size());
    // The restore reads this archive and not the path field, so editing the path after listing
    // can't pair the marks with another file.
    listedArchive_ = archive;
    for (int r = 0; r < listedRows_; ++r) {
        const docarchive::YearEntry& e = listed[static_cast<std::size_t>(r)];
        auto cell = [&](int c, const std::string& text) {
            pAdvSGDokuEinlesen->setItem(r, c, new QTableWidgetItem(QString::fromStdString(text)));
        };
        cell(1, e.group);
        cell(2, e.groupName);
        auto* mark = new QTableWidgetItem;
        mark->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        mark->setCheckState(Qt::Unchecked);
        pAdvSGDokuEinlesen->setItem(r, 3, mark);
        cell(4, e.kbez);
        cell(5, e.bez);
        // "yyyy.mm.dd" shown day first; an empty date as the index's empty day.
        const std::string d = e.fakdat.size() >= 10 ? e.fakdat.substr(8, 2) + "." + e.fakdat.substr(5, 2) + "." + e.fakdat.substr(0, 4)
                                                    : std::string("01.01.1900");
        cell(6, d);
        auto* amount = new QTableWidgetItem(QLocale(QLocale::German, QLocale::Switzerland).toString(e.amount, 'f', 2));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pAdvSGDokuEinlesen->setItem(r, 7, amount);
        // The key for the restore: pBBokClick collects the aliases of the marked rows from this
        // hidden column.
        cell(8, e.alias);
    }
    // The new rows are unmarked, so the caption has to return to the one pBBalleClick reads as
    // "mark all".
    pBBalle->setText(QText("T_1106"));
}

void TpFrmEinlesenJahrgang::pBBalleClick() {
    // The caption itself is the state: T_1106 means that the next click marks all rows. Code that
    // resets the marks must reset the caption too.
    const bool mark = pBBalle->text() == QText("T_1106");
    for (int r = 0; r < listedRows_; ++r)
        if (QTableWidgetItem* m = pAdvSGDokuEinlesen->item(r, 3)) m->setCheckState(mark ? Qt::Checked : Qt::Unchecked);
    pBBalle->setText(QText(mark ? "T_1326" : "T_1106"));
}

void TpFrmEinlesenJahrgang::pBBokClick() {
    pLMDProgressFill1->setValue(0);
    if (AskNoFirst(this, IniTexte::Text("T_3130")) != JoxMessage::kYes) return;
    if (listedArchive_.empty()) {  // nothing listed: nothing to read
        TellKey(kError, "T_2086");
        return;
    }
    std::vector<std::string> chosen;
    for (int r = 0; r < listedRows_; ++r)
        if (QTableWidgetItem* m = pAdvSGDokuEinlesen->item(r, 3); m && m->checkState() == Qt::Checked)
            chosen.push_back(pAdvSGDokuEinlesen->item(r, 8)->text().toStdString());
    pAdvSmPanel->setText(QText("T_3011"));
    pAdvSmPanel->setVisible(true);
    BeginRun();
    int restored = 0;
    // With nothing marked, RestoreYear is not called and a default Outcome goes through the same
    // checks below.
    const Outcome out = chosen.empty() ? Outcome{} : docarchive::RestoreYear(listedArchive_, chosen, restored, RunProgress());
    EndRun();
    pAdvSmPanel->setVisible(false);
    if (ReportUnreadable(out)) return;
    ReportFailures(out, false, kError);
    // Marks and caption are reset together, which keeps pBBalleClick in step with the table.
    for (int r = 0; r < listedRows_; ++r)
        if (QTableWidgetItem* m = pAdvSGDokuEinlesen->item(r, 3)) m->setCheckState(Qt::Unchecked);
    pBBalle->setText(QText("T_1106"));
    TellKey(kInformation, "T_2088");
    accept();
}

void TpFrmEinlesenJahrgang::done(int result) {
    // As in the full backup, closing during a run only requests the stop. The setting below is
    // written once the dialog really closes, with or without a restore.
    if (running_) {
        cancel_ = true;
        return;
    }
    JoxAppData().WriteInteger("EinlesenJahrgang", "verlassen", true, 1);
    TpFrmArchiveRun::done(result);
}
