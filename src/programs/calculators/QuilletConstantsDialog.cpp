/*
 * Shows the constants as a grid of buttons and lets the user pick, edit, clear or undo one. Edits
 * go straight into the shared ConstantStore; the constructor takes a backup, which Cancel puts
 * back, while OK and a pick write the store to the file. The dialog's result code tells the caller
 * what happened: 1 means a constant was picked and chosenValue() holds it, 0 means none was. Each
 * change to a slot ends in refresh(), which keeps the buttons in step with the store.
 */
#include "programs/calculators/QuilletConstantsDialog.h"

#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "programs/calculators/QuilletEngine.h"
#include "programs/calculators/QuilletUi.h"

namespace quillet {

QuilletEditConstantDialog::QuilletEditConstantDialog(const std::string& name, const std::string& value,
                                                     QWidget* owner)
    : QDialog(owner) {
    setWindowTitle("Set text and number");
    auto* form = new QFormLayout(this);
    name_ = new QLineEdit(QString::fromStdString(name), this);
    value_ = new QLineEdit(QString::fromStdString(value), this);
    name_->setObjectName("name");
    value_->setObjectName("value");
    name_->setMaxLength(31);
    value_->setMaxLength(31);
    form->addRow("Button text:", name_);
    form->addRow("Value:", value_);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
    buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
    // Connected to the override, so OK closes the dialog only after the check has passed.
    connect(buttons, &QDialogButtonBox::accepted, this, &QuilletEditConstantDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

std::string QuilletEditConstantDialog::name() const { return name_->text().toStdString(); }
std::string QuilletEditConstantDialog::value() const { return value_->text().toStdString(); }

void QuilletEditConstantDialog::accept() {
    const EditRefusal r = checkConstantEdit(name(), value());
    if (!r.refused) {
        QDialog::accept();
        return;
    }
    // The dialog stays open with the refused characters selected, ready to be typed over.
    QLineEdit* e = r.field == 0 ? name_ : value_;
    e->setFocus();
    e->setSelection(r.selStart, r.selLength);
}

QuilletConstantsDialog::QuilletConstantsDialog(ConstantStore& store, std::filesystem::path file, QWidget* owner)
    : QDialog(owner), store_(store), file_(std::move(file)) {
    setWindowTitle("TANSY Constants");
    // Loading must come before the backup: in the other order, Cancel at the first opening would
    // restore empty slots while the store already counts as loaded.
    store_.loadOnce(file_);
    store_.backup();
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 20; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString("constant%1").arg(200 + i));
        // Keeps Enter from pressing a constant button that has the focus, which would pick the
        // constant and close the dialog.
        b->setAutoDefault(false);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, i] { choose(i); });
        // Two columns of ten, filled downwards: slot 13 lands in row 3, column 1.
        grid->addWidget(b, i % 10, i / 10);
        buttons_[static_cast<size_t>(i)] = b;
    }
    top->addLayout(grid);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* help = box->addButton("Help", QDialogButtonBox::HelpRole);
    connect(box, &QDialogButtonBox::accepted, this, &QuilletConstantsDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QuilletConstantsDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { requestHelp("Constants"); });
    top->addWidget(box);
    // name and value are both input and output; they are written only after OK, so a cancelled
    // edit leaves the caller's texts alone.
    editor = [this](int, std::string& name, std::string& value) {
        QuilletEditConstantDialog d(name, value, this);
        if (d.exec() != QDialog::Accepted) return false;
        name = d.name();
        value = d.value();
        return true;
    };
    refresh();
}

void QuilletConstantsDialog::refresh() {
    for (int i = 0; i < 20; ++i) {
        const ConstantSlot& s = store_.entries[static_cast<size_t>(i)];
        QPushButton* b = buttons_[static_cast<size_t>(i)];
        b->setText(QString::fromStdString(s.name));
        // A slot lacking a name or a value cannot be picked, but its menu still opens through
        // contextMenuEvent.
        b->setEnabled(s.usable());
    }
}

// Picking also keeps the edits made since the dialog opened. The result of save is not looked at:
// the dialog closes with the value even if the file could not be written.
void QuilletConstantsDialog::choose(int i) {
    chosen_ = constantValueOf(store_.entries[static_cast<size_t>(i)].value);
    store_.save(file_);
    done(1);
}

void QuilletConstantsDialog::editSlot(int i) {
    ConstantSlot& s = store_.entries[static_cast<size_t>(i)];
    // Works on copies, so that Cancel changes neither the slot nor its undo texts.
    std::string name = s.name, value = s.value;
    if (editor && editor(i, name, value)) store_.edit(i, name, value);
    refresh();
}

void QuilletConstantsDialog::clearSlot(int i) {
    store_.clear(i);
    refresh();
}

void QuilletConstantsDialog::undoSlot(int i) {
    store_.undo(i);
    refresh();
}

void QuilletConstantsDialog::accept() {
    store_.save(file_);
    // 0 although the edits are kept: 1 would make chooseConstantWithDialog hand a value to the
    // engine.
    done(0);
}

void QuilletConstantsDialog::reject() {
    // Brings back whole slots, undo texts and edited flags included. Escape and closing the window
    // also arrive here, as QDialog routes them through reject.
    store_.restore();
    done(0);
}

void QuilletConstantsDialog::showSlotMenu(int i, const QPoint& globalPos) {
    QMenu menu(this);
    QAction* edit = menu.addAction("Edit");
    QAction* undo = menu.addAction("Undo");
    QAction* clear = menu.addAction("Clear");
    menu.addSeparator();
    QAction* info = menu.addAction(QString::fromStdString(store_.infoText(i)));
    info->setEnabled(false);
    undo->setEnabled(store_.undoAvailable(i));
    clear->setEnabled(store_.clearAvailable(i));
    QAction* chosen = menu.exec(globalPos);
    // exec gives null when the menu is dismissed, which matches none of the three actions.
    if (chosen == edit) editSlot(i);
    else if (chosen == undo) undoSlot(i);
    else if (chosen == clear) clearSlot(i);
}

bool QuilletConstantsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        for (int i = 0; i < 20; ++i)
            if (watched == buttons_[static_cast<size_t>(i)]) {
                showSlotMenu(i, static_cast<QContextMenuEvent*>(event)->globalPos());
                // Handled here, so the event goes no further and the menu is not opened a second
                // time by the dialog.
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

// A disabled button gets no events of its own: the dialog passes the right click on to it.
void QuilletConstantsDialog::contextMenuEvent(QContextMenuEvent* event) {
    for (int i = 0; i < 20; ++i) {
        QPushButton* b = buttons_[static_cast<size_t>(i)];
        // The buttons are direct children of the dialog, so their geometry and the event position
        // share the same coordinates.
        if (b->geometry().contains(event->pos())) {
            showSlotMenu(i, event->globalPos());
            return;
        }
    }
    QDialog::contextMenuEvent(event);
}

ConstantStore& runConstants() {
    // Created at the first call and kept until the program ends, so later openings find the slots
    // as they were left in memory.
    static ConstantStore store;
    return store;
}

bool chooseConstantWithDialog(Engine& e, ConstantStore& store, const std::filesystem::path& file, QWidget* owner) {
    QuilletConstantsDialog d(store, file, owner);
    // OK and Cancel both end with 0, and the engine's constant then stays as it was.
    if (d.exec() != 1) return false;
    e.constantValue = d.chosenValue();
    return true;
}

}  // namespace quillet
