/*
 * Paints the calculator window and turns mouse and keyboard input into engine calls. Painting and
 * hit tests compute their areas from the same layout metrics, so the two must change together.
 * buildWindowSet sets up what depends on the view; a switch of view or size goes through rebuild,
 * which ends the old set first. After input has changed the shared engine, afterInput beeps if
 * needed and repaints the window and the memory popup. Keypad and mode buttons act on release,
 * tracked by tracked_, while resizing and moving run until endDrag.
 */
#include "programs/calculators/QuilletWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QMenu>
#include <map>
#include <QMoveEvent>
#include <QRubberBand>

#include "programs/calculators/QuilletConfigDialog.h"
#include "programs/calculators/QuilletConstantsDialog.h"
#include "programs/calculators/QuilletConvertDialog.h"
#include "programs/calculators/QuilletGlyphs.h"
#include "programs/calculators/QuilletMemoryPopup.h"
#include "programs/calculators/QuilletStateFile.h"
#include "programs/calculators/QuilletUi.h"

namespace quillet {

namespace {

const char* const kModeLabels[10] = {"Decimal", "Complex", "Hex", "Octal", "Binary",
                                     "Fix", "Sci", "Eng", "Degree", "Radian"};

using Keys = std::array<KeypadKey, 60>;

// Fills the 60 keys of the decimal or complex keypad, five rows of twelve. Each pair is a label
// and an action that pressKey interprets: a single character is typed, "@" names a cursor key and
// "#" a command number. A key's id is row * 12 + column, here and in the painting and hit tests.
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
    // The complex separator (id 56) takes whichever of point and comma the decimal key (id 46)
    // leaves free, so the two keys never send the same character.
    if (complex) k[4 * 12 + 8].action = comma ? "." : ",";
    return k;
}

// Keys that are not set stay empty and are neither painted nor tracked by a click. The operations
// are the same in the three integer modes and only the digits differ, so a digit the radix lacks
// has no key.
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
        // Only the label becomes upper case; the action stays as written, so the key marked C
        // types 'c'. toupper needs the cast because a negative char is undefined for it.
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

// The label is looked up before the action, since one action can stand for different keys: '&' is
// And on the integer keypads and the root key on the others. Otherwise a printable one-character
// action is its own hint. An empty result means that no hint is shown.
std::string keyHint(const KeypadKey& key) {
    if (key.label.empty() || key.action.empty()) return {};
    // "&&" is how a menu shows a plain "&".
    static const std::map<std::string, std::string> named = {
        {"Frac", "Ctrl-F"}, {"y^x", "o or ^"}, {"x\u221Ay", "r or &&"}, {"Int", "Ctrl-I"}, {"x\u2194y", "< or >"},
        {"x:y", ": (colon)"}, {"\u21D1", "Up"}, {"r;\u03C6", "; (semicolon)"}, {"\u21D3", "Down"},
        {"Undo", "Alt-Backspace"}, {"LstX", "lower l"}, {"\u2190", "Backspace"}, {"Enter", "Enter"},
        {"Conj", "' (quote)"}, {"R\u2194I", "\" (double quote)"}, {"y,x", "upper I"}, {"And", "A or &&"},
        {"Sh<", "Left"}, {"Sh>", "Right"}, {"Or", "o or |"}, {"Ash<", "Shift-left"}, {"Ash>", "Shift-right"},
        {"Xor", "x or ^"}, {"Rot<", "Ctrl-left"}, {"Rot>", "Ctrl-right"}, {"Not", "n or ~"}};
    if (const auto it = named.find(key.label); it != named.end()) return it->second;
    if (key.action == ".") return ". (period)";
    if (key.action == ",") return ", (comma)";
    if (key.action.size() == 1 && static_cast<unsigned char>(key.action[0]) >= 0x20) return key.action;
    return {};
}

// The keypads are built once, at the first call, and returned by reference, so painting and clicks
// can ask for them each time without a rebuild. The integer keypads ignore the comma setting
// because they have no point key. An unknown radix gets the decimal keypad.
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

namespace {

QRect rectOf(const Box& b) { return QRect(b.x, b.y, b.w, b.h); }

QColor colourOf(const Settings& s, int i) {
    const Rgb c = s.colours[static_cast<size_t>(i)];
    return QColor(c.r, c.g, c.b);
}

// Bands of b - 1 pixels in the Border colour, an inner edge line dark at the left and top and bright at
// the right and bottom; the rectangle shrinks by b.
void panelFrame(QPainter& p, QRect& r, int b, const Settings& s) {
    const QColor border = colourOf(s, 1);
    if (b > 1) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), b - 1), border);
        p.fillRect(QRect(r.left(), r.bottom() - b + 2, r.width(), b - 1), border);
        p.fillRect(QRect(r.left(), r.top(), b - 1, r.height()), border);
        p.fillRect(QRect(r.right() - b + 2, r.top(), b - 1, r.height()), border);
    }
    // With b = 3 the colour bands are 2 pixels wide and the edge line is the third pixel; with b =
    // 1 there are no bands and the line lies on the outer edge.
    const QRect e = r.adjusted(b - 1, b - 1, -(b - 1), -(b - 1));
    p.setPen(colourOf(s, 3));
    p.drawLine(e.topLeft(), e.topRight());
    p.drawLine(e.topLeft(), e.bottomLeft());
    p.setPen(colourOf(s, 2));
    p.drawLine(e.bottomLeft(), e.bottomRight());
    p.drawLine(e.topRight(), e.bottomRight());
    // The caller's rectangle becomes the space inside the frame, so a caller that still needs the
    // whole cell passes a copy.
    r.adjust(b, b, -b, -b);
}

