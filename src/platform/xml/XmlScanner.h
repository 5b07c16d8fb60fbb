#pragma once
// Outside XML files as a stream of parts (start tags, end tags, text content), read with libxml2
// without network access and without loading any entity or DTD.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xml {

struct Part {
    enum class Kind { StartTag, EndTag, Content };
    Kind kind = Kind::Content;
    std::string name;                                          // tags
    std::vector<std::pair<std::string, std::string>> attributes;  // start tags, in file order
    std::string text;   // content: trimmed, each run of whitespace one blank; start tag: its text
                        // as written again ("<Name a=\"1\" b=\"2\">", values with entities resolved)
    int line = 0;       // where the part starts in the file, from 1 (0 when libxml2 cannot tell)
};

struct ScanError {
    int line = 0;          // 0: the file could not be read at all
    std::string message;   // libxml2's words
};

// Calls `part` for each part, in file order. Empty-element tags, comments, processing instructions,
// CDATA sections and whitespace-only content are not reported. Returning false from `part` stops
// the scan. False with `error` for XML that is not well-formed (parts before the fault were reported).
bool scan(std::string_view bytes, const std::function<bool(const Part&)>& part, ScanError& error);

}  // namespace xml
