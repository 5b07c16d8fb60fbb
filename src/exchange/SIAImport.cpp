/*
 * Turns the bytes of a tender text into rows for chapters, titles, positions and subtotals and
 * stores such rows in a database table. Parse splits the bytes into lines, checks their form and
 * runs numbered passes in the order of PassOrder; the passes set separators and one-letter marks
 * in column 1, which Emit finally reads to build the rows. Remembered carries the current numbers,
 * the quantity fields and the refused entries from step to step. The text stays in single bytes
 * until Emit hands out a row, so columns can be counted by index. WriteRows stores a list of rows
 * in one transaction.
 */
#include "exchange/SIAImport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "exchange/OutsideNumber.h"
#include "foundation/JoxStrings.h"
#include "platform/os/NumberText.h"
#include "platform/os/Regional.h"
#include "platform/richtext/Utf8.h"

namespace tender {

// The separator between blocks: "PosEnde", one blank, 28 hyphens.
const std::string kSeparator = "PosEnde ----------------------------";

namespace {


bool begins(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
bool has(const std::string& s, const std::string& p) { return s.find(p) != std::string::npos; }
bool digit(char c) { return c >= '0' && c <= '9'; }
// Columns count from 1: from("abc", 2) gives "bc". The test is needed because substr throws when
// the start lies beyond the end of the text.
std::string from(const std::string& s, std::size_t column) { return column - 1 < s.size() ? s.substr(column - 1) : ""; }
std::string chars(const std::string& s, std::size_t a, std::size_t b) {   // columns a..b
    return a - 1 < s.size() ? s.substr(a - 1, b - a + 1) : "";
}
// Cuts every byte up to the blank, line feeds included. The cast matters: with a signed char,
// bytes from 128 up, such as umlauts, would be negative and be cut as well.
std::string trim(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
    return s.substr(a, b - a);
}
// Stops at a line feed, so an empty line, held as "\n", is still recognisable afterwards.
std::string trimLeft(const std::string& s) {
    std::size_t a = 0;
    while (a < s.size() && static_cast<unsigned char>(s[a]) <= ' ' && s[a] != '\n') ++a;
    return s.substr(a);
}
std::string lfToBlank(std::string s) {
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
}
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}
// Converts byte by byte from code page 1252. Done earlier, an umlaut would take two bytes and
// shift the fixed columns behind it.
std::string toUtf8(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) richtext::detail::appendUtf8(out, richtext::detail::fromCp1252(c));
    return out;
}
// Form of a main line: " 211 Text", with a digit in column 2 and blanks in columns 1 and 5.
bool mainLine(const std::string& l) { return l.size() >= 5 && l[0] == ' ' && digit(l[1]) && l[4] == ' '; }
// Form of a position line: "  .100 Text"; it lacks the main number, which pass 17 puts in front.
bool positionLine(const std::string& l) { return l.size() >= 4 && begins(l, "  .") && digit(l[3]); }

// "##,###,##0.000" with the regional signs.
std::string formatted(double v, int decimals) {
    const auto r = os::regional();
    // The text is split at its ".", so decimals has to be at least 1. Working on the absolute
    // value keeps the sign out of the grouping: 1234567.5 with 3 decimals gives groups 1, 234, 567
    // and the fraction 500.
    std::string s = os::numberText(std::fabs(v), 'f', decimals);
    const std::size_t dot = s.find('.');
    const std::string whole = s.substr(0, dot);
    std::string out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i && (whole.size() - i) % 3 == 0) out += r.thousandsSeparator;
        out += whole[i];
    }
    // The sign depends on the rounded digits: -0.001 with 2 decimals comes out as zero without a
    // "-".
    bool zero = true;
    for (char c : s)
        if (c >= '1' && c <= '9') zero = false;
    return (v < 0 && !zero ? "-" : "") + out + r.decimalSign + s.substr(dot + 1);
}

// The last blank-separated token of the trimmed text, cut off.
std::string cutLast(std::string& s) {
    s = trim(s);
    const std::size_t b = s.find_last_of(' ');
    std::string token = b == std::string::npos ? s : s.substr(b + 1);
    s = b == std::string::npos ? std::string() : trim(s.substr(0, b));
    return token;
}

