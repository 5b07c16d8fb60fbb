// .xls: the BIFF8 (and BIFF5) workbook stream inside a compound document. Every length read from
// the file is checked against what is there; sector chains are followed at most once per sector;
// the cells kept are capped, so a hostile file ends in an error, never in a crash or a huge allocation.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

#include "platform/excel/Workbook.h"

namespace excel {

namespace {

// 64 MiB, checked before a file is loaded and again before its bytes are parsed.
constexpr std::uint64_t kMaxFileBytes = 64u << 20;
// What the kept cells may take: cell slots (including the empty ones before a cell) and text bytes.
constexpr std::size_t kMaxCellBytes = 128u << 20;
// Sheets listed beyond this number are dropped without an error.
constexpr std::size_t kMaxSheets = 4096;
// Both limits are exclusive. A 16-bit row number fits anyway, but a 16-bit column can reach 65535,
// so cells past column 255 have to be left out.
constexpr std::uint32_t kMaxRowsBiff8 = 65536, kMaxColsBiff8 = 256;

// Under the file size cap both marks are larger than any real sector number, so a plain range
// check rejects them wherever a real sector is needed.
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE, kFreeSect = 0xFFFFFFFF;

// Bytes are joined one at a time because records may start at odd offsets; a cast pointer would
// need alignment and a little-endian machine.
std::uint16_t u16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t u32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
// The bit pattern is copied with memcpy, as reading it through a cast pointer would break the
// aliasing rules.
double f64(const unsigned char* p) {
    std::uint64_t bits = std::uint64_t(u32(p)) | (std::uint64_t(u32(p + 4)) << 32);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// Carries the reason of a failure from the parsing classes up to readXlsData, which passes kind
// and detail on to its caller.
struct Failure {
    ReadFailure kind;
    std::string detail;
};

// Writes one code point as one to four bytes; U+20AC becomes E2 82 AC. Surrogates are not checked
// here, so Utf16Sink has to replace lone ones first.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// UTF-16 code units to UTF-8; a lone surrogate becomes U+FFFD.
class Utf16Sink {
public:
    explicit Utf16Sink(std::string& out) : out_(out) {}
    void put(std::uint16_t u) {
        // A high surrogate is held back until the next unit arrives. D83D followed by DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = U+1F600. Before any other unit the held one becomes
        // U+FFFD, and the new unit is then handled on its own.
        if (high_) {
            if (u >= 0xDC00 && u <= 0xDFFF) {
                appendUtf8(out_, 0x10000 + ((std::uint32_t(high_) - 0xD800) << 10) + (u - 0xDC00));
                high_ = 0;
                return;
            }
            appendUtf8(out_, 0xFFFD);
            high_ = 0;
        }
        if (u >= 0xD800 && u <= 0xDBFF) high_ = u;
        else if (u >= 0xDC00 && u <= 0xDFFF) appendUtf8(out_, 0xFFFD);
        else appendUtf8(out_, u);
    }
    // A high surrogate at the very end is noticed only here, so the text is complete only once the
    // sink has gone out of scope.
    ~Utf16Sink() {
        if (high_) appendUtf8(out_, 0xFFFD);
    }

private:
    std::string& out_;
    // 0 means that nothing is held; no surrogate has that value.
    std::uint16_t high_ = 0;
};

// Windows-1252, the code page of nearly every BIFF5 file written in Switzerland.
std::uint16_t cp1252(unsigned char c) {
    static const std::uint16_t high[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                           0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    // Only 0x80 to 0x9F differ from Latin-1, so every other byte already is its code point.
    return (c >= 0x80 && c < 0xA0) ? high[c - 0x80] : c;
}

// ---- compound document ------------------------------------------------------------------------------

class CompoundFile {
public:
    // Keeps only a view, so the bytes must outlive this object; the string that stream returns is
    // a copy.
    explicit CompoundFile(std::string_view bytes) : bytes_(bytes) {}

    // The named stream's bytes (case-insensitive name); nullopt with a failure when broken or absent.
    std::optional<std::string> stream(const std::vector<std::u16string>& names, Failure& fail) {
        // The order is fixed: the header gives the sector size and the place of the FAT, the FAT
        // is needed to follow the directory's chain, and the directory names the streams. FAT and
        // entries are appended to members, so an object is meant for one call.
        if (!readHeader(fail) || !readFat(fail) || !readDirectory(fail)) return std::nullopt;
        // Names are tried in the caller's order: with {"Workbook", "Book"} a file holding both
        // yields "Workbook", wherever the two stand in the directory.
        for (const auto& wanted : names) {
            for (const Entry& e : entries_) {
                if (e.type != 2 || !sameName(e.name, wanted)) continue;
                return readStream(e, fail);
            }
        }
        fail = {ReadFailure::NotWorkbook, "the compound document holds no workbook stream"};
        return std::nullopt;
    }

private:
    // Type 2 is a stream and type 5 the root. start is a sector number in the FAT or, for a small
    // stream, in the mini FAT; readStream decides which by the size.
    struct Entry {
        std::u16string name;
        int type = 0;
        std::uint32_t start = 0;
        std::uint64_t size = 0;
    };

    static bool sameName(const std::u16string& a, const std::u16string& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            auto lo = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c; };
            if (lo(a[i]) != lo(b[i])) return false;
        }
        return true;
    }

    bool broken(Failure& fail, const char* what) {
        fail = {ReadFailure::Broken, what};
        return false;
    }

    bool readHeader(Failure& fail) {
        static const unsigned char sig[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
        // 512 bytes cover all header fields read here and the 109 FAT sector numbers that readFat
        // takes, which end at 76 + 4 * 109 = 512.
        if (bytes_.size() < 512 || std::memcmp(bytes_.data(), sig, 8) != 0) {
            fail = {ReadFailure::NotWorkbook, "not a compound document"};
            return false;
        }
        const auto* h = reinterpret_cast<const unsigned char*>(bytes_.data());
        const unsigned shift = u16(h + 30), miniShift = u16(h + 32);
        // Sectors have 512 or 4096 bytes and mini sectors 64. Refusing other shifts keeps the size
        // arithmetic that follows in range.
        if ((shift != 9 && shift != 12) || miniShift != 6) return broken(fail, "bad sector size");
        sectorSize_ = std::size_t(1) << shift;
        miniSectorSize_ = std::size_t(1) << miniShift;
        fatSectors_ = u32(h + 44);
        firstDir_ = u32(h + 48);
        miniCutoff_ = u32(h + 56);
        firstMiniFat_ = u32(h + 60);
        miniFatSectors_ = u32(h + 64);
        firstDifat_ = u32(h + 68);
        difatSectors_ = u32(h + 72);
        // Sectors the file can hold; the last one may be cut short (it reads as zeros then).
        sectorCount_ = bytes_.size() <= sectorSize_ ? 0 : (bytes_.size() - sectorSize_ + sectorSize_ - 1) / sectorSize_;
        // The header takes up one whole sector and is not counted: a file of 1600 bytes with
        // 512-byte sectors has (1600 - 512 + 511) / 512 = 3 sectors, the last with 64 bytes.
        if (sectorCount_ == 0) return broken(fail, "no sectors");
        return true;
    }

    // Sector bytes, zero-padded when the file ends inside it; nullptr for a sector not in the file.
    const unsigned char* sector(std::uint32_t id) {
        if (id >= sectorCount_) return nullptr;
        // Sector 0 comes right after the header, hence the + 1.
        const std::size_t off = (std::size_t(id) + 1) * sectorSize_;
        if (off + sectorSize_ <= bytes_.size()) return reinterpret_cast<const unsigned char*>(bytes_.data()) + off;
        // pad_ is one shared buffer, so callers must be done with a returned pointer before they
        // ask for the next sector.
        pad_.assign(sectorSize_, 0);
        std::memcpy(pad_.data(), bytes_.data() + off, bytes_.size() - off);
        return pad_.data();
    }

    bool readFat(Failure& fail) {
        const auto* h = reinterpret_cast<const unsigned char*>(bytes_.data());
        // A FAT cannot have more sectors than the file. This also bounds the lists built below,
        // whatever count the header claims.
        if (fatSectors_ == 0 || fatSectors_ > sectorCount_) return broken(fail, "bad FAT size");
        std::vector<std::uint32_t> fatIds;
        for (int i = 0; i < 109 && fatIds.size() < fatSectors_; ++i) fatIds.push_back(u32(h + 76 + 4 * i));
        std::vector<bool> seen(sectorCount_, false);
        std::uint32_t difat = firstDifat_;
        // The last four bytes of a DIFAT sector link to the next one: 512 bytes hold 127 FAT
        // sector numbers and one link.
        const std::size_t perDifat = sectorSize_ / 4 - 1;
        for (std::uint32_t n = 0; fatIds.size() < fatSectors_; ++n) {
            // The loop runs only while FAT sectors are still missing, so an end mark that comes
            // too early fails the range check, and seen stops a chain that returns to itself.
            if (difat >= sectorCount_ || seen[difat] || n > sectorCount_) return broken(fail, "bad DIFAT chain");
            seen[difat] = true;
            const unsigned char* s = sector(difat);
            for (std::size_t i = 0; i < perDifat && fatIds.size() < fatSectors_; ++i) fatIds.push_back(u32(s + 4 * i));
            difat = u32(s + 4 * perDifat);
        }
        fat_.reserve(fatIds.size() * (sectorSize_ / 4));   // at most the file's size
        // The tables are joined in list order so that fat_[id] names the sector after id. Leaving
        // out an unreadable one would shift all later entries, so it ends in an error.
        for (std::uint32_t id : fatIds) {
            const unsigned char* s = sector(id);
            if (!s) return broken(fail, "FAT sector outside the file");
            for (std::size_t i = 0; i < sectorSize_ / 4; ++i) fat_.push_back(u32(s + 4 * i));
        }
        return true;
    }

    // The sectors of a chain; each sector at most once, every one inside the file and the table.
    bool chain(const std::vector<std::uint32_t>& table, std::uint32_t start, std::size_t limit,
               std::vector<std::uint32_t>& out, Failure& fail) {
        out.clear();
        std::vector<bool> seen(std::min(table.size(), limit), false);
        // The range check has to come before seen is indexed, as seen has only as many entries as
        // the smaller of the two limits. A start equal to the end mark is a valid empty chain.
        for (std::uint32_t id = start; id != kEndOfChain;) {
            if (id >= table.size() || id >= limit) return broken(fail, "sector chain leaves the file");
            if (seen[id]) return broken(fail, "sector chain loops");
            seen[id] = true;
            out.push_back(id);
            id = table[id];
            if (id == kFreeSect) break;   // some writers end a chain with a free mark
        }
        return true;
    }

    bool readDirectory(Failure& fail) {
        std::vector<std::uint32_t> ids;
        // chain lets through only sectors inside the file, so sector cannot return nullptr for
        // these ids; readStream relies on the same.
        if (!chain(fat_, firstDir_, sectorCount_, ids, fail)) return false;
        for (std::uint32_t id : ids) {
            const unsigned char* s = sector(id);
            // An entry takes 128 bytes, so there are 4 in a 512-byte sector and 32 in a 4096-byte
            // one. Unused entries are kept too; stream chooses by type.
            for (std::size_t off = 0; off + 128 <= sectorSize_; off += 128) {
                const unsigned char* d = s + off;
                Entry e;
                // The length is in bytes and includes the closing zero, so "Book" has 10. The cap
                // at 64 keeps a false length inside the name field.
                const std::size_t nameBytes = std::min<std::size_t>(u16(d + 64), 64);
                for (std::size_t i = 0; i + 1 < nameBytes; i += 2) {
                    const char16_t c = char16_t(u16(d + i));
                    if (c == 0) break;
                    e.name += c;
                }
                e.type = d[66];
                e.start = u32(d + 116);
                e.size = u32(d + 120);
                // The upper half of the size counts only with 4096-byte sectors; otherwise it is
                // ignored, whatever it holds.
                if (sectorSize_ == 4096) e.size |= std::uint64_t(u32(d + 124)) << 32;
                entries_.push_back(std::move(e));
            }
        }
        // readStream takes entries_[0] as the owner of the mini stream, so a directory that begins
        // with anything else is refused.
        if (entries_.empty() || entries_[0].type != 5) return broken(fail, "no root entry");
        return true;
    }

    std::optional<std::string> readStream(const Entry& e, Failure& fail) {
        std::string out;
        std::vector<std::uint32_t> ids;
        // The size alone picks the table. With a cutoff of 4096, a stream of 4095 bytes is
        // followed through the mini FAT in 64-byte steps, one of 4096 bytes through the FAT.
        if (e.size < miniCutoff_) {
            // Small streams live in the mini stream, which is the root entry's own stream.
            std::vector<std::uint32_t> miniFatIds;
            if (!chain(fat_, firstMiniFat_, sectorCount_, miniFatIds, fail)) return std::nullopt;
            (void)miniFatSectors_;
            std::vector<std::uint32_t> miniFat;
            for (std::uint32_t id : miniFatIds) {
                const unsigned char* s = sector(id);
                for (std::size_t i = 0; i < sectorSize_ / 4; ++i) miniFat.push_back(u32(s + 4 * i));
            }
            const Entry& root = entries_[0];
            std::vector<std::uint32_t> rootIds;
            if (!chain(fat_, root.start, sectorCount_, rootIds, fail)) return std::nullopt;
            // The mini stream is joined first because mini sectors are numbered across all of it:
            // number 9 starts at 9 * 64 = 576, in the second 512-byte sector.
            std::string mini;
            mini.reserve(rootIds.size() * sectorSize_);
            for (std::uint32_t id : rootIds) mini.append(reinterpret_cast<const char*>(sector(id)), sectorSize_);
            // The limit counts the mini sectors that mini really holds, so the append below cannot
            // start past its end.
            if (!chain(miniFat, e.start, mini.size() / miniSectorSize_, ids, fail)) return std::nullopt;
            out.reserve(ids.size() * miniSectorSize_);
            for (std::uint32_t id : ids) out.append(mini, std::size_t(id) * miniSectorSize_, miniSectorSize_);
        } else {
            if (!chain(fat_, e.start, sectorCount_, ids, fail)) return std::nullopt;
            out.reserve(ids.size() * sectorSize_);
            for (std::uint32_t id : ids) out.append(reinterpret_cast<const char*>(sector(id)), sectorSize_);
        }
        // A stream longer than its chain is cut to what the chain holds.
        if (e.size < out.size()) out.resize(std::size_t(e.size));
        return out;
    }

    std::string_view bytes_;
    std::size_t sectorSize_ = 512, miniSectorSize_ = 64, sectorCount_ = 0;
    std::uint32_t fatSectors_ = 0, firstDir_ = 0, miniCutoff_ = 4096, firstMiniFat_ = 0, miniFatSectors_ = 0;
    std::uint32_t firstDifat_ = 0, difatSectors_ = 0;
    std::vector<std::uint32_t> fat_;
    std::vector<Entry> entries_;
    std::vector<unsigned char> pad_;
};

// ---- workbook stream ----------------------------------------------------------------------------------

struct Record {
    std::uint16_t type = 0;
    // Points into the stream and owns nothing, so a Record is good only as long as the stream's
    // bytes are.
    const unsigned char* data = nullptr;
    std::size_t size = 0;
};

class Records {
public:
    explicit Records(std::string_view s) : s_(s) {}
    // Takes any position, even one past the end, because next and peekType check before they read.
    void seek(std::size_t pos) { pos_ = pos; }
    std::size_t pos() const { return pos_; }
    // The next record; false at the end of the stream or when a record would run past it.
    bool next(Record& r) {
        // A record is a 4-byte header with type and length, followed by its data. On failure
        // neither r nor the position changes.
        if (pos_ + 4 > s_.size()) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(s_.data()) + pos_;
        const std::size_t len = u16(p + 2);
        if (pos_ + 4 + len > s_.size()) return false;
        r = {u16(p), p + 4, len};
        pos_ += 4 + len;
        return true;
    }
    // The type of the record at the current place, without moving; 0 at the end.
    std::uint16_t peekType() const {
        if (pos_ + 4 > s_.size()) return 0;
        return u16(reinterpret_cast<const unsigned char*>(s_.data()) + pos_);
    }

private:
    std::string_view s_;
    std::size_t pos_ = 0;
};

// Bytes spread over a record and its CONTINUE records, read as one run except that a string's
// characters restart with a fresh option byte at each record boundary.
class Pieces {
public:
    // Keeps the pointer only; the bytes must stay in place until the last read.
    void add(const unsigned char* p, std::size_t n) { parts_.push_back({p, n}); }
    bool byte(std::uint8_t& v) {
        // fill steps over finished and empty pieces, so a number may begin in one record and end
        // in the next.
        if (!fill()) return false;
        v = parts_[part_].first[pos_++];
        return true;
    }
    bool u16v(std::uint16_t& v) {
        std::uint8_t a, b;
        if (!byte(a) || !byte(b)) return false;
        v = std::uint16_t(a | (b << 8));
        return true;
    }
    bool u32v(std::uint32_t& v) {
        std::uint16_t a, b;
        if (!u16v(a) || !u16v(b)) return false;
        v = std::uint32_t(a) | (std::uint32_t(b) << 16);
        return true;
    }
    bool skip(std::size_t n) {
        while (n > 0) {
            if (!fill()) return false;
            // Goes forward by up to a whole piece at a time, so a huge false length costs no more
            // steps than there are pieces.
            const std::size_t take = std::min(n, parts_[part_].second - pos_);
            pos_ += take;
            n -= take;
        }
        return true;
    }
    // A BIFF8 unicode string's characters and its rich-text and phonetic tails.
    bool string(std::size_t chars, std::uint8_t flags, std::string& out) {
        // The two counts stand before the characters, the data they announce after them: 4 bytes
        // for each rich-text run, then ext bytes. Both tails must be passed over, or the next
        // string of the table would be read from the wrong place.
        std::uint16_t runs = 0;
        std::uint32_t ext = 0;
        if ((flags & 0x08) && !u16v(runs)) return false;
        if ((flags & 0x04) && !u32v(ext)) return false;
        bool wide = flags & 0x01;
        Utf16Sink sink(out);
        for (std::size_t i = 0; i < chars; ++i) {
            // This boundary is not left to fill, which would take the new option byte for a
            // character. The width may change here: "abcd" can be stored as two 8-bit characters,
            // then the byte 0x01 and two 16-bit ones.
            if (pos_ >= parts_[part_].second) {
                if (part_ + 1 >= parts_.size()) return false;
                ++part_;
                pos_ = 0;
                std::uint8_t f;
                if (!byte(f)) return false;
                wide = f & 0x01;
            }
            if (wide) {
                std::uint16_t u;
                if (!u16v(u)) return false;
                sink.put(u);
            } else {
                // In BIFF8 an 8-bit character is the low half of a UTF-16 unit, so it goes in
                // without cp1252.
                std::uint8_t c;
                if (!byte(c)) return false;
                sink.put(c);
            }
        }
        // False when a tail is cut off, although out has its characters by then.
        return skip(std::size_t(runs) * 4) && skip(ext);
    }
    bool atEnd() { return !fill(); }

private:
    bool fill() {
        while (part_ < parts_.size() && pos_ >= parts_[part_].second) {
            ++part_;
            pos_ = 0;
        }
        return part_ < parts_.size();
    }
    std::vector<std::pair<const unsigned char*, std::size_t>> parts_;
    std::size_t part_ = 0, pos_ = 0;
};

// Days since 1 March of year 0 to the civil date (Howard Hinnant's algorithm).
void civilFromDays(long long z, long long& y, unsigned& m, unsigned& d) {
    // z counts from 1970-01-01. After the shift years begin on 1 March, which puts the leap day
    // last. For z = 0: era 4, doe 135080, yoe 369, doy 306, mp 10, so day 1 of month 1. January
    // and February belong to the March year before, hence the last step from 1969 to 1970.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = (long long)yoe + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) ++y;
}

enum class DateKind { None, Date, Time, DateTime };

DateKind kindOfFormat(std::string_view f) {
    bool date = false, time = false;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (c == '"') {
            const auto end = f.find('"', i + 1);
            // An unclosed quote ends the scan; what was found before it still counts.
            if (end == std::string_view::npos) break;
            i = end;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;
        } else if (c == '[') {
            const auto end = f.find(']', i + 1);
            if (end == std::string_view::npos) break;
            const std::string_view inner = f.substr(i + 1, end - i - 1);
            // Only the first letter in the brackets is looked at: "[h]:mm" is a time, while
            // "[Red]0" stays a number.
            if (!inner.empty() && (inner[0] == 'h' || inner[0] == 'H' || inner[0] == 'm' || inner[0] == 'M' ||
                                   inner[0] == 's' || inner[0] == 'S'))
                time = true;
            i = end;
        } else {
            const char l = char(c | 0x20);
            if (l == 'd' || l == 'y' || l == 'j' || l == 't') date = true;   // j, t: German "JJJJ", "TT"
            else if (l == 'h' || l == 's') time = true;
            else if (l == 'm') date = date || !time;
        }
    }
    if (date && time) return DateKind::DateTime;
    if (date) return DateKind::Date;
    if (time) return DateKind::Time;
    return DateKind::None;
}

// Used for ids that the file gives no format text for. An id outside these ranges means a plain
// number.
DateKind kindOfBuiltin(std::uint16_t id) {
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 36) || (id >= 50 && id <= 58)) return DateKind::Date;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47)) return DateKind::Time;
    if (id == 22) return DateKind::DateTime;
    return DateKind::None;
}

