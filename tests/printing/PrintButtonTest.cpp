// The main window's print button opens the print dialog with the open document in the print list.
#include "../mainwindow/CommandFixture.h"

#include "documents/OpenDocument.h"
#include "foundation/JoxAppData.h"
#include "mainwindow/Registrations.h"
#include "printing/DokDruckStatus.h"

#include <QTest>
#include <QToolButton>

namespace {

// Clicks the print button once per value of the "printseparat" setting and compares the name and
// height of the form that opens, and the print list filled from the open document's alias.
class PrintButton : public CommandFixture {};

TEST_F(PrintButton, OpensTheDocumentPrintDialogAtItsHeight) {
    RegisterSubsystems();
    w_->pPProjekt->show();
    Dokument().aAliasDoku = "D_0042";
    for (const auto& [separate, height] : {std::pair{"0", 604}, {"1", 706}}) {
        SCOPED_TRACE(separate);
        JoxAppData().WriteString("EZ", "printseparat", true, separate);
        // Emptied in each pass, so the count of 1 below covers this click alone.
        shown_.clear();
        QTest::mouseClick(w_->pTBFormular, Qt::LeftButton);
        ASSERT_EQ(shown_.size(), 1u);
        EXPECT_EQ(shown_[0].name, "pFrmPrnDoku1folge");
        EXPECT_EQ(shown_[0].size.height(), height);
        EXPECT_EQ(DruckListe(), std::vector<std::string>{"D_0042"});
    }
    Dokument().aAliasDoku.clear();
}

}  // namespace
