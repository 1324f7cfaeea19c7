#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/backend/sdl/X11EarlyWindow.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Splash.h"
#include "engine/ui/InputField.h"

namespace engine {

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() {
    Stop();
}

Rect SdlBackend::Letterbox(int dw, int dh) {
    const float aspect = static_cast<float>(REFERENCE_WIDTH) / REFERENCE_HEIGHT;
    float w = static_cast<float>(std::max(dw, 1)), h = static_cast<float>(std::max(dh, 1));
    if (w / h > aspect)
        w = std::round(h * aspect);
    else
        h = std::round(w / aspect);
    return Rect(std::floor((dw - w) / 2), std::floor((dh - h) / 2), w, h);
}

void SdlBackend::PictureSize(const Rect& box, int& width, int& height) {
    const float k = std::min(1.0f, REFERENCE_WIDTH / std::max(box.width, 1.0f));
    width = std::max(1, static_cast<int>(std::lround(box.width * k)));
    height = std::max(1, static_cast<int>(std::lround(box.height * k)));
}

void SdlBackend::ShowStartError(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

bool SdlBackend::Start() {
    // Without a window system SDL's probing only adds noise: say so in one line.
    auto set = [](const char* name) {
        const char* v = SDL_getenv(name);
        return v && *v;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        Log::Error("No display: the game's window cannot open (DISPLAY is not set); run with --headless");
        return false;
    }
    Splash::Begin();
    // On X the window opens before SDL and shows the splash's name, drawn meanwhile on a second
    // thread (the window is not yet there to draw into).
    bool shownEarly = false;
    if (X11EarlyWindow::Fits()) {
        RenderTexture box;
        int x = 0, y = 0;
        std::thread draw([&] { Splash::DrawNameBox(box, FIRST_WIDTH, FIRST_HEIGHT, x, y); });
        early = X11EarlyWindow::Open(Platform::appTitle(), Platform::appName(), FIRST_WIDTH, FIRST_HEIGHT,
                                     MIN_WIDTH, MIN_HEIGHT);
        draw.join();
        shownEarly = early && early->Show(box, x, y);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || SDL_GetNumVideoDisplays() < 1) {
        Log::Error(std::string("No display: the game's window cannot open (") + SDL_GetError() +
                   "); run with --headless");
        early.reset();
        return false;
    }
    // SDL falls back to its invisible drivers when no display is there; those count only when
    // asked for by name (SDL_VIDEODRIVER).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        Log::Error("No display: the game's window cannot open (no window system found); run with --headless");
        early.reset();
        SDL_Quit();
        return false;
    }
    if (driver != "x11") early.reset();
    // The window's surface as the system's own framebuffer: SDL would otherwise put it on a GPU
    // texture, and starting a GL driver (about 140 ms in software) delays the first picture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Otherwise a long composition comes cut into pieces of 31 bytes, and only the last is seen.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (early) {
        window = early->GiveToSdl();
        if (!window) early.reset();
    }
    if (!window)
        window =
            SDL_CreateWindow(Platform::appTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             FIRST_WIDTH, FIRST_HEIGHT, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("No display: the game's window cannot open (") + SDL_GetError() +
                   "); run with --headless");
        SDL_Quit();
        return false;
    }
    // The early window has its least size already; SDL would set it by resizing the window it
    // did not make, which moves it and fixes its size.
    if (!early) SDL_SetWindowMinimumSize(window, MIN_WIDTH, MIN_HEIGHT);
    if (!WindowSurface()) {
        Log::Error(std::string("The window cannot be drawn into: ") + SDL_GetError());
        Stop();
        return false;
    }
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window);
    if (early) {
        // SDL places a window it did not make by its place inside the window manager's frame.
        int x = 0, y = 0;
        early->ScreenPosition(x, y);
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect b;
            if (SDL_GetDisplayBounds(i, &b) == 0 && x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h)
                display = i;
        }
    }
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        frameSeconds = 1.0 / mode.refresh_rate;
    started = true;
    Platform::SetHeadless(false);
    Layout();
    Renderer::SetCurrent(&renderer);
    SceneRenderer::overlay = [](RenderTexture& t) { Splash::Draw(t); };
    SceneRenderer::overlayShows = [] { return !Splash::isFinished(); };
    // The first picture before the sound device and the game load behind it, unless the window
    // shows it already. The splash's ground covers it whole, so it needs no clearing first.
    if (!shownEarly || !early) {
        RenderTexture first;
        first.Resize(pictureWidth, pictureHeight);
        Splash::Draw(first);
        Present(first, {});
    }

    // Silent without a device: Open has said why, once.
    if (auto mixer = MixerAudio::Open())
        AudioDevice::SetCurrent(std::move(mixer));
    else
        AudioDevice::SetCurrent(std::make_unique<SilentAudio>());

    Platform::SetServices({
        [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; },
        [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; },
        [](bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); },
    });
    Platform::SetKeepAwake(Platform::keepAwake());  // SDL keeps the screen on unless told
    InputField::SetPlatformTextInput([this](bool on, Rect screenRect, bool) {
        textInputOn = on;
        textInputBox = screenRect;
        if (!on) {
            SDL_StopTextInput();
            return;
        }
        SetTextInputRect();
        SDL_StartTextInput();
    });
    SDL_StopTextInput();
    Log::Info(std::string("Window: ") + SDL_GetCurrentVideoDriver() + ", picture " +
              std::to_string(pictureWidth) + " x " + std::to_string(pictureHeight));
    return true;
}

