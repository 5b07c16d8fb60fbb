#include "platform/report/core/TextLayout.h"

#include <algorithm>
#include <cctype>

#include "platform/richtext/RtfReader.h"

namespace report {
namespace {

std::string lower(std::string_view s) {
    std::string o;
    for (char c : s) o.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return o;
}

size_t utf8Len(unsigned char c) { return c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1; }

struct Piece {
    std::string text;   // a word with its trailing blanks, or "\n" for a forced break
    Font font;
    unsigned color = 0;
};

class Breaker {
public:
    Breaker(double width, Align align, Measurer& m, double extra) : width_(width), align_(align), m_(m), extra_(extra) {}

    void add(const Piece& p) {
        if (p.text == "\n") { flush(true); return; }
        double w = m_.width(p.text, p.font);
        std::string trimmed = p.text;
        while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
        const double wTrim = trimmed.size() == p.text.size() ? w : m_.width(trimmed, p.font);
        if (!cur_.runs.empty() && x_ + wTrim > width_ + 1e-6) flush(false);
        if (cur_.runs.empty() && wTrim > width_ + 1e-6 && utf8Count(trimmed) > 1) {
            // A word wider than the line: break it between characters.
            std::string part;
            for (size_t i = 0; i < p.text.size();) {
                const size_t l = std::min(utf8Len(static_cast<unsigned char>(p.text[i])), p.text.size() - i);
                std::string next = part + p.text.substr(i, l);
                if (!part.empty() && m_.width(next, p.font) > width_ + 1e-6) {
                    place(Piece{part, p.font, p.color}, m_.width(part, p.font));
                    flush(false);
                    part = p.text.substr(i, l);
                } else part = std::move(next);
                i += l;
            }
            if (!part.empty()) place(Piece{part, p.font, p.color}, m_.width(part, p.font));
            return;
        }
        place(p, w);
    }

    std::vector<TextLine> finish(const Font& font) {
        if (!cur_.runs.empty()) flush(true);
        if (lines_.empty()) {
            TextLine l;
            l.height = m_.height(font) + extra_;
            l.ascent = m_.ascent(font);
            lines_.push_back(l);
        }
        return std::move(lines_);
    }

    void endParagraph(const Font& f) {
        if (cur_.runs.empty()) {
            TextLine l;
            l.height = m_.height(f) + extra_;
            l.ascent = m_.ascent(f);
            lines_.push_back(l);
        } else flush(true);
    }
    void setAlign(Align a) { align_ = a; }
    void setIndent(double first, double rest) { indentFirst_ = first; indentRest_ = rest; x_ = lines_.empty() || startOfPara_ ? first : rest; }
    void markParagraphStart() { startOfPara_ = true; x_ = indentFirst_; }

private:
    static size_t utf8Count(const std::string& s) {
        size_t n = 0;
        for (size_t i = 0; i < s.size(); i += utf8Len(static_cast<unsigned char>(s[i]))) ++n;
        return n;
    }
    void place(const Piece& p, double w) {
        if (!cur_.runs.empty() && cur_.runs.back().font == p.font && cur_.runs.back().color == p.color) {
            cur_.runs.back().text += p.text;
            cur_.runs.back().width += w;
        } else {
            cur_.runs.push_back(Run{p.text, p.font, p.color, x_, w});
        }
        x_ += w;
        cur_.height = std::max(cur_.height, m_.height(p.font) + extra_);
        cur_.ascent = std::max(cur_.ascent, m_.ascent(p.font));
    }
    void flush(bool forced) {
        (void)forced;
        if (cur_.runs.empty() && forced) {
            lines_.push_back(TextLine{heightOfEmpty_, ascentOfEmpty_, 0, {}});
        } else if (!cur_.runs.empty()) {
            // Blanks at the line's end take no room.
            Run& last = cur_.runs.back();
            while (!last.text.empty() && last.text.back() == ' ') last.text.pop_back();
            last.width = m_.width(last.text, last.font);
            cur_.width = last.x + last.width;
            const double shift = align_ == Align::Right ? width_ - cur_.width : align_ == Align::Center ? (width_ - cur_.width) / 2 : 0;
            if (shift > 0)
                for (Run& r : cur_.runs) r.x += shift;
            heightOfEmpty_ = cur_.height;
            ascentOfEmpty_ = cur_.ascent;
            lines_.push_back(std::move(cur_));
        }
        cur_ = TextLine{};
        startOfPara_ = false;
        x_ = indentRest_;
    }

