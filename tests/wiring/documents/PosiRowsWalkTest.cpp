// The rows of the positions grid worked as the user works them in the program's own window on the
// demo offer: what it shows, the mark column, rows dragged and pasted, pictures dropped, column
// widths, the snapshot, with the factory settings.
#include "PosiTabWalk.h"

#include "datastore/Base64.h"
#include "documents/TpFrmProjekt.h"
#include "documents/TpFrmProjektNeu.h"
#include "foundation/IniTexte.h"
#include "platform/ini/Cp1252.h"
#include "positions/TpFrmNummerierung.h"
#include "positions/TpPosiDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace acceptance {
namespace {

using namespace posi;

class PosiRowsWalk : public PosiTabWalk {
protected:
    // A command of the menu the grid shows for its marked rows, chosen there.
    void markedMenu(const char* name) {
        auto* a = tab()->findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
        settleInput();
    }
    // "Excel" on the tab: the folder the save window proposes, and the file written when `file`
    // is typed there (the window cancelled when it is empty).
    std::filesystem::path exportTo(const std::filesystem::path& file) {
        std::filesystem::path proposed;
        whenModal([&](QWidget* m) {
            auto* f = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(f, nullptr) << m->metaObject()->className();
            proposed = f->directory().absolutePath().toStdString();
            if (file.empty()) {
                QMetaObject::invokeMethod(f, "reject", Qt::QueuedConnection);
                return;
            }
            auto* name = f->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            typeOver(name, file.string());
            key(name, Qt::Key_Return);
        });
        click(pg->tab.pLMDExcelExport);
        settle();
        expectModalsAnswered();
        return proposed;
    }
};

// The demo offer: its title, four positions, the title's total; the sum and the sum with 8.1 % VAT.
// With TESSARO_SHOTS set the tab is written there as positions.png.
TEST_F(PosiRowsWalk, ShowsTheStoredRowsWithTitlesAndTheTotal) {
    openOffer();
    EXPECT_EQ(g->colCount(), kSpalten);
    EXPECT_EQ(g->cell(cPosNr, 0), "Pos.");
    EXPECT_EQ(text(1), "Malerarbeiten Wohnhaus");
    EXPECT_EQ(g->cell(cMeh, 1), "T*");
    EXPECT_EQ(text(2), "W\xC3\xA4nde streichen, Dispersion zweimal");
    EXPECT_EQ(g->cell(cMeh, 2), "m2");
    EXPECT_EQ(g->cell(cMenge, 2), "320.00");
    EXPECT_EQ(g->cell(cTotal, 2), "9'120.00");
    EXPECT_EQ(g->cell(cTotal, 6), "18'450.00");
    EXPECT_EQ(text(kFirstEmpty), "");
    EXPECT_TRUE(g->hasCheckBox(cMark, 2));
    EXPECT_EQ(pg->TotalLabel()->text().toStdString(), "18'450.00    /    19'944.45");
    if (const char* dir = std::getenv("TESSARO_SHOTS")) tab()->grab().save(QString(dir) + "/positions.png");
}

// A unit of the hours keeps two decimals of the quantity; a title or subtitle takes no quantity and
// says so.
TEST_F(PosiRowsWalk, QuantityValidationByUnit) {
    openOffer();
    struct Case {
        const char* meh;
        const char* typed;
        const char* shown;
        bool notice;
    } cases[] = {
        {"Std", "2.5", "2.50", false},
        {"Titel", "5", "", true},
        {"Untertitel", "5", "", true},
    };
    int row = kFirstEmpty;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meh);
        clickCell(g, cMeh, row);
        typeIn(c.meh);
        press(Qt::Key_Return);
        clickCell(g, cMenge, row);
        const std::size_t before = messages().size();
        if (c.notice) answerMessage();
        typeIn(c.typed);
        press(Qt::Key_Return);
        settle();
        expectModalsAnswered();
        EXPECT_EQ(g->cell(cMenge, row), c.shown);
        ASSERT_EQ(messages().size(), before + (c.notice ? 1 : 0));
        if (c.notice) {
            EXPECT_NE(messages().back().find("Menge"), std::string::npos) << messages().back();
        }
        ++row;
    }
    // Three decimals chosen in the settings (they take effect at the next start): the hours show three.
    chooseOption(8, "Voreinst", "NK3", true);
    openOffer();
    clickCell(g, cMenge, kFirstEmpty);
    typeIn("2.5");
    press(Qt::Key_Return);
    EXPECT_EQ(g->cell(cMenge, kFirstEmpty), "2.500");
}

