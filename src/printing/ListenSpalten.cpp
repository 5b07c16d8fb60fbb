/*
 * Sets up the job of a generic column list and declares its variables and fields, as samples for
 * the designer or with the values of a print. The set-up starts the variable and field
 * declarations, so it belongs before the other steps. The fill functions overwrite samples under
 * the same names but do not cover all of them: the fixed-text font comes from the header
 * declaration alone, and the logo switches are only ever turned off. A print therefore needs
 * Liste_DefineHeader before Liste_FillHeader.
 */
#include "printing/ListenSpalten.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Paths.h"
#include "platform/report/core/Engine.h"
#include "platform/report/core/Types.h"
#include "printing/ListenFelder.h"
#include "printing/DokDruckVariablen.h"
#include "printing/LLWerte.h"

namespace {
using report::ValueType;
constexpr auto num = listen::varNum;
constexpr auto flag = listen::varBool;

void text(report::Engine& ll, const char* n, const std::string& v) { ll.defineVariable(n, v, ValueType::Text); }
// A key that is not set gives 0, also for margins and logo sizes.
int liste(const char* key) { return JoxAppData().ReadInteger("Liste", key, 0); }
std::string T(const char* key) { return IniTexte::Text(key); }
}  // namespace

void Liste_PrintSetup(report::Engine& ll) {
    ll.defineVariableStart();
    ll.defineFieldStart();
    if (JoxAppData().ReadBool("Debug", "EinAus", false)) ll.setDebug(true);
    ll.setPrinterDefaultsDir(os::toHostPath(JoxPfade().ListsPath()));
    for (const auto& [n, v] : {std::pair{18, 1}, {135, 0}, {77, 1}, {171, 1}, {217, 1}}) ll.setOption(n, v);
    ll.printSetOption(5, 0);
    ll.printSetOptionString(3, "ORVEL RUDUD");
    ll.setOption(107, 0);
    const LLWerte w;
    const int n = w.KopienAnzahl();
    // The number of copies goes to one of two places, and the other gets 1. With 3 copies and the
    // special tray on, the layout sees iAnzCopies = 3 and the print option is 1; with it off,
    // iAnzCopies is 1 and the print option 3. Setting both to 3 would pass the same count twice.
    if (w.KopieSonderSchacht()) {
        num(ll, "iAnzCopies", n);
        ll.printSetOption(0, 1);
    } else {
        num(ll, "iAnzCopies", 1);
        ll.printSetOption(0, n);
    }
    ll.setOption(6, 335544320);
    ll.setOption(25, w.VorschauZoom());
}

void Liste_DefinePage(report::Engine& ll) {
    num(ll, "iSeiBreite", 210);
    num(ll, "iSeiHoehe", 297);
    num(ll, "iSeiRaLi", 15);
    num(ll, "iSeiRaRe", 10);
    num(ll, "iSeiRaObS1", 15);
    num(ll, "iSeiRaUntS1", 15);
    num(ll, "iAbstTabObS1", 18);
    flag(ll, "bLinieKopfS1", true);
    num(ll, "iSeiRaObFS", 15);
    num(ll, "iSeiRaUntFS", 15);
    num(ll, "iAbstTabObFS", 18);
    flag(ll, "bLinieKopfFS", true);
}

// Page size and table distance (18) are the same constants as in the samples; the rest comes from
// "Liste". There is one left and one right margin for all pages, taken from the first page's keys,
// while top and bottom margins are kept apart for first and following pages.
void Liste_FillPage(report::Engine& ll) {
    num(ll, "iSeiBreite", 210);
    num(ll, "iSeiHoehe", 297);
    num(ll, "iSeiRaLi", liste("SeiRaLi1"));
    num(ll, "iSeiRaRe", liste("SeiRaRe1"));
    num(ll, "iSeiRaObS1", liste("SeiRaOb1"));
    num(ll, "iSeiRaUntS1", liste("SeiRaUn1"));
    num(ll, "iAbstTabObS1", 18);
    flag(ll, "bLinieKopfS1", liste("LiniewegS1") != 0);
    num(ll, "iSeiRaObFS", liste("SeiRaObFS"));
    num(ll, "iSeiRaUntFS", liste("SeiRaUnFS"));
    num(ll, "iAbstTabObFS", 18);
    flag(ll, "bLinieKopfFS", liste("LiniewegFS") != 0);
}

