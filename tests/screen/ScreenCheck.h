#pragma once
// What a window hides from its user: visible controls that lie over one another, and captions
// wider (or taller) than the room their control gives them, measured with the control's own font
// and style. Each finding names the window, the controls and their places.
#include <QString>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

class QWidget;

namespace screencheck {

// Visible sibling controls whose rectangles share more than a pixel's seam. A stacked page, what
// an item view shows in its cells (the grid's editor) and a pop-up are no finding.
std::vector<std::string> overlaps(QWidget* window);

// Labels, buttons, check and radio boxes, tool buttons with a text, group titles, tabs and the
// titles of grid columns whose text needs more room than the control has where the user sees it
// (cut by its parent too; a column title measured with the header's font in its column).
std::vector<std::string> cutCaptions(QWidget* window);

// Push and tool buttons that show neither a text nor a picture.
std::vector<std::string> blankButtons(QWidget* window);

// Push and tool buttons side by side (one parent) that read alike, the same word or one word in
// two forms: the user cannot tell them apart.
std::vector<std::string> alikeButtons(QWidget* window);

// Every caption the window shows, by the control's place in the window (object names from the
// window down, an unnamed control by its class and rank) and the part ("tab 2", "item 3"): its
// title, labels, buttons, group titles, tabs, the items of lists to choose from and the titles of
// grid columns. What the user types (fields, grid cells) is no caption.
using Captions = std::map<std::string, std::string>;
Captions captions(QWidget* window);

// Captions of a French or Italian window that read as the German window's caption of the same
// control: German left in the user's language. `alike` holds the texts and words that read the
// same in every language (the language files give them, and names and codes); `tenants` names the
// controls that show the tenant's own texts (its document types, role names, banks).
std::vector<std::string> germanLeft(const Captions& german, const Captions& own, const std::set<std::string>& alike,
                                    const std::set<std::string>& tenants);

// A caption as the user reads it: mnemonics, padding and a closing colon taken away.
std::string normal(const QString& text);

// Grids and lists opened scrolled away from their first column, and a grid column that lies
// beyond the grid's view although the grid's widths fit it (the grids named in `widerByDesign`
// are wider than their view by design and scroll).
std::vector<std::string> gridViews(QWidget* window, const std::set<std::string>& widerByDesign);

// A scroll bar on a panel of buttons or fields; grids, lists and text editors may scroll.
std::vector<std::string> panelScrollBars(QWidget* window);

// A grid's search bar whose next or previous button shows a sign where its owner gives a word.
std::vector<std::string> searchBars(QWidget* window);

// Fields too narrow for what they hold when the window shows them.
std::vector<std::string> cutFields(QWidget* window);

// All of the above.
std::vector<std::string> hidden(QWidget* window, const std::set<std::string>& widerByDesign = {});

// A control as a finding names it: class and object name.
std::string describe(const QWidget* w);

// build/samples/screen-<name>.png (the folder made); the window's picture saved there.
std::filesystem::path shot(QWidget* window, const std::string& name);

}  // namespace screencheck