// The square of a mode or command button, raised, or sunk while pressed.
void squareButton(QPainter& p, const QRect& cell, int b, bool pressed, const Settings& s) {
    const int side = cell.height();
    // In a cell 24 pixels high with b = 2 the square is 16 wide and starts 4 pixels in from the
    // left and the top. Pressed, it loses one pixel at the right and bottom and swaps the light
    // and dark edges.
    QRect sq(cell.left() + 2 * b, cell.top() + 2 * b, side - 4 * b, side - 4 * b);
    if (pressed) sq.adjust(0, 0, -1, -1);
    const QColor light = colourOf(s, 2), dark = colourOf(s, 3);
    p.setPen(pressed ? dark : light);
    p.drawLine(sq.topLeft(), sq.topRight());
    p.drawLine(sq.topLeft(), sq.bottomLeft());
    p.setPen(pressed ? light : dark);
    p.drawLine(sq.bottomLeft(), sq.bottomRight());
    p.drawLine(sq.topRight(), sq.bottomRight());
}

QFont labelFont(const LayoutMetrics& m, bool small, bool underline = false) {
    QFont f("Arial");
    // The floor of 4 keeps the pixel size positive in very small windows, since Qt does not accept
    // a size of 0 or less.
    f.setPixelSize(std::max(4, m.glyphHeight - (small ? 2 : 1) * m.border));
    f.setUnderline(underline);
    return f;
}

// A label right of the button square with one underlined character.
void underlinedLabel(QPainter& p, const QRect& cell, int x, const QString& text, int underlined, const QColor& c,
                     const LayoutMetrics& m) {
    p.setPen(c);
    int pos = cell.left() + x;
    // Draws one character at a time, because an underlined QFont underlines all the text it draws.
    // `pos` moves on by the advance of each character.
    for (int i = 0; i < text.size(); ++i) {
        const QFont f = labelFont(m, false, i == underlined);
        p.setFont(f);
        const QString ch = text.mid(i, 1);
        p.drawText(QRect(pos, cell.top(), cell.width(), cell.height()), Qt::AlignLeft | Qt::AlignVCenter, ch);
        pos += QFontMetrics(f).horizontalAdvance(ch);
    }
}


}  // namespace

QuilletCommandButton::QuilletCommandButton(int id, const LayoutMetrics& m, const Settings& settings, QWidget* parent)
    : QWidget(parent), id_(id), m_(m), settings_(settings) {
    static const char* const names[3] = {"Configure", "Help", "Exit"};
    setObjectName(names[id]);
    setGeometry(rectOf(commandButtonBox(m, id)));
}

bool QuilletCommandButton::inside(const QPoint& p) const {
    return rect().adjusted(m_.border, m_.border, -m_.border, -m_.border).contains(p);
}

void QuilletCommandButton::paintEvent(QPaintEvent*) {
    static const char* const labels[3] = {"Configure", "Help", "Exit"};
    static const int underlined[3] = {7, 3, 1};  // n, p, x: Alt+N, Alt+P, Alt+X
    QPainter p(this);
    p.fillRect(rect(), colourOf(settings_, 0));
    QRect r = rect();
    panelFrame(p, r, m_.border, settings_);
    squareButton(p, rect(), m_.border, pressed_, settings_);
    QString text = labels[id_];
    // A narrow button shows "Config" only.
    if (id_ == 0 && QFontMetrics(labelFont(m_, false)).horizontalAdvance(text) + m_.rowHeight + m_.border >= m_.buttonWidth)
        text = text.left(6);
    underlinedLabel(p, rect(), m_.rowHeight, text, underlined[id_], colourOf(settings_, 4), m_);
}

void QuilletCommandButton::mousePressEvent(QMouseEvent* ev) {
    if (ev->button() != Qt::LeftButton || !inside(ev->position().toPoint())) return;
    // tracking_ lasts until the left button is released, while pressed_ follows whether the
    // pointer is over the button, so leaving and coming back raises and sinks it again. Only a
    // release inside fires.
    tracking_ = pressed_ = true;
    update();
}

void QuilletCommandButton::mouseMoveEvent(QMouseEvent* ev) {
    if (!tracking_) return;
    const bool in = inside(ev->position().toPoint());
    if (in != pressed_) {
        pressed_ = in;
        update();
    }
}

void QuilletCommandButton::mouseReleaseEvent(QMouseEvent* ev) {
    if (!tracking_ || ev->button() != Qt::LeftButton) return;
    tracking_ = pressed_ = false;
    update();
    if (inside(ev->position().toPoint())) emit fired(id_);
}

QuilletWindow::QuilletWindow(Engine& engine, Settings& settings, QWidget* parent)
    : QWidget(parent), engine_(engine), settings_(settings) {
    setWindowTitle("TANSY");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The popup must exist before buildWindowSet, which lays it out.
    popup_ = new QuilletMemoryPopup(engine_, settings_, this);
    connect(popup_, &QuilletMemoryPopup::changed, this, &QuilletWindow::afterInput);
    // The marker goes out by itself after 500 ms; a markerLine_ of -1 stands for no marker.
    markerTimer_.setSingleShot(true);
    markerTimer_.setInterval(500);
    connect(&markerTimer_, &QTimer::timeout, this, [this] { markerLine_ = -1; update(); });
    // The engine calls back for work that needs a dialog. Both callbacks capture this window as
    // the dialog's parent, so the engine must not call them once the window is gone.
    engine_.convert = [this](Engine& e, bool withDialog) { return convertWithDialog(e, withDialog, this); };
    engine_.chooseConstant = [this](Engine& e) {
        return chooseConstantWithDialog(e, runConstants(), windowsFolderFile(kSettingsFileName), this);
    };
    buildWindowSet();
}

void QuilletWindow::buildGlyphStrip() {
    GlyphSize g;
    // The strip comes first because rendering it fills in `g`, the glyph size from which
    // computeLayout derives the other measures.
    strip_ = renderGlyphStrip(view_.profile, colour(10), colour(0), g);
    m_ = computeLayout(g, view_);
}

