#include "programs/calculators/QuilletWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

#include "programs/calculators/QuilletConfigDialog.h"
#include "programs/calculators/QuilletConstantsDialog.h"
#include "programs/calculators/QuilletConvertDialog.h"
#include "programs/calculators/QuilletMemoryPopup.h"
#include "programs/calculators/QuilletStateFile.h"

namespace quillet {

namespace {

const char* const kModeLabels[10] = {"Decimal", "Complex", "Hex", "Octal", "Binary",
                                     "Fix", "Sci", "Eng", "Degree", "Radian"};

using Keys = std::array<KeypadKey, 60>;

Keys floatKeypad(bool complex, bool comma) {
    Keys k{};
    const char* rows[5][12][2] = {
        {{"sin", "s"}, {"asin", "S"}, {"ln", "L"}, {"exp", "E"}, {"Rnd", "$"}, {"%", "%"},
         {complex ? "Conj" : "D.ms", complex ? "'" : "M"}, {complex ? "LstX" : "Rand", complex ? "l" : "?"},
         {"7", "7"}, {"8", "8"}, {"9", "9"}, {"+", "+"}},
        {{"cos", "c"}, {"acos", "C"}, {"log", "G"}, {"10^x", "N"}, {"Frac", "\x06"}, {"Qcnv", "V"},
         {complex ? "R\u2194I" : "D.dd", complex ? "\"" : "D"}, {complex ? "y,x" : "", complex ? "I" : ""},
         {"4", "4"}, {"5", "5"}, {"6", "6"}, {"\u2212", "-"}},
        {{"tan", "t"}, {"atan", "T"}, {"y^x", "^"}, {"x\u221Ay", "&"}, {"Int", "\t"}, {"Conv", "v"},
         {"x\u2194y", "<"}, {"y+ix", "i"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"\u00D7", "*"}},
        {{"hyp", "h"}, {"1\u2044x", "\\"}, {"x\u00B2", "Q"}, {"\u221Ax", "q"}, {"x:y", ":"}, {"Qcns", "K"},
         {"\u21D1", "@Up"}, {"Clstk", "Z"}, {"E", "e"}, {"0", "0"}, {".", "."}, {"\u2044", "/"}},
        {{"\u03C0", "p"}, {"x!", "!"}, {"|x|", "|"}, {"\u00B3\u221Ax", "u"}, {"r;\u03C6", ";"}, {"Cons", "k"},
         {"\u21D3", "@Down"}, {"Undo", "#128"}, {complex ? "\u2111" : "LstX", complex ? "," : "l"},
         {"+/\u2212", "m"}, {"\u2190", "\b"}, {"Enter", "\r"}}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 12; ++c) k[r * 12 + c] = KeypadKey{rows[r][c][0], rows[r][c][1]};
    // The point key and the complex separator follow the keyboard's decimal key.
    k[3 * 12 + 10].action = comma ? "," : ".";
    if (complex) k[4 * 12 + 8].action = comma ? "." : ",";
    return k;
}

Keys integerKeypad(int radixMode) {
    Keys k{};
    auto set = [&](int r, int c, const char* label, const char* action) { k[r * 12 + c] = KeypadKey{label, action}; };
    const char* ops[5][3][2] = {{{"", ""}, {"", ""}, {"", ""}},
                                {{"", ""}, {"", ""}, {"And", "&"}},
                                {{"Sh<", "@Left"}, {"Sh>", "@Right"}, {"Or", "|"}},
                                {{"Ash<", "@ShLeft"}, {"Ash>", "@ShRight"}, {"Xor", "^"}},
                                {{"Rot<", "#131"}, {"Rot>", "#132"}, {"Not", "~"}}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) set(r, c + 1, ops[r][c][0], ops[r][c][1]);
    set(0, 11, "+", "+");
    set(1, 11, "\u2212", "-");
    set(2, 5, "x\u2194y", "<");
    set(2, 11, "\u00D7", "*");
    set(3, 5, "\u21D1", "@Up");
    set(3, 6, "ClStk", "Z");
    set(3, 11, "\u2044", "/");
    set(4, 5, "\u21D3", "@Down");
    set(4, 6, "LstX", "l");
    set(4, 7, "Undo", "#128");
    set(4, 8, "+/\u2212", "m");
    set(4, 9, "\u2190", "\b");
    set(4, 10, "Enter", "\r");
    set(4, 11, "%", "%");
    static const char* const hexDigits[4][4] = {{"c", "d", "e", "f"}, {"8", "9", "a", "b"},
                                                {"4", "5", "6", "7"}, {"0", "1", "2", "3"}};
    auto digit = [&](int r, int c, const char* d) {
        std::string label = d;
        for (char& ch : label) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        k[r * 12 + c] = KeypadKey{label, d};
    };
    if (radixMode == RadixHex) {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) digit(r, 7 + c, hexDigits[r][c]);
    } else if (radixMode == RadixOctal) {
        static const char* const oct[2][4] = {{"4", "5", "6", "7"}, {"0", "1", "2", "3"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c) digit(r + 1, 7 + c, oct[r][c]);
    } else {
        digit(2, 8, "0");
        digit(2, 9, "1");
    }
    return k;
}

}  // namespace

const std::array<KeypadKey, 60>& keypadFor(int radixMode, bool kUseComma) {
    static const Keys dec = floatKeypad(false, false), decComma = floatKeypad(false, true);
    static const Keys cpx = floatKeypad(true, false), cpxComma = floatKeypad(true, true);
    static const Keys hex = integerKeypad(RadixHex), oct = integerKeypad(RadixOctal), bin = integerKeypad(RadixBinary);
    switch (radixMode) {
    case RadixComplex: return kUseComma ? cpxComma : cpx;
    case RadixHex: return hex;
    case RadixOctal: return oct;
    case RadixBinary: return bin;
    default: return kUseComma ? decComma : dec;
    }
}

QuilletWindow::QuilletWindow(Engine& engine, Settings& settings, QWidget* parent)
    : QWidget(parent), engine_(engine), settings_(settings) {
    setWindowTitle("QUILLET");
    setFocusPolicy(Qt::StrongFocus);
    const double scale = std::clamp(settings_.size, 40, 400) / 100.0;
    cw_ = static_cast<int>(12 * scale);
    ch_ = static_cast<int>(20 * scale);
    bh_ = static_cast<int>(22 * scale);
    kw_ = static_cast<int>(60 * scale);
    const int width = std::max(34 * cw_, 12 * kw_) + 2 * margin_;
    setFixedSize(width, keyRect(59).bottom() + margin_ + 1);
    move(settings_.x, settings_.y);
    popup_ = new QuilletMemoryPopup(engine_, settings_, this);
    connect(popup_, &QuilletMemoryPopup::changed, this, &QuilletWindow::afterInput);
    if (settings_.showMemoryPopup) popup_->show();
    markerTimer_.setSingleShot(true);
    markerTimer_.setInterval(500);
    connect(&markerTimer_, &QTimer::timeout, this, [this] { markerLine_ = -1; update(); });
    engine_.convert = [this](Engine& e, bool withDialog) { return convertWithDialog(e, withDialog, this); };
    engine_.chooseConstant = [this](Engine& e) {
        return chooseConstantWithDialog(e, runConstants(), windowsFolderFile(kSettingsFileName), this);
    };
}

QRect QuilletWindow::lineRect(int n) const {
    const QRect d = displayRect();
    return QRect(d.left() + 1, d.top() + 2 + (engine_.visibleLines - 1 - n) * ch_, d.width() - 2, ch_);
}

void QuilletWindow::startMarker(int line, bool paste) {
    if (markerLine_ >= 0) return;  // one marker at a time
    markerLine_ = line;
    markerPaste_ = paste;
    markerTimer_.start();
}

QColor QuilletWindow::colour(int i) const {
    const Rgb c = settings_.colours[static_cast<size_t>(i)];
    return QColor(c.r, c.g, c.b);
}

QRect QuilletWindow::displayRect() const {
    return QRect(margin_, margin_, width() - 2 * margin_, engine_.visibleLines * ch_ + 4);
}
QRect QuilletWindow::modeRect(int i) const {
    const int w = (width() - 2 * margin_) / 10;
    return QRect(margin_ + i * w, displayRect().bottom() + margin_, w - 2, bh_);
}
QRect QuilletWindow::fixRect() const {
    return QRect(margin_, modeRect(0).bottom() + margin_, (width() - 2 * margin_) / 2, bh_);
}
QRect QuilletWindow::memoryRect() const {
    const QRect f = fixRect();
    return QRect(f.right() + margin_, f.top(), width() - f.right() - 2 * margin_, bh_);
}
QRect QuilletWindow::errorRect() const {
    return QRect(margin_, fixRect().bottom() + margin_, width() - 2 * margin_, bh_);
}
QRect QuilletWindow::keyRect(int id) const {
    const int top = errorRect().bottom() + margin_;
    const int kw = (width() - 2 * margin_) / 12;
    return QRect(margin_ + (id % 12) * kw, top + (id / 12) * (bh_ + 4), kw - 3, bh_);
}

int QuilletWindow::lineAt(int y) const {
    const QRect r = displayRect();
    if (y < r.top() + 2 || y >= r.top() + 2 + engine_.visibleLines * ch_) return -1;
    return engine_.visibleLines - 1 - (y - r.top() - 2) / ch_;
}

void QuilletWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colour(0));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(ch_ - 3);
    mono.setBold(true);
    QFont label = font();
    label.setPixelSize(std::max(8, bh_ / 2));

    // Display lines, the top level first and X at the bottom.
    const QRect d = displayRect();
    p.setPen(colour(3));
    p.drawRect(d.adjusted(0, 0, -1, -1));
    p.setFont(mono);
    const int groupStep = engine_.radixMode() == RadixOctal ? 3 : 4;
    const int x0 = d.right() - 2 - 34 * cw_;
    for (int n = 0; n < engine_.visibleLines; ++n) {
        std::string text = engine_.displayLine(n);
        const int y = d.top() + 2 + (engine_.visibleLines - 1 - n) * ch_;
        for (int i = 0; i < 34; ++i) {
            char c = text[static_cast<size_t>(i)];
            if (settings_.dUseComma && (c == '.' || c == ',')) c = c == '.' ? ',' : '.';
            if (std::string(" 1234567890ABCDEF.-+ei,").find(c) == std::string::npos) c = ' ';
            p.setPen(colour(10));
            p.drawText(QRect(x0 + i * cw_, y, cw_, ch_), Qt::AlignCenter, QString(QChar(c)));
            // Digit group marks of the integer radix modes.
            if (engine_.thousandSep && engine_.integerRadix() && engine_.radixMode() != RadixDecimal && i > 0 &&
                (34 - i) % groupStep == 0 && text[static_cast<size_t>(i - 1)] != ' ')
                p.fillRect(x0 + i * cw_ - 1, y + ch_ - 3, 2, 2, colour(10));
        }
    }

    // Copy and paste marker: a small triangle pointing left at the right end of the line.
    if (markerLine_ >= 0 && markerLine_ < engine_.visibleLines) {
        const QRect r = lineRect(markerLine_);
        const int b = 3, mid = r.center().y();
        QPainterPath tri;
        tri.moveTo(r.right() - b, mid - b);
        tri.lineTo(r.right() - 2 * b, mid);
        tri.lineTo(r.right() - b, mid + b);
        tri.closeSubpath();
        const QColor c = markerPaste_ ? colour(8) : colour(6);
        p.fillPath(tri, c);
        p.setPen(c);
        p.drawPath(tri);
    }

    // Mode buttons.
    p.setFont(label);
    const int rm = engine_.radixMode(), fmt = engine_.mode & 0xF0, ang = engine_.mode & 0xF00;
    for (int i = 0; i < 10; ++i) {
        const QRect r = modeRect(i);
        bool enabled = true, selected = false;
        if (i < 5) selected = rm == i + 1;
        else if (i < 8) { enabled = !engine_.integerRadix(); selected = fmt == (i - 4) * 0x10; }
        else {
            enabled = !engine_.integerRadix() && !(i == 8 && rm == RadixComplex);
            selected = ang == (i - 7) * 0x100;
        }
        p.setPen(colour(2));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        const QRect sq(r.left() + 3, r.top() + 4, r.height() - 8, r.height() - 8);
        p.setPen(colour(3));
        p.drawRect(sq);
        if (enabled && selected) p.fillRect(sq.adjusted(2, 2, -1, -1), colour(6));
        p.setPen(enabled ? colour(4) : colour(5));
        p.drawText(r.adjusted(r.height() - 2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, kModeLabels[i]);
    }

    // Fix box.
    const QRect f = fixRect();
    p.setPen(colour(2));
    p.drawRect(f.adjusted(0, 0, -1, -1));
    p.setPen(engine_.integerRadix() ? colour(5) : colour(4));
    p.drawText(f.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
               engine_.fix < 0 ? QString("Float") : QString("Fix: %1").arg(engine_.fix));
    for (int k = 0; k <= 10; ++k) {
        const int xk = f.left() + f.width() - f.width() * (k + 1) / 20;
        const bool current = engine_.fix == k - 1;
        p.setPen(current ? colour(6) : (engine_.integerRadix() ? colour(5) : colour(4)));
        p.drawText(QRect(xk - 6, f.top(), 12, f.height()), Qt::AlignCenter, k == 0 ? QString("F") : QString::number(k - 1));
    }

    // Memory indicator.
    const QRect m = memoryRect();
    p.setPen(colour(2));
    p.drawRect(m.adjusted(0, 0, -1, -1));
    if (settings_.memOn) {
        for (int i = 0; i < 10; ++i) {
            const int xi = m.left() + (m.width() * i) / 11 + 4;
            p.setPen(engine_.memory[static_cast<size_t>(i)].isZero() ? colour(4) : colour(6));
            p.drawText(QRect(xi, m.top(), m.width() / 11, m.height()), Qt::AlignCenter, QString::number(i));
        }
    }

    // Error line.
    const QRect e = errorRect();
    p.setPen(colour(2));
    p.drawRect(e.adjusted(0, 0, -1, -1));
    if (engine_.errorKind) {
        p.setPen(colour(7));
        p.drawText(e.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromStdString(errorText(engine_.errorKind, engine_.undoneCode)));
    }

    // Keypad.
    const auto& keys = keypadFor(rm, engine_.kUseComma);
    for (int id = 0; id < 60; ++id) {
        const QRect r = keyRect(id);
        p.setPen(colour(2));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(colour(3));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        std::string l = keys[static_cast<size_t>(id)].label;
        if (engine_.hyperbolic && rm <= RadixComplex) {
            static const char* const plain[6] = {"sin", "cos", "tan", "asin", "acos", "atan"};
            static const char* const hyp[6] = {"sinh", "cosh", "tanh", "asinh", "acsh", "atanh"};
            for (int i = 0; i < 6; ++i) if (l == plain[i]) l = hyp[i];
        }
        p.setPen(colour(9));
        p.drawText(r, Qt::AlignCenter, QString::fromStdString(l));
    }
}

