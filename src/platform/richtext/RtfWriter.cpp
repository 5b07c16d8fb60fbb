/*
 * Turns a Document into one RTF string in two passes. The first gathers the fonts and colours in
 * use into tables; the second writes those tables and then the paragraphs, which refer to fonts
 * and colours by index. The character format last written is carried from run to run and across
 * paragraphs, so a control word appears only where the format changes. Paragraph settings work the
 * other way: they are reset and written afresh for each paragraph.
 */
#include "platform/richtext/RtfWriter.h"

#include <algorithm>
#include <cstdio>

#include "platform/richtext/Utf8.h"

namespace richtext {

namespace {

void appendInt(std::string& out, const char* word, long long v) {
    out += word;
    out += std::to_string(v);
}

// The byte 0xE9 becomes \'e9.
void appendHexByte(std::string& out, unsigned char b) {
    static const char* digits = "0123456789abcdef";
    out += "\\'";
    out += digits[b >> 4];
    out += digits[b & 15];
}

// Text escaped for RTF. A control word written before it always ends with a blank, so the text
// may start with anything.
void appendEscaped(std::string& out, std::string_view utf8, bool inTable) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = detail::nextCodePoint(utf8, pos);
        // These three are RTF syntax. Left bare, a brace in the text would open or close a group.
        if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp == '\t' && !inTable) {
            out += "\\tab ";
        } else if (cp == '\n' && !inTable) {
            out += "\\line ";
        } else if (cp == ';' && inTable) {
            // A semicolon ends a font table entry, so one inside a font name goes out as \'3b.
            appendHexByte(out, ';');
        } else if (cp >= 0x20 && cp < 0x7F) {
            out += static_cast<char>(cp);
        } else if (const int b = detail::toCp1252(cp); b >= 0) {
            appendHexByte(out, static_cast<unsigned char>(b));
        } else if (cp > 0xFFFF) {
            const char32_t v = cp - 0x10000;
            appendInt(out, "\\u", static_cast<int>(0xD800 + (v >> 10)) - 65536);
            out += '?';
            appendInt(out, "\\u", static_cast<int>(0xDC00 + (v & 0x3FF)) - 65536);
            out += '?';
        } else {
            appendInt(out, "\\u", cp >= 0x8000 ? static_cast<long long>(cp) - 65536 : static_cast<long long>(cp));
            out += '?';
        }
    }
}

// The position of a font in the list is its \f number. A name that is not in the list yields the
// list's size, an index with no entry, so collect must have seen every font looked up here.
struct Tables {
    std::vector<std::string> fonts;
    std::vector<Color> colors;
    bool bullets = false;

    int font(const std::string& name) const {
        return static_cast<int>(std::find(fonts.begin(), fonts.end(), name) - fonts.begin());
    }
    // 0 means no colour of its own, so the listed colours count from 1: the second one is \cf2.
    int color(const std::optional<Color>& c) const {
        if (!c) return 0;
        return 1 + static_cast<int>(std::find(colors.begin(), colors.end(), *c) - colors.begin());
    }
};

// Entries keep the order of first use, so the first run's font gets index 0, which is the \deff0
// of the header and the starting font of CharState.
Tables collect(const Document& doc) {
    Tables t;
    for (const auto& p : doc.paragraphs) {
        t.bullets = t.bullets || p.bullet;
        for (const auto& r : p.runs) {
            if (std::find(t.fonts.begin(), t.fonts.end(), r.format.font) == t.fonts.end())
                t.fonts.push_back(r.format.font);
            if (r.format.color && std::find(t.colors.begin(), t.colors.end(), *r.format.color) == t.colors.end())
                t.colors.push_back(*r.format.color);
        }
    }
    // The bullet needs Symbol even when no run uses it.
    if (t.bullets && std::find(t.fonts.begin(), t.fonts.end(), "Symbol") == t.fonts.end())
        t.fonts.push_back("Symbol");
    return t;
}

// The starting values must match what a reader assumes before any control word: font 0, 24
// half-points (12 pt), plain, colour 0. A different value here would suppress a control word that
// the reader needs.
struct CharState {
    int font = 0;
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false;
    VerticalAlign vertical = VerticalAlign::Normal;
    int color = 0;
};

// Each comma expression belongs wholly to its if, so the word is written and the state updated
// together. Going from 24 half-points to bold 28 writes "\fs28 \b ". The blank ends the control
// word and is not shown as text.
void switchFormat(std::string& out, CharState& s, const CharFormat& f, const Tables& t) {
    const int fi = t.font(f.font);
    if (fi != s.font) appendInt(out, "\\f", fi), out += ' ', s.font = fi;
    if (f.halfPoints != s.halfPoints) appendInt(out, "\\fs", f.halfPoints), out += ' ', s.halfPoints = f.halfPoints;
    if (f.bold != s.bold) out += f.bold ? "\\b " : "\\b0 ", s.bold = f.bold;
    if (f.italic != s.italic) out += f.italic ? "\\i " : "\\i0 ", s.italic = f.italic;
    if (f.underline != s.underline) out += f.underline ? "\\ul " : "\\ulnone ", s.underline = f.underline;
    const int ci = t.color(f.color);
    if (ci != s.color) appendInt(out, "\\cf", ci), out += ' ', s.color = ci;
    if (f.vertical != s.vertical) {
        out += f.vertical == VerticalAlign::Super ? "\\super " : f.vertical == VerticalAlign::Sub ? "\\sub " : "\\nosupersub ";
        s.vertical = f.vertical;
    }
}

