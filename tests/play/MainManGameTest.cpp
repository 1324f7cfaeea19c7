#include <regex>
#include <set>

#include "../frame/MainSceneFixture.h"
#include "engine/platform/Platform.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "frame/Director.h"
#include "frame/Question.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/MainMan.h"
#include "play/QzDat.h"

namespace {

// The quiz screen inside the whole game: the director, the title card and the score header are
// the game's own. A one-quiz play of the catalogue's choice quiz, the device owner against a
// computer opponent, answered by pressing the owner's buttons by name.
class QuizInTheGame : public MainSceneFixture {
  protected:
    // The game loaded and a one-quiz play of the hidden-subject quiz against a computer begun on
    // its title card.
    void StartPlay() {
        Load();
        Frames(2);
        gs = Gb::GameStatus();
        mm = Gb::MainMan();
        ASSERT_TRUE(gs && mm);
        gs->lv = QzDat::instance().lvList[0];
        gs->com = {nullptr, Com::list()[2]};
        ASSERT_TRUE(gs->InitPlay(QzType::Mienai, true));
        Gb::Director()->SetScrMode(ScreenMode::QZ_TITLE);
    }
    void RunUntil(STEP s, int maxFrames = 60 * 60) {
        for (int i = 0; i < maxFrames && mm->Step() != s; ++i)
            Frames(1);
        ASSERT_EQ(mm->Step(), s);
    }
    void Shot(const std::string& name) {
        const auto dir = std::filesystem::current_path() / "out" / "quiz_in_game";
        std::filesystem::create_directories(dir);
        EXPECT_EQ(engine::SceneRenderer::CaptureScreen(dir / name), "");
    }
    GameStatus* gs = nullptr;
    MainMan* mm = nullptr;
};

TEST_F(QuizInTheGame, PlaysAChoiceQuizFromItsTitleCardToTheResult) {
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    RunUntil(STEP::MAIN);
    Frames(90);
    Shot("1_question.png");
    int presses = 0;
    // Answer each question right as soon as it runs, unless the opponent was first.
    while (mm->Step() != STEP::FINISHED && presses < 10) {
        if (mm->Step() == STEP::MAIN && gs->CurQs() && !gs->CurQs()->finished && !gs->IsLocked(0)) {
            std::string why;
            const std::string name = "ansbtn1_" + std::to_string(gs->CurQs()->collectAns + 1);
            ASSERT_TRUE(engine::PointerInput::Press(name, &why)) << name << ": " << why;
            ++presses;
            Frames(45);
            if (presses == 1) Shot("2_right.png");
        }
        Frames(1);
    }
    RunUntil(STEP::FINISHED);
    EXPECT_GT(gs->score[0], 0);
    Frames(60);
    Shot("3_finished.png");
    for (int i = 0; i < 600 && mm->gameObject()->activeInHierarchy(); ++i)
        Frames(1);
    EXPECT_TRUE(Go("ResultRoot")->activeSelf());
}

// A reading group left as typed ("[第:だい]") means a label was filled without laying its
// readings. Every label shown from the title card through a banner quiz, with its harder last
// question and its praise, to the result, in both languages.
TEST_F(QuizInTheGame, NoShownTextKeepsReadingMarkup) {
    static const std::regex markup(R"(\[[^\[\]:]+:[^\[\]]+\])");
    const std::string device = engine::Platform::language();
    for (const char* lang : {"ja", "en"}) {
        SCOPED_TRACE(lang);
        engine::Platform::SetLanguage(lang);
        ASSERT_NO_FATAL_FAILURE(StartPlay());
        std::set<std::string> raw;
        auto scan = [&] {
            for (const engine::Label* l : scene->FindObjectsOfType<engine::Label>())
                if (std::regex_search(l->text(), markup))
                    raw.insert(l->gameObject()->name() + ": " + l->text());
        };
        bool banner = false;
        for (int i = 0; i < 60 * 400 && !Go("ResultRoot")->activeInHierarchy(); ++i) {
            if (mm->Step() == STEP::MAIN && gs->CurQs() && !gs->CurQs()->finished && !gs->IsLocked(0)) {
                std::string why;
                const std::string name = "ansbtn1_" + std::to_string(gs->CurQs()->collectAns + 1);
                ASSERT_TRUE(engine::PointerInput::Press(name, &why)) << name << ": " << why;
            }
            Frames(1);
            banner = banner || Go("txtQsNum")->activeInHierarchy();
            if (i % 4 == 0) scan();
        }
        EXPECT_TRUE(banner);
        ASSERT_TRUE(Go("ResultRoot")->activeInHierarchy());
        for (int i = 0; i < 60 * 20; i += 4) {
            Frames(4);
            scan();
        }
        EXPECT_EQ(raw, std::set<std::string>{});
    }
    engine::Platform::SetLanguage(device);
}

// The debug root shows over every screen, so its buttons can be pressed while the quiz screen
// has never been shown: they must then do nothing.
TEST_F(QuizInTheGame, DeveloperButtonsDoNothingAwayFromTheQuizScreen) {
    Load();
    Frames(2);
    Go("DebugRoot")->SetActive(true);
    Frames(1);
    for (const char* name : {"SkipQuiz", "RestartQuiz", "Speed"}) {
        std::string why;
        EXPECT_TRUE(engine::PointerInput::Press(name, &why)) << name << ": " << why;
        Frames(1);
    }
    EXPECT_TRUE(Go("TopRoot")->activeSelf());
    EXPECT_FALSE(Go("QzTitleRoot")->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
