#pragma once
// "TANSY Settings": the general options, the decimal characters, the memory popup and one of the two
// views. OK applies the rules of QuilletConfig; the owner rebuilds the window set when restart() is set.
#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "programs/calculators/QuilletConfig.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace quillet {

// The glyph strips the calculator can draw ("DIGITS1", "DIGITS2", ...).
std::vector<std::string> glyphBitmapNames();

class QuilletConfigDialog : public QDialog {
    Q_OBJECT
public:
    // `mainWidth` is the main window's outer width now; `minWindowWidth` the system's smallest window width.
    QuilletConfigDialog(Settings& settings, std::filesystem::path file, int mainWidth, int minWindowWidth,
                        QWidget* owner);

    // The control with the given identifier (objectName "c<id>").
    template <class T> T* control(int id) const { return findChild<T*>(QString("c%1").arg(id)); }
    // The minimum size of the profile being edited.
    int minimumSize() const;
    const ConfigOutcome& outcome() const { return outcome_; }
    bool restart() const { return outcome_.result == ConfigOutcome::Accepted && outcome_.restart; }

    void chooseProfile(bool mini);  // "&Normal" / "&Mini"
    void spin(int id, SpinAction a);  // spins 131 (stack lines) and 132 (size)

    // Called after the colours dialog closed with OK (pens, brushes and glyphs made anew by the owner).
    std::function<void()> coloursChanged;
    // Opens the colours dialog; a test may replace it (answers true for OK).
    std::function<bool()> editColours;

    void accept() override;
    void reject() override;
    // What the owner does with keep-in-front at once (also on Cancel, with the view in force).
    std::function<void(bool keepInFront)> applyKeepInFront;

private:
    ConfigForm readControls() const;
    void fillControls();
    void showGlyphSource();
    void redrawPreview();

    Settings& s_;
    std::filesystem::path file_;
    int mainWidth_, minWindowWidth_;
    ConfigForm form_;
    ConfigOutcome outcome_;
    QLabel* preview_ = nullptr;
};

}  // namespace quillet