void SdlBackend::Stop() {
    if (!started && !window) return;
    LogPacing();
    InputField::SetPlatformTextInput(nullptr);
    Platform::SetServices({});
    if (Renderer::Current() == &renderer) Renderer::SetCurrent(nullptr);
    SceneRenderer::overlay = nullptr;
    SceneRenderer::overlayShows = nullptr;
    AudioDevice::SetCurrent(nullptr);
    renderer.glyphs().Clear();
    if (scaled) SDL_FreeSurface(scaled);
    if (window) SDL_DestroyWindow(window);  // frees its surface too
    early.reset();                          // a window SDL did not make stays until its owner ends it
    scaled = nullptr;
    surface = nullptr;
    surfaceStale = true;
    window = nullptr;
    started = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

namespace {
// The picture (R, G, B, A bytes) into a surface's pixels, the rectangle `part` of it to the
// same place. The window systems' usual 32-bit orders get a plain loop, several times faster
// than SDL's general conversion.
void CopyPicture(const RenderTexture& frame, Uint32 format, void* pixels, int pitch,
                 const SceneRenderer::PixelRect& part) {
    const int fw = frame.width(), w = part.width;
    const bool swapRB = format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888;
    const bool same = format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_XBGR8888;
    auto* out = static_cast<Uint8*>(pixels) + static_cast<size_t>(part.y) * pitch +
                static_cast<size_t>(part.x) * SDL_BYTESPERPIXEL(format);
    const std::uint32_t* in = frame.Pixels() + static_cast<size_t>(part.y) * fw + part.x;
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN || !(swapRB || same)) {
        SDL_ConvertPixels(w, part.height, SDL_PIXELFORMAT_RGBA32, in, fw * 4, format, out, pitch);
        return;
    }
    for (int y = 0; y < part.height; ++y) {
        const std::uint32_t* from = in + static_cast<size_t>(y) * fw;
        auto* to = reinterpret_cast<std::uint32_t*>(out + static_cast<size_t>(y) * pitch);
        if (same) {
            std::memcpy(to, from, static_cast<size_t>(w) * 4);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = from[x];  // A B G R as a little-endian word
            to[x] = 0xFF000000u | (p & 0x0000FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        }
    }
}
}  // namespace

SDL_Surface* SdlBackend::WindowSurface() {
    if (window && (surfaceStale || !surface)) {
        surface = SDL_GetWindowSurface(window);
        surfaceStale = false;
        fullRepaint = true;
    }
    return surface;
}

void SdlBackend::DrawableSize(int& width, int& height) const {
    width = height = 0;
    if (window) SDL_GetWindowSizeInPixels(window, &width, &height);
}

void SdlBackend::Present(const RenderTexture& frame, const std::vector<SceneRenderer::PixelRect>& parts) {
    SDL_Surface* target = WindowSurface();
    if (!target || frame.width() <= 0 || frame.height() <= 0) return;
    SDL_Rect dst{static_cast<int>(letterbox.x), static_cast<int>(letterbox.y),
                 static_cast<int>(letterbox.width), static_cast<int>(letterbox.height)};
    SDL_Rect surfaceRect{0, 0, target->w, target->h};
    if (!SDL_IntersectRect(&dst, &surfaceRect, &dst)) return;
    const bool whole = fullRepaint || parts.empty();
    if (fullRepaint) {
        // Bars where the letterbox leaves any.
        if (dst.w != target->w || dst.h != target->h)
            SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        fullRepaint = false;
    }
    const Uint32 format = target->format->format;
    if (frame.width() == dst.w && frame.height() == dst.h) {
        // The usual case: the picture has the letterbox's size and is copied straight in, the
        // parts that changed only.
        if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
        auto* at = static_cast<Uint8*>(target->pixels) + static_cast<size_t>(dst.y) * target->pitch +
                   static_cast<size_t>(dst.x) * target->format->BytesPerPixel;
        std::vector<SceneRenderer::PixelRect> copied = parts;
        if (whole) copied.assign(1, SceneRenderer::PixelRect{0, 0, frame.width(), frame.height()});
        std::vector<SDL_Rect> updated;
        for (const SceneRenderer::PixelRect& r : copied) {
            CopyPicture(frame, format, at, target->pitch, r);
            updated.push_back(SDL_Rect{dst.x + r.x, dst.y + r.y, r.width, r.height});
        }
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
        if (whole)
            SDL_UpdateWindowSurface(window);
        else
            SDL_UpdateWindowSurfaceRects(window, updated.data(), static_cast<int>(updated.size()));
        return;
    } else {
        // A window beyond the largest picture: the picture is scaled up, smoothly.
        if (!scaled || scaled->w != frame.width() || scaled->h != frame.height() ||
            scaled->format->format != format) {
            if (scaled) SDL_FreeSurface(scaled);
            scaled = SDL_CreateRGBSurfaceWithFormat(0, frame.width(), frame.height(), 32, format);
            if (!scaled) return;
        }
        CopyPicture(frame, format, scaled->pixels, scaled->pitch, {0, 0, frame.width(), frame.height()});
        if (SDL_SoftStretchLinear(scaled, nullptr, target, &dst) != 0)
            SDL_BlitScaled(scaled, nullptr, target, &dst);
    }
    SDL_UpdateWindowSurface(window);
}

void SdlBackend::Layout() {
    int dw = 0, dh = 0;
    DrawableSize(dw, dh);
    fullRepaint = true;
    letterbox = Letterbox(dw, dh);
    PictureSize(letterbox, pictureWidth, pictureHeight);
    Platform::SetScreenSize(pictureWidth, pictureHeight);
    // The candidate window follows the focused field when the window is resized.
    if (textInputOn) SetTextInputRect();
}

Rect SdlBackend::TextInputRect(const Rect& screenRect) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    DrawableSize(dw, dh);
    const float toDrawable = letterbox.width / std::max(pictureWidth, 1);
    const float toWindow = dw > 0 ? float(ww) / dw : 1;
    return Rect(std::round((letterbox.x + screenRect.x * toDrawable) * toWindow),
                std::round((letterbox.y + (pictureHeight - screenRect.yMax()) * toDrawable) * toWindow),
                std::round(screenRect.width * toDrawable * toWindow),
                std::round(screenRect.height * toDrawable * toWindow));
}

