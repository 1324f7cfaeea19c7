#include <gtest/gtest.h>

#include "frame/Util.h"

namespace {

struct ParseCase {
    const char* full;
    const char* tagFree;
    const char* body;
    const char* kana;
    std::vector<ruby_data> groups;
};

TEST(RubyMarkup, Parse) {
    const ParseCase cases[] = {
        {"[漢字:かんじ]を書く", "[漢字:かんじ]を書く", "漢字を書く", "かんじを書く", {{0, 2, "かんじ"}}},
        {"今日は[晴:は]れ[空:そら]",
         "今日は[晴:は]れ[空:そら]",
         "今日は晴れ空",
         "今日ははれそら",
         {{3, 4, "は"}, {5, 6, "そら"}}},
        {"<size=40>大</size>[漢:かん]", "大[漢:かん]", "<size=40>大</size>漢", "大かん", {{1, 2, "かん"}}},
        {"[a:b:c]", "[a:b:c]", "a", "b:c", {{0, 1, "b:c"}}},
        {"[[a:b]", "[[a:b]", "[a", "b", {{0, 2, "b"}}},
        {"[abc", "[abc", "[abc", "[abc", {}},
        {"a:b", "a:b", "a:b", "a:b", {}},
        {"plain", "plain", "plain", "plain", {}},
        {"", "", "", "", {}},
        // Out of order or an empty base: the rest stays plain text.
        {"10:30 [漢:かん]", "10:30 [漢:かん]", "10:30 [漢:かん]", "10:30 [漢:かん]", {}},
        {"a]b[漢:かん]", "a]b[漢:かん]", "a]b[漢:かん]", "a]b[漢:かん]", {}},
        {"[:かん]字", "[:かん]字", "[:かん]字", "[:かん]字", {}},
        {"[漢:かん] 10:30", "[漢:かん] 10:30", "漢 10:30", "かん 10:30", {{0, 1, "かん"}}},
        {"[漢:かん]と[]:", "[漢:かん]と[]:", "漢と[]:", "かんと[]:", {{0, 1, "かん"}}},
        {"[𠀋:じょう]字", "[𠀋:じょう]字", "𠀋字", "じょう字", {{0, 2, "じょう"}}},  // 16-bit units
    };
    for (const ParseCase& c : cases) {
        std::string body = "stale", kana = "stale";
        std::vector<ruby_data> list{{9, 9, "stale"}};
        Util::GetRubyInfo(c.full, c.tagFree, body, kana, list);
        EXPECT_EQ(body, c.body) << c.full;
        EXPECT_EQ(kana, c.kana) << c.full;
        EXPECT_EQ(list, c.groups) << c.full;
    }
}

TEST(RubyMarkup, BodyAndKanaOnlyFillTheSharedList) {
    EXPECT_EQ(Util::GetRubyBody("[漢字:かんじ]を書く"), "漢字を書く");
    EXPECT_EQ(Util::rubyDat, (std::vector<ruby_data>{{0, 2, "かんじ"}}));
    EXPECT_EQ(Util::GetRubyKanaOnly("[漢字:かんじ]を書く"), "かんじを書く");
    EXPECT_EQ(Util::GetRubyBody("none"), "none");
    EXPECT_TRUE(Util::rubyDat.empty());
}

TEST(RubyMarkup, SkipRubyCtrlChr) {
    const struct {
        const char* text;
        int from;
        int expected;
    } cases[] = {
        {"a[漢:かん]b", 1, 7}, {"a[漢:かん]b", 0, 0}, {"漢字です", 0, 2}, {"漢字", 0, 2},
        {"です", 5, 2},        {"[漢:かん]", 0, 6},   {"々日", 0, 2},     {"𠀋x", 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Util::SkipRubyCtrlChr(c.text, c.from), c.expected) << c.text;
}

}  // namespace
