// The project browser as the user leaves it, searches it and works its status bar; and the small
// windows of the counters, the status texts and the project picker with their help buttons.
#include "AcceptanceProjects.h"

#include "documents/Dokunr.h"
#include "documents/Dokustatus.h"
#include "documents/GrpSuchen.h"
#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxHelp.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundationui/TpMessagefrm.h"
#include "foundationui/WebAddresses.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "tools/DemoMandant.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QToolButton>

#include <functional>
#include <map>

namespace acceptance {
namespace {

class BrowserWalk : public ProjectWalk {
protected:
    void SetUp() override {
        ProjectWalk::SetUp();
        // The help pages open in the user's web browser, outside the program.
        SetShellOpenHook([this](const std::string& target) {
            opened_.push_back(target);
            return true;
        });
    }
    void TearDown() override {
        SetShellOpenHook(nullptr);
        ProjectWalk::TearDown();
    }


    // Drags the right edge of a column's header by dx pixels.
    static void dragColumn(widgets::StringGrid* g, int col, int dx) {
        QHeaderView* h = g->horizontalHeader();
        const int edge = h->sectionViewportPosition(col) + h->sectionSize(col) - 1;
        const QPoint from(edge, h->height() / 2);
        QTest::mousePress(h->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(h->viewport(), from + QPoint(dx / 2, 0));
        QTest::mouseMove(h->viewport(), from + QPoint(dx, 0));
        QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, from + QPoint(dx, 0));
        settleInput();
    }

    // Opens the menus down to the item and clicks it.
    void chooseMenu(QAction* item) {
        ASSERT_NE(item, nullptr);
        QMenuBar* bar = window().menuBar();
        std::vector<QAction*> path;
        std::function<bool(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
            for (QAction* a : actions) {
                path.push_back(a);
                if (a == item || (a->menu() && walk(a->menu()->actions()))) return true;
                path.pop_back();
            }
            return false;
        };
        ASSERT_TRUE(walk(bar->actions())) << item->objectName().toStdString();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(path.front()).center());
        for (std::size_t i = 1; i < path.size(); ++i) {
            QMenu* menu = path[i - 1]->menu();
            waitUntil([menu] { return menu->isVisible(); });
            const QPoint at = menu->actionGeometry(path[i]).center();
            QTest::mouseMove(menu, at);
            QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        }
        settleInput();
    }

    // The address of a topic's help page.
    static std::string helpPage(int topic) {
        return maincommands::WebAddress(maincommands::Web::Help) + JoxHelp().TopicPage(topic);
    }
    // The "?" in the window's top right corner opens exactly the topic's page.
    void expectHelp(QWidget* m, int topic) {
        auto* help = m->findChild<QToolButton*>("pLMDCaptionButtons1");
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_GE(help->x() + help->width(), m->width() - 4);
        EXPECT_LE(help->y(), 4);
        opened_.clear();
        QTest::mouseClick(help, Qt::LeftButton);
        ASSERT_EQ(opened_.size(), 1u);
        EXPECT_EQ(opened_.back(), helpPage(topic));
    }

    std::vector<std::string> opened_;

