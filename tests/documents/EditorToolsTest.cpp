// The numeric edit's stored properties, month names in dates and deleting files by pattern.
#include "DokuIndexTenant.h"

#include "editor/NumericEdit.h"
#include "documents/Werkzeuge.h"

#include <QTest>

namespace {

class EditorTools : public DokuIndexTenant {};

TEST_F(EditorTools, TheNumericEditRefusesTooManyDigitsAndLongSignsButNotWhatIsTyped) {
    TNumericEdit e;
    modal->clearTexts();
    // 16 is over the limit of 15: the edit shows one message and keeps its previous 10. The -4
    // below is taken as 4 without a message.
    e.SetVorkomma(16);
    EXPECT_EQ(e.GetVorkomma(), 10);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].rfind("Nicht mehr als 15 Stellen", 0), 0u);
    e.SetVorkomma(-4);
    EXPECT_EQ(e.GetVorkomma(), 4);
    e.SetSeperator(".");
    // Two characters are refused with the second message and "." stays, whereas an empty separator
    // is accepted.
    e.SetSeperator("ab");
    EXPECT_EQ(e.GetSeperator(), ".");
    EXPECT_EQ(shown().size(), 2u);
    e.SetSeperator("");
    EXPECT_EQ(e.GetSeperator(), "");
    QTest::keyClicks(&e, "12abc");
    EXPECT_EQ(e.text(), "12abc");
}

// The text from the language file carries its own dots and spaces and replaces the month together
// with the dots around it: in "5.1.2024" the ".1." becomes ". Januar ". In "11.11.2024" only the
// middle 11 may change, and a text without a date comes back as it was.
TEST_F(EditorTools, MonthNamesReplaceTheMonthWithItsDots) {
    testenv::writeFile(root / "prog" / "Sprache" / "Texte.de", "[Texte]\r\nT_1171=\". Januar \"\r\nT_1181=\". November \"\r\n");
    const struct {
        const char *in, *out;
    } cases[] = {{"5.1.2024", "5. Januar 2024"}, {"05.01.2024", "05. Januar 2024"}, {"11.11.2024", "11. November 2024"},
                 {"ohne Datum", "ohne Datum"}};
    for (const auto& c : cases) {
        std::string d = c.in;
        Monatsnamen_zu_Datum(d);
        EXPECT_EQ(d, c.out) << c.in;
    }
}

TEST_F(EditorTools, DeletingByPatternWalksTheSubfoldersAndKeepsFoldersAndOtherFiles) {
    const auto temp = data / "temp";
    testenv::writeFile(temp / "a.txt", "x");
    testenv::writeFile(temp / "sub" / "b.TXT", "x");
    testenv::writeFile(temp / "sub" / "bild.png", "x");
    // A pattern that matches nothing must delete nothing. The second call then has to find "b.TXT"
    // with "*.txt", so upper and lower case count as equal.
    Dateien_loeschen_rekursiv(os::toWindowsPath(temp) + "\\", "*.zip");
    EXPECT_TRUE(std::filesystem::exists(temp / "a.txt"));
    Dateien_loeschen_rekursiv(os::toWindowsPath(temp) + "\\", "*.txt");
    EXPECT_FALSE(std::filesystem::exists(temp / "a.txt"));
    EXPECT_FALSE(std::filesystem::exists(temp / "sub" / "b.TXT"));
    EXPECT_TRUE(std::filesystem::exists(temp / "sub" / "bild.png"));
}

}  // namespace
