/*
 * Turns XML held in memory into a stream of parts by pulling nodes from a libxml2 reader, one
 * callback per reported node. scan() sets up the library once, then builds a fresh Part for each
 * start tag, end tag or text node and passes over other node types. Parser errors do not interrupt
 * the loop directly: onError() stores them in a sink, which scan() consults only once reading has
 * failed.
 */
#include "platform/xml/XmlScanner.h"

#include <libxml/parser.h>
#include <libxml/xmlreader.h>

#include <climits>
#include <memory>
#include <mutex>

namespace xml {

namespace {

xmlParserInputPtr refuseEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }
void quiet(void*, const char*, ...) {}

// The entity loader is process-wide in libxml2, so once set it also applies to other users of the
// library in this process. call_once lets several threads start a scan together.
void init() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(refuseEntity);
        xmlSetGenericErrorFunc(nullptr, quiet);
    });
}

struct ReaderFree {
    void operator()(xmlTextReader* r) const { xmlFreeTextReader(r); }
};

std::string normalised(const char* s) {
    std::string out;
    bool blank = false;
    for (const char* p = s; p && *p; ++p) {
        const bool ws = *p == ' ' || *p == '\t' || *p == '\r' || *p == '\n';
        if (ws) {
            blank = true;
            continue;
        }
        // A blank is written only when another character follows, which drops leading and trailing
        // ones: " a \n b " becomes "a b". Null input gives an empty string.
        if (blank && !out.empty()) out += ' ';
        blank = false;
        out += *p;
    }
    return out;
}

struct ErrorSink {
    int line = 0;
    std::string message;
};

void onError(void* arg, const char* msg, xmlParserSeverities severity, xmlTextReaderLocatorPtr locator) {
    auto* sink = static_cast<ErrorSink*>(arg);
    if (severity != XML_PARSER_SEVERITY_ERROR && severity != XML_PARSER_SEVERITY_VALIDITY_ERROR) return;
    // The first error is kept, since later ones are often its consequences.
    if (!sink->message.empty()) return;
    sink->line = locator ? xmlTextReaderLocatorLineNumber(locator) : 0;
    sink->message = msg ? msg : "";
    while (!sink->message.empty() && (sink->message.back() == '\n' || sink->message.back() == ' '))
        sink->message.pop_back();
}

}  // namespace

bool scan(std::string_view bytes, const std::function<bool(const Part&)>& part, ScanError& error) {
    init();
    // The reader takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > std::size_t(INT_MAX)) {
        error = {0, "file too large"};
        return false;
    }
    std::unique_ptr<xmlTextReader, ReaderFree> reader(
        xmlReaderForMemory(bytes.data(), int(bytes.size()), "import.xml", nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!reader) {
        error = {0, "not an XML file"};
        return false;
    }
    ErrorSink sink;
    xmlTextReaderSetErrorHandler(reader.get(), onError, &sink);
    int status;
    while ((status = xmlTextReaderRead(reader.get())) == 1) {
        xmlTextReader* r = reader.get();
        const int type = xmlTextReaderNodeType(r);
        Part p;
        if (type == XML_READER_TYPE_ELEMENT) {
            // libxml2 gives no end node for <a/>, so a start tag reported here would stay
            // unmatched; <a></a> yields both.
            if (xmlTextReaderIsEmptyElement(r)) continue;
            p.kind = Part::Kind::StartTag;
            p.name = reinterpret_cast<const char*>(xmlTextReaderConstName(r));
            p.text = "<" + p.name;
            while (xmlTextReaderMoveToNextAttribute(r) == 1) {
                const char* n = reinterpret_cast<const char*>(xmlTextReaderConstName(r));
                const char* v = reinterpret_cast<const char*>(xmlTextReaderConstValue(r));
                p.attributes.emplace_back(n ? n : "", v ? v : "");
                p.text += " " + p.attributes.back().first + "=\"" + p.attributes.back().second + "\"";
            }
            // Back from the last attribute to its element, whose node supplies the line number
            // below.
            xmlTextReaderMoveToElement(r);
            p.text += ">";
        } else if (type == XML_READER_TYPE_END_ELEMENT) {
            p.kind = Part::Kind::EndTag;
            p.name = reinterpret_cast<const char*>(xmlTextReaderConstName(r));
        } else if (type == XML_READER_TYPE_TEXT) {
            p.kind = Part::Kind::Content;
            p.text = normalised(reinterpret_cast<const char*>(xmlTextReaderConstValue(r)));
            if (p.text.empty()) continue;
        } else {
            continue;
        }
        const long line = xmlGetLineNo(xmlTextReaderCurrentNode(r));
        p.line = line > 0 && line <= INT_MAX ? int(line) : 0;
        // A stop by the callback counts as success, and the rest of the input is not checked.
        if (!part(p)) return true;
    }
    // 0 means the end of the document was reached, a negative status that parsing failed.
    if (status != 0) {
        // The parser's own line is where it stopped; the locator may name the line of the open tag.
        const int line = xmlTextReaderGetParserLineNumber(reader.get());
        error = {line > 0 ? line : sink.line, sink.message.empty() ? "malformed XML" : sink.message};
        return false;
    }
    return true;
}

}  // namespace xml
