// Mass deletion: which documents are listed for a year, which folder a document owns, and that a
// confirmed deletion removes exactly the marked documents' index rows and folders.
#include "PickerTenant.h"
#include "documents/OpenDocument.h"

#include "documents/MassDel.h"
#include "documents/TpFrmMassDel.h"
#include "platform/widgets/StringGrid.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// Dates are stored as text with the year first, so comparing them as text gives the order of the
// days. Anything that is not a year, such as "20'4", gives the widest range and never gets into
// the dates.
TEST(MassDelRange, AYearCoversItsDaysAndNoYearCoversAll) {
    const struct {
        const char* year;
        const char* from;
        const char* to;
    } cases[] = {
        {"2024", "2024.01.01", "2024.12.31"},
        {"", "1800.01.01", "2999.12.31"},
        {"20'4", "1800.01.01", "2999.12.31"},
    };
    for (const auto& c : cases) EXPECT_EQ(massdel::DateRange(c.year), std::make_pair(std::string(c.from), std::string(c.to)));
}

// The project name is made safe by replacement, "A/B" to "A_B", but an alias is never altered: if
// it is empty, ".." or contains a backslash, there is no folder. An empty or dots-only project is
// refused as well, since the result would not lie one folder below the project and a deletion
// would hit too much.
TEST_F(PickerTenant, DocumentFolderIsOneFolderBelowTheSafeProjectName) {
    const std::string d = "c:\\Daten\\Firma";
    const struct {
        const char* project;
        const char* alias;
        const char* folder;  // nullptr: refused
    } cases[] = {
        {"Bau 1", "DOK_1", "c:\\Daten\\Firma\\Dokumente\\Bau 1\\DOK_1"},
        {"A/B", "X", "c:\\Daten\\Firma\\Dokumente\\A_B\\X"},
        {"Bau", "", nullptr},
        {"", "X", nullptr},
        {"Bau", "..", nullptr},
        {"Bau", "a\\b", nullptr},
        {"...", "X", nullptr},  // the safe name of "..." is ".."
    };
    for (const auto& c : cases) {
        const auto got = massdel::DocumentFolder(d, c.project, c.alias);
        if (c.folder) {
            ASSERT_TRUE(got.has_value()) << c.project << " " << c.alias;
            EXPECT_EQ(*got, c.folder);
        } else {
            EXPECT_FALSE(got.has_value()) << c.project << " " << c.alias;
        }
    }
}

