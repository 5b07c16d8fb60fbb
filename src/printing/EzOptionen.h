#pragma once
// The slip options of the print dialog: seven switches stored the moment they change (the logo
// switches only while the dialog is open), two of them also flags of the print run. Qt-free: the
// widget TpEzOptionen calls one handler per box with the box's state after the change.
#include <string>

// The run-state fields of the print dialog that the boxes set.
struct EzOptionenLauf {
    bool EzWerbung = false;
    bool EzNeueSeite = false;
};

namespace EzOptionen {

// Stores the first-page logo switch ([Logo1] "drucken", on a time-and-material document
// [RegieRechnung] "Logo1drucken").
void Bitmap1Click(bool state, bool regieDoku);
// The following-page logo switch ([Logo2] "drucken" / [RegieRechnung] "LogoFSdrucken").
void Bitmap2Click(bool state, bool regieDoku);
// The advertising switch; true when the new-page box must be ticked (its own handler stores
// it). Switching it off leaves the new-page switch.
bool WerbungClick(bool state, EzOptionenLauf& lauf);
void EsrPicClick(bool state);
void NeueSeiteClick(bool state, EzOptionenLauf& lauf);
void EsrPlusClick(bool state);
void NoQrLinienClick(bool state);

// What the set-up shows: the stored states of the boxes. esrPlus: the payment-terms text holds a
// comma.
struct Zustand {
    bool bitmap1 = false, bitmap2 = false, werbung = false, esrPic = false, neueSeite = false, esrPlus = false,
         noQrLinien = false;
};
Zustand Gespeichert(bool regieDoku, const std::string& zahlungsText);

}  // namespace EzOptionen
