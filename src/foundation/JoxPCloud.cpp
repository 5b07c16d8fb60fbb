#include "foundation/JoxPCloud.h"

#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/db/Connection.h"
#include "platform/ini/Cp1252.h"
#include "platform/ini/Temporaries.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/Paths.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const char* const kSection = "\xC2\xA7";  // the section sign, UTF-8 in memory, byte 0xA7 on disk
constexpr size_t kMaxColumns = 64;

std::string prefixOf(int kind) { return kind == 14 ? "D_" : kind == 12 ? "P_" : ""; }

std::string upperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

size_t charCount(const std::string& utf8) {
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string timeStem(int kind) {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm lt{};
    localtime_r(&t, &lt);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d%03d", lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday,
                  lt.tm_hour, lt.tm_min, lt.tm_sec, ms);
    return prefixOf(kind) + buf;
}

void logSkipped(const std::string& file, const std::string& what) {
    JoxLogfile::WriteLog("JoxPCloud", "change skipped: " + file, what);
}

// --- Change text tokens -------------------------------------------------------------------------

struct Token {
    enum Kind { Word, Text, Number, Punct, End } kind = End;
    std::string text;
};

// Splits a change text into words, quoted texts, numbers and the signs ( ) , = ;
// Anything else (comments, other quotes, operators) makes the whole text unacceptable.
bool tokenize(std::string_view s, std::vector<Token>& out) {
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') {
            size_t b = i;
            while (i < s.size() && ((s[i] >= 'A' && s[i] <= 'Z') || (s[i] >= 'a' && s[i] <= 'z') ||
                                    (s[i] >= '0' && s[i] <= '9') || s[i] == '_'))
                ++i;
            out.push_back({Token::Word, std::string(s.substr(b, i - b))});
        } else if (c == '\'') {
            std::string v;
            ++i;
            bool closed = false;
            while (i < s.size()) {
                if (s[i] == '\'') {
                    if (i + 1 < s.size() && s[i + 1] == '\'') {
                        v += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                v += s[i++];
            }
            if (!closed) return false;
            out.push_back({Token::Text, std::move(v)});
        } else if ((c >= '0' && c <= '9') ||
                   ((c == '-' || c == '+') && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9')) {
            size_t b = i++;
            while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
            if (i < s.size() && s[i] == '.') {
                ++i;
                while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
            }
            // A number glued to a word ("1x") is no number.
            if (i < s.size() && (std::isalpha(static_cast<unsigned char>(s[i])) || s[i] == '_' || s[i] == '.'))
                return false;
            out.push_back({Token::Number, std::string(s.substr(b, i - b))});
        } else if (c == '(' || c == ')' || c == ',' || c == '=' || c == ';') {
            out.push_back({Token::Punct, std::string(1, c)});
            ++i;
        } else {
            return false;
        }
    }
    out.push_back({Token::End, ""});
    return true;
}

class Parser {
public:
    Parser(std::vector<Token> t, std::string prefix) : t_(std::move(t)), prefix_(std::move(prefix)) {}

    std::optional<CloudChange> parse() {
        CloudChange ch;
        if (keyword("INSERT")) {
            ch.op = CloudChange::Op::Insert;
            if (keyword("OR")) {
                if (!keyword("REPLACE")) return std::nullopt;
                ch.orReplace = true;
            }
            if (!keyword("INTO") || !table(ch) || !punct("(")) return std::nullopt;
            do {
                std::string col;
                if (!column(col)) return std::nullopt;
                ch.columns.push_back(col);
            } while (punct(","));
            if (!punct(")") || !keyword("VALUES") || !punct("(")) return std::nullopt;
            do {
                CloudValue v;
                if (!value(v)) return std::nullopt;
                ch.values.push_back(v);
            } while (punct(","));
            if (!punct(")") || ch.values.size() != ch.columns.size()) return std::nullopt;
        } else if (keyword("UPDATE")) {
            ch.op = CloudChange::Op::Update;
            if (!table(ch) || !keyword("SET")) return std::nullopt;
            do {
                std::string col;
                CloudValue v;
                if (!column(col) || !punct("=") || !value(v)) return std::nullopt;
                ch.columns.push_back(col);
                ch.values.push_back(v);
            } while (punct(","));
            if (!where(ch)) return std::nullopt;
        } else if (keyword("DELETE")) {
            ch.op = CloudChange::Op::Delete;
            if (!keyword("FROM") || !table(ch) || !where(ch)) return std::nullopt;
        } else {
            return std::nullopt;
        }
        punct(";");
        if (t_[p_].kind != Token::End) return std::nullopt;  // a second statement, or trailing text
        if (ch.columns.size() > kMaxColumns || ch.where.size() > kMaxColumns) return std::nullopt;
        // A column named twice is no change this system writes.
        std::vector<std::string> seen;
        for (const auto& c : ch.columns) seen.push_back(upperAscii(c));
        std::sort(seen.begin(), seen.end());
        if (std::adjacent_find(seen.begin(), seen.end()) != seen.end()) return std::nullopt;
        return ch;
    }

private:
    bool keyword(const char* k) {
        if (t_[p_].kind == Token::Word && upperAscii(t_[p_].text) == k) {
            ++p_;
            return true;
        }
        return false;
    }
    bool punct(const char* s) {
        if (t_[p_].kind == Token::Punct && t_[p_].text == s) {
            ++p_;
            return true;
        }
        return false;
    }
    bool table(CloudChange& ch) {
        if (t_[p_].kind != Token::Word || upperAscii(t_[p_].text) != "JOXTABLE") return false;
        ch.table = t_[p_++].text;
        return true;
    }
    bool column(std::string& out) {
        if (t_[p_].kind != Token::Word) return false;
        std::string up = upperAscii(t_[p_].text);
        if (up.size() <= prefix_.size() || up.compare(0, prefix_.size(), prefix_) != 0) return false;
        out = t_[p_++].text;
        return true;
    }
    bool value(CloudValue& v) {
        if (t_[p_].kind == Token::Text || t_[p_].kind == Token::Number) {
            v.number = t_[p_].kind == Token::Number;
            v.text = t_[p_++].text;
            return true;
        }
        return false;
    }
    bool where(CloudChange& ch) {
        if (!keyword("WHERE")) return false;
        do {
            CloudCondition c;
            if (!column(c.column)) return false;
            if (keyword("LIKE"))
                c.like = true;
            else if (!punct("="))
                return false;
            if (!value(c.value)) return false;
            ch.where.push_back(c);
        } while (keyword("AND"));
        return true;
    }

    std::vector<Token> t_;
    std::string prefix_;
    size_t p_ = 0;
};

fs::path host(const std::string& windowsPath) { return os::toHostPath(windowsPath); }

}  // namespace

