// Two workstations on one cloud tenant. Each user is a process of its own (the test program started
// again on one step of the walk), with its own home, settings and local drive c:, and one shared
// folder as the cloud drive p:. The parent lays the world down and runs the steps in order.
#include "AcceptanceProjects.h"

#include "TestEnv.h"
#include "documents/Dokuneu.h"
#include "editor/TpTSBasisdaten.h"
#include "positions/TpTSPositionen.h"
#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundationui/TpMessagefrm.h"
#include "masterdata/KatalogIndex.h"
#include "platform/widgets/StringGrid.h"
#include "positions/Zahlformat.h"
#include "tools/DemoMandant.h"
#include "platform/db/Connection.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

constexpr const char* kProject = "Cloudprojekt";
constexpr const char* kInvoice = "RE-300";
constexpr const char* kSharedData = "p:\\TessaroData\\Muster";
constexpr const char* kRegie = "RG-KAT";
constexpr const char* kSecondCatalogue = "Gipser";

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string amount(double v) { return posi::Format("#,###,##0.00", v); }

// The quantities of the positions in a document's working database (on the drive, or a working copy).
std::vector<double> quantitiesIn(const fs::path& folder) {
    std::vector<double> found;
    db::Connection c;
    if (!c.openUntrusted(folder / "DokWerte.3db")) return found;
    const db::DataSet rows = c.select("SELECT MENGE FROM JoxPosi WHERE MENGE <> 0");
    for (const auto& row : rows.rows()) found.push_back(std::stod(row[0].toString()));
    return found;
}

// One user's process: its own folders below the home the parent names, then the walk's world as
// the cloud set-up program of the maker leaves a cloud tenant.
class CloudPeer : public ProjectWalk {
protected:
    void SetUp() override {
        user_ = env("CLOUD_USER");
        if (user_.empty()) GTEST_SKIP() << "run by CloudWalk only";
        // The walk's fixture starts every test as a first start and clears the settings and
        // drives it finds; a workstation's user comes back to what the last step left. So the
        // fixture lays the demo down in this process's own folders, which become the user's at
        // the first step, and the user's own folders are used from there on.
        ProjectWalk::SetUp();
        if (HasFatalFailure()) return;
        const fs::path home = env("CLOUD_HOME");
        const std::pair<const char*, fs::path> folders[] = {{"XDG_CONFIG_HOME", home / ".config"},
                                                            {"XDG_DATA_HOME", home / ".local/share"},
                                                            {"RUDUD_DRIVES", home / "drives"}};
        const bool first = !fs::exists(home / "drives");
        for (const auto& [var, mine] : folders) {
            if (first) {
                fs::create_directories(mine);
                fs::copy(env(var), mine, fs::copy_options::recursive);
            }
            ::setenv(var, mine.c_str(), 1);
        }
        ::setenv("HOME", home.c_str(), 1);
        fs::create_directories(home / "tmp");
        ::setenv("TMPDIR", (home / "tmp").c_str(), 1);
        // Drive p: is the one shared cloud folder.
        testenv::writeFile(home / ".config/Rudud/drives.ini", "[Drives]\nP=" + env("CLOUD_DRIVE") + "\n");
        // The texts of the message boxes met, for the report of a failed step.
        notes_ = new QTimer;
        notes_->setInterval(15);
        QObject::connect(notes_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<TpMessagefrm*>(QApplication::activeModalWidget());
            if (!box || (!noted_.empty() && noted_.back() == box->pMemo1->toPlainText().toStdString())) return;
            noted_.push_back(box->pMemo1->toPlainText().toStdString());
        });
        notes_->start();

