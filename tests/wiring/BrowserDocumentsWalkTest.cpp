// The project browser's documents in the program's own window on the demo tenant: the order of a
// project's documents, deleting documents and projects after the questions, a document without
// its database, and the in-use mark of a user with a long name.
#include "AcceptanceDocuments.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/DokuInUse.h"
#include "documents/Dokuneu.h"
#include "documents/TpFrmProjektNeu.h"
#include "exchange/DocumentForms.h"
#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"
#include "tools/DemoMandant.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace acceptance {
namespace {

namespace fs = std::filesystem;

class BrowserDocumentsWalk : public DocumentWalk {
protected:
    // "Ordner"; `inside` works the browser, which is left by "zurück" if still open.
    void inBrowser(const std::function<void(TpFrmProjekt*)>& inside) {
        whenModal([inside](QWidget* m) {
            QPointer<TpFrmProjekt> b = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(b.data(), nullptr) << m->metaObject()->className();
            inside(b);
            if (b && b->isVisible()) click(b->pBBzurueck);
        });
        click(window().pTBOrdner);
        settle();
        expectModalsAnswered();
    }
    // In the browser: "Neu" for a project of that number and name, then "Neu" for each document.
    void newProject(TpFrmProjekt* b, const std::string& number, const std::vector<std::string>& documents) {
        whenModal([number](QWidget* m) {
            auto* d = qobject_cast<TpFrmProjektNeu*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            type(d->pEProjNr, number);
            type(d->pEProjName, "Projekt " + number);
            click(d->pBBProjok);
        });
        click(b->pBBNeu1);
        settleInput();
        for (const std::string& kbez : documents) {
            whenModal([kbez](QWidget* m) {
                auto* d = qobject_cast<TpFrmDokuNeu*>(m);
                ASSERT_NE(d, nullptr) << m->metaObject()->className();
                d->pEKBez->clear();
                type(d->pEKBez, kbez);
                d->pEBez->clear();
                type(d->pEBez, "Dokument " + kbez);
                click(d->pBBok);
            });
            click(b->pBDokuNeu);
            settleInput();
        }
    }
    static std::vector<std::string> shortNames(TpFrmProjekt* b) {
        std::vector<std::string> out;
        for (int r = 1; r < b->pAdvSGDoku->rowCount(); ++r)
            if (!b->pAdvSGDoku->cell(1, r).empty()) out.push_back(b->pAdvSGDoku->cell(1, r));
        return out;
    }
    static int rowOf(widgets::StringGrid* g, const std::string& text) {
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cell(1, r) == text) return r;
        return -1;
    }
    // The next window is the browser's question: answered by its yes or no button; its text kept.
    void answerQuestion(bool yes, std::vector<std::string>& asked) {
        whenModal([yes, &asked](QWidget* m) {
            auto* box = qobject_cast<QMessageBox*>(m);
            ASSERT_NE(box, nullptr) << m->metaObject()->className();
            ASSERT_NE(box->button(QMessageBox::No), nullptr) << box->text().toStdString();
            asked.push_back(box->text().toStdString());
            click(box->button(yes ? QMessageBox::Yes : QMessageBox::No));
        });
    }
    // The in-use mark of a document's row of the document index.
    static std::string inUseMark(const std::string& alias) {
        std::string mark = "<none>";
        if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
            db::DataSet d = TpSQLitefrm::connection().select("SELECT DK_INUSEFROM FROM JoxTable WHERE DK_ALIASDOKU = ?1", {{1, alias}});
            if (d.ok() && !d.isEmpty()) mark = d.rows().front()[0].toString();
        }
        TpSQLitefrm::CloseDataBase();
        return mark;
    }
    static bool setInUseMark(const std::string& alias, const std::string& mark) {
        const bool ok = TpSQLitefrm::JoxSqlConnect_DB(14, "", "") &&
                        TpSQLitefrm::connection().exec("UPDATE JoxTable SET DK_INUSEFROM = ?1 WHERE DK_ALIASDOKU = ?2",
                                                       {{1, mark}, {2, alias}});
        TpSQLitefrm::CloseDataBase();
        return ok;
    }
};

