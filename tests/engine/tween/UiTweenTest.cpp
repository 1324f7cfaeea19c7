#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"
#include "support/TestLog.h"

using namespace engine;

TEST_F(TweenTest, ColourAndAlphaOfGraphicsAndGroups) {
    Scene scene;
    GameObject* card = scene.CreateObject("card");
    auto* group = card->AddComponent<CanvasGroup>();
    auto* image = scene.CreateObject("image", card)->AddComponent<Image>();
    auto* label = scene.CreateObject("label", card)->AddComponent<Label>();
    auto* text = scene.CreateObject("text", card)->AddComponent<Text>();
    text->SetColor({1, 0, 0, 1});

    Tweens::ToColor(image, {0, 0, 0, 0}, 1).SetEase(Ease::Linear);
    Tweens::Fade(label, 0, 1).SetEase(Ease::Linear);
    Tweens::Fade(text, 0.5f, 1).SetEase(Ease::Linear).From(0);  // to the alpha it has: 1
    Tweens::Fade(group, 0, 1).SetEase(Ease::Linear).SetDelay(1);
    EXPECT_EQ(text->alpha(), 0);
    Step(1, 0.5f);
    EXPECT_EQ(image->color(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(label->alpha(), 0.5f);
    EXPECT_EQ(label->color().r, 1);
    EXPECT_EQ(text->color(), (Color{1, 0, 0, 0.5f}));
    Step(2, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_TRUE(Tweens::IsTweening(card));
    EXPECT_FALSE(Tweens::IsTweening(image));
}

TEST_F(TweenTest, UiTweenDiesWithItsComponent) {
    Scene scene;
    auto* image = scene.CreateObject("image")->AddComponent<Image>();
    int callbacks = 0;
    Tween fade = Tweens::Fade(image, 0, 1).OnKill([&] { ++callbacks; });
    Destroy(image);
    scene.FlushDestroys();
    Step(1, 0.1f);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(callbacks, 0);

    TestLog::Expect("no target");
    EXPECT_FALSE(Tweens::Fade(static_cast<CanvasGroup*>(nullptr), 0, 1).IsActive());
}
