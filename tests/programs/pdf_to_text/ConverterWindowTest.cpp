// The converter's windows offscreen: option tree, queue, run and menu enabling.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMessageBox>
#include <QTest>
#include <QTableWidget>
#include <filesystem>

#include "platform/os/Paths.h"
#include "platform/widgets/EditEnding.h"
#include "programs/pdf_to_text/CConvertPanel.h"
#include "programs/pdf_to_text/CMainFrame.h"
#include <QComboBox>
#include <QStandardItemModel>
#include <QTreeWidget>
#include "platform/pdf/PdfDocument.h"
#include "programs/pdf_to_text/CRightView.h"
#include "programs/pdf_to_text/LumvexControls.h"
#include "EditableWidgets.h"
#include "FakeOpener.h"
#include "ModalAnswers.h"
#include "ConverterPaths.h"
#include "TestEnv.h"

namespace fs = std::filesystem;

namespace {

// Row numbers count the group captions too, so row 1 is a caption and the first option is row 2.
// Each pair gives a row and its selected index; raw mode in row 11 is the one list that starts at
// 1. The view writes into o, so o is declared first and outlives it.
TEST(OptionTree, FirstStartShowsTheDefaults) {
    ConvertOptions o;
    CRightView view(o);
    const std::pair<int, int> lists[] = {{2, 0}, {5, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 1}, {12, 0}, {13, 0}, {14, 0}};
    for (const auto& [row, index] : lists) EXPECT_EQ(view.RowIndex(row), index) << row;
    EXPECT_EQ(view.RowText(3), "1");
    EXPECT_EQ(view.RowText(4), "1000");
    EXPECT_EQ(view.RowText(7), "");
    // The two page rows are locked while all pages are chosen, and row 9, the HTML head, while the
    // output is plain text.
    for (int row : {3, 4, 9}) EXPECT_TRUE(view.RowReadOnly(row)) << row;
    for (int row : {2, 5, 7, 8, 10, 14}) EXPECT_FALSE(view.RowReadOnly(row)) << row;
    EXPECT_EQ(view.RowCaption(1), "Output General Options");
    EXPECT_EQ(view.RowCaption(4), "End Page");
    EXPECT_EQ(view.RowChoices(14).size(), 18);
    // The space at the end belongs to the caption.
    EXPECT_EQ(view.RowChoices(14)[10], "ISO-8859-9 (Turkish) ");
}

TEST(OptionTree, OnlyEncodingsWithAMapCanBeChosen) {
    ConvertOptions o;
    CRightView view(o);
    QComboBox* combo = nullptr;
    // The box is recognised by its number of entries, so a second list with kEncodingCount entries
    // would make this choice ambiguous.
    for (QComboBox* c : view.findChildren<QComboBox*>())
        if (c->count() == kEncodingCount) combo = c;
    ASSERT_TRUE(combo);
    // Single entries can be disabled because the box uses a QStandardItemModel, the default of
    // QComboBox; with another model the cast gives null and the test stops here.
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    ASSERT_TRUE(model);
    // Which maps exist depends on the data installed, so the expectation comes from the PDF
    // library itself. The two checks after the loop pin one entry on each side.
    for (int i = 0; i < combo->count(); ++i)
        EXPECT_EQ(model->item(i)->isEnabled(), pdf::encodingAvailable(EngineEncodingName(i))) << i;
    EXPECT_TRUE(model->item(3)->isEnabled());  // ASCII
    EXPECT_FALSE(model->item(14)->isEnabled());  // KSX1001: no map in the language-support data
}

TEST(OptionTree, EditsGoIntoTheOptionsAndToggleReadOnlyRows) {
    ConvertOptions o;
    o.textEncoding = 5;
    o.pageBreaks = 1;
    o.endOfLine = 7;
    CRightView view(o);
    EXPECT_EQ(view.RowIndex(14), 5);
    EXPECT_EQ(view.RowIndex(13), 1);
    EXPECT_EQ(view.RowIndex(12), -1);  // out of range: nothing selected

    // Index 1 chooses a range of pages, which opens the two page rows for typing.
    view.SetRowIndex(2, 1);
    EXPECT_EQ(o.pageRange, 1);
    EXPECT_FALSE(view.RowReadOnly(3));
    // Typed numbers follow the rule of ProfileInt: digits count up to the first other character,
    // and text without digits gives 0 instead of keeping the 12 from before.
    view.SetRowText(3, "12abc");
    EXPECT_EQ(o.startPage, 12);
    view.SetRowText(3, "abc");
    EXPECT_EQ(o.startPage, 0);
    // HTML output opens row 9 and going back to plain text locks it again, so the lock has to
    // follow each change of row 8.
    view.SetRowIndex(8, 1);
    EXPECT_FALSE(view.RowReadOnly(9));
    view.SetRowIndex(8, 0);
    EXPECT_TRUE(view.RowReadOnly(9));
    view.SetRowIndex(12, 2);
    EXPECT_EQ(o.endOfLine, 2);
    EXPECT_EQ(view.OnOptionChanged(0), 1);
    EXPECT_EQ(view.OnOptionChanged(1), 0);

    // The summary's page count reaches the end page only while all pages are chosen.
    view.SetEndPage(12);
    EXPECT_EQ(view.RowText(4), "1000");
    view.SetRowIndex(2, 0);
    view.SetEndPage(12);
    EXPECT_EQ(view.RowText(4), "12");
    EXPECT_EQ(o.endPage, 1000);  // the run takes it from the tree
    // The copy starts with an end page of 1000, so the 12 can come only from the tree. A caller
    // that skips ReadOptionsFromTree would work with the old number.
    ConvertOptions read = o;
    view.ReadOptionsFromTree(read);
    EXPECT_EQ(read.endPage, 12);
}

// Members are destroyed in reverse order, so app, declared before frame, is still there when the
// window goes.
struct FrameFixture : ::testing::Test {
    fs::path dir = testenv::freshDir("frame");
    CConverterApp app;
    std::unique_ptr<CMainFrame> frame;
    std::vector<QString> messages;
    std::vector<std::pair<std::string, bool>> opened;
    modal::Answers modals;
    void SetUp() override {
        // This creates the user folder and writes the engine's configuration, so it has to come
        // before the window that is built on app.
        app.InitInstance(dir / "prog", win(dir / "appdata"));
        frame = std::make_unique<CMainFrame>(app);
        // The program's message boxes: their text kept, OK clicked.
        modals.whenEachDialog([this](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            // A fatal assertion leaves only this lambda, so an unexpected dialog is reported but
            // stays unanswered by it.
            ASSERT_NE(box, nullptr) << modal::shownText(d);
            messages.push_back(box->text());
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        // Opening a file or folder with the desktop's program stands outside the program.
        frame->Panel()->openHook = [this](const std::string& t, bool e) { opened.emplace_back(t, e); };
    }
    void TearDown() override { modals.expectAnswered(); }
    // The next box is the question: answered by the button given.
    void answerQuestion(QMessageBox::StandardButton button) {
        // The button is captured by value because the lambda runs later, when the question appears
        // and answerQuestion has long returned.
        modals.when([button](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            ASSERT_NE(box, nullptr) << modal::shownText(d);
            EXPECT_EQ(box->text().toStdString(), "Reset all the convert options?");
            QTest::mouseClick(box->button(button), Qt::LeftButton);
        });
    }
    // Missing folders above the target are created. copy_file fails on an existing target, so a
    // test has to use a new name for each copy.
    std::string copy(const char* fixture, const fs::path& target) {
        fs::create_directories(target.parent_path());
        fs::copy_file(testenv::fixture(std::string("pdf/") + fixture), target);
        return win(target);
    }
};

TEST_F(FrameFixture, StartWritesTheEngineConfigAndEndSavesTheOptions) {
    const auto user = dir / "appdata" / "Brevik" / "Tallis";
    // The configuration is already there from SetUp. The program folder was passed without a final
    // backslash, and the text must hold it with one.
    EXPECT_EQ(testenv::readFile(user / "CMapConfig.ini"), EngineConfigText(win(dir / "prog") + "\\"));
    EXPECT_EQ(frame->minimumSize(), QSize(880, 565));
    EXPECT_EQ(frame->windowTitle(), "Tallis");
    // The default is 1, so reading 0 back proves that the value went through the file.
    app.Options.rawMode = 0;
    app.ExitInstance();
    EXPECT_EQ(LoadConvertOptions(user / "Settings.ini").rawMode, 0);
}

// Nothing typed into the options is lost: a page or the output folder typed and left open while
// the window is not the active one (no focus move ends the edit), then the window closed. The pages
// are stored in the settings at the end; the folder is the run's own (never stored).
TEST_F(FrameFixture, AnOptionTypedAndLeftOpenIsKeptWhenTheWindowCloses) {
    widgets::InstallEditGuard();  // as the program's start installs it
    const auto user = dir / "appdata" / "Brevik" / "Tallis";
    struct Row {
        const char* editor;
        int nth;  // of the editors of that name, in the tree's order
        const char* typed;
        // Called after the window has closed, so it reads what was kept at that moment and not
        // what was there when the row was set up.
        std::function<std::string()> stored;
    };
    const std::function<ConvertOptions()> saved = [user] { return LoadConvertOptions(user / "Settings.ini"); };
    const Row rows[] = {
        {"pageSpinner", 0, "12", [&] { return std::to_string(saved().startPage); }},
        {"pageSpinner", 1, "20", [&] { return std::to_string(saved().endPage); }},
        {"folderEdit", 0, "C:\\Ergebnis", [&] { return app.Options.outputDirectory; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.editor) + " " + r.typed);
        // The new window is built before the old one is destroyed, and both use the same app. The
        // options carry over from row to row: the third window starts with pages 12 and 20.
        frame = std::make_unique<CMainFrame>(app);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        const std::vector<std::string> unlisted = editwalk::Unlisted(frame.get(), {"pageSpinner", "folderEdit"});
        // An editable field with no row in this test fails it, so a new field cannot be forgotten.
        // front() is evaluated only when the check fails, and then the list is not empty.
        EXPECT_TRUE(unlisted.empty()) << unlisted.front() << " is editable and has no row";
        auto* view = frame->findChild<CRightView*>();
        ASSERT_NE(view, nullptr);
        view->SetRowIndex(2, 1);  // a range of pages: its pages can be typed
        const QList<QWidget*> editors = frame->findChildren<QWidget*>(r.editor);
        // nth counts from 0, so the number of editors must be greater than it.
        ASSERT_GT(editors.size(), r.nth);
        editwalk::TypeLeftOpen(editors[r.nth], r.typed);
        // Closing has to take over the open edit before ExitInstance saves the options; in the
        // other order the typed page would miss the file.
        frame->close();
        EXPECT_FALSE(frame->isVisible());
        app.ExitInstance();
        EXPECT_EQ(r.stored(), r.typed);
    }
}

// The queue's captions read whole at the columns' widths, in their bold header font.
TEST_F(FrameFixture, TheQueueCaptionsStayInsideTheirColumns) {
    auto* grid = frame->Panel()->findChild<QTableWidget*>();
    ASSERT_NE(grid, nullptr);
    // Measured with the header's own font, since bold letters are wider than the plain ones.
    const QFont font = grid->horizontalHeader()->font();
    EXPECT_TRUE(font.bold());
    const int widths[] = {25, 144, 100, 154, 110, 100};
    for (int c = 0; c < 6; ++c) {
        const QString caption = grid->horizontalHeaderItem(c)->text();
        SCOPED_TRACE(caption.toStdString());
        // The 8 pixels are kept as a margin: in the first column, 25 wide, the caption must take
        // less than 17.
        EXPECT_LT(QFontMetrics(font).horizontalAdvance(caption) + 8, widths[c]);
    }
}

// Help > Online Help opens the converter's help pages in the browser.
TEST_F(FrameFixture, OnlineHelpOpensTheHelpPages) {
    // In place before the action runs, so that the address is recorded here.
    testenv::FakeOpener opener;
    frame->Action(32861)->trigger();
    const std::vector<std::string> opened = opener.opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://www.rudud.ch/tallis/help");
}

TEST_F(FrameFixture, QueueTicksAndCommandEnabling) {
    CConvertPanel* panel = frame->Panel();
    // The enabled states are checked after an explicit UpdateCommands, here with an empty queue
    // and again below once it has rows.
    frame->UpdateCommands();
    for (int c : {cmd::RemoveSelected, cmd::SelectAll, cmd::StartConvert, cmd::OpenFileDirectory, cmd::StopConvert})
        EXPECT_FALSE(frame->Action(c)->isEnabled()) << c;
    EXPECT_TRUE(frame->Action(cmd::OpenFile)->isEnabled());

    copy("text2.pdf", dir / "in" / "a.pdf");
    copy("v17.pdf", dir / "in" / "sub" / "Report.PDF");
    copy("v17.pdf", dir / "in" / "sub" / "deep" / "c.pdf");
    // The extension counts from the last dot, so this one is "bak" and the file is left out.
    // "Report.PDF" is taken in spite of its capitals, and subfolders are searched at any depth
    // used here, which makes three rows.
    copy("v17.pdf", dir / "in" / "Report.pdf.bak");
    panel->ImportFolder(win(dir / "in"));
    ASSERT_EQ(panel->FileRows(), 3);
    // Two ways of counting meet here: QueuedPaths and the grid's items start at 0, while IsTicked,
    // SetTicked and SetSelectedRow start at 1, with 0 for the header. Index 0 and row 1 are the
    // same file.
    EXPECT_EQ(panel->QueuedPaths()[0], win(dir / "in" / "a.pdf"));
    EXPECT_EQ(panel->Grid()->item(0, 1)->text(), "a.pdf");
    EXPECT_EQ(panel->Grid()->item(0, 2)->text(), "1 KB");
    EXPECT_TRUE(panel->IsTicked(1));

    // A path already queued is refused: the call returns false, shows one message and adds no row.
    EXPECT_FALSE(panel->AddPdfFile(win(dir / "in" / "a.pdf")));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].toStdString(), "File: " + win(dir / "in" / "a.pdf") + " have been imported!");
    EXPECT_EQ(panel->FileRows(), 3);

