/*
 * Asks the telephone directory over HTTP and turns its Atom reply into grid rows. RequestUrl
 * builds the address, or none if the key would be exposed; Search fetches it and passes the body
 * to ScanReply, whose log lines go through Redact. ScanReply walks the XML once and remembers in a
 * state number which element the next text belongs to. The column numbers it writes are the ones
 * ClipboardLine reads, so the two must stay in step.
 */
#include "masterdata/TelSearch.h"

#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "platform/web/Http.h"

#include <libxml/parser.h>
#include <libxml/xmlreader.h>

#include <cctype>
#include <limits>
#include <mutex>

namespace telsearch {
namespace {

std::string Lower(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127;
    // hence the detour over unsigned char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The host part of an address after its scheme ("host" of "http://host:8080/x").
std::string HostOf(const std::string& rest) {
    std::string host = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
    // An IPv6 host has colons of its own, so it is cut at its bracket: "[::1]:8080" gives "[::1]".
    if (!host.empty() && host[0] == '[') return host.substr(0, host.find(']') + 1);
    return host.substr(0, host.find(':'));
}

// Query pieces are encoded so that a name with "&" or "#" cannot change the request.
std::string Piece(const std::string& text, bool blanksAsPlus) {
    std::string out;
    std::string word;
    for (char c : text) {
        // The plus is added after the word is encoded, so that it reaches the service as a plus:
        // "Muster Hans" becomes "Muster+Hans".
        if (c == ' ' && blanksAsPlus) {
            out += web::urlEncode(word) + "+";
            word.clear();
        } else {
            word += c;
        }
    }
    return out + web::urlEncode(word);
}

xmlParserInputPtr RefuseEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

// The entity loader is a setting of libxml2 for the whole process, so this also holds for other
// XML read by the program. The once_flag keeps it to a single call, even with several threads.
void NoEntityLoader() {
    static std::once_flag once;
    std::call_once(once, [] { xmlSetExternalEntityLoader(RefuseEntity); });
}

// Runs of white space become one blank, written only when another character follows; so none is
// left at either end and a text of nothing but line breaks comes out empty.
std::string Normalised(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            blank = !out.empty();
        } else {
            if (blank) out += ' ';
            blank = false;
            out += c;
        }
    }
    return out;
}

// Frees the parser on every way out of ScanReply; a copy would free it twice.
struct Reader {
    xmlTextReaderPtr r;
    ~Reader() {
        if (r) xmlFreeTextReader(r);
    }
};

std::string Str(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : std::string(); }

}  // namespace