        // The tenant's data folder lives on the cloud drive; the first user's set-up puts it there.
        const fs::path shared = os::toHostPath(kSharedData);
        if (!fs::exists(shared / "Stammdaten")) {
            fs::create_directories(shared);
            fs::copy(dataFolder(), shared, fs::copy_options::recursive);
        }
        IniMandant tenants;
        tenants.WriteString(tools::kDemoTenant, "RududIniPfad", kSharedData);
        tenants.WriteString(tools::kDemoTenant, "pCloud", "1");
        tenants.WriteString(tools::kDemoTenant, "UserAPName", user_);
        // The local copies of the project table and the document index, made once per workstation.
        const fs::path local = os::toHostPath("c:\\pOrvelSynch\\SQL_DB\\Muster");
        for (const char* db : {"Projekt.3db", "Doku.3db"})
            if (!fs::exists(local / db)) {
                fs::create_directories(local);
                fs::copy_file(shared / "Stammdaten" / db, local / db);
            }
    }

    void TearDown() override {
        delete notes_;
        notes_ = nullptr;
        if (HasFailure())
            for (const std::string& n : noted_) std::cout << user_ << " saw: " << n << "\n";
        if (!user_.empty()) ProjectWalk::TearDown();
    }

    // The row of the browser's project list that shows `name`, or -1.
    static int projectRow(TpFrmProjekt* browser, const std::string& name) {
        widgets::StringGrid* g = browser->pAdvSGOrdner;
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = 0; c < g->colCount(); ++c)
                if (g->cell(c, r) == name) return r;
        return -1;
    }

    // "Ordner", the project, the document: what `onDocument` does with the browser there.
    void inProject(const std::string& project, const std::string& kbez,
                   const std::function<void(TpFrmProjekt*, int)>& onDocument) {
        whenModal([=, this](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            if (!project.empty()) {  // "": the project the browser opens on
                const int p = projectRow(browser, project);
                if (p <= 0) later([browser] { QMetaObject::invokeMethod(browser, "reject"); });
                ASSERT_GT(p, 0) << user_ << " sees no project " << project;
                clickCell(browser->pAdvSGOrdner, 1, p);
                settleInput();
            }
            const int row = documentRow(browser, kbez);
            if (row <= 0) later([browser] { QMetaObject::invokeMethod(browser, "reject"); });
            ASSERT_GT(row, 0) << user_ << " sees no document " << kbez;
            clickCell(browser->pAdvSGDoku, 1, row);
            onDocument(browser, row);
        });
        click(window().pTBOrdner);
        settle();
    }
    void openDocument(const std::string& project, const std::string& kbez) {
        inProject(project, kbez, [this](TpFrmProjekt* b, int) { click(b->pBBBearbeitenD1); });
        expectModalsAnswered();
        ASSERT_EQ(Dokument().aKBezDoku, kbez);
        showPositions();
    }
    std::string amountIn(const std::string& project, const std::string& kbez) {
        std::string shown;
        inProject(project, kbez, [&](TpFrmProjekt* b, int row) {
            shown = b->pAdvSGDoku->cell(4, row);
            click(b->pBBzurueck);
        });
        expectModalsAnswered();
        return shown;
    }
    // Types a quantity into the first position and leaves the cell with Enter.
    void typeQuantity(int row, const std::string& quantity) {
        widgets::StringGrid* g = grid();
        clickCell(g, posi::cMenge, row);
        type(g, quantity);
        key(g->editorWidget() ? g->editorWidget() : g, Qt::Key_Return);
        settle();
    }
    // Waits for a file another user's step writes.
    static bool waitFor(const fs::path& signal, int ms = 60000) {
        waitUntil([&signal] { return fs::exists(signal); }, ms);
        return fs::exists(signal);
    }

    // A new project with a new invoice of one typed position (50 m2 at 30.00).
    void createProjectAndInvoice() {
        QPointer<TpFrmProjekt> browser;
        whenNewProject(kProject, "Umbau im Cloudbetrieb", [&](TpFrmProjekt* b) {
            browser = b;
            click(b->pBDokuNeu);
        });
        whenModal([&](QWidget* m) {
            auto* d = qobject_cast<TpFrmDokuNeu*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            d->pEKBez->selectAll();
            type(d->pEKBez, kInvoice);
            type(d->pEBez, "Rechnung Umbau");
            later([d] { click(d->pBBok); });
            later([&] {
                const int row = documentRow(browser, kInvoice);
                ASSERT_GT(row, 0);
                clickCell(browser->pAdvSGDoku, 1, row);
                click(browser->pBBBearbeitenD1);
            }, 100);
        });
        click(window().pTBOrdner);
        settle();
        expectModalsAnswered();
        ASSERT_EQ(Dokument().aKBezDoku, kInvoice);

        chooseDocumentType("Rechnung");
        typePosition(1, "Treppenhaus streichen", "m2", "50", "30");
        ASSERT_EQ(grid()->shownText(posi::cTotal, 1), amount(1500));
        showTotals();
    }
    // The user looks at the total on the conditions tab before leaving.
    void showTotals() { showTab(window().pTSKonditionen); }

    // Opens the invoice that another user holds: warned, the user opens it all the same.
    void openWarned() {
        inProject(kProject, kInvoice, [&](TpFrmProjekt* b, int) {
            whenModal([&](QWidget* m) {
                auto* yes = child<QPushButton>(m, "pBlinks");
                if (yes && yes->isVisible()) later([yes] { yes->click(); });
                else later([m] { QMetaObject::invokeMethod(m, "reject"); });
            });
            later([this, b] { click(b->pBBBearbeitenD1); });
        });
        settle();
        expectModalsAnswered();
        if (Dokument().aKBezDoku == kInvoice) showPositions();
    }

    // What the working copy's database becomes behind the program's back (CLOUD_BAD).
    static std::string badBytes(const std::string& kind) {
        if (kind == "ten") return "0123456789";
        if (kind == "garbage") return std::string(65536, 'x');
        return "";  // emptied
    }
    static fs::path workingDatabase() {
        return os::toHostPath("c:\\pOrvelSynch\\Temp\\" + Dokument().aAliasDoku) / "DokWerte.3db";
    }
    // Opens the invoice, the `boxes` message windows its opening shows answered; their texts.
    std::string openTelling(int boxes) {
        std::string said;
        inProject(kProject, kInvoice, [&](TpFrmProjekt* b, int) {
            for (int i = 0; i < boxes; ++i)
                whenModal([&](QWidget* m) {
                    if (auto* box = qobject_cast<TpMessagefrm*>(m)) said += box->pMemo1->toPlainText().toStdString() + "\n";
                    later([m] { QMetaObject::invokeMethod(m, "accept"); });
                });
            later([this, b] { click(b->pBBBearbeitenD1); });
        });
        settle();
        expectModalsAnswered();
        EXPECT_EQ(Dokument().aKBezDoku, kInvoice);
        showPositions();
        return said;
    }
    // The folder a message names after the text of `key`, as a host path ("" when none).
    static fs::path folderTold(const std::string& said, const char* key) {
        const std::string text = IniTexte::Text(key);
        const size_t at = said.find(text);
        if (at == std::string::npos) return {};
        size_t from = said.find_first_not_of("\n ", at + text.size());
        const size_t to = from == std::string::npos ? from : said.find('\n', from);
        if (from == std::string::npos) return {};
        std::string folder = said.substr(from, to - from);
        if (!folder.empty() && folder.back() == '.') folder.pop_back();  // the message window ends its text so
        return os::toHostPath(folder);
    }

    std::string user_;
    QTimer* notes_ = nullptr;
    std::vector<std::string> noted_;
};

