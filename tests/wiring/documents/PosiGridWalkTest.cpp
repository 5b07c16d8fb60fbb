// The positions grid of the positions tab worked as its user works it, in the program's own window
// on the demo tenant: keys typed into the grid of a document opened from the project browser, with
// the demo catalogue, rows stored and read back.
#include "AcceptanceDocuments.h"
#include "TestEnv.h"
#include "ModalAnswers.h"

#include "datastore/Base64.h"
#include "editor/TpTSBasisdaten.h"
#include "positions/TpTSPositionen.h"
#include "foundation/IniDaten.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/MainGlobals.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Paths.h"
#include "positions/PosiRaster.h"
#include "positions/Positionen.h"
#include "positions/TpFrmNachrechFaktor.h"
#include "positions/TpFrmPosiDragDrop.h"
#include "documents/GrpSuchen.h"
#include "documents/TpFrmDokuAuflisten2.h"
#include "positions/TpPosiGrid.h"
#include "conditions/TpTSKonditionen.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/RtfQt.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QTextDocument>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <sstream>

namespace acceptance {
namespace {

using namespace posi;

class PosiGridWalk : public DocumentWalk {
protected:
    // A new document of the demo project, its positions tab chosen and the grid's first cell clicked.
    // Unless `factory`, the settings window first turns "no Enter in the search" off (on from the
    // factory), so that Enter after an article number looks the article up.
    void newPositions(const std::string& shortName, bool factory = false) {
        start();
        if (!factory) setCheck(8, "ArtikelSuche", "NoEnter", false);
        newDocument(shortName, "Positionen " + shortName);
        showPositions();
    }
    // A document of the demo project opened from the browser, its positions tab chosen.
    void openPositions(const std::string& shortName) {
        if (!hasWindow()) start();
        openFromBrowser(shortName);
        showPositions();
    }
    void showPositions() {
        openPositionsTab();
        g = window().pTSPositionen->pAdvSGPosiB;
        pg = AktivesPosiGrid();
        ASSERT_NE(pg, nullptr);
        clickCell(g, cPosNr, 1);
    }
    bool hasWindow() const { return started_; }
    void start() {
        acceptance::Walk::start();
        started_ = true;
    }
    void press(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        key(g, k, m);
        settleInput();
    }
    void typeIn(const std::string& text) { type(g, text); }
    // A column of the row's stored position, by the row's key.
    std::string storedOf(const std::string& column, int row) const {
        return walkdata::stored("SELECT " + column + " FROM JoxPosi WHERE PKEY = " + g->cell(cPKey, row));
    }
    std::pair<int, int> at() const { return {g->col(), g->row()}; }
    std::string text(int row) const { return RtfNachText(g->cell(cText, row)); }

