#include "datastore/SqlAktion.h"

#include "datastore/TpSQLitefrm.h"

#include <exception>

namespace {

struct Stand {
    int tiefe = 0;
    bool gescheitert = false;
    bool transaktion = false;  // begun by a store and still the action's
    std::uint64_t nummer = 0;  // that transaction's
    std::filesystem::path datei;
    bool schliessen = false;  // a close waits for the action's end
    std::uint64_t aktion = 0;
};

Stand& stand() {
    static Stand s;
    return s;
}

db::Connection& verbindung() { return TpSQLitefrm::connection(); }

// The action's transaction as the connection still holds it (a close or another open drops it).
bool transaktionDa() {
    const Stand& s = stand();
    return s.transaktion && verbindung().isOpen() && verbindung().inTransaction() && verbindung().path() == s.datei;
}

std::uint64_t gezaehlt = 0;  // transactions of actions begun in this run
std::uint64_t aktionen = 0;  // actions begun in this run

void scheitern() {
    Stand& s = stand();
    if (transaktionDa()) verbindung().rollback();
    s.transaktion = false;
    s.gescheitert = true;
}

}  // namespace

SqlAktion::SqlAktion() : aussen_(stand().tiefe++ == 0), ausnahmen_(std::uncaught_exceptions()) {
    if (aussen_) stand().aktion = ++aktionen;
}

SqlAktion::~SqlAktion() {
    if (!aussen_) {
        if (std::uncaught_exceptions() > ausnahmen_) scheitern();  // its stores may be half done
        --stand().tiefe;
        return;
    }
    abschliessen();
    const bool schliessen = stand().schliessen;
    stand() = Stand{};
    if (schliessen) TpSQLitefrm::CloseDataBase();
}

bool SqlAktion::abschliessen() {
    Stand& s = stand();
    // An action left half done by an exception is not committed.
    if (std::uncaught_exceptions() > ausnahmen_) scheitern();
    if (!aussen_) return !s.gescheitert;
    if (ergebnis_) return *ergebnis_;
    if (s.transaktion) {
        if (!transaktionDa() || !verbindung().commit()) scheitern();
        s.transaktion = false;
    }
    ergebnis_ = !s.gescheitert;
    return *ergebnis_;
}

bool SqlAktion::offen() { return stand().tiefe > 0; }
std::uint64_t SqlAktion::nummer() { return offen() ? stand().aktion : 0; }
bool SqlAktion::gescheitert() { return offen() && stand().gescheitert; }
std::uint64_t SqlAktion::transaktion() { return offen() && transaktionDa() ? stand().nummer : 0; }

SqlSchreiben::SqlSchreiben(db::Connection& connection) : connection_(connection) {
    if (!SqlAktion::offen()) {
        eigene_.emplace(connection);
        aktiv_ = eigene_->ok();
        return;
    }
    Stand& s = stand();
    if (s.gescheitert) return;
    if (!s.transaktion) {
        // BEGIN IMMEDIATE: a busy file is waited for here, before anything is written.
        if (!connection.begin()) {
            s.gescheitert = true;
            return;
        }
        s.transaktion = true;
        s.nummer = ++gezaehlt;
        s.datei = connection.path();
    } else if (!transaktionDa()) {
        scheitern();  // the writes so far went with the connection
        return;
    }
    aktiv_ = true;
}

SqlSchreiben::~SqlSchreiben() {
    if (aktiv_) rollback();
}

bool SqlSchreiben::commit() {
    if (!aktiv_) return false;
    if (eigene_) {
        aktiv_ = false;
        return eigene_->commit();
    }
    aktiv_ = false;
    return true;
}

void SqlSchreiben::rollback() {
    if (!aktiv_) return;
    aktiv_ = false;
    if (eigene_)
        eigene_->rollback();
    else
        scheitern();
}

namespace sqlaktion {

bool behalten(const std::filesystem::path& file) {
    if (!SqlAktion::offen()) return false;
    if (verbindung().isOpen() && verbindung().path() == file) return true;
    Stand& s = stand();
    if (s.transaktion) {
        // What the action wrote so far goes on file before the connection leaves it.
        if (!transaktionDa() || !verbindung().commit()) scheitern();
        s.transaktion = false;
    }
    return false;
}

bool schliessenWarten() {
    if (!SqlAktion::offen()) return false;
    stand().schliessen = true;
    return true;
}

}  // namespace sqlaktion
