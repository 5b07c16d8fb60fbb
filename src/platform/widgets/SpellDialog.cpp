#include "platform/widgets/SpellDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/spell/SpellChecker.h"
#include "platform/widgets/SpellHighlighter.h"

namespace widgets {

namespace {

struct Captions {
    const char* title;
    const char* notFound;
    const char* suggestions;
    const char* replace;
    const char* replaceAll;
    const char* ignore;
    const char* ignoreAll;
    const char* add;
    const char* close;
};

const Captions& captions(const std::string& language) {
    static const Captions de{"Rechtschreibung", "Nicht im W\xc3\xb6rterbuch:", "Vorschl\xc3\xa4ge:", "Ersetzen",
                             "Alle ersetzen", "Ignorieren", "Alle ignorieren", "Hinzuf\xc3\xbcgen", "Schliessen"};
    static const Captions fr{"Orthographe", "Absent du dictionnaire :", "Suggestions :", "Remplacer",
                             "Remplacer tout", "Ignorer", "Ignorer tout", "Ajouter", "Fermer"};
    static const Captions it{"Ortografia", "Non nel dizionario:", "Suggerimenti:", "Sostituisci",
                             "Sostituisci tutto", "Ignora", "Ignora tutto", "Aggiungi", "Chiudi"};
    const std::string l = language.substr(0, 2);
    if (l == "fr") return fr;
    if (l == "it") return it;
    return de;
}

}  // namespace

SpellDialog::SpellDialog(QTextEdit* edit, spell::SpellChecker& checker, QWidget* parent)
    : QDialog(parent), edit_(edit), checker_(checker) {
    const Captions& c = captions(checker.language());
    setWindowTitle(QString::fromUtf8(c.title));
    auto* grid = new QGridLayout(this);
    label_ = new QLabel(QString::fromUtf8(c.notFound), this);
    wordEdit_ = new QLineEdit(this);
    list_ = new QListWidget(this);
    grid->addWidget(label_, 0, 0);
    grid->addWidget(wordEdit_, 1, 0);
    grid->addWidget(new QLabel(QString::fromUtf8(c.suggestions), this), 2, 0);
    grid->addWidget(list_, 3, 0, 6, 1);
    auto button = [&](const char* text, int row, auto slot) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setAutoDefault(false);
        grid->addWidget(b, row, 1);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    button(c.replace, 1, [this] { replace(replacement()); })->setDefault(true);
    button(c.replaceAll, 2, [this] { replaceAll(replacement()); });
    button(c.ignore, 3, [this] { ignore(); });
    button(c.ignoreAll, 4, [this] { ignoreAll(); });
    button(c.add, 5, [this] { addToWordList(); });
    button(c.close, 6, [this] { reject(); });
    connect(list_, &QListWidget::currentTextChanged, wordEdit_, &QLineEdit::setText);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) { replace(i->text()); });
}

int SpellDialog::checkAll() {
    pos_ = 0;
    replaced_ = 0;
    if (findNext()) exec();
    return replaced_;
}

bool SpellDialog::findNext() {
    word_.clear();
    suggestions_.clear();
    QTextDocument* doc = edit_->document();
    for (QTextBlock b = doc->findBlock(pos_); b.isValid(); b = b.next()) {
        const QString text = b.text();
        for (const WordSpan& w : spellWords(text)) {
            const int start = b.position() + w.start;
            if (start < pos_) continue;
            const QString word = text.mid(w.start, w.length);
            if (spellWordOk(checker_, word)) continue;
            wordStart_ = start;
            word_ = word;
            for (const auto& s : checker_.suggest(word.toStdString())) suggestions_ << QString::fromStdString(s);
            QTextCursor c(doc);
            c.setPosition(start);
            c.setPosition(start + w.length, QTextCursor::KeepAnchor);
            edit_->setTextCursor(c);
            edit_->ensureCursorVisible();
            showWord();
            return true;
        }
    }
    pos_ = doc->characterCount();
    showWord();
    return false;
}

void SpellDialog::showWord() {
    list_->clear();
    list_->addItems(suggestions_);
    wordEdit_->setText(suggestions_.isEmpty() ? word_ : suggestions_.first());
    if (!suggestions_.isEmpty()) list_->setCurrentRow(0);
}

QString SpellDialog::replacement() const { return wordEdit_->text(); }

void SpellDialog::next() {
    if (!findNext() && isVisible()) accept();
}

void SpellDialog::replace(const QString& with) {
    if (atEnd()) return;
    QTextCursor c(edit_->document());
    c.setPosition(wordStart_);
    c.setPosition(wordStart_ + static_cast<int>(word_.size()), QTextCursor::KeepAnchor);
    c.insertText(with);  // keeps the format of the word
    ++replaced_;
    pos_ = wordStart_ + static_cast<int>(with.size());
    next();
}

void SpellDialog::replaceAll(const QString& with) {
    if (atEnd()) return;
    const QString word = word_;
    const int from = wordStart_;
    QTextDocument* doc = edit_->document();
    // Back to front, so that earlier places keep their positions.
    QList<int> places;
    for (QTextBlock b = doc->findBlock(from); b.isValid(); b = b.next())
        for (const WordSpan& w : spellWords(b.text()))
            if (b.position() + w.start >= from && b.text().mid(w.start, w.length) == word)
                places.append(b.position() + w.start);
    QTextCursor c(doc);
    c.beginEditBlock();
    for (auto it = places.crbegin(); it != places.crend(); ++it) {
        c.setPosition(*it);
        c.setPosition(*it + static_cast<int>(word.size()), QTextCursor::KeepAnchor);
        c.insertText(with);
        ++replaced_;
    }
    c.endEditBlock();
    pos_ = from + static_cast<int>(with.size());
    next();
}

void SpellDialog::ignore() {
    if (atEnd()) return;
    pos_ = wordStart_ + static_cast<int>(word_.size());
    next();
}

void SpellDialog::ignoreAll() {
    if (atEnd()) return;
    checker_.ignoreWord(word_.toStdString());
    ignore();
}

void SpellDialog::addToWordList() {
    if (atEnd()) return;
    checker_.addWord(word_.toStdString());
    ignore();
}

}  // namespace widgets
