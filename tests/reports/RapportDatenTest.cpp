/*
 * Checks how work reports are numbered, ordered, copied, renumbered, deleted and moved between two
 * documents. The tests write headers and positions straight into the working databases, call one
 * function of the reports code and compare what is stored as short texts: "5:1" is report 5 in
 * place 1, and "5/2=4" is position 2 of report 5 with quantity 4. Forced failures use a trigger
 * that aborts one statement in the middle of a run, after which both texts must read as before.
 * The fixture's tenant is new for each test, so nothing carries over from one to the next.
 */
#include "RapportTenant.h"

#include "documents/DokuInUse.h"
#include "foundation/JoxAppData.h"

using namespace rapport;

TEST(RapportNummern, ListFormAndReadBack) {
    // Numbers are padded to six digits and grouped, and ohne leaves out the group sign. 999999 is
    // the last that fits; 1234567 simply grows longer. NumberOf must read both forms back.
    struct Case { std::int64_t n; bool ohne; const char* text; } cases[] = {
        {12, false, "000'012"}, {12, true, "000012"}, {1234567, false, "1'234'567"}, {1234567, true, "1234567"},
        {0, false, "000'000"}, {999999, false, "999'999"}};
    // The group sign is the apostrophe whatever the regional thousands separator.
    for (const char* thousands : {"'", ",", "."}) {
        os::setProcessThousandsSeparator(thousands);
        for (const auto& c : cases) {
            EXPECT_EQ(ListForm(c.n, c.ohne), c.text) << thousands;
            EXPECT_EQ(NumberOf(c.text), c.n) << c.text << " " << thousands;
        }
    }
    os::setProcessThousandsSeparator("'");
    EXPECT_EQ(NumberOf(""), 0);
    EXPECT_EQ(NextInternalReportNumber({}), 1);
    // The next number follows the 7; the gap from 4 to 6 is not filled.
    EXPECT_EQ(NextInternalReportNumber({3, 7}), 8);
}

TEST_F(RapportTenant, EmptyDocumentAndCompactedOrder) {
    EXPECT_EQ(CountReportHeaders(doc1), 0);
    EXPECT_EQ(MaxReportOrder(doc1), 0);
    EXPECT_EQ(FirstReportNumber(doc1), 0);
    report(doc1, 9, 7);
    report(doc1, 4, 1);
    report(doc1, 5, 3);
    // The stored places 7, 1 and 3 were given to the reports 9, 4 and 5. Only the places are
    // closed up, the report numbers stay.
    EXPECT_EQ(headers(doc1), "4:1 5:2 9:3");  // 1, 3, 7 become 1, 2, 3 in the same order
    EXPECT_EQ(FirstReportNumber(doc1), 4);
    EXPECT_TRUE(ReportNumberExists(doc1, 5));
    EXPECT_FALSE(ReportNumberExists(doc2, 5));
}

TEST_F(RapportTenant, AbsoluteProposalReadsTheTenantCounter) {
    EXPECT_EQ(NextAbsoluteReportNumber(), 1);
    // The counter is stored in list form, with the apostrophe, and must still be read as 20.
    JoxAppData().WriteString("Regie", "lastRapNr", true, "000'020");
    EXPECT_EQ(NextAbsoluteReportNumber(), 21);
    // A start number of zero counts as 1.
    EXPECT_EQ(FormatStartNumber("0"), "000'001");
}

TEST_F(RapportTenant, CreateCopyChangeDelete) {
    report(doc1, 3, 1, "1.3.2024", "Text drei");
    position(doc1, 1, 3, 2, 10);
    position(doc1, 2, 3, 4, 5);
    // A report number of 0 marks a position that belongs to the document itself. It has the same
    // key 1 as a position of report 3, so a key is unique only together with its report number,
    // and it must outlive all steps below.
    position(doc1, 1, 0, 1, 1);  // the document's own position
    ASSERT_TRUE(CreateReportHeader(doc1, 7, "5.3.2024"));
    // The last argument sets the quantities of the copied positions to 0, hence "8/1=0 8/2=0"; the
    // note is copied with the header.
    ASSERT_TRUE(CopyReportHeader(doc1, 3, 8, "6.3.2024", true));
    EXPECT_EQ(headers(doc1), "3:1 7:2 8:3");
    EXPECT_EQ(LoadHeaders(doc1)[2].hinweis, "Text drei");
    EXPECT_EQ(positions(doc1), "0/1=1 3/1=2 3/2=4 8/1=0 8/2=0");
    // A number taken already is refused and changes nothing.
    EXPECT_FALSE(ChangeReport(doc1, 3, 7, "x"));
    // The report keeps its place 1 under the new number, and its positions are carried along from
    // 3 to 15.
    ASSERT_TRUE(ChangeReport(doc1, 3, 15, "2.3.2024"));
    EXPECT_EQ(headers(doc1), "15:1 7:2 8:3");
    EXPECT_EQ(LoadHeaders(doc1)[0].periode, "2.3.2024");
    EXPECT_EQ(positions(doc1), "0/1=1 8/1=0 8/2=0 15/1=2 15/2=4");
    // Deleting takes the report's positions with it and closes the gap in the order: 7 and 8 move
    // up to places 1 and 2.
    ASSERT_TRUE(DeleteReport(doc1, 15));
    EXPECT_EQ(headers(doc1), "7:1 8:2");
    EXPECT_EQ(positions(doc1), "0/1=1 8/1=0 8/2=0");
}

