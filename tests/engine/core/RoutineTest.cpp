/*
 * Coroutines started on a component are stepped by scene frames, and their log entries carry the
 * number of the frame that wrote them. A routine runs at once up to its first wait; later frames
 * resume it until it ends, is stopped, or its object is hidden or destroyed. The fixed step of 0.1
 * s makes the resuming frame predictable.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/TestLog.h"

using namespace engine;

namespace {
class Host : public Component {
  public:
    std::vector<std::string> log;

    Routine Waits(float seconds) {
        log.push_back("begin@" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds{seconds};
        log.push_back("after@" + std::to_string(Time::frameCount()));
    }
    Routine Frames() {
        co_await NextFrame{};
        log.push_back("f1@" + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        log.push_back("f2@" + std::to_string(Time::frameCount()));
    }
    Routine Outer() {
        // The outer routine goes on in the same frame in which the inner one ends, hence "f2@2"
        // and "outer@2".
        co_await Frames();
        log.push_back("outer@" + std::to_string(Time::frameCount()));
    }
    Routine HidesItself() {
        co_await NextFrame{};
        // Hiding the object does not cut the routine off here; it runs on to the next wait and is
        // not resumed from there.
        gameObject()->SetActive(false);
        co_await NextFrame{};
        log.push_back("never");
    }
};

class Routines : public testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Time::SetFrameStep(0.1f);
        host = scene.CreateObject("host")->AddComponent<Host>();
    }
    void TearDown() override { Time::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.RunFrame();
    }
    Scene scene;
    Host* host = nullptr;
};
}  // namespace

TEST_F(Routines, WaitForSecondsCountsScaledTime) {
    Time::SetTimeScale(0.5f);
    host->StartRoutine(host->Waits(0.5f));  // 0.05 s of game time per frame: 10 frames
    EXPECT_EQ(host->log, (std::vector<std::string>{"begin@0"}));
    Frames(9);
    // Nine frames give 0.45 s of scaled time, still short of 0.5.
    EXPECT_EQ(host->log.size(), 1u);
    Frames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"begin@0", "after@10"}));
}

TEST_F(Routines, ZeroWaitAndNextFrameResumeInALaterFrame) {
    host->StartRoutine(host->Waits(0));
    host->StartRoutine(host->Outer());
    Frames(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"begin@0", "after@1", "f1@1", "f2@2", "outer@2"}));
}

TEST_F(Routines, StopOnDeactivateDestroyAndRequest) {
    host->StartRoutine(host->HidesItself());
    Frames(3);
    // Showing the object again does not revive the routine that hiding it stopped.
    host->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_TRUE(host->log.empty());

    const RoutineId id = host->StartRoutine(host->Waits(0.1f));
    host->StopRoutine(id);
    // This one waits before it logs, so stopping it leaves no entry. The "begin@5" comes from the
    // routine above, started after 3 + 2 frames.
    host->StartRoutine(host->Frames());
    host->StopAllRoutines();
    Frames(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"begin@5"}));

    host->StartRoutine(host->Waits(0.1f));
    Destroy(host->gameObject());
    Frames(3);  // freed with its object; nothing resumes

    TestLog::Expect("inactive");
    GameObject* hidden = scene.CreateObject("hidden");
    hidden->SetActive(false);
    // An id of 0 means that nothing was started.
    EXPECT_EQ(hidden->AddComponent<Host>()->StartRoutine(Routine{}), 0u);
}