// A serial date as the Swiss form "dd.mm.yyyy", "hh:mm:ss" or both; "" when out of Excel's range.
std::string dateText(double serial, DateKind kind, bool base1904) {
    // Written as a negated range so that NaN is refused too, since it fails both comparisons. The
    // upper bound is the day after 31.12.9999.
    if (!(serial >= 0 && serial < 2958466)) return {};
    long long days = (long long)std::floor(serial);
    // Rounding can fill the day: 0.999999 * 86400 = 86399.91 becomes 86400. The carry below then
    // gives 00:00:00 of the next day instead of 24:00:00, and it has to come before the date is
    // worked out from days.
    long long secs = (long long)std::llround((serial - double(days)) * 86400.0);
    if (secs >= 86400) {
        ++days;
        secs -= 86400;
    }
    char buf[48];
    std::string out;
    if (kind != DateKind::Time) {
        long long y;
        unsigned m, d;
        if (base1904) {
            // The two date systems are 1462 days apart: 0 + 1462 - 25569 = -24107, which is
            // 1904-01-01.
            civilFromDays(days + 1462 - 25569, y, m, d);   // 1904-01-01 is serial 0
        } else if (days == 60) {
            y = 1900, m = 2, d = 29;   // the day Excel counts in 1900, which was no leap year
        } else {
            // 25569 is the serial of 1970-01-01. Before the extra 29 February the count is one day
            // short, so one is added: serial 1 gives -25567, 01.01.1900, and serial 61 gives
            // -25508, 01.03.1900.
            civilFromDays(days - 25569 + (days < 60 ? 1 : 0), y, m, d);
        }
        std::snprintf(buf, sizeof buf, "%02u.%02u.%04lld", d, m, y);
        out = buf;
    }
    if (kind != DateKind::Date) {
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", secs / 3600, secs / 60 % 60, secs % 60);
        if (!out.empty()) out += ' ';
        out += buf;
    }
    return out;
}

