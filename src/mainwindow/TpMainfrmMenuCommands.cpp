// The main menu's dialog commands, the tenant commands that need more than a dialog, and the small
// handlers of the document editor that the main window itself keeps (change marks, help buttons,
// alignment of the conditions grid, the measurement scroll bar, the work-report header).
#include "foundationui/DialogPlacement.h"
#include "documents/OpenDocument.h"
#include "editor/Basisdaten.h"
#include "mainwindow/CommandLayer.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/TpMainfrm.h"
#include "editor/DocumentPages.h"

#include "conditions/TextbausteinEinfuegen.h"
#include "documents/Services.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/MainGlobals.h"
#include "platform/os/Paths.h"
#include "positions/PosiAktiv.h"
#include "positions/TpPosiGrid.h"
#include "printing/LLWerte.h"
#include "reports/RapportAktiv.h"

#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#include <functional>
#include <string>


namespace {

// What OpenMenuDialog does once the dialog has closed. The two restart values both end the program
// when DialogOk is 1 and differ only in the flag given to QuitForRestart; StatusList reloads the
// list whatever the dialog's result.
enum class After { Nothing, RestartCheck, RestartAfterRestore, StatusList };

using commands::Need;

// One dialog of the menu: the saved values it takes (L left, T top, H height, W width), whether a
// left below 5 then moves it beside the main window, what follows its closing, and what it needs of
// the open document (the backups and every window over the tenant's data store it first, the
// restores leave it); replaces: its OK replaces or removes data or ends the program.
struct MenuDialog {
    // The key of the row: each handler passes this text to OpenMenuDialog, and FindDialog takes
    // the first row that equals it.
    const char* item;
    // The name under which OpenPlacedDialog creates the window; MenuItemsNotBuilt asks HasDialog
    // about the same name.
    const char* formClass;
    const char* formKey;  // "" : no saved place
    // The order of the letters has no meaning: LTHW and LTWH ask for the same four values.
    const char* saved;    // letters of the saved values taken
    bool fallback;
    After after;
    // Not looked at by OpenMenuDialog. It reaches the command layer through MenuDialogCommands, so
    // code that calls a handler directly has to deal with the open document itself, as
    // pTBSicherungClick does.
    Need need;
    bool replaces = false;
    // Rows are filled in field order, so a row that sets this one must also spell out replaces,
    // even when that is false.
    bool windowOnly = true;  // false: its command does more than open the window
};

// One row for each menu item with a dialog of its own. For example, pMMenuGrunddatenKundenart
// restores all four values saved under pFrmAdressTyp, while pMMenuGrunddatenRabattTxt restores
// only left and top and keeps the dialog's size. A row with an empty key also lists no letters. A
// new row needs a handler that passes exactly the same item text.
const MenuDialog kMenuDialogs[] = {
    {"pMMenuStammdatenKataloge", "TpFrmKatVerwaltung", "", "", true, After::Nothing, Need::StoreFirst},
    {"pMMenuStammdatenZUGFeRD", "TpFrmZUGFeRDStamm", "", "", true, After::Nothing, Need::StoreFirst},
    {"pMMenuGrunddatenMwst", "TpFrmMwst", "", "", true, After::Nothing, Need::StoreFirst},
    {"pMMenuGrunddatenWaehrung", "TpFrmWaehrung", "", "", true, After::Nothing, Need::StoreFirst},
    {"pMMenuGrunddatenDokuart", "TpFrmDokTyp2", "", "", false, After::RestartCheck, Need::StoreFirst, true},
    {"pMMenuGrunddatenDokustatus", "TpFrmDokustatus", "", "", true, After::StatusList, Need::StoreFirst},
    {"pMMenuGrunddatenKundenart", "TpFrmAdressTyp", "pFrmAdressTyp", "LTWH", true, After::Nothing, Need::StoreFirst},
    {"pMMenuGrunddatenRabatteMengenrabatt", "TpFrmMengenrabatt", "", "", true, After::Nothing, Need::StoreFirst},
    {"pMMenuGrunddatenRabatteStaffelrabatt", "TpFrmStaffelrabatt", "", "", true, After::Nothing, Need::StoreFirst},
    {"pMMenuGrunddatenRabattTxt", "TpFrmRabatttexte", "pFrmRabatttexte", "LT", true, After::Nothing, Need::StoreFirst},
    {"pMMenuGrunddatenZK", "TpFrmZahlKond", "", "", true, After::Nothing, Need::StoreFirst},
    {"pMMenuVoreinstDoku", "TpFrmVoreinst2", "pFrmVoreinst2", "LTH", true, After::RestartCheck, Need::StoreFirst, true},
    {"pMMenuVoreinstArtikel", "TpFrmArteinstellung", "", "", true, After::Nothing, Need::StoreFirst},
    {"pMMenuVoreinstHauptkat", "TpFrmKatHaupt", "pFrmKatHaupt", "LT", true, After::Nothing, Need::StoreFirst},
    {"pMMenuVoreinstDokuNr", "TpFrmDokuNr", "pFrmDokuNr", "LT", true, After::Nothing, Need::StoreFirst},
    {"pMMenuVoreinstFakNr", "TpFrmFakNummer", "pFrmFakNummer", "LT", true, After::Nothing, Need::StoreFirst},
    {"pMMenuVoreinstRapNr", "TpFrmRapportNr", "pFrmRapportNr", "LT", true, After::Nothing, Need::StoreFirst},
    {"pMMenuVoreinstIhreMwst", "TpFrmMwstNr", "pFrmMwstNr", "LT", true, After::Nothing, Need::StoreFirst},
    {"pMMenuVoreinstEsrWerbung", "TpFrmEsrWerbung2", "pFrmEsrWerbung2", "LT", true, After::Nothing, Need::StoreFirst},
    {"pMMenuVoreinstAdrWebAPI", "TpFrmTelSearchAPI", "", "", true, After::Nothing, Need::Nothing, false, false},  // switches the directory service on first
    {"pMMenuPCWechselAlter", "TpFrmPcWechselSich", "", "", true, After::Nothing, Need::StoreFirst},
    {"pMMenuPCWechselNeuer", "TpFrmPcWechselEinl", "", "", true, After::Nothing, Need::LeaveFirst, true},
    {"pMMenuSicherungVollsicherung", "TpFrmSichVoll", "pFrmSichVoll", "LT", true, After::Nothing, Need::StoreFirst},
    {"pMMenuSicherungAdressen", "TpFrmAdrSicherung", "pFrmAdrSicherung", "LTHW", true, After::Nothing, Need::StoreFirst},
    {"pMMenuSicherungKatAlle", "TpFrmKatAllSichern1", "pFrmKatAllSichern1", "LT", true, After::Nothing, Need::StoreFirst},
    {"pMMenuSicherungBasisdaten", "TpFrmBasisSichern", "pFrmBasisSichern", "LT", false, After::Nothing, Need::StoreFirst},
    {"pMMenuSicherungIniDaten", "TpFrmIniSichern", "pFrmIniSichern", "LT", false, After::Nothing, Need::StoreFirst},
    {"pMMenuSicherungJahrgang", "TpFrmSichernJahrgang", "", "", false, After::Nothing, Need::StoreFirst, true},
    {"pMMenuMandantAendern", "TpFrmMandNameAendern", "", "", true, After::RestartCheck, Need::StoreFirst, true},
    {"pMMenuMandantBewirtschaften", "TpFrmMandEroeffnen", "pFrmMandEroeffnen", "LT", false, After::Nothing, Need::StoreFirst, true},
    {"pMMenuMandantIni", "TpFrmRududDataOrdner", "", "", true, After::Nothing, Need::StoreFirst},
    {"pMMeunEinlesenVollsicherung", "TpFrmEinlVoll", "pFrmEinlVoll", "LT", false, After::RestartAfterRestore, Need::LeaveFirst, true},
    {"pMMenuEinlesenAdressen", "TpFrmAdrEinlesen", "pFrmAdrEinlesen", "LTHW", false, After::Nothing, Need::LeaveFirst, true},
    // The registered form of this class is the menu's: mode 1, no preset text.
    {"pMMenuEinlesenKatAlle", "TpFrmKatAllEinlesen1", "pFrmKatAllEinlesen1", "LT", false, After::Nothing, Need::LeaveFirst, true},
    {"pMMenuEinlesenBasisdaten", "TpFrmBasisEinlesen", "pFrmBasisEinlesen", "LT", false, After::Nothing, Need::LeaveFirst, true},
    {"pMMenuEinlesenIniDaten", "TpFrmIniEinlesen", "pFrmIniEinlesen", "LT", false, After::Nothing, Need::LeaveFirst, true},
    {"pMMenuEinlesenJahrgang", "TpFrmEinlesenJahrgang", "", "", true, After::Nothing, Need::LeaveFirst, true},
};

}  // namespace

