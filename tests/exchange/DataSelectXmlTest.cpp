// The supplier XML import on small files: what each element gives, the surcharge write, a broken
// file and one naming outside entities.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "TestEnv.h"
#include "exchange/DataSelectXml.h"
#include "platform/db/Connection.h"
#include "platform/richtext/PlainText.h"

namespace fs = std::filesystem;
using namespace supplierxml;

namespace {
db::DataSet rows(const fs::path& file) {
    static db::Connection c;
    c.close();
    EXPECT_TRUE(c.open(file));
    return c.select("SELECT * FROM ART_JoxRudud ORDER BY rowid");
}
const std::string kFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<Katalog>
  <Artikel Nr="4711">
    <Art_Txt_Kurz>  Dispersion
       weiss </Art_Txt_Kurz>
    <Art_Txt_Lang>Innen &quot;matt&quot;
      gut deckend</Art_Txt_Lang>
    <BM_Einheit_Code Code="Stück"></BM_Einheit_Code>
    <Preis_Pos>12.50</Preis_Pos>
    <AFZ_Nr Nr="1" Preis="2.30" Txt="Zuschlag"></AFZ_Nr>
  </Artikel>
  <Artikel Nr="4712">
    <Art_Txt_Lang>Ohne Kurztext, dafür mit einem sehr langen Text, der weit über achtzig Zeichen hinausgeht und abgeschnitten wird</Art_Txt_Lang>
    <Preis_Pos><Preis_Menge>1</Preis_Menge>9</Preis_Pos>
  </Artikel>
  <Artikel Nr="4713"/>
</Katalog>
)";
}  // namespace

TEST(SupplierXml, TagValues) {
    EXPECT_EQ(TagValue("<Artikel Nr=\"4711\">"), "4711");
    EXPECT_EQ(TagValue("<Artikel>"), "");
    EXPECT_EQ(TagValue("<A a=\"1\" b=\"2\">"), "1 b=2");
    EXPECT_EQ(UnitValue("<BM_Einheit_Code Code=\"Stück\">"), "Stk");
    EXPECT_EQ(SurchargePrice("<AFZ_Nr Nr=\"1\" Preis=\"2.30\" Txt=\"Z\">"), "2.30 ");
}

TEST(SupplierXml, ArticlesPricesAndTheSurchargeWrite) {
    const fs::path file = testenv::freshDir("xml") / "ART_3.3db";
    const auto r = Import(kFile, file, {"Verdana", 11, false, false, false});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.written, 3u);
    auto ds = rows(file);
    ASSERT_EQ(ds.recordCount(), 3u);
    EXPECT_EQ(ds.fieldByName("ARTNR1").asString(), "4711");
    EXPECT_EQ(ds.fieldByName("SUCHTXT").asString(), "Dispersion weiss");
    EXPECT_EQ(richtext::rtfToPlainText(ds.fieldByName("ARTTXT").asString()), "Innen matt gut deckend");
    EXPECT_NE(ds.fieldByName("ARTTXT").asString().find("Verdana"), std::string::npos);
    EXPECT_EQ(ds.fieldByName("MEH1").asString(), "Stk");
    EXPECT_DOUBLE_EQ(ds.fieldByName("VK1").asFloat(), 12.5);
    EXPECT_EQ(ds.fieldByName("TYP").asInteger(), 2);
    EXPECT_EQ(ds.fieldByName("VERBAND").asInteger(), 0);
    EXPECT_EQ(ds.fieldByName("WAEHRUNG").asString(), "Fr.");
    ds.next();   // the surcharge: only what came after the first write
    EXPECT_EQ(ds.fieldByName("ARTNR1").asString(), "");
    EXPECT_DOUBLE_EQ(ds.fieldByName("VK1").asFloat(), 2.3);
    EXPECT_EQ(ds.fieldByName("MEH1").asString(), "");
    ds.next();   // a price behind a child element is not taken; no short text takes 80 characters of the long one
    EXPECT_EQ(ds.fieldByName("ARTNR1").asString(), "4712");
    EXPECT_DOUBLE_EQ(ds.fieldByName("VK1").asFloat(), 0);
    EXPECT_EQ(ds.fieldByName("SUCHTXT").asString().size(), 82u);   // 80 characters, "ü" twice of two bytes
    // The same file again leaves the catalogue as it is.
    ASSERT_TRUE(Import(kFile, file, {}).ok);
    EXPECT_EQ(rows(file).recordCount(), 3u);
}

