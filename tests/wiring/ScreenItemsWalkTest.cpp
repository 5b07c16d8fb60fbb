// What the user sees of the windows on the demo tenant: captions where the grid and the project
// bar owe them, column titles in full beside the sort arrow and in sight at opening, lists opened
// at their first column, fields wide enough for what they hold, search bars in the user's words.
// Each window is also photographed for a person to look at.
#include "AcceptanceDocuments.h"

#include "accounting/TpFrmBankV11c.h"
#include "conditions/TpTSKonditionen.h"
#include "documents/OpenDocument.h"
#include "documents/TpFrmDokTyp2.h"
#include "documents/TpFrmDokuAuflisten2.h"
#include "documents/TpFrmMassDel.h"
#include "exchange/TpFrmAppRapLog.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "masterdata/TpFrmAdressen.h"
#include "positions/TpTSPositionen.h"
#include "reports/TpTSAusmass.h"
#include "reports/TpTSRapport.h"
#include "TestShots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QToolButton>

namespace acceptance {
namespace {

std::string Said(const char* key) { return IniTexte::Text(key, "", 99); }

// What a column title needs beyond its room as the header draws it: with the sort arrow where the
// column is the sorted one. Empty when every shown title fits.
std::vector<std::string> TitlesCut(widgets::StringGrid* g) {
    std::vector<std::string> out;
    QHeaderView* h = g->horizontalHeader();
    for (int c = 0; c < g->colCount(); ++c) {
        if (g->colWidth(c) <= 0 || h->isSectionHidden(c)) continue;
        const QString text = h->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.trimmed().isEmpty()) continue;
        const QVariant font = h->model()->headerData(c, Qt::Horizontal, Qt::FontRole);
        const QFontMetrics fm(font.isValid() ? font.value<QFont>() : h->font());
        QStyleOptionHeader opt;
        opt.initFrom(h);
        opt.rect = QRect(0, 0, h->sectionSize(c), h->height());
        opt.section = c;
        opt.text = text;
        opt.state |= QStyle::State_Horizontal;
        opt.orientation = Qt::Horizontal;
        if (h->isSortIndicatorShown() && h->sortIndicatorSection() == c)
            opt.sortIndicator = h->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortUp
                                                                                : QStyleOptionHeader::SortDown;
        const int room = h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h).width();
        if (fm.horizontalAdvance(text) > room)
            out.push_back(g->objectName().toStdString() + " column " + std::to_string(c) + " \"" + text.toStdString() +
                          "\" needs " + std::to_string(fm.horizontalAdvance(text)) + ", has " + std::to_string(room));
    }
    return out;
}

// Columns with a width that lie, wholly or in part, beyond the view's right edge as it opened.
std::vector<int> ColumnsOutOfView(widgets::StringGrid* g) {
    std::vector<int> out;
    for (int c = 0; c < g->colCount(); ++c) {
        if (g->colWidth(c) <= 0 || g->horizontalHeader()->isSectionHidden(c)) continue;
        if (g->columnViewportPosition(c) + g->colWidth(c) > g->viewport()->width()) out.push_back(c);
    }
    return out;
}

class ScreenItemsWalk : public DocumentWalk {
protected:
    void showTab(QWidget* page) {
        QTabBar* bar = window().pPCDokument->tabBar();
        const int i = window().pPCDokument->indexOf(page);
        ASSERT_GE(i, 0);
        clickTab(bar, i);
        ASSERT_EQ(window().pPCDokument->currentWidget(), page);
    }
    widgets::StringGrid* kond() { return window().pTSKonditionen->pAdvSGKond; }
    int kondRow(const std::string& key) {
        for (int r = 0; r < kond()->rowCount(); ++r)
            if (kond()->cell(1, r) == key) return r;
        return -1;
    }
    // "Ordner": `inside` works the browser, which is then closed.
    void inBrowser(const std::function<void(TpFrmProjekt*)>& inside) {
        whenModal([inside](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            inside(browser);
            QMetaObject::invokeMethod(browser, "reject", Qt::QueuedConnection);
        });
        click(window().pTBOrdner);
        settle();
        expectModalsAnswered();
    }
    static void save(QWidget* w, const std::string& name) { w->grab().save(testenv::shot("screen-items", name + ".png")); }
};