class MassDel : public PickerTenant {
protected:
    void SetUp() override {
        PickerTenant::SetUp();
        // The rows are chosen as near misses. "PX1" and "DX1" would match "P_1" and "D_1" if the
        // underscore worked as an SQL wildcard, "p_1" differs only in case, D_1 and D_2 lie on the
        // last and first day of 2024, and D_4 has no date.
        addDocs({{"D_1", "Bau", "P_1", "1", "eins", "2024.12.31"},
                 {"D_2", "Bau", "p_1", "2", "zwei", "2024.01.01"},
                 {"D_3", "Bau", "P_1", "3", "drei", "2025.01.01"},
                 {"D_4", "Bau", "P_1", "4", "ohne Datum", ""},
                 {"DX1", "Andere", "PX1", "5", "fremd", "2024.05.05"}});
        // DX1 also gets a folder under "Bau", though its index row belongs to "Andere"; it shows
        // whether a deletion in "Bau" takes more than it should.
        for (const char* f : {"Bau/D_1", "Bau/D_2", "Bau/D_3", "Bau/DX1", "Andere/DX1"})
            testenv::writeFile(docs() / f / "DokWerte.3db", "x");
        // The window is given only the year; the project comes from the open document's fields.
        Dokument().aKBezOrdner = "Bau";
        Dokument().aAliasOrdner = "P_1";
    }
    fs::path docs() const { return data / "Dokumente"; }
    static std::vector<std::string> listed(const std::vector<massdel::Row>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(r.aliasDoku);
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Both ends of the year count, so D_2 and D_1 are listed and D_3, one day later, is not. Even
// without a year D_4 stays out, because its empty date sorts before "1800.01.01". The "%" in the
// last call is taken literally.
TEST_F(MassDel, TheListHoldsTheProjectsDocumentsWithAnInvoiceDateInTheYear) {
    EXPECT_EQ(listed(massdel::List("P_1", "2024")), (std::vector<std::string>{"D_1", "D_2"}));
    EXPECT_EQ(listed(massdel::List("P_1", "")), (std::vector<std::string>{"D_1", "D_2", "D_3"}));
    EXPECT_EQ(listed(massdel::List("P%", "")), std::vector<std::string>{});
}

TEST_F(MassDel, MarkingAllAndConfirmingDeletesExactlyTheListedDocuments) {
    modal->answerMessages(JoxMessage::kYes);
    TpFrmMassDel w(nullptr, "2024");
    w.FormActivate();
    // One header row and the two documents of 2024.
    ASSERT_EQ(w.pAdvSGMassDel->rowCount(), 3);
    w.pBBmarkierenClick();
    w.pBBokClick();
    EXPECT_EQ(texts(), (std::vector<std::string>{"Q393?", "N1107."}));
    EXPECT_EQ(sets->sets()[0], 767);  // "no" preselected
    // 'X' sorts before '_', hence DX1 comes first. D_3 and D_4 belong to the same project but were
    // not in the list, so marking all does not reach them.
    EXPECT_EQ(aliases(), (std::vector<std::string>{"DX1", "D_3", "D_4"}));
    EXPECT_FALSE(fs::exists(docs() / "Bau" / "D_1"));
    EXPECT_FALSE(fs::exists(docs() / "Bau" / "D_2"));
    for (const char* kept : {"Bau/D_3", "Bau/DX1", "Andere/DX1"}) EXPECT_TRUE(fs::exists(docs() / kept)) << kept;
}

// The first window is answered no with every row marked, and all five index rows remain. The
// second is answered yes with a single row selected.
TEST_F(MassDel, OnlyMarkedRowsGoAndNoKeepsEverything) {
    {
        modal->answerMessages(JoxMessage::kNo);
        TpFrmMassDel w(nullptr, "");
        w.FormActivate();
        w.pBBmarkierenClick();
        w.pBBokClick();
        EXPECT_EQ(texts(), std::vector<std::string>{"Q393?"});
        EXPECT_EQ(aliases().size(), 5u);
    }
    clearShown();
    modal->answerMessages(JoxMessage::kYes);
    TpFrmMassDel w(nullptr, "");
    w.FormActivate();
    // The row is looked up by the alias in column 4, so the test does not depend on the list's
    // order. Row 0 is the header and therefore serves as "not found".
    int row = 0;
    for (int r = 1; r < w.pAdvSGMassDel->rowCount(); ++r)
        if (w.pAdvSGMassDel->cell(4, r) == "D_2") row = r;
    ASSERT_GT(row, 0);
    w.pAdvSGMassDel->selectRow(row);
    w.pBBokClick();
    // A deleted document's row stays in the grid and is marked with "---", so the row number found
    // above is still valid here.
    EXPECT_EQ(w.pAdvSGMassDel->cell(1, row), "---");
    EXPECT_EQ(aliases(), (std::vector<std::string>{"DX1", "D_1", "D_3", "D_4"}));
    EXPECT_FALSE(fs::exists(docs() / "Bau" / "D_2"));
    EXPECT_TRUE(fs::exists(docs() / "Bau" / "D_1"));
}

TEST_F(MassDel, AnEmptyListAsksDeletesNothingAndClosesWithTheNotice) {
    modal->answerMessages(JoxMessage::kYes);
    Dokument().aAliasOrdner = "none";
    TpFrmMassDel w(nullptr, "");
    w.FormActivate();
    // With no documents the grid still has its header and one blank row. Ok must not take that
    // blank row for a document.
    EXPECT_EQ(w.pAdvSGMassDel->rowCount(), 2);
    w.pBBokClick();
    EXPECT_EQ(texts(), (std::vector<std::string>{"Q393?", "N1107."}));
    EXPECT_EQ(aliases().size(), 5u);
}

// By its path the folder lies below Dokumente, but the link leads out of it. DeleteFolder must
// judge the real place, return false and leave the file there.
TEST_F(MassDel, AFolderReachedThroughALinkOutsideDokumenteIsKept) {
    const fs::path outside = root / "elsewhere";
    testenv::writeFile(outside / "D_9" / "keep.txt", "x");
    fs::create_directory_symlink(outside, docs() / "Link");
    EXPECT_FALSE(massdel::DeleteFolder("Link", "D_9"));
    EXPECT_TRUE(fs::exists(outside / "D_9" / "keep.txt"));
    // A missing folder counts as success, so an index row whose folder is already gone can still
    // be deleted.
    EXPECT_TRUE(massdel::DeleteFolder("Bau", "missing"));  // nothing there: nothing to do
}

}  // namespace

namespace {

// Two users each have their own local copy of the index. Anna deletes D_1 in hers, and beat's copy
// follows only when he applies the exchange files. The apostrophe in "O'Bau" has to survive both
// the deletion and the exchange, and DX1 again guards against the underscore acting as a wildcard.
TEST_F(PickerTenant, InCloudModeTheDeletionReachesTheOtherUsersCopy) {
    for (const char* user : {"anna", "beat"}) {
        fs::create_directories(os::toHostPath(std::string("p:\\pOrvelSynch\\") + user + "\\Firma"));
        fs::create_directories(os::toHostPath(std::string("c:\\TempLocalSqlDB\\") + user));
    }
    Tenant().CloudModus = true;
    // Switches the user by rewriting the settings and the local database folder. The connection is
    // closed first, because it could still point to the previous user's copy.
    const auto become = [this](const std::string& user) {
        TpSQLitefrm::CloseDataBase();
        testenv::writeFile(root / "prog" / "Mandanten.ini",
                           "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\nUserAPName=" + user + "\r\n");
        Tenant().CloudDbFolder = "c:\\TempLocalSqlDB\\" + user;
    };
    // Anna comes last and so is the current user when the deletion below runs.
    for (const char* user : {"beat", "anna"}) {
        become(user);
        addDocs({{"D_1", "O'Bau", "P", "1", "eins", "2024.01.01"}, {"DX1", "O'Bau", "P", "2", "zwei", "2024.01.01"}});
    }
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
    EXPECT_TRUE(massdel::DeleteIndexRow("D_1", "O'Bau"));
    TpSQLitefrm::CloseDataBase();
    EXPECT_EQ(aliases(), std::vector<std::string>{"DX1"});

    become("beat");
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
    // One exchange file is applied, the one from anna's deletion; afterwards beat's copy holds the
    // same single row as hers.
    EXPECT_EQ(TpSQLitefrm::ApplyExchangeFiles(14), 1);
    TpSQLitefrm::CloseDataBase();
    EXPECT_EQ(aliases(), std::vector<std::string>{"DX1"});
    Tenant().CloudDbFolder.clear();
}

}  // namespace
