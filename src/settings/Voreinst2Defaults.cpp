/*
 * Holds the factory values of the settings as tables of section, key, kind and value, and writes
 * them group by group into the tenant's settings file. A Default_ function passes its table to
 * write(), which gets the accessor from store() and overwrites one key after another, so a direct
 * call resets that group whatever is stored. LayDownMissingGroups tests one sentinel key per group
 * and runs the writer only where that test finds no usable value. Caption entries hold a text key
 * instead of a text, so their language is settled at the write; FollowInterfaceLanguage later
 * exchanges the address captions the user left unchanged. Two pieces of state live outside the
 * tables: the per-thread flag layingDown, which stops store() from looking up the file again, and
 * the registered writer of the article mask captions.
 */
#include "settings/Voreinst2Defaults.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"

namespace Voreinst2Defaults {

namespace {

// How a value is stored. Text: a string whose value is the language text of a text key, looked
// up at the moment of the write in the value's language (the interface language unless named).
enum class Kind { String, Bool, Integer, Float, Text };

// One factory value. The helpers S, B, I, F and T below fill it by position, so the order of these
// members is part of their code: a new member belongs at the end with a default, or all five
// helpers have to change.
struct Value {
    std::string section;
    std::string key;
    Kind kind;
    // A double holds every int32_t and every float exactly, so one member serves three kinds
    // without loss: 82.2f widened here and cast back in write() gives the same float again.
    double number = 0;  // Bool (0 or 1), Integer, Float
    std::string text;   // String: the value; Text: the text key
    int language = 99;  // Text: 0 German, 1 French, 2 Italian, 99 the interface language
};
using Table = std::vector<Value>;

// The five one-letter helpers keep the tables readable, and the letter chosen decides which Write
// call of the accessor stores the value. When changing a factory value keep its letter, since the
// same key would otherwise be stored through a different call.
Value S(std::string section, std::string key, std::string value) {
    return {std::move(section), std::move(key), Kind::String, 0, std::move(value)};
}
// A string literal converts silently to bool, so B("X", "y", "false") would compile and store
// true; texts go through S.
Value B(std::string section, std::string key, bool value) {
    return {std::move(section), std::move(key), Kind::Bool, value ? 1.0 : 0.0, {}};
}
// Whole numbers only: a fraction passed here is cut by the conversion to int32_t, so 1.5 would
// become 1. Values such as "PosAbstand" therefore use F.
Value I(std::string section, std::string key, int32_t value) {
    return {std::move(section), std::move(key), Kind::Integer, static_cast<double>(value), {}};
}
Value F(std::string section, std::string key, float value) {
    return {std::move(section), std::move(key), Kind::Float, static_cast<double>(value), {}};
}
// Takes the text key, not the text. Without a language the entry follows the interface language,
// and that 99 is also what FollowInterfaceLanguage looks for; with 0, 1 or 2 the entry is fixed to
// that language.
Value T(std::string section, std::string key, std::string textKey, int language = 99) {
    return {std::move(section), std::move(key), Kind::Text, 0, std::move(textKey), language};
}

// While LayDownMissingGroups runs on this thread, its groups write to the file it chose: looking
// the tenant's file up again for each group cost more than the group's writes.
thread_local bool layingDown = false;

// The temporary is built only for what its constructor does and is gone at the end of the
// statement; the work is done through the shared accessor that Current() returns. While layingDown
// is set the accessor must already point at the right file, which LayDownMissingGroups ensures by
// building its own JoxAppData before it sets the flag.
const JoxAppData& store() {
    if (!layingDown) JoxAppData();  // points the shared accessor at the active tenant's file
    return JoxAppData::Current();
}

// The one loop every writer runs: one accessor, every write overwriting.
void write(const Table& table) {
    const JoxAppData& app = store();
    // Entries are written in table order, so if a key stood twice in a table the later entry would
    // win. Keys of the same section that are not in the table are left as they are.
    for (const Value& v : table) {
        switch (v.kind) {
            case Kind::String: app.WriteString(v.section, v.key, true, v.text); break;
            case Kind::Bool: app.WriteBool(v.section, v.key, true, v.number != 0); break;
            case Kind::Integer: app.WriteInteger(v.section, v.key, true, static_cast<int32_t>(v.number)); break;
            case Kind::Float: app.WriteShortFloat(v.section, v.key, true, static_cast<float>(v.number)); break;
            // One lookup per key: "T_12" can answer with a value written just before.
            case Kind::Text: app.WriteString(v.section, v.key, true, IniTexte::Text(v.text, "", v.language)); break;
        }
    }
}

// The callers log before they write, so an entry says that the group was started, not that each
// value reached the file.
void logCreated(const char* writer) { JoxLogfile::WriteLog(writer, "Parameter erstellt", ""); }

// A static inside a function is built on first use, so a caller may register its writer even
// during program start, before the other globals of this unit exist. It stays empty until
// SetArticleMaskCaptionsWriter fills it, and there is no lock around it.
std::function<void()>& articleMaskCaptionsWriter() {
    static std::function<void()> writer;
    return writer;
}

// This and the following table functions build their table once, on the first call, and return the
// same constant object from then on. That is why nothing that can change at run time, such as a
// translated text or the active tenant, may be worked out while a table is built.
const Table& fonts() {
    static const Table table = [] {
        struct Group {
            const char* section;
            const char* face;
            int32_t size;
            bool bold;
        };
        static const Group groups[] = {
            {"Titel Font", "Arial", 20, true},
            {"Titelerg Font", "Arial", 14, true},
            {"Adressen Font", "Arial", 11, false},
            {"PosTitel Font", "Arial", 11, true},
            {"DokuNr Font", "Arial", 20, true},
            {"PosUntertitel Font", "Arial", 10, true},
            {"HauptZwischentotal Font", "Arial", 10, true},
            {"UnterZwischentotal Font", "Arial", 10, true},
            {"Posi Font", "Arial", 10, false},
            {"FixTexte Font", "Arial", 10, false},
            {"FixTexte FontSpez", "Arial", 10, false},
            {"Wasser Font", "Fundamental 3D  Brigade", 24, false},  // two blanks, as the font is named
        };
        Table t;
        // Each row of groups becomes five entries in its own section. "Titel Font", for example,
        // gives Schriftart Arial, Grad 20, Fett true, Kursiv false and Unterstrichen false. Its
        // Grad is the sentinel of the whole group, so it must not become 0.
        for (const Group& g : groups) {
            t.push_back(S(g.section, "Schriftart", g.face));
            t.push_back(I(g.section, "Grad", g.size));
            t.push_back(B(g.section, "Schriftgrad Fett", g.bold));
            t.push_back(B(g.section, "Schriftgrad Kursiv", false));
            t.push_back(B(g.section, "Schriftgrad Unterstrichen", false));
            // The conversion to std::string makes this compare characters; two const char* would
            // compare addresses. The whole name has to match, so "FixTexte FontSpez" gets no
            // "ZeiAbstand".
            if (std::string(g.section) == "FixTexte Font") t.push_back(I(g.section, "ZeiAbstand", 0));
        }
        t.push_back(B("Rudud", "Kleinschrift", false));
        t.push_back(B("AbzugsTexte", "Schriftgrad Fett", false));
        t.push_back(I("Titel", "PosNrKorrektur", 0));
        t.push_back(I("Titel", "PosNrYKorrektur", 16));
        t.push_back(I("Titel", "LiLenKorrektur", 0));
        return t;
    }();
    return table;
}

// A group is a set of keys written together, not a section: "Seitenrand" gets keys from this
// table, from followPages() and from positionTable(). Resetting one group therefore changes only
// part of that section. "Debitor"/"oben" is the sentinel here.
const Table& firstPage() {
    static const Table table = {
        I("Logo1", "oben", 10),
        I("Logo1", "breite", 10),
        I("Logo1", "hoehe", 10),
        I("Logo1", "Links", 10),
        B("Logo1", "drucken", false),
        I("Seitenrand", "unten", 15),
        I("Debitor", "oben", 60),
        I("Debitor", "links", 125),
        I("Geht an", "oben", 60),
        I("Geht an", "links", 30),
        I("zK", "oben", 100),
        I("zK", "links", 125),
        I("Absender", "oben", 100),
        I("Absender", "links", 30),
        I("Mwst", "oben", 140),
        I("Mwst", "links", 20),
        I("Mwst", "fix", 0),
        I("Ort", "oben", 140),
        I("Ort", "links", 125),
        I("Ort", "drucken", 1),
        B("Datum", "lang", false),
        B("Datum", "drucken", true),
        I("Titel", "obenneu", 165),
        I("Titel", "linksneu", 20),
        I("Vortxt", "AbstTitErg", 5),
        I("VorSchluss", "Breite", 170),
        I("Seitenrand", "AbstTabVortxt", 5),
        I("FussLogo1", "oben", 270),
        I("FussLogo1", "breite", 205),
        I("FussLogo1", "hoehe", 20),
        I("FussLogo1", "Links", 1),
        B("FussLogo1", "drucken", false),
        I("TitelErg", "links", 20),
        I("TitelErg", "AbstTitel", 10),
        I("WasserZeichen1", "oben", 10),
        I("WasserZeichen1", "breite", 190),
        I("WasserZeichen1", "hoehe", 270),
        I("WasserZeichen1", "Links", 10),
        B("WasserZeichen1", "druckenOrig", false),
        B("WasserZeichen1", "druckenKopie", false),
    };
    return table;
}

// The print switch of "Logo2" is an Integer while that of "Logo1" is a Bool, so entries cannot be
// copied between the two page tables without looking at the helper. The key "FSunterdrücken"
// contains an umlaut: saving this source in another encoding would change the bytes of the key and
// so write a different one.
const Table& followPages() {
    static const Table table = {
        I("Logo2", "oben", 10),
        I("Logo2", "links", 20),
        I("Logo2", "breite", 20),
        I("Logo2", "hoehe", 20),
        I("Logo2", "drucken", 0),
        I("Seitenrand", "FSunten", 15),
        I("Seitenrand", "FSDokBezoben", 8),
        I("Seitenrand", "FSDokBezlinks", 20),
        I("Seitenrand", "FSmehrzeiligerTitel", 0),
        I("Seitenrand", "FSSeiNroben", 10),
        I("Seitenrand", "FSSeiNrlinks", 135),
        I("Seitenrand", "FSSnrDat1Zei", 1),
        I("Seitenrand", "FSDatumRechtsb", 1),
        I("Seitenrand", "FSunterdrücken", 0),
        I("Seitenrand", "AbstLiTitelFS", 5),
        I("Seitenrand", "Linie weg", 1),
        I("Seitenrand", "AbstTabObFS", 20),
        I("Seitenrand", "AbstTabFSUebertrag", 2),
        I("Seitenrand", "FSAbstSchlussTxt", 10),
        I("WasserZeichen2", "oben", 10),
        I("WasserZeichen2", "breite", 190),
        I("WasserZeichen2", "hoehe", 270),
        I("WasserZeichen2", "Links", 10),
        B("WasserZeichen2", "druckenOrig", false),
        B("WasserZeichen2", "druckenKopie", false),
    };
    return table;
}

// "Seitenrand"/"links" is the sentinel of this group although its other keys lie mostly in
// "Positionen". Moving that entry to another table would make LayDownMissingGroups judge the wrong
// group.
const Table& positionTable() {
    // Colours as colour texts of 00BBGGRR values that have no colour-constant name.
    static const Table table = {
        I("Seitenrand", "links", 20),
        I("Positionen", "Delta", 20),
        F("Positionen", "Breite", 82.2f),
        I("Positionen", "Meh", 16),
        I("Positionen", "Menge", 20),
        I("Positionen", "Preis", 18),
        I("Positionen", "Total", 21),
        I("Positionen", "BreiteTab", 312),
        S("Positionen", "SpaltenTxtFarbe", "0x00EEEEEE"),
        S("Positionen", "TotalFarbe", "0x00FBE7E1"),
        S("Positionen", "SeitenumbruchFarbe", "0x00C2EBD2"),
        S("Positionen", "ZTotalFarbe", "0x00FBE7E1"),
        S("Positionen", "MarkZeileFarbe", "clInfoBk"),
        I("Regie", "weiterEnter", 0),
        I("Positionen", "Totaloben", 0),
        I("Positionen", "Zusammenhalten", 0),
        I("TabRand", "Dicke", 0),
        F("Positionen", "PosAbstand", 1.5f),
        I("Positionen", "Tab1", 6),
        I("Positionen", "Tab2", 144),
        I("Positionen", "Tab3", 180),
        I("Positionen", "Tab4", 210),
        I("Positionen", "Tab5", 220),
        I("Positionen", "Tab6", 230),
        I("Positionen", "zuPreis", 0),
    };
    return table;
}

// All keys share the section "RegieRechnung" with timeMaterialFollowPages(), so the key names
// alone keep the two pages apart. Each page has its own sentinel, "DebiY" here and "DokBezobenFS"
// there, and one can be laid down without touching the other.
const Table& timeMaterialFirstPage() {
    static const Table table = [] {
        const char* const s = "RegieRechnung";
        return Table{
            I(s, "Logo1PosY", 10),       I(s, "Logo1PosX", 20),      I(s, "Logo1Breite", 20),
            I(s, "Logo1Hoehe", 20),      I(s, "Logo1drucken", 0),    I(s, "SeiRaLiS1", 20),
            I(s, "SeiRaUnS1", 15),       I(s, "DebiY", 60),          I(s, "DebiX", 25),
            I(s, "GehtanY", 60),         I(s, "GehtanX", 125),       I(s, "ZKY", 100),
            I(s, "ZKX", 125),            I(s, "AbsenderY", 100),     I(s, "AbsenderX", 25),
            I(s, "MwstY", 140),          I(s, "MwstX", 20),          I(s, "OrtY", 140),
            I(s, "OrtX", 125),           B(s, "OrtPrint", true),     B(s, "DatumLang", false),
            I(s, "TitelY", 155),         I(s, "TitelX", 20),         I(s, "TitelErgPosX", 20),
            I(s, "TitelErgPosY", 3),     I(s, "AbstTitErg", 5),      I(s, "VtxtBreite", 170),
            I(s, "AbstTabVortxt", 10),   I(s, "RapTxtBreite", 160),  I(s, "AbstRapRap", 5),
            I(s, "AbstZuTabKopf", 3),    I(s, "AbstRapKopfRapZeile", 8),
            F(s, "Breite", 70),          F(s, "Faktor", 20),         F(s, "Meh", 10),
            F(s, "Total", 20),           F(s, "Preis", 18),          F(s, "Menge", 19),
            F(s, "Delta", 20),           F(s, "SpTxt", 18),          I(s, "AbstTabSchtxt", 10),
        };
    }();
    return table;
}

const Table& timeMaterialFollowPages() {
    static const Table table = [] {
        const char* const s = "RegieRechnung";
        return Table{
            I(s, "LogoFSPosY", 10),     I(s, "LogoFSPosX", 20),       I(s, "LogoFSBreite", 20),
            I(s, "LogoFSHoehe", 20),    I(s, "LogoFSdrucken", 0),     I(s, "untenFS", 15),
            I(s, "DokBezobenFS", 10),   I(s, "DokBezlinksFS", 20),    I(s, "FSSeiNroben", 8),
            I(s, "FSSeiNrlinks", 135),  I(s, "FSSnrDat1Zei", 0),      I(s, "FSDatumRechtsb", 1),
            I(s, "FSunterdrücken", 0),  I(s, "FSTitelweg", 0),        I(s, "FSmehrzeiligerTitel", 0),
            I(s, "UebertragS1Weg", 0),  I(s, "UebertragFSWeg", 0),    I(s, "rechts", 15),
            I(s, "AbstLiTitelFS", 5),   I(s, "LiniewegFS", 1),        I(s, "AbstTabObFS", 20),
            I(s, "AbstNachUebertrag", 3),
        };
    }();
    return table;
}

const Table& timeMaterialOptions() {
    static const Table table = [] {
        const char* const s = "Regie";
        Table t{
            S(s, "LZuschlag", "GAVZ"),        S(s, "AZuschlag", "ZUS"),
            B(s, "ohneHochkomma", false),     B(s, "R_Print", false),
            B(s, "Sort", false),              B(s, "KETitelRap", false),
            B(s, "KERabKennzPrinten", false), B(s, "ArtNrVorschlagen", false),
            B(s, "30breit", true),            B(s, "aufSpNr", false),
            B(s, "WerkzeugAus", false),       B(s, "HB", true),
            B(s, "TB", false),                B(s, "UT", false),
            B(s, "NT", false),
        };
        const int32_t primKE[] = {1, 1, 1, 4, 2, 1, 4, 1, 1, 1};
        // The array index becomes the digit of the key: primKE[3] is written as "PrimKE3" with 4,
        // primKE[4] as "PrimKE4" with 2. The bound 10 has to equal the number of values in the
        // array, or the loop would read past its end.
        for (int i = 0; i < 10; ++i) t.push_back(I(s, "PrimKE" + std::to_string(i), primKE[i]));
        t.push_back(B(s, "aktiv", true));
        return t;
    }();
    return table;
}

// The watermark switches and texts here are in the section "WasserZeichen"; the positions and the
// switches per page are in "WasserZeichen1" and "WasserZeichen2" and belong to the page tables.
// Resetting this group also overwrites a stored export path.
const Table& documentPrint() {
    static const Table table = {
        B("Voreinst", "nurMenge", false),
        B("Voreinst", "nurMenge+Preis", false),
        B("Voreinst", "Menge manuell", false),
        B("Voreinst", "TotaleText", false),
        B("Voreinst", "PreiseWegZTotAn", false),
        B("Voreinst", "PreisMengeWegZTotAn", false),
        B("Voreinst", "PosMeng0Weg", false),
        B("Voreinst", "Preismanuell", false),
        B("Voreinst", "TitelNr", true),
        B("Voreinst", "PosNr", false),
        B("Positionen", "ZeiAbstKleinFak", false),
        B("Voreinst", "0erPreise", false),
        B("Voreinst", "Deckblatt", false),
        B("Voreinst", "DeckTxtVor", false),
        B("Voreinst", "DokNr", true),
        B("Voreinst", "MWStNr", true),
        B("Mwst", "exklusive", false),
        B("Voreinst", "MWStInfo", true),
        B("Voreinst", "Uebertrag", false),
        B("Voreinst", "Abzdrucken", true),
        B("Voreinst", "AbzUnterstrichen", true),
        B("Voreinst", "Minus", true),
        B("Voreinst", "TfAbsender", false),
        B("Voreinst", "ZKdrucken", true),
        I("Vorschau", "Zoom", 100),
        S("Export", "Pfad", ""),
        B("Export", "ExportUnterordner", true),
        B("Export", "ExportUnterordnerDokNr", false),
        B("Export", "ExportUnterordnerDokName", false),
        B("Voreinst", "PDFinklDokuNr", false),
        B("Voreinst", "PDFinklDokuKBez", false),
        B("LL", "Lokal", true),
        B("WasserZeichen", "druckenOrig", false),
        B("WasserZeichen", "druckenKopie", false),
        S("WasserZeichen", "TextOrig", ""),
        S("WasserZeichen", "TextKopie", ""),
    };
    return table;
}

// Of the three switches "NK2", "NK0" and "NK3" only "NK2" starts as true. "VollSichTime" is a
// text, so 12.15 is passed on character by character and not as a number. A reset of this group
// overwrites stored folders along with the switches.
const Table& generalOptions() {
    static const Table table = {
        B("Voreinst", "LiveSpellVorNach", true),
        B("Voreinst", "LiveSpellTabelle", false),
        F("Voreinst", "Memobreite", 250),
        F("Voreinst", "Memohoehe", 120),
        B("Voreinst", "NK2", true),
        B("Voreinst", "NK0", false),
        B("Voreinst", "NK3", false),
        B("Voreinst", "PerMenge", false),
        F("MWSTMehrere", "aktiv", 0),
        F("MWST_A_anzeigen", "aktiv", 0),
        B("ArtikelSuche", "autoAufZu", true),
        B("ArtikelSuche", "wechseln", false),
        B("ArtikelSuche", "Move", false),
        B("ArtikelSuche", "NoEnter", true),
        B("Allgemein", "AdrNumerierung", true),
        B("Allgemein", "OrientNr", false),
        F("Doku", "KERabKennzPrinten", 0),
        B("Voreinst", "1xFett", false),
        F("Allgemein", "SucheProjekt", 1),
        F("DokuSort", "reinNumerisch", 0),
        S("Archiv", "Pfad", ""),
        S("Allgemein", "CloudSW", ""),
        B("Rudud", "VollSichTaeglich", true),
        F("Allgemein", "EinAdrStamm", 0),
        B("Projekt", "LastRow", true),
        S("Hauptkatalog", "Nr", "Eigener"),
        S("Hauptkatalog", "Bezeichnung", "Ihr eigener Katalog"),
        F("Filter", "Jahr", 0),
        F("Filter", "Doku", 0),
        F("Filter", "Ordner", 0),
        S("Artikel", "AktKatInt", "Eigener"),
        S("Artikel", "AktKatIntName", "Ihr eigener Katalog"),
        F("Artikelmaske", "EanCode", 1),
        F("Artikelmaske", "EanTyp", 1),
        B("ArtikelSuche", "AlphaAuto", true),
        B("ArtikelSuche", "gemischtNumerisch", false),
        B("Abzug", "runden", true),
        S("Rudud", "VollSichTime", "12.15"),
        B("Rudud", "BackUpMaker", false),
        S("Rudud", "FotoAlterOrdner", ""),
        S("Rudud", "FotoNeuerOrdner", ""),
    };
    return table;
}

// No sentinel stands for this group, so LayDownMissingGroups does not write it; it reaches the
// file only when Default_Debug is called. The same holds for articleMask() and qrBill().
const Table& debugging() {
    static const Table table = {
        B("Allgemein", "DebugBlindGrid", false),
        I("Allgemein", "DebugAnz3DB", 24),
        I("Allgemein", "Debug3DBTimeDelta", 4),
        B("Allgemein", "MikroDebugPosiTabelle", false),
    };
    return table;
}

const Table& paymentSlip() {
    static const Table table = [] {
        const char* const s = "EZ";
        static const int32_t fields[15][2] = {
            {200, 5},   {200, 65},  {213, 5},   {213, 65},  {232, 28}, {232, 90}, {242, 16}, {242, 51},
            {242, 77},  {242, 112}, {252, 5},   {257, 5},   {225, 130}, {244, 130}, {276, 61},
        };
        Table t{I(s, "printseparat", 0)};
        // Keys count from 1 and the array from 0: n = 1 takes {200, 5} and writes "Ob1" 200 and
        // "Li1" 5, n = 15 takes {276, 61} for "Ob15" and "Li15". A further field needs a new row,
        // a new array size and a new loop bound. "Ob1" is also the sentinel of the group.
        for (int n = 1; n <= 15; ++n) {
            t.push_back(I(s, "Ob" + std::to_string(n), fields[n - 1][0]));
            t.push_back(I(s, "Li" + std::to_string(n), fields[n - 1][1]));
        }
        // The slip's picture is 105 mm high: from its top at 191 mm it ends inside the A4 page.
        // A second write of 208 after "LLBreite" would push it 102 mm below the page; it is left out.
        const Table rest{
            I(s, "FakNrPos", 17),   I(s, "FakNrLen", 10),     I(s, "FakNrPrint", 0),
            I(s, "LLHoehe", 105),   I(s, "FakNrUnterAdr", 0), I(s, "ZuGunstenVon", 0),
            I(s, "LLPosY", 191),    I(s, "LLPosX", 1),        I(s, "LLBreite", 208),
            I(s, "SchriftEZ1EZ2", 10),
        };
        t.insert(t.end(), rest.begin(), rest.end());
        return t;
    }();
    return table;
}

const Table& workReportList() {
    static const Table table = {
        I("ListeRap", "Logo1PosY", 5),
        I("ListeRap", "Logo1PosX", 15),
        I("ListeRap", "Logo1Breite", 10),
        I("ListeRap", "Logo1Hoehe", 10),
        I("ListeRap", "Logo1drucken", 0),
        I("ListeRap", "LogoFSPosX", 15),
        I("ListeRap", "LogoFSPosY", 5),
        I("ListeRap", "LogoFSBreite", 10),
        I("ListeRap", "LogoFSHoehe", 10),
        I("ListeRap", "LogoFSdrucken", 0),
        I("ListeRap", "links", 20),
        F("Regie", "ZeiAbstKlein", 1),
        I("ListeRap", "SeiRaOb1", 10),
        I("ListeRap", "SeiRaUn1", 20),
        I("ListeRap", "SeiRaObFS", 10),
        I("ListeRap", "SeiRaUnFS", 20),
        I("ListeRap", "Linie weg", 0),
        I("ListeRap", "AbstTabObFS", 20),
        I("ListeRap", "Bauherrschaft links", 0),
        I("ListeRap", "Unternehmer 2.Zeile weg", 0),
    };
    return table;
}

// The values are written as floats, although each is a whole number, so a new entry needs only its
// key and number.
const Table& lists() {
    static const Table table = [] {
        const std::pair<const char*, float> values[] = {
            {"Logo1PosY", 10},  {"Logo1PosX", 10},  {"Logo1Breite", 10}, {"Logo1Hoehe", 10}, {"Logo1drucken", 0},
            {"LogoFSPosX", 10}, {"LogoFSPosY", 10}, {"LogoFSBreite", 10}, {"LogoFSHoehe", 10}, {"LogoFSdrucken", 0},
            {"SeiRaOb1", 10},   {"SeiRaLi1", 12},   {"SeiRaUn1", 15},    {"SeiRaRe1", 10},   {"LiniewegS1", 0},
            {"SeiRaObFS", 10},  {"SeiRaLiFS", 15},  {"SeiRaUnFS", 15},   {"LiniewegFS", 0},
        };
        Table t;
        for (const auto& [key, value] : values) t.push_back(F("Liste", key, value));
        return t;
    }();
    return table;
}

const Table& addressTexts() {
    static const Table table = [] {
        // lists() writes this same key with the same 10. Its presence therefore does not show that
        // the list group was laid down, and the sentinel of that group is another key, "SeiRaOb1".
        Table t{F("Liste", "Logo1PosY", 10)};
        // Caption lines 1 to 3 come from the language table, 4 to 10 are empty;
        // "ZKTxt" 2 and 3 are not written.
        struct Family {
            // A null in lines means that the key is not written at all, which differs from writing
            // an empty text: a "ZKTxt2" already in the file survives a reset of this group.
            const char* stem;
            const char* lines[3];
        };
        static const Family families[] = {
            {"DebTxt", {"T_325", "T_1127", "T_616"}},
            {"GehtAnTxt", {"T_270", "T_1128", "T_616"}},
            {"ZKTxt", {"T_271", nullptr, nullptr}},
            {"AbsTxt", {"T_268", "T_1129", "T_1393"}},
        };
        for (const Family& f : families) {
            for (int i = 1; i <= 10; ++i) {
                const std::string key = f.stem + std::to_string(i);
                if (i <= 3) {
                    if (f.lines[i - 1]) t.push_back(T("Adressen", key, f.lines[i - 1]));
                } else {
                    t.push_back(S("Adressen", key, ""));
                }
            }
        }
        return t;
    }();
    return table;
}

const Table& textConstants() {
    static const Table table = [] {
        static const std::pair<const char*, const char*> constants[] = {
            {"MWStTxt", "T_245"},
            {"MWStTxtMwstZeile", "T_245"},
            {"MWStTxtTotInkl", "T_245"},
            {"AbzugstitelNachMWSt", "T_849"},
            {"ZuschlagstitelNachMWSt", "T_916"},
            {"EndeTotalTxt", "T_123"},
            {"RestanzTxt", "T_919"},
            {"RabattTxt", "T_773"},
            {"DokTitErg", "T_97"},
            {"RabattPosTxt", "T_2747"},
            {"ZuschlagPosTxt", "T_1347"},
            {"RabattPosMeh", "T_1639"},
            {"RegRapUnterzeichner", "T_1360"},
            {"Seitenuebertrag", "T_463"},
            {"RabattKE", "T_648"},
            {"ZahlbarBis", "T_1422"},
            {"Skonto", "T_2721"},
            {"PosNrTxt", "T_112"},
            {"SpTxtBez", "T_10"},
            {"SpTxtEH", "T_12"},
            {"SpTxtMenge", "T_121"},
            {"SpTxtPreis", "T_13"},
            {"SpTxtTotal", "T_123"},
            {"SpTxtFakt", "T_1359"},
        };
        // The German key from the German file, "-fr" from the French, "-it" from the Italian: a
        // document prints these in its customer's language.
        static const std::pair<const char*, int> languages[] = {{"", 0}, {"-fr", 1}, {"-it", 2}};
        // Three entries per constant, 72 for the 24 listed: "Skonto" gives "Skonto", "Skonto-fr"
        // and "Skonto-it", all with T_2721 but with languages 0, 1 and 2. As the language is
        // fixed, a change of the interface language leaves these texts alone.
        Table t;
        for (const auto& [key, textKey] : constants)
            for (const auto& [suffix, language] : languages)
                t.push_back(T("Voreinst", key + std::string(suffix), textKey, language));
        return t;
    }();
    return table;
}

// "S1ProtSeiRaOb" is the sentinel of the group and is tested for reading 0, so its factory value
// has to stay other than 0; ausmassOnce() repeats the same 10 and must be changed together with
// this table.
const Table& measurement() {
    static const Table table = {
        I("Ausmass", "ProtSeiRaLi", 20),
        I("Ausmass", "ProtSeiRaRe", 10),
        I("Ausmass", "S1ProtSeiRaUn", 15),
        I("Ausmass", "DatumPrint", 1),
        I("Ausmass", "freieErfassung", 0),
        I("Ausmass", "DefaultBlatt", 1),
        I("Ausmass", "DefaultLage", 1),
        I("Ausmass", "DefaultDatum", 1),
        I("Ausmass", "S1Kopfoben", 10),
        I("Ausmass", "S1Kopflinks", 10),
        I("Ausmass", "S1Kopfdrucken", 0),
        B("Ausmass", "aktiv", true),
        I("LogoAus1", "oben", 10),
        I("LogoAus1", "links", 10),
        I("LogoAus1", "breite", 10),
        I("LogoAus1", "hoehe", 10),
        I("LogoAus1", "drucken", 0),
        I("Ausmass", "S1ProtSeiRaOb", 10),
    };
    return table;
}

const Table& articleMask() {
    static const Table table = {
        B("Artikelmaske", "Lieferant", false),
        B("Artikelmaske", "SpTxtAbfrage", false),
        B("Artikelmaske", "EanCode", false),
        I("Artikelmaske", "EANTyp", 1),
    };
    return table;
}

const Table& qrBill() {
    static const Table table = {
        S("QR", "Type", "SPC"),     S("QR", "Version", "0200"), I("QR", "CodingType", 1),
        S("QR", "RefType", "QRR"),  I("QR", "A6PosY", 192),     I("QR", "A6PosXs", 5),
    };
    return table;
}

}  // namespace

void Default_Schriften() {
    logCreated("Default_Schriften");
    write(fonts());
}

void Default_DokuS1() {
    logCreated("Default_DokuS1");
    write(firstPage());
}

void Default_DokuS2() {
    logCreated("Default_DokuS2");
    write(followPages());
}

void Default_Tabelle() {
    logCreated("Default_Tabelle");
    write(positionTable());
}

void Default_RegieS1() {
    logCreated("Default_RegieS1");
    write(timeMaterialFirstPage());
}

void Default_RegieS2() {
    logCreated("Default_RegieS2");
    write(timeMaterialFollowPages());
}

void Default_RegieVoreinst() {
    logCreated("Default_RegieVoreinst");
    write(timeMaterialOptions());
    // With no writer registered the function object is empty and tests as false; calling it then
    // would throw std::bad_function_call.
    if (const auto& captions = articleMaskCaptionsWriter()) captions();
    // Written after the captions writer has run, so 6 is what stands in the file even if that
    // writer touches the same key.
    write({I("Artikelmaske", "Preise", 6)});
}

void Default_DokuDruck() { write(documentPrint()); }

void Default_Diverses() {
    logCreated("Default_Diverses");
    write(generalOptions());
}

void Default_EZ() {
    logCreated("Default_EZ");
    write(paymentSlip());
}

void Default_RegieRapport() {
    logCreated("Default_RegieRapport");
    write(workReportList());
}

void Default_Liste() {
    logCreated("Default_Liste");
    write(lists());
}

void Default_Adresstexte() { write(addressTexts()); }

void Default_Textkonstanten() {
    logCreated("Default_Textkonstanten");
    // A stored unit caption answers the lookup of "T_12" itself; the factory value is the file's.
    const JoxAppData& app = store();
    // All three languages are cleared before write() starts its lookups, because the entries are
    // written one by one and a caption left over from an earlier run could otherwise answer for
    // "T_12". Leaving out one suffix would let its old caption come back as the factory value.
    for (const char* key : {"SpTxtEH", "SpTxtEH-fr", "SpTxtEH-it"}) app.WriteString("Voreinst", key, true, "");
    write(textConstants());
}

void Default_Ausmass() {
    logCreated("Default_Ausmass");
    write(measurement());
}

void Default_Debug() { write(debugging()); }

void Default_Artikelmaske() { write(articleMask()); }

void Default_QR() { write(qrBill()); }

namespace {
// The measurement group is laid down once even if its own write of the sentinel was lost.
void ausmassOnce() {
    // After the group is written the sentinel is read back, and it is written once more if it
    // still reads 0. Without a value other than 0 the next LayDownMissingGroups would lay the
    // whole group down again, over changes the user made in between.
    Default_Ausmass();
    const JoxAppData& app = store();
    if (app.ReadInteger("Ausmass", "S1ProtSeiRaOb", 0) == 0) app.WriteInteger("Ausmass", "S1ProtSeiRaOb", true, 10);
}
}  // namespace

// Run on a complete file this only reads. A group whose sentinel is missing is written as a whole,
// so other values of that group are overwritten too. Conversely, a key newly added to a table does
// not reach a file that already holds the sentinel of its group.
void LayDownMissingGroups() {
    // ReadsZero: a 0 is no value the group can hold (a font size of 0). NotSet: a position or
    // margin of 0 is a choice of the user and stays; only a key that is missing, empty or no
    // number lays the group down.
    enum class Test { ReadsZero, Missing, NotSet };
    // Ties one key to the function that lays down its group. The key has to be among those the
    // writer stores; otherwise the test would fail again on each call and reset the group each
    // time.
    struct Sentinel {
        const char* section;
        const char* key;
        Test test;
        void (*writer)();
    };
    // The rows are tested and written in turn, so a later test already sees what earlier writers
    // stored. A sentinel must therefore not appear in the table of another group, or that group
    // would pass as present without having been written.
    static const Sentinel sentinels[] = {
        {"Titel Font", "Grad", Test::ReadsZero, Default_Schriften},
        {"Debitor", "oben", Test::NotSet, Default_DokuS1},
        {"Seitenrand", "FSDokBezoben", Test::NotSet, Default_DokuS2},
        {"Seitenrand", "links", Test::NotSet, Default_Tabelle},
        {"RegieRechnung", "DebiY", Test::NotSet, Default_RegieS1},
        {"RegieRechnung", "DokBezobenFS", Test::NotSet, Default_RegieS2},
        {"Regie", "LZuschlag", Test::Missing, Default_RegieVoreinst},
        {"Voreinst", "0erPreise", Test::Missing, Default_DokuDruck},
        {"Voreinst", "Memobreite", Test::NotSet, Default_Diverses},
        {"EZ", "Ob1", Test::NotSet, Default_EZ},
        {"ListeRap", "SeiRaOb1", Test::NotSet, Default_RegieRapport},
        {"Liste", "SeiRaOb1", Test::NotSet, Default_Liste},
        {"Adressen", "DebTxt1", Test::Missing, Default_Adresstexte},
        {"Voreinst", "RabattPosTxt", Test::Missing, Default_Textkonstanten},
        {"Ausmass", "S1ProtSeiRaOb", Test::ReadsZero, ausmassOnce},
    };
    // Hundreds of factory values on a first start: one rewrite of the file instead of one each.
    // The sentinels are read from the file the batch was opened on.
    const JoxAppData app;
    // Opened after app, whose constructor has pointed the shared accessor at the tenant's file,
    // and before the first writer runs. Being declared later, it is also closed before app is
    // destroyed.
    const JoxAppData::Batch batch;
    // Sets the flag for this thread and puts the former value back when the function is left, also
    // by an exception. A flag left on would keep later single writers on this file after a change
    // of tenant.
    struct Scope {
        const bool outer = std::exchange(layingDown, true);
        ~Scope() { layingDown = outer; }
    } const scope;
    for (const Sentinel& s : sentinels) {
        bool missing = false;
        switch (s.test) {
            case Test::Missing: missing = !app.ValueExists(s.section, s.key); break;
            // A missing key also counts, since 0 is the default asked for.
            case Test::ReadsZero: missing = app.ReadInteger(s.section, s.key, 0) == 0; break;
            // -1 and -2 tell a stored whole number from one that is not there.
            case Test::NotSet:
                // Traced: a missing key answers -1 and then -2, so both comparisons hold and the
                // group is laid down. A stored -1 answers -1 twice and fails the second
                // comparison; a stored 0 fails the first. Both stay as they are.
                missing = app.ReadInteger(s.section, s.key, -1) == -1 && app.ReadInteger(s.section, s.key, -2) == -2;
                break;
        }
        if (missing) s.writer();
    }
}

// Moves the address captions to the new interface language if they still hold the factory text of
// the language numbered former. It has to run after the switch, because the new text is looked up
// without naming a language.
void FollowInterfaceLanguage(int former) {
    const JoxAppData app;
    // Only addressTexts() holds entries that follow the interface language; those of
    // textConstants() are fixed to 0, 1 or 2. A table that gains such entries has to be added to
    // this list.
    for (const Table* table : {&addressTexts()})
        for (const Value& v : *table) {
            // A key that is not in the file is passed over, not created. Writing a missing
            // "DebTxt1" here would set the sentinel of the address group, and LayDownMissingGroups
            // would no longer write the rest of it.
            if (v.kind != Kind::Text || v.language != 99 || !app.ValueExists(v.section, v.key)) continue;
            // The comparison is exact: if "DebTxt1" still equals T_325 in the former language it
            // is replaced, while a caption the user changed by a single character is kept.
            if (app.ReadString(v.section, v.key, "") != IniTexte::Text(v.text, "", former)) continue;
            app.WriteString(v.section, v.key, true, IniTexte::Text(v.text));
        }
}

// Replaces a writer registered earlier; an empty function switches the step off again. It must be
// registered before Default_RegieVoreinst runs, directly or through LayDownMissingGroups, since a
// group already laid down is not written a second time for its sake.
void SetArticleMaskCaptionsWriter(std::function<void()> writer) { articleMaskCaptionsWriter() = std::move(writer); }

}  // namespace Voreinst2Defaults
