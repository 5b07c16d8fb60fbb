/*
 * Judges words and suggests corrections through one hunspell handle, helped by two lists: user
 * words, which are kept in a file, and ignored words, which live in memory only. User words are
 * fed into the handle, so a check asks just the ignored list and hunspell. A changed user list is
 * saved first and replaces the one in memory only when that succeeds. Without a handle each word
 * passes and nothing is suggested.
 */
#include "platform/spell/SpellChecker.h"

#include <hunspell/hunspell.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <fstream>

namespace spell {

// Through hunspell's C interface, which its library opened on first use serves (HunspellLibrary.cpp).
struct SpellChecker::Impl {
    struct Destroy {
        void operator()(Hunhandle* h) const { Hunspell_destroy(h); }
    };
    std::unique_ptr<Hunhandle, Destroy> h;
};

// Only the first two letters count, in either case: "DE-ch" gives "de_CH", while "en" gives an
// empty name, which leaves the checker without a dictionary.
std::string dictionaryName(std::string_view language) {
    std::string l(language.substr(0, 2));
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (l == "de") return "de_CH";
    if (l == "fr") return "fr_CH";
    if (l == "it") return "it_CH";
    return {};
}

namespace {
// Line ends are cut only at the back, which removes the CR of a file with CRLF lines. One at the
// front stays, and addWord then refuses the word.
std::string trimmed(std::string_view w) {
    while (!w.empty() && (w.front() == ' ' || w.front() == '\t')) w.remove_prefix(1);
    while (!w.empty() && (w.back() == ' ' || w.back() == '\t' || w.back() == '\r' || w.back() == '\n')) w.remove_suffix(1);
    return std::string(w);
}
}  // namespace

SpellChecker::SpellChecker(std::string_view language, std::filesystem::path userWords,
                           std::filesystem::path dictionaryDir)
    : impl_(std::make_unique<Impl>()),
      language_(language),
      dictionaryDir_(std::move(dictionaryDir)),
      userWordsFile_(std::move(userWords)) {
    if (!userWordsFile_.empty()) {
        std::ifstream in(userWordsFile_, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            std::string w = trimmed(line);
            // Blank lines and repeats are dropped; the first occurrence keeps its place.
            if (w.empty() || std::find(userWords_.begin(), userWords_.end(), w) != userWords_.end()) continue;
            userWords_.push_back(std::move(w));
        }
    }
    // Comes last, since it needs the language, the directory and the user words.
    load();
}

// Builds the handle anew and feeds it the user words. If a dictionary file is absent the handle
// stays null, which isOpen reports.
void SpellChecker::load() {
    impl_->h.reset();
    const std::string name = dictionaryName(language_);
    if (!name.empty()) {
        const auto aff = dictionaryDir_ / (name + ".aff");
        const auto dic = dictionaryDir_ / (name + ".dic");
        // With an error code, exists returns false on a failure instead of throwing.
        std::error_code ec;
        if (std::filesystem::exists(aff, ec) && std::filesystem::exists(dic, ec))
            impl_->h.reset(Hunspell_create(aff.c_str(), dic.c_str()));
    }
    if (impl_->h)
        for (const std::string& w : userWords_) Hunspell_add(impl_->h.get(), w.c_str());
}

SpellChecker::~SpellChecker() = default;

bool SpellChecker::isOpen() const { return impl_->h != nullptr; }

bool SpellChecker::check(std::string_view word) {
    const std::string w = trimmed(word);
    if (w.empty() || !impl_->h) return true;
    // Compared byte for byte, so ignoring "Foo" does not cover "foo".
    if (std::find(ignored_.begin(), ignored_.end(), w) != ignored_.end()) return true;
    return Hunspell_spell(impl_->h.get(), w.c_str()) != 0;
}

std::vector<std::string> SpellChecker::suggest(std::string_view word) {
    const std::string w = trimmed(word);
    if (w.empty() || !impl_->h) return {};
    char** list = nullptr;
    const int n = Hunspell_suggest(impl_->h.get(), &list, w.c_str());
    // The strings are copied before hunspell's list is freed; a negative count gives an empty
    // result.
    std::vector<std::string> out(list, list + std::max(n, 0));
    Hunspell_free_list(impl_->h.get(), &list, n);
    return out;
}

bool SpellChecker::addWord(std::string_view word) {
    const std::string w = trimmed(word);
    // One word a line: a line break would smuggle a second entry into the list.
    if (w.empty() || w.find_first_of("\r\n") != std::string::npos) return false;
    // Done before saving, so the word is accepted even when the file cannot be written.
    if (impl_->h) Hunspell_add(impl_->h.get(), w.c_str());
    if (std::find(userWords_.begin(), userWords_.end(), w) != userWords_.end()) return true;
    // Works on a copy, so a failed save leaves userWords_ as it was.
    std::vector<std::string> more = userWords_;
    more.push_back(w);
    if (!saveUserWords(more)) return false;
    userWords_ = std::move(more);
    return true;
}

// The whole list, written beside the file ("<list>.neu", made new: a file or link of a killed run
// there is removed first, never written through) and renamed over it, so a failed write keeps the
// old list whole (an append cut short would leave half a word).
bool SpellChecker::saveUserWords(const std::vector<std::string>& words) const {
    // Without a file the list lives in memory only, and that counts as success.
    if (userWordsFile_.empty()) return true;
    std::error_code ec;
    if (userWordsFile_.has_parent_path()) std::filesystem::create_directories(userWordsFile_.parent_path(), ec);
    std::string text;
    for (const std::string& r : words) text += r + '\n';
    std::filesystem::path tmp = userWordsFile_;
    tmp += ".neu";
    // symlink_status looks at a link itself, not its target. A directory of that name is left
    // alone, and the exclusive open below then fails.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(tmp, ec))) std::filesystem::remove(tmp, ec);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    // write may take less than asked: if 60 of 100 bytes go out, the next round sends the other
    // 40. An interrupted call is repeated, and a result of 0 ends the loop as a failure.
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += std::size_t(n);
    }
    // The data is flushed before the rename puts it in place of the old list. The calls stand left
    // of && so that the descriptor is closed even after an error.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) std::filesystem::rename(tmp, userWordsFile_, ec);
    if (!ok || ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

bool SpellChecker::removeWord(std::string_view word) {
    const std::string w = trimmed(word);
    const auto it = std::find(userWords_.begin(), userWords_.end(), w);
    // A word that is not in the list needs no write and counts as removed.
    if (it == userWords_.end()) return true;
    std::vector<std::string> rest = userWords_;
    rest.erase(rest.begin() + (it - userWords_.begin()));
    if (!saveUserWords(rest)) return false;
    userWords_ = std::move(rest);
    // Hunspell's own removal would forbid a word the dictionary knows as well, so the dictionary
    // is loaded again with the remaining words.
    load();
    return true;
}

// Kept outside hunspell, so the word stays ignored when load replaces the handle.
void SpellChecker::ignoreWord(std::string_view word) {
    const std::string w = trimmed(word);
    if (!w.empty() && std::find(ignored_.begin(), ignored_.end(), w) == ignored_.end()) ignored_.push_back(w);
}

}  // namespace spell
