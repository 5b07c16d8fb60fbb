/*
 * Redirects the process to a scratch tenant, then fills that tenant's data folder with folders,
 * database files and factory rows. UseScratchTenant has to run first, because BuildTemplate asks
 * JoxPfade for the data folder and reads the status texts through IniTexte. The database work goes
 * through the connection and data set that TpSQLitefrm shares, so one file is opened, worked on
 * and closed before the next. A file that does not open or a row that is not inserted ends the
 * build with false.
 */
#include "tools/TemplateEnv.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace tools {
namespace fs = std::filesystem;

void UseScratchTenant(const fs::path& scratch, const std::string& tenant, const fs::path& dataFolder) {
    fs::create_directories(scratch / "config");
    fs::create_directories(scratch / "data");
    fs::create_directories(scratch / "program");
    // The last argument 1 replaces a value inherited from the user's session; with 0 the user's
    // own folder would stay in force.
    setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (scratch / "data").c_str(), 1);
    // The language files of the real program folder stay readable through a copy.
    const fs::path realProgram = os::programFolder();
    std::error_code ec;
    // With ec a failed copy does not throw, and the set-up goes on without the language files.
    fs::copy(realProgram / "Sprache", scratch / "program" / "Sprache",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    os::setProgramFolder(scratch / "program");
    // The temporary stream closes at the end of this statement, so the list is complete on disk
    // when the function returns. The path is stored in Windows form; BuildTemplate turns it back
    // with toHostPath.
    std::ofstream(scratch / "program" / "Mandanten.ini")
        << "[" << tenant << "]\r\nRududIniPfad=" << os::toWindowsPath(dataFolder) << "\r\n";
}

namespace {

bool Run(SqlDataSet& ds, const char* what) {
    if (ds.execSql()) return true;
    std::cerr << "MakeMasterCloud: " << what << ": " << ds.lastError() << "\n";
    return false;
}

// On true the file stays open as the shared connection, and the caller ends its work with
// CloseDataBase.
bool Open(int kind) {
    if (TpSQLitefrm::JoxSqlConnect_DB(kind, "", "")) return true;
    std::cerr << "MakeMasterCloud: cannot open the file of kind " << kind << "\n";
    return false;
}

}  // namespace

bool BuildTemplate() {
    JoxPfade paths;
    const fs::path data = os::toHostPath(paths.DataPath());
    for (const char* f : {"Dokumente", "Kataloge", "Stammdaten"}) fs::create_directories(data / f);

    // Every master-data file, the project table, the document index and the catalogue index.
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
        if (!Open(kind)) return false;
        TpSQLitefrm::CreateTable(kind);
        // The column calls follow CreateTable because they extend a table that must already exist.
        if (kind == 6) TpSQLitefrm::Spalte_einfuegen_Doktyp_Sprache();
        if (kind == 8) TpSQLitefrm::Spalte_einfuegen_BA_Typ();
        if (kind == 10) TpSQLitefrm::Spalte_einfuegen_AdrDB_Sprache();
        TpSQLitefrm::CloseDataBase();
    }

    SqlDataSet& ds = TpSQLitefrm::dataSet();
    // Status texts 1 to 11: the fixed statuses in German.
    static const char* const statusKeys[] = {"T_635", "T_634", "T_640", "T_637", "T_638", "T_639",
                                             "T_641", "T_785", "T_786", "T_787", "T_976"};
    if (!Open(9)) return false;
    // Numbers start at 1 but the array at 0: status 1 takes T_635 and status 11 takes T_976. The
    // bound must match the length of the array.
    for (int n = 1; n <= 11; ++n) {
        ds.setCommandText(TpSQLitefrm::InsertSqlDokustatus());
        ds.clearParams();
        ds.setParam("DS_NR", n).setParam("DS_STATUSTXT", IniTexte::Text(statusKeys[n - 1], "", 0));
        if (!Run(ds, "status text")) return false;
    }
    TpSQLitefrm::CloseDataBase();

    // Document types: the first is the default type of a new document.
    struct Type {
        const char *de, *fr, *it;
        int bs;
    };
    static const Type types[] = {{"Offerte", "Offre", "Offerta", 0},
                                 {"Auftragsbestätigung", "Confirmation de commande", "Conferma d'ordine", 0},
                                 {"Rechnung", "Facture", "Fattura", 2},
                                 {"Regierapport", "Rapport de régie", "Rapporto a regia", 0}};
    if (!Open(6)) return false;
    int nr = 0;
    for (const Type& t : types) {
        ds.setCommandText(TpSQLitefrm::InsertSqlDoktyp());
        ds.clearParams();
        // Counted up before use and stored as text: Offerte gets "1", Regierapport "4". Reordering
        // the array therefore renumbers the types.
        ds.setParam("DT_NR", std::to_string(++nr))
            .setParam("DT_BEZEICHNUNG", t.de)
            .setParam("DT_BEZEICHNUNGFR", t.fr)
            .setParam("DT_BEZEICHNUNGIT", t.it)
            .setParam("DT_BS", t.bs)
            .setParam("DT_PO", 0);
        if (!Run(ds, "document type")) return false;
    }
    TpSQLitefrm::CloseDataBase();

    // VAT types: the Swiss rates before and since 2024 (old "A"/"B", new "AN"/"BN"), class C free of VAT.
    struct Vat {
        const char* typ;
        double rate;
    };
    // Rates are percentages, so 8.1 is written as 8.1 and not as 0.081.
    static const Vat vats[] = {{"A", 7.7}, {"AN", 8.1}, {"B", 2.5}, {"BN", 2.6}, {"C", 0.0}};
    if (!Open(11)) return false;
    for (const Vat& v : vats) {
        ds.setCommandText(TpSQLitefrm::InsertSqlMwSt());
        ds.clearParams();
        ds.setParam("MW_TYP", v.typ).setParam("MW_SATZ", v.rate).setParam("MW_ALIAS", "");
        if (!Run(ds, "VAT rate")) return false;
    }
    TpSQLitefrm::CloseDataBase();
    return true;
}

}  // namespace tools
