#pragma once
// The constants dialog "TANSY Constants": twenty buttons, a click enters the slot's value; a right
// click offers Edit, Undo and Clear of the slot. Cancel brings back the slots as they were.
#include <QDialog>

#include <array>
#include <filesystem>

#include <functional>

#include "programs/calculators/QuilletConstants.h"
#include "programs/calculators/QuilletEngine.h"

class QLineEdit;
class QPushButton;

namespace quillet {

// "Set text and number": edits one slot's button text and value, refusing what the checks refuse.
class QuilletEditConstantDialog : public QDialog {
    Q_OBJECT
public:
    QuilletEditConstantDialog(const std::string& name, const std::string& value, QWidget* owner);
    std::string name() const;
    std::string value() const;
    QLineEdit* nameEdit() const { return name_; }
    QLineEdit* valueEdit() const { return value_; }
    void accept() override;

private:
    QLineEdit* name_ = nullptr;
    QLineEdit* value_ = nullptr;
};

class QuilletConstantsDialog : public QDialog {
    Q_OBJECT
public:
    QuilletConstantsDialog(ConstantStore& store, std::filesystem::path file, QWidget* owner);

    QPushButton* slotButton(int i) const { return buttons_[static_cast<size_t>(i)]; }
    long double chosenValue() const { return chosen_; }

    // The slot's button was clicked: the value is chosen, the slots saved, the dialog closes with 1.
    void choose(int i);
    // The slot menu's commands.
    void editSlot(int i);
    void clearSlot(int i);
    void undoSlot(int i);
    // Edit's dialog; a test may replace it (answers false for Cancel).
    std::function<bool(int slot, std::string& name, std::string& value)> editor;

    // OK saves and closes with 0; Cancel restores the slots and closes with 0.
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void refresh();
    void showSlotMenu(int i, const QPoint& globalPos);

    ConstantStore& store_;
    std::filesystem::path file_;
    std::array<QPushButton*, 20> buttons_{};
    long double chosen_ = 0;
};

// The constants of the run (read from the settings file at the first opening).
ConstantStore& runConstants();

// The constants hook of the engine: opens the dialog, sets the engine's constant when one was chosen.
bool chooseConstantWithDialog(Engine& e, ConstantStore& store, const std::filesystem::path& file, QWidget* owner);

}  // namespace quillet
