/*
 * Checks the storage of text blocks and the plain rules behind their windows. The TextbauStore
 * tests run on the temporary tenant and compare what the store functions return with the rows read
 * straight from the file. The TextbauRules tests need neither tenant nor database: they feed
 * tables of inputs to functions for margins, picture sizes, sort order and searching.
 */
#include "TextbauTenant.h"

using TextbauStore = TextbauTenant;

TEST_F(TextbauStore, SavesTrimmedReplacesAndDeletes) {
    ASSERT_TRUE(textbau::Speichern(" 7 ", "  Gruss ", rtf("a")));
    ASSERT_TRUE(textbau::Speichern("7", "Neu", rtf("b")));  // same number: replaced whole, no question
    // An empty number is a key like any other. It gets its own row, sorts before "7" and is still
    // there after "7" is deleted.
    ASSERT_TRUE(textbau::Speichern("   ", "  ", rtf("c")));  // blanks only: stored empty
    auto all = rows();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].at("TB_NR"), "");
    EXPECT_EQ(all[1].at("TB_NR"), "7");
    EXPECT_EQ(all[1].at("TB_SUCHTEXT"), "Neu");
    EXPECT_EQ(all[1].at("TB_TEXT"), rtf("b"));
    EXPECT_EQ(all[1].at("TB_HATPICTURE"), "<null>");

    ASSERT_TRUE(textbau::Lesen("7"));
    EXPECT_EQ(textbau::Lesen("7")->suchtext, "Neu");
    EXPECT_FALSE(textbau::Lesen("8"));
    // Taken as a pattern, "%" would match the stored "7" and return a block.
    EXPECT_FALSE(textbau::Lesen("%"));  // a pattern sign is a plain character

    ASSERT_TRUE(textbau::Loeschen(" 7 "));
    EXPECT_FALSE(textbau::Lesen("7"));
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(TextbauStore, NumbersOrderAsText) {
    EXPECT_EQ(textbau::HoechsteNr(), "");
    EXPECT_EQ(textbau::Anzahl(), 0);
    blocks({{"2", "beta"}, {"10", "Zeta"}, {"1", "alpha"}, {"9", "Alpha"}});
    EXPECT_EQ(textbau::Anzahl(), 4);
    // Compared as text, "9" is above "10", so the highest number is not the largest value.
    EXPECT_EQ(textbau::HoechsteNr(), "9");

    // The starting number need not exist: "0" lies before all blocks and "999999" after "9", so
    // they reach the first and the last one. Past either end there is no block.
    const struct {
        bool down;
        const char* from;
        const char* to;  // "" none
    } steps[] = {{true, "0", "1"}, {true, "1", "10"}, {true, "10", "2"}, {true, "9", ""},
                 {false, "999999", "9"}, {false, "2", "10"}, {false, "1", ""}};
    for (const auto& s : steps) {
        auto b = s.down ? textbau::Naechster(s.from) : textbau::Vorheriger(s.from);
        EXPECT_EQ(b ? b->nr : "", s.to) << s.from << (s.down ? " down" : " up");
    }

    std::vector<std::string> numeric, alpha;
    for (const auto& b : textbau::Liste(1)) numeric.push_back(b.nr);
    for (const auto& b : textbau::Liste(2)) alpha.push_back(b.suchtext);
    EXPECT_EQ(numeric, (std::vector<std::string>{"1", "10", "2", "9"}));
    EXPECT_EQ(alpha, (std::vector<std::string>{"Alpha", "Zeta", "alpha", "beta"}));  // capitals first
}

TEST(TextbauRules, MarginPictureAndJpegRule) {
    // Zero and negative settings mean the standard 20 mm; positive ones are taken as they are.
    for (auto [stored, mm] : {std::pair{0, 20}, {-3, 20}, {1, 1}, {34, 34}}) EXPECT_EQ(textbau::RandMm(stored), mm);

    const textbau::Bildmass m = textbau::BildGroesse(100, 100, 96);
    EXPECT_EQ(m.breiteMm, 26);
    EXPECT_EQ(m.hoeheMm, 26);
    EXPECT_EQ(m.breitePx, 98);
    EXPECT_EQ(m.hoehePx, 98);
    // Both conversions cut off and do not round: 400 pixels at 120 dpi are 84.67 mm, so 84, and
    // these give 396.85 pixels, so 396. The height goes from 50 over 10 mm to 47.
    const textbau::Bildmass wide = textbau::BildGroesse(400, 50, 120);
    EXPECT_EQ(wide.breiteMm, 84);
    EXPECT_EQ(wide.hoeheMm, 10);
    EXPECT_EQ(wide.breitePx, 396);
    EXPECT_EQ(wide.hoehePx, 47);

    // ".jpg" counts in any case and anywhere in the path, which is why "x.Jpg.bmp" is a JPEG here
    // and "a.jpeg" is not.
    const struct {
        const char* path;
        bool jpeg;
    } files[] = {{"c:\\bilder\\a.jpg", true}, {"A.JPG", true}, {"x.Jpg.bmp", true},
                 {"a.jpeg", false}, {"a.bmp", false}, {"a.png", false}};
    for (const auto& f : files) EXPECT_EQ(textbau::IstJpeg(f.path), f.jpeg) << f.path;
}

TEST(TextbauRules, FirstCharacterPicksTheOrder) {
    // Mode 0 leaves the order alone and comes for empty or longer input. A single plain letter
    // gives 2, any other single character 1; the "ä" is among those.
    const struct {
        const char* typed;
        int mode;
    } cases[] = {{"7", 1}, {"M", 2}, {"m", 2}, {"-", 1}, {"ä", 1}, {"", 0}, {"Ma", 0}, {"12", 0}};
    for (const auto& c : cases) EXPECT_EQ(textbau::SortFuerEingabe(c.typed), c.mode) << c.typed;
}

TEST(TextbauRules, SearchGoesDownColumnOneThenColumnTwo) {
    const std::vector<std::pair<std::string, std::string>> numeric = {
        {"1", "Gruss"}, {"10", "1a Text"}, {"2", "Anfahrt"}};
    // Rows count from 1, and the text must begin the cell, in any case. The whole number column
    // goes first: "1a" begins no number, so it is found as text in row 2. No match, or nothing
    // typed, gives row -1 and column 0.
    const struct {
        const char* typed;
        int row, col;
    } cases[] = {{"1", 1, 1}, {"10", 2, 1}, {"an", 3, 2}, {"GR", 1, 2}, {"1a", 2, 2}, {"x", -1, 0}, {"", -1, 0}};
    for (const auto& c : cases) {
        const textbau::Treffer t = textbau::SucheZeile(numeric, c.typed);
        EXPECT_EQ(t.row, c.row) << c.typed;
        EXPECT_EQ(t.col, c.col) << c.typed;
    }
}