bool JoxPCloud::IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c == '\\' || c == '/' || c == ':' || c < 32) return false;
    return true;
}

JoxPCloud::Place JoxPCloud::ActivePlace() {
    Place p;
    IniMandant im;
    p.user = im.ActiveUserName();
    p.tenantFolder = im.TenantFolderName(im.ActiveTenant());
    return p;
}

void JoxPCloud::WriteExchangeFile(const std::string& statement, int kind) {
    WriteExchangeFile(ActivePlace(), statement, kind);
}

void JoxPCloud::WriteExchangeFile(const Place& place, const std::string& statement, int kind) {
    if (charCount(statement) < 5) return;
    if (!IsPlainName(place.user) || !IsPlainName(place.tenantFolder)) return;
    const std::string stem = timeStem(kind);
    const std::string line = cp1252::fromUtf8(stem + " " + kSection + " " + statement + ";") + "\r\n";
    std::error_code ec;
    const fs::path root = host(place.root);
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (entry == place.user) continue;
        fs::path inbox = root / entry / place.tenantFolder;
        std::error_code ignored;
        fs::create_directories(inbox, ignored);
        std::ofstream out(inbox / (stem + ".txt"), std::ios::binary | std::ios::app);
        if (!out) continue;  // an entry that is a file, a folder without write access
        out << line;
    }
}

std::optional<std::string> JoxPCloud::StatementOfLine(std::string_view line, std::string_view stem) {
    size_t from = 0;
    if (!stem.empty() && line.substr(0, stem.size()) == stem) from = stem.size();
    size_t pos = line.find(kSection, from);
    if (pos == std::string_view::npos) return std::nullopt;
    std::string_view rest = line.substr(pos + 2);
    if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    return std::string(rest);
}

std::optional<CloudChange> JoxPCloud::ParseChange(std::string_view statement, int kind) {
    std::string prefix = kind == 14 ? "DK_" : kind == 12 ? "PR_" : "";
    if (prefix.empty()) return std::nullopt;
    std::vector<Token> tokens;
    if (!tokenize(statement, tokens)) return std::nullopt;
    return Parser(std::move(tokens), prefix).parse();
}

int JoxPCloud::ReadExchangeFiles(int kind, const ApplyFn& apply) { return ReadExchangeFiles(ActivePlace(), kind, apply); }

