#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Environment.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A program folder with a small set of language files, Windows-1252 with CR LF as shipped.
class IniTexteTest : public ::testing::Test {
protected:
    void SetUp() override {
        prog_ = testenv::freshDir("prog");
        os::setProgramFolder(prog_);
        write("Texte.de", {"T_1=Nur Deutsch", "T_7=Ordner", "T_12=Einheit", "T_20=Zeile 1\\nZeile 2",
                           "T_21=Er sagte \\\"Ja\\\"", "T_22=C:\\temp", "T_23=Rechnung Nr.", "T_24=ÄNDERUNG Öl",
                           "T_25=Preis \xC2\xA2n", "H_9=aus Texte.de", "SIA_3=Norm DE", "X_1=kein Muster"});
        write("Texte.fr", {"T_7=Dossier", "T_12=Unité", "SIA_3=Norme FR"});
        write("Texte.it", {"T_7=Cartella", "T_12=Unità"});
        write("Texte.en", {"T_7=Folder"});
        write("Hinweise.de", {"H_153=Projektordner", "H_10=nur in Hinweise.de", "E_4=Fehler DE",
                              "S_5=Speichern DE", "W_6=Warnung DE"});
        write("Hinweise.fr", {"H_153=Dossiers de projet", "E_4=Erreur FR", "SIA_2W_1=gemischt FR",
                              "H_2E_1=gemischt H FR"});
        write("Hinweise.it", {"H_153=Cartelle di progetto"});
        write("Voreinst.fr", {"V_1=Réglage"});
        JoxAppData().EraseSection("Voreinst");
        IniTexte::SetLowerCaseSwitch(0);
    }
    void TearDown() override {
        IniTexte::SetLowerCaseSwitch(0);
        JoxAppData().EraseSection("Voreinst");
        JoxAppData().DeleteKey("Orvel Rudud", "Sprache");
        os::setProgramFolder({});
    }
    void write(const std::string& name, std::initializer_list<std::string> lines) {
        std::string text = "[Texte]\r\n";
        for (const std::string& l : lines) text += l + "\r\n";
        testenv::writeFile(prog_ / "Sprache" / name, cp1252::fromUtf8(text));
    }
    static void language(const std::string& setting) {
        JoxAppData().WriteString("Orvel Rudud", "Sprache", true, setting);
    }
    fs::path prog_;
};

TEST_F(IniTexteTest, TextsFollowALanguageChangeAndAChangedFile) {
    language("de");
    EXPECT_EQ(IniTexte::Text("T_7"), "Ordner");
    language("fr");
    EXPECT_EQ(IniTexte::Text("T_7"), "Dossier");
    language("de");
    write("Texte.de", {"T_7=Mappe1"});  // same key, at once after the first read
    EXPECT_EQ(IniTexte::Text("T_7"), "Mappe1");
    write("Texte.de", {"T_7=Mappe2"});
    EXPECT_EQ(IniTexte::Text("T_7"), "Mappe2");
    EXPECT_EQ(IniTexte::Text("T_1"), "xx-xx");
}

TEST_F(IniTexteTest, LanguageChoiceAndFallback) {
    struct Case {
        const char* setting;
        int index;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"", 99, "T_7", "Ordner"},
        {"0", 99, "T_7", "Ordner"},
        {"de", 99, "T_7", "Ordner"},
        {"fr", 99, "T_7", "Dossier"},
        {"it", 99, "T_7", "Cartella"},
        {"fr", 2, "T_7", "Cartella"},      // the caller's index wins
        {"fr", 2, "T_1", "xx-xx"},         // no fallback for Italian
        {"", 1, "T_7", "Dossier"},
        {"it", 0, "T_7", "Ordner"},
        {"fr", 99, "T_1", "Nur Deutsch"},  // French falls back to Texte.de
        {"it", 99, "T_1", "xx-xx"},
        {"en", 99, "T_7", "Folder"},       // another code is used as it stands
        {"en", 99, "T_1", "xx-xx"},        // ... without fallback
        {"fr", 99, "T_999", "xx-xx"},
        {"de", 99, "H_153", "Projektordner"},
        {"fr", 99, "H_153", "Dossiers de projet"},
        {"it", 99, "H_153", "Cartelle di progetto"},
        {"fr", 99, "H_9", "aus Texte.de"},   // the fallback always reads Texte.de, also for hints
        {"fr", 99, "H_10", "xx-xx"},
        {"fr", 99, "E_4", "Erreur FR"},
        {"de", 99, "S_5", "Speichern DE"},
        {"de", 99, "W_6", "Warnung DE"},
        {"fr", 99, "SIA_3", "Norme FR"},     // SIA_ reads the Texte file
        {"fr", 99, "SIA_2W_1", "gemischt FR"},  // W_ after SIA_: the hint file decides
        {"fr", 99, "H_2E_1", "gemischt H FR"},
        {"de", 99, "X_1", "xx-xx"},          // no pattern: no file
    };
    for (const Case& c : cases) {
        language(c.setting);
        EXPECT_EQ(IniTexte::Text(c.key, "", c.index), c.expected) << c.setting << " " << c.index << " " << c.key;
    }
}

TEST_F(IniTexteTest, CallersFileBase) {
    language("fr");
    EXPECT_EQ(IniTexte::Text("H_153", "Hinweise", 99), "Dossiers de projet");
    EXPECT_EQ(IniTexte::Text("V_1", "Voreinst", 99), "Réglage");
    EXPECT_EQ(IniTexte::Text("T_7", "Hinweise", 99), "Ordner");  // missing in Hinweise.fr: Texte.de
    language("it");
    EXPECT_EQ(IniTexte::Text("V_1", "Voreinst", 99), "xx-xx");
}