    widgets::StringGrid* g = nullptr;
    TpPosiGrid* pg = nullptr;
    bool started_ = false;
};

// The grid's row heights come from its texts' heights: a text in one format is measured as its
// whole layout would measure it, in every format, of one line and of several.
TEST_F(PosiGridWalk, TextsInOneFormatAreAsHighAsTheirLayout) {
    newPositions("OF-HOEHE");
    const auto gelegt = [](const std::string& rtf, int width) {
        QTextDocument d;
        widgets::rtfToDocument(rtf, d);
        d.setTextWidth(width);
        return static_cast<int>(d.size().height());
    };
    const std::string formate[] = {"{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ", "{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs28\\b ",
                                   "\\fs16\\i ", "\\super ", "\\li200 "};
    const std::string worte[] = {"Wand", "T\\'fcre \\'f6len", "\\u28450?\\u23383?", "\\u55357?\\u56832? Tür", "Dispersion  ",
                                 "Abdeckarbeiten/Untergrundvorbehandlung"};
    for (const int width : {305, 120}) {
        for (const std::string& f : formate) {
            for (const std::string& w : worte) {
                std::string body = w;
                for (int n = 0; n < 14; ++n, body += " gestrichen") {
                    const std::string rtf = "{\\rtf1\\ansi\\deff0" + f + body + "\\par}";
                    EXPECT_EQ(pg->e.textHoehe(rtf, width), gelegt(rtf, width)) << width << " " << rtf;
                }
            }
        }
    }
}

// The demo catalogue's article 1031: walls, m2, 13.20. From the factory Enter after a number goes on
// to the text and F9 takes the article.
TEST_F(PosiGridWalk, FromTheFactoryEnterAfterANumberGoesToTheTextAndF9TakesTheArticle) {
    newPositions("OF-F9", true);
    typeIn("1031");
    press(Qt::Key_Return);
    EXPECT_EQ(at(), std::make_pair(int(cText), 1));
    EXPECT_EQ(g->cell(cMeh, 1), "");
    clickCell(g, cPosNr, 2);
    typeIn("1031");
    press(Qt::Key_F9);  // typing began in this row: the article is looked up now
    EXPECT_EQ(text(2).rfind("W\xC3\xA4nde mit Dispersion weiss", 0), 0u) << text(2);
    EXPECT_EQ(g->cell(cMeh, 2), "m2");
    EXPECT_EQ(g->cell(cPreis, 2), "13.20");
    EXPECT_EQ(pg->Preis(1)->text().toStdString(), "13.20");
    EXPECT_EQ(at(), std::make_pair(1, 2));
}

TEST_F(PosiGridWalk, ArticleNumberAndEnterFillsTheRowTypingTotalsItAndEnterFinishesIt) {
    newPositions("OF-ART");
    typeIn("1031");
    press(Qt::Key_Return);
    EXPECT_EQ(text(1).rfind("W\xC3\xA4nde mit Dispersion weiss", 0), 0u) << text(1);
    EXPECT_EQ(g->cell(cMeh, 1), "m2");
    EXPECT_EQ(g->cell(cPreis, 1), "13.20");
    EXPECT_EQ(g->cell(cKatalog, 1), ::Dokument().aKatalogNr);
    EXPECT_EQ(at(), std::make_pair(int(cMenge), 1));
    EXPECT_FALSE(g->isEditing());
    typeIn("3");
    EXPECT_TRUE(g->isEditing());
    EXPECT_EQ(g->cell(cTotal, 1), "39.60");  // while typing
    typeIn("0");
    EXPECT_EQ(g->cell(cTotal, 1), "396.00");
    EXPECT_EQ(pg->TotalLabel()->text().toStdString(), "396.00    /    428.10");  // and with 8.1 % VAT
    press(Qt::Key_Return);
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(g->cell(cMenge, 1), "30.00");
    EXPECT_EQ(at(), std::make_pair(1, 2));  // a price was there: on to the next row
    // The row left was stored as typed.
    EXPECT_EQ(storedOf("POSNR", 1), "1031");
    EXPECT_EQ(storedOf("MENGE", 1), "30");
    EXPECT_EQ(storedOf("TOTAL", 1), "396");
    // Another document and this one again: the rows as typed.
    openPositions("OF-001");
    openPositions("OF-ART");
    EXPECT_EQ(g->cell(cPosNr, 1), "1031");
    EXPECT_EQ(g->cell(cMenge, 1), "30.00");
    EXPECT_EQ(g->cell(cTotal, 1), "396.00");
}

TEST_F(PosiGridWalk, EnterWalksTheRowAndAnUnknownNumberGoesToTheText) {
    newPositions("OF-ENTER");
    typeIn("999");
    press(Qt::Key_Return);
    EXPECT_EQ(at(), std::make_pair(int(cText), 1));
    EXPECT_EQ(g->cell(cPosNr, 1), "999");
    // Without a price the quantity leads to the price, the price to the next row.
    for (const auto& expected : {std::make_pair(int(cMeh), 1), std::make_pair(int(cMenge), 1),
                                 std::make_pair(int(cPreis), 1), std::make_pair(1, 2)}) {
        press(Qt::Key_Return);
        EXPECT_EQ(at(), expected);
    }
    // A row with a price: from the cost type to the text, the unit, the quantity and the next row.
    openPositions("OF-001");
    ASSERT_EQ(g->cell(cPreis, 2), "28.50");
    clickCell(g, cKeTyp, 2);
    for (const auto& expected : {std::make_pair(int(cText), 2), std::make_pair(int(cMeh), 2),
                                 std::make_pair(int(cMenge), 2), std::make_pair(1, 3)}) {
        press(Qt::Key_Return);
        EXPECT_EQ(at(), expected);
    }
}

TEST_F(PosiGridWalk, PTakesTheQuantityOfTheRowAboveAndF10BracketsTheTotal) {
    newPositions("OF-PER");
    typeIn("1031");
    press(Qt::Key_Return);
    typeIn("30");
    press(Qt::Key_Return);
    ASSERT_EQ(at(), std::make_pair(1, 2));
    typeIn("1030");
    press(Qt::Key_Return);
    ASSERT_EQ(at(), std::make_pair(int(cMenge), 2));
    typeIn("p");
    EXPECT_EQ(g->cell(cMenge, 2), "per");
    EXPECT_EQ(g->cell(cFall, 2), "4711");
    EXPECT_EQ(storedOf("FALL", 2), "4711");
    EXPECT_FALSE(g->isEditing());
    // F10 puts the total in brackets, left out of the sum, and again removes them.
    clickCell(g, cMenge, 1);
    press(Qt::Key_F10);
    EXPECT_EQ(g->cell(cFall, 1), "4722");
    EXPECT_EQ(g->cell(cTotal, 1), "(396.00)");
    EXPECT_EQ(storedOf("FALL", 1), "4722");
    press(Qt::Key_F10);
    EXPECT_EQ(g->cell(cFall, 1), "");
    EXPECT_EQ(g->cell(cTotal, 1), "396.00");
}

TEST_F(PosiGridWalk, F2InsertsF3DeletesAndTheButtonsMoveRows) {
    newPositions("OF-ROWS");
    TpTSPositionen* tab = window().pTSPositionen;
    clickCell(g, cPosNr, 2);
    typeIn("1031");
    press(Qt::Key_Return);
    clickCell(g, cPosNr, 1);
    press(Qt::Key_F2);
    EXPECT_EQ(at(), std::make_pair(1, 2));
    EXPECT_EQ(g->cell(cPosNr, 2), "");
    EXPECT_EQ(g->cell(cPosNr, 3), "1031");
    EXPECT_EQ(storedOf("POSNR", 3), "1031");
    // Down the row with the article, up again.
    clickCell(g, cPosNr, 3);
    click(tab->pLmdSBZeileAb);
    EXPECT_EQ(g->cell(cPosNr, 4), "1031");
    EXPECT_EQ(at(), std::make_pair(1, 4));
    EXPECT_EQ(storedOf("POSNR", 4), "1031");
    click(tab->pLmdSBZeileAuf);
    click(tab->pLmdSBZeileAuf);
    EXPECT_EQ(g->cell(cPosNr, 2), "1031");
    // F3 on a row with text asks first; No keeps it, Yes deletes it.
    clickCell(g, cPosNr, 2);
    const std::size_t from = messages().size();
    refuseMessage();
    press(Qt::Key_F3);
    settle();
    EXPECT_EQ(g->cell(cPosNr, 2), "1031");
    EXPECT_EQ(messages().size(), from + 1);
    answerMessage();
    press(Qt::Key_F3);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(g->cell(cPosNr, 2), "");
    openPositions("OF-001");
    openPositions("OF-ROWS");
    for (int r = 1; r < g->rowCount(); ++r) EXPECT_NE(g->cell(cPosNr, r), "1031") << r;
}

TEST_F(PosiGridWalk, SubtotalAndSubtitlePickers) {
    newPositions("OF-TITEL");
    TpTSPositionen* tab = window().pTSPositionen;
    auto answer = [this](const char* dialog, std::function<void(QWidget*)> f) {
        whenModal([dialog, f](QWidget* d) {
            ASSERT_EQ(d->objectName().toStdString(), dialog);
            f(d);
        });
    };
    // A level-2 subtitle on the empty row 2 through the picker's button.
    clickCell(g, cPosNr, 2);
    answer("pFrmUntertitel", [](QWidget* d) { click(d->findChild<QPushButton*>("pBT2")); });
    click(tab->pLMDSBTitelU);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(g->cell(cMeh, 2), "T**");
    clickCell(g, cPosNr, 3);
    typeIn("1031");
    press(Qt::Key_Return);
    typeIn("2");
    press(Qt::Key_Return);
    ASSERT_EQ(at(), std::make_pair(1, 4));
    // The subtotal picker offers level 2 below that title; level 3 has none.
    bool level3 = true;
    answer("pFrmZwischentotal", [&](QWidget* d) {
        level3 = d->findChild<QPushButton*>("pBZ3")->isEnabled();
        EXPECT_TRUE(d->findChild<QPushButton*>("pBZ2")->isEnabled());
        click(d->findChild<QPushButton*>("pBZ2"));
    });
    click(tab->pLmdSBSummeH);
    settle();
    expectModalsAnswered();
    EXPECT_FALSE(level3);
    EXPECT_EQ(g->cell(cMeh, 4), "Z**");
    EXPECT_EQ(g->cell(cFall, 4), "777");
    EXPECT_EQ(g->cell(cTotal, 4), "26.40");
    EXPECT_EQ(storedOf("MEH", 4), "Z**");
    // Cancelled: nothing changes.
    clickCell(g, cPosNr, 2);
    answer("pFrmUntertitel", [](QWidget* d) { click(d->findChild<QPushButton*>("pBzurueck")); });
    click(tab->pLMDSBTitelU);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(g->cell(cMeh, 2), "T**");
}

TEST_F(PosiGridWalk, LeavingTheTabStoresTheRowBeingTyped) {
    openPositions("OF-001");
    ASSERT_EQ(g->cell(cMenge, 2), "320.00");
    clickCell(g, cMenge, 2);
    typeIn("7");
    ASSERT_TRUE(g->isEditing());
    EXPECT_EQ(storedOf("MENGE", 2), "320");
    chooseTab(window().pTSBasisdaten);
    EXPECT_EQ(storedOf("MENGE", 2), "7");
    EXPECT_EQ(storedOf("TOTAL", 2), "199.5");
    EXPECT_EQ(::Dokument().PosiZeileGeaendert, 0);
}

TEST_F(PosiGridWalk, CostTypeAndPriceAreCorrectedWhenTheCellIsLeft) {
    openPositions("OF-001");
    struct Case {
        int col;
        const char* typed;
        const char* shown;
        const char* total;
    } cases[] = {
        {cKeTyp, "2", "M", "9'120.00"},  // a type number becomes its letter
        {cKeTyp, "l", "L", "9'120.00"},  // a letter of a cost type stays (upper case)
        {cPreis, "7.5", "7.50", "2'400.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        clickCell(g, c.col, 2);
        typeIn(c.typed);
        clickCell(g, 1, 3);
        EXPECT_EQ(g->cell(c.col, 2), c.shown);
        EXPECT_EQ(g->cell(cTotal, 2), c.total);
    }
    EXPECT_EQ(storedOf("PREIS", 2), "7.5");
}

TEST_F(PosiGridWalk, EscapeShiftDownAndThePageBreak) {
    openPositions("OF-001");
    clickCell(g, cMeh, 2);
    press(Qt::Key_Escape);
    EXPECT_EQ(at(), std::make_pair(1, 2));
    clickCell(g, cMenge, 2);
    press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(at(), std::make_pair(1, 3));
    // The last row: Down goes nowhere.
    for (int step = 0; step < 200 && g->row() < g->rowCount() - 1; ++step) press(Qt::Key_Down);
    ASSERT_EQ(g->row(), g->rowCount() - 1);
    press(Qt::Key_Down);
    EXPECT_EQ(g->row(), g->rowCount() - 1);
    // A page break below row 2 cannot be edited.
    for (int step = 0; step < 200 && g->row() > 2; ++step) press(Qt::Key_Up);
    ASSERT_EQ(g->row(), 2);
    click(window().pTSPositionen->pLmdSBUmbruch);
    EXPECT_EQ(g->cell(cFall, 3), "1000");
    EXPECT_EQ(storedOf("FALL", 3), "1000");
    clickCell(g, cText, 3);
    typeIn("x");
    EXPECT_FALSE(g->isEditing());
}

// Typing in one of the last twelve rows while fewer than twelve at the end are without text appends
// ten. The texts are put into the new document's rows while another document is open.
TEST_F(PosiGridWalk, TypingNearTheEndAppendsTenRows) {
    newPositions("OF-LANG", true);
    const int rows = g->rowCount();
    const int filled = rows - 12;  // eleven rows without text stay below them
    const std::filesystem::path database = walkdata::workingDatabase();
    openPositions("OF-001");
    const std::string text = Base64Encode(cp1252::fromUtf8("{\\rtf1\\ansi Zeile\\par}"));
    ASSERT_TRUE(change(database, "UPDATE JoxPosi SET POSTXT = '" + text + "' WHERE PKEY <= " + std::to_string(100 + filled)));
    openPositions("OF-LANG");
    ASSERT_EQ(g->rowCount(), rows);
    for (int step = 0; step < 200 && g->row() < filled + 1; ++step) press(Qt::Key_Down);
    ASSERT_EQ(g->row(), filled + 1);
    EXPECT_EQ(g->rowCount(), rows);
    typeIn("x");
    EXPECT_EQ(g->rowCount(), rows + 10);
    EXPECT_EQ(walkdata::stored("SELECT COUNT(*) FROM JoxPosi"), std::to_string(rows - 1 + 10));
}

TEST_F(PosiGridWalk, TheFactorDialogRecalculatesEveryPriceAndRefusesZero) {
    openPositions("OF-001");
    ASSERT_EQ(g->cell(cPreis, 2), "28.50");
    TpTSPositionen* tab = window().pTSPositionen;
    std::size_t before = 0;
    whenModal([&](QWidget* m) {
        auto* f = qobject_cast<TpFrmNachrechFaktor*>(m);
        ASSERT_NE(f, nullptr) << m->metaObject()->className();
        EXPECT_EQ(f->pEdit->text(), "1.00");
        typeOver(f->pEdit, "0");
        before = messages().size();
        answerMessage();
        click(f->pBBok);  // refused with a notice; the dialog stays
        settleInput();
        EXPECT_EQ(shownSince(before, IniTexte::Text("T_9940")), 1);
        EXPECT_TRUE(f->isVisible());
        typeOver(f->pEdit, "2");
        key(f->pEdit, Qt::Key_Return);  // moves on, as Tab does
        EXPECT_TRUE(f->isVisible());
        click(f->pBBok);
    });
    click(tab->pBNachrechnen);
    settle();
    expectModalsAnswered();
    EXPECT_FALSE(JoxAppData().ValueExists("Nachrechnen", "Faktor"));  // the next one starts at 1 again
    EXPECT_EQ(g->cell(cPreis, 2), "57.00");
    EXPECT_EQ(g->cell(cTotal, 2), "18'240.00");
    EXPECT_EQ(storedOf("PREIS", 2), "57");
    EXPECT_EQ(g->cell(cPreis, 3), "64.00");
    // Back leaves every price as it is.
    whenModal([](QWidget* m) {
        auto* f = qobject_cast<TpFrmNachrechFaktor*>(m);
        ASSERT_NE(f, nullptr) << m->metaObject()->className();
        click(f->pBBzurueck);
    });
    click(tab->pBNachrechnen);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(g->cell(cPreis, 2), "57.00");
}

TEST_F(PosiGridWalk, PrMeWegTakesThePricesAndOnRequestTheQuantitiesOff) {
    openPositions("OF-001");
    auto* weg = window().pTSPositionen->findChild<QToolButton*>("pLMDBPrMeWeg");
    ASSERT_NE(weg, nullptr);
    refuseMessage();
    click(weg);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(g->cell(cPreis, 2), "28.50");  // No to the first question changes nothing
    answerMessage();
    refuseMessage();
    click(weg);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(g->cell(cPreis, 2), "");
    EXPECT_EQ(g->cell(cMenge, 2), "320.00");
    EXPECT_EQ(storedOf("PREIS", 2), "0");
    answerMessage();
    answerMessage();
    click(weg);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(g->cell(cMenge, 2), "");
    EXPECT_EQ(storedOf("MENGE", 2), "0");
}

// F8 below an article of a time-and-material document puts the material surcharge row there (the
// factory's "ZUS"); outside such documents the button is hidden and F8 does nothing.
TEST_F(PosiGridWalk, F8InATimeAndMaterialDocumentPutsTheSurchargeRowBelowTheArticle) {
    openPositions("OF-001");
    EXPECT_TRUE(pg->tab.pLMDSBZuschlag->isHidden());
    clickCell(g, cPosNr, 2);
    const std::string below = g->cell(cPosNr, 3);
    const std::string belowText = text(3);
    press(Qt::Key_F8);
    EXPECT_EQ(g->cell(cPosNr, 3), below);
    EXPECT_EQ(text(3), belowText);

    setCheck(8, "ArtikelSuche", "NoEnter", false);
    newRegieDocument("RG-F8", "Regie F8");
    newReportOnTab("1.3.2024");
    showPositions();
    EXPECT_FALSE(pg->tab.pLMDSBZuschlag->isHidden());
    typeIn("1031");
    press(Qt::Key_Return);
    ASSERT_EQ(g->cell(cMeh, 1), "m2");
    typeIn("4");
    press(Qt::Key_Return);
    ASSERT_EQ(at(), std::make_pair(1, 2));
    clickCell(g, cPosNr, 1);
    press(Qt::Key_F8);
    EXPECT_EQ(g->cell(cPosNr, 2), "1031");
    EXPECT_EQ(g->cell(cSpTxt, 2), "% ZUS");
    EXPECT_EQ(at(), std::make_pair(int(cRabatt), 2));

    // The button works from the number column only, and first puts an open search aside.
    auto rows = [this] {
        std::string s;
        for (int r = 1; r <= 5; ++r) s += g->cell(cPosNr, r) + ":" + g->cell(cSpTxt, r) + "|";
        return s;
    };
    clickCell(g, cMenge, 1);
    const std::string before = rows();
    click(pg->tab.pLMDSBZuschlag);
    EXPECT_EQ(rows(), before);
    clickCell(g, cPosNr, 5);  // below an empty row: no surcharge row, the cursor stays
    click(pg->tab.pSBArtikel);
    ASSERT_NE(pg->Suchfenster(), nullptr);
    ASSERT_TRUE(pg->Suchfenster()->isVisible());
    click(pg->tab.pLMDSBZuschlag);
    EXPECT_TRUE(pg->Suchfenster()->isHidden());
    EXPECT_EQ(pg->SuchTag(), 2);
    EXPECT_EQ(rows(), before);
}

// A new document made while another is open starts with empty rows of its own; the rows of the one
// open before stay as they were stored.
TEST_F(PosiGridWalk, ANewDocumentStartsWithEmptyRowsAndLeavesTheOpenOneAlone) {
    openPositions("OF-001");
    const std::filesystem::path first = walkdata::workingDatabase();
    const std::string texts = "SELECT group_concat(PKEY || ':' || POSTXT || ':' || TOTAL, '|') FROM JoxPosi";
    const std::string before = walkdata::stored(texts);
    ASSERT_NE(text(2), "");
    newDocument("OF-LEER", "Leere Offerte");
    showPositions();
    ASSERT_NE(walkdata::workingDatabase(), first);
    for (int r = 1; r < g->rowCount(); ++r) EXPECT_EQ(text(r), "") << r;
    EXPECT_EQ(walkdata::stored("SELECT COUNT(*) FROM JoxPosi"), std::to_string(g->rowCount() - 1));
    EXPECT_EQ(walkdata::stored("SELECT MAX(LENGTH(POSTXT)) FROM JoxPosi"), "0");
    openPositions("OF-001");
    EXPECT_EQ(walkdata::workingDatabase(), first);
    EXPECT_EQ(walkdata::stored(texts), before);
}

// Down inside a text moves the caret a line; leaving the tab then by a click on another tab stores
// the text and moves the row on, as Down at the text's end would have. Typed on after the Down, the
// row stays.
TEST_F(PosiGridWalk, LeavingTheTabRightAfterDownInsideATextMovesTheRowOn) {
    newPositions("OF-LEAVE");
    clickCell(g, cText, 2);
    typeIn("a");
    widgets::RichEdit* ed = g->richEditor();
    ASSERT_EQ(g->editorWidget(), static_cast<QWidget*>(ed));
    key(ed, Qt::Key_Return);
    type(ed, "b");
    key(ed, Qt::Key_Up);
    key(ed, Qt::Key_Down);  // inside the text: the caret moves down a line
    ASSERT_TRUE(g->isEditing());
    chooseTab(window().pTSBasisdaten);
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(pg->e.PosiZeile, 3);
    EXPECT_EQ(RtfNachText(Text_dekodieren(storedOf("POSTXT", 2))), "a\nb");
    openPositionsTab();
    clickCell(g, cText, 2);
    typeIn("c");
    ed = g->richEditor();
    key(ed, Qt::Key_Up);
    key(ed, Qt::Key_Down);
    type(ed, "d");
    chooseTab(window().pTSBasisdaten);
    EXPECT_EQ(pg->e.PosiZeile, 2);
}

// The take-over window lists the rows of another document, chosen as the user chooses it by its
// project and document pickers; the ticked row, after a yes, is copied below the cursor with a key
// of its own, and the open document stays the open one.
TEST_F(PosiGridWalk, TheTakeOverWindowListsAnotherDocumentAndCopiesTheMarkedRowsBelowTheCursor) {
    openPositions("OF-001");
    const std::string project = ::Dokument().aKBezOrdner;
    const std::string source = text(2), total = g->cell(cTotal, 2), sourceKey = g->cell(cPKey, 2);
    ASSERT_FALSE(source.empty());
    newDocument("OF-TAKE", "Uebernahme");
    showPositions();
    typePosition(1, "Vorarbeiten", "Std", "2", "80");
    clickCell(g, cPosNr, 1);  // the cursor on the written row: the copy comes below it
    // The list's columns as wide as the positions grid's settings say; too narrow ones as fixed.
    JoxAppData().WriteInteger("Spalten", "PosSGMeh", true, 101);
    JoxAppData().WriteInteger("Spalten", "PosSGMenge", true, 40);
    JoxAppData().WriteString("Positionen", "BreiteTab", true, "400");
    click(pg->tab.pLmdSBPosiDragDrop);
    waitUntil([this] { return window().findChild<TpFrmPosiDragDrop*>() != nullptr; });
    settle();
    auto* d = window().findChild<TpFrmPosiDragDrop*>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->pBBok->text().toStdString(), IniTexte::Text("T_FIN06"));  // takes the rows over
    click(pg->tab.pLmdSBPosiDragDrop);  // one window only
    EXPECT_EQ(window().findChildren<TpFrmPosiDragDrop*>().size(), 1u);
    // The project from its picker, then the document from the project's list.
    whenModal([project](QWidget* m) {
        auto* picker = qobject_cast<TpFrmGrpSuchen*>(m);
        ASSERT_NE(picker, nullptr) << m->metaObject()->className();
        widgets::StringGrid* p = picker->pAdvSGOrdner1;
        int row = -1;
        for (int r = 1; r < p->rowCount(); ++r)
            if (p->cell(1, r) == project) row = r;
        ASSERT_GT(row, 0) << project << " is not listed";
        clickCell(p, 1, row);
        click(picker->pBBok);
    });
    click(d->pSBGruppe);
    settle();
    expectModalsAnswered();
    whenModal([](QWidget* m) {
        auto* list = qobject_cast<TpFrmDokuAuflisten2*>(m);
        ASSERT_NE(list, nullptr) << m->metaObject()->className();
        widgets::StringGrid* docs = list->pAdvSGDokus;
        int row = -1;
        for (int r = 1; r < docs->rowCount(); ++r)
            if (docs->cell(1, r) == "OF-001") row = r;
        ASSERT_GT(row, 0) << "OF-001 is not listed";
        doubleClickCell(docs, 1, row);
    });
    click(d->pSBDoku);
    settle();
    expectModalsAnswered();
    widgets::StringGrid* l = d->pAdvSGDragDrop;
    EXPECT_EQ(source.rfind(l->cell(cText, 2), 0), 0u) << l->cell(cText, 2);
    EXPECT_EQ(::Dokument().aKBezDoku, "OF-TAKE");  // the open document stays the open one
    EXPECT_EQ(l->colWidth(cMeh), 101);
    EXPECT_EQ(l->colWidth(cMenge), 85);
    EXPECT_EQ(l->colWidth(cText), 400);
    EXPECT_EQ(l->colWidth(cMark), 20);
    // A double click marks a row, another one unmarks it.
    doubleClickCell(l, cMeh, 3);
    EXPECT_TRUE(d->liste.liste.row(3).mark.an);
    doubleClickCell(l, cMeh, 3);
    EXPECT_FALSE(d->liste.liste.row(3).mark.an);
    // The second row ticked and OK, answered yes.
    clickCell(l, 0, 2);
    ASSERT_TRUE(d->liste.liste.row(2).mark.an);
    whenModal([](QWidget* m) {
        auto* msg = qobject_cast<TpMessagefrm*>(m);
        ASSERT_NE(msg, nullptr) << m->metaObject()->className();
        modal::answerMessage(msg, JoxMessage::kYes);
    });
    click(d->pBBok);

    settle();
    expectModalsAnswered();
    EXPECT_EQ(text(1), "Vorarbeiten");
    EXPECT_EQ(text(2), source);
    EXPECT_EQ(g->cell(cTotal, 2), total);
    const std::string key = g->cell(cPKey, 2);
    EXPECT_EQ(walkdata::stored("SELECT COUNT(*) FROM JoxPosi WHERE PKEY = " + key), "1");  // a key of its own
    EXPECT_EQ(walkdata::stored("SELECT COUNT(*) FROM JoxPosi"), std::to_string(g->rowCount() - 1));
    const std::string folder = d->pEGruppe->text().toStdString();
    d->close();
    settle();
    EXPECT_EQ(pg->tab.pLmdSBPosiDragDrop->property("Tag").toInt(), 0);
    // The folder chosen last is kept with the tenant's last choices.
    EXPECT_NE(testenv::readFile(os::toHostPath(IniDaten().FilePath())).find("Gruppe=" + cp1252::fromUtf8(folder)), std::string::npos);
    openPositions("OF-001");
    EXPECT_EQ(g->cell(cPKey, 2), sourceKey);
    openPositions("OF-TAKE");
    EXPECT_EQ(text(2), source);
}

// A file dropped on a text that is no picture is told as such, with its path: nothing failed to
// be stored, and the row stays as it was.
TEST_F(PosiGridWalk, AFileThatIsNoPictureDroppedOnATextIsToldWithItsPath) {
    openPositions("OF-001");
    const std::string before2 = g->cell(cText, 2), fall = g->cell(cFall, 2);
    const std::filesystem::path file = testenv::freshDir("drop") / "Notiz.txt";
    testenv::writeFile(file, "kein Bild");
    const std::size_t before = messages().size();
    answerMessage();
    EXPECT_FALSE(dropFile(g, cText, 2, file));
    settle();
    expectModalsAnswered();
    EXPECT_EQ(shownSince(before, IniTexte::Text("T_2315") + "  " + os::toWindowsPath(file)), 1);
    EXPECT_EQ(shownSince(before, IniTexte::Text("T_3080")), 0);
    EXPECT_EQ(g->cell(cText, 2), before2);
    EXPECT_EQ(g->cell(cFall, 2), fall);
}

// The tab stops of the settings are in every text with tabs as soon as its document is loaded
// (not only once its editor opens); a text without tabs is left as stored.
TEST_F(PosiGridWalk, LoadingGivesTextsWithTabsTheTabStopsOfTheSettings) {
    openPositions("OF-001");
    const std::string mitTab = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Wand\\tab 12 m2\\par}";
    const std::string ohneTab = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Decke\\par}";
    ASSERT_TRUE(change("UPDATE JoxPosi SET PICHOEHE = 0, POSTXT = '" + mitTab + "' WHERE PKEY = " + g->cell(cPKey, 2)));
    ASSERT_TRUE(change("UPDATE JoxPosi SET PICHOEHE = 0, POSTXT = '" + ohneTab + "' WHERE PKEY = " + g->cell(cPKey, 3)));
    JoxAppData().WriteInteger("Positionen", "Tab2", true, 100);
    struct Case {
        bool on;
        bool stops;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.on);
        JoxAppData().WriteBool("Positionen", "TabAktiv", true, c.on);
        openPositions("RE-001");
        openPositions("OF-001");
        const std::string t = g->cell(cText, 2);
        EXPECT_EQ(t.find("\\tx120") != std::string::npos && t.find("\\tx2000") != std::string::npos &&
                      t.find("\\tx3600") != std::string::npos,
                  c.stops)
            << t;
        EXPECT_EQ(text(2), "Wand\t12 m2");
        EXPECT_EQ(g->cell(cText, 3), ohneTab);
    }
}

