/*
 * Creates a document from the dialog's input and supplies the number proposals, catalogue and VAT
 * rates it needs. CreateDocument runs a fixed sequence: check the names, ask about duplicates,
 * record the number, draw the alias, make the folder, write the index row, then fill the
 * document's own tables. Database access goes through the one shared connection and data set of
 * TpSQLitefrm, so each step has to finish reading before the next one connects elsewhere. Results
 * travel partly in Result and partly in the Dokument() state. Questions and notices go out through
 * the Ui callbacks, which keeps the sequence free of widgets.
 */
#include "documents/DokuneuLogic.h"
#include "documents/OpenDocument.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/DocumentEditor.h"
#include "documents/DokuAlias.h"
#include "documents/DocumentState.h"
#include "documents/DokuIndex.h"
#include "documents/Services.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundation/TabEintrag.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

#include <ctime>
#include <filesystem>

namespace dokuneu {

namespace {

std::string Text(const std::string& key) { return IniTexte::Text(key); }

// Calling an empty std::function throws, hence the test; a caller may leave the callback unset.
void notice(const Ui& ui, const std::string& key) {
    if (ui.notice) ui.notice(Text(key));
}

// The short date as the program's short date format "dd/mm/yyyy" writes it: "/" stands for the date
// separator of the run.
std::string TodayDayFirst() {
    std::string sep = os::processFormat().dateSeparator;
    if (sep.empty()) sep = ".";
    // This changes the format for the whole process, not just for this call, and uses the
    // separator found above or "." when there is none.
    os::setProcessShortDateFormat("dd" + sep + "MM" + sep + "yyyy");
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    // tm_mon counts from 0 and tm_year from 1900: with "." as separator, tm_mday 5, tm_mon 2 and
    // tm_year 124 give "05.03.2024".
    return two(tm.tm_mday) + sep + two(tm.tm_mon + 1) + sep + std::to_string(tm.tm_year + 1900);
}

// A row of the VAT table, or the preset when the type is missing.
double RateOr(const std::string& type, double preset) {
    // Searches the table of the current connection, so the caller must have connected to the VAT
    // database first.
    if (!TpSQLitefrm::SelectRecord("MW_TYP", type, "JoxTable")) return preset;
    return TpSQLitefrm::dataSet().fieldByName("MW_SATZ").asFloat();
}

// Records a failure in the result so that the writers only pass the bool on. The outcome starts as
// Created and is touched here only when the statement fails.
bool Exec(SqlDataSet& d, Result& r) {
    if (d.execSql()) return true;
    r.outcome = Outcome::WriteFailed;
    r.error = d.lastError();
    return false;
}

// Row B01 of a new document's header table.
bool WriteBasis(Result& r, const std::string& documentType) {
    // The row goes into whatever database is connected; CreateDocument connects to the document's
    // own one and creates the table before calling.
    SqlDataSet& d = TpSQLitefrm::dataSet();
    d.setCommandText(TpSQLitefrm::InsertSqlJoxBasis());
    JoxAppData settings;
    d.setParam("PKEY", "B01");
    d.setParam("DART", documentType);
    d.setParam("ERFD", TodayDayFirst());
    d.setParam("DNUM", r.shortName);
    d.setParam("FDAT", "");
    d.setParam("FNUM", "");
    d.setParam("ZKON", 0);
    d.setParam("REFE", settings.ReadString("Basisdaten", "Referenz", ""));
    d.setParam("STAT", 0);
    d.setParam("NETT", "");
    d.setParam("MEMO", "");
    d.setParam("TITE", "");
    d.setParam("RTFT", "");
    d.setParam("SEIT", 0);
    return Exec(d, r);
}

// Row A02, the sender from the settings; the other address rows do not exist yet.
bool WriteSender(Result& r) {
    SqlDataSet& d = TpSQLitefrm::dataSet();
    d.setCommandText(TpSQLitefrm::InsertSqlJoxAdressen());
    JoxAppData s;
    d.setParam("PKEY", "A02");
    // A sender that was not set up still produces a row, with number 0 and empty texts.
    d.setParam("ADRN", s.ReadInteger("Absender", "Nr", 0));
    d.setParam("SUCH", s.ReadString("Absender", "Such", ""));
    d.setParam("ANRE", s.ReadString("Absender", "Anrede", ""));
    d.setParam("VORN", s.ReadString("Absender", "Vorname", ""));
    d.setParam("NAME", s.ReadString("Absender", "Name", ""));
    d.setParam("ZUSA", s.ReadString("Absender", "Zusatz", ""));
    d.setParam("ADR1", s.ReadString("Absender", "Adr1", ""));
    d.setParam("ADR2", s.ReadString("Absender", "Adr2", ""));
    d.setParam("PLZ", s.ReadString("Absender", "PLZ", ""));
    d.setParam("ORT", s.ReadString("Absender", "Ort", ""));
    d.setParam("PRIN", s.ReadInteger("Absender", "drucken", 0));
    d.setParam("FENS", 0);
    d.setParam("ADRT", nullptr);
    d.setParam("ADRTIT", nullptr);
    d.setParam("SPRACHE", nullptr);
    return Exec(d, r);
}

// The seven condition rows, each from cleared parameters.
bool WriteConditions(Result& r, const VatRates& rates) {
    SqlDataSet& d = TpSQLitefrm::dataSet();
    JoxAppData s;
    const bool exclusive = s.ReadBool("Basisdaten", "MWSTexkl", false);
    const double rounding = s.ReadFloat("Abzug", "runden");
    for (const char* key : {"TZ", "TK", "TA", "TM", "TL", "TT", "TN"}) {
        d.setCommandText(TpSQLitefrm::InsertSqlJoxKondi());
        // The seven inserts share one parameter set. Without clearing, the EXKL and RUND values of
        // "TZ" would still be set when "TK" is written.
        TpSQLitefrm::ClearJoxKondiParams();
        d.setParam("PKEY", key);
        const std::string k = key;
        if (k == "TZ") {
            d.setParam("EXKL", exclusive ? 1 : 0);
            d.setParam("RUND", rounding);
        } else if (k == "TT") {
            // Only this row carries the rates. With the presets it gets 8.0 and 7.7; the third
            // value is a fixed 0, which is also what NewDocumentVatRates leaves in rates.c.
            d.setParam("PRO01", rates.a);
            d.setParam("PRO02", rates.b);
            d.setParam("PRO03", 0);
        }
        // Stops at the first failure; the condition rows inserted before it remain.
        if (!Exec(d, r)) return false;
    }
    return true;
}

void CreateFolder(const std::string& windowsPath) {
    // The error_code overload reports a failure through ec instead of throwing.
    std::error_code ec;
    std::filesystem::create_directory(os::toHostPath(windowsPath), ec);  // failures are not reported
}

}  // namespace

std::string Proposal(NumberMode mode) {
    switch (mode) {
    case NumberMode::Absolut: return Doku_next_DokNr();
    case NumberMode::Intern: return Doku_next_intern();
    case NumberMode::Faktura: return Doku_next_FakNr();
    case NumberMode::None: break;
    }
    return "";
}

std::string ModeVideoTopic(NumberMode mode) {
    switch (mode) {
    case NumberMode::Absolut: return "DOKU02";
    case NumberMode::Intern: return "DOKU03";
    case NumberMode::Faktura: return "DOKU04";
    case NumberMode::None: break;
    }
    return "";
}

// Stores the short name as the user left it, after any typing or stepping, not the number first
// proposed.
void RecordNumber(NumberMode mode, const std::string& shortName) {
    if (mode == NumberMode::Faktura) TabEintrag().WriteString("Faktura", "FakNr", false, shortName);
    if (mode == NumberMode::Absolut) TabEintrag().WriteString("Dokument", "DokNr", false, shortName);
}

// Connects and closes by itself, so a connection the caller had open is gone afterwards. If the
// index cannot be opened, the result is empty just as for an empty index.
Catalogue FindCatalogueOrFirst(const std::string& number) {
    Catalogue c;
    if (!TpSQLitefrm::JoxSqlConnect_DB(15, "", "")) return c;
    SqlDataSet& d = TpSQLitefrm::dataSet();
    bool found = TpSQLitefrm::SelectRecord("KT_KATNR", number, "JoxTable");
    if (!found) {
        // "First" means the lowest rowid, not the lowest catalogue number.
        d.setCommandText("SELECT * FROM JoxTable ORDER BY rowid LIMIT 1");
        found = d.open() && d.recordCount() > 0;
    }
    if (found) {
        c.number = d.fieldByName("KT_KATNR").asString();
        c.name = d.fieldByName("KT_KATNAME").asString();
        c.type = static_cast<int>(d.fieldByName("KT_KATTYP").asInteger());
    }
    // Closed only after the fields have been copied into c, since they are read from the shared
    // data set.
    TpSQLitefrm::CloseDataBase();
    return c;
}

// Only reads the setting: a fallback to the first row is not stored, whereas CreateDocument does
// store it for an ordinary document.
Catalogue MainCatalogueForRegie() {
    return FindCatalogueOrFirst(JoxAppData().ReadString("Hauptkatalog", "Nr", ""));
}

// The three values describe one catalogue and are replaced together: the dialog shows the name,
// CreateDocument uses the number.
void SetCurrentCatalogue(const Catalogue& catalogue) {
    Dokument().aKatalogNr = catalogue.number;
    Dokument().aKatalogName = catalogue.name;
    Dokument().aKatalogTyp = catalogue.type;
}

VatRates NewDocumentVatRates() {
    VatRates rates;
    // Drops whatever connection is still open before switching to the VAT database.
    TpSQLitefrm::CloseDataBase();
    if (!TpSQLitefrm::JoxSqlConnect_DB(11, "", "")) return rates;
    TpSQLitefrm::CreateTable(11);
    const bool newRates = JoxAppData().ReadBool("MWSTSatzNeu", "aktiv", false);
    // Each rate falls back on its own and straight to the preset: with the new rates on and no
    // "AN" row, a stays 8.0 even if an "A" row exists.
    rates.a = RateOr(newRates ? "AN" : "A", rates.a);
    rates.b = RateOr(newRates ? "BN" : "B", rates.b);
    TpSQLitefrm::CloseDataBase();
    return rates;
}

std::string FirstDocumentType() {
    std::string type = Text("T_2702");
    // The preset text is replaced only if both the connection and the lookup succeed.
    if (TpSQLitefrm::JoxSqlConnect_DB(6, "", "") && TpSQLitefrm::SelectRecord("DT_NR", "1", "JoxTable"))
        type = TpSQLitefrm::dataSet().fieldByName("DT_BEZEICHNUNG").asString();
    TpSQLitefrm::dataSet().close();
    return type;
}

// The project name is cleaned before it is tested, the alias is tested as it comes. An empty
// result makes CreateDocument stop with NoFolder before it writes the index row.
std::string DocumentFolder(const std::string& projectShortName, const std::string& alias) {
    const std::string project = JoxStrings::CleanFileName(projectShortName);
    // Names from the data never leave the documents folder.
    if (!JoxPCloud::IsPlainName(alias) || (!project.empty() && !JoxPCloud::IsPlainName(project))) return "";
    return JoxStrings::NormalizePath(JoxPfade().DataPath() + "/Dokumente/" + project + "/" + alias);
}

// The order of the steps matters: from RecordNumber on, a return leaves behind what was done so
// far. A new step that can fail belongs as early as its inputs allow.
Result CreateDocument(const Input& input, const Ui& ui) {
    Result r;
    r.shortName = JoxStrings::Trim(input.shortName);
    r.longName = JoxStrings::Trim(input.longName);
    // Tested before the long name, so two empty fields give a single notice, about the short name.
    if (r.shortName.empty()) {
        notice(ui, "T_394");
        r.outcome = Outcome::EmptyShortName;
        return r;
    }
    if (r.longName.empty()) {
        notice(ui, "T_395");
        r.outcome = Outcome::EmptyLongName;
        return r;
    }

    if (input.duplicateCheck) {
        // An invoice number wins over a short name: one question at most.
        const char* key = nullptr;
        if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
            if (TpSQLitefrm::SelectRecord("DK_FAKNR", r.shortName, "JoxTable"))
                key = "T_1607";
            else if (TpSQLitefrm::SelectRecord("DK_KBEZ", r.shortName, "JoxTable"))
                key = "T_1606";
        }
        // The lookup is finished before the question appears, so no connection stays open while
        // the box waits. A yes carries on with the duplicate name; an unset ask callback counts as
        // no.
        TpSQLitefrm::CloseDataBase();
        if (key && !(ui.ask && ui.ask(r.shortName + "\n" + Text(key)))) {
            r.outcome = Outcome::DuplicateRefused;
            return r;
        }
    }

