/*
 * Finds a bank in two steps over one shared connection: the search text gives the address number
 * from kind 10, and that number selects the bank row from kind 8. The first database is closed
 * before the second is opened.
 */
#include "documents/EsrBank.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxStrings.h"

namespace esrbank {

std::optional<BankRow> BankDaten_lesen(const std::string& bankText, const std::string& noBankText) {
    if (bankText == noBankText) return std::nullopt;
    // Holds its own copy of the number, since the dataset it comes from is closed before the
    // second lookup.
    std::string number;
    if (TpSQLitefrm::JoxSqlConnect_DB(10, "", "")) {
        TpSQLitefrm::CreateTable(10);
        TpSQLitefrm::ExistTable("JoxTable");
        TpSQLitefrm::Spalte_einfuegen_AdrDB_Sprache();
        if (TpSQLitefrm::SelectRecord("AD_SUCHTEXT", JoxStrings::Trim(bankText), "JoxTable"))
            number = TpSQLitefrm::dataSet().fieldByName("AD_NR").asString();
        TpSQLitefrm::dataSet().close();
    }
    TpSQLitefrm::CloseDataBase();
    std::optional<BankRow> row;
    // Without an address entry the bank table is not opened at all.
    if (number.empty()) return row;
    if (TpSQLitefrm::JoxSqlConnect_DB(8, "", "")) {
        TpSQLitefrm::CreateTable(8);
        TpSQLitefrm::ExistTable("JoxTable");
        TpSQLitefrm::Spalte_einfuegen_BA_Typ();
        if (TpSQLitefrm::SelectRecord("BA_NR", number, "JoxTable")) {
            const SqlDataSet& d = TpSQLitefrm::dataSet();
            row = BankRow{d.fieldByName("BA_ZEILE1").asString(), d.fieldByName("BA_ZEILE2").asString(),
                          d.fieldByName("BA_TNR").asString(),    d.fieldByName("BA_KID").asString(),
                          d.fieldByName("BA_BANKNR").asString(), static_cast<int>(d.fieldByName("BA_TYP").asInteger())};
        }
        TpSQLitefrm::dataSet().close();
    }
    TpSQLitefrm::CloseDataBase();
    return row;
}

}  // namespace esrbank
