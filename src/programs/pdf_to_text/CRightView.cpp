/*
 * Shows the convert options as a tree with an editor beside each option row, and keeps the
 * ConvertOptions object given to the constructor in step with what the user commits. A static
 * table describes the rows, and BuildOptionTree turns it into items and editors held in two arrays
 * indexed by row number. Editor signals end in OnOptionChanged, which reads the editor back
 * through RowIndex or RowText and stores the value in the options. SetRowIndex and SetRowText go
 * through the same handler, so a change from code has the effect of one made by hand. The options
 * are held by reference and must outlive the widget.
 */
#include "programs/pdf_to_text/CRightView.h"

#include <QStandardItemModel>

#include "platform/pdf/PdfDocument.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/os/Paths.h"
#include "platform/widgets/FolderDialog.h"
#include "programs/pdf_to_text/LumvexControls.h"

namespace {

enum class Kind { Category, List, Spinner, Folder };

// A row's position in the table is its number. The parent is also such a number and must be lower
// than the row's own, because the parent's item has to exist when the child is built: Html Meta
// (9) hangs under Output Mode (8), which hangs under Output Options (6).
struct RowDef {
    const char* caption;
    int parent;  // 0 top level
    Kind kind;
    const char* description;
    QStringList choices;
};

const QStringList kYesNo{"Yes", "No"};

// Numbers outside 1 to 14 give entry 0, an empty category, so captions, descriptions and choices
// come back empty instead of the table being read past its end.
const RowDef& rowDef(int row) {
    static const RowDef defs[CRightView::kRows + 1] = {
        {"", 0, Kind::Category, "", {}},
        {"Output General Options", 0, Kind::Category, "General output options.", {}},
        {"Page Range", 1, Kind::List, "Output page range.", {"All Pages", "Selected Pages"}},
        {"Begin Page", 2, Kind::Spinner, "Begin page.", {}},
        {"End Page", 2, Kind::Spinner, "End page.", {}},
        {"Open Results", 1, Kind::List, "Open the result html file or directory when finished converting.", kYesNo},
        {"Output Options", 0, Kind::Category, "Output options.", {}},
        {"Output Directory", 6, Kind::Folder,
         "Output file directory. Save all the output files to this directory. Null for pdf file directory.", {}},
        {"Output Mode", 6, Kind::List, "Output mode. Generate text file or simple html file.",
         {"Text File", "Simple HTML File"}},
        {"Html Meta", 8, Kind::List, "When generated a simple HTML file, including this meta information.", kYesNo},
        {"Text Layout", 6, Kind::List, "Maintain the original physical layout of the text.", kYesNo},
        {"Raw Mode", 6, Kind::List, "Keep strings in content stream order.", kYesNo},
        {"End-of-Line", 6, Kind::List, "Output end-of-line convention.", {"DOS(Windows)", "Unix", "Mac"}},
        {"Page Breaks", 6, Kind::List, "Don't insert page breaks (form feed characters) between pages.", kYesNo},
        {"Text Encoding", 6, Kind::List,
         "Output text encoding name. If output text file is blank or has something wrong, please choose another "
         "text encoding.",
         {"Latin1", "Latin2", "UTF-8", "ASCII", "ISO-2022-CN (Simplified Chinese)", "EUC-CN (Simplified Chinese)",
          "GBK (Simplified Chinese)", "Big5 (Traditional Chinese)", "KOI8-R (Cyrillic)", "ISO-8859-7 (Greek)",
          "ISO-8859-9 (Turkish) ", "ISO-2022-JP (Japanese)", "EUC-JP (Japanese)", "Shift-JIS (Japanese)",
          "KSX1001 (Korean)", "TIS-620 (Thai)", "ISO-8859-8 (Hebrew)", "Windows-1255 (Hebrew)"}},
    };
    return defs[(row >= 1 && row <= CRightView::kRows) ? row : 0];
}

// Ties a row number to the option field it edits, for list and spinner rows alike. The two
// headings (1 and 6) and the folder row (7) give null. Callers dereference the result unchecked
// once they know the row is a List or Spinner, so a new row of those kinds needs a case here.
int* listValue(ConvertOptions& o, int row) {
    switch (row) {
    case 2: return &o.pageRange;
    case 5: return &o.openResult;
    case 8: return &o.outputMode;
    case 9: return &o.htmlMeta;
    case 10: return &o.layout;
    case 11: return &o.rawMode;
    case 12: return &o.endOfLine;
    case 13: return &o.pageBreaks;
    case 14: return &o.textEncoding;
    case 3: return &o.startPage;
    case 4: return &o.endPage;
    default: return nullptr;
    }
}

// A spinner whose text the user may type freely; the row keeps the number its text starts with.
class PageSpinner : public QSpinBox {
public:
    using QSpinBox::QSpinBox;
    using QSpinBox::lineEdit;

protected:
    // Any text is accepted while typing, so letters or an empty field are not blocked by the spin
    // box; the number is worked out afterwards by LeadingNumber.
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
    int valueFromText(const QString& text) const override { return LeadingNumber(text); }
};

}  // namespace

