#pragma once
// Number codes (stepping the number at the end of a document or invoice number), the program
// version texts and a short busy wait.
#include <string>

class JoxCode {
public:
    // Adds step to the number at the end of the text, keeping prefix, separator and width:
    // RE-0042 -> RE-0043, RE99 -> RE100, "" -> 1.
    static std::string IncrementNumber(const std::string& text, int step);
    // kind 1: major.minor.release; kind 2: the same with " (a)" etc. for a build other than 0;
    // any other kind: the whole version text.
    static std::string VersionText(int kind);
    static std::string VersionTextOf(const std::string& version, int kind);
    // The release (third) number of the program version.
    static int ReleaseNumber();
    static int ReleaseNumberOf(const std::string& version);
    // The program's version text, major.minor.release.build.
    static std::string ProgramVersion();
    // Busy wait of units x 0.864 seconds (no events are processed); below 0 returns at once.
    static void Delay(double units);
};