// Gives the command layer the name and the rules of each table row, in table order. The other
// fields of a Command keep their defaults; what the item does stays in its Click handler.
std::vector<commands::Command> MenuDialogCommands() {
    std::vector<commands::Command> c;
    for (const MenuDialog& d : kMenuDialogs) {
        commands::Command command;
        command.name = d.item;
        command.need = d.need;
        command.windowOnly = d.windowOnly;
        command.replaces = d.replaces;
        c.push_back(std::move(command));
    }
    return c;
}

// The items whose dialog class HasDialog does not know, in table order; an empty result means that
// every row has its dialog.
std::vector<std::string> TpMainfrm::MenuItemsNotBuilt() {
    std::vector<std::string> items;
    for (const MenuDialog& d : kMenuDialogs)
        if (!HasDialog(d.formClass)) items.push_back(d.item);
    return items;
}

std::vector<std::pair<std::string, std::string>> TpMainfrm::MenuDialogItems() {
    std::vector<std::pair<std::string, std::string>> items;
    for (const MenuDialog& d : kMenuDialogs) items.emplace_back(d.item, d.formClass);
    return items;
}

namespace {

// Since item is a std::string, the comparison is by text and not by address. The result points
// into the constant table, so it stays valid for the whole run; null means that no row has this
// name.
const MenuDialog* FindDialog(const std::string& item) {
    for (const MenuDialog& d : kMenuDialogs)
        if (item == d.item) return &d;
    return nullptr;
}

// Case matters, and an empty list takes nothing: for LTH the letter H gives true and W gives
// false.
bool Takes(const MenuDialog& d, char value) { return std::string(d.saved).find(value) != std::string::npos; }

// The standard opening of a menu dialog; prepare adjusts it after the placing.
void OpenMenuDialog(TpMainfrm& w, const char* item, std::function<void(QDialog*)> prepare = {}) {
    const MenuDialog* d = FindDialog(item);
    // An unknown item opens nothing and reports nothing, so a mistyped name in a handler shows
    // only as a menu item without effect.
    if (!d) return;
    DialogOpening how;
    how.left = Takes(*d, 'L');
    how.top = Takes(*d, 'T');
    how.height = Takes(*d, 'H');
    how.width = Takes(*d, 'W');
    how.fallback = d->fallback;
    how.prepare = std::move(prepare);
    // A flag left from an earlier dialog must not end the program.
    const bool restart = d->after == After::RestartCheck || d->after == After::RestartAfterRestore;
    if (restart) DialogOk = 0;
    // The lines after this one count on the dialog being closed when the call returns: they read
    // the global DialogOk that it leaves behind.
    OpenPlacedDialog(&w, d->formClass, d->formKey, how);
    if (restart && DialogOk == 1) w.QuitForRestart(d->after == After::RestartAfterRestore);
    // Runs after a cancel too, as DialogOk is not asked here.
    if (d->after == After::StatusList) Status_Liste_laden();
}

int ScreenHeight() {
    // The full height of the primary screen, task bar included. Without a screen 768 is assumed,
    // so that callers can go on calculating.
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->size().height() : 768;
}

// Runs a handler on a double click of a control that has no such event of its own.
class DoubleClickFilter : public QObject {
public:
    // The parent owns the filter and deletes it, so whoever installs one with new need not keep
    // the pointer. What run captures must live as long as that parent.
    DoubleClickFilter(QObject* parent, std::function<void()> run) : QObject(parent), run_(std::move(run)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) run_();
        // The double click is passed on after the handler has run, so the control still receives
        // it.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> run_;
};

}  // namespace

