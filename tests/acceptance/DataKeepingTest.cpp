// What the user's data must survive: a full restore followed by the program's end keeps the
// restored files as they came out of the archive.
#include "Acceptance.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "documents/TpFrmProjekt.h"
#include "editor/TpTSBasisdaten.h"
#include "exchange/BackupFrame.h"
#include "exchange/DocumentArchives.h"
#include "foundation/JoxPfade.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/os/Paths.h"
#include "platform/widgets/StringGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace acceptance {
namespace {

class DataKeeping : public Walk {
protected:
    // Opens the demo offer from "Ordner" as the user does.
    void openOffer(TpMainfrm& w) {
        whenModal([&](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            widgets::StringGrid* docs = browser->pAdvSGDoku;
            for (int r = 1; r < docs->rowCount(); ++r)
                if (docs->cell(1, r) == "OF-001" || docs->cell(2, r) == "OF-001") {
                    doubleClickCell(docs, 1, r);
                    return;
                }
            ADD_FAILURE() << "no OF-001";
        });
        click(w.pTBOrdner);
        settle();
    }
    // A message window's button: the left one (yes) or the right one (no); a notice's only button.
    static void answer(QWidget* m, bool left) {
        auto* l = child<QPushButton>(m, "pBlinks");
        auto* r = child<QPushButton>(m, "pBrechts");
        QPushButton* b = left ? l : r;
        if (!b || !b->isVisible()) b = (l && l->isVisible()) ? l : r;
        ASSERT_NE(b, nullptr) << m->metaObject()->className();
        QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
    }
    static int indexStatus(const std::string& alias) {
        int status = -1;
        if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "") && TpSQLitefrm::SelectRecord("DK_ALIASDOKU", alias, "JoxTable") &&
            !TpSQLitefrm::dataSet().eof())
            status = static_cast<int>(TpSQLitefrm::dataSet().fieldByName("DK_STATUS").asInteger());
        TpSQLitefrm::CloseDataBase();
        return status;
    }
};

TEST_F(DataKeeping, TheEndAfterAFullRestoreSavesNothingOverTheRestoredFiles) {
    TpMainfrm& w = start();
    const std::filesystem::path archive = std::filesystem::path(dataFolder()).parent_path() / "voll.zip";
    ASSERT_EQ(docarchive::BackupFull(os::toWindowsPath(archive), JoxPfade().DataPath(), "", "").status,
              backuparchives::Status::Done);
    openOffer(w);
    expectModalsAnswered();
    ASSERT_EQ(Dokument().aKBezDoku, "OF-001");
    const std::string alias = Dokument().aAliasDoku;
    const int archived = indexStatus(alias);
    ASSERT_GE(archived, 0);

    // The user changes the offer's status: the header and the index take it at once.
    w.pPCDokument->setCurrentWidget(w.pTSBasisdaten);
    QComboBox* status = w.pTSBasisdaten->pCBStatus;
    ASSERT_GT(status->count(), 1);
    status->setFocus();
    key(status, status->currentIndex() + 1 < status->count() ? Qt::Key_Down : Qt::Key_Up);
    settle();
    const int changed = status->currentIndex();
    ASSERT_NE(changed, archived);

    // The full restore from the menu: the archive, yes to the restore, no to the settings, the
    // notice; then the program asks for its restart and ends.
    whenModal([&](QWidget* m) {
        auto* restore = qobject_cast<TpFrmBackupFrame*>(m);
        ASSERT_NE(restore, nullptr) << m->metaObject()->className();
        restore->pEPath->setText(QString::fromStdString(os::toWindowsPath(archive)));
        QMetaObject::invokeMethod(restore->pBBok, "click", Qt::QueuedConnection);
    });
    whenModal([](QWidget* m) { answer(m, true); });   // restore over the data folder
    whenModal([](QWidget* m) { answer(m, false); });  // keep the settings file
    whenModal([](QWidget* m) { answer(m, true); });   // restored
    whenModal([](QWidget* m) { QMetaObject::invokeMethod(m, "accept", Qt::QueuedConnection); });  // start again
    QAction* item = w.findChild<QAction*>("pMMeunEinlesenVollsicherung");
    ASSERT_NE(item, nullptr);
    item->trigger();
    settle();
    // The close timer ends the program.
    waitUntil([&w] { return w.Ended() || !w.isVisible(); });
    expectModalsAnswered();
    EXPECT_TRUE(w.Ended() || !w.isVisible());
    EXPECT_EQ(indexStatus(alias), archived);
}

}  // namespace
}  // namespace acceptance
