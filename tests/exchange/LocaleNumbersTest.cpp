// Archives and tender imports on a host whose C library writes "," as the decimal sign (Qt takes the
// locale from the environment): what is written is read back whole.
#include "exchange/DocumentArchives.h"
#include "exchange/SIAImport.h"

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

TEST(LocaleNumbers, ATenderKeepsItsQuantitiesAndPrices) {
    CommaHost host;
    ASSERT_TRUE(host.c.active());
    const std::string head = "Pos.   Text                                 Menge    ME     Preis    Betrag\r\n\r\n";
    const std::string text = head + " 211 W\xE4nde\r\n  .110 Dispersion\r\n" + std::string(40, ' ') +
                             "1250.500  m2    12.50  A   15631.25\r\n  .120 Abdecken\r\n" + std::string(40, ' ') +
                             "3.000  m      0.75  A      2.25\r\nSeite\r\n";
    std::vector<tender::Row> rows;
    tender::Remembered st;
    ASSERT_TRUE(tender::Parse(text, st, [&](const tender::Row& r) { rows.push_back(r); }).ok);
    const fs::path file = testenv::freshDir("sia") / "DokWerte.3db";
    {
        db::Connection c;
        ASSERT_TRUE(c.open(file, db::OpenMode::CreateIfMissing));
        ASSERT_TRUE(c.exec(TpSQLitefrm::CreateTableSql(32)));  // the positions table
    }
    const auto fonts = [](int) { return tender::RowFont{"Verdana", 11, false, false, false}; };
    const auto w = tender::WriteRows(file, rows, fonts, "");
    ASSERT_TRUE(w.ok) << w.error;
    db::Connection c;
    ASSERT_TRUE(c.open(file));
    auto ds = c.select("SELECT POSNR, MENGE, PREIS FROM JoxPosi WHERE MEH <> '' ORDER BY PKEY");
    ASSERT_EQ(ds.recordCount(), 2u);
    EXPECT_EQ(ds.fieldByName("POSNR").asString(), "211.110");
    EXPECT_DOUBLE_EQ(ds.fieldByName("MENGE").asFloat(), 1250.5);
    EXPECT_DOUBLE_EQ(ds.fieldByName("PREIS").asFloat(), 12.5);
    ds.next();
    EXPECT_DOUBLE_EQ(ds.fieldByName("MENGE").asFloat(), 3);
    EXPECT_DOUBLE_EQ(ds.fieldByName("PREIS").asFloat(), 0.75);
}

}  // namespace
