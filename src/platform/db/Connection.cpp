/*
 * Wraps SQLite connections, prepared queries and transactions, and keeps closed connections in a
 * process-wide idle pool for quick reopening. A Connection owns a shared ConnectionState, while a
 * Query refers to it weakly and compares a generation number to learn whether its statement still
 * exists. Statements take one path: prepareOne, then bindAll where parameters apply, then run or a
 * stepping loop, with failures stored as text in lastError. Opening goes through openWith, which
 * tries the pool first for ordinary files and runs extra checks for untrusted ones. Closing
 * finalises the remaining statements, then parks or closes the handle.
 */
#include "platform/db/Connection.h"

#include "platform/db/NoCase.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace db {

// Shared by a Connection and its queries. It outlives a close, so path, timeout and last error can
// still be read while no handle is open.
struct ConnectionState {
    sqlite3* db = nullptr;
    std::filesystem::path path;
    std::chrono::milliseconds busyTimeout = Connection::kDefaultBusyTimeout;
    // A query prepared at generation 3 finds 4 after a close and knows that its pointer is dead,
    // even if a reopen brings the same handle back from the pool.
    std::uint64_t generation = 1;  // advanced by every close, so queries know their statement is gone
    std::string lastError;
    // A plain open may hand its handle to the idle pool at close; the file it opened, by path and
    // by identity.
    bool reusable = false;
    // The absolute path, used both to find a parked handle and to stat the file again when
    // parking.
    std::string key;
    dev_t device = 0;
    ino_t inode = 0;
};

namespace {

struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

// The message with the statement and the file it failed on.
std::string plainError(const ConnectionState& st, std::string_view message, std::string_view sql)
{
    std::string text(message);
    if (!sql.empty()) {
        text += " in statement \"";
        text += sql;
        text += "\"";
    }
    text += " on file \"" + st.path.string() + "\"";
    return text;
}

// Must run while the failed handle is still open and before further calls on it, since the message
// comes from the handle's latest error. Without a handle, the generic text for rc is used.
std::string describe(const ConnectionState& st, int rc, std::string_view what, std::string_view sql)
{
    std::string text = "SQLite error " + std::to_string(rc) + " (";
    text += st.db ? sqlite3_errmsg(st.db) : sqlite3_errstr(rc);
    text += ")";
    // The low byte is the primary code: the extended code 517 & 0xff = 5, which is SQLITE_BUSY, so
    // the extended variants get the waiting hint as well.
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
        text += ": the file is locked by another connection; gave up after waiting " +
                std::to_string(st.busyTimeout.count()) + " ms";
    }
    if (!what.empty()) {
        text += " while ";
        text += what;
    }
    return plainError(st, text, sql);
}

// Prepares exactly one statement; a second one in the same text is refused so that nothing but
// the caller's own statement can run.
int prepareOne(ConnectionState& st, std::string_view sql, StmtPtr& out, std::string& error)
{
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(st.db, sql.data(), static_cast<int>(sql.size()), &raw, &tail);
    // Ownership passes to the smart pointer before rc is looked at. A statement that out held from
    // an earlier call is finalised here too.
    out.reset(raw);
    if (rc != SQLITE_OK) {
        error = describe(st, rc, "preparing", sql);
        return rc;
    }
    // SQLite reports success without a statement for empty text or a mere comment, so this case
    // needs its own error.
    if (!out) {
        error = plainError(st, "no statement to run", sql);
        return SQLITE_MISUSE;
    }
    // The remainder is compiled but not run. "SELECT 1; -- note" passes because a comment yields
    // no statement; "SELECT 1; SELECT 2" is refused, and so is a remainder that does not compile.
    const std::string_view rest(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail));
    sqlite3_stmt* second = nullptr;
    rc = sqlite3_prepare_v2(st.db, rest.data(), static_cast<int>(rest.size()), &second, nullptr);
    if (second || rc != SQLITE_OK) {
        sqlite3_finalize(second);
        out.reset();
        error = plainError(st, "the text holds more than one statement", sql);
        return SQLITE_MISUSE;
    }
    return SQLITE_OK;
}