// F9 in a row typed before looks nothing up: the prices after a moment, the cursor to the cost type.
TEST_F(PosiRowsWalk, F9InAnOldRowShowsItsPricesSoonAndGoesToTheCostType) {
    begin();
    setCheck(8, "ArtikelSuche", "NoEnter", false);
    newPositions("OF-F9");
    typeIn("1031");
    press(Qt::Key_Return);
    clickCell(g, cPosNr, 3);
    typeIn("1060");
    press(Qt::Key_Return);
    clickCell(g, cPosNr, 1);
    ASSERT_TRUE(waitUntil([&] { return pg->Preis(1)->text().toStdString() == "13.20"; }))
        << pg->Preis(1)->text().toStdString();
    clickCell(g, cPosNr, 3);
    pg->pTimerPreise1_6.stop();  // as if the half second of the row change had not yet passed
    // The key alone, no event loop after it: what F9 shows at once, then what its short timer shows.
    key(g, Qt::Key_F9);
    EXPECT_EQ(at(), std::make_pair(int(cKeTyp), 3));
    EXPECT_EQ(pg->Preis(1)->text().toStdString(), "13.20");
    EXPECT_TRUE(pg->pTimerPreise1_6.isActive());
    EXPECT_LT(pg->pTimerPreise1_6.interval(), 500) << "the prices come soon, not after the row change's half second";
    EXPECT_TRUE(waitUntil([&] { return pg->Preis(1)->text().toStdString() == "6.50"; }))
        << pg->Preis(1)->text().toStdString();
}

TEST_F(PosiRowsWalk, MarkColumnShiftRangeAndTheMarkedRowsMenu) {
    openOffer();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(cMark, 2));
    EXPECT_TRUE(g->checkBoxState(cMark, 2));
    EXPECT_EQ(at(), std::make_pair(int(cTotal), 2));
    QTest::keyPress(g, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier, centre(cMark, 5));
    QTest::keyRelease(g, Qt::Key_Shift, Qt::ShiftModifier);
    for (int r = 2; r <= 5; ++r) EXPECT_TRUE(g->checkBoxState(cMark, r)) << r;
    EXPECT_FALSE(g->checkBoxState(cMark, 6));
    markedMenu("pMarkierungweg1");
    for (int r = 1; r < g->rowCount(); ++r) EXPECT_FALSE(g->checkBoxState(cMark, r)) << r;
    // "alle markieren" ticks the rows with text only.
    typeText(kFirstEmpty + 1, "Zweite");
    press(Qt::Key_Down);
    markedMenu("pMallemarkieren1");
    EXPECT_TRUE(g->checkBoxState(cMark, 2));
    EXPECT_TRUE(g->checkBoxState(cMark, kFirstEmpty + 1));
    EXPECT_FALSE(g->checkBoxState(cMark, kFirstEmpty));
    // Copy and cancel leave nothing pending.
    markedMenu("pKopieren1");
    EXPECT_EQ(pg->oeffnung.PosiKopierModus, 11);
    markedMenu("AktionEinfgenabbrechen1");
    EXPECT_EQ(pg->oeffnung.PosiKopierModus, 0);
    EXPECT_FALSE(g->checkBoxState(cMark, 2));
}

