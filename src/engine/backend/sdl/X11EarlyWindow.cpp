/*
 * Opens a window over its own Xlib connection, paints one picture into it and lets SDL adopt it,
 * while that connection stays open as the window's owner. Open creates and maps the window; Show
 * waits for it to appear, draws, and records whether a window manager runs. GiveToSdl relies on
 * that record to choose how focus reaches SDL, so Show has to come before it. After the hand-over
 * this connection hears only messages sent to the owner, which CloseRequested reads and answers.
 */
#include "engine/backend/sdl/X11EarlyWindow.h"

// The engine's headers before X's, whose macros (None, Bool, Status) clash with their names.
#include "engine/fx/RenderTexture.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/Xrandr.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace engine {

namespace {
// Indexes into the atoms member. The order must match ATOM_NAMES, and ATOM_COUNT (12) must match
// the array's size in the header, so a new atom changes all three places.
enum Atom_ {
    WM_PROTOCOLS,
    WM_DELETE_WINDOW,
    NET_WM_PING,
    NET_WM_NAME,
    UTF8_STRING,
    NET_WM_PID,
    NET_WM_WINDOW_TYPE,
    NET_WM_WINDOW_TYPE_NORMAL,
    NET_WM_BYPASS_COMPOSITOR,
    NET_WM_STATE,
    NET_WM_STATE_FULLSCREEN,
    NET_SUPPORTING_WM_CHECK,
    ATOM_COUNT
};
const char* ATOM_NAMES[] = {"WM_PROTOCOLS",
                            "WM_DELETE_WINDOW",
                            "_NET_WM_PING",
                            "_NET_WM_NAME",
                            "UTF8_STRING",
                            "_NET_WM_PID",
                            "_NET_WM_WINDOW_TYPE",
                            "_NET_WM_WINDOW_TYPE_NORMAL",
                            "_NET_WM_BYPASS_COMPOSITOR",
                            "_NET_WM_STATE",
                            "_NET_WM_STATE_FULLSCREEN",
                            "_NET_SUPPORTING_WM_CHECK"};

Display* Dpy(void* d) {
    return static_cast<Display*>(d);
}

// A variable that is set but empty counts as not set.
bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// The primary monitor's box (the first one's without a primary), the whole screen without RandR.
void MonitorBox(Display* d, int& x, int& y, int& w, int& h) {
    // The whole screen is filled in first, so each early return below leaves a usable box.
    x = y = 0;
    w = DisplayWidth(d, DefaultScreen(d));
    h = DisplayHeight(d, DefaultScreen(d));
    int event = 0, error = 0, major = 0, minor = 0;
    // Monitor lists need RandR 1.5: a server with 1.4 keeps the whole screen.
    if (!XRRQueryExtension(d, &event, &error) || !XRRQueryVersion(d, &major, &minor) ||
        (major == 1 && minor < 5))
        return;
    int n = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(d, DefaultRootWindow(d), True, &n);
    if (!monitors) return;
    // The first monitor is taken, then replaced by a primary one. Of A, B (primary) and C, the
    // loop picks A, then B, and C leaves B in place.
    const XRRMonitorInfo* pick = nullptr;
    for (int i = 0; i < n; ++i)
        if (!pick || monitors[i].primary) pick = &monitors[i];
    if (pick && pick->width > 0 && pick->height > 0) {
        x = pick->x;
        y = pick->y;
        w = pick->width;
        h = pick->height;
    }
    XRRFreeMonitors(monitors);
}

// An R, G, B, A pixel (a little-endian word) as the visual's pixel value.
unsigned long ToPixel(std::uint32_t rgba) {
    // Swaps red and blue and drops alpha: 0xFF332211 (R 0x11, G 0x22, B 0x33) becomes 0x112233,
    // the layout that Open's check of the visual's masks requires.
    return ((rgba & 0xFFu) << 16) | (rgba & 0xFF00u) | ((rgba >> 16) & 0xFFu);
}
}  // namespace

// A named driver settles the matter before the Wayland check, so "x11" is accepted inside a
// Wayland session too.
bool X11EarlyWindow::Fits() {
    if (!Set("DISPLAY")) return false;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return std::string_view(driver) == "x11";
    return !Set("WAYLAND_DISPLAY");
}

