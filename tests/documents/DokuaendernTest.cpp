// Renaming a document: the checks as typed, the trimmed names in the index row of the alias, the
// working database left alone, and the change text of cloud mode.
#include "DocumentDialogTenant.h"
#include "documents/OpenDocument.h"

#include "documents/DokuaendernLogic.h"
#include "foundation/JoxPCloud.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Fixture with document 222 as the open one. Its names stand in three places that a rename may or
// may not touch: the index row, the JoxBasis row of the working database and the Dokument()
// globals. Row 223 is a neighbour whose names must survive every case.
class RenameDocument : public DocumentDialogTenant {
protected:
    void SetUp() override {
        DocumentDialogTenant::SetUp();
        // The index row carries P-9 while the working database lies under P-1, so an update that
        // also filtered by project would match nothing and leave "Alt|Alter Name" in place.
        exec(14, 14,
             {"INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ, DK_BEZ) VALUES ('222', 'P-9', 'Alt', 'Alter "
              "Name'), ('223', 'P-1', 'Nachbar', 'Bleibt')"});
        fs::create_directories(data / "Dokumente" / "P-1" / "222");
        exec(20, 21, {"INSERT INTO JoxBasis (PKEY, DNUM) VALUES ('B01', 'Alt')"}, "P-1", "222");
        Dokument().aAliasDoku = "222";
        Dokument().aKBezDoku = "Alt";
        Dokument().aBezDoku = "Alter Name";
    }
    // Reduces the result to its outcome and appends each message to notices. Nothing empties that
    // list here, so a test with several cases clears it itself.
    dokuaendern::Outcome rename(const std::string& k, const std::string& b) {
        return dokuaendern::RenameDocument(k, b, [this](const std::string& t) { notices.push_back(t); }).outcome;
    }
    // Joins both names of a row with "|" in alias order, so 222 comes first and 223 second. A
    // short name trimmed to nothing shows as a leading "|".
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const Row& r : rows(14, "SELECT DK_KBEZ, DK_BEZ FROM JoxTable ORDER BY DK_ALIASDOKU"))
            out.push_back(r.at("DK_KBEZ") + "|" + r.at("DK_BEZ"));
        return out;
    }
    std::vector<std::string> notices;
};

TEST_F(RenameDocument, NamesAreCheckedAsTypedAndStoredTrimmed) {
    struct Case {
        const char* kbez;
        const char* bez;
        dokuaendern::Outcome outcome;
        std::vector<std::string> notices;
        const char* stored;
    };
    // The cases run on the same row without a reset. The two refusals come first, so they still
    // find the names from SetUp, and the last case leaves the names that are checked after the
    // loop.
    const Case cases[] = {
        {"", "Neu", dokuaendern::Outcome::EmptyShortName, {"<T_313>"}, "Alt|Alter Name"},
        {"N-1", "", dokuaendern::Outcome::EmptyLongName, {"<T_314>"}, "Alt|Alter Name"},
        {"   ", "Nur Blanks", dokuaendern::Outcome::Renamed, {}, "|Nur Blanks"},  // blanks pass the check
        {"  N-2 ", "  O'Brien AG ", dokuaendern::Outcome::Renamed, {}, "N-2|O'Brien AG"},
    };
    for (const Case& c : cases) {
        notices.clear();
        EXPECT_EQ(rename(c.kbez, c.bez), c.outcome) << c.bez;
        EXPECT_EQ(notices, c.notices) << c.bez;
        // Comparing the complete list catches a wrong stored name and an update that also hits the
        // neighbour.
        EXPECT_EQ(names(), (std::vector<std::string>{c.stored, "Nachbar|Bleibt"})) << c.bez;
    }
    // The globals take the trimmed text too: "  N-2 " was typed, "N-2" is held.
    EXPECT_EQ(Dokument().aKBezDoku, "N-2");
    EXPECT_EQ(Dokument().aBezDoku, "O'Brien AG");
    // The row is found by alias alone (its project here differs from the open one); the working
    // database keeps the old short name.
    EXPECT_EQ(rows(20, "SELECT DNUM FROM JoxBasis", "P-1", "222").at(0).at("DNUM"), "Alt");
    EXPECT_TRUE(changes().empty());
}

TEST_F(RenameDocument, CloudModeSendsTheChangeForAliasAndProject) {
    Tenant().CloudModus = true;
    // With cloud mode on, the index is opened through CloudDbFolder, so the folder has to be set
    // before the rename.
    Tenant().CloudDbFolder = os::toWindowsPath(data / "Stammdaten");
    ASSERT_EQ(rename("N-3", "D'Amico"), dokuaendern::Outcome::Renamed);
    ASSERT_EQ(changes().size(), 1u);
    EXPECT_EQ(changes()[0].first, 14);
    // The text is parsed back instead of compared as a string, so the checks below concern its
    // meaning and not its spacing.
    const auto change = JoxPCloud::ParseChange(changes()[0].second, 14);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->op, CloudChange::Op::Update);
    EXPECT_EQ(change->columns, (std::vector<std::string>{"DK_KBEZ", "DK_BEZ"}));
    // After parsing, the apostrophe stands once, as it was typed.
    EXPECT_EQ(change->values.at(1).text, "D'Amico");
    // An assertion, because the lines below index both conditions. The project sent is P-1, not
    // the P-9 of the index row, so the change text is narrower than the update by alias.
    ASSERT_EQ(change->where.size(), 2u);
    EXPECT_EQ(change->where[0].column, "DK_ALIASDOKU");
    EXPECT_EQ(change->where[0].value.text, "222");
    EXPECT_EQ(change->where[1].column, "DK_GRUPPE");
    EXPECT_EQ(change->where[1].value.text, "P-1");
}

TEST_F(RenameDocument, FailedUpdateKeepsTheGlobalsAndSendsNothing) {
    Tenant().CloudModus = true;
    Tenant().CloudDbFolder = os::toWindowsPath(data / "nowhere");  // the index cannot be opened
    EXPECT_EQ(rename("N-4", "Fehler"), dokuaendern::Outcome::UpdateFailed);
    // Both globals still hold the values from SetUp, which requires the update to succeed before
    // they are overwritten.
    EXPECT_EQ(Dokument().aKBezDoku, "Alt");
    EXPECT_EQ(Dokument().aBezDoku, "Alter Name");
    EXPECT_TRUE(changes().empty());
}

}  // namespace
