/*
 * Reads web addresses from the settings, with a table of defaults, and opens targets through the
 * shell or an installed hook. OpenHelpTopic joins both: it builds the address of a help page, logs
 * the topic and passes the address to ShellOpen. The interface language is read from the same
 * settings.
 */
#include "foundationui/WebAddresses.h"

#include "foundation/JoxAppData.h"
#include "foundation/JoxHelp.h"
#include "foundation/JoxLogfile.h"
#include "platform/os/Processes.h"

#include <cctype>

namespace maincommands {

namespace {

struct WebEntry {
    Web which;
    const char* key;
    const char* fallback;
};

const WebEntry kWeb[] = {
    {Web::Maker, "Hersteller", "https://www.orvel-rudud.ch"},
    {Web::Help, "Hilfe", "https://www.orvel-rudud.ch/HILFE/html/"},
    {Web::UpdateInfo, "UpdateInfo", "https://www.orvel-rudud.ch/updateinfo/"},
    {Web::RemoteTraining, "LiveSchulung", "https://www.orvel-rudud.ch/download/RududLiveSchulung.exe"},
    // The digest of the published remote-training program; none is known until the maker names it.
    {Web::RemoteTrainingSha256, "LiveSchulungSHA256", ""},
};

// A value without a row would get the first one, the maker's.
const WebEntry& Entry(Web which) {
    for (const WebEntry& e : kWeb)
        if (e.which == which) return e;
    return kWeb[0];
}

}  // namespace

const char* WebKey(Web which) { return Entry(which).key; }
const char* WebDefault(Web which) { return Entry(which).fallback; }

std::string WebAddress(Web which) {
    return JoxAppData().ReadString(kWebSection, WebKey(which), WebDefault(which));
}

}  // namespace maincommands

namespace {
ShellOpenHook& shellOpenHook() {
    static ShellOpenHook hook;
    return hook;
}
}  // namespace

void SetShellOpenHook(ShellOpenHook hook) { shellOpenHook() = std::move(hook); }

bool ShellOpen(const std::string& target) {
    // An installed hook takes the place of the shell entirely, and its result becomes the
    // caller's.
    if (shellOpenHook()) return shellOpenHook()(target);
    return os::openDocument(target).started;
}

void OpenHelpTopic(int topic) {
    const std::string page = JoxHelp().TopicPage(topic);
    JoxLogfile::WriteLog("Hilfe ID", std::to_string(topic), "");
    // The page is appended as it is, so a stored help address needs the closing slash that the
    // default has.
    ShellOpen(maincommands::WebAddress(maincommands::Web::Help) + page);
}

std::string InterfaceLanguage() {
    std::string s = JoxAppData().ReadString("Orvel Rudud", "Sprache", "");
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // umlauts can have.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "FR" gives "fr"; an empty or other value gives "de".
    return s == "fr" || s == "it" ? s : "de";
}