std::unique_ptr<X11EarlyWindow> X11EarlyWindow::Open(const std::string& title, const std::string& className,
                                                     int width, int height, int minWidth, int minHeight) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return nullptr;
    const int screen = DefaultScreen(d);
    Visual* visual = DefaultVisual(d, screen);
    // The picture is converted for the usual visual only; others take SDL's own way.
    if (DefaultDepth(d, screen) != 24 || visual->c_class != TrueColor || visual->red_mask != 0xFF0000 ||
        visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF || ImageByteOrder(d) != LSBFirst) {
        // No object owns the connection yet, so it is closed by hand.
        XCloseDisplay(d);
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique. Once display is set, the
    // destructor closes the connection.
    std::unique_ptr<X11EarlyWindow> w(new X11EarlyWindow);
    w->display = d;
    w->width = w->openWidth = width;
    w->height = w->openHeight = height;
    // One call fetches the whole table, and False creates names the server does not know yet. The
    // header holds the atoms as unsigned long, which is what Atom is.
    XInternAtoms(d, const_cast<char**>(ATOM_NAMES), ATOM_COUNT, False, reinterpret_cast<Atom*>(w->atoms));

    int mx = 0, my = 0, mw = 0, mh = 0;
    MonitorBox(d, mx, my, mw, mh);
    // The monitor's own offset counts: 1280 x 720 on a 1920 x 1080 monitor at (1920, 0) opens at
    // (2240, 180).
    const int x = mx + (mw - width) / 2, y = my + (mh - height) / 2;
    XSetWindowAttributes attributes{};
    attributes.background_pixel = BlackPixel(d, screen);
    attributes.border_pixel = 0;
    // Selected at creation, before the window is mapped, so that WaitShown cannot miss the first
    // Expose or an early resize.
    attributes.event_mask = ExposureMask | StructureNotifyMask;
    w->window = XCreateWindow(d, RootWindow(d, screen), x, y, width, height, 0, CopyFromParent, InputOutput,
                              CopyFromParent, CWBackPixel | CWBorderPixel | CWEventMask, &attributes);

    // What SDL puts on its own windows, so that the window manager treats this one the same.
    XSizeHints* size = XAllocSizeHints();
    // USPosition presents the position as the user's choice, so that the window manager keeps the
    // centring instead of placing the window itself.
    size->flags = USPosition | PMinSize;
    size->x = x;
    size->y = y;
    size->min_width = minWidth;
    size->min_height = minHeight;
    XWMHints* hints = XAllocWMHints();
    hints->flags = InputHint;
    hints->input = True;
    XClassHint* klass = XAllocClassHint();
    // XClassHint wants writable, null-terminated strings; this copy has to live until
    // XSetWMProperties has read it.
    std::vector<char> name(className.begin(), className.end());
    name.push_back('\0');
    klass->res_name = klass->res_class = name.data();
    // With the host's name (WM_CLIENT_MACHINE), which makes the process id below count.
    XSetWMProperties(d, w->window, nullptr, nullptr, nullptr, 0, size, hints, klass);
    XFree(size);
    XFree(hints);
    XFree(klass);
    const auto* text = reinterpret_cast<const unsigned char*>(title.data());
    XChangeProperty(d, w->window, w->atoms[NET_WM_NAME], w->atoms[UTF8_STRING], 8, PropModeReplace, text,
                    static_cast<int>(title.size()));
    XChangeProperty(d, w->window, XA_WM_NAME, w->atoms[UTF8_STRING], 8, PropModeReplace, text,
                    static_cast<int>(title.size()));
    // Xlib reads properties of format 32 as an array of long, also where long has 64 bits, so
    // these must not become 32-bit integers.
    const long pid = getpid(), bypass = 1;
    XChangeProperty(d, w->window, w->atoms[NET_WM_PID], XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    XChangeProperty(d, w->window, w->atoms[NET_WM_BYPASS_COMPOSITOR], XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&bypass), 1);
    XChangeProperty(d, w->window, w->atoms[NET_WM_WINDOW_TYPE], XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&w->atoms[NET_WM_WINDOW_TYPE_NORMAL]), 1);
    // With WM_DELETE_WINDOW listed, the close button sends a message instead of having the
    // connection killed. Both messages are handled in CloseRequested, which must be called
    // regularly for pings to be answered.
    Atom protocols[] = {w->atoms[WM_DELETE_WINDOW], w->atoms[NET_WM_PING]};
    XSetWMProtocols(d, w->window, protocols, 2);
    XMapWindow(d, w->window);
    // Sends the requests without waiting for the window to appear; WaitShown does the waiting.
    XFlush(d);
    return w;
}

X11EarlyWindow::~X11EarlyWindow() {
    if (!display) return;
    XDestroyWindow(Dpy(display), window);
    XCloseDisplay(Dpy(display));
}

