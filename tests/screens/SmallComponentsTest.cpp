/*
 * Drives a button and a hide timer in small scenes built by hand. The button tests call the
 * pointer handler directly and count listener runs, so they need no frames. The timer tests step a
 * global clock by 0.1 s a frame, so each expectation depends on how many frames ran before it.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerInput.h"
#include "frame/ExButton.h"
#include "frame/OffTimer.h"
#include "support/TestLog.h"

namespace {

TEST(ExButton, RaisesDownForThePrimaryPointerOnlyAndNotWhenDisabled) {
    engine::Scene scene;
    ExButton* b = scene.CreateObject("btn")->AddComponent<ExButton>();
    int downs = 0, clicks = 0;
    b->onDown.AddListener([&] { ++downs; });
    b->onClick.AddListener([&] { ++clicks; });
    engine::PointerEventData primary;
    primary.pointerId = 0;
    engine::PointerEventData right;
    right.pointerId = -1;
    b->OnPointerDown(primary);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 0);  // the click waits for the release
    b->OnPointerDown(right);
    EXPECT_EQ(downs, 1);
    b->SetInteractable(false);
    b->OnPointerDown(primary);
    EXPECT_EQ(downs, 2);
}

TEST(ExButton, ABoundListenerCanBeSwitchedOffAlone) {
    engine::Scene scene;
    ExButton* b = scene.CreateObject("btn")->AddComponent<ExButton>();
    int bound = 0, added = 0;
    b->onDown.AddPersistentListener([&] { ++bound; });
    b->onDown.AddListener([&] { ++added; });
    b->onDown.SetPersistentListenerState(0, false);
    // A default event has to count as a primary press, or added would stay 0 too.
    engine::PointerEventData primary;
    b->OnPointerDown(primary);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(added, 1);
}

class OffTimerTest : public testing::Test {
  protected:
    // The clock is global: it is reset before and after each test so that the step set here
    // doesn't leak into others.
    void SetUp() override {
        engine::Time::Reset();
        engine::Time::SetFrameStep(0.1f);
    }
    void TearDown() override { engine::Time::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.RunFrame();
    }
    engine::Scene scene;
};

TEST_F(OffTimerTest, HidesAfterItsTimeAndASecondSetRearmsTheOneTimer) {
    engine::GameObject* o = scene.CreateObject("mark");
    o->SetActive(false);
    OffTimer::Set(o, 0.5f);
    EXPECT_TRUE(o->activeSelf());
    Frames(3);
    OffTimer::Set(o, 0.5f);
    // Now 0.7 s in: past the first deadline of 0.5 s but short of the second, 0.3 + 0.5 = 0.8 s,
    // which the next three frames pass.
    Frames(4);
    EXPECT_TRUE(o->activeSelf());
    Frames(3);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->GetComponents<OffTimer>().size(), 1u);
}

TEST_F(OffTimerTest, AnObjectShownAgainAfterItsTimeIsHiddenOnTheNextFrame) {
    engine::GameObject* o = scene.CreateObject("mark");
    OffTimer::Set(o, 0.3f);
    o->SetActive(false);  // hidden by other code first: the timer stays armed
    Frames(6);
    o->SetActive(true);
    // The 0.6 s spent hidden count: one 0.1 s frame alone would not reach 0.3 s.
    Frames(1);
    EXPECT_FALSE(o->activeSelf());
}

}  // namespace
