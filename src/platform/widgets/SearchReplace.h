#pragma once
// The search-and-replace window of the text format bars: find next, replace, replace all, with or
// without regard to case. It works on one rich-text edit, stays open beside it (not modal) and
// takes its captions from the caller's language texts.
#include <QDialog>
#include <QPointer>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace widgets {

class SearchReplace : public QDialog {
    Q_OBJECT
public:
    // A caption by its key in the language texts (the keys are listed in SearchReplace.cpp).
    using TextLookup = std::function<QString(const char* key)>;
    enum class Mode { Replace, FindOnly };

    SearchReplace(QTextEdit* edit, TextLookup text, Mode mode = Mode::Replace, QWidget* parent = nullptr);

    // Shows the window of the edit, made once per edit and shown again later; the search field
    // takes the selected text when it is one line.
    static SearchReplace* Open(QTextEdit* edit, TextLookup text, Mode mode = Mode::Replace);

    // The steps of the buttons (also for callers that drive them).
    bool findNext();    // from the cursor on, then once from the start; selects the place found
    bool replace();     // the selected place when it matches, then the next place
    int replaceAll();   // every place, in one undo step; the number replaced

    QLineEdit* findField() const { return find_; }
    QLineEdit* replaceField() const { return with_; }
    QCheckBox* matchCaseBox() const { return matchCase_; }
    QLabel* statusLabel() const { return status_; }

private:
    bool selectionMatches() const;
    QString caption(const char* key, const char* fallback) const;

    QPointer<QTextEdit> edit_;
    TextLookup text_;
    QLineEdit* find_ = nullptr;
    QLineEdit* with_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* findButton_ = nullptr;
    QPushButton* replaceButton_ = nullptr;
    QPushButton* replaceAllButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace widgets
