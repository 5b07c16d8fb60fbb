// Safe names and character replacement of JoxStrings: texts become safe as file and folder
// names, document numbers become digits, umlauts are spelt out. Every rule works on characters;
// characters above 127 pass unchanged unless a rule names them.
#include "foundation/JoxStrings.h"

#include "foundation/JoxAppData.h"
#include "foundation/TextChars.h"
#include "platform/ini/Cp1252.h"

namespace {

// The blank and code 127 count as punctuation too, while control characters below 32 do not and
// pass through the callers unchanged.
bool isAsciiPunctuation(char32_t c) {
    if (c < 32 || c > 127) return false;
    if (c >= '0' && c <= '9') return false;
    if (c >= 'A' && c <= 'Z') return false;
    if (c >= 'a' && c <= 'z') return false;
    return true;
}

// One pass of "__" -> "_", left to right, non-overlapping.
std::u32string halveUnderscores(const std::u32string& s) {
    // Each pair gives one underscore and an odd one stays, so a run of 5 becomes 3, not 1. Callers
    // that want single underscores have to repeat the pass.
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        out.push_back(s[i]);
        if (s[i] == U'_' && i + 1 < s.size() && s[i + 1] == U'_') ++i;
    }
    return out;
}

std::u32string umlautsToDigits(std::u32string s) {
    for (char32_t& c : s) {
        if (c == U'Ä' || c == U'ä') c = U'7';
        else if (c == U'Ö' || c == U'ö') c = U'8';
        else if (c == U'Ü' || c == U'ü') c = U'9';
    }
    return s;
}

}  // namespace

// One halving pass only, so longer runs stay visible: "a - b" becomes "a___b" and then "a__b". The
// dot is replaced as well: "Tür.pdf" gives "T9r_pdf".
std::string JoxStrings::SafeFileName(const std::string& text) {
    std::u32string s = umlautsToDigits(textchars::decode(text));
    for (char32_t& c : s)
        if (isAsciiPunctuation(c)) c = U'_';
    return textchars::encode(halveUnderscores(s));
}

// Runs of underscores are not shortened here, so the result has as many characters as the decoded
// text.
std::string JoxStrings::SafeFileNameKeepDot(const std::string& text) {
    std::u32string s = umlautsToDigits(textchars::decode(text));
    for (char32_t& c : s)
        if (c != U'.' && isAsciiPunctuation(c)) c = U'_';
    return textchars::encode(s);
}

std::string JoxStrings::SafeName(const std::string& text) {
    std::u32string s = textchars::decode(text);
    for (char32_t& c : s)
        if (isAsciiPunctuation(c)) c = U'_';
    // Five passes bring a run of up to 32 underscores down to one; 33 still leaves two (17, 9, 5,
    // 3, 2).
    for (int pass = 0; pass < 5; ++pass) s = halveUnderscores(s);
    return textchars::encode(s);
}

std::string JoxStrings::CleanFileName(const std::string& text) {
    if (text.empty()) return text;
    std::u32string s = textchars::decode(Trim(text));
    // A text of blanks only is empty after Trim, hence the check before back(). Just one final dot
    // goes: "a.." keeps its first one.
    if (!s.empty() && s.back() == U'.') {
        s.pop_back();
        // The tenant's settings only when they matter: every document path passes here.
        if (JoxAppData().ReadBool("Allgemein", "Underline", false)) s.push_back(U'_');
    }
    // The comma has to survive this loop, because the next one turns it into a dot: "5, a/b" ends
    // as "5. a_b".
    for (char32_t& c : s) {
        if (c == U' ' || c == U'-' || c == U'+' || c == U'&' || c == U',' || c == U'.') continue;
        if (isAsciiPunctuation(c)) c = U'_';
    }
    for (char32_t& c : s)
        if (c == U',') c = U'.';
    // Four passes reduce a run of up to 16 underscores to one.
    for (int pass = 0; pass < 4; ++pass) s = halveUnderscores(s);
    return textchars::encode(s);
}

std::string JoxStrings::OwnFolderName(const std::string& name) {
    // find_first_not_of also reports npos for an empty name; the first test keeps that one empty
    // instead of making it "_".
    if (!name.empty() && name.find_first_not_of(". ") == std::string::npos) return "_";
    return name;
}

std::string JoxStrings::RemoveSpecialChars(const std::string& text) {
    static const std::u32string removed = U";'?#()[]{}!:%";
    std::u32string out;
    for (char32_t c : textchars::decode(text)) {
        if (removed.find(c) != std::u32string::npos) continue;
        // Separators become blanks rather than vanish, so the parts of "12/34" stay apart as "12
        // 34".
        if (c == U'/' || c == U'\\') c = U' ';
        out.push_back(c);
    }
    return textchars::encode(out);
}

std::string JoxStrings::DigitsOnly(const std::string& text) {
    static const std::u32string zeroed = U"-_,;/\\.=";
    // Upper case comes first so that the one range A to Z covers small letters too. Characters are
    // replaced, not dropped: "RE-12a" gives "000120". Those in neither group, such as a blank or a
    // colon, stay.
    std::u32string s = textchars::decode(cp1252::upper(text));
    for (char32_t& c : s)
        if ((c >= U'A' && c <= U'Z') || zeroed.find(c) != std::u32string::npos) c = U'0';
    return textchars::encode(s);
}

std::string JoxStrings::ReplaceUmlauts(const std::string& text) {
    // The result is built anew because one character becomes two. A capital umlaut gives a capital
    // and a small letter, even in a word all in capitals: "ÄRA" becomes "AeRA".
    std::u32string out;
    for (char32_t c : textchars::decode(text)) {
        switch (c) {
        case U'ä': out += U"ae"; break;
        case U'ö': out += U"oe"; break;
        case U'ü': out += U"ue"; break;
        case U'Ä': out += U"Ae"; break;
        case U'Ö': out += U"Oe"; break;
        case U'Ü': out += U"Ue"; break;
        default: out.push_back(c);
        }
    }
    return textchars::encode(out);
}
