#pragma once
// The language text table: captions, hints and messages by key from Sprache\Texte.<lang> and
// Sprache\Hinweise.<lang> in the program folder. A missing text reads "xx-xx"; a missing French
// text falls back to Texte.de. Each file is parsed once and again only when it changes on disk;
// the language setting is read anew at every call.
#include <string>

class IniTexte {
public:
    // language: 0 German, 1 French, 2 Italian, 99 the user's language ("Sprache" of "Orvel Rudud").
    // fileBase empty: the file is chosen by the key's pattern (T_, SIA_ -> Texte; H_, W_, S_, E_ -> Hinweise).
    static std::string Text(const std::string& key, const std::string& fileBase = "", int language = 99);

    // The process-wide lower-case switch (0 at start; set from "Kleinschrift" of "Rudud"):
    // while it is 1 every text comes back in lower case.
    static void SetLowerCaseSwitch(int value);
    static int LowerCaseSwitch();

    // The file base a key selects without a caller's fileBase ("Texte", "Hinweise" or empty).
    static std::string FileBaseForKey(const std::string& key);
    // The escapes of the language files: "\n" -> line feed, "\"" -> '"', any other backslash -> "¢".
    static std::string Unescape(const std::string& text);
};
