#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

class RenderTexture;

// The start-up splash: a short screen of our own over the game's first frames in the window
// (the application's name on a dark ground, fading out). Headless runs have none: it is finished from
// the start. Its time is real time from the first picture it is drawn on.
class Splash {
  public:
    static constexpr float DEFAULT_SECONDS = 1.6f;

    static void Begin(float seconds = DEFAULT_SECONDS);
    // The name shown and its colour; until set, "漢字クイズ" in lime.
    static void SetName(std::string name, Color color);
    static bool isFinished();
    // 0 at the start, 1 when finished.
    static float progress();
    // Ends it at once (a tap or a key during the splash).
    static void Skip();
    // Draws the splash over a picture while it runs.
    static void Draw(RenderTexture& target);
    // Its first picture for a screen of that size, only the box round the name: the rest is
    // the ground, the colour of the box's corner. (x, y) is where the box lies, from the top-left.
    static void DrawNameBox(RenderTexture& box, int width, int height, int& x, int& y);
};

}  // namespace engine
