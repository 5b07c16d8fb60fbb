/*
 * Answers the layout questions of a print (margins, logos, columns, places, switches) from the
 * settings, choosing section and key by the document type "D", "R", "RR" or "AP". A type without a
 * value of its own mostly gets 0, "false" or an empty text. Many getters are const but still
 * write: an unset number is stored as a factory value or as a copy of another section's number,
 * then read back. A copy does not trigger the factory value of its source, so the order in which
 * the types are asked matters. The functions at the end copy and delete layout files.
 */
#include "printing/LLWerte.h"

#include <cmath>

#include "documents/OpenDocument.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Numbers.h"
#include "positions/Zahlformat.h"

namespace {

// These strings are built during start-up, in no fixed order relative to other source files. A
// static initialiser elsewhere must therefore not call the getters, as it could find the section
// names not yet constructed.
const std::string kSeitenrand = "Seitenrand";
const std::string kVortxt = "Vortxt";
const std::string kLogo1 = "Logo1";
const std::string kLogo2 = "Logo2";
const std::string kPositionen = "Positionen";
const std::string kListeRap = "ListeRap";
const std::string kListe = "Liste";
const std::string kRegie = "RegieRechnung";
const std::string kAusmass = "Ausmass";

// The types are compared whole and case-sensitively, so "R" does not match "RR" and the order of
// the tests inside a getter does not matter.
bool isD(const std::string& t) { return t == "D"; }
bool isR(const std::string& t) { return t == "R"; }
bool isRR(const std::string& t) { return t == "RR"; }
bool isAP(const std::string& t) { return t == "AP"; }

const char* text(bool on) { return on ? "true" : "false"; }

// A stored 0 counts as unset: the factory value replaces it.
int32_t fill(const std::string& section, const std::string& key, int32_t value) {
    const JoxAppData& a = JoxAppData::Current();
    int32_t r = a.ReadInteger(section, key, 0);
    if (r == 0) {
        a.WriteInteger(section, key, true, value);
        // Read back instead of returning value, so that the caller gets what the settings now
        // hold.
        r = a.ReadInteger(section, key, 0);
    }
    return r;
}

// Takes the source's stored number over (plus add) while the key is unset; the source's own
// factory value is not involved, so a missing source gives 0 and the copy is tried again later.
int32_t copy(const std::string& section, const std::string& key, const std::string& srcSection,
             const std::string& srcKey, int32_t add = 0) {
    const JoxAppData& a = JoxAppData::Current();
    int32_t r = a.ReadInteger(section, key, 0);
    if (r == 0) {
        // With add 0 a missing source writes 0 and the key still counts as unset. With a nonzero
        // add the sum counts as set at once: add 20 and no source stores 20, and a source filled
        // in later is no longer looked at.
        a.WriteInteger(section, key, true, a.ReadInteger(srcSection, srcKey, 0) + add);
        r = a.ReadInteger(section, key, 0);
    }
    return r;
}

// For keys where 0 is an acceptable answer: a missing key gives 0 and nothing is written.
int32_t plain(const std::string& section, const std::string& key) {
    return JoxAppData::Current().ReadInteger(section, key, 0);
}

// Unlike copy this stores nothing, so as long as the own key is 0, a later change of the source
// still shows through.
int32_t fallback(const std::string& section, const std::string& key, const std::string& srcSection,
                 const std::string& srcKey) {
    const JoxAppData& a = JoxAppData::Current();
    const int32_t r = a.ReadInteger(section, key, 0);
    return r != 0 ? r : a.ReadInteger(srcSection, srcKey, 0);
}

// The same for texts: an empty own text passes on to the source, and nothing is written.
std::string fallbackText(const std::string& section, const std::string& key, const std::string& srcSection,
                         const std::string& srcKey) {
    const JoxAppData& a = JoxAppData::Current();
    const std::string r = a.ReadString(section, key, "");
    return !r.empty() ? r : a.ReadString(srcSection, srcKey, "");
}

// The document's column widths are decimal numbers in the settings; the layout takes whole mm.
int32_t decimalFill(const std::string& key, int32_t value, bool asInteger) {
    // asInteger only picks the form in which the factory value is stored; reading goes through
    // ReadFloat either way.
    const JoxAppData& a = JoxAppData::Current();
    float r = a.ReadFloat(kPositionen, key);
    if (r == 0.0f) {
        if (asInteger)
            a.WriteInteger(kPositionen, key, true, value);
        else
            a.WriteFloat(kPositionen, key, true, static_cast<float>(value));
        r = a.ReadFloat(kPositionen, key);
    }
    // If the conversion yields no whole number, the width becomes 0, not the factory value.
    return os::toInteger<int32_t>(r).value_or(0);
}

// Any nonzero number counts as on here, while intIsOne accepts 1 alone: a stored 2 is true for
// this one and false for the other.
bool intNotZero(const std::string& section, const std::string& key) { return plain(section, key) != 0; }
bool intIsOne(const std::string& section, const std::string& key) { return plain(section, key) == 1; }
bool boolean(const std::string& section, const std::string& key) {
    return JoxAppData::Current().ReadBool(section, key, false);
}
float decimal(const std::string& section, const std::string& key) { return JoxAppData::Current().ReadFloat(section, key); }

// An empty name counts as unset and is stored as "Arial", so the section has a font name of its
// own from the first call on.
std::string fontName(const std::string& section) {
    const JoxAppData& a = JoxAppData::Current();
    std::string r = a.ReadString(section, "Schriftart", "");
    if (r.empty()) {
        a.WriteString(section, "Schriftart", true, "Arial");
        r = a.ReadString(section, "Schriftart", "");
    }
    return r;
}

// The number goes into the section name unchecked: 2 gives "Fusszeile2". The footer getters leave
// the range of n to the caller.
std::string footerSection(int32_t n) { return "Fusszeile" + std::to_string(n); }

}  // namespace

