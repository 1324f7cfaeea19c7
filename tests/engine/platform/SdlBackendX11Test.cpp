#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Splash.h"

// After the engine's headers: X's macros (None, Bool, Status) clash with their names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

// SDL asks the session bus for an input method at start; without a bus the D-Bus library keeps
// a buffer of its failed attempt.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

using namespace engine;

namespace {

// The window backend on a real X server (Xvfb, skipped where it is not installed): the window
// is opened before SDL starts and shows the splash, then SDL takes it over; what the window
// system sends must reach the game as from a window of SDL's own.
class SdlBackendOnXTest : public testing::Test {
  protected:
    void SetUp() override {
        if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
        for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY"})
            if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Xvfb picks a free display itself and writes its number to the pipe.
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const std::string fd = std::to_string(fds[1]);
        const char* args[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                              "1920x1080x24", "-nolisten",  "tcp",      nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        ASSERT_EQ(posix_spawnp(&server, "Xvfb", &actions, nullptr, const_cast<char**>(args), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        setenv("DISPLAY", (":" + number).c_str(), 1);
        x = XOpenDisplay(nullptr);
        ASSERT_NE(x, nullptr);
        Input::Reset();
        scene.MakeCurrent();
    }
    void TearDown() override {
        backend.Stop();
        Input::Reset();
        Platform::SetScreenSize(1920, 1080);
        Platform::SetHeadless(true);
        if (x) XCloseDisplay(x);
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
        unsetenv("DISPLAY");
        for (const auto& [name, value] : saved)
            setenv(name.c_str(), value.c_str(), 1);
    }
    Atom A(const char* name) { return XInternAtom(x, name, False); }
    // The game's top-level window, by its process id.
    Window GameWindow() {
        Window root = 0, parent = 0, *children = nullptr, found = 0;
        unsigned int n = 0;
        XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &n);
        for (unsigned int i = 0; i < n; ++i) {
            Atom type = 0;
            int format = 0;
            unsigned long count = 0, left = 0;
            unsigned char* value = nullptr;
            if (XGetWindowProperty(x, children[i], A("_NET_WM_PID"), 0, 1, False, XA_CARDINAL, &type, &format,
                                   &count, &left, &value) == Success &&
                value) {
                if (count == 1 && *reinterpret_cast<long*>(value) == getpid()) found = children[i];
                XFree(value);
            }
        }
        if (children) XFree(children);
        return found;
    }
    void Send(Window w, long mask, XEvent e) {
        XSendEvent(x, w, False, mask, &e);
        XSync(x, False);
    }
    // The pointer moves there first, as on a real screen: SDL keeps the pointer's place from
    // its moves.
    void Click(Window w, int type, int px, int py) {
        XEvent m{};
        m.xmotion.type = MotionNotify;
        m.xmotion.window = w;
        m.xmotion.root = DefaultRootWindow(x);
        m.xmotion.x = px;
        m.xmotion.y = py;
        m.xmotion.same_screen = True;
        Send(w, PointerMotionMask, m);
        XEvent e{};
        e.xbutton.type = type;
        e.xbutton.window = w;
        e.xbutton.root = DefaultRootWindow(x);
        e.xbutton.x = px;
        e.xbutton.y = py;
        e.xbutton.button = Button1;
        e.xbutton.same_screen = True;
        Send(w, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, e);
    }
    XEvent Protocol(Window w, const char* what) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = A("WM_PROTOCOLS");
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(A(what));
        e.xclient.data.l[1] = 4242;
        e.xclient.data.l[2] = static_cast<long>(w);
        return e;
    }
    // Pumps the backend until the condition holds, for at most two seconds.
    template <class F>
    bool PumpUntil(F done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < end) {
            backend.PumpEvents(scene);
            Input::Dispatch();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    std::vector<std::pair<std::string, std::string>> saved;
    pid_t server = 0;
    Display* x = nullptr;
    Scene scene;
    SdlBackend backend;
};

TEST_F(SdlBackendOnXTest, TheSplashIsUpAtOnceAndTheWindowsEventsReachTheGame) {
    ASSERT_TRUE(backend.Start());
    const Window w = GameWindow();
    ASSERT_NE(w, 0u);
    // The splash is in the window before any frame of the game: its middle is not black.
    XImage* middle = XGetImage(x, w, 640, 360, 1, 1, AllPlanes, ZPixmap);
    ASSERT_NE(middle, nullptr);
    EXPECT_NE(XGetPixel(middle, 0, 0) & 0xFFFFFF, 0u);
    XDestroyImage(middle);
    XTextProperty name{};
    ASSERT_TRUE(XGetTextProperty(x, w, &name, A("_NET_WM_NAME")));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name.value), name.nitems), Platform::appTitle());
    XFree(name.value);

    // A press during the splash only ends it; the next is the primary pointer, origin lower-left.
    Click(w, ButtonPress, 640, 360);
    Click(w, ButtonRelease, 640, 360);
    EXPECT_TRUE(PumpUntil([] { return Splash::isFinished(); }));
    EXPECT_FALSE(Input::GetPointer(0));
    Click(w, ButtonPress, 100, 20);
    EXPECT_TRUE(PumpUntil([] { return Input::GetPointerDown(0); }));
    EXPECT_FLOAT_EQ(Input::pointerPosition(0).x, 100);
    EXPECT_FLOAT_EQ(Input::pointerPosition(0).y, 700);

    // A new size lays the picture out again.
    XResizeWindow(x, w, 800, 450);
    XSync(x, False);
    EXPECT_TRUE(PumpUntil([] { return Platform::screenWidth() == 800 && Platform::screenHeight() == 450; }));

    // What the window manager sends to the window's owner: a ping is answered on the root,
    // closing ends the run.
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    Send(w, NoEventMask, Protocol(w, "_NET_WM_PING"));
    bool answered = false;
    PumpUntil([&] {
        while (XPending(x)) {
            XEvent e;
            XNextEvent(x, &e);
            if (e.type == ClientMessage && e.xclient.data.l[1] == 4242 &&
                e.xclient.window == DefaultRootWindow(x))
                answered = true;
        }
        return answered;
    });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(backend.PumpEvents(scene));
    Send(w, NoEventMask, Protocol(w, "WM_DELETE_WINDOW"));
    bool closed = false;
    PumpUntil([&] { return closed = !backend.PumpEvents(scene); });
    EXPECT_TRUE(closed);
}

}  // namespace
