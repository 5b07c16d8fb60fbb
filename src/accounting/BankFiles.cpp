/*
 * Turns bank credit files into payments, with a refusal for each entry whose amount, date, charges
 * or length cannot be right. Record files are cut by fixed columns, camt files are walked by an
 * XML reader with a small state machine, and a zip archive is unpacked into a folder whose files
 * go through the camt path one by one. The path-taking readers load the whole file first and hand
 * the text to the parsers, which need no disk. A bad entry leaves the rest standing, while broken
 * XML discards the whole camt file.
 */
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
#include <chrono>
#include <cstdio>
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

// Whole file, or nullopt when it cannot be read or is too large.
std::optional<std::string> readAll(const fs::path& path, std::string& error) {
    // The error_code form makes a missing file a message in error instead of an exception.
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        error = "cannot open " + path.string();
        return std::nullopt;
    }
    // Checked before the buffer is made, so an oversized file costs no memory.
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
    // Cut to what was really read: if the file shrank after its size was taken, no zero bytes
    // trail the text.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

// A document type or an entity declaration anywhere in the text. "!" is rare in bank messages, so
// the text is scanned for it rather than for every "<".
bool declaresTypeOrEntity(std::string_view xml) {
    // Starting at 1 keeps xml[p - 1] inside the text; a "!" at the very front has no "<" before it
    // anyway. Comments ("<!--") pass.
    for (std::size_t p = xml.find('!', 1); p != std::string_view::npos; p = xml.find('!', p + 1)) {
        if (xml[p - 1] != '<') continue;
        const std::string_view rest = xml.substr(p + 1);
        if (rest.starts_with("DOCTYPE") || rest.starts_with("ENTITY")) return true;
    }
    return false;
}

// --- XML --------------------------------------------------------------------------------------

xmlParserInputPtr refuseEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }
// Swallows libxml2's messages; failures are reported through ReadResult::error instead.
void quiet(void*, const char*, ...) {}

// Must run before a reader is created. The entity loader and the error handler are global libxml2
// settings, so they are set once, and a second thread waits until that is done.
void initXml() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(refuseEntity);
        xmlSetGenericErrorFunc(nullptr, quiet);
    });
}

// Lets unique_ptr free the reader on every return path of ParseCamtText.
struct ReaderFree {
    void operator()(xmlTextReader* r) const { xmlFreeTextReader(r); }
};