// --- file menu --------------------------------------------------------------------------------

void TpMainfrm::pMMenuDateiNeuClick(QObject* sender) { pTBOrdnerClick(sender); }
// New and edit both lead to the project browser that pTBOrdnerClick opens. A refused value or a
// document that cannot be left ends the command before the browser appears.
void TpMainfrm::pMMenuDateiBearbeitenClick(QObject* sender) { pTBOrdnerClick(sender); }
void TpMainfrm::pMMenuDateiBeendenClick(QObject*) { close(); }

void TpMainfrm::pMMenuDateiXLSXClick(QObject*) {
    pLMDStarterUpdata.defaultDir = JoxPfade().ProgramPath();
    pLMDStarterUpdata.program = JoxPfade().ProgramPath() + "\\" + maincommands::kBrisolt;
    // The starter is a member that outlives this call, so parameters from an earlier start are
    // removed.
    pLMDStarterUpdata.parameters.clear();
    StartProgram(pLMDStarterUpdata);
}

// --- master data (the submenu is hidden) ------------------------------------------------------

void TpMainfrm::pMMenuStammdatenKatalogeClick(QObject*) { OpenMenuDialog(*this, "pMMenuStammdatenKataloge"); }
// This item and the text-block item below take the path of their toolbar buttons, which save the
// open document before the dialog opens.
void TpMainfrm::pMMenuStammdatenAdressenClick(QObject* sender) { pTBAdressenClick(sender); }
void TpMainfrm::pMMenuStammdatenTxtBaustClick(QObject* sender) { pTBTextbauClick(sender); }
void TpMainfrm::pMMenuStammdatenZUGFeRDClick(QObject*) { OpenMenuDialog(*this, "pMMenuStammdatenZUGFeRD"); }

