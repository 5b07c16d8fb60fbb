#pragma once
#include <string_view>

#include "platform/richtext/Document.h"

namespace richtext {

// True when the text starts (after blanks) with "{\rtf".
bool looksLikeRtf(std::string_view text);

// Reads RTF. Unknown destinations and control words are skipped; broken input (unbalanced braces,
// truncated escapes or picture data) is read as far as it goes; nothing throws.
// A text that is not RTF is taken as plain text (UTF-8 when valid, else Windows-1252).
Document readRtf(std::string_view rtf);

// True when readRtf keeps everything the text shows: no character or paragraph formatting, table,
// field, header or picture kind that the model drops. A text that is not RTF is held whole.
bool holdsWhole(std::string_view rtf);
// Both at once: the document, and in `whole` whether it holds everything the text shows.
Document readRtf(std::string_view rtf, bool& whole);

}  // namespace richtext