// Negative readings are raised to 0: "12abc" gives 12, "-5" gives 0, and an empty text gives 0
// through the default.
int LeadingNumber(const QString& text) {
    return ProfileInt(text.toStdString(), 0) < 0 ? 0 : ProfileInt(text.toStdString(), 0);
}

CRightView::CRightView(ConvertOptions& options, QWidget* parent) : QWidget(parent), options_(options) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildOptionTree();
}

QTreeWidgetItem* CRightView::item(int row) const {
    return (row >= 1 && row <= kRows) ? items_[static_cast<std::size_t>(row)] : nullptr;
}

// The first call creates the tree, the description label and the selection handler; later calls
// keep those and rebuild only the rows, so the handler is connected once. Editors take their
// starting values from options_, so calling this again is how changes made directly in that object
// become visible.
bool CRightView::BuildOptionTree() {
    if (!tree_) {
        tree_ = new QTreeWidget(this);
        tree_->setObjectName("optionTree101");
        tree_->setColumnCount(2);
        tree_->header()->hide();
        tree_->setColumnWidth(0, 190);
        description_ = new QLabel(this);
        description_->setFixedHeight(50);
        description_->setWordWrap(true);
        description_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        description_->setTextFormat(Qt::RichText);
        layout()->addWidget(tree_);
        layout()->addWidget(description_);
        // The row is found by comparing item pointers, so items_ must describe the tree as it
        // stands. The label shows rich text, hence the escaping of caption and description.
        connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
            for (int r = 1; r <= kRows; ++r)
                if (items_[static_cast<std::size_t>(r)] == current)
                    description_->setText("<b>" + RowCaption(r).toHtmlEscaped() + "</b><br>" +
                                          RowDescription(r).toHtmlEscaped());
        });
    } else {
        tree_->clear();  // numbering starts again at 1
    }
    // After a clear the old pointers refer to deleted items, so both arrays are emptied before
    // being refilled. Headings keep a null editor, which RowIndex, RowText and RowReadOnly rely on
    // to tell them from option rows.
    items_.fill(nullptr);
    editors_.fill(nullptr);

    for (int r = 1; r <= kRows; ++r) {
        const RowDef& d = rowDef(r);
        // Constructing the item with its parent also inserts it, so insertion order follows the
        // table. A parent listed after its child would still be null here and the child would
        // belong to no tree.
        QTreeWidgetItem* it = d.parent == 0 ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(item(d.parent));
        it->setText(0, d.caption);
        items_[static_cast<std::size_t>(r)] = it;
        if (d.kind == Kind::Category) {
            for (int c = 0; c < 2; ++c) {
                it->setBackground(c, kLumvexBackground);
                it->setForeground(c, Qt::black);
            }
            continue;
        }
        QWidget* editor = nullptr;
        if (d.kind == Kind::List) {
            auto* combo = new QComboBox;
            combo->addItems(d.choices);
            // Row 14 is the text encoding. Its list index is passed on as the encoding number, so
            // the choices must stay in the order of the encoding table in ConvertOptions.cpp.
            if (r == 14) {
                // Integer division: 11 of the 18 entries show at once and the rest scroll.
                combo->setMaxVisibleItems(200 / 18);
                // Offered only where the PDF library has the encoding's map: any other would give
                // an empty result.
                if (auto* model = qobject_cast<QStandardItemModel*>(combo->model()))
                    for (int i = 0; i < combo->count(); ++i)
                        if (!pdf::encodingAvailable(EngineEncodingName(i))) model->item(i)->setEnabled(false);
            }
            int v = *listValue(options_, r);
            // A stored encoding without a map shows the one the run writes instead (the run says so).
            if (r == 14 && v >= 0 && v < combo->count() && !pdf::encodingAvailable(EngineEncodingName(v))) v = 0;
            // A value outside the list selects nothing: a page range of 5 against two choices
            // gives -1. Only the display is affected, here and in the encoding fallback above;
            // options_ keeps its value until the row is committed.
            combo->setCurrentIndex(v >= 0 && v < combo->count() ? v : -1);
            // The activated signal comes from a user's pick and not from setCurrentIndex, so
            // filling the list writes nothing back. It is also why SetRowIndex calls the handler
            // itself. The row number is captured by value because the loop variable moves on.
            connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, r] { OnOptionChanged(r); });
            editor = combo;
        } else if (d.kind == Kind::Spinner) {
            auto* spin = new PageSpinner;
            spin->setObjectName("pageSpinner");
            spin->setRange(1, 1000);
            spin->setKeyboardTracking(false);
            spin->setValue(*listValue(options_, r));
            // setValue limits the number to 1 to 1000, so the text is set separately to show the
            // stored number as it is. The text is what RowText reads and OnOptionChanged stores.
            spin->lineEdit()->setText(QString::number(*listValue(options_, r)));
            connect(spin, &QSpinBox::editingFinished, this, [this, r] { OnOptionChanged(r); });
            editor = spin;
        } else {
            auto* box = new QWidget;
            auto* h = new QHBoxLayout(box);
            h->setContentsMargins(0, 0, 0, 0);
            auto* edit = new QLineEdit(QString::fromStdString(options_.outputDirectory));
            // RowText and SetRowText find the field inside the box by this name, so it must be the
            // same in all three places.
            edit->setObjectName("folderEdit");
            auto* pick = new QToolButton;
            pick->setText("...");
            h->addWidget(edit);
            h->addWidget(pick);
            connect(edit, &QLineEdit::editingFinished, this, [this, r] { OnOptionChanged(r); });
            connect(pick, &QToolButton::clicked, this, [this, edit, r] {
                widgets::FolderDialog dlg;
                dlg.setTitle("Please select a folder to save result files. All the output files will be saved to "
                             "this folder.");
                // The field holds a Windows path while the dialog works with host paths, so the
                // path is converted on the way in and again on the way back.
                if (!edit->text().isEmpty())
                    dlg.setDirectory(QString::fromStdString(os::toHostPath(edit->text().toStdString()).string()));
                if (dlg.execute(this)) {
                    edit->setText(QString::fromStdString(os::toWindowsPath(dlg.directory().toStdString())));
                    // Setting the text from code does not raise editingFinished, so the chosen
                    // folder is committed explicitly.
                    OnOptionChanged(r);
                }
            });
            editor = box;
        }
        editors_[static_cast<std::size_t>(r)] = editor;
        tree_->setItemWidget(it, 1, editor);
    }
    // Done once all editors exist, since the enabled state of some rows depends on the values of
    // others.
    applyReadOnly();
    tree_->expandAll();
    return true;
}

