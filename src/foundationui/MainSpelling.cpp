/*
 * Keeps one spell checker, one highlighter and the editor last entered for the whole program, in
 * function-local statics. A change of the language setting is noticed at the next request for the
 * checker. Editor and highlighter are held in QPointer and so read null once Qt has deleted them.
 */
#include "foundationui/MainSpelling.h"

#include <QPointer>
#include <QTextEdit>
#include <memory>

#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Paths.h"
#include "platform/spell/SpellChecker.h"
#include "platform/widgets/SpellDialog.h"
#include "platform/widgets/SpellHighlighter.h"

namespace mainspell {
namespace {
std::unique_ptr<spell::SpellChecker>& checker() {
    static std::unique_ptr<spell::SpellChecker> c;
    return c;
}
QPointer<QTextEdit>& liveEditor() {
    static QPointer<QTextEdit> e;
    return e;
}
QPointer<widgets::SpellHighlighter>& highlighter() {
    static QPointer<widgets::SpellHighlighter> h;
    return h;
}
bool& liveOn() {
    static bool on = false;
    return on;
}
}  // namespace

std::string Language() {
    const std::string s = JoxAppData().ReadString("Orvel Rudud", "Sprache", "");
    return s == "fr" || s == "it" ? s : "de";
}

std::string UserWordsFile() {
    return os::toHostPath(JoxPfade().AppDataPath(true) + "\\Benutzerwoerter.dic").string();
}

// A language change frees the old checker, so callers should fetch the reference anew rather than
// keep it.
spell::SpellChecker& Checker() {
    auto& c = checker();
    const std::string language = Language();
    if (!c || c->language() != language) {
        c = std::make_unique<spell::SpellChecker>(language, UserWordsFile());
        // The highlighter still points to the checker just freed and must get the new one before
        // it marks again.
        if (highlighter()) highlighter()->setChecker(c.get());
    }
    return *c;
}

void CheckWholeText(QTextEdit* edit, QWidget* parent) {
    if (!edit) return;
    widgets::SpellDialog dialog(edit, Checker(), parent);
    dialog.checkAll();
}

void SetLiveEditor(QTextEdit* edit) {
    liveEditor() = edit;
    if (!edit) return;
    auto& h = highlighter();
    // Entering the same editor again keeps its highlighter and its marking.
    if (h && h->document() == edit->document()) return;
    // The marking lives with the editor, so a closed dialog takes its marking with it.
    delete h.data();
    h = new widgets::SpellHighlighter(nullptr, &Checker());
    h->setParent(edit);
    h->setActive(liveOn());
    h->setDocument(edit->document());
    h->rehighlight();  // marked at once, not after the next event loop turn
}

QTextEdit* LiveEditor() { return liveEditor().data(); }

// The switch is remembered even without a highlighter; SetLiveEditor applies it to the next one it
// makes.
void SetLiveActive(bool on) {
    liveOn() = on;
    if (highlighter()) highlighter()->setActive(on);
}

bool LiveActive() { return liveOn() && highlighter() && highlighter()->isActive(); }

}  // namespace mainspell
