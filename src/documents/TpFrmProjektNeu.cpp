/*
 * Creates projects and renames them, keeping three things in step: the project row, the folder
 * under Dokumente and the current project in Dokument(). The two dialogs gather a short name and a
 * designation and hand them to CreateProject or ChangeProject, whose Outcome comes back as
 * success, a message key and the field to correct, which ShowOutcome presents. Database work runs
 * over the one connection of TpSQLitefrm, so a helper that opens and closes it must finish before
 * its caller opens it. Showing a dialog sets ProjektZurueck to 1, and input that passes the checks
 * sets it to 0.
 */
#include "documents/TpFrmProjektNeu.h"
#include "documents/OpenDocument.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/DocumentDialogs.h"
#include "documents/DokuAlias.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundationui/CaptionButtons.h"
#include "platform/os/Paths.h"
#include "platform/widgets/FormSize.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace projekte {
namespace {

// A project alias is a document alias's kind of number: the time now as a day count.
std::string Candidate() { return dokualias::AliasOfDayCount(dokualias::NowDayCount()); }

// Works byte by byte, so UTF-8 text stays intact as long as both characters are ASCII.
std::string Replace(std::string s, char from, char to) {
    for (char& c : s)
        if (c == from) c = to;
    return s;
}

// The result keeps the application's own path form; it has to go through os::toHostPath before
// std::filesystem may use it.
std::string DocumentsFolder() { return JoxStrings::NormalizePath(JoxPfade().DataPath() + "\\Dokumente"); }

// Folder names are compared as Windows does, without regard to letter case.
bool SameFolderName(const std::string& a, const std::string& b) {
    // Both names are cleaned first, because the cleaned name is the one the folder gets: two
    // different short names can still meet in one folder. QString compares letters beyond ASCII
    // without case too, so umlauts match.
    return QString::fromStdString(JoxStrings::CleanFileName(a))
               .compare(QString::fromStdString(JoxStrings::CleanFileName(b)), Qt::CaseInsensitive) == 0;
}

// Another project (any alias but exceptAlias) whose folder would be the one of this short name:
// two projects must never share a folder, or deleting one wipes the other's documents.
bool FolderNameTaken(const std::string& kbez, const std::string& exceptAlias) {
    // Opens and closes database 12 itself, so callers ask before they open it for their own work.
    TpSQLitefrm::JoxSqlConnect_DB(12, "", "");
    TpSQLitefrm::CreateTable(12);
    bool taken = false;
    SqlDataSet& d = TpSQLitefrm::dataSet();
    d.close();
    // The rows are compared here and not in a WHERE clause, since the match is on the cleaned
    // folder name, which is not stored in the table.
    d.setCommandText("SELECT PR_KBEZ, PR_ALIASINT FROM JoxTable");
    if (d.open())
        for (; !d.eof() && !taken; d.next())
            taken = d.fieldByName("PR_ALIASINT").asString() != exceptAlias &&
                    SameFolderName(d.fieldByName("PR_KBEZ").asString(), kbez);
    TpSQLitefrm::CloseDataBase();
    return taken;
}

}  // namespace

// Asks the clock for a candidate and looks it up until one has no project row, for at most 5000
// tries. The alias is not reserved: it counts as used once the caller has inserted its row.
std::string Projekt_new_Alias() {
    TpSQLitefrm::JoxSqlConnect_DB(12, "", "");
    TpSQLitefrm::CreateTable(12);
    std::string alias;
    for (int i = 0; i < 5000; ++i) {
        alias = Candidate();
        const bool taken = TpSQLitefrm::SelectRecord("PR_ALIASINT", alias, "JoxTable");
        TpSQLitefrm::dataSet().close();
        if (!taken) break;
    }
    TpSQLitefrm::CloseDataBase();
    return alias;
}

