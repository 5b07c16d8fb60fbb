/*
 * Builds the address list in two steps on one report engine: the design step declares variables
 * and fields with sample values, then listen::lauf gets two callbacks that put the real values
 * under the same names and print the table lines. The rows come through the shared dataset of
 * TpSQLitefrm, which serves database 7 for the type names and database 10 for the addresses, one
 * after the other. The names are therefore read into a static array during the design, and the
 * print looks them up there while the address query holds the dataset.
 */
#include "printing/AdrListe.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Paths.h"
#include "platform/report/core/Engine.h"
#include "platform/report/core/Types.h"
#include "printing/ListenFelder.h"
#include "printing/ListenTabelle.h"

#include <string>
#include <vector>

namespace {
using report::ValueType;
using listen::fld;
using listen::fldBool;
using listen::fldNum;
using listen::lines;
using listen::printLine;
using listen::var;
using listen::varBool;
using listen::varNum;

// Passes 0 as the fallback, so a margin or logo position without an entry is printed as 0 and not
// as the designer's sample value.
int liste(const char* key) { return JoxAppData().ReadInteger("Liste", key, 0); }
std::string T(const char* key) { return IniTexte::Text(key); }


// Reads from the row the shared dataset stands on, so it belongs between open() and close(), and
// its result changes with each ds.next().
std::string col(const char* name) { return TpSQLitefrm::dataSet().fieldByName(name).asString(); }
}  // namespace

// The array is created on the first call and handed out by reference: the loader writes to the
// same 21 entries that the print reads. With 21 entries the type number itself is the index.
std::array<std::string, 21>& AdressListe_TypeNames() {
    static std::array<std::string, 21> names;
    return names;
}

