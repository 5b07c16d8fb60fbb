/*
 * Gives the calculator's dialogs their warning box and help requests. Each request first looks at
 * a replaceable hook and calls that instead of opening a box or a page; an empty hook means the
 * real action.
 */
#include "programs/calculators/QuilletUi.h"

#include <QApplication>
#include <QMessageBox>
#include <QUrl>

#include <filesystem>

#include "platform/os/Environment.h"
#include "platform/os/Processes.h"

namespace quillet {

std::function<void(const std::string&, const std::string&)>& warningHook() {
    // Built on first use and returned by reference, so assigning to warningHook() sets the hook
    // for later calls.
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
    // The help lies beside the program as a page with one anchor per keyword and mode context.
    const std::filesystem::path file = os::programFolder() / kHelpFile;
    // With the error code a failed file query gives false instead of an exception, and the message
    // below follows.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec) &&
        os::openDocument(QUrl::fromLocalFile(QString::fromStdString(file.string())).toString().toStdString() + "#" +
                         HelpAnchor(topic))
            .started)
        return;
    QMessageBox::information(QApplication::activeWindow(), "TANSY", kNoHelpText);
}

std::string HelpAnchor(const std::string& topic) {
    // Only the one-character topics 2 to 4 are mode contexts: "3" gives "context-3", while
    // "convert" stays as it is.
    if (topic.size() == 1 && topic[0] >= '2' && topic[0] <= '4') return "context-" + topic;
    return topic.empty() ? "contents" : topic;
}

}  // namespace quillet