// Parameter numbers start at 1. Text and blobs are bound as SQLITE_TRANSIENT because the local
// copies die on return, long before the statement is stepped.
int bindValue(sqlite3_stmt* s, int i, const Value& v)
{
    switch (v.type()) {
    case Value::Type::Null: return sqlite3_bind_null(s, i);
    case Value::Type::Integer: return sqlite3_bind_int64(s, i, v.toInteger());
    case Value::Type::Float: return sqlite3_bind_double(s, i, v.toFloat());
    case Value::Type::Text: {
        const std::string t = v.toString();
        return sqlite3_bind_text64(s, i, t.data(), t.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    case Value::Type::Blob: {
        const Blob b = v.toBlob();
        // A zero-length blob through bind_blob would become NULL.
        if (b.empty()) return sqlite3_bind_zeroblob(s, i, 0);
        return sqlite3_bind_blob64(s, i, b.data(), b.size(), SQLITE_TRANSIENT);
    }
    }
    return SQLITE_MISUSE;
}

// Binds by name (":NAME", "@NAME", "$NAME") or by number; what the caller did not give stays NULL.
int bindAll(ConnectionState& st, sqlite3_stmt* s, const Params& params, std::string_view sql, std::string& error)
{
    // SQLite refuses to bind on a statement that is in mid-run, and values of the previous run
    // would otherwise survive for parameters that are missing this time.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    const int n = sqlite3_bind_parameter_count(s);
    for (int i = 1; i <= n; ++i) {
        const char* name = sqlite3_bind_parameter_name(s, i);
        const Value* v = nullptr;
        // A name wins over a number. For ":A, :B" with values given under 1 and 2, the name lookup
        // finds nothing and the numbers apply. A parameter written "?5" also has a name, but is
        // looked up by its number.
        if (name && name[0] != '?') v = params.findName(name);
        if (!v) v = params.find(ParamKey(i));
        if (!v) continue;
        const int rc = bindValue(s, i, *v);
        if (rc != SQLITE_OK) {
            error = describe(st, rc, "binding parameter " + std::string(name ? name : std::to_string(i)), sql);
            return rc;
        }
    }
    return SQLITE_OK;
}

// Copies the column out, so the Value stays valid after the next step. The type is asked first
// because reading a column as another type may convert it in place.
Value columnValue(sqlite3_stmt* s, int c)
{
    switch (sqlite3_column_type(s, c)) {
    case SQLITE_INTEGER: return Value(sqlite3_column_int64(s, c));
    case SQLITE_FLOAT: return Value(sqlite3_column_double(s, c));
    case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
        // The length is asked after the text pointer, since fetching the text may convert the
        // value and change its byte count.
        const int len = sqlite3_column_bytes(s, c);
        return Value(std::string(p ? p : "", p ? static_cast<std::size_t>(len) : 0));
    }
    case SQLITE_BLOB: {
        const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(s, c));
        const int len = sqlite3_column_bytes(s, c);
        // SQLite returns a null pointer for a zero-length blob; it becomes an empty Blob and stays
        // distinct from NULL.
        return Value(p ? Blob(p, p + len) : Blob());
    }
    default: return Value();
    }
}

// Steps the statement to its end; collects the rows when asked. The statement is reset afterwards
// so that it holds no lock on the file.
int run(ConnectionState& st, sqlite3_stmt* s, std::string_view sql, DataSet* out, std::string& error)
{
    std::vector<std::vector<Value>> rows;
    const int columns = sqlite3_column_count(s);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        if (!out) continue;
        std::vector<Value> row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) row.push_back(columnValue(s, c));
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        // On failure, out is left untouched and the rows gathered so far are dropped. The error
        // text is built before the reset, while the handle still describes this failure.
        error = describe(st, rc, "running", sql);
        sqlite3_reset(s);
        return rc;
    }
    sqlite3_reset(s);
    if (out) {
        std::vector<std::string> names;
        for (int c = 0; c < columns; ++c) {
            const char* name = sqlite3_column_name(s, c);
            names.emplace_back(name ? name : "");
        }
        *out = DataSet(std::move(names), std::move(rows));
    }
    return SQLITE_OK;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

// On failure it sets lastError itself, so callers just return or pass the text on.
bool ensureOpen(ConnectionState& st, std::string_view sql)
{
    if (st.db) return true;
    st.lastError = plainError(st, "no database is open", sql);
    return false;
}

// The first bytes of the file's header, read through the connection's own file handle (another
// handle would drop its locks). A file still empty reads as zeros.
using Header = std::array<unsigned char, 100>;
// Returns false if the main database has no open file behind it. A short read counts as success
// because SQLite then fills the rest of the buffer with zeros.
bool readHeader(sqlite3* db, Header& header)
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return false;
    const int rc = file->pMethods->xRead(file, header.data(), static_cast<int>(header.size()), 0);
    return rc == SQLITE_OK || rc == SQLITE_IOERR_SHORT_READ;
}