// The steps of the walk; the parent names one in CLOUD_STEP and may pass an expected text.
TEST_F(CloudPeer, DISABLED_Step) {
    const std::string step = env("CLOUD_STEP");
    const fs::path flags = env("CLOUD_SIGNALS");
    start();
    if (step == "create") {
        createProjectAndInvoice();
    } else if (step == "addCatalogue") {
        ASSERT_TRUE(katalog::Neu(kSecondCatalogue, "Gipserarbeiten", 1).ok());
    } else if (step == "see") {
        // The other user's change: the amount in the browser and the quantity in the document.
        const std::string doc = env("CLOUD_DOC");
        const std::string project = doc.empty() ? kProject : "Seeweg 12";
        const std::string kbez = doc.empty() ? kInvoice : doc;
        EXPECT_EQ(amountIn(project, kbez), env("CLOUD_EXPECT")) << kbez;
        const int row = std::atoi(env("CLOUD_ROW").c_str());
        openDocument(project, kbez);
        EXPECT_EQ(grid()->shownText(posi::cMenge, row), env("CLOUD_QUANTITY")) << kbez << " row " << row;
    } else if (step == "changeInvoice") {
        openDocument(kProject, kInvoice);
        ASSERT_EQ(grid()->shownText(posi::cMenge, 1), amount(50));
        typeQuantity(1, "60");
        EXPECT_EQ(grid()->shownText(posi::cTotal, 1), amount(1800));
        showTotals();
    } else if (step == "hold") {
        // Keeps the invoice open until the other user was warned.
        openDocument(kProject, kInvoice);
        testenv::writeFile(flags / "held", "1");
        EXPECT_TRUE(waitFor(flags / "release"));
    } else if (step == "warned") {
        std::string said;
        inProject(kProject, kInvoice, [&](TpFrmProjekt* b, int) {
            whenModal([&](QWidget* m) {
                if (auto* box = qobject_cast<TpMessagefrm*>(m)) said = box->pMemo1->toPlainText().toStdString();
                auto* no = child<QPushButton>(m, "pBrechts");
                if (no && no->isVisible()) later([no] { no->click(); });
                else later([m] { QMetaObject::invokeMethod(m, "reject"); });
            });
            later([this, b] {
                click(b->pBBBearbeitenD1);
                later([b] { if (b) QMetaObject::invokeMethod(b, "reject"); }, 200);
            });
        });
        settle();
        expectModalsAnswered();
        EXPECT_EQ(said, IniTexte::Text("T_993") + "?");
        EXPECT_TRUE(window().pPProjekt == nullptr || !window().pPProjekt->isVisible()) << "the document opened";
    } else if (step == "holdAndChange") {
        // Changes the invoice and keeps it open until the other user has left it again.
        openDocument(kProject, kInvoice);
        typeQuantity(1, env("CLOUD_QUANTITY"));
        showTotals();
        testenv::writeFile(flags / "held", "1");
        EXPECT_TRUE(waitFor(flags / "release"));
        // The close keeps the other workstation's version beside the document and says where.
        whenModal([](QWidget* m) { later([m] { QMetaObject::invokeMethod(m, "accept"); }); });
        closeWindow();
        expectModalsAnswered();
        ASSERT_FALSE(messages().empty());
        EXPECT_NE(messages().back().find(IniTexte::Text("T_98602")), std::string::npos) << messages().back();
        EXPECT_NE(messages().back().find(kProject), std::string::npos) << messages().back();
    } else if (step == "editHeader") {
        // A reference typed into the invoice's header, the field left focused, then "Ordner".
        openDocument(kProject, kInvoice);
        showTab(window().pTSBasisdaten);
        QLineEdit* ref = window().pTSBasisdaten->pERef;
        click(ref);
        key(ref, Qt::Key_A, Qt::ControlModifier);
        type(ref, env("CLOUD_TEXT"));
        amountIn(kProject, kInvoice);  // "Ordner", left by "zurück"
    } else if (step == "seeHeader") {
        openDocument(kProject, kInvoice);
        EXPECT_EQ(window().pTSBasisdaten->pERef->text().toStdString(), env("CLOUD_TEXT"));
    } else if (step == "openAnyway") {
        // Warned, the user opens the invoice all the same and changes it.
        openWarned();
        ASSERT_EQ(Dokument().aKBezDoku, kInvoice);
        typeQuantity(1, env("CLOUD_QUANTITY"));
        showTotals();
    } else if (step == "storeAndDie") {
        // A position typed and taken with Enter is stored in the working copy; the workstation
        // dies before it leaves the document.
        openDocument(kProject, kInvoice);
        typeQuantity(1, env("CLOUD_QUANTITY"));
        const fs::path work = os::toHostPath("c:\\pOrvelSynch\\Temp\\" + Dokument().aAliasDoku);
        ASSERT_EQ(quantitiesIn(work), std::vector<double>{std::stod(env("CLOUD_QUANTITY"))});
        testenv::writeFile(flags / "stored", "1");
        EXPECT_TRUE(waitFor(flags / "never", 600000)) << "not killed";
    } else if (step == "reopen") {
        // Started again after the kill: the invoice opens with what was stored, and the user is told.
        std::string said;
        inProject(kProject, kInvoice, [&](TpFrmProjekt* b, int) {
            whenModal([&](QWidget* m) {
                if (auto* box = qobject_cast<TpMessagefrm*>(m)) said = box->pMemo1->toPlainText().toStdString();
                later([m] { QMetaObject::invokeMethod(m, "accept"); });
            });
            later([this, b] { click(b->pBBBearbeitenD1); });
        });
        expectModalsAnswered();
        ASSERT_EQ(Dokument().aKBezDoku, kInvoice);
        showPositions();
        EXPECT_EQ(grid()->shownText(posi::cMenge, 1), amount(std::stod(env("CLOUD_QUANTITY"))));
        EXPECT_NE(said.find(IniTexte::Text("T_98605")), std::string::npos) << said;
        showTotals();
    } else if (step == "damageAndLeave" || step == "damageAndDie") {
        // A position typed and stored; then the working copy's database is emptied or overwritten
        // behind the program's back. Left, the document is told not sent; or the workstation dies.
        openDocument(kProject, kInvoice);
        typeQuantity(1, env("CLOUD_QUANTITY"));
        showTotals();
        testenv::writeFile(workingDatabase(), badBytes(env("CLOUD_BAD")));
        if (step == "damageAndDie") {
            testenv::writeFile(flags / "stored", "1");
            EXPECT_TRUE(waitFor(flags / "never", 600000)) << "not killed";
        }
        std::string said;
        whenModal([&](QWidget* m) {
            if (auto* box = qobject_cast<TpMessagefrm*>(m)) said = box->pMemo1->toPlainText().toStdString();
            later([m] { QMetaObject::invokeMethod(m, "accept"); });
        });
        amountIn(kProject, kInvoice);  // "Ordner", left by "zurück"
        EXPECT_NE(said.find(IniTexte::Text("T_98607")), std::string::npos) << said;
    } else if (step == "openDamaged") {
        // The drive's copy of the invoice cannot be read: the opening tells it and opens nothing.
        std::string said;
        inProject(kProject, kInvoice, [&](TpFrmProjekt* b, int) {
            QPointer<TpFrmProjekt> browser = b;
            whenModal([&said, browser](QWidget* m) {
                if (auto* box = qobject_cast<TpMessagefrm*>(m)) said = box->pMemo1->toPlainText().toStdString();
                later([m] { QMetaObject::invokeMethod(m, "accept"); });
                later([browser] { if (browser) click(browser->pBBzurueck); }, 100);
            });
            later([this, b] { click(b->pBBBearbeitenD1); });
        });
        expectModalsAnswered();
        EXPECT_NE(said.find(IniTexte::Text("T_3962")), std::string::npos) << said;
        EXPECT_TRUE(window().pPProjekt == nullptr || window().pPProjekt->isHidden()) << "the document opened";
    } else if (step == "seeTold") {
        // The invoice opened: what the opening tells (CLOUD_TOLD, with the folder it names, or
        // nothing) and the quantity it shows.
        const std::string key = env("CLOUD_TOLD");
        const std::string said = openTelling(key.empty() ? 0 : 1);
        if (key.empty()) {
            EXPECT_EQ(said, "");
        } else {
            const fs::path folder = folderTold(said, key.c_str());
            EXPECT_FALSE(folder.empty()) << said;
            EXPECT_TRUE(fs::is_directory(folder)) << folder << "\n" << said;
            if (!env("CLOUD_ASIDE").empty()) EXPECT_EQ(quantitiesIn(folder), std::vector<double>{std::stod(env("CLOUD_ASIDE"))});
        }
        EXPECT_EQ(grid()->shownText(posi::cMenge, 1), amount(std::stod(env("CLOUD_QUANTITY"))));
    } else if (step == "changeAndLeaveFirst" || step == "openAnywayAndLeaveLast") {
        // Both have the invoice open at once, each changes it; the first leaves while the other
        // still works, the last is told that the first's version was set aside.
        const bool first = step == "changeAndLeaveFirst";
        if (first) openDocument(kProject, kInvoice);
        else openWarned();
        ASSERT_EQ(Dokument().aKBezDoku, kInvoice);
        typeQuantity(1, env("CLOUD_QUANTITY"));
        showTotals();
        testenv::writeFile(flags / ("held-" + user_), "1");
        EXPECT_TRUE(waitFor(flags / ("release-" + user_)));
        if (!first) whenModal([](QWidget* m) { later([m] { QMetaObject::invokeMethod(m, "accept"); }); });
        const std::size_t from = messages().size();
        closeWindow();
        expectModalsAnswered();
        if (first) {
            EXPECT_EQ(messages().size(), from) << messages().back();
        } else {
            ASSERT_GT(messages().size(), from);
            EXPECT_NE(messages().back().find(IniTexte::Text("T_98602")), std::string::npos) << messages().back();
        }
        return;
    } else if (step == "regieWithCatalogue") {
        // A time-and-material document of the project made with the second catalogue, picked
        // in the new document's dialog; opened and left.
        inProject(kProject, kInvoice, [&](TpFrmProjekt* b, int) {
            whenModal([&](QWidget* d) {
                auto* neu = qobject_cast<TpFrmDokuNeu*>(d);
                ASSERT_NE(neu, nullptr) << d->metaObject()->className();
                whenModal(pickCatalogue(kSecondCatalogue));
                later([neu] {
                    click(neu->pSBPKatalogRegie);
                    settleInput();
                    neu->pEKBez->clear();
                    type(neu->pEKBez, kRegie);
                    type(neu->pEBez, "Gipserarbeiten Keller");
                    click(neu->pBBok);
                });
            });
            later([this, b] {
                click(b->pBDokuRegieNeu);
                waitUntil([&] { return documentRow(b, kRegie) > 0; });
                const int row = documentRow(b, kRegie);
                if (row <= 0) QMetaObject::invokeMethod(b, "reject", Qt::QueuedConnection);
                ASSERT_GT(row, 0) << kRegie << " is not listed";
                doubleClickCell(b->pAdvSGDoku, 1, row);
            });
        });
        expectModalsAnswered();
        ASSERT_EQ(Dokument().aKBezDoku, kRegie);
        EXPECT_EQ(Dokument().aKatalogNr, kSecondCatalogue);
    } else if (step == "seeCatalogue") {
        // The other workstation opens the document with the catalogue it was made with.
        inProject(kProject, kRegie, [this](TpFrmProjekt* b, int) { click(b->pBBBearbeitenD1); });
        expectModalsAnswered();
        ASSERT_EQ(Dokument().aKBezDoku, kRegie);
        EXPECT_EQ(Dokument().aKatalogNr, kSecondCatalogue);
        const std::string shown = window().pTSPositionen->pLPKatalog->text().toStdString();
        EXPECT_NE(shown.find("Gipserarbeiten"), std::string::npos) << shown;
    } else if (step == "changeOffer") {
        // Both users change a document at the same time: A the demo offer, B the invoice.
        testenv::writeFile(flags / ("ready-" + user_), "1");
        ASSERT_TRUE(waitFor(flags / "ready-A") && waitFor(flags / "ready-B"));
        if (user_ == "A") {
            openDocument("Seeweg 12", "OF-001");
            typeQuantity(2, "300");
            showTotals();
        } else {
            openDocument(kProject, kInvoice);
            typeQuantity(1, "70");
            showTotals();
        }
        testenv::writeFile(flags / ("done-" + user_), "1");
        ASSERT_TRUE(waitFor(flags / "done-A") && waitFor(flags / "done-B"));
    } else {
        FAIL() << "no step " << step;
    }
    closeWindow();
}

