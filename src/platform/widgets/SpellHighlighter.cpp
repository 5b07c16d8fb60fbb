#include "platform/widgets/SpellHighlighter.h"

#include "platform/spell/SpellChecker.h"

namespace widgets {

namespace {
bool isApostrophe(QChar c) { return c == QChar('\'') || c == QChar(0x2019); }
}  // namespace

QList<WordSpan> spellWords(const QString& text) {
    QList<WordSpan> out;
    const int n = static_cast<int>(text.size());
    int i = 0;
    while (i < n) {
        if (!text[i].isLetterOrNumber()) {
            ++i;
            continue;
        }
        const int start = i;
        bool digit = false;
        while (i < n) {
            const QChar c = text[i];
            if (c.isLetterOrNumber() || c.isMark()) {
                digit = digit || c.isDigit();
                ++i;
            } else if (isApostrophe(c) && i + 1 < n && text[i + 1].isLetter()) {
                ++i;
            } else {
                break;
            }
        }
        if (!digit && i - start > 1) out.append(WordSpan{start, i - start});
    }
    return out;
}

bool spellWordOk(spell::SpellChecker& checker, const QString& word) {
    if (checker.check(word.toStdString())) return true;
    QString plain = word;
    plain.replace(QChar(0x2019), QChar('\''));
    return plain != word && checker.check(plain.toStdString());
}

SpellHighlighter::SpellHighlighter(QTextDocument* doc, spell::SpellChecker* checker)
    : QSyntaxHighlighter(doc), checker_(checker) {}

void SpellHighlighter::setChecker(spell::SpellChecker* checker) {
    checker_ = checker;
    rehighlight();
}

void SpellHighlighter::setActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    rehighlight();
}

void SpellHighlighter::highlightBlock(const QString& text) {
    if (!active_ || !checker_ || !checker_->isOpen()) return;
    QTextCharFormat mark;
    mark.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    mark.setUnderlineColor(Qt::red);
    for (const WordSpan& w : spellWords(text))
        if (!spellWordOk(*checker_, text.mid(w.start, w.length))) setFormat(w.start, w.length, mark);
}

}  // namespace widgets
