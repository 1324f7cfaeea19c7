/*
 * Runs the title screen inside the main scene and reads its objects by name. Screen changes take
 * effect within SetScrMode or OnBtnPressed, so some checks follow them with no frame between,
 * while the title's growth, the appearance of the play count and the timed move to the menu need
 * frames. The director, the play status and the edition are reached through the global Gb, so what
 * a test sets there decides what the screens show next.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/Director.h"
#include "frame/MainSceneFixture.h"
#include "frame/TextManager.h"
#include "play/GameStatus.h"
#include "screens/TopMan.h"

namespace {

class TitleScreen : public MainSceneFixture {
  protected:
    std::string Text(std::string_view name) const { return Go(name)->GetComponent<engine::Label>()->text(); }
    float TitleScale() const { return Go("imgAppTitle")->transform()->localScale().x; }
};

TEST_F(TitleScreen, GrowsInShowsItsTextsAndLeadsToTheMenu) {
    Load();
    Frames(1);
    ASSERT_TRUE(Go("TopRoot")->activeSelf());
    EXPECT_TRUE(TestLog::Contains("TopMan.Init : Start!"));
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // number open.
    EXPECT_EQ(Text("txtVersion").rfind("Version ", 0), 0u);
    EXPECT_NE(Text("txtCopyright").find("2019"), std::string::npos);
    EXPECT_NE(Text("txtCopyright").find("Kanji Quiz Project"), std::string::npos);
    EXPECT_FLOAT_EQ(TitleScale(), 0);
    EXPECT_FALSE(Go("txtTimes")->activeSelf());
    EXPECT_TRUE(scene->FindAllByPath("BackAnim/QzTitle").at(0)->activeSelf());

    Frames(60);
    EXPECT_TRUE(TestLog::Contains("TopMan.FirstUpdate : Start!"));
    EXPECT_TRUE(TestLog::Contains("Finished showing splash screen"));
    EXPECT_GT(TitleScale(), 0.5f);
    EXPECT_TRUE(Go("txtTimes")->activeSelf());
    EXPECT_EQ(Text("txtTimes"), TextManager::Get("play_cnt1") + " 1 " + TextManager::Get("play_cnt2"));
    // This makes 241 frames in all: the title has its full size but the screen still shows. The
    // menu comes within the next ten.
    Frames(60 * 3);
    EXPECT_NEAR(TitleScale(), 1, 1e-4);
    EXPECT_TRUE(Go("TopRoot")->activeSelf());
    Frames(10);
    EXPECT_FALSE(Go("TopRoot")->activeSelf());
    EXPECT_TRUE(Go("MenuRoot")->activeSelf());
    EXPECT_TRUE(TestLog::Contains("TopMan.Exit : Start!"));

    // Shown again (after a challenge): counted plays, the title from nothing, the menu 4 s on.
    Gb::GameStatus()->playCnt = 41;
    Gb::Director()->SetScrMode(ScreenMode::TOP);
    EXPECT_FLOAT_EQ(TitleScale(), 0);
    EXPECT_EQ(Text("txtTimes"), TextManager::Get("play_cnt1") + " 42 " + TextManager::Get("play_cnt2"));
    Frames(60 * 4 + 2);
    EXPECT_TRUE(Go("MenuRoot")->activeSelf());
}

TEST_F(TitleScreen, ATapOnTheBackgroundLeavesAtOnceAndDebugModeHidesThePlayCount) {
    Load();
    Frames(1);
    Go("TopRoot")->GetComponent<TopMan>()->OnBtnPressed("other");
    EXPECT_TRUE(Go("TopRoot")->activeSelf());
    Go("TopRoot")->GetComponent<TopMan>()->OnBtnPressed("bg");
    EXPECT_TRUE(Go("MenuRoot")->activeSelf());
    EXPECT_FALSE(Go("txtTimes")->activeSelf());

    Gb::Director()->debug = true;
    Gb::Director()->SetScrMode(ScreenMode::TOP);
    // The first test sees the count after 61 frames, so 90 give it time to appear; the scale shows
    // that the title still grows in debug mode.
    Frames(90);
    EXPECT_FALSE(Go("txtTimes")->activeSelf());
    EXPECT_GT(TitleScale(), 0.9f);
}

// Each edition shows its own title picture on the title and in the menu's corner, and credits
// the kanji data only where it uses it.
TEST_F(TitleScreen, EachEditionShowsItsOwnTitleAndRightsNotice) {
    struct Case {
        AppType edition;
        const char* logo;
        bool kanjiData;
    };
    const Case cases[] = {{AppType::Kanji, "Textures/UI/title_logo", true},
                          {AppType::Kanji2, "Textures/UI/title_logo_kanji2", true},
                          {AppType::Sansu, "Textures/UI/title_logo_sansu", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logo);
        Load();
        Gb::Create(c.edition);
        Frames(1);
        Gb::Director()->SetScrMode(ScreenMode::TOP);
        EXPECT_EQ(Go("imgAppTitle")->GetComponent<engine::Image>()->sprite().path, c.logo);
        const std::string notice = Text("txtCopyright");
        EXPECT_NE(notice.find(std::to_string(TopMan::CopyrightYear())), std::string::npos) << notice;
        // Comparing the two bools checks both ways: the credit must be there for the kanji
        // editions and absent for Sansu.
        EXPECT_EQ(notice.find("KANJIDIC2") != std::string::npos, c.kanjiData) << notice;
        Gb::Director()->SetScrMode(ScreenMode::MENU);
        EXPECT_EQ(Go("imgTitle")->GetComponent<engine::Image>()->sprite().path, c.logo);
    }
}

TEST(TitleYear, TheEditionsYear) {
    // Only the first element names std::pair: it fixes the list's element type, to which the bare
    // braces then convert.
    for (const auto& [edition, year] : {std::pair{AppType::Kanji, 2019}, {AppType::Kanji2, 2020}, {AppType::Sansu, 2019}}) {
        Gb::Create(edition);
        EXPECT_EQ(TopMan::CopyrightYear(), year);
    }
    // The edition is global, so the last one set must not carry over into later tests.
    Gb::Reset();
}

}  // namespace