    // The menu item or button that opens a window, and its help topic.
    struct HelpCase {
        const char* control;
        const char* form;
        int topic;
    };
};

// Each way out of the browser stores the widths the user gave the columns; the next browser
// shows them.
TEST_F(BrowserWalk, EveryWayOutStoresTheColumnWidths) {
    start();
    struct Way {
        const char* name;
        std::function<void(TpFrmProjekt*)> leave;
    };
    const Way ways[] = {
        {"zurück", [](TpFrmProjekt* b) { click(b->pBBzurueck); }},
        {"the close box", [](TpFrmProjekt* b) { b->close(); }},
        {"opening a document",
         [](TpFrmProjekt* b) {
             clickCell(b->pAdvSGDoku, 1, 1);
             click(b->pBBBearbeitenD1);
         }},
    };
    int dx = 20;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        int shortName = 0, project = 0;
        inBrowser([&](TpFrmProjekt* b) {
            dragColumn(b->pAdvSGDoku, 1, dx);
            dragColumn(b->pAdvSGOrdner, 1, dx);
            shortName = b->pAdvSGDoku->colWidth(1);
            project = b->pAdvSGOrdner->colWidth(1);
            const QPointer<TpFrmProjekt> left(b);
            way.leave(b);
            // Opening a document closes the browser from its close timer.
            waitUntil([left] { return !left || !left->isVisible(); });
        });
        EXPECT_EQ(JoxAppData().ReadInteger("DokuCols", "Col1", 0), shortName);
        EXPECT_EQ(JoxAppData().ReadInteger("GrpCols", "Col1", 0), project);
        inBrowser([&](TpFrmProjekt* b) {
            EXPECT_EQ(b->pAdvSGDoku->colWidth(1), shortName);
            EXPECT_EQ(b->pAdvSGOrdner->colWidth(1), project);
            click(b->pBBzurueck);
        });
        dx += 15;
    }
}

// The close box with no document shown forgets the document's short name; Ctrl+X gives the
// window its design size over the main window, whichever control has the focus.
TEST_F(BrowserWalk, CtrlXGivesTheDesignSizeAndTheCloseBoxForgetsTheDocument) {
    TpMainfrm& w = start();
    inBrowser([&](TpFrmProjekt* b) {
        EXPECT_FALSE(Dokument().aKBezDoku.empty());
        b->resize(1200, 800);
        b->move(0, 0);
        for (QWidget* focus : {static_cast<QWidget*>(b->pAdvSGDoku), static_cast<QWidget*>(b->pAdvSGOrdner->searchFooter())}) {
            focus->setFocus();
            key(focus, Qt::Key_X, Qt::ControlModifier);
            EXPECT_EQ(b->size(), QSize(1021, 688));
            EXPECT_LE(std::abs(b->geometry().center().x() - w.geometry().center().x()), 4);
            EXPECT_LE(std::abs(b->geometry().center().y() - w.geometry().center().y()), 4);
            b->resize(1200, 800);
        }
        b->close();
    });
    EXPECT_EQ(Dokument().aKBezDoku, "");
}

// Deleting, changing or copying in a project without documents says so and does nothing.
TEST_F(BrowserWalk, DocumentCommandsOnAnEmptyListSayThereIsNoDocument) {
    start();
    QPointer<TpFrmProjekt> browser;
    std::vector<std::string> said;
    // A project of its own, without documents.
    whenNewProject("Leer", "Ohne Dokumente", [&](TpFrmProjekt* b) {
        browser = b;
        ASSERT_EQ(b->pAdvSGDoku->cell(1, 1), "");
        click(b->pBDokuLoeschen);
    });
    const auto answer = [&](QPushButton* next) {
        return [&, next](QWidget* m) {
            auto* box = qobject_cast<TpMessagefrm*>(m);
            ASSERT_NE(box, nullptr) << m->metaObject()->className();
            said.push_back(box->pMemo1->toPlainText().toStdString());
            later([box] { click(box->pBrechts); });
            later([next] { click(next); }, 100);
        };
    };
    whenModal([&](QWidget* m) { answer(browser->pBDokuAendern)(m); });
    whenModal([&](QWidget* m) { answer(browser->pBDokuKopieren)(m); });
    whenModal([&](QWidget* m) { answer(browser->pBBzurueck)(m); });
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
    ASSERT_EQ(said.size(), 3u);
    for (const std::string& text : said) EXPECT_EQ(text.rfind(IniTexte::Text("T_1432"), 0), 0u) << text;
}

