// The rows and storing rules of the settings window, without a window.
#include "settings/Voreinst2Defaults.h"
#include "settings/Voreinst2Rows.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Environment.h"
#include "platform/os/NumberText.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

#include "ChildSignals.h"
#include "TestEnv.h"
#include "platform/db/Connection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
namespace v2 = voreinst2;

namespace {

// Each test starts from its own folder tree: a program folder with Mandanten.ini and the language
// texts, and a tenant folder "Firma". The tests then call the row functions directly and judge
// them by the returned rows, the settings file and v2::Lauf().
class SettingsRows : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = testenv::freshDir("rows");
        prog_ = root_ / "prog";
        data_ = root_ / "Daten" / "Firma";
        os::setProgramFolder(prog_);
        // The number signs are fixed here so that typed values such as "1'250" mean the same
        // whatever the regional settings of the machine are.
        os::setDecimalSign(".");
        os::setThousandsSeparator("'");
        fs::create_directories(data_ / "Stammdaten");
        testenv::writeFile(prog_ / "Mandanten.ini",
                           "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data_) + "\r\n");
        // Texts that name their key, so a caption shows which key it came from.
        std::string texts = "[Texte]\r\n";
        for (const char* key : {"T_112", "T_123", "T_2252", "T_778", "T_2949", "T_V2Ganzzahl", "T_V2Zahl", "T_98608", "T_98609"})
            texts += std::string(key) + "=" + key + "\r\n";
        // All three languages get the same texts, so an expected "T_..." holds whichever of them
        // is active.
        for (const char* lang : {"de", "fr", "it"}) testenv::writeFile(prog_ / "Sprache" / (std::string("Texte.") + lang), texts);
        appdata_ = os::toHostPath(JoxPfade().AppDataPath(true));
        testenv::writeFile(appdata_ / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
        fs::remove(appdata_ / "RududAppData_Firma.jox");
        // RestartRequired outlives a single call: the tests set it by storing and read it later,
        // so each one has to begin at 0.
        v2::Lauf().RestartRequired = 0;
    }
    // The program folder is set process-wide; the empty path keeps this test's folder from
    // reaching the next one.
    void TearDown() override { os::setProgramFolder({}); }

    // Looks for the row number the row carries, not its index in the vector. The result refers
    // into the given vector, so a temporary from FillTab may be used only within the same
    // expression.
    static const v2::GridRow& rowAt(const std::vector<v2::GridRow>& rows, int row) {
        static const v2::GridRow none;
        for (const v2::GridRow& r : rows)
            if (r.row == row) return r;
        // A missing row yields an empty one, so a comparison with an expected value fails with a
        // message instead of reading past the end.
        return none;
    }
    static std::string stored(const std::string& section, const std::string& key) {
        return JoxAppData().ReadString(section, key, "<none>");
    }
    // Builds the reference by which the storing functions find their key. The kind decides how the
    // input is checked and written; a restart other than 0 makes a successful store raise
    // RestartRequired.
    static v2::RowRef ref(int tab, const std::string& section, const std::string& key, int kind, int restart = 0) {
        v2::RowRef r;
        r.tab = tab;
        r.section = section;
        r.key = key;
        r.kind = kind;
        r.restart = restart;
        return r;
    }

    // data_ is the tenant's own folder; its parent is the folder where the shared address files
    // are expected.
    fs::path root_, prog_, data_, appdata_;
};

TEST_F(SettingsRows, PositionTableOnAnEmptyFileLaysDownFrameAndTabSwitch) {
    // Filling a tab is not purely reading: on an empty file this call also writes the two keys
    // checked next.
    const auto rows = v2::FillTab(4, {});
    EXPECT_EQ(stored("TabRand", "Dicke"), "1");
    EXPECT_EQ(rowAt(rows, 22).value, "1");
    EXPECT_EQ(stored("Positionen", "TabAktiv"), "1");
    EXPECT_TRUE(rowAt(rows, 28).checked);
    std::vector<std::string> stops;
    for (int r = 29; r <= 34; ++r) stops.push_back(rowAt(rows, r).value);
    EXPECT_EQ(stops, (std::vector<std::string>{"6", "144", "180", "180", "180", "180"}));
    EXPECT_EQ(rowAt(rows, 4).value, "0.0");
    std::array<double, 7> zero{};
    // The remainder is 210 less the sum of the seven columns, so with all of them 0 the whole 210
    // is left.
    EXPECT_EQ(v2::ComputeColumnPanel(zero).remainder, "210");

    // The last three tab stops take "Tab3" as their default.
    JoxAppData().WriteInteger("Positionen", "Tab3", true, 200);
    const auto again = v2::FillTab(4, {});
    for (int r = 32; r <= 34; ++r) EXPECT_EQ(rowAt(again, r).value, "200");
    // Neither defaults laid down while filling nor a direct write through JoxAppData asks for a
    // restart; that comes from the storing functions.
    EXPECT_EQ(v2::Lauf().RestartRequired, 0);
}

TEST_F(SettingsRows, ColumnPanelFromTheFactoryValuesAndAnOverfullTable) {
    // The factory values must be in the file before the tab is filled, because the widths below
    // are taken from the rows.
    Voreinst2Defaults::Default_Tabelle();
    const auto rows = v2::FillTab(4, {});
    std::array<double, 7> mm{};
    // The seven column widths stand in rows 2 to 8, hence i + 2.
    for (int i = 0; i < 7; ++i) mm[static_cast<std::size_t>(i)] = os::parseNumber(rowAt(rows, i + 2).value);
    const v2::ColumnPanel p = v2::ComputeColumnPanel(mm);
    EXPECT_EQ(p.remainder, "12.8");
    // The drawn width is a whole number at twice the column's size: 82.2 doubled is 164.4, which
    // gives 164, while the text keeps 82.2.
    EXPECT_EQ(p.widths[2], 164);
    EXPECT_EQ(p.texts[2], "82.2");
    // The columns add up to 215.5, so 210 - 215.5 gives -5.5: an overfull table shows a negative
    // remainder and is not cut off at 0.
    EXPECT_EQ(v2::ComputeColumnPanel({50, 50, 50, 30, 20, 10, 5.5}).remainder, "-5.5");
    // Here the sum is 209.6; the remaining 0.4 is written without its leading zero.
    EXPECT_EQ(v2::ComputeColumnPanel({20, 20, 80, 16, 20, 18, 35.6}).remainder, ".4");
}

TEST_F(SettingsRows, PaymentSlipShowsFifteenNumberedFieldsAndItsDefaults) {
    const auto rows = v2::FillTab(1, {});
    ASSERT_EQ(rows.size(), 61u);
    int labels = 0;
    for (const v2::GridRow& r : rows)
        if (!r.label.empty()) {
            // The counter rises inside the comparison, so the labels must run "1)", "2)" and on in
            // row order; one left out or doubled shows at the row where it happens.
            EXPECT_EQ(r.label, std::to_string(++labels) + ")") << r.row;
        }
    EXPECT_EQ(labels, 15);
    EXPECT_EQ(rowAt(rows, 46).key, "Ob15");
    EXPECT_EQ(rowAt(rows, 47).key, "Li15");
    EXPECT_EQ(rowAt(rows, 61).value, "10");
    EXPECT_EQ(rowAt(rows, 59).key, "Pfad");
    EXPECT_EQ(rowAt(rows, 59).value, "");
    EXPECT_FALSE(rowAt(rows, 59).button.empty());
    // Any stored number but 0 ticks a box.
    JoxAppData().WriteString("EZ", "printseparat", true, "0.5");
    // Reading the value as a whole number would make 0 of "0.5" and leave the box empty.
    EXPECT_TRUE(rowAt(v2::FillTab(1, {}), 2).checked);
    // While no path is stored the hint is the general text; after picking, the same row shows the
    // stored path.
    EXPECT_EQ(v2::RowHint(ref(1, "EZ", "Pfad", v2::kButton)), "T_2949");
    v2::StorePicked(v2::PickerOf(ref(1, "EZ", "Pfad", v2::kButton)), "c:\\Bilder\\esr.jpg");
    EXPECT_EQ(v2::RowHint(ref(1, "EZ", "Pfad", v2::kButton)), "c:\\Bilder\\esr.jpg");
}

TEST_F(SettingsRows, AddressTextsReadAndStoreTheKeyOfTheShownLanguage) {
    const auto empty = v2::FillTab(3, {});
    ASSERT_EQ(empty.size(), 53u);
    EXPECT_EQ(std::count_if(empty.begin(), empty.end(), [](const v2::GridRow& r) { return r.heading; }), 6);
    EXPECT_EQ(rowAt(empty, 1).value, "T_2252: T_778");
    EXPECT_EQ(rowAt(empty, 1).caption, "");

    JoxAppData app;
    app.WriteString("Adressen", "DebTxt4", true, "Bauherr");
    app.WriteString("Adressen", "DebTxt4-fr", true, "Maître d'ouvrage");
    // The first number of the second argument chooses the language of the address texts: 0 reads
    // the plain key, 1 the key with "-fr", 2 the one with "-it".
    EXPECT_EQ(rowAt(v2::FillTab(3, {0, -1}), 5).value, "Bauherr");
    EXPECT_EQ(rowAt(v2::FillTab(3, {1, -1}), 5).value, "Maître d'ouvrage");
    // A text missing in the chosen language stays empty; the plain "Bauherr" does not step in, so
    // the gap remains visible.
    EXPECT_EQ(rowAt(v2::FillTab(3, {2, -1}), 5).value, "");
    // The row carries the key without its language ending. Whoever stores it must therefore hand
    // over the language as well.
    EXPECT_EQ(rowAt(v2::FillTab(3, {1, -1}), 5).key, "DebTxt4");

    int language = -1;
    // For this tab the last argument picks the language, here 2 for "-it"; the language variable
    // at -1 has no say in it.
    v2::StoreTyped(ref(3, "Adressen", "DebTxt4", v2::kText), "Committente", language, 2);
    EXPECT_EQ(stored("Adressen", "DebTxt4-it"), "Committente");
    EXPECT_EQ(stored("Adressen", "DebTxt4"), "Bauherr");
}

TEST_F(SettingsRows, TextRowsOfTheConstantsFollowTheButtonsAndOtherTabsThePlainKey) {
    int language = -1;
    // On tab 7 the language variable decides and the last argument is ignored: 1 would have led to
    // "SpTxtEH-fr", yet the plain key is written.
    v2::StoreTyped(ref(7, "Voreinst", "SpTxtEH", v2::kText), "Einh.", language, 1);
    EXPECT_EQ(language, 0);  // "D" is chosen when none is
    EXPECT_EQ(stored("Voreinst", "SpTxtEH"), "Einh.");
    language = 2;
    v2::StoreTyped(ref(7, "Voreinst", "SpTxtEH", v2::kText), "Unità", language, 0);
    EXPECT_EQ(stored("Voreinst", "SpTxtEH-it"), "Unità");
    EXPECT_EQ(stored("Voreinst", "SpTxtEH-fr"), "<none>");
    // Tab 6 heeds neither language: with 2 in the variable and 1 as the last argument the text
    // still goes to the plain key.
    v2::StoreTyped(ref(6, "WasserZeichen", "TextOrig", v2::kText), "ORIGINAL", language, 1);
    EXPECT_EQ(stored("WasserZeichen", "TextOrig"), "ORIGINAL");

    // The fallback texts fill only the display.
    const auto rows = v2::FillTab(7, {0, 0});
    EXPECT_EQ(rowAt(rows, 7).value, "T_123");
    EXPECT_EQ(rowAt(rows, 19).value, "T_112");
    // Were a fallback written while filling, it would become a fixed value and no longer follow
    // the language texts.
    EXPECT_EQ(stored("Voreinst", "EndeTotalTxt"), "<none>");
}

TEST_F(SettingsRows, TypedNumbersAreCheckedBeforeTheyAreWritten) {
    // One typed text with the kind of its row and the text expected in the file afterwards.
    struct Case {
        int kind;
        const char* typed;
        const char* stored;  // nullptr: refused
    };
    // Whole numbers lose their thousands separator and take empty input as 0, but refuse a sign or
    // a fraction. Decimals accept a comma as well as a point, so "1,5" becomes "1.5", and need at
    // least one digit.
    const Case cases[] = {
        {v2::kWhole, "12", "12"},        {v2::kWhole, "1'250", "1250"}, {v2::kWhole, "", "0"},
        {v2::kWhole, "12a", nullptr},    {v2::kWhole, "-3", nullptr},   {v2::kWhole, "1.5", nullptr},
        {v2::kDecimal, "1,5", "1.5"},    {v2::kDecimal, "-0.25", "-0.25"}, {v2::kDecimal, "1.2.3", nullptr},
        {v2::kDecimal, "zwei", nullptr}, {v2::kDecimal, ".", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The 7 is put back before each case, so a refused value can be seen to leave the earlier
        // one in place.
        JoxAppData().WriteString("Positionen", "PosAbstand", true, "7");
        int language = -1;
        const v2::Outcome out = v2::StoreTyped(ref(4, "Positionen", "PosAbstand", c.kind), c.typed, language, 0);
        EXPECT_EQ(out.stored, c.stored != nullptr);
        EXPECT_EQ(stored("Positionen", "PosAbstand"), c.stored ? c.stored : "7");
        if (!c.stored) {
            // The message depends on the kind of the row, not on what was wrong with the text.
            EXPECT_EQ(out.message, c.kind == v2::kWhole ? "T_V2Ganzzahl" : "T_V2Zahl");
        }
    }
    // A refused value of a restart row asks for no restart.
    int language = -1;
    v2::StoreTyped(ref(8, "Voreinst", "Memobreite", v2::kWhole, 1), "x", language, 0);
    EXPECT_EQ(v2::Lauf().RestartRequired, 0);
    v2::StoreTyped(ref(8, "Voreinst", "Memobreite", v2::kWhole, 1), "300", language, 0);
    EXPECT_EQ(v2::Lauf().RestartRequired, 1);
}

TEST_F(SettingsRows, OptionGroupsAreWrittenWhole) {
    // Two options of one group are set by hand, a state StoreOption does not leave behind, to see
    // what filling makes of it.
    JoxAppData().WriteInteger("Voreinst", "NK3", true, 1);
    JoxAppData().WriteInteger("Voreinst", "NK2", true, 1);
    const auto rows = v2::FillTab(8, {});
    EXPECT_TRUE(rowAt(rows, 14).checked);  // shown as stored, both chosen
    EXPECT_TRUE(rowAt(rows, 15).checked);
    EXPECT_EQ(stored("Abzug", "runden"), "1");  // the one key the tab lays down
    // Choosing one option writes 1 to its key and 0 to the others of its group, which also clears
    // up the doubled choice from above.
    v2::StoreOption(ref(8, "Voreinst", "NK0", v2::kOption, 1));
    EXPECT_EQ(stored("Voreinst", "NK0"), "1");
    EXPECT_EQ(stored("Voreinst", "NK2"), "0");
    EXPECT_EQ(stored("Voreinst", "NK3"), "0");
    EXPECT_EQ(v2::Lauf().RestartRequired, 1);

    v2::StoreOption(ref(2, "Regie", "UT", v2::kOption));
    // The other keys did not exist before; they must be written as "0" and not merely be left out.
    for (const char* key : {"HB", "TB", "NT"}) EXPECT_EQ(stored("Regie", key), "0") << key;
    EXPECT_EQ(stored("Regie", "UT"), "1");
}

TEST_F(SettingsRows, PrinterSettingsArePreparedOnceWhenSwitchedOn) {
    testenv::writeFile(prog_ / "Listen" / "Devis.lsp", "devis");
    testenv::writeFile(prog_ / "Listen" / "RegRech01.lsp", "regie");
    // Switching off stores the 0 but copies nothing.
    v2::StoreCheck(ref(6, "LL", "Lokal", v2::kCheck, 1), false);
    EXPECT_FALSE(fs::exists(appdata_ / "Devis.lsp"));
    EXPECT_EQ(stored("LL", "Lokal"), "0");
    v2::StoreCheck(ref(6, "LL", "Lokal", v2::kCheck, 1), true);
    EXPECT_EQ(testenv::readFile(appdata_ / "Devis.lsp"), "devis");
    EXPECT_EQ(testenv::readFile(appdata_ / "RegRech01.lsp"), "regie");
    EXPECT_EQ(v2::Lauf().RestartRequired, 1);
    // Already there: nothing is copied again.
    testenv::writeFile(appdata_ / "Devis.lsp", "own");
    // With Devis.lsp in place a missing RegRech01.lsp is not fetched either: the files are
    // prepared together, not one by one, and the user's own version stays.
    fs::remove(appdata_ / "RegRech01.lsp");
    v2::StoreCheck(ref(6, "LL", "Lokal", v2::kCheck, 1), true);
    EXPECT_EQ(testenv::readFile(appdata_ / "Devis.lsp"), "own");
    EXPECT_FALSE(fs::exists(appdata_ / "RegRech01.lsp"));
}

// The copies are written beside and renamed: a link lying in wait at a copy's name is replaced, the
// file it points at untouched.
TEST_F(SettingsRows, PrinterSettingsReplaceALinkInTheirPlace) {
    testenv::writeFile(prog_ / "Listen" / "Devis.lsp", "devis");
    testenv::writeFile(prog_ / "Listen" / "RegRech01.lsp", "regie");
    // The target lies outside the settings folder. A copy that simply opened the existing name for
    // writing would follow the link and overwrite this file.
    const fs::path victim = testenv::freshDir("outside") / "opfer.txt";
    testenv::writeFile(victim, "victim");
    fs::create_directories(appdata_);
    fs::remove(appdata_ / "Devis.lsp");  // the first switching on
    // create_symlink fails if the name is taken, so an earlier copy has to be removed first.
    fs::remove(appdata_ / "RegRech01.lsp");
    fs::create_symlink(victim, appdata_ / "RegRech01.lsp");
    v2::StoreCheck(ref(6, "LL", "Lokal", v2::kCheck, 1), true);
    EXPECT_EQ(testenv::readFile(victim), "victim");
    // is_symlink looks at the name itself; reading the content alone could not tell a replaced
    // link from one written through.
    EXPECT_FALSE(fs::is_symlink(appdata_ / "RegRech01.lsp"));
    EXPECT_EQ(testenv::readFile(appdata_ / "RegRech01.lsp"), "regie");
    EXPECT_EQ(testenv::readFile(appdata_ / "Devis.lsp"), "devis");
}

TEST_F(SettingsRows, SharedAddressFileTakesTheTenantsFilesWithoutOverwriting) {
    testenv::writeFile(data_ / "Stammdaten" / "Adressen.bin", "mine");
    testenv::writeFile(data_ / "Stammdaten" / "AdressTyp.bin", "types");
    // This file is already in the shared folder, so it must win over the tenant's "types", while
    // Adressen.bin is missing there and gets copied.
    testenv::writeFile(data_.parent_path() / "AdressTyp.bin", "shared");
    v2::StoreCheck(ref(8, "Allgemein", "EinAdrStamm", v2::kCheck), true);
    EXPECT_EQ(testenv::readFile(data_.parent_path() / "Adressen.bin"), "mine");
    EXPECT_EQ(testenv::readFile(data_.parent_path() / "AdressTyp.bin"), "shared");
    EXPECT_EQ(stored("Allgemein", "EinAdrStamm"), "1");
    v2::StoreCheck(ref(8, "Allgemein", "EinAdrStamm", v2::kCheck), false);
    EXPECT_EQ(stored("Allgemein", "EinAdrStamm"), "0");
}

// A big address file for the copies below: that many rows.
void MakeAddresses(const fs::path& file, int rows) {
    db::Connection c;
    // In a helper, ASSERT leaves just the helper and not the test, which is why the callers ask
    // HasFatalFailure() afterwards.
    ASSERT_TRUE(c.open(file, db::OpenMode::CreateIfMissing)) << c.lastError();
    ASSERT_TRUE(c.exec("CREATE TABLE JoxTable (AD_NR INTEGER PRIMARY KEY, AD_NAME TEXT)"));
    // One transaction around all inserts spares a commit for each row, which matters with 100000
    // of them.
    db::Transaction t(c);
    db::Query insert(c, "INSERT INTO JoxTable (AD_NR, AD_NAME) VALUES (:N, :T)");
    // Each name is 120 characters long, so 100000 rows carry 12 million characters and copying
    // takes long enough to be interrupted.
    for (int i = 0; i < rows; ++i) ASSERT_TRUE(insert.setParam("N", i).setParam("T", std::string(120, 'a' + i % 26)).exec());
    ASSERT_TRUE(t.commit());
}

// The rows of a whole address file; -1 for one that is not whole.
int AddressRows(const fs::path& file) {
    db::Connection c;
    if (!c.openUntrusted(file)) return -1;
    const db::DataSet s = c.select("SELECT count(*) FROM JoxTable");
    return s.ok() && !s.rows().empty() ? static_cast<int>(s.rows()[0][0].toInteger()) : -1;
}

// Switching the shared address file on, killed at a random moment after the tick: the shared
// folder holds no address file or the whole one; switched on again, the whole one is used.
TEST_F(SettingsRows, TheSharedAddressFilesFirstCopyKilledAtAnyMomentLeavesNoneOrTheWholeOne) {
    constexpr int kRows = 100000;
    MakeAddresses(data_ / "Stammdaten" / "Adressen.3db", kRows);
    testenv::writeFile(data_ / "Stammdaten" / "Adressen.bin", "grid");
    testenv::writeFile(data_ / "Stammdaten" / "AdressTyp.bin", "types");
    ASSERT_FALSE(HasFatalFailure());
    const fs::path shared = data_.parent_path();
    // The seed goes into every failure text, since the moment of the kill differs from run to run.
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    for (int round = 0; round < 10; ++round) {
        // Each round begins without shared files and with the setting off; otherwise files from
        // the round before would be found and no first copy would take place.
        for (const char* name : {"Adressen.3db", "Adressen.bin", "AdressTyp.bin"}) fs::remove(shared / name);
        JoxAppData().WriteShortFloat("Allgemein", "EinAdrStamm", true, 0.0f);
        testenv::ChildProcess ticking([&](testenv::Signals& tell) {
            // The signal goes out before the tick, so the random wait up to the kill covers the
            // copying from its start.
            tell.send('t', 0);
            // The pause afterwards keeps the child alive when copying ends early, so the kill
            // still meets a running process.
            v2::StoreCheck(ref(8, "Allgemein", "EinAdrStamm", v2::kCheck), true);
            ::pause();
        });
        ASSERT_TRUE(ticking.started());
        ASSERT_EQ(ticking.killAfter(1, std::chrono::milliseconds(15), random), 1);
        const std::string where = "round " + std::to_string(round) + ", seed " + std::to_string(seed);
        // No file at all is a valid result of an early kill; one that exists under its final name
        // must hold all rows.
        if (fs::exists(shared / "Adressen.3db")) {
            EXPECT_EQ(AddressRows(shared / "Adressen.3db"), kRows) << where;
        }
        for (const auto& [name, content] : {std::pair{"Adressen.bin", "grid"}, std::pair{"AdressTyp.bin", "types"}})
            if (fs::exists(shared / name)) {
                EXPECT_EQ(testenv::readFile(shared / name), content) << where;
            }
        // The second tick meets whatever the kill left behind and must succeed without any
        // clearing up by hand.
        const v2::Outcome again = v2::StoreCheck(ref(8, "Allgemein", "EinAdrStamm", v2::kCheck), true);
        EXPECT_TRUE(again.stored) << where << ": " << again.message;
        EXPECT_EQ(stored("Allgemein", "EinAdrStamm"), "1") << where;
        EXPECT_EQ(AddressRows(shared / "Adressen.3db"), kRows) << where;
        // Idle connections still belong to this round's database file, which the next round
        // removes and creates anew.
        db::closeIdleConnections();
    }
}

// A shared address file that is not whole (a copy torn by a kill) is told and not used: the
// setting stays off until it is replaced or removed.
TEST_F(SettingsRows, ATornSharedAddressFileIsToldAndNotUsed) {
    MakeAddresses(data_ / "Stammdaten" / "Adressen.3db", 2000);
    ASSERT_FALSE(HasFatalFailure());
    const std::string whole = testenv::readFile(data_ / "Stammdaten" / "Adressen.3db");
    const fs::path shared = data_.parent_path() / "Adressen.3db";
    // Three ways of being torn: half the file, its first 50 bytes, and a file that exists but is
    // empty. Asking whether the file exists would accept all three.
    for (const std::string& torn : {whole.substr(0, whole.size() / 2), whole.substr(0, 50), std::string()}) {
        testenv::writeFile(shared, torn);
        const v2::Outcome out = v2::StoreCheck(ref(8, "Allgemein", "EinAdrStamm", v2::kCheck), true);
        EXPECT_FALSE(out.stored) << torn.size();
        EXPECT_NE(out.message.find("T_98608"), std::string::npos) << out.message;
        EXPECT_NE(out.message.find(JoxPfade().TenantRoot() + "\\Adressen.3db"), std::string::npos) << out.message;
        EXPECT_EQ(stored("Allgemein", "EinAdrStamm"), "<none>") << torn.size();
        // The torn file is left untouched; replacing or removing it is up to the user.
        EXPECT_EQ(testenv::readFile(shared), torn);
    }
    fs::remove(shared);
    // With the torn file gone the tick copies the tenant's own addresses, hence 2000 rows again.
    EXPECT_TRUE(v2::StoreCheck(ref(8, "Allgemein", "EinAdrStamm", v2::kCheck), true).stored);
    EXPECT_EQ(stored("Allgemein", "EinAdrStamm"), "1");
    EXPECT_EQ(AddressRows(shared), 2000);
}

TEST_F(SettingsRows, ColourTexts) {
    EXPECT_EQ(v2::ColourText(0xC0DCC0), "clMoneyGreen");
    // A colour without a name is written as eight hexadecimal digits after "0x"; ParseColour reads
    // that form back.
    EXPECT_EQ(v2::ColourText(0xEEEEEE), "0x00EEEEEE");
    unsigned c = 0;
    // ASSERT comes before every look at c, because after a failed parse c might still hold the
    // colour from the step before.
    ASSERT_TRUE(v2::ParseColour("clInfoBk", c));
    EXPECT_EQ(c, 0xE1FFFFu);
    ASSERT_TRUE(v2::ParseColour("0x00FBE7E1", c));
    EXPECT_EQ(c, 0xFBE7E1u);
    ASSERT_TRUE(v2::ParseColour("$0000FF", c));
    EXPECT_EQ(c, 0xFFu);
    ASSERT_TRUE(v2::ParseColour("255", c));
    EXPECT_EQ(c, 0xFFu);
    // The original's number of a system colour: the tool-tip background of the marked row's default.
    ASSERT_TRUE(v2::ParseColour("-16777192", c));
    // In 32 bits -16777192 is 0xFF000018: the high byte marks a system colour, and the result
    // equals that of clInfoBk.
    EXPECT_EQ(c, 0xE1FFFFu);
    // A negative number is not accepted as such; -5 names no system colour.
    EXPECT_FALSE(v2::ParseColour("-5", c));
    EXPECT_FALSE(v2::ParseColour("", c));
    EXPECT_FALSE(v2::ParseColour("rot", c));
    // A picked colour goes in as text and asks for a restart.
    v2::StoreColour(ref(4, "Positionen", "TotalFarbe", v2::kPicked, 1), 0x0000FF);
    // Red sits in the lowest byte, so 0x0000FF is red and not blue.
    EXPECT_EQ(stored("Positionen", "TotalFarbe"), "clRed");
    EXPECT_EQ(v2::Lauf().RestartRequired, 1);
}

TEST_F(SettingsRows, CostTypeCaptionsComeFromTheColumnTexts) {
    JoxAppData().WriteString("Spaltentext", "FreTyp", true, "A");
    JoxAppData().WriteString("Spaltentext", "Fre-0", true, "B");
    JoxAppData().WriteInteger("Regie", "PrimKE3", true, 4);
    const auto rows = v2::FillTab(2, {});
    // The caption joins two stored texts, "FreTyp" in front and "Fre-0" in brackets.
    EXPECT_EQ(rowAt(rows, 28).caption, "A (B)");
    // With neither text stored, the space and the brackets remain.
    EXPECT_EQ(rowAt(rows, 22).caption, " ()");
    EXPECT_EQ(rowAt(rows, 25).value, "4");
    EXPECT_EQ(rowAt(rows, 24).value, "0");
    EXPECT_EQ(rowAt(rows, 22).items.size(), 10u);
    v2::StoreCombo(ref(2, "Regie", "PrimKE3", v2::kCombo), "7");
    EXPECT_EQ(stored("Regie", "PrimKE3"), "7");
}

// Each layout tab ends where its page stops; the exchange buttons need the debtor's left offset
// right above them and the "Geht an" offset five rows below.
TEST_F(SettingsRows, LayoutTabsKeepTheirRowsInPlace) {
    struct Case {
        int code, lastRow;
        const char *lastSection, *lastKey;
    };
    const Case cases[] = {
        {100, 53, "FussLogo1", "Pfad"},         {101, 34, "WasserZeichen2", "druckenKopie"},
        {102, 30, "ListeRap", "AbsenderAlsListenKopf"}, {103, 58, "RegieRechnung", "AbstTabSchtxt"},
        {104, 31, "RegieRechnung", "AbstRabBloecke"}, {105, 18, "Ausmass", "FSProtSeiRaUn"},
        {106, 27, "Liste", "LiniewegFS"},       {107, 9, "Artikelmaske", "EANTyp"},
        {108, 11, "QR", "A6PosXs"},             {109, 5, "Allgemein", "MikroDebugPosiTabelle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(v2::HasFiller(c.code));
        const auto rows = v2::FillTab(c.code, {});
        // The row count must equal the number of the last row, so a row added or dropped anywhere
        // in the page shows up here.
        ASSERT_EQ(static_cast<int>(rows.size()), c.lastRow);
        EXPECT_TRUE(rows.front().heading);
        EXPECT_EQ(rows.back().section, c.lastSection);
        EXPECT_EQ(rows.back().key, c.lastKey);
    }
    const struct {
        int code, button;
        const char *upperSection, *upperKey, *lowerSection, *lowerKey;
    } swaps[] = {{100, 14, "Debitor", "links", "Geht an", "links"},
                 {103, 15, "RegieRechnung", "DebiX", "RegieRechnung", "GehtanX"}};
    for (const auto& s : swaps) {
        const auto rows = v2::FillTab(s.code, {});
        EXPECT_EQ(rowAt(rows, s.button).key, "schiebe");
        // Section and key are compared as one joined text. For tab 100 the button is in row 14, so
        // the two offsets must be in rows 13 and 19; for tab 103 they are in 14 and 20.
        EXPECT_EQ(rowAt(rows, s.button - 1).section + rowAt(rows, s.button - 1).key,
                  std::string(s.upperSection) + s.upperKey);
        EXPECT_EQ(rowAt(rows, s.button + 5).section + rowAt(rows, s.button + 5).key,
                  std::string(s.lowerSection) + s.lowerKey);
    }
}

TEST_F(SettingsRows, LayoutTabsOnAnEmptyFile) {
    struct Case {
        int code, row;
        const char* value;
    };
    const Case cases[] = {
        {100, 12, "0"}, {101, 13, "0"}, {102, 19, "0"}, {103, 39, "3"},  // the title supplement starts at 3
        {103, 49, "0"}, {105, 2, "0"},  {106, 9, ""},   {107, 3, "6"},
        // what the payment part and the snapshots of an open document use while nothing is stored
        {108, 4, "SPC"}, {108, 6, "1"}, {108, 8, ""}, {108, 10, "192"}, {108, 11, "5"}, {109, 3, "5"}, {109, 4, "5"},
    };
    for (const Case& c : cases) EXPECT_EQ(rowAt(v2::FillTab(c.code, {}), c.row).value, c.value) << c.code << " " << c.row;
    // The red fields: the VAT number and the company of the lists.
    EXPECT_EQ(rowAt(v2::FillTab(100, {}), 27).colour, "clRed");
    EXPECT_EQ(rowAt(v2::FillTab(106, {}), 9).colour, "clRed");
    // Only the first page and the article mask lay something down.
    EXPECT_EQ(stored("Vortxt", "AbstTitErg"), "0");
    // This value comes from filling tab 107 in the loop above, not from a direct write.
    EXPECT_EQ(stored("Artikelmaske", "Preise"), "6");
    EXPECT_TRUE(rowAt(v2::FillTab(107, {}), 7).checked);  // type 1 while nothing is stored
}

TEST_F(SettingsRows, PrefaceDistanceStartsFromTheTableDistance) {
    JoxAppData().WriteInteger("Seitenrand", "AbstTab", true, 12);
    EXPECT_EQ(rowAt(v2::FillTab(100, {}), 44).value, "12");
    // The distance is copied into its own key on the first filling; from then on the two values
    // are independent.
    EXPECT_EQ(stored("Vortxt", "AbstTitErg"), "12");
    // A stored "0" counts as a value and must not be taken for a missing key, or the 12 would come
    // back.
    for (const char* kept : {"7", "0"}) {
        JoxAppData().WriteString("Vortxt", "AbstTitErg", true, kept);
        EXPECT_EQ(rowAt(v2::FillTab(100, {}), 44).value, kept);
        EXPECT_EQ(stored("Vortxt", "AbstTitErg"), kept);
    }
}

TEST_F(SettingsRows, EanTypeOptions) {
    const struct {
        const char* stored;
        bool one, two, three;
    } cases[] = {{"0", true, false, false}, {"-4", true, false, false}, {"2", false, true, false},
                 {"3", false, false, true}, {"4", false, false, false}};
    // Zero and negative numbers fall back to type one, while 4, beyond the last type, ticks no
    // box.
    for (const auto& c : cases) {
        JoxAppData().WriteString("Artikelmaske", "EANTyp", true, c.stored);
        const auto rows = v2::FillTab(107, {});
        EXPECT_EQ(rowAt(rows, 7).checked, c.one) << c.stored;
        EXPECT_EQ(rowAt(rows, 8).checked, c.two) << c.stored;
        EXPECT_EQ(rowAt(rows, 9).checked, c.three) << c.stored;
    }
}

// Typed numbers go into the file in their shortest form; the long form written elsewhere reads
// back as the same number.
TEST_F(SettingsRows, NumbersAreStoredInTheirShortestForm) {
    int language = -1;
    const auto row = ref(103, "RegieRechnung", "Breite", v2::kDecimal);
    EXPECT_TRUE(v2::StoreTyped(row, "82.2", language, 0).stored);
    const std::string file = testenv::readFile(appdata_ / "RududAppData_Firma.jox");
    // The line end belongs to the search: without it "82.2" would also match a longer number
    // beginning with these digits.
    EXPECT_NE(file.find("Breite=82.2\r\n"), std::string::npos);
    // The comparison is exact on purpose: the short text must give back the very same float.
    EXPECT_EQ(JoxAppData().ReadFloat("RegieRechnung", "Breite"), 82.2f);
    JoxAppData().WriteFloat("RegieRechnung", "Breite", true, 18.7f);  // 15 digits
    // 18.7f written with 15 digits reads 18.7000007629395; the row has to show the short form
    // again.
    EXPECT_EQ(rowAt(v2::FillTab(103, {}), 50).value, "18.7");
    EXPECT_EQ(JoxAppData::ShortFloatText(0.1f), "0.1");
    EXPECT_EQ(JoxAppData::ShortFloatText(-3.0f), "-3");
    EXPECT_EQ(JoxAppData::ShortFloatText(170.0f), "170");
    // Very small values switch to an exponent without padding zeros.
    EXPECT_EQ(JoxAppData::ShortFloatText(0.000001f), "1E-6");
}

TEST_F(SettingsRows, FactoryWritersByTag) {
    EXPECT_FALSE(v2::RunFactoryWriter(9));
    EXPECT_FALSE(v2::HasFactoryValues(9));
    EXPECT_FALSE(v2::HasFactoryValues(10));
    EXPECT_TRUE(v2::RunFactoryWriter(0));
    EXPECT_EQ(stored("Ausmass", "DefaultBlatt"), "1");
    // This has to be checked before writer 4 runs, because the flag it raises is not taken back.
    EXPECT_EQ(v2::Lauf().RestartRequired, 0);
    EXPECT_TRUE(v2::RunFactoryWriter(4));
    EXPECT_EQ(v2::Lauf().RestartRequired, 1);
}

}  // namespace