// --- page frame ------------------------------------------------------------------------------

int32_t LLWerte::SeitenBreite(const std::string& typ) const {
    // A4 upright, in mm. "AP" gets 0 here and in SeitenHoehe although it has margins below, so a
    // caller must be ready for a page size of 0.
    return isD(typ) || isR(typ) || isRR(typ) ? 210 : 0;
}

int32_t LLWerte::SeitenHoehe(const std::string& typ) const {
    return isD(typ) || isR(typ) || isRR(typ) ? 297 : 0;
}

// "R" and "RR" take their margin over once. With the document's "links" at 25 the first "R" call
// stores 25 and stays there when the document's margin changes later. If "links" is still unset,
// the "R" call gives 0, not 20, until a "D" call has stored the 20.
int32_t LLWerte::SeitenrandLinks(const std::string& typ) const {
    if (isD(typ)) return fill(kSeitenrand, "links", 20);
    if (isR(typ)) return copy(kListeRap, "links", kSeitenrand, "links");
    if (isRR(typ)) return copy(kRegie, "SeiRaLiS1", kSeitenrand, "links");
    if (isAP(typ)) return fill(kAusmass, "ProtSeiRaLi", 20);
    return 0;
}

int32_t LLWerte::SeitenrandRechts(const std::string& typ) const {
    if (isD(typ)) return fill(kSeitenrand, "rechts", 15);
    if (isR(typ)) return copy(kListeRap, "rechts", kSeitenrand, "rechts");
    if (isRR(typ)) return copy(kRegie, "rechts", kSeitenrand, "rechts");
    if (isAP(typ)) return fill(kAusmass, "ProtSeiRaRe", 10);
    return 0;
}

int32_t LLWerte::SeitenrandUntenS1(const std::string& typ) const {
    if (isD(typ)) return fill(kSeitenrand, "unten", 15);
    if (isR(typ)) return copy(kListeRap, "SeiRaUn1", kSeitenrand, "unten");
    if (isRR(typ)) return copy(kRegie, "SeiRaUnS1", kSeitenrand, "unten");
    if (isAP(typ)) return fill(kAusmass, "S1ProtSeiRaUn", 15);
    return 0;
}

int32_t LLWerte::SeitenrandUntenFS(const std::string& typ) const {
    if (isD(typ)) return fill(kSeitenrand, "FSunten", 15);
    if (isR(typ)) return copy(kListeRap, "SeiRaUnFS", kSeitenrand, "FSunten");
    if (isRR(typ)) return copy(kRegie, "untenFS", kSeitenrand, "FSunten");
    if (isAP(typ)) return fill(kAusmass, "FSProtSeiRaUn", 15);
    return 0;
}

// For "R" the top margins come from the section "Liste", whereas its left, right and bottom
// margins come from the document's "Seitenrand".
int32_t LLWerte::SeitenrandObenS1(const std::string& typ) const {
    if (isD(typ)) return fill(kSeitenrand, "oben", 15);
    if (isR(typ)) return copy(kListeRap, "SeiRaOb1", kListe, "SeiRaOb1");
    if (isAP(typ)) return fill(kAusmass, "S1ProtSeiRaOb", 10);
    return 0;
}

int32_t LLWerte::SeitenrandObenFS(const std::string& typ) const {
    if (isD(typ)) return fill(kSeitenrand, "FSoben", 15);
    if (isR(typ)) return copy(kListeRap, "SeiRaObFS", kListe, "SeiRaObFS");
    if (isRR(typ)) return copy(kRegie, "SeiRaObFS", kSeitenrand, "FSoben");
    if (isAP(typ)) return fill(kAusmass, "FSProtSeiRaOb", 10);
    return 0;
}