// The parent: two users, one cloud drive.
class CloudWalk : public ::testing::Test {
protected:
    void SetUp() override {
        world_ = testenv::freshDir("cloud");
        shared_ = world_ / "cloud-drive";
        flags_ = world_ / "flags";
        fs::create_directories(flags_);
        // Each user's inbox, as the set-up program leaves them.
        for (const char* u : {"A", "B"}) fs::create_directories(shared_ / "pOrvelSynch" / u / "Muster");
    }

    // What a step is told beyond its name: CLOUD_EXPECT, CLOUD_DOC, CLOUD_ROW, CLOUD_QUANTITY.
    using Told = std::vector<std::pair<const char*, std::string>>;

    QProcess* launch(const std::string& user, const std::string& step, const Told& told = {}) {
        auto* p = new QProcess;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("CLOUD_USER", QString::fromStdString(user));
        e.insert("CLOUD_HOME", QString::fromStdString((world_ / user).string()));
        e.insert("CLOUD_STEP", QString::fromStdString(step));
        e.insert("CLOUD_DRIVE", QString::fromStdString(shared_.string()));
        e.insert("CLOUD_SIGNALS", QString::fromStdString(flags_.string()));
        for (const auto& [name, value] : told) e.insert(name, QString::fromStdString(value));
        // the peer runs its one step whole, not a share of it as this program's ctest shard does
        e.remove("GTEST_TOTAL_SHARDS");
        e.remove("GTEST_SHARD_INDEX");
        p->setProcessEnvironment(e);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start("/proc/self/exe", {"--gtest_filter=CloudPeer.DISABLED_Step", "--gtest_also_run_disabled_tests"});
        p->waitForStarted();
        return p;
    }
    // Waits for a step's end: "" when it passed, else what it printed.
    static std::string finish(QProcess* p, const std::string& what) {
        const bool ended = p->waitForFinished(120000);
        const std::string out = p->readAll().toStdString();
        const bool ok = ended && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
        delete p;
        return ok ? std::string() : what + (ended ? " failed:\n" : " did not end:\n") + out;
    }
    std::string step(const std::string& user, const std::string& step, const Told& told = {}) {
        return finish(launch(user, step, told), user + " " + step);
    }
    // The step is killed once it says it stored: "" then, else what it printed.
    std::string killedOnceStored(const std::string& user, const std::string& name, const Told& told) {
        fs::remove(flags_ / "stored");
        QProcess* dying = launch(user, name, told);
        for (int i = 0; i < 1200 && !fs::exists(flags_ / "stored") && dying->state() != QProcess::NotRunning; ++i)
            QTest::qWait(50);
        if (!fs::exists(flags_ / "stored")) return finish(dying, user + " " + name);
        dying->kill();
        dying->waitForFinished();
        delete dying;
        return "";
    }
    // The user sees the amount in the browser and the quantity of the row in the opened document;
    // doc "" is the new invoice.
    std::string see(const std::string& user, const std::string& doc, double total, int row, double quantity) {
        return step(user, "see", {{"CLOUD_DOC", doc}, {"CLOUD_EXPECT", amount(total)},
                                  {"CLOUD_ROW", std::to_string(row)}, {"CLOUD_QUANTITY", amount(quantity)}});
    }