// The insert as plain text for the exchange file. Such a text carries no parameters, so the values
// are embedded as quoted literals. Status and PR_ORDNER are empty, as in the parameterised insert
// of CreateProject; a change to one insert has to be made in the other as well.
std::string CreateProjectStatement(const std::string& kbez, const std::string& bez, const std::string& alias) {
    return "INSERT OR REPLACE INTO JoxTable (PR_KBEZ,PR_BEZ,PR_STATUS,PR_ALIASINT,PR_ORDNER) VALUES (" +
           TpSQLitefrm::QuoteLiteral(kbez) + "," + TpSQLitefrm::QuoteLiteral(bez) + ",''," +
           TpSQLitefrm::QuoteLiteral(alias) + ",'')";
}

// Runs from what can be refused without a trace to what leaves one: the checks, the alias, the
// row, the exchange file, the folder and last the globals. In the Outcome, 1 and 2 name the field
// to correct and 0 names none.
Outcome CreateProject(const std::string& shortName, const std::string& designation) {
    const std::string kbezTyped = JoxStrings::Trim(shortName);
    const std::string bez = JoxStrings::Trim(designation);
    if (kbezTyped.empty()) return {false, "T_313", 1};
    if (bez.empty()) return {false, "T_314", 2};

    // The same short name, or one that gives the same folder, is refused.
    if (FolderNameTaken(kbezTyped, std::string())) return {false, "T_315", 1};

    // Cleared only after the checks, so a refused entry leaves the flag as the dialog set it.
    Browserstand().ProjektZurueck = 0;
    // Fetched before database 12 is opened below, because Projekt_new_Alias closes the connection
    // when it ends.
    const std::string alias = Projekt_new_Alias();
    // The row and the exchange file carry the short name with each apostrophe turned into a space:
    // "O'Neil" is stored as "O Neil".
    const std::string kbez = Replace(kbezTyped, '\'', ' ');

    TpSQLitefrm::JoxSqlConnect_DB(12, "", "");
    TpSQLitefrm::CreateTable(12);
    SqlDataSet& d = TpSQLitefrm::dataSet();
    d.close();
    d.setCommandText(TpSQLitefrm::InsertSqlProjekt());
    d.setParam("PR_ALIASINT", alias);
    d.setParam("PR_KBEZ", kbez);
    d.setParam("PR_BEZ", bez);
    d.setParam("PR_ORDNER", std::string());
    d.setParam("PR_STATUS", std::string());
    if (!d.execSql()) {
        // No row: the user hears of it and no other workstation is told of a project that is not there.
        JoxLogfile::WriteLog("SqLiteXE Error", "InsertSqlProjekt", d.lastError());
        TpSQLitefrm::CloseDataBase();
        return {false, "T_98100", 1};
    }
    TpSQLitefrm::CloseDataBase();
    // Comes after the local insert has succeeded, and uses the same kbez, bez and alias, so the
    // others receive the row that was stored here.
    if (Tenant().CloudModus) JoxPCloud::WriteExchangeFile(CreateProjectStatement(kbez, bez, alias), 12);

    // The project's folder, then a write test in Dokumente.
    const std::string docs = DocumentsFolder();
    const std::string clean = JoxStrings::CleanFileName(kbezTyped);
    // Errors are dropped into ec on purpose, as the check of the test file decides afterwards.
    // Folders that already exist are no error, so it can run twice. A short name that leaves no
    // usable folder name gets no folder of its own.
    auto makeFolders = [&] {
        std::error_code ec;
        fs::create_directories(os::toHostPath(docs), ec);
        if (!clean.empty() && JoxPCloud::IsPlainName(clean)) fs::create_directory(os::toHostPath(docs + "\\" + clean), ec);
    };
    makeFolders();
    const std::string test = docs + "\\Test.jox";
    { std::ofstream(os::toHostPath(test), std::ios::trunc); }
    if (!JoxFiles().Exists(test)) {
        makeFolders();
        if (!JoxFiles().Exists(test)) return {false, "T_2953", 0};
    }
    // Set last, so any failure above leaves the previously chosen project current.
    Dokument().aAliasOrdner = alias;
    Dokument().aKBezOrdner = kbezTyped;
    Dokument().aBezOrdner = bez;
    return {true, "", 0};
}