// --- basic data -------------------------------------------------------------------------------

void TpMainfrm::pMMenuGrunddatenMwstClick(QObject*) { OpenMenuDialog(*this, "pMMenuGrunddatenMwst"); }
void TpMainfrm::pMMenuGrunddatenWaehrungClick(QObject*) { OpenMenuDialog(*this, "pMMenuGrunddatenWaehrung"); }

void TpMainfrm::pMMenuGrunddatenDokuartClick(QObject*) {
    // Read before the dialog opens and captured by value: the width is 807 with the setting and
    // 570 without, and a change made inside the dialog counts from the next opening.
    const bool multilingual = JoxAppData().ReadBool("Allgemein", "KdMehrsprachig", false);
    OpenMenuDialog(*this, "pMMenuGrunddatenDokuart", [multilingual](QDialog* d) {
        // The editor lays out its grid and buttons for the width itself.
        d->resize(multilingual ? 807 : 570, d->height());
    });
}

void TpMainfrm::pMMenuGrunddatenDokustatusClick(QObject*) { OpenMenuDialog(*this, "pMMenuGrunddatenDokustatus"); }
void TpMainfrm::pMMenuGrunddatenKundenartClick(QObject*) { OpenMenuDialog(*this, "pMMenuGrunddatenKundenart"); }
void TpMainfrm::pMMenuGrunddatenRabatteMengenrabattClick(QObject*) {
    OpenMenuDialog(*this, "pMMenuGrunddatenRabatteMengenrabatt");
}
void TpMainfrm::pMMenuGrunddatenRabatteStaffelrabattClick(QObject*) {
    OpenMenuDialog(*this, "pMMenuGrunddatenRabatteStaffelrabatt");
}
void TpMainfrm::pMMenuGrunddatenRabattTxtClick(QObject*) { OpenMenuDialog(*this, "pMMenuGrunddatenRabattTxt"); }
void TpMainfrm::pMMenuGrunddatenZKClick(QObject*) {
    OpenMenuDialog(*this, "pMMenuGrunddatenZK");
    // The due date of the open document follows its condition as stored now.
    if (!pPProjekt->isHidden()) basisdaten::Ablaufdatum_anzeigen(false);
}

// --- settings ---------------------------------------------------------------------------------

void TpMainfrm::pMMenuVoreinstDokuClick(QObject*) {
    // Leaves 100 pixels of the screen free: 980 on a screen 1080 high, 668 with the fallback of
    // 768. The limit is applied after the placing, so it also cuts down a taller saved height,
    // which this dialog's row restores.
    const int maxHeight = ScreenHeight() - 100;
    OpenMenuDialog(*this, "pMMenuVoreinstDoku", [maxHeight](QDialog* d) { d->setMaximumHeight(maxHeight); });
    // The open document's rows are shown with the values just stored, not those of its opening.
    Hauptlayout().aZahlenFormat = LLWerte().ZahlenFormat();
    // The new number format is already in Hauptlayout when the grid is told of the changed
    // settings, and the quantities are formatted with that same value afterwards. Without an
    // active grid only the notice to it is left out.
    if (TpPosiGrid* g = AktivesPosiGrid()) g->Einstellungen_gespeichert();
    Posi_Mengen_formatieren(Hauptlayout().aZahlenFormat);
}