int32_t LLWerte::AbstLiTitelFS(const std::string& typ) const {
    if (isD(typ)) return fill(kSeitenrand, "AbstLiTitelFS", 20);
    if (isR(typ)) return copy(kListe, "AbstLiTitelFS", kSeitenrand, "AbstLiTitelFS");
    if (isRR(typ)) return copy(kRegie, "AbstLiTitelFS", kSeitenrand, "AbstLiTitelFS");
    return 0;
}

int32_t LLWerte::AbstTab(const std::string& typ) const {
    if (isD(typ)) return fill(kVortxt, "AbstTitErg", 10);
    if (isR(typ)) return copy(kListeRap, "AbstTab", kSeitenrand, "AbstTab");
    if (isRR(typ)) return copy(kRegie, "AbstTitErg", kVortxt, "AbstTitErg");
    return 0;
}

int32_t LLWerte::AbstTabSchtxt(const std::string& typ) const {
    if (isD(typ)) return copy(kVortxt, "AbstTitErg", kSeitenrand, "AbstTab");
    if (isRR(typ)) return copy(kRegie, "AbstTabSchtxt", kSeitenrand, "AbstTab");
    return 0;
}

// 0 is kept for "D". The "R" distance starts as the document's "AbstTab" plus 20, so 10 there
// gives 30 here, while "RR" takes the 10 unchanged.
int32_t LLWerte::AbstTabObFS(const std::string& typ) const {
    if (isD(typ)) return plain(kSeitenrand, "AbstTabObFS");
    if (isR(typ)) return copy(kListeRap, "AbstTabObFS", kSeitenrand, "AbstTab", 20);
    if (isRR(typ)) return copy(kRegie, "AbstTabObFS", kSeitenrand, "AbstTab");
    return 0;
}

int32_t LLWerte::AbstTabFSUebertrag(const std::string& typ) const {
    return isD(typ) ? fill(kSeitenrand, "AbstTabFSUebertrag", 2) : 0;
}

// The two types read their number in opposite senses: nonzero gives "true" for "D", 0 gives "true"
// for "R". Other types get an empty text, not "false".
std::string LLWerte::LinieWeg(const std::string& typ) const {
    if (isD(typ)) return text(intNotZero(kSeitenrand, "Linie weg"));
    if (isR(typ)) return text(decimal(kListeRap, "Linie weg") == 0.0f);
    return "";
}

std::string LLWerte::ListenKopfName() const {
    const JoxAppData& a = JoxAppData::Current();
    // The sender's name heads the list only if the switch is exactly 1 and the open document is in
    // Regie mode, so the result depends on the open document as well as on the settings. An empty
    // sender's name falls through to "Firma", the heading used otherwise.
    if (a.ReadFloat(kListeRap, "AbsenderAlsListenKopf") == 1.0f && Dokument().RegieModus) {
        const std::string name = a.ReadString("Absender", "Name", "");
        return !name.empty() ? name : a.ReadString(kListe, "Firma", "");
    }
    return a.ReadString(kListe, "Firma", "");
}

// The same switch is stored in three forms: a whole number for "D", a decimal for "R", a boolean
// for "RR". The key contains an umlaut, so its bytes depend on the encoding in which this source
// is saved and compiled.
std::string LLWerte::FSUnterdruecken(const std::string& typ) const {
    if (isD(typ)) return text(intNotZero(kSeitenrand, "FSunterdrücken"));
    if (isR(typ)) return text(decimal(kListeRap, "FSunterdrücken") != 0.0f);
    if (isRR(typ)) return text(boolean(kRegie, "FSunterdrücken"));
    return "false";
}

// --- logos -----------------------------------------------------------------------------------

int32_t LLWerte::Logo1PosX(const std::string& typ) const {
    // 0 is kept as a place for all three types: an unset x position stays 0 and no factory value
    // is written.
    if (isD(typ)) return plain(kLogo1, "links");
    if (isR(typ)) return plain(kListeRap, "Logo1PosX");
    if (isRR(typ)) return plain(kRegie, "Logo1PosX");
    return 0;
}

int32_t LLWerte::Logo1PosY(const std::string& typ) const {
    if (isD(typ)) return plain(kLogo1, "oben");
    if (isR(typ)) return copy(kListeRap, "Logo1PosY", kListe, "Logo1PosY");
    if (isRR(typ)) return plain(kRegie, "Logo1PosY");
    return 0;
}

// The "D" and "RR" keys are the ones EzOptionen::Bitmap1Click writes, so renaming one means
// changing both files. "R" has a switch of its own, stored as a number.
std::string LLWerte::Logo1Drucken(const std::string& typ) const {
    if (isD(typ)) return text(boolean(kLogo1, "drucken"));
    if (isR(typ)) return text(intNotZero(kListeRap, "Logo1drucken"));
    if (isRR(typ)) return text(boolean(kRegie, "Logo1drucken"));
    return "false";
}

