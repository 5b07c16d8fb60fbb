/*
 * Marks a document in the index as in use and tells who holds it. A mark is one text, the user
 * name in a fixed width followed by the time; LockValue builds it and Holder takes the name back
 * out, so the two must agree on the width. Doku_set_inUse reads the present mark first and calls
 * Store only when no other user holds the document. Reading and storing are separate steps, each
 * with its own opening and closing of the index.
 */
#include "documents/DokuInUse.h"
#include "documents/OpenDocument.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/DokuIndex.h"
#include "documents/Services.h"
#include "foundation/IniMandant.h"
#include "foundation/JoxLogfile.h"
#include "foundation/MainGlobals.h"
#include "platform/db/Connection.h"
#include "platform/os/Environment.h"

#include <cstdio>
#include <ctime>

namespace dokuinuse {

namespace {
// Byte length of the first n characters of a UTF-8 text (all of it when shorter).
std::size_t prefixBytes(const std::string& s, std::size_t n, std::size_t* chars = nullptr) {
    // The lead byte gives the length of each character, so a cut never splits one: for "Müller"
    // and n = 2 the result is 3 bytes.
    std::size_t i = 0, count = 0;
    while (i < s.size() && count < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (i + len > s.size()) len = s.size() - i;
        i += len;
        ++count;
    }
    if (chars) *chars = count;
    return i;
}
}  // namespace

// The name of the active user goes first and the environment is only a fallback; the result is
// empty when none of the three is set.
std::string UserName() {
    std::string name = IniMandant().ActiveUserName();
    if (name.empty()) name = os::getEnv("USERNAME");
    if (name.empty()) name = os::getEnv("USER");
    return name;
}

std::string LockValue(const std::string& user, const std::string& dateTime) {
    std::size_t chars = 0;
    std::string mark = user.substr(0, prefixBytes(user, 20, &chars));
    // Padding counts characters, not bytes, so names with umlauts fill the same width. The
    // subtraction cannot go below zero, because prefixBytes stops at 20. "Anna" is followed by 16
    // spaces and then the time.
    mark.append(20 - chars, ' ');
    // The mark ends at character 49.
    return mark + dateTime.substr(0, prefixBytes(dateTime, 29));
}

std::string NowText() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[80];  // wide enough for any int: the text is never cut
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::string Holder(const std::string& mark) {
    // A mark shorter than the name field works too: "1" gives the holder "1".
    std::string name = mark.substr(0, prefixBytes(mark, 20));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

bool HeldByOther(const std::string& mark, const std::string& user) {
    // An empty mark means that the document is free.
    if (mark.empty()) return false;
    // The own name takes the same way through cutting and trimming as the stored one; otherwise a
    // user with more than 20 characters would find his own mark to be foreign.
    const std::string holder = Holder(mark), own = Holder(LockValue(user, ""));
    if (holder == own) return false;
    // Marks of older files kept only the first 15 characters of the name.
    std::size_t chars = 0;
    const std::size_t bytes = prefixBytes(holder, 20, &chars);
    // A holder of exactly 15 characters that begins the own name counts as the own mark:
    // "Warehouse Offic" belongs to the user "Warehouse Office".
    return !(chars == 15 && bytes == holder.size() && own.compare(0, bytes, holder) == 0);
}

std::optional<std::string> Mark(const std::string& alias, const std::string& group) {
    std::optional<std::string> mark;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        // The result set ends with this block, before the connection is closed; the text is copied
        // out for that reason. No row and no connection both leave nullopt, while a free document
        // gives an empty text.
        const db::DataSet s = TpSQLitefrm::connection().select(
            "SELECT DK_INUSEFROM FROM JoxTable WHERE DK_ALIASDOKU = ?1 AND DK_GRUPPE = ?2", {{1, alias}, {2, group}});
        for (const auto& row : s.rows()) mark = row[0].toString();
    }
    TpSQLitefrm::CloseDataBase();
    return mark;
}

std::optional<std::string> OtherHolder(const std::string& alias, const std::string& group) {
    const std::optional<std::string> mark = Mark(alias, group);
    if (!mark || !HeldByOther(*mark, UserName())) return std::nullopt;
    return Holder(*mark);
}

// Unlike OtherHolder, this reports the user's own mark as well.
std::optional<std::string> MarkedBy(const std::string& alias, const std::string& group) {
    const std::optional<std::string> mark = Mark(alias, group);
    if (!mark || mark->empty()) return std::nullopt;
    return Holder(*mark);
}

// An empty value releases the document. The result true says that the alias was found in the
// index, not that the update went through.
bool Store(const std::string& alias, const std::string& group, const std::string& value) {
    const bool opened = TpSQLitefrm::JoxSqlConnect_DB(14, "", "");
    if (!opened || !TpSQLitefrm::SelectRecord("DK_ALIASDOKU", alias, "JoxTable")) {
        TpSQLitefrm::CloseDataBase();
        return false;
    }
    JoxLogfile::WriteLog("Doku_set_inUse", "Selectrecord", "true");
    // The lookup's row is no longer needed, so its data set is closed before the same connection
    // runs the update.
    TpSQLitefrm::dataSet().close();
    SqlQuery& q = TpSQLitefrm::query();
    q.close();
    if (value.empty())
        JoxLogfile::WriteLog("Doku_set_inUse", "Doku freigeben", "");
    else
        JoxLogfile::WriteLog("Doku_set_inUse", "Doku sperren", value);
    if (Tenant().CloudModus) dokuindex::WriteChange(dokuindex::UpdateChangeText({{"DK_INUSEFROM", value}}, alias, group));
    q.clear();
    q.clearParams();
    q.add("UPDATE JoxTable SET DK_INUSEFROM = :DK_INUSEFROM WHERE DK_ALIASDOKU = :KEY_ALIAS AND DK_GRUPPE = :KEY_GRUPPE");
    q.setParam("DK_INUSEFROM", value).setParam("KEY_ALIAS", alias).setParam("KEY_GRUPPE", group);
    q.execSql();  // a failure is logged by the executor and otherwise swallowed
    q.close();
    TpSQLitefrm::CloseDataBase();
    return true;
}

}  // namespace dokuinuse

void Doku_set_inUse(bool release) {
    JoxLogfile::WriteLog("Doku in Use", release ? "frei" : "besetzt", "");
    if (Dokument().aAliasDoku.empty()) {
        JoxLogfile::WriteLog("Doku_set_inUse", "aAlias ist leer", "");
        return;
    }
    const std::string mark = dokuinuse::LockValue(dokuinuse::UserName(), dokuinuse::NowText());
    TpSQLitefrm::CloseDataBase();  // a file the caller left open
    // The project name is half of the key for reading and storing the mark, so it is refreshed
    // before either happens.
    Dokument().aKBezOrdner = KBezOrdnerCaption();
    if (Dokument().aKBezOrdner.empty()) return;
    // Another user's mark stops both locking and releasing, with one exception: a holder "1" can
    // be released by anyone, though not locked over.
    if (const auto other = dokuinuse::OtherHolder(Dokument().aAliasDoku, Dokument().aKBezOrdner);
        other && !(release && *other == "1")) {
        JoxLogfile::WriteLog("Doku_set_inUse", "Doku bleibt markiert von", *other);
        return;
    }
    dokuinuse::Store(Dokument().aAliasDoku, Dokument().aKBezOrdner, release ? std::string() : mark);
}
