#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The settings store: typed values by key, kept in memory and written to one file by Flush.
// A Get with a missing key, or a key that holds another type, gives the default (GetText reads
// any type). The file ("settings.txt" in the folder given to Open) is replaced atomically (a
// temporary file of this write's own, flushed to disk, then renamed over it), so a crash loses
// only what changed since the last Flush.
// One run at a time: Open holds a lock on the folder ("settings.lock") until Close or the end
// of the process; a second Open of a folder that another process holds opens nothing.
// Reading: only a regular file of at most MAX_FILE_BYTES is read. A file that cannot be read
// (no permission, an I/O error, a pipe, a device, a folder, too large) is never written over:
// the store says so once and runs in memory (Saving() false, Flush writes nothing). A damaged
// file is read line by line: every readable setting is kept, bad lines are logged (the first
// ones, then a count), and a copy of the file as it was read is kept aside
// ("settings.damaged-<time>.txt"); so is it when a reader calls KeepDamagedCopy. A value that
// does not parse as its type letter is kept as text; of two lines with one key the first
// non-empty value is kept. CR, LF and CRLF line ends, a UTF-8 BOM and UTF-16 text are read.
// Temporary files left by a write that was cut off are removed at Open. Before Open the
// store lives in memory only and Flush reports that it wrote nothing.
class Prefs {
  public:
    static constexpr std::uintmax_t MAX_FILE_BYTES = 4u << 20;  // a record is some kilobytes

    // Opens the store in `dir` (made when missing), after flushing and closing a store opened
    // before. False (with an error line) when another process holds the folder: the store is
    // then not open.
    static bool Open(const std::filesystem::path& dir);
    // False when the file could not be read and is left as it is: nothing is written this run.
    static bool Saving();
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

    // The value's text in the form of the file, whatever its type (true and false as 1 and 0).
    static std::optional<std::string> GetText(std::string_view key);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store when it changed since the last write. False when the file could not be
    // written (an error line with the system's reason), when no folder was opened (a warning),
    // and when the store does not save this run (said once at Open).
    static bool Flush();

    // Keeps aside a copy of the file as Open read it, once an Open: for a reader that drops or
    // changes a value it could not use. Nothing when no file was read.
    static void KeepDamagedCopy();

    // Forgets everything in memory and the folder, without writing, and lets the lock go.
    static void Close();
};

}  // namespace engine
