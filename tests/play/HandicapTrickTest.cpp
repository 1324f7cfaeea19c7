#include <set>

#include "arithmetic/Formula.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/render/SceneRenderer.h"
#include "engine/text/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/ExButton.h"
#include "frame/TransformMemory.h"
#include "play/QuizScreenFixture.h"
#include "support/TestLog.h"

namespace {

// Two humans, slot 1 handicapped at a chosen level; the game's own templates and materials.
class HandicapTest : public QuizScreenTest {
  protected:
    void SetUp() override {
        QuizScreenTest::SetUp();
        engine::Resources::SetAssetsDir(KQ_ASSETS_DIR);
        TextManager::Init(LANGUAGE::JAPANESE);
    }

    // A one-question quiz of the given kind and trick, started with slot 1 at level `level`
    // (its lead over slot 0 sets it; handicap 1 at level 0).
    TestMode* Start(HandiTrick trick, QzBtn btn, float level, QzAnsMode mode = QzAnsMode::Instant) {
        TestMode* m = AddMode([=](TestMode& t) {
            t.qzSeqence = QzSeqence::Single, t.qzBtn = btn, t.qzAnsMode = mode;
            t.qsCnt = 1, t.choiceCnt = btn == QzBtn::Btn4 ? 4 : 1, t.maxScore = 100, t.lockTime = 1;
            t.questionDuration = 20, t.answerTimeLimit = 5, t.handiTrick = trick;
            t.kcChoice.kpCheckDup = KanjiProp::Chr;
        });
        StartPlay({m}, false);
        gs->handi = {0, level > 0 ? 2 : 1};
        gs->score = {0, level > 0 ? static_cast<int>(level * 750) - 250 : 0};
        return m;
    }
    float Level() const { return gs->GetHandiLevel(1); }
    bool RunUntil(STEP s, float seconds = 30) {
        for (int i = 0; i < static_cast<int>(seconds / STEP_SECONDS); ++i) {
            if (mm->Step() == s) return true;
            Frame();
        }
        return mm->Step() == s;
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / STEP_SECONDS); ++i)
            Frame();
    }
    engine::GameObject* Dummies(int p) const { return mm->goDummyButtons[size_t(p)]; }
    engine::Label* Choice(int p, int c) const {
        return SceneExtension::FindAndGetComponent<engine::Label>(mm->Get4Button(p, c), "txtChoice");
    }
    int TrickTweens() const {
        int n = 0;
        for (const auto& [t, tween] : mm->dictAnsBtnTrickTween)
            n += tween.IsActive() ? 1 : 0;
        return n;
    }
};

TEST_F(HandicapTest, AtLevelZeroNoTrickActs) {
    struct Case {
        HandiTrick trick;
        QzBtn btn;
        QzAnsMode mode;
    };
    const Case cases[] = {
        {HandiTrick::IntervalJump, QzBtn::Btn1, QzAnsMode::EnterAnswering},
        {HandiTrick::CopyButtons, QzBtn::Btn1, QzAnsMode::EnterAnswering},
        {HandiTrick::BombButton, QzBtn::Btn4, QzAnsMode::Instant},
        {HandiTrick::Obfuscate, QzBtn::Btn4, QzAnsMode::Instant},
        {HandiTrick::Random, QzBtn::Btn4, QzAnsMode::Instant},
        {HandiTrick::SwapAndObfuscate, QzBtn::Btn4, QzAnsMode::Instant},
        {HandiTrick::SheepBtn, QzBtn::Btn4, QzAnsMode::Timer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.trick));
        Start(c.trick, c.btn, 0, c.mode);
        ASSERT_EQ(Level(), 0);
        ASSERT_TRUE(RunUntil(STEP::MAIN));
        const float y = mm->go1Button[1]->transform()->localPosition().y;
        Run(3);
        EXPECT_EQ(Dummies(1)->childCount(), 0);
        EXPECT_EQ(TrickTweens(), 0);
        EXPECT_EQ(mm->go1Button[1]->transform()->localPosition().y, y);
        if (c.btn == QzBtn::Btn4) {
            EXPECT_EQ(Choice(1, 0)->fontSharedMaterial(), mm->fontMaterial[1][0]);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(mm->Get4Button(1, i)->transform()->localPosition(),
                          TransformMemory::Get(mm->Get4Button(1, i)).localPosition);
        }
        mainRoot->SetActive(false);
        Frame();
    }
}

