#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "frame/LANGUAGE.h"
#include "frame/TextKey.h"

// The localised text table "Text/lang" in the current language. Each line: row key, Japanese
// text, English text, cut at commas; "\n" (backslash, n) in a text is a line break and "^" a
// comma. Every load replaces the whole table.
class TextManager {
  public:
    // Loads the table in the device's language: Japanese when the system language is Japanese,
    // English otherwise.
    static void Init();
    static void Init(LANGUAGE lang);
    // Init from the table's text itself instead of the resource (a table read elsewhere).
    static void InitFromText(LANGUAGE lang, std::string_view table);
    // Switches to the other language and reloads; the choice is not saved.
    static void Toggle();

    // The text under the key's row; "" and one warning per key and load when the table lacks it.
    static std::string Get(TextKey key);
    static std::string Get(std::string_view key);

    static LANGUAGE Language() { return language; }
    static bool IsJp() { return language == LANGUAGE::JAPANESE; }

    // A line break between every two characters; a surrogate pair stays one character.
    static std::string SetLF(std::string_view s);
    // English: n with its ordinal suffix ("1st", "12th", "22nd"); Japanese: the plain number.
    static std::string GetJyosyu(int n);

    static std::string_view LanguageName(LANGUAGE lang);

  private:
    static std::unordered_map<std::string, std::string> sDictionary;
    static std::unordered_set<std::string> reportedMissing;
    static LANGUAGE language;
};
