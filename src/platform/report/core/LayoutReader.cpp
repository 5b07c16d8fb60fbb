/*
 * Turns the text of a layout file into a Layout, and a Layout back into such text. Reader goes
 * line by line: a section header finishes the open object and picks the target, and the key lines
 * below it go to that section's handler. The first error ends the reading, and readLayout passes
 * on its result only when the whole text was accepted. Order matters, since a section copies the
 * layout's font when it opens and table lines need a table before them. writeLayout keeps to that
 * order and uses the same key words, so the two sides have to change together.
 */
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/report/core/Layout.h"

namespace report {
namespace {

// The casts matter because std::isspace is undefined for a negative char, which a byte above 127
// can be. Trimming also takes the '\r' of a Windows line end, so run() can split at '\n' alone.
std::string trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

std::string lower(std::string_view s) {
    std::string o;
    for (char c : s) o.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return o;
}

// Splits at commas outside texts and brackets; at most `maxParts` parts (the last takes the rest).
std::vector<std::string> splitTop(std::string_view s, size_t maxParts = 1000) {
    std::vector<std::string> out;
    int depth = 0;
    bool quoted = false;
    size_t start = 0;
    // A quote flips the state wherever it stands, so a doubled quote inside a text flips it twice
    // and the text stays closed to splitting. With maxParts 4, "0, 40, left, a, b" gives "0",
    // "40", "left" and "a, b": after three parts the size test fails and later commas stay in the
    // rest.
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') quoted = !quoted;
        else if (!quoted && c == '(') ++depth;
        else if (!quoted && c == ')') --depth;
        else if (!quoted && depth == 0 && c == ',' && out.size() + 1 < maxParts) {
            out.push_back(trim(s.substr(start, i - start)));
            start = i + 1;
        }
    }
    // The rest is added even when it is empty, so there is at least one part, and "1, 2," counts
    // as three.
    out.push_back(trim(s.substr(start)));
    return out;
}

// Fills one Layout from one text. sec_ tells whether the next key belongs to the layout, to obj_,
// to the table or to line_. file_ and out_ are references, so the name and the layout must outlive
// the reader. It serves a single run: lineNo_, sec_ and error_ are not reset.
class Reader {
public:
    Reader(const std::string& file, Layout& out) : file_(file), out_(out) {}

    bool run(std::string_view text, std::string& error) {
        size_t pos = 0;
        // A last line without '\n' is still read. Empty text counts as one empty line and is
        // accepted, which leaves the layout at its defaults.
        while (pos <= text.size() && error_.empty()) {
            size_t nl = text.find('\n', pos);
            if (nl == std::string_view::npos) nl = text.size();
            ++lineNo_;
            line(text.substr(pos, nl - pos));
            pos = nl + 1;
            if (nl == text.size()) break;
        }
        // No header follows the last section, so an object still open must be finished here or it
        // would be missing from the layout.
        if (error_.empty()) finishObject();
        if (!error_.empty()) { error = error_; return false; }
        return true;
    }

private:
    enum class Sec { None, Layout, Object, Table, Line };

    // Keeps the first message only, so a failure in expr() or number() is not covered by a later
    // one. The position is that of the line being read.
    void fail(const std::string& m) {
        if (error_.empty()) error_ = file_ + ":" + std::to_string(lineNo_) + ": " + m;
    }

    void line(std::string_view raw) {
        std::string l = trim(raw);
        // A UTF-8 byte order mark would otherwise be taken for the start of a key, and a section
        // header behind it would not be recognised.
        if (!l.empty() && static_cast<unsigned char>(l[0]) == 0xEF && l.rfind("\xEF\xBB\xBF", 0) == 0) l = trim(l.substr(3));
        // Comment marks count only at the start of a line; "color = #ff0000" and the semicolons in
        // a font value must stay part of the value.
        if (l.empty() || l[0] == '#' || l[0] == ';') return;
        if (l[0] == '[') {
            if (l.back() != ']') return fail("section header without ']'");
            section(trim(std::string_view(l).substr(1, l.size() - 2)));
            return;
        }
        // Only the first '=' divides the line, so an expression may contain more of them: "if = a
        // = 1" gives the key "if" and the value "a = 1".
        const size_t eq = l.find('=');
        if (eq == std::string::npos) return fail("'key = value' expected");
        const std::string key = lower(trim(std::string_view(l).substr(0, eq)));
        const std::string value = trim(std::string_view(l).substr(eq + 1));
        switch (sec_) {
        case Sec::None: return fail("key '" + key + "' before any section");
        case Sec::Layout: return layoutKey(key, value);
        case Sec::Object: return objectKey(key, value);
        case Sec::Table: return tableKey(key, value);
        case Sec::Line: return lineKey(key, value);
        }
    }