void TpMainfrm::pMMenuVoreinstIhreFirmaClick(QObject* sender) {
    // The settings editor opens on the company tab.
    JoxAppData settings;
    // Both values have to be stored before the call below, because the dialog opens and closes
    // within it.
    settings.WriteInteger("Voreinst2", "TabSet", true, 2);
    settings.WriteInteger("Voreinst2", "Tab", true, 6);
    pMMenuVoreinstDokuClick(sender);
}

void TpMainfrm::pMMenuVoreinstArtikelClick(QObject*) { OpenMenuDialog(*this, "pMMenuVoreinstArtikel"); }

// The article totals of the conditions tab, at their saved place.
void TpMainfrm::pBBArtikelSummeClick(QObject*) {
    JoxLogfile::ShowVideoTopic("KONDI11");
    OpenPlacedDialog(this, "TpFrmArtikelSumme", "pFrmArtikelSumme", DialogOpening{});
}
void TpMainfrm::pMMenuVoreinstHauptkatClick(QObject*) { OpenMenuDialog(*this, "pMMenuVoreinstHauptkat"); }
void TpMainfrm::pMMenuVoreinstDokuNrClick(QObject*) { OpenMenuDialog(*this, "pMMenuVoreinstDokuNr"); }
void TpMainfrm::pMMenuVoreinstFakNrClick(QObject*) { OpenMenuDialog(*this, "pMMenuVoreinstFakNr"); }
void TpMainfrm::pMMenuVoreinstRapNrClick(QObject*) { OpenMenuDialog(*this, "pMMenuVoreinstRapNr"); }
void TpMainfrm::pMMenuVoreinstIhreMwstClick(QObject*) { OpenMenuDialog(*this, "pMMenuVoreinstIhreMwst"); }
void TpMainfrm::pMMenuVoreinstEsrWerbungClick(QObject*) { OpenMenuDialog(*this, "pMMenuVoreinstEsrWerbung"); }
void TpMainfrm::pMMenuVoreinstAdrSwClick(QObject*) { JoxLogfile::ShowVideoTopic("ADRE03"); }
void TpMainfrm::pMMenuVoreinstMwstSatzClick(QObject*) { JoxLogfile::ShowVideoTopic("MWST02"); }

void TpMainfrm::pMMenuVoreinstAdrWebAPIClick(QObject*) {
    // An action ignores setChecked until it is checkable, hence the order. As a checkable action
    // flips its own mark on every click, the mark is set again here: choosing the item a second
    // time leaves the service on instead of switching it off.
    pMMenuVoreinstAdrWebAPI->setCheckable(true);
    pMMenuVoreinstAdrWebAPI->setChecked(true);
    // Stored before the dialog opens and not taken back afterwards, so the service stays on even
    // if the dialog is cancelled.
    JoxAppData().WriteFloat(kDirectoryServiceName, "aktiv", true, 1.0f);
    pTSAdressen->pBBTwixtel->setText(QString::fromUtf8(kDirectoryServiceName).toLower());
    SetMenuImage(pMMenuVoreinstAdrWebAPI, 21);
    OpenMenuDialog(*this, "pMMenuVoreinstAdrWebAPI");
}

// --- PC move, backups and restores --------------------------------------------------------------

