#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystem.h"
#include "frame/BackAnimMan.h"
#include "frame/Gb.h"
#include "support/TestLog.h"

namespace {

class Backgrounds : public testing::Test {
  protected:
    void Build(AppType edition) {
        Gb::Reset();
        scene.MakeCurrent();
        Gb::Create(edition);
        engine::GameObject* root = scene.CreateObject("BackAnim");
        root->SetActive(false);
        for (const char* name : {"Menu", "Main", "Other"}) {
            engine::GameObject* child = scene.CreateObject(name, root);
            engine::GameObject* deep = scene.CreateObject("ps", child);
            auto* ps = deep->AddComponent<engine::ParticleSystem>();
            ps->startColor.color = {0.8f, 0.2f, 0.2f, 0.5f};  // hue 0, saturation 0.75, value 0.8
            ps->rateOverTime = 20;
            ps->startLifetime = 30;
        }
        back = root->AddComponent<BackAnimMan>();
        root->SetActive(true);
    }
    void TearDown() override { Gb::Reset(); }
    engine::GameObject* Go(std::string_view path) const { return scene.FindAllByPath(path).at(0); }
    engine::ParticleSystem* Ps(std::string_view child) const {
        return Go(std::string(child) + "/ps")->GetComponent<engine::ParticleSystem>();
    }

    engine::Scene scene;
    BackAnimMan* back = nullptr;
};

TEST_F(Backgrounds, ShowsTheOneNamedAndRecoloursItToTheEditionsHue) {
    Build(AppType::Kanji);  // hue 0.25, each system keeps its saturation
    for (const char* name : {"Menu", "Main", "Other"}) EXPECT_FALSE(Go(name)->activeSelf()) << name;  // None
    back->StartAnim(BackAnim::Menu);
    EXPECT_TRUE(Go("Menu")->activeSelf());
    EXPECT_FALSE(Go("Main")->activeSelf());
    EXPECT_FALSE(Go("Other")->activeSelf());
    float h, s, v;
    const engine::Color c = Ps("Menu")->startColor.color;
    engine::RGBToHSV(c, h, s, v);
    EXPECT_NEAR(h, 0.25f, 1e-3);
    EXPECT_NEAR(s, 0.75f, 1e-3);
    EXPECT_NEAR(v, 0.8f, 1e-3);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_GT(Ps("Menu")->particleCount(), 200);  // 15 s ahead at 20 a second
    EXPECT_TRUE(Ps("Menu")->isPlaying());
    EXPECT_EQ(Ps("Main")->startColor.color, engine::Color(0.8f, 0.2f, 0.2f, 0.5f));  // hidden: untouched

    back->StartAnim(BackAnim::Main);
    EXPECT_FALSE(Go("Menu")->activeSelf());
    EXPECT_TRUE(Go("Main")->activeSelf());
    back->StartAnim(BackAnim::None);
    for (const char* name : {"Menu", "Main", "Other"}) EXPECT_FALSE(Go(name)->activeSelf()) << name;
}

TEST_F(Backgrounds, WithoutAHueTheyOnlyShowAndHide) {
    Build(AppType::Sansu);
    back->StartAnim(BackAnim::Result);  // no such child: every one hidden
    for (const char* name : {"Menu", "Main", "Other"}) EXPECT_FALSE(Go(name)->activeSelf()) << name;
    back->StartAnim(BackAnim::Main);
    EXPECT_TRUE(Go("Main")->activeSelf());
    EXPECT_EQ(Ps("Main")->startColor.color, engine::Color(0.8f, 0.2f, 0.2f, 0.5f));
    EXPECT_EQ(Ps("Main")->particleCount(), 0);  // not run ahead
}

TEST_F(Backgrounds, TheKanji2SaturationReplacesEachSystemsOwn) {
    Build(AppType::Kanji2);  // hue 0.9, saturation 0.25
    back->StartAnim(BackAnim::Main);
    float h, s, v;
    engine::RGBToHSV(Ps("Main")->startColor.color, h, s, v);
    EXPECT_NEAR(h, 0.9f, 1e-3);
    EXPECT_NEAR(s, 0.25f, 1e-3);
    EXPECT_NEAR(v, 0.8f, 1e-3);
}

}  // namespace
