// The project browser of the demo tenant as the user works it: the column widths its closing stores,
// the header click on the date, hiding a project, moving a document to another project (and a folder
// in the way), a project number no folder can take, and a scaled window.
#include "AcceptanceProjects.h"

#include "ModalAnswers.h"
#include "TestEnv.h"

#include "documents/GrpSuchen.h"
#include "documents/ProjektBrowser.h"
#include "documents/TpFrmProjektNeu.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "platform/widgets/StringGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <cstdlib>
#include <filesystem>

namespace acceptance {
namespace {

namespace fs = std::filesystem;

class BrowserCompletionWalk : public ProjectWalk {
protected:
    // The project of the demo offer in the document index.
    static std::string groupOf(const std::string& kbez) {
        std::string g = "<none>";
        if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
            db::DataSet d = TpSQLitefrm::connection().select("SELECT DK_GRUPPE FROM JoxTable WHERE DK_KBEZ = ?", {{1, kbez}});
            if (d.ok() && !d.isEmpty()) g = d.fieldByName("DK_GRUPPE").asString();
        }
        TpSQLitefrm::CloseDataBase();
        return g;
    }
    static int rowOf(widgets::StringGrid* g, int col, const std::string& text) {
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cell(col, r) == text) return r;
        return -1;
    }
    static std::vector<std::string> projectsListed(TpFrmProjekt* b) {
        std::vector<std::string> out;
        for (int r = 1; r < b->pAdvSGOrdner->rowCount(); ++r)
            if (!b->pAdvSGOrdner->cell(1, r).empty()) out.push_back(b->pAdvSGOrdner->cell(1, r));
        return out;
    }
    // The project's row clicked, then right-clicked, and the item chosen from the pop-up's filter menu.
    static void fromPopUp(TpFrmProjekt* b, const std::string& project, const char* item) {
        widgets::StringGrid* g = b->pAdvSGOrdner;
        const int row = rowOf(g, 1, project);
        ASSERT_GT(row, 0) << project;
        clickCell(g, 1, row);
        QTest::mouseClick(g->viewport(), Qt::RightButton, {}, g->cellRect(1, row).center());
        QMenu* menu = b->pLMDPopupMenu1;
        waitUntil([menu] { return menu->isVisible(); });
        ASSERT_TRUE(menu->isVisible());
        QMenu* filter = menu->findChild<QMenu*>("pPopMenuFilter");
        QPoint at = menu->actionGeometry(filter->menuAction()).center();
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        waitUntil([filter] { return filter->isVisible(); });
        ASSERT_TRUE(filter->isVisible());
        at = filter->actionGeometry(filter->findChild<QAction*>(item)).center();
        QTest::mouseMove(filter, at);
        QTest::mouseClick(filter, Qt::LeftButton, {}, at);
        settleInput();
    }
    // The project picker as the user answers it: the row of `project` chosen and OK, or cancelled.
    void whenPicker(const std::string& project) {
        whenModal([project](QWidget* m) {
            auto* picker = qobject_cast<TpFrmGrpSuchen*>(m);
            ASSERT_NE(picker, nullptr) << m->metaObject()->className();
            if (project.empty()) {
                click(picker->pBBZurueck);
                return;
            }
            const int row = rowOf(picker->pAdvSGOrdner1, 1, project);
            ASSERT_GT(row, 0) << project << " is not listed";
            clickCell(picker->pAdvSGOrdner1, 1, row);
            click(picker->pBBok);
        });
    }
    // The demo offer's row chosen in the browser, the move button clicked.
    static void moveOffer(TpFrmProjekt* b) {
        const int project = rowOf(b->pAdvSGOrdner, 1, "Seeweg 12");
        ASSERT_GT(project, 0);
        clickCell(b->pAdvSGOrdner, 1, project);
        settleInput();
        const int doc = rowOf(b->pAdvSGDoku, 1, "OF-001");
        ASSERT_GT(doc, 0);
        clickCell(b->pAdvSGDoku, 1, doc);
        click(b->pBDokuVerlagern);
    }
    static fs::path documentsFolder() { return dataFolder() / "Dokumente"; }
    static int visibleWidth(const widgets::StringGrid* g) {
        int sum = 0;
        for (int c = 0; c < g->colCount(); ++c)
            if (!g->isColumnHidden(c)) sum += g->colWidth(c);
        return sum;
    }
};

