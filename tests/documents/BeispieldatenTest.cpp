// The sample project of the demo tenant: its documents carry the seven condition rows a new
// document gets, with the switches of the factory settings and the Swiss standard VAT rate.
#include "DokuIndexTenant.h"

#include "documents/Beispieldaten.h"
#include "platform/db/Connection.h"

namespace {

class Beispieldaten : public DokuIndexTenant {};

TEST_F(Beispieldaten, EachDocumentHasTheSevenConditionRowsOfANewDocument) {
    ASSERT_TRUE(beispieldaten::BeispielProjektAnlegen());
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
    const db::DataSet docs = TpSQLitefrm::connection().select("SELECT DK_GRUPPE, DK_ALIASDOKU, DK_KBEZ FROM JoxTable");
    TpSQLitefrm::CloseDataBase();
    ASSERT_EQ(docs.rows().size(), 2u);
    for (const auto& d : docs.rows()) {
        SCOPED_TRACE(d[2].toString());
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, d[0].toString(), d[1].toString()));
        const db::DataSet rows = TpSQLitefrm::connection().select(
            "SELECT PKEY, PRO01, PRO02, PRO03, FIX01, TXT01, MERA, STRA, RAB2, NETT, EXKL, RUND FROM JoxKondi ORDER BY rowid");
        TpSQLitefrm::CloseDataBase();
        std::string keys;
        for (const auto& r : rows.rows()) {
            const std::string key = r[0].toString();
            keys += key + " ";
            const double vat = key == "TT" ? 8.1 : 0.0;
            EXPECT_DOUBLE_EQ(r[1].toFloat(), vat) << key;
            for (int c = 2; c <= 4; ++c) EXPECT_DOUBLE_EQ(r[c].toFloat(), 0) << key << " " << c;
            EXPECT_EQ(r[5].toString(), "") << key;
            for (int c = 6; c <= 10; ++c) EXPECT_EQ(r[c].toInteger(), 0) << key << " " << c;
            // The factory rounding to 5 centimes, as the documents' totals in the index have it.
            EXPECT_EQ(r[11].toInteger(), key == "TZ" ? 1 : 0) << key;
        }
        EXPECT_EQ(keys, "TZ TK TA TM TL TT TN ");
    }
}

}  // namespace
