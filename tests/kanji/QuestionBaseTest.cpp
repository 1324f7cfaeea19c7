/*
 * Checks that a grade's level object takes its name from the loaded language table, and that a
 * plain Subject asked for an error is only marked, with its texts unchanged.
 */
#include <gtest/gtest.h>

#include "frame/Subject.h"
#include "kanji/LangFixture.h"
#include "kanji/LevelKanji.h"
#include "support/TestLog.h"

namespace {

class PlainSubject : public Subject {};

TEST(LevelKanji, GradesUpToSixAreNamedByTheGradeText) {
    LangFixture lang("grade_n,{0}年生,Grade {0}\nk2lv1,準2級,Pre-2nd\nno,いいえ,No\n");
    // The grade 6, not the index 5, fills {0}.
    const LevelKanji six(5, 6, TextKey::grade_n);
    const LevelKanji seven(0, 7, TextKey::k2lv1);
    // Even through the base reference, Name has to give the kanji level's text.
    const Level& asBase = seven;
    EXPECT_EQ(six.Name(), "6年生");
    EXPECT_EQ(asBase.Name(), "準2級");
    EXPECT_EQ(six.index, 5);
    EXPECT_EQ(six.disc, TextKey::no);
    EXPECT_EQ(seven.nameKey, TextKey::k2lv1);
}

TEST(Subject, BaseErrorOnlyMarksTheSubject) {
    PlainSubject s;
    s.exp = "a";
    s.expAns = "b";
    s.expAll = "c";
    s.expAllCollect = "d";
    s.MakeStringMiss();
    EXPECT_TRUE(s.hasError);
    EXPECT_EQ(s.exp + s.expAns + s.expAll + s.expAllCollect, "abcd");
    EXPECT_TRUE(s.IsUnique(PlainSubject()));
}

}  // namespace
