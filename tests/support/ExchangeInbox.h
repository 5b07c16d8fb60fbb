#pragma once
// The cloud exchange as the other users see it: another user's inbox made under the exchange root
// (the program writes its change texts into every inbox but its own user's), and the change texts
// found there read back in the order written.
#include "foundation/JoxPCloud.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Paths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace testenv {

inline std::filesystem::path exchangeRoot() { return os::toHostPath(JoxPCloud::Place{}.root); }

// An empty exchange with the inbox of `peer` only.
inline void peerInbox(const std::string& peer) {
    std::error_code ec;
    std::filesystem::remove_all(exchangeRoot(), ec);
    std::filesystem::create_directories(exchangeRoot() / peer);
}

// {kind, statement} of every change text in the inbox of `peer` for the tenant folder, oldest first.
inline std::vector<std::pair<int, std::string>> exchangeChanges(const std::string& peer, const std::string& tenantFolder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(exchangeRoot() / peer / tenantFolder, ec), end; !ec && it != end;
         it.increment(ec))
        files.push_back(it->path());
    std::sort(files.begin(), files.end());
    std::vector<std::pair<int, std::string>> out;
    for (const auto& f : files) {
        const std::string stem = f.stem().string();
        const int kind = stem.rfind("D_", 0) == 0 ? 14 : stem.rfind("P_", 0) == 0 ? 12 : 0;
        std::ifstream in(f, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            auto statement = JoxPCloud::StatementOfLine(cp1252::toUtf8(line), stem);
            if (!statement) continue;
            if (!statement->empty() && statement->back() == ';') statement->pop_back();
            out.emplace_back(kind, *statement);
        }
    }
    return out;
}

}  // namespace testenv
