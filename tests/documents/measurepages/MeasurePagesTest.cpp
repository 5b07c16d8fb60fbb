// The measurement tab's switches and line buttons, the positions' picture button and text, the
// browser's bar while a document's positions load and the rows' heights they load with, worked
// through the real main window.
#include "MainWindowPages.h"
#include "TestShots.h"
#include "foundation/JoxMessage.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "mainwindow/MainCommands.h"
#include "positions/PosiSuchfenster.h"
#include <QFontDatabase>
#include <QTabBar>
#include <QToolButton>

#include <regex>

#include "platform/widgets/RichEdit.h"

namespace {

widgets::StringGrid* g0(TpMainfrm& w) { return w.pTSPositionen->pAdvSGPosiB; }

// Switches are clicked with the mouse and read back from the stored settings; the progress invoice
// is played by emitting the tab's signal. The measurement setting is written before the window is
// built, so the window finds it on from the start.
TEST_F(PageCommands, TheMeasurementSwitchesSitOnTheirTabAndAreStored) {
    JoxAppData().WriteBool("Ausmass", "aktiv", true, true);
    auto w = window();
    openFromBrowser(*w);
    w->pPCDokument->setCurrentWidget(w->pTSAusmass);
    QApplication::processEvents();
    shot(w->pTSAusmass, "measurement-tab.png");
    for (QWidget* c : std::initializer_list<QWidget*>{w->pTSPositionen->pCBallePos, w->pTSPositionen->pCBoxFormel,
                                                     w->pTSPositionen->pLMDSBallePos, w->LMDSpeedButton2,
                                                     w->pBBHilfeAusmass, w->pTSKonditionen->pCBoxAutoNachrechnen})
        EXPECT_TRUE(w->pTSAusmass->isAncestorOf(c)) << c->objectName().toStdString();
    // The state is read and not assumed, so the click is checked against whatever the window came
    // up with.
    const bool alle = w->pTSPositionen->pCBallePos->isChecked();
    QTest::mouseClick(w->pTSPositionen->pCBallePos, Qt::LeftButton);
    EXPECT_EQ(JoxAppData().ReadBool("Ausmass", "allePosi", !alle), !alle);
    const bool formel = w->pTSPositionen->pCBoxFormel->isChecked();
    QTest::mouseClick(w->pTSPositionen->pCBoxFormel, Qt::LeftButton);
    // The default handed to ReadBool is the old state: with nothing stored, the read gives back
    // formel and the check fails.
    EXPECT_EQ(JoxAppData().ReadBool("Ausmass", "freieErfassung", formel), !formel);
    // After a new progress invoice no document is shown and the browser opens for the next one.
    std::vector<std::string> shown;
    // The answer is armed before the signal is emitted. A modal window runs its own event loop, so
    // the emit would not return until something closed it.
    modal->when([&shown](QWidget* d) {
        shown.push_back(d->objectName().toStdString());
        d->close();
    });
    emit w->pTSAusmass->ProgressInvoiceMade();
    modal->expectAnswered();
    EXPECT_TRUE(w->pPCDokument->isHidden());
    EXPECT_TRUE(w->pTBFormular->isHidden());
    // The whole list is compared, so a second window or one of another name fails as well as none.
    EXPECT_EQ(shown, (std::vector<std::string>{"pFrmProjekt"}));
}

TEST_F(PageCommands, TheLineButtonsMoveAMeasurementLineAndStoreTheOrder) {
    JoxAppData().WriteBool("Ausmass", "aktiv", true, true);
    // The position is in the file before the document is opened, since the tab needs one to hang
    // the lines on.
    run(30, 32, {"INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, MEH, MENGE, PREIS) VALUES (1, 0, '1', 'S', 'Wand', 'm2', 10, 20)"},
        "P-1", kAlias);
    auto w = window();
    openFromBrowser(*w);
    w->pPCDokument->setCurrentWidget(w->pTSAusmass);
    QTest::qWait(400);  // the refresh after the row change
    TpTSAusmass& t = *w->pTSAusmass;
    ASSERT_FALSE(t.CurrentKey().empty());
    widgets::StringGrid* l = t.pAdvSGAus;
    l->setFocus();
    // Three different values, 2, 5 and 7, so that the value in a row tells which line stands
    // there. Return ends the typing in each cell.
    for (auto [row, value] : {std::pair{1, "2"}, {2, "5"}, {3, "7"}}) {
        ASSERT_TRUE(l->moveTo(TpTSAusmass::aA, row));
        QTest::keyClicks(l, value);
        QTest::keyClick(l, Qt::Key_Return);
    }
    ASSERT_TRUE(t.IsLine(1));
    ASSERT_TRUE(t.IsLine(2));
    l->moveTo(1, 1);
    // The down button swaps the current line with the one below: 2, 5, 7 becomes 5, 2, 7, and the
    // current row goes along from 1 to 2.
    QTest::mouseClick(w->pTSPositionen->pLMDSBab, Qt::LeftButton);
    EXPECT_EQ(l->row(), 2);
    EXPECT_EQ(l->cell(TpTSAusmass::aA, 1), "5");
    EXPECT_EQ(l->cell(TpTSAusmass::aA, 2), "2");
    EXPECT_EQ(l->cell(TpTSAusmass::aA, 3), "7");  // one click, one step
    t.LoadAusmassLines(t.pAdvSGAusPos->row());  // as stored
    // After the reload the cells are compared as numbers through ReadCell, because a stored 5 need
    // not come back in the form it was typed in.
    EXPECT_EQ(ausmass::ReadCell(l->cell(TpTSAusmass::aA, 1)), 5.0);
    EXPECT_EQ(ausmass::ReadCell(l->cell(TpTSAusmass::aA, 2)), 2.0);
    // The reload may leave another row current, so the line to move is chosen again. It holds 2,
    // and moving up puts it back in row 1.
    l->moveTo(1, 2);
    QTest::mouseClick(w->pTSPositionen->pLMDSBAuf, Qt::LeftButton);
    EXPECT_EQ(l->row(), 1);
    EXPECT_EQ(ausmass::ReadCell(l->cell(TpTSAusmass::aA, 1)), 2.0);
    QTest::mouseClick(w->pTSPositionen->pLMDSBAuf, Qt::LeftButton);  // the first line stays first
    EXPECT_EQ(ausmass::ReadCell(l->cell(TpTSAusmass::aA, 1)), 2.0);
    shot(w->pTSAusmass, "measurement-lines.png");

    // The lines are gone from the file before the document is opened again: the tab shows none of
    // those it showed before.
    w->pPCDokument->setCurrentWidget(w->pTSBasisdaten);
    // The tab was left before this delete, so anything that leaving it writes is written before
    // the rows go. It also makes the later return a real change of page; setting the page already
    // shown would be none.
    run(40, 41, {"DELETE FROM JoxAusmass"}, "P-1", kAlias);
    openFromBrowser(*w);
    w->pPCDokument->setCurrentWidget(w->pTSAusmass);
    QTest::qWait(400);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_FALSE(t.IsLine(row)) << row;
        EXPECT_EQ(l->cell(TpTSAusmass::aA, row), "") << row;
    }
    // The grid keeps its 1000 rows when the lines are gone; rows are emptied, not removed.
    EXPECT_EQ(l->rowCount(), 1000);
}

