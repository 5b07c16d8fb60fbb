// The header blocks of the offer and invoice layout at the places the print data give them: with
// the designer's names on a new tenant, and as a print of three address blocks with their titles
// declares them; no block is printed over another.
#include "DokDruckTenant.h"

#include "platform/report/LayoutDesigner.h"
#include "platform/report/ReportEngine.h"
#include "printing/DokDruckSeite.h"
#include "printing/DokDruckVariablen.h"
#include "TestShots.h"

#include <QImage>

namespace {

std::filesystem::path listen() { return testenv::fixture("../../resources/Listen"); }

struct Box {
    double top = 1e9, bottom = -1, left = 1e9, right = -1;
    bool empty() const { return bottom < 0; }
};

// The box of the drawn texts that read one of `texts`.
Box boxOf(const report::Page& p, std::initializer_list<std::string> texts) {
    Box b;
    for (const auto& d : p.items) {
        if (d.kind != report::DrawItem::Kind::Text) continue;
        for (const std::string& t : texts)
            if (d.text == t) {
                b.top = std::min(b.top, d.y - d.font.size * 0.3528 * 0.9);
                b.bottom = std::max(b.bottom, d.y);
                b.left = std::min(b.left, d.x);
                b.right = std::max(b.right, d.x + d.w);
            }
    }
    return b;
}

bool overlap(const Box& a, const Box& b) {
    return !a.empty() && !b.empty() && a.top < b.bottom && b.top < a.bottom && a.left < b.right && b.left < a.right;
}

class DevisMuster : public DokDruckTenant {};

TEST_F(DevisMuster, TheDesignersFirstPageOnANewTenantHasNoBlockOverAnother) {
    DokDruckSchalter s;
    s.DruckWaehrung = "CHF";
    report::ReportEngine e;
    for (const char* layout : {"Devis.lst", "Devis_Quer.lst"}) {
        SCOPED_TRACE(layout);
        e.defineVariableStart();
        Devis_DefineVariablen(e, s);
        Devis_DefinePositionen(e, s);
        Devis_DefineSeite(e, s);
        report::Layout l;
        std::string error;
        ASSERT_TRUE(report::loadLayout(listen() / layout, l, error)) << error;
        const report::Page page = e.sample(l, 1);
        const Box c = boxOf(page, {"Adr C"}), d = boxOf(page, {"Adr D"}), a = boxOf(page, {"Adr A"}),
                  b = boxOf(page, {"Adr B"}), date = boxOf(page, {"Ort, Datum"}), vat = boxOf(page, {"Mwst-Nr."}),
                  title = boxOf(page, {"Titel 123456"});
        ASSERT_FALSE(c.empty());
        ASSERT_FALSE(date.empty());
        // C under A and D under B, at the top the declarations give them (100).
        EXPECT_GT(c.top, a.bottom);
        EXPECT_GT(d.top, b.bottom);
        EXPECT_NEAR(c.top, 100, 1.5);
        EXPECT_NEAR(d.top, 100, 1.5);
        const std::pair<const char*, Box> blocks[] = {{"A", a}, {"B", b}, {"C", c}, {"D", d},
                                                      {"date", date}, {"VAT", vat}, {"title", title}};
        for (size_t i = 0; i < std::size(blocks); ++i)
            for (size_t j = i + 1; j < std::size(blocks); ++j)
                EXPECT_FALSE(overlap(blocks[i].second, blocks[j].second)) << blocks[i].first << " over " << blocks[j].first;
    }
    // As a print of three blocks with their titles declares them: C and D at 100 under A and B,
    // the VAT number, place and date at 140, the title at 155 (nothing moved up).
    const std::pair<const char*, const char*> print[] = {
        {"vAdrA", "Frau\rAnna Meier\rSeestrasse 12\r8002 Zürich"}, {"vAdrATitel", "Rechnungsadresse"},
        {"vAdrB", "Maler Muster GmbH\rFarbweg 3\r3000 Bern"},         {"vAdrBTitel", "Absender"},
        {"vAdrC", "Verwaltung Immo AG\rz.H. Herr Beat Keller\rBahnhofstrasse 1\rPostfach\r8001 Zürich"},
        {"vAdrCTitel", "Geht an"}, {"vAdrD", "Herr\rPeter Muster\rSeeweg 2\r8003 Zürich"}, {"vAdrDTitel", "zK"},
        {"iMwstS1PosY", "140"}, {"iOrtDatS1PosY", "140"}, {"iTitelS1PosY", "155"}};
    for (const auto& [name, value] : print)
        e.defineVariable(name, value, name[0] == 'i' ? report::kTypeNumber : report::kTypeText);
    report::Layout l;
    std::string error;
    ASSERT_TRUE(report::loadLayout(listen() / "Devis.lst", l, error)) << error;
    const report::Page page = e.sample(l, 1);
    const std::pair<const char*, Box> blocks[] = {
        {"A", boxOf(page, {"Frau", "Anna Meier", "Seestrasse 12", "8002 Zürich"})},
        {"A title", boxOf(page, {"Rechnungsadresse"})},
        {"B", boxOf(page, {"Maler Muster GmbH", "Farbweg 3", "3000 Bern"})},
        {"B title", boxOf(page, {"Absender"})},
        {"C", boxOf(page, {"Verwaltung Immo AG", "z.H. Herr Beat Keller", "Bahnhofstrasse 1", "Postfach", "8001 Zürich"})},
        {"C title", boxOf(page, {"Geht an"})},
        {"D", boxOf(page, {"Herr", "Peter Muster", "Seeweg 2", "8003 Zürich"})},
        {"D title", boxOf(page, {"zK"})},
        {"date", boxOf(page, {"Ort, Datum"})},
        {"VAT", boxOf(page, {"Mwst-Nr."})},
        {"title", boxOf(page, {"Titel 123456"})}};
    for (const auto& [name, box] : blocks) EXPECT_FALSE(box.empty()) << name;
    for (size_t i = 0; i < std::size(blocks); ++i)
        for (size_t j = i + 1; j < std::size(blocks); ++j)
            EXPECT_FALSE(overlap(blocks[i].second, blocks[j].second)) << blocks[i].first << " over " << blocks[j].first;
    EXPECT_FALSE(boxOf(page, {"8001 Zürich"}).empty()) << "the whole address of C";
    EXPECT_LT(blocks[5].second.bottom, blocks[4].second.top + 1) << "the title above its block";

    report::LayoutDesigner designer(e, listen() / "Devis.lst");
    ASSERT_TRUE(designer.loaded()) << designer.lastError();
    designer.resize(1100, 1300);
    designer.show();
    designer.grab().save(testenv::shot("printpage2", "designer-devis.png"));
}

}  // namespace
