#pragma once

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

  private:
    static inline std::string language_ = "ja";
    static inline int screenWidth_ = 1920;
    static inline int screenHeight_ = 1080;
    static inline bool headless_ = true;
    static inline bool quitRequested_ = false;
};

}  // namespace engine
