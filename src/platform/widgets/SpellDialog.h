#pragma once
// Checks a whole text word by word: the wrong word, suggestions, replace, ignore, add to the
// user word list. The steps are public so that a caller (or a test) can drive them without the
// dialog's own loop.
#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace spell {
class SpellChecker;
}

namespace widgets {

class SpellDialog : public QDialog {
    Q_OBJECT
public:
    SpellDialog(QTextEdit* edit, spell::SpellChecker& checker, QWidget* parent = nullptr);

    // Checks from the start of the text; shows the dialog only when a wrong word is found.
    // Returns the number of words replaced.
    int checkAll();

    // Selects the next wrong word from the current place; false at the end of the text.
    bool findNext();
    bool atEnd() const { return word_.isEmpty(); }
    QString currentWord() const { return word_; }
    QStringList suggestions() const { return suggestions_; }

    void replace(const QString& with);     // this place, then the next wrong word
    void replaceAll(const QString& with);  // every place of the word from here, then next
    void ignore();                         // this place
    void ignoreAll();                      // the word for the rest of the session
    void addToWordList();                  // the word into the user word list
    int replacedCount() const { return replaced_; }

private:
    void showWord();
    void next();
    QString replacement() const;

    QTextEdit* edit_;
    spell::SpellChecker& checker_;
    int pos_ = 0;          // where the search goes on
    int wordStart_ = 0;
    QString word_;
    QStringList suggestions_;
    int replaced_ = 0;
    QLabel* label_ = nullptr;
    QLineEdit* wordEdit_ = nullptr;
    QListWidget* list_ = nullptr;
};

}  // namespace widgets