// The quantity block's rows name what they hold; the keys of the first column are not to be seen,
// so the cursor never stands on them: not at opening, not after a click on a key, not after the
// grid is built anew.
TEST_F(ScreenItemsWalk, TheConditionsNameTheQuantityRowsAndTheCursorLeavesTheKeysUnseen) {
    start();
    openAnswering("OF-001", 0);
    showTab(window().pTSKonditionen);
    const std::pair<const char*, const char*> rows[] = {{"M1", "T_296"}, {"M2", "T_297"}, {"M3", "T_298"}};
    for (const auto& [key, text] : rows) {
        const int r = kondRow(key);
        ASSERT_GT(r, 0) << key;
        EXPECT_NE(Said(text), "xx-xx");
        EXPECT_EQ(kond()->cell(2, r), Said(text)) << key;
    }
    EXPECT_GT(kond()->col(), 1) << "the cursor marks the key " << kond()->cell(1, kond()->row());
    save(window().pTSKonditionen, "conditions");
    // No key to be seen: each key cell shows its colour alone.
    const QImage cells = kond()->viewport()->grab().toImage();
    for (int r = 1; r < kond()->rowCount(); ++r) {
        const QRect cell = kond()->cellRect(1, r).adjusted(2, 2, -2, -2);
        if (cell.isEmpty() || !cells.rect().contains(cell)) continue;
        const QRgb first = cells.pixel(cell.topLeft());
        bool plain = true;
        for (int y = cell.top(); y <= cell.bottom() && plain; ++y)
            for (int x = cell.left(); x <= cell.right() && plain; ++x) plain = cells.pixel(x, y) == first;
        EXPECT_TRUE(plain) << "the key " << kond()->cell(1, r) << " shows";
    }
    // The title row's header shades from top to bottom: each line of its key cell is one colour.
    QHeaderView* head = kond()->horizontalHeader();
    const QImage titles = head->viewport()->grab().toImage();
    const QRect keyCell(head->sectionViewportPosition(1) + 2, 2, head->sectionSize(1) - 4, head->height() - 4);
    bool shaded = !keyCell.isEmpty();
    for (int y = keyCell.top(); y <= keyCell.bottom() && shaded; ++y)
        for (int x = keyCell.left(); x <= keyCell.right() && shaded; ++x)
            shaded = titles.pixel(x, y) == titles.pixel(keyCell.left(), y);
    EXPECT_TRUE(shaded) << "the key " << kond()->cell(1, 0) << " shows";
    // A click on a key, and Home, leave the cursor off the keys.
    const int at = kondRow("AT");
    clickCell(kond(), 1, at + 1);
    EXPECT_GT(kond()->col(), 1);
    clickCell(kond(), 3, at + 1);
    key(kond(), Qt::Key_Home);
    EXPECT_GT(kond()->col(), 1);
    // The rounding switch builds the grid anew.
    QCheckBox* rounding = window().pTSKonditionen->pCBrunden;
    click(rounding);
    click(rounding);
    EXPECT_GT(kond()->col(), 1);
    EXPECT_EQ(kond()->cell(2, kondRow("M1")), Said("T_296"));
}

// The project bar names the open document as its caption, in full; the next document opened
// replaces it.
TEST_F(ScreenItemsWalk, TheProjectBarNamesTheOpenDocument) {
    start();
    for (const char* kbez : {"OF-001", "RE-001"}) {
        SCOPED_TRACE(kbez);
        openAnswering(kbez, 0);
        ASSERT_EQ(Dokument().aKBezDoku, kbez);
        auto* caption = window().pPProjekt->findChild<QLabel*>("pPProjektCaption");
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(caption->isVisible());
        EXPECT_EQ(caption->text().toStdString(), Said("T_403") + ": " + Dokument().aKBezDoku + " - " + Dokument().aBezDoku);
        EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()));
    }
    save(&window(), "project-bar");
}

class ScreenItemsWalkIn : public ScreenItemsWalk, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ScreenItemsWalk::SetUp();
        JoxAppData().WriteString("Orvel Rudud", "Sprache", true, GetParam());
    }
    std::string shotName(const std::string& what) { return what + "-" + GetParam(); }
};