    // Recorded before the alias is drawn: a later failure keeps the number.
    RecordNumber(input.mode, r.shortName);

    r.alias = Doku_new_Alias();
    if (r.alias.empty()) {
        TpSQLitefrm::CloseDataBase();
        notice(ui, "T_392");
        r.outcome = Outcome::NoAlias;
        return r;
    }

    // From here on each return has to hide the panel again, otherwise it would stay over a dialog
    // that remains open.
    if (ui.waitPanel) ui.waitPanel(true);
    // Fetched now because it connects to another database; WriteBasis needs the value later, while
    // the document's own database is connected.
    const std::string documentType = FirstDocumentType();

    Dokument().aKBezDoku = r.shortName;
    Dokument().aAliasDoku = r.alias;
    // The project's folder may have gone (moved or deleted outside): it is made again with the
    // document's. Without its folder the document is not created, so no index row stands alone.
    const std::string folder = DocumentFolder(Dokument().aKBezOrdner, r.alias);
    std::error_code folderError;
    const std::filesystem::path hostFolder = folder.empty() ? std::filesystem::path() : os::toHostPath(folder);
    // create_directories also returns false when the folder already exists, so success is judged
    // by is_directory below and not by this return value.
    if (!hostFolder.empty()) std::filesystem::create_directories(hostFolder, folderError);
    if (hostFolder.empty() || !std::filesystem::is_directory(hostFolder, folderError)) {
        if (ui.waitPanel) ui.waitPanel(false);
        notice(ui, "T_3951");
        r.outcome = Outcome::NoFolder;
        return r;
    }
    if (Tenant().CloudModus) {
        // create_directory makes one level only, so the parents have to come first.
        CreateFolder("c:\\pOrvelSynch");
        CreateFolder("c:\\pOrvelSynch\\Temp");
        CreateFolder("c:\\pOrvelSynch\\Temp\\" + r.alias);
    }

