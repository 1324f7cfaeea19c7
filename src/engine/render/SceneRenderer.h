#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Renderer.h"
#include "engine/fx/RenderTexture.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Quad.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Camera;
class GameObject;
class Graphic;
class Image;
class Label;
class ParticleSystem;
class Text;
struct TextCharacter;

// Draws a scene in software into a picture of the screen's size (Canvas::screenSize): the
// same code serves the window (which shows `frame()`) and headless pictures.
//
// Order: the picture is cleared to black; then come the enabled cameras and what no camera
// films, as Camera tells. Within one of these, drawables come in tree order (later siblings
// on top), then by sorting layer ("Default", "Overlay1", "Overlay2"; a canvas is on its own,
// "Default" unless set) and order (a root canvas's sortingOrder, a particle system's), a
// stable sort.
// Graphics multiply their colour, tint and the alpha of the canvas groups above them; the
// position, rotation and scale of every object above them apply. Graphics under a canvas are
// in screen pixels; graphics outside every canvas are world content, seen through the camera
// that films them (a picture turned out of the screen's plane is drawn from three of its
// corners, as a parallelogram). Each camera's image effects
// run over the picture after it has drawn; a camera that clips to what it films draws on a
// layer of that size only. A RectMask clips the canvas content at and below its object to its
// box.
class SceneRenderer : public Renderer {
  public:
    SceneRenderer() = default;
    void Render(Scene& scene) override;
    // Decoded one a frame on frames that made no new glyph or picture (TextureCache::DecodeAhead).
    void Prefetch(std::string_view picturePath) override { textureCache.Prefetch(picturePath); }
    // Draws into `target` (resized to the screen) instead of the renderer's own frame.
    void RenderTo(Scene& scene, RenderTexture& target);

    const RenderTexture& frame() const { return frameValue; }
    bool hasFrame() const { return drawn; }
    // Where the last Render changed its frame (pixels, from the top-left); none when the
    // picture stayed as it was. A frame is drawn in tiles: a tile whose quads (and clears) are
    // those of the last frame, in the same order, keeps its pixels, since a pixel depends on
    // nothing else. Image effects, see-through cameras and the overlay draw the whole frame.
    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;
    };
    const std::vector<PixelRect>& changedRects() const { return changed; }
    static constexpr int TILE = 32;  // pixels a side
    // Changed tiles of more pixels than this are drawn on several threads.
    static constexpr size_t THREADED_PIXELS = size_t{1} << 19;
    long framesDrawn() const { return framesDrawnValue; }  // Render calls that changed the picture
    std::string SavePng(const std::filesystem::path& file) const { return frameValue.SavePng(file); }

    TextureCache& textures() { return textureCache; }
    GlyphCache& glyphs() { return glyphCache; }

    // Writes the last frame of the current renderer, or draws the current scene off-screen
    // first when none is set (headless runs). "" when it worked, else the reason.
    static std::string CaptureScreen(const std::filesystem::path& file);
    // Whatever is drawn after the scene and its effects each frame (the start-up splash).
    static inline std::function<void(RenderTexture&)> overlay;
    // Whether the overlay draws anything this frame (unset: it always may).
    static inline std::function<bool()> overlayShows;

  private:
    struct Item {
        int layer = 0, order = 0;
        GameObject* object = nullptr;
        Graphic* graphic = nullptr;
        ParticleSystem* particles = nullptr;
        bool clipped = false;
        Rect clip;  // screen pixels, y up
    };
    void Collect(GameObject& object, const std::vector<GameObject*>& skip, std::vector<Item>& out,
                 const Rect* clip = nullptr);
    void DrawItems(std::vector<Item>& items, const Camera* camera, RenderTexture& target);
    void AddImage(Image& image, float alpha);
    void AddLabel(Label& label, float alpha);
    void AddText(Text& text, float alpha);
    void AddParticles(ParticleSystem& ps, const Camera* camera);
    struct Affine;
    Quad LocalQuad(const Affine& a, float x0, float y0, float x1, float y1);
    // A glyph's face over its character's ink box, in the character's vertex colours times tint.
    Quad GlyphQuad(const Affine& a, const TextCharacter& tc, const GlyphCache::Glyph& g, Color tint);
    float PixelsPerUnit(const Affine& a) const;
    // Whether the local rectangle lies wholly outside the screen (or the clip) as drawn on a
    // canvas; false for world content seen through a camera.
    bool OffScreen(const Affine& a, float x0, float y0, float x1, float y1) const;
    // Adds the quad LocalQuad made last (as two halves when perspective bent it).
    void Push(Quad q);
    void ApplyClip(Quad& q) const;
    void Flush(RenderTexture& target);
    void ClearTarget(RenderTexture& target, Color c);
    // Whether this frame may keep the tiles of the last that did not change.
    bool MayDrawInTiles(const std::vector<Camera*>& cameras, const RenderTexture& target) const;
    // Draws the frame's planned clears and quads into the tiles that changed.
    void DrawChangedTiles(RenderTexture& target);
    void RunEffects(Camera& camera, RenderTexture& target);
    // Lays top over target at top's placement.
    static void Composite(const RenderTexture& top, RenderTexture& target);
    // The screen rectangle (top-left origin) around the rect transforms of the shown objects;
    // false when there is none on the screen.
    static bool FilmedBounds(const std::vector<GameObject*>& films, int w, int h,
                             RenderTexture::Placement& place, int& lw, int& lh);

    RenderTexture frameValue, scratch, layer;
    bool drawn = false;
    long framesDrawnValue = 0;
    // A frame drawn in tiles: its clears and quads in order, each with the pixels it may touch.
    struct Planned {
        Quad quad;
        bool isClear = false;
        std::uint32_t clearPixel = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, x1 and y1 past the end
    };
    bool planning = false;
    std::vector<Planned> plan;
    std::vector<std::uint64_t> tileHashes;              // the last frame's, a tile's quads in order
    int tiledWidth = 0, tiledHeight = 0;                // the frame's size when tileHashes were taken
    std::vector<std::vector<std::uint32_t>> tileItems;  // per tile, its plan entries in order
    long glyphsFreedSeen = -1, picturesFreedSeen = -1;
    bool wholeNext = true;  // the last frame's pixels cannot be kept
    std::vector<PixelRect> changed;
    TextureCache textureCache;
    GlyphCache glyphCache;
    std::vector<Quad> quads;
    Vector2 screen;
    const Camera* projecting = nullptr;  // the camera of the world content being added
    Vector2 farCorner;                   // LocalQuad's fourth corner, in perspective
    Vector2 drawOffset;                  // the target's top-left pixel on the screen
    bool splitNext = false;
    const Rect* clipping = nullptr;  // the clip of the item being added, if any
};

}  // namespace engine
