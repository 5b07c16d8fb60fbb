// Moving, deleting and copying position rows.
#include "PosiTenant.h"

namespace {
using namespace posi;

class PosiBearbeiten : public PosiTenant {
protected:
    // After loading, row i holds "P" plus i under key 100 + i; the tests rely on this pairing of
    // rows and keys.
    void SetUp() override {
        PosiTenant::SetUp();
        for (int i = 1; i <= 6; ++i)
            insert({.pkey = 100 + i, .posnr = "P" + std::to_string(i), .text = "Text " + std::to_string(i), .meh = "m"});
        e.LoadPositions(1);
    }
};

TEST_F(PosiBearbeiten, MoveSwapsContentsNotKeys) {
    e.PosiZeile = 5;
    // Argument 1 moves the row up and 2 moves it down. The cursor follows the row, while the keys
    // stay in place and the two records exchange their contents.
    e.Posi_Zeile_verschieben(1);
    EXPECT_EQ(e.PosiZeile, 4);
    EXPECT_EQ(e.grid.cell(cPKey, 4), "104");
    EXPECT_EQ(e.grid.cell(cPosNr, 4), "P5");
    const auto posnr = stored("POSNR");
    EXPECT_EQ(posnr.at(104), "P5");
    EXPECT_EQ(posnr.at(105), "P4");
    e.PosiZeile = 1;
    e.Posi_Zeile_verschieben(1);  // nothing above row 1
    EXPECT_EQ(e.grid.cell(cPosNr, 1), "P1");
}

TEST_F(PosiBearbeiten, SubtotalRowsDoNotMove) {
    // One spelling in upper and one in lower case: a leading Z marks a subtotal either way,
    // however many stars follow.
    for (const char* meh : {"Z***", "z*"}) {
        e.grid.setCell(cMeh, 3, meh);
        e.PosiZeile = 3;
        e.Posi_Zeile_verschieben(2);
        EXPECT_EQ(e.grid.cell(cPosNr, 3), "P3") << meh;
    }
    EXPECT_EQ(e.meldungen.size(), 2u);  // each refusal is told
    e.grid.setCell(cMeh, 3, "T*");
    e.Posi_Zeile_verschieben(2);
    EXPECT_EQ(e.grid.cell(cPosNr, 4), "P3");
}

TEST_F(PosiBearbeiten, CheckedDeletesKeepOtherReports) {
    // The same key in another report: a delete by key alone would remove this record too.
    insert({.pkey = 102, .rap = 7, .posnr = "R7", .meh = "m"});
    e.grid.row(2).mark.an = true;
    e.grid.row(3).mark.an = true;
    e.Posi_markierte_loeschen();
    const auto rows = stored("POSNR");
    // Key 102 may be in use again after the delete, so the check is only that it no longer belongs
    // to P2.
    EXPECT_FALSE(rows.count(102) && rows.at(102) == "P2");
    EXPECT_EQ(rowOf("P2"), -1);
    EXPECT_EQ(rowOf("P3"), -1);
    EXPECT_EQ(stored("POSNR", 7).at(102), "R7");
    // Answering no must leave the checked row in place.
    e.frage = [](const std::string&) { return false; };
    e.grid.row(1).mark.an = true;
    e.Posi_markierte_loeschen();
    EXPECT_NE(rowOf("P1"), -1);
}

TEST_F(PosiBearbeiten, DeletingARowKeepsTheRowCount) {
    const int n = e.grid.rowCount();
    int gefragt = 0;
    // The comma expression counts the question and then answers yes.
    e.frage = [&](const std::string&) { return ++gefragt, true; };
    e.PosiZeile = 2;
    e.Posi_Zeile_loeschen();
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(e.grid.rowCount(), n);
    EXPECT_EQ(rowOf("P2"), -1);
    // Row 0 is the header and has no record, so n grid rows mean n - 1 stored ones, empty rows
    // included.
    EXPECT_EQ(stored("POSNR").size(), static_cast<std::size_t>(n - 1));
    e.PosiZeile = n - 2;  // an empty row: no question
    e.Posi_Zeile_loeschen();
    EXPECT_EQ(gefragt, 1);
}

TEST_F(PosiBearbeiten, PageBreakAndCopies) {
    e.PosiZeile = 6;
    e.Posi_Umbruch_einfuegen();
    EXPECT_EQ(e.grid.cell(cFall, 7), "1000");
    EXPECT_EQ(e.grid.cell(cText, 7).size(), 60u);
    // The copies go directly below the current row in their original order: from row 7 to rows 8
    // and 9.
    e.grid.row(1).mark.an = e.grid.row(2).mark.an = true;
    e.PosiZeile = 7;  // the page break, followed by an empty row
    e.Posi_markierte_einfuegen();
    EXPECT_EQ(e.grid.cell(cPosNr, 8), "P1");
    EXPECT_EQ(e.grid.cell(cPosNr, 9), "P2");
    EXPECT_EQ(e.grid.cell(cPosNr, 1), "P1");  // the sources stay, unchecked
    EXPECT_FALSE(e.grid.row(1).mark.an);
    // A copy must not share this value with its source, so it cannot simply be taken over with the
    // other cells.
    EXPECT_NE(e.grid.cell(cAusmass, 8), e.grid.cell(cAusmass, 1));
}

// The quick emptiness test answers as the conversion to plain text does.
TEST(RtfTextLeer, AnswersAsThePlainText) {
    struct Fall {
        const char* rtf;
        bool leer;
    };
    const Fall faelle[] = {
        {"", true},
        {"x", false},
        {"{\\rtf1}", true},
        {"{\\rtf1\\ansi\\deff0\\f0\\fs20\\pard\\par}", true},
        {"{\\rtf1\\ansi }", true},   // the space ends the word
        {"{\\rtf1\\ansi  }", false}, // the second one shows
        {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Wand gestrichen\\par}", false},
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 }", true},
        {"{\\rtf1\\ansi {\\b }}", true},
        {"{\\rtf1\\ansi {\\b fett}}", false},
        {"{\\rtf1\\uc1\\u228?}", false},
        {"{\\rtf1\\uc1\\u-4064?}", false},
        {"{\\rtf1\\'e4}", false},
        {"{\\rtf1\\'e}", true},      // a broken escape shows nothing
        {"{\\rtf1 \\{}", false},
        {"{\\rtf1\\tab}", false},
        {"{\\rtf1\\par\\par}", false},  // two paragraphs: a line break
        {"{\\rtf1{\\*\\generator Riched20;}}", true},
        {"{\\rtf1\\*\\unbekannt Text}", true},  // the document's own group became a destination
        {"{\\rtf1\\fonttbl Arial;}", true},
        {"{\\rtf1\\bin3 abc}", true},
        {"{\\rtf1{\\pict\\pngblip 89504e47}}", true},
        {"{\\rtf1}Text danach", true},
        {"{\\rtf1\\unbekannt Text}", false},
        {"  {\\rtf1 a", false},         // unclosed
    };
    // Both functions are held to the same expectation, so a change to the quick test that departs
    // from the conversion shows up here.
    for (const Fall& f : faelle) {
        EXPECT_EQ(posi::RtfTextLeer(f.rtf), f.leer) << f.rtf;
        EXPECT_EQ(posi::RtfNachText(f.rtf).empty(), f.leer) << f.rtf;
    }
}

