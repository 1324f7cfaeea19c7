/*
 * Fixes the order of work inside a frame and the way input state changes from one frame to the
 * next. A probe component, an input handler, two frame hooks and a renderer each append a word to
 * one shared list, which is compared with the full expected sequence after three frames. Time,
 * Input, the hooks and the current renderer are global, so the tests reset or unregister what they
 * used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
std::vector<std::string> steps;

class Probe : public Component {
  public:
    // Waits before it first writes, so the frame that starts it logs no "routine". The loop has no
    // exit of its own and ends with its object.
    Routine Tick() {
        while (true) {
            co_await NextFrame{};
            steps.push_back("routine");
        }
    }

  protected:
    void Start() override { StartRoutine(Tick()); }
    void Update() override {
        steps.push_back(Input::GetKeyDown("Escape") ? "update+escape" : "update");
        // Destruction is deferred: in frame 2 the routine and the tweens still run after this
        // call, and "destroy" appears only just before layout.
        if (Time::frameCount() == 2) Destroy(gameObject());
    }
    void OnDestroy() override { steps.push_back("destroy"); }
};

class RecordingRenderer : public Renderer {
    void Render(Scene&) override { steps.push_back("render"); }
};
}  // namespace

TEST(FrameLoop, StepsRunInTheirOrder) {
    Time::Reset();
    Time::SetFrameStep(1.0f / 60);
    Input::Reset();
    steps.clear();
    Scene scene;
    scene.CreateObject("probe")->AddComponent<Probe>();
    const int input = Input::AddHandler([](const InputEvent& e) { steps.push_back("input:" + e.key); });
    const int tweens = Scene::AddFrameHook(FrameStage::Tweens, [](Scene&) { steps.push_back("tweens"); });
    const int layout = Scene::AddFrameHook(FrameStage::Layout, [](Scene&) { steps.push_back("layout"); });
    RecordingRenderer renderer;
    Renderer::SetCurrent(&renderer);

    scene.RunFrame();
    // The event only waits in a queue here; the handler sees it at the start of the next RunFrame.
    Input::Push(InputEvent::Key("Escape", true));
    scene.RunFrame();
    scene.RunFrame();

    // The renderer is a local object, so the global pointer to it must be cleared before the test
    // returns.
    Renderer::SetCurrent(nullptr);
    Scene::RemoveFrameHook(tweens);
    Scene::RemoveFrameHook(layout);
    Input::RemoveHandler(input);
    EXPECT_EQ(steps, (std::vector<std::string>{"update", "tweens", "layout", "render",  // frame 1
                                               "input:Escape", "update+escape", "routine", "tweens",
                                               "destroy", "layout",                        // frame 2
                                               "render", "tweens", "layout", "render"}));  // frame 3
    // No release was pushed, so the key still counts as held, while the down signal lasted for
    // frame 2 only.
    EXPECT_TRUE(Input::GetKey("Escape"));
    EXPECT_FALSE(Input::GetKeyDown("Escape"));
    Input::Reset();
    Time::Reset();
}

TEST(Input, PointerAndKeyStatePerFrame) {
    Input::Reset();
    Input::Push(InputEvent::Pointer(0, PointerPhase::Down, {10, 20}));
    Input::Push(InputEvent::Pointer(0, PointerPhase::Up, {12, 22}));
    Input::Push(InputEvent::Key("A", true));
    // Press and release arrive in one dispatch: both signals are set, but the pointer is not held,
    // and its position is that of the last event.
    Input::Dispatch();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{12, 22}));
    EXPECT_TRUE(Input::GetKeyDown("A"));
    Input::Push(InputEvent::Key("A", false));
    Input::Dispatch();
    // The second dispatch clears the signals of the first, even though it brings no pointer event.
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_FALSE(Input::GetKey("A"));
    EXPECT_TRUE(Input::GetKeyUp("A"));
    Input::Reset();
}