    // The name is what follows the kind and keeps its case and inner blanks: "Text My Title" gives
    // the kind "text" and the name "My Title". An object is built in obj_ and reaches the layout
    // through finishObject(), while table lines are built in place in their list.
    void section(const std::string& head) {
        finishObject();
        const size_t sp = head.find_first_of(" \t");
        const std::string kind = lower(head.substr(0, sp));
        const std::string name = sp == std::string::npos ? "" : trim(std::string_view(head).substr(sp + 1));
        static const std::pair<const char*, ObjectKind> kinds[] = {
            {"text", ObjectKind::Text},   {"rtf", ObjectKind::Rtf},     {"picture", ObjectKind::Picture},
            {"qr", ObjectKind::Qr},       {"ean13", ObjectKind::Ean13}, {"ean8", ObjectKind::Ean8},
            {"line", ObjectKind::Line},   {"rect", ObjectKind::Rect},   {"watermark", ObjectKind::Watermark}};
        for (const auto& [k, v] : kinds) {
            if (kind == k) {
                obj_ = LayoutObject{};
                obj_->kind = v;
                obj_->name = name;
                obj_->line = lineNo_;
                // A copy of the font as it is now: a font key read in [layout] afterwards does not
                // reach sections already opened.
                obj_->font = out_.font;
                // Starting values that the section's own keys may replace. Family and style still
                // come from the layout's font; only the size is different.
                if (v == ObjectKind::Watermark) { obj_->color = 0xD0D0D0; obj_->angle = 45; obj_->font.size = 60; }
                sec_ = Sec::Object;
                return;
            }
        }
        if (kind == "layout") { sec_ = Sec::Layout; return; }
        if (kind == "table") {
            if (out_.table) return fail("a second table");
            out_.table.emplace();
            out_.table->name = name;
            out_.table->line = lineNo_;
            sec_ = Sec::Table;
            return;
        }
        if (kind == "header" || kind == "row" || kind == "carry" || kind == "footer") {
            if (!out_.table) return fail("[" + kind + "] before [table]");
            Table& t = *out_.table;
            std::vector<TableLine>* list = nullptr;
            if (kind == "header") list = &t.header;
            else if (kind == "row") list = &t.rows;
            else if (kind == "footer") list = &t.footer;
            else if (lower(name) == "top") list = &t.carryTop;
            else if (lower(name) == "bottom") list = &t.carryBottom;
            else return fail("[carry top] or [carry bottom] expected");
            list->emplace_back();
            list->back().name = name;
            list->back().line = lineNo_;
            list->back().font = out_.font;
            // A pointer into the vector, which a later emplace_back may move. It holds because
            // line_ is cleared at each section header and set again for the new line.
            line_ = &list->back();
            sec_ = Sec::Line;
            return;
        }
        fail("unknown section [" + kind + "]");
    }

    // Called at each section header and at the end of the text. newpage is checked against after
    // only now, because the two keys may come in either order. The message is built here with the
    // object's own line, since fail() would name the line reached by then.
    void finishObject() {
        if (obj_ && !obj_->newPage.empty() && !obj_->afterTable && error_.empty())
            error_ = file_ + ":" + std::to_string(obj_->line) + ": newpage needs after = table";
        if (obj_) out_.objects.push_back(std::move(*obj_));
        obj_.reset();
        line_ = nullptr;
    }

    bool expr(const std::string& v, Expr& e) {
        std::string err;
        if (!Expr::parse(v, e, err)) { fail(err); return false; }
        return true;
    }