void TpMainfrm::pMMenuPCWechselClick(QObject*) {
    if (TpPosiGrid* g = AktivesPosiGrid()) g->Suche_schliessen();
}
void TpMainfrm::pMMenuPCWechselAlterClick(QObject*) { OpenMenuDialog(*this, "pMMenuPCWechselAlter"); }
void TpMainfrm::pMMenuPCWechselNeuerClick(QObject*) { OpenMenuDialog(*this, "pMMenuPCWechselNeuer"); }
// Also the last step of pTBSicherungClick, which ends the edits and calls LeaveDocument first. It
// passes a null sender, so the sender must not be used here.
void TpMainfrm::pMMenuSicherungVollsicherungClick(QObject*) { OpenMenuDialog(*this, "pMMenuSicherungVollsicherung"); }
void TpMainfrm::pMMenuSicherungAdressenClick(QObject*) { OpenMenuDialog(*this, "pMMenuSicherungAdressen"); }
void TpMainfrm::pMMenuSicherungKatAlleClick(QObject*) { OpenMenuDialog(*this, "pMMenuSicherungKatAlle"); }
void TpMainfrm::pMMenuSicherungBasisdatenClick(QObject*) { OpenMenuDialog(*this, "pMMenuSicherungBasisdaten"); }
void TpMainfrm::pMMenuSicherungIniDatenClick(QObject*) { OpenMenuDialog(*this, "pMMenuSicherungIniDaten"); }
void TpMainfrm::pMMenuSicherungJahrgangClick(QObject*) { OpenMenuDialog(*this, "pMMenuSicherungJahrgang"); }
void TpMainfrm::pMMeunEinlesenVollsicherungClick(QObject*) { OpenMenuDialog(*this, "pMMeunEinlesenVollsicherung"); }
void TpMainfrm::pMMenuEinlesenAdressenClick(QObject*) { OpenMenuDialog(*this, "pMMenuEinlesenAdressen"); }
void TpMainfrm::pMMenuEinlesenKatAlleClick(QObject*) { OpenMenuDialog(*this, "pMMenuEinlesenKatAlle"); }
void TpMainfrm::pMMenuEinlesenBasisdatenClick(QObject*) { OpenMenuDialog(*this, "pMMenuEinlesenBasisdaten"); }
void TpMainfrm::pMMenuEinlesenIniDatenClick(QObject*) { OpenMenuDialog(*this, "pMMenuEinlesenIniDaten"); }
void TpMainfrm::pMMenuEinlesenJahrgangClick(QObject*) { OpenMenuDialog(*this, "pMMenuEinlesenJahrgang"); }
void TpMainfrm::pMMenuEinlesenAbgleichPcPCClick(QObject*) {}

void TpMainfrm::pMMenuSupportSucherungInfosClick(QObject*) {
    QFileDialog dlg(this);
    dlg.setObjectName("pFileOpenDialog1");
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setNameFilter("RududSicherung (*.zip)");
    // An empty folder leaves the dialog's own starting folder.
    const std::string folder = JoxAppData().ReadString("Rudud", "TagSichOrdner", "");
    // The stored folder is converted to a path of the host system before the file dialog gets it.
    if (!folder.empty()) dlg.setDirectory(QString::fromStdString(os::toHostPath(folder).string()));
    // The file chosen is not read back, so the command only lets the user look through the folder.
    // The dialog lives on the stack and must be closed by the time this call returns.
    ShowPlacedDialog(&dlg);
}

void TpMainfrm::pMMenuSupportBetaClick(QObject* sender) {
    // Must be set before the call, as pTBUpdateClick reads it when it builds the updater's
    // parameters. Beta takes precedence over a forced update there and gives "/2 /6101.0.0".
    UpdateBeta = true;
    pTBUpdateClick(sender);
}

// --- tenants -----------------------------------------------------------------------------------

void TpMainfrm::pMMenuMandantAendernClick(QObject*) { OpenMenuDialog(*this, "pMMenuMandantAendern"); }
void TpMainfrm::pMMenuMandantIniClick(QObject*) { OpenMenuDialog(*this, "pMMenuMandantIni"); }

void TpMainfrm::pMMenuMandantBewirtschaftenClick(QObject*) {
    const int answer =
        JoxMessage::Show(767, 1, IniTexte::Text("T_2068", "", 99), x(), y(), width(), height());
    // Any answer other than yes leaves everything as it is; the dialog's row is marked as
    // replacing data.
    if (answer != JoxMessage::kYes) return;
    OpenMenuDialog(*this, "pMMenuMandantBewirtschaften");
}

void TpMainfrm::WendorClick(QObject*) { ShellOpen(maincommands::WebAddress(maincommands::Web::Maker)); }

// --- small handlers of the document editor -------------------------------------------------------

