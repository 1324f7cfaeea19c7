/*
 * Checks how TextManager loads the text table for one language and answers lookups from it. The
 * fixture tests go through the same steps: write a table with WriteTable, load it with Init or
 * Toggle, then read it with Get. That order matters, because the table is read at Init and Toggle
 * and not at the lookup. The current language and its texts are static, so a test that needs the
 * other language calls Init again before it asserts.
 */
#include <gtest/gtest.h>

#include "LangFixture.h"
#include "engine/platform/Platform.h"
#include "frame/TextManager.h"
#include "support/TestLog.h"

namespace {

using TextManagerTest = LangFixture;

// The first column is the key, the second Japanese, the third English; a fourth one is ignored.
// The three rows end in CR LF, a lone CR and LF, and all must be found. Since a comma separates
// columns, a text writes it as ^ (1^000 becomes 1,000), and a backslash with n becomes a line
// feed.
TEST_F(TextManagerTest, LoadsTheColumnOfTheLanguage) {
    WriteTable("abc,X,Y\r\nnum,1^000,a\\nb\rkanji,漢字,Kanji,extra\n");
    TextManager::Init(LANGUAGE::JAPANESE);
    EXPECT_TRUE(TextManager::IsJp());
    EXPECT_EQ(TextManager::Get("abc"), "X");
    EXPECT_EQ(TextManager::Get("num"), "1,000");
    EXPECT_EQ(TextManager::Get("kanji"), "漢字");
    TextManager::Init(LANGUAGE::ENGLISH);
    EXPECT_EQ(TextManager::Language(), LANGUAGE::ENGLISH);
    EXPECT_EQ(TextManager::Get("abc"), "Y");
    EXPECT_EQ(TextManager::Get("num"), "a\nb");
    EXPECT_EQ(TextManager::Get("kanji"), "Kanji");
}

TEST_F(TextManagerTest, GetByKeyUsesTheKeyName) {
    WriteTable("yes,はい,Yes\ng54,すごい,Great\n");
    TextManager::Init(LANGUAGE::ENGLISH);
    EXPECT_EQ(TextManager::Get(TextKey::yes), "Yes");
    // g1 + 53 must land on g54, so the g keys have to stay consecutive in TextKey.
    EXPECT_EQ(TextManager::Get(TextKey::g1 + 53), "Great");
}

TEST_F(TextManagerTest, ShortLineIsLoggedAndSkippedForThatLanguageOnly) {
    WriteTable("abc,X\n\nnext,N,M\n");
    TextManager::Init(LANGUAGE::JAPANESE);
    EXPECT_EQ(TextManager::Get("abc"), "X");
    TestLog::Expect("Missing word for ");
    EXPECT_EQ(TestLog::Count("Missing word for  in JAPANESE"), 1);  // the empty line
    // The row abc,X has no English column, so this load reports it and drops abc, yet still reads
    // the row after it.
    TextManager::Init(LANGUAGE::ENGLISH);
    EXPECT_TRUE(TestLog::Contains("Missing word for abc in ENGLISH"));
    EXPECT_EQ(TextManager::Get("next"), "M");
    TestLog::Expect("No text for abc");
    EXPECT_EQ(TextManager::Get("abc"), "");
}

TEST_F(TextManagerTest, MissingKeyGivesEmptyTextAndOneLogLine) {
    WriteTable("abc,X,Y\n");
    TextManager::Init(LANGUAGE::JAPANESE);
    TestLog::Expect("No text for");
    EXPECT_EQ(TextManager::Get(TextKey::score), "");
    // The second lookup of the same key gives empty text again but adds no log line, so the count
    // below stays at 1.
    EXPECT_EQ(TextManager::Get(TextKey::score), "");
    EXPECT_EQ(TestLog::Count("No text for score in JAPANESE"), 1);
}

TEST_F(TextManagerTest, MissingTableLeavesItEmpty) {
    TestLog::Expect("Text/lang");
    // No table was written, so Init reports the path and leaves no texts; Get must still answer
    // with an empty string.
    TextManager::Init(LANGUAGE::JAPANESE);
    EXPECT_TRUE(TestLog::Contains("Text table Text/lang is missing"));
    TestLog::Expect("No text for");
    EXPECT_EQ(TextManager::Get("abc"), "");
}

TEST_F(TextManagerTest, ToggleTwiceReturnsToTheFirstLanguage) {
    WriteTable("abc,X,Y\n");
    TextManager::Init(LANGUAGE::JAPANESE);
    TextManager::Toggle();
    EXPECT_EQ(TextManager::Get("abc"), "Y");
    WriteTable("abc,X2,Y2\n");
    TextManager::Toggle();
    EXPECT_TRUE(TextManager::IsJp());
    EXPECT_EQ(TextManager::Get("abc"), "X2");  // reloaded, not cached
}

TEST_F(TextManagerTest, LanguageOfTheDevice) {
    WriteTable("abc,X,Y\n");
    // The device language is shared by the whole process, so it is saved here and put back at the
    // end.
    const std::string device = engine::Platform::language();
    engine::Platform::SetLanguage("ja");
    TextManager::Init();
    EXPECT_TRUE(TextManager::IsJp());
    // French has no column of its own and gets the English one.
    engine::Platform::SetLanguage("fr");
    TextManager::Init();
    EXPECT_FALSE(TextManager::IsJp());
    EXPECT_EQ(TextManager::Get("abc"), "Y");
    engine::Platform::SetLanguage(device);
}

TEST(TextManagerText, SetLF) {
    // Line feeds go between characters and not after the last: three characters get two.
    EXPECT_EQ(TextManager::SetLF("abc"), "a\nb\nc");
    EXPECT_EQ(TextManager::SetLF(""), "");
    EXPECT_EQ(TextManager::SetLF("漢"), "漢");
    EXPECT_EQ(TextManager::SetLF("𠀋字"), "𠀋\n字");  // a surrogate pair stays whole
}

TEST_F(TextManagerTest, GetJyosyu) {
    WriteTable("abc,X,Y\n");
    TextManager::Init(LANGUAGE::ENGLISH);
    // 11 to 13 take th in spite of their last digit, while 21 to 23 go back to st, nd and rd.
    const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                 {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                                 {22, "22nd"}, {0, "0th"},   {23, "23rd"}};
    for (const auto& [n, text] : cases)
        EXPECT_EQ(TextManager::GetJyosyu(n), text) << n;
    TextManager::Init(LANGUAGE::JAPANESE);
    EXPECT_EQ(TextManager::GetJyosyu(21), "21");
}

}  // namespace
