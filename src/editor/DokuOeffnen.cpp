#include "editor/DokuOeffnen.h"

#include "conditions/KondiService.h"
#include "conditions/TpTSKonditionen.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/DocumentWindow.h"
#include "documents/OpenDocument.h"
#include "documents/ProjektBrowser.h"
#include "documents/TpFrmProjekt.h"
#include "foundationui/DocumentTab.h"
#include "editor/Basisdaten.h"
#include "editor/TpTSBasisdaten.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "documents/DokuInUse.h"
#include "platform/db/Connection.h"
#include "platform/db/Snapshot.h"
#include "platform/os/Paths.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/StringGrid.h"
#include "positions/TpPosiGrid.h"
#include "positions/TpTSPositionen.h"
#include "reports/TpTSRapport.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace editor {

namespace {
std::string Txt(const char* key) { return IniTexte::Text(key, "", 99); }

QWidget* Page(DocumentWindow& w, const char* name) {
    QTabWidget* pages = w.DocumentPages();
    return pages ? pages->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
}
void ShowTab(DocumentWindow& w, const char* name, bool visible) {
    ShowPage(w.DocumentPages(), Page(w, name), visible);
}

// The stored switches of the conditions tab, or the factory ones when the document has none.
void KondiSchalterLaden(DocumentWindow* window) {
    JoxAppData a;
    TpSQLitefrm::JoxSqlConnect_DB(30, Dokument().aKBezOrdner, Dokument().aAliasDoku);
    TpSQLitefrm::CreateTable(31);
    const auto box = [window](const char* name) { return window ? window->Control<QCheckBox>(name) : nullptr; };
    auto* vat = window ? window->Control<QGroupBox>("pRGMWSt") : nullptr;
    const auto radios = vat ? vat->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly) : QList<QRadioButton*>();
    if (TpSQLitefrm::SelectRecord("PKEY", "TZ", "JoxKondi")) {
        // Read all before setting any: a box's handler recalculates and reuses the shared query.
        const SqlDataSet& d = TpSQLitefrm::dataSet();
        const int exkl = static_cast<int>(d.fieldByName("EXKL").asInteger());
        const std::pair<const char*, bool> boxes[] = {{"pCBrunden", d.fieldByName("RUND").asInteger() != 0},
                                                      {"pCBoxRabAbTot2", d.fieldByName("RAB2").asInteger() != 0},
                                                      {"pCBoxNettoPos", d.fieldByName("NETT").asInteger() != 0}};
        if (exkl >= 0 && exkl < radios.size()) radios[exkl]->setChecked(true);
        for (const auto& [name, on] : boxes)
            if (QCheckBox* b = box(name)) b->setChecked(on);
    } else {
        // Nothing stored: the factory switches, not those the document before left on the tab.
        if (!radios.isEmpty()) radios.front()->setChecked(true);
        for (const char* name : {"pCBoxRabAbTot2", "pCBoxNettoPos"})
            if (QCheckBox* b = box(name)) b->setChecked(false);
        if (!a.ValueExists("Abzug", "runden")) a.WriteBool("Abzug", "runden", true, true);
        if (QCheckBox* b = box("pCBrunden")) b->setChecked(a.ReadBool("Abzug", "runden", false));
    }
    TpSQLitefrm::CloseDataBase();
}

