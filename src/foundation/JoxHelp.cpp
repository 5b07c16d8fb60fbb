#include "foundation/JoxHelp.h"

#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"

namespace {
std::string helpMap;  // the file the shared accessor points at
}

JoxHelp::JoxHelp() { helpMap = NormalizePath(JoxPfade().ProgramPath() + "\\MapID.ini"); }

std::string JoxHelp::TopicPage(int number) const {
    try {
        return ini::IniFile(os::toHostPath(helpMap)).readString("ID", std::to_string(number), "0.html");
    } catch (...) {
        return {};
    }
}

std::string JoxHelp::NormalizePath(const std::string& path) const { return JoxStrings::NormalizePath(path, 0); }
