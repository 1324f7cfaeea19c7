/*
 * Runs the game's main scene frame by frame and checks what the director makes of it, from
 * start-up and mode switches to saving on pause. A test calls Load() to build the scene, which
 * already does the creation step, and then Frames(n) to move time on; the first frame is the one
 * that shows the start mode. Results are read from the roots' active flags, from the shared
 * singletons and from the captured log. Director::clock and the Gb registry are static, so a test
 * that changes them has to put them back or rebuild them.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <vector>

#include "engine/core/Random.h"
#include "engine/fx/Camera.h"
#include "engine/io/Prefs.h"
#include "frame/Director.h"
#include "frame/MainSceneFixture.h"
#include "frame/SoundMan.h"
#include "frame/TextLocalizer.h"
#include "kanji/KanjiDB.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/QzDat.h"

namespace {

// MainBack is listed although no case expects it: being in the list is what lets a test notice
// that a mode left it showing.
constexpr std::array<const char*, 7> ROOTS = {"MainRoot",    "TopRoot",    "MenuRoot", "MainBack",
                                              "QzTitleRoot", "ResultRoot", "DictRoot"};

// Counts how often its object is shown.
class ShowCounter : public engine::Component {
  public:
    int shown = 0;

  protected:
    // Counting here catches an object that is hidden and shown again within one call, which
    // comparing activeSelf() before and after could not tell.
    void OnEnable() override { ++shown; }
};

class DirectorTest : public MainSceneFixture {
  protected:
    // The clock is static and outlives the test. A fixed one left behind would give later tests in
    // the same process the same start-up time.
    void TearDown() override {
        Director::clock = [] { return std::chrono::system_clock::now(); };
        MainSceneFixture::TearDown();
    }
    // Reads each root's own flag, not its parents', and needs every name in ROOTS to exist, since
    // the result of Go() is used unchecked.
    std::vector<const char*> ActiveRoots() const {
        std::vector<const char*> out;
        for (const char* name : ROOTS)
            if (Go(name)->activeSelf()) out.push_back(name);
        return out;
    }
};

TEST_F(DirectorTest, StartUpFillsTheGameAndShowsTheTitleThenTheMenu) {
    Load();
    // The creation step has run: registry, catalogue, record, kanji, radicals, ruby size.
    Director* director = Gb::Director();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(director->gs, Gb::GameStatus());
    EXPECT_FALSE(QzDat::instance().list.empty());
    EXPECT_NE(QzDat::instance().getChance, nullptr);
    EXPECT_GT(KanjiDB::instance().kanji[0].size(), 50u);
    EXPECT_FALSE(KanjiDB::instance().busyuName.empty());
    EXPECT_FLOAT_EQ(TextLocalizer::rubySizeCommon, 1);
    EXPECT_FALSE(Go("imgMes")->activeSelf());
    EXPECT_FALSE(Go("ResultRoot")->activeSelf());
    EXPECT_EQ(SoundMan::GetInstance().BgmCount(), 0u);  // registered before the first frame

    Frames(1);
    EXPECT_EQ(ActiveRoots(), std::vector<const char*>{"TopRoot"});
    EXPECT_FALSE(Go("DebugRoot")->activeSelf());
    EXPECT_FLOAT_EQ(Gb::CamBack()->fieldOfView, Director::BackCameraFieldOfView(1920, 1080));
    EXPECT_TRUE(TestLog::Contains("SetScrMode : TOP"));
    // The music count was 0 straight after Load(), so the sounds are registered between that point
    // and the end of the first frame.
    EXPECT_EQ(SoundMan::GetInstance().BgmCount(), size_t{Director::MUSIC_KEY_CNT});
    EXPECT_EQ(SoundMan::GetInstance().SeCount(), size_t{Director::EFFECT_KEY_CNT});
    EXPECT_EQ(SoundMan::GetInstance().FindBgm("dict")->ResName, "Sounds/dict");
    EXPECT_EQ(SoundMan::GetInstance().FindBgm("watch")->ResName, "Sounds/digitalworld");
    EXPECT_EQ(SoundMan::GetInstance().FindSe("getchallenge")->ResName, "Sounds/se/chance2");
    EXPECT_EQ(TestLog::Count("Resource not found: Sounds"), 0);

    // TopMan waits WAIT = 4 s. After 1 + 240 frames the title must still be up, and 10 frames
    // later the menu must have replaced it; the gap keeps the test from depending on the exact
    // frame.
    Frames(60 * 4);
    EXPECT_EQ(ActiveRoots(), std::vector<const char*>{"TopRoot"});
    Frames(10);
    EXPECT_EQ(ActiveRoots(), std::vector<const char*>{"MenuRoot"});
    EXPECT_TRUE(TestLog::Contains("SetScrMode : MENU"));
}

TEST_F(DirectorTest, EachModeShowsOnlyItsRootAndNeverTheQuizBackground) {
    Load();
    Frames(1);
    Director* director = Gb::Director();
    const std::vector<std::pair<ScreenMode, std::vector<const char*>>> cases = {
        {ScreenMode::NONE, {}},
        {ScreenMode::TOP, {"TopRoot"}},
        {ScreenMode::MENU, {"MenuRoot"}},
        {ScreenMode::MAIN, {"MainRoot"}},
        {ScreenMode::RESULT, {"ResultRoot"}},
        {ScreenMode::QZ_TITLE, {"QzTitleRoot"}},
        {ScreenMode::DICT, {"DictRoot"}},
    };
    // All roots are switched on before each switch, so a case passes only if SetScrMode hides the
    // others itself and does not rely on the mode before.
    for (const auto& [mode, shown] : cases) {
        for (const char* name : ROOTS)
            Go(name)->SetActive(true);
        director->SetScrMode(mode);
        EXPECT_EQ(ActiveRoots(), shown) << Director::ScreenModeName(mode);
        EXPECT_TRUE(TestLog::Contains("SetScrMode : " + std::string(Director::ScreenModeName(mode))));
    }
    // Seven cases and the switch to TOP in the first frame make 8.
    EXPECT_EQ(TestLog::Count("SetScrMode : End"), 8);
}

TEST_F(DirectorTest, SwitchingToTheShownModeShowsItAfresh) {
    Load();
    ShowCounter* counter = Go("MenuRoot")->AddComponent<ShowCounter>();
    Frames(1);
    Gb::Director()->SetScrMode(ScreenMode::MENU);
    // A count of 1 also shows that the first frame, which shows the title, did not show the menu.
    EXPECT_EQ(counter->shown, 1);
    Gb::Director()->SetScrMode(ScreenMode::MENU);
    EXPECT_EQ(counter->shown, 2);
    EXPECT_TRUE(Go("MenuRoot")->activeSelf());
}

TEST_F(DirectorTest, StartUpsInTheSameMillisecondDrawTheSameSequence) {
    using namespace std::chrono;
    auto draw = [this](system_clock::time_point at) {
        // Has to be set before Load(), because the random sequence is seeded from the clock during
        // start-up.
        Director::clock = [at] { return at; };
        Load();
        std::vector<float> v;
        for (int i = 0; i < 8; ++i)
            v.push_back(engine::Random::Value());
        return v;
    };
    // A whole number of seconds plus 123 ms, so the millisecond part is exactly 123. Adding 7 s or
    // 5 h leaves it alone, while adding 1 ms makes it 124 and must change the sequence.
    const system_clock::time_point t0 = system_clock::time_point(seconds(1'800'000'000)) + milliseconds(123);
    const auto first = draw(t0);
    const size_t firstGrade = KanjiDB::instance().kanji[0].size();
    EXPECT_EQ(draw(t0 + seconds(7)), first);  // another second, the same millisecond
    EXPECT_NE(draw(t0 + milliseconds(1)), first);
    EXPECT_EQ(Director::Millisecond(t0 + hours(5)), 123);
    EXPECT_EQ(KanjiDB::instance().kanji[0].size(), firstGrade);  // each start-up fills an empty base
}

TEST_F(DirectorTest, BackCameraKeepsTheWideScreenHorizontalField) {
    const struct {
        int w, h;
        float degrees;
    } cases[] = {{1920, 1080, 60}, {2340, 1080, 50.7f}, {1024, 768, 75.2f}};
    // The angle is the vertical one, 60 degrees at 16:9. For 2340 x 1080 the aspect is 2.167:
    // tan(30) * 1.778 / 2.167 = 0.474, whose arctangent is 25.35, doubled 50.7. The narrower 1024
    // x 768 needs more height, 75.2.
    for (const auto& c : cases) {
        SetScreen(c.w, c.h);
        Load();
        Frames(1);
        EXPECT_NEAR(Gb::CamBack()->fieldOfView, c.degrees, 0.05f) << c.w << " x " << c.h;
    }
}

TEST_F(DirectorTest, PauseAndQuitSaveTheRecordResumingDoesNot) {
    Load();
    Frames(1);
    EXPECT_FALSE(engine::Prefs::HasKey("saveDataVer"));
    TestLog::Expect("no folder is open");
    scene->ApplicationPause(false);
    EXPECT_FALSE(engine::Prefs::HasKey("saveDataVer"));
    scene->ApplicationPause(true);
    EXPECT_TRUE(engine::Prefs::HasKey("saveDataVer"));
    // Removes the key the pause has just written, so that the last check can only be met by the
    // quit.
    engine::Prefs::DeleteAll();
    scene->ApplicationQuit();
    EXPECT_TRUE(engine::Prefs::HasKey("saveDataVer"));
}

TEST_F(DirectorTest, CollectionChallengeIsASoloPlayThatRemembersWhereToReturn) {
    Load();
    Frames(1);
    GameStatus* gs = Gb::GameStatus();
    // These values are the opposite of a solo play, so the checks below fail if the challenge
    // leaves one of them as it was.
    gs->handi = {2, 1};
    gs->isDemo = true;
    gs->com = {Com::list()[3], Com::list()[4]};
    Gb::Director()->StartGetChallenge(ScreenMode::DICT);
    EXPECT_EQ(gs->com[static_cast<size_t>(gs->you)], nullptr);
    // The seats are 0 and 1, so 1 - you is the other one. The player's own seat must hold no Com.
    EXPECT_EQ(gs->com[static_cast<size_t>(1 - gs->you)], Com::list()[0]);
    EXPECT_EQ(gs->handi, (std::array<int, 2>{0, 0}));
    EXPECT_FALSE(gs->isDemo);
    EXPECT_EQ(gs->afterGetChallengeScreen, ScreenMode::DICT);
    EXPECT_EQ(gs->qzNum, 0);
    ASSERT_EQ(gs->qzListThisPlay.size(), 1u);
    EXPECT_EQ(gs->qzListThisPlay[0], QzDat::instance().getChance);
    EXPECT_EQ(ActiveRoots(), std::vector<const char*>{"QzTitleRoot"});
}

TEST_F(DirectorTest, DeveloperSettingsComeFromTheScene) {
    Load();
    Director* d = Gb::Director();
    EXPECT_EQ(d->scrMode, ScreenMode::TOP);
    EXPECT_EQ(d->testQz, QzType::None);
    EXPECT_FALSE(d->debug || d->oneQuiz || d->testReview || d->allGot || d->clearSaveData);
    EXPECT_EQ(d->testSlotScore, 0);
    EXPECT_EQ(d->loop, 0);

    // A developer's scene: debug mode shows the debug root from the first frame.
    scene.reset();
    // Gb keeps what it found, so it is emptied before the new scene is built; otherwise it would
    // still point into the destroyed one.
    Gb::Reset();
    scene = std::make_unique<engine::Scene>();
    scene->MakeCurrent();
    // DictRoot and DebugRoot start hidden, so seeing them active proves that scrMode and debug
    // were read from the text. The other roots are absent, and the first frame has to cope with
    // that.
    engine::SceneFile::Load(*scene, R"(
objects:
  - name: Root
    children:
      - name: ScriptMan
        components: [{type: Director, scrMode: DICT, testQz: Jyukugo, debug: true, loop: 2}]
      - name: DictRoot
        active: false
      - name: DebugRoot
        active: false
)",
                            "developer scene");
    d = Gb::Director();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->testQz, QzType::Jyukugo);
    EXPECT_EQ(d->loop, 2);
    Frames(1);
    EXPECT_TRUE(Go("DictRoot")->activeSelf());
    EXPECT_TRUE(Go("DebugRoot")->activeSelf());
}

}  // namespace
