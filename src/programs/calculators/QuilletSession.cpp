/*
 * Brackets a calculator run around one Session: the settings are read and corrected, then copied
 * into the engine, and at the end the engine's values go back into the settings before those are
 * written. Start and end use the same two files, so what one run leaves is what the next begins
 * with.
 */
#include "programs/calculators/QuilletSession.h"

#include "platform/os/Regional.h"
#include "programs/calculators/QuilletLayout.h"
#include "programs/calculators/QuilletStateFile.h"

namespace quillet {

void startSession(Session& s, const std::function<void()>& warn, const ScreenInfo& screen) {
    s.settings = readSettings(windowsFolderFile(kSettingsFileName), os::regional().decimalSign,
                              ScreenMetrics{screen.width, screen.captionButtonWidth});
    Settings& st = s.settings;
    bringPositionsOntoScreen(st, screen.width, screen.height);
    checkStartSettings(st);
    Engine& e = s.engine;
    e.mode = st.mode;
    e.dr = st.dr;
    e.fix = st.fix;
    // The complex mode always works in radians.
    if (e.radixMode() == RadixComplex) e.mode = (e.mode & ~0xF00) | AngleRadian;
    e.thousandSep = st.thousandSep != 0;
    e.kUseComma = st.kUseComma != 0;
    if (st.saveRegs) loadRegisters(e, windowsFolderFile(kStateFileName), warn);
    e.setVisibleLines(activeViewOf(st).lines);
}

void endWindowSet(Session& s) {
    if (s.settings.saveRegs) saveRegisters(s.engine, windowsFolderFile(kStateFileName));
    // The engine's mode can differ from the one read, since the start may force radians; copying
    // it here before the write makes the file keep the mode in force.
    s.settings.mode = s.engine.mode;
    s.settings.dr = s.engine.dr;
    s.settings.fix = s.engine.fix;
    writeExitSettings(windowsFolderFile(kSettingsFileName), s.settings);
}

void endSession(Session& s, int x, int y) {
    s.settings.active().x = x;
    s.settings.active().y = y;
    endWindowSet(s);
}

}  // namespace quillet
