/*
 * Lists the articles handed over by Artikel_setzen in a grid, lets the user choose rows and change
 * label counts, and prints the labels through the preview. The grid is the working copy:
 * PrepareGrid fills it from artikel_ and Zeilen reads it back for printing, edits and selection
 * included. Each refill is followed by ResetSelection, which selects by label size again. The list
 * has to be set before the dialog is shown, because showing it is what fills the grid.
 */
#include "printing/TpFrmEtikettEan.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxRegistry.h"
#include "platform/os/Paths.h"
#include "platform/report/LayoutDesigner.h"
#include "foundationui/DialogPlacement.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportEngine.h"
#include "platform/widgets/StringGrid.h"
#include "printing/LLWerte.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {
QString tx(const char* key) { return QString::fromStdString(IniTexte::Text(key)); }
// Least number of grid rows, heading included, so 29 articles fit before the grid has to grow.
constexpr int kRows = 30;
}  // namespace

TpFrmEANprintDoku::TpFrmEANprintDoku(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmEANprintDoku");
    auto* l = new QVBoxLayout(this);
    pAdvSGEtiketten = new widgets::StringGrid(this);
    l->addWidget(pAdvSGEtiketten, 1);
    auto* bar = new QHBoxLayout;
    pCBoxEanGrKl = new QCheckBox(this);
    pBBalle = new QPushButton(this);
    pBBdrucken = new QPushButton(this);
    pBBzurueck = new QPushButton(this);
    pBBDrucker = new QPushButton(this);
    pBBDrucker->setObjectName("pBBDrucker");
    pBBDesigner = new QPushButton(QStringLiteral("Designer"), this);
    pBBDesigner->setObjectName("pBBDesigner");
    bar->addWidget(pCBoxEanGrKl);
    bar->addWidget(pBBalle);
    bar->addStretch();
    bar->addWidget(pBBDesigner);
    bar->addWidget(pBBDrucker);
    bar->addWidget(pBBdrucken);
    bar->addWidget(pBBzurueck);
    l->addLayout(bar);
    // Taken from the grid, changed and set back, so that options not named here keep their values.
    widgets::GridOptions o = pAdvSGEtiketten->options();
    o.editing = true;
    o.alwaysEdit = true;
    o.rowSelect = true;
    o.disjunctRowSelect = true;
    pAdvSGEtiketten->setOptions(o);
    // Only column 5, the number of labels, can be edited; the other columns are for reading.
    pAdvSGEtiketten->onCanEditCell = [](int col, int, bool& can) { can = col == 5; };
    connect(pCBoxEanGrKl, &QCheckBox::clicked, this, [this] { SelectBySize(); });
    connect(pBBalle, &QPushButton::clicked, this, [this] { pBBalleClick(); });
    connect(pBBdrucken, &QPushButton::clicked, this, [this] { pBBdruckenClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::accept);
    connect(pBBDrucker, &QPushButton::clicked, this, [this] { pBBDruckerClick(); });
    connect(pBBDesigner, &QPushButton::clicked, this, [this] { pBBDesignerClick(); });
    resize(900, 640);
}

// Only stores the list; the grid shows it from the next PrepareGrid on.
void TpFrmEANprintDoku::Artikel_setzen(std::vector<Artikel> artikel) { artikel_ = std::move(artikel); }

void TpFrmEANprintDoku::showEvent(QShowEvent* e) {
    // The captions before the window shows, so that its buttons are laid out for them.
    setWindowTitle(tx("T_2241"));
    pBBzurueck->setText(tx("T_7"));
    pBBdrucken->setText(tx("T_83"));
    pBBalle->setText(tx("T_1326"));
    pCBoxEanGrKl->setText(tx("T_2386"));
    pBBDrucker->setText(tx("T_870"));
    // The designer button is offered only when this registry switch is on.
    pBBDesigner->setVisible(JoxRegistry::ReadBool("JoX", "testen"));
    if (layout()) layout()->activate();
    QDialog::showEvent(e);
    PrepareGrid();
    ResetSelection();
}

// Rebuilds the grid from artikel_, which never takes over what the user types: edited counts go
// back to the articles' own values. Callers run ResetSelection afterwards.
void TpFrmEANprintDoku::PrepareGrid() {
    widgets::StringGrid& g = *pAdvSGEtiketten;
    g.clearCells();
    g.setColCount(9);
    // Back to the base size first, so a grid that had grown for a longer list shrinks again. With
    // 40 articles it grows to 41 rows further down.
    g.setRowCount(kRows);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setDefaultRowHeight(18);
    const int widths[] = {18, 82, 313, 65, 85, 85, 100, 50, 50};
    for (int c = 0; c < 9; ++c) g.setColWidth(c, widths[c]);
    // Column 7 carries the article's own label text, which Zeilen needs but the user does not see.
    g.hideColumn(7);
    const char* titles[] = {nullptr, "T_2242", "T_33", "T_44", "T_121", "T_2243", "T_36", nullptr, "T_119"};
    for (int c = 0; c < 9; ++c)
        if (titles[c]) g.setCell(c, 0, IniTexte::Text(titles[c]));
    g.setFont(QFont("Arial", 8));
    // The titles whole in every language; the list has the room.
    for (int c = 1; c < 9; ++c) g.widenToTitle(c);
    // More articles than rows would be dropped silently: the grid grows for them.
    if (static_cast<int>(artikel_.size()) + 1 > kRows) g.setRowCount(static_cast<int>(artikel_.size()) + 1);
    for (std::size_t i = 0; i < artikel_.size(); ++i) {
        const Artikel& a = artikel_[i];
        // Row 0 is the heading, so article 0 goes to row 1. Rows behind the last article stay
        // empty.
        const int r = static_cast<int>(i) + 1;
        g.setRowTexts(r, {"", a.nr, a.text, a.einheit, a.menge, a.anzahl, a.ean, a.etikettText, a.gross ? "X" : ""});
    }
}

// With alle_ at 1 the next click on pBBalle clears the selection, whatever SelectBySize has
// selected here.
void TpFrmEANprintDoku::ResetSelection() {
    pAdvSGEtiketten->clearRowSelection();
    alle_ = 1;
    SelectBySize();
}

// Replaces the selection with the rows of one label size. With the box ticked these are the rows
// marked "X" in column 8. Unticked, they are the rows without the mark, and that includes the
// empty ones at the end.
void TpFrmEANprintDoku::SelectBySize() {
    widgets::StringGrid& g = *pAdvSGEtiketten;
    g.clearRowSelection();
    const bool gross = pCBoxEanGrKl->isChecked();
    for (int r = 1; r < g.rowCount(); ++r)
        if ((g.cell(8, r) == "X") == gross) g.selectRow(r);
}

// Column 1 holds the article number, which PrepareGrid leaves empty in the rows behind the last
// article.
bool TpFrmEANprintDoku::RowHasArticle(int row) const { return !pAdvSGEtiketten->cell(1, row).empty(); }

// Switches between none and all rows, regardless of label size. alle_ tells what the next click
// does: 1 clears, 0 selects; the caption changes with it.
void TpFrmEANprintDoku::pBBalleClick() {
    widgets::StringGrid& g = *pAdvSGEtiketten;
    if (alle_ == 1) {
        g.clearRowSelection();
        pBBalle->setText(tx("T_1106"));
        alle_ = 0;
    } else {
        for (int r = 1; r < g.rowCount(); ++r) g.selectRow(r);
        pBBalle->setText(tx("T_1326"));
        alle_ = 1;
    }
}

// Gives one entry for each row below the heading, selected or not and empty ones too; the last
// member tells whether the row is selected.
std::vector<EtikettZeile> TpFrmEANprintDoku::Zeilen() const {
    const widgets::StringGrid& g = *pAdvSGEtiketten;
    std::vector<EtikettZeile> out;
    for (int r = 1; r < g.rowCount(); ++r)
        // The hidden column holds the article's own label text; without one the shown text prints.
        out.push_back({g.cell(1, r), g.cell(5, r), g.cell(6, r), g.cell(7, r).empty() ? g.cell(2, r) : g.cell(7, r),
                       g.isRowSelected(r)});
    return out;
}

void TpFrmEANprintDoku::pBBdruckenClick() {
    try {
        // An open cell editor is closed before Zeilen reads the cells below.
        if (pAdvSGEtiketten->isEditing()) pAdvSGEtiketten->hideEditor(true);
        const std::filesystem::path project = EtikettEan_Project();
        report::ReportEngine engine;
        engine.setParent(this);
        engine.setOption(25, LLWerte().VorschauZoom());
        // Less than 0 means the run failed: the error is logged and shown, and the grid keeps its
        // edits and selection for another try.
        if (EtikettEan_Run(engine, project, pCBoxEanGrKl->isChecked() ? 1 : 0, Zeilen()) < 0) {
            JoxLogfile::WriteLog("EAN-Etiketten", project.string(), engine.lastError());
            JoxMessage::Show(1, 2, engine.lastError(), x(), y(), width(), height());
            return;
        }
        engine.previewDisplay(report::previewFileOf(project), this);
        // Only after the display call, which reads the preview file.
        report::deletePreviewFiles(project.filename().string(), project.parent_path());
        PrepareGrid();   // the return from the preview is an activation: laid out anew
        ResetSelection();
    } catch (const std::exception& e) {
        JoxMessage::Show(1, 2, e.what(), x(), y(), width(), height());
    }
}

// Opens the label project just far enough for the printer choice; no label is printed. Variables,
// defaults folder and options are set before the start, and the variables follow the chosen label
// size.
void TpFrmEANprintDoku::pBBDruckerClick() {
    try {
        const std::filesystem::path project = EtikettEan_Project();
        report::ReportEngine engine;
        engine.setParent(this);
        engine.defineVariableStart();
        engine.defineFieldStart();
        LLEanEtiketten1().DefineVariables(engine, pCBoxEanGrKl->isChecked() ? 1 : 0);
        engine.setPrinterDefaultsDir(os::toHostPath(JoxPfade().ListsPath()));
        for (const auto& [n, v] : {std::pair{18, 1}, {135, 0}, {77, 1}, {171, 1}}) engine.setOption(n, v);
        if (engine.start(project, "RUDUD") < 0) {
            JoxLogfile::WriteLog("EAN-Etiketten", project.string(), engine.lastError());
            JoxMessage::Show(1, 2, engine.lastError(), x(), y(), width(), height());
            return;
        }
        engine.optionsDialog(this, "RUDUD");   // a cancelled choice keeps the former printer
    } catch (const std::exception& e) {
        JoxMessage::Show(1, 2, e.what(), x(), y(), width(), height());
    }
}

void TpFrmEANprintDoku::pBBDesignerClick() {
    try {
        report::ReportEngine engine;
        LLEanEtiketten1().Design(engine);
        // Works on the engine, so the engine is declared first: locals are destroyed in reverse
        // order, and the designer goes before it.
        report::LayoutDesigner designer(engine, EtikettEan_Project(), this);
        designer.setWindowTitle("EAN-Etiketten");
        if (!designer.loaded()) {
            JoxMessage::Show(1, 2, designer.lastError(), x(), y(), width(), height());
            return;
        }
        ShowPlacedDialog(&designer);
        PrepareGrid();   // the return from the designer is an activation: laid out anew
        ResetSelection();
    } catch (const std::exception& e) {
        JoxMessage::Show(1, 2, e.what(), x(), y(), width(), height());
    }
}

// The dialog opens under its class name, which differs from the name of this source file. Whoever
// opens it still has to hand over the articles through Artikel_setzen.
void RegisterEanLabelPrint() {
    RegisterDialog("TpFrmEANprintDoku", [](QWidget* owner) -> QDialog* { return new TpFrmEANprintDoku(owner); });
}