// Closing with a column narrower than 20 pixels stores its pair by the pair rule: the narrow one
// gets 20 from its neighbour. At the first start the window's factory place is stored.
TEST_F(BrowserCompletionWalk, ClosingStoresTheWidthsByThePairRule) {
    start();
    int first = 0, second = 0;
    inBrowser([&](TpFrmProjekt* b) {
        widgets::StringGrid* d = b->pAdvSGDoku;
        d->setColWidth(1, 10);  // as a drag of the column edges leaves them
        d->setColWidth(2, 15);
        first = d->colWidth(1);
        second = d->colWidth(2);
        click(b->pBBzurueck);
    });
    const auto [wantFirst, wantSecond] = projektbrowser::PairWidths(first, second);
    EXPECT_EQ(JoxAppData().ReadInteger("DokuCols", "Col1", 0), wantFirst);
    EXPECT_EQ(JoxAppData().ReadInteger("DokuCols", "Col2", 0), wantSecond);
    EXPECT_GE(wantSecond, 20);
    EXPECT_EQ(JoxAppData().ReadString("pFrmProjekt", "Right", ""), "1087");
}

TEST_F(BrowserCompletionWalk, AHeaderClickOnTheDateStoresTheDateOrder) {
    start();
    inBrowser([](TpFrmProjekt* b) {
        QHeaderView* h = b->pAdvSGDoku->horizontalHeader();
        const QPoint date(h->sectionViewportPosition(3) + h->sectionSize(3) / 2, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, date);
        settleInput();
        EXPECT_EQ(JoxAppData().ReadInteger("DokuSort", "reinNumerisch", 0), 41);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, date);
        settleInput();
        EXPECT_EQ(JoxAppData().ReadInteger("DokuSort", "reinNumerisch", 0), 42);
        click(b->pBBzurueck);
    });
}

// With "versteckte" ticked hidden projects stay out of the list: the pop-up hides the selected
// project and shows it again.
TEST_F(BrowserCompletionWalk, TheProjectPopUpHidesAndShowsTheSelectedProject) {
    start();
    whenNewProject("P-2", "Neubau", [](TpFrmProjekt* b) {
        if (!b->pCBversteckte->isChecked()) click(b->pCBversteckte);
        settleInput();
        ASSERT_EQ(projectsListed(b), (std::vector<std::string>{"P-2", "Seeweg 12"}));
        fromPopUp(b, "Seeweg 12", "pPopMenuVerstecken");
        EXPECT_EQ(projectsListed(b), std::vector<std::string>{"P-2"});
        click(b->pCBversteckte);  // the hidden ones shown again
        settleInput();
        fromPopUp(b, "Seeweg 12", "PPopMenuNichtVerstecken");
        click(b->pCBversteckte);
        settleInput();
        EXPECT_EQ(projectsListed(b), (std::vector<std::string>{"P-2", "Seeweg 12"}));
        click(b->pBBzurueck);
    });
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
}

// The demo offer moved to a new project: a cancelled picker moves nothing; a chosen one renames its
// folder and changes its project; the moved document stays the selected row.
TEST_F(BrowserCompletionWalk, MovingADocumentRenamesItsFolderAndChangesItsProject) {
    start();
    const std::string old = groupOf("OF-001");
    ASSERT_EQ(old, "Seeweg 12");
    std::string alias;
    whenNewProject("P-2", "Neubau", [&](TpFrmProjekt* b) {
        moveOffer(b);
        alias = Dokument().aAliasDoku;
        later([b] { moveOffer(b); }, 100);
        later([b, &alias] {
            EXPECT_EQ(b->PanelText(3).substr(0, alias.size()), alias);  // the moved document is the selected row
            click(b->pBBzurueck);
        }, 400);
    });
    whenPicker("");
    whenPicker("P-2");
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
    ASSERT_FALSE(alias.empty());
    EXPECT_EQ(groupOf("OF-001"), "P-2");
    EXPECT_TRUE(fs::exists(documentsFolder() / "P-2" / alias / "DokWerte.3db"));
    EXPECT_FALSE(fs::exists(documentsFolder() / "Seeweg 12" / alias));
}

