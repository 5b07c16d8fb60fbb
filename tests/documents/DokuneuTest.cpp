// Creating a document: refusals, the duplicate check, the recorded counters, the catalogue and VAT
// choices, and what a new document's index row, folder and working database hold.
#include "DocumentDialogTenant.h"
#include "documents/OpenDocument.h"

#include "documents/DokuneuLogic.h"

namespace fs = std::filesystem;
using dokuneu::NumberMode;

namespace {

// Fixture that replaces the user: messages, questions, wait panel switches and report resets are
// recorded, and questions are answered with the value of yes, which is no unless a test changes
// it.
class NewDocument : public DocumentDialogTenant {
protected:
    void SetUp() override {
        DocumentDialogTenant::SetUp();
        ui.notice = [this](const std::string& t) { notices.push_back(t); };
        // Reads yes when the question is asked, so a test can change the answer from case to case
        // without a new callback.
        ui.ask = [this](const std::string& t) {
            questions.push_back(t);
            return yes;
        };
        // Keeps each switch in order. {true, false} means that the panel was shown once and hidden
        // again.
        ui.waitPanel = [this](bool show) { panel.push_back(show); };
        ui.resetReportDisplay = [this] { ++reportResets; };
    }
    // By default no numbering mode is used and the duplicate check is off.
    dokuneu::Result create(const std::string& kbez, const std::string& bez, NumberMode mode = NumberMode::None,
                           bool check = false) {
        return dokuneu::CreateDocument({kbez, bez, mode, check}, ui);
    }
    // Each value is a complete bracketed tuple and becomes its own INSERT. An empty list produces
    // no statements and leaves the index as it is.
    void catalogues(const std::vector<std::string>& values) {
        std::vector<std::string> s;
        for (const auto& v : values) s.push_back("INSERT INTO JoxTable (KT_KATNR, KT_KATNAME, KT_KATTYP) VALUES " + v);
        exec(15, 15, s);
    }

    dokuneu::Ui ui;
    std::vector<std::string> notices, questions;
    std::vector<bool> panel;
    bool yes = false;
    int reportResets = 0;
};

TEST_F(NewDocument, EmptyNamesAfterTrimmingAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* kbez;
        const char* bez;
        dokuneu::Outcome outcome;
        const char* notice;
    };
    // The second long name holds a tab as well as blanks, so trimming has to remove both.
    for (const Case& c : {Case{"   ", "Bad", dokuneu::Outcome::EmptyShortName, "<T_394>"},
                          Case{" 17 ", " \t ", dokuneu::Outcome::EmptyLongName, "<T_395>"}}) {
        notices.clear();
        // A numbering mode and the duplicate check are both on, so a counter recorded too early
        // would be found below.
        const auto r = create(c.kbez, c.bez, NumberMode::Absolut, true);
        EXPECT_EQ(r.outcome, c.outcome) << c.kbez;
        EXPECT_EQ(notices, std::vector<std::string>{c.notice});
        // The result carries the trimmed short name even when the long name is refused: " 17 "
        // comes back as "17".
        EXPECT_EQ(r.shortName, dokuneu::Outcome::EmptyShortName == c.outcome ? "" : "17");
    }
    EXPECT_TRUE(index().empty());
    EXPECT_EQ(rudud2().find("DokNr"), std::string::npos);
    // The refusals return before the wait panel is shown.
    EXPECT_TRUE(panel.empty());
}

