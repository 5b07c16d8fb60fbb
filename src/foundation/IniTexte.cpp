#include "foundation/IniTexte.h"

#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

int lowerCaseSwitch = 0;

const char* const kMissing = "xx-xx";

// The file name comes from the language setting and the caller: it must stay a plain name in the
// language folder.
bool plainFileName(const std::string& file) {
    return !file.empty() && file.find_first_of("/\\:") == std::string::npos && file.find("..") == std::string::npos;
}

// A language file's "Texte" section by key without regard to case (first key wins, as in a
// profile-file read), indexed again only when the file on disk changes. The index points into the
// parsed file it keeps: a language file has thousands of keys and a start looks up a hundred. It is
// one open-addressed table of entry numbers, not a node per key: the index is built at every start.
class TextTable {
public:
    std::optional<std::string> find(const std::filesystem::path& file, const std::string& key) {
        auto doc = ini::IniFile(file).document();
        const std::lock_guard<std::mutex> lock(mutex_);
        Parsed& parsed = files_[file.string()];
        if (parsed.doc != doc) parsed.index(std::move(doc));
        const auto* entry = parsed.find(cp1252::fromUtf8(key));
        if (!entry) return std::nullopt;
        return cp1252::toUtf8(ini::IniDocument::readValue(entry->second));
    }

private:
    using Entry = std::pair<std::string_view, std::string_view>;
    struct Parsed {
        std::shared_ptr<const ini::IniDocument> doc;  // the text entries point into
        std::vector<Entry> entries;
        // The name's hash in the upper half, so a probe compares names only when the hashes agree;
        // the entry number + 1 in the lower half. 0 is a free slot.
        std::vector<std::uint64_t> slots;

        // Agrees with ini::namesEqual: names equal without regard to case hash alike.
        static std::uint64_t hash(std::string_view s) {
            std::uint64_t h = 14695981039346656037ull;
            for (char c : s) h = (h ^ cp1252::upperByte(static_cast<unsigned char>(c))) * 1099511628211ull;
            return h;
        }
        // The slot holding that name, or the free slot where it belongs.
        std::uint64_t& slotFor(std::string_view name, std::uint64_t h) {
            const std::size_t mask = slots.size() - 1;
            const std::uint64_t tag = h & 0xFFFFFFFF00000000ull;
            for (std::size_t s = static_cast<std::size_t>(h) & mask;; s = (s + 1) & mask) {
                const std::uint64_t slot = slots[s];
                if (slot == 0) return slots[s];
                if ((slot & 0xFFFFFFFF00000000ull) == tag &&
                    ini::namesEqual(entries[static_cast<std::uint32_t>(slot) - 1].first, name))
                    return slots[s];
            }
        }
        void index(std::shared_ptr<const ini::IniDocument> parsed) {
            doc = std::move(parsed);
            entries = doc->entries("Texte");
            // At most half full, so a probe ends soon at a free slot.
            slots.assign(std::bit_ceil(entries.size() * 2 + 2), 0);
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const std::uint64_t h = hash(entries[i].first);
                if (std::uint64_t& slot = slotFor(entries[i].first, h); slot == 0)
                    slot = (h & 0xFFFFFFFF00000000ull) | (i + 1);
            }
        }
        const Entry* find(std::string_view name) {
            if (slots.empty()) return nullptr;
            const std::uint64_t slot = slotFor(name, hash(name));
            return slot == 0 ? nullptr : &entries[static_cast<std::uint32_t>(slot) - 1];
        }
    };
    std::mutex mutex_;
    std::unordered_map<std::string, Parsed> files_;
};

// The language folder's file: the program folder's own path when the file stands there as named,
// else through the Windows form of the path, which finds it in any case of its letters.
std::filesystem::path languageFile(const std::string& file) {
    // Joined as one string: path arithmetic splits the path anew at each step, at every text.
    std::string joined = os::programFolder().native();
    if (!joined.empty() && joined.back() != '/') joined += '/';
    joined += "Sprache/";
    joined += file;
    std::filesystem::path direct(std::move(joined));
    std::error_code ec;
    if (std::filesystem::is_regular_file(direct, ec)) return direct;
    return os::toHostPathKept(JoxPfade().ProgramPath() + "\\Sprache\\" + file);
}