int JoxPCloud::ReadExchangeFiles(const Place& place, int kind, const ApplyFn& apply) {
    const std::string prefix = prefixOf(kind);
    if (prefix.empty() || !IsPlainName(place.user) || !IsPlainName(place.tenantFolder)) return 0;
    std::error_code ec;
    const fs::path root = host(place.root);
    fs::path inbox;
    const std::string wanted = upperAscii(place.user);
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (upperAscii(it->path().filename().string()) == wanted) {
            inbox = it->path() / place.tenantFolder;
            break;
        }
    if (inbox.empty()) return 0;

    std::vector<std::string> names;
    for (fs::directory_iterator it(inbox, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (it->is_regular_file(e2)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());  // the fixed-width time stamp gives the order of writing

    int applied = 0;
    for (const std::string& name : names) {
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const fs::path file = inbox / name;
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;  // unreadable now: left for the next read
        std::stringstream buf;
        buf << in.rdbuf();
        in.close();
        std::string stem = name;
        if (stem.size() > 4 && upperAscii(stem.substr(stem.size() - 4)) == ".TXT") stem.resize(stem.size() - 4);

        std::string content = buf.str();
        size_t start = 0;
        while (start < content.size()) {
            size_t nl = content.find('\n', start);
            std::string raw = content.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            start = nl == std::string::npos ? content.size() : nl + 1;
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            std::string line = cp1252::toUtf8(raw);
            std::optional<std::string> statement = StatementOfLine(line, stem);
            if (!statement) continue;
            std::optional<CloudChange> change = ParseChange(*statement, kind);
            if (!change) {
                logSkipped(name, *statement);
                continue;
            }
            switch (apply(*change)) {
            case ApplyResult::Applied:
                ++applied;
                break;
            case ApplyResult::Rejected:
                logSkipped(name, *statement);
                break;
            case ApplyResult::Failed:
                return applied;  // this file and the later ones wait for the next read
            }
        }
        std::error_code rm;
        fs::remove(file, rm);  // a file that cannot be deleted is read again next time
    }
    return applied;
}

void JoxPCloud::CopyDatabases(const std::string& tenant) {
    std::string folder = IniMandant().TenantFolderName(tenant);
    if (!IsPlainName(folder)) return;
    std::error_code ec;
    fs::path local = host("c:\\TempLocalSqlDB\\" + folder);
    fs::create_directories(local, ec);
    for (const char* file : {"Doku.3db", "Projekt.3db"}) {
        // A received database replaces the local copy only whole and only when it passes the
        // check for files from outside; otherwise the local copy stays.
        // The side file is written beside and renamed in its turn: a link placed under its name
        // is replaced, never followed.
        std::error_code e;
        const fs::path side = local / (std::string(file) + ".new~");
        std::string why;
        if (!os::copyFileAtomically(host("p:\\pOrvelSynch\\SQL_DB\\" + folder + "\\" + file), side, why)) {
            JoxLogfile::WriteLog("JoxPCloud", std::string("database not received: ") + file, why);
            continue;
        }
        std::string refused;
        if (db::acceptReceivedDatabase(side, refused)) fs::rename(side, local / file, e);
        else JoxLogfile::WriteLog("JoxPCloud", std::string("database refused: ") + file, refused);
        fs::remove(side, e);
    }
}

namespace {
// The document's folder below the data folder; empty when a name would leave its folder.
std::string documentFolder(const std::string& alias, const std::string& projectFolder) {
    if (!JoxPCloud::IsPlainName(alias)) return "";
    std::string clean = JoxStrings::CleanFileName(projectFolder);
    if (!clean.empty() && !JoxPCloud::IsPlainName(clean)) return "";
    std::string db = JoxPfade().DocumentDbPath(projectFolder, alias);
    size_t cut = db.find_last_of('\\');
    return cut == std::string::npos ? db : db.substr(0, cut);
}

std::string workingCopy(const std::string& alias) { return "c:\\pOrvelSynch\\Temp\\" + alias; }
// What the last copy down took from the drive, and the mark of a copy back still owed; both beside
// the working copy, so that neither is copied along with it.
fs::path takenFile(const std::string& alias) { return host("c:\\pOrvelSynch\\Temp\\." + alias + ".taken"); }
fs::path owedFile(const std::string& alias) { return host("c:\\pOrvelSynch\\Temp\\." + alias + ".owed"); }

std::string text(const char* key) { return IniTexte::Text(key); }

// Our writers' temporaries and links are never copied.
bool copied(const fs::directory_entry& e) {
    std::error_code ec;
    return !e.is_symlink(ec) && temporaries::owner(e.path().filename().string()) == 0;
}

std::optional<std::uint64_t> contentHash(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    char buf[65536];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) h = (h ^ static_cast<unsigned char>(buf[i])) * 1099511628211ull;
        if (in.eof()) break;
    }
    if (in.bad()) return std::nullopt;
    return h;
}

// One line per file of the tree, in name order: relative path, size and content hash. nullopt when
// a file cannot be read; the empty text for a missing folder.
std::optional<std::string> treeDigest(const fs::path& root) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return std::string();
    std::vector<std::string> lines;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!copied(*it)) {
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec)) continue;
        std::optional<std::uint64_t> h = contentHash(it->path());
        if (!h) return std::nullopt;
        lines.push_back(fs::relative(it->path(), root).generic_string() + "\t" + std::to_string(it->file_size(ec)) +
                        "\t" + std::to_string(*h) + "\n");
    }
    if (ec) return std::nullopt;
    std::sort(lines.begin(), lines.end());
    std::string out = "taken\n";
    for (const auto& l : lines) out += l;
    return out;
}

