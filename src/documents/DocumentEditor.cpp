/*
 * Keeps one pointer to the editor without owning it, null until SetDocumentEditor runs.
 */
#include "documents/DocumentEditor.h"

namespace {
DocumentEditor*& current() {
    static DocumentEditor* editor = nullptr;
    return editor;
}
}  // namespace

DocumentEditor* CurrentDocumentEditor() { return current(); }
void SetDocumentEditor(DocumentEditor* editor) { current() = editor; }
