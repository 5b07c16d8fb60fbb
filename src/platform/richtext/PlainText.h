#pragma once
#include <string>
#include <string_view>

#include "platform/richtext/Document.h"

namespace richtext {

// The text without formatting: paragraphs separated by newline (none after the last), line breaks
// as newline, tabs as tab, pictures left out.
std::string toPlainText(const Document& doc, std::string_view newline = "\n");

// The plain text of an RTF text; a text that is not RTF comes back unchanged.
std::string rtfToPlainText(std::string_view rtfOrText, std::string_view newline = "\n");

// One paragraph per line ("\n" or "\r\n"), all in one format. An empty text gives no paragraphs.
Document fromPlainText(std::string_view utf8, const CharFormat& format = {});

}  // namespace richtext