void TpMainfrm::pEGAdrnrChange(QObject*) { Dokument().AdressenGeaendert = 1; }
// All three address blocks share one flag, so an edit in any of them marks the addresses as a
// whole as changed.
void TpMainfrm::pEAAdrnrChange(QObject*) { Dokument().AdressenGeaendert = 1; }
void TpMainfrm::pEZAdrnrChange(QObject*) { Dokument().AdressenGeaendert = 1; }
void TpMainfrm::pLMDREDecktxtChange(QObject*) { Dokument().DeckblattGeaendert = 1; }

void TpMainfrm::pCBZahlKondChange(QObject*) {
    // Only a choice by the user changes the due date; loading a document does not.
    if (pTSBasisdaten->pCBZahlKond->hasFocus()) basisdaten::Ablaufdatum_anzeigen();
    // Set on every change, with or without the focus, so unlike the due date it also reacts to a
    // choice made by the program.
    Dokument().BasisGeaendert = 1;
    JoxLogfile::WriteMicroLog(QSysInfo::machineHostName().toStdString(), "BA: ZKondi [Change]",
                              pTSBasisdaten->pCBZahlKond->currentText().trimmed().toStdString());
}

// Called by the tab-change handler in BindEditorCommands, not by a focus event.
void TpMainfrm::pTSVortxtExit(QObject*) { basisdaten::Basisdaten_speichern(); }

void TpMainfrm::pBBTxtBauRapKopfClick(QObject*) {
    // The text of the current row is saved before the insertion starts, so what was typed up to
    // then does not depend on how the insertion ends.
    SaveReportText(pTSRapport->pAdvSGRapportListeK->row());
    Textbaustein_einfuegen(5);
}

void TpMainfrm::pKMNeuNummerierenClick(QObject*) { ShowRapNrDurchnummerieren(); }
void TpMainfrm::pLMDHilfeRapKopfClick(QObject*) { OpenHelpTopic(67); }
void TpMainfrm::pLMDHilfeKondiClick(QObject*) { OpenHelpTopic(42); }
void TpMainfrm::pLMDHilfeDeckblattClick(QObject*) { OpenHelpTopic(46); }

void TpMainfrm::pAdvSGKondGetAlignment(QObject*, int, int col, Qt::Alignment& horizontal, Qt::Alignment&) {
    // Columns 0 to 2 keep the alignment passed in, and the vertical part is left alone for every
    // column.
    if (col >= 3) horizontal = Qt::AlignRight;
}

bool TpMainfrm::ShowAusmassTab() { return pTSAusmass->ShowAusmassTab(); }
// The tab keeps its own 290 ms timer for the row change of its upper grid.
void TpMainfrm::pTimerAusmassTimer(QObject*) { pTimerAusmass->stop(); }

// The position is the slider's, not the bar's value: Qt emits actionTriggered when the slider
// position is set but the value has not followed yet. The caption is computed from it first, then
// both labels are redrawn. The action number is not needed.
void TpMainfrm::pLMDSBarAusScroll(QObject*, int, int position) {
    AusmassPercentCaption(position);
    pTSAusmass->pLMDSBAus90->update();
    pTSAusmass->pLMDSBAus10->update();
}

// Connects only what exists without the document tabs, so BindCommands can call it before they are
// built. Each further call would add the connections again and run the handlers twice;
// commandsBound_ prevents that.
void TpMainfrm::BindWindowCommands() {
    connect(pKMNeuNummerieren, &QAction::triggered, this, [this] { pKMNeuNummerierenClick(pKMNeuNummerieren); });
    pImageOrvelSW->installEventFilter(
        new DoubleClickFilter(pImageOrvelSW, [this] { pImageOrvelSWDblClick(pImageOrvelSW); }));
}

