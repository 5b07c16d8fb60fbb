// The export folder of the positions grid for project names that no user can give an open document
// (the new-document and the project dialogs refuse them): the guard is tested narrow, on the
// positions tab over an open document of the fixture tenant. Every other behaviour of the grid is
// tested in the program's own window (tests/wiring/documents/Posi*WalkTest.cpp).
#include "QuestionAnswers.h"
#include "PosiTenant.h"

#include <QApplication>
#include <QFileDialog>
#include <QTest>

#include "documents/OpenDocument.h"
#include "positions/TpPosiGrid.h"
#include "positions/TpTSPositionen.h"

namespace {

class PosiGrid : public PosiTenant {};

TEST_F(PosiGrid, TheExportFolderIsTheProjectsFileSafeNameAndNeverLeavesTheArchive) {
    OpenDocument document;
    document.aAliasDoku = "Doc1";
    SetDokument(&document);
    TpTSPositionen tab(document);
    modal::Answers modals;
    const struct {
        const char* project;
        const char* folder;
    } cases[] = {{"..", "_"}, {".", "_"}, {"Bau/Nord", "Bau_Nord"}};
    const std::filesystem::path archive = std::filesystem::weakly_canonical(t.data / "Archiv");
    for (const auto& c : cases) {
        document.aKBezOrdner = c.project;
        std::string proposed;
        modal::whenDialog<QFileDialog>(modals, [&](QFileDialog* f) { proposed = f->directory().absolutePath().toStdString(); });
        tab.pLMDExcelExport->click();
        modals.expectAnswered();
        const std::filesystem::path folder = std::filesystem::weakly_canonical(proposed);
        EXPECT_EQ(folder, archive / c.folder) << c.project;
        EXPECT_EQ(folder.parent_path(), archive) << c.project;
    }
    SetDokument(nullptr);
}

// A tab closed while a quantity is being typed: the window closing the grid moves the focus away
// from the open editor after the tab's own handlers are gone.
TEST_F(PosiGrid, ATabClosedWithItsEditorOpenGoesQuietly) {
    OpenDocument document;
    document.aAliasDoku = "Doc1";
    SetDokument(&document);
    {
        TpTSPositionen tab(document);
        tab.resize(1200, 700);
        tab.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
        TpPosiGrid* pg = tab.findChild<TpPosiGrid*>();
        ASSERT_NE(pg, nullptr);
        pg->e.grid.setCell(posi::cMeh, 1, "m2");
        pg->Zeigen();
        widgets::GridOptions o = pg->g.options();
        o.editing = true;
        pg->g.setOptions(o);
        pg->g.setCurrentCell(posi::cMenge, 1);
        ASSERT_TRUE(pg->g.showEditor());
        QTest::keyClick(pg->g.editorWidget(), Qt::Key_4);
        QApplication::processEvents();
        EXPECT_TRUE(pg->g.isEditing());
    }
    QApplication::processEvents();
    SetDokument(nullptr);
}

}  // namespace
