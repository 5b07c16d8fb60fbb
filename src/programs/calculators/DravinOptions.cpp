#include "programs/calculators/DravinOptions.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace dravin {

namespace {

// Booleans are stored as integers 0 or 1; a value written as a bool is read as well.
bool readFlag(const os::Registry& reg, const char* name, bool& out) {
    auto type = reg.valueType(kOptionsKey, name);
    if (type == os::RegType::Integer) {
        out = reg.readInteger(kOptionsKey, name) != 0;
        return true;
    }
    if (type == os::RegType::Bool) {
        out = reg.readBool(kOptionsKey, name);
        return true;
    }
    return false;
}

bool readInt(const os::Registry& reg, const char* key, const char* name, int& out) {
    if (reg.valueType(key, name) != os::RegType::Integer) return false;
    out = reg.readInteger(key, name);
    return true;
}

constexpr std::uint32_t BF = static_cast<std::uint32_t>(SystemColor::ButtonFace);
constexpr std::uint32_t WT = static_cast<std::uint32_t>(SystemColor::WindowText);
constexpr std::uint32_t WN = static_cast<std::uint32_t>(SystemColor::Window);

// window, status bar, status text, memory text/face, operator text/face, function text/face,
// digit text/face, Back text/face, CE C CT text/face, display text/background
constexpr std::array<ColorScheme, 6> kSchemes = {{
    {BF, BF, WT, 0x800080, BF, 0x800080, BF, 0x000080, BF, 0x000080, BF, 0x800000, BF, 0x800000, BF, WT, WN},
    {0x634A1D, 0xE9E9E9, 0x000000, 0xE9E9E9, 0x808080, 0x000000, 0xC0C0C0, 0xE9E9E9, 0x808080, 0x000000,
     0xE9E9E9, 0x000000, 0xC0C0C0, 0x000000, 0xF1C55C, 0x000000, 0xFFFFFF},
    {0xA28D68, 0xA28D68, 0x000000, 0x000000, 0xB1A281, 0x000000, 0xD5CCBB, 0x000000, 0xB1A281, 0x000000,
     0xF0EDE6, 0x000000, 0xD5CCBB, 0x000000, 0xD5CCBB, 0x000000, 0xFFFFFF},
    {0x800080, 0xB7CCC7, 0x000000, 0xFFFFFF, 0x588078, 0x000000, 0x90B0A8, 0xFFFFFF, 0x588078, 0x000000,
     0xB7CCC7, 0x000000, 0x90B0A8, 0x000000, 0x90B0A8, 0x000000, 0xFFFFFF},
    {0x808080, 0xE7D8DC, 0x000000, 0xFFFFFF, 0x9F6070, 0x000000, 0xCFAFB7, 0xFFFFFF, 0x9F6070, 0x000000,
     0xE7D8DC, 0x000000, 0xCFAFB7, 0x000000, 0xCFAFB7, 0x000000, 0xFFFFFF},
    {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF,
     0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF},
}};

// Table order of the schemes' numbers: Default 0, Traditional 1, Desert 2, Eggplant 3, Rose 4, Black 5.
constexpr const char* kSchemeNames[6] = {"Default", "Traditional", "Desert", "Eggplant", "Rose", "Black"};

}  // namespace

DravinOptions ReadOptions(const os::Registry& reg) {
    DravinOptions o;
    if (!reg.keyExists(kOptionsKey)) return o;
    readInt(reg, kOptionsKey, "ScreenHeight", o.screen.height) &&
        readInt(reg, kOptionsKey, "ScreenWidth", o.screen.width) &&
        readInt(reg, kOptionsKey, "ScreenPixelsPerInch", o.screen.pixelsPerInch);
    readFlag(reg, "Flat", o.flat) && readFlag(reg, "Tape", o.tape) && readFlag(reg, "OnTop", o.onTop) &&
        readFlag(reg, "TrayIcon", o.trayIcon) && readFlag(reg, "RunOnStartup", o.runOnStartup) &&
        readInt(reg, kOptionsKey, "Color", o.color);
    return o;
}

