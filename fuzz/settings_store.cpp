// The settings store's whole round on any bytes: read the file, change one value, save, read
// again. Every line that was plainly readable (a text or a whole number under a key of its own
// that no other line names) is in the saved file with the same value, and the change too.
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "FuzzMain.h"
#include "engine/io/Prefs.h"

namespace {
const std::filesystem::path& Dir() {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kq-fuzz-store-" + std::to_string(getpid()));
    return dir;
}

// The lines of the text as the store splits them (LF, CR or CRLF); the last one only when it
// has its line end.
std::vector<std::string_view> EndedLines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string_view> out;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) break;
        out.push_back(text.substr(start, end - start));
        start = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    }
    return out;
}

bool Plain(std::string_view s) {
    for (char c : s)
        if (c == '\\' || c == '\t' || c == '\0' || c == '\r' || c == '\n') return false;
    return true;
}

// key -> value of the lines whose value the store must keep as it stands.
std::map<std::string, std::string> PlainSettings(std::string_view text) {
    std::map<std::string, int> seen;
    std::map<std::string, std::string> out;
    for (std::string_view line : EndedLines(text)) {
        const size_t t1 = line.find('\t'), t2 = t1 == 1 ? line.find('\t', 2) : std::string_view::npos;
        if (t2 == std::string_view::npos) continue;
        const std::string key(line.substr(2, t2 - 2));
        const std::string_view value = line.substr(t2 + 1);
        ++seen[key];
        bool ok = Plain(key) && Plain(value);
        if (line[0] == 'i') {
            int v = 0;
            const auto r = std::from_chars(value.data(), value.data() + value.size(), v);
            ok = ok && r.ec == std::errc() && r.ptr == value.data() + value.size() &&
                 std::to_string(v) == value;
        } else if (line[0] != 's') {
            ok = false;
        }
        if (ok) out[key] = std::string(value);
    }
    for (const auto& [key, n] : seen)
        if (n > 1) out.erase(key);
    return out;
}

bool LooksUtf16(std::string_view t) {
    return t.starts_with("\xFF\xFE") || t.starts_with("\xFE\xFF") ||
           (t.size() >= 4 && ((t[1] == 0 && t[3] == 0) || (t[0] == 0 && t[2] == 0)));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    std::filesystem::remove_all(Dir());
    std::filesystem::create_directories(Dir());
    std::ofstream(Dir() / "settings.txt", std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));

    engine::Prefs::Close();
    FUZZ_CHECK(engine::Prefs::Open(Dir()));
    engine::Prefs::SetString("fuzz.changed", "a value set during the run");
    FUZZ_CHECK(engine::Prefs::Flush());
    engine::Prefs::Close();
    FUZZ_CHECK(engine::Prefs::Open(Dir()));
    FUZZ_CHECK(engine::Prefs::GetString("fuzz.changed") == "a value set during the run");
    if (!LooksUtf16(text))
        for (const auto& [key, value] : PlainSettings(text))
            if (key != "fuzz.changed") FUZZ_CHECK(engine::Prefs::GetText(key) == value);
    engine::Prefs::Close();
    return 0;
}
