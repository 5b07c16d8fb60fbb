// A user's edit in the positions grid of the program's own window, on the demo offer: what it
// stores reaches the document's working database in one commit, or after a failure not at all,
// and the user is told once.
#include "PosiTabWalk.h"

#include "ReadOnlyFile.h"
#include "foundation/IniTexte.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace acceptance {
namespace {

using namespace posi;

class PosiActionWalk : public PosiTabWalk {
protected:
    // The commits that wrote to the working database: every one advances the change counter of the
    // file's header.
    static std::uint32_t commits() {
        std::ifstream f(walkdata::workingDatabase(), std::ios::binary);
        unsigned char b[28] = {};
        f.read(reinterpret_cast<char*>(b), sizeof b);
        return std::uint32_t(b[24]) << 24 | std::uint32_t(b[25]) << 16 | std::uint32_t(b[26]) << 8 | b[27];
    }
    static std::string fileBytes() {
        std::ifstream f(walkdata::workingDatabase(), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
};

// The quantity of the first position typed over and taken, by Enter or by a click on the next
// row: the row with its new total is on file after one commit.
TEST_F(PosiActionWalk, AQuantityTypedAndTakenIsOneCommit) {
    struct Case {
        const char* name;
        bool enter;  // else a click
        const char* typed;
        const char* total;  // on file
    } cases[] = {
        {"Enter", true, "400", "11400"},
        {"click", false, "100", "2850"},
    };
    openOffer();
    ASSERT_EQ(g->cell(cMenge, 2), "320.00");
    ASSERT_EQ(g->cell(cTotal, 2), "9'120.00");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clickCell(g, cMenge, 2);
        const std::uint32_t before = commits();
        typeIn(c.typed);
        if (c.enter) press(Qt::Key_Return);
        else clickCell(g, cMenge, 3);
        settle();
        EXPECT_EQ(commits(), before + 1);
        EXPECT_EQ(storedOf("MENGE", 2), c.typed);
        EXPECT_EQ(storedOf("TOTAL", 2), c.total);
    }
}

// The working database made read-only behind the window's back: the quantity taken is refused as
// a whole, the file stays as it was and the user is told once. Writable again, the next row left
// stores the refused row with it.
TEST_F(PosiActionWalk, AnEditTheFileRefusesLeavesItAsItWasAndIsToldOnce) {
    openOffer();
    clickCell(g, cMenge, 2);
    const std::string before = fileBytes();
    const std::size_t from = messages().size();
    {
        const testenv::ReadOnlyFile locked(walkdata::workingDatabase());
        ASSERT_TRUE(locked.holds());
        answerMessage();
        typeIn("400");
        press(Qt::Key_Return);
        settle();
        expectModalsAnswered();
        EXPECT_EQ(shownSince(from, IniTexte::Text("T_3080")), 1);
        EXPECT_EQ(fileBytes(), before);
    }
    EXPECT_EQ(g->cell(cMenge, 2), "400.00");
    EXPECT_EQ(at(), std::make_pair(1, 3));
    clickCell(g, cMenge, 4);
    settle();
    EXPECT_EQ(storedOf("MENGE", 2), "400");
    EXPECT_EQ(storedOf("TOTAL", 2), "11400");
}

}  // namespace
}  // namespace acceptance
