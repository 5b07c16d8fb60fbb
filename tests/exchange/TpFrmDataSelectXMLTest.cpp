// The supplier XML import dialog as the catalogue manager's user works it.
#include "exchange/TpFrmDataSelectXML.h"

#include "HostRegionalCopy.h"
#include "ImportFormsFixture.h"
#include "documents/OpenDocument.h"
#include "foundation/JoxPfade.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// On a host whose regional copy writes ",", the supplier's prices keep their centimes.
TEST_F(ImportFormsTest, SupplierPricesOnACommaRegionKeepTheirCentimes) {
    testenv::HostRegionalCopy region("de_DE.UTF-8");
    ASSERT_EQ(os::regional().decimalSign, ",");
    Dokument().aKatalogNr = "7";
    const auto file = testenv::freshDir("xml") / "lieferant.xml";
    testenv::writeFile(file, "<?xml version=\"1.0\"?><Katalog><Artikel Nr=\"4711\"><Preis_Pos>12.50</Preis_Pos>"
                             "<AFZ_Nr Nr=\"1\" Preis=\"2.30\" Txt=\"Zuschlag\"></AFZ_Nr></Artikel></Katalog>");
    TpFrmDataSelectXML w(nullptr);
    w.show();
    QTest::keyClicks(w.pAdvDirectoryEdit1, QString::fromStdString(file.string()));
    QTest::mouseClick(w.pBBok, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_225"));
    db::Connection c;
    ASSERT_TRUE(c.open(os::toHostPath(JoxPfade().DataPath() + "/Kataloge/ART_7.3db")));
    auto ds = c.select("SELECT VK1 FROM ART_JoxRudud ORDER BY rowid");
    ASSERT_EQ(ds.recordCount(), 2u);
    EXPECT_DOUBLE_EQ(ds.fieldByName("VK1").asFloat(), 12.5);
    ds.next();
    EXPECT_DOUBLE_EQ(ds.fieldByName("VK1").asFloat(), 2.3);
}

// A price not in the file's own form is told by its line and article and never written: "12,50"
// read as grouping gave 1250.00.
TEST_F(ImportFormsTest, ASupplierPriceNotInItsFormIsToldAndNotWritten) {
    Dokument().aKatalogNr = "8";
    const auto file = testenv::freshDir("xml") / "lieferant.xml";
    testenv::writeFile(file, "<?xml version=\"1.0\"?>\n<Katalog>\n<Artikel Nr=\"4711\"><Preis_Pos>12.50</Preis_Pos></Artikel>\n"
                             "<Artikel Nr=\"4712\"><Preis_Pos>12,50</Preis_Pos></Artikel>\n</Katalog>\n");
    TpFrmDataSelectXML w(nullptr);
    w.show();
    QTest::keyClicks(w.pAdvDirectoryEdit1, QString::fromStdString(file.string()));
    QTest::mouseClick(w.pBBok, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], IniTexte::Text("T_225") + "\n" + IniTexte::Text("T_98407") + ":\n" + IniTexte::Text("T_98403") +
                              " 4, 4712: " + IniTexte::Text("T_13") + " \"12,50\".");
    db::Connection c;
    ASSERT_TRUE(c.open(os::toHostPath(JoxPfade().DataPath() + "/Kataloge/ART_8.3db")));
    auto ds = c.select("SELECT ARTNR1, VK1 FROM ART_JoxRudud ORDER BY rowid");
    ASSERT_EQ(ds.recordCount(), 1u);
    EXPECT_EQ(ds.fieldByName("ARTNR1").asString(), "4711");
    EXPECT_DOUBLE_EQ(ds.fieldByName("VK1").asFloat(), 12.5);
}