TEST_F(NewDocument, CreatesIndexRowFolderAndWorkingDatabaseOfAnOrdinaryDocument) {
    // The settings feed three tables: the sender goes to JoxAdressen, the reference to JoxBasis,
    // and the VAT and rounding choices to JoxKondi. The main catalogue named here is not in the
    // index, which forces the fallback.
    settings("[Absender]\r\nNr=42\r\nName=\"Maler Muster\"\r\nOrt=Bern\r\ndrucken=1\r\n"
             "[Basisdaten]\r\nReferenz=Ref-9\r\nMWSTexkl=1\r\n[Abzug]\r\nrunden=5\r\n"
             "[Hauptkatalog]\r\nNr=K-missing\r\n");
    catalogues({"('K-7', 'Erster', 1)", "('K-8', 'Zweiter', 0)"});
    // Number 2 is inserted first, yet "Offerte" is expected below, so the type goes by its number
    // and not by the order of the rows.
    exec(6, 6, {"INSERT INTO JoxTable (DT_NR, DT_BEZEICHNUNG) VALUES ('2', 'Rechnung'), ('1', 'Offerte')"});
    // Without the MWSTSatzNeu setting the rates come from rows A and B. AN must be ignored, and
    // the missing third rate gives 0.0.
    exec(11, 11, {"INSERT INTO JoxTable VALUES ('A', 8.1, ''), ('B', 2.6, ''), ('AN', 9.9, '')"});
    // Set beforehand so that the check at the end can see creation clear it.
    Dokument().SchlusstextGeaendert = 1;

    const auto r = create("  2024-001 ", " Fassade  ", NumberMode::Absolut);
    ASSERT_EQ(r.outcome, dokuneu::Outcome::Created);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(Dokument().aAliasDoku, r.alias);
    EXPECT_EQ(Dokument().aKBezDoku, "2024-001");

    // Counter recorded as typed; main catalogue replaced by the first of the index.
    EXPECT_NE(rudud2().find("DokNr=2024-001"), std::string::npos);
    EXPECT_EQ(Dokument().aKatalogNr, "K-7");
    // For an ordinary document the replacement catalogue is also written to the settings, unlike
    // the lookup for a time-and-material document.
    EXPECT_NE(testenv::readFile(appdata / "RududAppData_Firma.jox").find("K-7"), std::string::npos);
    EXPECT_DOUBLE_EQ(Dokument().aMwstSatzA, 8.1);
    EXPECT_DOUBLE_EQ(Dokument().aMwstSatzB, 2.6);
    EXPECT_DOUBLE_EQ(Dokument().aMwstSatzC, 0.0);

    const auto idx = index();
    ASSERT_EQ(idx.size(), 1u);
    EXPECT_EQ(idx[0].at("DK_ALIASDOKU"), r.alias);
    EXPECT_EQ(idx[0].at("DK_GRUPPE"), "P-1");
    EXPECT_EQ(idx[0].at("DK_ALIASINT"), "900");
    EXPECT_EQ(idx[0].at("DK_KBEZ"), "2024-001");
    EXPECT_EQ(idx[0].at("DK_BEZ"), "Fassade");
    EXPECT_EQ(idx[0].at("DK_KATALOG"), "K-7");
    // The path stays empty here, whereas a copied document gets the name of its target project.
    // The type is likewise absent from the index row and is found in the working database as DART.
    EXPECT_EQ(idx[0].at("DK_PFAD"), "");
    EXPECT_EQ(idx[0].at("DK_DOKUTYP"), "");
    EXPECT_EQ(idx[0].at("DK_REGIE"), "0");

    EXPECT_TRUE(fs::is_directory(data / "Dokumente" / "P-1" / r.alias));
    // An ordinary document has four tables; JoxRapKopf belongs to time-and-material documents.
    EXPECT_EQ(tablesOf("P-1", r.alias), (std::vector<std::string>{"JoxAdressen", "JoxBasis", "JoxKondi", "JoxPosi"}));
    const auto basis = rows(20, "SELECT * FROM JoxBasis", "P-1", r.alias);
    ASSERT_EQ(basis.size(), 1u);
    EXPECT_EQ(basis[0].at("PKEY"), "B01");
    EXPECT_EQ(basis[0].at("DART"), "Offerte");
    EXPECT_EQ(basis[0].at("DNUM"), "2024-001");
    EXPECT_EQ(basis[0].at("REFE"), "Ref-9");
    EXPECT_EQ(basis[0].at("ERFD"), dokuindex::TodayHeaderDate());
    EXPECT_EQ(basis[0].at("STAT"), "0");
    EXPECT_EQ(basis[0].at("FNUM"), "");
    const auto sender = rows(20, "SELECT * FROM JoxAdressen", "P-1", r.alias);
    ASSERT_EQ(sender.size(), 1u);
    EXPECT_EQ(sender[0].at("PKEY"), "A02");
    EXPECT_EQ(sender[0].at("ADRN"), "42");
    // The quotes around the name in the settings are not part of the value.
    EXPECT_EQ(sender[0].at("NAME"), "Maler Muster");
    EXPECT_EQ(sender[0].at("ORT"), "Bern");
    // PRIN follows drucken=1. FENS has no setting above and becomes 0, while SPRACHE is left null.
    EXPECT_EQ(sender[0].at("PRIN"), "1");
    EXPECT_EQ(sender[0].at("FENS"), "0");
    EXPECT_EQ(sender[0].at("SPRACHE"), "<null>");
    // Ordering by rowid gives the order of insertion, and the positions used below depend on it: 0
    // is TZ, 1 is TK and 5 is TT.
    const auto kondi = rows(20, "SELECT PKEY, EXKL, RUND, PRO01, PRO02, PRO03 FROM JoxKondi ORDER BY rowid", "P-1",
                            r.alias);
    std::vector<std::string> keys;
    for (const auto& k : kondi) keys.push_back(k.at("PKEY"));
    EXPECT_EQ(keys, (std::vector<std::string>{"TZ", "TK", "TA", "TM", "TL", "TT", "TN"}));
    // TZ alone takes the exclusive flag and the rounding; TK shows that the flag is not spread
    // over the other rows. The VAT rates belong to TT.
    EXPECT_EQ(kondi[0].at("EXKL"), "1");
    EXPECT_EQ(kondi[0].at("RUND"), "5");
    EXPECT_EQ(kondi[5].at("PRO01"), "8.1");
    EXPECT_EQ(kondi[5].at("PRO02"), "2.6");
    EXPECT_EQ(kondi[1].at("EXKL"), "0");

    EXPECT_EQ(panel, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Dokument().SchlusstextGeaendert);
    // The report display is left alone for an ordinary document; the time-and-material test
    // expects one reset.
    EXPECT_EQ(reportResets, 0);
}