// Reads events until the window's first Expose, keeping the sizes reported on the way for Draw to
// compare. Once shown is set, later calls return true at once.
bool X11EarlyWindow::WaitShown(int timeoutMs) {
    Display* d = Dpy(display);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!shown) {
        while (!shown && XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == Expose && e.xexpose.window == window) shown = true;
            if (e.type == ConfigureNotify && e.xconfigure.window == window) {
                width = e.xconfigure.width;
                height = e.xconfigure.height;
            }
        }
        if (shown) break;
        // Measured against a fixed deadline, so unrelated events do not prolong the wait. Less
        // than a whole millisecond left truncates to 0 and ends it.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        // XPending above has sent the waiting requests and emptied Xlib's queue, so sleeping on
        // the socket overlooks no event already read. The result of poll is not needed: after an
        // event, a timeout or a signal the loop checks again.
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, static_cast<int>(left.count()));
    }
    return true;
}

namespace {
// Returning lets Xlib carry on after the failed request.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// The window a window manager names as its own, when it is there (EWMH).
Window WindowManagerCheck(Display* d, Window of, Atom check) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* value = nullptr;
    Window w = 0;
    // Asks for one item. A property of another type may still return a value, so it is freed
    // whether or not it is used; the result stays 0 unless exactly one window is named.
    if (XGetWindowProperty(d, of, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &left, &value) ==
            Success &&
        value) {
        if (type == XA_WINDOW && format == 32 && count == 1) w = *reinterpret_cast<Window*>(value);
        XFree(value);
    }
    return w;
}
}  // namespace

bool X11EarlyWindow::Show(const RenderTexture& box, int x, int y) {
    const bool done = Draw(box, x, y);
    // Whether a window manager is there, after the picture and before SDL starts: the error
    // handler is still Xlib's, which ends the program, and the manager's check window may be gone.
    Display* d = Dpy(display);
    // Errors of earlier requests arrive here, while the previous handler is still set, and are not
    // swallowed by the temporary one.
    XSync(d, False);
    auto* before = XSetErrorHandler(IgnoreErrors);
    const Window check = WindowManagerCheck(d, DefaultRootWindow(d), atoms[NET_SUPPORTING_WM_CHECK]);
    // The root's property can outlive the manager that set it, so the window it names must also
    // name itself. A leftover id that is gone or reused fails this second look.
    managed = check && WindowManagerCheck(d, check, atoms[NET_SUPPORTING_WM_CHECK]) == check;
    // Brings in errors still on their way before the handler is put back.
    XSync(d, False);
    XSetErrorHandler(before);
    return done;
}

// WaitShown has to run first in the test below, since it updates width and height. If a tiling
// manager turned 1280 x 720 into 960 x 1000, nothing is drawn and the result is false.
bool X11EarlyWindow::Draw(const RenderTexture& box, int x, int y) {
    // A window manager maps the window when it has framed it; a picture sent before is lost.
    if (!WaitShown(50) || width != openWidth || height != openHeight) return false;
    Display* d = Dpy(display);
    const int w = box.width(), h = box.height();
    // The box's first pixel becomes the window's background, so XClearWindow fills everything
    // round the box without sending pixels for it. The box must not be empty.
    XSetWindowBackground(d, window, ToPixel(box.Pixels()[0]));
    XClearWindow(d, window);
    // Converted into tightly packed rows, which is what the w * 4 bytes per line given to
    // XCreateImage stand for.
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row) {
        const std::uint32_t* from = box.Row(row);
        for (int col = 0; col < w; ++col)
            pixels[static_cast<size_t>(row) * w + col] = static_cast<std::uint32_t>(ToPixel(from[col]));
    }
    XImage* image = XCreateImage(d, DefaultVisual(d, DefaultScreen(d)), 24, ZPixmap, 0,
                                 reinterpret_cast<char*>(pixels.data()), w, h, 32, w * 4);
    if (image) {
        XPutImage(d, window, DefaultGC(d, DefaultScreen(d)), image, 0, 0, x, y, w, h);
        // XDestroyImage would otherwise free memory that belongs to the vector.
        image->data = nullptr;  // the vector's
        XDestroyImage(image);
    }
    XFlush(d);
    return true;
}

SDL_Window* X11EarlyWindow::GiveToSdl() {
    SDL_Window* w = SDL_CreateWindowFrom(reinterpret_cast<void*>(window));
    if (!w) return nullptr;
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo refuses a structure whose version is not filled in.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) {
        // Gives up SDL's wrapper; the X window stays with this object, whose destructor destroys
        // it.
        SDL_DestroyWindow(w);
        return nullptr;
    }
    // Comes before SDL_ShowWindow, whose wait is for an event on SDL's connection: the masks must
    // be selected there by then.
    HandOver(info.info.x11.display);
    // It waits for the window manager to show the window when that has not happened yet.
    SDL_ShowWindow(w);
    return w;
}

