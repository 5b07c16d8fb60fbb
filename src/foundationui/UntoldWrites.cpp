#include "foundationui/UntoldWrites.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundationui/TpMessagefrm.h"
#include "platform/ini/IniFile.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// Often enough to follow the action that failed, seldom enough to cost nothing.
constexpr int kPollMs = 250;
// More lines would hide the first reason; the failures of one action are mostly one file.
constexpr std::size_t kShown = 4;
constexpr std::chrono::seconds kToldAgainAfter{30};
}  // namespace

UntoldWrites::UntoldWrites(QWidget* main) : QObject(main), main_(main) {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
    poll_.start();
}

void UntoldWrites::Poll() {
    if (telling_ || !ini::hasUntoldWriteFailures()) return;
    // Not idle: a message is open (one window tells its own failures), a menu is open, or a long
    // step shows the busy cursor. The failures wait for the next look.
    if (qobject_cast<TpMessagefrm*>(QApplication::activeModalWidget()) || QApplication::activePopupWidget() ||
        QApplication::overrideCursor())
        return;
    TellNow();
}

bool UntoldWrites::TellNow() {
    if (telling_) return false;
    const auto now = std::chrono::steady_clock::now();
    std::vector<std::string> failures;
    for (std::string& f : ini::takeUntoldWriteFailures()) {
        const auto it = told_.find(f);
        if (it == told_.end() || now - it->second >= kToldAgainAfter) failures.push_back(std::move(f));
    }
    if (failures.empty()) return false;
    telling_ = true;
    std::string text = IniTexte::Text("T_IniNichtGeschrieben") + "\n";
    for (std::size_t i = 0; i < std::min(failures.size(), kShown); ++i) text += "\n" + failures[i];
    QWidget* where = QApplication::activeModalWidget();
    if (!where) where = QApplication::activeWindow();
    if (!where) where = main_;
    const QRect g = where ? where->frameGeometry() : QRect();
    JoxMessage::Show(1, 3, text, g.left(), g.top(), g.width(), g.height());
    // The same failure again while the message was open, or as it closed, is not told again.
    for (const std::string& f : failures) told_[f] = std::chrono::steady_clock::now();
    telling_ = false;
    return true;
}
