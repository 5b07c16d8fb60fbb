#pragma once
// Start and end of a calculator run: settings read and checked, saved registers restored, and at the
// end of every window set the registers and the exit settings written back (both files in the Windows
// folder).
#include <functional>

#include "programs/calculators/QuilletEngine.h"
#include "programs/calculators/QuilletSettings.h"

namespace quillet {

struct Session {
    Settings settings;
    Engine engine;
};

// The primary screen at start.
struct ScreenInfo {
    int width = 1024, height = 768;
    int captionButtonWidth = 18;
};

// `warn` is called when the saved registers come from another version.
void startSession(Session& s, const std::function<void()>& warn, const ScreenInfo& screen = ScreenInfo{});
// The end of a window set (before it is rebuilt and before the program ends): the registers (when
// SaveRegs is on) and the exit settings.
void endWindowSet(Session& s);
// The end of the run with the window at (`x`, `y`), stored into the view in force.
void endSession(Session& s, int x, int y);

}  // namespace quillet