// A column's border dragged in the titles: its width is stored when the mouse is released there.
TEST_F(PosiRowsWalk, ReleasingTheMouseOverTheTitlesStoresTheColumnWidths) {
    openOffer();
    QHeaderView* h = g->horizontalHeader();
    const int border = h->sectionViewportPosition(cMenge) + h->sectionSize(cMenge) - 1;
    const int y = h->height() / 2;
    const int wide = h->sectionSize(cMenge) + 23;
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, QPoint(border, y));
    QMouseEvent move(QEvent::MouseMove, QPointF(border + 23, y), h->viewport()->mapToGlobal(QPointF(border + 23, y)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(h->viewport(), &move);
    ASSERT_EQ(g->colWidth(cMenge), wide);
    const JoxAppData ad;
    EXPECT_NE(ad.ReadInteger("Spalten", "PosSGMenge", 0), wide);
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, QPoint(border + 23, y));
    EXPECT_EQ(ad.ReadInteger("Spalten", "PosSGMenge", 0), wide);
    EXPECT_EQ(ad.ReadString("Positionen", "BreiteTab", ""), std::to_string(g->colWidth(cText)));
}

// A picture file dragged from the file manager onto a text makes a picture row of the width typed
// into the size window, stored; its comments (file, width) show no hint below the grid's top edge.
TEST_F(PosiRowsWalk, APictureDroppedOnATextMakesAPictureRowOfTheChosenWidth) {
    openOffer();
    const std::filesystem::path file = dataFolder() / "Foto.png";
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    ASSERT_TRUE(img.save(QString::fromStdString(file.string())));
    const int row = kFirstEmpty;
    auto drop = [&](int col) { return dropFile(g, col, row, file); };
    EXPECT_FALSE(drop(cMenge));  // only on the text column (a window would fail the test)
    whenModal([](QWidget* d) {
        auto* breite = d->findChild<QSpinBox*>("pEBreite");
        ASSERT_NE(breite, nullptr) << d->metaObject()->className();
        typeOver(breite, "40");
        EXPECT_EQ(d->findChild<QSpinBox*>("pEHoehe")->value(), 20);  // the ratio kept
        click(d->findChild<QPushButton*>("pBBok"));
    });
    EXPECT_TRUE(drop(cText));
    expectModalsAnswered();
    EXPECT_EQ(g->cell(cFall, row), "666");
    EXPECT_TRUE(g->hasPicture(cText, row));
    EXPECT_EQ(g->comment(cSpNr, row), "40");
    EXPECT_EQ(g->rowHeight(row), 75);  // 40 mm wide, half as high
    EXPECT_EQ(storedOf("PICWEITE", row), "40");
    EXPECT_EQ(JoxAppData().ReadInteger("PosPictures", "Width", 0), 40);
    ASSERT_FALSE(g->comment(cKeTyp, row).empty());
    const QPoint p = centre(cKeTyp, row);
    QCursor::setPos(g->viewport()->mapToGlobal(p));
    QHelpEvent tip(QEvent::ToolTip, p, g->viewport()->mapToGlobal(p));
    QApplication::sendEvent(g->viewport(), &tip);
    EXPECT_TRUE(QToolTip::text().isEmpty()) << QToolTip::text().toStdString();
    // Opened again: as high, in its own proportions.
    openPositions("RE-001");
    openOffer();
    EXPECT_TRUE(g->hasPicture(cText, row));
    EXPECT_EQ(g->rowHeight(row), 75);
    EXPECT_EQ(g->picture(cText, row).size(), QSize(151, 75));
}

TEST_F(PosiRowsWalk, ARowDraggedToAnotherPlaceIsStoredThere) {
    openOffer();
    const std::string moved = text(3);
    const QRect from = g->cellRect(cMark, 3);
    const QRect to = g->cellRect(cMark, 5);
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, QPoint(from.left() + 2, from.top() + 3));
    QTest::mouseMove(g->viewport(), QPoint(to.left() + 2, to.center().y()));
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, QPoint(to.left() + 2, to.center().y()));
    settle();
    EXPECT_EQ(text(5), moved);
    EXPECT_EQ(g->cell(cTotal, 5), "4'480.00");
    EXPECT_FALSE(g->checkBoxState(cMark, 5));
    openPositions("RE-001");
    openOffer();
    EXPECT_EQ(text(5), moved);
    EXPECT_EQ(g->cell(cTotal, 5), "4'480.00");
    EXPECT_EQ(g->cell(cTotal, 6), "18'450.00");
}