// Positions whose cost type is none of the ten configured letters become "S".
void Kostenarten_bereinigen() {
    JoxAppData a;
    TpSQLitefrm::JoxSqlConnect_DB(30, Dokument().aKBezOrdner, Dokument().aAliasDoku);
    TpSQLitefrm::CreateTable(32);
    TpSQLitefrm::ExistTable("JoxPosi");
    TpSQLitefrm::Spalte_einfuegen_Total2();
    static const char* const keys[] = {"SonTyp", "LohTyp", "MatTyp", "MasTyp", "BetTyp",
                                       "WerTyp", "FreTyp", "Fr1Typ", "Fr2Typ", "Fr3Typ"};
    static const char* const defs[] = {"S", "L", "M", "G", "B", "W", "F", "X", "Y", "Z"};
    db::Params p;
    // KETYP NOT IN (...) as ten comparisons: the same rows (a NULL stays), without the list's lookup
    // per row of every opening.
    std::string keine;
    for (int i = 0; i < 10; ++i) {
        p.set(i + 1, a.ReadString("Spaltentext", keys[i], defs[i]));
        keine += (i ? " AND KETYP <> ?" : "KETYP <> ?") + std::to_string(i + 1);
    }
    TpSQLitefrm::dataSet().close();
    TpSQLitefrm::connection().exec("UPDATE JoxPosi SET KETYP = 'S' WHERE " + keine, p);
    TpSQLitefrm::CloseDataBase();
}

// The document's catalogue, else the main catalogue; Dokument() takes the number, name and type of
// the one found, or "- - -" and type 0 when neither is in the catalogue index.
void Katalog_finden() {
    auto found = [](const std::string& nr) {
        TpSQLitefrm::JoxSqlConnect_DB(15, "", "");
        TpSQLitefrm::CreateTable(15);
        const bool ok = !nr.empty() && TpSQLitefrm::SelectRecord("KT_KATNR", nr, "JoxTable");
        TpSQLitefrm::CloseDataBase();
        return ok;
    };
    OpenDocument& d = Dokument();
    if (!found(d.aKatalogNr)) d.aKatalogNr = JoxAppData().ReadString("Hauptkatalog", "Nr", "");
    d.aKatalogName = "- - -";
    d.aKatalogTyp = 0;
    if (d.aKatalogNr.empty()) return;
    TpSQLitefrm::JoxSqlConnect_DB(15, "", "");
    TpSQLitefrm::CreateTable(15);
    if (TpSQLitefrm::SelectRecord("KT_KATNR", d.aKatalogNr, "JoxTable")) {
        const SqlDataSet& k = TpSQLitefrm::dataSet();
        d.aKatalogName = k.fieldByName("KT_KATNAME").asString();
        d.aKatalogTyp = static_cast<int>(k.fieldByName("KT_KATTYP").asInteger());
    }
    TpSQLitefrm::CloseDataBase();
}
}  // namespace