void QuilletWindow::buildWindowSet() {
    // view_ is the window's working copy of the view in force. Ctrl+N changes the popup flag in it
    // without changing the settings, and the next build takes the stored value again.
    view_ = activeViewOf(settings_);
    engine_.setVisibleLines(view_.lines);
    engine_.errorKind = 0;
    buildGlyphStrip();
    Qt::WindowFlags flags = Qt::Window;
    if (view_.caption)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint;
    else
        flags |= Qt::FramelessWindowHint;
    if (view_.profile.keepInFront) flags |= Qt::WindowStaysOnTopHint;
    // Qt hides a window whose flags change, so the callers, showFirst and rebuild, must show it
    // again afterwards.
    setWindowFlags(flags);
    setFixedSize(m_.clientWidth, m_.clientHeight);
    move(view_.profile.x, view_.profile.y);
    // A grip reaches at most one row height in from its corner, so a small window gets smaller
    // grips. The ticks in paintEvent and the hit tests with gripAt use the same two values.
    gripW_ = std::min(kCursorSize, m_.rowHeight);
    gripH_ = std::min(kCursorSize, m_.rowHeight);
    for (auto*& b : commands_) {
        delete b;
        b = nullptr;
    }
    if (view_.fixButtons)
        for (int id = 0; id < 3; ++id) {
            commands_[id] = new QuilletCommandButton(id, m_, settings_, this);
            connect(commands_[id], &QuilletCommandButton::fired, this, [this](int which) {
                if (which == 0) configure();
                else if (which == 1) help();
                else exitProgram();
            });
            commands_[id]->show();
        }
    popup_->layoutPopup();
    ++windowSets_;
    update();
}

// The popup appears only when the window is not minimized; otherwise changeEvent brings it up once
// the window is restored.
void QuilletWindow::showFirst() {
    if (view_.profile.iconStart) showMinimized();
    else show();
    if (view_.profile.showMemoryPopup && !isMinimized()) popup_->show();
    activateWindow();
    setFocus();
}

void QuilletWindow::rebuild() {
    // The order matters: a running drag is dropped first, and windowSetEnded runs before
    // buildWindowSet clears the error and takes the settings anew. Callers change settings_ before
    // they call rebuild, so the callback already sees the new values, such as the other view after
    // toggleMini.
    endDrag(false);
    if (windowSetEnded) windowSetEnded();
    popup_->hide();
    buildWindowSet();
    showNormal();
    if (view_.profile.showMemoryPopup) popup_->show();
    activateWindow();
    setFocus();
}

QRect QuilletWindow::lineRect(int n) const { return rectOf(displayLineBox(m_, n, view_.lines)); }

void QuilletWindow::startMarker(int line, bool paste) {
    if (markerLine_ >= 0) return;  // one marker at a time
    markerLine_ = line;
    markerPaste_ = paste;
    markerTimer_.start();
}

QColor QuilletWindow::colour(int i) const { return colourOf(settings_, i); }

int QuilletWindow::lineAt(const QPoint& p) const {
    for (int n = 0; n < view_.lines; ++n)
        if (lineRect(n).contains(p)) return n;
    return -1;
}

