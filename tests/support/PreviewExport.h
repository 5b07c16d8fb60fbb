#pragma once
// The print preview a test meets, answered from its own loop as the user does: exported to a PDF
// file and closed.
#include "ModalAnswers.h"
#include "platform/report/PreviewWindow.h"

#include <filesystem>

namespace modal {

inline void whenPreviewExported(Answers& watch, const std::filesystem::path& pdf, bool& exported) {
    watch.when([pdf, &exported](QWidget* m) {
        auto* p = qobject_cast<report::PreviewWindow*>(m);
        ASSERT_NE(p, nullptr) << m->metaObject()->className();
        exported = p->exportTo("PDF", pdf);
        p->accept();
    });
}

}  // namespace modal