bool WriteOptions(os::Registry& reg, const DravinOptions& o, const ScreenInfo& current) {
    bool ok = reg.writeInteger(kOptionsKey, "ScreenHeight", current.height);
    ok = reg.writeInteger(kOptionsKey, "ScreenWidth", current.width) && ok;
    ok = reg.writeInteger(kOptionsKey, "ScreenPixelsPerInch", current.pixelsPerInch) && ok;
    ok = reg.writeInteger(kOptionsKey, "Flat", o.flat ? 1 : 0) && ok;
    ok = reg.writeInteger(kOptionsKey, "Tape", o.tape ? 1 : 0) && ok;
    ok = reg.writeInteger(kOptionsKey, "OnTop", o.onTop ? 1 : 0) && ok;
    ok = reg.writeInteger(kOptionsKey, "TrayIcon", o.trayIcon ? 1 : 0) && ok;
    ok = reg.writeInteger(kOptionsKey, "RunOnStartup", o.runOnStartup ? 1 : 0) && ok;
    ok = reg.writeInteger(kOptionsKey, "Color", o.color) && ok;
    return ok;
}

bool DiscardPlaceOnScreenChange(os::Registry& reg, const DravinOptions& stored, const ScreenInfo& current) {
    if (!reg.keyExists(kOptionsKey) || stored.screen == current) return false;
    return reg.deleteKey(kPlaceKey);
}

std::string RunCommand(const std::string& programPath) { return "\"" + programPath + "\" /tray"; }

std::filesystem::path AutostartEntry() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = config && *config ? std::filesystem::path(config)
                                                         : std::filesystem::path(home ? home : "") / ".config";
    return base / "autostart" / "pennick-corvina.desktop";
}

std::string AutostartExec(const std::string& programPath) {
    // Quoted as the desktop entry format wants it; "%" would otherwise be a field code.
    std::string quoted = "\"";
    for (char c : programPath) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    return quoted + "\" /tray";
}

void SetRunOnStartup(os::Registry& reg, bool on, const std::string& programPath) {
    if (on)
        reg.writeString(kRunKey, kRunValue, RunCommand(programPath));
    else
        reg.deleteValue(kRunKey, kRunValue);
    // A Linux desktop starts at login what its autostart folder names.
    namespace fs = std::filesystem;
    const fs::path entry = AutostartEntry();
    std::error_code ec;
    if (!on) {
        fs::remove(entry, ec);
        return;
    }
    fs::create_directories(entry.parent_path(), ec);
    const fs::path part = fs::path(entry).concat(".part");
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << "[Desktop Entry]\nType=Application\nName=" << kRunValue << "\nComment=Desktop calculator\nExec="
            << AutostartExec(programPath) << "\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
        out.flush();
        if (!out) {
            fs::remove(part, ec);
            return;  // like the registry: a failure leaves the option as it was on the disk
        }
    }
    fs::rename(part, entry, ec);
    if (ec) fs::remove(part, ec);
}

bool StartsHidden(const std::vector<std::string>& args, const DravinOptions& o) {
    return !args.empty() && args.front() == "/tray" && o.trayIcon && o.runOnStartup;
}

bool ReadWindowPlace(const os::Registry& reg, WindowPlace& p) {
    WindowPlace q;
    if (!(readInt(reg, kPlaceKey, "Left", q.left) && readInt(reg, kPlaceKey, "Top", q.top) &&
          readInt(reg, kPlaceKey, "Width", q.width) && readInt(reg, kPlaceKey, "Height", q.height)))
        return false;
    if (q.width <= 0 || q.height <= 0) return false;
    p = q;
    return true;
}

void WriteWindowPlace(os::Registry& reg, const WindowPlace& p) {
    reg.writeInteger(kPlaceKey, "Left", p.left);
    reg.writeInteger(kPlaceKey, "Top", p.top);
    reg.writeInteger(kPlaceKey, "Width", p.width);
    reg.writeInteger(kPlaceKey, "Height", p.height);
}

bool IsSystemColor(std::uint32_t c) { return (c & 0xFF000000u) != 0; }

const ColorScheme* SchemeByNumber(int number) {
    if (number < 0 || number >= static_cast<int>(kSchemes.size())) return nullptr;
    return &kSchemes[static_cast<std::size_t>(number)];
}

const char* SchemeName(int number) {
    return number >= 0 && number < 6 ? kSchemeNames[number] : "";
}

}  // namespace dravin