    // The change files waiting in the user's inbox on the drive.
    std::set<fs::path> changeFiles(const std::string& user) const {
        std::set<fs::path> files;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(shared_ / "pOrvelSynch" / user / "Muster", ec))
            if (e.is_regular_file()) files.insert(e.path());
        return files;
    }
    // The document index columns the changes of a change file set, their conditions not counted.
    static std::set<std::string> columnsSet(const std::string& changes) {
        std::set<std::string> columns;
        for (size_t at = changes.find("DK_"); at != std::string::npos; at = changes.find("DK_", at + 3)) {
            size_t end = at;
            while (end < changes.size() && (std::isalnum(static_cast<unsigned char>(changes[end])) || changes[end] == '_')) ++end;
            const std::string column = changes.substr(at, end - at);
            if (column != "DK_ALIASDOKU" && column != "DK_GRUPPE") columns.insert(column);
        }
        return columns;
    }

    fs::path world_, shared_, flags_;
};

// 50 m2 at 30.00 = 1'500.00, with 8.1 % VAT 1'621.50; 60 m2 1'945.80; 70 m2 2'270.10. The demo
// offer with 300 in place of 320 m2 on its first position (grid row 2): 19'328.30.
TEST_F(CloudWalk, TwoUsersShareProjectsDocumentsAndChangesAndAreWarnedOfAnOpenDocument) {
    ASSERT_EQ(step("A", "create"), "");
    ASSERT_EQ(see("B", "", 1621.50, 1, 50), "");
    ASSERT_EQ(step("B", "changeInvoice"), "");
    ASSERT_EQ(see("A", "", 1945.80, 1, 60), "");

    QProcess* holder = launch("A", "hold");
    for (int i = 0; i < 1200 && !fs::exists(flags_ / "held") && holder->state() != QProcess::NotRunning; ++i)
        QTest::qWait(50);
    EXPECT_EQ(step("B", "warned"), "");
    testenv::writeFile(flags_ / "release", "1");
    ASSERT_EQ(finish(holder, "A hold"), "");

    // Both at once on different documents; then each sees the other's change and keeps the own.
    QProcess* a = launch("A", "changeOffer");
    QProcess* b = launch("B", "changeOffer");
    EXPECT_EQ(finish(a, "A changeOffer"), "");
    EXPECT_EQ(finish(b, "B changeOffer"), "");
    EXPECT_EQ(see("A", "", 2270.10, 1, 70), "");
    EXPECT_EQ(see("B", "OF-001", 19328.30, 2, 300), "");
    EXPECT_EQ(see("A", "OF-001", 19328.30, 2, 300), "");
    EXPECT_EQ(see("B", "", 2270.10, 1, 70), "");
}