TEST_F(HandicapTest, IntervalJumpLowersTheBigButtonAndJumpsItHigherAtHigherLevels) {
    for (float level : {0.2f, 1.f}) {
        SCOPED_TRACE(level);
        Start(HandiTrick::IntervalJump, QzBtn::Btn1, level, QzAnsMode::EnterAnswering);
        const float startY = TransformMemory::Get(mm->go1Button[1]).localPosition.y;
        ASSERT_TRUE(RunUntil(STEP::MAIN));
        // Entering MAIN drops the group by lerp(70, 670, L) and it starts an endless jump.
        const float drop = engine::Lerp(70, 670, Level());
        EXPECT_NEAR(mm->go1Button[1]->transform()->localPosition().y, startY - drop, 15);
        auto it = mm->dictAnsBtnTrickTween.find(mm->go1Button[1]->transform());
        ASSERT_NE(it, mm->dictAnsBtnTrickTween.end());
        EXPECT_TRUE(it->second.IsPlaying());
        float top = -1e9f;
        for (int i = 0; i < 45; ++i) {
            Frame();
            top = std::max(top, mm->go1Button[1]->transform()->localPosition().y);
        }
        // The jump reaches above the start only by its extra height: lerp(-65, 65, 1) in a
        // one-question quiz.
        EXPECT_NEAR(top, startY + 65, 20);
        // The unhandicapped slot stays where it is.
        EXPECT_EQ(mm->go1Button[0]->transform()->localPosition().y,
                  TransformMemory::Get(mm->go1Button[0]).localPosition.y);
        mainRoot->SetActive(false);
        Frame();
    }
}

TEST_F(HandicapTest, CopyButtonsHideTheRealButtonAmongCopiesThatNeverAnswer) {
    TestMode* m = Start(HandiTrick::CopyButtons, QzBtn::Btn1, 1, QzAnsMode::EnterAnswering);
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    // n = (int)(L * 40) + 10 objects, one of them the real button.
    EXPECT_EQ(Dummies(1)->childCount(), 49);
    Run(6);
    engine::GameObject* real = mm->Get1Button(1);
    EXPECT_NE(real->transform()->localPosition(), TransformMemory::Get(real).localPosition);

    engine::GameObject* copy = Dummies(1)->GetChild(3);
    ASSERT_NE(copy->GetComponent<ExButton>(), nullptr);
    copy->GetComponent<ExButton>()->onDown.Invoke();
    Frame();
    EXPECT_EQ(Dummies(1)->childCount(), 48);
    EXPECT_EQ(mm->Step(), STEP::MAIN);
    EXPECT_EQ(m->answer[1], -1);
    EXPECT_EQ(gs->ansPlayerId, -1);

    // Entering MAIN again for the same question fills up to n only.
    mm->SetStep(STEP::MAIN);
    EXPECT_EQ(Dummies(1)->childCount(), 50);
}

// A copy moves up to 150 units from a button that sits 120 units from the screen's edge: each
// one, the real button among them, stays whole on the screen at its breathing peak, on
// screens of either shape.
TEST_F(HandicapTest, CopiedButtonsStayWholeOnTheScreen) {
    for (const engine::Vector2 screen :
         {engine::Vector2(1920, 1080), engine::Vector2(1280, 720), engine::Vector2(1440, 1080)}) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        engine::Platform::SetScreenSize(int(screen.x), int(screen.y));
        Start(HandiTrick::CopyButtons, QzBtn::Btn1, 1, QzAnsMode::EnterAnswering);
        ASSERT_TRUE(RunUntil(STEP::MAIN));
        Run(6);
        std::vector<engine::GameObject*> buttons{mm->Get1Button(1)};
        for (int k = 0; k < Dummies(1)->childCount(); ++k)
            buttons.push_back(Dummies(1)->GetChild(k));
        for (engine::GameObject* b : buttons) {
            engine::Vector3 c[4];
            b->rectTransform()->GetWorldCorners(c);
            const float peak = 1.1f / b->transform()->localScale().x;
            const engine::Vector3 mid = (c[0] + c[2]) * 0.5f;
            const engine::Vector3 half = (c[2] - c[0]) * (0.5f * peak);
            EXPECT_GE(mid.x - half.x, -0.5f) << b->name();
            EXPECT_LE(mid.x + half.x, screen.x + 0.5f) << b->name();
            EXPECT_GE(mid.y - half.y, -0.5f) << b->name();
            EXPECT_LE(mid.y + half.y, screen.y + 0.5f) << b->name();
        }
        mainRoot->SetActive(false);
        Frame();
    }
    engine::Platform::SetScreenSize(1920, 1080);
}

