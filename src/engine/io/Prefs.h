#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The settings store: typed values by key, kept in memory and written to one file by Flush.
// A Get with a missing key, or a key that holds another type, gives the default. The file
// ("settings.txt" in the folder given to Open) is replaced atomically (a temporary file,
// flushed to disk, then renamed over it), so a crash loses only what changed since the last
// Flush. A damaged file is read line by line: every readable setting is kept, each bad line
// is logged, and a copy of the file as it was is kept ("settings.damaged-<time>.txt"). A
// temporary file left by a write that was cut off is removed at Open. Before Open the store lives in memory only and Flush reports that it wrote
// nothing.
class Prefs {
  public:
    // Opens the store in `dir` (made when missing), after flushing a store opened before.
    static void Open(const std::filesystem::path& dir);
    // $XDG_DATA_HOME/APP, else ~/.local/share/APP, else ./profile-APP: one folder an
    // application, so that two of them never share settings.
    static std::filesystem::path DefaultDirectory(std::string_view app = "kanji-quiz");
    static const std::filesystem::path& file();  // empty before Open

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue = 0);
    static void SetInt64(std::string_view key, std::int64_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store when it changed since the last write. False (with an error line) when
    // the file could not be written, or when no folder was opened.
    static bool Flush();

    // Forgets everything in memory and the folder, without writing (tests).
    static void Close();
};

}  // namespace engine
