// A compound document around one workbook stream, as the .xls writer and the tests need it.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/excel/Workbook.h"

namespace excel {

namespace {
void put16(std::string& s, unsigned v) { s += char(v & 0xFF), s += char((v >> 8) & 0xFF); }
void put32(std::string& s, std::uint32_t v) { put16(s, v & 0xFFFF), put16(s, v >> 16); }
}  // namespace

// A compound document of 512-byte sectors holding one stream "Workbook": in the mini stream when it
// is shorter than 4096 bytes, else in sectors of its own. Sectors 0..f-1 are the FAT, f the
// directory, f+1 the mini FAT (only with a mini stream: readers take a mini FAT without a mini
// stream for a broken file), then the data.
std::string compoundDocument(std::string stream) {
    const bool mini = stream.size() < 4096;
    const std::size_t size = stream.size();
    const std::size_t unit = mini ? 64 : 512;
    stream.resize((size + unit - 1) / unit * unit, '\0');
    std::string data = stream;
    data.resize((data.size() + 511) / 512 * 512, '\0');
    const std::uint32_t dataSectors = std::uint32_t(data.size() / 512);
    std::uint32_t fatCount = 1;
    const std::uint32_t fixed = mini ? 2 : 1;   // directory and mini FAT sectors
    while (fatCount * 128 < fatCount + fixed + dataSectors) ++fatCount;
    if (fatCount > 109) return {};   // no DIFAT sectors written
    const std::uint32_t dirSector = fatCount, miniFatSector = fatCount + 1, first = fatCount + fixed;
    std::vector<std::uint32_t> fat(fatCount, 0xFFFFFFFD);
    fat.push_back(0xFFFFFFFE);
    if (mini) fat.push_back(0xFFFFFFFE);
    for (std::uint32_t i = 0; i < dataSectors; ++i) fat.push_back(i + 1 < dataSectors ? first + i + 1 : 0xFFFFFFFE);
    fat.resize(fatCount * 128, 0xFFFFFFFF);
    std::string miniFat;
    for (std::uint32_t i = 0, n = std::uint32_t(stream.size() / 64); mini && i < n; ++i)
        put32(miniFat, i + 1 < n ? i + 1 : 0xFFFFFFFE);
    if (mini) miniFat.resize(512, '\xFF');

    std::string h = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    h.append(16, '\0');
    put16(h, 0x3E), put16(h, 3), put16(h, 0xFFFE), put16(h, 9), put16(h, 6);
    h.append(6, '\0');
    put32(h, 0), put32(h, fatCount), put32(h, dirSector), put32(h, 0), put32(h, 4096);
    put32(h, mini ? miniFatSector : 0xFFFFFFFE), put32(h, mini ? 1 : 0), put32(h, 0xFFFFFFFE), put32(h, 0);
    for (std::uint32_t i = 0; i < 109; ++i) put32(h, i < fatCount ? i : 0xFFFFFFFF);

    auto entry = [](const std::u16string& name, int type, std::uint32_t child, std::uint32_t start, std::uint32_t sz) {
        std::string e;
        for (char16_t c : name) put16(e, c);
        e.resize(64, '\0');
        put16(e, unsigned(name.size() + 1) * 2);
        e += char(type), e += char(1);
        put32(e, 0xFFFFFFFF), put32(e, 0xFFFFFFFF), put32(e, child);
        e.append(36, '\0');
        put32(e, start), put32(e, sz), put32(e, 0);
        return e;
    };
    std::string dir = entry(u"Root Entry", 5, 1, mini ? first : 0xFFFFFFFE, mini ? std::uint32_t(stream.size()) : 0);
    dir += entry(u"Workbook", 2, 0xFFFFFFFF, mini ? 0 : first, std::uint32_t(size));
    dir.resize(512, '\0');
    std::string fatBytes;
    for (auto v : fat) put32(fatBytes, v);
    return h + fatBytes + dir + miniFat + data;
}

}  // namespace excel