// A scan disguise belongs to its quiz: in the next one the choices, and the bombs copied from
// them before they are refilled, show in the plain material, so the bomb's word stays readable.
TEST_F(HandicapTest, AScanDisguiseEndsWithItsQuiz) {
    Start(HandiTrick::Obfuscate, QzBtn::Btn4, 1);
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    const std::shared_ptr<engine::Material> scan = mm->fontMaterial[1][1];
    ASSERT_NE(scan, nullptr);
    bool disguised = false;
    for (int c = 0; c < 4; ++c)
        disguised = disguised || Choice(1, c)->fontSharedMaterial().get() == scan.get();
    ASSERT_TRUE(disguised);
    mainRoot->SetActive(false);
    Frame();

    Start(HandiTrick::BombButton, QzBtn::Btn4, 1);
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    for (int c = 0; c < 4; ++c)
        EXPECT_NE(Choice(1, c)->fontSharedMaterial().get(), scan.get()) << c;
    ASSERT_EQ(Dummies(1)->childCount(), 4);
    for (int k = 0; k < 4; ++k) {
        const engine::Label* word = Dummies(1)->GetChild(k)->GetComponentInChildren<engine::Label>(true);
        EXPECT_NE(word->fontSharedMaterial().get(), scan.get()) << k;
    }
}

TEST_F(HandicapTest, BombsCoverTheButtonsAndEveryTouchCostsPoints) {
    Start(HandiTrick::BombButton, QzBtn::Btn4, 1);
    ASSERT_TRUE(RunUntil(STEP::COUNTDOWN));
    Run(1.5f);
    EXPECT_EQ(Dummies(1)->childCount(), 0);  // not before the digit 1
    Run(1.1f);
    ASSERT_EQ(Dummies(1)->childCount(), 4);
    engine::GameObject* bomb = Dummies(1)->GetChild(0);
    EXPECT_EQ(bomb->GetComponentInChildren<engine::Image>(true)->color(), engine::Color(0, 0, 0, 1));
    EXPECT_EQ(bomb->GetComponentInChildren<engine::Label>(true)->text(),
              SceneExtension::FindAndGetComponent<engine::Label>(bomb, "txtChoice")->text());
    EXPECT_EQ(Dummies(0)->childCount(), 0);
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    Run(1);

    for (int touch = 0; touch < 2; ++touch) {
        const int before = gs->score[1];
        const int children = Dummies(1)->childCount();
        bomb->GetComponent<ExButton>()->onDown.Invoke();
        const int lost = before - gs->score[1];
        EXPECT_GE(lost, 1);
        EXPECT_LE(lost, 9);
        // The burst and the points label join the group; the bomb stays.
        ASSERT_EQ(Dummies(1)->childCount(), children + 2);
        auto* points = Dummies(1)->GetChild(children + 1)->GetComponent<engine::Label>();
        ASSERT_NE(points, nullptr);
        EXPECT_EQ(points->text(), std::to_string(-lost));
        EXPECT_EQ(Dummies(1)->GetChild(0), bomb);
        Frame();
    }
    EXPECT_EQ(mm->Step(), STEP::MAIN);
    Run(3.5f);
    EXPECT_EQ(Dummies(1)->childCount(), 4);  // bursts and points are gone, the bombs stay
}