// Draws the whole window on each update, so later parts lie over earlier ones. The state is read
// from engine_ and settings_ at every paint, which is why a bare update() is enough after an
// engine change.
void QuilletWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int b = m_.border;
    p.fillRect(rect(), colour(0));
    QRect stack(0, 0, m_.width, m_.stackHeight);
    panelFrame(p, stack, b, settings_);

    // Display lines, X at the bottom, glyphs copied from the strip.
    const int cw = m_.glyphWidth, ch = m_.glyphHeight, sw = m_.statusWidth;
    // Groups are counted from the right end of the 34 cells: with a step of 4 the marks stand
    // before cells 30, 26, 22 and so on, in octal before 31, 28, 25. A mark also needs a non-blank
    // cell to its left, so none stands in front of the number.
    const int groupStep = engine_.radixMode() == RadixOctal ? 3 : 4;
    const std::string glyphs = kGlyphOrder;
    for (int n = 0; n < view_.lines; ++n) {
        const QRect r = lineRect(n);
        p.fillRect(r, colour(0));
        std::string text = engine_.displayLine(n);
        // The text is padded or cut to exactly 34 cells, so the loop below never reads past its
        // end.
        text.resize(34, ' ');
        for (int i = 0; i < 34; ++i) {
            char c = text[static_cast<size_t>(i)];
            // Point and comma are swapped on the screen only, in this local copy: 1,234.5 is shown
            // as 1.234,5.
            if (settings_.dUseComma && (c == '.' || c == ',')) c = c == '.' ? ',' : '.';
            size_t g = glyphs.find(c);
            // A character the strip lacks is drawn as the strip's first glyph.
            if (g == std::string::npos) g = 0;
            const int gx = r.left() + i * cw + b + sw, gy = r.top() + b;
            p.drawImage(QPoint(gx, gy), strip_, QRect(static_cast<int>(g) * cw, 0, cw, ch));
            // Digit group marks of the integer radix modes.
            if (engine_.thousandSep && engine_.integerRadix() && i > 0 && (34 - i) % groupStep == 0 &&
                text[static_cast<size_t>(i - 1)] != ' ') {
                p.setPen(colour(10));
                p.drawPoint(gx, gy + ch - 1);
                p.drawLine(gx - 1, gy + ch, gx + 1, gy + ch);
            }
        }
    }
    // Status dot of the captionless window: the radix picture at the top line's corner, while active.
    if (!view_.caption && isActiveWindow()) {
        QFont tiny("Arial");
        tiny.setPixelSize(std::max(4, m_.statusHeight + 2));
        tiny.setBold(true);
        p.setFont(tiny);
        p.setPen(colour(8));
        // The pictures follow the radix numbers 1 to 5; the clamp below keeps any other value
        // inside the table.
        static const char* const pictures[5] = {"\u25B8D", "\u25B8C", "\u25B8H", "\u25B8O", "\u25B8B"};
        p.drawText(statusDotRect(), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(pictures[std::clamp(engine_.radixMode(), 1, 5) - 1]));
    }

    // Copy and paste marker: a small triangle pointing left at the right end of the line.
    if (markerLine_ >= 0 && markerLine_ < view_.lines) {
        const QRect r = lineRect(markerLine_);
        const int mid = r.center().y(), right = r.right();
        QPainterPath tri;
        tri.moveTo(right - b, mid - b);
        tri.lineTo(right - 2 * b, mid);
        tri.lineTo(right - b, mid + b);
        tri.closeSubpath();
        const QColor c = markerPaste_ ? colour(8) : colour(6);
        p.fillPath(tri, c);
        p.setPen(c);
        p.drawPath(tri);
    }

    // Keypad.
    const int rm = engine_.radixMode();
    if (view_.keyboard) {
        QRect pad(0, m_.keypadTop, m_.width, m_.radixTop - m_.keypadTop);
        panelFrame(p, pad, b, settings_);
        const auto& keys = keypadFor(rm, engine_.kUseComma);
        QFont keyFont = labelFont(m_, true);
        p.setFont(keyFont);
        for (int id = 0; id < 60; ++id) {
            std::string l = keys[static_cast<size_t>(id)].label;
            if (l.empty()) continue;
            const bool pressed = tracked_ == id && trackedInside_;
            QRect r = rectOf(keyBox(m_, id)).adjusted(b, b, -b, -b);
            if (!pressed) {
                p.setPen(colour(2));
                p.drawLine(r.topLeft(), r.topRight());
                p.drawLine(r.topLeft(), r.bottomLeft());
                p.setPen(colour(3));
                p.drawLine(r.bottomLeft(), r.bottomRight());
                p.drawLine(r.topRight(), r.bottomRight());
            } else {
                r.translate(1, 1);
            }
            // Only the six labels change; a click still sends the same action character.
            if (engine_.hyperbolic && rm <= RadixComplex) {
                static const char* const plain[6] = {"sin", "cos", "tan", "asin", "acos", "atan"};
                static const char* const hyp[6] = {"sinh", "cosh", "tanh", "asinh", "acsh", "atanh"};
                for (int i = 0; i < 6; ++i) if (l == plain[i]) l = hyp[i];
            }
            p.setPen(colour(9));
            p.drawText(r, Qt::AlignCenter, QString::fromStdString(l));
        }
    }

    // Mode buttons.
    static const int modeUnderline[10] = {0, 0, 0, 0, 0, 1, 0, 0, 2, 0};
    // The mode number packs several choices. The default 529 is 0x211: its format bits 0x10 light
    // Fix, button 5, and its angle bits 0x200 light Radian, button 9.
    const int fmt = engine_.mode & 0xF0, ang = engine_.mode & 0xF00;
    for (int i = 0; i < 10; ++i) {
        if ((i < 5 && !view_.radixButtons) || (i >= 5 && !view_.modeButtons)) continue;
        const QRect cell = rectOf(modeButtonBox(m_, i));
        const bool enabled = modeButtonEnabled(i);
        const bool selected = i < 5 ? rm == i + 1 : i < 8 ? fmt == (i - 4) * 0x10 : ang == (i - 7) * 0x100;
        // Ids from 100 up are mode buttons and 0 to 59 are keypad keys, so one tracked_ serves
        // both.
        const bool pressed = tracked_ == 100 + i && trackedInside_;
        QRect inner = cell;
        panelFrame(p, inner, b, settings_);
        squareButton(p, cell, b, pressed, settings_);
        if (enabled && selected) {
            // The fill leaves the edge of the button square visible. In a cell 24 pixels high with
            // b = 2 the button square starts at 4 and is 16 wide, the fill starts at 6 and is 12
            // wide; while pressed each side moves in by one more.
            const int in = 2 * b + 2 + (pressed ? 1 : 0);
            p.fillRect(QRect(cell.left() + in, cell.top() + in, cell.height() - 2 * in, cell.height() - 2 * in), colour(6));
        }
        underlinedLabel(p, cell, m_.rowHeight, QString::fromLatin1(kModeLabels[i]), modeUnderline[i],
                        enabled ? colour(4) : colour(5), m_);
    }

    // Fix box.
    if (view_.fixButtons) {
        const QRect f = rectOf(fixBoxBox(m_));
        QRect inner = f;
        panelFrame(p, inner, b, settings_);
        const QColor text = engine_.integerRadix() ? colour(5) : colour(4);
        p.setFont(labelFont(m_, false));
        p.setPen(text);
        p.drawText(f.adjusted(m_.rowHeight, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   engine_.fix < 0 ? QString("Float") : QString("Fix: %1").arg(engine_.fix));
        p.setFont(labelFont(m_, true));
        for (int k = 0; k <= 10; ++k) {
            // The choices run from right to left, a twentieth of the width apart: k = 0 is F, then
            // come 0 to 9. In a box 400 wide F is centred at 380 and 9 at 180. k - 1 is the
            // matching engine_.fix, where -1 means floating.
            const int xk = f.width() - mulDiv(f.width(), k + 1, 20);
            p.setPen(engine_.fix == k - 1 ? colour(6) : text);
            p.drawText(QRect(f.left() + xk - f.width() / 40, f.top(), f.width() / 20, f.height()), Qt::AlignCenter,
                       k == 0 ? QString("F") : QString::number(k - 1));
        }
    }

    // Logo pane: memory indicator, error line and the logo.
    if (view_.logoPane) {
        QRect pane(0, m_.logoTop, m_.width, 2 * m_.rowHeight);
        panelFrame(p, pane, b, settings_);
        const QRect mem = rectOf(memoryIndicatorBox(m_));
        if (settings_.memOn) {
            p.setFont(labelFont(m_, true));
            for (int i = 0; i < 10; ++i) {
                const int xi = mem.left() + b + mulDiv(mem.width() - b, i, 11);
                p.setPen(engine_.memory[static_cast<size_t>(i)].isZero() ? colour(4) : colour(6));
                p.drawText(QRect(xi, mem.top(), mem.width() / 10, mem.height()), Qt::AlignCenter, QString::number(i));
            }
        }
        if (engine_.errorKind) {
            const QRect e = rectOf(errorLineBox(m_));
            p.setFont(labelFont(m_, false));
            p.setPen(colour(7));
            p.drawText(e.adjusted(b, 0, 0, -b), Qt::AlignBottom | Qt::AlignLeft,
                       QString::fromStdString(errorText(engine_.errorKind, engine_.undoneCode)));
        }
        QFont logo("Arial");
        logo.setPixelSize(std::max(4, m_.rowHeight * 5 / 4));
        logo.setBold(true);
        logo.setItalic(true);
        p.setFont(logo);
        p.setPen(colour(8));
        p.drawText(QRect(0, m_.logoTop, m_.width - 2 * b - 1, 2 * m_.rowHeight - b - 1), Qt::AlignRight | Qt::AlignBottom,
                   "TANSY");
    }

    // Ticks at the inner ends of the grips.
    p.setPen(colour(3));
    const int W = m_.clientWidth, H = m_.clientHeight;
    p.drawLine(W - gripW_, H - 1, W - gripW_, H - b);
    p.drawLine(gripW_, H - 1, gripW_, H - b);
    p.drawLine(W - 1, H - gripH_, W - b, H - gripH_);
    p.drawLine(0, H - gripH_, b - 1, H - gripH_);
}

