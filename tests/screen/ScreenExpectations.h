#pragma once
// What the screen walks know of the windows beforehand: the grids that are wider than their view
// by design, and the faults seen in windows whose mends are on their way (each told on the output
// as expected instead of failing, so that the walk stays a check for everything else). An entry of
// the second table goes once its mend is in.
#include <map>
#include <string>
#include <vector>

namespace acceptance {

// Grids (object names) whose designed columns are wider than the view they get: they scroll.
inline const std::map<std::string, std::string> kWiderByDesign = {
    {"pAdvSGKat", "the catalogues: 446 px of columns in a list of 371"},
    {"pAdvSGKatSuch", "the catalogue picker: 470 px of columns in a list of about 390"},
    {"pAdvSGVersInfo", "the version information: 682 px of columns in a list of 578"},
    {"pAdvSGArtSuchen", "the article search: 568 px of columns in a list of 456"},
    {"pAdvSGPreise", "the article search's prices: ten columns of 70 px in a list of 442"},
    {"pAdvSGMassDel", "the mass deletion: 494 px of columns (the path at the default 64) in a list of 423"},
    {"pAdvSGRapportListeK", "the work reports at 1024 x 770: 630 px of columns in a list of 404"},
};

// A finding is expected when its window's name holds `window` and the finding holds `finding`.
struct ExpectedFault {
    std::string window, finding, what;
};
inline const std::vector<ExpectedFault> kExpectedFaults = {};

}  // namespace acceptance
