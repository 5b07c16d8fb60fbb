// A document opened from the browser keeps the cost types of its positions that are one of the
// ten configured letters; any other becomes "S".
#include "MainWindowTenant.h"

#include <map>

namespace {

class OpeningCostTypes : public MainWindowTenant {};

TEST_F(OpeningCostTypes, UnknownCostTypesBecomeSAndKnownOnesStay) {
    struct Fall {
        const char *stored, *opened;
    };
    const Fall faelle[] = {{"L", "L"}, {"Z", "Z"}, {"Q", "S"}, {"l", "S"}, {"", "S"}, {"L ", "S"}, {"7", "S"}, {"S", "S"}};
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < std::size(faelle); ++i)
        rows.push_back("INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, MEH, MENGE, PREIS) VALUES (" +
                       std::to_string(i + 1) + ", 0, 'p" + std::to_string(i) + "', '" + faelle[i].stored +
                       "', 'Wand', 'm2', 1, 10)");
    run(30, 32, rows, "P-1", kAlias);
    auto w = shownWindow(true);
    openFromBrowser(*w);

    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "P-1", kAlias));
    // The opening may give the rows new keys: they are told by their position numbers.
    std::map<std::string, std::string> stored;
    const db::DataSet d = TpSQLitefrm::connection().select("SELECT POSNR, KETYP FROM JoxPosi WHERE RAPNR = 0");
    for (const auto& row : d.rows()) stored[row[0].toString()] = row[1].toString();
    TpSQLitefrm::CloseDataBase();
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        const std::string posnr = "p" + std::to_string(i);
        ASSERT_TRUE(stored.count(posnr)) << posnr;
        EXPECT_EQ(stored.at(posnr), faelle[i].opened) << "'" << faelle[i].stored << "'";
    }
}

}  // namespace
