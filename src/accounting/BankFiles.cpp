#include "accounting/BankFiles.h"

#include "conditions/ConditionTables.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"

#include <libxml/parser.h>
#include <libxml/xmlreader.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

namespace bankfile {

namespace {

namespace fs = std::filesystem;

double toCentime(double v) { return std::isfinite(v) ? std::round(v * 100.0) / 100.0 : 0.0; }

// Whole file, or nullopt when it cannot be read or is too large.
std::optional<std::string> readAll(const fs::path& path, std::string& error) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        error = "cannot open " + path.string();
        return std::nullopt;
    }
    if (size > kMaxFileBytes) {
        error = "file too large: " + path.string();
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string();
        return std::nullopt;
    }
    // In one read: a camt file runs to megabytes.
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

// A document type or an entity declaration anywhere in the text. "!" is rare in bank messages, so
// the text is scanned for it rather than for every "<".
bool declaresTypeOrEntity(std::string_view xml) {
    for (std::size_t p = xml.find('!', 1); p != std::string_view::npos; p = xml.find('!', p + 1)) {
        if (xml[p - 1] != '<') continue;
        const std::string_view rest = xml.substr(p + 1);
        if (rest.starts_with("DOCTYPE") || rest.starts_with("ENTITY")) return true;
    }
    return false;
}

// --- XML --------------------------------------------------------------------------------------

xmlParserInputPtr refuseEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }
void quiet(void*, const char*, ...) {}

void initXml() {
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

// The text as the scanner reports it: trimmed, runs of white space made one blank.
std::string normalized(const char* text) {
    std::string out;
    bool blank = false;
    for (const char* p = text; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += static_cast<char>(c);
    }
    return out;
}

// camt amounts are xs:decimal, always with "."; the regional decimal sign plays no part.
double camtAmount(const std::string& text) {
    std::string t;
    for (char c : text)
        if (c != ' ' && c != '\'') t += c;
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::fixed);
    if (ec != std::errc() || end == t.data()) return 0;
    return toCentime(v);
}

struct Step {
    const char* name;
    int from;
    int to;
};
constexpr Step kStart[] = {{"Ntry", 0, 10},   {"ValDt", 10, 80},   {"NtryDtls", 10, 30}, {"TxDtls", 30, 60},
                           {"Amt", 60, 100},  {"Chrgs", 60, 140},  {"RmtInf", 60, 110},  {"Ref", 110, 170}};
constexpr Step kEnd[] = {{"Ntry", 10, 0},    {"NtryDtls", 30, 10}, {"TxDtls", 60, 30},   {"Amt", 100, 60},
                         {"RmtInf", 110, 60}, {"Ref", 170, 110},    {"ValDt", 80, 10},    {"Chrgs", 140, 60}};

template <std::size_t N>
void step(const Step (&table)[N], const char* name, int& level) {
    for (const Step& s : table)
        if (level == s.from && std::strcmp(name, s.name) == 0) {
            level = s.to;
            return;
        }
}

}  // namespace

std::string Field(std::string_view text, int position, int length) {
    if (length <= 0) return {};
    const std::size_t start = position < 1 ? 0 : static_cast<std::size_t>(position - 1);
    if (start >= text.size()) return {};
    return std::string(text.substr(start, static_cast<std::size_t>(length)));
}

// --- record files --------------------------------------------------------------------------------

std::vector<Payment> ParseRecordText(std::string_view text, const ReferenceLayout& layout) {
    constexpr std::size_t kLine = 511;
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            continue;
        }
        if (line.size() == kLine) {
            lines.push_back(line);
            line.clear();
        }
        line += c;
        open = true;
    }
    if (open) lines.push_back(line);

    std::vector<Payment> out;
    for (const std::string& l : lines) {
        if (Field(l, 1, 2) == "99") continue;  // total record
        Payment p;
        p.digits = Field(l, layout.position + 12, layout.length);
        p.amount = toCentime(JoxStrings::ToNumber(Field(l, 40, 10), false) * 0.01);
        const std::string d = Field(l, 72, 6);
        p.date = Field(d, 5, 2) + "." + Field(d, 3, 2) + ".20" + Field(d, 1, 2);
        p.charges = toCentime(JoxStrings::ToNumber(Field(l, 97, 4), false) * 0.01);
        out.push_back(std::move(p));
    }
    return out;
}

ReadResult ReadRecordFile(const std::string& path, const ReferenceLayout& layout) {
    ReadResult r;
    const auto text = readAll(os::toHostPath(path), r.error);
    if (!text) return r;
    r.payments = ParseRecordText(*text, layout);
    r.ok = true;
    return r;
}

// --- camt files ----------------------------------------------------------------------------------

