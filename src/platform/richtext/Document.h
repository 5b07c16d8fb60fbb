#pragma once
// A small rich-text model: what the position and document texts use of RTF.
// Lengths are in twips (1/1440 inch), font sizes in half points, as in RTF.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace richtext {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
};

enum class VerticalAlign { Normal, Super, Sub };

struct CharFormat {
    std::string font;              // font name; empty: the document's default font
    int halfPoints = 24;           // 24 = 12 pt
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<Color> color;    // none: automatic (the text colour of the control)
    VerticalAlign vertical = VerticalAlign::Normal;  // superscript, subscript (\super, \sub)
    bool operator==(const CharFormat&) const = default;
};

struct Picture {
    enum class Kind { Jpeg, Png, Dib };   // Dib: a device-independent bitmap without file header
    Kind kind = Kind::Png;
    std::string data;              // the picture's bytes
    int width = 0, height = 0;     // \picw \pich as written
    int goalWidth = 0, goalHeight = 0;  // shown size in twips (\picwgoal \pichgoal); 0: not given
    bool operator==(const Picture&) const = default;
};

// A stretch of text in one format, or one picture. Text is UTF-8; '\t' is a tab, '\n' a line
// break inside the paragraph.
struct Run {
    CharFormat format;
    std::string text;
    std::optional<Picture> picture;  // set: the run is this picture and its text is empty
    bool operator==(const Run&) const = default;
};

enum class Align { Left, Center, Right, Justify };

struct TabStop {
    enum class Kind { Left, Center, Right, Decimal };
    int position = 0;              // twips from the left margin
    Kind kind = Kind::Left;
    bool operator==(const TabStop&) const = default;
};

struct Paragraph {
    Align align = Align::Left;
    int leftIndent = 0;            // \li
    int rightIndent = 0;           // \ri
    int firstIndent = 0;           // \fi, relative to the left indent (negative: hanging)
    std::vector<TabStop> tabs;
    bool bullet = false;
    std::vector<Run> runs;
    // A paragraph of an arabic-numbered list; consecutive numbered paragraphs count 1, 2, 3 ...
    // Never set together with bullet.
    bool numbered = false;
    bool operator==(const Paragraph&) const = default;
};

// Every paragraph ends with a paragraph mark (RTF \par); an empty document has none.
struct Document {
    std::vector<Paragraph> paragraphs;
    bool operator==(const Document&) const = default;
};

// Appends text to the paragraph, joined to its last run when that has the same format.
void appendText(Paragraph& p, const CharFormat& f, std::string_view text);

}  // namespace richtext