// Begin and End Page are open unless the range is All Pages (0), and Html Meta is open unless the
// mode is Text File (0). The decision is taken from options_ and not from the editors, so a new
// value must be stored before this is called.
void CRightView::applyReadOnly() {
    const bool pagesLocked = options_.pageRange == 0;
    for (int r : {3, 4})
        if (editors_[r]) editors_[r]->setEnabled(!pagesLocked);
    if (editors_[9]) editors_[9]->setEnabled(options_.outputMode != 0);
}

// The table's kind decides how the editor is read and where the value goes. The range check comes
// first because rowDef would quietly turn a bad number into a heading. A heading row stores
// nothing and still returns 0.
int CRightView::OnOptionChanged(int row) {
    if (row < 1 || row > kRows) return 1;
    switch (rowDef(row).kind) {
    case Kind::List: *listValue(options_, row) = RowIndex(row); break;
    // The text counts here, not the spin box's own value: "7-9" is stored as 7 and an empty field
    // as 0.
    case Kind::Spinner: *listValue(options_, row) = LeadingNumber(RowText(row)); break;
    case Kind::Folder: options_.outputDirectory = RowText(row).toStdString(); break;
    case Kind::Category: break;
    }
    // Only the page range and the output mode govern whether other rows can be edited.
    if (row == 2 || row == 8) applyReadOnly();
    tree_->viewport()->update();
    return 0;
}