// Something of the target project already lies under the document's alias: it is never deleted, the
// move is reported and nothing moves.
TEST_F(BrowserCompletionWalk, AFolderInTheWayIsNeverDeletedAndTheMoveIsReported) {
    start();
    std::string alias, notice;
    whenNewProject("P-2", "Neubau", [&](TpFrmProjekt* b) {
        clickCell(b->pAdvSGOrdner, 1, rowOf(b->pAdvSGOrdner, 1, "Seeweg 12"));
        settleInput();
        alias = b->pAdvSGDoku->cell(6, rowOf(b->pAdvSGDoku, 1, "OF-001"));
        testenv::writeFile(documentsFolder() / "P-2" / alias / "Notiz.txt", "bleibt");
        moveOffer(b);
        later([b] { click(b->pBBzurueck); }, 300);
    });
    whenPicker("P-2");
    whenModal([&notice](QWidget* m) {
        auto* box = qobject_cast<QMessageBox*>(m);
        ASSERT_NE(box, nullptr) << m->metaObject()->className();
        notice = box->text().toStdString();
        click(box->button(QMessageBox::Ok));
    });
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
    EXPECT_FALSE(notice.empty());
    ASSERT_FALSE(alias.empty());
    EXPECT_EQ(testenv::readFile(documentsFolder() / "P-2" / alias / "Notiz.txt"), "bleibt");
    EXPECT_TRUE(fs::exists(documentsFolder() / "Seeweg 12" / alias / "DokWerte.3db"));
    EXPECT_EQ(groupOf("OF-001"), "Seeweg 12");
}

// "Ändern" with a project number no folder can take (".."): the user is told, and the project, its
// folder and its documents stay as they were.
TEST_F(BrowserCompletionWalk, AProjectFolderThatCannotBeRenamedChangesNothing) {
    start();
    std::string told;
    QPointer<TpFrmProjekt> browser;
    QPointer<TpFrmProjektAendern> change;
    whenModal([&browser](QWidget* m) {
        browser = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(browser, nullptr) << m->metaObject()->className();
        clickCell(browser->pAdvSGOrdner, 1, rowOf(browser->pAdvSGOrdner, 1, "Seeweg 12"));
        later([&browser] { click(browser->pBBAendern1); });
    });
    whenModal([&change](QWidget* m) {
        change = qobject_cast<TpFrmProjektAendern*>(m);
        if (!change) {
            ADD_FAILURE() << "in place of the change dialog: " << modal::shownText(m);
            QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
            return;
        }
        click(change->pEKBez);
        key(change->pEKBez, Qt::Key_A, Qt::ControlModifier);
        type(change->pEKBez, "..");
        later([&change] { click(change->pBBok); });
    });
    // The message; then the change dialog, if it stays, and the browser are left with "zurück".
    whenModal([&](QWidget* m) {
        told = modal::shownText(m);
        QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
        later([&] {
            if (change && change->isVisible()) click(change->pBBzurueck);
        }, 100);
        later([&] {
            if (browser && browser->isVisible()) click(browser->pBBzurueck);
        }, 300);
    });
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
    EXPECT_NE(told.find(IniTexte::Text("T_3965")), std::string::npos) << told;
    EXPECT_EQ(groupOf("OF-001"), "Seeweg 12");
    EXPECT_TRUE(fs::is_directory(documentsFolder() / "Seeweg 12"));
}