TEST_F(RapportTenant, RenumberingInListOrder) {
    // The second case is the delicate one: starting at 2, report 1 becomes 2 while an old 2 still
    // exists, and the two must not run together. The third passes from six to seven digits, and
    // the last shows that a start of 0 is taken as 1.
    struct Case { std::vector<std::pair<int, int>> reports; std::int64_t start; const char* after; const char* posi; } cases[] = {
        {{{5, 2}, {3, 5}, {9, 7}}, 1, "1:1 2:2 3:3", "1/1=2 2/1=2 3/1=2"},
        {{{1, 1}, {2, 2}, {3, 3}}, 2, "2:1 3:2 4:3", "2/1=2 3/1=2 4/1=2"},
        {{{1, 1}, {2, 2}, {3, 3}}, 999999, "999999:1 1000000:2 1000001:3", "999999/1=2 1000000/1=2 1000001/1=2"},
        {{{4, 1}}, 0, "1:1", "1/1=2"},
    };
    for (const auto& c : cases) {
        // All cases share one document, so headers and positions of the case before have to go
        // first.
        exec(doc1, "DELETE FROM JoxRapKopf");
        exec(doc1, "DELETE FROM JoxPosi");
        for (const auto& [nr, ifolge] : c.reports) {
            report(doc1, nr, ifolge);
            position(doc1, 1, nr);
        }
        ASSERT_TRUE(RenumberReports(doc1, c.start));
        EXPECT_EQ(headers(doc1), c.after);
        EXPECT_EQ(positions(doc1), c.posi);
    }
}

