#include "foundation/JoxForm.h"

#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace {

// The file the shared accessor points at; set by every construction.
std::string formFile;

int parseInteger(const std::string& raw) {
    const std::string t = JoxStrings::Trim(raw);
    if (t.empty()) return 0;
    const char* begin = t.c_str();
    char* end = nullptr;
    errno = 0;
    long v = 0;
    bool neg = false;
    const char* p = begin;
    if (*p == '-' || *p == '+') { neg = *p == '-'; ++p; }
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        v = std::strtol(p + 2, &end, 16);
        if (end == p + 2) return 0;
        if (neg) v = -v;
    } else {
        v = std::strtol(begin, &end, 10);
        if (end == begin) return 0;
    }
    if (*end != '\0' || errno == ERANGE || v > 2147483647L || v < -2147483648L) return 0;
    return static_cast<int>(v);
}

}  // namespace

std::string JoxForm::FilePath() {
    return JoxStrings::NormalizePath(JoxPfade().AppDataPath(true) + "/RududForm.jox");
}

JoxForm::JoxForm() { formFile = FilePath(); }

int JoxForm::ReadValue(const std::string& section, const std::string& key) const {
    try {
        const ini::IniFile file(os::toHostPath(formFile));
        return parseInteger(file.readString(section, key, "0"));
    } catch (...) {
        return 0;
    }
}

int JoxForm::Left(const std::string& formKey) const { return ReadValue(formKey, "Left"); }
int JoxForm::Top(const std::string& formKey) const { return ReadValue(formKey, "Top"); }

int JoxForm::Height(const std::string& formKey, int minimum) const {
    const int h = ReadValue(formKey, "Bottom") - ReadValue(formKey, "Top");
    return h < minimum ? minimum : h;
}

int JoxForm::Width(const std::string& formKey, int minimum) const {
    const int w = ReadValue(formKey, "Right") - ReadValue(formKey, "Left");
    return w < minimum ? minimum : w;
}

bool JoxForm::HasForm(const std::string& formKey) const {
    try {
        return ini::IniFile(os::toHostPath(formFile)).sectionExists(formKey);
    } catch (...) {
        return false;
    }
}

void JoxForm::ResetAll() const {
    std::error_code ec;
    std::filesystem::remove(os::toHostPath(formFile), ec);  // a missing file is no error
}