// The block text: CR LF line breaks, a line feed written into it becomes one.
struct Block {
    std::string text;
    void start(const std::string& t) { text = breaks(t) + "\r\n"; }
    void append(const std::string& t) { text += breaks(t); }
    // Carriage returns are dropped and written anew with each line feed, so a CR LF in the input
    // is not doubled.
    static std::string breaks(const std::string& t) {
        std::string out;
        for (char c : t) {
            if (c == '\n') out += "\r\n";
            else if (c != '\r') out += c;
        }
        return out;
    }
};

// Goes through the text once and does not look again at what it has put in: five line breaks with
// three replaced by two become four. An empty search text would never advance the loop.
std::string replaceRuns(std::string s, const std::string& from, const std::string& to) {
    std::string out;
    for (std::size_t p = 0;;) {
        const std::size_t q = s.find(from, p);
        if (q == std::string::npos) {
            out += s.substr(p);
            break;
        }
        out += s.substr(p, q - p) + to;
        p = q + from.size();
    }
    return out;
}

}  // namespace

Lines ReadLines(const std::string& bytes) {
    Lines lines;
    int number = 0;
    for (std::size_t p = 0; p < bytes.size();) {
        // A file line, CR LF read as one line feed; past 1023 bytes it arrives as several lines.
        std::size_t e = bytes.find('\n', p);
        e = e == std::string::npos ? bytes.size() : e + 1;
        std::string t = bytes.substr(p, e - p);
        p = e;
        if (t.size() >= 2 && t[t.size() - 2] == '\r' && t.back() == '\n') t.erase(t.size() - 2, 1);
        ++number;
        for (std::size_t q = 0; q < t.size();) {
            const std::size_t n = std::min<std::size_t>(1023, t.size() - q);
            std::string line = t.substr(q, n);
            q += n;
            // The line feed goes from lines with content; a lone "\n" stays and is the mark of an
            // empty line in all the passes.
            if (line.size() > 1) std::erase(line, '\n');
            // A line that starts in column 1 is moved right by one, and the blank in column 6 is
            // given up for it: "211   Text" becomes " 211  Text". Everything from column 7 on
            // keeps its place.
            if (!line.empty() && line[0] != ' ' && line.size() > 1 && line.size() > 5 && line[5] == ' ') {
                line.insert(0, " ");
                line.erase(6, 1);
            }
            lines.push_back({line, number});
        }
    }
    // A closing line with number 0, which stands for no line of the file. Pass 2 may fall back on
    // it, and pass 4 uses it up as the successor of the line before.
    lines.push_back({"ENDE", 0});
    return lines;
}

// Accepts the text as soon as one line has its last T or S, in either case, followed by exactly
// three characters, as in "ABS451".
bool IsSiaText(const Lines& lines) {
    for (const Line& line : lines) {
        const std::string u = upper(line.text);
        const std::size_t last = u.find_last_of("TS");
        const long pos = last == std::string::npos ? 0 : long(last) + 1;
        if (pos == long(u.size()) - 3) return true;
    }
    return false;
}

// Pass 11 comes after 17 because it must leave alone the lines that 17 has marked "H" or "U". The
// closing 20 is no case of Pass: Parse runs Emit for it.
const std::vector<int>& PassOrder() {
    static const std::vector<int> order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15, 16, 17, 11, 18, 19, 20};
    return order;
}