TEST(SupplierXml, BrokenOrHostileFilesImportNothing) {
    const fs::path dir = testenv::freshDir("xml");
    testenv::writeFile(dir / "secret.txt", "geheim");
    struct Case { const char* what; std::string xml; int line; };
    const std::vector<Case> cases = {
        {"cut off", "<Katalog>\n<Artikel Nr=\"1\"><Preis_Pos>5</Preis_Pos>\n<Artikel Nr=\"2\"><Preis_Pos>6", 3},
        {"bad tag", "<Katalog>\n<Artikel Nr=\"1\"><Preis_Pos>5</Preis_Pos></Artikel>\n</Kat>\n", 3},
        {"entity", "<!DOCTYPE K [<!ENTITY x SYSTEM \"file://" + (dir / "secret.txt").string() +
                       "\">]>\n<K><Artikel Nr=\"1\"><Art_Txt_Kurz>&x;</Art_Txt_Kurz><Preis_Pos>1</Preis_Pos></Artikel></K>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir / (std::string("ART_") + c.what + ".3db");
        const auto r = Import(c.xml, file, {});
        if (c.line) {
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.textKey, "T_IMP01");
            EXPECT_EQ(r.line, c.line) << r.error;
            EXPECT_FALSE(fs::exists(file));
        } else {
            // The entity is not loaded: the article comes in without the file's content.
            if (r.ok) {
                auto ds = rows(file);
                ASSERT_EQ(ds.recordCount(), 1u);
                EXPECT_EQ(ds.fieldByName("SUCHTXT").asString().find("geheim"), std::string::npos);
            }
        }
    }
}

// The file's prices are xs:decimal: a sign, digits and one "." at most, blanks around. Any other form
// is refused by its line with the article's number and the price as the file has it, and that
// article is not written: the catalogue keeps what it had for it.
TEST(SupplierXml, PricesInTheirOwnFormAreReadOthersRefusedByLine) {
    const struct Case {
        std::string price;
        double read;   // NAN: refused
    } cases[] = {
        {"12.50", 12.5},   {" 7 ", 7},          {"-3.5", -3.5},       {"+0.75", 0.75},     {".5", 0.5},
        {"7.", 7},         {"", 0},             {"1'250.05", NAN},    {"12,50", NAN},      {"1.250,05", NAN},
        {"1,250.05", NAN}, {"1e3", NAN},        {"NaN", NAN},         {"INF", NAN},        {"0x10", NAN},
        {"1.2.3", NAN},    {"- 5", NAN},        {"12.50 CHF", NAN},
    };
    std::string xml = "<?xml version=\"1.0\"?>\n<Katalog>\n";
    for (std::size_t i = 0; i < std::size(cases); ++i)
        xml += "<Artikel Nr=\"" + std::to_string(100 + i) + "\">\n<Preis_Pos>" + cases[i].price + "</Preis_Pos>\n</Artikel>\n";
    // A surcharge's price is read in the same form.
    xml += "<Artikel Nr=\"900\">\n<AFZ_Nr Nr=\"1\" Preis=\"2,30\" Txt=\"Zuschlag\"></AFZ_Nr>\n</Artikel>\n</Katalog>\n";
    const fs::path file = testenv::freshDir("xml") / "ART_5.3db";
    {
        // An article the catalogue had: a refused price leaves it as it was.
        ASSERT_TRUE(Import("<K><Artikel Nr=\"107\"><Preis_Pos>99.00</Preis_Pos></Artikel></K>", file, {}).ok);
    }
    const auto r = Import(xml, file, {});
    ASSERT_TRUE(r.ok) << r.error;
    std::map<std::string, double> stored;
    for (auto ds = rows(file); !ds.eof(); ds.next()) stored[ds.fieldByName("ARTNR1").asString()] = ds.fieldByName("VK1").asFloat();
    std::vector<Refusal> expected;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string nr = std::to_string(100 + i);
        SCOPED_TRACE(nr + " \"" + c.price + "\"");
        if (std::isnan(c.read)) {
            expected.push_back({4 + 3 * int(i), nr, c.price});
            EXPECT_EQ(stored.count(nr), nr == "107" ? 1u : 0u);
        } else {
            ASSERT_EQ(stored.count(nr), 1u);
            EXPECT_DOUBLE_EQ(stored[nr], c.read);
        }
    }
    EXPECT_DOUBLE_EQ(stored["107"], 99.0);
    expected.push_back({4 + 3 * int(std::size(cases)), "900", "2,30 "});
    ASSERT_EQ(r.refused.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(r.refused[i].article, expected[i].article);
        EXPECT_EQ(r.refused[i].price, expected[i].price);
        EXPECT_EQ(r.refused[i].line, expected[i].line) << expected[i].article;
    }
    EXPECT_EQ(r.written, std::size(cases) + 1 - expected.size());
}
