#include "foundation/JoxPCloud.h"

#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/db/Connection.h"
#include "platform/db/Snapshot.h"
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
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const char* const kSection = "\xC2\xA7";  // the section sign, UTF-8 in memory, byte 0xA7 on disk
// A file not written for that long has no writer left: the sweep of temporaries waits as long.
constexpr auto kWriterGoneAfter = std::chrono::minutes(2);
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

}  // namespace

std::string JoxPCloud::ChangeFileStem(int kind, std::chrono::system_clock::time_point when) {
    std::time_t t = std::chrono::system_clock::to_time_t(when);
    int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000);
    std::tm lt{};
    localtime_r(&t, &lt);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d%03d", lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday,
                  lt.tm_hour, lt.tm_min, lt.tm_sec, ms);
    return prefixOf(kind) + buf;
}

namespace {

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

// Appends one line to a change file. A file that does not end in a line end holds the torn line of
// a killed writer: the new line starts on a line of its own, so the torn one stays torn.
void appendLine(const fs::path& file, const std::string& line) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return;
    std::string out = line;
    struct stat st {};
    char last = '\n';
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
        out = "\r\n" + out;
    for (std::string_view rest = out; !rest.empty();) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        rest.remove_prefix(static_cast<size_t>(n));
    }
    ::close(fd);
}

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
    const std::string stem = ChangeFileStem(kind, std::chrono::system_clock::now());
    const std::string line = cp1252::fromUtf8(stem + " " + kSection + " " + statement + ";") + "\r\n";
    std::error_code ec;
    const fs::path root = host(place.root);
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (entry == place.user) continue;
        fs::path inbox = root / entry / place.tenantFolder;
        std::error_code ignored;
        fs::create_directories(inbox, ignored);
        appendLine(inbox / (stem + ".txt"), line);  // an entry that is a file, a folder without write access: passed over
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
        // A file is taken whole: one whose last line is unfinished, or that is still empty, is being
        // written (by another workstation, whose process we cannot see). Nothing of it is taken, so
        // that no line of it is applied twice, and the later files wait behind it, so that the
        // changes keep the order of writing. Once it was not written for two minutes its writer is
        // taken as killed: its whole lines are applied and the torn one is skipped.
        if (content.empty() || content.back() != '\n') {
            std::error_code e;
            const fs::file_time_type written = fs::last_write_time(file, e);
            if (e || fs::file_time_type::clock::now() - written < kWriterGoneAfter) return applied;
        }
        size_t start = 0;
        while (start < content.size()) {
            size_t nl = content.find('\n', start);
            std::string raw = content.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            start = nl == std::string::npos ? content.size() : nl + 1;
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            std::string line = cp1252::toUtf8(raw);
            std::optional<std::string> statement = StatementOfLine(line, stem);
            if (!statement) continue;
            // Every writer ends a change with ";" and the line end: a line without them was torn by
            // a killed writer, and what is left of it could read as a wider change.
            if (nl == std::string::npos || raw.empty() || raw.back() != ';') {
                logSkipped(name, "torn: " + *statement);
                continue;
            }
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
// The files of the version this workstation last put in force on the drive, for telling it when
// another workstation set that version aside; kept when the working copy goes.
fs::path sentFile(const std::string& alias) { return host("c:\\pOrvelSynch\\Temp\\." + alias + ".sent"); }

std::string text(const char* key) { return IniTexte::Text(key); }

// SQLite's side files of a database: its rollback journal, write-ahead log and shared memory, and a
// super-journal. They belong to the one file beside them on this machine: a journal copied along
// would be rolled back into whatever database later carries that name.
bool sideFile(const std::string& name) {
    const auto ends = [&](std::string_view tail) {
        return name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (ends("-journal") || ends("-wal") || ends("-shm")) return true;
    const size_t mj = name.rfind("-mj");
    return mj != std::string::npos && mj > 0 && name.size() == mj + 11 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(mj + 3), name.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// The database a side file belongs to.
fs::path databaseOf(const fs::path& side) {
    const std::string name = side.filename().string();
    return side.parent_path() / name.substr(0, name.rfind('-'));
}

// Our writers' temporaries, SQLite's side files and links are never copied.
bool copied(const fs::directory_entry& e) {
    std::error_code ec;
    const std::string name = e.path().filename().string();
    return !e.is_symlink(ec) && temporaries::owner(name) == 0 && !sideFile(name);
}

// The side files below the folder.
std::vector<fs::path> sideFilesBelow(const fs::path& root) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (sideFile(it->path().filename().string()) && !it->is_directory(ec)) found.push_back(it->path());
    return found;
}

// Makes every database below the folder whole that a side file says may not be: opened and read,
// SQLite rolls back the transaction a killed writer left in its hot journal. Only then are the side
// files left over stale, and they go (a side file without its database too). False, with every side
// file of that database kept, when such a database cannot be read.
bool settleDatabases(const fs::path& root, std::string& why) {
    std::map<fs::path, std::vector<fs::path>> sides;
    for (const fs::path& side : sideFilesBelow(root)) sides[databaseOf(side)].push_back(side);
    bool whole = true;
    for (const auto& [database, files] : sides) {
        std::error_code ec;
        if (fs::is_regular_file(database, ec)) {
            db::Connection c;
            const bool read = c.open(database) && c.select("SELECT count(*) FROM sqlite_master").ok();
            if (!read) why = c.lastError();
            c.close();
            db::closeIdleConnections();
            if (!read) {
                whole = false;
                continue;
            }
        }
        for (const fs::path& side : files) fs::remove(side, ec);
    }
    return whole;
}

// A file a document keeps as a database, by its name: "DokWerte.3db" and any other ".3db", and
// the numbered snapshots ".3db_000001". Its first bytes do not decide: an emptied or overwritten
// database has lost them.
bool databaseByName(const std::string& name) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t at = lower.rfind(".3db");
    if (at == std::string::npos || at == 0) return false;
    const std::string tail = lower.substr(at + 4);
    return tail.empty() || (tail.size() > 1 && tail[0] == '_' &&
                            std::all_of(tail.begin() + 1, tail.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

// Whether every database below the folder, found by its name or by the SQLite header, is an SQLite
// database that passes the integrity check (opening it rolls back a hot journal first); other files
// pass. The first failure is named in `why`.
bool databasesWhole(const fs::path& root, std::string& why) {
    std::error_code ec;
    bool whole = true;
    for (fs::recursive_directory_iterator it(root, ec), end; whole && !ec && it != end; it.increment(ec)) {
        if (!copied(*it)) {
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec)) continue;
        if (!databaseByName(it->path().filename().string()) && !db::isSqliteFile(it->path())) continue;
        whole = db::isWholeDatabase(it->path(), why);
    }
    db::closeIdleConnections();
    return whole;
}

// A database's header counts every write transaction, one that changed nothing too: its change
// counter and the number that goes with it are no content.
bool countedByWrites(std::streamoff at, bool database) { return database && ((at >= 24 && at < 28) || (at >= 92 && at < 96)); }

std::optional<std::uint64_t> contentHash(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    char buf[65536];
    bool database = false;
    for (std::streamoff at = 0; in.read(buf, sizeof buf) || in.gcount() > 0; at += in.gcount()) {
        if (at == 0) database = in.gcount() >= 100 && std::memcmp(buf, "SQLite format 3", 16) == 0;
        for (std::streamsize i = 0; i < in.gcount(); ++i)
            if (!countedByWrites(at + i, database)) h = (h ^ static_cast<unsigned char>(buf[i])) * 1099511628211ull;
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

// "yyyy-mm-dd hh-mm-ss" of a local time.
std::string stampOf(std::time_t t) {
    std::tm lt{};
    localtime_r(&t, &lt);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d-%02d-%02d", lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday,
                  lt.tm_hour, lt.tm_min, lt.tm_sec);
    return buf;
}

std::string stampNow() { return stampOf(std::time(nullptr)); }

// "yyyy-mm-dd hh-mm-ss", as stampNow writes it, optionally followed by " (n)".
bool isStamp(const std::string& s) {
    static const char shape[] = "dddd-dd-dd dd-dd-dd";
    if (s.size() < sizeof shape - 1) return false;
    for (size_t i = 0; i + 1 < sizeof shape; ++i)
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(s[i])) : s[i] != shape[i]) return false;
    const std::string rest = s.substr(sizeof shape - 1);
    return rest.empty() || (rest.size() > 3 && rest.compare(0, 2, " (") == 0 && rest.back() == ')');
}

bool note(const fs::path& file, const std::string& content, std::string& error) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return os::writeFileAtomically(file, content, error);
}

std::string digestText(const std::map<std::string, std::string>& files) {
    std::string out = "taken\n";
    for (const auto& [file, content] : files) out += file + "\t" + content + "\n";
    return out;
}

// Whether the working copy holds what the drive has not received: a file it changed or made since
// its last copy down or copy back, as the digest noted then shows. Without a note nothing is known
// (a copy down that did not finish: the working copy was never worked on).
bool changedSinceNoted(const std::string& alias, const std::string& mine) {
    const std::optional<std::string> noted = readAll(takenFile(alias));
    if (!noted) return false;
    const std::map<std::string, std::string> base = digestFiles(*noted);
    for (const auto& [file, content] : digestFiles(mine)) {
        const auto was = base.find(file);
        if (was == base.end() || was->second != content) return true;
    }
    return false;
}

// A set-aside killed midway leaves its hidden temporary folder beside the document. Once its writer
// is gone and nothing in it was written for two minutes (a writer on another machine has a process
// id unknown here: its folder is young), it goes; nothing else would ever remove it.
void removeStaleSetAsides(const fs::path& shared) {
    constexpr auto kStaleAfter = std::chrono::minutes(2);
    const std::string prefix = shared.filename().string() + " ";
    const auto newest = [](const fs::path& folder) {
        std::error_code e;
        fs::file_time_type last = fs::last_write_time(folder, e);
        for (fs::recursive_directory_iterator it(folder, e), end; !e && it != end; it.increment(e)) {
            std::error_code t;
            last = std::max(last, it->symlink_status(t).type() == fs::file_type::symlink ? last : it->last_write_time(t));
        }
        return last;
    };
    std::vector<fs::path> stale;
    std::error_code ec;
    for (fs::directory_iterator it(shared.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        std::string of;
        const long pid = temporaries::owner(it->path().filename().string(), &of);
        std::error_code e;
        if (pid <= 0 || of.rfind(prefix, 0) != 0 || !isStamp(of.substr(prefix.size())) ||
            it->symlink_status(e).type() != fs::file_type::directory)
            continue;
        if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;
        if (fs::file_time_type::clock::now() - newest(it->path()) < kStaleAfter) continue;
        stale.push_back(it->path());
    }
    for (const fs::path& folder : stale) {
        fs::remove_all(folder, ec);
        JoxLogfile::WriteLog("JoxPCloud", "stale set-aside removed", folder.string());
    }
}

// When the version in the folder was written: its newest file's last write, as stampNow writes a
// time. Every workstation that reads the same version on the drive names the same time.
std::string stampOfVersion(const fs::path& folder) {
    std::time_t newest = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!copied(*it)) {
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        struct stat st {};
        if (it->is_regular_file(ec) && ::stat(it->path().c_str(), &st) == 0) newest = std::max(newest, st.st_mtime);
    }
    return newest == 0 ? stampNow() : stampOf(newest);
}

// The folders beside the document that hold one of its versions set aside, "<alias> <stamp>".
std::vector<fs::path> setAsidesOf(const fs::path& shared) {
    const std::string prefix = shared.filename().string() + " ";
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(shared.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code e;
        if (name.rfind(prefix, 0) == 0 && isStamp(name.substr(prefix.size())) && it->is_directory(e))
            found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// A version of the document (the one in `source`, whose digest is `version`) kept in a folder beside
// the document on the drive, once per version: a set-aside of the same version, an earlier
// attempt's or another workstation's, is named again. The folder is named by the time the version
// was written, so that workstations setting the same version aside at once arrive at one name: the
// copy is made under a temporary name and renamed when whole, the first rename wins and the others
// take its folder. A failure or a kill leaves no half set-aside.
std::optional<std::string> setAsideOnDrive(const std::string& target, const fs::path& source, const std::string& version,
                                           std::string& why) {
    const fs::path shared = host(target);
    const auto known = [&](const std::string& digest) -> std::optional<std::string> {
        for (const fs::path& aside : setAsidesOf(shared))
            if (treeDigest(aside) == digest) return target + aside.filename().string().substr(shared.filename().string().size());
        return std::nullopt;
    };
    if (const std::optional<std::string> aside = known(version)) return aside;
    const fs::path partial = temporaries::besides(host(target + " " + stampNow()));
    std::error_code ec;
    if (!copyTree(source, partial, why)) {
        fs::remove_all(partial, ec);
        return std::nullopt;
    }
    // What was copied, should the source have changed since its digest was taken.
    const std::optional<std::string> held = treeDigest(partial);
    if (!held) {
        why = partial.string();
        fs::remove_all(partial, ec);
        return std::nullopt;
    }
    if (*held != version)
        if (const std::optional<std::string> aside = known(*held)) {
            fs::remove_all(partial, ec);
            return aside;
        }
    const std::string named = target + " " + stampOfVersion(source);
    std::string aside = named;
    for (int n = 2; n < 1000; ++n) {
        fs::rename(partial, host(aside), ec);
        if (!ec) return aside;
        std::error_code e;
        if (fs::is_directory(host(aside), e) && treeDigest(host(aside)) == *held) {
            fs::remove_all(partial, e);
            return aside;
        }
        if (!fs::exists(host(aside), e)) break;
        aside = named + " (" + std::to_string(n) + ")";
    }
    why = host(aside).string() + ": " + ec.message();
    fs::remove_all(partial, ec);
    return std::nullopt;
}

// A working copy that is not whole is moved out of the way on this workstation, never sent.
std::optional<std::string> setAsideLocally(const std::string& alias, std::string& why) {
    const std::string folder = "c:\\pOrvelSynch\\Beiseite";
    std::error_code ec;
    fs::create_directories(host(folder), ec);
    std::string aside = folder + "\\" + alias + " " + stampNow();
    for (int n = 2; fs::exists(host(aside), ec); ++n) aside = folder + "\\" + alias + " " + stampNow() + " (" + std::to_string(n) + ")";
    fs::rename(host(workingCopy(alias)), host(aside), ec);
    if (ec) {
        why = host(aside).string() + ": " + ec.message();
        return std::nullopt;
    }
    fs::remove(takenFile(alias), ec);
    fs::remove(owedFile(alias), ec);
    return aside;
}

// Whether a copy back is owed, or the working copy holds stores it has not sent (a session killed
// or crashed before it left the document). nullopt when its databases are not whole.
std::optional<bool> unsentWork(const std::string& alias, std::string& why) {
    const fs::path temp = host(workingCopy(alias));
    std::error_code ec;
    if (!fs::is_directory(temp, ec)) return false;
    if (!settleDatabases(temp, why)) return std::nullopt;
    const bool owed = fs::exists(owedFile(alias), ec);
    const std::optional<std::string> mine = treeDigest(temp);
    const bool unsent = owed || !mine || changedSinceNoted(alias, *mine);
    if (unsent && !databasesWhole(temp, why)) return std::nullopt;
    return unsent;
}
}  // namespace

void JoxPCloud::CopyDatabases(const std::string& tenant) {
    std::string folder = IniMandant().TenantFolderName(tenant);
    if (!IsPlainName(folder)) return;
    std::error_code ec;
    fs::path local = host("c:\\TempLocalSqlDB\\" + folder);
    fs::create_directories(local, ec);
    // A journal of the local copies is rolled back into them before they are replaced; one left
    // over would be rolled back into the received file.
    db::closeIdleConnections();
    std::string unsettled;
    settleDatabases(local, unsettled);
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
        // The shared databases are databases by their names: an emptied one would empty the index.
        std::string refused = side.string() + ": not an SQLite database";
        if (db::isSqliteFile(side) && db::acceptReceivedDatabase(side, refused)) {
            for (const char* tail : {"-journal", "-wal", "-shm"}) fs::remove(local / (std::string(file) + tail), e);
            fs::rename(side, local / file, e);
        } else JoxLogfile::WriteLog("JoxPCloud", std::string("database refused: ") + file, refused);
        fs::remove(side, e);
    }
}

namespace {
// What a copy back does when the drive received another workstation's version since this one's
// copy down: at a leave the leaving workstation's version goes in force and the drive's is set
// aside; unsent work found at an opening is set aside itself, and the drive's version stays.
enum class WhenChangedElsewhere { OursInForce, DrivesStays };

struct Back {
    JoxPCloud::CopyResult r;
    bool oursSetAside = false;  // the working copy is gone; the drive's version is to be copied down
};

// The files of our version in force after a copy back: those sent now, and those of the version
// noted before that the drive still holds as noted.
void noteSent(const std::string& alias, const std::vector<std::string>& sent,
              const std::map<std::string, std::string>& ours, const std::map<std::string, std::string>& drive) {
    if (sent.empty()) return;
    std::map<std::string, std::string> noted;
    if (const std::optional<std::string> before = readAll(sentFile(alias)))
        for (const auto& [file, content] : digestFiles(*before)) {
            const auto onDrive = drive.find(file);
            if (onDrive != drive.end() && onDrive->second == content) noted[file] = content;
        }
    for (const std::string& file : sent) noted[file] = ours.at(file);
    std::string why;
    if (!note(sentFile(alias), digestText(noted), why)) JoxLogfile::WriteLog("JoxPCloud", "sent not noted", why);
}

Back copyBack(const std::string& alias, const std::string& projectFolder, WhenChangedElsewhere rule) {
    Back b;
    JoxPCloud::CopyResult& r = b.r;
    const std::string target = documentFolder(alias, projectFolder);
    if (target.empty()) {
        r.message = text("T_98600") + "\n\n" + alias;
        return b;
    }
    const std::string tempName = workingCopy(alias);
    const fs::path temp = host(tempName), shared = host(target);
    removeStaleSetAsides(shared);
    std::error_code ec;
    if (!fs::is_directory(temp, ec)) {
        r.ok = true;
        return b;
    }
    auto failed = [&](const std::string& why) {
        std::string ignored;
        note(owedFile(alias), "owed\n", ignored);
        r.message = text("T_98600") + "\n\n" + tempName + "\n\n" + why;
        JoxLogfile::WriteLog("JoxPCloud", "copy back failed: " + target, why);
        return b;
    };
    // A database that is not whole never reaches the drive; the next copy down puts it aside. No
    // copy back is owed for it: sending it again would only fail again.
    {
        std::string why;
        if (!databasesWhole(temp, why)) {
            r.message = text("T_98607") + "\n\n" + tempName + "\n\n" + why;
            JoxLogfile::WriteLog("JoxPCloud", "not sent, database not whole: " + target, why);
            return b;
        }
    }

    // Each file goes back when the working copy changed it since the copy down, or when the drive
    // lacks it. The drive's version of such a file is another workstation's when it is neither the
    // one copied down nor ours. Files the working copy left as they were stay as the drive has them
    // (another workstation's, or written there directly, as an e-invoice is), and so do the drive's
    // files it lacks.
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
    if (theirs && rule == WhenChangedElsewhere::DrivesStays) {
        // The drive's version came after ours was copied down and stays in force; ours is kept
        // beside it on the drive (or, when the drive takes none, on this workstation) and told.
        std::string why, moved;
        std::optional<std::string> aside = setAsideOnDrive(target, temp, *mine, why);
        if (aside) {
            db::closeIdleConnections();
            fs::remove_all(temp, ec);
            if (ec) aside = setAsideLocally(alias, moved);  // a file of it stayed: the whole copy goes aside here
            else {
                fs::remove(takenFile(alias), ec);
                fs::remove(owedFile(alias), ec);
            }
        } else {
            aside = setAsideLocally(alias, moved);
        }
        if (!aside) return failed(why + "\n\n" + moved);
        JoxLogfile::WriteLog("JoxPCloud", "unsent work set aside, the drive's version stays: " + target, *aside);
        b.oursSetAside = true;
        r.ok = true;
        r.setAside = *aside;
        r.message = text("T_98611") + "\n\n" + *aside;
        return b;
    }
    if (theirs) {
        std::string why;
        const std::optional<std::string> aside = setAsideOnDrive(target, shared, *now, why);
        if (!aside) return failed(why);
        r.setAside = *aside;
        JoxLogfile::WriteLog("JoxPCloud", "changed elsewhere, set aside: " + target, *aside);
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
    noteSent(alias, sent, ours, drive);
    r.ok = true;
    if (!r.setAside.empty()) r.message = text("T_98602") + "\n\n" + r.setAside;
    return b;
}

// Where another workstation set aside the version this one last put in force, when it did: the
// drive no longer holds it, and a set-aside beside the document holds it whole. Told once: the note
// goes then, and also when the version was only followed by one based on it. Kept while in force.
std::optional<std::string> ourVersionSetAside(const std::string& alias, const std::string& target,
                                              const std::string& driveDigest) {
    const std::optional<std::string> noted = readAll(sentFile(alias));
    if (!noted) return std::nullopt;
    const std::map<std::string, std::string> ours = digestFiles(*noted), drive = digestFiles(driveDigest);
    const auto holds = [&ours](const std::map<std::string, std::string>& files) {
        return std::all_of(ours.begin(), ours.end(), [&files](const auto& f) {
            const auto there = files.find(f.first);
            return there != files.end() && there->second == f.second;
        });
    };
    if (holds(drive)) return std::nullopt;
    std::error_code ec;
    fs::remove(sentFile(alias), ec);
    const fs::path shared = host(target);
    for (const fs::path& aside : setAsidesOf(shared)) {
        // The sizes first: only a folder whose files are as large as ours is read whole.
        const bool sized = std::all_of(ours.begin(), ours.end(), [&aside](const auto& f) {
            std::error_code e;
            const std::uintmax_t size = fs::file_size(aside / fs::path(f.first), e);
            return !e && f.second.rfind(std::to_string(size) + "\t", 0) == 0;
        });
        if (!sized) continue;
        if (const std::optional<std::string> d = treeDigest(aside); d && holds(digestFiles(*d)))
            return target + aside.filename().string().substr(shared.filename().string().size());
    }
    return std::nullopt;
}
}  // namespace

JoxPCloud::CopyResult JoxPCloud::CopyDocumentBack(const std::string& alias, const std::string& projectFolder) {
    return copyBack(alias, projectFolder, WhenChangedElsewhere::OursInForce).r;
}

JoxPCloud::CopyResult JoxPCloud::CopyDocumentDown(const std::string& alias, const std::string& projectFolder) {
    CopyResult r;
    const std::string source = documentFolder(alias, projectFolder);
    if (source.empty()) {
        r.message = text("T_98601") + "\n\n" + alias;
        return r;
    }
    const std::string tempName = workingCopy(alias);
    const fs::path temp = host(tempName);
    std::error_code ec;
    db::closeIdleConnections();  // no handle of ours keeps the working copy's files
    std::vector<std::string> told;
    // A working copy the drive has not received yet goes back first, unless the drive received
    // another version since its copy down: that one stays in force and ours is set aside. One
    // that is not whole is put aside and the drive's version taken.
    std::string why;
    const std::optional<bool> unsent = unsentWork(alias, why);
    if (!unsent) {
        JoxLogfile::WriteLog("JoxPCloud", "working copy not whole: " + tempName, why);
        std::string moved;
        const std::optional<std::string> aside = setAsideLocally(alias, moved);
        if (!aside) {
            r.message = text("T_98601") + "\n\n" + tempName + "\n\n" + why + "\n\n" + moved;
            return r;
        }
        told.push_back(text("T_98606") + "\n\n" + *aside);
    } else if (*unsent) {
        Back back = copyBack(alias, projectFolder, WhenChangedElsewhere::DrivesStays);
        if (!back.r.ok) {
            back.r.path = tempName;
            back.r.message = text("T_98603") + "\n\n" + back.r.message;
            return back.r;
        }
        r.setAside = back.r.setAside;
        if (!back.oursSetAside) told.push_back(text("T_98605"));
        if (!back.r.message.empty()) told.push_back(back.r.message);
    }
    // Taken before the copy: a change on the drive during the copy shows at the copy back.
    const std::optional<std::string> digest = treeDigest(host(source));
    if (digest && !digest->empty())
        if (const std::optional<std::string> aside = ourVersionSetAside(alias, source, *digest)) {
            JoxLogfile::WriteLog("JoxPCloud", "our version was set aside elsewhere: " + source, *aside);
            told.push_back(text("T_98610") + "\n\n" + *aside);
        }
    fs::remove(takenFile(alias), ec);
    why.clear();
    if (!digest) why = source;
    else if (digest->empty()) why = source + ": " + std::strerror(ENOENT);
    else if (copyTree(host(source), temp, why)) {
        // The side files still there are stale: their databases were made whole above or replaced now.
        for (const fs::path& side : sideFilesBelow(temp)) fs::remove(side, ec);
        // What only the working copy holds stays; it is based on itself.
        std::map<std::string, std::string> taken = digestFiles(*digest);
        if (const std::optional<std::string> mine = treeDigest(temp))
            for (const auto& [file, content] : digestFiles(*mine)) taken.emplace(file, content);
        if (note(takenFile(alias), digestText(taken), why)) {
            r.ok = true;
            r.path = tempName;
            for (const std::string& t : told) r.message += (r.message.empty() ? "" : "\n\n") + t;
            return r;
        }
    }
    fs::remove(takenFile(alias), ec);  // the working copy is part old, part new: the copy back sets the drive's aside
    r.message = text("T_98601") + "\n\n" + source + "\n\n" + why;
    for (const std::string& t : told) r.message += "\n\n" + t;
    JoxLogfile::WriteLog("JoxPCloud", "copy down failed: " + source, why);
    return r;
}

void JoxPCloud::RemoveWorkingCopies() {
    const fs::path temp = host("c:\\pOrvelSynch\\Temp");
    std::error_code ec;
    db::closeIdleConnections();
    // A working copy is kept while it holds what the drive lacks: a copy back owed, stores of a
    // session that never left the document, or databases that are not whole.
    std::set<std::string> kept;
    for (fs::directory_iterator it(temp, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string alias = it->path().filename().string();
        std::error_code e;
        std::string why;
        const std::optional<bool> unsent = IsPlainName(alias) && alias.front() != '.' && it->is_directory(e)
                                               ? unsentWork(alias, why)
                                               : std::optional<bool>(false);
        if (!unsent || *unsent) kept.insert(alias);
    }
    std::vector<fs::path> gone;
    for (fs::directory_iterator it(temp, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The note of the version last sent stays: it tells at the next opening when another
        // workstation set that version aside.
        if (name.front() == '.' && name.size() > 5 && name.compare(name.size() - 5, 5, ".sent") == 0) continue;
        // A working copy "<alias>" keeps its marks ".<alias>.taken" and ".<alias>.owed".
        std::string alias = name;
        for (const char* mark : {".taken", ".owed"})
            if (name.size() > std::strlen(mark) + 1 && name.front() == '.' &&
                name.compare(name.size() - std::strlen(mark), std::string::npos, mark) == 0)
                alias = name.substr(1, name.size() - std::strlen(mark) - 1);
        if (!kept.count(alias)) gone.push_back(it->path());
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
