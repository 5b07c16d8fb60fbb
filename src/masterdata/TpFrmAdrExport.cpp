/*
 * Lets the user tick address fields, name a file and export. The constructor builds the widgets
 * and FormCreate shapes the grid; the texts and the field rows follow with the first showing,
 * through showEvent, FormActivate and Felder_anzeigen. The grid's check boxes are the one place
 * that holds the choice, and ticked() reads them when ok is pressed. ok passes path and ticks to
 * addresstransfer::ExportAddresses and closes the dialog as accepted after a success; an empty
 * name, a lack of addresses or a failed write shows a message and leaves it open.
 */
#include "masterdata/TpFrmAdrExport.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "documents/DocumentWindow.h"
#include "masterdata/AddressTransfer.h"
#include "platform/widgets/StringGrid.h"

#include "foundationui/CaptionButtons.h"
#include "foundationui/DialogPlacement.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QString tx(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }
constexpr int kSize = 575;
// Grid row f stands for export field f, 1 to 20. The number must agree with the length of the
// array that ticked() returns.
constexpr int kFields = 20;
}  // namespace

TpFrmAdrExport::TpFrmAdrExport(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmAdrExport");
    setMinimumSize(kSize, kSize);
    auto* top = new QVBoxLayout(this);
    pLTitel = new QLabel(this);
    pLTitel->setObjectName("pLTitel");
    top->addWidget(pLTitel);
    pAdvSGAdrExport = new widgets::StringGrid(this);
    pAdvSGAdrExport->setObjectName("pAdvSGAdrExport");
    top->addWidget(pAdvSGAdrExport, 1);
    pLTarget = new QLabel(this);
    pLTarget->setObjectName("pLTarget");
    top->addWidget(pLTarget);
    auto* file = new QHBoxLayout;
    pEDatei = new QLineEdit(this);
    pEDatei->setObjectName("pEDatei");
    pBBSuchen = new QPushButton("...", this);
    pBBSuchen->setObjectName("pBBSuchen");
    file->addWidget(pEDatei, 1);
    file->addWidget(pBBSuchen);
    top->addLayout(file);
    auto* buttons = new QHBoxLayout;
    pBBok = new QPushButton("ok", this);
    pBBok->setObjectName("pBBok");
    pBBzurueck = new QPushButton("zurück", this);
    pBBzurueck->setObjectName("pBBzurueck");
    buttons->addStretch();
    buttons->addWidget(pBBok);
    buttons->addWidget(pBBzurueck);
    top->addLayout(buttons);
    connect(pBBSuchen, &QPushButton::clicked, this, [this] { pBBSuchenClick(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    // The title-bar button starts the training, as the main window's training button does.
    captionbuttons::TitelKnopf(this, "?", [] {
        // Without a document window, or without a button of that name in it, the click does
        // nothing.
        DocumentWindow* w = CurrentDocumentWindow();
        auto* training = w ? w->Widget()->findChild<QAbstractButton*>("pTBSchulung") : nullptr;
        if (training) training->click();
    })->setToolTip(tx("T_1407"));
    // Last, because it shapes the grid created above.
    FormCreate();
}

// One heading row and 20 field rows make 21 rows; column 0 is just wide enough for the check
// boxes, column 1 holds the captions.
void TpFrmAdrExport::FormCreate() {
    JoxLogfile::ShowVideoTopic("ADRE04");
    pAdvSGAdrExport->setFixedCols(0);
    pAdvSGAdrExport->setFixedRows(1);
    pAdvSGAdrExport->setColCount(2);
    pAdvSGAdrExport->setRowCount(kFields + 1);
    pAdvSGAdrExport->setColWidth(0, 18);
    pAdvSGAdrExport->setColWidth(1, 200);
    pAdvSGAdrExport->setDefaultRowHeight(18);
}

void TpFrmAdrExport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once per showing: a message box closing must not undo the user's ticks.
    if (!activated_) FormActivate();
}

void TpFrmAdrExport::FormActivate() {
    // Nothing here clears the flag again, so hiding and reshowing the same dialog object keeps the
    // ticks.
    activated_ = true;
    JoxLogfile::ShowVideoTopic("ADRE11");
    setWindowTitle(tx("T_351"));
    pLTitel->setText(tx("T_731"));
    pLTarget->setText(tx("T_230"));
    pBBok->setText(tx("T_95"));
    pBBzurueck->setText(tx("T_7"));
    Felder_anzeigen();
}

// Rebuilds the rows with every field ticked, so a further call discards the user's choice. The
// grid stays hidden meanwhile, so the half-filled state is not seen.
void TpFrmAdrExport::Felder_anzeigen() {
    widgets::StringGrid* g = pAdvSGAdrExport;
    g->setVisible(false);
    g->clearCells();
    const QFont arial("Arial", 8);
    g->setFont(arial);
    // Read, changed and written back, so that the other grid options keep their values.
    widgets::GridOptions o = g->options();
    o.rowSelect = true;
    o.editing = false;
    g->setOptions(o);
    // Cells are addressed column first, then row: (1, 0) is the heading, (1, 3) the caption of
    // field 3, and its box sits at (0, 3).
    g->setCell(1, 0, IniTexte::Text("T_354", "", 99));
    for (int f = 1; f <= kFields; ++f) {
        g->setCell(1, f, addresstransfer::ExportCaption(f));
        g->addCheckBox(0, f, true);
    }
    g->setVisible(true);
}

// Rows count from 1, the array from 0: the box in row 1 becomes element 0, the one in row 20
// element 19.
std::array<bool, 20> TpFrmAdrExport::ticked() const {
    std::array<bool, 20> out{};
    for (int f = 1; f <= kFields; ++f)
        out[static_cast<std::size_t>(f - 1)] = pAdvSGAdrExport->checkBoxState(0, f);
    return out;
}

void TpFrmAdrExport::pBBSuchenClick() {
    // Our BIFF8 writer: an Excel 97-2003 workbook.
    QFileDialog d(this, tx("T_351"));
    d.setObjectName("pSDexport");
    d.setAcceptMode(QFileDialog::AcceptSave);
    // Added by the file dialog to a name without an extension. A name typed straight into pEDatei
    // does not pass through here and goes to the export as typed.
    d.setDefaultSuffix("xls");
    d.setNameFilter("Excel (.xls) (*.xls)");
    d.selectFile("AdrExport.xls");
    // Cancelling leaves the name already in pEDatei as it was.
    if (ShowPlacedDialog(&d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    pEDatei->setText(d.selectedFiles().first());
}

void TpFrmAdrExport::pBBokClick() {
    pEDatei->setFocus();
    const std::string file = pEDatei->text().toStdString();
    if (file.empty()) {
        JoxMessage::Show(1, 3, IniTexte::Text("T_71", "", 99), x(), y(), width(), height());
        return;
    }
    std::string error;
    const addresstransfer::ExportResult r = addresstransfer::ExportAddresses(file, ticked(), error);
    if (r == addresstransfer::ExportResult::NoAddresses) {
        JoxMessage::Show(1, 3, IniTexte::Text("T_73", "", 99), x(), y(), width(), height());
        return;
    }
    if (r == addresstransfer::ExportResult::Failed) {
        // A write that failed is said so; the window stays open for another file name.
        JoxMessage::Show(1, 2, error, x(), y(), width(), height());
        return;
    }
    JoxMessage::Show(1, 0, IniTexte::Text("T_2471", "", 99), x(), y(), width(), height());
    accept();
}

void TpFrmAdrExport::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_X && event->modifiers() == Qt::ControlModifier) {
        // Resized first, because the position depends on the new size: rect().center() is then
        // (287, 287), and taking it from the main window's centre puts one centre over the other.
        // With neither a document window nor a parent, just the size changes.
        resize(kSize, kSize);
        if (const QWidget* main = DocumentWindowWidget() ? DocumentWindowWidget() : parentWidget())
            move(main->geometry().center() - rect().center());
        return;
    }
    QDialog::keyPressEvent(event);
}