QString CRightView::RowCaption(int row) const { return rowDef(row).caption; }
QString CRightView::RowDescription(int row) const { return rowDef(row).description; }
QStringList CRightView::RowChoices(int row) const { return rowDef(row).choices; }

// Headings and numbers outside the tree have no editor and report false. Qt also counts a widget
// as disabled when a parent is, so disabling the whole pane makes each option row read-only.
bool CRightView::RowReadOnly(int row) const {
    QWidget* e = (row >= 1 && row <= kRows) ? editors_[static_cast<std::size_t>(row)] : nullptr;
    return e && !e->isEnabled();
}

// The cast doubles as a type test: spinner, folder and heading rows give -1, just like a list
// without a selection.
int CRightView::RowIndex(int row) const {
    auto* combo = qobject_cast<QComboBox*>((row >= 1 && row <= kRows) ? editors_[static_cast<std::size_t>(row)] : nullptr);
    return combo ? combo->currentIndex() : -1;
}

QString CRightView::RowText(int row) const {
    QWidget* e = (row >= 1 && row <= kRows) ? editors_[static_cast<std::size_t>(row)] : nullptr;
    // PageSpinner has no Q_OBJECT of its own, so qobject_cast can only test for QSpinBox. The
    // static_cast that follows holds because BuildOptionTree creates no other kind of spin box,
    // and it is needed to reach lineEdit, which QSpinBox keeps protected.
    if (auto* spin = static_cast<PageSpinner*>(qobject_cast<QSpinBox*>(e))) return spin->lineEdit()->text();
    if (e && row == 7) return e->findChild<QLineEdit*>("folderEdit")->text();
    return {};
}

void CRightView::SetRowIndex(int row, int index) {
    if (auto* combo = qobject_cast<QComboBox*>((row >= 1 && row <= kRows) ? editors_[static_cast<std::size_t>(row)] : nullptr)) {
        combo->setCurrentIndex(index);
        OnOptionChanged(row);
    }
}

// Rows without a text editor return before the commit, so list rows and headings are left
// untouched.
void CRightView::SetRowText(int row, const QString& text) {
    QWidget* e = (row >= 1 && row <= kRows) ? editors_[static_cast<std::size_t>(row)] : nullptr;
    if (auto* spin = static_cast<PageSpinner*>(qobject_cast<QSpinBox*>(e))) spin->lineEdit()->setText(text);
    else if (e && row == 7) e->findChild<QLineEdit*>("folderEdit")->setText(text);
    else return;
    OnOptionChanged(row);
}

// Applies only while All Pages is selected, so a range picked by the user is not overwritten. It
// does not commit: options_.endPage keeps its value and the new number is seen by
// ReadOptionsFromTree. The text is set apart from the value so that a count above 1000, such as
// 1500, is shown in full.
void CRightView::SetEndPage(int pages) {
    if (RowIndex(2) != 0) return;
    if (auto* spin = static_cast<PageSpinner*>(qobject_cast<QSpinBox*>(editors_[4]))) {
        spin->setValue(pages);
        spin->lineEdit()->setText(QString::number(pages));
    }
}

// Takes what the editors show at this moment, including text that was not committed. Lists without
// a selection give -1, and the text encoding in o stays as the caller had it.
void CRightView::ReadOptionsFromTree(ConvertOptions& o) const {
    o.pageRange = RowIndex(2);
    o.startPage = LeadingNumber(RowText(3));
    o.endPage = LeadingNumber(RowText(4));
    o.openResult = RowIndex(5);
    o.outputDirectory = RowText(7).toStdString();
    o.outputMode = RowIndex(8);
    o.htmlMeta = RowIndex(9);
    o.layout = RowIndex(10);
    o.rawMode = RowIndex(11);
    o.endOfLine = RowIndex(12);
    o.pageBreaks = RowIndex(13);
}
