#include <gtest/gtest.h>

#include "frame/Util.h"

namespace {

TEST(RomaToKana, Conversions) {
    const std::pair<const char*, const char*> cases[] = {
        {"kanji", "カンジ"},
        {"gakkou", "ガッコウ"},
        {"kitte", "キッテ"},
        {"shinnyuu", "シンニュウ"},
        {"konnichiha", "コンニチハ"},
        {"kon'ya", "コンヤ"},
        {"ko n", "コン"},
        {"ippai", "イpパイ"},  // "pp" is no doubled consonant of the table
        {"kk", "kk"},
        {"kkx", "kx"},  // the pending small tsu is dropped
        {"KA", "KA"},
        {"", ""},
        {"nn", "ンン"},
        {"dyu", "デュ"},
        {"kwa", "クヮ"},
        {"qyo", "クョ"},
        {"xtu", "ッ"},
        {"maccha", "マッチャ"},
        {"matcha", "マtチャ"},  // "tc" is no doubled consonant
        {"a-i", "アイ"},
        {"かa", "かア"},  // kana pass through
        {"tsu", "ツ"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Util::RomaToKana(in), out) << in;
}

}  // namespace