// Goes through once and turns each pair into one underscore: "a__b" gives "a_b". The result is not
// scanned again, so "a____b" gives "a__b".
std::string CollapseDoubleUnderscores(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '_' && i + 1 < text.size() && text[i + 1] == '_') ++i;
    }
    return out;
}

namespace {
// Changes a to z only; umlauts keep their case, so "ä" and "Ä" count as different in
// ChangeProject's comparison.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}
}  // namespace

// Expects the globals to describe the project before the call: aAliasOrdner finds its row, and
// aKBezOrdner holds the old short name, from which the old folder and the old index group follow.
// oldShown serves only to tell whether the name changed by more than letter case.
Outcome ChangeProject(const std::string& oldShown, const std::string& shortName, const std::string& designation) {
    const std::string kbez = JoxStrings::Trim(shortName);
    const std::string bez = JoxStrings::Trim(designation);
    if (kbez.empty()) return {false, "T_313", 1};
    if (bez.empty()) return {false, "T_314", 2};

    const std::string docs = DocumentsFolder();
    const std::string cleanNew = JoxStrings::CleanFileName(kbez);
    // The project's own alias is left out; otherwise keeping the short name and changing only the
    // designation would be refused as a duplicate.
    if (FolderNameTaken(kbez, Dokument().aAliasOrdner)) return {false, "T_315", 1};
    // A change from "haus" to "Haus" skips this check, since on a file system without regard to
    // case the folder found would be the project's own.
    if (Upper(kbez) != Upper(oldShown)) {
        // The folder the project would move to must be free: the name as typed and the safe
        // name the folder really gets.
        bool taken = false;
        for (const std::string& name : {kbez, cleanNew})
            if (JoxPCloud::IsPlainName(name) && JoxFiles().Exists(docs + "\\" + name)) taken = true;
        if (taken) return {false, "T_315", 1};
    }
    Browserstand().ProjektZurueck = 0;
    // Copied now, because the global takes the new name at the end while the folder, the index
    // update and the exchange file still need the old one.
    const std::string oldKbez = Dokument().aKBezOrdner;

    // The folder first: when it cannot take the new name, nothing is changed at all.
    const std::string cleanOld = JoxStrings::CleanFileName(oldKbez);
    const fs::path base = os::toHostPath(docs);
    const fs::path from = base / cleanOld, to = base / cleanNew;
    bool renamed = false;
    if (cleanOld != cleanNew && JoxPCloud::IsPlainName(cleanOld) && !JoxPCloud::IsPlainName(cleanNew)) {
        // A name no folder can take ("..") would leave the project's documents behind in the old one.
        std::error_code ec;
        // Without an old folder there are no documents to leave behind, so the change goes on with
        // the rows alone.
        if (fs::exists(from, ec)) {
            Browserstand().ProjektZurueck = 1;
            return {false, "T_3965", 1};
        }
    }
    if (cleanOld != cleanNew && JoxPCloud::IsPlainName(cleanOld) && JoxPCloud::IsPlainName(cleanNew)) {
        std::error_code ec;
        // A project whose folder does not exist needs no rename and is no failure; renamed then
        // stays false.
        if (fs::exists(from, ec)) {
            // The second attempt comes half a second later, which gets past a short lock, such as
            // a program just closing a file in the folder.
            for (int attempt = 0; attempt < 2 && !renamed; ++attempt) {
                if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(500));
                // Built from the Dokumente folder itself, so a change of letter case alone is a real rename.
                if (fs::exists(to, ec) && !fs::equivalent(from, to, ec)) break;
                // A successful rename clears ec, so an error left by the calls before it does not
                // count.
                fs::rename(from, to, ec);
                renamed = !ec;
            }
            // Reached both when another folder holds the new name and when both attempts failed.
            // No row has been touched yet, so returning is enough and only the flag goes back to
            // 1.
            if (!renamed) {
                Browserstand().ProjektZurueck = 1;
                return {false, "T_3965", 1};
            }
        }
    }
    // Gives the folder its old name back when the rows could not be written, so that folder and
    // short name still belong together. It does nothing when no folder was renamed.
    auto undoRename = [&] {
        std::error_code ec;
        if (renamed) fs::rename(to, from, ec);
    };

    // The project row and the index's groups change in one transaction over both files: either
    // both are written or neither, and a failure of either (or of the commit) is told.
    const bool groups = oldKbez != kbez;
    std::optional<std::string> indexFile;
    if (groups) {
        TpSQLitefrm::JoxSqlConnect_DB(14, "", "");  // the index with its table, as every open makes it
        TpSQLitefrm::CreateTable(14);
        // Closed again because database 12 opens on the same connection next; the index then comes
        // back as an attached second file.
        TpSQLitefrm::CloseDataBase();
        indexFile = TpSQLitefrm::DatabasePath(14, "", "");
    }
    TpSQLitefrm::JoxSqlConnect_DB(12, "", "");
    // An open result set could keep a lock on the connection and get in the way of the commit or
    // the DETACH.
    TpSQLitefrm::dataSet().close();
    TpSQLitefrm::query().close();
    db::Connection& c = TpSQLitefrm::connection();
    bool attached = false;
    // From here on each step runs only if the ones before it succeeded, so the first failure skips
    // the rest, the commit included. With groups to change, a missing index path is such a
    // failure.
    bool ok = !groups || (indexFile && (attached = c.exec("ATTACH DATABASE ? AS dokuindex",
                                                           {{1, os::toHostPath(*indexFile).string()}})));
    ok = ok && c.begin();
    // Both files have a table called JoxTable, so the prefixes main and dokuindex decide which one
    // is written.
    ok = ok && c.exec("UPDATE main.JoxTable SET PR_KBEZ = ?, PR_BEZ = ? WHERE PR_ALIASINT = ?",
                      {{1, kbez}, {2, bez}, {3, Dokument().aAliasOrdner}});
    if (groups)
        ok = ok && c.exec("UPDATE dokuindex.JoxTable SET DK_GRUPPE = ? WHERE DK_GRUPPE = ?", {{1, kbez}, {2, oldKbez}});
    ok = ok && c.commit();
    // Read before the rollback and the DETACH, which could replace the message with their own.
    const std::string error = ok ? "" : c.lastError();
    // Asked first, because a failed ATTACH or BEGIN leaves no transaction open, and SQLite ends
    // one by itself after some errors.
    if (!ok && c.inTransaction()) c.rollback();
    // Must follow the commit or rollback: SQLite does not detach a file that a transaction still
    // uses.
    if (attached) c.exec("DETACH DATABASE dokuindex");
    if (!ok) {
        // The user reads it in the own language; the reason goes to the log.
        JoxLogfile::WriteLog("SqLiteXE Error", "ProjektAendern", error);
        TpSQLitefrm::CloseDataBase();
        undoRename();
        Browserstand().ProjektZurueck = 1;
        return {false, "T_98100", 1};
    }
    TpSQLitefrm::CloseDataBase();
    // One statement for each database, 12 for the project row and 14 for the index groups, without
    // the prefixes used above since each is meant for a single file. They are written after the
    // commit, so a change that was rolled back is not passed on.
    if (Tenant().CloudModus) {
        JoxPCloud::WriteExchangeFile("UPDATE JoxTable SET PR_KBEZ = " + TpSQLitefrm::QuoteLiteral(kbez) +
                                         ", PR_BEZ = " + TpSQLitefrm::QuoteLiteral(bez) + " WHERE PR_ALIASINT LIKE " +
                                         TpSQLitefrm::QuoteLiteral(Dokument().aAliasOrdner),
                                     12);
        if (oldKbez != kbez)
            JoxPCloud::WriteExchangeFile("UPDATE JoxTable SET DK_GRUPPE = " + TpSQLitefrm::QuoteLiteral(kbez) +
                                             " WHERE DK_GRUPPE = " + TpSQLitefrm::QuoteLiteral(oldKbez),
                                         14);
    }
    // Changed only on success: after a failure the old name stays here, and another click on OK
    // starts again from the right folder and group.
    Dokument().aKBezOrdner = kbez;
    Dokument().aBezOrdner = bez;
    return {true, "", 0};
}

}  // namespace projekte

