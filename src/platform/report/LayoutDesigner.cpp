/*
 * Keeps the layout in memory, the widgets that show one of its objects, and a sample page drawn
 * from it in step. Selecting an object fills the edit fields and draws the page again; applying
 * parses the fields back into that object and redraws; saving writes the whole layout to its file.
 * These steps share the selected index, which counts in the order of the layout's objects. Edits
 * stay in memory until they are saved, and failures are passed on through one error text.
 */
#include "platform/os/AtomicFile.h"
#include "platform/report/LayoutDesigner.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <fstream>

#include "platform/report/PagePainter.h"
#include "platform/report/ReportEngine.h"

namespace report {
namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

LayoutDesigner::LayoutDesigner(ReportEngine& engine, std::filesystem::path layoutFile, QWidget* parent)
    : QDialog(parent), engine_(engine), file_(std::move(layoutFile)) {
    setObjectName(QStringLiteral("LayoutDesigner"));
    setWindowTitle(qs(file_.filename().string()));
    // A failed read leaves its message in error_, and the dialog is still built in full; render()
    // then shows the message in place of the page.
    loaded_ = loadLayout(file_, layout_, error_);

    page_ = new QComboBox(this);
    page_->setObjectName(QStringLiteral("page"));
    // The item data, not the text, is the page number that render() asks the engine for. The items
    // go in before the signal is connected: the first addItem makes row 0 current and would call
    // render() while image_ is still null.
    page_->addItem(QStringLiteral("1"), 1);
    page_->addItem(QStringLiteral("2 ..."), 2);
    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("pageImage"));
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(image_);
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Dark);

    objects_ = new QListWidget(this);
    objects_->setObjectName(QStringLiteral("objects"));
    names_ = new QTableWidget(0, 4, this);
    names_->setObjectName(QStringLiteral("names"));
    names_->horizontalHeader()->setStretchLastSection(true);
    names_->verticalHeader()->hide();
    names_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    names_->setHorizontalHeaderLabels({QString(), QString(), QString(), QString()});

    auto* edit = new QFormLayout;
    // The object name given here also opens the message when applyEdit() cannot parse a field, so
    // the edit labelled "=" reports itself as "value".
    auto field = [&](const char* name, const char* label) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        edit->addRow(QString::fromLatin1(label), e);
        return e;
    };
    x_ = field("x", "x");
    y_ = field("y", "y");
    w_ = field("w", "w");
    h_ = field("h", "h");
    value_ = field("value", "=");
    auto* apply = new QToolButton(this);
    apply->setObjectName(QStringLiteral("apply"));
    apply->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    auto* saveButton = new QToolButton(this);
    saveButton->setObjectName(QStringLiteral("save"));
    saveButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("close"));
    close->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(page_);
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(saveButton);
    buttons->addWidget(close);

    auto* side = new QVBoxLayout;
    side->addWidget(objects_, 1);
    side->addLayout(edit);
    side->addWidget(names_, 1);
    auto* main = new QHBoxLayout;
    main->addWidget(scroll, 3);
    main->addLayout(side, 2);
    auto* all = new QVBoxLayout(this);
    all->addLayout(buttons);
    all->addLayout(main, 1);

    connect(objects_, &QListWidget::currentRowChanged, this, [this](int row) { selectObject(row); });
    connect(page_, &QComboBox::currentIndexChanged, this, [this] { render(); });
    connect(apply, &QToolButton::clicked, this, [this] {
        if (!applyEdit()) QMessageBox::warning(this, windowTitle(), qs(error_));
    });
    connect(saveButton, &QToolButton::clicked, this, [this] {
        if (!save()) QMessageBox::warning(this, windowTitle(), qs(error_));
    });
    // Closing does not save: edits that were applied but not saved end with the dialog.
    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    resize(1300, 950);
    fillObjects();
    fillNames();
    render();
}

// A row's number is the object's index in layout_.objects, which selectObject() relies on; sorting
// or filtering the list would break that.
void LayoutDesigner::fillObjects() {
    objects_->clear();
    for (const LayoutObject& o : layout_.objects)
        objects_->addItem(QStringLiteral("%1  %2").arg(qs(std::string(objectKindName(o.kind))), qs(o.name)));
}

// Runs once, from the constructor, so the table shows the values as they were when the dialog
// opened, grouped by kind in the order of this list.
void LayoutDesigner::fillNames() {
    names_->setRowCount(0);
    for (DeclKind k : {DeclKind::Variable, DeclKind::Field, DeclKind::Sum, DeclKind::User}) {
        for (const auto& [name, v] : engine_.declarations().all(k)) {
            const int row = names_->rowCount();
            names_->insertRow(row);
            names_->setItem(row, 0, new QTableWidgetItem(qs(std::string(kindName(k)))));
            names_->setItem(row, 1, new QTableWidgetItem(qs(name)));
            names_->setItem(row, 2, new QTableWidgetItem(qs(std::string(typeName(v.type)))));
            // Long contents are cut to their first 200 bytes to keep the column usable.
            names_->setItem(row, 3, new QTableWidgetItem(qs(v.content.substr(0, 200))));
        }
    }
    names_->resizeColumnsToContents();
}

