#include "settings/Voreinst2Defaults.h"

#include "masterdata/RegisterMasterdata.h"

#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace vd = Voreinst2Defaults;

namespace {

// Section and key as spelled in the file, and the value as stored (quotes kept, so strings and
// numbers stay apart).
using Entries = std::map<std::pair<std::string, std::string>, std::string>;

Entries parse(const std::string& utf8) {
    Entries out;
    std::istringstream in(utf8);
    std::string line, section;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        out[{section, line.substr(0, eq)}] = line.substr(eq + 1);
    }
    return out;
}

// The test language files: each text names its key and language, so every stored text shows
// which key it came from and in which language it was looked up.
const char* const kTextKeys[] = {"T_10",   "T_12",   "T_13",   "T_97",   "T_112",  "T_121",  "T_123",
                                 "T_245",  "T_268",  "T_270",  "T_271",  "T_325",  "T_463",  "T_616",
                                 "T_648",  "T_773",  "T_849",  "T_916",  "T_919",  "T_1127", "T_1128",
                                 "T_1129", "T_1347", "T_1359", "T_1360", "T_1393", "T_1422", "T_1639",
                                 "T_2721", "T_2747"};

class FactoryDefaults : public ::testing::Test {
protected:
    // How often the file system saw the settings file written (closed after writing, or renamed
    // into place): the outside world's view of the rewrites.
    class FileWrites {
    public:
        explicit FileWrites(const fs::path& file) : name_(file.filename().string()) {
            fs::create_directories(file.parent_path());
            fd_ = ::inotify_init1(IN_NONBLOCK);
            if (fd_ >= 0) ::inotify_add_watch(fd_, file.parent_path().c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
        }
        ~FileWrites() {
            if (fd_ >= 0) ::close(fd_);
        }
        FileWrites(const FileWrites&) = delete;
        FileWrites& operator=(const FileWrites&) = delete;
        int count() {
            alignas(inotify_event) char buf[16384];
            for (ssize_t n; fd_ >= 0 && (n = ::read(fd_, buf, sizeof buf)) > 0;)
                for (char* p = buf; p < buf + n;) {
                    const auto* e = reinterpret_cast<const inotify_event*>(p);
                    if (e->len && name_ == e->name) ++count_;
                    p += sizeof(inotify_event) + e->len;
                }
            return count_;
        }

    private:
        std::string name_;
        int fd_ = -1, count_ = 0;
    };