    double width_;
    Align align_;
    Measurer& m_;
    double extra_;
    double x_ = 0;
    double indentFirst_ = 0, indentRest_ = 0;
    bool startOfPara_ = true;
    double heightOfEmpty_ = 0, ascentOfEmpty_ = 0;
    TextLine cur_;
    std::vector<TextLine> lines_;
};

// Splits text into words with their trailing blanks; "\n" pieces for line breaks (a carriage
// return alone breaks the line too, as in the memos of Windows programs), tabs as blanks.
template <class F>
void words(std::string_view text, F&& emit) {
    std::string cur;
    bool inSpace = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') continue;
            c = '\n';
        }
        if (c == '\n') {
            if (!cur.empty()) emit(cur);
            cur.clear();
            emit(std::string("\n"));
            inSpace = false;
            continue;
        }
        if (c == '\t') c = ' ';
        if (c == ' ') { cur.push_back(c); inSpace = true; continue; }
        if (inSpace) { emit(cur); cur.clear(); inSpace = false; }
        cur.push_back(c);
    }
    if (!cur.empty()) emit(cur);
}

// The names a toolkit gives a text whose font nobody chose (a Qt editor's "Sans Serif"): such a
// run takes the layout object's font, as a text without a font does.
bool unchosenFamily(std::string_view family) {
    const std::string l = lower(family);
    return l.empty() || l == "sans serif" || l == "sans" || l == "sans-serif" || l == "ms shell dlg" ||
           l == "ms shell dlg 2" || l == "system" || l == "default";
}

}  // namespace

double ApproxMeasurer::width(std::string_view text, const Font& f) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); i += utf8Len(static_cast<unsigned char>(text[i]))) ++n;
    return static_cast<double>(n) * f.size * 0.5 * 25.4 / 72.0 * (f.bold ? 1.08 : 1.0);
}
double ApproxMeasurer::ascent(const Font& f) { return f.size * 0.905 * 25.4 / 72.0; }
double ApproxMeasurer::height(const Font& f) { return f.size * 1.15 * 25.4 / 72.0; }

std::string mapFamily(std::string_view family) {
    const std::string l = lower(family);
    if (l.empty() || l == "arial" || l == "helvetica" || l.find("arial") != std::string::npos || l == "ms sans serif" ||
        l == "tahoma" || l == "verdana" || l == "calibri" || l == "segoe ui")
        return "Liberation Sans";
    if (l.find("times") != std::string::npos || l == "georgia" || l == "cambria") return "Liberation Serif";
    if (l.find("courier") != std::string::npos || l == "consolas") return "Liberation Mono";
    if (l.find("ocr") != std::string::npos) return "OCR B";
    return std::string(family);
}

std::vector<TextLine> layoutText(std::string_view text, const Font& font, unsigned color, double width, Align align,
                                 Measurer& m, double extra) {
    Font f = font;
    f.family = mapFamily(font.family);
    Breaker b(std::max(width, 0.1), align, m, extra);
    words(text, [&](const std::string& w) { b.add(Piece{w, f, color}); });
    return b.finish(f);
}

std::vector<TextLine> layoutRtf(std::string_view rtf, const Font& base, double width, Measurer& m, double extra) {
    // A content that is not RTF prints as plain text.
    if (rtf.substr(0, 5) != "{\\rtf") return layoutText(rtf, base, 0, width, Align::Left, m, extra);
    const richtext::Document doc = richtext::readRtf(rtf);
    Breaker b(std::max(width, 0.1), Align::Left, m, extra);
    Font last = base;
    last.family = mapFamily(base.family);
    for (const auto& para : doc.paragraphs) {
        const Align a = para.align == richtext::Align::Right ? Align::Right
                        : para.align == richtext::Align::Center ? Align::Center : Align::Left;
        b.setAlign(a);
        const double li = para.leftIndent * 25.4 / 1440.0;
        b.setIndent(std::max(0.0, li + para.firstIndent * 25.4 / 1440.0), std::max(0.0, li));
        b.markParagraphStart();
        for (const auto& run : para.runs) {
            if (run.picture) continue;
            Font f;
            f.family = mapFamily(unchosenFamily(run.format.font) ? base.family : run.format.font);
            f.size = run.format.halfPoints > 0 ? run.format.halfPoints / 2.0 : base.size;
            f.bold = run.format.bold;
            f.italic = run.format.italic;
            unsigned color = 0;
            if (run.format.color) color = (run.format.color->r << 16) | (run.format.color->g << 8) | run.format.color->b;
            last = f;
            words(run.text, [&](const std::string& w) { b.add(Piece{w, f, color}); });
        }
        b.endParagraph(last);
    }
    return b.finish(last);
}

}  // namespace report