TEST_F(PosiRowsWalk, PastedQuantitiesReachTheStoredRows) {
    openOffer();
    clickCell(g, cMenge, 2);
    QApplication::clipboard()->setText("4\n");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g->cell(cMenge, 2), "4");
    EXPECT_EQ(g->cell(cTotal, 2), "114.00");
    EXPECT_EQ(storedOf("MENGE", 2), "4");
    // Ctrl+Shift+V empties the clipboard instead.
    press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

// Dragging the scroll bar names the row it reaches and closes the editor.
TEST_F(PosiRowsWalk, DraggingTheScrollBarNamesTheRowItReachesAndClosesTheEditor) {
    openOffer();
    typeText(2, "z");
    QScrollBar* sb = g->verticalScrollBar();
    ASSERT_GT(sb->maximum(), 0);
    sb->setSliderDown(true);
    sb->setSliderPosition(sb->maximum() / 2);
    sb->setSliderDown(false);
    EXPECT_FALSE(g->isEditing());
    const int row = g->rowAt(0) + 1;
    EXPECT_GT(row, 1);
    EXPECT_EQ(pg->ScrollHinweis, IniTexte::Text("T_777") + ": " + std::to_string(row) + "     ");
    EXPECT_EQ(IniTexte::Text("T_777"), "Zeile");
}

// The rows below the window are written into the grid when it first needs them: scrolled to after
// the opening, the last stored position is painted with its text and reads as it was stored.
TEST_F(PosiRowsWalk, APositionBelowTheWindowShowsAsStoredWhenScrolledTo) {
    openOffer();
    const std::string stored = Base64Encode(cp1252::fromUtf8("{\\rtf1\\ansi Ganz unten\\par}"));
    ASSERT_TRUE(change("UPDATE JoxPosi SET POSTXT = '" + stored +
                       "', PICHOEHE = 1, MEH = 'm2', MENGE = 3, PREIS = 10, TOTAL = 30 "
                       "WHERE PKEY = (SELECT MAX(PKEY) FROM JoxPosi WHERE RAPNR = 0)"));
    openFromBrowser("RE-001");
    openPositions("OF-001");
    const int row = g->rowCount() - 1;
    ASSERT_FALSE(g->viewport()->rect().intersects(g->cellRect(cText, row)));  // below the window
    g->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    settle();
    const QRect cell = g->cellRect(cText, row) & g->viewport()->rect();
    ASSERT_FALSE(cell.isEmpty());
    const QImage shown = g->viewport()->grab(cell).toImage();
    bool ink = false;
    for (int y = 0; y < shown.height() && !ink; ++y)
        for (int x = 0; x < shown.width() && !ink; ++x) ink = qGray(shown.pixel(x, y)) < 100;
    EXPECT_TRUE(ink) << "the text cell of row " << row << " is painted blank";
    EXPECT_EQ(text(row), "Ganz unten");
    EXPECT_EQ(g->cell(cMeh, row), "m2");
    EXPECT_EQ(g->cell(cTotal, row), "30.00");
    EXPECT_TRUE(g->hasCheckBox(cMark, row));
}

