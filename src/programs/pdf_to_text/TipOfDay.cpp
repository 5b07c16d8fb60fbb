#include "programs/pdf_to_text/TipOfDay.h"

#include <sys/stat.h>
#include <fcntl.h>

#include <ctime>

#include "platform/ini/IniFile.h"
#include "programs/pdf_to_text/ConvertOptions.h"

std::string CreationStamp(const std::filesystem::path& file) {
    struct statx info {};
    if (::statx(AT_FDCWD, file.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &info) != 0) return {};
    const std::time_t t =
        static_cast<std::time_t>((info.stx_mask & STATX_BTIME) ? info.stx_btime.tv_sec : info.stx_ctime.tv_sec);
    std::tm local{};
    if (!localtime_r(&t, &local)) return {};
    char buf[64];
    if (!asctime_r(&local, buf)) return {};
    std::string s = buf;
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    return s;
}

TipOfDay::TipOfDay(const std::filesystem::path& folder, std::function<void(const std::string&)> showError)
    : settings_(folder / "Settings.ini"), showError_(std::move(showError)) {
    const ini::IniFile f(settings_);
    startup_ = ProfileInt(f.readString("Tips", "TipOfDay", ""), 1);
    long pos = ProfileInt(f.readString("Tips", "FilePos", ""), 0);

    const auto tips = folder / "tips.txt";
    file_ = std::fopen(tips.c_str(), "r");
    if (!file_) {
        tip_ = kTipsMissing;
        return;
    }
    const std::string stamp = CreationStamp(tips);
    std::string stored = f.readString("Tips", "TimeStamp", "");
    if (stored.size() > 127) stored.resize(127);
    if (stamp != stored) {
        writeKey("TimeStamp", stamp);
        pos = 0;
    }
    if (pos < 0 || std::fseek(file_, pos, SEEK_SET) != 0) {
        if (showError_) showError_(kTipsTrouble);
    } else {
        NextTipLine(tip_);
    }
}

TipOfDay::~TipOfDay() {
    if (!file_) return;
    const long pos = std::ftell(file_);
    if (pos >= 0) writeKey("FilePos", std::to_string(pos));
    std::fclose(file_);
}

void TipOfDay::StoreStartupFlag() { writeKey("TipOfDay", std::to_string(startup_)); }

void TipOfDay::writeKey(const char* key, const std::string& value) {
    try {
        ini::IniFile(settings_).writeString("Tips", key, value);
    } catch (const ini::IniError&) {
        // A program folder that cannot be written keeps the old keys.
    }
}

void TipOfDay::NextTipLine(std::string& text) {
    if (!file_) return;
    char buf[1000];
    bool rewound = false;
    for (;;) {
        if (!std::fgets(buf, sizeof buf, file_)) {
            // One rewind per search: a file without a single tip ends it with an empty tip.
            if (rewound) {
                text.clear();
                return;
            }
            rewound = true;
            std::clearerr(file_);
            if (std::fseek(file_, 0, SEEK_SET) != 0) {
                if (showError_) showError_(kTipsTrouble);
                return;
            }
            continue;
        }
        const char c = buf[0];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ';') continue;
        text = buf;
        return;
    }
}
