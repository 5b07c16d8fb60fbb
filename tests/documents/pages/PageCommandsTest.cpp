// The small commands of the document tabs, the page control's focus events, the project browser's
// messages and hints and the address search's row height, worked as the user works them: clicks
// and keys through the real main window with a document opened from the browser. Screenshots of
// the tabs that changed go to $TESSARO_SHOTS when it is set.
#include "MainWindowPages.h"

#include "conditions/Textbausuch.h"

namespace {

TEST_F(PageCommands, NarrowerThreeTimesStoresTheMarginAndNarrowsAllThreeTexts) {
    auto w = window();
    openFromBrowser(*w);
    w->pPCDokument->setCurrentWidget(w->pTSVortxt);
    QApplication::processEvents();
    shot(w.get(), "preface-tab.png");
    ASSERT_TRUE(w->pTSPositionen->pBSschmaeler->isVisible());  // on the preface tab now
    // Taken from the setting, with 0 when there is no entry yet, so the checks below count steps
    // from whatever value was there before.
    const int stored = JoxAppData().ReadInteger("Vortxt", "RechterRand", 0);
    // The preface is measured against its own starting margin, while the closing and cover texts
    // are measured against the setting. The preface therefore need not agree with the setting at
    // the start.
    const int preface = margin(w->pTSVortxt->pLMDREVortxt);
    for (int i = 0; i < 3; ++i) QTest::mouseClick(w->pTSPositionen->pBSschmaeler, Qt::LeftButton);
    EXPECT_EQ(JoxAppData().ReadInteger("Vortxt", "RechterRand", 0), stored + 3);
    EXPECT_EQ(margin(w->pTSVortxt->pLMDREVortxt), preface + 3);
    EXPECT_EQ(margin(w->pTSSchlusstxt->pLMDRESchlusstxt), stored + 3);
    EXPECT_EQ(margin(w->pTSDeckblatt->pLMDREDecktxt), stored + 3);
    // One step back after three forward: the setting goes from stored + 3 to stored + 2. This is
    // checked at the end of the test, once the closing tab is in front.
    QTest::mouseClick(w->pTSPositionen->pBSbreiter, Qt::LeftButton);
    // The format bar: the selection turns bold and takes the size chosen in the size box.
    widgets::RichEdit* e = w->pTSVortxt->pLMDREVortxt;
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 6; ++i) QTest::keyClick(e, Qt::Key_Right, Qt::ShiftModifier);
    // Cleared right before the click, so a set flag afterwards can only come from the bold button.
    Dokument().VortextGeaendert = 0;
    QTest::mouseClick(w->pTSVortxt->pTBVortxtFett, Qt::LeftButton);
    EXPECT_TRUE(e->selBold());
    EXPECT_TRUE(Dokument().VortextGeaendert);
    QComboBox* size = w->pTSVortxt->pLMDFontSizeCBoxVortxt;
    ASSERT_GT(size->count(), 5);
    size->setCurrentText("18");
    // Qt emits activated only for a choice made by the user. Setting the text from code does not,
    // so the signal is sent by hand to reach the handler that applies the size.
    emit size->activated(size->currentIndex());
    EXPECT_EQ(e->textCursor().charFormat().fontPointSize(), 18.0);
    // The button is a member of the positions page, yet at this point the widget hangs below the
    // preface tab. The shared buttons are therefore reached through pTSPositionen whichever tab
    // shows them.
    EXPECT_TRUE(w->pTSVortxt->isAncestorOf(w->pTSPositionen->pToolButton111));  // the spell button
    w->pPCDokument->setCurrentWidget(w->pTSSchlusstxt);
    shot(w.get(), "closing-tab.png");
    EXPECT_EQ(JoxAppData().ReadInteger("Vortxt", "RechterRand", 0), stored + 2);
    EXPECT_EQ(margin(w->pTSDeckblatt->pLMDREDecktxt), stored + 2);
}