// A click arms the five-minute snapshot; when the minutes have passed the working database is
// copied, and after the rows were lost the menu's last snapshot puts them back.
TEST_F(PosiRowsWalk, AClickArmsTheSnapshotTimerAndTheNewestSnapshotCanBePutBack) {
    begin();
    openFromBrowser("OF-001");
    openPositionsTab();
    EXPECT_FALSE(AktivesPosiGrid()->pTimerPosTabSicherung.isActive());
    showPositions();
    const std::filesystem::path database = walkdata::workingDatabase();
    // The click into the grid's first cell armed it.
    ASSERT_TRUE(pg->pTimerPosTabSicherung.isActive());
    EXPECT_EQ(pg->pTimerPosTabSicherung.interval(), 5 * 60000);
    pg->pTimerPosTabSicherung.start(1);  // the clock: as if the minutes had passed
    const std::filesystem::path snapshot = database.parent_path() / (database.filename().string() + "_000001");
    waitUntil([&snapshot] { return std::filesystem::exists(snapshot); });
    ASSERT_TRUE(std::filesystem::exists(snapshot)) << snapshot;
    // The rows are lost behind the window's back; the snapshot brings them back.
    openPositions("RE-001");
    ASSERT_TRUE(change(database, "DELETE FROM JoxPosi"));
    openOffer();
    EXPECT_EQ(text(2), "");
    // The wait panel stays up long enough to be read (the main window's stopwatch, 0.6 s), and is
    // gone when the restore is done.
    QElapsedTimer took;
    took.start();
    window().pMMLastDokWerteDb->trigger();
    EXPECT_GE(took.elapsed(), 400);
    EXPECT_EQ(TpWartepanel::Aktiv(), nullptr);
    EXPECT_EQ(window().findChild<QLabel*>("pAdvSmPanel"), nullptr);
    settle();
    EXPECT_EQ(text(2), "W\xC3\xA4nde streichen, Dispersion zweimal");
    EXPECT_EQ(g->cell(cTotal, 6), "18'450.00");
}

// "Excel" proposes the project's folder in the archive; the grid is written to the file named,
// nothing when cancelled.
TEST_F(PosiRowsWalk, ExcelExportWritesTheGridIntoTheProjectsArchiveFolder) {
    openOffer();
    const std::filesystem::path archive = std::filesystem::weakly_canonical(dataFolder() / "Archiv");
    const std::filesystem::path file = dataFolder() / "Positionen.xlsx";
    EXPECT_EQ(std::filesystem::weakly_canonical(exportTo(file)), archive / "Seeweg 12");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    std::filesystem::remove(file);
    exportTo({});
    EXPECT_FALSE(std::filesystem::exists(file));
}

// A project renamed in the browser to a name no folder can take is refused, as a folder that cannot
// be renamed is: the project keeps its name, its documents open, the export proposes its folder.
TEST_F(PosiRowsWalk, ARenameToANameNoFolderCanTakeIsRefusedAndTheDocumentsStayThere) {
    begin();
    const std::filesystem::path archive = std::filesystem::weakly_canonical(dataFolder() / "Archiv");
    for (const char* project : {"..", "."}) {
        SCOPED_TRACE(project);
        const std::size_t before = messages().size();
        whenModal([&](QWidget* m) {
            QPointer<TpFrmProjekt> browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            whenModal([&](QWidget* e) {
                auto* edit = qobject_cast<TpFrmProjektAendern*>(e);
                ASSERT_NE(edit, nullptr) << e->metaObject()->className();
                typeOver(edit->pEKBez, project);
                QTimer::singleShot(0, edit, [edit] { click(edit->pBBok); });
            });
            whenModal([](QWidget* notice) { QMetaObject::invokeMethod(notice, "accept", Qt::QueuedConnection); });
            QTimer::singleShot(0, browser, [browser] { click(browser->pBBAendern1); });
            QTimer::singleShot(400, [browser] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* edit = qobject_cast<TpFrmProjektAendern*>(w); edit && edit->isVisible())
                        QMetaObject::invokeMethod(edit, "reject", Qt::QueuedConnection);
                if (browser) QMetaObject::invokeMethod(browser, "reject", Qt::QueuedConnection);
            });
        });
        click(window().pTBOrdner);
        settle();
        expectModalsAnswered();
        EXPECT_EQ(shownSince(before, IniTexte::Text("T_3965")), 1);
        openOffer();
        ASSERT_EQ(::Dokument().aKBezOrdner, "Seeweg 12");
        EXPECT_EQ(text(2), "W\xC3\xA4nde streichen, Dispersion zweimal");
        EXPECT_EQ(std::filesystem::weakly_canonical(exportTo({})), archive / "Seeweg 12");
    }
}

}  // namespace
}  // namespace acceptance