TEST_F(HandicapTest, TheFirstBombStepsAsideMoreOftenLateInTheQuestion) {
    Start(HandiTrick::BombButton, QzBtn::Btn4, 0.5f);
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    engine::GameObject* bomb = Dummies(1)->GetChild(0);
    auto steps = [&](float seconds) {
        int n = 0;
        engine::Tween last;
        for (int i = 0; i < static_cast<int>(seconds / STEP_SECONDS); ++i) {
            Frame();
            auto it = mm->dictAnsBtnTrickTween.find(bomb->transform());
            if (it != mm->dictAnsBtnTrickTween.end() && !(it->second == last)) {
                last = it->second;
                ++n;
            }
        }
        return n;
    };
    const int early = steps(3);
    Run(10);
    const int late = steps(6);
    EXPECT_LE(early, 1);
    EXPECT_GE(late, 2);
    // Only the first bomb moves.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(mm->dictAnsBtnTrickTween.count(Dummies(1)->GetChild(i)->transform()), 0u);
}

TEST_F(HandicapTest, ObfuscateScansTheChoicesAndMovesEveryChoice) {
    TestMode* m = Start(HandiTrick::Obfuscate, QzBtn::Btn4, 0.6f);
    ASSERT_TRUE(RunUntil(STEP::COUNTDOWN));
    const auto& scan = mm->fontMaterial[1][1];
    ASSERT_NE(scan, nullptr);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(Choice(1, c)->fontSharedMaterial(), scan);
        EXPECT_EQ(Choice(0, c)->fontSharedMaterial(), mm->fontMaterial[0][0]);
    }
    EXPECT_FLOAT_EQ(scan->GetFloat("_FaceUVSpeedY"), 0.01f);
    ASSERT_NE(scan->GetTexture("_FaceTex"), nullptr);
    EXPECT_EQ(scan->GetTexture("_FaceTex"), scan->GetTexture("_OutlineTex"));
    EXPECT_EQ(scan->GetTextureScale("_FaceTex"), engine::Vector2(1, 1));

    ASSERT_TRUE(RunUntil(STEP::MAIN));
    Run(8);
    const float r = m->QuestionRatio();
    EXPECT_NEAR(scan->GetFloat("_OutlineUVSpeedY"), engine::Lerp(0.01f, 0.27f, r * r), 0.01f);
    mm->StopAnsBtnTricks();
    EXPECT_EQ(scan->GetFloat("_FaceUVSpeedY"), 6);
    EXPECT_EQ(scan->GetFloat("_OutlineUVSpeedY"), 6);
}

TEST_F(HandicapTest, RandomOrderLeavesNoChoiceInItsPlace) {
    TestMode* m = Start(HandiTrick::None, QzBtn::Btn4, 0);
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    for (int cnt : {2, 3, 4}) {
        m->choiceCnt = cnt;
        for (int round = 0; round < 20; ++round) {
            std::vector<engine::Vector3> before;
            for (int c = 0; c < 4; ++c)
                before.push_back(mm->Get4Button(1, c)->transform()->position());
            mm->RandomOrderBtn(1);
            std::set<std::tuple<float, float>> places;
            for (int c = 0; c < cnt; ++c) {
                const engine::Vector3 now = mm->Get4Button(1, c)->transform()->position();
                EXPECT_NE(now, before[size_t(c)]) << cnt << " choices, button " << c;
                places.insert({now.x, now.y});
            }
            EXPECT_EQ(places.size(), size_t(cnt));
            if (cnt < 4) {
                EXPECT_EQ(mm->Get4Button(1, 3)->transform()->position(), before[3]);
            }
        }
    }
}

TEST_F(HandicapTest, RandomTrickReplacesTheRunningDistortion) {
    Start(HandiTrick::Random, QzBtn::Btn4, 1);
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    engine::Transform* first = mm->Get4Button(1, 0)->transform();
    std::set<float> starts;
    int started = 0;
    engine::Tween last;
    const int frames = 600;
    for (int i = 0; i < frames; ++i) {
        Frame();
        auto it = mm->dictAnsBtnTrickTween.find(first);
        if (it == mm->dictAnsBtnTrickTween.end() || it->second == last) continue;
        EXPECT_FALSE(last.IsActive());  // the one it replaced has stopped
        EXPECT_TRUE(it->second.IsActive());
        last = it->second;
        ++started;
    }
    // About 4 % of frames at level 1.
    EXPECT_GT(started, frames * 0.02);
    EXPECT_LT(started, frames * 0.07);
    EXPECT_EQ(mm->dictAnsBtnTrickTween.size(), 1u);
}

