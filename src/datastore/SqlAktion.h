#pragma once
// Everything one user action writes to the open file, in one transaction: one sync at its end, and
// after a failure nothing of the action is on file. The action opens the scope; the stores under it
// (SqlSchreiben) join it, and a scope opened inside another is part of it.
//
// While an action is open the file stays open: TpSQLitefrm's open of the same file keeps the
// connection and its transaction, its close waits for the action's end. The transaction begins
// with the first store, so an action that only reads never takes the write lock. The connection
// holds one file: opening another one (a rate read from the VAT table) commits what the action
// wrote so far, and its later stores go in a transaction of their own.
// A store that may run inside an action takes SqlSchreiben: a db::Transaction cannot begin there.
#include <cstdint>
#include <optional>

#include "platform/db/Connection.h"

class SqlAktion {
public:
    SqlAktion();
    // The outermost: abschliessen() if not done yet, then the file is closed.
    ~SqlAktion();
    SqlAktion(const SqlAktion&) = delete;
    SqlAktion& operator=(const SqlAktion&) = delete;

    bool aussen() const { return aussen_; }
    // The outermost commits now (the file stays open until its end); false when a store of the action
    // failed, the commit did or an exception is leaving the action (nothing of it is then on file).
    // An inner one: nothing failed so far.
    bool abschliessen();

    static bool offen();        // an action is open
    // The open (outermost) action: a number no other action of this run has; 0 when none is open.
    static std::uint64_t nummer();
    static bool gescheitert();  // a store of the open action failed: it writes nothing more
    // The open action's transaction while it is open (its stores are not on file yet): a number
    // no other transaction of this run has; 0 when none is open.
    static std::uint64_t transaktion();

private:
    bool aussen_;
    int ausnahmen_;  // exceptions under way when the action began
    std::optional<bool> ergebnis_;
};

// The transaction of one store: on its own outside an action, a part of the action inside one.
class SqlSchreiben {
public:
    explicit SqlSchreiben(db::Connection& connection);
    // Not committed: rolled back (inside an action, the whole action).
    ~SqlSchreiben();
    SqlSchreiben(const SqlSchreiben&) = delete;
    SqlSchreiben& operator=(const SqlSchreiben&) = delete;

    bool ok() const { return aktiv_; }
    // Inside an action the commit is the action's: true here when the writes joined it.
    bool commit();
    void rollback();

private:
    db::Connection& connection_;
    std::optional<db::Transaction> eigene_;
    bool aktiv_ = false;
};

namespace sqlaktion {
// For TpSQLitefrm: whether an open of `file` keeps the open connection (an action holds it); an open
// of another file while the action's transaction is open commits it first.
bool behalten(const std::filesystem::path& file);
// Whether a close waits for the action's end.
bool schliessenWarten();
}  // namespace sqlaktion
