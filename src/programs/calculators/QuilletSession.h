#pragma once
// Start and end of a calculator run: settings read and checked, saved registers restored, and at the
// end the registers and the exit settings written back (both files in the Windows folder).
#include <functional>

#include "programs/calculators/QuilletEngine.h"
#include "programs/calculators/QuilletSettings.h"

namespace quillet {

struct Session {
    Settings settings;
    Engine engine;
};

// `warn` is called when the saved registers come from another version.
void startSession(Session& s, const std::function<void()>& warn);
// Writes the registers (when SaveRegs is on) and the exit settings; `x`, `y` the window position.
void endSession(Session& s, int x, int y);

}  // namespace quillet
