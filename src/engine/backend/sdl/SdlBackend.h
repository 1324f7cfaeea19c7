#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Backend.h"
#include "engine/render/SceneRenderer.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace engine {

class X11EarlyWindow;

// The game in a window: resizable, HiDPI-aware, the picture letterboxed to the canvas aspect
// (16:9), fullscreen on F11 and Alt+Enter; mouse, touch (each finger a pointer, the first one
// pointer 0) and keys (by SDL's key names: "Escape" is the back key) go to engine::Input, text
// typing, the input method's composition and its committed text too; losing focus or being
// minimised pauses the game (Scene::ApplicationPause), closing the window ends it. Draws with SceneRenderer
// at the letterbox's size in pixels, at most 1920 x 1080 (larger windows scale the picture up), and plays
// sound through SDL_mixer (silent, with one log line, when there is no audio device).
//
// Start-up shows the window with the splash before anything else is opened or loaded: on X the
// window is opened through Xlib and shows the splash before SDL's video starts, then SDL takes it
// over (X11EarlyWindow); the splash is drawn meanwhile on a second thread. The
// picture goes to the window's own surface: the game draws every pixel itself, so no GPU
// driver is loaded (its start costs more than a whole frame of copying). Presents are paced to
// the display's refresh rate (60 a second when it is unknown), the letterbox bars are black; a frame that
// changed nothing is not sent again, one that did only where it changed.
class SdlBackend final : public Backend {
  public:
    static constexpr int REFERENCE_WIDTH = 1920, REFERENCE_HEIGHT = 1080;
    static constexpr int FIRST_WIDTH = 1280, FIRST_HEIGHT = 720, MIN_WIDTH = 320, MIN_HEIGHT = 180;

    SdlBackend();
    ~SdlBackend() override;
    bool Start() override;
    bool PumpEvents(Scene& scene) override;
    void EndFrame(Scene& scene) override;
    void Stop() override;
    void ShowStartError(const std::string& title, const std::string& text) override;

    // The letterbox of the canvas aspect inside a drawable of that size (x, y from the top-left).
    static Rect Letterbox(int drawableWidth, int drawableHeight);
    // The picture's size for a letterbox: the letterbox, scaled down to fit the reference size.
    static void PictureSize(const Rect& letterbox, int& width, int& height);
    // A box in screen pixels (origin lower-left) in window points from the top-left: where the
    // input method puts its candidate window for the focused field.
    Rect TextInputRect(const Rect& screenRect) const;

  private:
    // The window's surface, fetched again after a resize; nullptr when there is none.
    SDL_Surface* WindowSurface();
    void DrawableSize(int& width, int& height) const;
    // `parts`: where the picture changed since the last (none: all of it).
    void Present(const RenderTexture& frame, const std::vector<SceneRenderer::PixelRect>& parts);
    void Layout();
    void Handle(const SDL_Event& e, Scene& scene, bool& running);
    Vector2 ToScreen(float windowX, float windowY) const;
    void SetTextInputRect();
    void SetPaused(Scene& scene, bool paused);
    void ToggleFullscreen();

    SDL_Window* window = nullptr;
    std::unique_ptr<X11EarlyWindow> early;  // the window's owner when it was opened before SDL
    SDL_Surface* surface = nullptr;         // the window's, owned by SDL
    SDL_Surface* scaled = nullptr;          // the picture in the window's format, for scaling up
    bool surfaceStale = true;
    Rect letterbox;  // in drawable pixels
    int pictureWidth = REFERENCE_WIDTH, pictureHeight = REFERENCE_HEIGHT;
    SceneRenderer renderer;
    std::map<long long, int> fingers;  // SDL finger id -> pointer id
    bool paused = false;
    bool textInputOn = false;
    Rect textInputBox;  // the focused field's box, in screen pixels
    bool started = false;
    bool fullRepaint = true;  // the letterbox bars need drawing
    // Waits for the next tick of the refresh clock.
    void WaitForRefresh();
    // The intervals between pictures (median, p99) as one log line, when the window closes.
    void LogPacing();

    double frameSeconds = 1.0 / 60;
    std::chrono::steady_clock::time_point nextFrame, lastShown;
    static constexpr size_t MAX_INTERVALS = 60 * 60 * 60;  // an hour at 60 a second
    std::vector<float> intervals;                          // ms
};

}  // namespace engine