TEST_F(HandicapTest, SwapWaitsForTheEntryAndTradesPlaces) {
    Start(HandiTrick::SwapAndObfuscate, QzBtn::Btn4, 1);
    ASSERT_TRUE(RunUntil(STEP::COUNTDOWN));
    // The buttons are still sliding in: no swap.
    for (int i = 0; i < 10; ++i)
        mm->TrickSwapBtn(1, 1);
    EXPECT_EQ(TrickTweens(), 0);
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    mm->StopAnsBtnTricks();
    mm->dictAnsBtnTrickTween.clear();
    std::vector<float> ys;
    for (int c = 0; c < 4; ++c)
        ys.push_back(mm->Get4Button(1, c)->transform()->position().y);
    mm->TrickSwapBtn(1, 1);
    ASSERT_EQ(TrickTweens(), 2);
    // A second swap is refused while the first one plays.
    mm->TrickSwapBtn(1, 1);
    EXPECT_EQ(TrickTweens(), 2);
    std::vector<engine::Transform*> moved;
    for (const auto& [t, tween] : mm->dictAnsBtnTrickTween)
        moved.push_back(const_cast<engine::Transform*>(t));
    // d = lerp(2, 0.5, 1) = 0.5 s: after it the pair has traded places or is back.
    for (int i = 0; i < 30; ++i)
        Frame();
    const float a = moved[0]->position().y, b = moved[1]->position().y;
    auto atAPlace = [&](float y) {
        return std::any_of(ys.begin(), ys.end(), [y](float s) { return std::abs(s - y) < 1; });
    };
    EXPECT_TRUE(atAPlace(a));
    EXPECT_TRUE(atAPlace(b));
    EXPECT_GT(std::abs(a - b), 100);
}

TEST_F(HandicapTest, SheepFlockOverTheButtonsAndRunFromATouch) {
    Start(HandiTrick::SheepBtn, QzBtn::Btn4, 1, QzAnsMode::Timer);
    ASSERT_TRUE(RunUntil(STEP::START_QZ_2));
    Frame();
    // n = (int)lerp(10, 60, L).
    ASSERT_EQ(Dummies(1)->childCount(), 60);
    EXPECT_EQ(Dummies(0)->childCount(), 0);
    Run(0.55f);
    // Slot 1's sheep land left of the group's centre, within 200 units, and shake by up to 70.
    for (int i = 0; i < Dummies(1)->childCount(); ++i) {
        const engine::Vector3 p = Dummies(1)->GetChild(i)->transform()->localPosition();
        EXPECT_GE(p.x, -270);
        EXPECT_LE(p.x, 70);
        EXPECT_LE(std::abs(p.y), 270);
    }
    engine::GameObject* sheep = Dummies(1)->GetChild(0);
    links->effects.clear();
    sheep->GetComponent<ExButton>()->onDown.Invoke();
    EXPECT_EQ(links->effects, std::vector<std::string>{"sheep"});
    Run(0.5f);
    EXPECT_EQ(Dummies(1)->childCount(), 60);
    Run(0.7f);
    EXPECT_EQ(Dummies(1)->childCount(), 59);
}

TEST_F(HandicapTest, ArithmeticNumberDisguiseKeepsTheValue) {
    TestMode* m = Start(HandiTrick::Obfuscate, QzBtn::Btn4, 0.8f);
    ASSERT_TRUE(RunUntil(STEP::MAIN));
    PlayContext::Set(AppType::Sansu, gs.get());
    engine::GameObject* b = mm->Get4Button(1, 0);
    struct Case {
        int handi;
        const char* text;
        bool replaced;
    };
    for (const Case c : {Case{2, "12", true}, Case{2, "3+4", true}, Case{1, "12", false}}) {
        SCOPED_TRACE(c.text);
        gs->handi[1] = c.handi;
        mm->ObfuscateChoice(b, false, nullptr);
        Choice(1, 0)->SetText(c.text);
        const auto material = Choice(1, 0)->fontSharedMaterial();
        EXPECT_TRUE(mm->DisguiseChoice(1, b));
        auto* shown = SceneExtension::FindAndGetComponent<engine::Label>(b, "txtQuestion");
        EXPECT_EQ(shown->gameObject()->activeSelf(), c.replaced);
        EXPECT_EQ(Choice(1, 0)->fontSharedMaterial(), material);
        if (c.replaced) {
            const auto plain = engine::Decimal::Parse(c.text);
            const engine::Decimal want = plain ? *plain : Formula(c.text).EvalAB();
            EXPECT_EQ(Formula(shown->text()).EvalAB(), want) << shown->text();
        }
    }
    // The late entry follows the handicap, not the level.
    gs->score = {0, 0};
    gs->handi[1] = 1;
    m->questionDuration = 10;
    float d = 0;
    EXPECT_TRUE(mm->HandiEntryDelay(1, d));
    EXPECT_GE(d, engine::Lerp(0, 1, 0.35f) * 4 + 2 - 1e-4f);
    EXPECT_LE(d, 4 + 2 + 1e-4f);
    EXPECT_FALSE(mm->HandiEntryDelay(0, d));
    PlayContext::Set(AppType::Kanji, gs.get());
}