// Idle connections kept after their close, so that the next open of the same file skips the open,
// the pragmas and the schema read. One is handed out again only while the file at its path is
// still the one it opened, unchanged since it was put aside (inode, size, modification time and
// header); anything else (a file removed, replaced, restored or written by another program) gets a
// fresh open. Only connections in autocommit state without a statement are kept.
struct Parked {
    sqlite3* db = nullptr;
    std::string key;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    Header header{};
    pid_t owner = 0;  // a forked child never uses its parent's handles
};

// When the pool is full, parking one more connection pushes out the one that was parked longest
// ago.
constexpr std::size_t kIdleLimit = 12;
// Lives outside the pool because it is still read after the pool's destructor has run; a
// connection with static lifetime may close that late.
std::atomic<bool> poolGone{false};  // set at exit: opens and closes after it leave the pool alone

// Whole seconds times 1,000,000,000 plus the nanosecond part: 2 s and 5 ns give 2000000005. Two
// writes within one second thus remain distinguishable where the file system records it.
std::int64_t modifiedNs(const struct stat& s)
{
    return static_cast<std::int64_t>(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec;
}

class IdlePool {
public:
    ~IdlePool()
    {
        // Set before the handles are closed, so that later closes go straight to sqlite3_close.
        poolGone = true;
        closeAll();
    }

    // Takes ownership of the handle when it returns true; on false the caller still has to close
    // it. An open transaction also leads to false, and the real close then rolls it back. Index 2
    // is the first attached database, after main and temp.
    bool park(ConnectionState& st)
    {
        // A database still attached would be seen by the next user of the handle.
        if (poolGone || !sqlite3_get_autocommit(st.db) || sqlite3_next_stmt(st.db, nullptr) ||
            sqlite3_db_name(st.db, 2))
            return false;
        struct stat s {};
        Header header{};
        // If the path now leads to another file than the one opened, the handle would serve the
        // wrong data to the next open, so it is not kept.
        if (::stat(st.key.c_str(), &s) != 0 || s.st_dev != st.device || s.st_ino != st.inode ||
            !readHeader(st.db, header))
            return false;
        Parked p{st.db, st.key, s.st_dev, s.st_ino, s.st_size, modifiedNs(s), header, ::getpid()};
        sqlite3* evicted = nullptr;
        {
            std::lock_guard lock(mutex_);
            if (idle_.size() >= kIdleLimit) {
                // An entry inherited through fork belongs to the parent process. The child drops
                // it from its own list without closing the handle.
                evicted = idle_.front().owner == p.owner ? idle_.front().db : nullptr;
                idle_.erase(idle_.begin());
            }
            idle_.push_back(std::move(p));
        }
        // Closed after the lock is released, so that file work does not hold up other threads
        // using the pool.
        if (evicted) sqlite3_close(evicted);
        return true;
    }

    // The newest idle connection of `key` whose file is unchanged; stale ones are closed on the way.
    bool take(ConnectionState& st)
    {
        const std::string& key = st.key;
        const pid_t self = ::getpid();
        for (;;) {
            Parked p;
            {
                std::lock_guard lock(mutex_);
                auto it = idle_.rbegin();
                while (it != idle_.rend() && (it->key != key || it->owner != self)) ++it;
                if (it == idle_.rend()) return false;
                p = std::move(*it);
                // A reverse iterator's base() points one element further on, hence next(it).base()
                // to erase the very element it refers to.
                idle_.erase(std::next(it).base());
            }
            if (unchanged(p)) {
                // The file's identity goes along with the handle because the next close needs it
                // to park the connection again.
                st.db = p.db;
                st.device = p.device;
                st.inode = p.inode;
                return true;
            }
            sqlite3_close(p.db);
        }
    }

    void closeAll()
    {
        std::vector<Parked> all;
        {
            std::lock_guard lock(mutex_);
            // Swapping the list out empties the pool under the lock and leaves the closing itself
            // outside it.
            all.swap(idle_);
        }
        const pid_t self = ::getpid();
        for (const Parked& p : all)
            if (p.owner == self) sqlite3_close(p.db);
    }

private:
    // Cheap stat comparisons come first. The header is read last because it holds SQLite's change
    // counter, which reveals a write that left size and modification time the same.
    static bool unchanged(const Parked& p)
    {
        struct stat s {};
        Header now{};
        return ::stat(p.key.c_str(), &s) == 0 && s.st_dev == p.device && s.st_ino == p.inode && s.st_nlink > 0 &&
               s.st_size == p.size && modifiedNs(s) == p.modifiedNs && readHeader(p.db, now) && now == p.header &&
               sqlite3_get_autocommit(p.db) && !sqlite3_next_stmt(p.db, nullptr);
    }

    std::mutex mutex_;
    std::vector<Parked> idle_;
};

IdlePool& idlePool()
{
    // Created at first use. Callers test poolGone first, so the object is not touched after its
    // destruction.
    static IdlePool pool;
    return pool;
}

}  // namespace