TEST_F(RapportTenant, RenumberingThatFailsChangesNothing) {
    report(doc1, 5, 1);
    report(doc1, 6, 2);
    position(doc1, 1, 5);
    position(doc1, 1, 6);
    // From 1 on, report 5 becomes 1 and report 6 becomes 2. The trigger aborts the change of a
    // position to number 2, and report 5 has to get its old number back as well.
    exec(doc1, "CREATE TRIGGER nope BEFORE UPDATE ON JoxPosi WHEN NEW.RAPNR = 2 BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_FALSE(RenumberReports(doc1, 1));
    EXPECT_EQ(headers(doc1), "5:1 6:2");
    EXPECT_EQ(positions(doc1), "5/1=2 6/1=2");
}

// The giving document has the reports 5 and 7, the receiving one a 7 of its own with quantity 9.
// Moving 5 is therefore free of conflict, while moving 7 needs another number.
class RapportMove : public RapportTenant {
protected:
    void SetUp() override {
        RapportTenant::SetUp();
        report(doc1, 5, 1, "1.3.2024", "fünf");
        report(doc1, 7, 2, "2.3.2024", "sieben");
        position(doc1, 1, 5, 3);
        position(doc1, 2, 5, 4);
        position(doc1, 1, 7, 5);
        report(doc2, 7, 1);
        position(doc2, 1, 7, 9);
    }
    MoveRequest request(std::vector<std::string> numbers, bool copy) {
        MoveRequest r;
        r.from = doc1;
        r.to = doc2;
        r.numbers = std::move(numbers);
        r.copy = copy;
        return r;
    }
};

TEST_F(RapportMove, CopyKeepsTheGivingDocument) {
    MoveRequest r = request({"000'005"}, true);
    // Only the copies get quantity 0. The copied report is added behind the receiver's own one, as
    // "5:2".
    r.mengenNull = true;
    const MoveResult res = MoveReports(r);
    EXPECT_EQ(res.refusal, MoveRefusal::None);
    EXPECT_EQ(headers(doc2), "7:1 5:2");
    EXPECT_EQ(positions(doc2), "5/1=0 5/2=0 7/1=9");
    EXPECT_EQ(headers(doc1), "5:1 7:2");
    EXPECT_EQ(positions(doc1), "5/1=3 5/2=4 7/1=5");
}

TEST_F(RapportMove, MoveAsksForAFreeNumberUntilOneIsFree) {
    std::vector<std::int64_t> asked;
    MoveRequest r = request({"000'005", "000'007"}, false);
    r.ersatzNummer = [&](std::int64_t conflict) {
        asked.push_back(conflict);
        // Report 5 goes over first. The receiver's own 7 then blocks the second report, the answer
        // 5 is blocked by the report just moved, and 8 is free. The function is called again with
        // the number that was refused, which gives the 7 and the 5 in asked.
        return conflict == 7 ? std::int64_t{5} : std::int64_t{8};  // 5 is taken by the first report of the run
    };
    const MoveResult res = MoveReports(r);
    EXPECT_EQ(res.refusal, MoveRefusal::None);
    EXPECT_EQ(asked, (std::vector<std::int64_t>{7, 5}));
    EXPECT_EQ(headers(doc2), "7:1 5:2 8:3");
    EXPECT_EQ(positions(doc2), "5/1=3 5/2=4 7/1=9 8/1=5");
    EXPECT_EQ(headers(doc1), "");
    EXPECT_EQ(positions(doc1), "");
}

TEST_F(RapportMove, MoveFailingHalfWayLeavesBothDocumentsAsTheyWere) {
    // The receiving file refuses the second report's positions.
    exec(doc2, "CREATE TRIGGER nope BEFORE INSERT ON JoxPosi WHEN NEW.RAPNR = 8 BEGIN SELECT RAISE(ABORT, 'full'); END");
    MoveRequest r = request({"000'005", "000'007"}, false);
    r.ersatzNummer = [](std::int64_t) { return std::int64_t{8}; };
    const MoveResult res = MoveReports(r);
    EXPECT_EQ(res.refusal, MoveRefusal::Failed);
    EXPECT_EQ(res.moved, 0);
    EXPECT_EQ(headers(doc1), "5:1 7:2");
    EXPECT_EQ(positions(doc1), "5/1=3 5/2=4 7/1=5");
    EXPECT_EQ(headers(doc2), "7:1");
    EXPECT_EQ(positions(doc2), "7/1=9");
}

TEST_F(RapportMove, RefusedOntoTheSameDocumentOrOneInUseElsewhere) {
    MoveRequest same = request({"000'005"}, false);
    same.to = doc1;
    EXPECT_EQ(MoveReports(same).refusal, MoveRefusal::SameDocument);

    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
    TpSQLitefrm::CreateTable(14);
    // The index entry of the receiving document carries a lock in another user's name, which is
    // what makes the move refuse.
    ASSERT_TRUE(TpSQLitefrm::connection().exec(
        "INSERT INTO JoxTable (DK_GRUPPE, DK_ALIASDOKU, DK_REGIE, DK_INUSEFROM) VALUES ('Proj', 'Doc2', 1, ?1)",
        {{1, dokuinuse::LockValue("bruno", "01.01.2026 10:00:00")}}));
    TpSQLitefrm::CloseDataBase();
    EXPECT_EQ(MoveReports(request({"000'005"}, false)).refusal, MoveRefusal::InUse);
    EXPECT_EQ(headers(doc1), "5:1 7:2");
    EXPECT_EQ(headers(doc2), "7:1");
}

namespace {

// TOTAL2 of a transferred position stays empty in the receiving document; the other columns go over.
TEST_F(RapportMove, TransferredPositionsLeaveTotal2Empty) {
    // The source gets a value in TOTAL2, so an empty column in the copy cannot come from an empty
    // source.
    exec(doc1, "UPDATE JoxPosi SET TOTAL2 = 77, POSNR = '4.1' WHERE RAPNR = 5");
    const MoveResult res = MoveReports(request({"000'005"}, true));
    ASSERT_EQ(res.refusal, MoveRefusal::None);
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, doc2.ordner, doc2.alias));
    db::DataSet d = TpSQLitefrm::connection().select("SELECT POSNR, TOTAL2 FROM JoxPosi WHERE RAPNR = 5 ORDER BY PKEY");
    TpSQLitefrm::CloseDataBase();
    ASSERT_EQ(d.rows().size(), 2u);
    for (const auto& row : d.rows()) {
        EXPECT_EQ(row[0].toString(), "4.1");
        EXPECT_TRUE(row[1].isNull());
    }
}

}  // namespace