TEST_F(PageCommands, TheNewPageBoxOfThePrefaceIsStoredWithThePreface) {
    // Declared outside the block because the second window is compared with it. The checks only
    // ask for the opposite of the first state, so the test holds whether the box starts ticked or
    // not.
    bool before = false;
    {
        // The inner block destroys this window before the second one opens, so the state seen
        // there has to come from storage and not from a live widget.
        auto w = window();
        openFromBrowser(*w);
        w->pPCDokument->setCurrentWidget(w->pTSVortxt);
        QApplication::processEvents();
        QCheckBox* box = w->pTSPositionen->pCBPosiaufneuerSeite;
        ASSERT_TRUE(box->isVisible());
        before = box->isChecked();
        Dokument().VortextGeaendert = 0;
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(box->isChecked(), !before);
        EXPECT_TRUE(Dokument().VortextGeaendert);
        w->pPCDokument->setCurrentWidget(w->pTSBasisdaten);  // leaving the preface stores it
        QApplication::processEvents();
        bool canClose = false;
        // The close handler is called directly with canClose false, so the assertion proves that
        // the handler itself agreed to close.
        w->FormCloseQuery(w.get(), canClose);
        ASSERT_TRUE(canClose);
    }
    auto w = window();
    openFromBrowser(*w);
    EXPECT_EQ(w->pTSPositionen->pCBPosiaufneuerSeite->isChecked(), !before);
}

TEST_F(PageCommands, TheCopyButtonPutsThePlainTitleSupplementOnTheClipboard) {
    auto w = window();
    openFromBrowser(*w);
    QApplication::processEvents();
    shot(w->pTSBasisdaten, "header-tab-copy.png");
    w->pTSBasisdaten->pLMDRETiterg->setFocus();
    // Selecting everything first makes the typed text replace what the field held, so the
    // clipboard can be compared with an exact string.
    QTest::keyClick(w->pTSBasisdaten->pLMDRETiterg, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->pTSBasisdaten->pLMDRETiterg, "Fassade Nord");
    // A known other text goes in first, so something left on the clipboard earlier cannot make the
    // check pass.
    QApplication::clipboard()->setText("vorher");
    ASSERT_TRUE(w->pTSPositionen->pSBCopy->isVisible());
    QTest::mouseClick(w->pTSPositionen->pSBCopy, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "Fassade Nord");
}