// The three types treat an unset size differently: "D" stores 20, "R" keeps a copy of the list's
// size, and "RR" follows the document's size without storing it. With no "RR" width and a document
// width of 35 the result is 35, and it becomes 40 when the document's width is set to 40.
int32_t LLWerte::Logo1Breite(const std::string& typ) const {
    if (isD(typ)) return fill(kLogo1, "breite", 20);
    if (isR(typ)) return copy(kListeRap, "Logo1Breite", kListe, "Logo1Breite");
    if (isRR(typ)) return fallback(kRegie, "Logo1Breite", kLogo1, "breite");
    return 0;
}

int32_t LLWerte::Logo1Hoehe(const std::string& typ) const {
    if (isD(typ)) return fill(kLogo1, "hoehe", 20);
    if (isR(typ)) return copy(kListeRap, "Logo1Hoehe", kListe, "Logo1Hoehe");
    if (isRR(typ)) return fallback(kRegie, "Logo1Hoehe", kLogo1, "hoehe");
    return 0;
}

// The fallback for "R" has another key name, "Logo" in "Liste". When neither place holds a path,
// the result is an empty text and nothing is stored.
std::string LLWerte::Logo1Pfad(const std::string& typ) const {
    if (isD(typ)) return JoxAppData::Current().ReadString(kLogo1, "Pfad", "");
    if (isR(typ)) return fallbackText(kListeRap, "Pfad", kListe, "Logo");
    if (isRR(typ)) return fallbackText(kRegie, "Pfad", kLogo1, "Pfad");
    return "";
}

// Unlike the first page's path this one has no fallback: an empty path stays empty for all types.
std::string LLWerte::LogoFSPfad(const std::string& typ) const {
    if (isD(typ)) return JoxAppData::Current().ReadString(kLogo2, "Pfad", "");
    if (isR(typ)) return JoxAppData::Current().ReadString(kListeRap, "PfadFS", "");
    if (isRR(typ)) return JoxAppData::Current().ReadString(kRegie, "PfadFS", "");
    return "";
}

// Position and size of the following-page logo work alike: "D" stores a factory value, "R" and
// "RR" copy the number once from "Logo2". Unlike the first logo's x position, a stored 0 does not
// last here: the next "D" call turns it into 20.
int32_t LLWerte::LogoFSPosX(const std::string& typ) const {
    if (isD(typ)) return fill(kLogo2, "links", 20);
    if (isR(typ)) return copy(kListeRap, "LogoFSPosX", kLogo2, "links");
    if (isRR(typ)) return copy(kRegie, "LogoFSPosX", kLogo2, "links");
    return 0;
}

int32_t LLWerte::LogoFSPosY(const std::string& typ) const {
    if (isD(typ)) return fill(kLogo2, "oben", 15);
    if (isR(typ)) return copy(kListeRap, "LogoFSPosY", kLogo2, "oben");
    if (isRR(typ)) return copy(kRegie, "LogoFSPosY", kLogo2, "oben");
    return 0;
}

int32_t LLWerte::LogoFSBreite(const std::string& typ) const {
    if (isD(typ)) return fill(kLogo2, "breite", 20);
    if (isR(typ)) return copy(kListeRap, "LogoFSBreite", kLogo2, "breite");
    if (isRR(typ)) return copy(kRegie, "LogoFSBreite", kLogo2, "breite");
    return 0;
}

int32_t LLWerte::LogoFSHoehe(const std::string& typ) const {
    if (isD(typ)) return fill(kLogo2, "hoehe", 20);
    if (isR(typ)) return copy(kListeRap, "LogoFSHoehe", kLogo2, "hoehe");
    if (isRR(typ)) return copy(kRegie, "LogoFSHoehe", kLogo2, "hoehe");
    return 0;
}

// EzOptionen::Bitmap2Click writes the "D" and "RR" keys used here.
std::string LLWerte::LogoFSDrucken(const std::string& typ) const {
    if (isD(typ)) return text(boolean(kLogo2, "drucken"));
    if (isR(typ)) return text(intNotZero(kListeRap, "LogoFSdrucken"));
    if (isRR(typ)) return text(boolean(kRegie, "LogoFSdrucken"));
    return "false";
}

// --- fonts -----------------------------------------------------------------------------------

