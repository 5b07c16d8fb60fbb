#pragma once
// The article and catalogue windows' frame buttons are those of every small window.
#include "foundationui/CaptionButtons.h"

namespace katalogui {
using captionbuttons::EinheitAufShiftF12;
using captionbuttons::HilfeKnopf;
}  // namespace katalogui