// Uses controls on the tabs and therefore runs from BindTabCommands, which BindCommands calls only
// when the tabs exist. It has no guard of its own: a second call would double every connection.
void TpMainfrm::BindEditorCommands() {
    // Qt sends textChanged for text set by the program too, so filling these fields from code also
    // marks the addresses as changed.
    for (QLineEdit* e : {pTSAdressen->pEGAdrnr, pTSAdressen->pEGSuchtxt, pTSAdressen->pEGAnrede, pTSAdressen->pEGVorname, pTSAdressen->pEGName, pTSAdressen->pEGZusatz, pTSAdressen->pEGAdr1, pTSAdressen->pEGAdr2, pTSAdressen->pEGPlz, pTSAdressen->pEGOrt})
        connect(e, &QLineEdit::textChanged, this, [this, e] { pEGAdrnrChange(e); });
    for (QLineEdit* e : {pTSAdressen->pEAAdrnr, pTSAdressen->pEASuchtxt, pTSAdressen->pEAAnrede, pTSAdressen->pEAVorname, pTSAdressen->pEAName, pTSAdressen->pEAZusatz, pTSAdressen->pEAAdr1, pTSAdressen->pEAAdr2, pTSAdressen->pEAPlz, pTSAdressen->pEAOrt})
        connect(e, &QLineEdit::textChanged, this, [this, e] { pEAAdrnrChange(e); });
    for (QLineEdit* e : {pTSAdressen->pEZAdrnr, pTSAdressen->pEZSuchtxt, pTSAdressen->pEZAnrede, pTSAdressen->pEZVorname, pTSAdressen->pEZName, pTSAdressen->pEZZusatz, pTSAdressen->pEZAdr1, pTSAdressen->pEZAdr2, pTSAdressen->pEZPlz, pTSAdressen->pEZOrt})
        connect(e, &QLineEdit::textChanged, this, [this, e] { pEZAdrnrChange(e); });
    // The index also changes while a document is loaded, which is why the handler asks for the
    // focus before it touches the due date.
    connect(pTSBasisdaten->pCBZahlKond, &QComboBox::currentIndexChanged, this, [this] { pCBZahlKondChange(pTSBasisdaten->pCBZahlKond); });
    connect(pTSDeckblatt->pLMDREDecktxt, &QTextEdit::textChanged, this, [this] { pLMDREDecktxtChange(pTSDeckblatt->pLMDREDecktxt); });
    connect(pTSRapport->pBBTxtBauRapKopf, &QPushButton::clicked, this, [this] { pBBTxtBauRapKopfClick(pTSRapport->pBBTxtBauRapKopf); });

    // The tab guards of time-and-material documents and the set-up of the chosen tab.
    documentpages::InstallPageGuard(pPCDokument);
    // Leaving the preface tab stores the document's base data.
    pPCDokument->setProperty("PreviousTab", pPCDokument->currentIndex());
    // The signal names only the new tab, so the one being left is kept in a property, which has to
    // hold the current index before the first change arrives.
    connect(pPCDokument, &QTabWidget::currentChanged, this, [this](int index) {
        const int previous = pPCDokument->property("PreviousTab").toInt();
        // Updated before the leave and enter steps run, so a further tab change set off by one of
        // them finds the right predecessor. Going from tab 2 to tab 5, previous is 2 and the
        // property already holds 5.
        pPCDokument->setProperty("PreviousTab", index);
        // An index of -1, meaning no tab, gives a null widget that equals none of the pages, so
        // nothing is stored.
        if (pPCDokument->widget(previous) == pTSVortxt && index != previous) pTSVortxtExit(pTSVortxt);
        // The measurement tab carries its quantities into the positions when it is left.
        if (index != previous && pPCDokument->widget(previous) == pTSAusmass) pTSAusmass->Leave();
        // Comes after the leave steps, so the base data of the preface tab are stored before the
        // measurement tab is set up.
        if (index != previous && pPCDokument->widget(index) == pTSAusmass) pTSAusmass->Enter();
    });

    pTSKonditionen->pAdvSGKond->onGetAlignment = [this](int col, int row, Qt::Alignment& a) {
        // The grid has one combined value while the handler takes two, so the value is split by
        // mask and joined again afterwards. Note the order as well: the grid passes column then
        // row, the handler expects row then column.
        Qt::Alignment horizontal = a & Qt::AlignHorizontal_Mask, vertical = a & Qt::AlignVertical_Mask;
        pAdvSGKondGetAlignment(pTSKonditionen->pAdvSGKond, row, col, horizontal, vertical);
        a = horizontal | vertical;
    };
    // A scroll by the user, not a position set by the program.
    connect(pTSAusmass->pLMDSBarAus, &QAbstractSlider::actionTriggered, this,
            [this](int action) { pLMDSBarAusScroll(pTSAusmass->pLMDSBarAus, action, pTSAusmass->pLMDSBarAus->sliderPosition()); });
}
