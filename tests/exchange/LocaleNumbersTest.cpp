// Archives and tender imports on a host whose C library writes "," as the decimal sign (Qt takes the
// locale from the environment): what is written is read back whole. The tender text and the supplier
// XML write "." whatever a region says: they are read so on a host whose regional copy says ",".
#include "exchange/DataSelectXml.h"
#include "exchange/DocumentArchives.h"
#include "exchange/SIAImport.h"

#include "HostRegionalCopy.h"
#include "ScopedCLocale.h"
#include "TestEnv.h"
#include "datastore/TpSQLitefrm.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A Swiss user's regional copy, made fresh, on a host whose C library says German (Germany).
struct CommaHost {
    testenv::ScopedEnv config{"XDG_CONFIG_HOME", testenv::freshDir("cfg").string()};
    testenv::ScopedEnv all{"LC_ALL", "de_CH.UTF-8"};
    testenv::ScopedCLocale c{"de_DE.UTF-8", LC_NUMERIC};
};

TEST(LocaleNumbers, AnArchivedDocumentWithAFractionalAmountReadsBack) {
    CommaHost host;
    ASSERT_TRUE(host.c.active());
    ASSERT_EQ(os::regional().decimalSign, ".");
    const std::string index = os::toWindowsPath(testenv::freshDir("arch") / "Logfile.jxt");
    dokuindex::IndexRow row;
    row.aliasdoku = "45000123";
    row.brutto = 1234.5;
    row.netto = -12.35;
    row.brutto2 = 0.05;
    docarchive::WriteIndexSection(index, row, "Bau");
    dokuindex::IndexRow back;
    std::string error;
    ASSERT_TRUE(docarchive::ReadIndexSection(index, "45000123", back, error)) << error;
    EXPECT_DOUBLE_EQ(back.brutto, 1234.5);
    EXPECT_DOUBLE_EQ(back.netto, -12.35);
    EXPECT_DOUBLE_EQ(back.brutto2, 0.05);
    EXPECT_NE(testenv::readFile(os::toHostPath(index)).find("DK_BRUTTO=1234.5\r\n"), std::string::npos);
}

// Quantity and price of the two positions of the tender text below, as stored.
struct Stored {
    std::string posnr1;
    double menge1, preis1, menge2, preis2;
};

Stored importTender(const std::string& second) {
    const std::string head = "Pos.   Text                                 Menge    ME     Preis    Betrag\r\n\r\n";
    const std::string text = head + " 211 W\xE4nde\r\n  .110 Dispersion\r\n" + std::string(40, ' ') +
                             "1250.500  m2    12.50  A   15631.25\r\n  .120 Abdecken\r\n" + std::string(40, ' ') +
                             second + "\r\nSeite\r\n";
    Stored s{};
    std::vector<tender::Row> rows;
    EXPECT_TRUE(tender::Parse(text, [&](const tender::Row& r) { rows.push_back(r); }).ok);
    const fs::path file = testenv::freshDir("sia") / "DokWerte.3db";
    {
        db::Connection c;
        EXPECT_TRUE(c.open(file, db::OpenMode::CreateIfMissing));
        EXPECT_TRUE(c.exec(TpSQLitefrm::CreateTableSql(32)));  // the positions table
    }
    const auto w = tender::WriteRows(file, rows, [](int) { return tender::RowFont{"Verdana", 11, false, false, false}; }, "");
    EXPECT_TRUE(w.ok) << w.error;
    db::Connection c;
    EXPECT_TRUE(c.open(file));
    auto ds = c.select("SELECT POSNR, MENGE, PREIS FROM JoxPosi WHERE MEH <> '' ORDER BY PKEY");
    if (ds.recordCount() != 2u) {
        ADD_FAILURE() << ds.recordCount() << " positions";
        return s;
    }
    s.posnr1 = ds.fieldByName("POSNR").asString();
    s.menge1 = ds.fieldByName("MENGE").asFloat();
    s.preis1 = ds.fieldByName("PREIS").asFloat();
    ds.next();
    s.menge2 = ds.fieldByName("MENGE").asFloat();
    s.preis2 = ds.fieldByName("PREIS").asFloat();
    return s;
}

class CommaRegion : public ::testing::TestWithParam<const char*> {};

TEST_P(CommaRegion, ATendersPointIsItsDecimalSign) {
    testenv::HostRegionalCopy region(GetParam());
    ASSERT_EQ(os::regional().decimalSign, ",");
    ASSERT_EQ(os::regional().thousandsSeparator, ".");
    const Stored s = importTender("1'003.250  m      0.75  A    752.45");
    EXPECT_DOUBLE_EQ(s.menge1, 1250.5);
    EXPECT_DOUBLE_EQ(s.preis1, 12.5);
    EXPECT_DOUBLE_EQ(s.menge2, 1003.25);  // "'" groups the thousands, as the tender writes them
    EXPECT_DOUBLE_EQ(s.preis2, 0.75);
}

TEST_P(CommaRegion, ASupplierPriceAndSurchargeKeepTheirCentimes) {
    testenv::HostRegionalCopy region(GetParam());
    ASSERT_EQ(os::regional().decimalSign, ",");
    const std::string xml = "<?xml version=\"1.0\"?><Katalog><Artikel Nr=\"4711\"><Preis_Pos>12.50</Preis_Pos>"
                            "<AFZ_Nr Nr=\"1\" Preis=\"2.30\" Txt=\"Zuschlag\"></AFZ_Nr></Artikel>"
                            "<Artikel Nr=\"4712\"><Preis_Pos>1'250.05</Preis_Pos></Artikel></Katalog>";
    const fs::path file = testenv::freshDir("xml") / "ART_3.3db";
    const auto r = supplierxml::Import(xml, file, {"Verdana", 11, false, false, false});
    ASSERT_TRUE(r.ok) << r.error;
    db::Connection c;
    ASSERT_TRUE(c.open(file));
    auto ds = c.select("SELECT VK1 FROM ART_JoxRudud ORDER BY rowid");
    ASSERT_EQ(ds.recordCount(), 2u);
    EXPECT_DOUBLE_EQ(ds.fieldByName("VK1").asFloat(), 12.5);
    ds.next();
    EXPECT_DOUBLE_EQ(ds.fieldByName("VK1").asFloat(), 2.3);
    // An xs:decimal has no grouping: the third price is refused, never read as 1.25005 or 125005.
    ASSERT_EQ(r.refused.size(), 1u);
    EXPECT_EQ(r.refused[0].article, "4712");
    EXPECT_EQ(r.refused[0].price, "1'250.05");
}

INSTANTIATE_TEST_SUITE_P(Regions, CommaRegion, ::testing::Values("de_DE.UTF-8", "de_AT.UTF-8", "it_IT.UTF-8"),
                         [](const auto& info) { return std::string(info.param).substr(0, 5); });

TEST(LocaleNumbers, ATenderKeepsItsQuantitiesAndPrices) {
    CommaHost host;
    ASSERT_TRUE(host.c.active());
    const Stored s = importTender("3.000  m      0.75  A      2.25");
    EXPECT_EQ(s.posnr1, "211.110");
    EXPECT_DOUBLE_EQ(s.menge1, 1250.5);
    EXPECT_DOUBLE_EQ(s.preis1, 12.5);
    EXPECT_DOUBLE_EQ(s.menge2, 3);
    EXPECT_DOUBLE_EQ(s.preis2, 0.75);
}

}  // namespace