// The group braces keep the picture's control words away from the text that follows.
void writePicture(std::string& out, const Picture& p) {
    out += "{\\pict";
    out += p.kind == Picture::Kind::Jpeg ? "\\jpegblip" : p.kind == Picture::Kind::Png ? "\\pngblip" : "\\dibitmap0";
    appendInt(out, "\\picw", p.width);
    appendInt(out, "\\pich", p.height);
    // A goal size of 0 counts as not given and is left out.
    if (p.goalWidth != 0) appendInt(out, "\\picwgoal", p.goalWidth);
    if (p.goalHeight != 0) appendInt(out, "\\pichgoal", p.goalHeight);
    // The line break ends the last control word. Without it, hex digits after \pich20 would be
    // read as part of its number.
    out += "\r\n";
    static const char* digits = "0123456789abcdef";
    for (std::size_t i = 0; i < p.data.size(); ++i) {
        const auto b = static_cast<unsigned char>(p.data[i]);
        out += digits[b >> 4];
        out += digits[b & 15];
        // A line holds 64 bytes, which is 128 hex digits; readers skip the breaks.
        if (i % 64 == 63) out += "\r\n";
    }
    out += '}';
}

}  // namespace

std::string writeRtf(const Document& doc) {
    const Tables t = collect(doc);
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1";
    if (!t.fonts.empty()) {
        out += "{\\fonttbl";
        for (std::size_t i = 0; i < t.fonts.size(); ++i) {
            appendInt(out, "{\\f", static_cast<long long>(i));
            out += t.fonts[i] == "Symbol" ? "\\ftech\\fcharset2 " : "\\fnil\\fcharset0 ";
            appendEscaped(out, t.fonts[i], true);
            out += ";}";
        }
        out += '}';
    }
    if (!t.colors.empty()) {
        // The empty entry before the first semicolon is colour 0, the reader's default. It is why
        // Tables::color counts from 1.
        out += "{\\colortbl ;";
        for (const auto& c : t.colors) {
            appendInt(out, "\\red", c.r);
            appendInt(out, "\\green", c.g);
            appendInt(out, "\\blue", c.b);
            out += ';';
        }
        out += '}';
    }
    out += "\r\n\\viewkind4";
    // Declared outside the loop because \pard resets paragraph settings but not character
    // formatting.
    CharState s;
    int number = 0;  // of the paragraph in its numbered list
    for (const auto& p : doc.paragraphs) {
        // Numbered, numbered, plain, numbered counts 1, 2, 0, 1. A bullet wins over numbering and
        // also restarts the count.
        number = p.numbered && !p.bullet ? number + 1 : 0;
        // After \pard only settings that differ from the defaults need writing.
        out += "\\pard";
        if (p.align == Align::Center) out += "\\qc";
        else if (p.align == Align::Right) out += "\\qr";
        else if (p.align == Align::Justify) out += "\\qj";
        if (p.firstIndent != 0) appendInt(out, "\\fi", p.firstIndent);
        if (p.leftIndent != 0) appendInt(out, "\\li", p.leftIndent);
        if (p.rightIndent != 0) appendInt(out, "\\ri", p.rightIndent);
        // The kind applies to the next \tx, so it has to come before the position.
        for (const auto& tab : p.tabs) {
            if (tab.kind == TabStop::Kind::Center) out += "\\tqc";
            else if (tab.kind == TabStop::Kind::Right) out += "\\tqr";
            else if (tab.kind == TabStop::Kind::Decimal) out += "\\tqdec";
            appendInt(out, "\\tx", tab.position);
        }
        // Ends the last control word, so that a paragraph starting with "5" after \tx720 is not
        // read as \tx7205.
        out += ' ';
        if (p.bullet) {  // what older readers show, then the bullet itself
            // The font change ends with the group, so the CharState stays right without an update.
            appendInt(out, "{\\pntext\\f", t.font("Symbol"));
            out += "\\'b7\\tab}";
            appendInt(out, "{\\*\\pn\\pnlvlblt\\pnf", t.font("Symbol"));
            out += "\\pnindent0{\\pntxtb\\'b7}}";
        } else if (p.numbered) {  // the number as older readers show it, then the numbering
            // The blank after \pntext makes the number text rather than the control word's
            // parameter.
            appendInt(out, "{\\pntext ", number);
            out += ".\\tab}{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart1\\pndec{\\pntxta.}}";
        }
        for (const auto& r : p.runs) {
            // Also done before a picture, so the state follows every run.
            switchFormat(out, s, r.format, t);
            if (r.picture) writePicture(out, *r.picture);
            else appendEscaped(out, r.text, false);
        }
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

}  // namespace richtext
