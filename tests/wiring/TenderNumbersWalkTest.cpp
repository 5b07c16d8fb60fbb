// Quantity columns of a tender as the user imports them: a deduction with its leading "-" is read,
// and a column the import cannot read is told as the file holds it, never by a character that is
// not in the file.
#include "TenderImportSteps.h"

#include "TestEnv.h"
#include "foundation/IniTexte.h"
#include "platform/db/Connection.h"
#include "platform/os/NumberText.h"

#include <filesystem>
#include <string>

namespace acceptance {
namespace {

namespace fs = std::filesystem;

class TenderNumbersWalk : public TenderImportSteps<DocumentWalk> {};

TEST_F(TenderNumbersWalk, ADeductionIsReadAndAColumnWithoutUnitIsToldAsTheFileHoldsIt) {
    const std::string ohneEinheit = "120.000      12.50  A   1500.00";
    static const std::string kTender[] = {
        "Leistungsverzeichnis Malerarbeiten",
        "Pos.   Text                                 Menge    ME     Preis    Betrag",
        "",
        " 211 W\xE4nde",
        "  .110 Dispersion zweimal",
        std::string(40, ' ') + ohneEinheit,
        "  .120 Abzug Eigenleistung",
        std::string(40, ' ') + "1.000  Stk   -50.00  A    -50.00",
        "  .130 Abdecken",
        std::string(40, ' ') + "-2.500  m2     4.00  A    -10.00",
        "Seite 1",
    };
    std::string t;
    for (const std::string& l : kTender) t += l + "\r\n";
    const fs::path file = testenv::freshDir("tender-zahlen") / "lv.txt";
    testenv::writeFile(file, t);

    start();
    openFromBrowser("OF-001");
    const fs::path database = walkdata::workingDatabase();
    const std::size_t from = messages().size();
    importTender("OF-001", file);
    ASSERT_EQ(shownSince(from, IniTexte::Text("T_366")), 1);
    const std::string told = messages().size() > from ? messages().back() : std::string();
    // Line 6: its quantity column, as the file has it.
    EXPECT_NE(told.find(IniTexte::Text("T_98403") + " 6: " + IniTexte::Text("T_121") + " \"" + ohneEinheit + "\""),
              std::string::npos)
        << told;
    EXPECT_EQ(told.find("\"$\""), std::string::npos) << told;
    // The deductions are read: neither their price nor their quantity is told.
    EXPECT_EQ(told.find("-50.00"), std::string::npos) << told;
    EXPECT_EQ(told.find("-2.500"), std::string::npos) << told;
    EXPECT_EQ(told.find(IniTexte::Text("T_98403") + " 8"), std::string::npos) << told;
    EXPECT_EQ(told.find(IniTexte::Text("T_98403") + " 10"), std::string::npos) << told;

    db::Connection c;
    ASSERT_TRUE(c.open(database));
    const auto value = [&](const std::string& nr, const char* column) {
        db::DataSet d = c.select(std::string("SELECT ") + column + " FROM JoxPosi WHERE RAPNR = 0 AND POSNR = ?1", {{1, nr}});
        return d.ok() && !d.isEmpty() ? d.rows().front()[0].toString() : std::string("<none>");
    };
    EXPECT_EQ(os::parseNumber(value("211.120", "PREIS")), -50);
    EXPECT_EQ(os::parseNumber(value("211.120", "MENGE")), 1);
    EXPECT_EQ(value("211.120", "MEH"), "Stk");
    EXPECT_EQ(os::parseNumber(value("211.130", "MENGE")), -2.5);
    EXPECT_EQ(os::parseNumber(value("211.130", "PREIS")), 4);
    EXPECT_EQ(os::parseNumber(value("211.110", "MENGE")), 0);
}

}  // namespace
}  // namespace acceptance
