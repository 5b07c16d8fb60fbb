#pragma once
// Finds and ends running programs by file name, only among the current user's own processes.
#include <string>

class JoxProcess {
public:
    // Ends the first process other than the calling one whose file name equals the name (without regard to case):
    // 0 ended, 602 ending failed, 603 none running, 604 no right, 632 name empty or over 260 characters.
    static int TerminateProcessByName(const std::string& name);
    // The id of the first process whose file name contains the name (without regard to case), or 0.
    static int FindProcessId(const std::string& name);
};