// "RowHightPos"/"Hoehe" is made sure of when the grid is set up; "OrientNr" numbers the rows in
// the first column.
TEST_F(PosiGridWalk, SettingUpTheGridWritesTheRowHeightAndNumbersTheRowsWhenAsked) {
    // The program reads "OrientNr" when it starts.
    JoxAppData().WriteBool("Allgemein", "OrientNr", true, true);
    JoxAppData().WriteInteger("RowHight", "Hoehe", true, 22);
    ASSERT_EQ(JoxAppData().ReadInteger("RowHightPos", "Hoehe", 0), 0);
    openPositions("OF-001");
    EXPECT_EQ(JoxAppData().ReadInteger("RowHightPos", "Hoehe", 0), 22);
    EXPECT_TRUE(g->options().autoNumber);
    // The first column shows each row's number: two rows alike but for their number look apart,
    // which they do not without the setting.
    auto shot = [this](int row) { return g->viewport()->grab(g->cellRect(0, row)).toImage(); };
    clickCell(g, cText, 2);
    settle();
    EXPECT_NE(shot(8), shot(9));
    auto o = g->options();
    o.autoNumber = false;
    g->setOptions(o);
    settle();
    EXPECT_EQ(shot(8), shot(9));
    o.autoNumber = true;
    g->setOptions(o);
    // A value there stays.
    JoxAppData().WriteInteger("RowHight", "Hoehe", true, 24);
    openPositions("RE-001");
    EXPECT_EQ(JoxAppData().ReadInteger("RowHightPos", "Hoehe", 0), 22);
}

