// What the user typed into the article grid and the file it came from are kept: a cell still open
// when the window closes asks to be saved, and OK writes only into the file the grid was read from.
#include "BrisoltFixture.h"
#include "EditableWidgets.h"

#include "foundation/JoxAppData.h"
#include "platform/widgets/EditEnding.h"

#include <QAction>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

namespace fs = std::filesystem;

const std::vector<std::vector<std::string>> kRows = {{"1", "Malerarbeiten"}, {"10", "Vorarbeiten"},
                                                    {"10010", "Abdecken", "m2", "12"}};

// A cell typed into and not left: no Enter, no click elsewhere. The window is shown but has never
// been the active one, so no focus move ends the edit: only the way out can.
void typeIntoOpenCell(widgets::StringGrid& g, int col, int row, const char* text) {
    g.setCurrentCell(col, row);
    QTest::keyClicks(&g, text);
    ASSERT_TRUE(g.isEditing());
}

class KeepingWork : public BrisoltTest {
protected:
    // The window shown with the rows and the catalogue's names, never made the active one.
    TpMainfrm& openWithRows() {
        TpMainfrm& w = open();
        rows(kRows);
        w.pEKurzName->setText("MAL");
        w.pEKatBez->setText("Malerarbeiten");
        w.show();
        return w;
    }
};

