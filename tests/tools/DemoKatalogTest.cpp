// The demo tenant's catalogue: in the index, filled, the main catalogue, and laid down once.
#include "TenantSetup.h"
#include "foundation/JoxAppData.h"
#include "masterdata/Artikel.h"
#include "masterdata/KatalogIndex.h"
#include "settings/Voreinst2Defaults.h"
#include "tools/DemoKatalog.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoKatalog, IsEnteredFilledAndTheMainCatalogue) {
    testenv::setUpTenant();
    ASSERT_TRUE(tools::DemoKatalogAnlegen());
    const std::string nr = JoxAppData().ReadString("Hauptkatalog", "Nr", "");
    ASSERT_FALSE(nr.empty());
    katalog::Eintrag e;
    ASSERT_TRUE(katalog::Finden(nr, e));
    EXPECT_EQ(JoxAppData().ReadString("Hauptkatalog", "Bezeichnung", ""), e.name);
    EXPECT_EQ(e.typ, 0);

    artikel::ArtikelKatalog kat(nr);
    ASSERT_TRUE(kat.Vorhanden());
    EXPECT_EQ(kat.Anzahl(), 12);
    const auto wand = kat.Suchen(3, "Wand");
    ASSERT_TRUE(wand);
    EXPECT_DOUBLE_EQ(wand->spalten[0].vk, 13.20);
    EXPECT_EQ(wand->spalten[0].meh, "m2");
    EXPECT_EQ(wand->spalten[0].mwst, 0);
    // The umlaut of "Wände" survives as a rich-text escape.
    EXPECT_NE(wand->arttxt.find("W\\u228?nde"), std::string::npos) << wand->arttxt;
    EXPECT_EQ(wand->arttxt.rfind("{\\rtf1", 0), 0u);

    // The first start of the main window lays the factory values of missing groups down: the demo
    // stays the main and the current catalogue.
    Voreinst2Defaults::LayDownMissingGroups();
    EXPECT_EQ(JoxAppData().ReadString("Hauptkatalog", "Nr", ""), nr);
    EXPECT_EQ(JoxAppData().ReadString("Artikel", "AktKatInt", ""), nr);

    // A second start (another user of a shared program folder) keeps the one catalogue.
    ASSERT_TRUE(tools::DemoKatalogAnlegen());
    EXPECT_EQ(katalog::Liste(false).size(), 1u);
    EXPECT_EQ(kat.Anzahl(), 12);
    testenv::tearDownTenant();
}

}  // namespace
