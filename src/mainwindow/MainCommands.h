#pragma once
// What the menu, toolbar and support commands decide without a window: the maker's programs and
// web addresses, the text of the about box, the check of a downloaded program, and the small
// state the original controls kept in their Tag and picture index.
#include <string>
#include <string_view>
#include <utility>

#include "foundationui/WebAddresses.h"

class QObject;

namespace maincommands {

// The maker's companion programs (Windows image names; started from the program folder).
inline constexpr const char* kPellago = "Pellago.exe";
inline constexpr const char* kBrisolt = "Brisolt.exe";
inline constexpr const char* kTrainingProgram = "RududSchulung.exe";
inline constexpr const char* kFilmViewer = "RududFilme.exe";
inline constexpr const char* kStartHelp = "RududEinstieg.exe";
inline constexpr const char* kLogViewer = "JoxLogMonitor.exe";
inline constexpr const char* kDllRegistration = "RududDllReg.exe";
inline constexpr const char* kCloudSetup = "pCloudSetup.exe";
inline constexpr const char* kRemoteTraining = "RududLiveSchulung.exe";


// The about box's description from the notes file (INI, section "RUDUD", keys De1..De9 or
// Fr1..Fr9; French wins when both languages are ticked; neither: empty).
std::string AboutDescription(const std::string& notesFile, bool german, bool french);
// A backslash becomes "¢", then "¢n" a line feed and "¢\"" a double quote, without regard to case.
std::string DecodeAboutText(std::string_view text);

// True when the file's SHA-256 digest equals the expected one (hex, case ignored). An empty
// expectation or an unreadable file never matches: nothing downloaded runs unchecked.
bool DigestMatches(const std::string& hostPath, const std::string& expectedHex);

// The Tag and picture index of a control, kept as its properties "Tag" and "ImageIndex".
int Tag(const QObject* control);
void SetTag(QObject* control, int tag);
int Image(const QObject* control);
void SetImage(QObject* control, int image);

// Closes the windows of that instance name (a window of another library, found by name), shown or
// hidden; false when there is none.
bool CloseWindowNamed(const char* instanceName);

// Runs a service of a later subsystem when its library has set it.
template <class F, class... Args>
void CallService(const F& service, Args&&... args) {
    if (service) service(std::forward<Args>(args)...);
}

}  // namespace maincommands