std::optional<std::string> readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

// A digest's files: relative path to "size<tab>hash".
std::map<std::string, std::string> digestFiles(const std::string& digest) {
    std::map<std::string, std::string> files;
    std::istringstream in(digest);
    std::string line;
    std::getline(in, line);  // "taken"
    while (std::getline(in, line)) {
        const size_t hashTab = line.rfind('\t');
        const size_t sizeTab = hashTab == std::string::npos || hashTab == 0 ? std::string::npos : line.rfind('\t', hashTab - 1);
        if (sizeTab != std::string::npos) files[line.substr(0, sizeTab)] = line.substr(sizeTab + 1);
    }
    return files;
}

// Copies every file of the tree over the same name below `to`, each written beside and renamed.
bool copyTree(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) {
        error = from.string() + ": " + (ec ? ec.message() : "missing");
        return false;
    }
    fs::create_directories(to, ec);
    if (ec) {
        error = to.string() + ": " + ec.message();
        return false;
    }
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        if (!copied(*it)) continue;
        std::error_code e;
        const fs::path target = to / it->path().filename();
        if (it->is_directory(e)) {
            if (!copyTree(it->path(), target, error)) return false;
        } else if (it->is_regular_file(e)) {
            if (!os::copyFileAtomically(it->path(), target, error)) return false;
        }
    }
    if (ec) {
        error = from.string() + ": " + ec.message();
        return false;
    }
    return true;
}

std::string stampNow() {
    const std::time_t t = std::time(nullptr);
    std::tm lt{};
    localtime_r(&t, &lt);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d-%02d-%02d", lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday,
                  lt.tm_hour, lt.tm_min, lt.tm_sec);
    return buf;
}

bool note(const fs::path& file, const std::string& content, std::string& error) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return os::writeFileAtomically(file, content, error);
}
}  // namespace

JoxPCloud::CopyResult JoxPCloud::CopyDocumentBack(const std::string& alias, const std::string& projectFolder) {
    CopyResult r;
    const std::string target = documentFolder(alias, projectFolder);
    if (target.empty()) {
        r.message = text("T_98600") + "\n\n" + alias;
        return r;
    }
    const std::string tempName = workingCopy(alias);
    const fs::path temp = host(tempName), shared = host(target);
    std::error_code ec;
    if (!fs::is_directory(temp, ec)) {
        r.ok = true;
        return r;
    }
    auto failed = [&](const std::string& why) {
        std::string ignored;
        note(owedFile(alias), "owed\n", ignored);
        r.message = text("T_98600") + "\n\n" + tempName + "\n\n" + why;
        JoxLogfile::WriteLog("JoxPCloud", "copy back failed: " + target, why);
        return r;
    };

    // Each file goes back when the working copy changed it since the copy down, or when the drive
    // lacks it. The drive's version of such a file is another workstation's when it is neither the
    // one copied down nor ours; then the drive's whole version is kept beside the document first.
    // Files the working copy left as they were stay as the drive has them (another workstation's,
    // or written there directly, as an e-invoice is), and so do the drive's files it lacks.
    const std::optional<std::string> mine = treeDigest(temp), now = treeDigest(shared);
    if (!mine) return failed(tempName);
    if (!now) return failed(target);
    const std::optional<std::string> takenText = readAll(takenFile(alias));
    const std::map<std::string, std::string> ours = digestFiles(*mine), drive = digestFiles(*now),
                                             taken = takenText ? digestFiles(*takenText) : std::map<std::string, std::string>();
    std::vector<std::string> sent;
    bool theirs = false;
    for (const auto& [file, content] : ours) {
        const auto onDrive = drive.find(file), base = taken.find(file);
        const bool based = base != taken.end();
        if (onDrive != drive.end() && based && base->second == content) continue;
        sent.push_back(file);
        if (onDrive != drive.end() && onDrive->second != content && (!based || base->second != onDrive->second))
            theirs = true;
    }
    if (theirs) {
        std::string aside = target + " " + stampNow();
        for (int n = 2; fs::exists(host(aside), ec); ++n) aside = target + " " + stampNow() + " (" + std::to_string(n) + ")";
        std::string why;
        if (!copyTree(shared, host(aside), why)) return failed(why);
        r.setAside = aside;
        JoxLogfile::WriteLog("JoxPCloud", "changed elsewhere, set aside: " + target, aside);
    }

    std::string why;
    fs::create_directories(shared, ec);
    for (const std::string& file : sent) {
        const fs::path to = shared / fs::path(file);
        fs::create_directories(to.parent_path(), ec);
        if (!os::copyFileAtomically(temp / fs::path(file), to, why)) return failed(why);
    }
    fs::last_write_time(shared, fs::file_time_type::clock::now(), ec);
    // Each file of the working copy is now based on its own content: the one sent is on the
    // drive, the one kept was copied down so.
    if (!note(takenFile(alias), *mine, why)) fs::remove(takenFile(alias), ec);
    fs::remove(owedFile(alias), ec);
    r.ok = true;
    if (!r.setAside.empty()) r.message = text("T_98602") + "\n\n" + r.setAside;
    return r;
}

