/*
 * Writes each box change straight to the settings; the advertising and new-page handlers also
 * update the caller's run state. Gespeichert reads the switches back for the set-up of the dialog.
 */
#include "printing/EzOptionen.h"

#include "foundation/JoxAppData.h"

namespace EzOptionen {

namespace {
JoxAppData store() { return JoxAppData(); }
}  // namespace

void Bitmap1Click(bool state, bool regieDoku) {
    if (regieDoku) store().WriteBool("RegieRechnung", "Logo1drucken", true, state);
    else store().WriteBool("Logo1", "drucken", true, state);
}

void Bitmap2Click(bool state, bool regieDoku) {
    if (regieDoku) store().WriteBool("RegieRechnung", "LogoFSdrucken", true, state);
    else store().WriteBool("Logo2", "drucken", true, state);
}

// Ticking advertising also stores the new-page switch but leaves lauf.EzNeueSeite alone: on a true
// result the caller must tick that box, so that NeueSeiteClick sets the flag.
bool WerbungClick(bool state, EzOptionenLauf& lauf) {
    if (state) store().WriteBool("EZ", "NeueSeite", true, true);
    store().WriteBool("EZ", "Werbung", true, state);
    lauf.EzWerbung = state;
    return state;
}

// Kept as a decimal, 1 or 0; Gespeichert takes a nonzero number as on.
void EsrPicClick(bool state) { store().WriteFloat("EZ", "LLdrucken", true, state ? 1.0f : 0.0f); }

void NeueSeiteClick(bool state, EzOptionenLauf& lauf) {
    store().WriteBool("EZ", "NeueSeite", true, state);
    lauf.EzNeueSeite = state;
}

void EsrPlusClick(bool state) { store().WriteBool("EZ", "ESR+", true, state); }

void NoQrLinienClick(bool state) { store().WriteBool("Allgemein", "QRnoLinien", true, state); }

Zustand Gespeichert(bool regieDoku, const std::string& zahlungsText) {
    Zustand z;
    const JoxAppData s;
    z.bitmap1 = (regieDoku ? s.ReadInteger("RegieRechnung", "Logo1drucken", 0) : s.ReadInteger("Logo1", "drucken", 0)) != 0;
    z.bitmap2 = (regieDoku ? s.ReadInteger("RegieRechnung", "LogoFSdrucken", 0) : s.ReadInteger("Logo2", "drucken", 0)) != 0;
    z.werbung = s.ReadBool("EZ", "Werbung", false);
    z.esrPic = s.ReadFloat("EZ", "LLdrucken") != 0;
    z.neueSeite = s.ReadBool("EZ", "NeueSeite", false);
    // Comes from the text, not from the "ESR+" that EsrPlusClick stores: "10 Tage, netto" gives
    // true.
    z.esrPlus = zahlungsText.find(',') != std::string::npos;
    z.noQrLinien = s.ReadBool("Allgemein", "QRnoLinien", false);
    return z;
}

}  // namespace EzOptionen
