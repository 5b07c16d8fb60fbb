/*
 * Turns RTF into the paragraph model in one forward pass. Reader::run walks the bytes with a stack
 * of group states: an opening brace copies the current state and a closing one drops it, so
 * character formatting ends with its group. Shown characters meet in emit, which sends them where
 * the group's destination says. Font and colour numbers are resolved as characters arrive, so the
 * tables have to come before the text that uses them. Input that is not RTF is read as plain text
 * instead.
 */
#include "platform/richtext/RtfReader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/richtext/PlainText.h"
#include "platform/richtext/Utf8.h"

namespace richtext {

// Only blanks, tabs and line ends may precede the signature. When i has reached the end, substr
// yields an empty view, which does not match.
bool looksLikeRtf(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    return text.substr(i, 5) == "{\\rtf";
}

namespace {

// Decides what happens to a group's content. Text, FontTable and ListText collect characters, Pict
// collects hex digits, ColorTable and Pn act on control words, and Skip drops everything up to the
// closing brace.
enum class Dest { Text, FontTable, ColorTable, Pict, Pn, ListText, Skip };

// What a group inherits from the one around it and gives up at its closing brace. Paragraph
// properties are kept apart in ParaProps, because they outlast the group that sets them.
struct GroupState {
    Dest dest = Dest::Text;
    bool pictOwner = false;   // this group started the picture
    int font = -1;            // index in the font table; -1: the default font
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false;
    VerticalAlign vertical = VerticalAlign::Normal;
    int color = 0;
    int uc = 1;
};

// Properties for the paragraph being read. They stay in force after \par, so the following
// paragraphs share them until \pard.
struct ParaProps {
    Align align = Align::Left;
    int left = 0, right = 0, first = 0;
    std::vector<TabStop> tabs;
    // The kind the next \tx takes; each stop sets it back to Left.
    TabStop::Kind pendingTab = TabStop::Kind::Left;
    bool bullet = false;
    bool numbered = false;
    int wordList = 0;  // \ls: a paragraph of a Word list, its kind told by its list text
};

// Brings a parameter into the range of int, with its negation still representable, which \dn
// relies on.
int clampParam(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, -2000000000LL, 2000000000LL));
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Words that redirect the rest of their group. A starred word missing here sends its group to
// Skip.
const std::unordered_map<std::string_view, Dest>& destinations() {
    static const std::unordered_map<std::string_view, Dest> d = {
        {"fonttbl", Dest::FontTable}, {"colortbl", Dest::ColorTable}, {"pict", Dest::Pict},
        {"stylesheet", Dest::Skip},   {"info", Dest::Skip},           {"pntext", Dest::Skip},
        {"listtext", Dest::ListText},     {"header", Dest::Skip},         {"headerl", Dest::Skip},
        {"headerr", Dest::Skip},      {"headerf", Dest::Skip},        {"footer", Dest::Skip},
        {"footerl", Dest::Skip},      {"footerr", Dest::Skip},        {"footerf", Dest::Skip},
        {"footnote", Dest::Skip},     {"nonshppict", Dest::Skip},     {"fldinst", Dest::Skip},
        {"xe", Dest::Skip},           {"tc", Dest::Skip},             {"txe", Dest::Skip},
        {"rxe", Dest::Skip},          {"objdata", Dest::Skip},        {"objclass", Dest::Skip},
        {"themedata", Dest::Skip},    {"colorschememapping", Dest::Skip},
        {"datastore", Dest::Skip},    {"latentstyles", Dest::Skip},   {"listtable", Dest::Skip},
        {"listoverridetable", Dest::Skip}, {"revtbl", Dest::Skip},    {"rsidtbl", Dest::Skip},
        {"generator", Dest::Skip},    {"filetbl", Dest::Skip},        {"private", Dest::Skip},
        {"pn", Dest::Pn},
    };
    return d;
}

// Control words of the text that the model does not keep and that change nothing a position or
// document text shows: the document's code page and defaults, languages, revision marks, the page
// and section set-up of the whole file, and formatting switched off.
bool harmless(std::string_view w, bool hasParam, int p) {
    static const std::unordered_map<std::string_view, int> words = [] {
        std::unordered_map<std::string_view, int> m;
        for (std::string_view x :
             {"rtf", "ansi", "mac", "pc", "pca", "ansicpg", "deflang", "deflangfe", "adeflang", "adeff", "stshfdbch",
              "stshfloch", "stshfhich", "stshfbi", "lang", "langfe", "langnp", "langfenp", "alang", "viewkind",
              "viewscale", "viewzk", "nouicompat", "ltrpar", "ltrch", "ltrsect", "loch", "hich", "dbch", "af", "afs",
              "insrsid", "charrsid", "pararsid", "sectrsid", "rsid", "rsidroot", "styrsid", "tblrsid", "delrsid",
              "noproof", "cgrid", "nowidctlpar", "widctlpar", "wrapdefault", "aspalpha", "aspnum", "faauto",
              "adjustright", "s", "cs", "ds", "sectd", "sbknone", "linex", "endnhere", "sectlinegrid",
              "sectdefaultcl", "sftnbj", "widowctrl", "ftnbj", "aenddoc", "noxlattoyen", "expshrtn", "noultrlspc",
              "dntblnsbdb", "nospaceforul", "formshade", "horzdoc", "dgmargin", "dghspace", "dgvspace", "dghorigin",
              "dgvorigin", "dghshow", "dgvshow", "jexpand", "splytwnine", "ftnlytwnine", "htmautsp", "useltbaln",
              "alntblind", "lytcalctblwd", "lyttblrtgr", "lnbrkrule", "nobrkwrptbl", "snaptogridincell",
              "allowfieldendsel", "wrppunct", "asianbrkrule", "newtblstyruls", "nogrowautofit", "utinl", "fet",
              "ilfomacatclnup", "paperw", "paperh", "margl", "margr", "margt", "margb", "gutter", "deftab",
              "pgnstarts", "pgnrestart", "psz", "kerning", "slmult", "nolnhtadjtbl", "hyphhotz", "ftnnar",
              "aftnnrlc", "aftnstart", "ftnstart", "ftnrstcont", "aftnrstcont", "fromtext", "itap"})
            m.emplace(x, 1);
        // Formatting that its word with 0 switches off: the default look.
        for (std::string_view x : {"strike", "striked", "caps", "scaps", "outl", "shad", "embo", "impr", "v",
                                   "highlight", "cb", "chcbpat", "sa", "sb", "sl", "expnd", "expndtw"})
            m.emplace(x, 0);
        return m;
    }();
    const auto it = words.find(w);
    if (it == words.end()) return false;
    // Words marked 1 pass with whatever parameter, words marked 0 only with an explicit 0: \sb0
    // passes, \sb120 and a bare \strike do not.
    return it->second == 1 || (hasParam && p == 0);
}

// Destinations the reader skips whose content is shown.
bool shownDestination(std::string_view w) {
    return w == "header" || w == "headerl" || w == "headerr" || w == "headerf" || w == "footer" || w == "footerl" ||
           w == "footerr" || w == "footerf" || w == "footnote" || w == "objdata";
}

// Serves one text: run() moves the document out. The input is only viewed and has to outlive the
// reader.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}