namespace {

// A unit that marks a title or subtotal row ("T*", "Z*") is no unit of a position.
bool markerUnit(const std::string& unit) {
    const std::string u = upper(unit);
    return has(u, "T*") || has(u, "Z*");
}

// Pass 9: a quantity line rebuilt from its tokens, cut from the right. Each number is read in the
// tender's form; one that is not is refused with the file's line and read as a missing token. The
// leading "$" marks the line and is none of its tokens: a column whose tokens run out before the
// quantity is refused as the file holds it.
std::string QuantityLine(const Line& l, std::vector<Refusal>& refused) {
    // "$ 12.500 m2 45.00 A 562.50" is cut from the right into amount 562.50, the mark A, price
    // 45.00, unit m2 and quantity 12.500. With "." as the regional sign the result is
    // "$~12.500~m2~45.00~562.50".
    std::string s = l.text.substr(1);
    const std::string column = trim(s);
    const std::string amount = cutLast(s);
    if (!s.empty() && (s.back() == 'A' || s.back() == 'W')) s.pop_back();
    const std::string priceText = cutLast(s);
    std::string unit = trim(cutLast(s));
    const bool per = has(s, "per");
    const std::string quantityText = per ? std::string() : cutLast(s);
    const auto number = [&](const std::string& token, Refusal::Field field) {
        if (token.empty()) return 0.0;   // a missing token reads as 0
        if (const auto v = exchange::TenderNumber(token)) return *v;
        refused.push_back({field, token, l.number});
        return 0.0;
    };
    if (!per && quantityText.empty() && !column.empty()) refused.push_back({Refusal::Field::Quantity, column, l.number});
    // A "per" left of the unit means there is no quantity to read. The fixed value 4711.48 carries
    // this through the row's text to WriteRows, which compares with the same number; change both
    // together.
    const double qty = per ? 4711.48 : number(quantityText, Refusal::Field::Quantity);
    if (markerUnit(unit)) {
        refused.push_back({Refusal::Field::Unit, unit, l.number});
        unit.clear();
    }
    const double price = number(priceText, Refusal::Field::Price);
    // The amount is passed on as the file holds it; Emit reads only the three fields before it.
    return "$~" + formatted(qty, 3) + "~" + unit + "~" + formatted(price, 2) + "~" + amount;
}

}  // namespace