TEST_F(KeepingWork, ACellStillOpenWhenTheWindowClosesAsksAndYesSavesWhatWasTyped) {
    struct Way {
        const char* name;
        void (*leave)(TpMainfrm&);
    };
    const Way ways[] = {
        {"the close box", [](TpMainfrm& w) { w.close(); }},
        {"Ende", [](TpMainfrm& w) { w.pMEnde->trigger(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        messages.clear();
        TpMainfrm& w = openWithRows();
        ASSERT_FALSE(w.isActiveWindow());
        typeIntoOpenCell(grid(), 5, 3, "Neu");
        const fs::path file = root / (std::string(way.name) + ".csv");
        chosenFile = file.string();
        way.leave(w);
        EXPECT_FALSE(w.isVisible());
        // Asked once; yes runs save as: its check, then the file.
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front(), Question("T_141"));
        EXPECT_EQ(std::count(messages.begin(), messages.end(), Question("T_141")), 1);
        EXPECT_EQ(messages.back(), Notice("T_2471"));
        EXPECT_NE(testenv::readFile(file).find("P;10010;Abdecken;1;Neu;m2;12.00;"), std::string::npos)
            << testenv::readFile(file);
        window.reset();
    }
}

// The walk over the window's fields: each typed and left open while the window is not the active
// one, then a way out. The close box and "Ende" ask T_141 and yes saves; OK saves. The file holds
// what was typed.
TEST_F(KeepingWork, NothingTypedIsLostOnAnyWayOut) {
    widgets::InstallEditGuard();  // as the program's start installs it
    const auto inFile = [](std::string text) {
        return [text](const fs::path& file) { return testenv::readFile(file).find(text) != std::string::npos; };
    };
    const auto limit = [](const char* key, int value) {
        return [key, value](const fs::path&) { return JoxAppData().ReadInteger("Länge", key, 0) == value; };
    };
    struct Field {
        const char* widget;
        const char* typed;
        std::function<bool(const fs::path&)> stored;  // in the file saved, or in the settings
    } fields[] = {{"pAdvSGArtikel", "Neu", inFile("P;10010;Abdecken;1;Neu;m2;12.00;")},
                  {"pEKurzName", "MAL2", inFile("K;MAL2;Malerarbeiten;")},
                  {"pEKatBez", "Maler neu", inFile("K;MAL;Maler neu;")},
                  {"pSEHaupt", "3", limit("AppHaupt", 3)},
                  {"pSEUnter", "7", limit("AppUnter", 7)}};
    struct Way {
        const char* name;
        bool asks;
        void (*leave)(TpMainfrm&);
    } ways[] = {{"the close box", true, [](TpMainfrm& w) { w.close(); }},
                {"Ende", true, [](TpMainfrm& w) { w.pMEnde->trigger(); }},
                {"OK", false, [](TpMainfrm& w) { QTest::mouseClick(w.pMMok, Qt::LeftButton); }}};
    int n = 0;
    for (const Way& way : ways)
        for (const Field& f : fields) {
            SCOPED_TRACE(std::string(way.name) + ": " + f.widget);
            settings("");  // the title limits as at the start: an earlier row's would mark the rows otherwise
            messages.clear();
            TpMainfrm& w = openWithRows();
            ASSERT_FALSE(w.isActiveWindow());
            std::vector<std::string> listed;
            for (const Field& l : fields) listed.push_back(l.widget);
            const std::vector<std::string> unlisted = editwalk::Unlisted(&w, listed);
            EXPECT_TRUE(unlisted.empty()) << unlisted.front() << " is editable and has no row";
            if (std::string(f.widget) == "pAdvSGArtikel") typeIntoOpenCell(grid(), 5, 3, f.typed);
            else editwalk::TypeLeftOpen(w.findChild<QWidget*>(f.widget), f.typed);
            const fs::path file = root / ("walk" + std::to_string(++n) + ".csv");
            chosenFile = file.string();
            way.leave(w);
            const bool limits = std::string(f.widget).rfind("pSE", 0) == 0;  // not saved with the rows
            if (way.asks) {
                EXPECT_FALSE(w.isVisible());
                if (!limits) {
                    ASSERT_FALSE(messages.empty());
                    EXPECT_EQ(messages.front(), Question("T_141"));
                }
            }
            EXPECT_TRUE(f.stored(file)) << testenv::readFile(file);
            window.reset();
        }
}

// Read from A.csv, then replaced: loaded from the catalogue file, emptied, or read again from a file
// that cannot be read. OK must not write that grid into A.csv; it asks for a file, and the mail item
// has nothing to send until one is saved.
TEST_F(BrisoltTest, AGridThatReplacedTheOneReadFromAFileIsNotWrittenIntoIt) {
    catalogueIndex({{"12", "Maler", 0}});
    catalogue("12", {{"1", "Malerarbeiten"}, {"10", "Vorarbeiten"}, {"10010", "Abdecken", 12.5}});
    const fs::path a = root / "A.csv";
    const std::string kept = "S;\r\nK;KAT;Katalog A" + std::string(28, ';') + "\r\nH;2;Fassaden;" + std::string(26, ';') + "\r\n";
    struct Replacement {
        const char* name;
        std::function<void(TpMainfrm&)> replace;
    };
    const Replacement replacements[] = {
        {"loaded from the catalogue file",
         [this](TpMainfrm& w) {
             pick("12");
             w.pMUinTabelle->trigger();
         }},
        {"emptied", [](TpMainfrm& w) { w.pMLeeren->trigger(); }},
        {"read from a file that is not there",
         [this](TpMainfrm& w) {
             chosenFile = (root / "fehlt.csv").string();
             w.pMKatCsvEinlesen->trigger();
         }},
    };
    for (const Replacement& r : replacements) {
        SCOPED_TRACE(r.name);
        testenv::writeFile(a, kept);
        TpMainfrm& w = open();
        w.show();
        chosenFile = a.string();
        w.pMKatCsvEinlesen->trigger();
        ASSERT_EQ(grid().cell(3, 1), "Fassaden");
        r.replace(w);
        expectModalsAnswered();
        rows(kRows);
        w.pEKurzName->setText("NEU");
        w.pEKatBez->setText("Neuer Katalog");
        messages.clear();
        dialogs.clear();
        mails.clear();

        QTest::mouseClick(w.pNmail, Qt::LeftButton);
        EXPECT_EQ(messages, std::vector<std::string>{Notice("T_2545")});
        EXPECT_TRUE(mails.empty());
        // OK asks where; cancelled, nothing is written.
        chosenFile.clear();
        QTest::mouseClick(w.pMMok, Qt::LeftButton);
        EXPECT_EQ(dialogs, std::vector<int>{2});
        EXPECT_EQ(testenv::readFile(a), kept);
        // Saved into B.csv, which OK and the mail item take from then on.
        const fs::path b = root / "B.csv";
        chosenFile = b.string();
        QTest::mouseClick(w.pMMok, Qt::LeftButton);
        EXPECT_EQ(testenv::readFile(a), kept);
        EXPECT_NE(testenv::readFile(b).find("K;NEU;Neuer Katalog;"), std::string::npos);
        EXPECT_EQ(w.OpenedFile(), b.string());
        QTest::mouseClick(w.pNmail, Qt::LeftButton);
        EXPECT_EQ(mails, std::vector<std::string>{T("T_3005") + " " + b.string() + "|" + b.string()});
        fs::remove(b);
        window.reset();
    }
}

}  // namespace