// X keeps a separate event mask for each client, so selecting on SDL's connection leaves this
// one's mask as it was until the end of this method.
void X11EarlyWindow::HandOver(void* sdlDisplay) {
    Display* d = Dpy(display);
    Display* sdl = Dpy(sdlDisplay);
    // The masks SDL selects on its own windows; XInput 2.2 brings the touches.
    XSelectInput(sdl, window,
                 FocusChangeMask | EnterWindowMask | LeaveWindowMask | ExposureMask | ButtonPressMask |
                     ButtonReleaseMask | PointerMotionMask | KeyPressMask | KeyReleaseMask |
                     PropertyChangeMask | StructureNotifyMask | KeymapStateMask);
    int opcode = 0, event = 0, error = 0, major = 2, minor = 2;
    if (XQueryExtension(d, "XInputExtension", &opcode, &event, &error) &&
        XIQueryVersion(d, &major, &minor) == Success && (major > 2 || (major == 2 && minor >= 2))) {
        // One bit per event type: 32 bits have room for the highest one set here, XI_TouchEnd
        // (20).
        unsigned char bits[4] = {};
        XISetMask(bits, XI_TouchBegin);
        XISetMask(bits, XI_TouchUpdate);
        XISetMask(bits, XI_TouchEnd);
        XISetMask(bits, XI_Motion);
        XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
        XISelectEvents(sdl, window, &mask, 1);
    }
    // The server has the masks before focus is set or asked for, so a focus change from here on
    // reaches SDL as a real event.
    XSync(sdl, False);
    if (!managed) {
        // No window manager gives it the focus, and SDL starts its text input on focus.
        XSetInputFocus(d, window, RevertToNone, CurrentTime);
        XFlush(d);
    } else {
        // Focus that came before SDL listened.
        Window focused = 0;
        int revert = 0;
        XGetInputFocus(sdl, &focused, &revert);
        if (focused == window) {
            // The window already has the focus and no new event will say so, so one is made up.
            // FocusChangeMask delivers it to the clients that selected focus events, here SDL's
            // connection.
            XEvent in{};
            in.xfocus.type = FocusIn;
            in.xfocus.display = sdl;
            in.xfocus.window = window;
            in.xfocus.mode = NotifyNormal;
            in.xfocus.detail = NotifyNonlinear;
            XSendEvent(sdl, window, False, FocusChangeMask, &in);
        }
    }
    XFlush(sdl);
    // From here this connection hears only what is sent to the owner; SDL paints the window, and
    // its bars stay black when it grows.
    XSelectInput(d, window, NoEventMask);
    // Draw left the splash's corner colour as the background; with None the server no longer fills
    // newly exposed parts with it.
    XSetWindowBackgroundPixmap(d, window, None);
    XFlush(d);
}

void X11EarlyWindow::ScreenPosition(int& x, int& y) const {
    Display* d = Dpy(display);
    Window child = 0;
    x = y = 0;
    // Translates the window's own origin to the root, which also holds when the window manager has
    // put the window inside a frame.
    XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &x, &y, &child);
}

// This only sends a request: the window manager changes the state later, and without one nothing
// happens. It goes to the root window with the two substructure masks, where the manager listens.
void X11EarlyWindow::ToggleFullscreen() {
    Display* d = Dpy(display);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = atoms[NET_WM_STATE];
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;  // toggle
    e.xclient.data.l[1] = static_cast<long>(atoms[NET_WM_STATE_FULLSCREEN]);
    // l[2], the optional second state, stays 0 from the zeroed event.
    e.xclient.data.l[3] = 1;  // asked by an application
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureNotifyMask | SubstructureRedirectMask, &e);
    XFlush(d);
}

// Empties the queue on each call, dropping events other than protocol messages. A close request is
// remembered, so later calls keep returning true.
bool X11EarlyWindow::CloseRequested() {
    Display* d = Dpy(display);
    while (XPending(d)) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type != ClientMessage || e.xclient.message_type != atoms[WM_PROTOCOLS]) continue;
        const auto what = static_cast<unsigned long>(e.xclient.data.l[0]);
        if (what == atoms[WM_DELETE_WINDOW]) closeAsked = true;
        if (what == atoms[NET_WM_PING]) {
            const Window root = DefaultRootWindow(d);
            // A ping is answered by sending the same message back to the root with only its window
            // field changed; the data that identifies the ping stays as it came.
            e.xclient.window = root;
            XSendEvent(d, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &e);
            XFlush(d);
        }
    }
    return closeAsked;
}

}  // namespace engine
