#pragma once
// The invoice control fills its list on a timer shortly after it shows. What a walk reads or marks
// in it waits for that: the timer has run and its wait panel is gone, however busy the machine is.
#include "accounting/TpFrmFakKontrolle.h"
#include "platform/widgets/WaitPanel.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace testenv {

inline bool InvoiceListFilled(const TpFrmFakKontrolle& list) {
    return !list.pTimerLaden->isActive() && !(list.pAdvSmPanel && list.pAdvSmPanel->isVisible());
}

// Runs the event loop until the list is filled; false when it was not within a minute.
inline bool WaitForInvoiceList(const TpFrmFakKontrolle& list) {
    QElapsedTimer waited;
    waited.start();
    while (!InvoiceListFilled(list)) {
        if (waited.elapsed() > 60000) return false;
        QTest::qWait(10);
    }
    return true;
}

// `step` runs from the event loop once the list is filled: the later step of a modal window's
// handler, which must return before the list's own event loop goes on.
inline void WhenInvoiceListFilled(TpFrmFakKontrolle* list, std::function<void()> step) {
    QPointer<TpFrmFakKontrolle> alive(list);
    auto* poll = new QTimer(list);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, list, [alive, poll, step = std::move(step)] {
        if (!alive || !InvoiceListFilled(*alive)) return;
        poll->stop();
        poll->deleteLater();
        step();
    });
    poll->start();
}

}  // namespace testenv
