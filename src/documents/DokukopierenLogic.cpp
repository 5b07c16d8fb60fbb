#include "documents/DokukopierenLogic.h"
#include "documents/OpenDocument.h"

#include "documents/DokuAlias.h"
#include "documents/DokuCopy.h"
#include "documents/DokuIndex.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"

#include <exception>

namespace dokukopieren {

namespace {

void notice(const Ui& ui, const char* key) {
    if (ui.notice) ui.notice(IniTexte::Text(key));
}

// The document log is a diagnostic aid: a file it cannot write must not stop the copy.
void DocLog(const std::string& tag, const std::string& key, const std::string& value) {
    try {
        JoxLogfile::WriteDocLog(tag, key, value);
    } catch (const std::exception&) {
    }
}

}  // namespace

std::string ProposalLogged(dokuneu::NumberMode mode) {
    const char* key = nullptr;
    switch (mode) {
    case dokuneu::NumberMode::Absolut: key = "Click absolut"; break;
    case dokuneu::NumberMode::Intern: key = "Click intern"; break;
    case dokuneu::NumberMode::Faktura: key = "Click Faktura"; break;
    case dokuneu::NumberMode::None: return "";
    }
    const std::string proposal = dokuneu::Proposal(mode);
    DocLog("DokuCopy", key, proposal);
    return proposal;
}

void LogCopyStart() { JoxLogfile::WriteLog("Doku kopieren", std::string(48, '-'), ""); }

Options ReadOptions() {
    JoxAppData s;
    return {s.ReadBool("DokuKopieren", "DatumHeute", false), s.ReadBool("DokuKopieren", "StatusÜbernehmen", false)};
}

void WriteOptions(const Options& options) {
    JoxAppData s;
    s.WriteBool("DokuKopieren", "DatumHeute", true, options.dateToday);
    s.WriteBool("DokuKopieren", "StatusÜbernehmen", true, options.keepStatus);
}

Result CopyDocument(const Input& input, const Ui& ui) {
    Result r;
    // Stored before the checks: a refused copy keeps the options too.
    WriteOptions(input.options);

    r.shortName = JoxStrings::Trim(input.shortName);
    r.longName = JoxStrings::Trim(input.longName);
    if (r.shortName.empty()) {
        notice(ui, "T_1644");
        r.outcome = Outcome::EmptyShortName;
        return r;
    }
    if (r.longName.empty()) {
        notice(ui, "T_282");
        r.outcome = Outcome::EmptyLongName;
        return r;
    }

    dokuneu::RecordNumber(input.mode, r.shortName);

    r.alias = Doku_new_Alias();
    if (r.alias.empty()) {
        notice(ui, "T_392");
        r.outcome = Outcome::NoAlias;
        return r;
    }

    const std::string sourceAlias = Dokument().aAliasDoku;
    DokuIndexValues source;
    Doku_read_Index(sourceAlias, source);

    const int status = input.options.keepStatus ? source.status : 0;
    std::string invoiceDate = source.fakdat;
    if (input.options.dateToday) {
        dokuindex::UseDayFirstDates();
        const std::string today = dokuindex::TodayHeaderDate();
        JoxLogfile::WriteLog("Datum für Kopie", today, "");
        invoiceDate = JoxDatum::ConvertDate(today, 1);
    }
    if (Kopierordner().CopyTargetFolder.empty()) Kopierordner().CopyTargetFolder = source.gruppe;

    const bool projectOpen = !Dokument().aKBezOrdner.empty();
    if (!Doku_insert_Copy(r.shortName, r.longName, r.alias, source.brutto, source.netto, source.brutto2,
                          source.netto2, Kopierordner().CopyTargetFolder, source.dokutyp, status, invoiceDate, source.sitrechnung,
                          source.faknr, source.katalog, source.bezdat)) {
        notice(ui, "T_392");
        r.outcome = projectOpen ? Outcome::InsertFailed : Outcome::InsertRefused;
        return r;
    }

    // The copy is made in the document folders below the data folder, never in cloud mode's local
    // working folder.
    const bool cloud = Tenant().CloudModus;
    Tenant().CloudModus = false;
    if (!Doku_copy_Files(sourceAlias, r.alias, input.options.dateToday, input.options.dateToday, status))
        JoxLogfile::WriteLog("Doku kopieren", "ohne DokWerte.3db", r.alias);
    Tenant().CloudModus = cloud;

    if (ui.storeBrowserSelection) ui.storeBrowserSelection();
    Dokument().aAliasDoku = r.alias;
    return r;
}

}  // namespace dokukopieren