TEST_F(PageCommands, ATextBlockGoesInAtTheCursorOfThePrefaceInPlaceOfTheSelection) {
    // \'fc is the RTF escape for ü and the inner group is bold, so the block reads "Freundliche
    // Grüsse" once inserted.
    ASSERT_TRUE(textbau::Speichern("7", "Gruss", "{\\rtf1\\ansi {\\b Freundliche Gr\\'fcsse}}"));
    auto w = window();
    openFromBrowser(*w);
    w->pPCDokument->setCurrentWidget(w->pTSVortxt);
    QApplication::processEvents();
    widgets::RichEdit* e = w->pTSVortxt->pLMDREVortxt;
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, "Hallo XX Welt");
    // The cursor on "XX": the two letters selected with the keys, as the user does.
    QTest::keyClick(e, Qt::Key_Home);
    // "Hallo " takes offsets 0 to 5, so six steps put the cursor before the first X. Two more with
    // Shift select exactly "XX", and the spaces on both sides survive the replacement.
    for (int i = 0; i < 6; ++i) QTest::keyClick(e, Qt::Key_Right);
    for (int i = 0; i < 2; ++i) QTest::keyClick(e, Qt::Key_Right, Qt::ShiftModifier);
    // The picker's row of block 7 clicked once its list is up, and OK.
    modal->when([](QWidget* d) {
        auto* s = qobject_cast<TpFrmTextbauSuch*>(d);
        ASSERT_NE(s, nullptr) << d->metaObject()->className();
        widgets::StringGrid* g = s->pAdvSGTxt;
        int row = -1;
        // Polls up to 200 times with 10 ms between tries, about two seconds. The wait runs the
        // event loop, without which the list could not fill while this handler holds control. Row
        // 0 is skipped, and -1 means not found yet.
        for (int i = 0; i < 200 && row < 0; ++i) {
            for (int r = 1; g->isVisible() && r < g->rowCount(); ++r)
                if (s->NrOfRow(r) == "7") row = r;
            if (row < 0) QTest::qWait(10);
        }
        // A failed ASSERT inside the lambda leaves only the lambda. The test body goes on after
        // the click that opened the picker.
        ASSERT_GT(row, 0) << "block 7 is not listed";
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(1, row).center());
        QTest::mouseClick(s->pBBok, Qt::LeftButton);
    });
    Dokument().VortextGeaendert = 0;
    QTest::mouseClick(w->pTSBasisdaten->pBBTextbau, Qt::LeftButton);
    modal->expectAnswered();
    EXPECT_EQ(e->toPlainText(), "Hallo Freundliche Grüsse Welt");
    EXPECT_TRUE(Dokument().VortextGeaendert);
    // The block kept its bold face inside the text.
    QTextCursor c(e->document());
    // The inserted block starts at offset 6. A cursor at 10 reports the format of the character
    // before it, the "u" at offset 9 in "Freundliche", which lies well inside the bold part.
    c.setPosition(10);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    // Cancelling the picker leaves the text and the cursor as they are.
    const int at = e->textCursor().position();
    modal->when([](QWidget* d) {
        auto* s = qobject_cast<TpFrmTextbauSuch*>(d);
        ASSERT_NE(s, nullptr) << d->metaObject()->className();
        QTest::mouseClick(s->pBBzurueck, Qt::LeftButton);
    });
    QTest::mouseClick(w->pTSBasisdaten->pBBTextbau, Qt::LeftButton);
    modal->expectAnswered();
    EXPECT_EQ(e->toPlainText(), "Hallo Freundliche Grüsse Welt");
    EXPECT_EQ(e->textCursor().position(), at);
}

