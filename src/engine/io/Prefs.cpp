#include "engine/io/Prefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <variant>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* HEADER = "# kanji-quiz settings 1";
constexpr const char* FILE_NAME = "settings.txt";

using Value = std::variant<int, std::int64_t, float, bool, std::string>;

struct Store {
    std::map<std::string, Value, std::less<>> values;
    std::filesystem::path dir, file;
    bool dirty = false;
    bool saving = true;    // false: the file could not be read and is left alone
    std::string original;  // the file as Open read it, for a copy kept aside
    bool keptAside = false;
    int lockFd = -1;  // holds the folder's lock while open
};

Store& S() {
    static Store s;
    return s;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto& values = S().values;
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;
}

void Set(std::string_view key, Value value) {
    auto& values = S().values;
    auto it = values.find(key);
    if (it == values.end())
        values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    S().dirty = true;
}

std::string Escape(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool Unescape(std::string_view s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size()) return false;
        switch (s[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

template <class T>
bool ParseNumber(std::string_view s, T& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

std::string Encode(const Value& v) {
    char buf[64];
    switch (v.index()) {
        case 0:
            return "i\t" + std::to_string(std::get<int>(v));
        case 1:
            return "l\t" + std::to_string(std::get<std::int64_t>(v));
        case 2: {
            const auto r = std::to_chars(buf, buf + sizeof buf, std::get<float>(v));
            return "f\t" + std::string(buf, r.ptr);
        }
        case 3:
            return std::string("b\t") + (std::get<bool>(v) ? "1" : "0");
        default:
            return "s\t" + Escape(std::get<std::string>(v));
    }
}

// Why a value could not be read as its type letter; empty when it could.
std::string DecodeValue(char type, std::string_view text, Value& value) {
    switch (type) {
        case 'i': {
            int v;
            if (!ParseNumber(text, v)) return "not a whole number";
            value = v;
            return "";
        }
        case 'l': {
            std::int64_t v;
            if (!ParseNumber(text, v)) return "not a whole number";
            value = v;
            return "";
        }
        case 'f': {
            float v;
            if (!ParseNumber(text, v)) return "not a number";
            value = v;
            return "";
        }
        case 'b':
            if (text != "0" && text != "1") return "not 0 or 1";
            value = text == "1";
            return "";
        default: {
            std::string v;
            if (!Unescape(text, v)) return "a bad escape";
            value = std::move(v);
            return "";
        }
    }
}

struct Line {
    std::string key;
    Value value;
    std::string note;  // set when the value was kept as text in place of its type letter
};

// One line "<type>\t<key>\t<value>"; false for anything else. A value that does not parse as
// its type letter is kept as its text, so that a reader of that key can still try it.
bool DecodeLine(std::string_view line, Line& out) {
    const size_t t1 = line.find('\t');
    const size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
    if (t1 != 1 || t2 == std::string_view::npos) return false;
    if (std::string_view("ilfbs").find(line[0]) == std::string_view::npos) return false;
    if (!Unescape(line.substr(2, t2 - 2), out.key)) return false;
    const std::string_view text = line.substr(t2 + 1);
    out.note = DecodeValue(line[0], text, out.value);
    if (out.note.empty()) return true;
    if (line[0] == 's') return false;
    std::string raw;
    out.value = Unescape(text, raw) ? raw : std::string(text);
    out.note = std::string("marked ") + line[0] + " but " + out.note + ", kept as text";
    return true;
}

bool IsEmptyText(const Value& v) {
    const auto* s = std::get_if<std::string>(&v);
    return s && s->empty();
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// An editor may save the file as UTF-16 (with a byte order mark, or plain text whose every
// other byte is 0): gives its UTF-8 form, or nothing when it is not UTF-16.
std::optional<std::string> FromUtf16(std::string_view text) {
    bool little;
    if (text.starts_with("\xFF\xFE")) {
        little = true;
        text.remove_prefix(2);
    } else if (text.starts_with("\xFE\xFF")) {
        little = false;
        text.remove_prefix(2);
    } else if (text.size() >= 4 && text[0] != 0 && text[1] == 0 && text[2] != 0 && text[3] == 0) {
        little = true;
    } else if (text.size() >= 4 && text[0] == 0 && text[1] != 0 && text[2] == 0 && text[3] != 0) {
        little = false;
    } else {
        return std::nullopt;
    }
    const auto unit = [&](size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(text[i + 1]);
        return little ? (b << 8 | a) : (a << 8 | b);
    };
    std::string out;
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < text.size() && unit(i + 2) >= 0xDC00 &&
            unit(i + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

// Reads what can be read, line by line: a damaged line (or a header of another version) is
// logged and passed over, every good line is kept. A BOM, UTF-16 text and CR or CRLF line
// ends, which an editor may give, are taken as they were meant. A last line without its line
// end was cut short by a crash or a full disc: its value may be cut too, so it is not trusted.
// Gives true when the file was read whole and clean.
bool ParseFile(const std::string& content, const std::string& name,
               std::map<std::string, Value, std::less<>>& out) {
    LogLimit log("Prefs: " + name);
    bool clean = true;
    const auto reject = [&](int at, const std::string& why) {
        clean = false;
        log.Warning("Prefs: " + name + ":" + std::to_string(at) + ": " + why + ", line passed over");
    };
    std::string_view text = content;
    std::optional<std::string> decoded;
    if (!text.starts_with("\xEF\xBB\xBF") && (decoded = FromUtf16(text))) {
        clean = false;  // written back as UTF-8: the editor's file is kept aside
        Log::Warning("Prefs: " + name + " is UTF-16 text (an editor saved it so); read as such");
        text = *decoded;
    }
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (text.empty()) reject(1, "an empty file");
    int lineNo = 0, settings = 0;
    std::map<std::string, int, std::less<>> seenAt;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find_first_of("\r\n", start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        start = end == std::string_view::npos       ? text.size()
                : text.compare(end, 2, "\r\n") == 0 ? end + 2
                                                    : end + 1;
        ++lineNo;
        if (lineNo == 1 && line == HEADER) continue;
        Line decodedLine;
        const bool readable = line.find('\0') == std::string_view::npos && DecodeLine(line, decodedLine);
        if (lineNo == 1) {
            // Whatever stands in place of the header is logged once, as the header's fault;
            // a setting there is still read.
            reject(1, line.starts_with("# kanji-quiz settings ")
                          ? "another version of the file (header " + Log::Excerpt(line) + ")"
                          : "no settings header");
            if (end == std::string_view::npos || !readable) continue;
        } else if (line.empty()) {
            continue;
        } else if (end == std::string_view::npos) {
            reject(lineNo, "cut short");
            break;
        } else if (!readable) {
            reject(lineNo, "not a setting: " + Log::Excerpt(line));
            continue;
        }
        ++settings;
        if (!decodedLine.note.empty()) {
            clean = false;
            log.Warning("Prefs: " + name + ":" + std::to_string(lineNo) + ": " + decodedLine.key + " is " +
                        decodedLine.note);
        }
        // A second line of a key is damage: it never wipes out a value with an empty one.
        auto [it, fresh] = out.try_emplace(decodedLine.key, decodedLine.value);
        if (fresh) {
            seenAt[decodedLine.key] = lineNo;
            continue;
        }
        clean = false;
        const bool replace = IsEmptyText(it->second) && !IsEmptyText(decodedLine.value);
        log.Warning("Prefs: " + name + ":" + std::to_string(lineNo) + ": a second " + decodedLine.key +
                    " (the first on line " + std::to_string(seenAt[decodedLine.key]) + "), " +
                    (replace ? "read in place of the empty first" : "passed over"));
        if (replace) it->second = std::move(decodedLine.value);
    }
    if (clean && settings == 0) Log::Warning("Prefs: " + name + " holds no settings, only its header");
    return clean;
}

std::string SystemReason(int err) {
    return std::error_code(err, std::generic_category()).message();
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes `data` to `target` through a temporary file of its own in the same folder, flushed
// before the rename: `target` is whole or untouched. Gives the system's reason of a failure.
std::string WriteFileAtomically(const std::filesystem::path& target, const std::string& data) {
    std::string temp = target.string() + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return "cannot make a temporary file beside it: " + SystemReason(errno);
    std::string why;
    if (!WriteAll(fd, data))
        why = SystemReason(errno);
    else if (::fsync(fd) != 0)
        why = SystemReason(errno);
    if (::close(fd) != 0 && why.empty()) why = SystemReason(errno);
    if (why.empty() && ::rename(temp.c_str(), target.c_str()) != 0) why = SystemReason(errno);
    if (!why.empty()) {
        ::unlink(temp.c_str());
        return why;
    }
    // Make the rename itself durable.
    if (const int dirFd = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return "";
}

// Reads the settings file into `out`: "" when read, "missing" when there is none, else why it
// cannot be read. Only a regular file of sane size is read: a pipe would block the start, a
// link to a device would read without end.
std::string ReadSettingsFile(const std::filesystem::path& file, std::string& out) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno == ENOENT ? "missing" : SystemReason(errno);
    struct stat st {};
    std::string why;
    if (::fstat(fd, &st) != 0)
        why = SystemReason(errno);
    else if (S_ISDIR(st.st_mode))
        why = "it is a folder, not a file";
    else if (!S_ISREG(st.st_mode))
        why = "it is not a regular file (a pipe, a device or a socket)";
    else if (static_cast<std::uintmax_t>(st.st_size) > Prefs::MAX_FILE_BYTES)
        why = "it is " + std::to_string(st.st_size) + " bytes, more than a settings file can be (" +
              std::to_string(Prefs::MAX_FILE_BYTES) + ")";
    char buf[65536];
    while (why.empty()) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = SystemReason(errno);
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
        if (out.size() > Prefs::MAX_FILE_BYTES)
            why = "it grows past " + std::to_string(Prefs::MAX_FILE_BYTES) + " bytes";
    }
    ::close(fd);
    if (!why.empty()) out.clear();
    return why;
}

// Removes what writes that were cut off left behind. Runs under the folder's lock, so no other
// write is under way.
void RemoveStaleTemporaries(const std::filesystem::path& dir) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (n == std::string(FILE_NAME) + ".tmp" ||
            (n.starts_with("settings.") && n.find(".tmp-") != std::string::npos)) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}
}  // namespace

std::filesystem::path Prefs::DefaultDirectory(std::string_view app) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / app;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / app;
    return std::filesystem::path("profile-" + std::string(app));
}

const std::filesystem::path& Prefs::file() {
    return S().file;
}

namespace {
// Takes the folder's lock; -1 when another process holds it (logged). A folder where no lock
// can be made (read-only, a file system without locks) runs unlocked: its writes fail or
// succeed on their own and say so.
int LockFolder(const std::filesystem::path& dir, bool& held) {
    held = false;
    const std::filesystem::path lock = dir / "settings.lock";
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        Log::Warning("Prefs: cannot make the lock " + lock.string() + ": " + SystemReason(errno) +
                     "; another run on this folder would not be noticed");
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // The holder's process id, for the message of a second run.
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
        return fd;
    }
    const int err = errno;
    if (err != EWOULDBLOCK) {
        Log::Warning("Prefs: cannot lock " + lock.string() + ": " + SystemReason(err) +
                     "; another run on this folder would not be noticed");
        ::close(fd);
        return -1;
    }
    char buf[32] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    ::close(fd);
    std::string holder(buf, n > 0 ? static_cast<size_t>(n) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\r'))
        holder.pop_back();
    Log::Error("Prefs: the settings folder " + dir.string() + " is in use by another running copy" +
               (holder.empty() ? std::string() : " (process " + holder + ")") +
               "; it was not opened, so that neither run loses what the other saves");
    held = true;
    return -1;
}

void ReleaseLock(Store& s) {
    if (s.lockFd >= 0) ::close(s.lockFd);
    s.lockFd = -1;
}
}  // namespace

bool Prefs::Open(const std::filesystem::path& dir) {
    if (!S().dir.empty()) Flush();
    Store& s = S();
    ReleaseLock(s);
    s = Store{};
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::Error("Prefs: cannot make the folder " + dir.string() + ": " + ec.message());
    bool held = false;
    s.lockFd = LockFolder(dir, held);
    if (held) return false;
    s.dir = dir;
    s.file = dir / FILE_NAME;
    RemoveStaleTemporaries(dir);

    const std::string why = ReadSettingsFile(s.file, s.original);
    if (why == "missing") return true;
    if (!why.empty()) {
        // What cannot be read may still hold a child's progress: never write over it.
        Log::Error("Prefs: cannot read " + s.file.string() + ": " + why +
                   "; it is left as it is, and nothing is saved this run");
        s.saving = false;
        return true;
    }
    if (!ParseFile(s.original, s.file.string(), s.values)) {
        KeepDamagedCopy();
        s.dirty = true;  // the next flush writes the file clean
    }
    return true;
}

bool Prefs::Saving() {
    return S().saving;
}

void Prefs::KeepDamagedCopy() {
    Store& s = S();
    if (s.keptAside || s.file.empty() || s.original.empty()) return;
    s.keptAside = true;
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::filesystem::path aside;
    for (int n = 0;; ++n) {
        std::string name = "settings.damaged-";
        name += std::to_string(stamp);
        if (n > 0) name.append("-").append(std::to_string(n));
        name += ".txt";
        aside = s.dir / name;
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) break;
    }
    const std::string why = WriteFileAtomically(aside, s.original);
    if (!why.empty())
        Log::Error("Prefs: could not keep a copy of the damaged file as " + aside.string() + ": " + why);
    else
        Log::Error(
            "Prefs: the settings file was damaged; every readable setting was kept, the file as it was "
            "is kept as " +
            aside.string());
}

bool Prefs::Flush() {
    Store& s = S();
    if (s.dir.empty()) {
        Log::Warning("Prefs: no folder is open; the settings were not written");
        return false;
    }
    if (!s.saving) return false;  // said at Open
    std::error_code ec;
    if (!s.dirty && (s.values.empty() || std::filesystem::exists(s.file, ec))) return true;

    std::string data = std::string(HEADER) + "\n";
    for (const auto& [key, value] : s.values) {
        const std::string encoded = Encode(value);
        data += encoded.substr(0, 2) + Escape(key) + encoded.substr(1) + "\n";
    }
    const std::string why = WriteFileAtomically(s.file, data);
    if (!why.empty()) {
        Log::Error("Prefs: could not write " + s.file.string() + ": " + why);
        return false;
    }
    s.dirty = false;
    return true;
}

void Prefs::Close() {
    ReleaseLock(S());
    S() = Store{};
}

std::optional<std::string> Prefs::GetText(std::string_view key) {
    const auto& values = S().values;
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    return Encode(it->second).substr(2);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}
std::int64_t Prefs::GetInt64(std::string_view key, std::int64_t defaultValue) {
    return Get<std::int64_t>(key, defaultValue);
}
void Prefs::SetInt64(std::string_view key, std::int64_t value) {
    Set(key, value);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
bool Prefs::GetBool(std::string_view key, bool defaultValue) {
    return Get<bool>(key, defaultValue);
}
void Prefs::SetBool(std::string_view key, bool value) {
    Set(key, value);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
    return S().values.find(key) != S().values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    auto& values = S().values;
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    S().dirty = true;
}

void Prefs::DeleteAll() {
    S().values.clear();
    S().dirty = true;
}

}  // namespace engine