void QuilletWindow::afterInput() {
    // Only error kinds 1 to 7 beep, and only with Sound on; other kinds still appear on the error
    // line when the logo pane is shown.
    if (engine_.errorKind >= 1 && engine_.errorKind <= 7 && settings_.sound) QApplication::beep();
    update();
    if (popup_) popup_->update();
}

// Runs a clicked key as if it had been typed or its command chosen: "#128" becomes command 128,
// the one Alt+Backspace and Ctrl+Z send. An empty action returns before afterInput, so nothing
// changes.
void QuilletWindow::pressKey(const KeypadKey& key) {
    const std::string& a = key.action;
    if (a.empty()) return;
    if (a[0] == '#') engine_.command(std::stoi(a.substr(1)));
    else if (a == "@Up") engine_.keyDown(Key::Up);
    else if (a == "@Down") engine_.keyDown(Key::Down);
    else if (a == "@Left") engine_.keyDown(Key::Left);
    else if (a == "@Right") engine_.keyDown(Key::Right);
    else if (a == "@ShLeft" || a == "@ShRight") {
        // A shifted arrow is sent as Shift down, arrow, Shift up, so that the engine does not take
        // later arrows as shifted.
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
    // The picture is taken before startMarker, so this copy's marker is not in it.
    data->setImageData(grab(lineRect(line)).toImage());
    // The clipboard takes ownership of `data`, so it must not be deleted here.
    cb->setMimeData(data);
    startMarker(line, false);
}

void QuilletWindow::pasteLine(int line, bool fromCommand) {
    QClipboard* cb = QApplication::clipboard();
    if (line < 0 || !cb) return;
    // Kept because a refused paste by keyboard puts the entry state back as it was; a right
    // double-click passes fromCommand = false and keeps what the engine's paste leaves.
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

// Keeps standard exceptions inside the event handler, because Qt does not support letting them
// pass through its event loop.
void QuilletWindow::guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        // The stack stays as it was; the user hears of it.
        showWarning(this, "TANSY Warning", e.what());
    }
}

void QuilletWindow::keyPressEvent(QKeyEvent* ev) {
    guarded([&] { handleKey(ev); });
}

// Tests run from the special cases to the plain keys: Escape during a drag, keypad digits with
// Ctrl or Alt, Alt, Ctrl, then the rest. Keys that may have changed the engine's result end in
// afterInput; those that open a dialog or close the window return without it.
void QuilletWindow::handleKey(QKeyEvent* ev) {
    const auto mods = ev->modifiers();
    const bool ctrl = mods & Qt::ControlModifier, alt = mods & Qt::AltModifier;
    const bool keypad = mods & Qt::KeypadModifier;
    const int key = ev->key();
    if (key == Qt::Key_Escape && (grip_ || moving_)) {
        endDrag(false);  // cancelled: the window keeps its size and place
        return;
    }
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9 && (ctrl || alt)) {
        const int n = key - Qt::Key_0;
        // Keypad digits reach three ranges: Ctrl+5 gives 145, Alt+5 gives 155 and both together
        // 165. The Alt branch below would turn the same Alt+5 into 105, so this test has to come
        // first.
        engine_.command((ctrl && alt ? 160 : ctrl ? 140 : 150) + n);
        afterInput();
        return;
    }
    if (alt && !ctrl) {
        static const std::pair<int, int> altKeys[] = {
            {Qt::Key_F, 99}, {Qt::Key_D, 111}, {Qt::Key_C, 112}, {Qt::Key_H, 113}, {Qt::Key_O, 114},
            {Qt::Key_B, 115}, {Qt::Key_I, 116}, {Qt::Key_S, 117}, {Qt::Key_E, 118}, {Qt::Key_G, 119},
            {Qt::Key_R, 120}, {Qt::Key_Backspace, 128}};
        // Alt+3 sends 103, the command the Fix box sends for its 3 (99 + 4).
        if (key >= Qt::Key_0 && key <= Qt::Key_9) { engine_.command(100 + key - Qt::Key_0); afterInput(); return; }
        for (const auto& [k, cmd] : altKeys)
            if (k == key) { engine_.command(cmd); afterInput(); return; }
        // Reached only by Alt keys that are neither digits nor in the table: they clear the error
        // and a pending hyperbolic prefix before they act.
        engine_.errorKind = 0;
        engine_.hyperbolic = false;
        switch (key) {
        case Qt::Key_X: exitProgram(); return;
        case Qt::Key_N: configure(); return;
        case Qt::Key_M: toggleMini(); return;
        case Qt::Key_P: help(); return;
        case Qt::Key_K: modeHelp(); return;
        case Qt::Key_Space: systemMenu()->popup(mapToGlobal(QPoint(0, 0))); return;
        default: update(); return;
        }
    }
    if (ctrl) {
        switch (key) {
        case Qt::Key_Z: engine_.command(128); break;
        case Qt::Key_N:
            // The flag of the window set only: the view's key stays as stored.
            view_.profile.showMemoryPopup = !view_.profile.showMemoryPopup;
            // A minimized window gets no popup now; changeEvent reads the flag again when the
            // window is restored.
            popup_->setVisible(view_.profile.showMemoryPopup != 0 && !isMinimized());
            break;
        case Qt::Key_C: case Qt::Key_Insert: engine_.errorKind = 0; copyLine(0); break;
        case Qt::Key_V: pasteLine(0, true); break;
        case Qt::Key_F: engine_.typeChar('\x06'); break;
        case Qt::Key_I: engine_.typeChar('\t'); break;
        case Qt::Key_Left: engine_.command(131); break;
        case Qt::Key_Right: engine_.command(132); break;
        case Qt::Key_F1: modeHelp(); return;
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
    case Qt::Key_Escape: showMinimized(); popup_->hide(); return;
    case Qt::Key_Return: case Qt::Key_Enter: engine_.typeChar('\r'); break;
    case Qt::Key_Backspace: engine_.typeChar('\b'); break;
    case Qt::Key_Tab: engine_.typeChar('\t'); break;
    case Qt::Key_F1: help(); return;
    default: {
        const QString t = ev->text();
        // Keys that give no text or several characters are ignored, and codes above 0x7E are left
        // out so that the cast to char stays within ASCII.
        if (t.size() != 1 || t[0].unicode() > 0x7E) return;
        engine_.typeChar(static_cast<char>(t[0].unicode()));
    }
    }
    afterInput();
}

