/*
 * Drives the SDL backend without a real display: tests push SDL events, PumpEvents translates
 * them, and Input::Dispatch makes them visible to the input queries. Start must come before any
 * push, and PumpEvents before Dispatch. PumpEvents also reports whether the run goes on, and false
 * means quit. The last test starts a backend with no window system to reach and expects a single
 * message.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Splash.h"
#include "support/TestLog.h"

using namespace engine;

namespace {

// Sits on an object in the scene and keeps the order of pause calls, which shows that they reach
// components and how often.
class PauseProbe : public Component {
  public:
    std::vector<bool> pauses;

  protected:
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// The window backend on SDL's dummy video driver (asked for by name, as the tests' environment
// does): events pushed into SDL come out as the engine's input, pause and quit.
class SdlBackendTest : public testing::Test {
  protected:
    void SetUp() override {
        // Set before Start, since SDL reads the driver names when it initialises.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Input::Reset();
        scene.MakeCurrent();
        probe = scene.CreateObject("Probe")->AddComponent<PauseProbe>();
        ASSERT_TRUE(backend.Start());
        // A splash still running would swallow the first press of a test.
        Splash::Skip();
    }
    void TearDown() override {
        backend.Stop();
        Input::Reset();
        // Size and headless mode are static in Platform, so they are put back for tests that run
        // without a window.
        Platform::SetScreenSize(1920, 1080);
        Platform::SetHeadless(true);
    }
    // SDL_PushEvent copies the event into its queue, so a caller may change its own copy and push
    // it again. It returns 1 only if the event was queued.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = 0;
        e.button.x = x;
        e.button.y = y;
        e.button.windowID = SDL_GetWindowID(SDL_GetWindowFromID(1));
        return e;
    }

    Scene scene;
    PauseProbe* probe = nullptr;
    SdlBackend backend;
};

TEST_F(SdlBackendTest, OpensAWindowAndDrawsThroughTheSceneRenderer) {
    EXPECT_FALSE(Platform::headless());
    EXPECT_NE(Renderer::Current(), nullptr);
    // The dummy window is 1280 x 720: the picture is that size.
    EXPECT_EQ(Platform::screenWidth(), 1280);
    EXPECT_EQ(Platform::screenHeight(), 720);
    scene.RunFrame();
    backend.EndFrame(scene);
    // Start has also brought up sound, on the dummy driver named in SetUp.
    EXPECT_NE(AudioDevice::Current().name().find("dummy"), std::string::npos);
}

TEST_F(SdlBackendTest, MouseComesAsThePrimaryPointerWithTheOriginAtTheLowerLeft) {
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 20));
    EXPECT_TRUE(backend.PumpEvents(scene));
    Input::Dispatch();
    EXPECT_TRUE(Input::GetPointerDown(0));
    EXPECT_FLOAT_EQ(Input::pointerPosition(0).x, 100);
    // SDL counts y from the top: 720 - 20 = 700.
    EXPECT_FLOAT_EQ(Input::pointerPosition(0).y, 700);
    // A copy that SDL makes of a touch is dropped: fingers come on their own.
    SDL_Event copy = Mouse(SDL_MOUSEBUTTONUP, 5, 5);
    copy.button.which = SDL_TOUCH_MOUSEID;
    Push(copy);
    backend.PumpEvents(scene);
    Input::Dispatch();
    // Still held: had the copied button-up been taken, the pointer would be released by now.
    EXPECT_TRUE(Input::GetPointer(0));
}

TEST_F(SdlBackendTest, APressDuringTheSplashOnlyEndsIt) {
    Splash::Begin();
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 20));
    backend.PumpEvents(scene);
    Input::Dispatch();
    EXPECT_TRUE(Splash::isFinished());
    EXPECT_FALSE(Input::GetPointer(0));
}

TEST_F(SdlBackendTest, FingersArePointersOfTheirOwnAndEscapeIsAKey) {
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 77;
    // SDL gives finger positions as fractions of the window: 0.5 * 1280 = 640, and 720 - 0.25 *
    // 720 = 540 from the bottom.
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    Push(f);
    f.tfinger.fingerId = 78;
    Push(f);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_ESCAPE;
    Push(k);
    backend.PumpEvents(scene);
    Input::Dispatch();
    EXPECT_TRUE(Input::GetPointerDown(0));
    // Pointer numbers follow the order of arrival, not the SDL ids: 77 is pointer 0 and 78 is
    // pointer 1.
    EXPECT_TRUE(Input::GetPointerDown(1));
    EXPECT_FLOAT_EQ(Input::pointerPosition(0).x, 640);
    EXPECT_FLOAT_EQ(Input::pointerPosition(0).y, 540);
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
}

TEST_F(SdlBackendTest, FocusLossPausesOnceAndQuitEndsTheRun) {
    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(w);
    Push(w);
    w.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(w);
    EXPECT_TRUE(backend.PumpEvents(scene));
    // Two losses and one gain give two calls: a loss while already paused is not passed on.
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    SDL_Event q{};
    q.type = SDL_QUIT;
    Push(q);
    EXPECT_FALSE(backend.PumpEvents(scene));
}

TEST(SdlBackendNoDisplayTest, SaysSoInOneLineWithoutAWindowSystem) {
    const char* display = std::getenv("DISPLAY");
    // Copied before unsetenv, which may invalidate the pointer that getenv returned.
    const std::string keep = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // With the dummy driver still named, Start would succeed without any display.
    unsetenv("SDL_VIDEODRIVER");
    TestLog::Expect("No display");
    SdlBackend backend;
    EXPECT_FALSE(backend.Start());
    EXPECT_EQ(TestLog::Count("No display"), 1);
    if (!keep.empty()) setenv("DISPLAY", keep.c_str(), 1);
    // Names the dummy driver again for tests that run later in this process.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
}

}  // namespace
