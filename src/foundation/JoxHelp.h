#pragma once
// The help map MapID.ini of the program folder: help number -> page file name (section "ID").
#include <string>

class JoxHelp {
public:
    // Points the shared accessor at the help map.
    JoxHelp();
    // "0.html" for a number without an entry or a missing map; empty when reading fails.
    std::string TopicPage(int number) const;
    std::string NormalizePath(const std::string& path) const;
};