// Carries out one pass: the case reads w and builds a new list, which replaces w at the end. Most
// cases rely on marks or separators set by earlier ones, so a pass can't be moved without checking
// the others.
void Pass(int n, Lines& w, Remembered& st) {
    Lines out;
    const std::size_t size = w.size();
    auto at = [&](std::size_t i) -> const std::string& {
        static const std::string none;
        return i < size ? w[i].text : none;
    };
    switch (n) {
        case 1: {
            // Everything up to and including the first line with "Pos." is dropped. Without such a
            // line nothing is left, and Emit later writes just its empty rows.
            std::size_t i = 0;
            while (i < size && !has(w[i].text, "Pos.")) ++i;
            for (std::size_t k = i + 1; k < size; ++k) out.push_back(w[k]);
            break;
        }
        case 2:
            for (std::size_t i = 0; i < size; ++i) {
                if (!begins(w[i].text, "Dokument ID:")) {
                    out.push_back(w[i]);
                    continue;
                }
                // Skips from the "Dokument ID:" line to the next one with "Pos.", which is kept
                // for pass 3 to judge. If none follows, only the last line of the list is still
                // taken over.
                std::size_t j = i;
                while (j + 1 < size && !has(w[j].text, "Pos.")) ++j;
                if (!has(w[j].text, "Pos.")) {
                    out.push_back(w[size - 1]);
                    break;
                }
                out.push_back(w[j]);
                i = j;
            }
            break;
        case 3:
            for (std::size_t i = 0; i < size; ++i) {
                const std::string& l = w[i].text;
                if (has(l, "Pos.") && has(l, "Text") && has(l, "Menge") && has(l, "ME")) {
                    // The heading line is dropped and the line below it copied at once, without
                    // being tested as a heading itself.
                    if (i + 1 < size) out.push_back(w[++i]);
                    continue;
                }
                out.push_back(w[i]);
            }
            break;
        case 4:
            for (std::size_t i = 0; i + 1 < size; ++i) {
                Line l = w[i];
                // The line directly above " 000 " or " 100 " becomes a chapter line; "K"
                // overwrites its first column.
                if (!l.text.empty() && (begins(w[i + 1].text, " 000 ") || begins(w[i + 1].text, " 100 "))) l.text[0] = 'K';
                out.push_back(l);
            }
            break;
        case 5:
        case 6:
            for (Line l : w) {
                const std::string& t = l.text;
                // Widens the gap behind the number: "  .100 Text" becomes "  .100  Text". Emit
                // later takes the text from a fixed column, 10 for positions and 9 for "R" lines.
                if (t.size() >= 6 && (n == 5 ? positionLine(t) : begins(t, " R.") && digit(t[3]))) l.text.insert(6, " ");
                out.push_back(l);
            }
            break;
        case 7:
            // Of two empty lines in a row the first goes, so a run shrinks to one.
            for (std::size_t i = 0; i + 1 < size; ++i)
                if (!(begins(w[i].text, "\n") && begins(w[i + 1].text, "\n"))) out.push_back(w[i]);
            break;
        case 8:
            for (const Line& l : w) {
                // A lone "A" or "W" from column 40 on shows a quantity line. It is split in two,
                // the text on the left and a "$" line for the rest, both with the number of the
                // file's line so that a refusal can name it.
                const std::string part = from(l.text, 40);
                if (has(part, "  A ") || has(part, "  W ")) {
                    const std::string head = trim(l.text.substr(0, 40));
                    if (!head.empty()) out.push_back({head, l.number});
                    out.push_back({"$ " + trim(part), l.number});
                } else if (!l.text.empty()) {
                    out.push_back(l);
                }
            }
            break;
        case 9:
            for (const Line& l : w)
                out.push_back(begins(l.text, "$") ? Line{QuantityLine(l, st.refused), l.number} : l);
            break;
        case 10:
            for (std::size_t i = 0; i < size; ++i) {
                out.push_back(w[i]);
                // A separator follows each quantity line and precedes a line with something in
                // column 3: " 211 ", "  .100" and "$~12" qualify, an indented text line does not.
                // A one-line text therefore has its quantity two lines further down, with the
                // separator between.
                if (i + 1 < size && (begins(w[i].text, "$") || (w[i + 1].text.size() >= 3 && w[i + 1].text[2] != ' ')))
                    out.push_back({kSeparator, 0});
            }
            out.push_back({kSeparator, 0});
            break;
        case 12:
            // One empty line before a separator is all there can be from the file, since pass 7
            // has already shortened the runs.
            for (std::size_t i = 0; i < size; ++i)
                if (!(begins(w[i].text, "\n") && i + 1 < size && begins(w[i + 1].text, kSeparator))) out.push_back(w[i]);
            break;
        case 13: {
            // Doubled separators go first. The second loop needs that result, as it looks at the
            // direct successor of each separator.
            Lines first;
            for (std::size_t i = 0; i < size; ++i)
                if (!(i + 1 < size && begins(w[i].text, kSeparator) && begins(w[i + 1].text, kSeparator)))
                    first.push_back(w[i]);
            // A separator followed by an empty line is removed, so the text below stays with the
            // block above.
            for (std::size_t i = 0; i < first.size(); ++i)
                if (!(i + 1 < first.size() && begins(first[i].text, kSeparator) && begins(first[i + 1].text, "\n")))
                    out.push_back(first[i]);
            break;
        }
        case 15:
            for (std::size_t i = 0; i < size; ++i)
                if (!(i + 1 < size && begins(w[i].text, "\n") && begins(w[i + 1].text, "$"))) out.push_back(w[i]);
            break;
        case 16:
            for (std::size_t i = 0; i < size; ++i) {
                out.push_back(w[i]);
                if (begins(w[i].text, " R.") && i + 2 < size && begins(w[i + 1].text, "\n")) ++i;
            }
            break;
        case 17:
            for (Line l : w) {
                if (mainLine(l.text)) {
                    // The number of the last main line is put before each position below it: after
                    // " 211 Text", the line "  .100  Text" becomes "U211.100  Text", with the full
                    // number in columns 2 to 8.
                    st.mainNumber = chars(l.text, 2, 4);
                    l.text[0] = 'H';
                } else if (positionLine(l.text)) {
                    l.text = "U" + st.mainNumber + trimLeft(l.text);
                }
                out.push_back(l);
            }
            break;
        case 11:
            for (std::size_t i = 1; i + 2 < size; ++i) {
                const std::string& l = w[i].text;
                // A single line between two separators with a quantity below, but no "H" or "U",
                // is a position without a number of its own. The text is moved to column 11, where
                // Emit reads it.
                if (w[i - 1].text == kSeparator && w[i + 1].text == kSeparator && begins(at(i + 2), "$") &&
                    !begins(l, "U") && !begins(l, "H"))
                    out.push_back({"X         " + trimLeft(l), w[i].number});
                else
                    out.push_back(w[i]);
            }
            for (std::size_t i = size >= 2 ? std::max<std::size_t>(size - 2, 1) : size; i < size; ++i) out.push_back(w[i]);
            break;
        case 18:
            for (Line l : w) {
                // Only the blank in column 1 is replaced: " R.100" becomes "RR.100", and Emit
                // finds "R.100" in columns 2 to 6.
                if (begins(l.text, " R.") || begins(l.text, " R ")) l.text[0] = 'R';
                out.push_back(l);
            }
            break;
        case 19:
            for (Line l : w) {
                // Overwrites whatever mark column 1 held, so a line with "Total " counts as a
                // subtotal even if an earlier pass marked it otherwise.
                if (has(l.text, "Total ")) l.text[0] = 'Z';
                out.push_back(l);
            }
            break;
        default:
            return;
    }
    w = std::move(out);
}

