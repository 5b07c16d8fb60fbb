// Picture size: the height always follows the width in the proposed picture's proportions.
#include "positions/PicGroesse.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "platform/os/NumberText.h"
#include "platform/os/Numbers.h"

namespace posi {

namespace {
std::string zahl(double v) { return os::numberText(v, 'g', 6); }
void log(const std::string& a, const std::string& b) { JoxLogfile::WriteLog(a, b, ""); }
}  // namespace

// A width of 90 at a ratio of 1.5 gives 60. A failed conversion counts as 0 and ends up as 1. The
// inner maximum keeps the upper bound from falling below the lower one, which std::clamp does not
// allow.
int PicGroesse::hoeheAus(int b) const {
    // A derived height below 1 would make a picture without height: keep at least 1.
    const int h = os::toInteger<int>(static_cast<float>(b) / verhaeltnis).value_or(0);
    return std::clamp(h, 1, std::max(maxHoehe, 1));
}

void PicGroesse::aktivieren() {
    log("FrmPicGroesse", "--------------------------------");
    log("iPicBreite empfangen", std::to_string(iPicBreite));
    log("iPicHoehe empfangen", std::to_string(iPicHoehe));
    breite = std::clamp(iPicBreite, 1, 500);
    hoehe = std::clamp(iPicHoehe, 0, 500);
    const float fb = static_cast<float>(iPicBreite);
    // A height of 0 is replaced by 1 for the ratio only, to avoid dividing by zero.
    const float fh = iPicHoehe == 0 ? 1.0f : static_cast<float>(iPicHoehe);
    log("fBreite", zahl(fb));
    log("fHoehe", zahl(fh));
    verhaeltnis = fb / fh;
    log("fVerhältnis Breite/Höhe", zahl(verhaeltnis));
    if (verhaeltnis <= 0) verhaeltnis = 1;  // a width of 0 (or below) has no proportions
    log("fVerhältnis nach fVer == 0", zahl(verhaeltnis));
    const JoxAppData ad;
    double m = ad.ReadFloat("Positionen", "Breite");
    log("PicGroesse gelesene Positionsbreite", zahl(m));
    // Without a usable text width in the settings, 82.2 is the limit.
    if (m <= 0) m = 82.2;
    log("PicGroesse gelesene fBreite2 nach 82.2", zahl(m));
    // Both limits come from the text width, the height's through the ratio, so they must follow
    // the correction of a ratio of 0 or below.
    maxBreite = std::max(1, os::toInteger<int>(m).value_or(0));
    maxHoehe = std::max(1, os::toInteger<int>(m / verhaeltnis).value_or(0));
    log("PicGroesse MaxValueBreite", std::to_string(maxBreite));
    log("PicGroesse MaxValueHoehe", std::to_string(maxHoehe));
    hoehe = std::min(hoehe, maxHoehe);
    if (breite > m) breite = maxBreite;
    // A width stored by an earlier ok() takes precedence over the proposal, within the limit. The
    // height is derived last, replacing the values set above: a stored 60 at ratio 1.5 gives 60 by
    // 40.
    const int gespeichert = ad.ReadInteger("PosPictures", "Width", 0);
    if (gespeichert > 0) breite = std::clamp(gespeichert, 1, maxBreite);
    hoehe = hoeheAus(breite);
}

void PicGroesse::Breite_geaendert(int b) {
    // The ratio stays as activation set it, so rounded heights do not add up to a distortion over
    // many changes.
    breite = std::clamp(b, 1, maxBreite);
    hoehe = hoeheAus(breite);
}

void PicGroesse::ok() {
    iPicBreite = breite;
    iPicHoehe = hoehe;
    // This is the width aktivieren reads back the next time.
    JoxAppData().WriteInteger("PosPictures", "Width", true, breite);
}

}  // namespace posi
