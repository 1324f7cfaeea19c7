/*
 * Drives the QzCount mode directly, without a play screen around it. The fixture builds the small
 * object tree the mode looks up, seeds the generator and moves a fixed clock by hand, so that each
 * run draws and times the same. One test calls MakeSchedule alone and checks its per-group arrays
 * against formulas; the other takes a question through Init, SetLevel, StartQz, InitQuestion, the
 * watch, Watched and Cleanup, in that order. Sheep are followed by their active flag and by the
 * child count of the field.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "arithmetic/Formula.h"
#include "arithmetic/LevelSansu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "frame/Question.h"
#include "modes/QzCount.h"
#include "play/PlayContext.h"

namespace {

class Count : public testing::Test {
  protected:
    void SetUp() override {
        engine::Random::InitState(7);
        engine::Time::Reset();
        engine::Time::SetFrameStep(1.f / 30);
        PlayContext::Set(AppType::Sansu, nullptr);
        q = QzLogicBase::Make<QzCount>();
    }
    void TearDown() override {
        // Tweens go before the scene, so that none outlives the objects it moves.
        engine::Tweens::Clear();
        scene.reset();
        engine::Time::Reset();
        PlayContext::Set(AppType::Kanji, nullptr);
    }
    // A props root holding the mode's field with the template sheep.
    engine::GameObject* Props() {
        // The scene is made current before any object is created. The template starts inactive and
        // stays one extra child of the field, which is why child counts below are one higher than
        // the sheep.
        scene = std::make_unique<engine::Scene>("Count");
        scene->MakeCurrent();
        engine::GameObject* root = scene->CreateObject("QzPropsRoot");
        engine::GameObject* props = scene->CreateObject("QzCount", root);
        field = scene->CreateObject("goSheepField", props);
        engine::GameObject* org = scene->CreateObject("imgSheepOrg", field);
        org->EnsureRectTransform();
        org->AddComponent<engine::Image>();
        org->SetActive(false);
        return root;
    }
    // Steps whole frames of 1/30 s, rounded to the nearest: 0.25 s gives 8 frames, 0.1 s gives 3.
    // The clock moves first, so that the tweens and the watch both see the new frame's time.
    float Elapse(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5f); ++i) {
            engine::Time::BeginFrame();
            engine::Tweens::Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
            q->UpdateWatch(-1);
        }
        return engine::Time::time();
    }
    // Entries become null once the watch has ended, hence the null check before the active flag is
    // read.
    int Shown() const {
        int n = 0;
        for (engine::Image* s : q->imgSheep)
            n += s && s->gameObject()->activeSelf();
        return n;
    }
    std::unique_ptr<QzCount> q;
    std::unique_ptr<engine::Scene> scene;
    engine::GameObject* field = nullptr;
};

// The groups cover every sheep once, start small and in the plain jump, grow with the share
// already sent, and the watch lasts 2 s + every wait + the last wait again + the last movement.
TEST_F(Count, ScheduleForSmallMiddleAndLargestCounts) {
    // The second number scales the longest wait allowed for that count of sheep; larger counts get
    // shorter waits.
    for (const auto& [n, s] : {std::pair{6, 0.88f}, {25, 0.75f}, {100, 0.5f}, {160, 0.5f}}) {
        for (int draw = 0; draw < 20; ++draw) {
            SCOPED_TRACE(testing::Message() << n << " sheep, draw " << draw);
            q->MakeSchedule(n);
            const int groups = q->GroupCount();
            ASSERT_GT(groups, 0);
            // The array has room for n groups of one sheep each. Only the first GroupCount()
            // entries belong to the schedule, so the sum stops there.
            EXPECT_EQ(q->cnt.size(), size_t(n));
            EXPECT_EQ(std::accumulate(q->cnt.begin(), q->cnt.begin() + groups, 0), n);
            EXPECT_EQ(q->cnt[0], 1);
            EXPECT_EQ(q->type[0], 0);
            EXPECT_FLOAT_EQ(q->wait[0], 0.3f);
            float expected = 2;
            int sent = 0;
            for (int g = 0; g < groups; ++g) {
                // The share sent before this group, so it is 0 for the first one and stays below
                // 1.
                const float t = float(sent) / float(n);
                const size_t i = size_t(g);
                if (t < 0.1f) {
                    EXPECT_EQ(q->type[i], 0) << "group " << g;
                }
                EXPECT_GE(q->type[i], 0);
                EXPECT_LE(q->type[i], 4);
                EXPECT_GE(q->cnt[i], 1);
                // The cap grows with the root of the share: at 0 it is 1, at 0.25 it is int(3.49)
                // = 3, and near 1 it is 5.
                EXPECT_LE(q->cnt[i], std::max(1, static_cast<int>(5 * std::sqrt(t) + 0.99f))) << "group " << g;
                if (g > 0) {
                    // The limit falls from nearly 3 s at the start to 0.5 s at the end, each times
                    // s. With 6 sheep and one sent it is about 0.88 x 1.54 = 1.36, so the wait
                    // lies between 0.14 and 1.36 s.
                    const float most = s * (3 - 2.5f * std::pow(t, 0.3f));
                    EXPECT_LE(q->wait[i], most + 1e-4f);
                    EXPECT_GE(q->wait[i], 0.1f * most - 1e-4f);
                }
                EXPECT_GT(q->duration[i], 0);
                expected += q->wait[i];
                sent += q->cnt[i];
            }
            expected += q->wait[size_t(groups - 1)] + q->duration[size_t(groups - 1)];
            EXPECT_NEAR(q->WatchDuration(), expected, 1e-3f);
        }
    }
}

// A whole question: the range by level, four formulas shown without results and the right one
// with it, one hidden sheep per counted sheep beside the template, groups sent in their time,
// and every sheep gone once the watch ends.
TEST_F(Count, AQuestionFromFormulasToTheLastSheep) {
    const std::vector<LevelSansu> levels = LevelSansu::CreateLevels();
    q->Init({Props()});
    ASSERT_NE(q->imgSheepOrg, nullptr);
    // Both rounds run on the same quiz and field, so sheep left over from the first would spoil
    // the second's child count.
    for (int index : {0, 6}) {
        SCOPED_TRACE(index);
        q->SetLevel(&levels[size_t(index)], false);
        q->StartQz();
        EXPECT_EQ(q->ansMin, engine::Decimal(index == 6 ? 21 : 6));
        EXPECT_EQ(q->ansMax, engine::Decimal(index == 6 ? 160 : 65));
        q->qsNum = 0;
        q->InitQuestion();
        const Question* qs = q->CurQs();
        ASSERT_NE(qs, nullptr);
        const std::vector<Formula*> fs = q->CurFormulas();
        ASSERT_EQ(fs.size(), 4u);
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(q->GetChoice(c), fs[size_t(c)]->exp);
            EXPECT_EQ(q->GetChoice(c).find('='), std::string::npos);
        }
        const Formula* right = fs[size_t(qs->collectAns)];
        EXPECT_EQ(q->ColAns(), right->expAll);
        EXPECT_NE(q->ColAns().find('='), std::string::npos);
        const int n = right->c.ToInt();
        EXPECT_GE(n, index == 6 ? 21 : 6);
        ASSERT_EQ(q->imgSheep.size(), size_t(n));
        EXPECT_EQ(field->transform()->childCount(), n + 1);
        EXPECT_EQ(Shown(), 0);
        EXPECT_NEAR(q->comTimeMin, 1.5f * levels[size_t(index)].difficulity + 0.5f, 1e-5f);
        EXPECT_NEAR(q->comMiss, 0.07f * std::sqrt(levels[size_t(index)].invisibility), 1e-5f);

        // 8 frames are 0.27 s, just short of the first wait; the 3 frames after them bring the
        // clock to 0.37 s, just past it.
        Elapse(0.25f);
        EXPECT_EQ(Shown(), 0);  // the first group waits 0.3 s
        Elapse(0.1f);
        EXPECT_EQ(Shown(), 1);
        EXPECT_EQ(q->curIdx, 1);
        Elapse(q->WatchDuration());
        EXPECT_EQ(q->curIdx, q->GroupCount());
        EXPECT_EQ(Shown(), n);
        q->Watched();
        EXPECT_TRUE(q->IsWatched());
        // The child count is read after the flush, when the destroyed sheep have left the field.
        scene->FlushDestroys();
        EXPECT_EQ(field->transform()->childCount(), 1);
        for (engine::Image* s : q->imgSheep)
            EXPECT_EQ(s, nullptr);
        Elapse(1);  // the bobbing and the other tweens died with their sheep
        q->Cleanup();
    }
    // Cleanup leaves the last question's answer readable, while a quiz that was never started
    // answers with an empty string.
    EXPECT_EQ(q->ColAns().empty(), false);
    PlayContext::Set(AppType::Kanji, nullptr);
    EXPECT_EQ(QzLogicBase::Make<QzCount>()->ColAns(), "");
}

}  // namespace