// Whichever column of the browser's lists the user sorts by, its title stands whole beside the
// arrow, as at opening.
TEST_P(ScreenItemsWalkIn, TheBrowsersSortedColumnShowsItsTitleBesideTheArrow) {
    start();
    inBrowser([this](TpFrmProjekt* b) {
        for (widgets::StringGrid* g : {b->pAdvSGOrdner, b->pAdvSGDoku}) {
            SCOPED_TRACE(g->objectName().toStdString());
            ASSERT_TRUE(g->horizontalHeader()->isSortIndicatorShown());
            EXPECT_EQ(TitlesCut(g), std::vector<std::string>{});
            for (int c = 1; c < g->colCount(); ++c) {
                if (g->colWidth(c) <= 0 || g->horizontalHeader()->isSectionHidden(c)) continue;
                QHeaderView* h = g->horizontalHeader();
                QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(c) + 5, h->height() / 2));
                ASSERT_EQ(h->sortIndicatorSection(), c);
                EXPECT_EQ(TitlesCut(g), std::vector<std::string>{}) << "sorted by " << c;
            }
        }
        save(b, shotName("browser-sorted"));
    });
}

// The document-type editor in its one-language layout opens with every column in sight and their
// titles whole.
TEST_P(ScreenItemsWalkIn, TheDocumentTypesShowTheirSwitchesAtOpening) {
    start();
    ASSERT_FALSE(JoxAppData().ReadBool("Allgemein", "KdMehrsprachig", false));
    bool seen = false;
    whenModal([&](QWidget* m) {
        auto* d = qobject_cast<TpFrmDokTyp2*>(m);
        ASSERT_NE(d, nullptr) << m->metaObject()->className();
        seen = true;
        widgets::StringGrid* g = d->pAdvCGDokTyp;
        EXPECT_EQ(ColumnsOutOfView(g), std::vector<int>{});
        EXPECT_EQ(TitlesCut(g), std::vector<std::string>{});
        EXPECT_EQ(g->horizontalScrollBar()->value(), 0);
        save(d, shotName("document-types"));
        QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
    });
    window().pMMenuGrunddatenDokuart->trigger();
    settle();
    expectModalsAnswered();
    EXPECT_TRUE(seen);
}

// The mass deletion's list opens at its first column.
TEST_P(ScreenItemsWalkIn, TheMassDeletionOpensAtItsFirstColumn) {
    start();
    bool seen = false;
    inBrowser([&](TpFrmProjekt* b) {
        whenModal([&](QWidget* m) {
            auto* d = qobject_cast<TpFrmMassDel*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            seen = true;
            widgets::StringGrid* g = d->pAdvSGMassDel;
            ASSERT_GT(g->rowCount(), 1);
            EXPECT_EQ(g->horizontalScrollBar()->value(), 0);
            EXPECT_EQ(g->columnViewportPosition(0), 0);
            EXPECT_EQ(TitlesCut(g), std::vector<std::string>{});
            save(d, shotName("mass-deletion"));
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        });
        click(b->pBDokuMassenDel);
    });
    EXPECT_TRUE(seen);
}

// The document picker's search bar: next and previous in the user's words, no close button.
TEST_P(ScreenItemsWalkIn, TheDocumentPickersSearchBarSpeaksTheUsersWords) {
    start();
    bool seen = false;
    inBrowser([&](TpFrmProjekt* b) {
        whenModal([&](QWidget* m) {
            auto* d = qobject_cast<TpFrmDokuAuflisten2*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            seen = true;
            widgets::StringGrid* g = d->pAdvSGDokus;
            ASSERT_TRUE(g->searchFooterVisible());
            EXPECT_NE(Said("T_98113"), "xx-xx");
            EXPECT_NE(Said("T_98118"), "xx-xx");
            EXPECT_EQ(g->searchFooterNext()->text().toStdString(), Said("T_98113"));
            EXPECT_EQ(g->searchFooterPrevious()->text().toStdString(), Said("T_98118"));
            EXPECT_TRUE(g->searchFooterNext()->isVisible());
            EXPECT_TRUE(g->searchFooterPrevious()->isVisible());
            EXPECT_FALSE(g->searchFooterClose()->isVisible());
            save(d, shotName("document-picker"));
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        });
        click(b->pBBDokuUeber);
    });
    EXPECT_TRUE(seen);
}

// The search bars of the document's own grids (positions, measurement, work reports) say next and
// previous in the user's words and keep their close button: their owners show them again.
TEST_P(ScreenItemsWalkIn, TheDocumentGridsSearchBarsSpeakTheUsersWords) {
    TpMainfrm& w = start();
    w.showNormal();
    w.resize(1024, 770);
    openAnswering("OF-001", 0);
    for (widgets::StringGrid* g : {w.pTSPositionen->pAdvSGPosiB, w.pTSAusmass->pAdvSGAusPos, w.pTSRapport->pAdvSGRapportListeK}) {
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_EQ(g->searchFooterNext()->text().toStdString(), Said("T_98113"));
        EXPECT_EQ(g->searchFooterPrevious()->text().toStdString(), Said("T_98118"));
        EXPECT_FALSE(g->searchFooterPrevious()->isHidden());
        EXPECT_FALSE(g->searchFooterClose()->isHidden());
    }
    // F11 in the measurement positions shows their bar.
    showTab(w.pTSAusmass);
    key(w.pTSAusmass->pAdvSGAusPos, Qt::Key_F11);
    ASSERT_TRUE(w.pTSAusmass->pAdvSGAusPos->searchFooterVisible());
    save(&w, shotName("measurement-search"));
}

