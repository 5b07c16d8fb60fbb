/*
 * Moves the engine's registers between memory and one fixed binary layout: header, memory
 * registers, stack cells, then the conversion selection as 16-bit numbers. Saving and loading walk
 * the same fields in the same order with no tags between them, so a change to one must be made in
 * the other. Loading checks size and header before it touches the engine; saving builds all the
 * bytes first and hands them over in one write.
 */
#include "programs/calculators/QuilletStateFile.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/os/AtomicFile.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

namespace quillet {

namespace {

const unsigned char kHeader[25] = {'T', 'A', 'N', 'S', 'Y', ' ', 's', 'a', 'v', 'e', ' ', 's', 't',
                                   'a', 't', 'e', ' ', 'f', 'i', 'l', 'e', '\r', '\n', 0x1A, 0};

// Low byte first. -1 is stored as FF FF, which get16 turns back into -1.
void put16(std::vector<unsigned char>& out, int16_t v) {
    const uint16_t u = static_cast<uint16_t>(v);
    out.push_back(static_cast<unsigned char>(u & 0xFF));
    out.push_back(static_cast<unsigned char>(u >> 8));
}

int16_t get16(const unsigned char* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

}  // namespace

std::filesystem::path windowsFolderFile(const std::string& name) {
    return os::toHostPath(os::windowsFolder() + "\\" + name);
}

LoadResult loadRegisters(Engine& e, const std::filesystem::path& file, const std::function<void()>& warn) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened counts as missing and gives no warning.
    if (!in) return LoadResult::Missing;
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return loadRegistersFrom(e, data, warn);
}

LoadResult loadRegistersFrom(Engine& e, std::string_view bytes, const std::function<void()>& warn) {
    const std::vector<unsigned char> data(bytes.begin(), bytes.end());
    // The size is tested first, so memcmp never runs on fewer than 25 bytes.
    if (data.size() != kStateFileSize || std::memcmp(data.data(), kHeader, sizeof kHeader) != 0) {
        if (warn) warn();
        return LoadResult::WrongVersion;
    }
    const unsigned char* p = data.data() + sizeof kHeader;
    // The engine never holds a value that is not finite; one in the file is damage and reads as 0.
    auto cell = [](const unsigned char* at) {
        StackCell c = cellFromBytes(at);
        if (!std::isfinite(c.re)) c.re = 0;
        if (!std::isfinite(c.im)) c.im = 0;
        return c;
    };
    // `p` steps on by 24 bytes per cell. The counts come from the engine's arrays, so resizing one
    // shifts all that follows and calls for a new kStateFileSize.
    for (auto& m : e.memory) { m = cell(p); p += 24; }
    for (auto& c : e.cells) { c = cell(p); p += 24; }
    ConversionSelection& s = e.conversion;
    s.category = get16(p); p += 2;
    s.fromUnit = get16(p); p += 2;
    s.toUnit = get16(p); p += 2;
    for (auto& v : s.rememberedFrom) { v = get16(p); p += 2; }
    for (auto& v : s.rememberedTo) { v = get16(p); p += 2; }
    return LoadResult::Loaded;
}

bool saveRegisters(const Engine& e, const std::filesystem::path& file) {
    std::vector<unsigned char> out(kHeader, kHeader + sizeof kHeader);
    unsigned char rec[24];
    for (const auto& m : e.memory) { cellToBytes(m, rec); out.insert(out.end(), rec, rec + 24); }
    for (const auto& c : e.cells) { cellToBytes(c, rec); out.insert(out.end(), rec, rec + 24); }
    const ConversionSelection& s = e.conversion;
    put16(out, s.category);
    put16(out, s.fromUnit);
    put16(out, s.toUnit);
    for (auto v : s.rememberedFrom) put16(out, v);
    for (auto v : s.rememberedTo) put16(out, v);
    std::string error;
    return os::writeFileAtomically(file, std::string_view(reinterpret_cast<const char*>(out.data()), out.size()), error);
}

}  // namespace quillet
