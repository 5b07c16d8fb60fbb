/*
 * Keeps a table from form class names to factories and opens the dialogs they make at their saved
 * places. Opening looks up the factory, creates the dialog, applies size and position from JoxForm
 * and runs it modally; a name without a factory gives the user a message and the result Rejected.
 * A saved left below 5 stands for no usable place, and the dialog then goes beside its owner.
 */
#include "foundationui/DialogPlacement.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxForm.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "platform/widgets/FormSize.h"

#include <QDialog>
#include <QWidget>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include <map>
#include <memory>

namespace {

// Created on first use, so dialogs can be registered from static initializers in any order.
std::map<std::string, DialogFactory>& Factories() {
    static std::map<std::string, DialogFactory> map;
    return map;
}

// A dialog whose form is not built yet: the user is told so in their language, and nothing opens.
QDialog* NotBuilt(QWidget* owner, const std::string& formClass) {
    JoxLogfile::WriteLog("Formular", formClass, "noch nicht verfuegbar");
    ShowNotAvailableYet(owner);
    return nullptr;
}

// A dialog placed beside its owner because its saved place lies at the left edge: its own place
// keeper would put it back there when it shows.
void KeepBesideOwner(QWidget* dialog) {
    for (widgets::FormSize* keeper : dialog->findChildren<widgets::FormSize*>(Qt::FindDirectChildrenOnly))
        keeper->setRestoreOnShow(false);
}

}  // namespace

DialogPlace PlaceDialog(int savedLeft, int savedTop, int ownerLeft, int ownerTop) {
    // With the owner at 200, 150 a saved left of 4 gives 210, 160, whatever the saved top is; a
    // left of 5 is kept. Negative values fall back too.
    if (savedLeft < 5) return {ownerLeft + 10, ownerTop + 10};
    return {savedLeft, savedTop};
}

// Registering a name again replaces its factory; an empty factory removes the name.
void RegisterDialog(const std::string& formClass, DialogFactory factory) {
    if (factory) Factories()[formClass] = std::move(factory);
    else Factories().erase(formClass);
}

bool HasDialog(const std::string& formClass) { return Factories().count(formClass) != 0; }

// Silent for an unknown name: the caller gets null and has to tell the user itself, unlike with
// OpenPlacedDialog.
QDialog* CreateRegisteredDialog(const std::string& formClass, QWidget* owner) {
    auto it = Factories().find(formClass);
    return it != Factories().end() ? it->second(owner) : nullptr;
}

std::vector<std::string> RegisteredDialogs() {
    // The names come out sorted, since std::map is ordered by key.
    std::vector<std::string> names;
    for (const auto& [name, factory] : Factories()) names.push_back(name);
    return names;
}

void PlaceSavedDialog(const QWidget* owner, QWidget* dialog, const std::string& formKey, bool withSize) {
    JoxForm places;
    // A window never placed keeps its designed size: the least size would cut what it shows.
    if (withSize && places.HasForm(formKey)) dialog->resize(places.Width(formKey, 100), places.Height(formKey, 80));
    // Without an owner the origin stands in, so the fallback place is 10, 10.
    const QPoint o = owner ? owner->pos() : QPoint();
    const int savedLeft = places.Left(formKey);
    const DialogPlace p = PlaceDialog(savedLeft, places.Top(formKey), o.x(), o.y());
    dialog->move(p.left, p.top);
    // Has to use the same limit as PlaceDialog; otherwise the keeper would undo the fallback or
    // lose a valid saved place.
    if (savedLeft < 5) KeepBesideOwner(dialog);
}

int OpenPlacedDialog(QWidget* owner, const std::string& formClass, const std::string& formKey, bool withSize) {
    auto it = Factories().find(formClass);
    // The unique_ptr deletes the dialog after exec, even if it has a parent, so the factory must
    // return a heap object that does not delete itself on closing. A factory that returns null
    // leads to Rejected without a message.
    std::unique_ptr<QDialog> dlg(it != Factories().end() ? it->second(owner) : NotBuilt(owner, formClass));
    if (!dlg) return QDialog::Rejected;
    PlaceSavedDialog(owner, dlg.get(), formKey, withSize);
    return dlg->exec();
}

int ShowPlacedDialog(QDialog* dialog) {
    if (!dialog) return QDialog::Rejected;
    return dialog->exec();
}

int OpenPlacedDialog(QWidget* owner, const std::string& formClass, const std::string& formKey,
                     const DialogOpening& how) {
    auto it = Factories().find(formClass);
    std::unique_ptr<QDialog> dlg(it != Factories().end() ? it->second(owner) : NotBuilt(owner, formClass));
    if (!dlg) return QDialog::Rejected;
    JoxForm places;
    // Starts from the dialog's own size and position, so whatever the flags leave out stays as
    // designed.
    QSize size = dlg->size();
    if (how.width) size.setWidth(places.Width(formKey, 100));
    if (how.height) size.setHeight(places.Height(formKey, 80));
    if (how.width || how.height) dlg->resize(size);
    QPoint at = dlg->pos();
    if (how.left) at.setX(places.Left(formKey));
    if (how.top) at.setY(places.Top(formKey));
    // Tests the position reached so far, not the saved one: with how.left off, a dialog still at x
    // 0 also moves beside its owner.
    if (how.fallback && at.x() < 5) {
        const QPoint o = owner ? owner->pos() : QPoint();
        at = QPoint(o.x() + 10, o.y() + 10);
        KeepBesideOwner(dlg.get());
    }
    dlg->move(at);
    // Runs after placing and just before the modal loop, so prepare sees the final geometry and
    // may still change it.
    if (how.prepare) how.prepare(dlg.get());
    return ShowPlacedDialog(dlg.get());
}

void ShowNotAvailableYet(const QWidget* owner) {
    // Without an owner the message gets a rectangle of zeros.
    const QRect r = owner ? owner->frameGeometry() : QRect();
    JoxMessage::Show(1, 0, IniTexte::Text("T_9901", "", 99), r.x(), r.y(), r.width(), r.height());
}
