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
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <algorithm>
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
    // The program's message window, and the watch over modal windows. Several may live at once
    // (a fixture's and its test's): the newest watches, a window goes to the newest queued handler,
    // else to the newest standing answer or dialog handler.
    // A fallback comes after every other live one, whenever it was made.
    enum class Rank { Test, Fallback };
    explicit Answers(Rank rank = Rank::Test) {
        InstallMessagePresenter();
        if (rank == Rank::Fallback) live().insert(live().begin(), this);
        else live().push_back(this);
        timer_ = std::make_unique<QTimer>();
        timer_->setInterval(15);
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { poll(); });
        timer_->start();
    }
    ~Answers() {
        timer_.reset();
        std::erase(live(), this);
        if (live().empty()) JoxMessage::SetPresenter({});
    }
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;

    // The next modal window goes to this handler; handlers run in order, one per window.
    void when(Action act) { pending_.push_back({std::move(act), false}); }
    // The next modal window that is no message window goes to this handler; message windows
    // before it get the standing answer.
    void whenDialog(Action act) { pending_.push_back({std::move(act), true}); }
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
    // Message windows that no handler waits for go to `decide`, which may look at the window and
    // gives the answer to click (kYes or kNo). Replaces a standing answer; empty: none.
    void answerMessagesWith(std::function<int(TpMessagefrm* m)> decide) { decide_ = std::move(decide); }

    // Every other modal window that is no message window and no queued handler takes goes to
    // `act`, until it is cleared with {}.
    void whenEachDialog(Action act) { each_ = std::move(act); }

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
    static std::vector<Answers*>& live() {
        static std::vector<Answers*> all;
        return all;
    }
    void poll() {
        if (live().empty() || live().back() != this) return;
        keepAWindowActive();
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        // A progress window shows how far a run is; it closes itself and asks nothing.
        if (qobject_cast<QProgressDialog*>(w)) return;
        std::erase_if(handled_, [](const QPointer<QWidget>& h) { return h.isNull(); });
        for (const auto& h : handled_)
            if (h == w) return;
        // Answered once it is the active window, as the user sees it: the message window's
        // activation sets its answer back to no. A window that never becomes active is answered
        // after a while all the same.
        if (QApplication::activeWindow() != w && w->isActiveWindow() == false) {
            if (waitingFor_ != w) {
                waitingFor_ = w;
                waited_ = 0;
            }
            if (++waited_ < 40) return;
        }
        waitingFor_ = nullptr;
        handled_.emplace_back(w);
        auto* m = qobject_cast<TpMessagefrm*>(w);
        if (m)
            for (Answers* a : live()) {
                a->texts_.push_back(messageText(m));
                a->captions_.push_back(m->windowTitle().toStdString());
                a->pictures_.push_back(m->request().picture);
            }
        for (auto it = live().rbegin(); it != live().rend(); ++it)
            if ((*it)->takeQueued(w)) return;
        for (auto it = live().rbegin(); it != live().rend(); ++it)
            if ((*it)->takeStanding(w, m)) return;
        ADD_FAILURE() << "an unexpected window opened: " << shownText(w);
        QMetaObject::invokeMethod(w, qobject_cast<QDialog*>(w) && !m ? "reject" : "close", Qt::QueuedConnection);
    }
    // What the desktop's window manager does: when the active window closes, the window under it
    // (the open modal window, else the last active one) becomes active again.
    void keepAWindowActive() {
        QWidget* active = QApplication::activeWindow();
        QWidget* modal = QApplication::activeModalWidget();
        if (active && active->isVisible()) {
            if (!active->isModal()) lastActive_ = active;
            return;
        }
        QWidget* to = modal && modal->isVisible() ? modal : lastActive_.data();
        if (!to || !to->isVisible()) {
            // None seen active yet: the one window the test shows, if it is one.
            to = nullptr;
            for (QWidget* t : QApplication::topLevelWidgets()) {
                if (!t->isVisible() || t->isModal() || t->windowType() == Qt::Popup || t->windowType() == Qt::ToolTip)
                    continue;
                if (to) return;
                to = t;
            }
            if (!to) return;
        }
        to->activateWindow();
        QApplication::setActiveWindow(to);
    }
    bool takeQueued(QWidget* w) {
        if (pending_.empty()) return false;
        if (pending_.front().dialogOnly && qobject_cast<TpMessagefrm*>(w)) return false;
        Action act = std::move(pending_.front().act);
        pending_.erase(pending_.begin());
        // Outside the timer's slot, so that a handler may open the next modal window itself.
        QPointer<QWidget> target(w);
        QTimer::singleShot(0, w, [act = std::move(act), target] {
            if (!target) return;
            act(target);
            closeAfterFailure(target);
            afterAnswer();
        });
        return true;
    }
    // Once a window is answered the window under it is active again at once, before the test's
    // next key.
    static void afterAnswer() {
        if (!live().empty()) live().back()->keepAWindowActive();
    }
    // A handler that failed may leave its window open: closed, so that the test ends.
    static void closeAfterFailure(const QPointer<QWidget>& w) {
        if (!w || !w->isVisible() || !::testing::Test::HasFailure()) return;
        QMetaObject::invokeMethod(w, qobject_cast<QDialog*>(w) && !qobject_cast<TpMessagefrm*>(w) ? "reject" : "close",
                                  Qt::QueuedConnection);
    }
    bool takeStanding(QWidget* w, TpMessagefrm* m) {
        QPointer<QWidget> target(w);
        if (m && decide_) {
            QTimer::singleShot(0, w, [decide = decide_, target] {
                if (auto* box = qobject_cast<TpMessagefrm*>(target.data())) answerMessage(box, decide(box));
                afterAnswer();
            });
            return true;
        }
        if (m && standing_) {
            QTimer::singleShot(0, w, [answer = standing_, target] {
                if (auto* box = qobject_cast<TpMessagefrm*>(target.data())) answerMessage(box, answer);
                afterAnswer();
            });
            return true;
        }
        if (!m && each_) {
            // The handler is copied: it may replace itself.
            QTimer::singleShot(0, w, [act = each_, target] {
                if (!target) return;
                act(target);
                closeAfterFailure(target);
                afterAnswer();
            });
            return true;
        }
        return false;
    }

    std::unique_ptr<QTimer> timer_;
    struct Pending {
        Action act;
        bool dialogOnly = false;
    };
    std::vector<Pending> pending_;
    std::vector<QPointer<QWidget>> handled_;
    QPointer<QWidget> waitingFor_, lastActive_;
    int waited_ = 0;
    std::vector<std::string> texts_, captions_;
    std::vector<int> pictures_;
    int standing_ = 0;
    std::function<int(TpMessagefrm*)> decide_;
    Action each_;
};

}  // namespace modal
