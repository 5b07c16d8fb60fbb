#pragma once
// "TANSY Colours": edits the eleven colours of the colour table with R, G, B values, a palette of sixteen
// swatches or the common colour dialog, and shows each set colour at once on a small calculator picture.
#include <QDialog>
#include <QImage>

#include <array>
#include <filesystem>
#include <functional>

#include "programs/calculators/QuilletSettings.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillet {

// The colour with which the picture marks the pixels of each item.
const std::array<Rgb, 11>& previewKeyColours();
// The item names the dialog shows for 165 ("Button Text" for item 4).
const char* colourItemName(int index);
// An R, G or B edit's text as a channel: not a number reads 0, above 255 reads 255.
int channelValue(const std::string& text);

class QuilletColourDialog : public QDialog {
    Q_OBJECT
public:
    // `table` is the colour table in force; `file` the settings file (palette read, colours written).
    QuilletColourDialog(std::array<Rgb, 11>& table, std::filesystem::path file, QWidget* owner);

    const std::array<Rgb, 11>& working() const { return working_; }
    const std::array<Rgb, 16>& palette() const { return palette_; }
    int item() const { return item_; }
    QLineEdit* channelEdit(int i) const { return rgb_[static_cast<size_t>(i)]; }
    QLabel* itemLabel() const { return itemName_; }
    // The picture as last drawn, and how many items the last redraw recoloured.
    const QImage& picture() const { return work_; }
    int lastRecoloured() const { return lastRecoloured_; }

    void chooseItem(int i);
    void choosePalette(int k);
    void setColour();     // "Se&t"
    void setDefaults();   // "&Default"
    // The common colour dialog; a test may replace it (answers false when cancelled).
    std::function<bool(Rgb& colour)> picker;
    void selectWithPicker();

    void accept() override;

private:
    Rgb editColour() const;
    void showColour(Rgb c);
    void redrawPreview();

    std::array<Rgb, 11>& table_;
    std::filesystem::path file_;
    std::array<Rgb, 11> working_{};
    std::array<Rgb, 11> drawn_{};
    std::array<Rgb, 16> palette_{};
    bool firstPaint_ = true;
    int item_ = 0;
    int lastRecoloured_ = 0;
    QImage view_, work_;
    std::array<QRadioButton*, 11> radios_{};
    std::array<QPushButton*, 11> swatches_{};
    std::array<QPushButton*, 16> paletteButtons_{};
    std::array<QLineEdit*, 3> rgb_{};
    QLabel* itemName_ = nullptr;
    QPushButton* sample_ = nullptr;
    QLabel* preview_ = nullptr;
};

// The custom colours of the common colour dialog, kept for the run (white before the first use).
std::array<Rgb, 16>& customColours();

}  // namespace quillet
