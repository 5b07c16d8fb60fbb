/*
 * Declares the page-frame variables of a plain list, with fixed samples for the designer or with
 * the values of the settings section "Liste" for a print. Both functions use the same variable
 * names, so a name changed in one has to change in the other and in the layouts. The fill covers
 * logos and margins only: it does not declare company, title, page caption or bLinieKopfFSweg.
 */
#include "printing/ListenRahmen.h"

#include "foundation/JoxAppData.h"
#include "platform/report/core/Engine.h"
#include "platform/report/core/Types.h"
#include "printing/ListenFelder.h"

#include <string>

namespace {
using report::ValueType;
constexpr auto num = listen::varNum;
constexpr auto flag = listen::varBool;

// A key that is not set gives 0, which goes to the layout as it is; the designer samples are no
// fallback.
int setting(const char* key) { return JoxAppData().ReadInteger("Liste", key, 0); }
}  // namespace

void Listen_DefineListFrame(report::Engine& ll) {
    // One pattern builds both sets of names: "S1" gives iLogS1PosX and vILogoS1, "FS" gives
    // iLogFSPosX and vILogoFS.
    for (const char* p : {"S1", "FS"}) {
        const std::string s = p;
        num(ll, ("iLog" + s + "PosX").c_str(), 10);
        num(ll, ("iLog" + s + "PosY").c_str(), 10);
        num(ll, ("iLog" + s + "breite").c_str(), 20);
        num(ll, ("iLog" + s + "hoehe").c_str(), 20);
        flag(ll, ("bLog" + s + "Ein").c_str(), true);
        ll.defineVariable("vILogo" + s, "C:/WINDOWS/Angler.bmp", ValueType::Picture);
    }
    num(ll, "iSeiRaLi1", 15);
    num(ll, "iSeiRaRe1", 10);
    num(ll, "iSeiRaOb1", 15);
    num(ll, "iSeiRaUnt1", 15);
    num(ll, "iSeiRaLiFS", 15);
    num(ll, "iSeiRaReFS", 10);
    num(ll, "iSeiRaObFS", 15);
    num(ll, "iSeiRaUntFS", 15);
    ll.defineVariable("vFirma", "Muster Haustechnik AG", ValueType::Text);
    ll.defineVariable("vTitel", "Titel", ValueType::Text);
    ll.defineVariable("vTSeite", "Seite: ", ValueType::Text);
    flag(ll, "bLinieKopfFSweg", true);
}

void Listen_FillListFrame(report::Engine& ll) {
    const JoxAppData s;
    // The settings window stores the logo switches as numbers; a float read also takes "0.5".
    flag(ll, "bLogS1Ein", s.ReadFloat("Liste", "Logo1drucken") != 0);
    ll.defineVariable("vILogoS1", s.ReadString("Liste", "Logo", ""), ValueType::Picture);
    num(ll, "iLogS1PosX", setting("Logo1PosX"));
    num(ll, "iLogS1PosY", setting("Logo1PosY"));
    num(ll, "iLogS1breite", setting("Logo1Breite"));
    num(ll, "iLogS1hoehe", setting("Logo1Hoehe"));
    flag(ll, "bLogFSEin", s.ReadFloat("Liste", "LogoFSdrucken") != 0);
    ll.defineVariable("vILogoFS", s.ReadString("Liste", "LogoFS", ""), ValueType::Picture);
    num(ll, "iLogFSPosX", setting("LogoFSPosX"));
    num(ll, "iLogFSPosY", setting("LogoFSPosY"));
    num(ll, "iLogFSbreite", setting("LogoFSBreite"));
    num(ll, "iLogFShoehe", setting("LogoFSHoehe"));
    // Variable and key differ for the bottom margins: iSeiRaUnt1 reads "SeiRaUn1" and iSeiRaUntFS
    // reads "SeiRaUnFS", so the key cannot be had by dropping the "i".
    const std::pair<const char*, const char*> margins[] = {
        {"iSeiRaLi1", "SeiRaLi1"},   {"iSeiRaRe1", "SeiRaRe1"},   {"iSeiRaOb1", "SeiRaOb1"},   {"iSeiRaUnt1", "SeiRaUn1"},
        {"iSeiRaLiFS", "SeiRaLiFS"}, {"iSeiRaReFS", "SeiRaReFS"}, {"iSeiRaObFS", "SeiRaObFS"}, {"iSeiRaUntFS", "SeiRaUnFS"}};
    for (const auto& [name, key] : margins) num(ll, name, setting(key));
}