// A reference left in the invoice's header before "Ordner" is in the copy on the cloud drive: the
// other workstation opens the invoice with it.
TEST_F(CloudWalk, AHeaderEditLeftOpenBeforeOrdnerReachesTheOtherWorkstation) {
    ASSERT_EQ(step("A", "create"), "");
    ASSERT_EQ(step("A", "editHeader", {{"CLOUD_TEXT", "Best 4711"}}), "");
    EXPECT_EQ(step("B", "seeHeader", {{"CLOUD_TEXT", "Best 4711"}}), "");
}

// A types 77 into the invoice's first position and takes it with Enter; the workstation is killed
// before it leaves the document. Started again, A opens the invoice with 77 and is told that it was
// sent now; B sees it after A's next leave. 77 m2 at 30.00 with VAT, rounded: 2'497.10.
TEST_F(CloudWalk, AWorkstationKilledAfterAStoreOpensTheDocumentWithItAndTellsItWasSent) {
    ASSERT_EQ(step("A", "create"), "");
    ASSERT_EQ(killedOnceStored("A", "storeAndDie", {{"CLOUD_QUANTITY", "77"}}), "");
    EXPECT_EQ(step("A", "reopen", {{"CLOUD_QUANTITY", "77"}}), "");
    EXPECT_EQ(see("B", "", 2497.10, 1, 77), "");
}