TEST_F(NewDocument, DuplicateCheckAsksOnceAndInvoiceNumberWins) {
    // "r-7" matches the short name of the first row and the invoice number of the second. One
    // question is expected, with the text for the invoice number.
    exec(14, 14,
         {"INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ, DK_FAKNR) VALUES "
          "('1', 'P-2', 'R-7', 'x'), ('2', 'P-2', 'a%', 'R-7')"});
    struct Case {
        const char* kbez;
        bool yes;
        std::vector<std::string> questions;
        dokuneu::Outcome outcome;
    };
    // The cases share one index, so the r-7 accepted in the second case stays there. It matches
    // none of the names that follow.
    const Case cases[] = {
        {"r-7", false, {"r-7\n<T_1607>"}, dokuneu::Outcome::DuplicateRefused},  // invoice number, ASCII case ignored
        {"r-7", true, {"r-7\n<T_1607>"}, dokuneu::Outcome::Created},
        {"A%", false, {"A%\n<T_1606>"}, dokuneu::Outcome::DuplicateRefused},    // short name
        {"a_", false, {}, dokuneu::Outcome::Created},                            // "_" is no wildcard
        {"R-8", false, {}, dokuneu::Outcome::Created},
    };
    for (const Case& c : cases) {
        questions.clear();
        yes = c.yes;
        // Counted anew for each case because accepted documents add up: the refusal leaves 2 rows,
        // and the second case makes it 3.
        const size_t before = index().size();
        const auto r = create(c.kbez, "Doppelt", NumberMode::Faktura, true);
        EXPECT_EQ(r.outcome, c.outcome) << c.kbez;
        EXPECT_EQ(questions, c.questions) << c.kbez;
        EXPECT_EQ(index().size(), before + (c.outcome == dokuneu::Outcome::Created ? 1 : 0)) << c.kbez;
    }
    // A refused name records no counter; the accepted ones do.
    EXPECT_NE(rudud2().find("FakNr=R-8"), std::string::npos);
}

