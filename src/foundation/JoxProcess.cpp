#include "foundation/JoxProcess.h"

#include "foundation/TextChars.h"
#include "platform/os/Processes.h"

int JoxProcess::TerminateProcessByName(const std::string& name) {
    const std::size_t length = textchars::length(name);
    if (length == 0 || length > 260) return 632;
    // Only the current user's processes are listed, so no other user's program is ever touched.
    std::vector<int> pids = os::findByImageName(name);
    // The running program itself is not among the processes to end: it ends through its own exit.
    std::erase(pids, os::currentPid());
    if (pids.empty()) return 603;
    switch (os::endProcess(pids.front())) {
    case os::EndResult::Ended: return 0;
    case os::EndResult::NotFound: return 603;
    case os::EndResult::NotPermitted: return 604;
    case os::EndResult::Failed: return 602;
    }
    return 602;
}

int JoxProcess::FindProcessId(const std::string& name) {
    if (name.empty()) return 0;
    return os::findProcessContaining(name);
}
