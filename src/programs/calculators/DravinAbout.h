#pragma once
// The About window and the keyboard help window of the desktop calculator.
#include <QDialog>

class QLineEdit;

namespace dravin {

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    static QString ProductAddress();

private:
    void FormCreate();
    QLineEdit* edtFocus = nullptr;
};

// Not modal; each request opens a new one, which frees itself when closed.
class TfrmHelp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHelp(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edtFocus = nullptr;
};

}  // namespace dravin
