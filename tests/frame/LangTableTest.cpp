// The shipped text table "Text/lang": complete, well formed, and shaped the way the game uses
// each text (the values it formats in, the markers it replaces, the ruby it lays).
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf.h"
#include "frame/Formatter.h"
#include "frame/TextKey.h"
#include "frame/TextManager.h"
#include "support/TestLog.h"

namespace {

constexpr int KEY_COUNT = 391;

struct Row {
    int line = 0;
    std::vector<std::string> columns;
};

// The table as written, before the loader unescapes it: one entry per row key.
std::vector<Row> ReadRows() {
    const auto text = engine::Resources::LoadText("Text/lang");
    EXPECT_TRUE(text.has_value());
    std::vector<Row> rows;
    if (!text) return rows;
    std::string line;
    int number = 0;
    auto flush = [&] {
        ++number;
        Row row{number, {}};
        size_t start = 0;
        for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
            row.columns.push_back(line.substr(start, comma - start));
        row.columns.push_back(line.substr(start));
        rows.push_back(row);
        line.clear();
    };
    for (size_t i = 0; i < text->size(); ++i) {
        const char c = (*text)[i];
        if (c == '\r' || c == '\n') {
            flush();
            if (c == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) flush();
    return rows;
}

std::vector<TextKey> NamedKeys() {
    std::vector<TextKey> keys;
    for (int v = 1; v < KEY_COUNT; ++v)
        if (!TextKeyName(static_cast<TextKey>(v)).empty()) keys.push_back(static_cast<TextKey>(v));
    return keys;
}

std::multiset<std::string> Placeholders(const std::string& s) {
    static const std::regex item(R"(\{[^{}]*\})");
    std::multiset<std::string> found;
    for (std::sregex_iterator it(s.begin(), s.end(), item), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

// The texts of every named key in one language, as the game reads them.
std::map<std::string, std::string> Texts(LANGUAGE lang) {
    TextManager::Init(lang);
    std::map<std::string, std::string> texts;
    for (TextKey key : NamedKeys())
        texts[std::string(TextKeyName(key))] = TextManager::Get(key);
    return texts;
}

// Keys that the game fills as composite formats, with the number of values it passes.
const std::map<std::string, int>& FormattedKeys() {
    static const std::map<std::string, int> keys = [] {
        std::map<std::string, int> m = {
            {"grade_n", 1},
            {"grade_n_dict_title", 1},
            {"com_record", 2},
            {"got_medal", 2},
            {"confirm_challenge", 2},
            {"chance_slot", 1},
            {"what_kanji", 1},
            {"what_number", 1},
            {"what_ruitai", 2},
            {"colansinfo_ruitai", 2},
            {"ahead", 1},
            {"behind", 1},
            {"dict_stats", 2},
            {"get", 1},
            {"copyright", 2},
            {"share_text", 6},
            {"share_text_kanji", 6},
            {"share_text_kanji2", 6},
        };
        for (int n = 1; n <= 16; ++n)
            m["gs" + std::to_string(n)] = 1;
        for (int n = 1; n <= 6; ++n)
            m["narabe_hint" + std::to_string(n)] = 2;
        for (int n = 1; n <= 5; ++n)
            m["kjtantei_hint" + std::to_string(n)] = 1;
        return m;
    }();
    return keys;
}

// Texts whose markers are replaced as plain text (intros and title-card rules), with the markers
// allowed in each.
const std::map<std::string, std::set<std::string>>& MarkerKeys() {
    static const std::map<std::string, std::set<std::string>> keys = [] {
        const std::set<std::string> kanji = {"{c}", "{y}", "{t}"};
        const std::set<std::string> arithmetic = {"{f}", "{c}"};
        const std::set<std::string> rule = {"{qscnt}", "{score}"};
        std::map<std::string, std::set<std::string>> m;
        for (const char* k :
             {"kjsaiten_intro", "kjmienai_intro", "kjsagashi_intro", "kjcount_intro", "kjcount_intro2",
              "kjsynpatsu_intro", "kj2synpatsu_intro", "kjjikan_intro", "kjnarabe_intro", "kjtantei_intro",
              "kjjyukugo_intro", "kjanaume_intro", "getchallenge_intro"})
            m[k] = kanji;
        for (const char* k : {"saiten_intro", "mienai_intro", "sagashi_intro", "newsagashi_intro",
                              "synpatsu_intro", "jikan_intro", "narabe_intro", "count_intro"})
            m[k] = arithmetic;
        m["kioku_intro"] = {"{c}"};  // every edition's memory quiz
        for (const char* k : {"saiten_rule", "mienai_rule", "sagashi_rule", "kioku_rule", "count_rule",
                              "synpatsu_rule", "jikan_rule", "narabe_rule", "newsagashi_rule", "tantei_rule",
                              "kjjyukugo_rule", "kjanaume_rule", "getchallenge_rule"})
            m[k] = rule;
        return m;
    }();
    return keys;
}

// Where the ruby parser would leave brackets on screen or read a group that is none: in every
// rest that holds all three marks they must come "[", ":", "]" with a base; no bracket may be left
// in the plain tail.
std::string RubyFault(const std::string& s) {
    size_t at = 0;
    for (;;) {
        const size_t open = s.find('[', at), colon = s.find(':', at), close = s.find(']', at);
        if (open == std::string::npos || colon == std::string::npos || close == std::string::npos) {
            const std::string tail = s.substr(at);
            if (tail.find('[') != std::string::npos || tail.find(']') != std::string::npos)
                return "a bracket outside a group: " + tail;
            return "";
        }
        if (!(open < colon && colon < close)) return "marks out of order at " + s.substr(at);
        if (colon == open + 1) return "a group without a base at " + s.substr(at);
        at = close + 1;
    }
}

size_t Count(const std::string& s, const std::string& part) {
    size_t n = 0;
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + part.size()))
        ++n;
    return n;
}

TEST(LangTableTest, EveryLineIsAKnownKeyOnceWithBothTexts) {
    std::set<std::string> seen;
    for (const Row& row : ReadRows()) {
        SCOPED_TRACE("line " + std::to_string(row.line));
        // A fourth column means a real comma that cut a text short.
        ASSERT_EQ(row.columns.size(), 3u) << row.columns[0];
        EXPECT_TRUE(TextKeyFromName(row.columns[0]).has_value()) << "unknown key " << row.columns[0];
        EXPECT_TRUE(seen.insert(row.columns[0]).second) << "twice: " << row.columns[0];
    }
    EXPECT_EQ(seen.count("none"), 0u);
}

TEST(LangTableTest, EveryNamedKeyHasATextInBothLanguages) {
    for (LANGUAGE lang : {LANGUAGE::JAPANESE, LANGUAGE::ENGLISH})
        for (const auto& [key, text] : Texts(lang))
            EXPECT_FALSE(text.empty()) << key << " in " << TextManager::LanguageName(lang);
    // The loader reports short lines and missing keys; the real table has neither.
    EXPECT_FALSE(TestLog::Contains("Missing word for"));
    EXPECT_FALSE(TestLog::Contains("No text for"));
}

TEST(LangTableTest, PlaceholdersMatchBetweenLanguagesAndTheGame) {
    const auto ja = Texts(LANGUAGE::JAPANESE);
    const auto en = Texts(LANGUAGE::ENGLISH);
    for (const auto& [key, jaText] : ja) {
        SCOPED_TRACE(key);
        const std::string& enText = en.at(key);
        EXPECT_EQ(Placeholders(jaText), Placeholders(enText));
        const auto formatted = FormattedKeys().find(key);
        const auto marked = MarkerKeys().find(key);
        for (const std::string& text : {jaText, enText}) {
            if (formatted != FormattedKeys().end()) {
                std::set<int> indexes;
                for (const std::string& p : Placeholders(text))
                    indexes.insert(std::stoi(p.substr(1)));
                std::set<int> expected;
                for (int i = 0; i < formatted->second; ++i)
                    expected.insert(i);
                EXPECT_EQ(indexes, expected) << text;
                const std::vector<std::string> values(formatted->second, "7");
                const std::string out = Formatter::FormatList(text, values);
                EXPECT_EQ(out.find_first_of("{}"), std::string::npos) << out;
            } else if (marked != MarkerKeys().end()) {
                for (const std::string& p : Placeholders(text))
                    EXPECT_EQ(marked->second.count(p), 1u) << p << " in " << text;
            } else {
                // Taken as it stands, or joined into a format by the caller: no braces at all.
                EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << text;
            }
        }
    }
    EXPECT_FALSE(TestLog::Contains("Bad format text"));
}

TEST(LangTableTest, MarkupIsWellFormed) {
    const auto ja = Texts(LANGUAGE::JAPANESE);
    const auto en = Texts(LANGUAGE::ENGLISH);
    // Handed out as plain text (the share sheet, names inside it): no ruby, no rich-text tags.
    const std::set<std::string> plain = {
        "share_text", "share_text_kanji", "share_text_kanji2", "intl0",   "intl1", "intl2", "intl3", "intl4",
        "intl5",      "intl2w",           "intl0_1",           "intl0_2", "won",   "lost"};
    for (const auto& [key, jaText] : ja) {
        SCOPED_TRACE(key);
        const std::string& enText = en.at(key);
        EXPECT_EQ(RubyFault(jaText), "");
        EXPECT_EQ(enText.find_first_of("[]"), std::string::npos) << "ruby in English: " << enText;
        for (const std::string& text : {jaText, enText}) {
            EXPECT_EQ(Count(text, "【"), Count(text, "】")) << text;
            EXPECT_EQ(Count(text, "《"), Count(text, "》")) << text;
            if (plain.count(key)) {
                EXPECT_EQ(text.find_first_of("[<"), std::string::npos) << text;
            }
        }
    }
}

TEST(LangTableTest, CopyrightCreditsTheDictionaries) {
    for (LANGUAGE lang : {LANGUAGE::JAPANESE, LANGUAGE::ENGLISH}) {
        TextManager::Init(lang);
        const std::string text = TextManager::Get(TextKey::copyright);
        for (const char* part : {"KANJIDIC2", "EDICT", "EDRDG", "CC BY-SA 3.0"})
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    }
}

TEST(LangTableTest, TheInterfaceFontDrawsEveryCharacter) {
    const engine::FontAsset* font = engine::Fonts::Default();
    ASSERT_NE(font, nullptr);
    for (LANGUAGE lang : {LANGUAGE::JAPANESE, LANGUAGE::ENGLISH})
        for (const auto& [key, text] : Texts(lang))
            for (char32_t c : engine::Utf::ToU32(text)) {
                if (c < 0x20) continue;
                EXPECT_TRUE(font->Covers(c)) << key << ": U+" << std::hex << int(c);
            }
}

}  // namespace
