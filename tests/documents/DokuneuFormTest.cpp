// The new-document and copy dialogs as windows: activation, the numbering buttons, cancel, OK and
// the project picker's effect on the copy's target.
#include "DocumentDialogTenant.h"
#include "documents/OpenDocument.h"

#include "documents/DokuCopy.h"
#include "documents/Dokukopieren.h"
#include "documents/Dokuneu.h"
#include "documents/GrpSuchen.h"
#include "platform/widgets/StringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// Answers the project picker once it shows (from inside its modal loop).
void OnPicker(std::function<void(TpFrmGrpSuchen&)> f) {
    // The timer fires once an event loop runs, which here is the picker's own modal loop. It
    // therefore has to be armed before the click that opens the picker, because that click does
    // not return until the picker closes.
    QTimer::singleShot(0, [f] {
        // Looks up to 200 times with 10 ms between, so it waits about two seconds before it
        // reports a failure.
        for (int i = 0; i < 200; ++i) {
            // The cast gives null when no modal window is open or when it is of another type, and
            // the loop then tries again.
            if (auto* p = qobject_cast<TpFrmGrpSuchen*>(QApplication::activeModalWidget())) {
                f(*p);
                return;
            }
            QTest::qWait(10);
        }
        ADD_FAILURE() << "no project picker";
    });
}

// Fixture whose document counter stands at 000123, so the next proposal is 000124 and has six
// digits.
class DocumentForms : public DocumentDialogTenant {
protected:
    void SetUp() override {
        DocumentDialogTenant::SetUp();
        testenv::writeFile(data / "Rudud2.ini", "[globalDokument]\r\nDokNr=000123\r\n");
    }
};

TEST_F(DocumentForms, NewDocumentModesProposeWithoutRecordingAndCancelKeepsTheCounter) {
    // The constructor argument becomes the alias of the open project, before the window is shown.
    TpFrmDokuNeu dlg(nullptr, "777");
    EXPECT_EQ(Dokument().aAliasOrdner, "777");
    dlg.show();
    EXPECT_TRUE(dlg.Activated());
    EXPECT_EQ(dlg.ChosenMode(), dokuneu::NumberMode::None);
    // Outside time-and-material mode the catalogue label stays hidden.
    EXPECT_TRUE(dlg.pLPKatalogRegie->isHidden());
    // The second click must propose 000124 again and not 000125, because a proposal does not move
    // the counter.
    for (int i = 0; i < 2; ++i) {
        dlg.pBBabsolut->click();
        EXPECT_EQ(dlg.pEKBez->text(), "000124");
    }
    EXPECT_EQ(dlg.ChosenMode(), dokuneu::NumberMode::Absolut);
    // The italic font marks the button of the chosen mode; choosing another mode takes it away.
    EXPECT_TRUE(dlg.pBBabsolut->font().italic());
    dlg.pBBintern->click();
    EXPECT_EQ(dlg.ChosenMode(), dokuneu::NumberMode::Intern);
    EXPECT_FALSE(dlg.pBBabsolut->font().italic());
    // The plus button raises the internal number and keeps its six digits.
    dlg.pSBPlus->click();
    EXPECT_EQ(dlg.pEKBez->text(), "000002");
    // Coming back to the dialog does not repeat the activation: the chosen mode stays.
    dlg.hide();
    dlg.show();
    EXPECT_EQ(dlg.ChosenMode(), dokuneu::NumberMode::Intern);
    dlg.pBBzurueck->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    // Only the internal proposal's digit count is laid down; the counter is as it was.
    EXPECT_EQ(rudud2(), "[globalDokument]\r\nDokNr=000123\r\nDokStellen=6\r\n");
}

