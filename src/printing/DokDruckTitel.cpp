/*
 * Turns stored layout settings and the document header into report variables for the heading
 * lines; nothing is printed here. Settings are read afresh on each call through JoxAppData and
 * LLWerte, and the texts and positions go straight to the engine. Vertical positions give up
 * adressVersatzY unless the VAT or date line is marked as fixed, so these lines follow the height
 * of the address blocks. Two fills also act beyond the engine: the date fill changes process-wide
 * date formats, and the title fill may write a setting.
 */
#include "printing/DokDruckTitel.h"

#include <cmath>

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Regional.h"
#include "printing/DokDruckVariablen.h"
#include "printing/LLWerte.h"

namespace {

using report::kTypeBool;
using report::kTypeNumber;
using report::kTypeText;

const char* b(bool on) { return on ? "true" : "false"; }
std::string n(long long v) { return std::to_string(v); }

struct Schrift {
    std::string name;
    int grad = 0;
    bool fett = false, kursiv = false, unter = false;
};

// Reads one font section. A missing section yields an empty name and size 0, and Devis_FillTitel
// takes the empty name as "no font of its own". The style switches are stored as integers and
// count as on for exactly 1.
Schrift schrift(const std::string& section) {
    JoxAppData a;
    Schrift s;
    s.name = a.ReadString(section, "Schriftart", "");
    s.grad = a.ReadInteger(section, "Grad", 0);
    s.fett = a.ReadInteger(section, "Schriftgrad Fett", 0) == 1;
    s.kursiv = a.ReadInteger(section, "Schriftgrad Kursiv", 0) == 1;
    s.unter = a.ReadInteger(section, "Schriftgrad Unterstrichen", 0) == 1;
    return s;
}

// Printed width in whole millimetres, in the font's name and size only.
int breite(report::Measurer& m, const std::string& text, const Schrift& s) {
    report::Font f;
    if (!s.name.empty()) f.family = s.name;
    f.size = s.grad;
    // The fraction is cut off, not rounded: 41.9 becomes 41.
    return static_cast<int>(std::trunc(m.width(text, f)));
}

}  // namespace

std::string Monatsnamen_zu_Datum(std::string datum) {
    auto ersetze = [&](const std::string& muster, const std::string& key) {
        // The pattern includes both dots and is replaced whole, so any separator around the month
        // has to come from the text itself: in "17.01.2025" the part ".01." gives way to T_1171,
        // between "17" and "2025". The search resumes behind the inserted name, so an inserted
        // name is not searched again.
        const std::string name = IniTexte::Text(key, "", 99);
        for (std::size_t at = datum.find(muster); at != std::string::npos; at = datum.find(muster, at + name.size()))
            datum.replace(at, muster.size(), name);
    };
    char buf[8];
    for (int m = 1; m <= 12; ++m) {
        std::snprintf(buf, sizeof buf, ".%02d.", m);
        ersetze(buf, "T_" + std::to_string(1170 + m));
    }
    // Second pass for months written without a leading zero; 10 to 12 look the same in both forms
    // and were handled above.
    for (int m = 1; m <= 9; ++m) ersetze("." + std::to_string(m) + ".", "T_" + std::to_string(1170 + m));
    return datum;
}

void Devis_FillMwst(report::Engine& ll, const DokDruckSchalter& s, int adressVersatzY) {
    if (!s.DruckMwstNr) {
        // With the line switched off, its position and text variables are not defined here, so the
        // layout has to test bMwstS1Ein first.
        ll.defineVariable("bMwstS1Ein", "false", kTypeBool);
        return;
    }
    JoxAppData a;
    LLWerte w;
    const std::string label = a.ReadString("Voreinst", DokDruckSprachSchluessel("MWStTxt", s.DruckSprache), "");
    std::string nummer = a.ReadString("Mwst", "Nummer", "");
    // The letterhead's own VAT number wins over the general one from section "Mwst", which stays
    // in use when the letterhead has none. Letterhead 3 is read from section "Briefkopf103".
    const std::string kopf = "Briefkopf" + std::to_string(a.ReadInteger("Briefkopf", "Lastdruck", 0) + 100);
    const std::string kopfNummer = a.ReadString(kopf, "MwstNr", "");
    if (!kopfNummer.empty()) nummer = kopfNummer;
    // A number in the UID form ("CHE-...") carries its own label.
    std::string upper = nummer;
    // Upper case serves the search alone; the number is printed as it was entered. The cast
    // matters because toupper is undefined for negative char values, which umlauts can have.
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string text = upper.find("CHE") != std::string::npos ? "" : label;
    ll.defineVariable("bMwstS1Ein", "true", kTypeBool);
    ll.defineVariable("iMwstS1PosX", n(w.MwstX("D")), kTypeNumber);
    ll.defineVariable("iMwstS1PosY", n(w.MwstFix("D") ? w.MwstY("D") : w.MwstY("D") - adressVersatzY), kTypeNumber);
    // Trimming removes the blank that would lead the line when the label is empty.
    ll.defineVariable("vMwstS1", JoxStrings::Trim(text + " " + nummer), kTypeText);
}