bool QuilletWindow::event(QEvent* ev) {
    // Tab would move the focus; here it is the Int key.
    if (ev->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ev)->key() == Qt::Key_Tab) {
        keyPressEvent(static_cast<QKeyEvent*>(ev));
        return true;
    }
    // The status dot is painted only while the window is active, so a change of activation needs a
    // repaint.
    if (ev->type() == QEvent::WindowActivate || ev->type() == QEvent::WindowDeactivate) update();
    return QWidget::event(ev);
}

void QuilletWindow::keyReleaseEvent(QKeyEvent* ev) {
    if (ev->key() == Qt::Key_Shift) engine_.keyUp(Key::Shift);
}

void QuilletWindow::configure() {
    const bool minimized = isMinimized();
    QuilletConfigDialog dialog(settings_, windowsFolderFile(kSettingsFileName), frameGeometry().width(),
                               kMinWindowWidth, this);
    dialog.applyKeepInFront = [this](bool keep) { applyKeepInFront(keep); };
    dialog.coloursChanged = [this] {
        // The strip has the digit and background colours painted in, so changed colours need a new
        // strip and not just a repaint.
        buildGlyphStrip();
        update();
        popup_->update();
    };
    const bool ok = dialog.exec() == QDialog::Accepted;
    // The general options are in force even when the dialog was left with Cancel after a refused value.
    engine_.thousandSep = settings_.thousandSep != 0;
    engine_.kUseComma = settings_.kUseComma != 0;
    if (ok) {
        // A restart rebuilds the whole window set, popup included, so the partial updates below
        // are skipped.
        if (dialog.restart()) {
            rebuild();
            return;
        }
        const ConfigOutcome& out = dialog.outcome();
        view_.profile = settings_.profile(settings_.mini != 0);
        if (out.columnsChanged) popup_->layoutPopup();
        popup_->setVisible(out.showPopup && !minimized);
    }
    afterInput();
}

void QuilletWindow::applyKeepInFront(bool keep) {
    // Changing the flag makes Qt hide the window, so a real change is followed by show() and an
    // unneeded one is left out.
    if (keep == windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return;
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, keep);
    if (shown) show();
}

void QuilletWindow::toggleMini() {
    settings_.mini = settings_.mini ? 0 : 1;
    rebuild();
}

void QuilletWindow::help() { requestHelp("contents"); }

void QuilletWindow::modeHelp() {
    const int rm = engine_.radixMode();
    // Decimal asks for context 2, complex for 3 and the three integer modes share 4; HelpAnchor
    // turns these into "context-2" to "context-4".
    requestHelp(std::to_string(rm == RadixDecimal ? 2 : rm == RadixComplex ? 3 : 4));
}

void QuilletWindow::exitProgram() {
    popup_->hide();
    close();
}

// Built at the first request and then kept, with this window as its owner. The key names after the
// tab are display text only; handleKey does the work when those keys are pressed.
QMenu* QuilletWindow::systemMenu() {
    if (!systemMenu_) {
        systemMenu_ = new QMenu(this);
        systemMenu_->setObjectName("systemMenu");
        systemMenu_->addSeparator();
        systemMenu_->addAction("&Configure\tAlt+N", this, [this] { configure(); });
        systemMenu_->addAction("&Toggle Mini\tAlt+M", this, [this] { toggleMini(); });
        systemMenu_->addSeparator();
        systemMenu_->addAction("E&xit\tAlt+X", this, [this] { exitProgram(); });
    }
    return systemMenu_;
}

void QuilletWindow::moveEvent(QMoveEvent* ev) {
    QWidget::moveEvent(ev);
    // Only a visible window that is not minimized stores its place, so the position of an icon
    // never replaces the real one in the settings.
    if (!isMinimized() && isVisible()) {
        settings_.active().x = pos().x();
        settings_.active().y = pos().y();
    }
}

