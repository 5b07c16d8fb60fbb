/*
 * Wraps Qt's event delivery so that an exception from a handler ends in a log entry and a message,
 * and the event counts as not handled.
 */
#include "foundationui/GuardedApplication.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"

#include <exception>
#include <string>

namespace {
void Tell(const std::string& reason) {
    JoxLogfile::WriteLog("Ausnahme", "Ereignis", reason);
    JoxMessage::Show(1, 2, IniTexte::Text("T_9902", "", 99) + "\n" + reason, 0, 0, 0, 0);
}
}  // namespace

bool DeliverGuarded(const std::function<bool()>& deliver) {
    try {
        return deliver();
    } catch (const std::exception& e) {
        Tell(e.what());
    } catch (...) {
        // Something thrown that is no std::exception has no text to show.
        Tell("?");
    }
    return false;
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    return DeliverGuarded([&] { return QApplication::notify(receiver, event); });
}
