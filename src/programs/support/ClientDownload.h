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

// The Downloads folder and the client in it (host paths).
std::filesystem::path DownloadsFolder();
std::filesystem::path ClientPath();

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

}  // namespace pellago
