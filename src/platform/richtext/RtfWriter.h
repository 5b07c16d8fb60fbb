#pragma once
#include <string>

#include "platform/richtext/Document.h"

namespace richtext {

// Writes the document as 7-bit RTF (Windows-1252 with "\'xx", other characters as "\u").
// readRtf(writeRtf(d)) == d.
std::string writeRtf(const Document& doc);

}  // namespace richtext
