#pragma once
// The unit conversion dialog "TANSY Convert": category, from-unit and to-unit, an input that starts as
// X's real part and a live result; OK puts the result into X and keeps the units.
#include <QDialog>

#include <array>

#include "programs/calculators/QuilletEngine.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillet {

class QuilletConvertDialog : public QDialog {
    Q_OBJECT
public:
    QuilletConvertDialog(Engine& engine, QWidget* owner);

    void chooseCategory(int id);  // 410..414
    void chooseFrom(int index);
    void chooseTo(int index);
    // The input edit changed to `text` (as a key press would change it).
    void inputEdited(const QString& text);

    QString inputText() const;
    QString resultText() const;
    QString categoryText() const;
    QRadioButton* fromButton(int i) const { return from_[static_cast<size_t>(i)]; }
    QRadioButton* toButton(int i) const { return to_[static_cast<size_t>(i)]; }
    const ConversionSelection& working() const { return working_; }
    long double result() const { return result_; }

    // OK: the working selection becomes the engine's, X takes the result.
    void accept() override;

private:
    void fillControls();
    void recompute();

    Engine& engine_;
    ConversionSelection working_;
    long double input_ = 0;
    long double result_ = 0;
    QString lastAccepted_;
    QLineEdit* edit_ = nullptr;
    QLabel* resultLabel_ = nullptr;
    QLabel* categoryLabel_ = nullptr;
    std::array<QRadioButton*, 10> from_{};
    std::array<QRadioButton*, 10> to_{};
};

// The conversion hook of the engine: quick conversion or the dialog owned by `owner`.
bool convertWithDialog(Engine& e, bool withDialog, QWidget* owner);

}  // namespace quillet