    // The number is parsed as an expression and evaluated in an empty context, so no declared
    // variable plays a part. d is set before the range test; on failure the caller gives up and
    // readLayout drops the whole layout.
    bool number(const std::string& v, double& d) {
        Expr e;
        if (!expr(v, e)) return false;
        d = e.eval(EvalContext{}).asNumber();
        if (d < -100000 || d > 100000) { fail("number out of range"); return false; }
        return true;
    }

    // The count must match exactly: "0, 0, 100" for a flow, which needs four, is refused.
    bool numbers(const std::string& v, std::vector<double>& out, size_t n) {
        const auto parts = splitTop(v);
        if (parts.size() != n) { fail(std::to_string(n) + " numbers expected"); return false; }
        out.clear();
        for (const auto& p : parts) {
            double d = 0;
            if (!number(p, d)) return false;
            out.push_back(d);
        }
        return true;
    }

    // sizeAt: where a size that names variables goes ("iEZ1Groesse | 10"); null where the size
    // must be a number.
    bool font(const std::string& v, Font& f, Expr* sizeAt = nullptr) {
        // f arrives with the inherited font, and parts that are empty or absent leave it as it is:
        // "; 12" keeps family and style and sets the size to 12.
        size_t start = 0;
        std::vector<std::string> parts;
        for (;;) {
            const size_t sc = v.find(';', start);
            parts.push_back(trim(std::string_view(v).substr(start, sc == std::string::npos ? std::string::npos : sc - start)));
            if (sc == std::string::npos) break;
            start = sc + 1;
        }
        if (!parts[0].empty()) f.family = parts[0];
        // Drops the expression of an earlier font line in the same section, so that a plain size
        // given later leaves none behind.
        if (sizeAt) *sizeAt = Expr{};
        if (parts.size() > 1 && !parts[1].empty()) {
            std::string size = parts[1];
            const size_t bar = size.find('|');
            Expr e;
            std::string ignored;
            std::vector<std::string> names;
            // This parse only finds out whether the size names variables. Failing is no error
            // here: names stays empty and the text goes to numberValue below.
            if (bar == std::string::npos && Expr::parse(size, e, ignored)) e.names(names);
            if (bar != std::string::npos || !names.empty()) {
                if (!sizeAt) { fail("the font size must be a number here"); return false; }
                if (!expr(trim(std::string_view(size).substr(0, bar)), e)) return false;
                *sizeAt = e;
                // "iEZ1Groesse | 10" gives the expression iEZ1Groesse and the size 10. Without the
                // bar the size becomes empty, and f.size keeps its inherited value beside the
                // expression.
                size = bar == std::string::npos ? "" : trim(std::string_view(size).substr(bar + 1));
            }
            if (!size.empty()) {
                const double s = numberValue(size);
                if (s < 1 || s > 400) { fail("font size out of range"); return false; }
                f.size = s;
            }
        }
        if (parts.size() > 2) {
            // Both flags are set from the words found, so any other word, such as "regular", turns
            // off an inherited bold or italic. fontText relies on this.
            const std::string st = lower(parts[2]);
            f.bold = st.find("bold") != std::string::npos;
            f.italic = st.find("italic") != std::string::npos;
        }
        return true;
    }

    bool align(const std::string& v, Align& a) {
        const std::string l = lower(v);
        if (l == "left") a = Align::Left;
        else if (l == "center") a = Align::Center;
        else if (l == "right") a = Align::Right;
        else { fail("align must be left, center or right"); return false; }
        return true;
    }

    void layoutKey(const std::string& key, const std::string& v) {
        if (key == "orientation") {
            const std::string l = lower(v);
            if (l == "portrait") out_.landscape = false;
            else if (l == "landscape") out_.landscape = true;
            else fail("orientation must be portrait or landscape");
        } else if (key == "font") font(v, out_.font);
        else if (key == "copies") expr(v, out_.copies);
        else if (key == "sum") {
            // The first ':' ends the name and later ones belong to the expression. The '@' is not
            // cut off: "@Total: a" defines a sum named "@Total".
            const size_t c = v.find(':');
            if (c == std::string::npos) return fail("sum = @Name: expression expected");
            SumDef s;
            s.name = trim(std::string_view(v).substr(0, c));
            if (s.name.empty()) return fail("sum without a name");
            if (expr(trim(std::string_view(v).substr(c + 1)), s.value)) out_.sums.push_back(std::move(s));
        } else fail("unknown key '" + key + "' in [layout]");
    }