// The text as the scanner reports it: trimmed, runs of white space made one blank.
std::string normalized(const char* text) {
    // A blank is only remembered here and written before the next visible character, so leading
    // and trailing ones vanish: "  a \n b " gives "a b".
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

// True for an empty text as well; callers that need digits to be there check the length
// themselves.
bool allDigits(std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects digits only and does not check for overflow: callers test with allDigits first and pass
// ten digits at most. An empty text gives 0.
long long valueOf(std::string_view digits) {
    long long v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    return v;
}

// Cuts control characters as well as blanks. The unsigned cast keeps bytes above 127, such as
// umlauts in a one-byte code page, from counting as negative. The result points into the caller's
// text, which must outlive it.
std::string_view trimmed(std::string_view t) {
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
    return t;
}

// A camt value date: "yyyy-mm-dd", then nothing, a time ("T...") or a time zone.
std::optional<std::string> camtDate(std::string_view t) {
    // The length test comes first because the indexing and the substr calls below rely on ten
    // characters.
    if (t.size() < 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
    const std::string_view y = t.substr(0, 4), m = t.substr(5, 2), d = t.substr(8, 2), rest = t.substr(10);
    if (!allDigits(y) || !allDigits(m) || !allDigits(d)) return std::nullopt;
    // Only the first character after the date is looked at: "2024-03-05T10:00" passes,
    // "2024-03-051" does not.
    if (!rest.empty() && rest[0] != 'T' && rest[0] != 'Z' && rest[0] != '+' && rest[0] != '-') return std::nullopt;
    return RealDate(static_cast<int>(valueOf(y)), static_cast<int>(valueOf(m)), static_cast<int>(valueOf(d)));
}

// One move of the camt state machine: at level from, the element called name leads to level to.
struct Step {
    const char* name;
    int from;
    int to;
};
// The level stands for the place in the message. Ntry, NtryDtls, TxDtls, RmtInf, Ref runs 0, 10,
// 30, 60, 110, 170. An Amt directly under Ntry (level 10) or inside Chrgs (level 140) finds no
// row, so neither is taken for the transaction's amount.
constexpr Step kStart[] = {{"Ntry", 0, 10},   {"ValDt", 10, 80},   {"NtryDtls", 10, 30}, {"TxDtls", 30, 60},
                           {"Amt", 60, 100},  {"Chrgs", 60, 140},  {"RmtInf", 60, 110},  {"Ref", 110, 170}};
// The moves of kStart backwards. A row added there needs its counterpart here, or the level stays
// deep and later entries are missed.
constexpr Step kEnd[] = {{"Ntry", 10, 0},    {"NtryDtls", 30, 10}, {"TxDtls", 60, 30},   {"Amt", 100, 60},
                         {"RmtInf", 110, 60}, {"Ref", 170, 110},    {"ValDt", 80, 10},    {"Chrgs", 140, 60}};

// An element without a row for the current level changes nothing, so wrappers that the tables
// don't list are passed through.
template <std::size_t N>
void step(const Step (&table)[N], const char* name, int& level) {
    for (const Step& s : table)
        if (level == s.from && std::strcmp(name, s.name) == 0) {
            level = s.to;
            return;
        }
}

}  // namespace

// Reads digits with at most one point and an optional leading plus, and computes in whole
// centimes: "+0012.5" becomes 1250, then 12.5. A minus, an exponent or a grouping mark gives
// nothing.
std::optional<double> PlainAmount(std::string_view t) {
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    const std::size_t dot = t.find('.');
    std::string_view whole = t.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : t.substr(dot + 1);
    // One side of the point may be missing (".5", "5."), but not both.
    if ((whole.empty() && fraction.empty()) || !allDigits(whole) || !allDigits(fraction)) return std::nullopt;
    while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
    // Counted after the leading zeros are gone. Twelve digits and two decimals make at most 14
    // digits, which both long long and double hold exactly.
    if (whole.size() > 12) return std::nullopt;
    // Not a whole centime: no payment can be booked with it.
    if (fraction.size() > 2 && fraction.find_first_not_of('0', 2) != std::string_view::npos) return std::nullopt;
    long long centimes = 0;
    for (char c : whole) centimes = centimes * 10 + (c - '0');
    // A missing decimal counts as 0. Decimals past the second are zeros by now, so "12.500" loses
    // nothing.
    for (std::size_t i = 0; i < 2; ++i) centimes = centimes * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    return static_cast<double>(centimes) / 100.0;
}

// Gives "dd.mm.yyyy" for a day that exists: 29.02.2024 passes, 29.02.2023 does not, as ok() knows
// month lengths and leap years.
std::optional<std::string> RealDate(int year, int month, int day) {
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    if (year < 1900 || year > 9999 || month < 1 || day < 1 || !ymd.ok()) return std::nullopt;
    // Ten characters and the closing zero; the year limits above keep it at four digits.
    char text[11];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", day, month, year);
    return std::string(text);
}

// Cuts a column field; position counts from 1, so Field("abcdef", 3, 2) gives "cd". A text that
// ends early gives a shorter or empty field, hence the size checks in the callers.
std::string Field(std::string_view text, int position, int length) {
    if (length <= 0) return {};
    const std::size_t start = position < 1 ? 0 : static_cast<std::size_t>(position - 1);
    if (start >= text.size()) return {};
    return std::string(text.substr(start, static_cast<std::size_t>(length)));
}

// --- record files --------------------------------------------------------------------------------

ReadResult ParseRecordText(std::string_view text, const ReferenceLayout& layout) {
    ReadResult r;
    // Bad lines become refusals and do not fail the file, so even an empty text is a good result
    // without payments.
    r.ok = true;
    int lineNo = 0;
    for (std::size_t from = 0; from < text.size();) {
        // A line ends at LF, at CR LF or at a CR alone (files of older bank systems).
        std::size_t end = text.find_first_of("\r\n", from);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view l = text.substr(from, end - from);
        // CR LF is stepped over as one end; taken as two, it would add an empty line and shift the
        // line numbers in the refusals. At the end of the text this moves past size and ends the
        // loop.
        from = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        ++lineNo;
        // A record runs to 100 or 128 characters, blanks may follow; a line holding more is no
        // record: read as one it would lose the records after the first, cut into pieces it would
        // give payments that nobody made.
        if (l.size() > kMaxRecordLine) {
            r.refused.push_back({Refusal::Field::Length, std::to_string(l.size()), Field(l, 13, 27), lineNo});
            continue;
        }
        // last is an index from 0, so the record's length is last + 1, and blanks or tabs behind
        // it don't count.
        if (const std::size_t last = l.find_last_not_of(" \t"); last != std::string_view::npos && last >= kMaxRecord) {
            r.refused.push_back({Refusal::Field::Length, std::to_string(last + 1), Field(l, 13, 27), lineNo});
            continue;
        }
        // Comes after the length tests, so an overlong line is refused even if it starts with 99.
        if (Field(l, 1, 2) == "99") continue;  // total record
        if (trimmed(l).empty()) continue;       // no entry at all
        Payment p;
        // The layout counts inside the reference, which starts at column 13: position 17 is column
        // 29 of the line.
        p.digits = Field(l, layout.position + 12, layout.length);
        const auto refuse = [&](Refusal::Field field, std::string_view text) {
            r.refused.push_back({field, std::string(text), Field(l, 13, 27), lineNo});
        };
        // Ten digits in Rappen: a sign, a letter or a line cut short is no amount.
        const std::string amount = Field(l, 40, 10);
        // "0000012345" is 123.45. The size test catches a line that ends inside the field, since
        // allDigits alone would accept the shorter number.
        if (amount.size() != 10 || !allDigits(amount) || valueOf(amount) == 0) {
            refuse(Refusal::Field::Amount, amount);
            continue;
        }
        p.amount = static_cast<double>(valueOf(amount)) / 100.0;
        const std::string d = Field(l, 72, 6);
        const std::string_view yymmdd(d);
        // "240305" gives 05.03.2024; two-digit years are all taken as 20yy. The size test guards
        // the substr calls.
        const std::optional<std::string> date =
            d.size() == 6 && allDigits(d)
                ? RealDate(2000 + static_cast<int>(valueOf(yymmdd.substr(0, 2))), static_cast<int>(valueOf(yymmdd.substr(2, 2))),
                           static_cast<int>(valueOf(yymmdd.substr(4, 2))))
                : std::nullopt;
        if (!date) {
            refuse(Refusal::Field::Date, d);
            continue;
        }
        p.date = *date;
        // Charges may be missing (a shorter record); present, they are digits.
        const std::string chargesField = Field(l, 97, 4);
        const std::string_view charges = trimmed(chargesField);
        // Blank or missing charges pass as no digits and become 0.00 below.
        if (!allDigits(charges)) {
            refuse(Refusal::Field::Charges, std::string(charges));
            continue;
        }
        p.charges = static_cast<double>(valueOf(charges)) / 100.0;
        // Reached only when every field held, so a line gives either one payment or one refusal.
        r.payments.push_back(std::move(p));
    }
    return r;
}

ReadResult ReadRecordFile(const std::string& path, const ReferenceLayout& layout) {
    ReadResult r;
    const auto text = readAll(os::toHostPath(path), r.error);
    // readAll has already put the reason into r.error.
    if (!text) return r;
    return ParseRecordText(*text, layout);
}

// --- camt files ----------------------------------------------------------------------------------

ReadResult ParseCamtText(std::string_view xml, const ReferenceLayout& layout,
                         const std::function<void(const std::string&)>& log) {
    ReadResult r;
    // The second limit protects the cast to int that xmlReaderForMemory needs for the length.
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
    // "camt.xml" is just a name for the document, no file of that name is opened. NONET forbids
    // network access.
    std::unique_ptr<xmlTextReader, ReaderFree> reader(
        xmlReaderForMemory(xml.data(), static_cast<int>(xml.size()), "camt.xml", nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!reader) {
        r.error = "camt file not readable";
        return r;
    }
    int level = 0;
    // The texts of the amount and of the value date as read, and what they gave: they carry over to
    // later transactions, a bad one as well.
    std::string amountText, dateText;
    std::optional<double> amount;
    std::optional<std::string> date;
    // Bookings of one notification share a few dates: each is converted once.
    std::map<std::string, std::optional<std::string>> dates;
    // Asked once for the whole file, not for each booking.
    const bool trace = JoxLogfile::Logging();
    int status = 0;
    // Read gives 1 for a node, 0 at the proper end and a negative value on an error; the last two
    // are told apart after the loop.
    while ((status = xmlTextReaderRead(reader.get())) == 1) {
        const int type = xmlTextReaderNodeType(reader.get());
        const char* name = reinterpret_cast<const char*>(xmlTextReaderConstName(reader.get()));
        // The parser's own view, in addition to the text scan above. Payments already collected
        // are dropped so that the caller gets no partial file.
        if (type == XML_READER_TYPE_DOCUMENT_TYPE || type == XML_READER_TYPE_ENTITY_REFERENCE ||
            type == XML_READER_TYPE_ENTITY) {
            r.error = "camt file with entities";
            r.payments.clear();
            r.refused.clear();
            return r;
        }
        if (type == XML_READER_TYPE_ELEMENT) {
            // An empty element such as <Amt/> reports no end, so stepping into it would leave the
            // level stuck there.
            if (xmlTextReaderIsEmptyElement(reader.get())) continue;
            if (!name) continue;
            if (log) log(name);
            // Compared below so that the texts are cleared on entering Amt or ValDt, not again at
            // an unknown element nested inside.
            const int before = level;
            step(kStart, name, level);
            // A comment inside splits the text: the element's texts are read as one.
            if (level == 100 && before != 100) amountText.clear();
            if (level == 80 && before != 80) dateText.clear();
        } else if (type == XML_READER_TYPE_END_ELEMENT) {
            if (name) step(kEnd, name, level);
        } else if (type == XML_READER_TYPE_TEXT) {
            const char* value = reinterpret_cast<const char*>(xmlTextReaderConstValue(reader.get()));
            const std::string text = normalized(value ? value : "");
            if (text.empty()) continue;
            if (level == 80) {
                // If the date comes in pieces, "2024-03" gives no date yet; the full text after
                // the next piece does.
                dateText += text;
                std::string dotted = dateText.substr(0, 10);
                std::replace(dotted.begin(), dotted.end(), '-', '.');
                // A text that gives no date is kept too, as an empty entry, and is not tried
                // again.
                auto [it, neu] = dates.try_emplace(dateText);
                if (neu) {
                    // camtDate only decides whether the text is a real date; the stored form comes
                    // from ConvertDate, fed "2024.03.05".
                    if (camtDate(dateText)) it->second = JoxDatum::ConvertDate(dotted, 0);
                } else if (trace && it->second) {
                    JoxLogfile::WriteLog("Datum heute", dotted, "");  // the trace of the conversion, as if it ran
                }
                date = it->second;
            } else if (level == 100) {
                amountText += text;
                amount = PlainAmount(amountText);
            } else if (level == 170) {
                // A payment of 0.00 pays no invoice: booked, it would mark one paid.
                if (!amount || *amount == 0 || !date) {
                    const bool byAmount = !amount || *amount == 0;
                    // The last value is the line, 0 here because camt entries are not counted by
                    // lines.
                    r.refused.push_back({byAmount ? Refusal::Field::Amount : Refusal::Field::Date,
                                         byAmount ? amountText : dateText, text, 0});
                    continue;
                }
                Payment p;
                p.reference = text;
                // Here the text is the reference itself, so the layout applies without the 12
                // columns added for record lines.
                p.digits = Field(text, layout.position, layout.length);
                p.date = *date;
                p.amount = *amount;
                p.camt = true;
                r.payments.push_back(std::move(p));
            }
        }
    }
    // Broken XML may show only after many good bookings. They are discarded, since a file cut
    // short must not be booked in part.
    if (status != 0) {
        r.error = "camt file is not well-formed XML";
        r.payments.clear();
        r.refused.clear();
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
    // Empties the folder first, or files left from an earlier archive would be read as payments
    // again. Whatever else the folder holds is lost, so it must be one kept for unpacking.
    JoxFiles().DeleteTree(folder);
    fs::create_directories(target, ec);

    std::vector<ziparc::Entry> entries;
    if (ziparc::Result listed = ziparc::listArchive(archive, entries); !listed) {
        r.error = "zip archive not readable: " + listed.error;
        return r;
    }
    // All entries are checked before the first is written, so a refused archive leaves nothing
    // unpacked.
    std::uint64_t total = 0;
    for (const ziparc::Entry& e : entries) {
        total += e.size;
        if (!ziparc::isSafeEntryName(e.name)) {
            r.error = "zip entry outside the folder: " + e.name;
            return r;
        }
        // Limits each file and the sum of all; the 64-bit factor keeps the product from
        // overflowing.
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
    // Files in subfolders are not read. Links need their own test because is_regular_file follows
    // them.
    for (const auto& item : fs::directory_iterator(target, ec))
        if (item.is_regular_file(ec) && !item.is_symlink(ec)) files.push_back(item.path());
    // The order of a directory listing is unspecified; sorting gives the payments the same order
    // on every run.
    std::sort(files.begin(), files.end());
    // A foreign file beside the camt files is skipped and named; the camt files are read.
    bool anyRead = files.empty();
    for (const fs::path& f : files) {
        ReadResult one = ReadCamtFile(os::toWindowsPath(f), layout, log);
        if (!one.ok) {
            r.skipped.push_back(f.filename().string());
            // error is filled for skipped files even when the archive as a whole succeeds, so
            // callers must go by ok.
            if (!r.error.empty()) r.error += "; ";
            r.error += f.filename().string() + ": " + one.error;
            continue;
        }
        anyRead = true;
        for (Payment& p : one.payments) r.payments.push_back(std::move(p));
        for (Refusal& x : one.refused) r.refused.push_back(std::move(x));
    }
    // One readable file is enough, and so is an archive without files; it fails only if every file
    // was skipped.
    r.ok = anyRead;
    return r;
}

// Goes by the extension alone, without opening the file; whatever is neither .zip nor .xml counts
// as a record file.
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
    // Bounds the mask's length, whatever width the pattern carries; 0 means an empty mask.
    const int width = std::clamp(pattern.width, 0, 19);
    InvoiceNumbers n;
    n.formatted = conditiontables::FormatNumber(width > 0 ? std::string(static_cast<std::size_t>(width), '0').c_str() : "", v);
    // Each separator overwrites the character at the place where it first stands in lastNumber;
    // nothing is inserted, so the length stays. With "1.2-3", "0000123" becomes "0.0-123".
    for (char sep : {'.', '-'}) {
        const std::size_t at = pattern.lastNumber.find(sep);
        if (at != std::string::npos && at < n.formatted.size()) n.formatted[at] = sep;
    }
    // A number of 0 leaves plain as it was created.
    if (v != 0) n.plain = conditiontables::FormatNumber("##########", v);
    return n;
}

}  // namespace bankfile