// A working copy emptied, cut to ten bytes or overwritten with garbage behind the program's back,
// then left, or the workstation killed with it: nothing of it reaches the drive. The leave tells
// it; the next opening tells where the damaged copy was put and opens the drive's version (50 m2).
TEST_F(CloudWalk, ADamagedWorkingCopyNeverReachesTheDriveAndTheNextOpeningTakesTheDrivesVersion) {
    ASSERT_EQ(step("A", "create"), "");
    fs::path onDrive;
    for (const auto& e : fs::recursive_directory_iterator(shared_))
        if (e.path().filename() == "DokWerte.3db" && e.path().parent_path().parent_path().filename() == kProject)
            onDrive = e.path();
    ASSERT_FALSE(onDrive.empty());
    for (const char* bad : {"empty", "ten", "garbage"}) {
        const std::string drive = testenv::readFile(onDrive);
        const std::set<fs::path> inbox = changeFiles("B");
        EXPECT_EQ(step("A", "damageAndLeave", {{"CLOUD_QUANTITY", "77"}, {"CLOUD_BAD", bad}}), "") << bad;
        EXPECT_TRUE(testenv::readFile(onDrive) == drive) << bad << ": the drive's database changed";
        // The other workstation hears of the opening and the leave, the in-use mark, and of nothing
        // the leave would have stored: no amount, no status.
        for (const fs::path& file : changeFiles("B"))
            if (!inbox.count(file)) EXPECT_EQ(columnsSet(testenv::readFile(file)), std::set<std::string>{"DK_INUSEFROM"}) << bad;
        EXPECT_EQ(step("A", "seeTold", {{"CLOUD_TOLD", "T_98606"}, {"CLOUD_QUANTITY", "50"}}), "") << bad;
        EXPECT_EQ(quantitiesIn(onDrive.parent_path()), std::vector<double>{50}) << bad;

        ASSERT_EQ(killedOnceStored("A", "damageAndDie", {{"CLOUD_QUANTITY", "78"}, {"CLOUD_BAD", bad}}), "") << bad;
        EXPECT_EQ(step("A", "seeTold", {{"CLOUD_TOLD", "T_98606"}, {"CLOUD_QUANTITY", "50"}}), "") << bad;
        EXPECT_EQ(quantitiesIn(onDrive.parent_path()), std::vector<double>{50}) << bad;
    }
    // The drive's own copy damaged (by its client, say): the opening tells it and opens nothing, and
    // neither the drive nor the other workstation receives anything of it.
    const std::string whole = testenv::readFile(onDrive), garbage(65536, 'x');
    testenv::writeFile(onDrive, garbage);
    const std::set<fs::path> inbox = changeFiles("B");
    EXPECT_EQ(step("A", "openDamaged"), "");
    EXPECT_TRUE(testenv::readFile(onDrive) == garbage) << "the drive's database changed";
    for (const fs::path& file : changeFiles("B"))
        if (!inbox.count(file)) EXPECT_EQ(columnsSet(testenv::readFile(file)), std::set<std::string>{"DK_INUSEFROM"});
    testenv::writeFile(onDrive, whole);
    EXPECT_EQ(see("B", "", 1621.50, 1, 50), "");
}