// A click on a cell names its row as the current position, in the label below the grid.
TEST_F(PosiGridWalk, AClickNamesTheRowAsTheCurrentPosition) {
    openPositions("OF-001");
    QLabel* label = window().pTSPositionen->pLAktPos;
    ASSERT_FALSE(IniTexte::Text("T_651").empty());
    for (const auto& [col, row] : {std::pair{cText, 3}, std::pair{cMenge, 5}, std::pair{cPosNr, 2}}) {
        clickCell(g, col, row);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->text().toStdString(), IniTexte::Text("T_651") + ": " + std::to_string(row));
    }
}

// With the program log on, laying out the grid writes every column's width to it, one line per
// column of the 22.
TEST_F(PosiGridWalk, LayingOutTheGridLogsEveryColumnsWidth) {
    JoxAppData().WriteBool("Allgemein", "SchreibeLog", true, true);  // before the program starts
    openPositions("OF-001");
    const std::string log = testenv::readFile(os::toHostPath(JoxPfade().SystemTempPath() + "\\RududLog.txt"));
    std::vector<std::string> lines;
    for (std::size_t at = 0; (at = log.find("SpaltX CWeite", at)) != std::string::npos; ++at)
        lines.push_back(log.substr(at, log.find('\n', at) - at));
    ASSERT_GE(lines.size(), static_cast<std::size_t>(posi::kSpalten)) << log;
    // The last layout's lines: columns 0 to 21 with the widths the grid has.
    const std::size_t first = lines.size() - posi::kSpalten;
    for (int c = 0; c < posi::kSpalten; ++c) {
        std::istringstream words(lines[first + static_cast<std::size_t>(c)].substr(std::string("SpaltX CWeite").size()));
        int col = -1, width = -1;
        words >> col >> width;
        EXPECT_EQ(col, c) << lines[first + static_cast<std::size_t>(c)];
        EXPECT_EQ(width, g->colWidth(c)) << lines[first + static_cast<std::size_t>(c)];
    }
}

