#pragma once
// Answers the modal windows a test meets as the user does: the program's own message window (its
// presenter installed as the program's start installs it) and every dialog shown with exec(). A
// timer finds the active modal window from inside its own loop; a queued handler takes it (checks
// what it shows, clicks its buttons), else a message window gets the standing answer. A modal window
// nobody expected fails the test and is closed, so the test goes on and reports it.
#include "foundation/JoxMessage.h"
#include "foundationui/MessagePresenter.h"
#include "foundationui/TpMessagefrm.h"
#include "platform/os/Regional.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace modal {

using Action = std::function<void(QWidget* modal)>;

// What a modal window shows: its caption, then each visible label and text box, tab-separated.
inline std::string shownText(QWidget* m) {
    std::string text = m->windowTitle().toStdString();
    for (QLabel* l : m->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty()) text += "\t" + l->text().toStdString();
    for (QTextEdit* e : m->findChildren<QTextEdit*>())
        if (e->isVisible() && !e->toPlainText().isEmpty()) text += "\t" + e->toPlainText().toStdString();
    for (QPlainTextEdit* e : m->findChildren<QPlainTextEdit*>())
        if (e->isVisible() && !e->toPlainText().isEmpty()) text += "\t" + e->toPlainText().toStdString();
    return text;
}

// The text of a message window as its memo shows it.
inline std::string messageText(const TpMessagefrm* m) { return m->pMemo1->toPlainText().toStdString(); }

// Clicks the message window's button that gives the answer: the button captioned yes (or no) in the
// installation's language, else its only button.
inline void answerMessage(TpMessagefrm* m, int answer) {
    const JoxMessage::Captions c = JoxMessage::CaptionsFor(os::regional().defaultLanguageId);
    const std::string wanted = answer == JoxMessage::kYes ? c.yes : c.no;
    QPushButton* only = nullptr;
    int visible = 0;
    for (QPushButton* b : {m->pBrechts, m->pBlinks}) {
        if (!b->isVisible()) continue;
        ++visible;
        only = b;
        if (b->text().toStdString() == wanted) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    }
    if (visible == 1) {
        QTest::mouseClick(only, Qt::LeftButton);
        return;
    }
    ADD_FAILURE() << "no button answers " << answer << " in: " << messageText(m);
    m->close();
}

class Answers {
public:
    // The program's message window, and the watch over modal windows.
    Answers() {
        InstallMessagePresenter();
        timer_ = std::make_unique<QTimer>();
        timer_->setInterval(15);
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { poll(); });
        timer_->start();
    }
    ~Answers() {
        timer_.reset();
        JoxMessage::SetPresenter({});
    }
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;

    // The next modal window goes to this handler; handlers run in order, one per window.
    void when(Action act) { pending_.push_back(std::move(act)); }
    // The next modal window is a message window: its text is kept in `text` (if given) and it is
    // answered so.
    void whenMessage(int answer, std::string* text = nullptr) {
        when([answer, text](QWidget* w) {
            auto* m = qobject_cast<TpMessagefrm*>(w);
            ASSERT_NE(m, nullptr) << "expected a message window, got " << shownText(w);
            if (text) *text = messageText(m);
            answerMessage(m, answer);
        });
    }
    // Message windows that no handler waits for get this answer (JoxMessage::kYes or kNo); without
    // a standing answer they fail the test.
    void answerMessages(int answer) { standing_ = answer; }
    void stopAnsweringMessages() { standing_ = 0; }

    // Texts and captions of every message window met, in order.
    const std::vector<std::string>& texts() const { return texts_; }
    const std::vector<std::string>& captions() const { return captions_; }
    // Their pictures: 0 information, 1 question, 2 error, 3 warning.
    const std::vector<int>& pictures() const { return pictures_; }
    void clearTexts() {
        texts_.clear();
        captions_.clear();
        pictures_.clear();
    }
    // Fails when a queued handler never got its window; the queue is emptied.
    void expectAnswered() {
        EXPECT_TRUE(pending_.empty()) << pending_.size() << " expected window(s) never opened";
        pending_.clear();
    }
    bool waiting() const { return !pending_.empty(); }

private:
    void poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        std::erase_if(handled_, [](const QPointer<QWidget>& h) { return h.isNull(); });
        for (const auto& h : handled_)
            if (h == w) return;
        handled_.emplace_back(w);
        auto* m = qobject_cast<TpMessagefrm*>(w);
        if (m) {
            texts_.push_back(messageText(m));
            captions_.push_back(m->windowTitle().toStdString());
            pictures_.push_back(m->request().picture);
        }
        QPointer<QWidget> target(w);
        if (!pending_.empty()) {
            Action act = std::move(pending_.front());
            pending_.erase(pending_.begin());
            // Outside this timer's slot, so that a handler may open the next modal window itself.
            QTimer::singleShot(0, w, [act = std::move(act), target] {
                if (target) act(target);
            });
            return;
        }
        if (m && standing_) {
            const int answer = standing_;
            QTimer::singleShot(0, w, [answer, target] {
                if (target) answerMessage(qobject_cast<TpMessagefrm*>(target.data()), answer);
            });
            return;
        }
        ADD_FAILURE() << "an unexpected window opened: " << shownText(w);
        QMetaObject::invokeMethod(w, qobject_cast<QDialog*>(w) && !m ? "reject" : "close", Qt::QueuedConnection);
    }

    std::unique_ptr<QTimer> timer_;
    std::vector<Action> pending_;
    std::vector<QPointer<QWidget>> handled_;
    std::vector<std::string> texts_, captions_;
    std::vector<int> pictures_;
    int standing_ = 0;
};

}  // namespace modal