void QuilletWindow::afterInput() {
    if (engine_.errorKind >= 1 && engine_.errorKind <= 7 && settings_.sound) QApplication::beep();
    update();
    if (popup_) popup_->update();
}

void QuilletWindow::pressKey(const KeypadKey& key) {
    const std::string& a = key.action;
    if (a.empty()) return;
    if (a[0] == '#') engine_.command(std::stoi(a.substr(1)));
    else if (a == "@Up") engine_.keyDown(Key::Up);
    else if (a == "@Down") engine_.keyDown(Key::Down);
    else if (a == "@Left") engine_.keyDown(Key::Left);
    else if (a == "@Right") engine_.keyDown(Key::Right);
    else if (a == "@ShLeft" || a == "@ShRight") {
        engine_.keyDown(Key::Shift);
        engine_.keyDown(a == "@ShLeft" ? Key::Left : Key::Right);
        engine_.keyUp(Key::Shift);
    } else if (a == "h" && engine_.hyperbolic) {
        engine_.typeChar('H');  // a second press clears the prefix
    } else if (a.size() == 1) {
        engine_.typeChar(a[0]);
    }
    afterInput();
}

void QuilletWindow::copyLine(int line) {
    if (line < 0) return;
    const std::string text = engine_.copyText(line, settings_.cUseComma != 0);
    QClipboard* cb = QApplication::clipboard();
    if (!cb) return;
    // The text and a picture of the line.
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setImageData(grab(lineRect(line)).toImage());
    cb->setMimeData(data);
    startMarker(line, false);
}

