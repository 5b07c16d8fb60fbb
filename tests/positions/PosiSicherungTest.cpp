// Snapshots of the working database: numbering, pruning and putting the newest back.
#include "PosiTenant.h"

#include <fstream>

#include "foundation/JoxAppData.h"
#include "positions/PicGroesse.h"
#include "positions/PosiSicherung.h"

namespace {
using namespace posi;
namespace fs = std::filesystem;

class PosiSicherung : public PosiTenant {
protected:
    std::string settings() const override { return keep.empty() ? "" : "[Allgemein]\r\nDebugAnz3DB=" + keep + "\r\n"; }
    fs::path ordner() const { return t.data / "Dokumente" / "Proj" / "Doc1"; }
    void put(const std::string& name, const std::string& text = "x") { std::ofstream(ordner() / name) << text; }
    std::vector<std::string> snapshots() const { return DokWerte_Sicherungen(ordner()); }
    std::string keep;
};

std::vector<std::string> names(int from, int to) {
    std::vector<std::string> v;
    char b[32];
    for (int i = from; i <= to; ++i) {
        std::snprintf(b, sizeof b, "DokWerte.3db_%06d", i);
        v.push_back(b);
    }
    return v;
}

TEST_F(PosiSicherung, NextNumberAndOldestPruned) {
    insert(mk([](Row& r) { r.pkey = 101; r.posnr = "1"; r.text = "eins"; r.meh = "m"; }));
    for (const auto& n : names(1, 7)) put(n);
    EXPECT_EQ(DokWerte_Sicherung_anlegen(e.doc), "DokWerte.3db_000008");
    EXPECT_EQ(snapshots(), names(3, 8));
    EXPECT_EQ(fs::file_size(ordner() / "DokWerte.3db_000008"), fs::file_size(ordner() / "DokWerte.3db"));
}

class PosiSicherungKeine : public PosiSicherung {
protected:
    PosiSicherungKeine() { keep = "0"; }
};

TEST_F(PosiSicherungKeine, KeepZeroLeavesOnlyTheNewOne) {
    insert(mk([](Row& r) { r.pkey = 101; r.posnr = "1"; r.text = "eins"; r.meh = "m"; }));
    for (const auto& n : names(1, 3)) put(n);
    put("DokWerte.3db_abc");  // unreadable number: sorts last and counts as 0
    EXPECT_EQ(DokWerte_Sicherung_anlegen(e.doc), "DokWerte.3db_000001");
    EXPECT_EQ(snapshots(), names(1, 1));
}

TEST_F(PosiSicherung, RestorePutsTheNewestBackAndReloads) {
    insert(mk([](Row& r) { r.pkey = 101; r.posnr = "alt"; r.text = "eins"; r.meh = "m"; }));
    ASSERT_EQ(DokWerte_Sicherung_anlegen(e.doc), "DokWerte.3db_000001");
    exec("UPDATE JoxPosi SET POSNR = 'kaputt'");
    ASSERT_TRUE(DokWerte_Sicherung_laden(e));
    EXPECT_EQ(e.grid.cell(cPosNr, 1), "alt");
    EXPECT_EQ(stored("POSNR").at(101), "alt");
    EXPECT_TRUE(fs::exists(ordner() / "DokWerte.3db_000001"));  // the snapshot stays
}

TEST_F(PosiSicherung, RestoreWithoutSnapshotChangesNothing) {
    insert(mk([](Row& r) { r.pkey = 101; r.posnr = "jetzt"; r.text = "eins"; r.meh = "m"; }));
    EXPECT_FALSE(DokWerte_Sicherung_laden(e));
    EXPECT_EQ(stored("POSNR").at(101), "jetzt");
}

// The picture size dialog's arithmetic (the height follows the width).
TEST_F(PosiSicherung, PictureSizeFollowsWidth) {
    JoxAppData().WriteInteger("PosPictures", "Width", true, 60);
    PicGroesse p(150, 100);
    p.aktivieren();
    EXPECT_EQ(p.maxBreite, 82);
    EXPECT_EQ(p.maxHoehe, 54);
    EXPECT_EQ(p.breite, 60);
    EXPECT_EQ(p.hoehe, 40);
    p.Breite_geaendert(p.breite - 1);
    EXPECT_EQ(p.breite, 59);
    EXPECT_EQ(p.hoehe, 39);
    p.zurueck();
    EXPECT_EQ(p.iPicBreite, 150);
    EXPECT_EQ(p.iPicHoehe, 100);
    p.ok();
    EXPECT_EQ(p.iPicBreite, 59);
    EXPECT_EQ(p.iPicHoehe, 39);
    EXPECT_EQ(JoxAppData().ReadInteger("PosPictures", "Width", 0), 59);

    PicGroesse q(40, 20);
    q.aktivieren();
    EXPECT_EQ(q.breite, 59);
    EXPECT_EQ(q.hoehe, 29);
    PicGroesse h0(30, 0);  // a height of 0 counts as 1
    h0.aktivieren();
    EXPECT_FLOAT_EQ(h0.verhaeltnis, 30);
    PicGroesse w0(0, 20);  // no width: no proportions
    w0.aktivieren();
    EXPECT_FLOAT_EQ(w0.verhaeltnis, 1);
}

}  // namespace
