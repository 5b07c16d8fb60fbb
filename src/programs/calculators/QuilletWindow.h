#pragma once
// The calculator window: display lines, mode buttons, fix box, memory indicator, error line and keypad,
// painted from the engine's state; keys, clicks and commands go to the engine.
#include <QTimer>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "programs/calculators/QuilletEngine.h"
#include "programs/calculators/QuilletSettings.h"

namespace quillet {

class QuilletMemoryPopup;

struct KeypadKey {
    std::string label;
    std::string action;  // one character, or "@Up", "@Down", "@Left", "@Right", "@ShLeft", "@ShRight", "#<command>"
};

// The keypad of a radix mode, 60 keys (row * 12 + column).
const std::array<KeypadKey, 60>& keypadFor(int radixMode, bool kUseComma);

class QuilletWindow : public QWidget {
    Q_OBJECT
public:
    QuilletWindow(Engine& engine, Settings& settings, QWidget* parent = nullptr);

    // Performs a keypad key's action (also used by the tests).
    void pressKey(const KeypadKey& key);
    // Runs after every input: the beep for a new error, repaints.
    void afterInput();
    QuilletMemoryPopup* memoryPopup() const { return popup_; }
    // The display line that shows the copy or paste marker (-1: none).
    int markerLine() const { return markerLine_; }
    void copyLine(int line);
    void pasteLine(int line, bool fromCommand);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    QColor colour(int i) const;
    int lineAt(int y) const;
    QRect displayRect() const;
    QRect modeRect(int i) const;
    QRect fixRect() const;
    QRect memoryRect() const;
    QRect errorRect() const;
    QRect keyRect(int id) const;
    QRect lineRect(int n) const;
    void startMarker(int line, bool paste);

    Engine& engine_;
    Settings& settings_;
    QuilletMemoryPopup* popup_ = nullptr;
    QTimer markerTimer_;
    int markerLine_ = -1;
    bool markerPaste_ = false;
    int cw_ = 12, ch_ = 20, margin_ = 6, bh_ = 22, kw_ = 60;
};

}  // namespace quillet
