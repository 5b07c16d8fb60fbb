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

namespace {

// The supplier file written, named in the dialog and OK: what the catalogue's article file then
// holds (number, price), in the order written.
std::vector<std::pair<std::string, double>> importInDialog(const std::string& xml, const std::string& catalogue) {
    Dokument().aKatalogNr = catalogue;
    const auto file = testenv::freshDir("xml") / "lieferant.xml";
    testenv::writeFile(file, xml);
    TpFrmDataSelectXML w(nullptr);
    w.show();
    QTest::keyClicks(w.pAdvDirectoryEdit1, QString::fromStdString(file.string()));
    QTest::mouseClick(w.pBBok, Qt::LeftButton);
    std::vector<std::pair<std::string, double>> stored;
    db::Connection c;
    if (!c.open(os::toHostPath(JoxPfade().DataPath() + "/Kataloge/ART_" + catalogue + ".3db"))) return stored;
    for (auto ds = c.select("SELECT ARTNR1, VK1 FROM ART_JoxRudud ORDER BY rowid"); !ds.eof(); ds.next())
        stored.emplace_back(ds.fieldByName("ARTNR1").asString(), ds.fieldByName("VK1").asFloat());
    return stored;
}

}  // namespace

// On a host whose regional copy writes ",", the supplier's prices keep their centimes.
TEST_F(ImportFormsTest, SupplierPricesOnACommaRegionKeepTheirCentimes) {
    testenv::HostRegionalCopy region("de_DE.UTF-8");
    ASSERT_EQ(os::regional().decimalSign, ",");
    const auto stored = importInDialog("<?xml version=\"1.0\"?><Katalog><Artikel Nr=\"4711\"><Preis_Pos>12.50</Preis_Pos>"
                                       "<AFZ_Nr Nr=\"1\" Preis=\"2.30\" Txt=\"Zuschlag\"></AFZ_Nr></Artikel></Katalog>",
                                       "7");
    EXPECT_TRUE(Shown("T_225"));
    const std::vector<std::pair<std::string, double>> wanted = {{"4711", 12.5}, {"", 2.3}};
    EXPECT_EQ(stored, wanted);
}

// A price not in the file's own form is told by its line and article and never written: "12,50"
// read as grouping gave 1250.00.
TEST_F(ImportFormsTest, ASupplierPriceNotInItsFormIsToldAndNotWritten) {
    const auto stored = importInDialog("<?xml version=\"1.0\"?>\n<Katalog>\n<Artikel Nr=\"4711\"><Preis_Pos>12.50</Preis_Pos></Artikel>\n"
                                       "<Artikel Nr=\"4712\"><Preis_Pos>12,50</Preis_Pos></Artikel>\n</Katalog>\n",
                                       "8");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], IniTexte::Text("T_225") + "\n" + IniTexte::Text("T_98407") + ":\n" + IniTexte::Text("T_98403") +
                              " 4, 4712: " + IniTexte::Text("T_13") + " \"12,50\".");
    const std::vector<std::pair<std::string, double>> wanted = {{"4711", 12.5}};
    EXPECT_EQ(stored, wanted);
}
