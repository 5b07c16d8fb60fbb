#include "platform/widgets/SearchReplace.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace widgets {

// Language text keys: T_RTF01 window title, T_RTF02 search label, T_RTF03 replace label,
// T_RTF04 match case, T_RTF05 find next, T_RTF06 replace, T_RTF07 replace all, T_RTF08 close,
// T_RTF09 not found ("%1" the text), T_RTF10 replaced ("%1" the number), T_RTF11 find-only title.

SearchReplace::SearchReplace(QTextEdit* edit, TextLookup text, Mode mode, QWidget* parent)
    : QDialog(parent), edit_(edit), text_(std::move(text)) {
    setObjectName("SearchReplace");
    setWindowTitle(caption(mode == Mode::Replace ? "T_RTF01" : "T_RTF11",
                           mode == Mode::Replace ? "Suchen und Ersetzen" : "Suchen"));
    auto* grid = new QGridLayout(this);
    auto* findLabel = new QLabel(caption("T_RTF02", "Suchen nach:"), this);
    find_ = new QLineEdit(this);
    find_->setObjectName("pESuchen");
    findLabel->setBuddy(find_);
    auto* withLabel = new QLabel(caption("T_RTF03", "Ersetzen durch:"), this);
    with_ = new QLineEdit(this);
    with_->setObjectName("pEErsetzen");
    withLabel->setBuddy(with_);
    matchCase_ = new QCheckBox(caption("T_RTF04", "Gross-/Kleinschreibung beachten"), this);
    matchCase_->setObjectName("pCBGrossKlein");
    status_ = new QLabel(this);
    status_->setObjectName("pLStatus");
    findButton_ = new QPushButton(caption("T_RTF05", "Weitersuchen"), this);
    findButton_->setObjectName("pBBWeiter");
    replaceButton_ = new QPushButton(caption("T_RTF06", "Ersetzen"), this);
    replaceButton_->setObjectName("pBBErsetzen");
    replaceAllButton_ = new QPushButton(caption("T_RTF07", "Alle ersetzen"), this);
    replaceAllButton_->setObjectName("pBBAlleErsetzen");
    closeButton_ = new QPushButton(caption("T_RTF08", "Schliessen"), this);
    closeButton_->setObjectName("pBBSchliessen");
    for (QPushButton* b : {replaceButton_, replaceAllButton_, closeButton_}) b->setAutoDefault(false);
    findButton_->setDefault(true);  // Enter in a field finds the next place

    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(find_, 0, 1);
    grid->addWidget(withLabel, 1, 0);
    grid->addWidget(with_, 1, 1);
    grid->addWidget(matchCase_, 2, 0, 1, 2);
    grid->addWidget(status_, 3, 0, 1, 2);
    grid->addWidget(findButton_, 0, 2);
    grid->addWidget(replaceButton_, 1, 2);
    grid->addWidget(replaceAllButton_, 2, 2);
    grid->addWidget(closeButton_, 3, 2);
    grid->setColumnMinimumWidth(1, 220);
    if (mode == Mode::FindOnly) {
        for (QWidget* w : {static_cast<QWidget*>(withLabel), static_cast<QWidget*>(with_),
                           static_cast<QWidget*>(replaceButton_), static_cast<QWidget*>(replaceAllButton_)})
            w->hide();
    }
    setTabOrder(find_, with_);
    setTabOrder(with_, matchCase_);
    setTabOrder(matchCase_, findButton_);
    setTabOrder(findButton_, replaceButton_);
    setTabOrder(replaceButton_, replaceAllButton_);
    setTabOrder(replaceAllButton_, closeButton_);

    connect(findButton_, &QPushButton::clicked, this, [this] { findNext(); });
    connect(replaceButton_, &QPushButton::clicked, this, [this] { replace(); });
    connect(replaceAllButton_, &QPushButton::clicked, this, [this] { replaceAll(); });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    connect(find_, &QLineEdit::textChanged, status_, &QLabel::clear);
}

QString SearchReplace::caption(const char* key, const char* fallback) const {
    const QString t = text_ ? text_(key) : QString();
    return t.isEmpty() ? QString::fromUtf8(fallback) : t;
}

SearchReplace* SearchReplace::Open(QTextEdit* edit, TextLookup text, Mode mode) {
    if (!edit) return nullptr;
    auto* d = edit->findChild<SearchReplace*>(QString(), Qt::FindDirectChildrenOnly);
    if (!d) {
        // Owned by the edit: it goes with it. A window of its own, kept above the edit's window.
        d = new SearchReplace(edit, std::move(text), mode, edit);
        d->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    }
    const QString selected = edit->textCursor().selectedText();
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator) && !selected.contains(QChar::LineSeparator))
        d->find_->setText(selected);
    d->status_->clear();
    d->show();
    d->raise();
    d->activateWindow();
    d->find_->setFocus();
    d->find_->selectAll();
    return d;
}

bool SearchReplace::selectionMatches() const {
    if (!edit_) return false;
    const QString sel = edit_->textCursor().selectedText();
    const auto cs = matchCase_->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return !sel.isEmpty() && sel.compare(find_->text(), cs) == 0;
}

bool SearchReplace::findNext() {
    const QString what = find_->text();
    if (!edit_ || what.isEmpty()) return false;
    const QTextDocument::FindFlags flags = matchCase_->isChecked() ? QTextDocument::FindCaseSensitively
                                                                   : QTextDocument::FindFlags();
    QTextDocument* doc = edit_->document();
    QTextCursor found = doc->find(what, edit_->textCursor(), flags);
    if (found.isNull()) found = doc->find(what, 0, flags);  // on from the start once
    if (found.isNull()) {
        status_->setText(caption("T_RTF09", "Nicht gefunden: %1").arg(what));
        return false;
    }
    status_->clear();
    edit_->setTextCursor(found);
    edit_->ensureCursorVisible();
    return true;
}

bool SearchReplace::replace() {
    if (!edit_ || edit_->isReadOnly()) return false;
    if (selectionMatches()) {
        QTextCursor c = edit_->textCursor();
        c.insertText(with_->text());  // in the format of the replaced text
        edit_->setTextCursor(c);
    }
    return findNext();
}

int SearchReplace::replaceAll() {
    const QString what = find_->text();
    if (!edit_ || edit_->isReadOnly() || what.isEmpty()) return 0;
    const QTextDocument::FindFlags flags = matchCase_->isChecked() ? QTextDocument::FindCaseSensitively
                                                                   : QTextDocument::FindFlags();
    QTextDocument* doc = edit_->document();
    QTextCursor edit(doc);
    edit.beginEditBlock();
    int count = 0;
    int from = 0;
    // Each search starts behind the last replacement, so a replacement that holds the searched
    // text is not replaced again.
    for (QTextCursor found = doc->find(what, from, flags); !found.isNull(); found = doc->find(what, from, flags)) {
        found.insertText(with_->text());
        from = found.position();
        ++count;
    }
    edit.endEditBlock();
    status_->setText(count == 0 ? caption("T_RTF09", "Nicht gefunden: %1").arg(what)
                                : caption("T_RTF10", "%1 ersetzt").arg(count));
    return count;
}

}  // namespace widgets
