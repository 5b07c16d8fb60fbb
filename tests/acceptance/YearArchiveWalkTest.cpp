// The yearly archive run from the main menu while a document of that year is open.
#include "AcceptanceEditing.h"

#include "ModalAnswers.h"
#include "TestEnv.h"
#include "documents/OpenDocument.h"
#include "documents/TpFrmProjekt.h"
#include "editor/TpTSBasisdaten.h"
#include "exchange/DocumentForms.h"
#include "foundation/IniTexte.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "platform/widgets/StringGrid.h"
#include "platform/zip/Zip.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <filesystem>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

class YearArchiveWalk : public EditingWalk {};

// A reference typed into the open offer's header, the field still focused, then the yearly archive
// of the offer's year from the menu: the archive holds the reference; the offer leaves the window,
// and "Ordner" afterwards tells nothing and lists neither archived document.
TEST_F(YearArchiveWalk, TheOpenDocumentIsStoredFirstAndLeftWhenItIsArchived) {
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    const std::string alias = Dokument().aAliasDoku, project = Dokument().aKBezOrdner;
    showTab(w.pTSBasisdaten);
    QLineEdit* ref = w.pTSBasisdaten->pERef;
    click(ref);
    key(ref, Qt::Key_A, Qt::ControlModifier);
    type(ref, "Best 4711");

    // The dialog of the yearly archive: the year typed, the archive's name, OK, and its notice.
    const auto archiveYear = [&](const std::string& year, const fs::path& archive) {
        whenModal([&, year, archive](QWidget* m) {
            auto* d = qobject_cast<TpFrmSichernJahrgang*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            QLineEdit* typed = d->pCBoxJahr->lineEdit();
            ASSERT_NE(typed, nullptr);
            click(typed);
            typed->selectAll();
            type(typed, year);
            click(d->pEPath);
            type(d->pEPath, os::toWindowsPath(archive));
            whenModal([](QWidget* done) { QMetaObject::invokeMethod(done, "accept", Qt::QueuedConnection); });
            QTimer::singleShot(0, d, [d] { click(d->pBBok); });
        });
        w.pMMenuSicherungJahrgang->trigger();
        settle();
        expectModalsAnswered();
        ASSERT_FALSE(messages().empty());
        EXPECT_NE(messages().back().find(IniTexte::Text("T_2075")), std::string::npos) << messages().back();
    };
    const fs::path folder = testenv::freshDir("jahr");
    // A year without documents: the offer stays open, and so does the edit.
    archiveYear("2019", folder / "jahr2019.zip");
    EXPECT_FALSE(w.pPProjekt->isHidden());
    EXPECT_EQ(Dokument().aAliasDoku, alias);
    EXPECT_EQ(ref->text().toStdString(), "Best 4711");
    // The offer's year.
    const fs::path archive = folder / "jahr.zip";
    archiveYear(std::to_string(QDate::currentDate().year()), archive);

    // What was typed is in the archive.
    const fs::path unpacked = testenv::freshDir("unpacked");
    ASSERT_TRUE(ziparc::extractAll(archive, unpacked));
    db::Connection c;
    ASSERT_TRUE(c.open(unpacked / project / alias / "DokWerte.3db"));
    const db::DataSet b = c.select("SELECT REFE FROM JoxBasis WHERE PKEY = 'B01'");
    ASSERT_EQ(b.rows().size(), 1u);
    EXPECT_EQ(b.rows()[0][0].toString(), "Best 4711");
    c.close();

    // The offer is no longer open; "Ordner" tells nothing and lists no archived document.
    EXPECT_TRUE(w.pPProjekt->isHidden());
    const std::size_t before = messages().size();
    std::vector<std::string> listed;
    whenModal([&](QWidget* m) {
        auto* browser = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(browser, nullptr) << m->metaObject()->className();
        for (int r = 1; r < browser->pAdvSGDoku->rowCount(); ++r) listed.push_back(browser->pAdvSGDoku->cell(1, r));
        QTimer::singleShot(0, browser, [browser] { click(browser->pBBzurueck); });
    });
    click(w.pTBOrdner);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(messages().size(), before + 1) << messages().back();  // the browser alone
    for (const std::string& kbez : listed) {
        EXPECT_NE(kbez, "OF-001");
        EXPECT_NE(kbez, "RE-001");
    }
}

}  // namespace
}  // namespace acceptance
