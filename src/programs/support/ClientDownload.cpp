#include "programs/support/ClientDownload.h"

#include <cctype>
#include <fstream>

#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Paths.h"
#include "platform/web/Http.h"

namespace fs = std::filesystem;

namespace pellago {

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

bool IsAllowedAddress(const std::string& url) {
    const std::string u = Lower(url);
    if (u.rfind("https://", 0) == 0) return u.size() > 8;
    // Plain http only to this computer (a local mirror); the digest still guards the file.
    for (const char* local : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        const std::string l = local;
        if (u.rfind(l, 0) == 0 && (u.size() == l.size() || u[l.size()] == ':' || u[l.size()] == '/')) return true;
    }
    return false;
}

std::string NormalizeDigest(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out.size() == 64 ? out : std::string();
}

ClientSettings ReadClientSettings() {
    const JoxAppData settings;
    ClientSettings s;
    s.address = settings.ReadString(kSection, kAddressKey, "");
    if (!IsAllowedAddress(s.address)) s.address.clear();
    s.digest = NormalizeDigest(settings.ReadString(kSection, kDigestKey, ""));
    return s;
}

fs::path DownloadsFolder() { return os::toHostPath(JoxPfade().DownloadsPath()); }

fs::path ClientPath() { return DownloadsFolder() / kClientFile; }

Download DownloadTo(const std::string& url, const fs::path& target, std::chrono::milliseconds timeout) {
    if (!IsAllowedAddress(url)) return {false, "address not allowed: " + url};
    web::GetOptions options;
    options.timeout = timeout;
    options.maxBody = std::size_t(512) << 20;
    const web::Response r = web::get(url, options);
    if (!r.ok) return {false, r.error};
    if (r.status != 200) return {false, "HTTP status " + std::to_string(r.status)};
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    const fs::path part = target.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(r.body.data(), static_cast<std::streamsize>(r.body.size()));
        if (!out) {
            fs::remove(part, ec);
            return {false, "cannot write " + part.string()};
        }
    }
    fs::rename(part, target, ec);
    if (ec) {
        fs::remove(part, ec);
        return {false, "cannot replace " + target.string()};
    }
    return {true, {}};
}

Check VerifyClient(const fs::path& file, const std::string& expectedDigest) {
    const std::string expected = NormalizeDigest(expectedDigest);
    if (expected.empty()) return Check::NotConfigured;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return Check::Missing;
    return Sha256Hex(file) == expected ? Check::Verified : Check::Mismatch;
}

}  // namespace pellago
