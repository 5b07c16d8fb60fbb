// Generated working days on the demo tenant: the fixed seeds of the suite, the seeds and lists the
// script asks for, and the lists that found a fault, replayed as they were shortened.
#include "GeneratedWalk.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace acceptance::generated_walk {
namespace {

int Setting(const char* name, int otherwise) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : otherwise;
}

// Steps of a day, and lists the shrinking tries: a few in the suite, as many as it takes in the script.
int DayLength() { return Setting("TESSARO_WALK_LENGTH", 20); }
int ShrinkBudget() { return Setting("TESSARO_WALK_SHRINK", 6); }

class Seeds : public GeneratedWalk, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(Seeds, WorkingDay) { walkSeed(GetParam(), DayLength(), ShrinkBudget()); }

// The suite's seeds, one ctest entry each (see CMakeLists.txt).
INSTANTIATE_TEST_SUITE_P(Ci, Seeds, ::testing::Values(1, 2, 3, 4, 5, 6),
                         [](const ::testing::TestParamInfo<std::uint64_t>& i) { return "Seed_" + std::to_string(i.param); });

// The seeds the script names: TESSARO_WALK_SEEDS as "first-last" or a list "3,17,40".
TEST_F(GeneratedWalk, SeedsOfTheScript) {
    const char* seeds = std::getenv("TESSARO_WALK_SEEDS");
    if (!seeds || !*seeds) GTEST_SKIP() << "TESSARO_WALK_SEEDS names no seed (scripts/generated-walks.sh sets it)";
    std::vector<std::uint64_t> list;
    std::string text = seeds;
    if (const std::size_t dash = text.find('-'); dash != std::string::npos) {
        for (std::uint64_t s = std::stoull(text.substr(0, dash)); s <= std::stoull(text.substr(dash + 1)); ++s) list.push_back(s);
    } else {
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t comma = text.find(',', at);
            list.push_back(std::stoull(text.substr(at, comma - at)));
            at = comma == std::string::npos ? text.size() : comma + 1;
        }
    }
    for (std::uint64_t s : list) {
        SCOPED_TRACE("seed " + std::to_string(s));
        std::cout << "seed " << s << std::endl;
        walkSeed(s, DayLength(), ShrinkBudget());
    }
}

// A list of steps as text, from the file TESSARO_WALK_REPLAY names.
TEST_F(GeneratedWalk, ReplayOfTheScript) {
    const char* file = std::getenv("TESSARO_WALK_REPLAY");
    if (!file || !*file) GTEST_SKIP() << "TESSARO_WALK_REPLAY names no file of steps";
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    replay(std::string(std::istreambuf_iterator<char>(in), {}));
}

// Every command the walks answer by OK, in turn, on the demo invoice with values of its header kept
// and left open, and reopened: its OK keeps what the document holds, and a full backup's archive
// holds it.
TEST_F(GeneratedWalk, EveryOkTheWalksGiveKeepsTheDocument) {
    std::string steps = "open RE-001\ntype pCBZahlKond confirm\ntype pCBStatus confirm 2\ntype pERef leave B-4711\n";
    for (const char* name : kOkAnswered) steps += std::string("command ") + name + " ok\n";
    replay(steps + "reopen\n");
}

// Every pop-up item the walks draw, in turn, where the user finds it: on the demo offer's positions
// with a position's text typed and left open, and on a new time-and-material document's report
// list; each document reopened. The rows marked and unmarked keep what the documents hold.
TEST_F(GeneratedWalk, EveryPopupItemTheWalksDrawKeepsTheDocument) {
    std::string items;
    for (const commands::Command& c : commands::All())
        if (c.trigger == commands::Trigger::Popup && Answerable(c, Answer::Escape)) items += "command " + c.name + "\n";
    ASSERT_NE(items, "");
    replay("open OF-001\ntype pAdvSGPosiB[1,102] leave 1.1a\n" + items + "reopen\nmake regie GT-1 04.03.2021\ntab pTSRapport\n" +
           items + "reopen\n");
}

// The lists the walks shortened when they found a fault, kept as they were printed: each fails
// without its mend.
struct Found {
    const char* name;
    const char* steps;
};

void PrintTo(const Found& f, std::ostream* out) { *out << f.name; }

class GeneratedReplay : public GeneratedWalk, public ::testing::WithParamInterface<Found> {};

TEST_P(GeneratedReplay, WalksWithoutAFault) { replay(GetParam().steps); }

