/*
 * Checks the joining, kana, random pick and colour helpers of SceneExtension on plain values,
 * without a scene.
 */
#include <gtest/gtest.h>

#include "frame/SceneExtension.h"

namespace {

TEST(SceneExtensionText, JoinString) {
    const std::vector<std::string> abc{"a", "b", "c"};
    EXPECT_EQ(SceneExtension::JoinString(abc, ", ", -1), "a, b, c");
    // At a limit of 3, "a, " fills the line and b would make 4, so b starts a new one.
    EXPECT_EQ(SceneExtension::JoinString(abc, ", ", 3), "a, \nb, \nc");
    EXPECT_EQ(SceneExtension::JoinString(std::vector<std::string>{"abc"}, ",", 2), "\nabc");
    EXPECT_EQ(SceneExtension::JoinString(std::vector<int>{}, ","), "");
    EXPECT_EQ(SceneExtension::JoinString(std::vector<int>{1, 2}, "+"), "1+2");
}

TEST(SceneExtensionText, KanaShift) {
    EXPECT_EQ(SceneExtension::ToKatakana("ひらがなカナabc"), "ヒラガナカナabc");
    // Signs without a counterpart in the other script, such as ゟ here and ヷ below, stay as they
    // are.
    EXPECT_EQ(SceneExtension::ToKatakana("ゔゟー"), "ヴゟー");
    EXPECT_EQ(SceneExtension::ToHiragana("カタカナヴヷひabc"), "かたかなゔヷひabc");
}

TEST(SceneExtensionText, RandomElementOfEmptyIsDefault) {
    EXPECT_EQ(SceneExtension::RandomElement(std::vector<int>{}), 0);
    EXPECT_EQ(SceneExtension::RandomElement(std::vector<std::string>{}), "");
    EXPECT_EQ(SceneExtension::RandomElement(std::vector<int>{4}), 4);
    EXPECT_EQ(SceneExtension::Complementary({0.25f, 1, 0, 0.5f}), engine::Color(0.75f, 0, 1, 0.5f));
}

}  // namespace