TEST_F(DocumentForms, NewTimeAndMaterialDocumentShowsItsCatalogueAndOkCreates) {
    // The mode is set before the dialog is built, since the activation decides by it whether a
    // catalogue is looked up and shown.
    Dokument().RegieModus = true;
    // K-9 does not exist in the catalogue index, so the dialog falls back to K-1. The settings
    // file must still say K-9 afterwards: the fallback holds for this document and is not saved.
    settings("[Hauptkatalog]\r\nNr=K-9\r\n");
    exec(15, 15, {"INSERT INTO JoxTable (KT_KATNR, KT_KATNAME, KT_KATTYP) VALUES ('K-1', 'Maler', 1)"});
    TpFrmDokuNeu dlg(nullptr, "900");
    dlg.show();
    EXPECT_FALSE(dlg.pLPKatalogRegie->isHidden());
    EXPECT_EQ(dlg.pLPKatalogRegie->text(), "   Maler");
    EXPECT_EQ(Dokument().aKatalogNr, "K-1");
    EXPECT_EQ(testenv::readFile(appdata / "RududAppData_Firma.jox"), "[Hauptkatalog]\r\nNr=K-9\r\n");

    // A single blank is trimmed to an empty short name, so this OK creates nothing and the dialog
    // can be used again.
    dlg.pEKBez->setText(" ");
    dlg.pBBok->click();
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_TRUE(index().empty());
    // Fills in the proposal 000124. Only the successful OK below records it as the counter.
    dlg.pBBabsolut->click();
    dlg.pEBez->setText("Regiearbeit");
    dlg.pBBok->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(index().size(), 1u);
    EXPECT_EQ(index()[0].at("DK_KATALOG"), "K-1");
    EXPECT_NE(rudud2().find("DokNr=000124"), std::string::npos);
}

TEST_F(DocumentForms, CopyTargetFollowsAPickAndACancelledPickRestoresTheProject) {
    Dokument().aAliasDoku = "111";
    Dokument().aKBezDoku = "Q-1";
    Dokument().aBezDoku = "Quelle";
    TpFrmDokuKopieren dlg;
    // Showing the dialog takes the open project as the source folder and fills in the old names,
    // while the new short name starts empty.
    dlg.show();
    EXPECT_EQ(dlg.pPvKbez->text(), "Q-1");
    EXPECT_EQ(dlg.pEnBez->text(), "Quelle");
    EXPECT_EQ(dlg.pEnKbez->text(), "");
    EXPECT_EQ(Kopierordner().CopySourceFolder, "P-1");

    // The project picker as the user answers it: left by Back, then the second project chosen.
    exec(12, 12, {"INSERT INTO JoxTable (PR_KBEZ, PR_BEZ, PR_STATUS, PR_ALIASINT, PR_ORDNER) VALUES "
                  "('P-1', 'Projekt eins', 0, '900', ''), ('P-2', 'Projekt zwei', 0, '901', '')"});
    // Leaving the picker by Back must bring back both the short name and the alias of the project,
    // and the target with them.
    OnPicker([](TpFrmGrpSuchen& p) { p.pBBZurueck->click(); });
    dlg.pSpeedButton1->click();
    EXPECT_EQ(Dokument().aKBezOrdner, "P-1");
    EXPECT_EQ(Dokument().aAliasOrdner, "900");
    EXPECT_EQ(Kopierordner().CopyTargetFolder, "P-1");

    // The mode is chosen before the second pick, so the last check shows that changing the project
    // does not reset it.
    dlg.pBBfaktura->click();
    OnPicker([](TpFrmGrpSuchen& p) {
        // Starts at row 1 because row 0 is the header. If P-2 is missing, the row ends up equal to
        // the row count and the assertion stops before the click.
        int row = 1;
        while (row < p.pAdvSGOrdner1->rowCount() && p.pAdvSGOrdner1->cell(1, row) != "P-2") ++row;
        ASSERT_LT(row, p.pAdvSGOrdner1->rowCount());
        const QRect r = p.pAdvSGOrdner1->cellRect(1, row);
        // The cell rectangle is given in viewport coordinates, so the click goes to the viewport
        // and not to the grid itself.
        QTest::mouseClick(p.pAdvSGOrdner1->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseClick(p.pBBok, Qt::LeftButton);
    });
    dlg.pSpeedButton1->click();
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_EQ(Kopierordner().CopyTargetFolder, "P-2");
    EXPECT_EQ(dlg.pPnGruppe->text(), "Projekt zwei");
    // pPvGruppe keeps the source project while pPnGruppe shows the target: a pick moves the target
    // alone.
    EXPECT_EQ(dlg.pPvGruppe->text(), "Projekt eins");
    EXPECT_EQ(Kopierordner().CopySourceFolder, "P-1");
    EXPECT_EQ(dlg.ChosenMode(), dokuneu::NumberMode::Faktura);
}

}  // namespace