// Three positions are loaded through a browser of the test's own, whose bar is listened to.
// QProgressBar reports a value only when it differs from the last, so the list holds real moves.
TEST_F(PageCommands, OpeningADocumentMovesTheBrowsersBarOncePerPosition) {
    run(30, 32,
        {"INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, MEH, MENGE, PREIS) VALUES "
         "(1, 0, '1', 'S', 'Wand', 'm2', 10, 20), (2, 0, '2', 'S', 'Decke', 'm2', 5, 30), (3, 0, '3', 'S', 'Sockel', 'm', 8, 4)"},
        "P-1", kAlias);
    auto w = window();
    // Declared after w, the browser is destroyed before the window it was given.
    TpFrmProjekt browser(w.get());
    browser.show();
    QApplication::processEvents();
    std::vector<int> values;
    int maximum = -1;
    QObject::connect(browser.pProgDoku, &QProgressBar::valueChanged, &browser, [&](int v) {
        values.push_back(v);
        // The maximum is noted at each move, while the load runs, so a change to the bar without a
        // further move does not alter what is compared.
        maximum = browser.pProgDoku->maximum();
    });
    browser.pAdvSGDoku->onDblClickCell(1, 1);
    QApplication::processEvents();
    ASSERT_FALSE(w->pPCDokument->isHidden());
    EXPECT_EQ(maximum, 3);
    // At least three, since the bar may move again after the load, for instance when it is set
    // back. The assertion also guards the next line, which takes begin() + 3 and needs three
    // elements.
    ASSERT_GE(values.size(), 3u);
    EXPECT_EQ(std::vector<int>(values.begin(), values.begin() + 3), (std::vector<int>{1, 2, 3}));
}

// Positions are sent straight to the browser without a document or a main window. The first run
// stops at 5 of 40, the second goes through to 40.
TEST_F(PageCommands, ABarSentPositionsFasterThanItIsDrawnShowsTheLastOneDrawn) {
    TpFrmProjekt browser;
    browser.show();
    QApplication::processEvents();
    // A load that stops before its last row: the bar still ends up drawn at the row it reached.
    const QString shown = browser.pProgDoku->format();
    for (int row = 1; row <= 5; ++row) EXPECT_TRUE(Projektfenster_senden(TpFrmProjekt::kFortschrittBalken, 40, row));
    EXPECT_EQ(browser.pProgDoku->value(), 5);
    // While positions come in quickly the bar's updates are held off. No further row arrives here
    // to release them, so the bar has to do it by itself, within two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return browser.pProgDoku->updatesEnabled(); }, 2000));
    EXPECT_EQ(browser.pProgDoku->value(), 5);
    // Drawn with its own percentage again, as at a load's last row.
    EXPECT_EQ(browser.pProgDoku->format(), shown);
    // 5 of 40 is 12.5 percent, and QProgressBar cuts the fraction off.
    EXPECT_EQ(browser.pProgDoku->text(), QStringLiteral("12%"));
    for (int row = 1; row <= 40; ++row) Projektfenster_senden(TpFrmProjekt::kFortschrittBalken, 40, row);
    // No waiting this time: the last row, 40 of 40, has to switch drawing on again at once.
    EXPECT_TRUE(browser.pProgDoku->updatesEnabled());
    EXPECT_EQ(browser.pProgDoku->text(), QStringLiteral("100%"));
}