    // An ordinary document takes the main catalogue from the settings. A time-and-material
    // document keeps the one already in the shared state, which the dialog may have set.
    if (!Dokument().RegieModus) {
        JoxAppData settings;
        Dokument().aKatalogNr = settings.ReadString("Hauptkatalog", "Nr", "");
        bool found = false;
        if (TpSQLitefrm::JoxSqlConnect_DB(15, "", "")) {
            found = TpSQLitefrm::SelectRecord("KT_KATNR", Dokument().aKatalogNr, "JoxTable");
            if (!found) {
                SqlDataSet& d = TpSQLitefrm::dataSet();
                d.setCommandText("SELECT KT_KATNR FROM JoxTable ORDER BY rowid LIMIT 1");
                Dokument().aKatalogNr = d.open() && d.recordCount() > 0 ? d.fieldByName("KT_KATNR").asString() : "";
            }
        } else {
            Dokument().aKatalogNr.clear();
        }
        TpSQLitefrm::dataSet().close();
        // The number that replaced an unknown one becomes the new main catalogue, so the next
        // document finds it directly.
        if (!found) settings.WriteString("Hauptkatalog", "Nr", true, Dokument().aKatalogNr);
    }

    // Comes after the folder check and the catalogue choice, because the row carries the catalogue
    // number.
    Doku_insert_Index(r.alias, Dokument().aKBezOrdner, r.shortName, r.longName, Dokument().aAliasOrdner, "", Dokument().aKatalogNr);