    void objectKey(const std::string& key, const std::string& v) {
        LayoutObject& o = *obj_;
        if (key == "at") {
            const auto parts = splitTop(v);
            if (parts.size() != 4) return fail("at = x, y, w, h expected");
            // These four stay expressions and may name variables, whereas flow below takes plain
            // numbers only.
            Expr* slots[] = {&o.x, &o.y, &o.w, &o.h};
            for (size_t i = 0; i < 4; ++i)
                if (!expr(parts[i], *slots[i])) return;
        } else if (key == "flow") {
            std::vector<double> n;
            if (!numbers(v, n, 4)) return;
            o.hasFlow = true;
            o.flowX = n[0]; o.flowY = n[1]; o.flowW = n[2]; o.flowH = n[3];
        } else if (key == "pages") {
            const std::string l = lower(v);
            if (l == "all") o.pages = PageSel::All;
            else if (l == "first") o.pages = PageSel::First;
            else if (l == "following") o.pages = PageSel::Following;
            else fail("pages must be all, first or following");
        } else if (key == "if") expr(v, o.condition);
        else if (key == "value") expr(v, o.value);
        else if (key == "font") font(v, o.font, &o.fontSize);
        else if (key == "align") align(v, o.align);
        else if (key == "color") {
            // Red ends up in the highest of the three bytes: "#ff8000" becomes 0xff8000. The
            // length test refuses short forms such as "#f80".
            unsigned c = 0;
            if (v.size() != 7 || v[0] != '#' || std::sscanf(v.c_str() + 1, "%6x", &c) != 1) return fail("color = #rrggbb expected");
            o.color = c;
        } else if (key == "width") number(v, o.lineWidth);
        else if (key == "fill") number(v, o.fill);
        else if (key == "angle") number(v, o.angle);
        else if (key == "after") {
            if (lower(v) != "table") return fail("after = table expected");
            o.afterTable = true;
        } else if (key == "newpage") expr(v, o.newPage);
        else fail("unknown key '" + key + "' in [" + std::string(objectKindName(o.kind)) + "]");
    }

    void tableKey(const std::string& key, const std::string& v) {
        Table& t = *out_.table;
        if (key == "x") number(v, t.x);
        else if (key == "width") number(v, t.width);
        else if (key == "first") topAndBottom(v, t.firstTop, t.firstTopAt, t.firstBottom);
        else if (key == "following") topAndBottom(v, t.followingTop, t.followingTopAt, t.followingBottom);
        else fail("unknown key '" + key + "' in [table]");
        // Tested after each table key, so a wrong pair is reported at its own line: "first = 50,
        // 40" fails. A top kept as an expression has no value yet and is not compared.
        if ((t.firstTopAt.empty() && t.firstBottom < t.firstTop) ||
            (t.followingTopAt.empty() && t.followingBottom < t.followingTop))
            fail("table bottom above its top");
    }

    // "top, bottom": a top that names variables is kept as an expression.
    void topAndBottom(const std::string& v, double& top, Expr& topAt, double& bottom) {
        const auto parts = splitTop(v);
        if (parts.size() != 2) return fail("2 numbers expected");
        Expr e;
        if (!expr(parts[0], e)) return;
        std::vector<std::string> names;
        e.names(names);
        topAt = Expr{};
        // Without names the top is evaluated once through number(), which also checks its range.
        // With names topAt holds the expression and top is just 0, so code that uses the top must
        // look at topAt first, as tableKey and writeLayout do.
        if (names.empty()) {
            if (!number(parts[0], top)) return;
        } else {
            topAt = e;
            top = 0;
        }
        number(parts[1], bottom);
    }

