#include "documents/DocumentWindow.h"

namespace {
DocumentWindow*& current() {
    static DocumentWindow* w = nullptr;
    return w;
}
}  // namespace

DocumentWindow* CurrentDocumentWindow() { return current(); }
void SetDocumentWindow(DocumentWindow* window) { current() = window; }
QWidget* DocumentWindowWidget() { return current() ? current()->Widget() : nullptr; }