bool SafeBaseAddress(const std::string& base) {
    const std::string b = Lower(JoxStrings::Trim(base));
    if (b.rfind("https://", 0) == 0) return b.size() > 8;
    if (b.rfind("http://", 0) != 0) return false;
    const std::string host = HostOf(b.substr(7));
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::string RequestUrl(const std::string& base, const std::string& name, const std::string& place,
                       const std::string& key) {
    if (!SafeBaseAddress(base)) return {};
    const auto umlauts = [](const std::string& s) { return JoxStrings::ReplaceUmlauts(s); };
    // The 200 asked for here must match kMaxResults, beyond which ScanReply keeps no rows.
    return JoxStrings::Trim(base) + "/api/?was=" + Piece(umlauts(JoxStrings::Trim(name)), true) +
           "&wo=" + Piece(umlauts(JoxStrings::Trim(place)), false) + "&maxnum=200" + "&key=" +
           web::urlEncode(key);
}

// The positions count the blanks already put in: "+41441234567" becomes "0441234567", then blanks
// at 3, 7 and 10 give "044 123 45 67". The limit to the text's length keeps insert from throwing
// on a short number.
std::string FormatPhone(const std::string& number, const std::string& country) {
    std::string s = number;
    std::vector<std::size_t> at;
    if (country == "ch") {
        for (std::size_t p = s.find("+41"); p != std::string::npos; p = s.find("+41", p + 1)) s.replace(p, 3, "0");
        at = {3, 7, 10};
    } else if (country == "li") {
        at = {3, 7, 11};
    } else {
        return s;
    }
    for (std::size_t p : at) s.insert(std::min(p, s.size()), " ");
    return s;
}

Scan ScanReply(const std::string& xml, LogLine logLine, void* user) {
    NoEntityLoader();
    Scan scan;
    auto log = [&](const char* tag, const std::string& value) {
        if (logLine) logLine(tag, value, user);
    };
    Reader reader{xmlReaderForMemory(xml.data(), static_cast<int>(xml.size()), "reply.xml", nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING)};
    if (!reader.r) {
        scan.readable = false;
        return scan;
    }
    int state = 0;
    int current = 0;
    std::string street;
    std::string country;
    Row spare(kColumns);
    // Gives the cell of the current entry and first adds blank rows up to it, so an entry that
    // brought no text keeps its place. Past the limit, writes land in a spare row that is dropped.
    auto cell = [&](int col) -> std::string& {
        // An entry counts from 1; content before the first entry goes to row 1, as the grid has it.
        const std::size_t row = static_cast<std::size_t>(std::max(current, 1));
        // The service is asked for at most kMaxResults entries; more are not kept.
        if (row > static_cast<std::size_t>(kMaxResults)) return spare[static_cast<std::size_t>(col)];
        while (scan.rows.size() < row) scan.rows.emplace_back(kColumns);
        return scan.rows[row - 1][static_cast<std::size_t>(col)];
    };
    static const std::pair<const char*, int> kStates[] = {
        {"openSearch:totalResults", 1}, {"entry", 11}, {"tel:type", 12}, {"tel:name", 13},
        {"tel:firstname", 14}, {"tel:street", 15}, {"tel:streetno", 16}, {"tel:zip", 17},
        {"tel:city", 18}, {"tel:country", 19}, {"tel:phone", 20}, {"tel:category", 21}};
    int rc = 0;
    bool refused = false;
    while (!refused && (rc = xmlTextReaderRead(reader.r)) == 1) {
        const int type = xmlTextReaderNodeType(reader.r);
        if (type == XML_READER_TYPE_ELEMENT) {
            const std::string name = Str(xmlTextReaderConstName(reader.r));
            // An empty element has no text; taking its state would make the next element's text
            // land in the wrong column.
            if (xmlTextReaderIsEmptyElement(reader.r)) continue;
            log("START CurName", name);
            for (const auto& [element, s] : kStates) {
                if (name != element) continue;
                state = s;
                if (s == 11) ++current;
            }
        } else if (type == XML_READER_TYPE_END_ELEMENT) {
            log("ENDE CurName", Str(xmlTextReaderConstName(reader.r)));
        } else if (type == XML_READER_TYPE_TEXT || type == XML_READER_TYPE_CDATA) {
            const std::string content = Normalised(Str(xmlTextReaderConstValue(reader.r)));
            if (content.empty()) continue;
            log("CurContent", content);
            switch (state) {
                case 1: {
                    // A count beyond what an int holds is no count of this service: the reply is refused.
                    const double n = JoxStrings::ToNumber(content, false);
                    // Written as a negated comparison so that a NaN is refused as well. The break
                    // leaves just the switch; the flag ends the loop.
                    if (!(n <= static_cast<double>(std::numeric_limits<int>::max()))) {
                        refused = true;
                        break;
                    }
                    scan.total = n < 0 ? 0 : static_cast<int>(n);
                    state = 0;
                    break;
                }
                case 12: state = 0; break;
                case 13: cell(2) = content; state = 0; break;
                case 14: cell(1) = content; state = 0; break;
                // The street waits for its number, so the state stays: "Hauptstrasse" and then
                // "12" fill one cell with "Hauptstrasse 12".
                case 15: street = content; break;
                case 16:
                    cell(4) = street + " " + content;
                    street.clear();
                    state = 0;
                    break;
                case 17: cell(5) = content; state = 0; break;
                case 18: cell(6) = content; state = 0; break;
                // Kept for the phone number, whose grouping depends on a country read before it.
                case 19: country = content; state = 0; break;
                case 20: cell(7) = FormatPhone(content, country); state = 0; break;
                case 21: cell(3) = content; state = 0; break;
                default: break;
            }
        }
    }
    // The reader returns 0 at a proper end and -1 on an error. Rows gathered before the error are
    // dropped, so no half reply is shown.
    if (rc != 0 || refused) {
        scan.readable = false;
        scan.rows.clear();
        scan.total = -1;
    }
    return scan;
}

std::string ClipboardLine(const Row& row) {
    // A row shorter than expected counts as having empty cells at its end.
    auto c = [&](std::size_t i) { return i < row.size() ? row[i] : std::string(); };
    if (c(2).empty()) return {};
    // The place in this list is the format: 17 fields with 16 tabs between them, then 20 more.
    // Gaps and the fixed "F" and "M" must stay where they are.
    const std::string fields[] = {c(1), c(2), c(3), c(4), "", c(5), c(6), "", c(7),
                                  "",   c(8), "F",  c(10), "M", c(9), "", c(12)};
    std::string line;
    for (std::size_t i = 0; i < std::size(fields); ++i) line += (i ? "\t" : "") + fields[i];
    return line + std::string(20, '\t');
}

std::string Redact(const std::string& text, const std::string& secret) {
    if (secret.empty()) return text;
    std::string out = text;
    // The search goes on behind the mask, so a secret made of asterisks cannot make it loop
    // forever.
    for (std::size_t p = out.find(secret); p != std::string::npos; p = out.find(secret, p + 3))
        out.replace(p, secret.size(), "***");
    // The key as the request address carries it, encoded.
    const std::string encoded = web::urlEncode(secret);
    if (encoded != secret)
        for (std::size_t p = out.find(encoded); p != std::string::npos; p = out.find(encoded, p + 3))
            out.replace(p, encoded.size(), "***");
    return out;
}

Outcome Search(const std::string& url, const std::string& key, std::chrono::milliseconds timeout) {
    Outcome out;
    web::GetOptions options;
    options.timeout = timeout;
    // Connecting may not take longer than the whole request is allowed to.
    options.connectTimeout = std::min(timeout, options.connectTimeout);
    options.userAgent = "WebData";
    // Eight MiB at most, which also keeps the size within the int that ScanReply passes to the
    // parser.
    options.maxBody = std::size_t(8) << 20;
    const web::Response r = web::get(url, options);
    if (!r.ok) {
        out.kind = Outcome::Kind::Unreachable;
        out.status = -1;
        JoxLogfile::WriteLog("TelSearch", "Fehler", "-1");
        return out;
    }
    if (r.status != 200) {
        out.kind = Outcome::Kind::Status;
        out.status = r.status;
        JoxLogfile::WriteLog("TelSearch", "Fehler", std::to_string(r.status));
        return out;
    }
    // The log callback is a plain function pointer and cannot capture, so the key reaches it
    // through the user pointer. ctx has to live until ScanReply returns, which it does here.
    struct Ctx {
        const std::string* key;
    } ctx{&key};
    out.scan = ScanReply(
        r.body,
        [](const std::string& tag, const std::string& value, void* user) {
            JoxLogfile::WriteLog(tag, "", Redact(value, *static_cast<Ctx*>(user)->key));
        },
        &ctx);
    if (!out.scan.readable) out.kind = Outcome::Kind::Unreadable;
    return out;
}

}  // namespace telsearch
