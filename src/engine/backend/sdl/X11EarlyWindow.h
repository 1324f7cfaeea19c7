#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class RenderTexture;

// The game's window opened through Xlib itself, before SDL's video start-up, so that the splash
// is on screen while SDL opens its input method, extensions and atoms (SDL_Init alone takes
// longer on X than a small GTK program needs for its whole start). SDL then takes the window
// over (SDL_CreateWindowFrom) and draws into it as into its own. This connection stays the
// window's owner: the window manager's close and ping messages come to it alone.
class X11EarlyWindow {
  public:
    // Whether SDL opens its window on X here: a display, and no Wayland session unless X is
    // asked for by name.
    static bool Fits();
    // The window, centred on the primary monitor and being mapped; nullptr when the display
    // cannot be opened or its visual is not 24-bit true colour.
    static std::unique_ptr<X11EarlyWindow> Open(const std::string& title, const std::string& className,
                                                int width, int height, int minWidth, int minHeight);
    ~X11EarlyWindow();
    X11EarlyWindow(const X11EarlyWindow&) = delete;
    X11EarlyWindow& operator=(const X11EarlyWindow&) = delete;

    // Shows a picture of the window's size once the window is on screen (waiting a little for
    // the window manager): the box at (x, y) from the top-left, and round it the colour of the
    // box's corner. False when the window is not shown or no longer of the size it opened with.
    bool Show(const RenderTexture& box, int x, int y);
    // The window as SDL's (its video started on X), its input, focus and size events going to
    // SDL's connection as on windows of SDL's own; nullptr when SDL cannot take it.
    SDL_Window* GiveToSdl();
    // The window's top-left corner on the screen.
    void ScreenPosition(int& x, int& y) const;
    // Fullscreen on and off through the window manager. SDL's own way is for windows it made:
    // on one it did not, it moves the window or leaves it at one size.
    void ToggleFullscreen();
    // Answers the window manager's pings; true once it has asked the window to close.
    bool CloseRequested();

  private:
    X11EarlyWindow() = default;
    bool WaitShown(int timeoutMs);
    bool Draw(const RenderTexture& box, int x, int y);
    void HandOver(void* sdlDisplay);

    void* display = nullptr;  // Display*
    unsigned long window = 0;
    unsigned long atoms[12] = {};
    int width = 0, height = 0, openWidth = 0, openHeight = 0;
    bool shown = false;
    bool managed = false;  // a window manager is there
    bool closeAsked = false;
};

}  // namespace engine
