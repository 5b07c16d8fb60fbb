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

// The help beside the program (a page for the desktop's viewer: there is no WinHelp here).
inline constexpr char kHelpFile[] = "TANSY.html";
inline constexpr char kNoHelpText[] = "The help file TANSY.html cannot be opened.";

// A help request: a keyword ("Configuration", "convert", ...) or a context number as text; without a
// hook it opens the help page at that keyword, and says so when the page cannot be opened.
void requestHelp(const std::string& topic);
// The page's anchor of a topic: the keyword itself, "context-2" to "context-4" for the modes.
std::string HelpAnchor(const std::string& topic);
std::function<void(const std::string& topic)>& helpHook();

}  // namespace quillet