std::string LLWerte::AdressenSchriftart() const { return fontName("Adressen Font"); }
std::string LLWerte::FixTexteSchriftart() const { return fontName("FixTexte Font"); }
int32_t LLWerte::FixTexteGrad() const { return fill("FixTexte Font", "Grad", 10); }
std::string LLWerte::FixTexteFett() const { return text(intIsOne("FixTexte Font", "Schriftgrad Fett")); }
std::string LLWerte::FixTexteKursiv() const { return text(intIsOne("FixTexte Font", "Schriftgrad Kursiv")); }

// --- positions-table columns -----------------------------------------------------------------
// "R" and "RR" share the columns of the time-and-material invoice.

int32_t LLWerte::PosDelta(const std::string& typ) const {
    // 0 stays 0 for "D", while the time-and-material types replace it with 20.
    if (isD(typ)) return os::toInteger<int32_t>(decimal(kPositionen, "Delta")).value_or(0);
    if (isR(typ) || isRR(typ)) return fill(kRegie, "Delta", 20);
    return 0;
}

int32_t LLWerte::PosBreite(const std::string& typ) const {
    if (isD(typ)) return fill(kPositionen, "Breite", 80);
    if (isR(typ) || isRR(typ)) return fill(kRegie, "Breite", 70);
    return 0;
}

int32_t LLWerte::PosSpTxt(const std::string& typ) const {
    // The last argument keeps the stored form of each column: "SpTxt" and "Faktor" are written as
    // whole numbers, "Meh", "Menge", "Preis" and "Total" as decimals.
    if (isD(typ)) return decimalFill("SpTxt", 18, true);
    if (isR(typ) || isRR(typ)) return fill(kRegie, "SpTxt", 18);
    return 0;
}

int32_t LLWerte::PosMeh(const std::string& typ) const {
    if (isD(typ)) return decimalFill("Meh", 14, false);
    if (isR(typ) || isRR(typ)) return fill(kRegie, "Meh", 10);
    return 0;
}

// Quantity, price and total have no factory width for "R" and "RR": an unset column gives 0 there,
// while "D" stores 18, 18 and 20.
int32_t LLWerte::PosMenge(const std::string& typ) const {
    if (isD(typ)) return decimalFill("Menge", 18, false);
    if (isR(typ) || isRR(typ)) return plain(kRegie, "Menge");
    return 0;
}

int32_t LLWerte::PosPreis(const std::string& typ) const {
    if (isD(typ)) return decimalFill("Preis", 18, false);
    if (isR(typ) || isRR(typ)) return plain(kRegie, "Preis");
    return 0;
}

int32_t LLWerte::PosTotal(const std::string& typ) const {
    if (isD(typ)) return decimalFill("Total", 20, false);
    if (isR(typ) || isRR(typ)) return plain(kRegie, "Total");
    return 0;
}

int32_t LLWerte::PosFaktor(const std::string& typ) const {
    if (isD(typ)) return decimalFill("Faktor", 10, true);
    if (isR(typ) || isRR(typ)) return fill(kRegie, "Faktor", 10);
    return 0;
}

int32_t LLWerte::FSSeiNrLinks(const std::string& typ) const {
    if (isD(typ)) return fill(kSeitenrand, "FSSeiNrlinks", 135);
    if (isRR(typ)) return copy(kRegie, "FSSeiNrlinks", kSeitenrand, "FSSeiNrlinks");
    return 0;
}

int32_t LLWerte::FSSeiNrOben(const std::string& typ) const {
    if (isD(typ)) return plain(kSeitenrand, "FSSeiNroben");
    if (isRR(typ)) return copy(kRegie, "FSSeiNroben", kSeitenrand, "FSSeiNroben");
    return 0;
}

// --- places ----------------------------------------------------------------------------------
// "RR" takes each place over from the document's key at its first use.

namespace {
// On fresh settings DebiY("RR") finds no [Debitor] "oben" and gives 0. Once DebiY("D") has stored
// 60, the next "RR" call takes the 60 over and keeps it, even if the document's place moves
// afterwards.
int32_t placeDorRR(const std::string& typ, const std::string& section, const std::string& key, int32_t value,
                   const std::string& rrKey) {
    if (isD(typ)) return fill(section, key, value);
    if (isRR(typ)) return copy(kRegie, rrKey, section, key);
    return 0;
}
}  // namespace

// An exception to the take-over: here, in FSDokBezLinks and in AbstTabVortxt, "RR" stores a
// factory value of its own and so does not depend on an earlier "D" call.
int32_t LLWerte::FSDokBezOben(const std::string& typ) const {
    if (isD(typ)) return fill(kSeitenrand, "FSDokBezoben", 10);
    if (isRR(typ)) return fill(kRegie, "DokBezobenFS", 10);
    return 0;
}

int32_t LLWerte::FSDokBezLinks(const std::string& typ) const {
    if (isD(typ)) return fill(kSeitenrand, "FSDokBezlinks", 38);
    if (isRR(typ)) return fill(kRegie, "DokBezlinksFS", 38);
    return 0;
}

