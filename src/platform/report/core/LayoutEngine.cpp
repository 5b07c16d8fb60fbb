/*
 * Lays out a print job from a layout file page by page, then writes the finished pages as a
 * preview file or hands them to the output. A job runs from start through repeated print,
 * printFields and printFieldsEnd calls to printEnd, and resetProjectState separates sections that
 * number their pages on their own. Drawing goes into page_ until closePage moves it to pages_,
 * while cursor_ marks how far down the table has come. A result of kPageFull means that the work
 * is not done: the caller repeats the call with the same data, and the page break is made then.
 * Whatever did not fit waits in flows_ for texts and in pendingRow_ for a split table row.
 */
#include "platform/report/core/LayoutEngine.h"

#include <charconv>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <numbers>
#include <system_error>

#include "platform/os/FileStamp.h"
#include "platform/os/NumberText.h"
#include "platform/os/Paths.h"
#include "platform/richtext/PlainText.h"
#include "platform/richtext/RtfReader.h"

namespace report {
namespace {

// Slack in millimetres for height comparisons, so that a row that fills its room exactly is not
// pushed out by rounding in the added doubles.
constexpr double kEps = 1e-6;
constexpr int kMaxPages = 100000;   // a guard against a layout that never ends a flow

std::string upper(std::string_view s) {
    std::string o;
    for (char c : s) o.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return o;
}

// Options and the project keep the path as the caller gave it; it is converted here each time a
// file is touched. An empty path stays empty.
std::filesystem::path hostPath(const std::filesystem::path& p) {
    const std::string s = p.string();
    if (s.empty()) return p;
    return os::toHostPath(s);
}

// Notifications carry positions as whole tenths of a millimetre: 12.36 mm becomes 124.
int tenths(double mm) { return static_cast<int>(std::lround(mm * 10)); }

bool isRtf(std::string_view s) { return s.substr(0, 5) == "{\\rtf"; }

// The object's font with its size worked out: a size that is missing, no number or no size
// a font can have leaves the fixed one.
Font objectFont(const LayoutObject& o, const EvalContext& c) {
    Font f = o.font;
    if (o.fontSize.empty()) return f;
    const EValue v = o.fontSize.eval(c);
    double size = 0;
    if (v.kind == EValue::Kind::Number) {
        size = v.number;
    } else if (v.kind == EValue::Kind::Text) {
        std::string t = v.text;
        // A decimal comma is accepted, so "10,5" gives 10.5.
        std::replace(t.begin(), t.end(), ',', '.');
        const char* b = t.c_str();
        char* end = nullptr;
        const double d = os::parseNumber(b, &end);
        while (end && *end && std::isspace(static_cast<unsigned char>(*end))) ++end;
        // Only whitespace may follow the number; with anything else size stays 0, which the range
        // check below turns into the fixed size.
        if (end != b && end && *end == '\0') size = d;
    }
    if (std::isfinite(size) && size >= 1 && size <= 400) f.size = size;
    return f;
}

// Each search starts at the front of the text again, so the loop ends only because the count,
// plain digits, never contains the marker itself.
void setPageCount(Page& page, const std::string& count) {
    for (DrawItem& d : page.items)
        for (size_t at; (at = d.text.find(kPagesMarker)) != std::string::npos;) d.text.replace(at, kPagesMarker.size(), count);
}

}  // namespace

// Without a measurer the engine falls back on its own approximate one, so measurer_ is never null.
// The output may be null; printEnd can then write the PRV medium only.
LayoutEngine::LayoutEngine(Measurer* measurer, Output* output)
    : measurer_(measurer ? measurer : &approx_), output_(output) {}

// Checks the export path when it is set, so that a bad one fails here and not after the whole job
// has been laid out. An empty value skips the checks and is stored. What is stored is the caller's
// spelling; exportFile converts it on reading.
int LayoutEngine::setOptionString(int n, std::string_view v) {
    if (n == opt::kExportFile && !v.empty()) {
        const std::filesystem::path p = hostPath(std::string(v));
        std::error_code ec;
        if (!p.is_absolute() || !p.has_filename())
            return fail(kErrExportPath, std::string(v) + ": the export file needs a full path");
        if (!std::filesystem::is_directory(p.parent_path(), ec))
            return fail(kErrExportPath, std::string(v) + ": the export folder does not exist");
        if (std::filesystem::is_directory(p, ec))
            return fail(kErrExportPath, std::string(v) + ": the export file is a folder");
    }
    return Engine::setOptionString(n, v);
}

// The medium is stored in upper case, so "pdf" is accepted and medium() can be compared with "PDF"
// directly. An empty medium is refused like an unknown one.
int LayoutEngine::printSetOptionString(int n, std::string_view v) {
    if (n == opt::kMedium) {
        const std::string m = upper(v);
        if (m != "PRV" && m != "PDF" && m != "PRN" && m != "RTF" && m != "XLS")
            return fail(kErrMedium, std::string(v) + ": unknown medium");
        return Engine::printSetOptionString(n, m);
    }
    return Engine::printSetOptionString(n, v);
}

std::string LayoutEngine::medium() const {
    const std::string m = printOptionString(opt::kMedium);
    return m.empty() ? "PRV" : m;
}

std::filesystem::path LayoutEngine::exportFile() const { return hostPath(optionString(opt::kExportFile)); }

// Builds the values an expression sees at this moment. It has to be made anew after pageNo_ or
// closingLast_ changes, since both are copied in; the declarations are only pointed to. Before the
// first page is open the page counts as 1.
EvalContext LayoutEngine::ctx() const {
    EvalContext c;
    c.decl = &decl_;
    c.page = pageNo_ < 1 ? 1 : pageNo_;
    c.lastPage = closingLast_;
    const std::string sign = optionString(opt::kDecimalSign);
    c.decimalSign = sign.empty() ? '.' : sign[0];
    // Unset: the Swiss "'"; set empty: no grouping.
    if (hasOptionString(opt::kThousandsSeparator)) c.thousandsSeparator = optionString(opt::kThousandsSeparator);
    return c;
}

// Puts the counters back for a new section: pageNo_ 0 makes the next openPage page 1, and the sums
// begin at 0 again. Finished pages and section starts are kept. It does not close an open page, so
// callers do that first.
void LayoutEngine::resetSection() {
    pageNo_ = 0;
    rowsInSection_ = 0;
    tableEnded_ = false;
    sectionOutput_ = false;
    pendingBreak_ = false;
    brokeEmpty_ = false;
    pendingRow_.reset();
    flows_.clear();
    for (const SumDef& s : layout_.sums) decl_.set(DeclKind::Sum, s.name, "0", ValueType::Number);
}

// Begins a job and drops what an earlier one left. running_ is set only at the end, so after a
// failed start the other calls report that no job is running.
int LayoutEngine::start(const std::filesystem::path& project, std::string_view title) {
    running_ = false;   // a job that was never ended is forgotten
    pageOpen_ = false;
    pages_ = PageSet{};
    sectionStarts_ = {0};
    const std::filesystem::path file = hostPath(project);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return fail(kErrLayoutMissing, project.string() + ": the layout file is missing");
    const std::optional<os::FileStamp> stamp = os::fileStamp(file);
    // The same file with an unchanged stamp is not parsed again. A file without a stamp is read
    // each time.
    if (stamp && keptLayout_ && keptLayout_->file == file && keptLayout_->stamp == *stamp) {
        layout_ = keptLayout_->layout;
    } else {
        keptLayout_.reset();
        Layout l;
        std::string err;
        if (!loadLayout(file, l, err)) return fail(kErrLayoutBroken, err);
        layout_ = std::move(l);
        // Only a settled stamp is kept for reuse; otherwise the next start reads the file again.
        if (stamp && stamp->settled()) keptLayout_ = KeptLayout{file, *stamp, layout_};
    }
    project_ = file;
    title_.assign(title);
    resetSection();
    running_ = true;
    error_.clear();
    return 0;
}

// LastPage() is known only when a page is finished: such objects are placed then.
bool LayoutEngine::atPageEnd(const LayoutObject& o) {
    // Objects after the table are left out even if they call LastPage(), because printFieldsEnd
    // places them and closePage would otherwise place them a second time.
    return !o.afterTable && (o.condition.calls("lastpage") || o.value.calls("lastpage"));
}

// The page selection is tested before the condition, so a condition is not evaluated on a page the
// object is not meant for. LastPage() can be true here only while closePage is placing its
// objects.
bool LayoutEngine::onThisPage(const LayoutObject& o) const {
    if (o.pages == PageSel::First && pageNo_ != 1) return false;
    if (o.pages == PageSel::Following && pageNo_ == 1) return false;
    return o.condition.empty() || o.condition.eval(ctx()).asBool();
}

double LayoutEngine::tableTop() const { return tableTopOn(pageNo_ == 1); }

// Takes the page type as a parameter so that emptyPageRoom can ask about a following page while
// the first is still open. The top is held between 0 and the table's bottom: with a bottom of 260,
// an expression giving 300 yields 260.
double LayoutEngine::tableTopOn(bool first) const {
    if (!layout_.table) return 0;
    const Table& t = *layout_.table;
    const Expr& at = first ? t.firstTopAt : t.followingTopAt;
    const double top = at.empty() ? (first ? t.firstTop : t.followingTop) : at.eval(ctx()).asNumber();
    return std::clamp(top, 0.0, first ? t.firstBottom : t.followingBottom);
}

double LayoutEngine::tableBottom() const {
    if (!layout_.table) return page_.height;
    return pageNo_ == 1 ? layout_.table->firstBottom : layout_.table->followingBottom;
}

// Begins the next page in a fixed order: waiting texts, then the page's own objects, then the
// table's top. cursor_ comes last because flowBottom_ is only final once the objects are placed.
void LayoutEngine::openPage() {
    ++pageNo_;
    page_ = Page{};
    page_.width = layout_.pageWidth();
    page_.height = layout_.pageHeight();
    pageOpen_ = true;
    sectionOutput_ = true;
    tableOnPage_ = false;
    rowsOnPage_ = 0;
    linesOnPage_ = 0;
    flowBottom_ = 0;
    endBottom_ = 0;
    // Flowing texts of the previous page go on first.
    std::vector<Flow> flows = std::move(flows_);
    // The list is emptied first, as both this loop and placeObject below add texts that still do
    // not fit.
    flows_.clear();
    for (Flow& f : flows) {
        const LayoutObject& o = layout_.objects[f.object];
        size_t next = f.next;
        const double bottom = placeLines(f.lines, f.next, next, o.flowX, o.flowY, o.flowY + o.flowH);
        flowBottom_ = std::max(flowBottom_, bottom);
        notify(Notification::object(o.name, tenths(o.flowX), tenths(o.flowY), tenths(o.flowX + o.flowW), tenths(bottom), pageNo_));
        if (next < f.lines.size()) flows_.push_back(Flow{f.object, std::move(f.lines), next});
    }
    for (size_t i = 0; i < layout_.objects.size(); ++i) {
        const LayoutObject& o = layout_.objects[i];
        if (o.afterTable || atPageEnd(o) || !onThisPage(o)) continue;
        placeObject(i, 0);
    }
    // The table starts 2 mm below the lowest flowing text if that reaches further than its own
    // top: a top of 100 and a text ending at 120 give 122. Objects without a flow do not push it
    // down.
    cursor_ = std::max(tableTop(), flowBottom_ > 0 ? flowBottom_ + 2 : 0.0);
}

// Finishes the page and files it in pages_. `carry` asks for the carry-over lines at the foot,
// `last` is what LastPage() tells the objects placed now. Texts in flows_ stay there for the next
// openPage.
void LayoutEngine::closePage(bool carry, bool last) {
    if (carry && layout_.table) placeLines(layout_.table->carryBottom, kLineFooter, page_.height);
    // Set only while these objects are placed, so that LastPage() is false for everything
    // evaluated elsewhere.
    closingLast_ = last;
    for (size_t i = 0; i < layout_.objects.size(); ++i)
        if (atPageEnd(layout_.objects[i]) && onThisPage(layout_.objects[i])) placeObject(i, 0);
    closingLast_ = false;
    // page_ is empty after the move; the flags below must say so, or a later call would draw on a
    // page that is already filed.
    pages_.pages.push_back(std::move(page_));
    page_ = Page{};
    pageOpen_ = false;
    tableOnPage_ = false;
    pendingBreak_ = false;
}

// Draws lines from `from` on until the next would pass `limit`, sets `next` to the first line not
// drawn and returns the y below the last one. `next` equal to the number of lines means that all
// are placed.
double LayoutEngine::placeLines(const std::vector<TextLine>& lines, size_t from, size_t& next, double x, double y,
                                double limit) {
    double top = y;
    size_t i = from;
    for (; i < lines.size(); ++i) {
        const TextLine& l = lines[i];
        // The first line always goes, so that a text taller than its box still makes progress.
        if (i > from && top + l.height > limit + kEps) break;
        for (const Run& r : l.runs) {
            if (!r.picture.empty()) {
                DrawItem d;
                d.kind = DrawItem::Kind::Picture;
                d.x = x + r.x;
                d.y = top;
                d.w = r.width;
                d.h = l.height;
                d.data = r.picture;
                page_.items.push_back(std::move(d));
                continue;
            }
            if (r.text.empty()) continue;
            DrawItem d;
            d.kind = DrawItem::Kind::Text;
            d.x = x + r.x;
            // Text items are positioned by their baseline, pictures by their top edge; a raised
            // run moves up by its rise.
            d.y = top + l.ascent - r.rise;
            d.w = r.width;
            d.text = r.text;
            d.font = r.font;
            d.color = r.color;
            page_.items.push_back(std::move(d));
        }
        top += l.height;
    }
    next = i;
    return top;
}

// Evaluates one object's box and value and draws it on the current page, returning the y where it
// ends. yOffset is the table's end for objects after the table and 0 for the others.
double LayoutEngine::placeObject(size_t index, double yOffset) {
    const LayoutObject& o = layout_.objects[index];
    const EvalContext c = ctx();
    const double x = o.x.eval(c).asNumber();
    const double y = o.y.eval(c).asNumber() + yOffset;
    const double w = o.w.eval(c).asNumber();
    const double h = o.h.eval(c).asNumber();
    const EValue value = o.value.eval(c);
    const Font font = objectFont(o, c);
    double bottom = y + h;
    // The option counts tenths of a point and the layout wants millimetres: 20 means 2 points,
    // about 0.71 mm.
    const double lineSpacing = static_cast<double>(option(opt::kLineSpacing)) * 0.1 * 25.4 / 72.0;
    switch (o.kind) {
    case ObjectKind::Text:
    case ObjectKind::Rtf: {
        const std::string text = value.asText();
        // An empty text takes no height, so a table that follows it, or contentBottom, is not held
        // down by the unused box.
        if (text.empty()) { bottom = y; break; }
        std::vector<TextLine> lines = o.kind == ObjectKind::Rtf || isRtf(text)
                                          ? layoutRtf(text, font, w, *measurer_, lineSpacing)
                                          : layoutText(text, font, o.color, w, o.align, *measurer_, lineSpacing);
        size_t next = 0;
        // A height of 0 or less means no box: the text may run to the foot of the page.
        const double limit = h > 0 ? y + h : page_.height;
        bottom = placeLines(lines, 0, next, x, y, limit);
        // Lines beyond the box are kept only for an object with a flow area; without one they are
        // not printed.
        if (next < lines.size() && o.hasFlow && o.flowH > 0) flows_.push_back(Flow{index, std::move(lines), next});
        break;
    }
    case ObjectKind::Watermark: {
        const std::string text = value.asText();
        if (text.empty()) break;
        Font f = font;
        f.family = mapFamily(f.family);
        const double tw = measurer_->width(text, f);
        const double a = o.angle * std::numbers::pi / 180.0;
        const double cx = page_.width / 2, cy = page_.height / 2;
        DrawItem d;
        d.kind = DrawItem::Kind::Text;
        // The start of the baseline is chosen so that the turned text has its middle at the page's
        // centre. At angle 0 a text 100 mm wide on a portrait page starts at x = 105 - 50 = 55.
        d.x = cx - tw / 2 * std::cos(a);
        d.y = cy + tw / 2 * std::sin(a) + measurer_->ascent(f) / 2;
        d.w = tw;
        d.text = text;
        d.font = f;
        d.color = o.color;
        d.angle = o.angle;
        page_.items.insert(page_.items.begin(), std::move(d));   // under everything else
        return y;
    }
    case ObjectKind::Picture:
    case ObjectKind::Qr:
    case ObjectKind::Ean13:
    case ObjectKind::Ean8: {
        const std::string payload = value.asText();
        if (payload.empty()) break;
        DrawItem d;
        d.kind = o.kind == ObjectKind::Picture ? DrawItem::Kind::Picture
                 : o.kind == ObjectKind::Qr    ? DrawItem::Kind::Qr
                 : o.kind == ObjectKind::Ean13 ? DrawItem::Kind::Ean13 : DrawItem::Kind::Ean8;
        d.x = x; d.y = y; d.w = w; d.h = h;
        // For a picture the item carries the file's path and for a code the content itself.
        // Picture cells of the table differ: layPicture reads the file and stores its bytes.
        d.text = o.kind == ObjectKind::Picture ? hostPath(payload).string() : payload;
        d.font = font;
        page_.items.push_back(std::move(d));
        break;
    }
    case ObjectKind::Line:
    case ObjectKind::Rect: {
        DrawItem d;
        d.kind = o.kind == ObjectKind::Line ? DrawItem::Kind::Line : DrawItem::Kind::Rect;
        d.x = x; d.y = y; d.w = w; d.h = h;
        d.lineWidth = o.lineWidth;
        d.fill = o.fill;
        d.color = o.color;
        page_.items.push_back(std::move(d));
        // For a line, w and h are the end point and not a size, so its bottom is the lower of the
        // two ends.
        bottom = o.kind == ObjectKind::Line ? std::max(y, h) : y + h;
        break;
    }
    }
    // Only objects with a flow area move the table's start down; openPage reads this value
    // afterwards.
    if (o.hasFlow) flowBottom_ = std::max(flowBottom_, bottom);
    notify(Notification::object(o.name, tenths(x), tenths(y), tenths(x + w), tenths(bottom), pageNo_));
    return bottom;
}

// Turns a picture file into one text line holding a single picture run, so that the row code can
// measure and place it like text. On a file that is empty or cannot be measured lc.lines stays
// empty.
void LayoutEngine::layPicture(const TableCell& cell, const EvalContext& c, LaidCell& lc) {
    std::ifstream in(hostPath(lc.content), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int pw = 0, ph = 0;
    if (bytes.empty() || !measurer_->pictureSize(bytes, pw, ph)) return;
    double w = cell.width;
    if (!cell.pictureWidth.empty()) {
        const double wanted = cell.pictureWidth.eval(c).asNumber();
        if (wanted > 0) w = std::min(wanted, cell.width);
    }
    // Never taller than most of a page, so that the row always finds room on an empty one.
    constexpr double kMaxHeight = 150;
    double h = w * ph / pw;
    if (h > kMaxHeight) {
        // The width shrinks by the same factor as the height: a picture of 200 x 400 pixels in a
        // 100 mm cell would be 200 mm high and is printed 75 x 150 mm.
        w = w * kMaxHeight / h;
        h = kMaxHeight;
    }
    TextLine line;
    Run r;
    r.picture = std::move(bytes);
    r.width = w;
    r.x = cell.align == Align::Right ? cell.width - w : cell.align == Align::Center ? (cell.width - w) / 2 : 0;
    line.height = line.ascent = h;
    line.width = r.x + w;
    line.runs.push_back(std::move(r));
    lc.lines.push_back(std::move(line));
}

// Evaluates and wraps the cells of a table line without drawing. The result points to the
// TableLine inside layout_, so a row kept in pendingRow_ is valid only as long as that table is
// not replaced.
LayoutEngine::LaidLine LayoutEngine::layLine(const TableLine& l) {
    LaidLine out;
    out.line = &l;
    out.height = l.height;
    const EvalContext c = ctx();
    for (const TableCell& cell : l.cells) {
        LaidCell lc;
        lc.content = cell.value.eval(c).asText();
        if (cell.picture) {
            if (!lc.content.empty()) layPicture(cell, c, lc);
            for (const TextLine& t : lc.lines) out.height = std::max(out.height, t.height + 0.6);
        } else if (!lc.content.empty()) {
            lc.lines = isRtf(lc.content) ? layoutRtf(lc.content, l.font, cell.width, *measurer_)
                                         : layoutText(lc.content, l.font, 0, cell.width, cell.align, *measurer_);
            double hh = 0;
            for (const TextLine& t : lc.lines) hh += t.height;
            // The line grows with its tallest cell; the 0.6 mm are the 0.3 mm left above the text
            // by placeLine and as much below. Two text lines of 4 mm in a line of height 5 make it
            // 8.6 mm high.
            out.height = std::max(out.height, hh + 0.6);
        }
        out.cells.push_back(std::move(lc));
    }
    return out;
}

// Draws a laid line at cursor_ and moves cursor_ below it. The height is cut to the room up to
// `limit`. A continued row sends no notifications, as splitLine sent them with its first part.
double LayoutEngine::placeLine(const LaidLine& l, int lineType, double limit) {
    const Table& t = *layout_.table;
    const double top = cursor_;
    const double height = std::min(l.height, std::max(0.0, limit - top));
    if (!l.continued) notify(Notification::tableLine(lineType, linesOnPage_++, pageNo_));
    for (size_t i = 0; i < l.cells.size(); ++i) {
        const TableCell& cell = l.line->cells[i];
        size_t next = 0;
        if (!l.cells[i].lines.empty()) placeLines(l.cells[i].lines, 0, next, t.x + cell.x, top + 0.3, top + height);
        if (!l.continued) notify(Notification::field(lineType, static_cast<int>(i), l.cells[i].content, pageNo_));
    }
    auto rule = [&](double y) {
        DrawItem d;
        d.kind = DrawItem::Kind::Line;
        // A line item takes its end point in w and h, hence the absolute coordinates.
        d.x = t.x; d.y = y; d.w = t.x + t.width; d.h = y;
        d.lineWidth = 0.2;
        page_.items.push_back(d);
    };
    if (l.line->ruleAbove) rule(top);
    if (l.line->ruleBelow) rule(top + height);
    cursor_ = top + height;
    return height;
}

// Draws as much of a row as fits above `limit` and returns the rest, each cell breaking at its own
// line. With the cursor at 30 and a limit of 130, a cell of 40 lines of 5 mm starts at 30.3 and
// places 19; the rest has 21 lines and is 105.6 mm high. No cells in the result means that nothing
// is left over.
LayoutEngine::LaidLine LayoutEngine::splitLine(const LaidLine& l, double limit) {
    const Table& t = *layout_.table;
    const double top = cursor_;
    LaidLine rest;
    rest.line = l.line;
    rest.continued = true;
    bool more = false;
    if (!l.continued) notify(Notification::tableLine(kLineData, linesOnPage_++, pageNo_));
    for (size_t i = 0; i < l.cells.size(); ++i) {
        const TableCell& cell = l.line->cells[i];
        size_t next = 0;
        LaidCell part;
        if (!l.cells[i].lines.empty()) {
            placeLines(l.cells[i].lines, 0, next, t.x + cell.x, top + 0.3, limit);
            part.lines.assign(l.cells[i].lines.begin() + static_cast<std::ptrdiff_t>(next), l.cells[i].lines.end());
        }
        if (!l.continued)
            notify(Notification::field(kLineData, static_cast<int>(i), l.cells[i].content, pageNo_));
        double h = 0;
        for (const TextLine& tl : part.lines) h += tl.height;
        // The rest is measured by its text alone, with the same 0.6 mm margin as in layLine.
        rest.height = std::max(rest.height, h + 0.6);
        more = more || !part.lines.empty();
        rest.cells.push_back(std::move(part));
    }
    // The page counts as full after a split, even where the last text line ends a little higher.
    cursor_ = limit;
    if (!more) rest.cells.clear();
    return rest;
}

// Measures the lines whose condition holds, without drawing or notifying. It must test conditions
// as placeLines does, or the room reserved for header, carry-over and footer would not match what
// is printed.
double LayoutEngine::linesHeight(const std::vector<TableLine>& lines) {
    double h = 0;
    const EvalContext c = ctx();
    for (const TableLine& l : lines)
        if (l.condition.empty() || l.condition.eval(c).asBool()) h += layLine(l).height;
    return h;
}

void LayoutEngine::placeLines(const std::vector<TableLine>& lines, int lineType, double limit) {
    for (const TableLine& l : lines) {
        if (!l.condition.empty() && !l.condition.eval(ctx()).asBool()) continue;
        placeLine(layLine(l), lineType, limit);
    }
}

// The room a following page has for rows, after its header and both carry-over lines: from 30 to
// 260 with lines of 8, 5 and 5 mm it is 212. A row higher than this can never fit whole and has to
// be split.
double LayoutEngine::emptyPageRoom() {
    const Table& t = *layout_.table;
    return t.followingBottom - tableTopOn(false) - linesHeight(t.header) - linesHeight(t.carryTop) -
           linesHeight(t.carryBottom);
}

// A text that goes on over the next page keeps the table from beginning under it.
bool LayoutEngine::waitForFlows() {
    // Only asks for the break; the caller returns kPageFull, and the next call closes the page.
    // Once the table has begun on this page, waiting texts no longer hold it up.
    if (tableOnPage_ || flows_.empty() || !layout_.table) return false;
    pendingBreak_ = true;
    return true;
}

// Draws the table's head once per page; tableOnPage_ turns further calls into no-ops.
void LayoutEngine::startTableOnPage() {
    if (tableOnPage_ || !layout_.table) return;
    tableOnPage_ = true;
    const Table& t = *layout_.table;
    const double top = cursor_;
    placeLines(t.header, kLineHeader, tableBottom());
    // The upper carry-over needs a finished row before it, so it does not appear where the
    // section's table begins.
    if (rowsInSection_ > 0) placeLines(t.carryTop, kLineHeader, tableBottom());
    notify(Notification::object(t.name, tenths(t.x), tenths(top), tenths(t.x + t.width), tenths(tableBottom()), pageNo_));
}

// Closes the open page and begins the next. The carry-over at the foot is printed only while the
// table is still under way.
int LayoutEngine::print() {
    if (!running_) return fail(kErrNoJob, "no print job is running");
    if (pageOpen_) closePage(tableOnPage_ && !tableEnded_ && rowsInSection_ > 0);
    if (pages_.pages.size() >= static_cast<size_t>(kMaxPages)) return fail(kErrOutput, "too many pages");
    openPage();
    // A text that goes on further asks for another page, so the caller calls again until 0 comes
    // back.
    return flows_.empty() ? 0 : kPageFull;
}

// Prints one data row from the current field values. On kPageFull the row is not finished or not
// even begun, and it is not yet in the sums: the caller must call again without changing the
// fields. Only a result of 0 allows it to go on to the next row.
int LayoutEngine::printFields() {
    if (!running_) return fail(kErrNoJob, "no print job is running");
    if (!layout_.table) return 0;
    if (!pageOpen_) openPage();
    else if (pendingBreak_) {
        // The break asked for by the previous call is made now. print clears pendingBreak_ through
        // closePage, so a caller that goes through print does not get a second break here.
        closePage(rowsInSection_ > 0);
        openPage();
    }
    if (tableEnded_) return 0;
    if (waitForFlows()) return kPageFull;
    const Table& t = *layout_.table;
    LaidLine laid;
    if (pendingRow_) {
        // The rest of a row that went over the page.
        laid = std::move(*pendingRow_);
        pendingRow_.reset();
    } else {
        const TableLine* variant = nullptr;
        const EvalContext c = ctx();
        for (const TableLine& r : t.rows)
            if (r.condition.empty() || r.condition.eval(c).asBool()) { variant = &r; break; }
        // A row for which no variant applies is skipped without an error and does not enter the
        // sums.
        if (!variant) return 0;
        // The test for rows on this page keeps the repeated call from breaking again: on the new
        // page the count is 0 and the same row is printed.
        if (!variant->newPage.empty() && tableOnPage_ && rowsOnPage_ > 0 && variant->newPage.eval(c).asBool()) {
            pendingBreak_ = true;
            return kPageFull;
        }
        laid = layLine(*variant);
    }
    // Room for the lower carry-over is always held back, since it is not known here whether
    // another row follows. With a bottom of 260 and a 6 mm carry-over, a row of 5 mm at 250 would
    // end at 255, beyond 254, and moves on.
    const double limit = tableBottom() - linesHeight(t.carryBottom);
    if (!tableOnPage_) {
        // Texts above the table that leave no room for its head and a row: the table begins on
        // the next page rather than with a head alone at the foot of this one.
        const double head = linesHeight(t.header) + (rowsInSection_ > 0 ? linesHeight(t.carryTop) : 0);
        // brokeEmpty_ allows one break in a row from a page without table rows. Without it, a
        // table that finds no better room on the next page would ask for pages without end.
        if (cursor_ + head + laid.height > limit + kEps && !brokeEmpty_ && laid.height <= emptyPageRoom()) {
            if (laid.continued) pendingRow_ = std::move(laid);
            brokeEmpty_ = true;
            pendingBreak_ = true;
            return kPageFull;
        }
        startTableOnPage();
    }
    const bool fits = cursor_ + laid.height <= limit + kEps;
    // A row that does not fit goes to the next page; one that an empty page cannot hold either is
    // split there, its rest going on over the following pages, so that the loop always goes on.
    if (!fits && (rowsOnPage_ > 0 || (!brokeEmpty_ && laid.height <= emptyPageRoom()))) {
        // Only the rest of a split row has to be kept; a whole row is laid out again from the
        // fields when the call is repeated.
        if (laid.continued) pendingRow_ = std::move(laid);
        brokeEmpty_ = rowsOnPage_ == 0;
        pendingBreak_ = true;
        return kPageFull;
    }
    if (!fits) {
        LaidLine rest = splitLine(laid, limit);
        if (!rest.cells.empty()) {
            pendingRow_ = std::move(rest);
            // The part counts as a row on this page but not yet in rowsInSection_ or the sums,
            // which wait for the row's last part.
            ++rowsOnPage_;
            brokeEmpty_ = false;
            pendingBreak_ = true;
            return kPageFull;
        }
    } else {
        placeLine(laid, kLineData, limit);
    }
    brokeEmpty_ = false;
    ++rowsOnPage_;
    ++rowsInSection_;
    const EvalContext after = ctx();
    for (const SumDef& s : layout_.sums) {
        const Value* v = decl_.find(DeclKind::Sum, s.name);
        // Sums are kept as text in the declarations, where expressions can read them. Adding after
        // the row is placed means that the carry-over at the foot includes it. Rounding to six
        // decimals stops binary remainders from building up, so 0.1 + 0.2 is stored as 0.3.
        const double sum = (v ? numberValue(v->content) : 0) + s.value.eval(after).asNumber();
        decl_.set(DeclKind::Sum, s.name, numberText(std::round(sum * 1e6) / 1e6), ValueType::Number);
    }
    return 0;
}

// Ends the table: prints the footer and then the objects after it. It returns kPageFull until they
// fit or a fresh page has been tried, and the caller repeats it. Once the table has ended, further
// calls do nothing. A table without rows still gets its header.
int LayoutEngine::printFieldsEnd() {
    if (!running_) return fail(kErrNoJob, "no print job is running");
    if (tableEnded_) return 0;
    if (!pageOpen_) {
        if (!sectionOutput_) return 0;   // nothing of this project printed yet: no empty page
        openPage();
    } else if (pendingBreak_) {
        closePage(rowsInSection_ > 0);
        openPage();
    }
    if (waitForFlows()) return kPageFull;
    startTableOnPage();
    // Objects from one that begins a new page on go on the next page: this one needs no room for them.
    const size_t breakAt = pageBreakAfterTable();
    double after = 0;
    for (size_t i = 0; i < breakAt; ++i) {
        const LayoutObject& o = layout_.objects[i];
        if (!o.afterTable || !onThisPage(o)) continue;
        const EvalContext c = ctx();
        const double h = o.h.eval(c).asNumber();
        // Measures how far the objects reach below the table's end. One with a flow area counts
        // only with its y, since its text can go on over the page. A footer of 10 mm and an object
        // at y 5, 20 mm high, need 35 mm.
        after = std::max(after, o.y.eval(c).asNumber() + (o.hasFlow ? 0 : std::max(h, 0.0)));
    }
    const double need = (layout_.table ? linesHeight(layout_.table->footer) : 0) + after;
    const bool fits = cursor_ + need <= tableBottom() + kEps;
    // On a page with rows the break always helps; on a page without rows it is tried once, and
    // then the content is printed even if it is too tall.
    if (!fits && (rowsOnPage_ > 0 || !brokeEmpty_)) {
        brokeEmpty_ = rowsOnPage_ == 0;
        pendingBreak_ = true;
        return kPageFull;
    }
    brokeEmpty_ = false;
    // The limit is the page's edge and not the table's bottom, so that a footer that found no room
    // is not cut down to nothing.
    if (layout_.table) placeLines(layout_.table->footer, kLineFooter, page_.height);
    tableEnded_ = true;
    double end = cursor_;
    for (size_t i = 0; i < layout_.objects.size(); ++i) {
        const LayoutObject& o = layout_.objects[i];
        if (!o.afterTable) continue;
        if (i == breakAt) {
            // No carry-over here, as the table is finished. openPage sets cursor_ to the new
            // page's table top, and the remaining objects are placed relative to that.
            closePage(false);
            openPage();
            end = cursor_;
        }
        if (onThisPage(o)) endBottom_ = std::max(endBottom_, placeObject(i, end));
    }
    return 0;
}

// A text that is empty, or a rich text without a visible character, would begin an empty page.
bool LayoutEngine::printsSomething(const LayoutObject& o) const {
    if (o.kind != ObjectKind::Text && o.kind != ObjectKind::Rtf) return true;
    const std::string text = o.value.eval(ctx()).asText();
    const std::string plain = isRtf(text) ? richtext::toPlainText(richtext::readRtf(text)) : text;
    return plain.find_first_not_of(" \t\r\n") != std::string::npos;
}

// Gives the index of the first object after the table that really begins a new page, or the number
// of objects if there is none, which printFieldsEnd can use directly as a loop bound.
size_t LayoutEngine::pageBreakAfterTable() const {
    // A page with no line of the table holds nothing the object could begin below: it goes there.
    if (rowsOnPage_ == 0) return layout_.objects.size();
    for (size_t i = 0; i < layout_.objects.size(); ++i) {
        const LayoutObject& o = layout_.objects[i];
        if (o.afterTable && !o.newPage.empty() && onThisPage(o) && o.newPage.eval(ctx()).asBool() &&
            printsSomething(o))
            return i;
    }
    return layout_.objects.size();
}

// Reports the room left for rows in thousandths of a millimetre, so 12.5 mm gives 12500. If the
// table has not begun on this page, its header and carry-over are taken off first. Without a table
// or an open page the answer is a fixed 1000000.
int LayoutEngine::printGetRemainingSpacePerTable(std::string_view, int) {
    if (!layout_.table || !pageOpen_) return 1000000;
    const Table& t = *layout_.table;
    double top = cursor_;
    if (!tableOnPage_)
        top = std::max(cursor_, tableTop()) + linesHeight(t.header) + (rowsInSection_ > 0 ? linesHeight(t.carryTop) : 0);
    const double room = tableBottom() - linesHeight(t.carryBottom) - top;
    return static_cast<int>(std::max(0.0, room) * 1000);
}

double LayoutEngine::contentBottom() const { return pageOpen_ ? std::max(cursor_, endBottom_) : 0; }

// Adds pages until the waiting texts are used up. Each page places at least one line of each text,
// and the page limit bounds the loop.
void LayoutEngine::finishFlows() {
    while (pageOpen_ && !flows_.empty() && pages_.pages.size() < static_cast<size_t>(kMaxPages)) {
        closePage(false);
        openPage();
    }
}

// Closes a section and prepares the next in the same job. Flows are finished first, because only
// then is the open page the section's last, for which LastPage() is true. The pages stay in
// pages_, and the new start index lets printEnd count each section by itself.
void LayoutEngine::resetProjectState() {
    if (!running_) return;
    finishFlows();
    if (pageOpen_) closePage(false, true);
    sectionStarts_.push_back(pages_.pages.size());
    resetSection();
}

int LayoutEngine::printEnd() {
    if (!running_) return fail(kErrNoJob, "no print job is running");
    finishFlows();
    if (pageOpen_) closePage(false, true);
    // Cleared before the writing, so a failed output also ends the job and a second printEnd
    // reports that none is running.
    running_ = false;
    // The page count of each project section replaces its marker.
    sectionStarts_.push_back(pages_.pages.size());
    for (size_t s = 0; s + 1 < sectionStarts_.size(); ++s) {
        // Starts of 0, 3 and 5 mean two sections, with counts of 3 and 2.
        const std::string count = std::to_string(sectionStarts_[s + 1] - sectionStarts_[s]);
        for (size_t p = sectionStarts_[s]; p < sectionStarts_[s + 1]; ++p) setPageCount(pages_.pages[p], count);
    }
    long long copies = layout_.copies.empty() ? 1 : static_cast<long long>(layout_.copies.eval(ctx()).asNumber());
    // The whole set is repeated between 1 and 99 times: 0 still prints once. Markers are already
    // replaced, so a copy does not change the page count.
    copies = std::clamp(copies, 1LL, 99LL);
    PageSet out;
    for (long long c = 0; c < copies; ++c)
        out.pages.insert(out.pages.end(), pages_.pages.begin(), pages_.pages.end());
    pages_ = std::move(out);
    const std::string m = medium();
    if (m == "PRV") {
        std::string err;
        if (!writePreview(previewFileOf(project_), pages_, err)) return fail(kErrOutput, err);
        return 0;
    }
    if (!output_) return fail(kErrOutput, m + ": this engine writes preview files only");
    std::string err;
    const int r = output_->write(pages_, m, *this, err);
    if (r != 0) return fail(r, err);
    return 0;
}

// Lays out one page of a given layout with the current declarations, through the same code as a
// real job. The layout, the collected pages, the page number, the running flag and the
// declarations are put back at the end; the last matters because resetSection sets the sums to 0.
Page LayoutEngine::sample(const Layout& layout, int page) {
    const Layout saved = layout_;
    const bool wasRunning = running_;
    const PageSet savedPages = pages_;
    const int savedPageNo = pageNo_;
    const Declarations savedDecl = decl_;
    layout_ = layout;
    pages_ = PageSet{};
    running_ = true;
    resetSection();
    // openPage adds one, so the sample becomes page 2 for any later page and page 1 otherwise.
    pageNo_ = page > 1 ? 1 : 0;
    if (page > 1) rowsInSection_ = 1;   // a following page shows its carry-over line
    openPage();
    if (layout_.table) {
        startTableOnPage();
        // Unlike printFields, which takes the first matching variant, this shows all row variants
        // whose condition holds.
        placeLines(layout_.table->rows, kLineData, tableBottom());
        placeLines(layout_.table->footer, kLineFooter, page_.height);
    }
    const double end = cursor_;
    for (size_t i = 0; i < layout_.objects.size(); ++i)
        if (layout_.objects[i].afterTable && onThisPage(layout_.objects[i])) placeObject(i, end);
    flows_.clear();
    closePage(false);
    Page out = std::move(pages_.pages.back());
    setPageCount(out, std::to_string(page > 1 ? 2 : 1));
    layout_ = saved;
    pages_ = savedPages;
    running_ = wasRunning;
    pageNo_ = savedPageNo;
    decl_ = savedDecl;
    return out;
}

}  // namespace report