// --- the dialogs ---------------------------------------------------------------------------------

namespace {
QString Txt(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }

void Info(QWidget* owner, const std::string& keyOrText, bool isKey, QMessageBox::Icon icon) {
    QMessageBox box(icon, Txt("T_24"), isKey ? Txt(keyOrText.c_str()) : QString::fromStdString(keyOrText),
                    QMessageBox::Ok, owner);
    box.exec();
}

// The common layout of both dialogs. The pointers are passed by reference so that each dialog
// keeps the controls under its own member names; they are set only here, so naming and connecting
// have to follow. The form is the parent of the controls and deletes them.
void BuildForm(QDialog* form, QLabel*& title, QLabel*& l1, QLineEdit*& e1, QLabel*& l2, QLineEdit*& e2,
               QPushButton*& ok, QPushButton*& back) {
    auto* v = new QVBoxLayout(form);
    title = new QLabel(form);
    v->addWidget(title);
    auto* g = new QGridLayout;
    l1 = new QLabel(form);
    e1 = new QLineEdit(form);
    // The limit also cuts text set by the program, not only what is typed.
    e1->setMaxLength(15);
    l2 = new QLabel(form);
    e2 = new QLineEdit(form);
    e2->setMaxLength(50);
    g->addWidget(l1, 0, 0);
    g->addWidget(e1, 0, 1);
    g->addWidget(l2, 1, 0);
    g->addWidget(e2, 1, 1);
    v->addLayout(g);
    v->addStretch(1);
    auto* h = new QHBoxLayout;
    back = new QPushButton(form);
    ok = new QPushButton(form);
    // Buttons in a QDialog are auto-default, so Return in a field would also click one. Switched
    // off, Return does just what the fields' returnPressed connections say.
    ok->setAutoDefault(false);
    back->setAutoDefault(false);
    h->addStretch(1);
    h->addWidget(back);
    h->addWidget(ok);
    v->addLayout(h);
    form->setFixedSize(474, 231);
}

void Name(std::initializer_list<std::pair<QWidget*, const char*>> controls) {
    for (const auto& [w, name] : controls) w->setObjectName(name);
}

// Shows the outcome of a failed check and puts the focus where the user has to correct.
void ShowOutcome(QWidget* owner, const projekte::Outcome& o, QLineEdit* first, QLineEdit* second) {
    // Keys starting with "T_" are looked up as texts; anything else is shown as it stands. An
    // Outcome of {false, "T_314", 2} gives an information box and then puts the focus in the
    // second field.
    if (o.messageKey.rfind("T_", 0) == 0)
        Info(owner, o.messageKey, true,
             o.messageKey == "T_2953" || o.messageKey == "T_98100" ? QMessageBox::Warning : QMessageBox::Information);
    else if (!o.messageKey.empty())
        Info(owner, o.messageKey, false, QMessageBox::Critical);  // a database error, as it came
    // Follows the message box, which is modal, so the focus is set once the user has closed it.
    // With 0 it stays where it was.
    if (o.focusField == 1) first->setFocus();
    if (o.focusField == 2) second->setFocus();
}
}  // namespace

