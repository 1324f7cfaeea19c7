/*
 * Checks small screen helpers by stepping a scene and reading colours, scales and active flags.
 * The fixture fixes the frame at 0.125 s, which a float holds exactly, so a number of frames gives
 * an exact time. Expectations follow from the frames run since a helper was started, so adding or
 * removing a Frames call shifts the ones after it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/Deactivator.h"
#include "screens/Fader.h"
#include "screens/MesMan.h"
#include "screens/ParticleSortingLayer.h"
#include "screens/ParticleSuicide.h"
#include "support/TestLog.h"

namespace {

class Small : public testing::Test {
  protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Time::SetFrameStep(0.125f);
        scene.MakeCurrent();
    }
    // Tweens are held globally; those still running are dropped here so that they can't act during
    // a later test.
    void TearDown() override {
        engine::Tweens::Clear();
        engine::Time::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame();
    }
    engine::Scene scene;
};

TEST_F(Small, BannerFadesInHoldsFadesOutAndHides) {
    engine::GameObject* banner = scene.CreateObject("imgMes");
    auto* img = banner->AddComponent<engine::Image>();
    img->SetColor({0, 0, 0, 0.7f});
    auto* label = scene.CreateObject("txtMes", banner)->AddComponent<engine::Label>();
    auto* mes = banner->AddComponent<MesMan>();
    Frames(1);
    mes->Show("hello", 0.25f);
    EXPECT_EQ(label->text(), "hello");
    // t: seconds since Show; the ratio gives the alpha and the width 1 + 16 (1 - ratio^2).
    struct Row {
        float t, ratio;
    };
    // With a hold of d = 0.25 s the ratio climbs for 0.5 s, stays 1 until 0.75 s and falls for
    // another 0.5 s. At t = 0.25 it is 0.5, so the width is 1 + 16 * 0.75 = 13.
    const Row rows[] = {{0.125f, 0.25f}, {0.25f, 0.5f}, {0.375f, 0.75f}, {0.5f, 1},      {0.625f, 1},
                        {0.75f, 1},      {0.875f, 0.75f}, {1.0f, 0.5f},  {1.125f, 0.25f}};
    for (const Row& r : rows) {
        Frames(1);
        ASSERT_NEAR(engine::Time::time() - mes->mesStartedTime, r.t, 1e-4);
        EXPECT_NEAR(label->color().a, r.ratio, 1e-4) << r.t;
        // The 0.7 alpha set above plays no part: the picture follows the same ratio as the text,
        // up to 1.
        EXPECT_NEAR(img->color().a, r.ratio, 1e-4) << r.t;
        EXPECT_FLOAT_EQ(img->color().r, 0);
        EXPECT_NEAR(banner->transform()->localScale().x, 1 + 16 * (1 - r.ratio * r.ratio), 1e-3) << r.t;
        EXPECT_FLOAT_EQ(banner->transform()->localScale().y, 1);
    }
    EXPECT_TRUE(banner->activeSelf());
    Frames(1);  // t = 1.25 = d + 1
    EXPECT_FALSE(banner->activeSelf());

    // A second Show while shown starts the cycle again with its text.
    mes->Show("one", 5);
    // 0.5 s brings the first banner to full alpha, so the 0.25 read after the second Show proves a
    // restart from zero.
    Frames(4);
    mes->Show("two", 0);
    Frames(1);
    EXPECT_EQ(label->text(), "two");
    EXPECT_NEAR(label->color().a, 0.25f, 1e-4);
}

TEST_F(Small, FaderSkipsEqualAlphaAndAMissingTargetAndOverwriteReplacesTheFade) {
    engine::GameObject* o = scene.CreateObject("o");
    auto* img = o->AddComponent<engine::Image>();
    img->SetColor({1, 1, 1, 0.5f});
    Fader* f = Fader::Add(o);
    EXPECT_EQ(Fader::Add(o), f);
    o->SetActive(false);
    f->Fade(0.5f, 1);  // already there: nothing, the object stays hidden
    EXPECT_FALSE(f->IsFading());
    EXPECT_FALSE(o->activeSelf());

    engine::GameObject* bare = scene.CreateObject("bare");
    Fader* none = Fader::Add(bare);
    bare->SetActive(false);
    none->Fade(1, 1);
    EXPECT_FALSE(none->IsFading());
    EXPECT_FALSE(bare->activeSelf());

    f->Fade(0, 1, 1);  // from 1 to 0 over 1 s: shown now, hidden at its end
    EXPECT_TRUE(o->activeSelf());
    EXPECT_TRUE(f->IsFading());
    EXPECT_FLOAT_EQ(img->color().a, 1);
    Frames(4);
    EXPECT_NEAR(img->color().a, 0.5f, 1e-3);
    f->Fade(1, 5);  // no overwrite: ignored
    // A start alpha of -1 means the current one: from 0.5, half of this 0.5 s fade gives 0.75.
    f->Fade(1, 0.5f, -1, 0, true);
    Frames(2);
    EXPECT_NEAR(img->color().a, 0.75f, 1e-3);
    // The replaced fade would have reached 0 and hidden the object at 1 s; full alpha and the
    // active flag show that it is gone.
    Frames(4);  // past the end of both
    EXPECT_FLOAT_EQ(img->color().a, 1);
    EXPECT_FLOAT_EQ(f->Alpha(), 1);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FALSE(f->IsFading());
}

TEST_F(Small, DeactivatorHidesAfterItsTimeAndAgainOnEachShow) {
    engine::GameObject* o = scene.CreateObject("o");
    Frames(1);
    Deactivator* d = Deactivator::Start(o, 0.3f, false);
    EXPECT_EQ(Deactivator::Start(o, 0.3f, false), d);
    // 0.25 s is short of 0.3 s; the third frame, at 0.375 s, passes it.
    Frames(2);
    EXPECT_TRUE(o->activeSelf());
    Frames(1);
    EXPECT_FALSE(o->activeSelf());
    o->SetActive(true);
    // One frame is enough, as the time runs on from Start and isn't counted anew from this show.
    Frames(1);
    EXPECT_FALSE(o->activeSelf());

    engine::GameObject* k = scene.CreateObject("k");
    // With true the object is destroyed, not hidden, so a Ref is checked: it turns false where k
    // would dangle.
    Deactivator::Start(k, 0, true);
    engine::Ref<engine::GameObject> ref(k);
    Frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(Small, ParticleAidsSortAndRemoveTheirObjects) {
    engine::GameObject* o = scene.CreateObject("ps");
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    o->AddComponent<ParticleSortingLayer>()->sortingOrder = 7;
    auto* s = o->AddComponent<ParticleSuicide>();
    s->onlyDisabled = true;
    s->afterStoppedTime = 0.25f;
    ps->looping = false;
    ps->duration = 0.25f;
    ps->startLifetime = 0.25f;
    Frames(1);
    EXPECT_EQ(ps->sortingLayerName, "Overlay1");
    EXPECT_EQ(ps->sortingOrder, 7);
    // Five frames in all make 0.625 s, before 0.25 + 0.25 + 0.25 = 0.75 s; the next four reach
    // 1.125 s.
    Frames(4);  // stopped and died out at about 0.5 s, hidden 0.25 s later
    EXPECT_TRUE(o->activeSelf());
    Frames(4);
    EXPECT_FALSE(o->activeSelf());

    // A lifetime from the last show, without a particle system; 0 means none.
    engine::GameObject* plain = scene.CreateObject("plain");
    auto* forever = plain->AddComponent<ParticleSuicide>();
    Frames(20);
    EXPECT_TRUE(plain->activeSelf());
    forever->afterStartedTime = 0.5f;
    engine::Ref<engine::GameObject> ref(plain);
    Frames(1);
    EXPECT_FALSE(ref);  // its time from the first frame is long past: destroyed
}

}  // namespace
