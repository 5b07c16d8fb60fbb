#pragma once
// Spell checking as the user types: wrong words of a text document get a red wavy underline.
// The marks are drawn only; they never become part of the text or its RTF.
#include <QList>
#include <QSyntaxHighlighter>

namespace spell {
class SpellChecker;
}

namespace widgets {

struct WordSpan {
    int start = 0;
    int length = 0;
};

// The words of a text to check: letters with inner apostrophes; words holding digits and single
// letters are left out.
QList<WordSpan> spellWords(const QString& text);

// Checks one word, also in its typographic-apostrophe form.
bool spellWordOk(spell::SpellChecker& checker, const QString& word);

class SpellHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    SpellHighlighter(QTextDocument* doc, spell::SpellChecker* checker);

    void setChecker(spell::SpellChecker* checker);
    // Switches the marking on or off (live spell checking of the settings).
    void setActive(bool on);
    bool isActive() const { return active_; }

protected:
    void highlightBlock(const QString& text) override;

private:
    spell::SpellChecker* checker_;
    bool active_ = true;
};

}  // namespace widgets