bool Doku_oeffnen(int mode, int regie) {
    TpFrmProjekt* browser = mode == 1 ? pFrmProjekt : nullptr;
    DocumentWindow* window = CurrentDocumentWindow();
    JoxAppData a;
    OpenDocument& d = Dokument();
    const QWidget* shownOver = browser ? static_cast<QWidget*>(browser) : window ? window->Widget() : nullptr;
    auto tell = [shownOver](const std::string& text) {
        const QWidget* w = shownOver;
        JoxMessage::Show(1, 2, text, w ? w->x() : 0, w ? w->y() : 0, w ? w->width() : 0, w ? w->height() : 0);
    };
    if (Tenant().CloudModus) {
        TpSQLitefrm::CloseDataBase();
        // A copy down that failed leaves nothing to work on; one whose own copy back was still
        // owed works on that newest version; a version set aside is named. Each is told.
        const JoxPCloud::CopyResult copy = JoxPCloud::CopyDocumentDown(d.aAliasDoku, d.aKBezOrdner);
        if (!copy.message.empty()) tell(copy.message);
        if (!copy.ok && copy.path.empty()) return false;
    }
    // A missing working database is told before anything of the window changes: the document
    // shown stays as it was.
    const std::string folder = JoxStrings::CleanFileName(d.aKBezOrdner);
    JoxLogfile::WriteLog("Projekt 623", "aFile", folder);
    const std::string path = JoxPfade().DocumentDbPath(folder, d.aAliasDoku);
    if (d.aAliasDoku.empty() || !JoxPCloud::IsPlainName(d.aAliasDoku) || !JoxFiles().Exists(path)) {
        JoxLogfile::WriteLog("Doku öffnen", "DB nicht vorhanden", path);
        // The batch print tells it itself, with the document's name and where the batch ended.
        if (mode == 2) return false;
        d.Unlesbar = true;
        tell(Txt("T_3019") + "\n\n" + path);
        return false;
    }
    // A database that cannot be read is not opened: loading it would give it the tables an empty
    // one lacks, and leaving it would store the empty tabs over its index row. It stays as it is.
    {
        const std::optional<std::string> opened = TpSQLitefrm::DatabasePath(30, d.aKBezOrdner, d.aAliasDoku);
        std::string why;
        if (opened && !db::isWholeDatabase(os::toHostPath(*opened), why, true)) {
            JoxLogfile::WriteLog("Doku öffnen", "DB nicht lesbar", why);
            if (mode == 2) return false;
            d.Unlesbar = true;
            // The browser marked it opened here; it was not.
            if (mode == 1) Doku_set_inUse(true);
            tell(Txt("T_3962") + "\n\n" + why);  // the file and what is wrong with it
            return false;
        }
    }
    d.Unlesbar = false;
    // The grids are about to show this document's rows: an edit still open there belongs to the
    // document before, whose names are gone, and is dropped as Escape drops it; a search bar
    // opened over its rows is closed.
    if (window) {
        widgets::CancelEdits(window->DocumentPages());
        for (widgets::StringGrid* g : window->DocumentPages()->findChildren<widgets::StringGrid*>())
            if (g->searchFooterVisible()) g->setSearchFooterVisible(false);
    }
    // This document's own state, set whole before anything is loaded or computed: nothing of the
    // document before (its kind, catalogue, switches, change marks) carries over.
    d.ClearChangeFlags();
    d.AusmassGeaendert = false;
    d.PreisFaktor = 1.0;
    const bool browserRegie =
        mode == 1 && browser &&
        projektbrowser::MarkedRegie(browser->pAdvSGDoku->cell(0, std::max(1, browser->pAdvSGDoku->row())));
    d.RegieModus = mode == 1 && browser ? browserRegie : regie == 1 && a.ReadBool("Regie", "aktiv", false);
    // A time-and-material document works with the catalogue it was made with, any other with the
    // main catalogue; step 19 below falls back to the main one and shows "- - -" when neither is there.
    d.aKatalogNr = d.RegieModus ? projektbrowser::ReadIndexInfo(d.aAliasDoku).katalog : std::string();
    if (d.aKatalogNr.empty()) {
        d.aKatalogNr = a.ReadString("Hauptkatalog", "Nr", "");
        if (d.RegieModus) JoxLogfile::WriteLog("pFrmProjekt", "Hauptkatalog war leer, jetzt Hauptkatalog", d.aKatalogNr);
    }
    d.aKatalogName.clear();
    d.aKatalogTyp = 0;
    KondiSchalterLaden(window);
    TpTSRapport* rapport = window ? window->Tab<TpTSRapport>() : nullptr;
    if (!d.RegieModus && rapport) rapport->ShowReportNumber(0);
    TpPosiGrid* grid = AktivesPosiGrid();
    if (grid) grid->Dokument_geoeffnet();
    if (grid) grid->Posi_Schaltflaechen_Regie();
    if (mode == 1) {
        JoxAppData::Batch batch;  // one rewrite of the settings file for the six values
        TpFrmProjekt::AktivDoku_speichern();
        TpFrmProjekt::AktivOrdner_speichern();
    }
    if (window)
        for (const char* t : {"pTSAdressen", "pTSVortxt", "pTSSchlusstxt", "pTSDeckblatt", "pTSKonditionen",
                              "pTSPositionen", "pTSAusmass", "pTSRapport"})
            if (QWidget* page = Page(*window, t)) page->setProperty("Tag", 0);

    if (browser) browser->pProgDoku->setValue(0);
    basisdaten::BasisdatenFromDokWerte();
    if (window)
        if (TpTSBasisdaten* b = window->Tab<TpTSBasisdaten>()) b->pCBStatus->setCurrentIndex(d.BrowserStatus);

    auto regieLayout = [&](bool on, bool withSum) {
        if (!window) return;
        if (rapport) {
            rapport->SetRegieMode(on ? 1 : 0);
            if (on) {
                rapport->LoadReportHeaders();
                rapport->SelectReportInList(JoxStrings::ToInteger(rapport->LastReportNumberText()));
            }
        }
        ShowTab(*window, "pTSDeckblatt", !on);
        if (auto* p = window->Tab<TpTSPositionen>(); withSum && p) p->pLmdSBSummeH->setVisible(!on);
    };
    if (mode == 1) {
        const bool r = browserRegie;
        if (auto* p = window ? window->Tab<TpTSPositionen>() : nullptr; r && p) {
            widgets::GridOptions o = p->pAdvSGPosiB->options();
            o.tabs = true;
            p->pAdvSGPosiB->setOptions(o);
        }
        regieLayout(r, true);
    } else if (mode == 3) {
        if (d.RegieModus) QApplication::processEvents();
        regieLayout(d.RegieModus, false);
    }
    if (window) {
        if (d.RegieModus) ShowTab(*window, "pTSAusmass", false);
        else window->ShowAusmassTab();
    }

    Kostenarten_bereinigen();
    if (grid) grid->Posi_Totale_DB_rechnen();
    if (!d.RegieModus && grid) grid->Posi_Dokument_laden();
    if (d.RegieModus && mode == 1 && browser) {
        browser->pProgDoku->setMaximum(100);
        browser->pProgDoku->setValue(100);
    }
    Katalog_finden();
    if (grid) grid->Posi_Sopro_Rabatte();
    if (auto* p = window ? window->Tab<TpTSPositionen>() : nullptr)
        p->pPKatalog->setToolTip(QString::fromStdString(Txt("H_130")));

    if (mode == 1 && !d.RegieModus && browser && grid) {
        const int row = std::max(1, browser->pAdvSGDoku->row());
        const bool zero = JoxStrings::ToNumber(browser->pAdvSGDoku->cell(4, row), false) == 0;
        const bool progress = browser->pAdvSGDoku->cell(1, row).find("_S0") != std::string::npos ||
                              browser->pAdvSGDoku->cell(2, row).find("_S0") != std::string::npos;
        if (zero && progress) {
            grid->Posi_Totale_rechnen(1);
            grid->Posi_Titel_Totale_rechnen();
        }
    }
    if (grid) grid->Posi_Totale_DB_rechnen();
    // The conditions rows a print of the document before hid are that print's: this one shows its own.
    if (TpTSKonditionen* kt = window ? window->Tab<TpTSKonditionen>() : nullptr)
        for (int r = 0; r < kt->pAdvSGKond->rowCount(); ++r) kt->pAdvSGKond->unhideRow(r);
    Kondi_neu_berechnen_Hauptfenster();
    return true;
}

bool Dokument_unlesbar() {
    OpenDocument& d = Dokument();
    if (d.Unlesbar) return true;
    const std::optional<std::string> path = TpSQLitefrm::DatabasePath(30, d.aKBezOrdner, d.aAliasDoku);
    if (d.aAliasDoku.empty() || !path) return false;
    const std::filesystem::path file = os::toHostPath(*path);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec) && db::isSqliteFile(file)) return false;
    d.Unlesbar = true;
    std::string why;
    db::isWholeDatabase(file, why, true);  // says what the file is, or that it is gone
    JoxLogfile::WriteLog("Doku verlassen", "DB nicht lesbar", why);
    // In cloud mode the drive keeps its version, and the next opening puts this one aside.
    const std::string text = Tenant().CloudModus ? Txt("T_98607") : Txt("T_3962");
    DocumentWindow* window = CurrentDocumentWindow();
    const QWidget* w = window ? window->Widget() : nullptr;
    JoxMessage::Show(1, 2, text + "\n\n" + why, w ? w->x() : 0, w ? w->y() : 0, w ? w->width() : 0,
                     w ? w->height() : 0);
    return true;
}

}  // namespace editor
