#include <gtest/gtest.h>

#include <string>

#include "kanji/Kanji.h"
#include "modes/QzGetChallenge.h"

namespace {
Kanji Sample() {
    Kanji k;
    k.chr = "明";
    k.on = {"メイ", "ミョウ"};
    k.kun = {"あ"};
    k.kunokuri = {"あか-るい", "あ-ける"};
    k.nanon = {"ミン"};
    k.nankun = {"あき"};
    return k;
}

TEST(GetChallengeJudge, RomajiOrKanaInAnyCaseFindTheReading) {
    const Kanji k = Sample();
    struct Case {
        const char* typed;
        int id;
    } cases[] = {
        {"mei", 0},  {"MEI", 0},   {"めい", 0},    {"メイ", 0}, {"みョう", 1},  // kana of both kinds mixed
        {"myou", 1}, {"a", 2},     {"aka", 3},     // the stem of a reading with okurigana
        {"akarui", -1},                             // the whole word is no reading (refused before)
        {"minn", 5},                                // a final "nn" as an input method types it
        {"min", 5},  {"aki", 6},   {"", -1},       {"me i", 0},  // spaces removed
        {"xyz", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(QzGetChallenge::Judge(k, c.typed), c.id) << c.typed;
}

TEST(GetChallengeJudge, DoubleNBeforeAVowelStaysTwoSounds) {
    Kanji k;
    k.chr = "女";
    k.kun = {"おんな"};
    EXPECT_EQ(QzGetChallenge::Judge(k, "onna"), 0);
    EXPECT_EQ(QzGetChallenge::Judge(k, "ona"), -1);
}

TEST(GetChallengeJudge, TheWholeWordOfAnOkuriganaReadingIsCaught) {
    const Kanji k = Sample();
    EXPECT_TRUE(k.IsCollectKunokuriNohyphen("あかるい"));
    EXPECT_FALSE(k.IsCollectKunokuriNohyphen("あか"));
    EXPECT_EQ(QzGetChallenge::ToKana("AKARUI"), "アカルイ");
}
}  // namespace