// --- Connection ---------------------------------------------------------------------------------

Connection::Connection() : state_(std::make_shared<ConnectionState>()) {}

Connection::~Connection()
{
    if (state_) close();
}

// The source gets a new, empty state and can be opened again. Queries made from it hold on to the
// old state and so follow the connection to its new owner.
Connection::Connection(Connection&& other) noexcept
    : state_(std::exchange(other.state_, std::make_shared<ConnectionState>()))
{
}

Connection& Connection::operator=(Connection&& other) noexcept
{
    if (this != &other) {
        // Closes the current database before its state is replaced. Queries of the replaced state
        // then find it gone and report that the connection is gone.
        close();
        state_ = std::exchange(other.state_, std::make_shared<ConnectionState>());
    }
    return *this;
}

bool Connection::open(const std::filesystem::path& file, OpenMode mode) { return openWith(file, mode, false); }

bool Connection::openUntrusted(const std::filesystem::path& file) { return openWith(file, OpenMode::Existing, true); }

// A reopen closes the current database first, even if the new open then fails. On each failure
// below, lastError is filled before close(), which leaves that text in place.
bool Connection::openWith(const std::filesystem::path& file, OpenMode mode, bool untrusted)
{
    close();
    ConnectionState& st = *state_;
    st.path = file;
    st.lastError.clear();

    std::error_code ec;
    // Checked up front to give a clear message instead of SQLite's general open error.
    if (mode == OpenMode::Existing && !std::filesystem::exists(file, ec)) {
        st.lastError = plainError(st, "the database file does not exist", {});
        return false;
    }
    // An absolute path never reads as a "file:" URI.
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    if (ec) absolute = file;

    // A connection belongs to one thread (see the header): SQLite's own locking per call is not needed.
    if (!untrusted) {
        // Untrusted files neither take from the pool nor set reusable, so their hardened settings
        // stay apart from ordinary connections.
        st.key = absolute.string();
        if (!poolGone && idlePool().take(st)) {
            // As a fresh open leaves it: the pragmas are the connection's own and no caller changes them.
            sqlite3_busy_timeout(st.db, static_cast<int>(st.busyTimeout.count()));
            sqlite3_set_last_insert_rowid(st.db, 0);
            st.reusable = true;
            return true;
        }
    }
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (mode == OpenMode::CreateIfMissing) flags |= SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(absolute.c_str(), &st.db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually supplies a handle even when opening fails. It carries the message and
        // must be released, so describe comes first and close second.
        st.lastError = describe(st, rc, "opening", {});
        close();
        return false;
    }
    sqlite3_busy_timeout(st.db, static_cast<int>(st.busyTimeout.count()));
    if (untrusted) {
        // Before the schema is read: no writes that corrupt the file on purpose, no functions with
        // side effects called from the schema (views, triggers, defaults).
        int was = 0;
        if (sqlite3_db_config(st.db, SQLITE_DBCONFIG_DEFENSIVE, 1, &was) != SQLITE_OK ||
            sqlite3_db_config(st.db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &was) != SQLITE_OK) {
            st.lastError = describe(st, sqlite3_errcode(st.db), "hardening the connection", {});
            close();
            return false;
        }
    }

    // The journal pragma and the schema read fail on a file that is not a database.
    static constexpr std::string_view kSetup[] = {
        "PRAGMA foreign_keys=ON",
        "PRAGMA journal_mode=DELETE",
        "SELECT count(*) FROM sqlite_master",
    };
    for (std::string_view sql : kSetup) {
        StmtPtr stmt;
        std::string error;
        if (prepareOne(st, sql, stmt, error) != SQLITE_OK || run(st, stmt.get(), sql, nullptr, error) != SQLITE_OK) {
            st.lastError = error;
            // The statement must be gone before close(), which finalises every statement left on
            // the handle; the smart pointer would otherwise finalise it a second time.
            stmt.reset();
            close();
            return false;
        }
    }
    if (!untrusted) {
        struct stat s {};
        // Device and inode are recorded now, so that parking can tell later whether the path still
        // leads to this file. If stat fails, the connection works normally but is closed for real
        // at its end.
        st.reusable = ::stat(st.key.c_str(), &s) == 0;
        st.device = s.st_dev;
        st.inode = s.st_ino;
    }
    if (untrusted) {
        StmtPtr stmt;
        std::string error;
        DataSet check;
        static constexpr std::string_view kTrust = "PRAGMA trusted_schema=OFF";
        static constexpr std::string_view kCheck = "PRAGMA quick_check";
        if (prepareOne(st, kTrust, stmt, error) != SQLITE_OK || run(st, stmt.get(), kTrust, nullptr, error) != SQLITE_OK ||
            prepareOne(st, kCheck, stmt, error) != SQLITE_OK || run(st, stmt.get(), kCheck, &check, error) != SQLITE_OK) {
            st.lastError = error;
            stmt.reset();
            close();
            return false;
        }
        stmt.reset();
        const auto& rows = check.rows();
        const std::string first = !rows.empty() && !rows[0].empty() ? rows[0][0].toString() : "no answer";
        // A sound file answers with exactly one row, "ok". One row with another text, several rows
        // or none count as failure, and the first finding goes into the message.
        if (rows.size() != 1 || first != "ok") {
            const std::string& found = first;
            st.lastError = plainError(st, "the database failed its integrity check (" + found + ")", kCheck);
            close();
            return false;
        }
    }
    return true;
}