TEST_F(PosiBearbeiten, EmptyRowsAtTheEnd) {
    // Subtracts the header row and the six filled rows.
    EXPECT_EQ(e.Posi_Leerzeilen_zaehlen(), e.grid.rowCount() - 7);
    e.grid.setCell(cText, 1, "{\\rtf1\\ansi {\\b }}");
    EXPECT_TRUE(e.Posi_Text_leer(1));
}

}  // namespace

namespace {
using namespace posi;

class PosiHoehen : public PosiTenant {};

TEST_F(PosiHoehen, RowsSizedFromTheirTextWithinTheVisibleArea) {
    e.Posi_Grid_leeren();
    // Stands in for the layout control with 10 per visible character: "abcde" gives 50, from which
    // the row height of 55 results.
    e.textHoehe = [](const std::string& rtf, int width) {
        EXPECT_EQ(width, 305);
        return static_cast<int>(RtfNachText(rtf).size()) * 10;  // the layout control's answer
    };
    e.sichtHoehe = 300;
    e.grid.setCell(cText, 1, "");
    e.grid.setCell(cText, 2, "{\\rtf1 abcde}");
    e.grid.setCell(cText, 3, std::string(100, 'x'));
    e.grid.setCell(cText, 4, "x");
    e.grid.setCell(cFall, 4, "1000");
    for (int r = 1; r <= 4; ++r) {
        // Sizing a row leaves the lock set, so without this reset only the first row would be
        // measured.
        e.ZeilenhoeheGesperrt = false;
        e.Posi_RowHoehe_bestimmen(r);
    }
    // An empty text gets the minimum height of 37, while row 4 gets 16 because of its 1000 in
    // cFall, whatever its text.
    EXPECT_EQ(e.grid.row(1).hoehe, 37);
    EXPECT_EQ(e.grid.row(2).hoehe, 55);
    EXPECT_EQ(e.grid.row(3).hoehe, 292);  // the visible limit, plus 7
    EXPECT_EQ(e.grid.row(4).hoehe, 16);
    e.Posi_RowHoehe_bestimmen(2);  // locked: nothing
    e.grid.row(2).hoehe = 200;
    e.grid.row(5).hoehe = 40;
    // Switching on limits tall rows to 60 and does not stretch lower ones: 200 shrinks, 40 stays.
    e.Posi_Zeilenhoehen_umschalten(true);
    EXPECT_EQ(e.grid.row(2).hoehe, 60);
    EXPECT_EQ(e.grid.row(5).hoehe, 40);
}

}  // namespace

namespace {
TEST_F(PosiBearbeiten, VatClassesOutsideABCBecomeAExceptInTitlesAndSubtotals) {
    struct Fall {
        const char* meh;
        const char* klasse;
        const char* danach;
    };
    // A valid letter keeps its case, so "b" is not changed to "B". Title and subtotal rows keep
    // even an invalid class, but a row without a unit is treated as an ordinary one.
    const Fall faelle[] = {{"m", "", "A"},    {"m", "x", "A"},    {"m", "b", "b"}, {"m", "B", "B"},
                           {"m", "C", "C"},   {"T*", "", ""},     {"Z**", "q", "q"}, {"", "", "A"}};
    int r = 1;
    for (const Fall& f : faelle) {
        // The grid may have fewer rows than there are cases; row 0 is the header, so the cases
        // start at 1.
        if (r >= e.grid.rowCount()) e.Posi_Zeilen_anfuegen(1);
        e.grid.setCell(cMeh, r, f.meh);
        e.grid.setCell(cMwst, r, f.klasse);
        ++r;
    }
    // One call handles the whole grid, so r starts again at 1 to pair each case with its row.
    e.Posi_Mwst_normalisieren();
    r = 1;
    for (const Fall& f : faelle) EXPECT_EQ(e.grid.cell(cMwst, r++), f.danach) << f.meh << " " << f.klasse;
}
}  // namespace
