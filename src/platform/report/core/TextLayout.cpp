#include "platform/report/core/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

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
    int vertical = 0;      // 1 superscript, -1 subscript: drawn smaller, off the baseline
    double fullSize = 0;   // a shifted piece's size before it was made smaller: the line's metrics
};

// Word processors draw super- and subscript at about two thirds of the size, a third of the
// ascent off the baseline.
constexpr double kShiftedScale = 2.0 / 3.0;
constexpr double kShiftOfAscent = 1.0 / 3.0;
// The editor indents a list paragraph by one step of 40 pixels (15 twips each).
constexpr double kListIndentMm = 40 * 15 * 25.4 / 1440.0;

class Breaker {
public:
    Breaker(double width, Align align, Measurer& m, double extra) : width_(width), align_(align), m_(m), extra_(extra) {}

    void add(const Piece& p) {
        if (p.text == "\n") { flush(true); return; }
        double w = m_.width(p.text, p.font);
        std::string trimmed = p.text;
        while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
        const double wTrim = trimmed.size() == p.text.size() ? w : m_.width(trimmed, p.font);
        if (hasText() && x_ + wTrim > width_ + 1e-6) flush(false);
        if (!hasText() && wTrim > width_ + 1e-6 && utf8Count(trimmed) > 1) {
            // A word wider than the line: break it between characters.
            std::string part;
            for (size_t i = 0; i < p.text.size();) {
                const size_t l = std::min(utf8Len(static_cast<unsigned char>(p.text[i])), p.text.size() - i);
                std::string next = part + p.text.substr(i, l);
                if (!part.empty() && m_.width(next, p.font) > width_ + 1e-6) {
                    place(Piece{part, p.font, p.color, p.vertical, p.fullSize}, m_.width(part, p.font));
                    flush(false);
                    part = p.text.substr(i, l);
                } else part = std::move(next);
                i += l;
            }
            if (!part.empty()) place(Piece{part, p.font, p.color, p.vertical, p.fullSize}, m_.width(part, p.font));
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

    // A picture is a line of its own height; it is never split.
    void addPicture(std::string file, double w, double h, const Font& f) {
        if (hasText()) flush(false);
        TextLine l;
        Run r;
        r.font = f;
        r.picture = std::move(file);
        r.x = x_;
        // Wider than the room left: scaled down, proportions kept.
        const double room = std::max(0.1, width_ - r.x);
        if (w > room) {
            h = h * room / w;
            w = room;
        }
        r.width = w;
        l.height = l.ascent = h;
        l.width = r.x + w;
        const double shift = align_ == Align::Right ? width_ - l.width : align_ == Align::Center ? (width_ - l.width) / 2 : 0;
        l.runs = std::move(cur_.runs);   // a list's number before it
        l.runs.push_back(std::move(r));
        if (shift > 0)
            for (Run& m : l.runs) m.x += shift;
        lines_.push_back(std::move(l));
        cur_ = TextLine{};
        vertical_.clear();
        markers_ = 0;
        startOfPara_ = false;
        x_ = indentRest_;
        afterPicture_ = true;
    }

    // The number or bullet of a list paragraph, at `x`, or with x < 0 right before the text as
    // the editor shows it; the text goes on at the indent.
    void addMarker(const std::string& text, const Font& f, unsigned color, double x) {
        const double w = m_.width(text, f);
        if (x < 0) x = std::max(0.0, x_ - w - m_.width(" ", f));
        cur_.runs.push_back(Run{text, f, color, x, w});
        vertical_.resize(cur_.runs.size(), 0);
        ++markers_;
        cur_.height = std::max(cur_.height, m_.height(f) + extra_);
        cur_.ascent = std::max(cur_.ascent, m_.ascent(f));
        // A number wider than the hanging room pushes the text on, as in a word processor.
        x_ = std::max(x_, x + w + m_.width(" ", f));
    }

    void endParagraph(const Font& f) {
        if (cur_.runs.empty() && afterPicture_) {
            afterPicture_ = false;
            startOfPara_ = true;
            return;
        }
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
    bool hasText() const { return cur_.runs.size() > markers_; }
    void place(const Piece& p, double w) {
        Run* last = cur_.runs.empty() ? nullptr : &cur_.runs.back();
        if (hasText() && last->font == p.font && last->color == p.color && vertical_.back() == p.vertical &&
            std::abs(last->x + last->width - x_) < 1e-9) {
            last->text += p.text;
            last->width += w;
        } else {
            cur_.runs.push_back(Run{p.text, p.font, p.color, x_, w});
            vertical_.resize(cur_.runs.size(), 0);
            vertical_.back() = p.vertical;
        }
        x_ += w;
        afterPicture_ = false;
        // A shifted run leaves the line's height as its full-size text would make it.
        Font metrics = p.font;
        if (p.vertical != 0 && p.fullSize > 0) metrics.size = p.fullSize;
        cur_.height = std::max(cur_.height, m_.height(metrics) + extra_);
        cur_.ascent = std::max(cur_.ascent, m_.ascent(metrics));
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
            vertical_.resize(cur_.runs.size(), 0);
            for (size_t i = 0; i < cur_.runs.size(); ++i)
                if (vertical_[i] != 0) cur_.runs[i].rise = vertical_[i] * cur_.ascent * kShiftOfAscent;
            heightOfEmpty_ = cur_.height;
            ascentOfEmpty_ = cur_.ascent;
            lines_.push_back(std::move(cur_));
        }
        cur_ = TextLine{};
        vertical_.clear();
        markers_ = 0;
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
    bool afterPicture_ = false;
    size_t markers_ = 0;              // runs of the current line that are a list's number
    std::vector<int> vertical_;       // per run of the current line: 1 super, -1 sub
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
    auto fontOf = [&](const richtext::CharFormat& cf) {
        Font f;
        f.family = mapFamily(unchosenFamily(cf.font) ? base.family : cf.font);
        f.size = cf.halfPoints > 0 ? cf.halfPoints / 2.0 : base.size;
        f.bold = cf.bold;
        f.italic = cf.italic;
        return f;
    };
    auto colorOf = [](const richtext::CharFormat& cf) {
        return cf.color ? static_cast<unsigned>((cf.color->r << 16) | (cf.color->g << 8) | cf.color->b) : 0u;
    };
    int number = 0;   // counts on over numbered paragraphs in a row
    for (const auto& para : doc.paragraphs) {
        const Align a = para.align == richtext::Align::Right ? Align::Right
                        : para.align == richtext::Align::Center ? Align::Center : Align::Left;
        b.setAlign(a);
        const double li = para.leftIndent * 25.4 / 1440.0;
        const double fi = para.firstIndent * 25.4 / 1440.0;
        const bool list = para.numbered || para.bullet;
        number = para.numbered ? number + 1 : 0;
        double markerX = 0;
        if (!list) {
            b.setIndent(std::max(0.0, li + fi), std::max(0.0, li));
        } else if (fi < 0) {
            // A hanging indent of its own: the number in it, the text at the left indent.
            markerX = std::max(0.0, li + fi);
            b.setIndent(std::max(0.0, li), std::max(0.0, li));
        } else {
            // As the editor shows a list: the text one list step on, the number right before it.
            markerX = -1;
            b.setIndent(std::max(0.0, li) + kListIndentMm, std::max(0.0, li) + kListIndentMm);
        }
        b.markParagraphStart();
        if (list) {
            const richtext::CharFormat& cf = para.runs.empty() ? richtext::CharFormat{} : para.runs.front().format;
            Font f = para.runs.empty() ? last : fontOf(cf);
            if (para.runs.empty()) f.size = last.size;
            b.addMarker(para.numbered ? std::to_string(number) + "." : std::string("\u2022"), f, colorOf(cf), markerX);
        }
        for (const auto& run : para.runs) {
            Font f = fontOf(run.format);
            if (run.picture) {
                int pw = 0, ph = 0;
                std::string file = pictureFile(*run.picture);
                // A picture that cannot be read is left out; the text around it prints.
                if (file.empty() || !m.pictureSize(file, pw, ph) || pw <= 0 || ph <= 0) continue;
                // The size the text gives it; without one, its pixels as the editor shows them.
                const double mmPerPx = 25.4 / 96.0, mmPerTwip = 25.4 / 1440.0;
                const auto& pic = *run.picture;
                double w = pic.goalWidth > 0 ? pic.goalWidth * mmPerTwip : 0;
                double h = pic.goalHeight > 0 ? pic.goalHeight * mmPerTwip : 0;
                if (w <= 0 && h <= 0) { w = pw * mmPerPx; h = ph * mmPerPx; }
                else if (w <= 0) w = h * pw / ph;
                else if (h <= 0) h = w * ph / pw;
                b.addPicture(std::move(file), w, h, f);
                continue;
            }
            const unsigned color = colorOf(run.format);
            last = f;
            const int vertical = run.format.vertical == richtext::VerticalAlign::Super ? 1
                                 : run.format.vertical == richtext::VerticalAlign::Sub ? -1 : 0;
            double fullSize = 0;
            if (vertical != 0) {
                fullSize = f.size;
                f.size = f.size * kShiftedScale;
            }
            words(run.text, [&](const std::string& w) { b.add(Piece{w, f, color, vertical, fullSize}); });
        }
        b.endParagraph(last);
    }
    return b.finish(last);
}

namespace {

std::uint32_t le32(std::string_view s, size_t at) {
    if (at + 4 > s.size()) return 0;
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 3])) << 24;
}
std::uint32_t be(std::string_view s, size_t at, int n) {
    if (at + n > s.size()) return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}
void putLe32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::string pictureFile(const richtext::Picture& p) {
    if (p.kind != richtext::Picture::Kind::Dib) return p.data;
    const std::string_view d = p.data;
    if (d.size() < 40) return {};
    const std::uint32_t headerSize = le32(d, 0);
    const unsigned bitCount = static_cast<unsigned char>(d[14]) | static_cast<unsigned char>(d[15]) << 8;
    const std::uint32_t compression = le32(d, 16);
    const std::uint32_t used = le32(d, 32);
    const std::uint32_t palette = used != 0 ? used : (bitCount <= 8 ? (1u << bitCount) : 0u);
    std::uint32_t offset = 14 + headerSize + std::min<std::uint32_t>(palette, 256) * 4;
    if (headerSize == 40 && compression == 3) offset += 12;
    std::string file("BM");
    putLe32(file, static_cast<std::uint32_t>(14 + d.size()));
    putLe32(file, 0);
    putLe32(file, offset);
    file.append(d);
    return file;
}

bool Measurer::pictureSize(std::string_view f, int& w, int& h) {
    w = h = 0;
    if (f.size() > 24 && f.substr(0, 8) == "\x89PNG\r\n\x1a\n" && f.substr(12, 4) == "IHDR") {
        w = static_cast<int>(be(f, 16, 4));
        h = static_cast<int>(be(f, 20, 4));
    } else if (f.size() > 26 && f.substr(0, 2) == "BM") {
        w = static_cast<int>(le32(f, 18));
        h = std::abs(static_cast<int>(le32(f, 22)));
    } else if (f.size() > 4 && f.substr(0, 2) == "\xff\xd8") {
        // The frame header (SOF0 to SOF15 but DHT, JPG and DAC) carries the size.
        for (size_t i = 2; i + 9 < f.size();) {
            if (static_cast<unsigned char>(f[i]) != 0xFF) return false;
            const unsigned marker = static_cast<unsigned char>(f[i + 1]);
            const size_t len = be(f, i + 2, 2);
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
                h = static_cast<int>(be(f, i + 5, 2));
                w = static_cast<int>(be(f, i + 7, 2));
                break;
            }
            if (len < 2) return false;
            i += 2 + len;
        }
    }
    return w > 0 && h > 0 && w < 100000 && h < 100000;
}

}  // namespace report
