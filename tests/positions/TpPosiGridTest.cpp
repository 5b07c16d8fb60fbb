// The export folder of the positions grid for project names that no user can give an open document
// (the new-document and the project dialogs refuse them): the guard is tested narrow, on the
// documents library's window over a fixture document. Every other behaviour of the grid is tested
// in the program's own window (tests/wiring/documents/Posi*WalkTest.cpp).
#include "HostWindow.h"
#include "QuestionAnswers.h"
#include "PosiTenant.h"

#include <QFileDialog>

#include <memory>

#include "positions/PosiAktiv.h"
#include "positions/TpPosiGrid.h"

namespace {

class PosiGrid : public PosiTenant {
protected:
    void SetUp() override {
        PosiTenant::SetUp();
        modal = std::make_unique<modal::Answers>();
        insert({.pkey = 1, .ketyp = "S", .text = "Vorarbeiten", .meh = "Std", .menge = 2, .preis = 80, .total = 160});
    }
    void TearDown() override {
        w.reset();
        modal->expectAnswered();
        modal.reset();
        PosiTenant::TearDown();
    }
    // Opens the document in the window as the project browser does.
    void open() {
        w = std::make_unique<HostWindow>();
        w->document.aKBezOrdner = "Proj";
        w->document.aAliasDoku = "Doc1";
        w->resize(1300, 700);
        w->pages->setCurrentWidget(w->positions);
        w->show();
        Posi_Dokument_laden();
        ASSERT_NE(AktivesPosiGrid(), nullptr);
    }

    std::unique_ptr<HostWindow> w;
    std::unique_ptr<modal::Answers> modal;
};

TEST_F(PosiGrid, TheExportFolderIsTheProjectsFileSafeNameAndNeverLeavesTheArchive) {
    open();
    const struct {
        const char* project;
        const char* folder;
    } cases[] = {{"..", "_"}, {".", "_"}, {"Bau/Nord", "Bau_Nord"}};
    for (const auto& c : cases) {
        w->document.aKBezOrdner = c.project;
        std::string proposed;
        modal::whenDialog<QFileDialog>(*modal,
                                       [&](QFileDialog* f) { proposed = f->directory().absolutePath().toStdString(); });
        w->positions->pLMDExcelExport->click();
        const std::filesystem::path archive = std::filesystem::weakly_canonical(t.data / "Archiv");
        const std::filesystem::path folder = std::filesystem::weakly_canonical(proposed);
        EXPECT_EQ(folder, archive / c.folder) << c.project;
        EXPECT_EQ(folder.parent_path(), archive) << c.project;
    }
}

}  // namespace
