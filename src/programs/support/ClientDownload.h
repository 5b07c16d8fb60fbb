#pragma once
// The remote-support client: where it comes from, where it goes, and the check it must pass
// before it runs. Its download address and its SHA-256 digest are settings ([Internet]
// "Fernwartung" and "FernwartungSHA256"); without both nothing is fetched or started.
#include <chrono>
#include <filesystem>
#include <string>

namespace pellago {

inline constexpr const char* kClientFile = "AnyDesk-CM.exe";
inline constexpr const char* kSection = "Internet";
inline constexpr const char* kAddressKey = "Fernwartung";
inline constexpr const char* kDigestKey = "FernwartungSHA256";

struct ClientSettings {
    std::string address;
    std::string digest;  // 64 hex digits, lower case; empty when the stored value is none
    bool Complete() const { return !address.empty() && !digest.empty(); }
};
// From the active tenant's settings; an address that is not https (or plain http to this very
// computer) and a digest that is not 64 hex digits count as missing.
ClientSettings ReadClientSettings();

bool IsAllowedAddress(const std::string& url);
// Blanks dropped, lower case; empty unless 64 hex digits remain.
std::string NormalizeDigest(const std::string& text);

// The program's own folder for the client, $XDG_DATA_HOME/Rudud/Pellago (else
// ~/.local/share/Rudud/Pellago), and the client in it (host paths). Not the Downloads folder:
// there anything the user fetches could take the client's name.
std::filesystem::path ClientFolder();
std::filesystem::path ClientPath();
// Creates the folder when missing and makes it the user's alone (0700); false with the reason when
// it is a link, not a folder or someone else's.
bool MakePrivateFolder(const std::filesystem::path& folder, std::string& error);

struct Download {
    bool ok = false;
    std::string error;  // English, for the log
};
// Fetches the address into the target; the target is replaced only by a complete answer with
// status 200, through a temporary file beside it.
Download DownloadTo(const std::string& url, const std::filesystem::path& target,
                    std::chrono::milliseconds timeout = std::chrono::minutes(5));

enum class Check { Verified, Missing, Mismatch, NotConfigured };
// The file's SHA-256 digest against the expected one (an empty expectation never matches).
Check VerifyClient(const std::filesystem::path& file, const std::string& expectedDigest);
std::string Sha256Hex(const std::filesystem::path& file);  // empty when unreadable
std::string Sha256Hex(int fd);                             // from the start of an open file

// The client opened once (no link followed, a plain file of the user's) and checked through that
// open file; a verified client keeps it open, so what runs is what was checked.
struct OpenClient {
    Check check = Check::Missing;
    int fd = -1;
    OpenClient() = default;
    OpenClient(const OpenClient&) = delete;
    OpenClient& operator=(const OpenClient&) = delete;
    OpenClient(OpenClient&& other) noexcept : check(other.check), fd(other.fd) { other.fd = -1; }
    ~OpenClient();
};
OpenClient OpenVerified(const std::filesystem::path& file, const std::string& expectedDigest);

struct Started {
    bool ok = false;
    std::string error;  // English, for the log
};
// Runs the open file itself (fexecve) in the folder as working folder; `name` is its argv[0].
Started StartOpenClient(const OpenClient& client, const std::filesystem::path& folder, const std::string& name);

}  // namespace pellago