JoxPCloud::CopyResult JoxPCloud::CopyDocumentDown(const std::string& alias, const std::string& projectFolder) {
    CopyResult r;
    const std::string source = documentFolder(alias, projectFolder);
    if (source.empty()) {
        r.message = text("T_98601") + "\n\n" + alias;
        return r;
    }
    const std::string tempName = workingCopy(alias);
    std::error_code ec;
    // A working copy the drive has not received yet is newer than the drive's: it goes back first.
    if (fs::exists(owedFile(alias), ec)) {
        CopyResult back = CopyDocumentBack(alias, projectFolder);
        if (!back.ok) {
            back.path = tempName;
            back.message = text("T_98603") + "\n\n" + back.message;
            return back;
        }
        r.setAside = back.setAside;
    }
    // Taken before the copy: a change on the drive during the copy shows at the copy back.
    const std::optional<std::string> digest = treeDigest(host(source));
    fs::remove(takenFile(alias), ec);
    std::string why;
    if (!digest) why = source;
    else if (digest->empty()) why = source + ": " + std::strerror(ENOENT);
    else if (copyTree(host(source), host(tempName), why) && note(takenFile(alias), *digest, why)) {
        r.ok = true;
        r.path = tempName;
        if (!r.setAside.empty()) r.message = text("T_98602") + "\n\n" + r.setAside;
        return r;
    }
    fs::remove(takenFile(alias), ec);  // the working copy is part old, part new: the copy back sets the drive's aside
    r.message = text("T_98601") + "\n\n" + source + "\n\n" + why;
    JoxLogfile::WriteLog("JoxPCloud", "copy down failed: " + source, why);
    return r;
}

void JoxPCloud::RemoveWorkingCopies() {
    const fs::path temp = host("c:\\pOrvelSynch\\Temp");
    std::error_code ec;
    std::vector<fs::path> gone;
    for (fs::directory_iterator it(temp, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // A working copy "<alias>" keeps its marks ".<alias>.taken" and ".<alias>.owed" while owed.
        std::string alias = name;
        for (const char* mark : {".taken", ".owed"})
            if (name.size() > std::strlen(mark) + 1 && name.front() == '.' &&
                name.compare(name.size() - std::strlen(mark), std::string::npos, mark) == 0)
                alias = name.substr(1, name.size() - std::strlen(mark) - 1);
        std::error_code e;
        if (!IsPlainName(alias) || !fs::exists(owedFile(alias), e)) gone.push_back(it->path());
    }
    for (const fs::path& p : gone) fs::remove_all(p, ec);
    fs::remove(temp, ec);  // only when nothing was kept; each copy makes it again
}

std::string JoxPCloud::CopyDocumentToTemp(const std::string& alias, const std::string& projectFolder) {
    return CopyDocumentDown(alias, projectFolder).path;
}

JoxPCloud::CopyResult JoxPCloud::CopyDocumentFromTemp(const std::string& alias, const std::string& projectFolder) {
    return CopyDocumentBack(alias, projectFolder);
}
