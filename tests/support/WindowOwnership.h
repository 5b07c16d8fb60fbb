#pragma once
// Whose every shown window is: each window opened for a document carries the mark of that
// document's opening (documents/Dokumentfenster.h), each other one is declared as belonging to no
// document. The check fails on a shown window with neither mark and on a shown window of an
// opening that is not the open document's (its document left, or opened again since). A modal
// window, a popup (a menu, a list, a tip) and a window opened inside a modal one end with the step
// that shows them: without a mark of their own they are judged by the window they were opened over.
//
//   EXPECT_TRUE(windowownership::ShownWindowsOwned());
#include "documents/Dokumentfenster.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace windowownership {

inline std::string Describe(const QWidget* w) {
    std::string s = w->metaObject()->className();
    if (!w->objectName().isEmpty()) s += " " + w->objectName().toStdString();
    if (!w->windowTitle().isEmpty()) s += " \"" + w->windowTitle().toStdString() + "\"";
    return s;
}

inline bool Modal(const QWidget* w) { return w && (w->isModal() || w->windowModality() != Qt::NonModal); }

// The window w was opened over (nullptr when it has none).
inline const QWidget* Owner(const QWidget* w) { return w->parentWidget() ? w->parentWidget()->window() : nullptr; }

// A window that lives no longer than the step showing it, or than the window it was opened over.
inline bool PartOfOwner(const QWidget* w) {
    const Qt::WindowType type = w->windowType();
    return Modal(w) || type == Qt::Popup || type == Qt::ToolTip || Modal(Owner(w));
}

// One line per shown window that fails; empty when every one passes.
inline std::vector<std::string> Faults() {
    using dokumentfenster::Marke;
    std::vector<std::string> faults;
    const Dokumentfenster* open = OffeneDokumentfenster();
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        const QWidget* judged = w;
        bool fault = false;
        while (judged && dokumentfenster::MarkeVon(judged) == Marke::Keine) {
            if (!PartOfOwner(judged)) {
                faults.push_back(Describe(w) + ": shown with neither mark (a window of a document, or of none)");
                fault = true;
                break;
            }
            judged = Owner(judged);
        }
        if (fault || !judged || dokumentfenster::MarkeVon(judged) == Marke::Frei) continue;
        if (!open || !open->offen() || dokumentfenster::OeffnungVon(judged) != open->id()) {
            faults.push_back(Describe(w) + ": shown for an opening of " + dokumentfenster::DokumentVon(judged) +
                             " that was left (" +
                             (open && open->offen() ? "open now: " + open->dokument() : "no document open") + ")");
        }
    }
    return faults;
}

inline ::testing::AssertionResult ShownWindowsOwned() {
    const std::vector<std::string> faults = Faults();
    if (faults.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    for (const std::string& f : faults) r << "\n  " << f;
    return r;
}

}  // namespace windowownership
