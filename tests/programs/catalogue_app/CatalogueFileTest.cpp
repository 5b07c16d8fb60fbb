// The plain rules: cost types, limits, kinds, prices and the lines of the app catalogue file.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/os/Regional.h"
#include "programs/catalogue_app/CatalogueFile.h"

namespace {

using namespace brisolt;

// Repeats are settled before texts are filled in: an entry equal to an earlier one becomes its own
// index, and an empty entry counts as a repeat of an earlier empty one. Only the first empty entry
// is left to get a text. In the third case index 1 gets <T_137>, index 3 becomes "3", and the
// stored "3" at index 9 now repeats it and turns into "9".
TEST(CostTypes, RepeatsBecomeTheirIndexAndEmptyEntriesGetTheirText) {
    auto text = [](const std::string& key) { return "<" + key + ">"; };
    struct Case {
        std::array<std::string, 10> stored;
        std::array<std::string, 11> expected;
    };
    const Case cases[] = {
        {{}, {"<T_148>", "1", "2", "3", "4", "5", "6", "7", "8", "9", ""}},
        {{"Son", "Son", "Mat", "Mas", "Bet", "Wer", "Fre", "A", "A", "B"},
         {"Son", "1", "Mat", "Mas", "Bet", "Wer", "Fre", "A", "8", "B", ""}},
        {{"S", "", "M", "", "", "W", "F", "1", "2", "3"},
         {"S", "<T_137>", "M", "3", "4", "W", "F", "1", "2", "9", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(DistinctCostTypes(c.stored, text), c.expected);
}

TEST(Title, VersionIsCutBeforeItsLastDot) {
    EXPECT_EQ(WindowTitle("Katalog", "4.2.7.15"), "Katalog   4.2.7");
    EXPECT_EQ(WindowTitle("K", "4"), "K   4");
}

// The floor is 1 for the main limit and 4 for the sub limit, so a stored 3 passes the first and is
// raised by the second.
TEST(Limits, StoredValuesAreRaisedToTheirFloor) {
    EXPECT_EQ(MainLimitFromStore(0), 1);
    EXPECT_EQ(MainLimitFromStore(3), 3);
    EXPECT_EQ(SubLimitFromStore(0), 4);
    EXPECT_EQ(SubLimitFromStore(3), 4);
    EXPECT_EQ(SubLimitFromStore(7), 7);
}

// With the limits 1 and 3, up to one character gives H, up to three give U and anything longer P;
// an empty number counts as H.
TEST(Kinds, ByTheLengthOfTheArticleNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "H"}, {"1", "H"}, {"12", "U"}, {"123", "U"}, {"1234", "P"}, {"\u00e41", "U"},
    };
    for (const auto& [number, kind] : cases) EXPECT_EQ(RowKind(number, 1, 3), kind) << number;
}

TEST(Prices, ZeroIsEmptyOthersGetTwoDecimalsAndThousands) {
    os::setDecimalSign(".");
    os::setThousandsSeparator("'");
    const std::pair<const char*, const char*> cases[] = {
        {"1'250.5", "1'250.50"}, {"0", ""}, {"", ""}, {"abc", ""}, {"12.345", "12.35"}, {"1250", "1'250.00"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(NormalisePrice(in), out) << in;
    EXPECT_EQ(PlainPriceText(0), "0.00");
}

TEST(Prices, TheAppFileCarriesOneFormAndReadsEveryFormEarlierFilesHold) {
    // Written the same under every regional setting of the writing computer.
    for (const auto& [decimal, thousands, grid] : {std::tuple{".", "'", "1'250.50"}, std::tuple{",", ".", "1.250,50"},
                                                   std::tuple{",", " ", "1 250,50"}}) {
        os::setDecimalSign(decimal);
        os::setThousandsSeparator(thousands);
        EXPECT_EQ(ExchangePriceText(grid), "1'250.50") << grid;
        EXPECT_EQ(ExchangePriceText("0"), "");
    }
    os::setDecimalSign(",");
    os::setThousandsSeparator(".");
    // Reading goes by the field alone, not by the signs set above. Where two different signs
    // occur, the later one is the decimal sign; a single sign before three digits groups
    // thousands, so 1,250 is 1250 while 12,5 is 12.5. Text that is no number gives 0.
    const std::pair<const char*, double> fields[] = {
        {"1'250.50", 1250.5}, {"1.250,50", 1250.5}, {"1,250.50", 1250.5}, {"1 250,50", 1250.5},
        {"12,5", 12.5},       {"1.250", 1250},      {"1,250", 1250},      {"-3.20", -3.2},
        {"", 0},              {"abc", 0},           {"7.00\n", 7},        {"1'000'000.00", 1000000},
    };
    for (const auto& [field, value] : fields) EXPECT_DOUBLE_EQ(ReadExchangePrice(field), value) << field;
}

TEST(FileLines, RowCodesIgnoreCase) {
    // The letter counts only with a semicolon right after it, hence 0 for a lone P and for PP.
    const std::pair<const char*, int> cases[] = {
        {"S;ARTNR1", 1}, {"K;MAL", 2}, {"H;1;", 3}, {"u;10;", 4}, {"p;1001", 5}, {"X;1", 0}, {"P", 0}, {"", 0}, {"PP;", 0},
    };
    for (const auto& [line, code] : cases) EXPECT_EQ(RowCode(line), code) << line;
}

// A closing separator adds no empty field, but a line feed behind it is a field of its own, so the
// last field of a line can be just that.
TEST(FileLines, SplittingKeepsEmptyFieldsAndTheLineFeedAfterTheLastSeparator) {
    EXPECT_EQ(SplitFields("a;;b;"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(SplitFields("a;b\n"), (std::vector<std::string>{"a", "b\n"}));
    EXPECT_EQ(SplitFields("a;b;\n"), (std::vector<std::string>{"a", "b", "\n"}));
    EXPECT_TRUE(SplitFields("").empty());
}

TEST(FileLines, HeadingAndCatalogueLineHaveTheirFieldCounts) {
    const std::string h = HeadingLine();
    EXPECT_EQ(std::count(h.begin(), h.end(), ';'), 27);
    EXPECT_EQ(h.substr(h.size() - 4), ";TYP");
    EXPECT_EQ(CatalogueLine("MAL", "Malerarbeiten"), "K;MAL;Malerarbeiten" + std::string(28, ';'));
}

TEST(FileLines, RowLineOrdersTheColumnsAndKeepsItsFields) {
    std::vector<std::string> cells(kColumns);
    for (int c = 0; c < kColumns; ++c) cells[c] = "c" + std::to_string(c);
    // A line feed inside a cell would end the row early for ReadPieces and a semicolon would shift
    // the fields, so the first is dropped and the second becomes a comma.
    cells[3] = "Erste Zeile\r\nzweite; Zeile";
    cells[27] = "27";
    const std::string line = RowLine(cells);
    EXPECT_EQ(std::count(line.begin(), line.end(), ';'), 28);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.rfind("c0;c1;Erste Zeile\rzweite, Zeile;c4;", 0), 0u);
    EXPECT_EQ(line.substr(line.size() - 14), ";c26;27.00;c2;");
}

TEST(FileLines, PiecesOfLongLinesAndCrLf) {
    const std::string longLine(3000, 'a');
    const auto pieces = ReadPieces("S;x\r\n" + longLine + "\r\nP;1;");
    ASSERT_EQ(pieces.size(), 4u);
    // A piece holds at most 2047 bytes, so the 3000 letters come as 2047 and 953, and CR LF is
    // reduced to the line feed.
    EXPECT_EQ(pieces[0], "S;x\n");
    EXPECT_EQ(pieces[1].size(), 2047u);
    EXPECT_EQ(pieces[2], std::string(953, 'a') + "\n");
    EXPECT_EQ(pieces[3], "P;1;");
}

TEST(Notices, EveryLowerCaseXIsReplaced) {
    EXPECT_EQ(ReplaceX("Titel x fehlt, x", "H Lohn"), "Titel H Lohn fehlt, H Lohn");
    EXPECT_EQ(ReplaceX("Prüfung x OK X", ""), "Prüfung  OK X");
}

}  // namespace
