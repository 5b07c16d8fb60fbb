#include "documents/DocumentWindow.h"

#include "documents/Dokumentfenster.h"

namespace {
DocumentWindow*& current() {
    static DocumentWindow* w = nullptr;
    return w;
}
}  // namespace

DocumentWindow* CurrentDocumentWindow() { return current(); }
void SetDocumentWindow(DocumentWindow* window) {
    current() = window;
    // It shows whichever document is open: it belongs to none.
    if (window) FensterOhneDokument(window->Widget());
}
QWidget* DocumentWindowWidget() { return current() ? current()->Widget() : nullptr; }
