#include "programs/calculators/QuilletSession.h"

#include "platform/os/Regional.h"
#include "programs/calculators/QuilletStateFile.h"

namespace quillet {

void startSession(Session& s, const std::function<void()>& warn) {
    s.settings = readSettings(windowsFolderFile(kSettingsFileName), os::regional().decimalSign);
    Settings& st = s.settings;
    Engine& e = s.engine;
    Engine::checkStartModes(st.mode, st.dr, st.fix);
    e.mode = st.mode;
    e.dr = st.dr;
    e.fix = st.fix;
    // The complex mode always works in radians.
    if (e.radixMode() == RadixComplex) e.mode = (e.mode & ~0xF00) | AngleRadian;
    e.thousandSep = st.thousandSep != 0;
    e.kUseComma = st.kUseComma != 0;
    if (st.saveRegs) loadRegisters(e, windowsFolderFile(kStateFileName), warn);
    e.setVisibleLines(st.displayStkSiz);
}

void endSession(Session& s, int x, int y) {
    if (s.settings.saveRegs) saveRegisters(s.engine, windowsFolderFile(kStateFileName));
    s.settings.mode = s.engine.mode;
    s.settings.dr = s.engine.dr;
    s.settings.fix = s.engine.fix;
    s.settings.x = x;
    s.settings.y = y;
    writeExitSettings(windowsFolderFile(kSettingsFileName), s.settings);
}

}  // namespace quillet