    // ImportFolder searches a folder, but a folder dropped on the queue is passed over.
    panel->AddDroppedPaths({QString::fromStdString((dir / "in").string())});
    EXPECT_EQ(panel->FileRows(), 3);  // a folder adds nothing

    // Stop is enabled as soon as the queue has rows, even with no run going.
    frame->UpdateCommands();
    for (int c : {cmd::RemoveSelected, cmd::SelectAll, cmd::StartConvert, cmd::StopConvert})
        EXPECT_TRUE(frame->Action(c)->isEnabled()) << c;

    // With everything cleared and row 2 ticked, inverting leaves rows 1 and 3 ticked.
    panel->OnClearAllSelected();
    panel->SetTicked(2, true);
    panel->OnInvertSelect();
    EXPECT_TRUE(panel->IsTicked(1));
    EXPECT_FALSE(panel->IsTicked(2));
    EXPECT_TRUE(panel->IsTicked(3));
    panel->SetSelectedRow(2);
    panel->OnSelectCurrentItem();
    EXPECT_TRUE(panel->IsTicked(2));
    // All three rows are ticked by now, yet only one goes: the selected row 2. Ticks decide what
    // is converted, not what is removed.
    panel->OnRemoveSelected();
    EXPECT_EQ(panel->FileRows(), 2);
    EXPECT_EQ(panel->Grid()->rowCount(), 2);
    EXPECT_EQ(panel->QueuedPaths()[1], win(dir / "in" / "sub" / "deep" / "c.pdf"));
}

TEST_F(FrameFixture, SummaryOfTheClickedRowSetsTheEndPage) {
    CConvertPanel* panel = frame->Panel();
    panel->AddPdfFile(copy("text2.pdf", dir / "s" / "a.pdf"));
    panel->AddPdfFile(copy("broken.pdf", dir / "s" / "b.pdf"));
    // The page count goes on to the option tree as the end page, since all pages are chosen by
    // default.
    panel->WritePdfSummary(1);
    EXPECT_TRUE(panel->Log()->toPlainText().contains("Number of Pages: 2"));
    EXPECT_EQ(frame->OptionView()->RowText(4), "2");
    // Row 0 has no file, so the log keeps the summary of the row before.
    panel->WritePdfSummary(0);  // the header row
    EXPECT_TRUE(panel->Log()->toPlainText().contains("Number of Pages: 2"));
    panel->WritePdfSummary(2);
    // For a file that cannot be opened the summary ends with this heading and nothing below it;
    // the reason is given in a message box.
    EXPECT_TRUE(panel->Log()->toPlainText().endsWith("PDF Description:\n"));
    EXPECT_EQ(messages.back(), "Not a valid pdf file!");
}

TEST_F(FrameFixture, RunConvertsTheTickedRowsAndOpensTheResult) {
    CConvertPanel* panel = frame->Panel();
    panel->AddPdfFile(copy("text2.pdf", dir / "r" / "Plan.pdf"));
    panel->AddPdfFile(copy("v17.pdf", dir / "r" / "Other.pdf"));
    // Rows are ticked when they are added, so only the second one needs a change here.
    panel->SetTicked(2, false);
    // The call returns when the run is over, so the state can be checked on the next line without
    // waiting.
    panel->OnStartConvert();
    EXPECT_FALSE(panel->IsConverting());
    EXPECT_FALSE(panel->WorkerRunning());
    QApplication::processEvents();
    EXPECT_EQ(panel->CurrentLabel()->text(), "Convert Finished");
    EXPECT_TRUE(fs::exists(dir / "r" / "Plan.txt"));
    EXPECT_FALSE(fs::exists(dir / "r" / "Other.txt"));
    ASSERT_EQ(opened.size(), 1u);
    // With one file converted the result itself is opened; the false says that it is not a folder
    // to browse.
    EXPECT_EQ(opened[0], std::make_pair(win(dir / "r" / "Plan.txt"), false));
    EXPECT_TRUE(panel->Button(cmd::StartConvert)->isEnabled());

    // Stop with no run going still writes its text into both bars.
    panel->OnStopConvert();
    EXPECT_EQ(panel->CurrentBar()->Text(), "Convert stopped.");
    EXPECT_EQ(panel->TotalBar()->Text(), "Convert stopped.");

    // No ticked row: nothing converted, the label keeps its text.
    panel->OnClearAllSelected();
    // A text of its own replaces "Convert Finished" from the run above, so a label written again
    // would be noticed.
    panel->CurrentLabel()->setText("Current");
    panel->OnStartConvert();
    EXPECT_EQ(panel->CurrentLabel()->text(), "Current");
    EXPECT_TRUE(panel->Button(cmd::StartConvert)->isEnabled());
}

TEST_F(FrameFixture, PasswordsOfTheRowOpenAProtectedFile) {
    CConvertPanel* panel = frame->Panel();
    panel->AddPdfFile(copy("userpw.pdf", dir / "p" / "Locked.pdf"));
    app.Options.openResult = 1;
    // The run takes its options from the tree, so a value set directly in app.Options has to be
    // shown there first. With openResult at 1 nothing is opened at the end.
    frame->OptionView()->BuildOptionTree();
    panel->OnStartConvert();
    EXPECT_EQ(messages, std::vector<QString>{"Not a valid pdf file!"});
    // The arguments are the row, the owner password and the user password. The row is still ticked
    // after the failed run, so the second start tries it again.
    panel->SetPasswords(1, "", "user");
    panel->OnStartConvert();
    EXPECT_TRUE(fs::exists(dir / "p" / "Locked.txt"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(FrameFixture, ResetAskesAndKeepsEncodingAndFolder) {
    app.Options.textEncoding = 3;
    app.Options.layout = 1;
    frame->OptionView()->BuildOptionTree();
    frame->OptionView()->SetRowText(7, "C:\\Out");
    // The answer is set up before the call because the question is modal: OnResetAllOptions does
    // not return until a button is clicked.
    answerQuestion(QMessageBox::No);
    frame->OnResetAllOptions();
    modals.expectAnswered();
    EXPECT_EQ(app.Options.layout, 1);
    answerQuestion(QMessageBox::Yes);
    frame->OnResetAllOptions();
    modals.expectAnswered();
    EXPECT_EQ(app.Options.layout, 0);
    EXPECT_EQ(app.Options.textEncoding, 3);
    // The tree must show the reset values as well: layout back at 0, with the encoding and the
    // folder still as chosen.
    EXPECT_EQ(frame->OptionView()->RowIndex(10), 0);
    EXPECT_EQ(frame->OptionView()->RowIndex(14), 3);
    EXPECT_EQ(frame->OptionView()->RowText(7), "C:\\Out");
    EXPECT_EQ(frame->OptionView()->RowCaption(4), "End Page");
}

TEST(TextProgress, RepaintsOnlyWhenTheFilledWidthChanges) {
    CTextProgressCtrl bar;
    bar.resize(300, 12);
    bar.SetRange(0, 10000);
    bar.SetPos(1000);
    // Counted after the first position is set, so that only the later changes are compared.
    const int repaints = bar.RepaintCount();
    EXPECT_EQ(bar.BarWidth(), 30);
    // SetPos returns the position before. At 300 pixels for 10000 steps one pixel stands for about
    // 33 steps, so going from 1000 to 1002 keeps the width at 30 and paints nothing.
    EXPECT_EQ(bar.SetPos(1002), 1000);
    EXPECT_EQ(bar.RepaintCount(), repaints);
    bar.SetPos(5000);
    EXPECT_EQ(bar.BarWidth(), 150);
    // 5000 of 10000 fills 150 pixels, a new width, which costs exactly one repaint.
    EXPECT_EQ(bar.RepaintCount(), repaints + 1);
}

}  // namespace