// A and B have the invoice open at once: A types 80 and leaves first, B types 90 and leaves last.
// B's version is in force and A's set aside; B is told at its leave, A at its next opening, with
// the folder that holds its 80. B's next opening tells nothing. 90 m2 with VAT: 2'918.70.
TEST_F(CloudWalk, WhenBothChangeTheDocumentTheFirstToLeaveIsToldAtItsNextOpening) {
    ASSERT_EQ(step("A", "create"), "");
    QProcess* a = launch("A", "changeAndLeaveFirst", {{"CLOUD_QUANTITY", "80"}});
    for (int i = 0; i < 1200 && !fs::exists(flags_ / "held-A") && a->state() != QProcess::NotRunning; ++i) QTest::qWait(50);
    QProcess* b = launch("B", "openAnywayAndLeaveLast", {{"CLOUD_QUANTITY", "90"}});
    for (int i = 0; i < 1200 && !fs::exists(flags_ / "held-B") && b->state() != QProcess::NotRunning; ++i) QTest::qWait(50);
    testenv::writeFile(flags_ / "release-A", "1");
    EXPECT_EQ(finish(a, "A changeAndLeaveFirst"), "");
    testenv::writeFile(flags_ / "release-B", "1");
    EXPECT_EQ(finish(b, "B openAnywayAndLeaveLast"), "");
    EXPECT_EQ(step("A", "seeTold", {{"CLOUD_TOLD", "T_98610"}, {"CLOUD_ASIDE", "80"}, {"CLOUD_QUANTITY", "90"}}), "");
    EXPECT_EQ(step("A", "seeTold", {{"CLOUD_QUANTITY", "90"}}), "") << "told twice";
    EXPECT_EQ(step("B", "seeTold", {{"CLOUD_QUANTITY", "90"}}), "");
    EXPECT_EQ(see("B", "", 2918.70, 1, 90), "");
}

// A is killed with 77 stored but not sent; B opens the invoice, types 60 and leaves; A starts
// again. B's 60 stays in force; A's 77 is set aside and A is told so at once, with the folder. B
// is never told. 60 m2 with VAT: 1'945.80.
TEST_F(CloudWalk, UnsentWorkOfAKilledWorkstationGivesWayToTheVersionLeftSinceAndIsTold) {
    ASSERT_EQ(step("A", "create"), "");
    ASSERT_EQ(killedOnceStored("A", "storeAndDie", {{"CLOUD_QUANTITY", "77"}}), "");
    // A's mark is still on the invoice: B is warned and opens it all the same.
    ASSERT_EQ(step("B", "openAnyway", {{"CLOUD_QUANTITY", "60"}}), "");
    EXPECT_EQ(step("A", "seeTold", {{"CLOUD_TOLD", "T_98611"}, {"CLOUD_ASIDE", "77"}, {"CLOUD_QUANTITY", "60"}}), "");
    EXPECT_EQ(step("B", "seeTold", {{"CLOUD_QUANTITY", "60"}}), "");
    EXPECT_EQ(see("A", "", 1945.80, 1, 60), "");
}

// A makes a time-and-material document with the tenant's second catalogue, a trade association's,
// and leaves it; B opens it with that catalogue, not the main one.
TEST_F(CloudWalk, ATimeAndMaterialDocumentReachesTheOtherWorkstationWithItsOwnCatalogue) {
    ASSERT_EQ(step("A", "create"), "");
    // The second catalogue, as the catalogue manager leaves it in the shared data.
    ASSERT_EQ(step("A", "addCatalogue"), "");
    ASSERT_EQ(step("A", "regieWithCatalogue"), "");
    EXPECT_EQ(step("B", "seeCatalogue"), "");
}

// A has the invoice open; B, warned, opens and changes it all the same and leaves it. The mark
// stays A's, so B is warned again; A's later close keeps B's version beside the document, and B is
// told so at its next opening. 80 m2 at 30.00 with VAT: 2'594.40.
TEST_F(CloudWalk, AUserWhoOpensADocumentInSpiteOfTheWarningLeavesTheMarkAndNoVersionIsLost) {
    ASSERT_EQ(step("A", "create"), "");
    QProcess* holder = launch("A", "holdAndChange", {{"CLOUD_QUANTITY", "80"}});
    for (int i = 0; i < 1200 && !fs::exists(flags_ / "held") && holder->state() != QProcess::NotRunning; ++i)
        QTest::qWait(50);
    EXPECT_EQ(step("B", "openAnyway", {{"CLOUD_QUANTITY", "90"}}), "");
    EXPECT_EQ(step("B", "warned"), "") << "B's close cleared A's mark";
    testenv::writeFile(flags_ / "release", "1");
    ASSERT_EQ(finish(holder, "A holdAndChange"), "");

    // The project's folder on the drive: the invoice with A's change, and B's version beside it.
    std::vector<fs::path> folders;
    for (const auto& e : fs::recursive_directory_iterator(shared_))
        if (e.is_regular_file() && e.path().filename() == "DokWerte.3db" &&
            e.path().parent_path().parent_path().filename() == kProject)
            folders.push_back(e.path().parent_path());
    std::sort(folders.begin(), folders.end());
    ASSERT_EQ(folders.size(), 2u) << "B's version was not kept";
    EXPECT_EQ(quantitiesIn(folders[0]), std::vector<double>{80});
    EXPECT_EQ(quantitiesIn(folders[1]), std::vector<double>{90});
    // B, whose 90 was set aside, hears of it at its next opening, with the folder.
    EXPECT_EQ(step("B", "seeTold", {{"CLOUD_TOLD", "T_98610"}, {"CLOUD_ASIDE", "90"}, {"CLOUD_QUANTITY", "80"}}), "");
    EXPECT_EQ(see("B", "", 2594.40, 1, 80), "");
}

}  // namespace
}  // namespace acceptance