// Unpacks a number held in 32 bits. Bit 0x02 says integer and bit 0x01 says divide by 100: 0x134B
// has both set, and 0x134B >> 2 = 1234, so the value is 12.34.
double rkValue(std::uint32_t rk) {
    double v;
    if (rk & 0x02) {
        // The shift works on the signed value, so negative numbers keep their sign.
        v = double(std::int32_t(rk) >> 2);
    } else {
        // Without bit 0x02 the upper 30 bits are the top of a double whose other bits are zero:
        // 0x3FF00000 gives 1.0.
        const std::uint64_t bits = std::uint64_t(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return (rk & 0x01) ? v / 100.0 : v;
}

const char* errorText(std::uint8_t code) {
    switch (code) {
        case 0x00: return "#NULL!";
        case 0x07: return "#DIV/0!";
        case 0x0F: return "#VALUE!";
        case 0x17: return "#REF!";
        case 0x1D: return "#NAME?";
        case 0x24: return "#NUM!";
        case 0x2A: return "#N/A";
        // An unlisted code also gives a text, so a cell with an error does not come out empty.
        default: return "#N/A";
    }
}

class BiffReader {
public:
    // Keeps only a view; the stream must outlive the reader.
    explicit BiffReader(std::string_view stream) : stream_(stream) {}

    // Reads in two passes: the globals collect the sheet list, formats and shared strings, then
    // each sheet is read from its offset. The globals must come first because cells refer to
    // strings and formats by index.
    bool read(Workbook& out, Failure& fail) {
        Records recs(stream_);
        Record r;
        // When next fails, r still has type 0, so an empty stream counts as broken and not as an
        // old workbook.
        if (!recs.next(r) || r.type != 0x0809 || r.size < 4) {
            const bool oldBof = r.type == 0x0009 || r.type == 0x0209 || r.type == 0x0409;
            fail = {oldBof ? ReadFailure::Unsupported : ReadFailure::Broken,
                    oldBof ? "Excel 2.x to 4.x workbooks are not supported" : "the workbook stream has no start record"};
            return false;
        }
        const std::uint16_t version = u16(r.data);
        // Must be set before the first record with text, as plainString chooses the string layout
        // by it.
        biff8_ = version == 0x0600;
        if (!biff8_ && version != 0x0500) {
            fail = {ReadFailure::Unsupported, "unsupported workbook version"};
            return false;
        }
        std::size_t activeTab = 0;
        while (recs.next(r)) {
            if (r.type == 0x000A) break;   // EOF of the globals
            switch (r.type) {
                // Refused at once, because the contents of the records that follow are encrypted.
                case 0x002F:
                    fail = {ReadFailure::Protected, "the workbook is protected by a password"};
                    return false;
                case 0x0022:
                    if (r.size >= 2) base1904_ = u16(r.data) == 1;
                    break;
                case 0x0042:
                    break;   // BIFF5 texts are read as Windows-1252
                case 0x003D:
                    // This number counts chart and macro tabs too, so it cannot serve as an index
                    // into the sheets kept; the loop below translates it.
                    if (r.size >= 12) activeTab = u16(r.data + 10);
                    break;
                case 0x0085: boundSheet(r); break;
                case 0x041E: format(r); break;
                case 0x00E0:
                    // A cell's XF number is a position in this list, so the file's order has to be
                    // kept.
                    if (r.size >= 4) xfFormat_.push_back(u16(r.data + 2));
                    break;
                case 0x00FC:
                    if (!sst(r, recs)) {
                        fail = {ReadFailure::TooLarge, "the workbook holds more text than can be read"};
                        return false;
                    }
                    break;
                default: break;
            }
        }
        if (sheets_.empty()) {
            fail = {ReadFailure::Broken, "the workbook lists no sheets"};
            return false;
        }
        // Each sheet is read from its own offset; what one sheet may scan is bounded so that sheets
        // pointing into one another cannot multiply the work.
        std::size_t budget = 4 * stream_.size() + 65536;
        for (std::size_t i = 0; i < sheets_.size(); ++i) {
            Sheet sheet;
            sheet.name = sheets_[i].name;
            if (!readSheet(sheets_[i].offset, sheet, budget, fail)) return false;
            // With the tabs chart, Sheet1, Sheet2 and activeTab 2, Sheet2 is stored at index 1 and
            // activeSheet becomes 1. When the active tab is a chart nothing matches, and
            // activeSheet stays as it was.
            if (activeTab == sheets_[i].tab) out.activeSheet = out.sheets.size();
            out.sheets.push_back(std::move(sheet));
        }
        return true;
    }

private:
    struct SheetRef {
        std::string name;
        std::uint32_t offset = 0;
        std::size_t tab = 0;
    };

    // A short string: BIFF8 8-bit length and option byte; BIFF5 8-bit length and code-page bytes.
    // `wideLength`: the length is 16 bits (LABEL, FORMAT, STRING).
    bool plainString(const unsigned char* p, std::size_t n, bool wideLength, std::string& out) {
        std::size_t pos = 0, chars = 0;
        if (wideLength) {
            if (n < 2) return false;
            chars = u16(p);
            pos = 2;
        } else {
            if (n < 1) return false;
            chars = p[0];
            pos = 1;
        }
        if (!biff8_) {
            // BIFF5 text that claims more than the record holds is cut to what is there. BIFF8
            // text in that state gives false, with the part already read left in out.
            if (pos + chars > n) chars = n - pos;
            Utf16Sink sink(out);
            for (std::size_t i = 0; i < chars; ++i) sink.put(cp1252(p[pos + i]));
            return true;
        }
        Pieces piece;
        piece.add(p + pos, n - pos);
        std::uint8_t flags;
        if (!piece.byte(flags)) return false;
        return piece.string(chars, flags, out);
    }

    void boundSheet(const Record& r) {
        if (r.size < 7) return;
        // Counted before the filter below, so tabs left out still use up their number and
        // activeTab finds the right sheet.
        const std::size_t tab = tabs_++;
        if (r.data[5] != 0 || sheets_.size() >= kMaxSheets) return;   // chart, macro or VB sheet
        SheetRef s;
        s.offset = u32(r.data);
        s.tab = tab;
        // The result is not checked: a sheet whose name is cut short is kept with the characters
        // that could be read.
        plainString(r.data + 6, r.size - 6, false, s.name);
        sheets_.push_back(std::move(s));
    }

    void format(const Record& r) {
        if (r.size < 3) return;
        std::string text;
        // The text's length has 16 bits in BIFF8 and 8 in BIFF5, so biff8_ doubles as wideLength.
        if (!plainString(r.data + 2, r.size - 2, biff8_, text)) return;
        // Only the kind is kept, not the text. A later record with the same id replaces the
        // earlier one.
        formats_[u16(r.data)] = kindOfFormat(text);
    }

    bool sst(const Record& first, Records& recs) {
        Pieces pieces;
        // The table goes on in the CONTINUE records right behind it. Taking them from recs moves
        // the caller's loop past them as well.
        pieces.add(first.data, first.size);
        Record c;
        while (recs.peekType() == 0x003C && recs.next(c)) pieces.add(c.data, c.size);
        std::uint32_t total, unique;
        // A table too short for its two counts is no error; cells that refer to missing strings
        // are left out later.
        if (!pieces.u32v(total) || !pieces.u32v(unique)) return true;
        strings_.reserve(std::min<std::size_t>(unique, 65536));   // the count is the file's claim only
        for (std::uint32_t i = 0; i < unique; ++i) {
            std::uint16_t chars;
            std::uint8_t flags;
            std::string s;
            if (!pieces.u16v(chars) || !pieces.byte(flags)) break;
            // A string that is cut off keeps what could be read, and the loop then ends, since the
            // start of the next one is unknown. The strings before it keep their index.
            const bool whole = pieces.string(chars, flags, s);
            // The string object is charged too, so a long run of empty strings also reaches the
            // cap.
            used_ += sizeof(std::string) + s.size();
            if (used_ > kMaxCellBytes) return false;
            strings_.push_back(std::move(s));
            if (!whole) break;
        }
        return true;
    }

    // A format text from the file takes precedence over the built-in meaning of the same id. An XF
    // number outside the list counts as a plain number.
    DateKind dateKindOfXf(std::uint16_t xf) const {
        if (xf >= xfFormat_.size()) return DateKind::None;
        const std::uint16_t id = xfFormat_[xf];
        auto it = formats_.find(id);
        if (it != formats_.end()) return it->second;
        return kindOfBuiltin(id);
    }

    // Puts a cell when it fits the sheet and the memory cap; false when the cap is reached.
    bool put(Sheet& sheet, std::uint32_t row, std::uint32_t col, Cell cell) {
        // True, since the cap is not reached: the cell is merely left out and reading goes on.
        if (row >= kMaxRowsBiff8 || col >= kMaxColsBiff8) return true;
        // The cost is worked out before set allocates anything. A single cell at row 999, column 2
        // of an empty sheet pays for 1000 row vectors, three cells and its text.
        std::size_t cost = cell.text.size();
        if (row >= sheet.rows.size()) cost += (std::size_t(row) + 1 - sheet.rows.size()) * sizeof(std::vector<Cell>);
        const std::size_t have = row < sheet.rows.size() ? sheet.rows[row].size() : 0;
        if (col >= have) cost += (std::size_t(col) + 1 - have) * sizeof(Cell);
        // used_ also contains the shared strings and runs on over all sheets. Each cell has its
        // own copy of a shared string and pays for it here, so one long string used by many cells
        // still meets the cap.
        if (used_ + cost > kMaxCellBytes) return false;
        used_ += cost;
        sheet.set(row, col, std::move(cell));
        return true;
    }

    bool number(Sheet& sheet, std::uint32_t row, std::uint32_t col, std::uint16_t xf, double v) {
        const DateKind kind = dateKindOfXf(xf);
        if (kind != DateKind::None) {
            // An empty text means a value outside the date range, such as -1; the cell then keeps
            // the plain number.
            std::string text = dateText(v, kind, base1904_);
            if (!text.empty()) return put(sheet, row, col, Cell::ofText(std::move(text)));
        }
        return put(sheet, row, col, Cell::ofNumber(v));
    }

    bool readSheet(std::uint32_t offset, Sheet& sheet, std::size_t& budget, Failure& fail) {
        Records recs(stream_);
        recs.seek(offset);
        Record r;
        // An offset past the end of the stream makes next fail and ends here as well.
        if (!recs.next(r) || r.type != 0x0809) {
            fail = {ReadFailure::Broken, "a sheet does not start where the workbook says"};
            return false;
        }
        int depth = 1;   // charts embedded in the sheet bring their own BOF and EOF
        bool formulaString = false;
        std::uint32_t fRow = 0, fCol = 0;
        while (depth > 0) {
            const std::size_t before = recs.pos();
            if (!recs.next(r)) break;   // a sheet cut short keeps what it had
            // The 4-byte header is part of the step, so records without data use up the budget
            // too.
            const std::size_t step = recs.pos() - before;
            if (step > budget) {
                fail = {ReadFailure::Broken, "the sheets overlap"};
                return false;
            }
            budget -= step;
            if (r.type == 0x0809) {
                ++depth;
                continue;
            }
            if (r.type == 0x000A) {
                --depth;
                continue;
            }
            // An embedded chart can hold cell records of its own, which would otherwise land in
            // the sheet's cells.
            if (depth > 1) continue;
            bool fits = true;
            const unsigned char* d = r.data;
            switch (r.type) {
                case 0x00FD:   // LABELSST
                    if (r.size >= 10) {
                        const std::uint32_t i = u32(d + 6);
                        // An index outside the table or an empty string stores no cell, so it does
                        // not lengthen the row either.
                        if (i < strings_.size() && !strings_[i].empty())
                            fits = put(sheet, u16(d), u16(d + 2), Cell::ofText(strings_[i]));
                    }
                    break;
                case 0x0204:   // LABEL
                case 0x00D6: { // RSTRING
                    std::string text;
                    if (r.size >= 8 && plainString(d + 6, r.size - 6, true, text) && !text.empty())
                        fits = put(sheet, u16(d), u16(d + 2), Cell::ofText(std::move(text)));
                    break;
                }
                case 0x0203:   // NUMBER
                    if (r.size >= 14) fits = number(sheet, u16(d), u16(d + 2), u16(d + 4), f64(d + 6));
                    break;
                case 0x027E:   // RK
                    if (r.size >= 10) fits = number(sheet, u16(d), u16(d + 2), u16(d + 4), rkValue(u32(d + 6)));
                    break;
                case 0x00BD:   // MULRK
                    if (r.size >= 6) {
                        const std::uint32_t row = u16(d), col = u16(d + 2);
                        // Row, first and last column take 6 bytes, and each cell 6 more for its XF
                        // and RK value. A record of 18 bytes gives (18 - 6) / 6 = 2 cells, at d +
                        // 4 and d + 10.
                        const std::size_t n = (r.size - 6) / 6;
                        for (std::size_t i = 0; i < n && fits; ++i)
                            fits = number(sheet, row, col + std::uint32_t(i), u16(d + 4 + 6 * i), rkValue(u32(d + 6 + 6 * i)));
                    }
                    break;
                case 0x0006:   // FORMULA: its last computed value
                    if (r.size >= 14) {
                        const std::uint32_t row = u16(d), col = u16(d + 2);
                        // 0xFFFF in the top two bytes of the result marks something other than a
                        // number; as a double it would be a NaN, so no ordinary value is taken for
                        // it. d[6] then tells the kind and d[8] holds a truth value or error code.
                        // Kinds other than 0, 1 and 2 store no cell.
                        if (u16(d + 12) != 0xFFFF) {
                            fits = number(sheet, row, col, u16(d + 4), f64(d + 6));
                        } else if (d[6] == 0) {
                            formulaString = true;   // the text follows in a STRING record
                            fRow = row;
                            fCol = col;
                        } else if (d[6] == 1) {
                            fits = put(sheet, row, col, Cell::ofNumber(d[8] ? 1 : 0));
                        } else if (d[6] == 2) {
                            fits = put(sheet, row, col, Cell::ofText(errorText(d[8])));
                        }
                    }
                    break;
                case 0x0207:   // STRING
                    // A STRING record has no position of its own, so the text goes to the cell
                    // noted from the FORMULA record; without a waiting formula it is ignored.
                    if (formulaString) {
                        std::string text;
                        if (plainString(d, r.size, true, text) && !text.empty())
                            fits = put(sheet, fRow, fCol, Cell::ofText(std::move(text)));
                    }
                    break;
                case 0x0205:   // BOOLERR
                    // d[7] tells whether d[6] is an error code or a truth value; TRUE is stored as
                    // the number 1.
                    if (r.size >= 8)
                        fits = d[7] ? put(sheet, u16(d), u16(d + 2), Cell::ofText(errorText(d[6])))
                                    : put(sheet, u16(d), u16(d + 2), Cell::ofNumber(d[6] ? 1 : 0));
                    break;
                default: break;
            }
            if (r.type != 0x0006 && r.type != 0x0207 && r.type != 0x04BC && r.type != 0x0221 && r.type != 0x0236)
                formulaString = false;   // shared-formula and array records may lie between
            // One STRING record answers one formula, so a second one in a row is ignored.
            if (r.type == 0x0207) formulaString = false;
            // The one check for every cell record above; fits turns false only when put meets the
            // memory cap.
            if (!fits) {
                fail = {ReadFailure::TooLarge, "the workbook holds more cells than can be read"};
                return false;
            }
        }
        return true;
    }

    std::string_view stream_;
    bool biff8_ = true, base1904_ = false;
    std::vector<SheetRef> sheets_;
    std::size_t tabs_ = 0;
    std::vector<std::string> strings_;
    std::vector<std::uint16_t> xfFormat_;
    std::map<std::uint16_t, DateKind> formats_;
    // Bytes charged for shared strings and for the cells of all sheets. It only grows: a cell
    // written twice pays for its text twice.
    std::size_t used_ = 0;
};

// Clears out as well, so sheets read before the failure don't reach the caller.
bool fail(Workbook& out, std::string& error, ReadFailure& failure, const Failure& f) {
    out = {};
    failure = f.kind;
    error = f.detail;
    return false;
}

}  // namespace

bool readXlsData(std::string_view bytes, Workbook& out, std::string& error, ReadFailure& failure) {
    out = {};
    Failure f{ReadFailure::Broken, {}};
    // Checked here as well as in readXls, since bytes can be passed in directly.
    if (bytes.size() > kMaxFileBytes) return fail(out, error, failure, {ReadFailure::TooLarge, "the file is too large"});
    CompoundFile cf(bytes);
    // The string has to live until read has returned, because the reader and its records only
    // point into it. The finished sheets hold their own copies.
    auto stream = cf.stream({u"Workbook", u"Book"}, f);
    if (!stream) return fail(out, error, failure, f);
    BiffReader reader(*stream);
    if (!reader.read(out, f)) return fail(out, error, failure, f);
    failure = ReadFailure::None;
    return true;
}

bool readXlsData(std::string_view bytes, Workbook& out, std::string& error) {
    ReadFailure ignored;
    return readXlsData(bytes, out, error, ignored);
}

bool readXls(const std::filesystem::path& file, Workbook& out, std::string& error, ReadFailure& failure) {
    out = {};
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        failure = ReadFailure::Missing;
        error = "cannot open " + file.string();
        return false;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // The size is checked before the buffer is allocated, so a file over the limit is refused
    // without being loaded.
    if (ec || size > kMaxFileBytes) {
        failure = ec ? ReadFailure::Missing : ReadFailure::TooLarge;
        error = (ec ? "cannot read " : "the file is too large: ") + file.string();
        return false;
    }
    std::string bytes(std::size_t(size), '\0');
    in.read(bytes.data(), std::streamsize(size));
    // Cuts the buffer to the bytes really read, as the file may have become shorter since its size
    // was taken.
    bytes.resize(std::size_t(in.gcount()));
    if (!readXlsData(bytes, out, error, failure)) {
        // readXlsData knows no path, so it is added to the message here.
        error += ": " + file.string();
        return false;
    }
    return true;
}

bool readXls(const std::filesystem::path& file, Workbook& out, std::string& error) {
    ReadFailure ignored;
    return readXls(file, out, error, ignored);
}

}  // namespace excel