TEST_F(NewDocument, WithoutTheCheckTheIndexIsNotAskedAndNoQuestionComes) {
    // The row matches "X" by short name and by invoice number, so a check that ran in spite of
    // being switched off would ask a question.
    exec(14, 14, {"INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ, DK_FAKNR) VALUES ('1', 'P-2', 'X', 'X')"});
    EXPECT_EQ(create("X", "Ohne Kontrolle").outcome, dokuneu::Outcome::Created);
    EXPECT_TRUE(questions.empty());
}

TEST_F(NewDocument, ModesRecordOnlyTheirOwnCounter) {
    struct Case {
        NumberMode mode;
        const char* present;
        const char* absent;
    };
    // A nullptr in present means that there is no entry to look for. Mode Intern is checked for
    // leaving the invoice counter alone, and None for leaving the document counter alone.
    for (const Case& c : {Case{NumberMode::Faktura, "FakNr=F-1", "DokNr"}, Case{NumberMode::Intern, nullptr, "FakNr"},
                          Case{NumberMode::None, nullptr, "DokNr"}}) {
        // Emptied for each mode, or the FakNr entry of the first case would still be found in the
        // second.
        testenv::writeFile(data / "Rudud2.ini", "");
        ASSERT_EQ(create("F-1", "Modus", c.mode).outcome, dokuneu::Outcome::Created);
        // std::string::find must not be given a null pointer, so the cases without an expected
        // entry skip this.
        if (c.present) {
            EXPECT_NE(rudud2().find(c.present), std::string::npos);
        }
        EXPECT_EQ(rudud2().find(c.absent), std::string::npos);
    }
}

TEST_F(NewDocument, MissingTypeAndVatRowsFallBackToTextAndPresets) {
    // With this setting active the rates come from the rows whose key ends in N. BN gives 2.5, and
    // the 1.0 of row A must not be used.
    settings("[MWSTSatzNeu]\r\naktiv=1\r\n");
    exec(11, 11, {"INSERT INTO JoxTable VALUES ('A', 1.0, ''), ('BN', 2.5, '')"});
    const auto r = create("T-1", "Vorgaben");
    ASSERT_EQ(r.outcome, dokuneu::Outcome::Created);
    EXPECT_DOUBLE_EQ(Dokument().aMwstSatzA, 8.0);  // no "AN" row: the preset stays
    EXPECT_DOUBLE_EQ(Dokument().aMwstSatzB, 2.5);
    // The document type index has no rows in this test, so the text stands in for the type.
    EXPECT_EQ(rows(20, "SELECT DART FROM JoxBasis", "P-1", r.alias).at(0).at("DART"), "<T_2702>");
    // Empty catalogue index: catalogue and setting become empty and creation goes on.
    EXPECT_EQ(Dokument().aKatalogNr, "");
    EXPECT_EQ(index().at(0).at("DK_KATALOG"), "");
}