// A project named ".." gets its Explorer folder inside the archive folder, as "_", not the
// folder above the archive.
TEST_F(BrowserWalk, TheExplorerOfAProjectNamedDotDotOpensAFolderInsideTheArchive) {
    start();
    whenNewProject("..", "Zwei Punkte", [&](TpFrmProjekt* b) {
        widgets::StringGrid* projects = b->pAdvSGOrdner;
        ASSERT_EQ(Dokument().aKBezOrdner, "..");
        QTest::mouseClick(projects->viewport(), Qt::RightButton, {}, projects->cellRect(1, projects->row()).center());
        QMenu* menu = b->pLMDPopupMenu1;
        waitUntil([menu] { return menu->isVisible(); });
        ASSERT_TRUE(menu->isVisible());
        QAction* explorer = menu->findChild<QAction*>("pMenuOpenExplorer");
        ASSERT_NE(explorer, nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(explorer).center());
        settleInput();
        click(b->pBBzurueck);
    });
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
    ASSERT_EQ(opened_.size(), 1u);
    const std::filesystem::path folder = os::toHostPath(opened_[0]);
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    EXPECT_EQ(std::filesystem::canonical(folder), std::filesystem::canonical(dataFolder() / "Archiv" / "_"))
        << opened_[0];
}

// A workstation of a cloud tenant (its data on the cloud drive p:, the local copies of the project
// table and the document index on c:) beside a second user, Beat, whose inbox is on the drive.
class CloudBrowserWalk : public BrowserWalk {
protected:
    void SetUp() override {
        beside_ = besideTheExecutable();
        BrowserWalk::SetUp();
        if (HasFatalFailure()) return;
        const std::filesystem::path shared = os::toHostPath(kShared);
        std::filesystem::create_directories(shared);
        std::filesystem::copy(dataFolder(), shared, std::filesystem::copy_options::recursive);
        IniMandant tenants;
        ownPath_ = tenants.ReadString(tools::kDemoTenant, "RududIniPfad");
        tenants.WriteString(tools::kDemoTenant, "RududIniPfad", kShared);
        tenants.WriteString(tools::kDemoTenant, "pCloud", "1");
        tenants.WriteString(tools::kDemoTenant, "UserAPName", "Anna");
        std::filesystem::create_directories(local());
        for (const char* db : {"Projekt.3db", "Doku.3db"})
            std::filesystem::copy_file(shared / "Stammdaten" / db, local() / db);
        std::filesystem::create_directories(beatsInbox());
    }
    // The tenant list is put back in the walk's program folder, once the window has closed and
    // before the folder is let go: nothing is written beside the test program.
    void TearDown() override {
        closeWindow();
        IniMandant tenants;
        tenants.WriteString(tools::kDemoTenant, "RududIniPfad", ownPath_);
        tenants.WriteString(tools::kDemoTenant, "pCloud", "0");
        Tenant().CloudModus = false;
        BrowserWalk::TearDown();
        EXPECT_EQ(besideTheExecutable(), beside_);
    }
    // The files in the test program's own folder and when each was written.
    static std::map<std::string, std::filesystem::file_time_type> besideTheExecutable() {
        std::map<std::string, std::filesystem::file_time_type> files;
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::read_symlink("/proc/self/exe").parent_path()))
            files[e.path().filename().string()] = e.last_write_time();
        return files;
    }
    std::map<std::string, std::filesystem::file_time_type> beside_;
    static constexpr const char* kShared = "p:\\TessaroData\\Muster";
    static std::filesystem::path local() { return os::toHostPath("c:\\pOrvelSynch\\SQL_DB\\Muster"); }
    static std::filesystem::path beatsInbox() { return os::toHostPath("p:\\pOrvelSynch\\Beat\\Muster"); }
    std::string ownPath_;
};