// Without a sort style of their own the documents follow the project list's style (letter case
// counts, no numbers); with their own, numbers by value.
TEST_F(BrowserDocumentsWalk, DocumentsWithoutTheirOwnSortStyleFollowTheProjectStyle) {
    start();
    std::string said;
    inBrowser([&](TpFrmProjekt* b) {
        newProject(b, "Sortierung", {});
        // An empty project: backing its documents up says there is none.
        answerMessage();
        const std::size_t from = messages().size();
        click(b->pBDokuSichern);
        settleInput();
        if (messages().size() > from) said = messages().back();
        newProject(b, "Sortiert", {"b10", "b9", "B2"});
    });
    EXPECT_NE(said.find(IniTexte::Text("T_1432")), std::string::npos) << said;
    JoxAppData().WriteInteger("OrdnerSort", "reinNumerisch", true, 2);
    const struct {
        int docSort;
        std::vector<std::string> order;
    } cases[] = {{0, {"B2", "b10", "b9"}}, {10, {"B2", "b9", "b10"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.docSort);
        JoxAppData().WriteInteger("DokuSort", "reinNumerisch", true, c.docSort);
        inBrowser([&](TpFrmProjekt* b) {
            const int project = rowOf(b->pAdvSGOrdner, "Sortiert");
            ASSERT_GT(project, 0);
            clickCell(b->pAdvSGOrdner, 1, project);
            settleInput();
            EXPECT_EQ(shortNames(b), c.order);
        });
    }
}

// A document goes after one yes, a project after two; each no keeps everything, and a deleted
// project takes only its own documents and folder.
TEST_F(BrowserDocumentsWalk, DeletingAsksAndTakesOnlyWhatWasAnsweredYes) {
    start();
    std::vector<std::string> asked;
    fs::path first, project;
    inBrowser([&](TpFrmProjekt* b) {
        newProject(b, "Abbruch", {"D1", "D2"});
        widgets::StringGrid* docs = b->pAdvSGDoku;
        ASSERT_EQ(shortNames(b), (std::vector<std::string>{"D1", "D2"}));
        clickCell(docs, 1, rowOf(docs, "D1"));
        first = os::toHostPath(JoxPfade().DocumentDbPath(JoxStrings::CleanFileName(::Dokument().aKBezOrdner),
                                                           docs->cell(6, rowOf(docs, "D1"))))
                    .parent_path();
        project = first.parent_path();
        ASSERT_TRUE(fs::exists(first)) << first;

        answerQuestion(false, asked);
        click(b->pBDokuLoeschen);
        EXPECT_EQ(shortNames(b), (std::vector<std::string>{"D1", "D2"}));
        clickCell(docs, 1, rowOf(docs, "D1"));
        answerQuestion(true, asked);
        click(b->pBDokuLoeschen);
        EXPECT_EQ(shortNames(b), std::vector<std::string>{"D2"});
        EXPECT_FALSE(fs::exists(first));
        EXPECT_FALSE(JoxAppData().ValueExists("Aktiv", "AliasDoku"));
        EXPECT_EQ(asked.size(), 2u);

        asked.clear();
        answerQuestion(false, asked);
        click(b->pBBLoeschen1);
        EXPECT_EQ(asked.size(), 1u);  // the first no ends it
        EXPECT_GT(rowOf(b->pAdvSGOrdner, "Abbruch"), 0);
        answerQuestion(true, asked);
        answerQuestion(true, asked);
        click(b->pBBLoeschen1);
        EXPECT_EQ(asked.size(), 3u);
        EXPECT_EQ(rowOf(b->pAdvSGOrdner, "Abbruch"), -1);
        EXPECT_GT(rowOf(b->pAdvSGOrdner, "Seeweg 12"), 0);
    });
    EXPECT_FALSE(fs::exists(project)) << project;
    EXPECT_TRUE(fs::exists(dataFolder() / "Dokumente" / JoxStrings::CleanFileName("Seeweg 12")));
    openFromBrowser("OF-001");  // the demo project's documents are all there
}

// A document whose database is gone is not opened: the user is told and stays in the browser.
TEST_F(BrowserDocumentsWalk, ADocumentWithoutItsDatabaseIsToldAndNotOpened) {
    start();
    openFromBrowser("RE-001");
    const fs::path invoice = walkdata::workingDatabase();
    openFromBrowser("OF-001");
    ASSERT_TRUE(fs::remove(invoice)) << invoice;  // as a failed copy or another program leaves it
    bool stayed = false;
    const std::size_t from = messages().size();
    inBrowser([&](TpFrmProjekt* b) {
        widgets::StringGrid* docs = b->pAdvSGDoku;
        answerMessage();
        doubleClickCell(docs, 1, rowOf(docs, "RE-001"));
        settleInput();
        // An opening closes the browser from its close timer.
        waitUntil([left = QPointer<TpFrmProjekt>(b)] { return !left || !left->pTimerClose->isActive(); });
        stayed = b->isVisible();
    });
    EXPECT_TRUE(stayed);
    EXPECT_GE(messages().size(), from + 2) << "nothing was told";
    EXPECT_FALSE(fs::exists(invoice)) << "an empty database was made in its place";
}

// A user whose name is longer than the fifteen characters an older mark kept finds the document
// marked with the whole name, and opens the document that an earlier session of theirs left
// marked without being asked whether it is in use.
TEST_F(BrowserDocumentsWalk, AUserWithALongNameOpensTheirOwnMarkedDocumentWithoutAQuestion) {
    const std::string user = "annakatharinamuster";  // 19 characters
    IniMandant().WriteString(tools::kDemoTenant, "UserAPName", user);
    start();
    openFromBrowser("OF-001");
    const std::string alias = ::Dokument().aAliasDoku;
    EXPECT_EQ(inUseMark(alias).rfind(user, 0), 0u) << inUseMark(alias);
    EXPECT_EQ(JoxAppData().ReadString("Aktiv", "AliasDoku", ""), alias);
    EXPECT_EQ(JoxAppData().ReadString("Aktiv", "KBezDoku", ""), "OF-001");
    openFromBrowser("RE-001");
    ASSERT_TRUE(setInUseMark(alias, dokuinuse::LockValue(user, "05.03.2024 09:07:04")));
    const std::size_t from = messages().size();
    inBrowser([&](TpFrmProjekt* b) {
        doubleClickCell(b->pAdvSGDoku, 1, rowOf(b->pAdvSGDoku, "OF-001"));
        settleInput();
        // The opening closes the browser from its close timer.
        waitUntil([left = QPointer<TpFrmProjekt>(b)] { return !left || !left->pTimerClose->isActive(); });
    });
    EXPECT_EQ(messages().size(), from + 1);  // the browser only
    EXPECT_EQ(::Dokument().aAliasDoku, alias);
    EXPECT_EQ(::Dokument().aKBezDoku, "OF-001");
}

// A document backed up from the browser carries its index row in the archive's index file: its
// amounts in the general number format, a tiny one in the exponent form with "E".
TEST_F(BrowserDocumentsWalk, TheBackupsIndexWritesATinyAmountInTheExponentFormWithE) {
    start();
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
    ASSERT_TRUE(TpSQLitefrm::connection().exec(
        "UPDATE JoxTable SET DK_BRUTTO = 0.00005, DK_NETTO = 0.0000015 WHERE DK_KBEZ = 'OF-001'"));
    TpSQLitefrm::CloseDataBase();
    const fs::path out = testenv::freshDir("sicherung");
    const std::string archive = os::toWindowsPath(out / "offerte.zip");
    inBrowser([&](TpFrmProjekt* b) {
        clickCell(b->pAdvSGDoku, 1, rowOf(b->pAdvSGDoku, "OF-001"));
        whenModal([&](QWidget* m) {
            auto* d = qobject_cast<TpFrmDokuSichern*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            answerMessage();  // the backup is done
            d->pEPath->setText(QString::fromStdString(archive));
            click(d->pBBok);
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        });
        click(b->pBDokuSichern);
        settleInput();
    });
    const fs::path unpacked = testenv::freshDir("ausgepackt");
    ASSERT_TRUE(ziparc::extractAll(out / "offerte.zip", unpacked).ok);
    const std::string index = testenv::readFile(unpacked / "Logfile.jxt");
    EXPECT_NE(index.find("DK_BRUTTO=0.00005\r\n"), std::string::npos) << index;
    EXPECT_NE(index.find("DK_NETTO=1.5E-6\r\n"), std::string::npos) << index;
}

}  // namespace
}  // namespace acceptance
