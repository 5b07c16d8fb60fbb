#pragma once
// Spell checking in Swiss German, French and Italian over the hunspell dictionaries, with a user
// word list in a file. Words are UTF-8.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spell {

class SpellChecker {
public:
    // language "de", "fr" or "it" (de_CH, fr_CH, it_CH); the user word list is read from userWords
    // when given, and added words are appended to it.
    explicit SpellChecker(std::string_view language, std::filesystem::path userWords = {},
                          std::filesystem::path dictionaryDir = "/usr/share/hunspell");
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    bool isOpen() const;               // false when the dictionary could not be loaded
    const std::string& language() const { return language_; }

    // True for a known, added or ignored word; also true when no dictionary is open, so that
    // a missing dictionary marks nothing.
    bool check(std::string_view word);
    std::vector<std::string> suggest(std::string_view word);

    // Accepts the word from now on and keeps it in the user word list file.
    // False when the file could not be written (the word is still accepted in this session).
    bool addWord(std::string_view word);
    // Takes an added word out again: the checker no longer knows it (unless the dictionary does)
    // and the user word list file no longer holds it. False when the file could not be
    // rewritten; the word list in memory and the file then stay as they were.
    bool removeWord(std::string_view word);
    // Accepts the word for the life of this checker only.
    void ignoreWord(std::string_view word);

    const std::vector<std::string>& userWords() const { return userWords_; }

private:
    bool saveUserWords(const std::vector<std::string>& words) const;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string language_;
    void load();
    std::filesystem::path dictionaryDir_;
    std::filesystem::path userWordsFile_;
    std::vector<std::string> userWords_;
    std::vector<std::string> ignored_;
};

// The dictionary name of a language ("de" -> "de_CH"); empty for an unknown language.
std::string dictionaryName(std::string_view language);

}  // namespace spell
