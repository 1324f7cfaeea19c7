#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "ModeGameFixture.h"
#include "arithmetic/LevelSansu.h"
#include "engine/core/Random.h"
#include "engine/fx/Blur.h"
#include "engine/fx/Camera.h"
#include "engine/fx/RadialBlur.h"
#include "engine/fx/Vortex.h"
#include "engine/render/SceneRenderer.h"
#include "frame/ArrayExtensions.h"
#include "frame/Director.h"
#include "frame/Mosaic.h"
#include "frame/SearchLight.h"
#include "kanji/KanjiSub.h"
#include "modes/QzMienai.h"
#include "play/GameStatus.h"
#include "play/MainMan.h"
#include "play/QzDat.h"

namespace {

// A one-quiz play of the hidden-subject quiz in the whole game, two humans who never answer:
// every question runs its 21 s and times out.
class MienaiInTheGame : public ModeInTheGame<QzMienai, QzType::Mienai> {
  protected:
    MienaiInTheGame() : ModeInTheGame("mienai") {}
    void StartQuiz() { ModeInTheGame::StartQuiz(2); }
    engine::GameObject* Cam() const { return Gb::CamFront()->gameObject(); }
};

TEST_F(MienaiInTheGame, EachEffectOnceFromFullStrengthToRestThenTheCameraGoesOff) {
    StartQuiz();
    std::set<int> effects;
    for (int qs = 0; qs < 5; ++qs) {
        UntilMain(qs);
        effects.insert(q->effect);
        // Only the question's own effect is on, at full strength, the camera with it.
        EXPECT_TRUE(Gb::CamFront()->enabled());
        auto* mosaic = Cam()->GetComponent<Mosaic>();
        auto* blur = Cam()->GetComponent<engine::Blur>();
        auto* vortex = Cam()->GetComponent<engine::Vortex>();
        auto radial = Cam()->GetComponents<engine::RadialBlur>();
        auto* lights = Cam()->GetComponent<SearchLight>();
        ASSERT_EQ(radial.size(), 2u);
        EXPECT_EQ(mosaic->enabled(), q->effect == 0);
        EXPECT_EQ(blur->enabled(), q->effect == 1);
        EXPECT_EQ(vortex->enabled(), q->effect == 2);
        EXPECT_EQ(radial[0]->enabled() && radial[1]->enabled(), q->effect == 3);
        EXPECT_EQ(lights->enabled(), q->effect == 4);
        const float f = 0.77f;  // this edition's strength
        switch (q->effect) {
            case 0: EXPECT_NEAR(mosaic->size, f * 0.18f * 1080, 3); break;
            case 1: EXPECT_NEAR(blur->blurSpread, f, 0.01f); break;
            case 2: EXPECT_NEAR(vortex->angle, f * 640, 3); break;
            case 3:
                EXPECT_NEAR(radial[0]->strength, f * 1.7f, 0.01f);
                // The centres start at 1.5 and -0.5 across the screen, opposite each other.
                EXPECT_NEAR(radial[0]->center.x + radial[1]->center.x, 1, 0.01f);
                EXPECT_NEAR(radial[0]->center.x - radial[1]->center.x, 2, 0.05f);
                break;
            case 4:
                // Light 0 alone is lit at first, at the base radius.
                Frames(1);
                EXPECT_NEAR(lights->radius[0], 0.036f, 1e-4f);
                EXPECT_EQ(lights->radius[6], 0);
                break;
        }
        EXPECT_TRUE(q->txtFormula->gameObject()->activeInHierarchy());
        EXPECT_EQ(q->txtFormula->text(), q->CurKanjiSub()->kanji.chr);
        EXPECT_EQ(q->score, 100);
        // The intro names this question's kind of reading.
        const KanjiSub* asked = q->CurKanjiSub();
        EXPECT_NE(q->introThisPlay.find(Kanji::GetPropName(asked->kanji.GetProp(asked->expId))), std::string::npos)
            << q->introThisPlay;
        // At the time-out everything is at rest and the question is worth nothing.
        float lastRatio = 0;
        while (mm->Step() == STEP::MAIN) {
            lastRatio = q->QuestionRatio();
            Frames(1);
        }
        EXPECT_EQ(mm->Step(), STEP::SUB_TIMEUP);
        EXPECT_GT(lastRatio, 0.99f);
        EXPECT_LE(q->score, 0);
        switch (q->effect) {
            case 0: EXPECT_NEAR(mosaic->size, 1, 0.5f); break;
            case 1:
                EXPECT_NEAR(blur->blurSpread, 0, 0.01f);
                break;
            case 2: EXPECT_NEAR(vortex->angle, 0, 3); break;
            case 3:
                EXPECT_NEAR(radial[0]->strength, 0, 0.05f);
                EXPECT_NEAR(radial[0]->center.x, 0.5f, 0.02f);
                EXPECT_NEAR(radial[1]->center.y, 0.5f, 0.02f);
                break;
            case 4:
                for (float r : lights->radius)
                    EXPECT_GT(r, 0.9f);
                break;
        }
        if (qs == 4) {
            // The last question asks a less common reading.
            const KanjiSub* sub = q->CurKanjiSub();
            const std::string asked = sub->Yomi();
            const auto& nan = sub->kanji.nanon, &nank = sub->kanji.nankun;
            EXPECT_TRUE(std::count(nan.begin(), nan.end(), asked) + std::count(nank.begin(), nank.end(), asked) > 0)
                << asked;
        }
    }
    EXPECT_EQ(effects.size(), 5u);
    for (int i = 0; i < 60 * 30 && mm->Step() != STEP::FINISHED; ++i)
        Frames(1);
    EXPECT_FALSE(Gb::CamFront()->enabled());
    EXPECT_FALSE(q->txtFormula->gameObject()->activeSelf());
}

// The lights roam inside their band, give or take one frame's step, once they have reached it.
TEST_F(MienaiInTheGame, SearchLightsStayInTheirBand) {
    StartQuiz();
    UntilMain(0);
    int qs = std::find(q->effectArr.begin(), q->effectArr.end(), 4) - q->effectArr.begin();
    UntilMain(qs);
    auto* lights = Cam()->GetComponent<SearchLight>();
    const float step = 0.5f / 60 + 1e-4f;
    std::vector<bool> inside(7, false);
    for (int i = 0; i < 60 * 15; ++i) {
        Frames(1);
        for (size_t k = 0; k < 7; ++k) {
            const engine::Vector4 c = lights->center[k];
            auto within = [&](float slack) {
                return c.x >= q->searchLightMinX - slack && c.x <= q->searchLightMaxX + slack &&
                       c.y >= 0.15f - slack && c.y <= 0.75f + slack;
            };
            const bool in = within(0);
            if (inside[k]) {
                EXPECT_TRUE(within(step)) << "light " << k << " left its band at " << c.x << ", " << c.y;
            }
            inside[k] = inside[k] || in;
        }
    }
    for (size_t k = 0; k < 7; ++k)
        EXPECT_TRUE(inside[k]) << k;
}

// Leaving in the middle of a question, by the quiz's own way back or by a bare screen switch,
// leaves no effect and no board on the next screen.
TEST_F(MienaiInTheGame, NoEffectStaysOnTheNextScreen) {
    StartQuiz();
    UntilMain(0);
    Frames(30);
    Gb::Director()->SetScrMode(ScreenMode::MENU);
    Frames(2);
    engine::SceneRenderer r;
    r.Render(*scene);
    const engine::Color centre = r.frame().GetPixel(960, 610);
    EXPECT_LT(centre.r, 0.9f) << "the board is still drawn";
    // Back to a fresh quiz, and out again through the quiz's own way back.
    ASSERT_TRUE(gs->InitPlay(QzType::Mienai, true));
    Gb::Director()->SetScrMode(ScreenMode::QZ_TITLE);
    UntilMain(0);
    EXPECT_TRUE(Gb::CamFront()->enabled());
    mm->ReturnToMenu();
    Frames(1);
    EXPECT_FALSE(Gb::CamFront()->enabled());
}

// Pictures of every question at 1, 6, 12 and 18 s: the effect clears, the buttons and the
// header stay crisp.
TEST_F(MienaiInTheGame, Pictures) {
    std::filesystem::remove_all(std::filesystem::current_path() / "out" / "modes" / "mienai");
    StartQuiz();
    static const char* names[] = {"mosaic", "blur", "vortex", "radial", "lights"};
    for (int qs = 0; qs < 5; ++qs) {
        UntilMain(qs);
        float at = 0;
        for (int t : {1, 6, 12, 18}) {
            Frames(static_cast<int>((t - at) * 60));
            at = static_cast<float>(t);
            Shot(std::to_string(qs + 1) + "_" + names[q->effect] + "_" + std::to_string(t) + "s.png");
        }
    }
}

}  // namespace