TEST_F(IniTexteTest, UnitOverrideOfT12) {
    JoxAppData().WriteString("Voreinst", "SpTxtEH", true, "Std. DE");
    JoxAppData().WriteString("Voreinst", "SpTxtEH-it", true, "Std.");
    struct Case {
        const char* setting;
        int index;
        const char* expected;
    };
    const Case cases[] = {
        {"it", 99, "Std."},
        {"de", 99, "Std. DE"},
        {"", 0, "Std. DE"},
        {"", 99, "Einheit"},  // the index stays 99: no override
        {"fr", 99, "Unité"},  // "SpTxtEH-fr" empty: the file's text
        {"en", 99, "xx-xx"},  // another code: no override, no fallback
    };
    for (const Case& c : cases) {
        language(c.setting);
        EXPECT_EQ(IniTexte::Text("T_12", "", c.index), c.expected) << c.setting << " " << c.index;
    }
    language("it");
    EXPECT_EQ(IniTexte::Text("T_120", "", 99), "xx-xx");  // only the exact key is overridden
}

TEST_F(IniTexteTest, Escapes) {
    language("de");
    EXPECT_EQ(IniTexte::Text("T_20"), "Zeile 1\nZeile 2");
    EXPECT_EQ(IniTexte::Text("T_21"), "Er sagte \"Ja\"");
    EXPECT_EQ(IniTexte::Text("T_22"), "C:\xC2\xA2temp");
    EXPECT_EQ(IniTexte::Text("T_25"), "Preis \n");  // a cent sign in the file followed by n is a line break too
    EXPECT_EQ(IniTexte::Unescape("a\\Nb\\x"), "a\nb\xC2\xA2x");
}

// A language file is read as a profile file reads: keys without regard to case, the first of two
// alike, blanks and one pair of quotes dropped.
TEST_F(IniTexteTest, KeysAreFoundAsAProfileFileFindsThem) {
    write("Texte.de", {"T_30 =  mit Blanks  ", "t_31=klein geschrieben", "T_32=\"in Anführung\"", "T_33=erste",
                       "T_33=zweite", "T_\xC3\x9C" "1=Umlaut", "T_34", "; T_35=Bemerkung", "T_3=kurz"});
    language("de");
    const std::pair<const char*, const char*> cases[] = {
        {"T_30", "mit Blanks"}, {"T_31", "klein geschrieben"}, {"T_32", "in Anführung"}, {"T_33", "erste"},
        {"T_\xC3\xBC" "1", "Umlaut"}, {"T_34", ""}, {"T_35", "xx-xx"}, {"T_3", "kurz"}, {"T_300", "xx-xx"},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(IniTexte::Text(key), text) << key;
}

TEST_F(IniTexteTest, LowerCaseSwitch) {
    language("de");
    IniTexte::SetLowerCaseSwitch(1);
    EXPECT_EQ(IniTexte::Text("T_23"), "rechnung nr.");
    EXPECT_EQ(IniTexte::Text("T_24"), "änderung öl");
    EXPECT_EQ(IniTexte::Text("T_999"), "xx-xx");
    IniTexte::SetLowerCaseSwitch(2);
    EXPECT_EQ(IniTexte::Text("T_23"), "Rechnung Nr.");
}

TEST_F(IniTexteTest, LanguageSettingCannotLeaveTheLanguageFolder) {
    // Files a setting with separators would reach: below the language folder and above it.
    testenv::writeFile(prog_ / "Sprache" / "Texte.sub" / "x", cp1252::fromUtf8("[Texte]\r\nT_7=darunter\r\n"));
    testenv::writeFile(prog_ / "Texte.y", cp1252::fromUtf8("[Texte]\r\nT_7=ausserhalb\r\n"));
    fs::create_directories(prog_ / "Sprache" / "Texte.x");
    for (const char* setting : {"sub/x", "sub\\x", "x/../../Texte.y", "x\\..\\..\\Texte.y", "c:x"}) {
        language(setting);
        EXPECT_EQ(IniTexte::Text("T_7"), "xx-xx") << setting;
    }
}

TEST_F(IniTexteTest, MissingLanguageFolder) {
    fs::remove_all(prog_ / "Sprache");
    language("fr");
    EXPECT_EQ(IniTexte::Text("T_7"), "xx-xx");
}

// A language folder or file whose letters differ in case (copied from a Windows share) is found.
TEST_F(IniTexteTest, LanguageFilesAreFoundInAnyCase) {
    fs::rename(prog_ / "Sprache", prog_ / "SPRACHE");
    fs::rename(prog_ / "SPRACHE" / "Texte.fr", prog_ / "SPRACHE" / "texte.FR");
    language("fr");
    EXPECT_EQ(IniTexte::Text("T_7"), "Dossier");
    EXPECT_EQ(IniTexte::Text("T_1"), "Nur Deutsch");
}

TEST(IniTexteFile, FileBaseForKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"T_7", "Texte"}, {"H_153", "Hinweise"}, {"SIA_1", "Texte"}, {"W_1", "Hinweise"}, {"S_1", "Hinweise"},
        {"E_1", "Hinweise"}, {"SIA_1W_2", "Hinweise"}, {"H_1.1", "Hinweise"}, {"t_7", ""}, {"ABC", ""},
        {"H_T_1", "Texte"},
    };
    for (const auto& [key, base] : cases) EXPECT_EQ(IniTexte::FileBaseForKey(key), base) << key;
}

}  // namespace
