/*
 * Converts between plain text and the paragraph model; RTF passes through readRtf first. readRtf
 * in turn hands text that is not RTF to fromPlainText.
 */
#include "platform/richtext/PlainText.h"

#include "platform/richtext/RtfReader.h"

namespace richtext {

std::string toPlainText(const Document& doc, std::string_view newline) {
    std::string out;
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
        if (i > 0) out += newline;
        for (const auto& r : doc.paragraphs[i].runs) {
            for (char c : r.text) {
                if (c == '\n') out += newline;
                else out += c;
            }
        }
    }
    return out;
}

std::string rtfToPlainText(std::string_view rtfOrText, std::string_view newline) {
    if (!looksLikeRtf(rtfOrText)) return std::string(rtfOrText);
    return toPlainText(readRtf(rtfOrText), newline);
}

Document fromPlainText(std::string_view utf8, const CharFormat& format) {
    Document doc;
    if (utf8.empty()) return doc;
    std::size_t start = 0;
    // An empty line still becomes a paragraph, one without runs. Text that ends in a newline
    // therefore has an empty last paragraph: "a\n" gives two.
    while (true) {
        std::size_t end = utf8.find('\n', start);
        std::string_view line = utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        Paragraph p;
        appendText(p, format, line);
        doc.paragraphs.push_back(std::move(p));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return doc;
}

}  // namespace richtext
