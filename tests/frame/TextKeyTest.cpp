/*
 * Pins the numbers of TextKey and the mapping between keys and names in both directions. Chosen
 * keys are checked one by one, then the gaps, then the whole range from 0 to 391. Inserting a key
 * that shifts later numbers makes these tests fail.
 */
#include <gtest/gtest.h>

#include "frame/TextKey.h"

namespace {

TEST(TextKey, NumbersBindAcrossTheGaps) {
    const struct {
        TextKey key;
        int value;
        const char* name;
    } cases[] = {
        {TextKey::none, 0, "none"},
        {TextKey::select_grade, 102, "select_grade"},
        {TextKey::touch_button_first, 114, "touch_button_first"},
        {TextKey::left_side, 123, "left_side"},
        {TextKey::sel_quiz, 164, "sel_quiz"},
        {TextKey::k2lv1, 167, "k2lv1"},
        {TextKey::narabe_hint1, 205, "narabe_hint1"},
        {TextKey::g1, 222, "g1"},
        {TextKey::gend, 276, "gend"},
        {TextKey::gs1, 277, "gs1"},
        {TextKey::dict_stats, 383, "dict_stats"},
        {TextKey::confirm_challenge, 385, "confirm_challenge"},
        {TextKey::exclude_okurigana, 387, "exclude_okurigana"},
        {TextKey::roma_or_kana, 390, "roma_or_kana"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.key), c.value) << c.name;
        EXPECT_EQ(TextKeyName(c.key), c.name);
        EXPECT_EQ(TextKeyFromName(c.name), c.key);
    }
    // The numbered keys form runs without gaps, so a key can be reached by adding to the first:
    // 222 + 53 = 275 is g54, right before gend at 276.
    EXPECT_EQ(TextKey::g1 + 53, TextKey::g54);
    EXPECT_EQ(TextKey::gs1 + 15, TextKey::gs16);
    EXPECT_EQ(TextKey::left_side + 1, TextKey::right_side);
}

TEST(TextKey, UnusedNumbersAndUnknownNamesHaveNoKey) {
    for (int v : {103, 108, 113, 165, 166, 384, 386, 392, -1})
        EXPECT_EQ(TextKeyName(static_cast<TextKey>(v)), "") << v;
    EXPECT_FALSE(TextKeyFromName(""));
    // Names are case-sensitive: "none" is a key, "None" is not. The g run ends at g54.
    EXPECT_FALSE(TextKeyFromName("None"));
    EXPECT_FALSE(TextKeyFromName("g55"));
}

TEST(TextKey, EveryNamedNumberRoundTrips) {
    int named = 0;
    for (int v = 0; v <= 391; ++v) {
        const auto name = TextKeyName(static_cast<TextKey>(v));
        if (name.empty()) continue;
        ++named;
        // Would also fail if two numbers shared a name, since the name leads back to one key.
        EXPECT_EQ(TextKeyFromName(name), static_cast<TextKey>(v)) << name;
    }
    // 0 to 391 are 392 numbers, of which 15 are unused, leaving 377. Filling a gap changes this
    // count.
    EXPECT_EQ(named, 392 - 15);
}

}  // namespace
