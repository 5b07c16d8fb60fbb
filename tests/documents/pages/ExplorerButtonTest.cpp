// The project bar's Explorer button, clicked in the real main window with a document opened from
// the browser: it exports the positions grid into the project's archive folder.
#include "MainWindowPages.h"

#include "documents/OpenDocument.h"
#include "foundation/JoxAppData.h"
#include "platform/excel/Workbook.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <fstream>

namespace {

class ExplorerButton : public PageCommands {
protected:
    void SetUp() override {
        PageCommands::SetUp();
        run(30, 32,
            {"INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, MEH, MENGE, PREIS) VALUES "
             "(1, 0, '1', 'S', '', 'm2', 10, 20), (2, 0, '2', 'S', '', 'Std', 3, 85)"},
            "P-1", kAlias);
    }
    // Clicks the button; the save dialog is answered with `answer` (empty: cancelled).
    void click(TpMainfrm& w, const std::filesystem::path& answer) {
        modal->when([&](QWidget* d) {
            auto* f = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(f, nullptr) << d->metaObject()->className();
            proposedFolder = std::filesystem::path(f->directory().absolutePath().toStdString());
            proposedName = f->selectedFiles().isEmpty() ? "" : f->selectedFiles().first().toStdString();
            if (answer.empty()) {
                f->reject();
                return;
            }
            // The name typed into the dialog's name box and Enter, as the user saves.
            auto* name = f->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->selectAll();
            QTest::keyClicks(name, QString::fromStdString(answer.string()));
            QTest::keyClick(name, Qt::Key_Return);
        });
        ASSERT_TRUE(w.pBBExplorer->isVisible());
        QTest::mouseClick(w.pBBExplorer, Qt::LeftButton);
        modal->expectAnswered();
    }
    std::filesystem::path proposedFolder;
    std::string proposedName;
};

TEST_F(ExplorerButton, WritesThePositionsGridIntoTheFileChosenFromTheProjectsArchiveFolder) {
    auto w = window();
    openFromBrowser(*w);
    ASSERT_FALSE(w->pPProjekt->isHidden());
    const std::filesystem::path file = root / "Export.xls";
    click(*w, file);
    EXPECT_EQ(proposedFolder, data / "Archiv" / "P-1");
    EXPECT_EQ(std::filesystem::path(proposedName).filename(), "Positionen.xls");

    // An Excel 97-2003 workbook (a compound file), as the name says.
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    EXPECT_EQ(std::string(magic, 4), std::string("\xD0\xCF\x11\xE0", 4));
    excel::Workbook book;
    std::string error;
    ASSERT_TRUE(excel::readWorkbook(file, book, error)) << error;
    const excel::Sheet* sheet = book.find("RUDUD");
    ASSERT_NE(sheet, nullptr);
    // The title row first, then the two positions with their units, quantities and prices.
    EXPECT_FALSE(sheet->text(0, 1).empty());
    ASSERT_EQ(sheet->rows.size(), 3u);
    std::vector<std::vector<std::string>> found;
    for (std::size_t r = 1; r < sheet->rows.size(); ++r) {
        std::vector<std::string> texts;
        for (std::size_t c = 0; c < sheet->columnCount(); ++c) texts.push_back(sheet->text(r, c));
        found.push_back(texts);
    }
    const auto holds = [&](std::size_t row, std::initializer_list<const char*> values) {
        if (row >= found.size()) return false;
        for (const char* v : values)
            if (std::find(found[row].begin(), found[row].end(), v) == found[row].end()) return false;
        return true;
    };
    EXPECT_TRUE(holds(0, {"m2", "10", "20"}));
    EXPECT_TRUE(holds(1, {"Std", "3", "85"}));

    // Cancelled: nothing is written.
    std::filesystem::remove(file);
    click(*w, {});
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::is_empty(data / "Archiv" / "P-1"));

    // The archive root: the data folder without a setting; a folder already named Archiv (any
    // case) gets no second Archiv. Missing folders are made.
    const std::filesystem::path elsewhere = root / "Ablage", kept = root / "Sicher" / "ARCHIV";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::create_directories(kept);
    const struct {
        std::string setting;
        std::filesystem::path want;
    } cases[] = {
        {os::toWindowsPath(elsewhere), elsewhere / "Archiv" / "P-1"},
        {os::toWindowsPath(kept), kept / "P-1"},
        {"", data / "Archiv" / "P-1"},
    };
    for (const auto& c : cases) {
        JoxAppData().WriteString("Archiv", "Pfad", true, c.setting);
        click(*w, {});
        EXPECT_EQ(proposedFolder, c.want) << c.setting;
        EXPECT_TRUE(std::filesystem::is_directory(c.want)) << c.setting;
    }
}

// Regie mode as the project window switches it when it opens a document marked time-and-material
// in the index, and back for an ordinary one: the work-report bar turns red, the Excel button and
// the surcharge button trade places, the Explorer button stays.
TEST_F(ExplorerButton, RegieModeHidesTheExcelButtonAndColoursTheProjectBar) {
    JoxAppData().WriteBool("Regie", "aktiv", true, true);
    auto w = window();
    const struct {
        int on;
        bool regie;
        QColor bar;
    } cases[] = {{1, true, QColor(255, 128, 128)}, {0, false, QColor(104, 125, 176)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.on);
        run(14, 14, {"UPDATE JoxTable SET DK_REGIE = " + std::to_string(c.on)});
        openFromBrowser(*w);
        QApplication::processEvents();
        EXPECT_EQ(Dokument().RegieModus, c.regie);
        EXPECT_EQ(w->pTSPositionen->pLMDExcelExport->isHidden(), c.regie);
        EXPECT_EQ(w->pTSPositionen->pLMDSBZuschlag->isHidden(), !c.regie);
        EXPECT_EQ(w->pLRegiebetrieb->isVisible(), c.regie);
        EXPECT_TRUE(w->pBBExplorer->isVisible());
        EXPECT_EQ(w->pBBExplorer->property("ImageIndex").toInt(), c.regie ? 1 : 0);
        EXPECT_EQ(w->pPProjekt->palette().color(QPalette::Window), c.bar);
        EXPECT_EQ(w->pPCDokument->isTabVisible(w->pPCDokument->indexOf(w->pTSRapport)), c.regie);
    }
    EXPECT_FALSE(w->pTBDruckenRegie->isVisible());
}

}  // namespace
