#pragma once
// One connection to a SQLite file, with prepared statements, bound parameters, transactions and
// a busy timeout. SQL failures never throw: the call returns false (or a data set that is not ok)
// and lastError() says what failed, with SQLite's message, the statement and the file.
// Exceptions are kept for programming errors (a field or parameter index that cannot exist).
// Not thread-safe: one connection and its queries belong to one thread.
#include "platform/db/DataSet.h"
#include "platform/db/Value.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace db {

// The current row of a streamed select (Connection::eachRow), read in place: its texts are
// valid only during the call that receives it.
class RowView {
public:
    explicit RowView(sqlite3_stmt* s) : s_(s) {}
    int columns() const;
    int find(std::string_view name) const;  // the column of that name (ASCII case ignored), -1 when none
    bool isNull(int column) const;
    Value::Type type(int column) const;  // the stored type, without reading the value
    std::string_view text(int column) const;  // SQLite's text of the value; NULL gives ""
    std::int64_t integer(int column) const;
    double real(int column) const;
    // The column read at once: its stored type with the number, or the text of a text (valid only
    // during the call, as text()). For a row turned into the caller's fields, column by column:
    // one call into SQLite where type() and a read of the value take several.
    struct Field {
        Value::Type type = Value::Type::Null;
        std::int64_t integer = 0;  // an Integer
        double real = 0;           // a Float
        std::string_view text;     // a Text
    };
    Field field(int column) const;
    // The column as a select's data set holds it, and its text as Value::toString gives it.
    Value value(int column) const;
    std::string string(int column) const;

private:
    sqlite3_stmt* s_;
};

enum class OpenMode {
    Existing,         // a missing file fails and nothing is created
    CreateIfMissing,  // a missing file is created empty (its folder must exist)
};

struct ConnectionState;
class Query;

class Connection {
public:
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{5000};

    Connection();
    ~Connection();
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Closes whatever was open, then opens the file. Sets the busy timeout, foreign keys on and the
    // rollback journal (journal_mode=DELETE: the files live on network shares). A file that is not a
    // database fails here. Statements of queries on this connection are finalised by every close.
    // The close of such a connection outside a transaction keeps its handle idle for a while, and
    // the next open of the same, unchanged file takes it up again (see closeIdleConnections).
    bool open(const std::filesystem::path& file, OpenMode mode = OpenMode::Existing);
    // Opens an existing file that came from outside (a restored archive, the cloud exchange) with
    // SQLite's hardening for untrusted files: defensive mode, trusted_schema off, and a quick_check
    // that must pass before any use. A file that fails is closed again and lastError() says why.
    bool openUntrusted(const std::filesystem::path& file);
    void close();
    bool isOpen() const;
    const std::filesystem::path& path() const;  // the file last opened (empty before)

    // How long a statement waits for a file that another connection has locked before it fails.
    // Takes effect at once on an open connection and for every later open.
    void setBusyTimeout(std::chrono::milliseconds timeout);
    std::chrono::milliseconds busyTimeout() const;

    // One statement without rows (rows that it yields are skipped). A text holding a second
    // statement fails: values never reach SQL but as bound parameters.
    bool exec(std::string_view sql, const Params& params = {});
    // Several statements without parameters, for the table creation texts.
    bool execScript(std::string_view sql);
    // One select; every row is read at once. On failure the data set is not ok and holds no rows.
    DataSet select(std::string_view sql, const Params& params = {});
    // One select whose rows are handed to `row` one by one as SQLite steps to them, for a long
    // list that is turned into the caller's own rows at once. False (lastError() set) on failure.
    bool eachRow(std::string_view sql, const Params& params, const std::function<void(const RowView&)>& row);

    std::int64_t changes() const;          // rows changed by the last insert, update or delete
    std::int64_t lastInsertRowId() const;

    // BEGIN IMMEDIATE takes the write lock at once, so a busy file waits the timeout here
    // rather than failing half-way through the writes.
    bool begin();
    bool commit();
    bool rollback();
    bool inTransaction() const;

    // Which state of the file is open: the change counter of its header, which every write
    // transaction of any connection advances (read through this connection's own file handle:
    // another handle would drop its locks), with the file's inode, size and modification time, so
    // that a file put in its place is not taken for it. None when nothing is open, the file is
    // still empty or it is in WAL mode (the counter is not kept up there).
    struct FileStamp {
        std::uint32_t counter = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0, modifiedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };
    std::optional<FileStamp> fileStamp() const;

    // The text of the last failure; empty after a call that succeeded.
    const std::string& lastError() const;

private:
    bool openWith(const std::filesystem::path& file, OpenMode mode, bool untrusted);
    friend class Query;
    friend class Transaction;
    std::shared_ptr<ConnectionState> state_;
};

// Closes the idle handles that closed connections left for reopening. Called before database files
// are replaced, removed or archived, and at the end of the program: a handle kept open there would
// hold the old file (on Windows, keep it from being removed).
void closeIdleConnections();

// Whether a file from outside passes openUntrusted; the connection is closed again.
bool checkUntrustedFile(const std::filesystem::path& file, std::string& error);
// For a file from outside about to take a database's place (a restore, a received copy): false with
// a message when it is an SQLite database that fails checkUntrustedFile. A file that is no SQLite
// database passes, since SQLite itself refuses to open it as one.
bool acceptReceivedDatabase(const std::filesystem::path& file, std::string& error);

// Whether the file is a whole SQLite database: it begins with the SQLite header (an empty file does
// not, although SQLite would take it for a new database) and passes SQLite's integrity check, the
// quick one when `quick`. Opening it rolls a hot journal back first. False with the file and the
// reason in `why`. For a file that must already hold a database, found as one by its name.
bool isWholeDatabase(const std::filesystem::path& file, std::string& why, bool quick = false);

// A statement prepared once and run many times (bulk inserts inside one transaction). Parameters
// set by name or number are kept until clearParams() or setSql(); a parameter of the statement
// that was not given binds NULL, a given name the statement lacks is ignored. The statement is
// prepared on first use and again after the connection was reopened.
class Query {
public:
    explicit Query(Connection& connection, std::string sql = {});
    ~Query();
    Query(Query&&) noexcept;
    Query& operator=(Query&&) noexcept;
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void setSql(std::string sql);  // drops the prepared statement and the parameters
    const std::string& sql() const { return sql_; }

    Query& setParam(ParamKey key, Value value);
    void clearParams() { params_.clear(); }
    const Params& params() const { return params_; }

    bool prepare();  // checks the text at once; exec and select call it themselves
    bool exec();
    DataSet select();
    void close();  // finalises the prepared statement; the text and parameters stay

    const std::string& lastError() const { return error_; }

private:
    bool ensurePrepared();
    bool fail(const std::string& message);
    void finalize();

    std::weak_ptr<ConnectionState> state_;
    std::string sql_;
    Params params_;
    sqlite3_stmt* stmt_ = nullptr;
    std::uint64_t generation_ = 0;  // the open the statement was prepared on
    std::string error_;
};

// Begins on construction; rolls back on destruction unless committed.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool ok() const { return active_; }  // the transaction began and is still open
    bool commit();
    bool rollback();

private:
    Connection& connection_;
    bool active_ = false;
};

}  // namespace db
