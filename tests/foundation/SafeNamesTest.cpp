#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* in;
    const char* out;
};

TEST(SafeNames, SafeFileName) {
    const Case cases[] = {
        {"Müller & Söhne.pdf", "M9ller__S8hne_pdf"},
        {"ä", "7"}, {"Ä", "7"}, {"Ö", "8"}, {"ü", "9"}, {"é", "é"},
        {"a_b", "a_b"}, {"a b c", "a_b_c"}, {"a  b", "a_b"}, {"a   b", "a__b"},
        {"x\ty", "x\ty"},  // below 32 unchanged
        {"Straße€", "Straße€"},
        {"\xE4 b", "7_b"},  // a stray Windows-1252 byte counts as its character
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(JoxStrings::SafeFileName(c.in), c.out) << c.in;
}

TEST(SafeNames, SafeFileNameKeepDot) {
    const Case cases[] = {
        {"Projekt 1/2024.xml", "Projekt_1_2024.xml"},
        {"a  b", "a__b"},
        {"Ä.txt", "7.txt"},
        {"ö~ü", "8_9"},
    };
    for (const Case& c : cases) EXPECT_EQ(JoxStrings::SafeFileNameKeepDot(c.in), c.out) << c.in;
}

TEST(SafeNames, SafeName) {
    const Case cases[] = {
        {"Büro (1).pdf", "Büro_1_pdf"},
        {"a                                b", "a_b"},  // 32 blanks end as one "_"
        {"a_________________________________b", "a__b"},  // 33 underscores: five passes leave two
        {"Ärger", "Ärger"},
    };
    for (const Case& c : cases) EXPECT_EQ(JoxStrings::SafeName(c.in), c.out) << c.in;
}

TEST(SafeNames, CleanFileNameFollowsUnderlineSetting) {
    struct Row {
        const char* in;
        const char* plain;
        const char* underline;
    };
    const Row rows[] = {
        {"Umbau Küche 2024.", "Umbau Küche 2024", "Umbau Küche 2024_"},
        {"A/B: Test", "A_B_ Test", "A_B_ Test"},
        {"Offerte 1,5", "Offerte 1.5", "Offerte 1.5"},
        {"Test..", "Test.", "Test._"},
        {"Test,", "Test.", "Test."},
        {"A&B+C-D", "A&B+C-D", "A&B+C-D"},
        {"   ", "", ""},
        {"", "", ""},
        {"  x*y  ", "x_y", "x_y"},
        {"a////////////////b", "a_b", "a_b"},  // 16 underscores end as one
    };
    for (bool underline : {false, true}) {
        JoxAppData().WriteBool("Allgemein", "Underline", true, underline);
        for (const Row& r : rows)
            EXPECT_EQ(JoxStrings::CleanFileName(r.in), underline ? r.underline : r.plain) << r.in << " " << underline;
    }
    JoxAppData().DeleteKey("Allgemein", "Underline");
}

TEST(SafeNames, CleanFileNameOfEmptyTextReadsNoSetting) {
    // An empty text is returned before the settings are consulted: no settings file is created.
    EXPECT_EQ(JoxStrings::CleanFileName(""), "");
}

TEST(SafeNames, RemoveSpecialChars) {
    const Case cases[] = {
        {"Haus (alt)/Neu!", "Haus alt Neu"},
        {"a;b'c?d#e[f]g{h}i:j%k", "abcdefghijk"},
        {"C:\\Daten\\X", "C Daten X"},
        {"  Ä & ö  ", "  Ä & ö  "},
    };
    for (const Case& c : cases) EXPECT_EQ(JoxStrings::RemoveSpecialChars(c.in), c.out) << c.in;
}

TEST(SafeNames, DigitsOnly) {
    const Case cases[] = {
        {"RE-2024/15", "0002024015"},
        {"ab-12", "00012"},
        {"12 34", "12 34"},
        {"a.b,c;d=e_f\\g", "0000000000000"},
        {"ä+ß", "Ä+ß"},
    };
    for (const Case& c : cases) EXPECT_EQ(JoxStrings::DigitsOnly(c.in), c.out) << c.in;
}

TEST(SafeNames, ReplaceUmlauts) {
    const Case cases[] = {
        {"Größe", "Groeße"},
        {"ÄÖÜäöü", "AeOeUeaeoeue"},
        {"Zürich é", "Zuerich é"},
    };
    for (const Case& c : cases) EXPECT_EQ(JoxStrings::ReplaceUmlauts(c.in), c.out) << c.in;
}

}  // namespace