const Found kMended[] = {
    // A new document opened after one whose payment-slip address is printed showed that address's
    // print box ticked, and stored it: the panels without a row of their own kept the boxes of the
    // document before.
    {"ANewDocumentShowsNoPrintBoxOfTheDocumentBefore", "open RE-001\nmake offer GO-3\n"},
    // Without boxes of their own the new invoice's print ticked its debtor's box, stored with the
    // next value typed; its debtor's box is ticked as the window starts with it.
    {"ThePrintOfANewInvoiceChangesNoneOfItsAddressBoxes", "make invoice GR-1\nprint\ntype pEZName leave ZName-neu\n"},
    // A switch to another tenant left the first one's document named, and the closing wrote its
    // names into the second tenant's settings.
    {"ASwitchToAnotherTenantNamesNoDocumentOfTheFirst", "open OF-001\ntenant\n"},
    // A value left open in a conditions cell was gone after a toolbar button that stores the
    // document first: the store recomputed the conditions and rebuilt their grid under the editor.
    {"AConditionLeftOpenSurvivesTheTextBlocksButton", "make regie GT-1 04.03.2021\ntype pAdvSGKond[3,L1] leave 10\ncommand pTBTextbau\n"},
    {"AConditionLeftOpenSurvivesTheAddressesButton", "open OF-001\ntype pAdvSGKond[3,A1] leave 10\ncommand pTBAdressen\n"},
    {"AConditionLeftOpenSurvivesTheCataloguesButton", "open OF-001\ntype pAdvSGKond[4,A1] leave 50\ncommand pTBTarif\n"},
    // In French a time-and-material document's bar, whose last two tabs are hidden, did not hold
    // its tabs: it scrolled them out of place with both arrows off after the addresses tab (the
    // Qt 6.4 layout of a scrolled bar whose last tab is hidden); the bar shortens its captions now.
    {"EveryTabOfAFrenchTimeAndMaterialDocumentIsWithinReach",
     "language\nmake regie GT-1 20.09.2024\ntab pTSAusmass\ntab pTSAdressen\ntab pTSVortxt\n"},
    // With the article search left open beside the grid by a take, the walk's End in position 1.1's
    // cost-type cell went, as that key does in the first three columns, to the search's list and
    // moved the cursor to the number: what it typed next renumbered the position. The walk types
    // over a cell as the user does, without End in an editor that its first key opened.
    {"WhatIsTypedBesideAnOpenSearchGoesIntoTheCellClicked", "open OF-001\ntake 1030\ntype pAdvSGPosiB[3,102] confirm M\n"},
    // A document without a delivery row showed the title the document opened before had stored,
    // and stored it as its own with its addresses: a panel without a row of its own shows the title
    // the window preselects, the user's last choice.
    {"APanelWithoutItsRowShowsThePreselectedTitleNotTheDocumentsBefore",
     "make offer GO-1\ntype pCBgehtan confirm\nmake offer GO-2\ntype pCBgehtan confirm\nopen GO-1\nmake offer GO-3\n"},
    // The demo offer opened before a title was chosen elsewhere stores the title then preselected
    // with its addresses, as every store writes them: its first opening is kept for the fresh start.
    {"ADocumentFirstOpenedBeforeATitleIsChosenKeepsTheTitleItStored",
     "open OF-001\nmake invoice GR-1\ntype pCBgehtan confirm\nopen OF-001\ntype pAdvSGPosiB[1,102] confirm 1.1a\nopen OF-001\nlanguage\n"},
    // The price panel of an invoice's article was read before the positions grid's timer filled it.
    {"TheArticlesPricePanelIsReadOnceItsTimerFilledIt",
     "make invoice GR-1\ntake 1060\nopen OF-001\ntype pAdvSGPosiB[1,102] confirm 1.1a\nopen OF-001\n"},
    // With prices including the VAT and the e-invoice on, the program refuses a deduction's cell with
    // its notice: the walk types nothing there, as the user cannot.
    // The directory button of a panel emptied the panel's ten lines before it looked for a record of
    // the directory search: without one, the name typed into the copy panel was gone.
    {"ThePanelsDirectoryButtonWithoutARecordKeepsWhatWasTyped", "open RE-001\ntype pEZName confirm ZName-neu\ncommand pSBZTwix escape\n"},
    // The search bar opened over a time-and-material document's report list stayed open over the
    // next document's: a document opened closes the search bars of the grids.
    {"ASearchBarOfTheDocumentBeforeIsClosedInTheNext",
     "make regie GT-1 25.09.2022\ncommand pSBRapportKsearch escape\nmake regie GT-2 10.01.2021\nreopen\n"},
    // A print hides the cost types without a discount on the conditions tab until its grid is built
    // again: the walk types nothing into a row the user does not see.
    {"ARowThePrintHidTakesNothing", "open RE-001\nprint\ntype pAdvSGKond[3,K1] confirm 10\n"},
    // A percent typed into the discount A) after its fixed amount showed both and counted from the
    // percent, but the reopened document, which keeps a stored amount over a stored percent, had
    // lost it: the value typed last empties the other.
    {"ADiscountsPercentTypedAfterItsAmountIsWhatItKeeps",
     "open OF-001\ntype pAdvSGKond[4,A1] leave 50\ntype pAdvSGKond[3,A1] confirm 10\ntype pAdvSGKond[5,M2] leave\nreopen\n"},
    {"ACellTheProgramRefusesWithItsNoticeTakesNothing", "open OF-001\ntype pRGMWSt leave\ntype pAdvSGKond[4,N1] leave 100\n"},
    // The address master left by Escape wrote the address numbers' width into the settings, where
    // the demo had none: an address number typed short was filled with zeros from then on only.
    {"AnAddressNumberTypedShortIsFilledUpWithOrWithoutTheAddressMasterOpened",
     "command pTBAdressen escape\nopen RE-001\ntype pEDAdrnr confirm 471\n"},
    // The subtotal button inserted the subtotal's row below a taken one before the level was
    // picked, and stored it: left by "Zurück", the positions had an empty row more.
    {"ASubtotalLeftWithoutALevelInsertsNoRow", "open OF-001\ntype pAdvSGPosiB[7,102] leave m3\ncommand pLmdSBSummeH back\n"},
};

std::string FoundName(const ::testing::TestParamInfo<Found>& i) { return i.param.name; }

INSTANTIATE_TEST_SUITE_P(Mended, GeneratedReplay, ::testing::ValuesIn(kMended), FoundName);

}  // namespace
}  // namespace acceptance::generated_walk
