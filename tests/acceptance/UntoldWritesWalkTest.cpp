// Settings the program cannot store because their file was made read-only from outside: the user
// hears of it in the window they are in, once, and the file stays as it was.
#include "Acceptance.h"
#include "AcceptanceMenu.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundationui/TpMessagefrm.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/os/Paths.h"

#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool setImmutable(const fs::path& file, bool on) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

// A file made read-only as another program or the administrator makes it: the write permission
// taken away, and for root, whom permissions do not stop, the immutable attribute set. Undone at the end.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(fs::path file) : file_(std::move(file)), mode_(fs::status(file_).permissions()) {
        fs::permissions(file_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        holds_ = ::geteuid() != 0 || (immutable_ = setImmutable(file_, true));
    }
    ~ReadOnlyFile() {
        if (immutable_) setImmutable(file_, false);
        fs::permissions(file_, mode_, fs::perm_options::replace);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    bool holds() const { return holds_; }

private:
    fs::path file_;
    fs::perms mode_;
    bool immutable_ = false;
    bool holds_ = false;
};

class UntoldWritesWalk : public Walk {};

TEST_F(UntoldWritesWalk, ASettingThatCannotReachItsReadOnlyFileIsToldOnceWhereTheUserIs) {
    TpMainfrm& w = start();
    struct Case {
        const char* what;
        fs::path file;
        QAction* item;
        const char* dialog;  // the dialog the item opens, closed at once; none when null
    };
    const fs::path settingsFile = os::toHostPath(JoxAppData::FilePath());
    const fs::path placesFile = os::toHostPath(JoxPfade().AppDataPath(true) + "\\RududForm.jox");
    const Case cases[] = {
        // The menu's switch writes the settings file and tells nothing itself.
        {"the old VAT rate chosen in the menu", settingsFile, w.pMMenuVoreinstMwstSatzAlt, nullptr},
        // A dialog stores its place as it closes.
        {"the document counters closed", placesFile, w.pMMenuVoreinstDokuNr, "pFrmDokuNr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!fs::exists(c.file)) std::ofstream(c.file, std::ios::binary).flush();
        const std::string before = bytesOf(c.file);
        const ReadOnlyFile readOnly(c.file);
        if (!readOnly.holds()) GTEST_SKIP() << "no way to make a file read-only for root here";
        std::vector<std::string> told;
        const auto answer = [&](QWidget* m) {
            auto* box = qobject_cast<TpMessagefrm*>(m);
            ASSERT_NE(box, nullptr) << m->metaObject()->className();
            told.push_back(box->pMemo1->toPlainText().toStdString());
            QTimer::singleShot(0, box, [box] { click(box->pBrechts); });
        };
        if (c.dialog)
            whenModal([&c](QWidget* m) {
                EXPECT_EQ(m->objectName().toStdString(), c.dialog);
                QTimer::singleShot(0, m, [m] { QMetaObject::invokeMethod(m, "reject"); });
            });
        whenModal(answer);
        chooseMenuItem(w.menuBar(), c.item);
        wait(800);
        expectModalsAnswered();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].rfind(IniTexte::Text("T_IniNichtGeschrieben"), 0), 0u) << told[0];
        EXPECT_NE(told[0].find(c.file.filename().string()), std::string::npos) << told[0];
        EXPECT_EQ(bytesOf(c.file), before);
    }
}

}  // namespace
}  // namespace acceptance