int32_t LLWerte::AbstTabVortxt(const std::string& typ) const {
    if (isD(typ)) return fill(kSeitenrand, "AbstTabVortxt", 5);
    if (isRR(typ)) return fill(kRegie, "AbstTabVortxt", 5);
    return 0;
}

int32_t LLWerte::DebiY(const std::string& typ) const { return placeDorRR(typ, "Debitor", "oben", 60, "DebiY"); }
int32_t LLWerte::DebiX(const std::string& typ) const { return placeDorRR(typ, "Debitor", "links", 25, "DebiX"); }
int32_t LLWerte::GehtanY(const std::string& typ) const { return placeDorRR(typ, "Geht an", "oben", 60, "GehtanY"); }
int32_t LLWerte::GehtanX(const std::string& typ) const { return placeDorRR(typ, "Geht an", "links", 125, "GehtanX"); }
int32_t LLWerte::ZKY(const std::string& typ) const { return placeDorRR(typ, "zK", "oben", 100, "ZKY"); }
int32_t LLWerte::ZKX(const std::string& typ) const { return placeDorRR(typ, "zK", "links", 125, "ZKX"); }
int32_t LLWerte::AbsenderY(const std::string& typ) const {
    return placeDorRR(typ, "Absender", "oben", 100, "AbsenderY");
}
int32_t LLWerte::AbsenderX(const std::string& typ) const {
    return placeDorRR(typ, "Absender", "links", 25, "AbsenderX");
}
int32_t LLWerte::MwstX(const std::string& typ) const { return placeDorRR(typ, "Mwst", "links", 25, "MwstX"); }
int32_t LLWerte::MwstY(const std::string& typ) const { return placeDorRR(typ, "Mwst", "oben", 140, "MwstY"); }
int32_t LLWerte::OrtY(const std::string& typ) const { return placeDorRR(typ, "Ort", "oben", 140, "OrtY"); }
int32_t LLWerte::OrtX(const std::string& typ) const { return placeDorRR(typ, "Ort", "links", 130, "OrtX"); }
// The key is "linksneu", not "links" as for the other places; a number stored under [Titel]
// "links" is not looked at.
int32_t LLWerte::TitelX(const std::string& typ) const { return placeDorRR(typ, "Titel", "linksneu", 20, "TitelX"); }

int32_t LLWerte::TitelY(const std::string& typ, bool nurPositionenModus) const {
    const JoxAppData& a = JoxAppData::Current();
    if (isD(typ)) {
        // The place moved 15 mm down once with the newer layouts; "LL15" marks the move as done.
        // Only a settings file from before "obenneu" has an "oben" to move: a newer one keeps its place.
        if (!a.ReadBool("Titel", "LL15", false)) {
            // Set before the move, and also when there is nothing to move, so that the 15 mm are
            // added once at most. An "oben" of 100 becomes an "obenneu" of 115.
            a.WriteBool("Titel", "LL15", true, true);
            // Read as text because ReadInteger with default 0 cannot tell a missing key from a
            // stored 0.
            if (!a.ReadString("Titel", "oben", "").empty())
                a.WriteInteger("Titel", "obenneu", true, a.ReadInteger("Titel", "oben", 0) + 15);
        }
        // A place under 30 counts as unset: an "oben" of 10 has become 25 above and is replaced by
        // 155 here. This must come after the move, which would otherwise overwrite the 155. With
        // nurPositionenModus the small number is left alone and returned.
        if (a.ReadInteger("Titel", "obenneu", 0) < 30 && !nurPositionenModus)
            a.WriteInteger("Titel", "obenneu", true, 155);
        return a.ReadInteger("Titel", "obenneu", 0);
    }
    if (isRR(typ)) {
        // Takes the document's place as it stands, without the move or the 155 of the "D" branch.
        // While that place is itself under 30, each call copies it again.
        if (a.ReadInteger(kRegie, "TitelY", 0) < 30)
            a.WriteInteger(kRegie, "TitelY", true, a.ReadInteger("Titel", "obenneu", 0));
        return a.ReadInteger(kRegie, "TitelY", 0);
    }
    return 0;
}

int32_t LLWerte::AbstRapRap(const std::string& typ) const { return isRR(typ) ? fill(kRegie, "AbstRapRap", 3) : 0; }

int32_t LLWerte::RapTxtBreite(const std::string& typ) const {
    return isRR(typ) ? fill(kRegie, "RapTxtBreite", 160) : 0;
}

// Even "D" copies here: the supplement starts at the left page margin, so a margin of 20 gives 20,
// and from then on the two are changed separately.
int32_t LLWerte::TitelErgPosX(const std::string& typ) const {
    if (isD(typ)) return copy("TitelErg", "links", kSeitenrand, "links");
    if (isRR(typ)) return copy(kRegie, "TitelErgPosX", kSeitenrand, "links");
    return 0;
}

