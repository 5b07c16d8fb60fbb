#pragma once
// What a window hides from its user: visible controls that lie over one another, and captions
// wider (or taller) than the room their control gives them, measured with the control's own font
// and style. Each finding names the window, the controls and their places.
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

class QWidget;

namespace screencheck {

// Visible sibling controls whose rectangles share more than a pixel's seam. A stacked page, what
// an item view shows in its cells (the grid's editor) and a pop-up are no finding.
std::vector<std::string> overlaps(QWidget* window);

// Labels, buttons, check and radio boxes, tool buttons with a text, group titles and tabs whose
// text needs more room than the control has where the user sees it (cut by its parent too).
std::vector<std::string> cutCaptions(QWidget* window);

// Push and tool buttons that show neither a text nor a picture.
std::vector<std::string> blankButtons(QWidget* window);

// Push and tool buttons side by side (one parent) that read alike, the same word or one word in
// two forms: the user cannot tell them apart.
std::vector<std::string> alikeButtons(QWidget* window);

// All of the above.
std::vector<std::string> hidden(QWidget* window);

// A control as a finding names it: class and object name.
std::string describe(const QWidget* w);

// build/samples/screen-<name>.png (the folder made); the window's picture saved there.
std::filesystem::path shot(QWidget* window, const std::string& name);

}  // namespace screencheck
