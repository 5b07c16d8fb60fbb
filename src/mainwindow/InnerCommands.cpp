// The commands inside the windows the program opens that only open a window: pressed and left
// without OK, they change nothing. Each names the window it sits in, its control, the window it
// opens and what the user gives first.
#include "mainwindow/CommandLayer.h"

namespace commands {

namespace {

Command In(const char* owner, const char* control, const char* opens, Given given = Given::Nothing, const char* at = "") {
    Command c;
    c.name = std::string(owner) + "." + control;
    c.windowOnly = true;
    c.trigger = Trigger::Inner;
    c.owner = owner;
    c.control = control;
    c.opens = opens;
    c.given = given;
    c.at = at;
    return c;
}

Command Cell(const char* owner, const char* grid, const char* caption, int column, const char* opens) {
    Command c = In(owner, grid, opens, Given::Cell, caption);
    c.column = column;
    return c;
}

// An item of a pop-up menu of the window, shown by the control `shows` (a button's click or
// drop-down) as the main window's pop-up items are.
Command PopIn(const char* owner, const char* shows, const char* item, const char* opens, Given given = Given::Nothing,
              const char* at = "") {
    Command c = In(owner, shows, opens, given, at);
    c.name = std::string(owner) + "." + item;
    c.trigger = Trigger::Popup;
    return c;
}

Command Beside(Command c) {
    c.beside = true;
    return c;
}

std::vector<Command> Build() {
    return {
        // The catalogue manager: a new catalogue, and for the catalogue chosen in its list its
        // articles, change, copy, prices, update, print, export, backup, restore and app files.
        // The difference copy closes the manager after it.
        In("TpFrmKatVerwaltung", "pBBneu", "TpFrmKatNeu"),
        In("TpFrmKatVerwaltung", "pBBbearbeiten", "TpFrmArtikel", Given::Row, "pAdvSGKat"),
        In("TpFrmKatVerwaltung", "pBBaendern", "TpFrmKatAendern", Given::Row, "pAdvSGKat"),
        In("TpFrmKatVerwaltung", "pBBkopieren", "TpFrmKatKopieren", Given::Row, "pAdvSGKat"),
        In("TpFrmKatVerwaltung", "pBBpreise", "TpFrmArtPreis", Given::Row, "pAdvSGKat"),
        In("TpFrmKatVerwaltung", "pBBaktuali", "TpFrmKatAktualisieren", Given::Row, "pAdvSGKat"),
        In("TpFrmKatVerwaltung", "pBBdrucken", "TpFrmArtDrucken1", Given::Row, "pAdvSGKat"),
        In("TpFrmKatVerwaltung", "pBBexport", "TpFrmArtExport", Given::Row, "pAdvSGKat"),
        In("TpFrmKatVerwaltung", "pBBsichern", "TpFrmKatSicherung1", Given::Row, "pAdvSGKat"),
        In("TpFrmKatVerwaltung", "pBBeinlesen", "TpFrmKatAllEinlesen1"),
        In("TpFrmKatVerwaltung", "pBBApp", "TpFrmAppImpExp", Given::Row, "pAdvSGKat"),
        // Its import button's menu: the workbook import into the chosen catalogue, the DataSelect import.
        PopIn("TpFrmKatVerwaltung", "pBBImport", "pPMExcelImport1", "TpFrmArtImportCloud", Given::Row, "pAdvSGKat"),
        PopIn("TpFrmKatVerwaltung", "pBBImport", "pPMDataSelectImport1", "TpFrmDataSelectXML", Given::Row, "pAdvSGKat"),
        In("TpFrmKatVerwaltung", "pBBDifferenz", "TpFrmKatKopierenDiff", Given::Row, "pAdvSGKat"),
        // The document print's further outputs: the labels of the document's articles.
        PopIn("TpFrmPrnDoku1folge", "pBBsonder", "pBBEtiketten", "TpFrmEANprintDoku"),
        // The project browser, on the open document's project and document: the projects' new,
        // change, backup, restore, document list, account evaluation and invoice control; the
        // documents' new, change, copy, backup, restore, tender import (after its question),
        // mass deletion and move to another project.
        In("TpFrmProjekt", "pBBNeu1", "TpFrmProjektNeu"),
        In("TpFrmProjekt", "pBBAendern1", "TpFrmProjektAendern"),
        In("TpFrmProjekt", "pBBSichern1", "TpFrmDokuAllSichern"),
        In("TpFrmProjekt", "pBBEinlesen1", "TpFrmDokuAllEinlesen"),
        In("TpFrmProjekt", "pBBDokuUeber", "TpFrmDokuAuflisten2"),
        In("TpFrmProjekt", "pBBKEuebersicht", "TpFrmAuswertKonto"),
        In("TpFrmProjekt", "pBBRechKontrolle1", "TpFrmFakKontrolle"),
        In("TpFrmProjekt", "pBDokuNeu", "TpFrmDokuNeu"),
        In("TpFrmProjekt", "pBDokuAendern", "TpFrmDokuAendern"),
        In("TpFrmProjekt", "pBDokuKopieren", "TpFrmDokuKopieren"),
        In("TpFrmProjekt", "pBDokuSichern", "TpFrmDokuSichern"),
        In("TpFrmProjekt", "pBDokuEinlesen", "TpFrmDokuAllEinlesen"),
        In("TpFrmProjekt", "pBDokuSiaImport", "TpFrmSIAImport"),
        In("TpFrmProjekt", "pBDokuMassenDel", "TpFrmMassDel"),
        In("TpFrmProjekt", "pBDokuVerlagern", "TpFrmGrpSuchen"),
        // The windows those open: the invoice control's bank payments, the text block search's
        // editor, the document copy's project picker, the address window's export and
        // renumbering, the article editor's catalogue picker, the catalogue update's source picker.
        In("TpFrmFakKontrolle", "pBBBankV11c", "TpFrmBankV11c"),
        In("TpFrmTextbauSuch", "pBBEdit", "TpFrmTextbau"),
        In("TpFrmDokuKopieren", "pSpeedButton1", "TpFrmGrpSuchen"),
        In("TpFrmAdressen", "pBBExport", "TpFrmAdrExport"),
        In("TpFrmAdressen", "pBBok", "TpAdrNummerieren"),
        In("TpFrmArtikel", "pSBKatalog", "TpFrmKatSuchen"),
        In("TpFrmKatAktualisieren", "SpeedButton1", "TpFrmKatSuchen"),
        // The article list's print: the article search for the first article of a range.
        In("TpFrmArtDrucken1", "pSBvon", "TpFrmArtSuchenCloud", Given::Off, "pCBAllePos"),
        // The address window's search on the web.
        In("TpFrmAdressen", "pBBTwixtel", "TpAdressenWebFrm"),
        // The tenants' window: a new tenant's form.
        In("TpFrmMandEroeffnen", "pBBneu", "TpFrmMandNeu"),
        // The slip advertising editor's pictures.
        In("TpFrmEsrWerbung2", "pMainMenuBild", "TpFrmEsrBilder"),
        // The settings' own options of the spelling check, a cell of the general options.
        Cell("TpFrmVoreinst2", "pAdvSGTypA", "T_2130", 3, "TpFrmRechtschreibOptionen"),
        // The text blocks' search and replace, beside the text.
        Beside(In("TpFrmTextbau", "ToolButton24", "SearchReplace")),
    };
}

}  // namespace

const std::vector<Command>& Inner() {
    // Built once from a table that never changes while the program runs.
    static const std::vector<Command> inner = Build();
    return inner;
}

}  // namespace commands