ReadResult ParseCamtText(std::string_view xml, const ReferenceLayout& layout,
                         const std::function<void(const std::string&)>& log) {
    ReadResult r;
    if (xml.size() > kMaxFileBytes || xml.size() > static_cast<std::size_t>(INT32_MAX)) {
        r.error = "camt file too large";
        return r;
    }
    // Bank messages never carry a document type; refusing it up front keeps entity tricks out.
    if (declaresTypeOrEntity(xml)) {
        r.error = "camt file with a document type declaration";
        return r;
    }
    initXml();
    std::unique_ptr<xmlTextReader, ReaderFree> reader(
        xmlReaderForMemory(xml.data(), static_cast<int>(xml.size()), "camt.xml", nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!reader) {
        r.error = "camt file not readable";
        return r;
    }
    int level = 0;
    std::string date;
    // Bookings of one notification share a few dates: each is converted once.
    std::map<std::string, std::string> dates;
    const bool trace = JoxLogfile::Logging();
    double amount = 0;
    int status = 0;
    while ((status = xmlTextReaderRead(reader.get())) == 1) {
        const int type = xmlTextReaderNodeType(reader.get());
        const char* name = reinterpret_cast<const char*>(xmlTextReaderConstName(reader.get()));
        if (type == XML_READER_TYPE_DOCUMENT_TYPE || type == XML_READER_TYPE_ENTITY_REFERENCE ||
            type == XML_READER_TYPE_ENTITY) {
            r.error = "camt file with entities";
            r.payments.clear();
            return r;
        }
        if (type == XML_READER_TYPE_ELEMENT) {
            if (xmlTextReaderIsEmptyElement(reader.get())) continue;
            if (!name) continue;
            if (log) log(name);
            step(kStart, name, level);
        } else if (type == XML_READER_TYPE_END_ELEMENT) {
            if (name) step(kEnd, name, level);
        } else if (type == XML_READER_TYPE_TEXT) {
            const char* value = reinterpret_cast<const char*>(xmlTextReaderConstValue(reader.get()));
            const std::string text = normalized(value ? value : "");
            if (text.empty()) continue;
            if (level == 80) {
                std::string t = text;
                std::replace(t.begin(), t.end(), '-', '.');
                auto [it, neu] = dates.try_emplace(t);
                if (neu)
                    it->second = JoxDatum::ConvertDate(t, 0);
                else if (trace)
                    JoxLogfile::WriteLog("Datum heute", t, "");  // the trace of the conversion, as if it ran
                date = it->second;
            } else if (level == 100) {
                amount = camtAmount(text);
            } else if (level == 170) {
                Payment p;
                p.reference = text;
                p.digits = Field(text, layout.position, layout.length);
                p.date = date;
                p.amount = amount;
                p.camt = true;
                r.payments.push_back(std::move(p));
            }
        }
    }
    if (status != 0) {
        r.error = "camt file is not well-formed XML";
        r.payments.clear();
        return r;
    }
    r.ok = true;
    return r;
}

ReadResult ReadCamtFile(const std::string& path, const ReferenceLayout& layout,
                        const std::function<void(const std::string&)>& log) {
    ReadResult r;
    const auto text = readAll(os::toHostPath(path), r.error);
    if (!text) return r;
    return ParseCamtText(*text, layout, log);
}

// --- zip files -----------------------------------------------------------------------------------

ReadResult ReadZipFile(const std::string& archivePath, const std::string& folder, const ReferenceLayout& layout,
                       const std::function<void(const std::string&)>& log) {
    ReadResult r;
    const fs::path target = os::toHostPath(folder);
    const fs::path archive = os::toHostPath(JoxStrings::NormalizePath(archivePath));
    std::error_code ec;
    JoxFiles().DeleteTree(folder);
    fs::create_directories(target, ec);

    std::vector<ziparc::Entry> entries;
    if (ziparc::Result listed = ziparc::listArchive(archive, entries); !listed) {
        r.error = "zip archive not readable: " + listed.error;
        return r;
    }
    std::uint64_t total = 0;
    for (const ziparc::Entry& e : entries) {
        total += e.size;
        if (!ziparc::isSafeEntryName(e.name)) {
            r.error = "zip entry outside the folder: " + e.name;
            return r;
        }
        if (e.size > kMaxFileBytes || total > 4 * std::uint64_t(kMaxFileBytes)) {
            r.error = "zip entry too large: " + e.name;
            return r;
        }
    }
    if (ziparc::Result unpacked = ziparc::extractAll(archive, target); !unpacked) {
        r.error = "zip archive not unpacked: " + unpacked.error;
        return r;
    }
    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(target, ec))
        if (item.is_regular_file(ec) && !item.is_symlink(ec)) files.push_back(item.path());
    std::sort(files.begin(), files.end());
    // A foreign file beside the camt files is skipped and named; the camt files are read.
    bool anyRead = files.empty();
    for (const fs::path& f : files) {
        ReadResult one = ReadCamtFile(os::toWindowsPath(f), layout, log);
        if (!one.ok) {
            r.skipped.push_back(f.filename().string());
            if (!r.error.empty()) r.error += "; ";
            r.error += f.filename().string() + ": " + one.error;
            continue;
        }
        anyRead = true;
        for (Payment& p : one.payments) r.payments.push_back(std::move(p));
    }
    r.ok = anyRead;
    return r;
}

FileKind KindOfPath(const std::string& path) {
    JoxFiles f;
    f.SetPath(path);
    const std::string ext = f.Extension();
    if (ext == ".zip") return FileKind::Zip;
    if (ext == ".xml") return FileKind::Camt;
    return FileKind::Record;
}

InvoiceNumbers FormatInvoiceNumber(const std::string& digits, const InvoiceNumberPattern& pattern) {
    const double v = JoxStrings::ToNumber(digits, false);
    const int width = std::clamp(pattern.width, 0, 19);
    InvoiceNumbers n;
    n.formatted = conditiontables::FormatNumber(width > 0 ? std::string(static_cast<std::size_t>(width), '0').c_str() : "", v);
    for (char sep : {'.', '-'}) {
        const std::size_t at = pattern.lastNumber.find(sep);
        if (at != std::string::npos && at < n.formatted.size()) n.formatted[at] = sep;
    }
    if (v != 0) n.plain = conditiontables::FormatNumber("##########", v);
    return n;
}

}  // namespace bankfile
