#pragma once
// The single-line edit the forms use for numbers. It keeps the digits before and after the decimal
// sign, the decimal sign and the error-message switch for the forms that set them; what is typed is
// not checked against them (every form reads and converts the text itself).
#include <QLineEdit>

#include <string>

class TNumericEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumericEdit(QWidget* owner = nullptr);

    int GetVorkomma() const { return vorkomma_; }
    int GetNachkomma() const { return nachkomma_; }
    // Up to 15 the absolute value is kept; above, "Nicht mehr als 15 Stellen" and the old value stays.
    void SetVorkomma(int digits);
    void SetNachkomma(int digits);
    const std::string& GetSeperator() const { return seperator_; }
    // At most one character (the empty text too); a longer one: "Nicht mehr als 1 Zeichen".
    void SetSeperator(const std::string& sign);
    bool ShowErrorMessage = false;

private:
    bool Digits(int& target, int digits);
    int vorkomma_ = 10;
    int nachkomma_ = 2;
    std::string seperator_;
};