TEST_F(PageCommands, LeavingThePageControlRecomputesTheTotals) {
    auto w = window();
    openFromBrowser(*w);
    // The focus has to be inside the page control first, otherwise moving it to the toolbar would
    // not count as leaving.
    w->pTSBasisdaten->pERef->setFocus();
    QApplication::processEvents();
    // The conditions grid shows what the last computation gave; a stale cell must not survive it.
    widgets::StringGrid* conditions = w->pTSKonditionen->pAdvSGKond;
    // Cells are addressed column first, then row, so cell (1, 0) needs at least one row and two
    // columns.
    ASSERT_GT(conditions->rowCount(), 0);
    ASSERT_GT(conditions->colCount(), 1);
    const std::string computed = conditions->cell(1, 0);
    conditions->setCell(1, 0, "veraltet");
    w->pTBOrdner->setFocus();  // the focus leaves the page control for the toolbar
    QApplication::processEvents();
    EXPECT_EQ(conditions->cell(1, 0), computed);
    // Coming back with the micro log on writes the header as it stands.
    JoxAppData().WriteInteger("Allgemein", "MikroDebugPosiTabelle", true, 1);
    w->pTSBasisdaten->pERef->setFocus();
    QApplication::processEvents();
    std::ifstream in(os::toHostPath(JoxPfade().MicroLogPath()), std::ios::binary);
    // If the log could not be opened this string is empty, and the searches below fail with the
    // name of the line they missed.
    const std::string log((std::istreambuf_iterator<char>(in)), {});
    for (const char* line : {"BA: Seite aufgerufen", "BA: Dokutyp", "BA: FakDat", "BA: ZKondi", "BA: Status", "BA: Erhalten", "BA: Bez.Dat"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_NE(log.find("Offerte"), std::string::npos);
}

TEST(BrowserRows, RowHeightAfterScaling) {
    struct Case {
        // The expected heights match 18 times the vertical factor, cut to a whole number: 18 * 1.2
        // = 21.6 gives 21 and 18 * 1.5 gives 27. A horizontal factor of 1.01 still leaves 18, even
        // with a vertical factor of 1.5.
        double x, y;
        int height;
    } const cases[] = {{1.0, 1.0, 18}, {1.01, 1.5, 18}, {1.25, 1.2, 21}, {1.5, 1.5, 27}};
    for (const Case& c : cases) EXPECT_EQ(TpFrmProjekt::Zeilenhoehe(c.x, c.y), c.height) << c.x << " " << c.y;
}

// --- the project browser ---------------------------------------------------------------------------

TEST_F(PageCommands, TheBrowserTakesItsTwoProgressMessagesByItsCaption) {
    TpFrmProjekt browser;
    browser.show();
    QApplication::processEvents();
    EXPECT_TRUE(Projektfenster_senden(TpFrmProjekt::kFortschrittBalken, 40, 10));
    EXPECT_EQ(browser.pProgDoku->maximum(), 40);
    EXPECT_EQ(browser.pProgDoku->value(), 10);

    struct Case {
        int kind, value;
        bool shown;
        int maximum, position;
        const char* textKey;
    };
    // These two counters are not part of the message. They appear only in the text for kind 6,
    // checked after the loop as "( 3  :  8 )".
    Browserstand().FortschrittAnzahl1 = 3;
    Browserstand().FortschrittAnzahl2 = 8;
    // The order of the rows matters because they share one panel: kind 0 expects the maximum of 50
    // and the text T_231 that kind 3 left behind.
    const Case cases[] = {
        {3, 50, true, 50, 0, "T_231"},  // positions: maximum set, position back to 0
        {0, 20, true, 50, 20, "T_231"}, // kind 0 moves the bar only
        {1, 5, true, 5, 0, "T_258"},
        {4, 9, true, 9, 0, "T_796"},
        {99, 0, false, 0, 0, nullptr},  // 99 hides the panel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_TRUE(Projektfenster_senden(TpFrmProjekt::kFortschrittPanel, c.kind, c.value));
        EXPECT_EQ(browser.pAdvSmPanel->isVisible(), c.shown);
        // The row for 99 carries no text key and its maximum and position are placeholders, so
        // only the panel's visibility is checked for it.
        if (c.kind < 99) {
            EXPECT_EQ(browser.pAdvSmPanelBar->maximum(), c.maximum);
            EXPECT_EQ(browser.pAdvSmPanelBar->value(), c.position);
            EXPECT_EQ(browser.pAdvSmPanelText->text().toStdString(), IniTexte::Text(c.textKey, "", 99));
            EXPECT_EQ(browser.pAdvSmPanelCaption->text().toStdString(), IniTexte::Text("T_2725", "", 99));
        }
    }
    EXPECT_TRUE(Projektfenster_senden(TpFrmProjekt::kFortschrittPanel, 6, 2));
    EXPECT_EQ(browser.pAdvSmPanelText->text().toStdString(), IniTexte::Text("T_184", "", 99) + "  ( 3  :  8 )");
    EXPECT_FALSE(Projektfenster_senden(12345, 1, 1));  // not the browser's
    browser.close();
    QApplication::processEvents();
}

// The same kind of message is accepted in the test above while a browser is open. With none
// created here, the sender has to report false.
TEST_F(PageCommands, NoBrowserNoMessage) { EXPECT_FALSE(Projektfenster_senden(TpFrmProjekt::kFortschrittBalken, 4, 1)); }

TEST_F(PageCommands, TheStatusBarShowsTheDocumentAliasRightAligned) {
    const std::string longAlias = "463734182791234";
    run(14, 14, {"INSERT INTO JoxTable (DK_GRUPPE, DK_KBEZ, DK_BEZ, DK_STATUS, DK_ALIASDOKU, DK_FAKDAT, DK_REGIE, DK_BEZDAT) "
                 "VALUES ('P-1', 'O-2', 'Offerte Dach', 1, '" + longAlias + "', '2024.03.06', 0, '')"});
    TpFrmProjekt browser;
    browser.show();
    QApplication::processEvents();
    EXPECT_EQ(browser.PanelText(3), std::string(kAlias) + std::string(10, ' '));
    EXPECT_TRUE(browser.statusPanels[3]->alignment() & Qt::AlignRight);
    // The design widths add up to 1005, which is the limit the sum is held to further down.
    const int widths[] = {120, 480, 300, 105};
    const auto width = [&](int i) { return browser.statusPanels[static_cast<std::size_t>(i)]->width(); };
    // The panels stand side by side in the bar; the project's panel gives up what the bar lacks.
    const auto sideBySide = [&] {
        for (std::size_t i = 1; i < browser.statusPanels.size(); ++i)
            EXPECT_GT(browser.statusPanels[i]->x(), browser.statusPanels[i - 1]->geometry().right()) << i;
    };
    // Panel 1, the project's, is left out because it is the one that shrinks when the bar is too
    // narrow; it only has an upper limit.
    for (int i : {0, 2, 3}) EXPECT_EQ(width(i), widths[i]);
    EXPECT_LE(width(1), 480);
    sideBySide();
    // A long alias widens its panel by what it needs, taken from the project's panel; a short one
    // gives the widths back.
    widgets::StringGrid* documents = browser.pAdvSGDoku;
    // Row 0 is skipped in the search, so 0 can stand for not found.
    int other = 0;
    for (int r = 1; r < documents->rowCount(); ++r)
        if (documents->cell(6, r) == longAlias) other = r;
    ASSERT_GT(other, 0);
    const int first = documents->row();
    documents->moveTo(1, other);
    QApplication::processEvents();
    ASSERT_EQ(browser.PanelText(3), longAlias + std::string(10, ' '));
    QLabel* alias = browser.statusPanels[3];
    // Compares the room inside the label with the width of its text, padding spaces included, so a
    // cut-off alias fails even though PanelText would still return it whole.
    EXPECT_GE(alias->contentsRect().width(), alias->fontMetrics().horizontalAdvance(alias->text()));
    EXPECT_GT(width(3), 105);
    // The total must not grow: what panel 3 gains beyond 105 has to come out of panel 1, as panels
    // 0 and 2 keep their widths.
    EXPECT_LE(width(0) + width(1) + width(2) + width(3), 1005);
    EXPECT_EQ(width(0), 120);
    EXPECT_EQ(width(2), 300);
    sideBySide();
    documents->moveTo(1, first);
    QApplication::processEvents();
    ASSERT_EQ(browser.PanelText(3), std::string(kAlias) + std::string(10, ' '));
    for (int i : {0, 2, 3}) EXPECT_EQ(width(i), widths[i]);
    sideBySide();
    // The project columns share the grid's width from the start.
    EXPECT_GT(browser.pAdvSGOrdner->colWidth(2), 150);
    // Measured against a base size of 1021 by 688. The vertical factor of 1.2 turns the row height
    // of 18 into 21.6, cut to 21 in both grids.
    browser.resize(1277, 826);  // 1.25 by 1.2
    QApplication::processEvents();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(width(i), widths[i]);  // a bar with room: the design's widths
    EXPECT_EQ(browser.pAdvSGDoku->rowHeight(1), 21);
    EXPECT_EQ(browser.pAdvSGOrdner->rowHeight(1), 21);
    shot(&browser, "browser.png");
}

TEST_F(PageCommands, TheProjectSearchPutsTheFoundProjectAtTheTop) {
    for (int i = 2; i <= 80; ++i) {
        // Numbers below ten get a leading zero, P-02 to P-09, so the names have equal length and
        // sort as text in the order of their numbers.
        const std::string n = (i < 10 ? "P-0" : "P-") + std::to_string(i);
        run(12, 12, {"INSERT INTO JoxTable (PR_KBEZ, PR_BEZ, PR_ALIASINT, PR_STATUS) VALUES ('" + n + "', 'Bau " + n +
                     "', '" + std::to_string(1000 + i) + "', 0)"});
    }
    TpFrmProjekt browser;
    browser.resize(1021, 688);
    browser.show();
    QApplication::processEvents();
    widgets::StringGrid* g = browser.pAdvSGOrdner;
    QLineEdit* search = g->searchFooter();
    ASSERT_TRUE(search);
    ASSERT_GT(g->rowCount(), 60);
    search->setFocus();
    QTest::keyClicks(search, "P-30");
    // The search is not assumed to finish within the key events; the event loop runs for 200 ms
    // before the row is read.
    QTest::qWait(200);
    EXPECT_EQ(g->cell(1, g->row()), "P-30");
    EXPECT_EQ(g->topRow(), g->row());
    // Near the end a full screen stays in view.
    search->clear();
    QTest::keyClicks(search, "P-79");
    QTest::qWait(200);
    EXPECT_EQ(g->cell(1, g->row()), "P-79");
    // P-79 has too few rows after it to fill the view, so it cannot be the top row as P-30 was and
    // sits further down.
    EXPECT_LT(g->topRow(), g->row());
}

TEST_F(PageCommands, DraggingTheScrollBarNamesTheTopRow) {
    for (int i = 2; i <= 80; ++i)
        run(12, 12, {"INSERT INTO JoxTable (PR_KBEZ, PR_BEZ, PR_ALIASINT, PR_STATUS) VALUES ('Q-" + std::to_string(100 + i) +
                     "', 'x', '" + std::to_string(2000 + i) + "', 0)"});
    TpFrmProjekt browser;
    browser.resize(1021, 688);
    browser.show();
    QApplication::processEvents();
    QScrollBar* bar = browser.pAdvSGOrdner->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 10);
    // With the slider marked as held down, Qt reports the new position as a movement by the user
    // (sliderMoved), as in a real drag. A plain change of value would not emit that signal.
    bar->setSliderDown(true);
    bar->setSliderPosition(bar->maximum() / 2);
    bar->setSliderDown(false);
    const std::string hint = browser.pAdvSGOrdner->property("ScrollHint").toString().toStdString();
    EXPECT_EQ(hint, dokeditor::ScrollHintText(browser.pAdvSGOrdner->topRow()));
    // Searching backwards from position 0 tests for a prefix. It checks the wording on its own,
    // since the line above compares the hint with the function that builds such texts.
    EXPECT_EQ(hint.rfind(IniTexte::Text("T_777", "", 99) + ": ", 0), 0u);
}

// --- the address search ------------------------------------------------------------------------------

TEST(AddressSearchRows, RowHeightAfterScaling) {
    // From a horizontal factor of 1.02 the heights match 25 times the vertical factor, cut to a
    // whole number: 25 * 1.25 = 31.25 gives 31. At 1.01 and below the height is 21, so doubling
    // only the width gives 25.
    struct Case {
        double x, y;
        int height;
    } const cases[] = {{1.0, 1.0, 21}, {1.01, 1.5, 21}, {1.02, 1.2, 30}, {1.25, 1.25, 31}, {2.0, 1.0, 25}};
    for (const Case& c : cases) EXPECT_EQ(dokeditor::ZeilenhoeheNachSkalierung(c.x, c.y), c.height) << c.x << " " << c.y;
}

TEST_F(PageCommands, TheAddressSearchGrowsItsRowsWithTheWindow) {
    dokeditor::TpFrmSuchAdresse s(nullptr, "", 'n');
    s.resize(810, 630);
    s.show();
    QApplication::processEvents();
    EXPECT_EQ(s.pAdvSGAdressen->rowHeight(1), 17);  // as the activation sets them
    s.resize(1013, 756);                            // 1.25 by 1.2
    QApplication::processEvents();
    EXPECT_EQ(s.pAdvSGAdressen->rowHeight(1), 30);
    // Back at the first size the rows get 21, not the 17 they started with. The 17 comes from the
    // activation, while resizing applies the scaling rule, whose answer for factor 1 is 21.
    s.resize(810, 630);
    QApplication::processEvents();
    EXPECT_EQ(s.pAdvSGAdressen->rowHeight(1), 21);
}

}  // namespace
