// Copying a document: the copy's index row, its files and its reset header row.
#include "DokuIndexTenant.h"
#include "documents/OpenDocument.h"

#include "documents/DokuCopy.h"
#include "documents/Services.h"
#include "platform/os/NumberText.h"

namespace fs = std::filesystem;

namespace {

class DokuCopy : public DokuIndexTenant {
protected:
    void SetUp() override {
        DokuIndexTenant::SetUp();
        Dokument().aKBezOrdner = "Ziel";
        Dokument().aAliasOrdner = "8";
        Kopierordner().CopySourceFolder = "Quelle";
        Kopierordner().CopyTargetFolder = "Ziel";
        fs::create_directories(data / "Dokumente" / "Ziel");
    }
    // A source document with a header row and measurements (and work reports when asked).
    void sourceDocument(const std::string& alias, bool reports) {
        const fs::path dir = data / "Dokumente" / "Quelle" / alias;
        fs::create_directories(dir);
        db::Connection c;
        ASSERT_TRUE(c.open(dir / "DokWerte.3db", db::OpenMode::CreateIfMissing));
        ASSERT_TRUE(c.exec(TpSQLitefrm::CreateTableSql(21)));
        ASSERT_TRUE(c.exec("INSERT INTO JoxBasis (PKEY, ERFD, FDAT, STAT, FNUM, NETT) "
                           "VALUES ('B01', '01.01.2020', '02.01.2020', 2, 'RE-1', 500)"));
        ASSERT_TRUE(c.exec("CREATE TABLE JoxAusmass (A TEXT)"));
        ASSERT_TRUE(c.exec("INSERT INTO JoxAusmass VALUES ('m')"));
        if (reports) testenv::writeFile(dir / "Rapporte" / "sub" / "r1.txt", "report");
    }
    db::DataSet header(const std::string& alias, const std::string& sql) {
        db::Connection c;
        EXPECT_TRUE(c.open(data / "Dokumente" / "Ziel" / alias / "DokWerte.3db"));
        return c.select(sql);
    }
};

TEST_F(DokuCopy, IndexRowTakesStatusOrResetsPaymentData) {
    const struct {
        int status;
        const char* payment;
        double netto;
    } cases[] = {{0, "1900.01.01", 0}, {2, "2024.01.31", 300}};
    int n = 0;
    for (const auto& c : cases) {
        const std::string alias = std::to_string(++n);
        ASSERT_TRUE(Doku_insert_Copy("K" + alias, "Kopie", alias, 1000, 300, 5, 6, "Ziel", "Rechnung", c.status,
                                     "2024.01.15", 0, "RE-9", "K1", "2024.01.31"));
        EXPECT_EQ(Dokument().aKBezDoku, "K" + alias);
    }
    const auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].at("DK_BEZDAT"), cases[i].payment);
        EXPECT_EQ(os::parseNumber(r[i].at("DK_NETTO")), cases[i].netto);
        EXPECT_EQ(r[i].at("DK_GRUPPE"), "Ziel");
        EXPECT_EQ(r[i].at("DK_ALIASINT"), "8");
        EXPECT_EQ(r[i].at("DK_ERFDAT"), dokuindex::TodayIndexDate());
        EXPECT_EQ(r[i].at("DK_PFAD"), "Ziel");
        EXPECT_EQ(os::parseNumber(r[i].at("DK_NETTO2")), 6.0);
    }
}

TEST_F(DokuCopy, NoOpenProjectShowsNoticeAndWritesNothing) {
    Dokument().aKBezOrdner = "";
    EXPECT_FALSE(Doku_insert_Copy("K", "x", "1", 0, 0, 0, 0, "", "", 0, "", 0, "", "", ""));
    EXPECT_EQ(shown(), std::vector<std::string>{"N1643."});
    EXPECT_TRUE(rows().empty());
}

