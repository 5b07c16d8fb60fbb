// What writers killed midway leave on the backup medium and in the shared address folder: their
// hidden partial files, whatever the name of what they wrote. The next start and the next backup into
// that folder sweep them, once their writers are gone and they were not written for two minutes.
#include "Acceptance.h"

#include "ChildSignals.h"
#include "TestEnv.h"
#include "exchange/BackupArchives.h"
#include "exchange/BackupFrame.h"
#include "exchange/DocumentArchives.h"
#include "foundation/IniMandant.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "settings/Voreinst2Rows.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <ctime>
#include <functional>
#include <random>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

class KilledWritersWalk : public Walk {
protected:
    // The hidden files of a folder: what writers leave beside the files they write.
    static std::set<std::string> hidden(const fs::path& folder) {
        std::set<std::string> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder, ec))
            if (e.path().filename().string()[0] == '.') names.insert(e.path().filename().string());
        return names;
    }

    // Runs `work` in a child process and kills it as soon as the folder holds a hidden file that
    // `writing` accepts; true when the kill came before `finished` was written.
    static bool killedWhileWriting(const std::function<void()>& work, const fs::path& folder,
                                   const std::function<bool(const std::string&)>& writing, const fs::path& finished) {
        testenv::ChildProcess child([&](testenv::Signals&) {
            work();
            ::pause();
        });
        if (!child.started()) return false;
        bool seen = false;
        std::error_code ec;
        for (int i = 0; i < 60000 && !seen && !fs::exists(finished, ec); ++i) {
            for (const std::string& name : hidden(folder)) seen = seen || writing(name);
            if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        child.kill();
        return seen && !fs::exists(finished, ec);
    }

    static bool endsWith(const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }
};

TEST_F(KilledWritersWalk, LeftoversOfKilledBackupsAndAddressCopiesAreSweptByTheNextStartAndBackup) {
    // An address file large enough to be caught while it is written.
    {
        db::Connection c;
        ASSERT_TRUE(c.open(dataFolder() / "Stammdaten" / "Adressen.3db", db::OpenMode::CreateIfMissing)) << c.lastError();
        ASSERT_TRUE(c.exec("CREATE TABLE Ballast (N INTEGER PRIMARY KEY, T TEXT)"));
        db::Transaction t(c);
        db::Query insert(c, "INSERT INTO Ballast (N, T) VALUES (:N, :T)");
        std::mt19937 letters(7);
        std::string text(200, ' ');
        for (int i = 0; i < 80000; ++i) {
            for (char& ch : text) ch = static_cast<char>('a' + letters() % 26);
            ASSERT_TRUE(insert.setParam("N", i).setParam("T", text).exec());
        }
        ASSERT_TRUE(t.commit());
    }
    db::closeIdleConnections();
    const std::string medium = "d:\\Sicherung";
    const fs::path backups = os::toHostPath(medium);
    fs::create_directories(backups);
    const fs::path shared = os::toHostPath(JoxPfade().TenantRoot());
    const std::string tenant = IniMandant().ActiveTenant();
    ASSERT_FALSE(tenant.empty());
    std::tm when{};
    when.tm_year = 126;
    when.tm_mon = 2;
    when.tm_mday = 11;
    int stamp = 0;
    const auto next = [&] {
        when.tm_min = ++stamp;
        return when;
    };

    // Full backups killed while the archive is written and while its ZIP64 records are, and an
    // address backup killed while it is written: each under a name of its own time.
    struct Kill {
        const char* what;
        std::function<std::string()> archive;
        std::function<bool(const std::string&)> writing;
        bool full;
    } kills[] = {
        {"full backup", [&] { return docarchive::ProposeFullBackup(medium, tenant, next()); },
         [](const std::string& n) { return n.rfind(".RududFull_", 0) == 0 && !endsWith(n, ".z64~"); }, true},
        {"full backup's ZIP64 records", [&] { return docarchive::ProposeFullBackup(medium, tenant, next()); },
         [](const std::string& n) { return n.rfind(".RududFull_", 0) == 0 && endsWith(n, ".z64~"); }, true},
        {"address backup", [&] { return backuparchives::DefaultAddressBackupPath(medium, next()); },
         [](const std::string& n) { return n.rfind(".sic_Adressen_", 0) == 0; }, false},
    };
    for (const Kill& k : kills) {
        bool caught = false;
        for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
            const std::string archive = k.archive();
            caught = killedWhileWriting(
                [&] {
                    if (k.full)
                        docarchive::BackupFull(archive, JoxPfade().DataPath(), "", "");
                    else
                        backuparchives::BackupAddresses(archive, JoxPfade().DataPath());
                },
                backups, k.writing, os::toHostPath(archive));
        }
        ASSERT_TRUE(caught) << "no " << k.what << " was caught while it wrote";
    }
    // The first copy of the address file into the shared folder, killed while its snapshot is
    // written (its journal beside it).
    bool caught = false;
    for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
        fs::remove(shared / "Adressen.3db");
        caught = killedWhileWriting(
            [] {
                voreinst2::RowRef row;
                row.tab = 8;
                row.section = "Allgemein";
                row.key = "EinAdrStamm";
                row.kind = voreinst2::kCheck;
                voreinst2::StoreCheck(row, true);
            },
            shared, [](const std::string& n) { return n.rfind(".Adressen.3db.tmp~", 0) == 0 && endsWith(n, "-journal"); },
            shared / "Adressen.3db");
    }
    ASSERT_TRUE(caught) << "no first copy of the address file was caught while it wrote";
    const std::set<std::string> leftOnMedium = hidden(backups), leftShared = hidden(shared);
    ASSERT_GE(leftOnMedium.size(), 3u);
    ASSERT_GE(leftShared.size(), 2u);

    // The next start, once the leftovers have not been written for longer than a writer on another
    // machine would leave its file untouched.
    for (const fs::path& folder : {backups, shared})
        for (const auto& e : fs::directory_iterator(folder))
            fs::last_write_time(e.path(), fs::last_write_time(e.path()) - std::chrono::minutes(3));
    TpMainfrm& w = start();
    EXPECT_EQ(hidden(shared), std::set<std::string>{}) << "left in the shared folder";
    EXPECT_EQ(JoxAppData().ReadInteger("Allgemein", "EinAdrStamm", 0), 0);

    // The next full backup into the medium's folder, from the menu.
    const std::string archive = medium + "\\RududFull_danach.zip";
    whenModal([&](QWidget* m) {
        auto* backup = qobject_cast<TpFrmBackupFrame*>(m);
        ASSERT_NE(backup, nullptr) << m->metaObject()->className();
        QTimer::singleShot(0, backup, [backup, archive] {
            backup->pEPath->setFocus();
            key(backup->pEPath, Qt::Key_A, Qt::ControlModifier);
            type(backup->pEPath, archive);
            click(backup->pBBok);
        });
    });
    whenModal([](QWidget* m) { QMetaObject::invokeMethod(m, "accept", Qt::QueuedConnection); });  // written
    QAction* item = w.findChild<QAction*>("pMMenuSicherungVollsicherung");
    ASSERT_NE(item, nullptr);
    item->trigger();
    settle();
    expectModalsAnswered();
    EXPECT_TRUE(fs::exists(os::toHostPath(archive)));
    EXPECT_EQ(hidden(backups), std::set<std::string>{}) << "left on the backup medium";
}

}  // namespace
}  // namespace acceptance
