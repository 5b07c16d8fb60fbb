/*
 * Writes catalogue archives and reads them back, joining the index table, the article files in the
 * Kataloge folder and a zip file. A backup turns index rows into the text of Logfile.txt and packs
 * it with the article files. A restore takes two calls: ReadCatalogueIndex gives the list to
 * choose from, then RestoreCatalogues fetches the chosen files. Both go through Unpack, which
 * hands over a folder only after its checks have passed, and the caller has to delete that folder.
 * Problems with single catalogues are collected in the Outcome and do not stop the rest.
 */
#include "exchange/CatalogueArchives.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/db/Connection.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Numbers.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using backuparchives::Outcome;
using backuparchives::Status;

namespace catarchive {
namespace {

fs::path Host(const std::string& path) { return os::toHostPath(JoxStrings::NormalizePath(path, 0)); }

// Gives 2024.03.05_14.07.09 for that moment: 19 characters, so the buffer has room to spare.
// strftime returns 0 when the text does not fit, and the stamp is then empty.
std::string Stamp(const std::tm& when) {
    char buf[32];
    return std::strftime(buf, sizeof buf, "%Y.%m.%d_%H.%M.%S", &when) ? buf : "";
}

// Backup and restore both take the entry name from here. The restore compares whole names, so a
// change would leave the files of existing archives unfound.
std::string ArticleFile(const std::string& number) { return "ART_" + number + ".3db"; }

// Unpacks the accepted entries into a fresh folder below the temp folder; databases are checked.
fs::path Unpack(const std::string& archive, const std::function<bool(const std::string&)>& accept,
                std::vector<std::string>& taken, Outcome& out) {
    // An empty result means failure, with the reason in out.status. On success taken holds the
    // accepted names, which may be none at all, and the caller must remove the returned folder.
    const fs::path file = Host(archive);
    std::error_code ec;
    if (archive.empty() || !fs::is_regular_file(file, ec)) {
        out.status = Status::NoArchive;
        return {};
    }
    const fs::path unpack = backuparchives::FreshUnpackFolder(Host(JoxPfade().TempPath()));
    ziparc::ExtractOptions options;
    options.accept = [&](const std::string& name) {
        // Folder entries end in '/' and are refused before the caller's test. A name enters taken
        // only when it is to be extracted, so the checks below run over exactly these files.
        if (name.back() == '/' || !accept(name)) return false;
        taken.push_back(name);
        return true;
    };
    ziparc::Result r = unpack.empty() ? ziparc::Result{false, "no unpack folder"} : ziparc::extractAll(file, unpack, options);
    std::string refused;
    if (r)
        for (const std::string& name : taken)
            if (backuparchives::MatchesMask(name, "*.3db") && !db::acceptReceivedDatabase(unpack / name, refused)) {
                // One refused database fails the whole archive: with ten files and a bad third
                // one, nothing is handed over and the other seven are not looked at.
                r = {false, name + ": " + refused};
                break;
            }
    if (!r) {
        out.status = Status::Broken;
        out.error = r.error;
        // The half-filled folder goes here because the caller gets an empty path and could not
        // remove it. The test keeps remove_all from running on an empty path.
        if (!unpack.empty()) fs::remove_all(unpack, ec);
        taken.clear();
        return {};
    }
    return unpack;
}

}  // namespace

std::string IndexLine(const Catalogue& c) { return c.number + ";" + c.name + ";" + std::to_string(c.type) + ";"; }

// "12;Bolts;2;" splits into three fields, as getline yields nothing after the last ';'. Missing
// fields keep their defaults, so "12" alone gives a catalogue with an empty name and type 0.
Catalogue ParseIndexLine(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ';')) fields.push_back(field);
    Catalogue c;
    if (fields.size() > 0) c.number = fields[0];
    if (fields.size() > 1) c.name = fields[1];
    if (fields.size() > 2) c.type = os::toInteger<int>(JoxStrings::ToNumber(fields[2], false)).value_or(0);
    return c;
}

std::vector<Catalogue> ParseIndex(const std::string& text) {
    std::vector<Catalogue> listed;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // getline splits at LF only, so the CR of a CR LF ending is still there. Without removing
        // it a blank line would count as a catalogue.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // The cut comes before the conversion. In Windows-1252 a character is one byte, so 499
        // bytes are 499 characters, whereas cutting UTF-8 could split one.
        listed.push_back(ParseIndexLine(cp1252::toUtf8(line.substr(0, 499))));
    }
    return listed;
}

std::string ProposeAllCatalogues(const std::string& windowsFolder, const std::tm& when) {
    // The first two characters are taken as the drive: "C:\Windows" gives "C:" and so a path in
    // the root of that drive.
    return JoxStrings::NormalizePath(windowsFolder.substr(0, 2) + "\\sic_kataloge_" + Stamp(when) + ".zip", 0);
}

std::string ProposeOneCatalogue(const std::string& windowsFolder, const std::string& number, const std::string& name) {
    return JoxStrings::NormalizePath(windowsFolder.substr(0, 2) + "\\sic_katalog_" + number + "_" + name + ".zip", 0);
}