TEST_F(NewDocument, TimeAndMaterialWithoutCatalogueStopsAfterTheIndexRow) {
    Dokument().RegieModus = true;
    Dokument().aKatalogNr.clear();
    // The index row is written before the catalogue is checked, so this refusal leaves a row
    // behind, unlike the refusals for an empty name or a duplicate.
    const auto r = create("RG-1", "Regie");
    EXPECT_EQ(r.outcome, dokuneu::Outcome::NoCatalogue);
    EXPECT_EQ(notices, std::vector<std::string>{"<T_2590>"});
    // The panel is hidden again on this early exit too.
    EXPECT_EQ(panel, (std::vector<bool>{true, false}));
    EXPECT_EQ(reportResets, 1);
    ASSERT_EQ(index().size(), 1u);
    EXPECT_EQ(index()[0].at("DK_REGIE"), "1");
    // JoxRapKopf is created before the catalogue check and the other four tables after it, which
    // is why the stopped document has just this one.
    EXPECT_EQ(tablesOf("P-1", r.alias), std::vector<std::string>{"JoxRapKopf"});

    // With a catalogue chosen a second OK creates a second document under a new alias.
    Dokument().aKatalogNr = "K-1";
    const auto second = create("RG-1", "Regie");
    ASSERT_EQ(second.outcome, dokuneu::Outcome::Created);
    // The retry does not reuse the row of the first attempt: it gets a new alias, and the index
    // then holds both.
    EXPECT_NE(second.alias, r.alias);
    EXPECT_EQ(index().size(), 2u);
    EXPECT_EQ(tablesOf("P-1", second.alias),
              (std::vector<std::string>{"JoxAdressen", "JoxBasis", "JoxKondi", "JoxPosi", "JoxRapKopf"}));
    // The catalogue of a time-and-material document is the one chosen, not the main catalogue.
    EXPECT_EQ(index()[1].at("DK_KATALOG"), "K-1");
}

TEST_F(NewDocument, CatalogueOfATimeAndMaterialDocumentFallsBackToTheFirstOfTheIndex) {
    struct Case {
        const char* setting;
        std::vector<std::string> rows;
        dokuneu::Catalogue expected;
    };
    // A configured catalogue that exists is taken with its name and type. K-9 is unknown, so the
    // first row, K-7, is used. With an empty index all fields are empty and the type is 0.
    const Case cases[] = {
        {"K-8", {"('K-7', 'Erster', 1)", "('K-8', 'Zweiter', 2)"}, {"K-8", "Zweiter", 2}},
        {"K-9", {"('K-7', 'Erster', 1)", "('K-8', 'Zweiter', 2)"}, {"K-7", "Erster", 1}},
        {"", {}, {"", "", 0}},
    };
    for (const Case& c : cases) {
        // Removes the rows of the case before; otherwise the last case would find a first
        // catalogue to fall back to.
        exec(15, 15, {"DELETE FROM JoxTable"});
        catalogues(c.rows);
        settings(std::string("[Hauptkatalog]\r\nNr=") + c.setting + "\r\n");
        // Read after the setting is written, so any difference later comes from the lookup itself.
        const std::string before = testenv::readFile(appdata / "RududAppData_Firma.jox");
        const dokuneu::Catalogue got = dokuneu::MainCatalogueForRegie();
        EXPECT_EQ(got.number, c.expected.number) << c.setting;
        EXPECT_EQ(got.name, c.expected.name) << c.setting;
        EXPECT_EQ(got.type, c.expected.type) << c.setting;
        // Looking the catalogue up never writes the main catalogue setting.
        EXPECT_EQ(testenv::readFile(appdata / "RududAppData_Firma.jox"), before);
    }
}

TEST_F(NewDocument, ProposalsReadTheCountersWithoutRecordingThem) {
    testenv::writeFile(data / "Rudud2.ini", "[globalDokument]\r\nDokNr=000123\r\n");
    // The complete file is compared at the end, so any entry written by a proposal would show, not
    // just a changed counter.
    const std::string before = rudud2();
    EXPECT_EQ(dokuneu::Proposal(NumberMode::Absolut), "000124");
    EXPECT_EQ(dokuneu::Proposal(NumberMode::Absolut), "000124");
    // Without a numbering mode there is nothing to propose, and the counter of 000123 plays no
    // part.
    EXPECT_EQ(dokuneu::Proposal(NumberMode::None), "");
    EXPECT_EQ(rudud2(), before);
}


}  // namespace