// Both positions start with the same text. Row 1 is edited, and row 2 stays as the measure of a
// one-line row, so a change that wrongly touched all rows would show up there.
TEST_F(PageCommands, ARowIsAsHighAsItsTextAfterAnEditAndAtEachOpening) {
    run(30, 32,
        {"INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, MEH, MENGE, PREIS) VALUES "
         "(1, 0, '1', 'S', 'Wand', 'm2', 10, 20), (2, 0, '2', 'S', 'Wand', 'm2', 5, 30)"},
        "P-1", kAlias);
    auto w = window();
    widgets::StringGrid* g = g0(*w);
    openFromBrowser(*w);
    const int kurz = g->rowHeight(1);
    EXPECT_EQ(g->rowHeight(2), kurz);
    // The first row's text gets three more lines, typed; the focus leaving the grid stores it.
    w->pPCDokument->setCurrentWidget(w->pTSPositionen);
    g->setFocus();
    g->moveTo(posi::cText, 1);
    QTest::keyClicks(g, "Wand");
    widgets::RichEdit* ed = g->richEditor();
    ASSERT_NE(ed, nullptr);
    for (const char* zeile : {"Decke", "Sockel", "Boden"}) {
        // In the text editor Return breaks the line and does not end the edit as it does in the
        // measurement lines. Row 1 ends up with four lines: Wand, Decke, Sockel, Boden.
        QTest::keyClick(ed, Qt::Key_Return);
        QTest::keyClicks(ed, zeile);
    }
    w->pTBOrdner->setFocus();
    QApplication::processEvents();
    // The height is taken only once the edit is closed; with the editor still open it would not be
    // the height of the stored text.
    ASSERT_FALSE(g->isEditing());
    const int hoch = g->rowHeight(1);
    EXPECT_GT(hoch, kurz);
    // Opened again, each row is as high as its text, the edited one too.
    openFromBrowser(*w);
    // This height is worked out afresh from the stored text, so it matches only if the load
    // measures as the edit did.
    EXPECT_EQ(g->rowHeight(1), hoch);
    EXPECT_EQ(g->rowHeight(2), kurz);
    // A program font of a larger line spacing, which a text naming no font of its own takes: the
    // same texts measure higher; back to the font, as before.
    const QFont vorher = QApplication::font();
    // The installed families are tried until one is more than 2 pixels higher per line: with a
    // spacing of 15 it takes at least 18. If none is, the loop ends with the last family tried
    // still set, which is why the result is asserted afterwards.
    const int abstand = QFontMetrics(vorher).lineSpacing();
    QFont anders = vorher;
    for (const QString& family : QFontDatabase::families()) {
        anders.setFamily(family);
        if (QFontMetrics(anders).lineSpacing() > abstand + 2) break;
    }
    ASSERT_GT(QFontMetrics(anders).lineSpacing(), abstand + 2) << "the system has no font of a larger line spacing";
    QApplication::setFont(anders);
    // The document is opened again under the new font because the rows get their heights while
    // loading.
    openFromBrowser(*w);
    const int andersKurz = g->rowHeight(2);
    // The font belongs to the whole application and would carry over into later tests, so it is
    // put back as soon as the height is noted and before anything is checked.
    QApplication::setFont(vorher);
    EXPECT_GT(andersKurz, kurz);
    openFromBrowser(*w);
    EXPECT_EQ(g->rowHeight(1), hoch);
    EXPECT_EQ(g->rowHeight(2), kurz);
}

// The position starts with an empty text, so the word found in the file at the end can only be the
// one typed here.
TEST_F(PageCommands, LeavingThePageControlStoresThePositionTextBeingTyped) {
    run(30, 32, {"INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, MEH, MENGE, PREIS) VALUES (1, 0, '1', 'S', '', 'm2', 10, 20)"},
        "P-1", kAlias);
    auto w = window();
    openFromBrowser(*w);
    w->pPCDokument->setCurrentWidget(w->pTSPositionen);
    QApplication::processEvents();
    shot(w.get(), "positions-tab.png");
    widgets::StringGrid* g = w->pTSPositionen->pAdvSGPosiB;
    g->setFocus();
    g->moveTo(posi::cText, 1);
    QTest::keyClicks(g, "Fenster");
    // The edit must still be open at this point; otherwise the text could have been stored earlier
    // and the change of focus would prove nothing.
    ASSERT_TRUE(g->isEditing());
    w->pTBOrdner->setFocus();  // the focus leaves the page control with the text still open
    QApplication::processEvents();
    // This value stays if the row is missing or the query fails, which tells that case from an
    // empty text in the failure message.
    std::string stored = "<none>";
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "P-1", kAlias));
    db::DataSet d = TpSQLitefrm::connection().select("SELECT POSTXT FROM JoxPosi WHERE POSNR = '1'");
    if (d.ok() && !d.isEmpty()) stored = d.fieldByName("POSTXT").asString();
    // Closed before the checks, so a failing one does not leave the connection open.
    TpSQLitefrm::CloseDataBase();
    // The column holds an encoded RTF text. It is decoded and stripped to plain text before the
    // search, as formatting could otherwise split or hide the word.
    EXPECT_NE(posi::RtfNachText(posi::Text_dekodieren(stored)).find("Fenster"), std::string::npos) << stored;
    EXPECT_FALSE(g->isEditing());
}