Outcome BackupCatalogues(const std::string& archive, bool all, const std::string& number) {
    Outcome out;
    TempDateien_loeschen();
    std::vector<Catalogue> rows;
    if (TpSQLitefrm::JoxSqlConnect_DB(15, "", "")) {
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        if (all) {
            ds.setCommandText("SELECT * FROM JoxTable ORDER BY KT_KATNR ASC");
            ds.open();
        } else {
            TpSQLitefrm::SelectRecord("KT_KATNR", number, "JoxTable");
        }
        // active() covers a query that did not open; the loop then adds no row.
        for (; ds.active() && !ds.eof(); ds.next()) {
            rows.push_back({ds.fieldByName("KT_KATNR").asString(), ds.fieldByName("KT_KATNAME").asString(),
                            static_cast<int>(ds.fieldByName("KT_KATTYP").asInteger())});
            if (!all) break;
        }
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    std::string text;
    for (const Catalogue& c : rows) text += IndexLine(c) + "\r\n";
    // rows stays empty here, so the placeholder line goes into the index without an article file
    // being looked for.
    if (!all && rows.empty()) text = ";;;\r\n";
    const fs::path index = Host(JoxPfade().TempPath() + "\\Logfile.txt");
    std::error_code ec;
    fs::create_directories(index.parent_path(), ec);
    // The unnamed stream is destroyed at the end of this statement, which writes and closes the
    // file before the archive step reads it.
    std::ofstream(index, std::ios::binary | std::ios::trunc) << cp1252::fromUtf8(text);
    std::vector<ziparc::Source> sources{{index, "Logfile.txt"}};
    const fs::path target = Host(archive);
    for (const Catalogue& c : rows) {
        if (c.number.empty()) break;
        const fs::path file = Host(JoxPfade().DataPath() + "\\Kataloge\\" + ArticleFile(c.number));
        // The number becomes part of a path, so it must be a plain name. A catalogue left out here
        // still has its line in the index, which was written before this loop.
        if (!JoxPCloud::IsPlainName(c.number) || !fs::is_regular_file(file, ec)) {
            out.failures.push_back({ENOENT, "no article file " + ArticleFile(c.number)});
            continue;
        }
        sources.push_back({file, ArticleFile(c.number)});
    }
    ziparc::WriteOptions options;
    options.level = ziparc::kNormal;
    // Holds out by reference, which is valid because the archive is written inside this function.
    options.onFileFailure = [&out](int code, const std::string& t) { out.failures.push_back({code, t}); };
    if (const ziparc::Result r = ziparc::createArchive(target, sources, options); !r) {
        out.status = Status::CannotCreate;
        out.error = r.error;
        return out;
    }
    for (const auto& s : sources) out.entries.push_back(s.name);
    return out;
}

Outcome ReadCatalogueIndex(const std::string& archive, std::vector<Catalogue>& listed) {
    listed.clear();
    TempDateien_loeschen();
    Outcome out;
    std::vector<std::string> taken;
    const fs::path unpack = Unpack(archive, [](const std::string& n) { return n == "Logfile.txt"; }, taken, out);
    if (unpack.empty()) return out;
    std::error_code ec;
    if (taken.empty()) {
        // The archive could be read but has no index; this is told apart from Broken, which Unpack
        // sets itself.
        out.status = Status::NoArchive;
    } else {
        backuparchives::PutInPlace(unpack / "Logfile.txt", Host(JoxPfade().TempPath() + "\\Logfile.txt"));
        std::ifstream in(Host(JoxPfade().TempPath() + "\\Logfile.txt"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        listed = ParseIndex(text.str());
    }
    fs::remove_all(unpack, ec);
    return out;
}

Outcome RestoreCatalogues(const std::string& archive, const std::vector<Catalogue>& chosen) {
    Outcome out;
    std::set<std::string> wanted;
    for (const Catalogue& c : chosen)
        if (JoxPCloud::IsPlainName(c.number)) wanted.insert(ArticleFile(c.number));
    std::vector<std::string> taken;
    // Unpacking and checking come before the table is opened, so an unreadable archive returns
    // without having changed a row or a file.
    const fs::path unpack = Unpack(archive, [&](const std::string& n) { return wanted.count(n) > 0; }, taken, out);
    if (unpack.empty()) return out;
    std::error_code ec;
    if (TpSQLitefrm::JoxSqlConnect_DB(15, "", "")) {
        TpSQLitefrm::CreateTable(15);
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        for (const Catalogue& c : chosen) {
            // A number that would name a file outside the catalogue folder gets no row, as it gets no file.
            if (!JoxPCloud::IsPlainName(c.number)) {
                out.failures.push_back({EINVAL, "catalogue number " + c.number});
                continue;
            }
            ds.close();
            ds.setCommandText(TpSQLitefrm::InsertSqlKatalog());
            ds.setParam("KT_KATNR", c.number);
            ds.setParam("KT_KATNAME", c.name);
            ds.setParam("KT_KATTYP", c.type);
            ds.setParam("KT_KATARCHIV", 0);
            // A row that fails is noted and the loop goes on. The files are placed below in either
            // case, even when the index could not be opened.
            if (!ds.execSql()) out.failures.push_back({EIO, "catalogue " + c.number + ": " + ds.lastError()});
        }
        ds.close();
    } else {
        out.failures.push_back({EIO, "cannot open the catalogue index"});
    }
    TpSQLitefrm::CloseDataBase();
    const fs::path folder = Host(JoxPfade().DataPath() + "\\Kataloge");
    for (const std::string& name : taken) {
        // Each file succeeds or fails by itself, so a restore can end with some catalogues
        // replaced and others in failures.
        if (backuparchives::PutInPlace(unpack / name, folder / name))
            out.entries.push_back(name);
        else
            out.failures.push_back({EACCES, "cannot write " + name});
    }
    fs::remove_all(unpack, ec);
    return out;
}

}  // namespace catarchive
