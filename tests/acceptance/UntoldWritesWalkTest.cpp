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
#include "ReadOnlyFile.h"

#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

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

using testenv::ReadOnlyFile;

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
        settle();
        expectModalsAnswered();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].rfind(IniTexte::Text("T_IniNichtGeschrieben"), 0), 0u) << told[0];
        EXPECT_NE(told[0].find(c.file.filename().string()), std::string::npos) << told[0];
        EXPECT_EQ(bytesOf(c.file), before);
    }
}

}  // namespace
}  // namespace acceptance
