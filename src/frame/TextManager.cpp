#include "frame/TextManager.h"

#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/platform/Platform.h"
#include "frame/Utf16.h"

std::unordered_map<std::string, std::string> TextManager::sDictionary;
std::unordered_set<std::string> TextManager::reportedMissing;
LANGUAGE TextManager::language = LANGUAGE::JAPANESE;

namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> SplitColumns(std::string_view line) {
    std::vector<std::string_view> cols;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            cols.push_back(line.substr(start));
            return cols;
        }
        cols.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

std::string Unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    for (char& c : out)
        if (c == '^') c = ',';
    return out;
}

}  // namespace

std::string_view TextManager::LanguageName(LANGUAGE lang) {
    return lang == LANGUAGE::ENGLISH ? "ENGLISH" : "JAPANESE";
}

void TextManager::Init() {
    Init(engine::Platform::language() == "ja" ? LANGUAGE::JAPANESE : LANGUAGE::ENGLISH);
}

void TextManager::Init(LANGUAGE lang) {
    language = lang;
    sDictionary.clear();
    reportedMissing.clear();
    const auto text = engine::Resources::LoadText("Text/lang");
    if (!text) {
        engine::Log::Error("Text table Text/lang is missing");
        return;
    }
    InitFromText(lang, *text);
}

void TextManager::InitFromText(LANGUAGE lang, std::string_view table) {
    language = lang;
    sDictionary.clear();
    reportedMissing.clear();
    const size_t column = static_cast<size_t>(lang) + 1;
    engine::LogLimit log("Text table Text/lang");  // a garbage table must not flood the log
    for (std::string_view line : SplitLines(table)) {
        const std::vector<std::string_view> cols = SplitColumns(line);
        if (cols.size() < column + 1) {
            log.Error("Missing word for " + engine::Log::Excerpt(cols[0], 40, false) + " in " +
                      std::string(LanguageName(lang)));
            continue;
        }
        sDictionary.insert_or_assign(std::string(cols[0]), Unescape(cols[column]));
    }
    if (sDictionary.empty()) engine::Log::Error("Text table Text/lang holds no text");
}

void TextManager::Toggle() {
    Init(static_cast<LANGUAGE>((static_cast<int>(language) + 1) % 2));
}

std::string TextManager::Get(TextKey key) {
    return Get(TextKeyName(key));
}

std::string TextManager::Get(std::string_view key) {
    const auto it = sDictionary.find(std::string(key));
    if (it != sDictionary.end()) return it->second;
    if (reportedMissing.emplace(key).second)
        engine::Log::Warning("No text for " + std::string(key) + " in " +
                             std::string(LanguageName(language)));
    return "";
}

std::string TextManager::SetLF(std::string_view s) {
    const std::u16string u = Utf16::FromUtf8(s);
    std::u16string out;
    out.reserve(u.size() * 2);
    for (size_t i = 0; i < u.size();) {
        if (i > 0) out += u'\n';
        const int n = Utf16::CharLength(u, i);
        out.append(u, i, n);
        i += n;
    }
    return Utf16::ToUtf8(out);
}

std::string TextManager::GetJyosyu(int n) {
    const std::string number = std::to_string(n);
    if (language != LANGUAGE::ENGLISH) return number;
    const int last = std::abs(n % 10);
    if (last == 1 && n != 11) return number + "st";
    if (last == 2 && n != 12) return number + "nd";
    if (last == 3 && n != 13) return number + "rd";
    return number + "th";
}