std::string readText(const std::string& file, const std::string& key) {
    if (!plainFileName(file)) return kMissing;
    // Kept to the process's end: freeing its thousands of entries at exit only delays the quit.
    static TextTable& table = *new TextTable;
    try {
        return table.find(languageFile(file), key).value_or(kMissing);
    } catch (...) {
        return kMissing;
    }
}

// Replaces every occurrence of a two-character sequence, the second character without regard to case.
std::string replacePair(const std::string& text, const std::string& first, char second, const std::string& by) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, first.size(), first) == 0 && i + first.size() < text.size() &&
            cp1252::lowerByte(static_cast<unsigned char>(text[i + first.size()])) ==
                cp1252::lowerByte(static_cast<unsigned char>(second))) {
            out += by;
            i += first.size() + 1;
        } else {
            out.push_back(text[i]);
            ++i;
        }
    }
    return out;
}

}  // namespace

void IniTexte::SetLowerCaseSwitch(int value) { lowerCaseSwitch = value; }
int IniTexte::LowerCaseSwitch() { return lowerCaseSwitch; }

std::string IniTexte::FileBaseForKey(const std::string& key) {
    if (key.find("T_") != std::string::npos) return "Texte";
    std::string base;
    if (key.find("H_") != std::string::npos) base = "Hinweise";
    if (key.find("SIA_") != std::string::npos) base = "Texte";
    if (key.find("W_") != std::string::npos) base = "Hinweise";
    if (key.find("S_") != std::string::npos) base = "Hinweise";
    if (key.find("E_") != std::string::npos) base = "Hinweise";
    return base;
}

std::string IniTexte::Unescape(const std::string& text) {
    static const std::string cent = "\xC2\xA2";  // the cent sign, UTF-8
    // Most texts hold neither, and this runs for every text.
    if (text.find('\\') == std::string::npos && text.find(cent) == std::string::npos) return text;
    std::string s;
    for (char c : text) {
        if (c == '\\') s += cent;
        else s.push_back(c);
    }
    s = replacePair(s, cent, 'n', "\n");
    s = replacePair(s, cent, '"', "\"");
    return s;
}

std::string IniTexte::Text(const std::string& key, const std::string& fileBase, int language) {
    std::string setting;
    try {
        setting = JoxAppData::Current().ReadString("Orvel Rudud", "Sprache", "");
    } catch (...) {
        setting.clear();  // an unreadable setting counts as German
    }

    std::string code;
    int index = language;
    if (setting.empty() || setting == "0") {
        code = "de";
    } else {
        if (index == 99) {
            if (setting == "de") index = 0;
            else if (setting == "fr") index = 1;
            else if (setting == "it") index = 2;
        }
        code = setting;
    }
    if (index == 0) code = "de";
    else if (index == 1) code = "fr";
    else if (index == 2) code = "it";

    const std::string base = fileBase.empty() ? FileBaseForKey(key) : fileBase;
    const std::string file = base.empty() ? std::string() : base + "." + code;
    std::string text = readText(file, key);
    if (code == "fr" && text == kMissing) text = readText("Texte.de", key);

    if (key == "T_12" && (index == 0 || index == 1 || index == 2)) {
        static const char* const overrides[] = {"SpTxtEH", "SpTxtEH-fr", "SpTxtEH-it"};
        try {
            const std::string o = JoxAppData::Current().ReadString("Voreinst", overrides[index], "");
            if (!o.empty()) text = o;
        } catch (...) {
        }
    }

    text = Unescape(text);
    if (lowerCaseSwitch == 1) text = cp1252::lower(text);
    return text;
}