TEST_F(PageCommands, ThePictureButtonShowsAPictureInThePositionsText) {
    run(30, 32, {"INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, MEH, MENGE, PREIS) VALUES (1, 0, '1', 'S', 'Wand', 'm2', 10, 20)"},
        "P-1", kAlias);
    const std::string png = (root / "fenster.png").string();
    QImage picture(40, 60, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QString::fromStdString(png)));
    std::string offered;
    // This stands in for the file dialog and returns whatever offered holds at the time of the
    // click. An empty string counts as a cancelled choice.
    texttabs::SetDateiwahl([&](const std::string&) { return offered; });
    auto w = window();
    openFromBrowser(*w);
    w->pPCDokument->setCurrentWidget(w->pTSPositionen);
    QApplication::processEvents();
    ASSERT_TRUE(w->LMDSpeedButton4->isVisible());
    // Nothing lies over the grid.
    const QPoint inGrid = g0(*w)->mapTo(w.get(), QPoint(60, 60));
    // childAt gives the topmost widget at the point, normally the grid's viewport, so the grid and
    // anything inside it are accepted. A widget laid over it would be neither.
    EXPECT_EQ(w->childAt(inGrid) == g0(*w) || g0(*w)->isAncestorOf(w->childAt(inGrid)), true);
    shot(w.get(), "positions-picture.png");
    widgets::StringGrid* g = w->pTSPositionen->pAdvSGPosiB;
    QTest::mouseClick(w->LMDSpeedButton4, Qt::LeftButton);  // cancelled: nothing happens
    EXPECT_FALSE(g->hasPicture(posi::cText, 1));
    offered = png;
    QTest::mouseClick(w->LMDSpeedButton4, Qt::LeftButton);
    EXPECT_TRUE(g->hasPicture(posi::cText, 1));
    // The picture is 60 pixels high, so the row has to grow past it; 68 asks for 8 more.
    EXPECT_GE(g->rowHeight(1), 68);
    // The function refers to the local variable offered and has to be taken out before that goes
    // out of scope.
    texttabs::SetDateiwahl({});
}

}  // namespace

namespace {

// Whether the grid shows any pixel of the colour (its fixed cells are the only place it is used).
bool shows(widgets::StringGrid* g, const QColor& c) {
    // Pending focus changes and repaints are worked off first, so the picture shows the present
    // state.
    QApplication::processEvents();
    const QImage img = g->grab().toImage();
    // The match is exact and leaves out alpha, so the colour must be painted flat somewhere; a
    // blended edge pixel does not count.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).rgb() == c.rgb()) return true;
    return false;
}

}  // namespace

TEST_F(PageCommands, TheMeasurementGridWithTheFocusShowsItsFixedCellsActive) {
    JoxAppData().WriteBool("Ausmass", "aktiv", true, true);
    run(30, 32, {"INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, MEH, MENGE, PREIS) VALUES (1, 0, '1', 'S', 'Wand', 'm2', 10, 20)"},
        "P-1", kAlias);
    auto w = window();
    openFromBrowser(*w);
    w->pPCDokument->setCurrentWidget(w->pTSAusmass);
    QTest::qWait(400);
    TpTSAusmass& t = *w->pTSAusmass;
    // The clicks go to the viewport, since that is the widget of a scroll area that receives mouse
    // events over the cells.
    QTest::mouseClick(t.pAdvSGAus->viewport(), Qt::LeftButton, {}, QPoint(60, 40));
    QApplication::processEvents();
    EXPECT_TRUE(shows(t.pAdvSGAus, TpTSAusmass::kFixedActive));
    EXPECT_FALSE(shows(t.pAdvSGAusPos, TpTSAusmass::kFixedActive));
    shot(w->pTSAusmass, "measurement-lines-active.png");
    // Cleared by hand, so that the true expected below can only come from leaving the lines grid.
    t.bAusmassBearbeitet = false;
    QTest::mouseClick(t.pAdvSGAusPos->viewport(), Qt::LeftButton, {}, QPoint(60, 30));
    QApplication::processEvents();
    EXPECT_TRUE(shows(t.pAdvSGAusPos, TpTSAusmass::kFixedActive));
    EXPECT_FALSE(shows(t.pAdvSGAus, TpTSAusmass::kFixedActive));
    EXPECT_TRUE(t.bAusmassBearbeitet);  // leaving the lines counts as work on them
    shot(w->pTSAusmass, "measurement-positions-active.png");
}

// Two lines, 2 and 5, are typed and row 1 is deleted three times over: answered No, answered Yes,
// and with its date taken away.
TEST_F(PageCommands, TheDeleteButtonAsksForADatedLineAndKeepsItOnNo) {
    JoxAppData().WriteBool("Ausmass", "aktiv", true, true);
    run(30, 32, {"INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, MEH, MENGE, PREIS) VALUES (1, 0, '1', 'S', 'Wand', 'm2', 10, 20)"},
        "P-1", kAlias);
    auto w = window();
    openFromBrowser(*w);
    w->pPCDokument->setCurrentWidget(w->pTSAusmass);
    QTest::qWait(400);
    TpTSAusmass& t = *w->pTSAusmass;
    widgets::StringGrid* l = t.pAdvSGAus;
    l->setFocus();
    for (auto [row, value] : {std::pair{1, "2"}, {2, "5"}}) {
        ASSERT_TRUE(l->moveTo(TpTSAusmass::aA, row));
        QTest::keyClicks(l, value);
        QTest::keyClick(l, Qt::Key_Return);
    }
    ASSERT_TRUE(t.IsLine(1));
    // The date came with the typing. The question depends on it, so without one the rest of the
    // test would prove nothing.
    ASSERT_FALSE(l->cell(TpTSAusmass::aDatum, 1).empty());
    // The question's buttons noted, and the question answered by its button.
    std::vector<int> sets;
    // Arms the answer to one question and has to be called before each click. The answer is
    // captured by value because the handler runs after this call has returned; sets is captured by
    // reference and collects across both questions.
    auto answerDelete = [&](int answer) {
        modal->when([&sets, answer](QWidget* w) {
            auto* m = qobject_cast<TpMessagefrm*>(w);
            // A failed assertion here leaves only the handler, not the test.
            ASSERT_NE(m, nullptr) << w->metaObject()->className();
            sets.push_back(m->request().set);
            modal::answerMessage(m, answer);
        });
    };
    l->moveTo(1, 1);
    answerDelete(JoxMessage::kNo);
    QTest::mouseClick(t.pBBZeileDelAusmass, Qt::LeftButton);
    modal->expectAnswered();
    EXPECT_EQ(sets, std::vector<int>{766});
    // After No the 2 is still in row 1.
    EXPECT_EQ(ausmass::ReadCell(l->cell(TpTSAusmass::aA, 1)), 2.0);
    l->moveTo(1, 1);
    answerDelete(JoxMessage::kYes);
    QTest::mouseClick(t.pBBZeileDelAusmass, Qt::LeftButton);
    modal->expectAnswered();
    EXPECT_EQ(sets.size(), 2u);
    // After Yes the first line is gone and the second has moved up, so row 1 now holds 5.
    EXPECT_EQ(ausmass::ReadCell(l->cell(TpTSAusmass::aA, 1)), 5.0);
    // A line without a date (one stored before dates were kept) is neither asked about nor deleted.
    l->moveTo(1, 1);
    l->setCell(TpTSAusmass::aDatum, 1, "");
    const std::size_t told = messages().size();
    QTest::mouseClick(t.pBBZeileDelAusmass, Qt::LeftButton);
    // No answer is armed for this click; the unchanged count shows that nothing was asked or told.
    EXPECT_EQ(messages().size(), told);
    EXPECT_EQ(ausmass::ReadCell(l->cell(TpTSAusmass::aA, 1)), 5.0);
}

