// The small services built in the documents library: file-name safe texts, block rows of the
// conditions grid, the document-type list rule and the look-ups of VAT rate and payment days.
#include "DokuIndexTenant.h"

#include "documents/ServiceHooks.h"
#include "documents/Services.h"
#include "positions/PosiAktiv.h"
#include "reports/RapportAktiv.h"

namespace {

TEST(ServicesRule, TextForFileNames) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Ärger/Öl", "7rger_8l"},
        {"Müller & Söhne AG", "M9ller___S8hne_AG"},
        {"abcXYZ019", "abcXYZ019"},
        {"Straße é", "Stra_e__"},
        {"a\tb", "a\tb"},  // control characters stay
        {"../x", "___x"},
    };
    for (const auto& c : cases) {
        std::string s = c.in;
        Text_zu_Dateiname(s);
        EXPECT_EQ(s, c.out) << c.in;
    }
}

TEST(ServicesRule, BlockRowsByKey) {
    const std::vector<std::string> column1{"KT", "K1", "AT", "MT", "LT", "TT", "T1", "NT", "ET", "et"};
    const struct {
        int block, row;
    } cases[] = {{1, 0}, {2, 2}, {5, 5}, {7, 8}, {8, 0}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(servicelogic::BlockRow(column1, c.block), c.row) << c.block;
    EXPECT_EQ(servicelogic::BlockRow({"KT", "AT"}, 7), 0);  // a block no longer in the grid
}

TEST(ServicesRule, DocumentTypesStopAtTheFirstMissingDesignation) {
    const std::vector<servicelogic::DocTypeRow> rows{{"Offerte", "Offre", "Offerta"}, {"Auftrag", "Commande", ""},
                                                     {"Rechnung", "", "Fattura"}, {"Gutschrift", "Avoir", "Nota"}};
    EXPECT_EQ(servicelogic::DocTypeList(rows, "fr", "x"), (std::vector<std::string>{"Offre", "Commande"}));
    EXPECT_EQ(servicelogic::DocTypeList(rows, "it", "x"), (std::vector<std::string>{"Offerta"}));
    EXPECT_EQ(servicelogic::DocTypeList(rows, "de", "x").size(), 4u);
    EXPECT_EQ(servicelogic::DocTypeList({}, "de", "Offerte"), (std::vector<std::string>{"Offerte"}));
}

using Services = DokuIndexTenant;

TEST_F(Services, VatRateAndPaymentDaysFromTheMasterTables) {
    EXPECT_EQ(MwstSatz_lesen("A"), 0.0);
    EXPECT_EQ(ZahlKond_Tage(0), 30);
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(11, "", ""));
    TpSQLitefrm::CreateTable(11);
    ASSERT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO JoxTable VALUES ('A', 8.1, ''), ('AN', 7.7, '')"));
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(1, "", ""));
    TpSQLitefrm::CreateTable(1);
    ASSERT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO JoxTable (ZK_NR, ZK_TEXT, ZK_TAGE1) VALUES "
                                               "('1', '30 Tage', 30), ('2', '10 Tage', 10)"));
    TpSQLitefrm::CloseDataBase();
    EXPECT_DOUBLE_EQ(MwstSatz_lesen("A"), 8.1);
    EXPECT_DOUBLE_EQ(MwstSatz_lesen("AN"), 7.7);
    EXPECT_EQ(MwstSatz_lesen("B"), 0.0);
    EXPECT_EQ(ZahlKond_Tage(1), 10);  // list position 1 is term number 2
    EXPECT_EQ(ZahlKond_Tage(2), 30);  // no such term
}

// The hooks set by the program are checked in the main window's tests, on the program's own window.
TEST(ServicesHooks, ClearedHooksAreListedAsUnsetAndDoNothing) {
    services::ResetHooks();
    EXPECT_EQ(services::UnsetHooks(), services::HookNames());
    EXPECT_EQ(LastReportNumberText(), "");
    Posi_Dokument_laden();
    Posi_Totale_rechnen(1);
    SaveReportText(2);
    EXPECT_EQ(LastReportNumberText(), "");
}

}  // namespace