// Ends a resize or a window move and takes over its result only when `apply` is true. With no drag
// running it does nothing, so rebuild can call it every time.
void QuilletWindow::endDrag(bool apply) {
    if (outline_) {
        outline_->hide();
        outline_->deleteLater();
        outline_ = nullptr;
    }
    if (grip_) {
        // The drag is copied and grip_ cleared before the rebuild, because rebuild calls endDrag
        // again and must find no drag there.
        const GripDrag drag = *grip_;
        grip_.reset();
        if (apply && drag.moved()) {
            ViewProfile& p = settings_.active();
            p.size = std::clamp(drag.resultSize(p.size), 1, 1000);
            p.x = drag.resultX();
            rebuild();
        }
        return;
    }
    if (moving_) {
        moving_ = false;
        // A count above 1 means a real move; a plain click, or the first click of a double-click,
        // leaves the window where it is.
        if (apply && moveEvents_ > 1) {
            // An origin of (100, 50), a press at (300, 200) and a last point of (320, 190) give
            // (120, 40).
            const QPoint to = moveOrigin_ + (moveLast_ - moveStart_);
            move(to);
            settings_.active().x = to.x();
            settings_.active().y = to.y();
        }
    }
}

void QuilletWindow::mousePressEvent(QMouseEvent* ev) {
    guarded([&] { mousePressEventWork(ev); });
}

// Offers the press to one area after another and stops at the first that takes it: grips, moving
// by the display, mode buttons, Fix box, memory numbers, error line, keypad. A point in two areas
// goes to the earlier one. The Fix box, the memory numbers and the error line act at once; mode
// buttons and keys only start tracking here.
void QuilletWindow::mousePressEventWork(QMouseEvent* ev) {
    const QPoint pos = ev->position().toPoint();
    const bool left = ev->button() == Qt::LeftButton;
    const bool mouseMove = view_.profile.enableMouseMove != 0;
    if (left && (view_.caption || mouseMove)) {
        const Grip g = gripAt(m_, gripW_, gripH_, pos.x(), pos.y());
        if (g != Grip::None) {
            grip_.emplace(g, x(), width(), height());
            // Without a parent the rubber band is a window of its own and can reach beyond the
            // calculator; endDrag deletes it.
            auto* band = new QRubberBand(QRubberBand::Rectangle);
            band->setObjectName("resizeOutline");
            band->setGeometry(x(), y(), width(), height());
            band->show();
            outline_ = band;
            return;
        }
    }
    if (left && !view_.caption && mouseMove && lineAt(pos) >= 0) {
        moving_ = true;
        moveEvents_ = 0;
        moveStart_ = moveLast_ = ev->globalPosition().toPoint();
        moveOrigin_ = this->pos();
        return;
    }
    auto track = [&](int id, const QRect& r) {
        tracked_ = id;
        trackedInside_ = true;
        trackedRect_ = r;
        update(r);
    };
    const int b = m_.border;
    if (left && (view_.radixButtons || view_.modeButtons))
        for (int i = 0; i < 10; ++i) {
            if ((i < 5 && !view_.radixButtons) || (i >= 5 && !view_.modeButtons)) continue;
            const QRect r = rectOf(modeButtonBox(m_, i));
            if (r.contains(pos)) {
                // A disabled button or a press on the frame starts no tracking, but the return
                // below still uses up the click.
                if (modeButtonEnabled(i) && r.adjusted(b, b, -b, -b).contains(pos)) track(100 + i, r.adjusted(b, b, -b, -b));
                return;
            }
        }
    const QRect f = rectOf(fixBoxBox(m_));
    // In the integer modes the box takes no clicks, which matches its gray text.
    if (view_.fixButtons && f.contains(pos) && left && !engine_.integerRadix()) {
        for (int k = 0; k <= 10; ++k) {
            const int xk = f.width() - mulDiv(f.width(), k + 1, 20);
            if (std::abs(pos.x() - xk) < f.width() / 40) { engine_.command(99 + k); afterInput(); return; }
        }
    }
    if (view_.logoPane) {
        const QRect mem = rectOf(memoryIndicatorBox(m_));
        if (settings_.memOn && mem.contains(pos)) {
            const int b = m_.border, w = mem.width();
            for (int i = 0; i < 10; ++i) {
                // The painting formula, with each range moved left by b. The step is an eleventh
                // of the width but a range is a tenth, so neighbours overlap: with w = 220 and b =
                // 2 number 0 takes 0 to 21 and number 1 begins at about 20. The loop counts up, so
                // the lower number wins.
                const int xi = b + mulDiv(w - b, i, 11), rx = pos.x() - mem.left();
                if (rx >= xi - b && rx < xi + w / 10 - b) {
                    if (left) engine_.memStore(i);
                    else if (ev->button() == Qt::RightButton) engine_.memRecall(i);
                    afterInput();
                    return;
                }
            }
            return;
        }
        if (rectOf(errorLineBox(m_)).contains(pos) && left) { engine_.typeChar(' '); afterInput(); return; }
    }
    const bool right = ev->button() == Qt::RightButton;
    // The right button is ignored while a left press is tracked, since the hint menu would
    // otherwise run in the middle of that press.
    if (view_.keyboard && (left || (right && tracked_ < 0)))
        for (int id = 0; id < 60; ++id) {
            const QRect r = rectOf(keyBox(m_, id)).adjusted(b, b, -b, -b);
            if (r.contains(pos)) {
                const KeypadKey& key = keypadFor(engine_.radixMode(), engine_.kUseComma)[static_cast<size_t>(id)];
                if (left && !key.action.empty()) track(id, r);
                if (right) showKeyHint(key, ev->globalPosition().toPoint());
                return;
            }
        }
}

// The key's keyboard equivalent as a one-item menu; choosing the item does nothing.
void QuilletWindow::showKeyHint(const KeypadKey& key, const QPoint& at) {
    const std::string hint = keyHint(key);
    if (hint.empty()) return;
    QMenu menu(this);
    menu.setObjectName("keyHintMenu");
    menu.addAction(QString::fromStdString("Keyboard " + hint));
    // exec() waits until the menu is closed, so the window is made active again only after that.
    menu.exec(at);
    activateWindow();
}

