#pragma once
// Readers of the bank credit files: ESR/V11 record files, ISO 20022 camt XML and zip archives of
// camt files. They turn a file into payments and nothing else; the matching with the document
// index lives in BankMatching.h.
//
// Credit files come from outside: a reader takes a whole file or nothing. A broken or hostile file
// (XML with a DOCTYPE or entities, an archive with unsafe names or oversized entries, a file too
// large) gives an error text and no payments. XML is never allowed to reach the network or local
// files.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bankfile {

struct Payment {
    std::string digits;     // the invoice digits cut out of the reference
    double amount = 0;      // to the centime
    std::string date;       // "dd.mm.yyyy" (record files: DD.MM.20YY as written)
    double charges = 0;
    std::string reference;  // camt only: the full "Ref" text
    bool camt = false;
};

// Where the invoice number sits in a reference (settings "EZ" FakNrPos / FakNrLen, 1-based).
struct ReferenceLayout {
    int position = 0;
    int length = 0;
};

// An entry that is not taken: its amount is not a plain decimal within range or is 0.00 (a payment
// of nothing pays no invoice), or its date is not a real date (or, in a record file, its charges are
// not digits, or its line is more than one record). It is named to the user, never listed.
struct Refusal {
    enum class Field { Amount, Date, Charges, Length };
    Field field = Field::Amount;
    std::string text;       // the field as the file has it; empty when the entry has none; Length: the count
    std::string reference;  // camt: the "Ref" text; record files: positions 13 to 39
    int line = 0;           // record files: the line, from 1; camt: 0
};

struct ReadResult {
    bool ok = false;
    std::string error;  // English, for the log
    std::vector<Payment> payments;
    std::vector<Refusal> refused;
    std::vector<std::string> skipped;  // zip only: files that were no readable camt file
};

// The largest amount taken: twelve whole digits.
inline constexpr double kMaxAmount = 999999999999.99;
// A plain decimal ("125.50", "+7", "0.5", "125.50000"; digits beyond the second decimal only zeros) up
// to kMaxAmount, to the centime; nothing for any other text (a sign "-", an exponent, "NaN", grouping).
std::optional<double> PlainAmount(std::string_view text);
// A real date from 1900 on, written "dd.mm.yyyy".
std::optional<std::string> RealDate(int year, int month, int day);

// Larger credit files are refused.
inline constexpr std::size_t kMaxFileBytes = 64u * 1024u * 1024u;

// Characters from a 1-based position, cut at the end of the text (a position below 1 counts as 1).
std::string Field(std::string_view text, int position, int length);

// One payment per line but the total records ("99") and blank lines; a line ends at LF, CR LF or a
// CR alone, and its end is not part of it. A line of more than 511 characters, or one holding
// anything but blanks after its 128th, is no record: refused whole with its length (up to its last
// character not a blank), never cut into several. The amount is the ten digits of positions 40 to
// 49, not all zeros, the date a real YYMMDD; a line without them is refused.
inline constexpr std::size_t kMaxRecord = 128;
inline constexpr std::size_t kMaxRecordLine = 511;
ReadResult ParseRecordText(std::string_view text, const ReferenceLayout& layout);
// ok false when the file cannot be read.
ReadResult ReadRecordFile(const std::string& path, const ReferenceLayout& layout);

// The camt scan: the entry / details / transaction / remittance levels, one payment per "Ref".
// The amount and value date carry over from earlier transactions when one has none; a "Ref" whose
// amount is no plain decimal or whose value date ("yyyy-mm-dd") is no real date, or that has none
// yet, is refused. ok false for
// XML that is not well formed, has a DOCTYPE or an entity reference; then no payments.
// Every start tag's name goes to the log when log is set.
ReadResult ParseCamtText(std::string_view xml, const ReferenceLayout& layout,
                         const std::function<void(const std::string& name)>& log = {});
ReadResult ReadCamtFile(const std::string& path, const ReferenceLayout& layout,
                        const std::function<void(const std::string& name)>& log = {});

// Empties the folder (host path), unpacks the archive into it and reads every file directly in it
// as a camt file, in name order. The archive is refused whole when an entry name leaves the folder
// or the entries are too large.
ReadResult ReadZipFile(const std::string& archivePath, const std::string& folder, const ReferenceLayout& layout,
                       const std::function<void(const std::string& name)>& log = {});

// Which reader a path takes, by the exact extension.
enum class FileKind { Record, Camt, Zip };
FileKind KindOfPath(const std::string& path);

// Invoice number pattern: FakStellen zeros (capped at 19) and the separators of the last
// invoice number given out (only the places of its first "." and first "-" count).
struct InvoiceNumberPattern {
    int width = 0;
    std::string lastNumber;
};
struct InvoiceNumbers {
    std::string formatted;  // with leading zeros and the separators
    std::string plain;      // no leading zeros or separators; empty for 0
};
InvoiceNumbers FormatInvoiceNumber(const std::string& digits, const InvoiceNumberPattern& pattern);

}  // namespace bankfile
