#pragma once
#include <string>

#include "platform/richtext/Document.h"

namespace richtext {

// Writes the document as 7-bit RTF (Windows-1252 with "\'xx", other characters as "\u").
// readRtf(writeRtf(d)) == d. Numbered paragraphs are counted from 1 in each run of them and
// written as the numbering groups a rich edit writes ("{\pntext 1.\tab}{\*\pn\pnlvlbody\pndec...}").
std::string writeRtf(const Document& doc);

}  // namespace richtext