int32_t LLWerte::AbstTitel(const std::string& typ) const {
    if (isD(typ)) return fill("TitelErg", "AbstTitel", 10);
    // The invoice keeps a distance of its own, taken over from the document's at first use
    // (not the supplement's x place).
    if (isRR(typ)) return copy(kRegie, "AbstTitel", "TitelErg", "AbstTitel");
    return 0;
}

namespace {
// 0 stands for 3 here, but the 3 is not written back, so the setting stays 0. "D" keeps the
// distance as a decimal, "RR" as a whole number.
int32_t distanceWithFallback(const std::string& typ, const std::string& key) {
    if (isD(typ)) {
        const float v = decimal(kPositionen, key);
        return v == 0.0f ? 3 : os::toInteger<int32_t>(v).value_or(0);
    }
    if (isRR(typ)) {
        const int32_t v = plain(kRegie, key);
        return v == 0 ? 3 : v;
    }
    return 0;
}
}  // namespace

int32_t LLWerte::AbstZuTabKopf(const std::string& typ) const { return distanceWithFallback(typ, "AbstZuTabKopf"); }
int32_t LLWerte::AbstNachUebertrag(const std::string& typ) const {
    return distanceWithFallback(typ, "AbstNachUebertrag");
}

// Turns the stored right margin into a text width and accepts 150 to 205, which means margins from
// 9 to 64: 20 gives 194. An unset margin gives 214, which is too wide, so the result is 175, the
// same as for the other types.
int32_t LLWerte::VortxtRechterRand(const std::string& typ) const {
    if (!isD(typ) && !isRR(typ)) return 175;
    const int32_t width = 214 - plain(kVortxt, "RechterRand");
    return width < 150 || width > 205 ? 175 : width;
}

// --- footers ---------------------------------------------------------------------------------

bool LLWerte::FusszeileErsteSeite(const std::string& typ, int32_t n) const {
    return (isD(typ) || isRR(typ)) && intNotZero(footerSection(n), "erste Seite");
}

// The footer sections are shared by all types, but only "D" and "RR" store the 280. Another type
// just reads, and gets 0 until one of these two has been asked or a place was set.
int32_t LLWerte::FusszeileOben(const std::string& typ, int32_t n) const {
    if (isD(typ) || isRR(typ)) return fill(footerSection(n), "oben", 280);
    return plain(footerSection(n), "oben");
}

// --- switches --------------------------------------------------------------------------------

std::string LLWerte::LinieWegFS(const std::string& typ) const {
    // Reads the same key as LinieWeg but accepts exactly 1: a stored 2 gives "true" there and
    // "false" here.
    if (isD(typ)) return text(intIsOne(kSeitenrand, "Linie weg"));
    if (isRR(typ)) return text(boolean(kRegie, "LiniewegFS"));
    return "";
}

std::string LLWerte::FSDatumRechtsb(const std::string& typ) const {
    if (isD(typ)) return text(intIsOne(kSeitenrand, "FSDatumRechtsb"));
    if (isRR(typ)) return text(boolean(kRegie, "FSDatumRechtsb"));
    return "";
}

// "R" reads from the section "Regie", which is not the "RegieRechnung" used elsewhere. Only
// exactly 1 counts as on, so a factor of 0.5 gives "false", although PosAbstand reacts to any
// nonzero factor.
std::string LLWerte::ZeiAbstKlein(const std::string& typ) const {
    if (isD(typ)) return text(decimal(kPositionen, "ZeiAbstKleinFak") == 1.0f);
    if (isR(typ)) return text(decimal("Regie", "ZeiAbstKlein") == 1.0f);
    return "";
}

// This switch and the next hold for all document types, so the argument is ignored.
std::string LLWerte::EinmalFett(const std::string&) const { return text(boolean("Voreinst", "1xFett")); }
std::string LLWerte::NoZUeberstrich(const std::string&) const { return text(boolean("Voreinst", "NoZUeberstrich")); }

bool LLWerte::MwstFix(const std::string& typ) const {
    if (isD(typ)) return intNotZero("Mwst", "fix");
    if (isRR(typ)) return intNotZero(kRegie, "MwstFix");
    return false;
}

bool LLWerte::OrtDrucken(const std::string& typ) const {
    if (isD(typ)) return boolean("Ort", "drucken");
    if (isRR(typ)) {
        const JoxAppData& a = JoxAppData::Current();
        // A stored false cannot be told from a missing key, so both take over the document's
        // switch. With [Ort] "drucken" on, the first "RR" call stores true, and later calls return
        // true without looking at the document's switch again.
        if (!a.ReadBool(kRegie, "OrtPrint", false)) {
            a.WriteBool(kRegie, "OrtPrint", true, a.ReadBool("Ort", "drucken", false));
            return a.ReadBool(kRegie, "OrtPrint", false);
        }
        return true;
    }
    return false;
}