TpFrmProjektNeu::TpFrmProjektNeu(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmProjektNeu");
    pFormSize1 = new widgets::FormSize(this, "pFrmProjektNeu");
    BuildForm(this, pLTitel, pLKBez, pEProjNr, pLBez, pEProjName, pBBProjok, pBBzurueck);
    Name({{pLTitel, "pLTitel"}, {pLKBez, "pLKBez"}, {pEProjNr, "pEProjNr"}, {pLBez, "pLBez"},
          {pEProjName, "pEProjName"}, {pBBProjok, "pBBProjok"}, {pBBzurueck, "pBBzurueck"}});
    connect(pEProjNr, &QLineEdit::textChanged, this, [this] { pEProjNrChange(); });
    connect(pEProjNr, &QLineEdit::returnPressed, this, [this] { pEProjName->setFocus(); });
    connect(pEProjName, &QLineEdit::returnPressed, this, [this] { pBBProjokClick(); });
    connect(pBBProjok, &QPushButton::clicked, this, [this] { pBBProjokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::reject);
    pLMDCaptionButtons1 = captionbuttons::HilfeKnopf(this, 22);
    documentdialogs::PreviewCtrlX(this, QSize(480, 260));
}

// The texts and the flag are set at each showing rather than once in the constructor.
void TpFrmProjektNeu::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TpFrmProjektNeu::FormActivate() {
    JoxLogfile::ShowVideoTopic("GDOK02");
    // Leaving by the back button keeps this 1; CreateProject clears it once the entry is accepted.
    Browserstand().ProjektZurueck = 1;
    setWindowTitle(Txt("T_311"));
    pBBProjok->setText(Txt("T_95"));
    pBBzurueck->setText(Txt("T_7"));
    pLTitel->setText(Txt("T_312"));
    pLKBez->setText(Txt("T_172"));
    pLBez->setText(Txt("T_10"));
    pEProjNr->setToolTip(Txt("H_207"));
    pEProjName->setToolTip(Txt("H_208"));
    pBBProjok->setToolTip(Txt("H_209"));
    pBBzurueck->setToolTip(Txt("H_210"));
}

// setText raises textChanged, so this handler runs again inside itself; the comparison ends that
// once cleaning changes nothing. Text that is already clean is not written back, which leaves the
// cursor where the user is typing.
void TpFrmProjektNeu::pEProjNrChange() {
    const std::string cleaned = JoxStrings::RemoveSpecialChars(pEProjNr->text().toStdString());
    if (QString::fromStdString(cleaned) != pEProjNr->text()) {
        pEProjNr->setText(QString::fromStdString(cleaned));
        pEProjNr->setCursorPosition(pEProjNr->text().size());
    }
}

void TpFrmProjektNeu::pBBProjokClick() {
    // Written back so that the user sees the text that is checked. Setting it runs pEProjNrChange
    // too, which is why the field is read again for CreateProject.
    pEProjNr->setText(QString::fromStdString(JoxStrings::Trim(pEProjNr->text().toStdString())));
    pEProjName->setText(QString::fromStdString(JoxStrings::Trim(pEProjName->text().toStdString())));
    const projekte::Outcome o = projekte::CreateProject(pEProjNr->text().toStdString(), pEProjName->text().toStdString());
    if (o.ok) {
        accept();
        return;
    }
    ShowOutcome(this, o, pEProjNr, pEProjName);
    // By this point the project row is already stored and only the folder test failed, so another
    // click would start creating the project a second time.
    if (o.messageKey == "T_2953") pBBProjok->setEnabled(false);
}

// Puts the old names into the globals, where FormActivate takes the field texts from and
// ChangeProject the old folder name. The alias is not set here: aAliasOrdner must already name the
// same project.
TpFrmProjektAendern::TpFrmProjektAendern(QWidget* owner, const std::string& shortName, const std::string& designation)
    : QDialog(owner) {
    setObjectName("pFrmProjektAendern");
    Dokument().aKBezOrdner = shortName;
    Dokument().aBezOrdner = designation;
    pFormSize1 = new widgets::FormSize(this, "pFrmProjektAendern");
    BuildForm(this, pLTitel, pLKBez, pEKBez, pLBez, pEBez, pBBok, pBBzurueck);
    Name({{pLTitel, "pLTitel"}, {pLKBez, "pLKBez"}, {pEKBez, "pEKBez"}, {pLBez, "pLBez"}, {pEBez, "pEBez"},
          {pBBok, "pBBok"}, {pBBzurueck, "pBBzurueck"}});
    pEKBez->installEventFilter(this);
    connect(pEKBez, &QLineEdit::textChanged, this, [this] { pEKBezChange(); });
    connect(pEKBez, &QLineEdit::returnPressed, this, [this] { pEBez->setFocus(); });
    connect(pEBez, &QLineEdit::returnPressed, this, [this] { pBBokClick(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::reject);
    pLMDCaptionButtons1 = captionbuttons::HilfeKnopf(this, 23);
    documentdialogs::PreviewCtrlX(this, QSize(480, 260));
}

void TpFrmProjektAendern::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

// Runs the clean-up when the short name field loses the focus, then passes the event on, so the
// field still handles it itself.
bool TpFrmProjektAendern::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pEKBez && event->type() == QEvent::FocusOut) pEKBezExit();
    return QDialog::eventFilter(watched, event);
}

void TpFrmProjektAendern::FormActivate() {
    Browserstand().ProjektZurueck = 1;
    JoxLogfile::ShowVideoTopic("GDOK03");
    setWindowTitle(Txt("T_318"));
    pBBok->setText(Txt("T_95"));
    pBBzurueck->setText(Txt("T_7"));
    pLTitel->setText(Txt("T_318"));
    pLKBez->setText(Txt("T_172"));
    pLBez->setText(Txt("T_10"));
    pBBok->setToolTip(Txt("H_209"));
    pBBzurueck->setToolTip(Txt("H_210"));
    pEKBez->setToolTip(Txt("H_207"));
    pEBez->setToolTip(Txt("H_208"));
    // Setting the text runs pEKBezChange, so special characters in a stored name are removed
    // before the user sees it.
    pEKBez->setText(QString::fromStdString(Dokument().aKBezOrdner));
    pEBez->setText(QString::fromStdString(Dokument().aBezOrdner));
    // Read back from the field, not from the global, because cleaning and the limit of 15
    // characters may have altered it. ChangeProject compares the entry with what the user was
    // shown.
    shownShortName_ = pEKBez->text().toStdString();
    pEKBez->setFocus();
}

void TpFrmProjektAendern::pEKBezChange() {
    const std::string cleaned = JoxStrings::RemoveSpecialChars(pEKBez->text().toStdString());
    if (QString::fromStdString(cleaned) != pEKBez->text()) {
        pEKBez->setText(QString::fromStdString(cleaned));
        pEKBez->setCursorPosition(pEKBez->text().size());
    }
}

// Waits until the field is left, so underscores do not vanish under the cursor during typing.
// Return in the designation field confirms only after the focus has left this one.
void TpFrmProjektAendern::pEKBezExit() {
    const std::string collapsed = projekte::CollapseDoubleUnderscores(pEKBez->text().toStdString());
    if (QString::fromStdString(collapsed) != pEKBez->text()) pEKBez->setText(QString::fromStdString(collapsed));
}

void TpFrmProjektAendern::pBBokClick() {
    pEKBez->setText(QString::fromStdString(JoxStrings::Trim(pEKBez->text().toStdString())));
    pEBez->setText(QString::fromStdString(JoxStrings::Trim(pEBez->text().toStdString())));
    // After a failure the dialog stays open and shownShortName_ keeps its first value, so each
    // further attempt is measured against the name shown at the start.
    const projekte::Outcome o =
        projekte::ChangeProject(shownShortName_, pEKBez->text().toStdString(), pEBez->text().toStdString());
    if (o.ok) {
        accept();
        return;
    }
    ShowOutcome(this, o, pEKBez, pEBez);
}
