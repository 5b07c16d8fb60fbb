#pragma once
// The in-use mark of a document (index column "DK_INUSEFROM"): who has the document open on which
// workstation, and since when. The mark is advisory: the project browser warns a second user and
// lets them open the document anyway; nothing else refuses access.
//
// The mark is the user name cut or filled with blanks to 20 characters, followed at once by the
// date and time of locking ("dd.mm.yyyy hh:mm:ss"). The empty text means free; "1" is the mark a
// cloud status write leaves (open at another cloud user's, no name known).
#include <optional>
#include <string>

// Sets (release false) or clears (release true) the current user's mark on the open document:
// aAliasDoku in the project of the main window's label pLaKBezOrdner (which becomes aKBezOrdner).
// Nothing happens without an alias, a project or an index row. In cloud mode one change text goes
// out before the local update. Another's mark stays: a user who opened a document in spite of the
// warning neither takes the mark over nor clears it, so the next user is warned still. A mark "1"
// (no name known) is cleared by the release all the same.
void Doku_set_inUse(bool release);

namespace dokuinuse {

// "UserAPName" of the active tenant, else the logged-on user's name.
std::string UserName();
// The mark of a user at a date-time text: name in exactly 20 characters, then the date-time text;
// at most 49 characters in all.
std::string LockValue(const std::string& user, const std::string& dateTime);
// Now as the mark writes it: "dd.mm.yyyy hh:mm:ss".
std::string NowText();
// The holder named by a mark (its first 20 characters without the trailing blanks).
std::string Holder(const std::string& mark);
// True when the mark is set by someone other than user (a mark "1" always counts as another's). The
// whole name written is compared; a name of exactly 15 characters is also the user's when it begins
// their name, as older marks were cut there.
bool HeldByOther(const std::string& mark, const std::string& user);

// The mark of the row of alias and group; nullopt when the index or the row cannot be read.
std::optional<std::string> Mark(const std::string& alias, const std::string& group);
// The holder when someone other than the current user has the document open ("1" for a mark
// without a name), else nullopt.
std::optional<std::string> OtherHolder(const std::string& alias, const std::string& group);

// The holder of a set mark, the current user's own included (a document open here, or left marked
// by a crash); nullopt for a free document or a row that cannot be read.
std::optional<std::string> MarkedBy(const std::string& alias, const std::string& group);

// The write after the project is known: stores value in the row of alias and group.
// False when the row is not in the index (nothing written, no change text).
bool Store(const std::string& alias, const std::string& group, const std::string& value);

}  // namespace dokuinuse
