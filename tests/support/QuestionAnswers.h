#pragma once
// Steps of the modal watch: questions of the program's message window answered in turn from a list,
// as the user answers them (the message windows that only tell, one button, met on the way are
// answered by that button; once the list is used up, the watch's standing answer takes over; queue
// the list after the handlers of the windows that open before it), and a dialog of a known class
// worked by a handler; and the sets of buttons the message windows shown were asked for.
#include "ModalAnswers.h"

#include <QApplication>
#include <QEvent>

#include <deque>
#include <memory>
#include <vector>

namespace modal {

class QuestionStep {
public:
    QuestionStep(Answers& watch, std::deque<int> answers)
        : watch_(&watch), left_(std::make_shared<std::deque<int>>(std::move(answers))) {}
    void operator()(QWidget* w) const {
        auto* m = qobject_cast<TpMessagefrm*>(w);
        if (!m) {
            ADD_FAILURE() << "expected a message window, got " << shownText(w);
            w->close();
            return;
        }
        if (!m->pBlinks->isVisible()) {
            answerMessage(m, JoxMessage::kNo);  // its only button
            watch_->when(*this);
            return;
        }
        const int answer = left_->front();
        left_->pop_front();
        answerMessage(m, answer);
        if (!left_->empty()) watch_->when(*this);
    }

private:
    Answers* watch_;
    std::shared_ptr<std::deque<int>> left_;
};

inline void answerQuestions(Answers& watch, std::deque<int> answers) {
    if (!answers.empty()) watch.when(QuestionStep(watch, std::move(answers)));
}

// The next modal window is a dialog of class T: f works it; left open, it is cancelled after.
template <class T, class F>
void whenDialog(Answers& watch, F f) {
    watch.when([f](QWidget* w) {
        auto* d = qobject_cast<T*>(w);
        if (!d) w->close();
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        f(d);
        if (d->isVisible()) QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
    });
}

// The set of every message window shown (1 OK, 766 yes/no with yes preselected, ...), in order.
class MessageSets : public QObject {
public:
    MessageSets() { QApplication::instance()->installEventFilter(this); }
    ~MessageSets() override { QApplication::instance()->removeEventFilter(this); }
    const std::vector<int>& sets() const { return sets_; }
    void clear() { sets_.clear(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* m = qobject_cast<TpMessagefrm*>(o)) sets_.push_back(m->request().set);
        return false;
    }

private:
    std::vector<int> sets_;
};

}  // namespace modal