// The search window is followed through a change of tab and back. The button's Tag mirrors its
// state: 1 while it is shown, 2 while it is hidden by another tab.
TEST_F(PageCommands, TheArticleSearchComesBackWithItsWholeListOnThePositionsTab) {
    auto w = window();
    openFromBrowser(*w);
    w->pPCDokument->setCurrentWidget(w->pTSPositionen);
    const posi::Suchfenster& such = posi::ArtikelSuchfenster();
    ASSERT_TRUE(such.erzeugen);
    // The cast is unchecked, so the test relies on the registered function making a window of this
    // type.
    auto* d = static_cast<TpFrmArtSuchenCloud*>(such.erzeugen(w.get(), ""));
    // A close would otherwise delete the window while the test still uses the pointer. In return
    // the test deletes it itself at the end, while the main window still exists.
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    d->show();
    maincommands::SetTag(w->pTSPositionen->pSBArtikel, 1);
    // The tab is changed by a click on the bar, as a user does it, and not by setting the page.
    QTest::mouseClick(w->pPCDokument->tabBar(), Qt::LeftButton, {},
                      w->pPCDokument->tabBar()->tabRect(w->pPCDokument->indexOf(w->pTSBasisdaten)).center());
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(maincommands::Tag(w->pTSPositionen->pSBArtikel), 2);
    // Set while the window is hidden. The filter hides the whole list, so coming back has to clear
    // it for the articles to be seen again.
    d->pAdvSGArtSuchen->setFilter(1, "nothing-matches-this");
    ASSERT_TRUE(d->pAdvSGArtSuchen->filterActive());
    QTest::mouseClick(w->pPCDokument->tabBar(), Qt::LeftButton, {},
                      w->pPCDokument->tabBar()->tabRect(w->pPCDokument->indexOf(w->pTSPositionen)).center());
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->pAdvSGArtSuchen->filterActive());
    EXPECT_EQ(maincommands::Tag(w->pTSPositionen->pSBArtikel), 1);
    delete d;
}

TEST_F(PageCommands, TheTextTabsFormatBarButtonsHaveHintsInTheUsersLanguage) {
    auto w = window();
    openFromBrowser(*w);
    w->pPCDokument->setCurrentWidget(w->pTSVortxt);
    // The bar is found by its object name, which is the tab's name with this ending.
    auto* bar = w->pTSVortxt->findChild<QWidget*>(w->pTSVortxt->objectName() + "Formatleiste");
    ASSERT_TRUE(bar);
    const auto buttons = bar->findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (QToolButton* b : buttons) {
        const std::string hint = b->toolTip().toStdString();
        EXPECT_FALSE(hint.empty()) << b->objectName().toStdString();
        // rfind from position 0 looks at the start only. A hint beginning with T_ would be the key
        // of a text and not the text itself.
        EXPECT_EQ(hint.rfind("T_", 0), std::string::npos) << b->objectName().toStdString() << ": " << hint;
    }
    QToolButton* bold = w->pTSVortxt->pTBVortxtFett;
    ASSERT_TRUE(bar->isAncestorOf(bold));
    EXPECT_EQ(bold->toolTip().toStdString(), IniTexte::Text("T_99711"));
    shot(w->pTSVortxt, "preface-format-bar.png");
}

