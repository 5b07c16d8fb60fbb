// The numeric edit's stored properties, month names in dates, deleting files by pattern, and the
// bank row a payment slip is built from.
#include "DokuIndexTenant.h"

#include "documents/EsrBank.h"
#include "editor/NumericEdit.h"
#include "documents/Werkzeuge.h"

#include <QTest>

namespace {

class EditorTools : public DokuIndexTenant {};

TEST_F(EditorTools, TheNumericEditRefusesTooManyDigitsAndLongSignsButNotWhatIsTyped) {
    TNumericEdit e;
    modal->clearTexts();
    e.SetVorkomma(16);
    EXPECT_EQ(e.GetVorkomma(), 10);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].rfind("Nicht mehr als 15 Stellen", 0), 0u);
    e.SetVorkomma(-4);
    EXPECT_EQ(e.GetVorkomma(), 4);
    e.SetSeperator(".");
    e.SetSeperator("ab");
    EXPECT_EQ(e.GetSeperator(), ".");
    EXPECT_EQ(shown().size(), 2u);
    e.SetSeperator("");
    EXPECT_EQ(e.GetSeperator(), "");
    QTest::keyClicks(&e, "12abc");
    EXPECT_EQ(e.text(), "12abc");
}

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
    Dateien_loeschen_rekursiv(os::toWindowsPath(temp) + "\\", "*.zip");
    EXPECT_TRUE(std::filesystem::exists(temp / "a.txt"));
    Dateien_loeschen_rekursiv(os::toWindowsPath(temp) + "\\", "*.txt");
    EXPECT_FALSE(std::filesystem::exists(temp / "a.txt"));
    EXPECT_FALSE(std::filesystem::exists(temp / "sub" / "b.TXT"));
    EXPECT_TRUE(std::filesystem::exists(temp / "sub" / "bild.png"));
}

TEST_F(EditorTools, TheBankOfTheSlipIsFoundByItsSearchText) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(10, "", ""));
    TpSQLitefrm::CreateTable(10);
    ASSERT_TRUE(TpSQLitefrm::connection().exec(
        "INSERT INTO JoxTable (AD_NR, AD_SUCHTEXT, AD_ART) VALUES ('000900', 'Musterbank', '20'), ('000901', 'Ohnebank', '20')"));
    TpSQLitefrm::CloseDataBase();
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(8, "", ""));
    TpSQLitefrm::CreateTable(8);
    TpSQLitefrm::ExistTable("JoxTable");
    TpSQLitefrm::Spalte_einfuegen_BA_Typ();
    ASSERT_TRUE(TpSQLitefrm::connection().exec(
        "INSERT INTO JoxTable (BA_NR, BA_ZEILE1, BA_ZEILE2, BA_TNR, BA_KID, BA_BANKNR, BA_TYP) "
        "VALUES ('000900', 'Musterbank AG', '8001 Zuerich', '01-12345-6', '123456', 'CH44 3199 9123 0008 8901 2', 4)"));
    TpSQLitefrm::CloseDataBase();
    const auto row = esrbank::BankDaten_lesen("  MUSTERBANK ", "keine Bank");
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->zeile1, "Musterbank AG");
    EXPECT_EQ(row->tnr, "01-12345-6");
    EXPECT_EQ(row->typ + 1, 5);
    EXPECT_FALSE(esrbank::BankDaten_lesen("Ohnebank", "keine Bank").has_value());  // no bank row
    EXPECT_FALSE(esrbank::BankDaten_lesen("Unbekannt", "keine Bank").has_value());
    EXPECT_FALSE(esrbank::BankDaten_lesen("keine Bank", "keine Bank").has_value());
}

}  // namespace
