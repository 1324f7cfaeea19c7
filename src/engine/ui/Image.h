#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A picture, or a plain colour when it has no sprite. Filled images show a part of themselves:
// Horizontal grows from the left (origin 0) or right (origin 1) edge; Vertical from the bottom
// (0) or top (1); Radial360 sweeps around the centre from the bottom (0), right (1), top (2) or
// left (3), clockwise or not. fillAmount is 0..1.
class Image : public Graphic {
  public:
    enum class Type { Simple, Filled, Sliced };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const Sprite& sprite() const { return spriteValue; }
    void SetSprite(Sprite s) { spriteValue = std::move(s); }
    bool hasSprite() const { return !spriteValue.path.empty() || spriteValue.texture != nullptr; }

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;  // fit the sprite's aspect inside the box, centred

    // Sliced: the sprite's border (in its pixels) keeps its size in the box, scaled down evenly
    // when the box is narrower or lower than two borders; the edges stretch along their length,
    // the middle both ways.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    Border border;
    // One cell of a sliced picture: a local rectangle and the part of the picture it shows (u
    // across, s up, as fractions of the picture).
    struct Slice {
        Rect rect;
        float u0, u1, s0, s1;
    };
    // The up to nine cells of the box, bottom row first, left to right; empty ones left out. A
    // sprite without a size gives the whole box as one cell.
    std::vector<Slice> Slices() const;

    float fillAmount() const { return fill; }
    void SetFillAmount(float amount) { fill = Clamp01(amount); }

    // The rectangle the picture covers, in local space: the box, or with preserveAspect the
    // largest rectangle of the sprite's aspect centred in it.
    Rect DrawRect() const;
    // Sets the box to the sprite's size.
    void SetNativeSize();

  private:
    Sprite spriteValue;
    float fill = 1;
};

}  // namespace engine
