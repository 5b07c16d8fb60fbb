#include "programs/calculators/QuilletUi.h"

#include <QApplication>
#include <QMessageBox>

namespace quillet {

std::function<void(const std::string&, const std::string&)>& warningHook() {
    static std::function<void(const std::string&, const std::string&)> hook;
    return hook;
}

void showWarning(QWidget* owner, const std::string& caption, const std::string& text) {
    if (warningHook()) {
        warningHook()(caption, text);
        return;
    }
    QMessageBox::warning(owner, QString::fromStdString(caption), QString::fromStdString(text));
}

std::function<void(const std::string&)>& helpHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

void requestHelp(const std::string& topic) {
    if (helpHook()) {
        helpHook()(topic);
        return;
    }
    // The help file is not installed with the calculator: say so rather than open nothing.
    QMessageBox::information(QApplication::activeWindow(), "TANSY", kNoHelpText);
}

}  // namespace quillet