void Devis_FillOrtDatum(report::Engine& ll, const DokDruckSchalter& s, const DokDruckKopf& k, int adressVersatzY) {
    JoxAppData a;
    // Without a sender's town the date stands alone, not behind a lone comma.
    const std::string town = JoxStrings::Trim(k.absenderOrt);
    const std::string ort = a.ReadBool("Ort", "drucken", false) && !town.empty() ? town + ", " : "";
    // The program's own date format from here on (never the host's, nor regional.ini).
    os::setProcessDateSeparator(".");
    os::setProcessLongDateFormat("d.MMMM.yyyy");
    std::string datum = k.fakturaDatum;
    // Month names go in before the date is used anywhere, so the first page and the following
    // pages show the same form. If the date is not to be printed, it is emptied for both.
    if (a.ReadInteger("Datum", "lang", 0) == 1) datum = Monatsnamen_zu_Datum(datum);
    if (!a.ReadBool("Datum", "drucken", false)) datum.clear();
    // Both variables are emptied first, since the branches below fill at most one of them and the
    // other must not keep an earlier date.
    ll.defineVariable("vDatumZ1", "", kTypeText);
    ll.defineVariable("vDatumZ2", "", kTypeText);
    if (a.ReadInteger("Seitenrand", "FSDatumWeg", 0) == 1) {
        ll.defineVariable("vDatumZ1", "", kTypeText);
        ll.defineVariable("vDatumZ2", "", kTypeText);
    } else if (a.ReadInteger("Seitenrand", "FSSnrDat1Zei", 0) != 0) {
        ll.defineVariable("vDatumZ1", datum + " / ", kTypeText);
    } else {
        ll.defineVariable("vDatumZ2", datum, kTypeText);
    }
    os::setProcessShortDateFormat("d.M.yyyy");
    const int oben = a.ReadInteger("Ort", "oben", 0), links = a.ReadInteger("Ort", "links", 0);
    ll.defineVariable("bOrtDatS1Ein", "true", kTypeBool);
    ll.defineVariable("iOrtDatS1PosX", n(links), kTypeNumber);
    std::string zeile = ort + datum;
    if (!k.referenz.empty()) zeile += " / " + k.referenz;
    ll.defineVariable("vOrtDatS1", DokDruckKlein(zeile, s.DruckKleinschrift), kTypeText);
    // A fixed line stays at its stored height; otherwise it moves with the address blocks, so a
    // stored 100 becomes 60 with an offset of 40.
    if (a.ReadInteger("Ort", "fix", 0) != 0) {
        ll.defineVariable("iOrtDatS1PosY", n(oben), kTypeNumber);
        ll.defineVariable("iOrtDatS1PosX", n(links), kTypeNumber);
    } else {
        ll.defineVariable("iOrtDatS1PosY", n(oben - adressVersatzY), kTypeNumber);
    }
}

