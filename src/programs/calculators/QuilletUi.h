#pragma once
// Small services the calculator's dialogs share: message boxes and help requests, each with a hook so
// that tests can run the dialogs without a modal box.
#include <functional>
#include <string>

class QWidget;

namespace quillet {

// Shows a warning box with an OK button (or calls the hook when one is set).
void showWarning(QWidget* owner, const std::string& caption, const std::string& text);
std::function<void(const std::string& caption, const std::string& text)>& warningHook();

inline constexpr char kNoHelpText[] = "The help file TANSY.HLP cannot be opened.";

// A help request: a keyword ("Configuration", "convert", ...) or a context number as text; without a
// hook it tells the user that the help file is not installed.
void requestHelp(const std::string& topic);
std::function<void(const std::string& topic)>& helpHook();

}  // namespace quillet
