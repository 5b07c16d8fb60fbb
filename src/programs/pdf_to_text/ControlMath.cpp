/*
 * Computes the colours, progress values, offsets and texts that the small controls need, with no
 * state kept between calls. Colours are packed with red in bits 16 to 23, green in 8 to 15 and
 * blue in 0 to 7, and the top byte passes through unchanged.
 */
#include "programs/pdf_to_text/ControlMath.h"

std::uint32_t DarkenColour(std::uint32_t rgb, double fraction) {
    // Written as a negated test so that a NaN fraction also returns the colour unchanged.
    if (!(fraction > 0 && fraction <= 1)) return rgb;
    auto ch = [&](int shift) {
        const int c = static_cast<int>((rgb >> shift) & 0xFF);
        // A channel of 101 with fraction 0.5 gives 50.5, cut to 50.
        return static_cast<std::uint32_t>(static_cast<int>(c - fraction * c)) << shift;
    };
    return (rgb & 0xFF000000u) | ch(16) | ch(8) | ch(0);
}

std::uint32_t GreyColour(std::uint32_t rgb) {
    const double r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // The weights add up to 1, so the grey fits in one byte; pure red (255) gives 76.
    const auto v = static_cast<std::uint32_t>(0.299 * r + 0.587 * g + 0.114 * b);
    return (rgb & 0xFF000000u) | (v << 16) | (v << 8) | v;
}

int ProgressFillWidth(int position, int lower, int upper, int clientWidth) {
    if (lower >= upper) return 0;
    // The division is done in double, otherwise it would cut to 0 inside the range: 30 in 0 to 120
    // over 200 pixels gives 50.
    return static_cast<int>(static_cast<double>(position - lower) / (upper - lower) * clientWidth);
}

std::string ProgressText(int position, int lower, int upper, const std::string& ownText) {
    if (!ownText.empty()) return ownText;
    if (lower >= upper) return {};
    const double fraction = static_cast<double>(position - lower) / (upper - lower);
    return std::to_string(static_cast<int>(fraction * 100)) + "%";
}

// The numbers are ShellExecute's error returns; a code without a case, such as 4, gives "Unknown
// Error (4) occurred."
std::string LaunchErrorText(int code) {
    const char* text = nullptr;
    switch (code) {
    case 0: text = "The operating system is out\nof memory or resources."; break;
    case 2: text = "The specified file was not found."; break;
    case 3: text = "The specified path was not found."; break;
    case 5: text = "The operating system denied\naccess to the specified file."; break;
    case 8: text = "There was not enough memory to complete the operation."; break;
    case 11: text = "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."; break;
    case 26: text = "A sharing violation occurred. "; break;
    case 27: text = "The filename association is\nincomplete or invalid."; break;
    case 28: text = "The DDE transaction could not\nbe completed because the request timed out."; break;
    case 29: text = "The DDE transaction failed."; break;
    case 30:
        text = "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed.";
        break;
    case 31: text = "There is no application associated\nwith the given filename extension."; break;
    case 32: text = "The specified dynamic-link library was not found."; break;
    default: break;
    }
    const std::string body = text ? text : "Unknown Error (" + std::to_string(code) + ") occurred.";
    return "Unable to open hyperlink:\n\n" + body;
}

std::string BrowserCommandPrefix(const std::string& commandLine) {
    // The quoted placeholder is tried first so the cut falls before its opening quote; searching
    // for the bare one first would leave that quote behind.
    std::size_t cut = commandLine.find("\"%1\"");
    if (cut == std::string::npos) cut = commandLine.find("%1");
    return cut == std::string::npos ? commandLine : commandLine.substr(0, cut);
}

// An image larger than its box gives a negative offset: 16 and 21 give -2.
int CentredOffset(int box, int image) { return (box - image) / 2; }