// The bank payment list and the log evaluation's lists show every column title whole.
TEST_P(ScreenItemsWalkIn, TheBankPaymentsAndTheLogEvaluationShowTheirTitlesWhole) {
    start();
    {
        TpFrmBankV11c bank(&window());
        bank.show();
        ASSERT_TRUE(waitUntil([&] { return bank.isVisible(); }));
        EXPECT_EQ(TitlesCut(bank.pAdvSGBankV11), std::vector<std::string>{});
        save(&bank, shotName("bank-payments"));
    }
    {
        TpFrmAppRapLog log(&window());
        log.show();
        ASSERT_TRUE(waitUntil([&] { return log.isVisible(); }));
        for (widgets::StringGrid* g : {log.pAdvSGBS, log.pAdvSGArt}) {
            EXPECT_EQ(TitlesCut(g), std::vector<std::string>{});
            EXPECT_EQ(ColumnsOutOfView(g), std::vector<int>{});
        }
        save(&log, shotName("log-evaluation"));
    }
}

// At the address window's least size a bank's fields hold an IBAN with its blanks in sight.
TEST_P(ScreenItemsWalkIn, TheBankFieldsHoldAGroupedIbanAtTheLeastSize) {
    start();
    whenModal([this](QWidget* m) {
        auto* a = qobject_cast<TpFrmAdressen*>(m);
        ASSERT_NE(a, nullptr) << m->metaObject()->className();
        a->resize(a->minimumSize());
        a->pCBAdressTyp->setFocus();
        QTest::keyClick(a->pCBAdressTyp, Qt::Key_End);
        ASSERT_TRUE(a->pPaBankdaten->isVisible());
        settleInput();
        const QString iban = "CH44 3199 9123 0008 8901 2";
        for (QLineEdit* e : {a->pEBankNr, a->pEKonto}) {
            if (!e->isVisible()) continue;
            SCOPED_TRACE(e->objectName().toStdString());
            // The room for the text as the field draws it: inside its frame, its margins and the
            // two pixels the line keeps on each side.
            QStyleOptionFrame opt;
            opt.initFrom(e);
            opt.rect = e->rect();
            opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
            const QRect inside = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e) - e->textMargins();
            EXPECT_GE(inside.width() - 4, e->fontMetrics().horizontalAdvance(iban)) << e->width();
        }
        save(a, shotName("address-bank"));
        QMetaObject::invokeMethod(a, "reject", Qt::QueuedConnection);
    });
    refuseMessage();  // the type chosen is a change: not kept
    click(window().pTBAdressen);
    settle();
    expectModalsAnswered();
}

// The measurement tab at the window's least size: the filter panel holds its four buttons and its
// threshold without a scroll bar of its own.
TEST_P(ScreenItemsWalkIn, TheMeasurementFiltersFitAtTheLeastSize) {
    TpMainfrm::SetScreenSizeOverride(1024, 768);
    TpMainfrm& w = start();
    w.showNormal();
    w.resize(1024, 770);
    openFromBrowser("OF-001");
    chooseTab(w.pTSAusmass);
    QWidget* panel = w.pTSAusmass->pGBAusPos;
    ASSERT_TRUE(panel->isVisible());
    save(&w, shotName("measurement"));
    for (QScrollBar* bar : panel->findChildren<QScrollBar*>())
        EXPECT_FALSE(bar->isVisible()) << bar->objectName().toStdString();
    // The threshold stands at its first 10 %, as the two buttons say.
    EXPECT_EQ(w.pTSAusmass->pLMDSBarAus->value(), 10);
    EXPECT_NE(w.pTSAusmass->pLMDSBAus10->text().toStdString().find("10%"), std::string::npos);
    TpMainfrm::SetScreenSizeOverride(0, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenItemsWalkIn, ::testing::Values("de", "fr"));

}  // namespace
}  // namespace acceptance