// Opens the file just for the check; the connection ends with this function. On success the error
// text is emptied.
bool checkUntrustedFile(const std::filesystem::path& file, std::string& error)
{
    Connection c;
    const bool ok = c.openUntrusted(file);
    error = ok ? std::string() : c.lastError();
    return ok;
}

// Files that do not begin with the SQLite signature are not examined and give true with an empty
// error, so true does not mean that the file is a database.
bool acceptReceivedDatabase(const std::filesystem::path& file, std::string& error)
{
    error.clear();
    char magic[16] = {};
    std::ifstream in(file, std::ios::binary);
    // The literal has 15 characters, and its terminating zero is the sixteenth byte of the
    // signature.
    if (!in.read(magic, sizeof magic) || std::memcmp(magic, "SQLite format 3", 16) != 0) return true;
    return checkUntrustedFile(file, error);
}

// Looks at the raw header before SQLite opens the file, so a truncated or foreign file is reported
// with its size. A 40-byte file fails here because the database header alone takes 100 bytes.
bool isWholeDatabase(const std::filesystem::path& file, std::string& why, bool quick)
{
    why.clear();
    char head[100] = {};
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = file.string() + ": " + std::strerror(errno);
        return false;
    }
    in.read(head, sizeof head);
    // A short file puts the stream into a failed state, but gcount still tells how many bytes
    // arrived.
    const std::streamsize got = in.gcount();
    if (got < static_cast<std::streamsize>(sizeof head) || std::memcmp(head, "SQLite format 3", 16) != 0) {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(file, ec);
        why = file.string() + ": not an SQLite database (" + std::to_string(ec ? 0 : size) + " bytes)";
        return false;
    }
    // Closed before SQLite opens the file: with POSIX locks, closing a second descriptor later
    // would drop the locks the connection holds.
    in.close();
    Connection c;
    const DataSet check = c.open(file) ? c.select(quick ? "PRAGMA quick_check" : "PRAGMA integrity_check") : DataSet();
    const bool whole = check.ok() && check.rows().size() == 1 && check.rows()[0][0].toString() == "ok";
    // If the check ran, its first row names the damage; if the open or the check itself failed,
    // the connection's error does.
    if (!whole)
        why = check.ok() && !check.rows().empty() ? file.string() + ": " + check.rows()[0][0].toString() : c.lastError();
    c.close();
    return whole;
}

void closeIdleConnections()
{
    if (!poolGone) idlePool().closeAll();
}

// Closing an already closed connection does nothing and does not advance the generation. Path,
// timeout and lastError stay, which openWith relies on when it gives up.
void Connection::close()
{
    ConnectionState& st = *state_;
    if (!st.db) return;
    // Statements of queries still alive are finalised here; the generation tells them so.
    while (sqlite3_stmt* s = sqlite3_next_stmt(st.db, nullptr)) sqlite3_finalize(s);
    if (!st.reusable || poolGone || !idlePool().park(st)) sqlite3_close(st.db);
    st.db = nullptr;
    st.reusable = false;
    ++st.generation;
}

bool Connection::isOpen() const { return state_->db != nullptr; }

const std::filesystem::path& Connection::path() const { return state_->path; }

void Connection::setBusyTimeout(std::chrono::milliseconds timeout)
{
    // A negative time counts as 0, meaning no waiting at a locked file. The value is stored as
    // well, so it also applies to later opens of this connection.
    if (timeout.count() < 0) timeout = std::chrono::milliseconds(0);
    state_->busyTimeout = timeout;
    if (state_->db) sqlite3_busy_timeout(state_->db, static_cast<int>(timeout.count()));
}