TEST_F(PageCommands, TheIndentButtonsStepTheParagraphAndTheStoredRtfKeepsIt) {
    auto w = window();
    openFromBrowser(*w);
    w->pPCDokument->setCurrentWidget(w->pTSVortxt);
    widgets::RichEdit* e = w->pTSVortxt->pLMDREVortxt;
    e->setFocus();
    // Selecting first makes the typing replace what the preface held, so the first paragraph is
    // the one typed and the one indented.
    e->selectAllText();
    QTest::keyClicks(e, "Sehr geehrte Damen und Herren");
    const QString tab = w->pTSVortxt->objectName();
    auto* plus = w->pTSVortxt->findChild<QToolButton*>(tab + "EinzugPlus");
    auto* minus = w->pTSVortxt->findChild<QToolButton*>(tab + "EinzugMinus");
    ASSERT_TRUE(plus && minus);
    // Two up, one down, one up leaves two steps. RTF counts in twips, 1440 to the inch, so the
    // expected li720 is half an inch.
    QTest::mouseClick(plus, Qt::LeftButton);
    QTest::mouseClick(plus, Qt::LeftButton);
    QTest::mouseClick(minus, Qt::LeftButton);
    QTest::mouseClick(plus, Qt::LeftButton);
    const std::string rtf = e->rtf();
    EXPECT_NE(rtf.find("\\li720"), std::string::npos) << rtf;
    widgets::RichEdit again;
    // Loading the text into a second editor shows that the indent is read back as well as written.
    again.loadRtf(rtf);
    EXPECT_NE(again.rtf().find("\\li720"), std::string::npos);
    EXPECT_EQ(again.document()->begin().blockFormat().leftMargin(), e->document()->begin().blockFormat().leftMargin());
    // Never below the margin.
    for (int i = 0; i < 4; ++i) QTest::mouseClick(minus, Qt::LeftButton);
    // Four clicks down from two steps are two more than needed, and the margin stops at 0.
    EXPECT_EQ(e->document()->begin().blockFormat().leftMargin(), 0.0);
    // The digit in the pattern matters: without it other RTF words that begin with li, such as
    // line, would match. An indent of zero is not to be written either.
    EXPECT_FALSE(std::regex_search(e->rtf(), std::regex(R"(\\li[0-9])")));
}

#include <QDir>

namespace {

// The first and last column of dark pixels inside a cell: where its text is drawn.
std::pair<int, int> InkOf(widgets::StringGrid* g, int col, int row, QRect& cell) {
    QApplication::processEvents();
    const QImage img = g->viewport()->grab().toImage();
    // The grid counts its fixed rows and the model does not: with one fixed row, grid row 2 is
    // model row 1. The cell is handed back so the caller can measure the distances to its edges.
    cell = g->visualRect(g->model()->index(row - g->fixedRows(), col));
    int left = -1, right = -1;
    // The outermost pixels are left out so that grid lines are not taken for text. One dark pixel
    // is enough for a column, and both results stay at -1 if there is none.
    for (int x = cell.left() + 1; x < cell.right() - 1; ++x)
        for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y)
            if (qGray(img.pixel(x, y)) < 110) {
                if (left < 0) left = x;
                right = x;
                break;
            }
    return {left, right};
}

// Compares the room on both sides of the text. In a cell from 0 to 99, ink from 3 to 20 leaves 3
// and 79 and gives left; ink from 40 to 58 leaves 40 and 41 and gives centre. A text that fills
// its cell also reads as centre, so the cell must be clearly wider than its text.
std::string SideOf(widgets::StringGrid* g, int col, int row) {
    QRect cell;
    const auto [left, right] = InkOf(g, col, row, cell);
    if (left < 0) return "nothing";
    const int before = left - cell.left(), after = cell.right() - right;
    if (std::abs(before - after) <= 4) return "centre";
    return before < after ? "left" : "right";
}

// Adds two positions and the measurement setting to the base fixture. Both are in place before a
// test calls opened(), so the window loads them.
class MeasureTab : public PageCommands {
protected:
    void SetUp() override {
        PageCommands::SetUp();
        JoxAppData().WriteBool("Ausmass", "aktiv", true, true);
        run(30, 32,
            {"INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, MEH, MENGE, PREIS, TOTAL) VALUES "
             "(1, 0, '1', 'S', 'Wand', 'm2', 10, 20, 200), (2, 0, '2', 'S', 'Decke', 'm2', 5, 30, 150)"},
            "P-1", kAlias);
    }
    // The caller owns the window. The wait lets the delayed refresh after the row change run, so
    // the lines belong to the current position when the test starts.
    std::unique_ptr<TpMainfrm> opened() {
        auto w = window();
        openFromBrowser(*w);
        w->pPCDokument->setCurrentWidget(w->pTSAusmass);
        QTest::qWait(400);
        return w;
    }
};