// Another program holds the project table while the user makes a project: the user is told, the
// dialog stays open with what was typed, no project row is there and Beat hears of none.
TEST_F(CloudBrowserWalk, ANewProjectThatCannotBeStoredIsToldAndNotSentToTheOtherWorkstation) {
    start();
    ASSERT_TRUE(Tenant().CloudModus);
    db::Connection other;
    ASSERT_TRUE(other.open(local() / "Projekt.3db"));
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
    bool openAfter = false;
    std::string typedAfter;
    whenNewProjectTyped("Gesperrt", "Projekt ohne Zeile", [&](Browser browser, TpFrmProjektNeu* d) {
        // The notice, then the dialog as the user finds it behind it.
        whenModal([&, browser, d](QWidget* box) {
            QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
            later([&, browser, d] {
                openAfter = d->isVisible();
                typedAfter = d->pEProjNr->text().toStdString();
                click(d->pBBzurueck);
                later([browser] { click((*browser)->pBBzurueck); }, 100);
            }, 100);
        });
        later([d] { click(d->pBBProjok); });
        // A dialog that closed as if the project were made leaves the browser to close.
        later([browser] {
            if (*browser) click((*browser)->pBBzurueck);
        }, 8000);
    });
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
    other.exec("ROLLBACK");
    ASSERT_FALSE(messages().empty());
    EXPECT_NE(messages().back().find(IniTexte::Text("T_98100")), std::string::npos) << messages().back();
    EXPECT_TRUE(openAfter) << "the dialog closed as if the project were made";
    EXPECT_EQ(typedAfter, "Gesperrt");
    db::DataSet rows = other.select("SELECT COUNT(*) FROM JoxTable WHERE PR_KBEZ = 'Gesperrt'");
    ASSERT_EQ(rows.rows().size(), 1u);
    EXPECT_EQ(rows.rows()[0][0].toInteger(), 0);
    for (const auto& f : std::filesystem::directory_iterator(beatsInbox()))
        ADD_FAILURE() << "Beat was told of a project that is not there: " << f.path();
}

// The search footers find a typed text at the start of a cell; with "SucheProjekt" anywhere in it.
TEST_F(BrowserWalk, TheSearchFindsTheStartOfACellOrAnywhereWhenChosen) {
    start();
    for (const bool anywhere : {false, true}) {
        SCOPED_TRACE(anywhere ? "anywhere" : "at the start");
        JoxAppData().WriteBool("Allgemein", "SucheProjekt", true, anywhere);
        inBrowser([&](TpFrmProjekt* b) {
            widgets::StringGrid* docs = b->pAdvSGDoku;
            // The last document's designation, without its first letter.
            const int last = docs->rowCount() - 1;
            ASSERT_GT(last, 1);
            const std::string bez = docs->cell(2, last);
            ASSERT_GT(bez.size(), 3u);
            clickCell(docs, 1, 1);
            QLineEdit* search = docs->searchFooter();
            search->setFocus();
            type(search, bez.substr(1));
            settleInput();
            EXPECT_EQ(docs->row() == last, anywhere) << bez;
            search->clear();
            type(search, bez);
            settleInput();
            EXPECT_EQ(docs->row(), last) << bez;
            click(b->pBBzurueck);
        });
    }
}

// The alias panel at the right end of the status bar: its hint and the folder dialog name the
// document's local working folder, a double click copies the alias.
TEST_F(BrowserWalk, TheAliasPanelLeadsToTheWorkingFolderAndCopiesTheAlias) {
    start();
    inBrowser([&](TpFrmProjekt* b) {
        clickCell(b->pAdvSGDoku, 1, 1);
        const std::string alias = JoxStrings::Trim(b->PanelText(3));
        ASSERT_FALSE(alias.empty());
        const std::string folder = JoxPfade().OpenDayPath(true) + alias;
        std::filesystem::create_directories(os::toHostPath(folder));  // as an earlier day's work left it
        QStatusBar* bar = b->pSBProjekt;
        const QPoint right(bar->width() - 40, bar->height() / 2), left(bar->width() - 200, bar->height() / 2);
        QTest::mouseMove(bar, left);
        QTest::mouseMove(bar, right);
        EXPECT_EQ(bar->toolTip().toStdString(), folder);
        QTest::mouseMove(bar, left);
        EXPECT_EQ(bar->toolTip().toStdString(), "");

        std::string shown;
        whenModal([&](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            shown = d->directory().absolutePath().toStdString();
            later([d] { d->reject(); });
        });
        QTest::mousePress(bar, Qt::RightButton, {}, right);
        QTest::mouseRelease(bar, Qt::RightButton, {}, right);
        settleInput();
        EXPECT_EQ(shown, os::toHostPath(folder).string());

        QTest::mouseDClick(bar, Qt::LeftButton, {}, right);
        EXPECT_EQ(b->PanelText(3), alias);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), alias);
        click(b->pBBzurueck);
    });
}