std::chrono::milliseconds Connection::busyTimeout() const { return state_->busyTimeout; }

// Compiles the statement anew on every call; a Query keeps the compiled form for repeated runs.
bool Connection::exec(std::string_view sql, const Params& params)
{
    ConnectionState& st = *state_;
    st.lastError.clear();
    if (!ensureOpen(st, sql)) return false;
    StmtPtr stmt;
    std::string error;
    if (prepareOne(st, sql, stmt, error) != SQLITE_OK || bindAll(st, stmt.get(), params, sql, error) != SQLITE_OK ||
        run(st, stmt.get(), sql, nullptr, error) != SQLITE_OK) {
        st.lastError = error;
        return false;
    }
    return true;
}

// Each statement is compiled after the previous one has run, so a script may create a table and
// then fill it. The first error stops the script; what ran before stays in effect unless the
// caller has opened a transaction.
bool Connection::execScript(std::string_view sql)
{
    ConnectionState& st = *state_;
    st.lastError.clear();
    if (!ensureOpen(st, sql)) return false;
    const char* p = sql.data();
    const char* end = sql.data() + sql.size();
    while (p < end) {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(st.db, p, static_cast<int>(end - p), &raw, &tail);
        StmtPtr stmt(raw);
        if (rc != SQLITE_OK) {
            // The tail is not set on failure: name the text up to the next semicolon.
            std::string_view rest(p, static_cast<std::size_t>(end - p));
            const std::size_t semi = rest.find(';');
            // For "CREATE x; INSERT y" failing at the start, the message names "CREATE x;" and not
            // the whole remaining script.
            st.lastError = describe(st, rc, "preparing", trimmed(rest.substr(0, semi == rest.npos ? rest.npos : semi + 1)));
            return false;
        }
        const std::string_view piece = trimmed(std::string_view(p, static_cast<std::size_t>(tail - p)));
        if (!stmt) break;  // only blanks or comments left
        std::string error;
        if (run(st, stmt.get(), piece, nullptr, error) != SQLITE_OK) {
            st.lastError = error;
            return false;
        }
        p = tail;
    }
    return true;
}

// A failure is reported twice, in lastError and in the returned DataSet, so the result can be
// judged on its own.
DataSet Connection::select(std::string_view sql, const Params& params)
{
    ConnectionState& st = *state_;
    st.lastError.clear();
    if (!ensureOpen(st, sql)) return DataSet::failed(st.lastError);
    StmtPtr stmt;
    std::string error;
    DataSet result;
    if (prepareOne(st, sql, stmt, error) != SQLITE_OK || bindAll(st, stmt.get(), params, sql, error) != SQLITE_OK ||
        run(st, stmt.get(), sql, &result, error) != SQLITE_OK) {
        st.lastError = error;
        return DataSet::failed(error);
    }
    return result;
}

// Hands out the rows while the statement is still running instead of collecting them, so large
// results need no memory for all rows. The callback must not close the connection, as that would
// finalise the statement being stepped, and views it takes from the row end with the next step.
bool Connection::eachRow(std::string_view sql, const Params& params, const std::function<void(const RowView&)>& row)
{
    ConnectionState& st = *state_;
    st.lastError.clear();
    if (!ensureOpen(st, sql)) return false;
    StmtPtr stmt;
    std::string error;
    if (prepareOne(st, sql, stmt, error) != SQLITE_OK || bindAll(st, stmt.get(), params, sql, error) != SQLITE_OK) {
        st.lastError = error;
        return false;
    }
    const RowView view(stmt.get());
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) row(view);
    if (rc != SQLITE_DONE) st.lastError = describe(st, rc, "running", sql);
    // Runs on success and on failure alike and ends the read, so that no lock on the file remains.
    sqlite3_reset(stmt.get());
    return rc == SQLITE_DONE;
}

int RowView::columns() const { return sqlite3_column_count(s_); }

// Returns the first match if several columns share a name, and -1 if there is none. The scan runs
// again on each call, so a loop over many rows does better to look up the index once.
int RowView::find(std::string_view name) const
{
    for (int c = 0, n = columns(); c < n; ++c) {
        const char* have = sqlite3_column_name(s_, c);
        if (have && detail::equalsNoCase(have, name)) return c;
    }
    return -1;
}

Value RowView::value(int column) const { return columnValue(s_, column); }

// Text is copied straight from SQLite's buffer; other types take the way through Value and its own
// formatting.
std::string RowView::string(int column) const
{
    if (sqlite3_column_type(s_, column) == SQLITE_TEXT) return std::string(text(column));
    return value(column).toString();
}

