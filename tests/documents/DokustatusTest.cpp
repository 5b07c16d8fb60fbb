// The status texts: defaults, renumbering on save, the look-up and the editor's lock of rows 1-11.
#include "DokuIndexTenant.h"

#include "documents/Dokustatus.h"
#include "platform/widgets/StringGrid.h"

#include <QKeyEvent>

namespace {

using Dokustatus = DokuIndexTenant;

// Load fills in the default texts for its caller, while Dokustatus_Text reads what is stored. That
// is why status 1 is "verrechnet" in the list and still empty in the look-up: showing the defaults
// must not write them.
TEST_F(Dokustatus, EmptyTableShowsDefaultsWithoutStoringThem) {
    const auto texts = dokustatus::Load();
    ASSERT_EQ(texts.size(), 30u);
    EXPECT_EQ(texts[0], "verrechnet");
    EXPECT_EQ(texts[1], "bezahlt");
    EXPECT_EQ(texts[10], "xx-xx");  // a key missing from this tenant's language file
    EXPECT_EQ(texts[11], "");
    EXPECT_EQ(Dokustatus_Text(1), "");
}

// The vector counts from 0 and the statuses from 1, so texts[12] is status 13. Save leaves the
// empty text out and moves the later ones up: "S14" becomes status 13, "S15" becomes 14, and 15
// ends up empty. A document that stores a status number would therefore show another text after
// such a save.
TEST_F(Dokustatus, SaveNumbersTheTextsWithoutGaps) {
    std::vector<std::string> texts(30);
    for (int i = 0; i < 15; ++i) texts[static_cast<std::size_t>(i)] = "S" + std::to_string(i + 1);
    texts[12] = "";  // status 13 emptied
    ASSERT_TRUE(dokustatus::Save(texts));
    EXPECT_EQ(Dokustatus_Text(12), "S12");
    EXPECT_EQ(Dokustatus_Text(13), "S14");
    EXPECT_EQ(Dokustatus_Text(14), "S15");
    EXPECT_EQ(Dokustatus_Text(15), "");
    // Numbers outside 1 to 30 give an empty text, not an error.
    EXPECT_EQ(Dokustatus_Text(0), "");
    EXPECT_EQ(Dokustatus_Text(31), "");
    EXPECT_EQ(dokustatus::Load()[12], "S14");
}

// The list keeps its fixed size of 30 even when the table holds more: of 32 rows the last one
// shown is "T30", and rows 31 and 32 are left out.
TEST_F(Dokustatus, MoreThanThirtyStoredRowsShowTheFirstThirty) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(9, "", ""));
    TpSQLitefrm::CreateTable(9);
    for (int i = 1; i <= 32; ++i)
        ASSERT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO JoxTable VALUES (" + std::to_string(i) + ", 'T" +
                                                   std::to_string(i) + "')"));
    TpSQLitefrm::CloseDataBase();
    const auto texts = dokustatus::Load();
    ASSERT_EQ(texts.size(), 30u);
    EXPECT_EQ(texts[29], "T30");
}

TEST_F(Dokustatus, EditorLocksFixedRowsUntilTheServiceKeyAndOkStoresTheGrid) {
    TpFrmDokustatus form;
    form.FormActivate();
    widgets::StringGrid& g = *form.pAdvSGDokustatus;
    // Row 0 is the header, so a grid row has the same number as its status.
    EXPECT_EQ(g.rowCount(), 31);
    auto canEdit = [&](int row) {
        // The handler answers through the reference. Starting from true proves that it refuses the
        // locked rows itself.
        bool can = true;
        g.onCanEditCell(1, row, can);
        return can;
    };
    EXPECT_FALSE(canEdit(1));
    EXPECT_FALSE(canEdit(11));
    EXPECT_TRUE(canEdit(12));
    int key = dokustatus::kServiceKey;
    g.onKeyDown(key, Qt::NoModifier);
    EXPECT_TRUE(canEdit(1));
    form.FormActivate();  // the lock is back at every activation
    EXPECT_FALSE(canEdit(1));

    EXPECT_FALSE(form.changed());
    g.setCell(1, 12, "eigener Status");
    form.pBBokClick();
    // Ok stores the whole grid, so the default of the locked row 1 is now in the table too.
    EXPECT_EQ(Dokustatus_Text(1), "verrechnet");
    EXPECT_EQ(Dokustatus_Text(12), "eigener Status");
}

TEST_F(Dokustatus, ClosingAfterAnEditAsksAndStoresOnlyOnYes) {
    TpFrmDokustatus form;
    form.FormActivate();
    form.reject();  // no edit: no question
    EXPECT_TRUE(shown().empty());
    form.FormActivate();
    form.pAdvSGDokustatus->setCell(1, 12, "neu");
    form.pAdvSGDokustatus->onEditChange(1, 12, "neu");
    form.reject();  // the presenter answers no
    // Exactly one question is listed, which also shows that the first reject added none. After the
    // answer no, the table is still without status 12.
    EXPECT_EQ(shown(), std::vector<std::string>{"Q141?"});
    EXPECT_EQ(Dokustatus_Text(12), "");
}

}  // namespace
