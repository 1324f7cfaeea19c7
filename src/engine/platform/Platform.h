#pragma once

#include <functional>
#include <string>

namespace engine {

// Device facts and services of the platform the game runs on.
class Platform {
  public:
    // The device language as a two-letter code ("ja", "en"); set at start-up from the command
    // line or the environment.
    static const std::string& language() { return language_; }
    static void SetLanguage(std::string code) { language_ = std::move(code); }
    // "ja" when LANGUAGE, LC_ALL, LC_MESSAGES or LANG (the first one set) starts with "ja",
    // else "en".
    static std::string LanguageFromEnvironment();

    static std::string version();
    // The application's name (its command and settings folder) and its window title.
    static const std::string& appName() { return appName_; }
    static const std::string& appTitle() { return appTitle_; }
    static void SetApp(std::string name, std::string title) {
        appName_ = std::move(name);
        appTitle_ = std::move(title);
    }

    // Screen size in pixels; the backend sets it (headless: 1920 x 1080).
    static int screenWidth() { return screenWidth_; }
    static int screenHeight() { return screenHeight_; }
    static void SetScreenSize(int width, int height);

    // No window and no audio device.
    static bool headless() { return headless_; }
    static void SetHeadless(bool headless) { headless_ = headless; }

    // Asks the main loop to end after the current frame.
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ClearQuit() { quitRequested_ = false; }

    // The screen's width divided by its height.
    static float screenAspect() {
        return static_cast<float>(screenWidth_) / static_cast<float>(screenHeight_);
    }

    // What the window system offers; the windowed backend fills these in, tests may too.
    // Unset (headless): nothing reaches a clipboard or a browser, the log still tells.
    struct Services {
        std::function<bool(const std::string& text)> setClipboard;
        std::function<bool(const std::string& url)> openUrl;
        std::function<void(bool on)> keepAwake;
    };
    static void SetServices(Services services);
    static const Services& services();

    // The share sheet of a desktop: the text goes to the clipboard and to the log. True when
    // it is on the clipboard.
    static bool Share(const std::string& text);

    // The settings key that holds the store page's address.
    static constexpr const char* STORE_URL_KEY = "storeUrl";
    // Opens the store page in the browser. The address is the setting STORE_URL_KEY: unset or
    // empty means nothing happens, and only an https address is opened (anything else is
    // logged and refused). True when the page was handed to the browser.
    static bool OpenStorePage();
    // Opens an address in the browser, https only; false (and a log line) otherwise.
    static bool OpenUrl(const std::string& url);

    // Writes the last drawn frame (or, headless, the scene drawn now) as a PNG file. "" when it
    // worked, else the reason. The renderer's own (render/PlatformCapture.cpp).
    static std::string CaptureScreen(const std::string& file);

    // Keeps the screen on (no screen saver) while set; off by default.
    static void SetKeepAwake(bool on);
    static bool keepAwake() { return keepAwake_; }

  private:
    static inline std::string language_ = "ja";
    static inline std::string appName_ = "kanji-quiz";
    static inline std::string appTitle_ = "漢字クイズ";
    static inline int screenWidth_ = 1920;
    static inline int screenHeight_ = 1080;
    static inline bool headless_ = true;
    static inline bool quitRequested_ = false;
    static inline bool keepAwake_ = false;
};

}  // namespace engine
