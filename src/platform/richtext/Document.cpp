/*
 * Extends or adds a text run; a picture run is never extended, so text after it starts a new one.
 */
#include "platform/richtext/Document.h"

namespace richtext {

void appendText(Paragraph& p, const CharFormat& f, std::string_view text) {
    if (text.empty()) return;
    if (!p.runs.empty() && !p.runs.back().picture && p.runs.back().format == f) {
        p.runs.back().text += text;
        return;
    }
    p.runs.push_back(Run{f, std::string(text), std::nullopt});
}

}  // namespace richtext
