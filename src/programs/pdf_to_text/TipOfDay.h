#pragma once
// The tips file "tips.txt" of the program folder and the place in it where the next showing starts,
// kept in section "Tips" of the program folder's "Settings.ini".
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

inline constexpr const char* kTipsMissing = "Tips file does not exist in the prescribed directory";
inline constexpr const char* kTipsTrouble = "Trouble reading the tips file";
inline constexpr const char* kDidYouKnow = "Did you know...";

class TipOfDay {
public:
    // folder: host path of the program folder. showError shows a message box (string 108).
    TipOfDay(const std::filesystem::path& folder, std::function<void(const std::string&)> showError);
    ~TipOfDay();  // writes "FilePos" when the tips file is open
    TipOfDay(const TipOfDay&) = delete;
    TipOfDay& operator=(const TipOfDay&) = delete;

    bool HasTips() const { return file_ != nullptr; }
    const std::string& TipText() const { return tip_; }
    int StartupFlag() const { return startup_; }
    void SetStartupFlag(int flag) { startup_ = flag; }

    void NextTip() { NextTipLine(tip_); }
    // "&Close": stores the startup flag as "TipOfDay".
    void StoreStartupFlag();

private:
    void NextTipLine(std::string& text);
    void writeKey(const char* key, const std::string& value);

    std::filesystem::path settings_;
    std::function<void(const std::string&)> showError_;
    std::FILE* file_ = nullptr;
    std::string tip_;
    int startup_ = 1;
};

// A file's creation time in ctime form without the trailing line end; empty when unknown.
std::string CreationStamp(const std::filesystem::path& file);
