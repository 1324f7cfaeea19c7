#include "engine/io/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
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

// One line "<type>\t<key>\t<value>"; false for anything else.
bool DecodeLine(std::string_view line, std::string& key, Value& value) {
    const size_t t1 = line.find('\t');
    const size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
    if (t1 != 1 || t2 == std::string_view::npos) return false;
    if (!Unescape(line.substr(2, t2 - 2), key)) return false;
    const std::string_view text = line.substr(t2 + 1);
    switch (line[0]) {
        case 'i': {
            int v;
            if (!ParseNumber(text, v)) return false;
            value = v;
            return true;
        }
        case 'l': {
            std::int64_t v;
            if (!ParseNumber(text, v)) return false;
            value = v;
            return true;
        }
        case 'f': {
            float v;
            if (!ParseNumber(text, v)) return false;
            value = v;
            return true;
        }
        case 'b':
            if (text != "0" && text != "1") return false;
            value = text == "1";
            return true;
        case 's': {
            std::string v;
            if (!Unescape(text, v)) return false;
            value = std::move(v);
            return true;
        }
        default:
            return false;
    }
}

// Reads what can be read, line by line: a damaged line (or a header of another version) is
// logged once and passed over, every good line is kept. A BOM and CRLF line ends, which an
// editor may add, are taken as they were meant. A last line without its line end was cut
// short by a crash or a full disc: its value may be cut too, so it is not trusted. Gives the
// number of lines that could not be read.
int ParseFile(const std::string& content, const std::string& name,
              std::map<std::string, Value, std::less<>>& out) {
    std::string_view text = content;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int bad = 0, lineNo = 0;
    const auto reject = [&](int at, const std::string& why) {
        ++bad;
        Log::Warning("Prefs: " + name + ":" + std::to_string(at) + ": " + why + ", line passed over");
    };
    if (text.empty()) reject(1, "an empty file");
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (lineNo == 1 && line != HEADER) {
            // Whatever stands in place of the header is logged once, as the header's fault.
            reject(1, line.starts_with("# kanji-quiz settings") ? "another version of the file" : "no settings header");
            std::string key;
            Value value;
            if (end != std::string_view::npos && DecodeLine(line, key, value)) out[key] = std::move(value);
            continue;
        }
        if (lineNo == 1 || line.empty()) continue;
        if (end == std::string_view::npos) {
            reject(lineNo, "cut short");
            break;
        }
        std::string key;
        Value value;
        if (line.find('\0') != std::string_view::npos || !DecodeLine(line, key, value)) {
            reject(lineNo, "not a setting");
            continue;
        }
        out[key] = std::move(value);
    }
    return bad;
}

// Keeps a copy of a file that could not be read whole, for whoever wants to mend it by hand.
void KeepAside(const std::filesystem::path& file) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::filesystem::path aside;
    for (int n = 0;; ++n) {
        std::string name = "settings.damaged-";
        name += std::to_string(stamp);
        if (n > 0) name.append("-").append(std::to_string(n));
        name += ".txt";
        aside = file.parent_path() / name;
        if (!std::filesystem::exists(aside)) break;
    }
    std::error_code ec;
    std::filesystem::copy_file(file, aside, ec);
    if (ec)
        Log::Error("Prefs: could not keep a copy of the damaged file: " + ec.message());
    else
        Log::Error("Prefs: the settings file was damaged; every readable setting was kept, the file as it was "
                   "is kept as " + aside.string());
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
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

void Prefs::Open(const std::filesystem::path& dir) {
    if (!S().dir.empty()) Flush();
    Store& s = S();
    s = Store{};
    s.dir = dir;
    s.file = dir / FILE_NAME;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::Error("Prefs: cannot make the folder " + dir.string() + ": " + ec.message());
    // A write that was cut off leaves its temporary file; the settings file itself is whole.
    std::filesystem::remove(dir / (std::string(FILE_NAME) + ".tmp"), ec);
    if (!std::filesystem::exists(s.file, ec)) return;

    std::ifstream in(s.file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in) {
        Log::Error("Prefs: cannot read " + s.file.string());
        KeepAside(s.file);
        return;
    }
    if (ParseFile(content.str(), s.file.string(), s.values) > 0) {
        KeepAside(s.file);
        s.dirty = true;  // the next flush writes the file clean
    }
}

bool Prefs::Flush() {
    Store& s = S();
    if (s.dir.empty()) {
        Log::Warning("Prefs: no folder is open; the settings were not written");
        return false;
    }
    if (!s.dirty && std::filesystem::exists(s.file)) return true;

    std::string data = std::string(HEADER) + "\n";
    for (const auto& [key, value] : s.values) {
        const std::string encoded = Encode(value);
        data += encoded.substr(0, 2) + Escape(key) + encoded.substr(1) + "\n";
    }
    const std::filesystem::path temp = s.dir / (std::string(FILE_NAME) + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(temp, s.file, ec);
        ok = !ec;
    }
    if (!ok) {
        Log::Error("Prefs: could not write " + s.file.string() + (ec ? ": " + ec.message() : std::string()));
        std::filesystem::remove(temp, ec);
        return false;
    }
    // Make the rename itself durable.
    if (const int dirFd = ::open(s.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    s.dirty = false;
    return true;
}

void Prefs::Close() {
    S() = Store{};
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