void LayoutDesigner::render() {
    if (!loaded_) {
        image_->setText(qs(error_));
        return;
    }
    // The sample is laid out anew on each call, so it follows applied edits and the engine's
    // current declarations; shownPage() returns this copy.
    shown_ = engine_.sample(layout_, page_->currentData().toInt());
    QImage img = pageImage(shown_, 80);
    // selected_ can be -1 or outside the list, because selectObject() stores whatever index it is
    // given. The block also ends the painter before the image becomes a pixmap.
    if (selected_ >= 0 && selected_ < static_cast<int>(layout_.objects.size())) {
        // The selected object's box in red.
        const LayoutObject& o = layout_.objects[selected_];
        EvalContext c;
        c.decl = &engine_.declarations();
        // Pixels per millimetre; the 80 must equal the dpi given to pageImage() above or the box
        // slips off its object. An x of 20 mm lands at about pixel 63.
        const double k = 80 / 25.4;
        QPainter p(&img);
        p.setPen(QPen(Qt::red, 1, Qt::DashLine));
        // A height below 1 mm is drawn as 1 mm, about 3 pixels, so that a flat object still shows
        // a box.
        p.drawRect(QRectF(o.x.eval(c).asNumber() * k, o.y.eval(c).asNumber() * k, o.w.eval(c).asNumber() * k,
                          std::max(1.0, o.h.eval(c).asNumber()) * k));
    }
    image_->setPixmap(QPixmap::fromImage(img));
}

void LayoutDesigner::selectObject(int index) {
    selected_ = index;
    const bool valid = index >= 0 && index < static_cast<int>(layout_.objects.size());
    // Null for an index outside the list, which empties the edit fields below.
    const LayoutObject* o = valid ? &layout_.objects[index] : nullptr;
    x_->setText(o ? qs(o->x.source()) : QString());
    y_->setText(o ? qs(o->y.source()) : QString());
    w_->setText(o ? qs(o->w.source()) : QString());
    h_->setText(o ? qs(o->h.source()) : QString());
    value_->setText(o ? qs(o->value.source()) : QString());
    // When code rather than a click selects, the list has to follow. setCurrentRow emits
    // currentRowChanged and so enters this method once more, but the row then matches and the
    // recursion ends.
    if (objects_->currentRow() != index) objects_->setCurrentRow(index);
    render();
}

bool LayoutDesigner::applyEdit() {
    error_.clear();
    if (selected_ < 0 || selected_ >= static_cast<int>(layout_.objects.size())) return false;
    // The edits go into a copy, so a field that fails to parse leaves the layout's object as it
    // was, even if earlier fields were fine.
    LayoutObject o = layout_.objects[selected_];
    const std::pair<QLineEdit*, Expr*> fields[] = {{x_, &o.x}, {y_, &o.y}, {w_, &o.w}, {h_, &o.h}, {value_, &o.value}};
    for (const auto& [edit, expr] : fields) {
        const std::string text = edit->text().trimmed().toStdString();
        // An emptied value removes the expression, while an emptied x, y, w or h is parsed as "0"
        // below.
        if (text.empty() && edit == value_) { *expr = Expr{}; continue; }
        Expr parsed;
        std::string err;
        if (!Expr::parse(text.empty() ? "0" : text, parsed, err)) {
            error_ = edit->objectName().toStdString() + ": " + err;
            return false;
        }
        *expr = parsed;
    }
    layout_.objects[selected_] = std::move(o);
    render();
    return true;
}

// Turns exceptions into a false result with a message, since it is called from a button's handler.
// Text typed into the fields but not applied is not part of what is saved.
bool LayoutDesigner::save() {
    error_.clear();
    try {
        return saveLayout();
    } catch (const std::exception& e) {
        error_ = e.what();   // nothing leaves the button's handler
        return false;
    }
}

bool LayoutDesigner::saveLayout() {
    // Without this check a layout that failed to load would be written back over its file.
    if (!loaded_) { error_ = file_.string() + ": the layout was not read"; return false; }
    const std::string text = writeLayout(layout_);
    // The text is read back before the file is touched: if our own reader rejects it, the old file
    // stays and error_ holds the reader's message. The parsed result itself is dropped.
    Layout check;
    if (!readLayout(text, file_.string(), check, error_)) return false;
    std::string ignored;
    if (!os::writeFileAtomically(file_, text, ignored)) {
        error_ = file_.string() + ": the layout cannot be saved";
        return false;
    }
    return true;
}

}  // namespace report
