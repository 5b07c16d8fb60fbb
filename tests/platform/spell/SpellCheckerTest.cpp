/*
 * Runs the spell checker against the de, fr and it dictionaries and against user word lists kept
 * in throwaway directories. The tests of the list share a pattern: one checker adds or removes
 * words, the file is read back and compared in full, and a second checker on the same path shows
 * what lasted. The file is the only link between checkers, so what one of them learns without it
 * is unknown to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/spell/SpellChecker.h"
#include "TestEnv.h"

using spell::SpellChecker;

namespace {
bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}
}  // namespace

TEST(SpellChecker, ChecksTheThreeSwissDictionaries) {
    struct Case { const char* lang; const char* right; const char* wrong; };
    const Case cases[] = {
        {"de", "Strasse", "Stra\xc3\x9f" "e"},          // Swiss spelling: no sharp s
        {"de", "Rechnung", "Rechnnug"},
        {"fr", "fen\xc3\xaatre", "fenettre"},
        {"it", "finestra", "finnestra"},
    };
    for (const auto& c : cases) {
        SpellChecker sc(c.lang);
        // Stops here when the dictionary is not open: such a checker accepts words unseen, so the
        // check of the right spelling would pass and prove nothing.
        ASSERT_TRUE(sc.isOpen()) << c.lang;
        EXPECT_TRUE(sc.check(c.right)) << c.lang << " " << c.right;
        EXPECT_FALSE(sc.check(c.wrong)) << c.lang << " " << c.wrong;
    }
}

TEST(SpellChecker, SuggestsForAMisspeltTradeWord) {
    SpellChecker sc("de");
    EXPECT_FALSE(sc.check("Malerarbeitn"));
    EXPECT_TRUE(contains(sc.suggest("Malerarbeitn"), "Malerarbeiten"));
    EXPECT_TRUE(contains(sc.suggest("Fenstr"), "Fenster"));
}

TEST(SpellChecker, UserWordListSurvivesANewChecker) {
    // Nothing here creates sub, so the first addWord has to make the folder as well as the file.
    const auto file = testenv::freshDir("spell") / "sub" / "user.dic";
    const std::string word = "Zementglattstrich";  // a trade compound the dictionary lacks
    {
        SpellChecker sc("de", file);
        EXPECT_FALSE(sc.check(word));
        EXPECT_TRUE(sc.addWord(word));
        EXPECT_TRUE(sc.addWord(word));  // once in the file
        EXPECT_TRUE(sc.check(word));
        // The list holds one word per line, so a word with a line break would come back as two. It
        // is turned down, and the file comparison below shows that no part of it was written.
        EXPECT_FALSE(sc.addWord("zwei\nWorte"));
    }
    EXPECT_EQ(testenv::readFile(file), word + "\n");
    SpellChecker again("de", file);
    EXPECT_TRUE(again.check(word));
    EXPECT_EQ(again.userWords(), std::vector<std::string>{word});
    SpellChecker other("de");  // without the list the word stays unknown
    EXPECT_FALSE(other.check(word));
}

TEST(SpellChecker, AWordAddedAfterACutOffListKeepsBothWordsApart) {
    // A write cut short leaves the last word without its line end.
    const auto file = testenv::freshDir("spell-cut") / "user.dic";
    // Plain appending would yield the single word AbriebputzkornZementglattstrich, so addWord has
    // to supply the missing line end first.
    testenv::writeFile(file, "Abriebputzkorn");
    {
        SpellChecker sc("de", file);
        ASSERT_TRUE(sc.addWord("Zementglattstrich"));
    }
    EXPECT_EQ(testenv::readFile(file), "Abriebputzkorn\nZementglattstrich\n");
    SpellChecker again("de", file);
    EXPECT_TRUE(again.check("Abriebputzkorn"));
    EXPECT_TRUE(again.check("Zementglattstrich"));
}

TEST(SpellChecker, RemovedWordsLeaveTheCheckerAndTheFile) {
    const auto file = testenv::freshDir("spell-remove") / "user.dic";
    const std::string a = "Zementglattstrich", b = "Abriebputzkorn";
    {
        SpellChecker sc("de", file);
        ASSERT_TRUE(sc.addWord(a));
        ASSERT_TRUE(sc.addWord(b));
        ASSERT_TRUE(sc.addWord("Rechnung"));  // the dictionary knows it as well
        // True means that the word is not in the list afterwards, whether or not it was there
        // before. Of the three words added only b remains.
        EXPECT_TRUE(sc.removeWord(a));
        EXPECT_TRUE(sc.removeWord("Rechnung"));
        EXPECT_TRUE(sc.removeWord("nieHinzugefuegt"));  // not in the list: nothing to do
        EXPECT_FALSE(sc.check(a));
        EXPECT_TRUE(sc.check(b));
        EXPECT_TRUE(sc.check("Rechnung"));  // still a dictionary word
        EXPECT_EQ(sc.userWords(), std::vector<std::string>{b});
    }
    EXPECT_EQ(testenv::readFile(file), b + "\n");
    SpellChecker again("de", file);
    EXPECT_FALSE(again.check(a));
    EXPECT_TRUE(again.check(b));
}

TEST(SpellChecker, AFailedRemovalKeepsTheListWhole) {
    const auto dir = testenv::freshDir("spell-remove-fail");
    const auto file = dir / "user.dic";
    SpellChecker sc("de", file);
    ASSERT_TRUE(sc.addWord("Zementglattstrich"));
    // A directory that already bears this name cannot be opened as a file for writing. The case
    // depends on removeWord writing the shortened list under this name before it touches user.dic;
    // with another name the removal would succeed and the test fail.
    std::filesystem::create_directories(dir / "user.dic.neu");  // the new list cannot be written
    EXPECT_FALSE(sc.removeWord("Zementglattstrich"));
    EXPECT_TRUE(sc.check("Zementglattstrich"));
    EXPECT_EQ(sc.userWords(), std::vector<std::string>{"Zementglattstrich"});
    EXPECT_EQ(testenv::readFile(file), "Zementglattstrich\n");
}

TEST(SpellChecker, IgnoredWordsAndMissingDictionaries) {
    SpellChecker sc("de");
    // Ignoring lasts no longer than this one checker and goes into no list.
    sc.ignoreWord("Xyzabc");
    EXPECT_TRUE(sc.check("Xyzabc"));
    SpellChecker fresh("de");
    EXPECT_FALSE(fresh.check("Xyzabc"));

    // Without a dictionary a word passes and gets no suggestions, so text in an unsupported
    // language is not marked as wrong throughout.
    SpellChecker none("xx");
    EXPECT_FALSE(none.isOpen());
    EXPECT_TRUE(none.check("anything"));
    EXPECT_TRUE(none.suggest("anything").empty());
    // The third argument is the directory searched for dictionaries. An empty one leaves even de
    // closed, so there is no falling back to the usual place.
    SpellChecker elsewhere("de", {}, testenv::freshDir("nodict"));
    EXPECT_FALSE(elsewhere.isOpen());
}
