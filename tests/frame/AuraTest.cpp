#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"
#include "frame/SceneExtension.h"

using engine::GameObject;
using engine::Label;

namespace {

// A label "glow" among siblings under a parent; frames step 0.1 s of game time.
class AuraTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Tweens::Clear();
        engine::Time::Reset();
        engine::Time::SetFrameStep(0.1f);
        parent = scene.CreateObject("panel");
        scene.CreateObject("before", parent);
        GameObject* o = scene.CreateObject("glow", parent);
        o->EnsureRectTransform()->SetSizeDelta({300, 80});
        o->rectTransform()->SetPivot({0, 0});
        label = o->AddComponent<Label>();
        label->SetText("ひかる");
        label->SetFontSize(50);
        label->SetColor({1, 0.5f, 0, 1});
        scene.CreateObject("after", parent);
    }
    void TearDown() override {
        engine::Tweens::Clear();
        engine::Time::Reset();
    }
    std::vector<GameObject*> Copies() {
        std::vector<GameObject*> out;
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->name() == "glow__aura") out.push_back(parent->GetChild(i));
        return out;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.RunFrame();
    }
    engine::Scene scene;
    GameObject* parent = nullptr;
    Label* label = nullptr;
};

TEST_F(AuraTest, CopiesStandBehindWithDecayingAlpha) {
    SceneExtension::Aura(label, 2.0f, 10.0f, 3, 0.0f, 0.9f, true);
    const std::vector<GameObject*> copies = Copies();
    ASSERT_EQ(copies.size(), 3u);
    for (GameObject* c : copies) {
        EXPECT_LT(c->GetSiblingIndex(), label->gameObject()->GetSiblingIndex());  // drawn behind
        EXPECT_GT(c->GetSiblingIndex(), 0);
        Label* l = c->GetComponent<Label>();
        EXPECT_EQ(l->text(), "ひかる");
        EXPECT_FLOAT_EQ(l->fontSize(), 50);
        EXPECT_EQ(c->rectTransform()->pivot(), engine::Vector2(0.5f, 0.5f));
    }
    Frames(3);
    // Each copy takes the label's place, so they stand in the order they were made.
    const float expected[] = {0.9f, 0.6f, 0.3f};
    for (int i = 0; i < 3; ++i) {
        Label* l = copies[i]->GetComponent<Label>();
        EXPECT_NEAR(l->color().a, expected[i], 0.02f) << i;
        EXPECT_FLOAT_EQ(l->color().r, 1);
    }
    EXPECT_GT(copies[0]->transform()->localScale().x, 1.0f);
}

TEST_F(AuraTest, SecondCallReplacesTheFirstCopiesAndCopiesGoWhenGrown) {
    SceneExtension::Aura(label, 1.5f, 0.5f, 3, 0.1f, 1, false);
    const std::vector<GameObject*> first = Copies();
    SceneExtension::Aura(label, 1.5f, 0.5f, 2, 0.1f, 1, false);
    scene.FlushDestroys();
    const std::vector<GameObject*> second = Copies();
    ASSERT_EQ(second.size(), 2u);
    Frames(3);
    EXPECT_EQ(Copies().size(), 2u);
    Frames(6);  // 0.1 s delay + 0.5 s growth, then the end-of-frame destroy
    EXPECT_TRUE(Copies().empty());
    EXPECT_EQ(parent->childCount(), 3);
    SceneExtension::Aura(label, 1.5f, 0.5f, 0, 0.1f, 1, false);  // nothing to make
    EXPECT_TRUE(Copies().empty());
}

TEST_F(AuraTest, AlphaTweens) {
    engine::CanvasGroup* cg = scene.CreateObject("cg")->AddComponent<engine::CanvasGroup>();
    SceneExtension::ToAlpha(cg, 0, 0.5f);
    engine::Text* txt = scene.CreateObject("txt")->AddComponent<engine::Text>();
    SceneExtension::DoAlpha(txt, 0.25f, 0.5f);
    Frames(6);
    EXPECT_FLOAT_EQ(cg->alpha, 0);
    EXPECT_FLOAT_EQ(txt->color().a, 0.25f);
    EXPECT_FLOAT_EQ(txt->color().r, 1);
    SceneExtension::SetAlpha(txt, 0.5f);
    EXPECT_FLOAT_EQ(txt->color().a, 0.5f);
}

}  // namespace

namespace {

TEST(PreferredWidth, SqueezesToTheBoxUpToTheLimit) {
    engine::Scene scene;
    GameObject* o = scene.CreateObject("label");
    o->EnsureRectTransform();
    Label* label = o->AddComponent<Label>();
    label->SetText("漢字の読み");
    label->SetEnableWordWrapping(false);
    const float preferred = label->preferredWidth();
    ASSERT_GT(preferred, 0);
    o->transform()->SetLocalScale({1, 2, 3});
    const struct {
        float boxWidth, maxScaleX, expected;
    } cases[] = {
        {preferred / 2, 1, 0.5f}, {preferred * 4, 1, 1}, {preferred * 4, 3, 3}, {preferred, 0.8f, 0.8f}};
    for (const auto& c : cases) {
        o->rectTransform()->SetSizeDelta({c.boxWidth, 100});
        EXPECT_FLOAT_EQ(SceneExtension::SetPreferredWidth(label, c.maxScaleX), c.expected);
        EXPECT_EQ(o->transform()->localScale(), engine::Vector3(c.expected, 2, 3));
    }
    label->SetText("");
    EXPECT_EQ(SceneExtension::SetPreferredWidth(label, 1), -1);
    EXPECT_FLOAT_EQ(o->transform()->localScale().x, 0.8f);

    engine::Text* plain = scene.CreateObject("plain")->AddComponent<engine::Text>();
    plain->rect()->SetSizeDelta({100, 20});
    SceneExtension::SetPreferredWidth(plain, 0.7f);  // nothing to lay out: the limit
    EXPECT_FLOAT_EQ(plain->transform()->localScale().x, 0.7f);
    plain->SetText("abcdefghijklmnopqrstuvwxyz");
    SceneExtension::SetPreferredWidth(plain, 1);
    EXPECT_NEAR(plain->transform()->localScale().x, 100 / plain->preferredWidth(), 1e-5);
}

}  // namespace
