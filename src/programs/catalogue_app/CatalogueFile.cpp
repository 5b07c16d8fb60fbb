/*
 * Turns the rows of the article grid into the semicolon-separated app file and holds the text
 * rules for reading one back. CatalogueFileText joins the heading, the catalogue line and one
 * RowLine per grid row, converting each to Windows-1252, and WriteCatalogueFile hands the result
 * to an atomic write. For reading, ReadPieces cuts the text, RowCode tells the kind of a line,
 * SplitFields yields its fields and ReadExchangePrice its prices. The functions share no state.
 */
#include "programs/catalogue_app/CatalogueFile.h"

#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/NumberText.h"
#include "platform/os/Regional.h"
#include "platform/widgets/GridFormat.h"

#include <cctype>
#include <cmath>

namespace brisolt {

namespace {

widgets::NumberSigns RegionalSigns() {
    const os::RegionalSettings r = os::regional();
    widgets::NumberSigns s;
    s.decimal = r.decimalSign.empty() ? '.' : r.decimalSign[0];
    s.thousands = r.thousandsSeparator;
    return s;
}

// Characters, not bytes, of a UTF-8 text.
int CharCount(const std::string& s) {
    int n = 0;
    // A UTF-8 continuation byte has the top bits 10 and is skipped, so "Ä1" with its three bytes
    // counts as 2.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::array<std::string, 11> DistinctCostTypes(const std::array<std::string, 10>& stored,
                                               const std::function<std::string(const std::string&)>& text) {
    std::array<std::string, 11> t;
    for (int i = 0; i < 10; ++i) t[i] = stored[i];
    // Each entry is compared with the later ones, and a later equal one takes its index: "A", "B",
    // "A" becomes "A", "B", "2". Empty entries compare equal too, so at most the first of them is
    // still empty for the fallback below.
    for (int i = 0; i <= 8; ++i)
        for (int j = i + 1; j <= 9; ++j)
            if (t[j] == t[i]) t[j] = std::to_string(j);
    static const char* const kFallback[10] = {"T_148", "T_137", "T_149", "T_150", "T_151",
                                              "T_152", "T_153", "T_153", "T_153", "T_153"};
    for (int i = 0; i < 10; ++i)
        if (t[i].empty()) t[i] = text(kFallback[i]);
    return t;
}

std::string WindowTitle(const std::string& title, const std::string& version) {
    const auto dot = version.rfind('.');
    return title + "   " + (dot == std::string::npos ? version : version.substr(0, dot));
}

int MainLimitFromStore(int stored) { return stored < 1 ? 1 : stored; }
int SubLimitFromStore(int stored) { return stored < 5 ? 4 : stored; }

// The main limit is tested first and so wins when the subtitle limit is not above it. With limits
// 2 and 4, "01" gives "H", "0102" gives "U" and "010203" gives "P".
std::string RowKind(const std::string& articleNumber, int mainLimit, int subLimit) {
    const int l = CharCount(articleNumber);
    if (l <= mainLimit) return "H";
    if (l <= subLimit) return "U";
    return "P";
}

std::string PriceText(double value) {
    if (value == 0) return {};
    return widgets::formatNumber("#,###,##0.00", value, RegionalSigns());
}

std::string NormalisePrice(const std::string& text) { return PriceText(JoxStrings::ToNumber(text, false)); }

std::string ExchangePriceText(const std::string& gridText) {
    const double value = JoxStrings::ToNumber(gridText, false);
    if (value == 0) return {};
    return widgets::formatNumber("#,###,##0.00", value, widgets::NumberSigns{'.', "'"});
}

double ReadExchangePrice(const std::string& field) {
    // Files of earlier versions carry the writer's regional signs ("1.250,00", "1 250,00",
    // "1,250.00"); the exchange form is "1'250.00". A "." or "," with at most two digits after
    // it and nothing else is the decimal sign; every other sign between digits groups thousands.
    std::string digits;
    bool negative = false;
    std::size_t decimalAt = std::string::npos;
    std::size_t lastSign = std::string::npos;
    for (std::size_t i = 0; i < field.size(); ++i)
        if (field[i] == '.' || field[i] == ',') lastSign = i;
    if (lastSign != std::string::npos) {
        // Counts the digits behind the last sign; a foreign character there sets 99, which rules
        // the sign out as decimal sign. "1.250" has three digits behind the dot, so the dot groups
        // and the value is 1250; "1.250,00" has two behind the comma, which becomes the decimal
        // sign.
        std::size_t after = 0;
        for (std::size_t i = lastSign + 1; i < field.size(); ++i)
            if (std::isdigit(static_cast<unsigned char>(field[i]))) ++after;
            else if (field[i] != ' ' && field[i] != '\r' && field[i] != '\n') after = 99;
        if (after <= 2) decimalAt = lastSign;
    }
    // Rebuilds the number with "." as its decimal sign for parseNumber: "1'250.00" and "1 250,00"
    // both become "1250.00". A minus counts when no digit came before it.
    for (std::size_t i = 0; i < field.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(field[i]);
        if (std::isdigit(c)) digits += static_cast<char>(c);
        else if (i == decimalAt) digits += '.';
        else if (c == '-' && digits.empty()) negative = true;
    }
    if (digits.empty() || digits == ".") return 0;
    const double v = os::parseNumber(digits);
    if (!std::isfinite(v)) return 0;
    return negative ? -v : v;
}

std::string PlainPriceText(double value) { return widgets::formatNumber("0.00", value, RegionalSigns()); }

int RowCode(const std::string& line) {
    if (line.size() < 2 || line[1] != ';') return 0;
    switch (std::toupper(static_cast<unsigned char>(line[0]))) {
        case 'S': return 1;
        case 'K': return 2;
        case 'H': return 3;
        case 'U': return 4;
        case 'P': return 5;
        default: return 0;
    }
}

std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // The loop ends when start reaches the end of the line, so "H;1;" gives two fields and an
    // empty line none, while "H;;1" keeps its empty middle field.
    while (start < line.size()) {
        const auto semi = line.find(';', start);
        if (semi == std::string::npos) {
            fields.push_back(line.substr(start));
            break;
        }
        fields.push_back(line.substr(start, semi - start));
        start = semi + 1;
    }
    return fields;
}

std::string HeadingLine() {
    return "S;ARTNR1;ARTTXT;SPNR1;SPTXT1;MEH1;PREIS1;SPNR2;SPTXT2;MEH2;PREIS2;SPNR3;SPTXT3;MEH3;PREIS3;"
           "SPNR4;SPTXT4;MEH4;PREIS4;SPNR5;SPTXT5;MEH5;PREIS5;SPNR6;SPTXT6;MEH6;PREIS6;TYP";
}

namespace {
std::string FieldText(std::string s) {
    for (char& c : s)
        if (c == ';') c = ',';
    return s;
}
// A "\r" from an article text of several lines stays inside the field. ReadPieces ends a line at
// "\n" alone, so a line break in a cell does not split the row.
std::string WithoutLineFeeds(std::string s) {
    std::erase(s, '\n');
    return s;
}
}  // namespace

std::string CatalogueLine(const std::string& shortName, const std::string& description) {
    return WithoutLineFeeds("K;" + FieldText(shortName) + ";" + FieldText(description) + std::string(28, ';'));
}

std::string RowLine(const std::vector<std::string>& cells) {
    auto cellAt = [&](int c) { return c < static_cast<int>(cells.size()) ? FieldText(cells[c]) : std::string(); };
    // Columns 7, 11, 15, 19, 23 and 27 are the prices; column 3 also has c % 4 == 3 but is the
    // article text, hence the test for 7. Missing cells become empty fields, so each line has the
    // 28 fields of the heading, each closed by ";".
    std::string line = cellAt(0) + ";" + cellAt(1) + ";";
    // Prices in the exchange form, whatever the regional signs of the writing computer.
    for (int c = 3; c <= 27; ++c) line += (c >= 7 && c % 4 == 3 ? ExchangePriceText(cellAt(c)) : cellAt(c)) + ";";
    line += cellAt(2) + ";";
    return WithoutLineFeeds(line);
}

std::vector<std::string> ReadPieces(const std::string& text) {
    std::string t;
    t.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        t += text[i];
    }
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < t.size()) {
        std::size_t end = start;
        // The line feed counts towards the 2047: a line of 2047 other characters leaves its line
        // feed as a piece of its own, and 5000 characters without one give pieces of 2047, 2047
        // and 906.
        while (end < t.size() && end - start < 2047) {
            if (t[end++] == '\n') break;
        }
        pieces.push_back(t.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::string ReplaceX(const std::string& text, const std::string& replacement) {
    std::string out;
    for (char c : text) {
        if (c == 'x')
            out += replacement;
        else
            out += c;
    }
    return out;
}

std::string CatalogueFileText(const std::string& shortName, const std::string& description,
                              const std::vector<std::vector<std::string>>& rows) {
    std::string out;
    auto put = [&](const std::string& line) { out += cp1252::fromUtf8(line) + "\r\n"; };
    put(HeadingLine());
    put(CatalogueLine(shortName, description));
    for (const auto& cells : rows) put(RowLine(cells));
    return out;
}

bool WriteCatalogueFile(const std::filesystem::path& file, const std::string& shortName, const std::string& description,
                        const std::vector<std::vector<std::string>>& rows, std::string& error) {
    return os::writeFileAtomically(file, CatalogueFileText(shortName, description, rows), error);
}

}  // namespace brisolt