// A change of the project's short name writes the project row and the documents' group together:
// when the document index refuses its part, the user is told and nothing changes, the project row
// and the folder neither; once the index takes it, both change.
TEST_F(BrowserCompletionWalk, AProjectChangeThatTheIndexRefusesIsToldAndChangesNothing) {
    start();
    auto index = [](const std::string& sql) {
        const bool ok = TpSQLitefrm::JoxSqlConnect_DB(14, "", "") && TpSQLitefrm::connection().exec(sql);
        TpSQLitefrm::CloseDataBase();
        return ok;
    };
    // The index refuses its groups to change, as a file another program locked for them could.
    ASSERT_TRUE(index("CREATE TRIGGER gesperrt BEFORE UPDATE OF DK_GRUPPE ON JoxTable "
                      "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    auto changeTo = [&](const std::string& name) {
        std::string told;
        QPointer<TpFrmProjekt> browser;
        QPointer<TpFrmProjektAendern> change;
        whenModal([&](QWidget* m) {
            browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            clickCell(browser->pAdvSGOrdner, 1, rowOf(browser->pAdvSGOrdner, 1, "Seeweg 12"));
            later([&] { click(browser->pBBAendern1); });
        });
        whenModal([&](QWidget* m) {
            change = qobject_cast<TpFrmProjektAendern*>(m);
            ASSERT_NE(change, nullptr) << m->metaObject()->className();
            click(change->pEKBez);
            key(change->pEKBez, Qt::Key_A, Qt::ControlModifier);
            type(change->pEKBez, name);
            later([&] {
                click(change->pBBok);
                // Told or not: what is left open is left with "zurück".
                later([&] {
                    if (change && change->isVisible()) click(change->pBBzurueck);
                    later([&] {
                        if (browser && browser->isVisible()) click(browser->pBBzurueck);
                    });
                });
            });
        });
        if (name == "Seeweg 14")
            whenModal([&](QWidget* m) {
                told = modal::shownText(m);
                QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
            });
        click(window().pTBOrdner);
        settle();
        expectModalsAnswered();
        return told;
    };
    auto projects = [] {
        std::string names;
        if (TpSQLitefrm::JoxSqlConnect_DB(12, "", "")) {
            const db::DataSet d = TpSQLitefrm::connection().select("SELECT PR_KBEZ FROM JoxTable ORDER BY PR_KBEZ");
            for (const auto& row : d.rows()) names += row[0].toString() + ";";
        }
        TpSQLitefrm::CloseDataBase();
        return names;
    };
    const std::string before = projects();
    ASSERT_NE(before.find("Seeweg 12;"), std::string::npos) << before;
    const std::string told = changeTo("Seeweg 14");
    EXPECT_NE(told.find(IniTexte::Text("T_98100")), std::string::npos) << told;
    EXPECT_EQ(projects(), before);
    EXPECT_EQ(groupOf("OF-001"), "Seeweg 12");
    EXPECT_TRUE(fs::is_directory(documentsFolder() / "Seeweg 12"));
    EXPECT_FALSE(fs::exists(documentsFolder() / "Seeweg 14"));

    ASSERT_TRUE(index("DROP TRIGGER gesperrt"));
    EXPECT_EQ(changeTo("Seeweg 15"), "");
    EXPECT_EQ(groupOf("OF-001"), "Seeweg 15");
    EXPECT_NE(projects().find("Seeweg 15;"), std::string::npos) << projects();
    EXPECT_TRUE(fs::is_directory(documentsFolder() / "Seeweg 15"));
    EXPECT_FALSE(fs::exists(documentsFolder() / "Seeweg 12"));
}

// A larger window fills both grids, and a cell given a larger font keeps the grid's size.
TEST_F(BrowserCompletionWalk, AScaledWindowFillsBothGridsAndGivesTheDocumentTextsTheGridsSize) {
    start();
    inBrowser([](TpFrmProjekt* b) {
        widgets::StringGrid* d = b->pAdvSGDoku;
        ASSERT_GT(d->rowCount(), 1);
        QFont big = d->font();
        big.setPointSizeF(d->font().pointSizeF() + 8);
        d->setCellFont(2, 1, big);
        b->resize(b->width() + 300, b->height() + 150);
        settleInput();
        EXPECT_EQ(visibleWidth(d), d->viewport()->width());
        EXPECT_EQ(visibleWidth(b->pAdvSGOrdner), b->pAdvSGOrdner->viewport()->width());
        EXPECT_EQ(d->cellFont(2, 1).pointSizeF(), d->font().pointSizeF());
        const int wider = d->colWidth(4);
        b->resize(b->width() - 200, b->height());
        settleInput();
        EXPECT_EQ(visibleWidth(d), d->viewport()->width());  // stretching stays on
        EXPECT_LT(d->colWidth(4), wider);
        click(b->pBBzurueck);
    });
}

}  // namespace
}  // namespace acceptance
