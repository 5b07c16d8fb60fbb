// Copying a document: the options and what they carry over, refusals, the copy into another project
// and the counters recorded.
#include "DocumentDialogTenant.h"
#include "documents/OpenDocument.h"

#include "documents/DokuCopy.h"
#include "documents/DokukopierenLogic.h"
#include "foundation/JoxDatum.h"

namespace fs = std::filesystem;
using dokuneu::NumberMode;

namespace {

// Fixture with document 111 as the source of the copy. Its index row, its working database and its
// measurements are filled with values that differ from the reset ones, so a carried value can be
// told from a cleared one.
class CopyDocument : public DocumentDialogTenant {
protected:
    void SetUp() override {
        DocumentDialogTenant::SetUp();
        exec(14, 14,
             {"INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_ALIASINT, DK_KBEZ, DK_BEZ, DK_STATUS, DK_BRUTTO, "
              "DK_NETTO, DK_FAKDAT, DK_ERFDAT, DK_BEZDAT, DK_FAKNR, DK_KATALOG, DK_DOKUTYP, DK_SITRECHNUNG) VALUES "
              "('111', 'P-1', '900', 'Q-1', 'Quelle', 3, 100.5, 50, '2023.05.06', '2023.05.01', '2023.06.01', "
              "'F-9', 'K-1', 'Rechnung', 0)"});
        fs::create_directories(data / "Dokumente" / "P-1" / "111");
        exec(20, 21,
             {"INSERT INTO JoxBasis (PKEY, DNUM, STAT, FDAT, FNUM, NETT) VALUES ('B01', 'Q-1', 3, '06.05.2023', "
              "'F-9', 50)"},
             "P-1", "111");
        // Two measurement rows, so a copy that carries them counts 2 and one that drops them
        // counts 0.
        exec(40, 41, {"INSERT INTO JoxAusmass (PKEY, IFOLGE) VALUES ('1', 1), ('1', 2)"}, "P-1", "111");
        Dokument().aAliasDoku = "111";
        Dokument().aKBezDoku = "Q-1";
        Dokument().aBezDoku = "Quelle";
        // Source and target are the same project by default; the test for another project moves
        // the target alone.
        Kopierordner().CopySourceFolder = Kopierordner().CopyTargetFolder = "P-1";
        ui.notice = [this](const std::string& t) { notices.push_back(t); };
        // Records alias and project as they stand at the moment of the call. That makes the order
        // visible: a call made after the globals had changed would record the alias of the copy.
        ui.storeBrowserSelection = [this] { stored.push_back(Dokument().aAliasDoku + "/" + Dokument().aKBezOrdner); };
    }
    // Without a mode the copy runs with NumberMode::None. The two flags are passed on as the
    // options, in the order dateToday, keepStatus.
    dokukopieren::Result copy(const std::string& kbez, const std::string& bez, bool dateToday, bool keepStatus,
                              NumberMode mode = NumberMode::None) {
        return dokukopieren::CopyDocument({kbez, bez, mode, {dateToday, keepStatus}}, ui);
    }
    // Gives an empty Row when no index row has this alias.
    Row indexRowOf(const std::string& alias) {
        for (const Row& r : index())
            if (r.at("DK_ALIASDOKU") == alias) return r;
        return {};
    }