TEST_F(DokuCopy, CloudSendsOneChangeAfterTheLocalInsert) {
    cloud();
    ASSERT_TRUE(Doku_insert_Copy("K", "x", "1", 0, 300, 0, 0, "", "", 0, "", 0, "", "", "2024.01.31"));
    ASSERT_EQ(changes().size(), 1u);
    EXPECT_NE(changes()[0].statement.find("'1900.01.01'"), std::string::npos);
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(DokuCopy, FilesAndHeaderRowByStatusAndDateChoice) {
    const struct {
        int status;
        bool dateToday;
        const char* stat;
        bool fdatToday;
        bool nettKept;
    } cases[] = {
        {0, true, "0", true, false},
        {0, false, "0", false, false},
        {3, true, "3", true, true},
        {3, false, "3", false, true},
    };
    sourceDocument("100", false);
    int n = 0;
    for (const auto& c : cases) {
        const std::string target = std::to_string(200 + ++n);
        SCOPED_TRACE(target);
        Dokument().SchlusstextGeaendert = 1;
        EXPECT_TRUE(Doku_copy_Files("100", target, c.dateToday, true, c.status));
        EXPECT_FALSE(Dokument().SchlusstextGeaendert);
        db::DataSet h = header(target, "SELECT ERFD, FDAT, STAT, FNUM, NETT FROM JoxBasis WHERE PKEY = 'B01'");
        ASSERT_EQ(h.recordCount(), 1u);
        EXPECT_EQ(h.fieldByName("ERFD").asString(), dokuindex::TodayHeaderDate());
        EXPECT_EQ(h.fieldByName("FDAT").asString(), c.fdatToday ? dokuindex::TodayHeaderDate() : "02.01.2020");
        EXPECT_EQ(h.fieldByName("STAT").asString(), c.stat);
        EXPECT_EQ(h.fieldByName("FNUM").asString(), "");
        EXPECT_EQ(h.fieldByName("NETT").asString(), c.nettKept ? "500" : "");
        EXPECT_EQ(header(target, "SELECT * FROM JoxAusmass").recordCount(), 1u);  // measurements kept
        EXPECT_FALSE(fs::exists(data / "Dokumente" / "Ziel" / target / "Rapporte"));
    }
}

TEST_F(DokuCopy, WorkReportsTravelAndMeasurementsCanBeDropped) {
    sourceDocument("100", true);
    Dokument().RegieModus = true;
    EXPECT_TRUE(Doku_copy_Files("100", "300", false, false, 0));
    EXPECT_EQ(testenv::readFile(data / "Dokumente" / "Ziel" / "300" / "Rapporte" / "sub" / "r1.txt"), "report");
    EXPECT_EQ(header("300", "SELECT * FROM JoxAusmass").recordCount(), 0u);
    db::Connection src;
    ASSERT_TRUE(src.open(data / "Dokumente" / "Quelle" / "100" / "DokWerte.3db"));
    EXPECT_EQ(src.select("SELECT * FROM JoxAusmass").recordCount(), 1u);  // the source is untouched
}

// The work reports are copied file by file beside and renamed: a link in the source's folder is not
// taken, and a link lying in wait at a target name is replaced, the file it points at untouched.
TEST_F(DokuCopy, LinksAmongTheWorkReportsAreNeitherTakenNorFollowed) {
    sourceDocument("100", true);
    Dokument().RegieModus = true;
    const fs::path outside = testenv::freshDir("outside");
    testenv::writeFile(outside / "geheim.txt", "secret");
    testenv::writeFile(outside / "opfer.txt", "victim");
    fs::create_directory_symlink(outside, data / "Dokumente" / "Quelle" / "100" / "Rapporte" / "fremd");
    fs::create_symlink(outside / "geheim.txt", data / "Dokumente" / "Quelle" / "100" / "Rapporte" / "geheim.txt");
    const fs::path reports = data / "Dokumente" / "Ziel" / "300" / "Rapporte";
    fs::create_directories(reports / "sub");
    fs::create_symlink(outside / "opfer.txt", reports / "sub" / "r1.txt");
    EXPECT_TRUE(Doku_copy_Files("100", "300", false, false, 0));
    EXPECT_FALSE(fs::is_symlink(reports / "sub" / "r1.txt"));
    EXPECT_EQ(testenv::readFile(reports / "sub" / "r1.txt"), "report");
    EXPECT_EQ(testenv::readFile(outside / "opfer.txt"), "victim");
    EXPECT_FALSE(fs::exists(fs::symlink_status(reports / "geheim.txt")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(reports / "fremd")));
}

TEST_F(DokuCopy, NamesThatWouldLeaveTheDocumentsFolderCopyNothing) {
    sourceDocument("100", false);
    Kopierordner().CopyTargetFolder = "..";
    EXPECT_FALSE(Doku_copy_Files("100", "400", false, true, 0));
    Kopierordner().CopyTargetFolder = "Ziel";
    EXPECT_FALSE(Doku_copy_Files("999", "401", false, true, 0));  // no source: no working database
    EXPECT_FALSE(fs::exists(data / "Dokumente" / "Ziel" / "401" / "DokWerte.3db"));
    EXPECT_FALSE(fs::exists(data / "400"));
}

TEST_F(DokuCopy, ReadIndexFillsValuesOrKeepsTheCallers) {
    ASSERT_TRUE(Doku_insert_Copy("K", "x", "77", 10, 20, 30, 40, "p", "Offerte", 4, "2024.01.15", 2, "F1", "K9",
                                 "2024.02.02"));
    DokuIndexValues v;
    Doku_read_Index("77", v);
    EXPECT_EQ(v.brutto, 10);
    EXPECT_EQ(v.netto, 20);
    EXPECT_EQ(v.status, 4);
    EXPECT_EQ(v.sitrechnung, 2);
    EXPECT_EQ(v.dokutyp, "Offerte");
    EXPECT_EQ(v.bezdat, "2024.02.02");
    EXPECT_EQ(v.gruppe, "Ziel");
    DokuIndexValues keep;
    keep.faknr = "mine";
    Doku_read_Index("78", keep);
    EXPECT_EQ(keep.faknr, "mine");
}

}  // namespace