    void lineKey(const std::string& key, const std::string& v) {
        TableLine& l = *line_;
        if (key == "if") expr(v, l.condition);
        else if (key == "height") {
            // The bounds themselves are allowed. They are tested only when number() succeeded, as
            // its failure is already reported.
            if (number(v, l.height) && (l.height < 0 || l.height > 300)) fail("height out of range");
        } else if (key == "font") font(v, l.font);
        else if (key == "newpage") expr(v, l.newPage);
        else if (key == "rule") {
            const std::string r = lower(v);
            // Both words may stand in one value, so "above below" sets both rules. Each rule line
            // sets both flags anew and so replaces an earlier one.
            l.ruleAbove = r.find("above") != std::string::npos;
            l.ruleBelow = r.find("below") != std::string::npos;
            if (!l.ruleAbove && !l.ruleBelow) fail("rule = above or below expected");
        } else if (key == "cell") {
            // The limit of four lets the value keep its own top-level commas. The cell joins the
            // line only after all its parts were parsed.
            const auto parts = splitTop(v, 4);
            if (parts.size() != 4) return fail("cell = x, width, align, value expected");
            TableCell c;
            if (!number(parts[0], c.x) || !number(parts[1], c.width) || !align(parts[2], c.align)) return;
            if (expr(parts[3], c.value)) l.cells.push_back(std::move(c));
        } else if (key == "picture") {
            // Unlike in a cell, a fifth part has a meaning here, so a comma in the file expression
            // must stand inside brackets or a text.
            const auto parts = splitTop(v, 5);
            if (parts.size() < 4) return fail("picture = x, width, align, file[, printed width] expected");
            TableCell c;
            c.picture = true;
            if (!number(parts[0], c.x) || !number(parts[1], c.width) || !align(parts[2], c.align)) return;
            if (!expr(parts[3], c.value)) return;
            if (parts.size() == 5 && !expr(parts[4], c.pictureWidth)) return;
            l.cells.push_back(std::move(c));
        } else fail("unknown key '" + key + "' in a table line");
    }

    const std::string& file_;
    Layout& out_;
    int lineNo_ = 0;
    Sec sec_ = Sec::None;
    std::optional<LayoutObject> obj_;
    TableLine* line_ = nullptr;
    std::string error_;
};

}  // namespace

// The same words as in the table in section(): writeLayout uses them for its headers, so a kind
// missing there or spelled differently would not read back. The last return serves values without
// a case.
std::string_view objectKindName(ObjectKind k) {
    switch (k) {
    case ObjectKind::Text: return "text";
    case ObjectKind::Rtf: return "rtf";
    case ObjectKind::Picture: return "picture";
    case ObjectKind::Qr: return "qr";
    case ObjectKind::Ean13: return "ean13";
    case ObjectKind::Ean8: return "ean8";
    case ObjectKind::Line: return "line";
    case ObjectKind::Rect: return "rect";
    case ObjectKind::Watermark: return "watermark";
    }
    return "text";
}

// The text is read into a local layout, so on failure out stays as it was and only error is set.
bool readLayout(std::string_view text, const std::string& fileName, Layout& out, std::string& error) {
    Layout l;
    Reader r(fileName, l);
    if (!r.run(text, error)) return false;
    out = std::move(l);
    return true;
}

bool loadLayout(const std::filesystem::path& file, Layout& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": the layout file cannot be read";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (!readLayout(ss.str(), file.string(), out, error)) return false;
    // Set after the reading, because readLayout replaces the whole of out, its file included.
    out.file = file;
    return true;
}

namespace {
std::string num(double v) { return numberText(v); }
// base: the layout's font, which a section starts from; a plain font below a bold or italic one
// must say so, or it reads back in the layout's style.
std::string fontText(const Font& f, const Expr& size = Expr{}, const Font* base = nullptr) {
    // A size expression goes in front of the number, as in "iEZ1Groesse | 10", which is the form
    // font() splits at the bar.
    std::string s = f.family + "; " + (size.empty() ? "" : size.source() + " | ") + num(f.size);
    if (f.bold || f.italic) s += std::string("; ") + (f.bold ? "bold" : "") + (f.bold && f.italic ? " " : "") + (f.italic ? "italic" : "");
    else if (base && (base->bold || base->italic)) s += "; regular";
    return s;
}
std::string alignText(Align a) { return a == Align::Left ? "left" : a == Align::Center ? "center" : "right"; }
void writeLines(std::ostringstream& o, const char* head, const std::vector<TableLine>& lines, const Font& base) {
    for (const auto& l : lines) {
        // For carry lines the name is the word that completes the header to [carry top] or [carry
        // bottom]; with any other name the reader would refuse it.
        o << "\n[" << head << (l.name.empty() ? "" : " " + l.name) << "]\n";
        if (!l.condition.empty()) o << "if = " << l.condition.source() << "\n";
        if (!l.newPage.empty()) o << "newpage = " << l.newPage.source() << "\n";
        o << "height = " << num(l.height) << "\nfont = " << fontText(l.font, Expr{}, &base) << "\n";
        if (l.ruleAbove || l.ruleBelow) o << "rule = " << (l.ruleAbove ? "above " : "") << (l.ruleBelow ? "below" : "") << "\n";
        for (const auto& c : l.cells) {
            o << (c.picture ? "picture = " : "cell = ") << num(c.x) << ", " << num(c.width) << ", " << alignText(c.align)
              << ", " << c.value.source();
            if (c.picture && !c.pictureWidth.empty()) o << ", " << c.pictureWidth.source();
            o << "\n";
        }
    }
}
}  // namespace