    dokukopieren::Ui ui;
    std::vector<std::string> notices, stored;
};

TEST_F(CopyDocument, OptionsDecideStatusInvoiceDateAndMeasurements) {
    // Today's date in the form the index uses, year first, for the case whose fakdat is nullptr.
    const std::string today = JoxDatum::ConvertDate(dokuindex::TodayHeaderDate(), 1);
    struct Case {
        bool dateToday, keepStatus;
        const char* status;
        const char* fakdat;
        const char* bezdat;
        const char* netto;
        const char* measurements;
    };
    // Without keepStatus the copy starts again: status 0, payment date 1900.01.01 and net 0.
    // dateToday replaces the invoice date. The measurements come along when both options are on;
    // with keepStatus alone the count is 0.
    const Case cases[] = {
        {false, false, "0", "2023.05.06", "1900.01.01", "0", "0"},
        {true, true, "3", nullptr, "2023.06.01", "50", "2"},
        {false, true, "3", "2023.05.06", "2023.06.01", "50", "0"},
    };
    for (const Case& c : cases) {
        // The previous pass left the copy as the open document. Without this line the second case
        // would copy a copy whose status and net amount are already cleared.
        Dokument().aAliasDoku = "111";
        const auto r = copy(" K-2 ", " Kopie ", c.dateToday, c.keepStatus);
        ASSERT_EQ(r.outcome, dokukopieren::Outcome::Copied);
        // After a copy the new document is the open one.
        EXPECT_EQ(Dokument().aAliasDoku, r.alias);
        const Row row = indexRowOf(r.alias);
        EXPECT_EQ(row.at("DK_KBEZ"), "K-2");
        EXPECT_EQ(row.at("DK_BEZ"), "Kopie");
        EXPECT_EQ(row.at("DK_STATUS"), c.status);
        EXPECT_EQ(row.at("DK_FAKDAT"), c.fakdat ? c.fakdat : today);
        EXPECT_EQ(row.at("DK_BEZDAT"), c.bezdat);
        EXPECT_EQ(row.at("DK_NETTO"), c.netto);
        // Gross amount, invoice number and document type are carried over in all three cases, even
        // where the net amount is reset to 0.
        EXPECT_EQ(row.at("DK_BRUTTO"), "100.5");
        EXPECT_EQ(row.at("DK_FAKNR"), "F-9");
        EXPECT_EQ(row.at("DK_DOKUTYP"), "Rechnung");
        // The source row was seeded without DK_PFAD; the copy gets the short name of the target
        // project.
        EXPECT_EQ(row.at("DK_PFAD"), "P-1");
        const auto basis = rows(20, "SELECT STAT, FNUM FROM JoxBasis", "P-1", r.alias);
        ASSERT_EQ(basis.size(), 1u);
        EXPECT_EQ(basis[0].at("STAT"), c.status);
        // The invoice number is emptied in the working database although the index row of the same
        // copy keeps F-9.
        EXPECT_EQ(basis[0].at("FNUM"), "");
        EXPECT_EQ(rows(40, "SELECT COUNT(*) AS n FROM JoxAusmass", "P-1", r.alias).at(0).at("n"), c.measurements);
    }
    // The source is untouched.
    EXPECT_EQ(rows(40, "SELECT COUNT(*) AS n FROM JoxAusmass", "P-1", "111").at(0).at("n"), "2");
    // The browser's selection is stored with the source's alias, before the globals name the copy.
    EXPECT_EQ(stored.front(), "111/P-1");
    // Options are the defaults of the next copy.
    EXPECT_TRUE(dokukopieren::ReadOptions().keepStatus);
    // The last case ran with dateToday off, so its value has replaced the true that the second
    // case stored.
    EXPECT_FALSE(dokukopieren::ReadOptions().dateToday);
}

TEST_F(CopyDocument, RefusedNamesKeepTheOptionsAndWriteNothingElse) {
    struct Case {
        const char* kbez;
        const char* bez;
        dokukopieren::Outcome outcome;
        const char* notice;
    };
    // Blanks alone count as empty here because the names are trimmed before the check. Renaming
    // differs: there a short name of blanks passes.
    for (const Case& c : {Case{"  ", "Kopie", dokukopieren::Outcome::EmptyShortName, "<T_1644>"},
                          Case{"K-3", " ", dokukopieren::Outcome::EmptyLongName, "<T_282>"}}) {
        notices.clear();
        // Both options are on and a numbering mode is chosen, so an option that was not stored, or
        // a counter that was, would show in the checks after the loop.
        const auto r = copy(c.kbez, c.bez, true, true, NumberMode::Absolut);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(notices, std::vector<std::string>{c.notice});
    }
    EXPECT_TRUE(dokukopieren::ReadOptions().dateToday);
    EXPECT_TRUE(dokukopieren::ReadOptions().keepStatus);
    // The one row is the source.
    EXPECT_EQ(index().size(), 1u);
    EXPECT_EQ(rudud2().find("DokNr"), std::string::npos);
    EXPECT_EQ(Dokument().aAliasDoku, "111");
}

TEST_F(CopyDocument, IntoAnotherProjectCreatesTheFolderThereAndCopiesFromTheSource) {
    // The open project and the target move to P-2 while CopySourceFolder still says P-1, so the
    // source has to be read through CopySourceFolder and not through the open project.
    Kopierordner().CopyTargetFolder = Dokument().aKBezOrdner = "P-2";
    Dokument().aAliasOrdner = "901";
    const auto r = copy("K-4", "Anderswo", false, false, NumberMode::Faktura);
    ASSERT_EQ(r.outcome, dokukopieren::Outcome::Copied);
    EXPECT_TRUE(fs::exists(data / "Dokumente" / "P-2" / r.alias / "DokWerte.3db"));
    // The folder must not appear in the source project as well.
    EXPECT_FALSE(fs::exists(data / "Dokumente" / "P-1" / r.alias));
    EXPECT_TRUE(fs::exists(data / "Dokumente" / "P-1" / "111" / "DokWerte.3db"));
    const Row row = indexRowOf(r.alias);
    EXPECT_EQ(row.at("DK_GRUPPE"), "P-2");
    // 901 is the alias of the open project; the source row has 900, so this column is not simply
    // carried over.
    EXPECT_EQ(row.at("DK_ALIASINT"), "901");
    EXPECT_EQ(row.at("DK_PFAD"), "P-2");
    // Mode Faktura records the short name of the copy as the invoice counter.
    EXPECT_NE(rudud2().find("FakNr=K-4"), std::string::npos);
}

TEST_F(CopyDocument, WithoutAnOpenProjectNothingIsCopied) {
    // The source and target folders still say P-1, so the refusal depends on the open project's
    // name alone.
    Dokument().aKBezOrdner.clear();
    const auto r = copy("K-5", "Ohne Projekt", false, false);
    EXPECT_EQ(r.outcome, dokukopieren::Outcome::InsertRefused);
    EXPECT_EQ(notices, (std::vector<std::string>{"<T_392>"}));
    EXPECT_EQ(index().size(), 1u);
    // The refusal comes before the browser selection is stored, and the source stays the open
    // document.
    EXPECT_TRUE(stored.empty());
    EXPECT_EQ(Dokument().aAliasDoku, "111");
}

TEST_F(CopyDocument, CloudModeIsOffOnlyAroundTheFileCopy) {
    Tenant().CloudModus = true;
    Tenant().CloudDbFolder = os::toWindowsPath(data / "Stammdaten");
    const auto r = copy("K-6", "Wolke", false, false);
    ASSERT_EQ(r.outcome, dokukopieren::Outcome::Copied);
    // The mode has to be back on when the copy returns, or later writes in the same session would
    // send no changes.
    EXPECT_TRUE(Tenant().CloudModus);
    // The working database went below the data folder, not into the local working folder.
    EXPECT_TRUE(fs::exists(data / "Dokumente" / "P-1" / r.alias / "DokWerte.3db"));
    // One change for the whole copy. It must name the new alias, in quotes as a text value.
    ASSERT_EQ(changes().size(), 1u);
    EXPECT_NE(changes()[0].second.find("'" + r.alias + "'"), std::string::npos);
}

}  // namespace
