// The app catalogue file's lines: kinds, texts, prices and separators.
#include <gtest/gtest.h>

#include "TestEnv.h"
#include "exchange/AppImpExp.h"

using namespace appexport;

TEST(AppCatalogueLines, KindByUnitAndNumber) {
    struct Case { const char* meh1; const char* nr; const char* kind; };
    // Dots do not count towards the number: 1.2.3.4.5 behaves like 12345 and gives P with m2,
    // while 1.00 and 123 have three digits and give U. A single star with five digits gives H, a
    // double star U.
    for (Case c : {Case{"Stk", "1.00", "U"}, Case{"*", "12345", "H"}, Case{"**", "12345", "U"}, Case{"m2", "12345", "P"},
                   Case{"m2", "1.2.3.4.5", "P"}, Case{"", "12345", "P"}, Case{"*", "123", "U"}})
        EXPECT_EQ(LineKind(c.meh1, c.nr), c.kind) << c.meh1 << " " << c.nr;
}

TEST(AppCatalogueLines, TextsPricesAndSeparators) {
    EXPECT_EQ(ArticleText(std::string(45, 'a')), std::string(40, 'a'));
    EXPECT_EQ(ArticleText("{\\rtf1 Wand\\par Decke}"), "Wand Decke");
    EXPECT_EQ(ArticleText("a\\b"), "ab");
    EXPECT_EQ(PriceField(db::Value(12.5)), "12.50");
    // The value is rounded to two decimals, and thousands are grouped with an apostrophe.
    EXPECT_EQ(PriceField(db::Value(1234567.891)), "1'234'567.89");
    EXPECT_EQ(PriceField(db::Value(30)), "30.00");
    // A null price gives an empty field, not 0.00.
    EXPECT_EQ(PriceField(db::Value()), "");
    std::string h = HeaderLine();
    EXPECT_EQ(std::count(h.begin(), h.end(), ';'), 28);
    std::string k = CatalogueLine("7", "Maler");
    EXPECT_EQ(std::count(k.begin(), k.end(), ';'), 30);
    Article a;
    a.artnr1 = "12345";
    a.meh = {"*", "", "", "", "", ""};
    a.typ = db::Value(12);
    const std::array<std::string, 10> l = {"S", "L", "M", "G", "B", "W", "F", "X", "Y", "Z"};
    EXPECT_EQ(ArticleLine(a, l), "H;12345;;;;T*;;;;;;;;;;;;;;;;;;;;;;;");
    a.meh[0] = "m;2";   // a separator inside a value shifts the fields after it
    a.typ = db::Value(1);
    const std::string p = ArticleLine(a, l);
    // The value is written without quoting, so its semicolon counts as a separator: 29 here
    // against the header's 28.
    EXPECT_EQ(std::count(p.begin(), p.end(), ';'), 29);
    // The trailing backslash is kept so that a file name can be appended directly; a bare name has
    // no folder and gives an empty string.
    EXPECT_EQ(ExportFolder("c:\\Export\\7.csv"), "c:\\Export\\");
    EXPECT_EQ(ExportFolder("7.csv"), "");
}

TEST(AppCatalogueLines, EmptyCatalogueGivesTwoLines) {
    const auto dir = testenv::freshDir("app");
    const std::array<std::string, 10> l{};
    // The test puts no catalogue at this path, and the export is still expected to succeed.
    const auto r = ExportCatalogue(dir / "ART_1.3db", "1", "Leer", l, dir / "1.csv");
    ASSERT_TRUE(r.ok) << r.error;
    const std::string t = testenv::readFile(dir / "1.csv");
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 2);
    EXPECT_EQ(t.substr(0, 11), "S;ARTNR1;AR");
}
