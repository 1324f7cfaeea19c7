#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A picture to draw from: RGBA with colour premultiplied by alpha, the top row first, with a chain of halved
// copies (level 0 the full size) so that a picture drawn much smaller than its size stays
// smooth. The halved copies are made when first asked for: most pictures are never drawn
// small, and their copies would add a third to their memory. Asking for a level not made yet
// changes the bitmap: the drawing thread asks (Prepare) before other threads read it.
class Bitmap {
  public:
    struct Level {
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels;  // R, G, B, A bytes in memory order
    };

    Bitmap() = default;
    // Takes level 0 (premultiplied) and builds the smaller levels.
    Bitmap(int width, int height, std::vector<std::uint32_t> pixels);
    // From straight-alpha pixels (as RenderTexture::Pack).
    static Bitmap FromStraight(int width, int height, std::vector<std::uint32_t> pixels);

    int width() const { return levels.empty() ? 0 : levels[0].width; }
    int height() const { return levels.empty() ? 0 : levels[0].height; }
    int levelCount() const { return count; }  // made or not
    // Makes the levels down to i first when they are not made yet.
    const Level& level(int i) const;
    void Prepare(int i) const { (void)level(i); }
    bool empty() const { return levels.empty(); }
    size_t bytes() const;  // of the levels made

    // A 1 x 1 white picture: untextured quads sample it.
    static const Bitmap& White();

  private:
    mutable std::vector<Level> levels;
    int count = 0;
};

}  // namespace engine
