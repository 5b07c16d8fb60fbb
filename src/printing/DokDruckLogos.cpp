/*
 * Hands the logo and watermark settings to the report engine as variables. The logos of the first
 * and the following pages share one helper, which defines place, size and picture only for a logo
 * that is switched on. The footer logo reads its own settings and can also be switched on by the
 * print options. The functions keep no state and do not depend on each other's order.
 */
#include "printing/DokDruckLogos.h"

#include <string>

#include "foundation/JoxAppData.h"
#include "printing/LLWerte.h"

namespace {

using report::kTypeBool;
using report::kTypeNumber;
using report::kTypePicture;

std::string n(long long v) { return std::to_string(v); }

struct Logo {
    std::string drucken, pfad;
    int x, y, breite, hoehe;
};

// The switch is a text, and only exactly "true" turns the logo on. Otherwise just the off switch
// is defined, and place, size and picture are not touched.
void logo(report::Engine& ll, const std::string& s, const Logo& l) {
    if (l.drucken != "true") {
        ll.defineVariable("bLog" + s + "Ein", "false", kTypeBool);
        return;
    }
    ll.defineVariable("iLog" + s + "PosX", n(l.x), kTypeNumber);
    ll.defineVariable("iLog" + s + "PosY", n(l.y), kTypeNumber);
    ll.defineVariable("iLog" + s + "breite", n(l.breite), kTypeNumber);
    ll.defineVariable("iLog" + s + "hoehe", n(l.hoehe), kTypeNumber);
    ll.defineVariable("bLog" + s + "Ein", "true", kTypeBool);
    ll.defineVariable("vILogo" + s, l.pfad, kTypePicture);
}

}  // namespace

void Devis_FillLogoS1(report::Engine& ll) {
    LLWerte w;
    // The zeros and the empty path are fillers: the helper returns before it reads them.
    if (w.Logo1Drucken("D") != "true") return logo(ll, "S1", {"false", "", 0, 0, 0, 0});
    logo(ll, "S1", {"true", w.Logo1Pfad("D"), w.Logo1PosX("D"), w.Logo1PosY("D"), w.Logo1Breite("D"), w.Logo1Hoehe("D")});
}

void Devis_FillLogoS2(report::Engine& ll) {
    LLWerte w;
    if (w.LogoFSDrucken("D") != "true") return logo(ll, "S2", {"false", "", 0, 0, 0, 0});
    logo(ll, "S2",
         {"true", w.LogoFSPfad("D"), w.LogoFSPosX("D"), w.LogoFSPosY("D"), w.LogoFSBreite("D"), w.LogoFSHoehe("D")});
}

void Devis_FillFussLogo(report::Engine& ll, const DokDruckSchalter& s) {
    JoxAppData a;
    // The logo stays off only if both its own setting and the footer-line option are off. With the
    // option alone it is printed from the same stored place, size and path.
    if (!a.ReadBool("FussLogo1", "drucken", false) && !s.DruckFusszeilen) {
        ll.defineVariable("bFussLogS1Ein", "false", kTypeBool);
        return;
    }
    ll.defineVariable("iFussLogS1PosX", n(a.ReadInteger("FussLogo1", "links", 0)), kTypeNumber);
    ll.defineVariable("iFussLogS1PosY", n(a.ReadInteger("FussLogo1", "oben", 0)), kTypeNumber);
    ll.defineVariable("iFussLogS1breite", n(a.ReadInteger("FussLogo1", "breite", 0)), kTypeNumber);
    ll.defineVariable("iFussLogS1hoehe", n(a.ReadInteger("FussLogo1", "hoehe", 0)), kTypeNumber);
    ll.defineVariable("bFussLogS1Ein", "true", kTypeBool);
    ll.defineVariable("vIFussLogoS1", a.ReadString("FussLogo1", "Pfad", ""), kTypePicture);
}

void Devis_Wasserzeichen(report::Engine& ll) {
    JoxAppData a;
    // Original and copy have separate switches. Both are defined on each call, and a missing
    // setting gives "false".
    ll.defineVariable("bWasserZeiOrig", a.ReadBool("WasserZeichen", "druckenOrig", false) ? "true" : "false", kTypeBool);
    ll.defineVariable("bWasserZeiKopie", a.ReadBool("WasserZeichen", "druckenKopie", false) ? "true" : "false",
                      kTypeBool);
}