// The counters, the status texts and the project picker open the help page of their topic
// from the "?" in the title area; the counters open beside the main window when they have no place.
TEST_F(BrowserWalk, TheCountersStatusTextsAndProjectPickerOpenTheirHelp) {
    TpMainfrm& w = start();
    const HelpCase cases[] = {
        {"pMMenuVoreinstDokuNr", "pFrmDokuNr", 72},
        {"pMMenuVoreinstFakNr", "pFrmFakNummer", 380},
        {"pMMenuGrunddatenDokustatus", "pFrmDokustatus", 53},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.form);
        QPoint at;
        whenModal([&](QWidget* m) {
            EXPECT_EQ(m->objectName().toStdString(), c.form);
            at = m->pos();
            expectHelp(m, c.topic);
            later([m] { QMetaObject::invokeMethod(m, "reject"); });
        });
        chooseMenu(w.findChild<QAction*>(c.control));
        settle();
        expectModalsAnswered();
        if (std::string(c.form) != "pFrmDokustatus") EXPECT_EQ(at, w.pos() + QPoint(10, 10));
    }

    // The project picker, as moving a document opens it; Shift+F12 shows its unit.
    inBrowser([&](TpFrmProjekt* b) {
        clickCell(b->pAdvSGDoku, 1, 1);
        whenModal([&](QWidget* m) {
            EXPECT_EQ(m->objectName().toStdString(), "pFrmGrpSuchen");
            expectHelp(m, 33);
            QWidget* focus = m->focusWidget() ? m->focusWidget() : m;
            key(focus, Qt::Key_F12, Qt::ShiftModifier);
            EXPECT_EQ(m->windowTitle().toStdString(), "GrpSuchen");
            later([m] { click(child<QPushButton>(m, "pBBZurueck")); });
        });
        click(b->pBDokuVerlagern);
        settleInput();
        click(b->pBBzurueck);
    });
}

// The new- and change-project dialogs open their help topics from the "?" in the title area;
// Ctrl+X in a field gives the dialog its larger size over the main window and cuts nothing.
TEST_F(BrowserWalk, TheProjectDialogsOpenTheirHelpAndTakeCtrlX) {
    TpMainfrm& w = start();
    const HelpCase cases[] = {{"pBBNeu1", "pFrmProjektNeu", 22}, {"pBBAendern1", "pFrmProjektAendern", 23}};
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.form);
        inBrowser([&](TpFrmProjekt* b) {
            whenModal([&](QWidget* m) {
                EXPECT_EQ(m->objectName().toStdString(), c.form);
                expectHelp(m, c.topic);
                auto* field = m->findChildren<QLineEdit*>().value(1);
                ASSERT_NE(field, nullptr);
                field->setFocus();
                field->setText("Name");
                field->selectAll();
                key(field, Qt::Key_X, Qt::ControlModifier);
                EXPECT_EQ(m->size(), QSize(480, 260));
                EXPECT_NEAR(m->geometry().center().x(), w.geometry().center().x(), 4);
                EXPECT_EQ(field->text().toStdString(), "Name");
                later([m] { click(child<QPushButton>(m, "pBBzurueck")); });
            });
            click(b->findChild<QPushButton*>(c.control));
            settleInput();
            click(b->pBBzurueck);
        });
    }
}

}  // namespace
}  // namespace acceptance