    // After run(): nothing the text shows was dropped.
    bool whole() const { return !lost_; }

    Document run() {
        // Text before the first group is not part of the document.
        while (pos_ < in_.size() && in_[pos_] != '{') ++pos_;
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                skip_ = 0;
                openGroup();
            } else if (c == '}') {
                ++pos_;
                skip_ = 0;
                closeGroup();
                if (stack_.empty()) break;  // the document's own group ended
            } else if (c == '\\') {
                controlSequence();
            } else if (c == '\r' || c == '\n') {
                // Line ends in the source are not text; only \par and \line break lines.
                ++pos_;
            } else {
                literal();
            }
        }
        while (!stack_.empty()) closeGroup();  // unclosed groups end with the input
        flushPendingSurrogate();
        // Text after the last \par still becomes a paragraph. When no runs are left none is added,
        // so a final \par leaves no empty paragraph behind.
        if (!para_.runs.empty()) endParagraph();
        return std::move(doc_);
    }

private:
    GroupState& st() { return stack_.back(); }

    void openGroup() {
        starPending_ = false;
        if (stack_.empty()) {
            stack_.push_back(GroupState{});
            return;
        }
        GroupState s = st();
        // Cleared in the copy, or the end of a group nested in a picture would finish the picture
        // too early.
        s.pictOwner = false;
        stack_.push_back(s);
    }

    void closeGroup() {
        starPending_ = false;
        if (stack_.empty()) return;
        // Copied because pop_back destroys it. The pop comes before finishPicture, which needs the
        // surrounding group on top for the picture's format and destination.
        const GroupState s = stack_.back();
        stack_.pop_back();
        // The last entry may lack its ';'. If the name is already committed this does nothing.
        if (s.dest == Dest::FontTable) commitFontName();
        if (s.pictOwner) finishPicture();
    }

    // ---- text
    void emit(char32_t cp) {
        if (stack_.empty()) return;
        // This character is the fallback for one already emitted. The test precedes the surrogate
        // check, so a fallback between two halves does not break the pair.
        if (skip_ > 0) {
            --skip_;
            return;
        }
        // A high surrogate without its low half becomes U+FFFD ahead of this character.
        if (pendingHigh_ != 0 && !(cp >= 0xDC00 && cp <= 0xDFFF)) flushPendingSurrogate();
        switch (st().dest) {
            case Dest::Text: {
                std::string u;
                detail::appendUtf8(u, cp);
                // The format is built for each character; appendText joins equal neighbours into
                // one run.
                appendText(para_, currentFormat(), u);
                break;
            }
            case Dest::FontTable:
                detail::appendUtf8(fontName_, cp);
                break;
            case Dest::ListText:
                // Only the presence of a letter or digit matters later, so the text is capped. The
                // last character may carry it a few bytes past 64.
                if (listText_.size() < 64) detail::appendUtf8(listText_, cp);
                break;
            default:
                break;
        }
    }

    // The parameter is a signed 16-bit number, so negatives wrap: -10179 becomes 0xD83D and -8704
    // becomes 0xDE00. The first, a high surrogate, is only remembered; the second completes it to
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A low surrogate on its own becomes U+FFFD.
    void emitUnicode(std::int64_t n) {
        if (stack_.empty()) return;
        if (n < 0) n += 65536;
        const auto cp = static_cast<char32_t>(std::clamp<std::int64_t>(n, 0, 0xFFFF));
        const int uc = st().uc;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            flushPendingSurrogate();
            pendingHigh_ = cp;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            if (pendingHigh_ != 0) {
                const char32_t full = 0x10000 + ((pendingHigh_ - 0xD800) << 10) + (cp - 0xDC00);
                pendingHigh_ = 0;
                skip_ = 0;
                emit(full);
            } else {
                skip_ = 0;
                emit(0xFFFD);
            }
        } else {
            skip_ = 0;
            emit(cp);
        }
        skip_ = uc;
    }

    void flushPendingSurrogate() {
        if (pendingHigh_ == 0) return;
        // Cleared before emit, which would otherwise call back here without end. skip_ is lifted
        // for the moment so that the replacement is not taken for a fallback.
        pendingHigh_ = 0;
        const int keep = skip_;
        skip_ = 0;
        emit(0xFFFD);
        skip_ = keep;
    }

    void literal() {
        const auto c = static_cast<unsigned char>(in_[pos_]);
        starPending_ = false;
        if (stack_.empty()) {
            ++pos_;
            return;
        }
        const Dest d = st().dest;
        // Picture data is hex digits, so neither ';' nor character decoding applies to it.
        if (d == Dest::Pict) {
            ++pos_;
            if (skip_ > 0) {
                --skip_;
                return;
            }
            pictHex(static_cast<char>(c));
            return;
        }
        // Ends an entry in the font and colour tables and is plain text elsewhere. During a
        // fallback it goes on to emit, which counts it.
        if (c == ';' && skip_ == 0) {
            ++pos_;
            if (d == Dest::FontTable) { commitFontName(); return; }
            if (d == Dest::ColorTable) { commitColor(); return; }
            emit(';');
            return;
        }
        // Other control bytes are dropped without using up a fallback unit.
        if (c < 0x20 && c != '\t') {
            ++pos_;
            return;
        }
        if (c < 0x80) {
            ++pos_;
            emit(c);
            return;
        }
        // Raw 8-bit text: UTF-8 when it forms a sequence, else Windows-1252.
        bool valid = true;
        std::size_t p = pos_;
        // Works on a copy of the position: if decoding fails, pos_ still stands on the byte and
        // that byte alone is read as Windows-1252.
        const char32_t cp = detail::nextCodePoint(in_, p, &valid);
        if (valid) {
            pos_ = p;
            emit(cp);
        } else {
            ++pos_;
            emit(detail::fromCp1252(c));
        }
    }

    // ---- control words and symbols
    void controlSequence() {
        ++pos_;  // backslash
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        const std::size_t start = pos_;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_]))) ++pos_;
        // The view is cut at 32 letters while pos_ passes the whole word, so an overlong word
        // matches no known one and its rest does not turn up as text.
        const std::string_view word = in_.substr(start, std::min<std::size_t>(pos_ - start, 32));
        bool hasParam = false;
        bool neg = false;
        std::int64_t param = 0;
        // A hyphen is a sign only before a digit; otherwise it stays in the input as text.
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() &&
            std::isdigit(static_cast<unsigned char>(in_[pos_ + 1]))) {
            neg = true;
            ++pos_;
        }
        while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
            hasParam = true;
            // Once the value has reached 1e11 further digits are read but not added, so the
            // product cannot overflow.
            if (param < 100000000000LL) param = param * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        if (neg) param = -param;
        // One blank after a control word belongs to it; a second one is text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        controlWord(word, hasParam, param);
    }

    void controlSymbol(char c) {
        if (stack_.empty()) return;
        switch (c) {
            // pos_ stands on the first hex digit. For \'e9 the value is 14 * 16 + 9 = 233, mapped
            // through Windows-1252.
            case '\'': {
                int v = -1;
                if (pos_ + 1 < in_.size()) {
                    const int h = hexValue(in_[pos_]), l = hexValue(in_[pos_ + 1]);
                    if (h >= 0 && l >= 0) v = h * 16 + l;
                }
                if (v < 0) {  // truncated escape: drop what there is of it
                    if (pos_ < in_.size() && hexValue(in_[pos_]) >= 0) ++pos_;
                    return;
                }
                pos_ += 2;
                if (st().dest == Dest::Pict) return;
                emit(detail::fromCp1252(static_cast<unsigned char>(v)));
                return;
            }
            case '\\': case '{': case '}':
                if (st().dest == Dest::Pict) return;
                emit(static_cast<unsigned char>(c));
                return;
            case '~': emit(0x00A0); return;
            case '_': emit(0x2011); return;
            case '-': if (skip_ > 0) --skip_; return;  // optional hyphen: not shown
            // Holds until the next control word, brace or plain character.
            case '*': starPending_ = true; return;
            // A backslash before a line end means the same as \par.
            case '\r': case '\n': controlWord("par", false, 0); return;
            case '\t': emit('\t'); return;
            default: if (skip_ > 0) --skip_; return;
        }
    }

    // The order of the tests matters: \bin first, because its raw bytes have to be jumped in
    // skipped groups too, then fallback and destinations, and only then the words whose meaning
    // depends on the destination.
    void controlWord(std::string_view w, bool hasParam, std::int64_t param) {
        if (stack_.empty()) return;
        const bool star = starPending_;
        starPending_ = false;
        // A reference into stack_: nothing called from here may push a group while s is in use.
        GroupState& s = st();
        if (w == "bin") {
            // The raw bytes may hold braces and backslashes. A length beyond the input is cut to
            // what is left, a negative one to 0.
            const std::size_t n = static_cast<std::size_t>(std::clamp<std::int64_t>(param, 0, in_.size() - pos_));
            if (s.dest == Dest::Pict) pict_.data.append(in_.substr(pos_, n));
            pos_ += n;
            return;
        }
        if (s.dest == Dest::Skip) return;
        if (skip_ > 0 && w != "u") {
            --skip_;
            return;
        }

        if (star && w == "shppict") return;  // the picture as its writer meant it: read on
        if (star && destinations().find(w) == destinations().end()) {
            s.dest = Dest::Skip;  // an optional destination this reader does not know
            return;
        }
        if (auto it = destinations().find(w); it != destinations().end()) {
            if (s.dest == Dest::Text && shownDestination(w)) lost_ = true;
            s.dest = it->second;
            // Also makes this group the picture's owner, whose closing brace places it.
            if (s.dest == Dest::Pict) startPicture(s);
            if (s.dest == Dest::FontTable) fontName_.clear();
            if (s.dest == Dest::Pn) pnBullet_ = false;
            return;
        }
        const int p = clampParam(param);
        if (w == "uc") { s.uc = std::clamp(p, 0, 10); return; }
        if (w == "u") { emitUnicode(param); return; }

        if (s.dest == Dest::ListText) return;  // only its text tells the list's kind
        if (s.dest == Dest::Pn) {
            // Within one \pn group the bullet wins in either order: it clears an earlier
            // numbering, and pnBullet_ blocks a later one.
            if (w == "pnlvlblt") {
                pnBullet_ = true;
                para_props_.bullet = true;
                para_props_.numbered = false;
            } else if (!pnBullet_ && (w == "pnlvlbody" || w == "pndec" || w == "pnucltr" || w == "pnlcltr" ||
                                      w == "pnucrm" || w == "pnlcrm" || w == "pnord" || w == "pnordt" ||
                                      w == "pncard")) {
                // Every counting kind reads as arabic numbers: the one kind these texts keep.
                para_props_.numbered = true;
                para_props_.bullet = false;
            }
            return;
        }
        if (s.dest == Dest::Pict) {
            if (w == "jpegblip") { pict_.kind = Picture::Kind::Jpeg; pictKnown_ = true; }
            else if (w == "pngblip") { pict_.kind = Picture::Kind::Png; pictKnown_ = true; }
            else if (w == "dibitmap") { pict_.kind = Picture::Kind::Dib; pictKnown_ = true; }
            else if (w == "wmetafile" || w == "emfblip" || w == "macpict" || w == "wbitmap" ||
                     w == "pmmetafile") pictOther_ = true;
            else if (w == "picw") pict_.width = p;
            else if (w == "pich") pict_.height = p;
            else if (w == "picwgoal") pict_.goalWidth = p;
            else if (w == "pichgoal") pict_.goalHeight = p;
            else if (w == "picscalex") pictScaleX_ = p;
            else if (w == "picscaley") pictScaleY_ = p;
            return;
        }
        if (s.dest == Dest::FontTable) {
            if (w == "f") {
                // Stores the entry before this one in case it had no ';'.
                commitFontName();
                fontNumber_ = p;
            }
            return;
        }
        if (s.dest == Dest::ColorTable) {
            if (w == "red") color_.r = static_cast<std::uint8_t>(std::clamp(p, 0, 255)), colorSet_ = true;
            else if (w == "green") color_.g = static_cast<std::uint8_t>(std::clamp(p, 0, 255)), colorSet_ = true;
            else if (w == "blue") color_.b = static_cast<std::uint8_t>(std::clamp(p, 0, 255)), colorSet_ = true;
            return;
        }

        // Text destination.
        if (w == "deff") { defaultFont_ = p; return; }
        if (w == "par") { endParagraph(); return; }
        if (w == "row" || w == "page") {  // a table row or a page break: read as a paragraph
            lost_ = true;
            endParagraph();
            return;
        }
        if (w == "line") { emit('\n'); return; }
        if (w == "tab") { emit('\t'); return; }
        if (w == "cell") {  // a table cell: read as a tab
            lost_ = true;
            emit('\t');
            return;
        }
        if (w == "emdash") { emit(0x2014); return; }
        if (w == "endash") { emit(0x2013); return; }
        if (w == "bullet") { emit(0x2022); return; }
        if (w == "lquote") { emit(0x2018); return; }
        if (w == "rquote") { emit(0x2019); return; }
        if (w == "ldblquote") { emit(0x201C); return; }
        if (w == "rdblquote") { emit(0x201D); return; }
        if (w == "plain") {
            // \plain resets the character formatting only. The fallback count, destination and
            // picture ownership belong to the group and have to survive.
            const int uc = s.uc;
            const Dest d = s.dest;
            const bool owner = s.pictOwner;
            s = GroupState{};
            s.uc = uc, s.dest = d, s.pictOwner = owner;
            return;
        }
        if (w == "f") { s.font = p; return; }
        // A size of 0 or less is ignored and the current one stays.
        if (w == "fs") { if (p > 0) s.halfPoints = p; return; }
        // \b and \b1 switch on, \b0 switches off; italic and underline work alike.
        if (w == "b") { s.bold = !hasParam || p != 0; return; }
        if (w == "i") { s.italic = !hasParam || p != 0; return; }
        if (w == "ulnone") { s.underline = false; return; }
        if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth" ||
            w == "ulwave" || w == "uldashd" || w == "uldashdd" || w == "ulhair") {
            s.underline = !hasParam || p != 0;
            return;
        }
        if (w == "cf") { s.color = p; return; }
        if (w == "super") { s.vertical = VerticalAlign::Super; return; }
        if (w == "sub") { s.vertical = VerticalAlign::Sub; return; }
        if (w == "nosupersub") { s.vertical = VerticalAlign::Normal; return; }
        if (w == "up" || w == "dn") {  // raised or lowered by half points: read as super or sub
            // Without a number the shift is 6 half points. A negative \dn counts as raised, and 0
            // gives normal text.
            const int shift = hasParam ? p : 6;
            const int up = w == "up" ? shift : -shift;
            s.vertical = up > 0 ? VerticalAlign::Super : up < 0 ? VerticalAlign::Sub : VerticalAlign::Normal;
            return;
        }
        if (w == "ls") { para_props_.wordList = p; return; }
        if (w == "pard") {
            para_props_ = ParaProps{};
            return;
        }
        if (w == "ql") { para_props_.align = Align::Left; return; }
        if (w == "qc") { para_props_.align = Align::Center; return; }
        if (w == "qr") { para_props_.align = Align::Right; return; }
        if (w == "qj") { para_props_.align = Align::Justify; return; }
        if (w == "li") { para_props_.left = p; return; }
        if (w == "ri") { para_props_.right = p; return; }
        if (w == "fi") { para_props_.first = p; return; }
        if (w == "tqc") { para_props_.pendingTab = TabStop::Kind::Center; return; }
        if (w == "tqr") { para_props_.pendingTab = TabStop::Kind::Right; return; }
        if (w == "tqdec") { para_props_.pendingTab = TabStop::Kind::Decimal; return; }
        if (w == "tx" || w == "tb") {
            // Further stops are dropped, which limits what endParagraph copies for each paragraph.
            // The pending kind is used up all the same.
            if (para_props_.tabs.size() < 256)
                para_props_.tabs.push_back(TabStop{p, w == "tb" ? TabStop::Kind::Left : para_props_.pendingTab});
            para_props_.pendingTab = TabStop::Kind::Left;
            return;
        }
        // anything else is formatting this model does not keep
        if (!harmless(w, hasParam, p)) lost_ = true;
    }

    CharFormat currentFormat() {
        const GroupState& s = st();
        CharFormat f;
        // An unknown font number leaves the name empty, which means the default font. Colour 0 or
        // an index past the table leaves the colour automatic.
        const int fi = s.font < 0 ? defaultFont_ : s.font;
        if (auto it = fonts_.find(fi); it != fonts_.end()) f.font = it->second;
        f.halfPoints = s.halfPoints;
        f.bold = s.bold;
        f.italic = s.italic;
        f.underline = s.underline;
        f.vertical = s.vertical;
        if (s.color > 0 && static_cast<std::size_t>(s.color) < colors_.size()) f.color = colors_[s.color];
        return f;
    }

    void endParagraph() {
        // Comes first, so that a lone high surrogate still lands in this paragraph and not in the
        // next.
        flushPendingSurrogate();
        para_.align = para_props_.align;
        para_.leftIndent = para_props_.left;
        para_.rightIndent = para_props_.right;
        para_.firstIndent = para_props_.first;
        // Copied, not moved, since the next paragraph uses the same stops.
        para_.tabs = para_props_.tabs;
        para_.bullet = para_props_.bullet;
        para_.numbered = para_props_.numbered;
        // A kind set by \pn takes precedence over the list text. "2." and "b)" count; an empty
        // list text has nothing that counts and gives a bullet.
        if (!para_.bullet && !para_.numbered && para_props_.wordList > 0) {
            // Word writes the number or bullet it shows as the list text: a number, a letter or
            // a roman numeral counts; a symbol is a bullet.
            const bool counts = std::any_of(listText_.begin(), listText_.end(),
                                            [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
            para_.numbered = counts;
            para_.bullet = !counts;
        }
        // Left in place, it would help decide the kind of the next list paragraph.
        listText_.clear();
        doc_.paragraphs.push_back(std::move(para_));
        para_ = Paragraph{};
    }

    // ---- tables
    void commitFontName() {
        // No entry is open, for instance when the group closes after its ';'.
        if (fontNumber_ < 0) return;
        std::string name = fontName_;
        const auto b = name.find_first_not_of(' ');
        const auto e = name.find_last_not_of(' ');
        name = b == std::string::npos ? std::string() : name.substr(b, e - b + 1);
        // The first name given to a number stays; a later one is ignored.
        fonts_.try_emplace(fontNumber_, name);
        fontNumber_ = -1;
        fontName_.clear();
    }

    void commitColor() {
        // An entry without components stands for the automatic colour: after "\colortbl;\red255;"
        // index 0 holds none and index 1 red.
        colors_.push_back(colorSet_ ? std::optional<Color>(color_) : std::nullopt);
        color_ = Color{};
        colorSet_ = false;
    }

    // ---- pictures
    void startPicture(GroupState& s) {
        s.pictOwner = true;
        // The picture fields are shared by all pictures of the text, so each one starts from a
        // full reset.
        pict_ = Picture{};
        pictKnown_ = false;
        pictOther_ = false;
        nibble_ = -1;
        pictScaleX_ = pictScaleY_ = 100;
    }

    // Two digits make a byte: '4' waits in nibble_ and 'a' completes 0x4A. Other characters, such
    // as line breaks in the data, are passed over and leave a waiting digit alone.
    void pictHex(char c) {
        const int v = hexValue(c);
        if (v < 0) return;
        if (nibble_ < 0) {
            nibble_ = v;
        } else {
            pict_.data += static_cast<char>(nibble_ * 16 + v);
            nibble_ = -1;
        }
    }

    void finishPicture() {
        // A picture without a known kind, or of one the model cannot hold, is dropped and recorded
        // as a loss.
        if (!pictKnown_ || pictOther_) lost_ = true;
        if (!pictKnown_ || pictOther_ || stack_.empty()) return;
        // The scale is in percent: a goal of 3000 twips at 50 becomes 1500. The product is formed
        // in 64 bits as it can exceed int, and a goal of 0 stays "not given".
        if (pictScaleX_ > 0 && pictScaleX_ != 100)
            pict_.goalWidth = static_cast<int>(static_cast<std::int64_t>(pict_.goalWidth) * pictScaleX_ / 100);
        if (pictScaleY_ > 0 && pictScaleY_ != 100)
            pict_.goalHeight = static_cast<int>(static_cast<std::int64_t>(pict_.goalHeight) * pictScaleY_ / 100);
        // Only a picture directly within text has a place in the paragraph.
        if (st().dest != Dest::Text) return;
        para_.runs.push_back(Run{currentFormat(), {}, std::move(pict_)});
        pict_ = Picture{};
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    // Innermost group last; empty before the first brace and after the document's last one.
    std::vector<GroupState> stack_;
    Document doc_;
    Paragraph para_;
    ParaProps para_props_;
    int skip_ = 0;
    // High surrogate waiting for its low half; 0: none.
    char32_t pendingHigh_ = 0;
    bool starPending_ = false;
    int defaultFont_ = 0;
    std::map<int, std::string> fonts_;
    // Number of the font entry being read; -1: none.
    int fontNumber_ = -1;
    std::string fontName_;
    std::string listText_;  // the shown number or bullet of a Word list paragraph
    bool pnBullet_ = false;
    std::vector<std::optional<Color>> colors_;
    Color color_;
    bool colorSet_ = false;
    Picture pict_;
    bool pictKnown_ = false, pictOther_ = false;
    // First hex digit waiting for its second; -1: none.
    int nibble_ = -1;
    int pictScaleX_ = 100, pictScaleY_ = 100;
    // Only ever set: one loss settles the answer of whole().
    bool lost_ = false;
};

}  // namespace

// Text that is not RTF is taken as UTF-8 if all of it is valid; otherwise each byte is read as
// Windows-1252. Within RTF the same choice is made sequence by sequence.
Document readRtf(std::string_view rtf) {
    if (!looksLikeRtf(rtf)) {
        if (detail::isValidUtf8(rtf)) return fromPlainText(rtf);
        std::string u;
        for (char c : rtf) detail::appendUtf8(u, detail::fromCp1252(static_cast<unsigned char>(c)));
        return fromPlainText(u);
    }
    return Reader(rtf).run();
}

Document readRtf(std::string_view rtf, bool& whole) {
    whole = true;
    // Plain text loses nothing, so whole stays true.
    if (!looksLikeRtf(rtf)) return readRtf(rtf);
    Reader r(rtf);
    Document d = r.run();
    whole = r.whole();
    return d;
}

// Does a full parse and discards the document. Where the document is needed too, the overload
// above gives both in one pass.
bool holdsWhole(std::string_view rtf) {
    bool whole = true;
    readRtf(rtf, whole);
    return whole;
}

}  // namespace richtext
