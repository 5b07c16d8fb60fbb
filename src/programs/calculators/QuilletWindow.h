#pragma once
// The calculator's window set, painted from the engine's state; keys, clicks and commands go to the
// engine.
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "programs/calculators/QuilletEngine.h"
#include "programs/calculators/QuilletLayout.h"
#include "programs/calculators/QuilletSettings.h"

class QMenu;

namespace quillet {

class QuilletMemoryPopup;

struct KeypadKey {
    std::string label;
    std::string action;  // one character, or "@Up", "@Down", "@Left", "@Right", "@ShLeft", "@ShRight", "#<command>"
};

// The keypad of a radix mode, 60 keys (row * 12 + column).
const std::array<KeypadKey, 60>& keypadFor(int radixMode, bool kUseComma);
// What the key's right-click menu names after "Keyboard ": its keyboard equivalent; empty for a blank key.
std::string keyHint(const KeypadKey& key);

// A command button of the fix/general row: "Configure", "Help" or "Exit".
class QuilletCommandButton : public QWidget {
    Q_OBJECT
public:
    QuilletCommandButton(int id, const LayoutMetrics& m, const Settings& settings, QWidget* parent);
    bool isPressed() const { return pressed_; }

signals:
    void fired(int id);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    bool inside(const QPoint& p) const;
    int id_;
    LayoutMetrics m_;
    const Settings& settings_;
    bool tracking_ = false, pressed_ = false;
};

// The main window: display lines, keypad, mode buttons, fix box, command buttons, memory indicator and
// error line laid out by the view in force. A change of size or view rebuilds the window set in place:
// the engine (stack, memory, undo) and the settings in memory stay.
class QuilletWindow : public QWidget {
    Q_OBJECT
public:
    QuilletWindow(Engine& engine, Settings& settings, QWidget* parent = nullptr);

    // Shows the first window set (minimized when the view says so).
    void showFirst();
    // Performs a keypad key's action (also used by the tests).
    void pressKey(const KeypadKey& key);
    // The right-click menu of a key: "Keyboard " and its keyboard equivalent.
    void showKeyHint(const KeypadKey& key, const QPoint& at);
    // Runs after every input: the beep for a new error, repaints.
    void afterInput();
    QuilletMemoryPopup* memoryPopup() const { return popup_; }
    // The display line that shows the copy or paste marker (-1: none).
    int markerLine() const { return markerLine_; }
    void copyLine(int line);
    void pasteLine(int line, bool fromCommand);

    const LayoutMetrics& metrics() const { return m_; }
    const ActiveView& view() const { return view_; }
    // How often the window set was built (1 after the start).
    int windowSets() const { return windowSets_; }
    // The glyph strip of this window set (23 cells in the Digits colour).
    const QImage& glyphStrip() const { return strip_; }
    // The outline of a grip resize in progress (nullptr when none).
    QWidget* resizeOutline() const { return outline_; }

    // The commands of the window set.
    void configure();
    void toggleMini();
    void help();
    void modeHelp();
    void exitProgram();
    // The system menu: Configure, Toggle Mini and Exit (Alt+Space).
    QMenu* systemMenu();

    // Called at the end of every window set (before a rebuild): writes the registers and exit settings.
    std::function<void()> windowSetEnded;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void changeEvent(QEvent*) override;
    bool event(QEvent*) override;

private:
    void buildWindowSet();
    void rebuild();
    void buildGlyphStrip();
    void handleKey(QKeyEvent* ev);
    void mousePressEventWork(QMouseEvent* ev);
    void mouseReleaseEventWork(QMouseEvent* ev);
    void mouseDoubleClickEventWork(QMouseEvent* ev);
    // Runs an input's work; an exception is told to the user and goes no further.
    void guarded(const std::function<void()>& work);
    void applyKeepInFront(bool keep);
    QColor colour(int i) const;
    int lineAt(const QPoint& p) const;
    QRect lineRect(int n) const;
    QRect statusDotRect() const;
    void startMarker(int line, bool paste);
    void endDrag(bool apply);
    bool modeButtonEnabled(int id) const;

    Engine& engine_;
    Settings& settings_;
    ActiveView view_;
    LayoutMetrics m_;
    QImage strip_;
    int gripW_ = 0, gripH_ = 0;
    int windowSets_ = 0;
    QuilletMemoryPopup* popup_ = nullptr;
    std::array<QuilletCommandButton*, 3> commands_{};
    QMenu* systemMenu_ = nullptr;
    QTimer markerTimer_;
    int markerLine_ = -1;
    bool markerPaste_ = false;
    // A grip resize or a move of the captionless window in progress.
    std::optional<GripDrag> grip_;
    bool moving_ = false;
    QPoint moveStart_, moveOrigin_, moveLast_;
    int moveEvents_ = 0;
    QWidget* outline_ = nullptr;
    // A key (0..59) or mode button (100 + id) held down with the mouse; it fires when released inside.
    int tracked_ = -1;
    bool trackedInside_ = false;
    QRect trackedRect_;
};

}  // namespace quillet