void Devis_FillTitel(report::Engine& ll, const DokDruckSchalter& s, const DokDruckKopf& k, int adressVersatzY,
                     report::Measurer& measure) {
    JoxAppData a;
    LLWerte w;
    int x = w.TitelX("D");
    // 0 counts as "not set": the left page margin is used instead and also stored under
    // "linksneu", so this fill can change the settings.
    if (x == 0) {
        x = a.ReadInteger("Seitenrand", "links", 0);
        a.WriteInteger("Titel", "linksneu", true, x);
    }
    ll.defineVariable("iTitelS1PosX", n(x), kTypeNumber);
    const int y = w.TitelY("D", s.NurPositionenQuer) - adressVersatzY;
    // Without a title the position is reduced by another 10: a stored 90 with an offset of 40
    // gives 50 with the title and 40 without.
    ll.defineVariable("iTitelS1PosY", n(s.DruckDokTitel ? y : y - 10), kTypeNumber);

    const Schrift titel = schrift("Titel Font");
    ll.defineVariable("vTitelSchrArt", titel.name, kTypeText);
    ll.defineVariable("iTitelSchrPt", n(titel.grad), kTypeNumber);
    ll.defineVariable("bTitelSchrFett", b(titel.fett), kTypeBool);
    ll.defineVariable("bTitelSchrKursiv", b(titel.kursiv), kTypeBool);
    bool unterstrichen = titel.unter;

    const std::string typ = JoxStrings::Trim(k.dokTyp);
    std::string titelText = typ;
    if (s.DruckDokNr && s.DruckDokTitel) titelText += a.ReadString("Voreinst", "DokTitErg", "");
    if (!s.DruckDokTitel) {
        titelText.clear();
        unterstrichen = false;
    }
    ll.defineVariable("vTitelS1", titelText, kTypeText);
    // iTitelLen covers the title alone. The same variable may grow by the document number further
    // down, so it has to be defined before that.
    int laenge = a.ReadInteger("Titel", "SchriftKorrektur", 0) + breite(measure, titelText, titel);
    ll.defineVariable("iTitelLen", n(laenge), kTypeNumber);
    ll.defineVariable("iPosNrKorr", n(a.ReadInteger("Titel", "PosNrKorrektur", 0)), kTypeNumber);
    ll.defineVariable("iPosNrYKorr", n(a.ReadInteger("Titel", "PosNrYKorrektur", 0)), kTypeNumber);

    Schrift nr = schrift("DokuNr Font");
    // Without a font of its own the number takes over the whole title font except the underline,
    // so the line under the title is not extended below the number either.
    if (nr.name.empty()) {
        nr = titel;
        nr.unter = false;
    }
    ll.defineVariable("vDokuNrSchrArt", nr.name, kTypeText);
    ll.defineVariable("iDokuNrSchrPt", n(nr.grad), kTypeNumber);
    ll.defineVariable("bDokuNrSchrFett", b(nr.fett), kTypeBool);
    ll.defineVariable("bDokuNrSchrKursiv", b(nr.kursiv), kTypeBool);

    std::string dokNr, folgeTitel = typ;
    // The number needs both switches, as it is shown together with the title. The invoice number
    // takes precedence over the document number.
    if (s.DruckDokNr && s.DruckDokTitel) {
        dokNr = JoxStrings::Trim(k.fakturaNr);
        if (dokNr.empty()) dokNr = JoxStrings::Trim(k.dokNr);
        folgeTitel += a.ReadString("Voreinst", DokDruckSprachSchluessel("DokTitErg", s.DruckSprache), "") + "  " + dokNr;
    }
    if (a.ReadInteger("Seitenrand", "FSmehrzeiligerTitel", 0) != 0) folgeTitel += "\n" + k.dokBezeichnung;
    ll.defineVariable("vDokuNr", dokNr, kTypeText);
    ll.defineVariable("vTitelS2", folgeTitel, kTypeText);

    if (unterstrichen) {
        ll.defineVariable("bTitelUnterlineEin", "true", kTypeBool);
        // The line reaches under the number only if the number's font is underlined too, with 5
        // added for the gap: title 60 and number 25 give 90, otherwise 60, before LiLenKorrektur.
        if (nr.unter) laenge += breite(measure, dokNr, nr) + 5;
    } else {
        ll.defineVariable("bTitelUnterlineEin", "false", kTypeBool);
    }
    ll.defineVariable("iTitelUnterlineLen", n(laenge + a.ReadInteger("Titel", "LiLenKorrektur", 0)), kTypeNumber);

    // Without a cover sheet both texts print. With one, exactly one of them does: the opening text
    // if DeckblattVortext is set, the closing text if not.
    const bool schluss = !s.DruckDeckblatt || !s.DeckblattVortext;
    const bool vortext = !s.DruckDeckblatt || s.DeckblattVortext;
    ll.defineVariable("bSchlusstxtPrinten", b(schluss), kTypeBool);
    ll.defineVariable("bVortxtPrinten", b(vortext), kTypeBool);
}

int Devis_FillTitelErg(report::Engine& ll, const DokDruckSchalter&, const DokDruckKopf& k) {
    LLWerte w;
    const Schrift erg = schrift("Titelerg Font");
    ll.defineVariable("vTitelErgSchrArt", erg.name, kTypeText);
    ll.defineVariable("iTitelErgSchrPt", n(erg.grad), kTypeNumber);
    ll.defineVariable("bTitelErgSchrFett", b(erg.fett), kTypeBool);
    ll.defineVariable("bTitelErgSchrKursiv", b(erg.kursiv), kTypeBool);
    ll.defineVariable("bTitelErgSchrUnter", b(erg.unter), kTypeBool);
    ll.defineVariable("iTitelErgPosX", n(w.TitelErgPosX("D")), kTypeNumber);
    ll.defineVariable("iTitelErgDelta", n(w.AbstTitel("D")), kTypeNumber);
    // Line breaks are dropped without a blank in their place, so "a\nb" becomes "ab". The height
    // returned is the header's value, not one measured from this text.
    std::string text;
    for (char c : k.titelErgaenzung)
        if (c != '\n') text += c;
    ll.defineVariable("vTitelErgS1", text, kTypeText);
    return k.titelErgHoehe;
}