void QuilletWindow::pasteLine(int line, bool fromCommand) {
    QClipboard* cb = QApplication::clipboard();
    if (line < 0 || !cb) return;
    const int state = engine_.entryState;
    const bool lift = engine_.liftPending;
    engine_.errorKind = 0;
    if (engine_.paste(line, cb->text().toStdString(), settings_.cUseComma != 0, fromCommand) != 0) {
        if (fromCommand) {
            engine_.entryState = state;
            engine_.liftPending = lift;
        }
        return;
    }
    startMarker(line, true);
}

void QuilletWindow::keyPressEvent(QKeyEvent* ev) {
    const auto mods = ev->modifiers();
    const bool ctrl = mods & Qt::ControlModifier, alt = mods & Qt::AltModifier;
    const bool keypad = mods & Qt::KeypadModifier;
    const int key = ev->key();
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9 && (ctrl || alt)) {
        const int n = key - Qt::Key_0;
        engine_.command((ctrl && alt ? 160 : ctrl ? 140 : 150) + n);
        afterInput();
        return;
    }
    if (alt && !ctrl) {
        static const std::pair<int, int> altKeys[] = {
            {Qt::Key_F, 99}, {Qt::Key_D, 111}, {Qt::Key_C, 112}, {Qt::Key_H, 113}, {Qt::Key_O, 114},
            {Qt::Key_B, 115}, {Qt::Key_I, 116}, {Qt::Key_S, 117}, {Qt::Key_E, 118}, {Qt::Key_G, 119},
            {Qt::Key_R, 120}, {Qt::Key_Backspace, 128}};
        if (key >= Qt::Key_0 && key <= Qt::Key_9) { engine_.command(100 + key - Qt::Key_0); afterInput(); return; }
        for (const auto& [k, cmd] : altKeys)
            if (k == key) { engine_.command(cmd); afterInput(); return; }
        if (key == Qt::Key_X) { close(); return; }
        if (key == Qt::Key_N) {
            // The settings dialog; a change that needs a new window set takes effect at the next start.
            QuilletConfigDialog dialog(settings_, windowsFolderFile(kSettingsFileName), frameGeometry().width(), 136, this);
            dialog.applyKeepInFront = [this](bool keep) {
                setWindowFlag(Qt::WindowStaysOnTopHint, keep);
                show();
            };
            dialog.coloursChanged = [this] { update(); };
            dialog.exec();
            afterInput();
            return;
        }
        return;
    }
    if (ctrl) {
        switch (key) {
        case Qt::Key_Z: engine_.command(128); break;
        case Qt::Key_N:
            // Not stored in the profile: the flag lasts for the run.
            settings_.showMemoryPopup = !settings_.showMemoryPopup;
            popup_->setVisible(settings_.showMemoryPopup != 0);
            break;
        case Qt::Key_C: case Qt::Key_Insert: engine_.errorKind = 0; copyLine(0); break;
        case Qt::Key_V: pasteLine(0, true); break;
        case Qt::Key_F: engine_.typeChar('\x06'); break;
        case Qt::Key_I: engine_.typeChar('\t'); break;
        case Qt::Key_Left: engine_.command(131); break;
        case Qt::Key_Right: engine_.command(132); break;
        default: return;
        }
        afterInput();
        return;
    }
    switch (key) {
    case Qt::Key_Shift: engine_.keyDown(Key::Shift); return;
    case Qt::Key_Left: engine_.keyDown(Key::Left); break;
    case Qt::Key_Right: engine_.keyDown(Key::Right); break;
    case Qt::Key_Up: engine_.keyDown(Key::Up); break;
    case Qt::Key_Down: engine_.keyDown(Key::Down); break;
    case Qt::Key_Insert: if (mods & Qt::ShiftModifier) pasteLine(0, true); break;
    case Qt::Key_Escape: showMinimized(); return;
    case Qt::Key_Return: case Qt::Key_Enter: engine_.typeChar('\r'); break;
    case Qt::Key_Backspace: engine_.typeChar('\b'); break;
    case Qt::Key_Tab: engine_.typeChar('\t'); break;
    case Qt::Key_F1: return;
    default: {
        const QString t = ev->text();
        if (t.size() != 1 || t[0].unicode() > 0x7E) return;
        engine_.typeChar(static_cast<char>(t[0].unicode()));
    }
    }
    afterInput();
}

