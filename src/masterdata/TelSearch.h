#pragma once
// The telephone-directory search without a window: the request address, the reply scan into grid
// rows, the phone grouping and the clipboard line of a row. The key travels only in the request
// address; it is never logged (log lines pass through Redact).
#include <chrono>
#include <string>
#include <vector>

namespace telsearch {

// The service's own settings section (holds "aktiv") and its public address.
inline constexpr const char* kServiceSection = "TelSearch";
inline constexpr const char* kDefaultAddress = "https://tel.search.ch";
inline constexpr int kColumns = 14;
inline constexpr int kMaxResults = 200;

// The request address; "" when the base address would send the key in the clear (plain http to
// anything but this machine) or is no web address at all.
std::string RequestUrl(const std::string& base, const std::string& name, const std::string& place,
                       const std::string& key);
// True for an https address and for plain http to the loopback host.
bool SafeBaseAddress(const std::string& base);

// Swiss and Liechtenstein numbers grouped for reading; others as delivered.
std::string FormatPhone(const std::string& number, const std::string& country);

using Row = std::vector<std::string>;  // kColumns cells

struct Scan {
    bool readable = true;      // false: the reply is no well-formed XML; rows then stay empty
    int total = -1;            // the service's match count; -1 when the reply gives none
    std::vector<Row> rows;     // result k in rows[k - 1]
};
// Scans an Atom reply. No network and no entities; logLine (may be empty) gets each part.
using LogLine = void (*)(const std::string& tag, const std::string& value, void* user);
Scan ScanReply(const std::string& xml, LogLine logLine = nullptr, void* user = nullptr);

// The hand-over line of a grid row (17 fields, then twenty tabs); "" when the name cell is empty.
std::string ClipboardLine(const Row& row);

// One search: the request, then the scan of its reply. Each part of the reply goes to the program
// log with the key masked.
struct Outcome {
    enum class Kind { Ok, Unreachable, Status, Unreadable };
    Kind kind = Kind::Ok;
    long status = 0;  // the HTTP status of a Status outcome
    Scan scan;
};
Outcome Search(const std::string& url, const std::string& key, std::chrono::milliseconds timeout);

// The text with every occurrence of the secret replaced by asterisks.
std::string Redact(const std::string& text, const std::string& secret);

}  // namespace telsearch