// Reads the marked lines once and calls write for each finished row. The flags tell which block is
// open: a block of one line is written at once, a longer one is collected until its separator.
void Emit(const Lines& lines, Remembered& st, const std::function<void(const Row&)>& write,
          const std::function<void(std::size_t)>& progress) {
    bool chapterOpen = false, titleOpen = false, positionOpen = false, moreLines = false, keepBreaks = false;
    Block block;
    auto text = [&](std::size_t i) -> const std::string& {
        static const std::string none;
        return i < lines.size() ? lines[i].text : none;
    };
    auto emit = [&](int kind) {
        Row r{kind, toUtf8(block.text), toUtf8(st.mainNumber), toUtf8(st.positionNumber), toUtf8(st.quantity),
              toUtf8(st.unit), toUtf8(st.price)};
        write(r);
        // Relies on the order of the kinds, with Position and those after it closing the block.
        // The main and position numbers are kept, so a following "X" row still carries the last
        // position number.
        if (kind >= Position) {
            // "Z*" marks a subtotal row by its unit: remembered for the next row, it would make a
            // text position without a quantity line a subtotal. Every row starts without a unit.
            st.quantity.clear(), st.price.clear(), st.unit.clear();
            moreLines = positionOpen = titleOpen = keepBreaks = false;
        }
    };
    // Takes the fields between the "~" signs: "$~12.500~m2~45.00~562.50" gives 12.500, m2 and
    // 45.00. A missing field becomes empty.
    auto readQuantity = [&](std::size_t i) {
        std::string l = text(i);
        std::string* targets[] = {&st.quantity, &st.unit, &st.price};
        for (std::string* t : targets) {
            const std::size_t p = l.find('~');
            l = p == std::string::npos ? std::string() : l.substr(p + 1);
            *t = l.substr(0, l.find('~'));
        }
    };
    // Looks ahead to the next separator. One line of 60 bytes or more makes the block running
    // text, whose lines are joined with blanks; otherwise the breaks stay as in the file.
    auto keepLineBreaks = [&](std::size_t i) {
        for (std::size_t k = i; k < lines.size(); ++k) {
            if (lines[k].text == kSeparator) return true;
            if (lines[k].text.size() >= 60) return false;
        }
        return true;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i].text;
        const std::string& next1 = text(i + 1);
        const std::string& next2 = text(i + 2);
        if (progress) progress(i);
        if (begins(l, "K")) {
            chapterOpen = true;
            block.start(trim(from(l, 5)));
            st.mainNumber = chars(l, 2, 4);
            continue;
        }
        if (chapterOpen && has(l, kSeparator)) {
            chapterOpen = false;
            // The byte AC (hex) and the line break after it become one blank, then three breaks in
            // a row become two. This compares bytes in code page 1252, so it must come before emit
            // converts the text.
            std::string t = replaceRuns(block.text, "\xAC\r\n", " ");
            block.text = replaceRuns(t, "\r\n\r\n\r\n", "\r\n\r\n");
            emit(Chapter);
            continue;
        }
        if (begins(l, "H")) {
            titleOpen = true;
            positionOpen = false;
            moreLines = next1 != kSeparator;
            if (!moreLines) {
                block.start(trim(from(l, 5)));
                st.mainNumber = chars(l, 2, 4);
                emit(MainTitle);
                continue;
            }
        }
        // Collects a title of several lines up to its separator: an empty line makes a paragraph
        // break, other lines are joined with a blank.
        if (moreLines && titleOpen) {
            if (has(l, kSeparator)) {
                titleOpen = moreLines = false;
                emit(MainTitle);
            } else if (begins(l, "H")) {
                block.text.clear();
                block.append(trim(from(l, 5)));
                st.mainNumber = chars(l, 2, 4);
            } else {
                block.append(begins(l, "\n") ? std::string("\n\n") : " " + lfToBlank(trimLeft(l)));
            }
            continue;
        }
        if (begins(l, "U")) {
            titleOpen = false;
            positionOpen = true;
            keepBreaks = false;
            moreLines = next1 != kSeparator;
        }
        if (!moreLines && positionOpen) {
            block.text.clear();
            if (begins(l, "U")) {
                st.positionNumber = chars(l, 2, 8);
                block.start(trim(from(l, 10)));
            }
            // This position has one line, so the next line is the separator and the quantity can
            // only be the one after it.
            if (has(next2, "$")) readQuantity(i + 2);
            emit(Position);
            continue;
        }
        // With no position block open, only "R", "X" and "Z" lines start something. Separators and
        // "$" lines pass without effect; the quantities were already read ahead with their
        // position.
        if (!moreLines || !positionOpen) {
            if (begins(l, "R")) {
                keepBreaks = moreLines = positionOpen = true;
                block.start(trim(from(l, 9)));
                st.positionNumber = chars(l, 2, 6);
            } else if (begins(l, "X")) {
                if (has(next2, "$")) readQuantity(i + 2);
                block.text = Block::breaks(from(l, 11));
                emit(Position);
            } else if (begins(l, "Z")) {
                block.text = chars(l, 9, 28);
                emit(Subtotal);
            }
            continue;
        }
        // End of a position of several lines. The loop stands on the separator itself, so the
        // quantity is the very next line, not the one after it.
        if (has(l, kSeparator)) {
            if (has(next1, "$")) readQuantity(i + 1);
            emit(Position);
            continue;
        }
        if (!begins(l, "U")) {
            const std::string piece = keepBreaks ? from(l, 9) + "\n"
                                      : begins(l, "\n") ? std::string("\n\n")
                                                        : lfToBlank(trimLeft(l));
            block.append(" " + piece);
            continue;
        }
        // First line of a longer position. The choice made here holds for all its further lines
        // until emit resets it.
        keepBreaks = keepLineBreaks(i);
        block.text.clear();
        st.positionNumber = chars(l, 2, 8);
        if (keepBreaks) block.append(from(l, 10) + "\n");
        else block.append(" " + trim(from(l, 10)));
    }
    // Twenty empty rows close every tender; the fields are cleared first so that they carry no
    // quantity, unit or price.
    st.quantity.clear(), st.unit.clear(), st.price.clear();
    block.text.clear();
    for (int k = 0; k < 20; ++k) emit(Empty);
}

