// The shipped language files hold every key the code looks up, in all three languages, so no
// user ever sees "xx-xx" for a key we use.
#include "foundation/IniTexte.h"
#include "platform/ini/IniFile.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

// TESSARO_FIXTURES is <project>/tests/fixtures.
fs::path projectRoot() { return fs::path(TESSARO_FIXTURES).parent_path().parent_path(); }
fs::path languageFolder() { return projectRoot() / "resources" / "Sprache"; }

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every key literal of the sources, with the file base it is read from.
std::map<std::string, std::set<std::string>> keysUsed() {
    static const std::regex literal(R"re("((?:T|H|W|S|E|SIA)_[A-Z]?[0-9]+(?:\.[0-9]+)?)"(\s*,\s*"(Texte|Hinweise)")?)re");
    std::map<std::string, std::set<std::string>> keys;
    for (const auto& entry : fs::recursive_directory_iterator(projectRoot() / "src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string text = slurp(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
            const std::string key = (*it)[1];
            const std::string base = (*it)[3].matched ? std::string((*it)[3]) : IniTexte::FileBaseForKey(key);
            if (!base.empty()) keys[base].insert(key);
        }
    }
    return keys;
}

std::set<std::string> keysIn(const fs::path& file) {
    const auto names = ini::IniFile(file).readSection("Texte");
    return {names.begin(), names.end()};
}

const char* const kLanguages[] = {"de", "fr", "it"};
const char* const kBases[] = {"Texte", "Hinweise"};

TEST(LanguageFiles, EveryKeyUsedInTheSourcesIsInEveryLanguage) {
    const auto used = keysUsed();
    for (const auto& [base, keys] : used)
        for (const char* lang : kLanguages) {
            const fs::path file = languageFolder() / (base + "." + lang);
            const std::set<std::string> present = keysIn(file);
            const ini::IniFile ini(file);
            for (const std::string& key : keys) {
                EXPECT_TRUE(present.count(key)) << key << " is missing from " << file.filename();
                if (present.count(key)) {
                    EXPECT_NE(ini.readString("Texte", key, ""), "") << key << " is empty in " << file.filename();
                }
            }
        }
}

TEST(LanguageFiles, TheThreeLanguagesHoldTheSameKeys) {
    for (const char* base : kBases) {
        const std::set<std::string> de = keysIn(languageFolder() / (std::string(base) + ".de"));
        for (const char* lang : {"fr", "it"}) {
            const std::set<std::string> other = keysIn(languageFolder() / (std::string(base) + "." + lang));
            for (const std::string& k : de) EXPECT_TRUE(other.count(k)) << k << " missing in " << base << "." << lang;
            for (const std::string& k : other) EXPECT_TRUE(de.count(k)) << k << " only in " << base << "." << lang;
        }
    }
}

TEST(LanguageFiles, ShippedAsWindows1252WithCrLfAndOneSection) {
    for (const char* base : kBases)
        for (const char* lang : kLanguages) {
            const fs::path file = languageFolder() / (std::string(base) + "." + lang);
            const std::string bytes = slurp(file);
            ASSERT_FALSE(bytes.empty()) << file;
            EXPECT_EQ(bytes.rfind("[Texte]\r\n", 0), 0u) << file;
            for (std::size_t i = 0; i < bytes.size(); ++i)
                if (bytes[i] == '\n') {
                    ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << file << " has a bare line feed";
                }
            // UTF-8 would show up as the lead bytes 0xC3 followed by a continuation byte ("Ã¤").
            EXPECT_EQ(bytes.find("\xC3\xA4"), std::string::npos) << file << " looks like UTF-8";
            EXPECT_EQ(bytes.find("\xC3\xA9"), std::string::npos) << file << " looks like UTF-8";
            EXPECT_EQ(ini::IniFile(file).readSections(), std::vector<std::string>{"Texte"}) << file;
        }
}

TEST(LanguageFiles, BackslashesOnlyAsEscapes) {
    // Any other backslash would reach the user as a cent sign.
    for (const char* base : kBases)
        for (const char* lang : kLanguages) {
            const fs::path file = languageFolder() / (std::string(base) + "." + lang);
            for (const auto& [key, text] : ini::IniFile(file).readSectionValues("Texte"))
                for (std::size_t i = text.find('\\'); i != std::string::npos; i = text.find('\\', i + 2)) {
                    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
                    EXPECT_TRUE(next == 'n' || next == '"') << key << " in " << file.filename();
                }
        }
}

TEST(LanguageFiles, KeysSitInTheFileTheirPatternSelects) {
    // A key in the other file is only of use when a caller names that file.
    auto used = keysUsed();
    for (const char* lang : kLanguages)
        for (const char* base : kBases)
            for (const std::string& k : keysIn(languageFolder() / (std::string(base) + "." + lang)))
                if (!used[base].count(k)) {
                    EXPECT_EQ(IniTexte::FileBaseForKey(k), base) << k << " in " << base << "." << lang;
                }
}

}  // namespace