TEST_F(MeasureTab, KeysMoveBetweenTheGridsAndAlongALine) {
    auto w = opened();
    TpTSAusmass& t = *w->pTSAusmass;
    widgets::StringGrid* up = t.pAdvSGAusPos;
    widgets::StringGrid* l = t.pAdvSGAus;
    up->setFocus();
    QTest::keyClick(up, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), l);
    QTest::keyClick(l, Qt::Key_F12);
    EXPECT_EQ(QApplication::focusWidget(), up);
    QTest::keyClick(up, Qt::Key_F11);
    ASSERT_NE(up->searchFooter(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), up->searchFooter());
    QTest::keyClick(up->searchFooter(), Qt::Key_F12);
    EXPECT_EQ(QApplication::focusWidget(), l);
    // A row found by the search field comes up on its first column.
    up->setCurrentCell(TpTSAusmass::uPreis, 1);
    up->searchFooter()->setFocus();
    QTest::keyClicks(up->searchFooter(), "Decke");
    // The search began in the price column, so column 1 shows that the find moved the column as
    // well as the row.
    EXPECT_EQ(std::pair(up->col(), up->row()), std::pair(1, 2));
    // Dragging either grid's scroll bar names the row at the top.
    for (widgets::StringGrid* g : {up, l}) {
        QScrollBar* bar = g->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 5);
        // Qt reports a changed slider position as a drag only while the slider is held down, so
        // the press has to come before the move.
        bar->setSliderDown(true);
        bar->setSliderPosition(bar->maximum() / 2);
        bar->setSliderDown(false);
        EXPECT_EQ(g->property("ScrollHint").toString().toStdString(), dokeditor::ScrollHintText(g->topRow()));
        bar->setValue(0);
    }
    // Moving between positions starts this timer, and the lines are refreshed when it runs out.
    // Typing before that could meet the old lines.
    QTRY_VERIFY_WITH_TIMEOUT(!t.pTimerAusmass.isActive(), 2000);
    ASSERT_TRUE(up->moveTo(1, 1));
    QTRY_VERIFY_WITH_TIMEOUT(!t.pTimerAusmass.isActive(), 2000);
    l->setFocus();
    EXPECT_EQ(l->property("Tag").toInt(), 1);  // the lines grid had the focus

    // The "*" of the number pad goes on to the next dimension.
    QObject* autoBox = w->pTSKonditionen->pCBoxAutoNachrechnen;
    autoBox->setProperty("Tag", 0);
    ASSERT_TRUE(l->moveTo(TpTSAusmass::aA, 1));
    QTest::keyClicks(l, "2");
    QTest::keyClick(l, Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(l->col(), TpTSAusmass::aB);
    QTest::keyClicks(l, "3");
    QTest::keyClick(l, Qt::Key_Return);
    // 2 times 3; the dimensions left empty do not turn the product into zero.
    EXPECT_EQ(l->cell(TpTSAusmass::aTotal, 1), "6.000");
    EXPECT_EQ(autoBox->property("Tag").toInt(), 1);  // the measurement changed
    // F2 opens a new line below, with the day's date.
    ASSERT_TRUE(l->moveTo(TpTSAusmass::aBlatt, 1));
    QTest::keyClick(l, Qt::Key_F2);
    // The new line comes below the current one and becomes current: row 1 keeps its total and row
    // 2 starts without one.
    EXPECT_EQ(l->row(), 2);
    EXPECT_EQ(l->cell(TpTSAusmass::aTotal, 1), "6.000");
    EXPECT_EQ(l->cell(TpTSAusmass::aTotal, 2), "");
    EXPECT_EQ(l->cell(TpTSAusmass::aDatum, 2), QDate::currentDate().toString("dd.MM.yyyy").toStdString());
    // The "(F2)" button inserts too and marks the measurement as changed.
    autoBox->setProperty("Tag", 0);
    ASSERT_TRUE(l->moveTo(TpTSAusmass::aBlatt, 1));
    QTest::mouseClick(w->LMDSpeedButton2, Qt::LeftButton);
    EXPECT_EQ(l->row(), 2);
    EXPECT_EQ(autoBox->property("Tag").toInt(), 1);
}

TEST_F(MeasureTab, OneFilterIsPressedAndThePositionsAlignByColumn) {
    auto w = opened();
    TpTSAusmass& t = *w->pTSAusmass;
    QToolButton* alle = w->pTSPositionen->pLMDSBallePos;
    // Writes the four buttons as digits in this order: the button for all positions, 90, 10,
    // missing. A single 1 means that one filter is pressed.
    auto pressed = [&] {
        std::string out;
        for (QToolButton* b : {alle, t.pLMDSBAus90, t.pLMDSBAus10, t.pLMDSBAusfehlt})
            out += b->isChecked() ? "1" : "0";
        return out;
    };
    EXPECT_EQ(pressed(), "1000");
    QTest::mouseClick(t.pLMDSBAusfehlt, Qt::LeftButton);
    EXPECT_EQ(pressed(), "0001");
    QTest::mouseClick(alle, Qt::LeftButton);
    EXPECT_EQ(pressed(), "1000");
    QTRY_VERIFY_WITH_TIMEOUT(!t.pTimerAusmass.isActive(), 2000);
    widgets::StringGrid* up = t.pAdvSGAusPos;
    ASSERT_EQ(up->cell(TpTSAusmass::uPosNr, 2), "2");
    // The text is checked before its side is measured, since an empty cell has no ink to measure.
    ASSERT_EQ(up->cell(TpTSAusmass::uMenge, 2), "5.000");
    // Row 2 is not the current one, so it shows the grid's own colours.
    ASSERT_EQ(up->row(), 1);
    EXPECT_EQ(SideOf(up, TpTSAusmass::uPosNr, 2), "left");
    EXPECT_EQ(SideOf(up, TpTSAusmass::uKeTyp, 2), "centre");
    EXPECT_EQ(SideOf(up, TpTSAusmass::uText, 2), "left");
    EXPECT_EQ(SideOf(up, TpTSAusmass::uMenge, 2), "right");
    EXPECT_EQ(SideOf(up, TpTSAusmass::uPreis, 2), "right");
    EXPECT_EQ(SideOf(up, TpTSAusmass::uTotal, 2), "right");
    EXPECT_EQ(up->shownText(TpTSAusmass::uMenge, 2), "5.000");  // as ShowAusmass wrote it
}