// The radix buttons 0 to 4 always work. Format and angle buttons are off in the integer modes, and
// Degree, id 8, is also off in the complex mode, which works in radians.
bool QuilletWindow::modeButtonEnabled(int id) const {
    if (id < 5) return true;
    if (engine_.integerRadix()) return false;
    return !(id == 8 && engine_.radixMode() == RadixComplex);
}

void QuilletWindow::changeEvent(QEvent* ev) {
    QWidget::changeEvent(ev);
    // The popup follows the window out of and back from the task bar.
    if (ev->type() == QEvent::WindowStateChange) {
        if (isMinimized()) popup_->hide();
        else if (view_.profile.showMemoryPopup) popup_->show();
    }
}

void QuilletWindow::mouseMoveEvent(QMouseEvent* ev) {
    const QPoint pos = ev->position().toPoint();
    // While a button is tracked a move only raises or sinks it, with a repaint only when the
    // pointer crosses its edge. The margin of one pixel covers the shifted label of a sunk key.
    if (tracked_ >= 0) {
        const bool in = trackedRect_.contains(pos);
        if (in != trackedInside_) {
            trackedInside_ = in;
            update(trackedRect_.adjusted(-1, -1, 1, 1));
        }
        return;
    }
    if (grip_) {
        if (grip_->moveTo(pos.x()) && outline_)
            outline_->setGeometry(grip_->outlineLeft(), y(), grip_->outlineWidth(), grip_->outlineHeight());
        return;
    }
    if (moving_) {
        // The first move after the press is the press itself.
        if (++moveEvents_ > 1) {
            moveLast_ = ev->globalPosition().toPoint();
            // The outline is made at the first real move, so a plain click never flashes one.
            if (!outline_) {
                auto* band = new QRubberBand(QRubberBand::Rectangle);
                band->setObjectName("moveOutline");
                band->show();
                outline_ = band;
            }
            outline_->setGeometry(QRect(moveOrigin_ + (ev->globalPosition().toPoint() - moveStart_), frameGeometry().size()));
        }
        return;
    }
    if (!(view_.caption || view_.profile.enableMouseMove)) return;
    const Grip g = gripAt(m_, gripW_, gripH_, pos.x(), pos.y());
    setCursor(g == Grip::Right ? Qt::SizeFDiagCursor : g == Grip::Left ? Qt::SizeBDiagCursor : Qt::ArrowCursor);
}

void QuilletWindow::mouseReleaseEvent(QMouseEvent* ev) {
    guarded([&] { mouseReleaseEventWork(ev); });
}

void QuilletWindow::mouseReleaseEventWork(QMouseEvent* ev) {
    if (ev->button() != Qt::LeftButton) return;
    if (grip_ || moving_) {
        // The release point counts as the last position, since the pointer may have moved on after
        // the latest move event.
        if (moving_ && moveEvents_ > 1) moveLast_ = ev->globalPosition().toPoint();
        endDrag(true);
        return;
    }
    if (tracked_ < 0) return;
    const int id = tracked_;
    const bool fire = trackedRect_.contains(ev->position().toPoint());
    // Cleared before the action runs, because the action may open a dialog and a repaint behind it
    // must not show the key still pressed.
    tracked_ = -1;
    trackedInside_ = false;
    update();
    if (!fire) return;
    if (id >= 100) {
        // The ids map to commands 111 to 120: Hex, id 102, gives 113, the same as Alt+H.
        engine_.command(111 + id - 100);
        afterInput();
    } else {
        pressKey(keypadFor(engine_.radixMode(), engine_.kUseComma)[static_cast<size_t>(id)]);
    }
}

QRect QuilletWindow::statusDotRect() const {
    const QRect top = lineRect(view_.lines - 1);
    return QRect(top.left(), top.top(), m_.statusWidth, m_.statusHeight);
}

void QuilletWindow::mouseDoubleClickEvent(QMouseEvent* ev) {
    guarded([&] { mouseDoubleClickEventWork(ev); });
}

// Qt sends press, release, double-click, release, so the first press has already acted: on a
// memory number the left press stored a value before this clears the register. A double-click that
// no area here takes goes on as an ordinary press, so fast clicking on a key counts each click.
void QuilletWindow::mouseDoubleClickEventWork(QMouseEvent* ev) {
    const QPoint pos = ev->position().toPoint();
    // The status dot: settings with the left button, the end of the program with the right.
    if (!view_.caption && statusDotRect().contains(pos)) {
        if (ev->button() == Qt::LeftButton) configure();
        else if (ev->button() == Qt::RightButton) exitProgram();
        return;
    }
    const int line = lineAt(pos);
    if (line >= 0) {
        if (ev->button() == Qt::LeftButton) copyLine(line);
        else if (ev->button() == Qt::RightButton) pasteLine(line, false);
        afterInput();
        return;
    }
    if (view_.logoPane && ev->button() == Qt::LeftButton) {
        const QRect mem = rectOf(memoryIndicatorBox(m_));
        if (settings_.memOn && mem.contains(pos)) {
            const int b = m_.border, w = mem.width(), rx = pos.x() - mem.left();
            for (int i = 0; i < 10; ++i) {
                const int xi = b + mulDiv(w - b, i, 11);
                if (rx >= xi - b && rx < xi + w / 10 - b) { engine_.memClear(i); afterInput(); return; }
            }
            return;
        }
        // The logo's corner: help contents.
        if (pos.x() > m_.clientWidth - m_.border - 5 * m_.rowHeight / 2 && pos.y() > m_.clientHeight - 2 * m_.rowHeight + m_.border) {
            help();
            return;
        }
    }
    mousePressEventWork(ev);
}

}  // namespace quillet