Outcome Parse(const std::string& bytes, const std::function<void(const Row&)>& write,
              const std::function<void(std::size_t, std::size_t)>& progress) {
    Outcome o;
    Remembered st;
    Lines w = ReadLines(bytes);
    o.lines = w.size();
    // Checked before any pass, so a text in another form calls write not once and returns only the
    // text key.
    if (!IsSiaText(w)) {
        o.textKey = "T_2326";
        return o;
    }
    for (int n : PassOrder()) {
        if (n == 20) Emit(w, st, write, [&](std::size_t i) { if (progress) progress(i, o.lines); });
        else Pass(n, w, st);
    }
    // Refused numbers do not stop the run: ok is true and the rows are written with 0 in their
    // place. The caller has to look at refused as well.
    o.ok = true;
    o.refused = std::move(st.refused);
    return o;
}

}  // namespace tender

#include "datastore/Base64.h"
#include "datastore/TableKinds.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxDatum.h"
#include "platform/db/Connection.h"
#include "platform/richtext/PlainText.h"
#include "platform/richtext/RtfWriter.h"

namespace tender {

std::string RowRichText(const Row& row, const RowFont& font) {
    std::string text = row.text;
    std::size_t a = 0, b = text.size();
    while (a < b && (text[a] == ' ' || text[a] == '\r' || text[a] == '\n')) ++a;
    while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\r' || text[b - 1] == '\n')) --b;
    text = text.substr(a, b - a);
    // Only line feeds are left as breaks before the text is turned into rich text.
    std::erase(text, '\r');
    richtext::CharFormat f;
    f.font = font.name.empty() ? "Arial" : font.name;
    // The size is given in half points: 10 points make 20, which is also the value when no size is
    // set.
    f.halfPoints = font.points > 0 ? font.points * 2 : 20;
    f.bold = font.bold, f.italic = font.italic, f.underline = font.underline;
    return Base64Encode(richtext::writeRtf(richtext::fromPlainText(text, f)));
}

// Rows with a number in the tender show it; an empty row shows the running counter instead.
std::string RowNumberCaption(const Row& row, int counter) {
    if (row.kind == Chapter || row.kind == MainTitle) return row.mainNumber;
    if (row.kind == Position || row.kind == Subtotal) return row.positionNumber;
    return std::to_string(counter);
}

WriteOutcome WriteRows(const std::filesystem::path& file, const std::vector<Row>& rows, const RowFontLookup& fonts,
                       const std::string& catalogueNr, const std::function<void(const Row& row, int counter)>& written) {
    WriteOutcome o;
    db::Connection c;
    // IF NOT EXISTS is put in behind "CREATE TABLE", so creationText(32) has to begin with just
    // these words. A table already in the file is kept.
    if (!c.open(file, db::OpenMode::CreateIfMissing) || !c.exec("CREATE TABLE IF NOT EXISTS" + tablekinds::creationText(32).substr(std::string("CREATE TABLE").size()))) {
        o.error = c.lastError();
        return o;
    }
    db::Transaction tx(c);
    db::Query q(c, TpSQLitefrm::InsertSqlJoxPosi());
    if (!tx.ok() || !q.prepare()) {
        o.error = q.lastError().empty() ? c.lastError() : q.lastError();
        return o;
    }
    const auto cols = tablekinds::columnNames(32);
    int counter = 0;
    for (const Row& r : rows) {
        q.clearParams();
        // Every column starts with 0, so one not named below is still bound for this row and holds
        // nothing from the previous one.
        for (const auto& n : cols) q.setParam(n, 0);
        ++counter;
        const bool empty = r.kind == Empty;
        double qty = r.kind == Position ? JoxStrings::ToNumber(r.quantity, false) : 0;
        // Subtotals are stored with FALL 777 and unit "Z*", chapters with unit "T*". This is why
        // QuantityLine refuses these units for positions.
        int fall = r.kind == Subtotal ? 777 : 0;
        // The value QuantityLine sets for "per" is turned back here: MENGE gets 0 and FALL 4711.
        if (r.kind == Position && qty == 4711.48) qty = 0, fall = 4711;
        q.setParam("PKEY", counter + 100);
        q.setParam("RAPNR", 0);
        q.setParam("POSNR", r.kind <= MainTitle ? r.mainNumber : r.kind == Position ? r.positionNumber : std::string());
        q.setParam("KETYP", "S");
        q.setParam("POSTXT", empty ? std::string() : RowRichText(r, fonts ? fonts(r.kind) : RowFont{}));
        q.setParam("SPNR", empty ? 0 : 1);
        q.setParam("SPTXT", std::string());
        q.setParam("MEH", r.kind == Chapter ? std::string("T*") : r.kind == Position ? r.unit
                          : r.kind == Subtotal ? std::string("Z*") : std::string());
        q.setParam("MENGE", qty);
        q.setParam("PREIS", r.kind == Position ? JoxStrings::ToNumber(r.price, false) : 0.0);
        q.setParam("KATALOG", catalogueNr);
        q.setParam("FALL", fall);
        q.setParam("MWSTTYP", "A");
        q.setParam("PICTURE", std::string());
        q.setParam("PICHOEHE", empty ? 0 : 1);
        q.setParam("AUSMASS", JoxDatum::UniqueTimeCode());
        if (!q.exec()) {
            o.error = q.lastError();
            return o;   // rolled back: nothing of the tender is stored
        }
        // Called before the commit: a later row that fails also undoes the rows already reported
        // here.
        if (written) written(r, counter);
    }
    if (!tx.commit()) {
        o.error = c.lastError();
        return o;
    }
    o.ok = true;
    o.written = rows.size();
    return o;
}

}  // namespace tender