// Pictures of each trick at work, written to out/handicap/ under the test's working folder.
TEST_F(HandicapTest, PicturesOfEachTrick) {
    auto shot = [](const std::string& name) {
        const auto dir = std::filesystem::current_path() / "out" / "handicap";
        std::filesystem::create_directories(dir);
        EXPECT_EQ(engine::SceneRenderer::CaptureScreen(dir / name), "");
    };
    struct Case {
        HandiTrick trick;
        QzBtn btn;
        QzAnsMode mode;
        STEP at;
        float after;
        const char* file;
    };
    const Case cases[] = {
        {HandiTrick::IntervalJump, QzBtn::Btn1, QzAnsMode::EnterAnswering, STEP::MAIN, 0.4f,
         "interval_jump.png"},
        {HandiTrick::CopyButtons, QzBtn::Btn1, QzAnsMode::EnterAnswering, STEP::MAIN, 1.5f,
         "copy_buttons.png"},
        {HandiTrick::BombButton, QzBtn::Btn4, QzAnsMode::Instant, STEP::MAIN, 0.5f, "bomb_button.png"},
        {HandiTrick::BombButton, QzBtn::Btn1, QzAnsMode::EnterAnswering, STEP::MAIN, 1.5f, "bomb_buzzer.png"},
        {HandiTrick::Obfuscate, QzBtn::Btn4, QzAnsMode::Instant, STEP::MAIN, 1, "obfuscate.png"},
        {HandiTrick::Random, QzBtn::Btn4, QzAnsMode::Instant, STEP::MAIN, 3, "random.png"},
        {HandiTrick::SwapAndObfuscate, QzBtn::Btn4, QzAnsMode::Instant, STEP::MAIN, 1, "swap.png"},
        {HandiTrick::SheepBtn, QzBtn::Btn4, QzAnsMode::Timer, STEP::START_QZ_2, 1.5f, "sheep.png"},
    };
    // The game's dark backdrop behind the screen.
    engine::GameObject* back = scene->CreateObject("Backdrop", scene->Find("Panel"));
    back->SetAsFirstSibling();
    engine::RectTransform* rt = back->EnsureRectTransform();
    rt->SetSizeDelta({1920, 1080});
    back->AddComponent<engine::Image>()->SetColor(engine::Color(0.12f, 0.16f, 0.3f));
    for (const LANGUAGE lang : {LANGUAGE::JAPANESE, LANGUAGE::ENGLISH}) {
        TextManager::Init(lang);
        const std::string tag = lang == LANGUAGE::JAPANESE ? "ja_" : "en_";
        for (const Case& c : cases) {
            Start(c.trick, c.btn, 1, c.mode);
            ASSERT_TRUE(RunUntil(c.at));
            Run(c.after);
            if (c.trick == HandiTrick::SwapAndObfuscate) {
                mm->TrickSwapBtn(1, 1);
                Run(0.2f);
            }
            shot(tag + c.file);
            if (c.trick == HandiTrick::BombButton && c.btn == QzBtn::Btn4) {
                Dummies(1)->GetChild(1)->GetComponent<ExButton>()->onDown.Invoke();
                Run(0.25f);
                shot(tag + "bomb_touched.png");
            }
            mainRoot->SetActive(false);
            Frame();
        }
    }
}

}  // namespace
