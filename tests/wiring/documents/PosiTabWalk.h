#pragma once
// The positions tab worked as its user works it in the program's own window on the demo tenant: the
// demo offer OF-001 or a new document opened from the project browser, its grid driven by keys and
// clicks, rows read back from the grid and from the working database. The articles the demo
// catalogue lacks and a second catalogue are laid down as the catalogue manager leaves them.
#include "AcceptanceDocuments.h"

#include "foundation/JoxAppData.h"
#include "masterdata/Artikel.h"
#include "masterdata/KatalogIndex.h"
#include "masterdata/TpFrmKatSuchen.h"
#include "positions/PosiRaster.h"
#include "positions/Positionen.h"
#include "positions/TpPosiGrid.h"
#include "positions/TpTSPositionen.h"
#include "platform/widgets/RichEdit.h"
#include "settings/TpFrmVoreinst2.h"

#include <QMessageBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace acceptance {

class PosiTabWalk : public DocumentWalk {
protected:
    // The demo offer's rows: 1 the title, 2 to 5 the positions, 6 the title's total; 7 on empty.
    static constexpr int kFirstEmpty = 7;

    struct Column {
        std::string meh;
        double vk = 0, vkb = 0;
    };
    // An article written into a catalogue as the article window stores it; price column n+1 is
    // columns[n], its caption "Sp<n+1>".
    static void article(const std::string& katalog, const std::string& nr, const std::string& text,
                        const std::vector<Column>& columns) {
        artikel::Artikel a;
        a.artnr1 = nr;
        a.suchtxt = text;
        a.arttxt = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + text + "\\par}";
        a.waehrung = "SFr";
        for (artikel::Preisspalte& s : a.spalten) s.mwst = -1;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            a.spalten[i] = {"Sp" + std::to_string(i + 1), columns[i].meh, 0, columns[i].vk,
                            columns[i].vkb ? columns[i].vkb : columns[i].vk};
        }
        artikel::ArtikelKatalog kat(katalog);
        ASSERT_TRUE(kat.Speichere(a, {})) << kat.Fehler();
    }
    // A catalogue beside the demo's, as the catalogue manager makes it.
    static void catalogue(const std::string& nr, const std::string& name, int typ) {
        ASSERT_TRUE(katalog::Neu(nr, name, typ).ok()) << nr;
    }
    // The window started, Enter after an article number made to look the article up (from the
    // factory it goes on to the text), the demo offer open.
    void openOfferLookingUp() {
        begin();
        setCheck(8, "ArtikelSuche", "NoEnter", false);
        openOffer();
    }
    // The next modal window is the catalogue picker: the catalogue of that number chosen and OK.
    void pickCatalogue(const std::string& nr) {
        whenModal([nr](QWidget* m) {
            auto* k = qobject_cast<TpFrmKatSuchen*>(m);
            ASSERT_NE(k, nullptr) << m->metaObject()->className();
            widgets::StringGrid* l = k->pAdvSGKatSuch;
            int row = -1;
            for (int r = 1; r < l->rowCount(); ++r)
                if (l->cell(1, r) == nr) row = r;
            if (row < 0) QMetaObject::invokeMethod(k, "reject", Qt::QueuedConnection);
            ASSERT_GT(row, 0) << nr << " is not listed";
            clickCell(l, 1, row);
            click(k->pBBok);
        });
    }
    // A new position below the demo's rows, article 900 with its text, and the cursor back on its
    // number.
    void typeNewPosition() {
        typeArticle(kFirstEmpty, "900");
        typeText(kFirstEmpty, "Neuer Anstrich");
        press(Qt::Key_Down);
        clickCell(g, posi::cPosNr, kFirstEmpty);
    }
    // The article number typed into the row's number cell and Enter.
    void typeArticle(int row, const std::string& nr) {
        clickCell(g, posi::cPosNr, row);
        typeIn(nr);
        press(Qt::Key_Return);
    }
    // The demo offer opened from the project browser, its positions tab chosen (the window started
    // first when it is not yet).
    void openOffer() { openPositions("OF-001"); }
    // The demo offer opened after a check box of the settings window (its tab, section and key)
    // was ticked there.
    void openOfferWith(int settingsTab, const std::string& section, const std::string& name) {
        begin();
        setCheck(settingsTab, section, name, true);
        openOffer();
    }
    void openPositions(const std::string& shortName) {
        if (!started_) begin();
        openFromBrowser(shortName);
        showPositions();
    }
    // A new document of the demo project with its positions tab chosen.
    void newPositions(const std::string& shortName) {
        if (!started_) begin();
        newDocument(shortName, "Positionen " + shortName);
        showPositions();
    }
    // The settings window's tab `settingsTab` of the first row of tabs (or of the second) chosen by
    // a click; the grid's row of the setting section/key, -1 when it is not on the tab.
    static int settingsRow(TpFrmVoreinst2* s, bool secondRow, int settingsTab, const std::string& section,
                           const std::string& name) {
        QTabBar* bar = secondRow ? s->pTSVorein2b : s->pTSVorein2;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(settingsTab).center());
        widgets::StringGrid* list = s->pAdvSGTypA;
        for (int r = 1; r < list->rowCount(); ++r)
            if (list->cell(4, r) == section && list->cell(5, r) == name) return r;
        ADD_FAILURE() << section << "/" << name << " is not on tab " << settingsTab;
        return -1;
    }
    // The settings window from the menu, `change` done in it, OK.
    void inSettings(const std::function<void(TpFrmVoreinst2*)>& change) {
        whenModal([change](QWidget* m) {
            auto* s = qobject_cast<TpFrmVoreinst2*>(m);
            ASSERT_NE(s, nullptr) << m->metaObject()->className();
            change(s);
            click(s->pBBok);
        });
    }
    void runSettings() {
        window().pMMenuVoreinstDoku->trigger();
        settle();
        expectModalsAnswered();
    }
    // The option of the setting section/key on a tab of the first row chosen by a click on it; with
    // `restart`, the notice that the program ends is answered and the program started again.
    void chooseOption(int settingsTab, const std::string& section, const std::string& name, bool restart) {
        inSettings([=](TpFrmVoreinst2* s) {
            const int row = settingsRow(s, false, settingsTab, section, name);
            if (row > 0) clickCell(s->pAdvSGTypA, 3, row);
        });
        if (restart)
            whenModal([](QWidget* m) {
                auto* notice = qobject_cast<QMessageBox*>(m);
                ASSERT_NE(notice, nullptr) << m->metaObject()->className();
                ASSERT_FALSE(notice->buttons().isEmpty());
                QMetaObject::invokeMethod(notice->buttons().front(), "click", Qt::QueuedConnection);
            });
        runSettings();
        if (!restart) return;
        closeWindow();  // the walk keeps the process from ending: the window is closed instead
        start();
    }
    // The value of the setting section/key on a tab of the second row typed over.
    void typeSetting(int settingsTab, const std::string& section, const std::string& name, const std::string& value) {
        inSettings([=](TpFrmVoreinst2* s) {
            const int row = settingsRow(s, true, settingsTab, section, name);
            if (row <= 0) return;
            widgets::StringGrid* list = s->pAdvSGTypA;
            clickCell(list, 3, row);
            QWidget* editor = list->editorWidget() ? list->editorWidget() : list;
            typeOver(editor, value);
            key(editor, Qt::Key_Return);
        });
        runSettings();
    }
    // The window started, without a document.
    void begin() {
        start();
        started_ = true;
    }
    void showPositions() {
        openPositionsTab();
        g = window().pTSPositionen->pAdvSGPosiB;
        pg = AktivesPosiGrid();
        ASSERT_NE(pg, nullptr);
        clickCell(g, posi::cPosNr, 1);
    }
    TpTSPositionen* tab() { return window().pTSPositionen; }
    QToolButton* button(const char* name) {
        auto* b = tab()->findChild<QToolButton*>(name);
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    // A key to the grid (or to the text editor open in it), with the events it posts run.
    void press(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        key(g, k, m);
        settleInput();
    }
    void typeIn(const std::string& text) { type(g, text); }
    void typeEd(const std::string& text) { type(g->richEditor(), text); }
    void pressEd(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        key(g->richEditor(), k, m);
        settleInput();
    }
    // A column of the row's stored position, found by the row's key.
    std::string storedOf(const std::string& column, int row) const {
        return walkdata::stored("SELECT " + column + " FROM JoxPosi WHERE PKEY = " + g->cell(posi::cPKey, row));
    }
    std::pair<int, int> at() const { return {g->col(), g->row()}; }
    std::string text(int row) const { return posi::RtfNachText(g->cell(posi::cText, row)); }
    QPoint centre(int col, int row) const { return g->cellRect(col, row).center(); }
    // The text cell of the row clicked and `typed` typed into it: its editor is open.
    void typeText(int row, const std::string& typed) {
        clickCell(g, posi::cText, row);
        typeIn(typed);
        ASSERT_TRUE(g->isEditing());
        ASSERT_EQ(g->editorWidget(), static_cast<QWidget*>(g->richEditor()));
    }

    widgets::StringGrid* g = nullptr;
    TpPosiGrid* pg = nullptr;
    bool started_ = false;
};

}  // namespace acceptance