void QuilletWindow::keyReleaseEvent(QKeyEvent* ev) {
    if (ev->key() == Qt::Key_Shift) engine_.keyUp(Key::Shift);
}

void QuilletWindow::mousePressEvent(QMouseEvent* ev) {
    const QPoint pos = ev->position().toPoint();
    for (int i = 0; i < 10; ++i)
        if (modeRect(i).contains(pos) && ev->button() == Qt::LeftButton) { engine_.command(111 + i); afterInput(); return; }
    const QRect f = fixRect();
    if (f.contains(pos) && ev->button() == Qt::LeftButton && !engine_.integerRadix()) {
        for (int k = 0; k <= 10; ++k) {
            const int xk = f.left() + f.width() - f.width() * (k + 1) / 20;
            if (std::abs(pos.x() - xk) < f.width() / 40) { engine_.command(99 + k); afterInput(); return; }
        }
    }
    const QRect m = memoryRect();
    if (settings_.memOn && m.contains(pos)) {
        const int i = std::clamp((pos.x() - m.left()) * 11 / m.width(), 0, 9);
        if (ev->button() == Qt::LeftButton) engine_.memStore(i);
        else if (ev->button() == Qt::RightButton) engine_.memRecall(i);
        afterInput();
        return;
    }
    if (errorRect().contains(pos) && ev->button() == Qt::LeftButton) { engine_.typeChar(' '); afterInput(); return; }
    for (int id = 0; id < 60; ++id)
        if (keyRect(id).contains(pos) && ev->button() == Qt::LeftButton) {
            pressKey(keypadFor(engine_.radixMode(), engine_.kUseComma)[static_cast<size_t>(id)]);
            return;
        }
}

void QuilletWindow::mouseDoubleClickEvent(QMouseEvent* ev) {
    const QPoint pos = ev->position().toPoint();
    const int line = lineAt(pos.y());
    if (displayRect().contains(pos) && line >= 0) {
        if (ev->button() == Qt::LeftButton) copyLine(line);
        else if (ev->button() == Qt::RightButton) pasteLine(line, false);
        afterInput();
        return;
    }
    const QRect m = memoryRect();
    if (settings_.memOn && m.contains(pos) && ev->button() == Qt::LeftButton) {
        engine_.memClear(std::clamp((pos.x() - m.left()) * 11 / m.width(), 0, 9));
        afterInput();
        return;
    }
    mousePressEvent(ev);
}

}  // namespace quillet
