// Snapshots of the working database, taken by the main window's timer after work in the grid.
#include "positions/PosiSicherung.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "platform/os/AtomicFile.h"

namespace fs = std::filesystem;

namespace posi {

namespace {
const char* const kDatei = "DokWerte.3db";

// The number after the last underscore: "DokWerte.3db_000012" gives 12, a name without one or with
// other characters behind it gives 0. Cut to 18 digits, the text fits a long long, so stoll cannot
// throw for overflow.
long long nummerVon(const std::string& name) {
    const std::size_t p = name.rfind('_');
    if (p == std::string::npos) return 0;
    const std::string t = name.substr(p + 1);
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    return std::stoll(t.substr(0, 18));
}
}  // namespace

fs::path Dokumentordner(const Dokument& doc) {
    return os::toHostPath(JoxStrings::NormalizePath(JoxPfade().DataPath() + "\\Dokumente\\" + doc.ordner + "\\" +
                                                    doc.alias));
}

std::vector<std::string> DokWerte_Sicherungen(const fs::path& ordner) {
    std::vector<std::string> alle;
    std::error_code ec;
    for (fs::directory_iterator it(ordner, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) alle.push_back(it->path().filename().string());
    // The directory gives no fixed order. The numbers are padded to six digits, so sorting by name
    // also sorts by number up to 999999.
    std::sort(alle.begin(), alle.end());
    for (std::size_t i = 0; i < alle.size(); ++i) JoxLogfile::WriteLog(std::to_string(i), alle[i], "");
    std::vector<std::string> s;
    for (const auto& n : alle)
        if (n.find(".3db_") != std::string::npos) s.push_back(n);
    return s;
}

std::string DokWerte_Sicherung_anlegen(const Dokument& doc) {
    if (doc.alias.empty()) return "";
    const fs::path f = Dokumentordner(doc);
    const std::vector<std::string> alt = DokWerte_Sicherungen(f);
    // The list was read before the copy, so the new snapshot is not in it; an empty folder starts
    // with number 1.
    const long long n = alt.empty() ? 0 : nummerVon(alt.back());
    char name[48];
    std::snprintf(name, sizeof name, "%s_%06lld", kDatei, n + 1);
    std::error_code ec;
    std::string error;
    const bool ok = os::copyFileAtomically(f / kDatei, f / name, error);
    const int behalten = std::max(0, JoxAppData().ReadInteger("Allgemein", "DebugAnz3DB", 5));
    // With seven earlier snapshots and five to keep, i = 0 and 1 are removed. The sum on the left
    // avoids an unsigned subtraction that would wrap when there are fewer than five. A name equal
    // to the new one is spared, since the copy has just written it.
    for (std::size_t i = 0; i + static_cast<std::size_t>(behalten) < alt.size(); ++i)
        if (alt[i] != name) fs::remove(f / alt[i], ec);
    return ok ? name : "";
}

bool DokWerte_Sicherung_laden(Positionen& e) {
    const fs::path f = Dokumentordner(e.doc);
    const std::vector<std::string> s = DokWerte_Sicherungen(f);
    if (s.empty()) return false;
    JoxLogfile::WriteLog("Vorheriges Doku", (f / s.back()).string(), "");
    // This name does not contain ".3db_", so a copy left behind is not taken for a snapshot.
    const fs::path neu = f / (std::string(kDatei) + ".zurueck");
    std::error_code ec;
    std::string error;
    bool ok = os::copyFileAtomically(f / s.back(), neu, error);
    if (ok) {
        // A journal left behind belongs to the file being replaced, not to the snapshot.
        db::closeIdleConnections();
        fs::remove(f / (std::string(kDatei) + "-journal"), ec);
        fs::rename(neu, f / kDatei, ec);
        // ec now holds the result of the rename, which has overwritten that of the journal's
        // removal.
        ok = !ec;
    }
    if (!ok) fs::remove(neu, ec);
    // Reloads after a failure too; only a missing snapshot returns earlier.
    e.LoadPositions(1);
    return ok;
}

}  // namespace posi