// Fills the names by position: the first row returned becomes entry 1, and with 25 rows the last
// five are not read. A shorter table, or a database that does not open, leaves the remaining
// entries as they were.
void AdressListe_LoadTypeNames() {
    if (TpSQLitefrm::JoxSqlConnect_DB(7, "", "")) {
        TpSQLitefrm::CreateTable(7);
        auto& ds = TpSQLitefrm::dataSet();
        ds.setCommandText("select * from JoxTable");
        if (ds.open()) {
            int n = 1;
            for (ds.first(); !ds.eof() && n <= 20; ds.next(), ++n) AdressListe_TypeNames()[n] = col("AY_BEZEICHNUNG");
        }
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
}

void AdressListe_DefinePage(report::Engine& ll) {
    varNum(ll, "iSeiBreite", 210);
    varNum(ll, "iSeiHoehe", 297);
    varNum(ll, "iSeiRaLi", 15);
    varNum(ll, "iSeiRaRe", 10);
    varNum(ll, "iSeiRaObS1", 15);
    varNum(ll, "iSeiRaUntS1", 15);
    varNum(ll, "iAbstTabObS1", 18);
    varBool(ll, "bLinieKopfS1", true);
    varNum(ll, "iSeiRaObFS", 15);
    varNum(ll, "iSeiRaUntFS", 15);
    varNum(ll, "iAbstTabObFS", 18);
    varBool(ll, "bLinieKopfFS", true);
}

// Sets the same names as AdressListe_DefinePage, so a variable added there needs its counterpart
// here, or the print keeps the sample. The margins come from the settings; the page size, the
// table distance of 18 and the two header lines stay fixed.
void AdressListe_FillPage(report::Engine& ll) {
    varNum(ll, "iSeiBreite", 210);
    varNum(ll, "iSeiHoehe", 297);
    varNum(ll, "iSeiRaLi", liste("SeiRaLi1"));
    varNum(ll, "iSeiRaRe", liste("SeiRaRe1"));
    varNum(ll, "iSeiRaObS1", liste("SeiRaOb1"));
    varNum(ll, "iSeiRaUntS1", liste("SeiRaUn1"));
    varNum(ll, "iAbstTabObS1", 18);
    varBool(ll, "bLinieKopfS1", true);
    varNum(ll, "iSeiRaObFS", liste("SeiRaObFS"));
    varNum(ll, "iSeiRaUntFS", liste("SeiRaUnFS"));
    varNum(ll, "iAbstTabObFS", 18);
    varBool(ll, "bLinieKopfFS", true);
}

void AdressListe_DefineHeader(report::Engine& ll) {
    var(ll, "vFirma", "Muster Haustechnik AG");
    var(ll, "vListenTitel", "Titel");
    var(ll, "vTSeite", "Seite:");
    var(ll, "vTDatum", "Datum:");
    varNum(ll, "iLogS1PosX", 10);
    varNum(ll, "iLogS1PosY", 10);
    varNum(ll, "iLogS1breite", 20);
    varNum(ll, "iLogS1hoehe", 20);
    var(ll, "vILogoS1", "C:/WINDOWS/Angler.bmp", ValueType::Picture);
    varBool(ll, "bLogS1Ein", true);
    // The escapes are the UTF-8 bytes of the u umlaut. A hex escape runs on as long as hex digits
    // follow; the r ends it here, but a letter from a to f in its place would be swallowed, and
    // the literal would have to be split.
    var(ll, "vTitel", "Titel f\xc3\xbcr Liste");
    varBool(ll, "bTitelS1Ein", true);
    varNum(ll, "iLogFSPosX", 10);
    varNum(ll, "iLogFSPosY", 10);
    varNum(ll, "iLogFSbreite", 20);
    varNum(ll, "iLogFShoehe", 20);
    varBool(ll, "bLogFSEin", true);
    var(ll, "vILogoFS", "C:/WINDOWS/Angler.bmp", ValueType::Picture);
}

// Sort order 1 takes T_503 into the title and any other value T_504, the same split
// AdressListe_Print makes for its ORDER BY, so title and row order agree.
void AdressListe_FillHeader(report::Engine& ll, int sortierung) {
    const JoxAppData s;
    var(ll, "vFirma", s.ReadString("Liste", "Firma", ""));
    var(ll, "vListenTitel", T("T_496") + " " + T(sortierung == 1 ? "T_503" : "T_504"));
    var(ll, "vTSeite", T("T_162"));
    var(ll, "vTDatum", T("T_164"));
    varNum(ll, "iLogS1PosX", liste("Logo1PosX"));
    varNum(ll, "iLogS1PosY", liste("Logo1PosY"));
    varNum(ll, "iLogS1breite", liste("Logo1Breite"));
    varNum(ll, "iLogS1hoehe", liste("Logo1Hoehe"));
    var(ll, "vILogoS1", s.ReadString("Liste", "Logo", ""), ValueType::Picture);
    varBool(ll, "bLogS1Ein", liste("Logo1drucken") != 0);
    var(ll, "vTitel", "Titel f\xc3\xbcr Liste");
    varBool(ll, "bTitelS1Ein", false);
    varNum(ll, "iLogFSPosX", liste("LogoFSPosX"));
    varNum(ll, "iLogFSPosY", liste("LogoFSPosY"));
    varNum(ll, "iLogFSbreite", liste("LogoFSBreite"));
    varNum(ll, "iLogFShoehe", liste("LogoFSHoehe"));
    varBool(ll, "bLogFSEin", s.ReadFloat("Liste", "LogoFSdrucken") != 0);
    var(ll, "vILogoFS", s.ReadString("Liste", "LogoFS", ""), ValueType::Picture);
}

// Loads the type names first, although no field here shows them: AdressListe_Print relies on the
// array being filled and does not load it itself.
void AdressListe_DefineColumns(report::Engine& ll) {
    AdressListe_LoadTypeNames();
    listen::tabellenRand(ll, true);
    listen::spaltenTitel(ll);
    fld(ll, "vInhalt_1", "Inhalt rot");
    fld(ll, "vInhalt_2", "Inhalt gr\xc3\xbcn");
    fld(ll, "vInhalt_3", "Inhalt schwarz");
    fld(ll, "vInhalt_4", "Inhalt blau");
    fld(ll, "vInhalt_5", "Inhalt gelb");
    fld(ll, "vInhalt_6", "Inhalt rot", ValueType::Rtf);
    fld(ll, "vInhalt_7", "Inhalt 7");
    fld(ll, "vInhalt_8", "Inhalt schwarz");
    fld(ll, "vInhalt_9", "Inhalt blau");
    fld(ll, "vInhalt_10", "Inhalt gelb");
    fld(ll, "vInhalt_11", "Inhalt orange");
    fldNum(ll, "iZeilenTyp", 2);
    fldNum(ll, "iTrxArt", 1);
    fldBool(ll, "bSeitenwechsel", false);
}

// Declares everything with samples. The two start calls come ahead of the definitions, and
// AdressListe_Run calls this before listen::lauf, so the names exist by the time real values are
// set.
void AdressListe_Design(report::Engine& ll) {
    ll.defineVariableStart();
    ll.defineFieldStart();
    AdressListe_DefinePage(ll);
    AdressListe_DefineHeader(ll);
    AdressListe_DefineColumns(ll);
    ll.setPrinterDefaultsDir(os::toHostPath(JoxPfade().ListsPath()));
    ll.setOption(18, 1);
    ll.setOption(171, 1);
}

void AdressListe_Print(report::Engine& ll, const AdrListeAuswahl& auswahl) {
    const int sort = auswahl.sortierung;
    // The column titles are printed before the database is opened, so a list without any address
    // still has its heading line.
    listen::tabellenRand(ll, false);
    listen::spaltenTitel(ll);
    printLine(ll);

    if (!TpSQLitefrm::JoxSqlConnect_DB(10, "", "")) {
        TpSQLitefrm::CloseDataBase();
        return;
    }
    // The table is looked for before it is counted, and a missing one counts as 0. The count also
    // serves as the total for the progress display.
    const int count = TpSQLitefrm::ExistTable("JoxTable") ? TpSQLitefrm::CountAllRecordsInTable("JoxTable") : 0;
    if (count <= 0) {
        TpSQLitefrm::CloseDataBase();
        return;
    }
    auto& ds = TpSQLitefrm::dataSet();
    // LOWER lets "adler" and "Adler" sort together; the number order uses the column as it is
    // stored.
    ds.setCommandText(sort == 1 ? "SELECT * FROM JoxTable ORDER BY AD_NR ASC"
                                : "SELECT * FROM JoxTable ORDER BY LOWER (AD_SUCHTEXT) ASC");
    if (ds.open()) {
        int n = 0;
        for (ds.first(); !ds.eof(); ds.next()) {
            // Counted ahead of the type filter, so the progress reaches the total even when many
            // addresses are skipped.
            ++n;
            listen::fortschritt(ll, n, count);
            const int t = JoxStrings::ToInteger(col("AD_ART"));
            // Types outside the selection's 0..20 are not printed: no entry says they are ticked.
            if (t < 0 || t > 20 || auswahl.typen[static_cast<std::size_t>(t)] == 0) continue;
            // Entry 0 of the names is empty, so an address of type 0 is shown with the name of
            // type 1; types 1 to 20 show their own.
            listen::kopfZeile(ll, sort, col("AD_NR"), col("AD_SUCHTEXT"), [&] {
                fld(ll, "vInhalt_11", AdressListe_TypeNames()[static_cast<std::size_t>(t < 1 ? 1 : t)]);
            });

            std::vector<std::string> block;
            // Leaves out empty parts so the address block closes up: without AD_ZUSATZ the street
            // follows directly below the name.
            auto add = [&block](const std::string& s) {
                if (!s.empty()) block.push_back(s);
            };
            const std::string vorname = col("AD_VORNAME"), name = col("AD_NAME"), plz = col("AD_PLZ"), ort = col("AD_ORT");
            add(col("AD_ANREDE"));
            add(vorname.empty() ? name : vorname + " " + name);
            add(col("AD_ZUSATZ"));
            add(col("AD_ADRESSE1"));
            add(col("AD_ADRESSE2"));
            add(plz.empty() ? ort : plz + " " + ort);
            fld(ll, "vInhalt_3", lines(block));
            fld(ll, "vInhalt_4", lines({T("T_329"), T("T_330"), T("T_331"), T("T_332"), T("T_333")}));
            // Unlike the address block, an empty contact value is kept as a blank. Both blocks
            // then have five entries, and a missing fax number does not move the e-mail address
            // beside the wrong label.
            std::vector<std::string> kontakt;
            for (const char* c : {"AD_TELEFON", "AD_FAX", "AD_NATEL", "AD_EMAIL", "AD_WEBSEITE"}) {
                const std::string v = col(c);
                kontakt.push_back(v.empty() ? " " : v);
            }
            fld(ll, "vInhalt_5", lines(kontakt));
            const std::string memo = col("AD_MEMO");
            // A memo that begins with a question mark is printed as empty.
            fld(ll, "vInhalt_6", !memo.empty() && memo[0] == '?' ? "" : memo, ValueType::Rtf);
            // The line type is set anew before each printLine: 3 for the body, 4 for the closing
            // line of the same address.
            fldNum(ll, "iZeilenTyp", 3);
            printLine(ll);
            fld(ll, "vInhalt_7", " qqq ");
            fldNum(ll, "iZeilenTyp", 4);
            printLine(ll);
        }
    }
    // Reached after a failed open() too; the dataset is closed before the database it reads from.
    ds.close();
    TpSQLitefrm::CloseDataBase();
}

std::filesystem::path AdressListe_Project() {
    return os::toHostPath(JoxStrings::NormalizePath(JoxPfade().ProgramPath() + "\\Listen\\AdressListe.lst"));
}

int AdressListe_Run(report::Engine& ll, const std::filesystem::path& project, const AdrListeAuswahl& auswahl,
                    const std::string& medium, const std::filesystem::path& datei) {
    AdressListe_Design(ll);
    return listen::lauf(
        ll, project, medium, datei,
        [&] {
            AdressListe_FillPage(ll);
            AdressListe_FillHeader(ll, auswahl.sortierung);
        },
        [&] { AdressListe_Print(ll, auswahl); });
}