void Liste_DefineHeader(report::Engine& ll) {
    const JoxAppData s;
    text(ll, "vFirma", "Muster Haustechnik AG");
    text(ll, "vListenTitel", "Titel");
    text(ll, "vTSeite", "Seite:");
    text(ll, "vTDatum", "Datum:");
    // The font is read from the settings even for the designer, so that the samples appear in the
    // tenant's own type. Italic needs exactly 1; other values leave it off.
    text(ll, "vAllgSchrArt", s.ReadString("FixTexte Font", "Schriftart", ""));
    num(ll, "iAllgSchrPt", s.ReadInteger("FixTexte Font", "Grad", 0));
    flag(ll, "bAllgSchrKursiv", s.ReadInteger("FixTexte Font", "Schriftgrad Kursiv", 0) == 1);
    num(ll, "iLogS1PosX", 10);
    num(ll, "iLogS1PosY", 10);
    num(ll, "iLogS1breite", 20);
    num(ll, "iLogS1hoehe", 20);
    flag(ll, "bLogS1Ein", true);
    ll.defineVariable("vILogoS1", "C:/WINDOWS/Angler.bmp", ValueType::Picture);
    // The "ü" is spelt as its two UTF-8 bytes. The escape ends before "r" because that is no hex
    // digit; a following letter from a to f would be swallowed by it.
    text(ll, "vTitel", "Titel f\xc3\xbcr Liste");
    flag(ll, "bTitelS1Ein", true);
    num(ll, "iLogFSPosX", 10);
    num(ll, "iLogFSPosY", 10);
    num(ll, "iLogFSbreite", 20);
    num(ll, "iLogFShoehe", 20);
    flag(ll, "bLogFSEin", true);
    ll.defineVariable("vILogoFS", "C:/WINDOWS/Angler.bmp", ValueType::Picture);
}

void Liste_DefineColumns(report::Engine& ll) {
    ll.defineField("bSeitenwechsel", "false", ValueType::Bool);
    const char* titles[] = {"Text-A", "Text-B", "Text-C", "Text-D", "Text-E", "Text-F"};
    // The names count from 1, so index 0 gives vTSpalte_1 and index 5 gives vTSpalte_6.
    for (int i = 0; i < 6; ++i) ll.defineField("vTSpalte_" + std::to_string(i + 1), titles[i], ValueType::Text);
    ll.defineField("vInhalt_1", "Inhalt rot", ValueType::Text);
    ll.defineField("vInhalt_2", "Inhalt gr\xc3\xbcn", ValueType::Text);
    ll.defineField("vInhalt_3", "123.00", ValueType::Text);
    ll.defineField("vInhalt_4", "Inhalt blau", ValueType::Text);
    ll.defineField("vInhalt_5", "Inhalt gelb", ValueType::Text);
    // The sixth content is the one numeric column and starts with "d"; the third looks like a
    // number but is declared as text.
    ll.defineField("dInhalt_6", "123", ValueType::Number);
}

void Liste_Design(report::Engine& ll) {
    Liste_DefinePage(ll);
    Liste_DefineHeader(ll);
    Liste_DefineColumns(ll);
}

void Liste_FillHeader(report::Engine& ll, const std::string& listenTitel, const std::string& titel) {
    const JoxAppData s;
    // Only exactly 1 asks for lower case here.
    const int klein = s.ReadInteger("Rudud", "Kleinschrift", 0) == 1 ? 1 : 0;
    auto k = [klein](const std::string& v) { return DokDruckKlein(v, klein); };
    text(ll, "vFirma", k(LLWerte().ListenKopfName()));
    text(ll, "vListenTitel", k(listenTitel));
    text(ll, "vTSeite", k(T("T_162")));
    text(ll, "vTDatum", k(T("T_164")) + ":");
    num(ll, "iLogS1PosX", liste("Logo1PosX"));
    num(ll, "iLogS1PosY", liste("Logo1PosY"));
    num(ll, "iLogS1breite", liste("Logo1Breite"));
    num(ll, "iLogS1hoehe", liste("Logo1Hoehe"));
    // Only the off case is written: a switched-on logo relies on the "true" that
    // Liste_DefineHeader declared before. The switch for the following pages works the same way.
    if (liste("Logo1drucken") == 0) flag(ll, "bLogS1Ein", false);
    ll.defineVariable("vILogoS1", s.ReadString("Liste", "Logo", ""), ValueType::Picture);
    text(ll, "vTitel", k(titel));
    flag(ll, "bTitelS1Ein", true);
    num(ll, "iLogFSPosX", liste("LogoFSPosX"));
    num(ll, "iLogFSPosY", liste("LogoFSPosY"));
    num(ll, "iLogFSbreite", liste("LogoFSBreite"));
    num(ll, "iLogFShoehe", liste("LogoFSHoehe"));
    if (s.ReadFloat("Liste", "LogoFSdrucken") == 0) flag(ll, "bLogFSEin", false);
    ll.defineVariable("vILogoFS", s.ReadString("Liste", "LogoFS", ""), ValueType::Picture);
    // Five titles only; the sixth column gets none here. They skip the lower-case step that the
    // texts of the title block go through.
    const char* keys[] = {"T_112", "T_380", "T_44", "T_121", "T_468"};
    for (int i = 0; i < 5; ++i) ll.defineField("vTSpalte_" + std::to_string(i + 1), T(keys[i]), ValueType::Text);
}