    void SetUp() override {
        root_ = testenv::freshDir("tenant");
        const fs::path prog = root_ / "prog";
        os::setProgramFolder(prog);
        os::setDecimalSign(".");
        testenv::writeFile(prog / "Mandanten.ini",
                           "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(root_ / "Daten") + "\r\n");
        for (const char* lang : {"de", "fr", "it"}) {
            std::string text = "[Texte]\r\n";
            for (const char* key : kTextKeys) text += std::string(key) + "=" + key + " " + lang + "\r\n";
            testenv::writeFile(prog / "Sprache" / (std::string("Texte.") + lang), text);
        }
        const fs::path appdata = os::toHostPath(JoxPfade().AppDataPath(true));
        testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
        settings_ = appdata / "RududAppData_Firma.jox";
        fs::remove(settings_);
        // The article settings lay their mask captions down in the activation, as the program
        // registers them.
        RegisterArticleForms();
    }
    void TearDown() override { os::setProgramFolder({}); }

    Entries stored() const { return parse(cp1252::toUtf8(testenv::readFile(settings_))); }
    // TESSARO_FIXTURES is defined for this target (the shared support library falls back to a
    // path relative to the working folder, which ctest does not share).
    static Entries golden(const char* name) {
        return parse(testenv::readFile(fs::path(TESSARO_FIXTURES) / name));
    }

    static void expectSame(const Entries& expected, const Entries& actual) {
        for (const auto& [name, value] : expected) {
            const auto it = actual.find(name);
            if (it == actual.end()) ADD_FAILURE() << "missing [" << name.first << "] " << name.second;
            else EXPECT_EQ(value, it->second) << "[" << name.first << "] " << name.second;
        }
        for (const auto& [name, value] : actual)
            if (!expected.count(name)) ADD_FAILURE() << "not expected [" << name.first << "] " << name.second << "=" << value;
    }

    fs::path root_, settings_;
};

TEST_F(FactoryDefaults, FirstActivationLaysDownEveryGroupAndSecondChangesNothing) {
    vd::LayDownMissingGroups();
    expectSame(golden("settings/factory.jox"), stored());

    const std::string before = testenv::readFile(settings_);
    vd::LayDownMissingGroups();
    EXPECT_EQ(before, testenv::readFile(settings_));
}

// The first start's hundreds of keys reach the file in one rewrite: while the lay-down runs, the
// file on disk stays as it was (here: absent), its own writers read what it wrote before, and the
// result is the text the writers give one key after the other.
TEST_F(FactoryDefaults, LayDownRewritesTheFileOnceWithTheTextOfTheSingleWrites) {
    FileWrites writes(settings_);
    vd::LayDownMissingGroups();
    EXPECT_EQ(writes.count(), 1);
    const std::string laidDown = testenv::readFile(settings_);
    // The article mask's captions are among the groups, written by the article settings.
    ASSERT_NE(laidDown.find("[Spaltentext]"), std::string::npos);

    fs::remove(settings_);
    for (void (*writer)() : {vd::Default_Schriften, vd::Default_DokuS1, vd::Default_DokuS2, vd::Default_Tabelle,
                             vd::Default_RegieS1, vd::Default_RegieS2, vd::Default_RegieVoreinst, vd::Default_DokuDruck,
                             vd::Default_Diverses, vd::Default_EZ, vd::Default_RegieRapport, vd::Default_Liste,
                             vd::Default_Adresstexte, vd::Default_Textkonstanten, vd::Default_Ausmass})
        writer();
    EXPECT_EQ(laidDown, testenv::readFile(settings_));

    // Afterwards a single write reaches the disk at once again.
    JoxAppData().WriteInteger("Voreinst", "Memobreite", true, 77);
    EXPECT_NE(testenv::readFile(settings_).find("Memobreite=77"), std::string::npos);
}

TEST_F(FactoryDefaults, WritersOfTheSettingsWindowOnly) {
    vd::Default_Debug();
    vd::Default_QR();
    vd::Default_Artikelmaske();
    expectSame(golden("settings/window-only.jox"), stored());
}

// Each group gets a marker in one of its keys; then one sentinel is given a state and the next
// activation must rewrite exactly that group, or none.
TEST_F(FactoryDefaults, SentinelsDecideWhichGroupIsWrittenAgain) {
    enum class Test { ReadsZero, Missing, NotSet };
    struct Group {
        const char* section;
        const char* sentinel;
        Test test;
        const char* probeSection;
        const char* probeKey;
    };
    const Group groups[] = {
        {"Titel Font", "Grad", Test::ReadsZero, "Posi Font", "Grad"},
        {"Debitor", "oben", Test::NotSet, "Ort", "oben"},
        {"Seitenrand", "FSDokBezoben", Test::NotSet, "Seitenrand", "FSSeiNrlinks"},
        {"Seitenrand", "links", Test::NotSet, "Positionen", "Tab6"},
        {"RegieRechnung", "DebiY", Test::NotSet, "RegieRechnung", "RapTxtBreite"},
        {"RegieRechnung", "DokBezobenFS", Test::NotSet, "RegieRechnung", "untenFS"},
        {"Regie", "LZuschlag", Test::Missing, "Regie", "PrimKE3"},
        {"Voreinst", "0erPreise", Test::Missing, "Vorschau", "Zoom"},
        {"Voreinst", "Memobreite", Test::NotSet, "Rudud", "VollSichTime"},
        {"EZ", "Ob1", Test::NotSet, "EZ", "Li15"},
        {"ListeRap", "SeiRaOb1", Test::NotSet, "ListeRap", "SeiRaUnFS"},
        {"Liste", "SeiRaOb1", Test::NotSet, "Liste", "SeiRaLi1"},
        {"Adressen", "DebTxt1", Test::Missing, "Adressen", "AbsTxt1"},
        {"Voreinst", "RabattPosTxt", Test::Missing, "Voreinst", "SpTxtFakt-it"},
        {"Ausmass", "S1ProtSeiRaOb", Test::ReadsZero, "LogoAus1", "hoehe"},
    };
    struct State {
        const char* name;
        const char* raw;  // nullptr: the key is deleted
        bool rewritesReadsZero;
        bool rewritesMissing;
        bool rewritesNotSet;  // a position of 0 is the user's choice and stays
    };
    const State states[] = {
        {"missing", nullptr, true, true, true},
        {"0", "0", true, false, false},
        {"empty", "", true, false, true},
        {"no number", "abc", true, false, true},
        {"1", "1", false, false, false},
        {"-1", "-1", false, false, false},
    };
    const Entries factory = golden("settings/factory.jox");
    vd::LayDownMissingGroups();
    const std::string laidDown = testenv::readFile(settings_);
    for (const Group& g : groups)
        for (const State& s : states) {
            SCOPED_TRACE(std::string(g.section) + " " + g.sentinel + " " + s.name);
            testenv::writeFile(settings_, laidDown);
            const JoxAppData app;
            for (const Group& other : groups) app.WriteString(other.probeSection, other.probeKey, true, "marker");
            if (s.raw) app.WriteString(g.section, g.sentinel, true, s.raw);
            else app.DeleteKey(g.section, g.sentinel);

            vd::LayDownMissingGroups();
            const Entries now = stored();
            const bool rewrites = g.test == Test::ReadsZero ? s.rewritesReadsZero
                                  : g.test == Test::Missing ? s.rewritesMissing
                                                            : s.rewritesNotSet;
            for (const Group& other : groups) {
                const std::string probe = now.at({other.probeSection, other.probeKey});
                if (&other == &g && rewrites) EXPECT_EQ(factory.at({other.probeSection, other.probeKey}), probe);
                else EXPECT_EQ("\"marker\"", probe) << other.probeSection << " " << other.probeKey;
            }
        }
}

// Texts are looked up in the interface language at the moment of the write; the print text
// constants are the exception: their German, French and Italian keys come from the German, French
// and Italian files whatever the interface language. Keys the writers leave out keep their values.
TEST_F(FactoryDefaults, TextsComeInTheInterfaceLanguageAndPrintConstantsInTheirOwn) {
    for (const char* lang : {"de", "fr", "it"}) {
        SCOPED_TRACE(lang);
        fs::remove(settings_);
        const JoxAppData app;
        app.WriteString("Orvel Rudud", "Sprache", true, lang);
        app.WriteString("Adressen", "DebTxt1-fr", true, "eigen");
        app.WriteString("Adressen", "ZKTxt2", true, "eigen");
        vd::LayDownMissingGroups();

        Entries expected = golden("settings/factory.jox");
        const auto endsWith = [](const std::string& s, const std::string& tail) {
            return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
        };
        for (auto& [name, value] : expected) {
            const auto& [section, key] = name;
            const bool constant = endsWith(key, "-fr") || endsWith(key, "-it") || expected.count({section, key + "-fr"});
            const std::string de = " de\"";
            if (!constant && value.size() > de.size() && endsWith(value, de))
                value = value.substr(0, value.size() - de.size()) + " " + lang + "\"";
        }
        expected[{"Orvel Rudud", "Sprache"}] = std::string("\"") + lang + "\"";
        expected[{"Adressen", "DebTxt1-fr"}] = "\"eigen\"";
        expected[{"Adressen", "ZKTxt2"}] = "\"eigen\"";
        expectSame(expected, stored());
        EXPECT_EQ("\"T_12 fr\"", stored().at({"Voreinst", "SpTxtEH-fr"}));
    }
}

// "Standard" on the text-constants tab gives each language the unit caption of its own file, also
// where the user had typed one: a stored caption would otherwise answer the lookup itself.
TEST_F(FactoryDefaults, StandardGivesEachLanguageTheUnitCaptionOfItsFile) {
    for (const char* lang : {"de", "fr"}) {
        for (const char* own : {"Stk", ""}) {
            SCOPED_TRACE(std::string(lang) + " '" + own + "'");
            fs::remove(settings_);
            const JoxAppData app;
            app.WriteString("Orvel Rudud", "Sprache", true, lang);
            for (const char* key : {"SpTxtEH", "SpTxtEH-fr", "SpTxtEH-it"}) app.WriteString("Voreinst", key, true, own);
            vd::Default_Textkonstanten();
            EXPECT_EQ("T_12 de", app.ReadString("Voreinst", "SpTxtEH", "?"));
            EXPECT_EQ("T_12 fr", app.ReadString("Voreinst", "SpTxtEH-fr", "?"));
            EXPECT_EQ("T_12 it", app.ReadString("Voreinst", "SpTxtEH-it", "?"));
        }
    }
}

// A change of the interface language brings the address captions laid down in the former language
// into the new one; a caption the user wrote, and a key never laid down, stay as they are.
TEST_F(FactoryDefaults, AddressCaptionsFollowTheInterfaceLanguageUnlessTheUserWroteThem) {
    const JoxAppData app;
    app.WriteString("Orvel Rudud", "Sprache", true, "de");
    vd::LayDownMissingGroups();
    app.WriteString("Adressen", "GehtAnTxt1", true, "Baustelle");
    app.DeleteKey("Adressen", "AbsTxt3");
    app.WriteString("Orvel Rudud", "Sprache", true, "fr");
    vd::FollowInterfaceLanguage(0);
    EXPECT_EQ("T_325 fr", app.ReadString("Adressen", "DebTxt1", "?"));
    EXPECT_EQ("T_1127 fr", app.ReadString("Adressen", "DebTxt2", "?"));
    EXPECT_EQ("T_271 fr", app.ReadString("Adressen", "ZKTxt1", "?"));
    EXPECT_EQ("Baustelle", app.ReadString("Adressen", "GehtAnTxt1", "?"));
    EXPECT_FALSE(app.ValueExists("Adressen", "AbsTxt3"));
    // The print constants keep their own languages.
    EXPECT_EQ("T_245 de", app.ReadString("Voreinst", "MWStTxt", "?"));

    app.WriteString("Orvel Rudud", "Sprache", true, "it");
    vd::FollowInterfaceLanguage(1);
    EXPECT_EQ("T_325 it", app.ReadString("Adressen", "DebTxt1", "?"));
}

TEST_F(FactoryDefaults, ArticleMaskCaptionsAreWrittenBetweenTheOptionsAndThePriceColumns) {
    vd::LayDownMissingGroups();
    // A new file takes its sections in the order they were first written.
    const std::string laidDown = testenv::readFile(settings_);
    const auto at = [&](const char* section) { return laidDown.find(std::string("[") + section + "]"); };
    ASSERT_NE(at("Regie"), std::string::npos);
    ASSERT_NE(at("Spaltentext"), std::string::npos);
    ASSERT_NE(at("Artikelmaske"), std::string::npos);
    EXPECT_LT(at("Regie"), at("Spaltentext"));
    EXPECT_LT(at("Spaltentext"), at("Artikelmaske"));
    const JoxAppData app;
    EXPECT_EQ(6, app.ReadInteger("Artikelmaske", "Preise", 0));
    // Laid down once: a caption the user changed stays through the next activation.
    app.WriteString("Spaltentext", "Mat-0", true, "Eigenes Material");
    vd::LayDownMissingGroups();
    EXPECT_EQ("Eigenes Material", app.ReadString("Spaltentext", "Mat-0", ""));
}

// The general options and the article mask both write the EAN switch and type: the last one wins.
TEST_F(FactoryDefaults, EanSwitchFollowsTheWriterThatRanLast) {
    struct Case {
        void (*first)();
        void (*second)();
        bool eanCode;
    };
    const Case cases[] = {
        {vd::Default_Diverses, vd::Default_Artikelmaske, false},
        {vd::Default_Artikelmaske, vd::Default_Diverses, true},
    };
    for (const Case& c : cases) {
        fs::remove(settings_);
        c.first();
        c.second();
        const JoxAppData app;
        EXPECT_EQ(c.eanCode, app.ReadBool("Artikelmaske", "EanCode", !c.eanCode));
        EXPECT_EQ(1, app.ReadInteger("Artikelmaske", "EANTyp", 0));
        int typeKeys = 0;
        for (const auto& [name, value] : stored())
            if (name.first == "Artikelmaske" && cp1252::equalsNoCase(name.second, "EanTyp")) ++typeKeys;
        EXPECT_EQ(1, typeKeys) << "the type is one key whatever its case";
    }
}

// With the activity log on, every writer that logs leaves one line, in the order of activation,
// and a second activation runs none.
TEST_F(FactoryDefaults, LogLinesFollowTheOrderOfActivation) {
    const fs::path log = os::toHostPath(JoxPfade().SystemTempPath() + "\\RududLog.txt");
    fs::remove(log);
    JoxAppData().WriteInteger("Allgemein", "SchreibeLog", true, 1);
    vd::LayDownMissingGroups();

    const auto tags = [&] {
        std::vector<std::string> out;
        std::istringstream in(testenv::readFile(log));
        for (std::string line; std::getline(in, line);)
            if (line.find("Parameter erstellt") != std::string::npos) out.push_back(line.substr(0, line.find(' ')));
        return out;
    };
    const std::vector<std::string> expected = {
        "Default_Schriften", "Default_DokuS1",       "Default_DokuS2",        "Default_Tabelle",
        "Default_RegieS1",   "Default_RegieS2",      "Default_RegieVoreinst", "Default_Diverses",
        "Default_EZ",        "Default_RegieRapport", "Default_Liste",         "Default_Textkonstanten",
        "Default_Ausmass",
    };
    EXPECT_EQ(expected, tags());

    vd::LayDownMissingGroups();  // every group is there now: no writer runs
    EXPECT_EQ(expected, tags());
}

}  // namespace
