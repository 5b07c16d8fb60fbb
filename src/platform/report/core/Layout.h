#pragma once
// Our layout files (".lst"): a readable text of sections and keys, in millimetres.
//
//   [layout]                       orientation = portrait|landscape, font = family; size[; bold italic],
//                                  copies = <expression>, sum = @Name: <expression per printed row>
//   [text NAME] [rtf NAME] [picture NAME] [qr NAME] [ean13 NAME] [ean8 NAME] [line NAME] [rect NAME]
//                                  at = x, y, w, h (each an expression; a line runs x,y to w,h),
//                                  pages = all|first|following, if = <condition>, value = <expression>,
//                                  font (its size may be an expression with a fixed fallback:
//                                  "Arial; iEZ1Groesse | 10; bold"), align = left|center|right,
//                                  color = #rrggbb, width = <line mm>,
//                                  fill = <gray 0..1>, after = table (y below the table's end),
//                                  newpage = <condition> (after = table only: when true as the object
//                                  is placed, it and the objects after it begin a new page, at the
//                                  top the following pages give the table),
//                                  flow = x, y, w, h (rtf: where the text goes on on the next pages);
//                                  an object whose condition or value calls LastPage() is placed
//                                  when its page is finished, the others when it is begun
//   [watermark]                    value, font, color, angle, if
//   [table NAME]                   x, width, first = top, bottom, following = top, bottom (a top may be
//                                  an expression, worked out when its page is begun, after the
//                                  page's objects, so that it can follow the texts above the table)
//   [header] [row NAME] [carry top] [carry bottom] [footer]
//                                  lines of the table: if (a row variant's choice), height, font,
//                                  rule = above|below, cell = x, width, align, <expression>
// Lines starting with "#" or ";" are comments.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/core/Expression.h"

namespace report {

struct Font {
    std::string family = "Liberation Sans";
    double size = 10;   // points
    bool bold = false;
    bool italic = false;
    bool operator==(const Font&) const = default;
};

enum class Align { Left, Center, Right };
enum class PageSel { All, First, Following };

enum class ObjectKind { Text, Rtf, Picture, Qr, Ean13, Ean8, Line, Rect, Watermark };

struct LayoutObject {
    ObjectKind kind = ObjectKind::Text;
    std::string name;
    int line = 0;                    // line of the section header in the file
    Expr x, y, w, h;
    bool hasFlow = false;
    double flowX = 0, flowY = 0, flowW = 0, flowH = 0;
    PageSel pages = PageSel::All;
    Expr condition;
    Expr value;
    Font font;
    // A size worked out when the object is placed; font.size stands where it gives no size.
    Expr fontSize;
    Align align = Align::Left;
    unsigned color = 0x000000;       // rgb
    double lineWidth = 0.2;
    double fill = -1;                // gray 0 (black) .. 1 (white); below 0: none
    double angle = 0;
    bool afterTable = false;
    Expr newPage;                    // after the table: begin a new page before this object
};

struct TableCell {
    double x = 0, width = 0;
    Align align = Align::Left;
    Expr value;
    // A picture cell: value is the picture file, printed `pictureWidth` mm wide (at most `width`),
    // its proportions kept; an empty value or a file that cannot be read leaves the cell empty.
    bool picture = false;
    Expr pictureWidth;
};

struct TableLine {
    std::string name;
    int line = 0;
    Expr condition;
    double height = 5;
    Font font;
    bool ruleAbove = false, ruleBelow = false;
    Expr newPage;  // a data row that begins a new page when true, unless the page has no rows yet
    std::vector<TableCell> cells;
};

struct SumDef {
    std::string name;
    Expr value;
};

struct Table {
    std::string name;
    int line = 0;
    double x = 20, width = 170;
    double firstTop = 100, firstBottom = 260;
    double followingTop = 30, followingBottom = 260;
    Expr firstTopAt, followingTopAt;   // when set, the top is this expression's value
    std::vector<TableLine> header, rows, carryTop, carryBottom, footer;
};

struct Layout {
    std::filesystem::path file;
    bool landscape = false;
    Font font;
    Expr copies;
    std::vector<SumDef> sums;
    std::vector<LayoutObject> objects;   // in file order, the watermark among them
    std::optional<Table> table;

    double pageWidth() const { return landscape ? 297 : 210; }
    double pageHeight() const { return landscape ? 210 : 297; }
};

// Reads a layout; false with "file:line: message" in `error` for a broken one. Never throws.
bool readLayout(std::string_view text, const std::string& fileName, Layout& out, std::string& error);
bool loadLayout(const std::filesystem::path& file, Layout& out, std::string& error);
// Writes a layout back in the same format (the designer saves with it).
std::string writeLayout(const Layout& layout);

std::string_view objectKindName(ObjectKind k);

}  // namespace report