TEST_F(MeasureTab, TheGridsReachTheSidePanelsAt1280And1920) {
    struct Size {
        int width, height;
    };
    for (const Size s : {Size{1280, 1024}, Size{1920, 1080}}) {
        SCOPED_TRACE(s.width);
        // Set before the window is built, so that it is already laid out for this screen.
        TpMainfrm::SetScreenSizeOverride(s.width, s.height);
        auto w = opened();
        // A maximum width left from the layout would otherwise cap the resize.
        w->setMaximumWidth(QWIDGETSIZE_MAX);
        w->resize(s.width, s.height);
        // The factor is the height over 711, about 1.44 for 1024 and 1.52 for 1080.
        w->ApplyScreenLayout(double(s.height) / 711.0);
        QApplication::processEvents();
        TpTSAusmass& t = *w->pTSAusmass;
        w->grab().save(testenv::shot("ausmass3", "measurement-%1.png").arg(s.width));
        // Edges are mapped to the tab's coordinates, because the grids and panels may have
        // different parents and their own x values could not be compared.
        const auto rightOf = [&](QWidget* g) { return g->mapTo(&t, QPoint(g->width(), 0)).x(); };
        const auto leftOf = [&](QWidget* g) { return g->mapTo(&t, QPoint(0, 0)).x(); };
        EXPECT_LE(leftOf(t.pGBAusPos) - rightOf(t.pAdvSGAusPos), 16);
        QWidget* side = t.findChild<QWidget*>("pPAusmassSeite");
        ASSERT_NE(side, nullptr);
        EXPECT_LE(leftOf(side) - rightOf(t.pAdvSGAus), 16);
        EXPECT_LE(t.width() - std::max(rightOf(t.pGBAusPos), rightOf(side)), 16);
        // The columns fill the grids: no empty room right of the last one, nothing to scroll to.
        for (widgets::StringGrid* g : {t.pAdvSGAusPos, t.pAdvSGAus}) {
            int sum = 0;
            for (int c = 0; c < g->colCount(); ++c) sum += g->colWidth(c);
            EXPECT_NEAR(sum, g->viewport()->width(), 2);
            EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
        }
        EXPECT_TRUE(t.pAdvSGAusPos->isColumnHidden(TpTSAusmass::uKey));
        EXPECT_GE(t.pAdvSGAus->colWidth(TpTSAusmass::aBem), s.width == 1280 ? 285 : 380);  // at least the band's
        // Entering the tab again fills the grids again and keeps the band's widths.
        const int text = t.pAdvSGAusPos->colWidth(TpTSAusmass::uText);
        // The page has to be left for the return to count as entering; widths that grew with each
        // entry would show in the text column.
        w->pPCDokument->setCurrentWidget(w->pTSPositionen);
        w->pPCDokument->setCurrentWidget(w->pTSAusmass);
        QApplication::processEvents();
        EXPECT_EQ(t.pAdvSGAusPos->colWidth(TpTSAusmass::uPosNr), 90);
        EXPECT_EQ(t.pAdvSGAusPos->colWidth(TpTSAusmass::uText), text);
        EXPECT_TRUE(t.pAdvSGAusPos->isColumnHidden(TpTSAusmass::uKey));
        w.reset();
    }
}

}  // namespace

#include "foundationui/WebAddresses.h"
#include "platform/os/WindowMessage.h"

namespace {

TEST_F(MeasureTab, TopicsHelpAndLeavingTheTabCarryTheWorkToThePositions) {
    // The help button is expected to find its page through this file, so it is written before the
    // window is opened.
    testenv::writeFile(root / "prog" / "MapID.ini", "[ID]\r\n840=Ausmass.htm\r\n");
    os::WindowMessageReceiver videos("RUDUD Videos");
    ASSERT_TRUE(videos.listening());
    auto w = opened();
    TpTSAusmass& t = *w->pTSAusmass;
    const std::pair<QWidget*, const char*> topics[] = {{t.pAdvSGAusPos, "AUS02"}, {t.pGBAusPos, "AUS07"}, {t.pAdvSGAus, "AUS03"}};
    for (const auto& [control, topic] : topics) {
        QEvent enter(QEvent::Enter);
        // The event is sent directly and handled before the call returns, so the topic can be read
        // at once without moving the mouse.
        QApplication::sendEvent(control, &enter);
        EXPECT_EQ(JoxAppData().ReadString("Schulung", "Point", ""), topic);
    }
    std::vector<std::string> shown;
    // Takes the place of opening the target outside the program, and returns true to report it as
    // done.
    SetShellOpenHook([&shown](const std::string& target) {
        shown.push_back(target);
        return true;
    });
    QTest::mouseClick(w->pBBHilfeAusmass, Qt::LeftButton);
    // Taken out before the assertions, so a failing one cannot leave a hook that refers to the
    // local list.
    SetShellOpenHook({});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("Ausmass.htm"), std::string::npos) << shown[0];

    // A line of the second position; leaving the tab shows that position on the positions tab.
    widgets::StringGrid* up = t.pAdvSGAusPos;
    up->setFocus();
    ASSERT_TRUE(up->moveTo(1, 2));
    // The lines follow the position only after the timer has run; typed earlier, the 4 could land
    // on the first position.
    QTRY_VERIFY_WITH_TIMEOUT(!t.pTimerAusmass.isActive(), 2000);
    ASSERT_EQ(up->cell(TpTSAusmass::uPosNr, up->row()), "2");
    widgets::StringGrid* l = t.pAdvSGAus;
    ASSERT_TRUE(l->moveTo(TpTSAusmass::aA, 1));
    QTest::keyClicks(l, "4");
    QTest::keyClick(l, Qt::Key_Return);
    // Cleared after the typing, so the flag can only be set again by leaving the tab.
    t.bAusmassBearbeitet = false;
    QTest::mouseClick(w->pPCDokument->tabBar(), Qt::LeftButton, {},
                      w->pPCDokument->tabBar()->tabRect(w->pPCDokument->indexOf(w->pTSPositionen)).center());
    ASSERT_EQ(w->pPCDokument->currentWidget(), w->pTSPositionen);
    EXPECT_TRUE(t.bAusmassBearbeitet);
    widgets::StringGrid* g = w->pTSPositionen->pAdvSGPosiB;
    // The positions grid would otherwise stand on another row; being on position 2 shows that the
    // choice was carried over.
    EXPECT_EQ(g->cell(posi::cPosNr, g->row()), "2");
}

}  // namespace