void SdlBackend::SetTextInputRect() {
    const Rect box = TextInputRect(textInputBox);
    SDL_Rect r{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
               static_cast<int>(box.height)};
    SDL_SetTextInputRect(&r);
}

Vector2 SdlBackend::ToScreen(float wx, float wy) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    DrawableSize(dw, dh);
    const float dx = wx * dw / std::max(ww, 1), dy = wy * dh / std::max(wh, 1);
    const float k = pictureWidth / std::max(letterbox.width, 1.0f);
    return {(dx - letterbox.x) * k, pictureHeight - (dy - letterbox.y) * k};
}

void SdlBackend::SetPaused(Scene& scene, bool p) {
    if (p == paused) return;
    paused = p;
    AudioDevice::Current().PauseAll(p);
    scene.ApplicationPause(p);
}

void SdlBackend::ToggleFullscreen() {
    if (early) {
        early->ToggleFullscreen();
        return;
    }
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlBackend::PumpEvents(Scene& scene) {
    bool running = true;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        Handle(e, scene, running);
    if (early && early->CloseRequested()) running = false;
    return running;
}

void SdlBackend::Handle(const SDL_Event& e, Scene& scene, bool& running) {
    switch (e.type) {
        case SDL_QUIT:
            running = false;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(scene, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(scene, false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    surfaceStale = true;  // SDL makes a new surface of the new size
                    Layout();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    fullRepaint = true;  // what was covered shows again: it is sent whole
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetPaused(scene, true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetPaused(scene, false);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode key = e.key.keysym.sym;
            const bool down = e.type == SDL_KEYDOWN;
            const bool altEnter =
                (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
            if (key == SDLK_F11 || altEnter) {
                if (down && !e.key.repeat) ToggleFullscreen();
                break;
            }
            // A press during the splash only ends it: it reaches nothing below.
            if (!Splash::isFinished() && down) {
                Splash::Skip();
                break;
            }
            if (e.key.repeat && key != SDLK_BACKSPACE && key != SDLK_LEFT && key != SDLK_RIGHT) break;
            const char* name = SDL_GetKeyName(key);
            if (name && *name) Input::Push(InputEvent::Key(name, down));
            break;
        }
        case SDL_TEXTINPUT:
            Input::Push(InputEvent::Text(e.text.text));
            break;
        case SDL_TEXTEDITING:
            Input::Push(InputEvent::Composition(e.edit.text, e.edit.start, e.edit.length));
            break;
        case SDL_TEXTEDITING_EXT:
            // Long compositions: the text is ours to free.
            Input::Push(InputEvent::Composition(e.editExt.text ? e.editExt.text : "", e.editExt.start,
                                                e.editExt.length));
            SDL_free(e.editExt.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches come as fingers; the mouse copies SDL makes of them are dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (!Splash::isFinished() && e.type == SDL_MOUSEBUTTONDOWN) {
                Splash::Skip();
                break;
            }
            Input::Push(
                InputEvent::Pointer(0, e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                                    ToScreen(float(e.button.x), float(e.button.y))));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
            Input::Push(
                InputEvent::Pointer(0, PointerPhase::Move, ToScreen(float(e.motion.x), float(e.motion.y))));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window, &ww, &wh);
            const Vector2 at = ToScreen(e.tfinger.x * ww, e.tfinger.y * wh);
            const long long id = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                if (!Splash::isFinished()) {
                    Splash::Skip();
                    break;
                }
                int pointer = 0;
                while (std::any_of(fingers.begin(), fingers.end(),
                                   [&](const auto& f) { return f.second == pointer; }))
                    ++pointer;
                fingers[id] = pointer;
                Input::Push(InputEvent::Pointer(pointer, PointerPhase::Down, at));
            } else if (auto it = fingers.find(id); it != fingers.end()) {
                const bool up = e.type == SDL_FINGERUP;
                Input::Push(InputEvent::Pointer(it->second, up ? PointerPhase::Up : PointerPhase::Move, at));
                if (up) fingers.erase(it);
            }
            break;
        }
        default:
            break;
    }
}

void SdlBackend::EndFrame(Scene&) {
    if (!window || !renderer.hasFrame()) return;
    WaitForRefresh();
    // A picture that did not change is not sent again; one that did, only where it changed.
    if (!renderer.changedRects().empty() || fullRepaint) Present(renderer.frame(), renderer.changedRects());
    const auto shown = std::chrono::steady_clock::now();
    if (lastShown.time_since_epoch().count() != 0 && intervals.size() < MAX_INTERVALS)
        intervals.push_back(std::chrono::duration<float, std::milli>(shown - lastShown).count());
    lastShown = shown;
}

void SdlBackend::WaitForRefresh() {
    // One picture per refresh of the display, so a window in the corner does not take a whole
    // core: pictures go out on the ticks of a clock at the refresh rate. Sleeping to a
    // deadline, not for a rounded-down count of milliseconds, keeps the rate from drifting; a
    // frame that overran by more than a refresh starts the clock again rather than rushing.
    using Clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds));
    const Clock::time_point now = Clock::now();
    if (nextFrame.time_since_epoch().count() == 0 || now - nextFrame > period) nextFrame = now;
    if (nextFrame > now) std::this_thread::sleep_until(nextFrame);
    nextFrame += period;
}

void SdlBackend::LogPacing() {
    if (intervals.size() < 2) return;
    std::vector<float> sorted = intervals;
    std::sort(sorted.begin(), sorted.end());
    char line[160];
    std::snprintf(line, sizeof line, "Pacing: %zu frames at %.1f Hz, interval median %.2f ms, p99 %.2f ms",
                  sorted.size(), 1 / frameSeconds, sorted[sorted.size() / 2],
                  sorted[sorted.size() * 99 / 100]);
    Log::Info(line);
    intervals.clear();
}

namespace {
const bool registered = [] {
    Backend::SetWindowedFactory([] { return std::make_unique<SdlBackend>(); });
    return true;
}();
}  // namespace

}  // namespace engine