bool LLWerte::DatumLang(const std::string& typ) const {
    if (isD(typ)) return boolean("Datum", "lang");
    if (isRR(typ)) return boolean(kRegie, "DatumLang");
    return false;
}

bool LLWerte::FSSnrDat1Zei(const std::string& typ) const {
    if (isD(typ)) return intNotZero(kSeitenrand, "FSSnrDat1Zei");
    if (isRR(typ)) return intNotZero(kRegie, "FSSnrDat1Zei");
    if (isR(typ)) return intNotZero(kListeRap, "FSSnrDat1Zei");
    return false;
}

// Off for all types but "D"; the number is a decimal, and any nonzero value switches it on.
bool LLWerte::Zusammenhalten(const std::string& typ) const {
    return isD(typ) && decimal(kPositionen, "Zusammenhalten") != 0.0f;
}

// With nothing stored and no line factor, 1.5 is stored and returned. With a factor and no spacing
// the result is 0 and nothing is stored, so clearing the factor later brings the 1.5 back. A set
// spacing of 2 stays 2 with or without a factor, and 12 is over the limit of 10 and is replaced by
// 1.5.
float LLWerte::PosAbstand(const std::string& typ) const {
    if (!isD(typ)) return 0.0f;
    const JoxAppData& a = JoxAppData::Current();
    const float v = a.ReadFloat(kPositionen, "PosAbstand");
    if (v == 0.0f) {
        // A smaller line factor asks for no extra spacing.
        if (a.ReadFloat(kPositionen, "ZeiAbstKleinFak") != 0.0f) return 0.0f;
        a.WriteFloat(kPositionen, "PosAbstand", true, 1.5f);
    } else if (v > 10.0f) {
        a.WriteFloat(kPositionen, "PosAbstand", true, 1.5f);
    }
    return a.ReadFloat(kPositionen, "PosAbstand");
}

// --- numbers, preview, copies ----------------------------------------------------------------

// The positions grid reads the same format without the print layer.
std::string LLWerte::ZahlenFormat() const { return posi::Mengenformat(); }

// An unset zoom is stored as 100 and then read again. The setting is a decimal; if it cannot be
// turned into a whole number, the result is 0, not 100.
int32_t LLWerte::VorschauZoom() const {
    const JoxAppData& a = JoxAppData::Current();
    if (a.ReadFloat("Vorschau", "Zoom") == 0.0f) a.WriteFloat("Vorschau", "Zoom", true, 100.0f);
    return os::toInteger<int32_t>(a.ReadFloat("Vorschau", "Zoom")).value_or(0);
}

// An unset number gives 0; no factory number of copies is stored.
int32_t LLWerte::KopienAnzahl() const { return plain("Kopien", "Anzahl"); }
bool LLWerte::KopieSonderSchacht() const { return boolean("Kopien", "SonderSchacht"); }

// --- local layout copies ---------------------------------------------------------------------

std::string DesignerListsPath() { return JoxStrings::NormalizePath(JoxPfade().ProgramPath() + "\\Listen"); }

void CopyLst_to_AppData() {
    // Without the "Lokal" switch no copies are made; DeleteLocalLists tests the same switch before
    // it deletes.
    if (!JoxAppData().ReadBool("LL", "Lokal", false)) return;
    JoxPfade paths;
    // The pattern takes the *.lst files only, while DeleteLocalLists removes *.ll files as well.
    const std::string source = JoxStrings::NormalizePath(paths.ProgramPath() + "\\Listen\\*.lst");
    const std::string target = JoxStrings::NormalizePath(paths.AppDataPath(false));
    JoxFiles().CopyMatching(source, target);
    JoxLogfile::WriteLog("LLWerte", "CopyLst_to_AppData Source", source);
    JoxLogfile::WriteLog("LLWerte", "CopyLst_to_AppData Target", target);
}

void LLWerte::DeleteLocalLists() const {
    // With the switch off, copies left from an earlier local use stay where they are.
    if (!JoxAppData().ReadBool("LL", "Lokal", false)) return;
    const std::string roaming = JoxPfade().AppDataPath(true);
    for (const char* mask : {"\\*.lst", "\\*.ll"}) {
        // A fresh object for each mask, so that nothing set for "*.lst" carries over to "*.ll".
        // The mask brings the separator after the folder. Deletion goes by ending alone, so lists
        // that the copy step did not put there are removed too.
        JoxFiles files;
        files.SetPath(roaming + mask);
        files.DeleteMatching();
    }
}