bool RowView::isNull(int column) const { return sqlite3_column_type(s_, column) == SQLITE_NULL; }

// Ask for the type before reading the column as text: SQLite's answer is undefined once a
// conversion has taken place.
Value::Type RowView::type(int column) const
{
    switch (sqlite3_column_type(s_, column)) {
    case SQLITE_INTEGER: return Value::Type::Integer;
    case SQLITE_FLOAT: return Value::Type::Float;
    case SQLITE_TEXT: return Value::Type::Text;
    case SQLITE_BLOB: return Value::Type::Blob;
    default: return Value::Type::Null;
    }
}

// Points into SQLite's buffer and is valid until the next step or reset, or until the column is
// converted. NULL gives an empty view, so isNull is needed to tell it from an empty text.
std::string_view RowView::text(int column) const
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, column));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(s_, column))) : std::string_view();
}

// Fetches type and content with a single column lookup. Text is a view with the same short life as
// that of text(); a blob reports its type alone, without its bytes, and NULL leaves the defaults
// of Field.
RowView::Field RowView::field(int column) const
{
    // The statement's own value of the column, read in place: the connection and its statements
    // belong to one thread, so the value needs no protection of its own.
    sqlite3_value* v = sqlite3_column_value(s_, column);
    Field f;
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        f.type = Value::Type::Integer;
        f.integer = sqlite3_value_int64(v);
        break;
    case SQLITE_FLOAT:
        f.type = Value::Type::Float;
        f.real = sqlite3_value_double(v);
        break;
    case SQLITE_TEXT: {
        f.type = Value::Type::Text;
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        if (p) f.text = std::string_view(p, static_cast<std::size_t>(sqlite3_value_bytes(v)));
        break;
    }
    case SQLITE_BLOB: f.type = Value::Type::Blob; break;
    default: break;
    }
    return f;
}

// SQLite converts where the type differs: NULL gives 0, and the text "12" gives 12.
std::int64_t RowView::integer(int column) const { return sqlite3_column_int64(s_, column); }

double RowView::real(int column) const { return sqlite3_column_double(s_, column); }

std::int64_t Connection::changes() const { return state_->db ? sqlite3_changes64(state_->db) : 0; }

std::int64_t Connection::lastInsertRowId() const
{
    return state_->db ? sqlite3_last_insert_rowid(state_->db) : 0;
}

// IMMEDIATE takes the write lock at the start, so a competing writer shows up here and not halfway
// through the changes. Inside an open transaction it fails, as SQLite does not nest BEGIN.
bool Connection::begin() { return exec("BEGIN IMMEDIATE"); }

bool Connection::commit() { return exec("COMMIT"); }

bool Connection::rollback() { return exec("ROLLBACK"); }

// Asks SQLite instead of keeping a flag, because some errors make SQLite roll back by itself.
bool Connection::inTransaction() const { return state_->db && !sqlite3_get_autocommit(state_->db); }