// [layout] has to come first, because the sections below inherit its font when they are read. Many
// keys are left out when empty or at their default.
std::string writeLayout(const Layout& l) {
    std::ostringstream o;
    o << "[layout]\norientation = " << (l.landscape ? "landscape" : "portrait") << "\nfont = " << fontText(l.font) << "\n";
    if (!l.copies.empty()) o << "copies = " << l.copies.source() << "\n";
    for (const auto& s : l.sums) o << "sum = " << s.name << ": " << s.value.source() << "\n";
    for (const auto& ob : l.objects) {
        o << "\n[" << objectKindName(ob.kind) << (ob.name.empty() ? "" : " " + ob.name) << "]\n";
        // x speaks for all four, since the reader needs them together in one "at" line.
        if (!ob.x.empty())
            o << "at = " << ob.x.source() << ", " << ob.y.source() << ", " << ob.w.source() << ", " << ob.h.source() << "\n";
        if (ob.hasFlow) o << "flow = " << num(ob.flowX) << ", " << num(ob.flowY) << ", " << num(ob.flowW) << ", " << num(ob.flowH) << "\n";
        if (ob.pages != PageSel::All) o << "pages = " << (ob.pages == PageSel::First ? "first" : "following") << "\n";
        if (!ob.condition.empty()) o << "if = " << ob.condition.source() << "\n";
        if (!ob.value.empty()) o << "value = " << ob.value.source() << "\n";
        o << "font = " << fontText(ob.font, ob.fontSize, &l.font) << "\n";
        if (ob.align != Align::Left) o << "align = " << alignText(ob.align) << "\n";
        const bool watermark = ob.kind == ObjectKind::Watermark;   // its defaults differ: write them all
        // The mask keeps the number to six digits, as the reader accepts exactly '#' and six
        // characters.
        if (ob.color != 0 || watermark) { char b[16]; std::snprintf(b, sizeof b, "#%06x", ob.color & 0xFFFFFF); o << "color = " << b << "\n"; }
        if (ob.kind == ObjectKind::Line || ob.kind == ObjectKind::Rect) o << "width = " << num(ob.lineWidth) << "\n";
        // A negative fill is not written, so the object comes back with its default.
        if (ob.fill >= 0) o << "fill = " << num(ob.fill) << "\n";
        if (ob.angle != 0 || watermark) o << "angle = " << num(ob.angle) << "\n";
        if (ob.afterTable) o << "after = table\n";
        if (!ob.newPage.empty()) o << "newpage = " << ob.newPage.source() << "\n";
    }
    if (l.table) {
        const Table& t = *l.table;
        // An empty name gives "[table ]", which the reader trims to "table".
        o << "\n[table " << t.name << "]\nx = " << num(t.x) << "\nwidth = " << num(t.width) << "\nfirst = "
          << (t.firstTopAt.empty() ? num(t.firstTop) : t.firstTopAt.source()) << ", " << num(t.firstBottom)
          << "\nfollowing = " << (t.followingTopAt.empty() ? num(t.followingTop) : t.followingTopAt.source()) << ", "
          << num(t.followingBottom) << "\n";
        writeLines(o, "header", t.header, l.font);
        writeLines(o, "row", t.rows, l.font);
        writeLines(o, "carry", t.carryTop, l.font);
        writeLines(o, "carry", t.carryBottom, l.font);
        writeLines(o, "footer", t.footer, l.font);
    }
    return o.str();
}

}  // namespace report