// The calculator button starts the first calculator, its drop-down either of the two.
TEST_F(PosiGridWalk, TheCalculatorButtonAndItsMenuStartTheCalculators) {
    openPositions("OF-001");
    const std::filesystem::path started = testenv::freshDir("rechner") / "gestartet";
    for (const char* name : {"Dravin", "Quillet"}) {
        const std::filesystem::path program = programFolder() / name;
        testenv::writeFile(program, std::string("#!/bin/sh\necho ") + name + " >> '" + started.string() + "'\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    // The started program writes its line when the machine gets to it.
    const auto lines = [&](std::size_t n) {
        waitUntil([&] {
            const std::string t = std::filesystem::exists(started) ? testenv::readFile(started) : "";
            return static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n')) >= n;
        });
        return testenv::readFile(started);
    };
    QToolButton* button = pg->tab.pLmdSBRechner;
    click(button);
    EXPECT_EQ(lines(1), "Dravin\n");
    QMenu* menu = button->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "pMPRechner");
    struct Item {
        const char *name, *text, *program;
    };
    std::string expected = "Dravin\n";
    for (const Item& item : {Item{"HPCalculator1", "HP", "Quillet"}, Item{"MSCalculator1", "MS", "Dravin"}}) {
        SCOPED_TRACE(item.name);
        auto* a = menu->findChild<QAction*>(item.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text().toStdString(), item.text);
        a->trigger();
        expected += std::string(item.program) + "\n";
        EXPECT_EQ(lines(std::count(expected.begin(), expected.end(), '\n')), expected);
    }
}

// The final amount's caption in the conditions is set in italic, not bold.
TEST_F(PosiGridWalk, TheFinalAmountCaptionOfTheConditionsIsItalic) {
    openPositions("OF-001");
    TpTSKonditionen* k = window().pTSKonditionen;
    chooseTab(k);
    widgets::StringGrid* c = k->pAdvSGKond;
    int row = -1;
    for (int r = 0; r < c->rowCount(); ++r)
        if (c->cell(2, r) == IniTexte::Text("T_917")) row = r;
    ASSERT_GT(row, 0);
    EXPECT_TRUE(c->cellFont(2, row).italic());
    EXPECT_FALSE(c->cellFont(2, row).bold());
}

}  // namespace
}  // namespace acceptance