// Gives a value to compare with a later one to notice changes to the file. No stamp is returned if
// the connection is closed, the header cannot be read in full (as with an empty file) or stat
// fails.
std::optional<Connection::FileStamp> Connection::fileStamp() const {
    if (!state_->db) return std::nullopt;
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(state_->db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return std::nullopt;
    unsigned char header[28];
    if (file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK) return std::nullopt;
    if (header[18] == 2 || header[19] == 2) return std::nullopt;  // WAL: the counter is not kept up
    struct stat st {};
    if (::stat(state_->path.c_str(), &st) != 0) return std::nullopt;
    FileStamp f;
    // The change counter is stored with its highest byte first: bytes 0, 0, 1, 2 give 1 * 256 + 2
    // = 258.
    f.counter = (std::uint32_t{header[24]} << 24) | (std::uint32_t{header[25]} << 16) |
                (std::uint32_t{header[26]} << 8) | std::uint32_t{header[27]};
    f.inode = static_cast<std::uint64_t>(st.st_ino);
    f.size = static_cast<std::int64_t>(st.st_size);
    f.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return f;
}

const std::string& Connection::lastError() const { return state_->lastError; }

// --- Query --------------------------------------------------------------------------------------

Query::Query(Connection& connection, std::string sql) : state_(connection.state_), sql_(std::move(sql)) {}

Query::~Query() { finalize(); }

Query::Query(Query&& other) noexcept
    : state_(std::move(other.state_)),
      sql_(std::move(other.sql_)),
      params_(std::move(other.params_)),
      stmt_(std::exchange(other.stmt_, nullptr)),
      generation_(other.generation_),
      error_(std::move(other.error_))
{
}

Query& Query::operator=(Query&& other) noexcept
{
    if (this != &other) {
        // Must come before state_ is replaced, because the old state decides whether the old
        // statement may still be finalised.
        finalize();
        state_ = std::move(other.state_);
        sql_ = std::move(other.sql_);
        params_ = std::move(other.params_);
        stmt_ = std::exchange(other.stmt_, nullptr);
        generation_ = other.generation_;
        error_ = std::move(other.error_);
    }
    return *this;
}

// Parameters belong to the previous text and are dropped with it, so they have to be set after
// this call.
void Query::setSql(std::string sql)
{
    finalize();
    sql_ = std::move(sql);
    params_.clear();
}

// Values are kept in the query and bound afresh at each run, so they survive both a run and a
// recompilation. Returns the query itself to allow chained calls.
Query& Query::setParam(ParamKey key, Value value)
{
    params_.set(std::move(key), std::move(value));
    return *this;
}

void Query::finalize()
{
    if (!stmt_) return;
    // After a close of the connection the statement was finalised there already.
    auto st = state_.lock();
    // Three cases leave the statement alone: the connection is destroyed, it is closed, or it has
    // been closed and reopened. Finalising then would free the same statement twice.
    if (st && st->db && st->generation == generation_) sqlite3_finalize(stmt_);
    stmt_ = nullptr;
}

void Query::close() { finalize(); }

// Records the message in the query and, if it still exists, in the connection; returning false
// lets callers end with "return fail(...)".
bool Query::fail(const std::string& message)
{
    error_ = message;
    if (auto st = state_.lock()) st->lastError = message;
    return false;
}

// Reuses the compiled statement while the generation matches. After a close and reopen it compiles
// again, so a query keeps working across reopens without its caller noticing.
bool Query::ensurePrepared()
{
    auto st = state_.lock();
    if (!st) return fail("no database is open (the connection is gone) in statement \"" + sql_ + "\"");
    if (stmt_ && st->db && st->generation == generation_) return true;
    finalize();
    stmt_ = nullptr;
    if (!ensureOpen(*st, sql_)) return fail(st->lastError);
    StmtPtr stmt;
    std::string error;
    if (prepareOne(*st, sql_, stmt, error) != SQLITE_OK) return fail(error);
    stmt_ = stmt.release();
    generation_ = st->generation;
    return true;
}

bool Query::prepare()
{
    error_.clear();
    return ensurePrepared();
}

// A rerun needs no reset by the caller: run resets the statement at its end, and bindAll does so
// again before binding.
bool Query::exec()
{
    error_.clear();
    if (!ensurePrepared()) return false;
    auto st = state_.lock();
    std::string error;
    if (bindAll(*st, stmt_, params_, sql_, error) != SQLITE_OK || run(*st, stmt_, sql_, nullptr, error) != SQLITE_OK) {
        return fail(error);
    }
    // Clears an error left by an earlier call, so that lastError matches this successful run.
    st->lastError.clear();
    return true;
}

DataSet Query::select()
{
    error_.clear();
    if (!ensurePrepared()) return DataSet::failed(error_);
    auto st = state_.lock();
    std::string error;
    DataSet result;
    if (bindAll(*st, stmt_, params_, sql_, error) != SQLITE_OK || run(*st, stmt_, sql_, &result, error) != SQLITE_OK) {
        fail(error);
        return DataSet::failed(error);
    }
    st->lastError.clear();
    return result;
}

// --- Transaction --------------------------------------------------------------------------------

Transaction::Transaction(Connection& connection) : connection_(connection), active_(connection.begin()) {}

Transaction::~Transaction()
{
    // Leaving the scope without a commit undoes the changes, including on an exception. If SQLite
    // has already ended the transaction, there is nothing left to roll back.
    if (!active_ || !connection_.inTransaction()) return;
    // Keep the error that made the caller leave the scope.
    const std::string error = connection_.lastError();
    connection_.rollback();
    if (!error.empty()) connection_.state_->lastError = error;
}

bool Transaction::commit()
{
    if (!active_) return false;
    // A commit that fails (a reader still holds the file) leaves the transaction open for the rollback.
    if (!connection_.commit()) {
        // If the transaction is still open, active_ stays true, and the caller may try the commit
        // again or leave the rollback to the destructor.
        if (!connection_.inTransaction()) active_ = false;
        return false;
    }
    active_ = false;
    return true;
}

bool Transaction::rollback()
{
    if (!active_) return false;
    // Cleared before the attempt, so a second call returns false. If SQLite has already rolled
    // back by itself, the goal is reached and the result is true.
    active_ = false;
    return connection_.inTransaction() ? connection_.rollback() : true;
}

}  // namespace db