    if (Dokument().RegieModus) {
        if (ui.resetReportDisplay) ui.resetReportDisplay();
        if (TpSQLitefrm::JoxSqlConnect_DB(20, Dokument().aKBezOrdner, r.alias)) TpSQLitefrm::CreateTable(34);
        TpSQLitefrm::CloseDataBase();
        if (Dokument().aKatalogNr.empty()) {
            if (ui.waitPanel) ui.waitPanel(false);
            notice(ui, "T_2590");
            r.outcome = Outcome::NoCatalogue;
            return r;
        }
    }

    // Opens and closes a connection of its own, so it must run before the document's database is
    // connected for the rows below.
    const VatRates rates = NewDocumentVatRates();
    Dokument().aMwstSatzA = rates.a;
    Dokument().aMwstSatzB = rates.b;
    Dokument().aMwstSatzC = rates.c;

    if (TpSQLitefrm::JoxSqlConnect_DB(30, Dokument().aKBezOrdner, r.alias)) TpSQLitefrm::CreateTable(32);
    TpSQLitefrm::CloseDataBase();
    Dokument().PosiGridEingerichtet = 0;
    // The positions table is created before the editor sets up its grid. Without a current editor
    // the document is still created, just without this step.
    if (DocumentEditor* editor = CurrentDocumentEditor()) {
        editor->Posi_Grid_einrichten();
        editor->Posi_Zeile_anhaengen(30, 1);
    }

    // Each table is created right before its rows. The first failed insert skips the remaining
    // tables, and Exec has by then put the reason into r.
    bool written = false;
    if (TpSQLitefrm::JoxSqlConnect_DB(20, Dokument().aKBezOrdner, r.alias)) {
        TpSQLitefrm::CreateTable(21);
        if (WriteBasis(r, documentType)) {
            TpSQLitefrm::CreateTable(22);
            if (WriteSender(r)) {
                TpSQLitefrm::CreateTable(31);
                written = WriteConditions(r, rates);
            }
        }
    }
    TpSQLitefrm::CloseDataBase();
    if (!written && r.outcome == Outcome::WriteFailed) {
        if (ui.waitPanel) ui.waitPanel(false);
        return r;
    }

    // Runs after CloseDataBase, so this connection no longer holds the document's database while
    // it is copied. Only the message is kept; it does not affect the outcome.
    if (Tenant().CloudModus) r.cloudMessage = JoxPCloud::CopyDocumentBack(r.alias, Dokument().aKBezOrdner).message;

    // Done after the rows and the grid, so that marks set while filling the new document do not
    // count as changes.
    ClearDocumentChangeMarks();
    if (ui.waitPanel) ui.waitPanel(false);
    r.outcome = Outcome::Created;
    return r;
}

}  // namespace dokuneu
