/*
 * Turns a scene into pixels: it walks the objects, collects graphics and particle systems as
 * items, sorts them, and turns them into quads for the rasterizer. Cameras of negative depth draw
 * first, then everything no camera films, then the remaining cameras. DrawItems sets the
 * projection and clip that the Add methods read, and Flush either draws the gathered quads at once
 * or stores them in a plan. A planned frame is hashed tile by tile and only tiles whose hash
 * changed are redrawn. Quads and plan hold pointers into the glyph and texture caches, so the
 * caches are trimmed only at the start of a frame, before any quad is made.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/Camera.h"
#include "engine/fx/ImageEffect.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/RowPool.h"
#include "engine/render/Raster.h"
#include "engine/text/FontFace.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {}  // namespace

// Local x, y of a transform to world space: world = o + ex * x + ey * y (+ ez * z).
struct SceneRenderer::Affine {
    Vector3 o, ex, ey, ez;
    // Probes the transform at the origin and the three unit points, so that later points cost a
    // few additions instead of a walk through the transform. It is a snapshot: moving the
    // transform afterwards does not change it.
    explicit Affine(const Transform& t) {
        o = t.TransformPoint({0, 0, 0});
        ex = t.TransformPoint({1, 0, 0}) - o;
        ey = t.TransformPoint({0, 1, 0}) - o;
        ez = t.TransformPoint({0, 0, 1}) - o;
    }
    Vector3 Apply(float x, float y, float z = 0) const { return o + ex * x + ey * y + ez * z; }
    // The length of the local y axis as seen in the screen plane; depth is left out, so a label
    // tilted away from the viewer counts as smaller.
    float ScaleY() const { return std::sqrt(ey.x * ey.x + ey.y * ey.y); }
    float ScaleX() const { return std::sqrt(ex.x * ex.x + ex.y * ex.y); }
};

namespace {

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Gives sorting layers their drawing order. It runs for each item collected, so an unknown name is
// remembered and logged once instead of on every frame.
int LayerRank(const std::string& name) {
    if (name.empty() || name == "Default") return 0;
    if (name == "Overlay1") return 1;
    if (name == "Overlay2") return 2;
    static std::vector<std::string> warned;
    if (std::find(warned.begin(), warned.end(), name) == warned.end()) {
        warned.push_back(name);
        Log::Warning("Unknown sorting layer \"" + name + "\": drawn on \"Default\"");
    }
    return 0;
}

// The picture of particles without a texture: a white disc with a smooth edge, made on first use.
// Halfway out a is 0.5, which gives 0.25 * 2 * 255, rounded to 128; from the rim outwards it is 0.
// The same value in all four bytes is premultiplied white.
const Bitmap& SoftDot() {
    static const Bitmap dot = [] {
        const int n = 64;
        std::vector<std::uint32_t> px(n * n);
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                const float d = std::sqrt(dx * dx + dy * dy);
                const float a = Clamp01(1 - d);
                const auto v = static_cast<std::uint32_t>(a * a * (3 - 2 * a) * 255 + 0.5f);
                px[y * n + x] = v | (v << 8) | (v << 16) | (v << 24);
            }
        }
        return Bitmap(n, n, std::move(px));
    }();
    return dot;
}

// Multiplies straight colours; `alpha` touches opacity alone. The rasterizer premultiplies later,
// so the colour must not be darkened by it here.
Color Times(Color c, Color tint, float alpha) {
    return Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha);
}

}  // namespace

// Draws the live frame. RenderTo leaves in `changed` the rectangles it rewrote, and a frame with
// none is not counted as drawn.
void SceneRenderer::Render(Scene& scene) {
    RenderTo(scene, frameValue);
    drawn = true;
    if (!changed.empty()) ++framesDrawnValue;
}

// Draws one whole frame into `target`. The order matters: trimming comes before any quad, the
// choice between tiles and direct drawing before the first clear, and the overlay after all else.
void SceneRenderer::RenderTo(Scene& scene, RenderTexture& target) {
    screen = Canvas::screenSize();
    const int w = std::max(1, static_cast<int>(std::lround(screen.x)));
    const int h = std::max(1, static_cast<int>(std::lround(screen.y)));
    if (target.width() != w || target.height() != h) target.Resize(w, h);
    glyphCache.Trim();
    textureCache.Trim();

    // Every camera's films count, enabled or not: a disabled camera hides what it films.
    std::vector<Camera*> cameras;
    for (int i = 0; i < scene.rootCount(); ++i)
        for (Camera* c : scene.GetRoot(i)->GetComponentsInChildren<Camera>(false))
            cameras.push_back(c);
    // What cameras film is left out of the scene's own pass further down, so it is not drawn a
    // second time there.
    std::vector<GameObject*> filmed;
    for (Camera* c : cameras)
        for (GameObject* o : c->Filmed(scene))
            filmed.push_back(o);
    // A stable sort: cameras of equal depth keep their order in the scene.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // A first camera that paints the whole picture leaves nothing of the black to see.
    const Camera* first = nullptr;
    // The cameras are sorted, so the first active one found is also the first to draw.
    for (const Camera* c : cameras)
        if (c->depth < 0 && c->isActiveAndEnabled()) {
            first = c;
            break;
        }
    // ClearTarget and Flush both act on this flag, so it is settled before either is called.
    planning = MayDrawInTiles(cameras, target);
    plan.clear();
    if (!(first && first->clear && first->backgroundColor.a >= 1)) ClearTarget(target, Color::Black());

    auto drawCamera = [&](Camera& camera) {
        if (!camera.isActiveAndEnabled()) return;
        std::vector<Item> items;
        const std::vector<GameObject*>& films = camera.Filmed(scene);
        // Collect looks at an object's own active flag only. Filmed objects are entered without
        // their parents being walked, so the parents' state is checked here.
        for (GameObject* o : films)
            if (o->activeInHierarchy()) Collect(*o, {}, items);
        if (camera.clear && camera.backgroundColor.a < 1) {
            // A see-through background: the camera draws and runs its effects on a layer of
            // its own, which then goes over the picture.
            RenderTexture::Placement place{0, 0, w, h};
            // The layer is as large as the screen unless the camera clips to its films. Then it
            // covers just their bounds, and a camera whose films are out of view draws nothing and
            // runs no effects.
            int lw = w, lh = h;
            if (camera.clipToFilms && !FilmedBounds(films, w, h, place, lw, lh)) return;
            if (layer.width() != lw || layer.height() != lh) layer.Resize(lw, lh);
            layer.SetPlacement(place);
            const Color bg = camera.backgroundColor;
            // The background is multiplied by its alpha by hand, the form in which Composite later
            // reads the layer.
            layer.Clear(Color(bg.r * bg.a, bg.g * bg.a, bg.b * bg.a, bg.a));
            // Quads are made in screen pixels; Flush subtracts this offset to place them on the
            // smaller layer. It is reset right after, or the next target's quads would be shifted
            // too. MayDrawInTiles refuses such cameras, so the quads are drawn here and not
            // planned.
            drawOffset = Vector2(static_cast<float>(place.x), static_cast<float>(place.y));
            DrawItems(items, &camera, layer);
            drawOffset = Vector2();
            // The effects see the layer alone, before it is laid over the picture.
            RunEffects(camera, layer);
            Composite(layer, target);
            return;
        }
        if (camera.clear) ClearTarget(target, camera.backgroundColor);
        DrawItems(items, &camera, target);
        RunEffects(camera, target);
    };
    size_t next = 0;
    for (; next < cameras.size() && cameras[next]->depth < 0; ++next)
        drawCamera(*cameras[next]);
    std::vector<Item> items;
    // Everything no camera films, drawn without a projection between the cameras below depth 0 and
    // the others.
    for (int i = 0; i < scene.rootCount(); ++i)
        Collect(*scene.GetRoot(i), filmed, items);
    DrawItems(items, nullptr, target);
    for (; next < cameras.size(); ++next)
        drawCamera(*cameras[next]);
    if (planning) {
        DrawChangedTiles(target);
    } else {
        // Drawn directly, the whole picture counts as changed.
        changed.assign(1, PixelRect{0, 0, w, h});
        wholeNext = true;  // the tiles' record does not tell this frame's pixels
    }
    planning = false;
    // A frame that made nothing new has the time for one picture a coming screen will show.
    if (glyphCache.pixelsMadeThisFrame() == 0 && textureCache.decodedThisFrame() == 0)
        textureCache.DecodeAhead();
    // Drawn straight onto the target, outside the plan. This is why MayDrawInTiles gives up tiles
    // while the overlay shows: its pixels would stay behind in tiles that did not change.
    if (overlay) overlay(target);
}

// Gathers an object and its children depth first, parents before children, which is the drawing
// order among items of equal layer and order. `clip` points to a rectangle in a caller's stack
// frame, so items store a copy.
void SceneRenderer::Collect(GameObject& object, const std::vector<GameObject*>& skip, std::vector<Item>& out,
                            const Rect* clip) {
    if (!object.activeSelf()) return;
    // Skipping an object skips its whole subtree.
    if (std::find(skip.begin(), skip.end(), &object) != skip.end()) return;
    Rect own;
    for (const RectMask* m : object.GetComponents<RectMask>()) {
        if (!m->enabled() || !object.rectTransform()) continue;
        // Several masks narrow each other, whether on one object or on its ancestors. The result
        // applies to the object's own graphics as well as to its children.
        own = clip ? RectMask::Intersect(*clip, m->ScreenRect()) : m->ScreenRect();
        clip = &own;
    }
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        Item item;
        item.object = &object;
        item.graphic = g;
        // A nested canvas takes its parent's order unless it overrides it.
        Canvas* sorting = g->canvas();
        for (GameObject* o = sorting ? sorting->gameObject()->parent() : nullptr;
             o && !sorting->overrideSorting; o = o->parent())
            if (Canvas* up = o->GetComponent<Canvas>()) sorting = up;
        // The walk above ends at the nearest canvas that overrides sorting or, when none does, at
        // the topmost one. A graphic without a canvas keeps the item's default layer and order.
        if (sorting) {
            item.order = sorting->sortingOrder;
            item.layer = LayerRank(sorting->sortingLayerName);
        }
        if (clip) item.clipped = true, item.clip = *clip;
        out.push_back(item);
    }
    // Particle systems bring their own layer and order and take nothing from a canvas above them.
    for (ParticleSystem* ps : object.GetComponents<ParticleSystem>()) {
        if (!ps->enabled()) continue;
        Item item;
        item.object = &object;
        item.particles = ps;
        item.layer = LayerRank(ps->sortingLayerName);
        item.order = ps->sortingOrder;
        if (clip) item.clipped = true, item.clip = *clip;
        out.push_back(item);
    }
    for (int i = 0; i < object.childCount(); ++i)
        Collect(*object.GetChild(i), skip, out, clip);
}

// Sorts the items, turns them into quads and flushes them to the target. The sort is stable, so
// ties keep the order in which Collect found them.
void SceneRenderer::DrawItems(std::vector<Item>& items, const Camera* camera, RenderTexture& target) {
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    for (Item& item : items) {
        if (item.particles) {
            // A clip is a rectangle in screen pixels, so it is used only where no camera projects
            // the content.
            clipping = item.clipped && !camera ? &item.clip : nullptr;
            AddParticles(*item.particles, camera);
            continue;
        }
        const float alpha = CanvasGroup::GroupAlpha(item.object);
        if (alpha <= 0) continue;
        // Graphics under a canvas are in screen pixels; others are world content.
        projecting = item.graphic->canvas() ? nullptr : camera;
        clipping = item.clipped && !projecting ? &item.clip : nullptr;
        // The first matching type decides; a graphic that is none of the three adds no quads.
        if (auto* image = dynamic_cast<Image*>(item.graphic))
            AddImage(*image, alpha);
        else if (auto* label = dynamic_cast<Label*>(item.graphic))
            AddLabel(*label, alpha);
        else if (auto* text = dynamic_cast<Text*>(item.graphic))
            AddText(*text, alpha);
    }
    // `clipping` points into `items`, which belongs to the caller, so it must not outlive this
    // call.
    projecting = nullptr;
    clipping = nullptr;
    Flush(target);
}

// Empties the list of gathered quads, either onto the target or into the plan. The quads go out in
// the order they were pushed, later ones on top.
void SceneRenderer::Flush(RenderTexture& target) {
    if (quads.empty()) return;
    if (drawOffset.x != 0 || drawOffset.y != 0)
        for (Quad& q : quads) {
            // Only positions move with the offset; the edges are directions and stay as they are.
            q.origin = q.origin - drawOffset;
            q.clipX0 -= drawOffset.x, q.clipX1 -= drawOffset.x;
            q.clipY0 -= drawOffset.y, q.clipY1 -= drawOffset.y;
        }
    // The smaller levels are made on first use: here, before the drawing threads read them.
    for (const Quad& q : quads)
        if (q.bitmap && !q.bitmap->empty())
            q.bitmap->Prepare(std::clamp(q.level, 0, q.bitmap->levelCount() - 1));
    if (planning) {
        const int w = target.width(), h = target.height();
        for (const Quad& q : quads) {
            Planned p;
            p.quad = q;
            // The pixels the rasterizer may touch: rows and columns around the corners.
            float minX = q.origin.x, maxX = minX, minY = q.origin.y, maxY = minY;
            for (const Vector2 v : {q.origin + q.edgeS, q.origin + q.edgeT, q.origin + q.edgeS + q.edgeT}) {
                minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
                minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
            }
            // A corner that is not finite gives no usable bounds, so the quad is listed for the
            // whole target instead of being converted to int.
            if (!(std::isfinite(minX) && std::isfinite(maxX) && std::isfinite(minY) && std::isfinite(maxY))) {
                p.x0 = p.y0 = 0, p.x1 = w, p.y1 = h;
            } else {
                // Held to just outside the target first, because a float far beyond the range of
                // int must not be converted.
                minX = std::clamp(minX, -1.0f, w + 1.0f), maxX = std::clamp(maxX, -1.0f, w + 1.0f);
                minY = std::clamp(minY, -1.0f, h + 1.0f), maxY = std::clamp(maxY, -1.0f, h + 1.0f);
                // One pixel of slack on every side, since a tile missing from the list would not
                // be redrawn. Corners from 10.4 to 19.2 give the columns 9 up to, but not
                // including, 21.
                p.x0 = std::max(0, static_cast<int>(std::floor(minX)) - 1);
                p.x1 = std::min(w, static_cast<int>(std::ceil(maxX)) + 1);
                p.y0 = std::max(0, static_cast<int>(std::floor(minY)) - 1);
                p.y1 = std::min(h, static_cast<int>(std::ceil(maxY)) + 1);
            }
            // Quads wholly off the target are dropped, so that their movement out there does not
            // change a tile's hash.
            if (p.x0 < p.x1 && p.y0 < p.y1) plan.push_back(p);
        }
        quads.clear();
        return;
    }
    // Each band of rows draws the full list in order, so the stacking is the same in every band.
    // The list is cleared right after, so Run must not return before the bands are done.
    RowPool::Shared().Run(target.height(),
                          [&](int begin, int end) { Raster::Draw(quads, target, begin, end); });
    quads.clear();
}

// While planning, a clear is recorded at its place among the quads instead of touching pixels that
// may turn out unchanged.
void SceneRenderer::ClearTarget(RenderTexture& target, Color c) {
    if (!planning) {
        target.Clear(c);
        return;
    }
    Planned p;
    p.isClear = true;
    p.clearPixel = RenderTexture::Pack(c);
    p.x1 = target.width();
    p.y1 = target.height();
    plan.push_back(p);
}

// Tells whether this frame can be put together from tiles. The hashes describe the live frame, so
// any other target is drawn whole.
bool SceneRenderer::MayDrawInTiles(const std::vector<Camera*>& cameras, const RenderTexture& target) const {
    if (&target != &frameValue) return false;
    // Without a function to ask, the overlay is taken as showing.
    if (overlay && (!overlayShows || overlayShows())) return false;
    for (const Camera* c : cameras) {
        if (!c->isActiveAndEnabled()) continue;
        // Such a camera draws on a layer of its own, and an enabled effect below works on the
        // finished picture; neither can be written down as a list of quads.
        if (c->clear && c->backgroundColor.a < 1) return false;
        for (const ImageEffect* effect : c->gameObject()->GetComponents<ImageEffect>())
            if (effect->enabled()) return false;
    }
    return true;
}

namespace {

// Folds bytes into a running hash. The result depends on their order, so two quads that swap
// places in the stack also change it.
std::uint64_t Mix(std::uint64_t h, const void* data, size_t n) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i)
        h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

// Hashes a value by its raw bytes, so it must not be used on types with padding. Floats that are
// equal but stored differently, such as 0 and -0, give different hashes, which costs no more than
// a redraw.
template <typename T>
std::uint64_t Mix(std::uint64_t h, const T& v) {
    return Mix(h, &v, sizeof v);
}

// Every field that tells a quad's pixels (padding left out).
std::uint64_t HashOf(const Quad& q) {
    std::uint64_t h = 1469598103934665603ull;
    for (const float f :
         {q.origin.x, q.origin.y, q.edgeS.x,     q.edgeS.y,      q.edgeT.x, q.edgeT.y, q.u0,    q.v0,
          q.u1,       q.v1,       q.c00.r,       q.c00.g,        q.c00.b,   q.c00.a,   q.c10.r, q.c10.g,
          q.c10.b,    q.c10.a,    q.c01.r,       q.c01.g,        q.c01.b,   q.c01.a,   q.c11.r, q.c11.g,
          q.c11.b,    q.c11.a,    q.radialStart, q.radialAmount, q.mu0,     q.mv0,     q.mdu,   q.mdv,
          q.clipX0,   q.clipY0,   q.clipX1,      q.clipY1})
        h = Mix(h, f);
    // Pictures count by address, not by content. That holds only while an address keeps meaning
    // the same picture, which is why DrawChangedTiles redraws everything after a cache has let
    // pictures go.
    h = Mix(h, q.bitmap);
    h = Mix(h, q.mask);
    h = Mix(h, q.level);
    for (const bool b : {q.gradient, q.radial, q.radialClockwise, q.triangle, q.clip})
        h = Mix(h, b);
    return h;
}

}  // namespace

// Finishes a planned frame: it hashes what touches each tile, compares with the last planned
// frame, and replays the plan in the tiles that differ. The unchanged tiles rely on the target
// still holding the pixels of the frame before.
void SceneRenderer::DrawChangedTiles(RenderTexture& target) {
    const int w = target.width(), h = target.height();
    // Rounded up, so a partial tile at the right or bottom edge counts: with tiles of 64 pixels, a
    // width of 130 would take 3.
    const int tx = (w + TILE - 1) / TILE, ty = (h + TILE - 1) / TILE;
    const size_t tiles = static_cast<size_t>(tx) * ty;
    // A picture let go since the last frame may have left its address to a new one.
    const bool all = wholeNext || w != tiledWidth || h != tiledHeight || tileHashes.size() != tiles ||
                     glyphCache.freedCount() != glyphsFreedSeen ||
                     textureCache.freedCount() != picturesFreedSeen;
    std::vector<std::uint64_t> hashes(tiles, 0x9E3779B97F4A7C15ull);
    tileItems.resize(tiles);
    // Cleared and not freed, so the lists keep their memory from frame to frame.
    for (auto& list : tileItems)
        list.clear();
    for (size_t i = 0; i < plan.size(); ++i) {
        const Planned& p = plan[i];
        const std::uint64_t item = p.isClear ? Mix(std::uint64_t{7}, p.clearPixel) : HashOf(p.quad);
        // The bounds are half-open, hence the - 1: a quad ending exactly on a tile border does not
        // reach into the next tile.
        for (int y = p.y0 / TILE; y <= (p.y1 - 1) / TILE; ++y)
            for (int x = p.x0 / TILE; x <= (p.x1 - 1) / TILE; ++x) {
                const size_t t = static_cast<size_t>(y) * tx + x;
                // Entries are mixed in drawing order. A tile that nothing touches keeps the
                // starting value and so compares equal from frame to frame.
                hashes[t] = Mix(hashes[t], item);
                tileItems[t].push_back(static_cast<std::uint32_t>(i));
            }
    }
    // Filled in ascending order, which the joining of neighbours into runs below relies on.
    std::vector<int> dirty;
    for (size_t t = 0; t < tiles; ++t)
        if (all || hashes[t] != tileHashes[t]) dirty.push_back(static_cast<int>(t));
    tileHashes = std::move(hashes);
    tiledWidth = w, tiledHeight = h;
    wholeNext = false;
    glyphsFreedSeen = glyphCache.freedCount();
    picturesFreedSeen = textureCache.freedCount();

    changed.clear();
    for (size_t k = 0; k < dirty.size();) {  // runs of changed tiles along each row of tiles
        const int first = dirty[k];
        size_t end = k + 1;
        // A run also ends at the start of a new row of tiles. With 4 tiles a row, the changed
        // tiles 2, 3, 4, 5 become two runs, 2 to 3 and 4 to 5.
        while (end < dirty.size() && dirty[end] == dirty[end - 1] + 1 && dirty[end] % tx != 0)
            ++end;
        const int x0 = first % tx * TILE, y0 = first / tx * TILE;
        // Tiles at the right and bottom edge are cut to the target.
        const int x1 = std::min(w, (dirty[end - 1] % tx + 1) * TILE), y1 = std::min(h, y0 + TILE);
        changed.push_back(PixelRect{x0, y0, x1 - x0, y1 - y0});
        k = end;
    }
    auto drawTile = [&](int t) {
        const int x0 = t % tx * TILE, y0 = t / tx * TILE;
        const int x1 = std::min(w, x0 + TILE), y1 = std::min(h, y0 + TILE);
        // Replays the tile's entries in plan order. The plan begins with a full clear, either the
        // black or the first camera's opaque background, so nothing of the old tile shows through.
        for (const std::uint32_t i : tileItems[static_cast<size_t>(t)]) {
            const Planned& p = plan[i];
            if (p.isClear) {
                for (int y = y0; y < y1; ++y)
                    std::fill(target.Row(y) + x0, target.Row(y) + x1, p.clearPixel);
            } else {
                Raster::Draw(p.quad, target, y0, y1, x0, x1);
            }
        }
    };
    // Threads pay only for much of a large picture: waking them costs more processor time than
    // the menu's drifting marks take to draw on this one.
    if (dirty.size() * TILE * TILE > THREADED_PIXELS)
        RowPool::Shared().Run(static_cast<int>(dirty.size()), [&](int begin, int end) {
            // Tiles do not overlap, so threads working on different ones write different pixels.
            for (int k = begin; k < end; ++k)
                drawTile(dirty[static_cast<size_t>(k)]);
        });
    else
        for (const int t : dirty)
            drawTile(t);
    plan.clear();
}

// A quad over the local rectangle [x0, x1] x [y0, y1] of an affine map, in target pixels;
// through the camera's projection for world content.
Quad SceneRenderer::LocalQuad(const Affine& a, float x0, float y0, float x1, float y1) {
    // Maps one local point to the target: projected when a camera is set, then turned from y up to
    // y down.
    auto flip = [&](Vector3 p) {
        Vector2 at(p.x, p.y);
        float k = 1;
        if (projecting) projecting->WorldToScreen(p, screen, at, k);
        return Vector2(at.x, screen.y - at.y);
    };
    const Vector2 bl = flip(a.Apply(x0, y0)), br = flip(a.Apply(x1, y0)), tl = flip(a.Apply(x0, y1));
    Quad q;
    // The origin is the bottom-left corner, s runs right and t runs up. On a screen 720 high, an
    // unscaled rectangle from (10, 20) to (110, 70) gives origin (10, 700), edgeS (100, 0) and
    // edgeT (0, -50).
    q.origin = bl;
    q.edgeS = br - bl;
    q.edgeT = tl - bl;
    // In perspective the fourth corner may leave the parallelogram: Push then draws two halves.
    if (projecting) farCorner = flip(a.Apply(x1, y1));
    // This flag and farCorner are meant for the next Push, so a quad has to be pushed before
    // LocalQuad is called again.
    splitNext = projecting != nullptr;
    return q;
}

// Copies the current clip into the quad, which therefore does not depend on `clipping` later.
void SceneRenderer::ApplyClip(Quad& q) const {
    if (!clipping) return;
    q.clip = true;
    // Top and bottom change places in the flip: on a screen 720 high, a clip from y 100 to 300
    // becomes rows 420 to 620.
    q.clipX0 = clipping->xMin();
    q.clipX1 = clipping->xMax();
    q.clipY0 = screen.y - clipping->yMax();  // the target runs top-down
    q.clipY1 = screen.y - clipping->yMin();
}

void SceneRenderer::Push(Quad q) {
    ApplyClip(q);
    // Used once and reset, so a quad not made by LocalQuad does not inherit the split.
    const bool split = splitNext;
    splitNext = false;
    const Vector2 opposite = q.origin + q.edgeS + q.edgeT;
    // When the projected fourth corner is within half a pixel of where the parallelogram puts it,
    // one quad is enough.
    if (!split || Length(farCorner - opposite) < 0.5f) {
        quads.push_back(q);
        return;
    }
    // The half at the origin, s + t < 1. Together the halves put all four corners where the
    // projection has them, which one parallelogram could not.
    Quad lower = q;
    lower.triangle = true;
    quads.push_back(lower);
    // The other half from the far corner: s runs towards the top-left corner, t towards the
    // bottom-right one, so every parameter runs the other way.
    Quad upper = q;
    upper.triangle = true;
    upper.origin = farCorner;
    upper.edgeS = q.origin + q.edgeT - farCorner;
    upper.edgeT = q.origin + q.edgeS - farCorner;
    // In this half s and t are 1 - s and 1 - t of the whole, so the ends of the picture, the
    // corner colours and the mask's direction are exchanged to match along the shared diagonal.
    std::swap(upper.u0, upper.u1);
    std::swap(upper.v0, upper.v1);
    upper.c00 = q.c11;
    upper.c10 = q.c01;
    upper.c01 = q.c10;
    upper.c11 = q.c00;
    upper.mu0 = q.mu0 + q.mdu;
    upper.mdu = -q.mdu;
    upper.mv0 = q.mv0 + q.mdv;
    upper.mdv = -q.mdv;
    // Reversing both parameters is half a turn around the centre, so the start angle turns with
    // it.
    upper.radialStart = q.radialStart + PI;
    quads.push_back(upper);
}

// Tells whether a local rectangle surely shows nothing, so that its glyph need not be made. Under
// a projection it answers false, which merely gives up the saving.
bool SceneRenderer::OffScreen(const Affine& a, float x0, float y0, float x1, float y1) const {
    if (projecting) return false;
    // Canvas content: local to screen pixels (y down) as LocalQuad maps it.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // All four corners are taken, since a turned rectangle can reach furthest with any of them.
    for (const auto& [x, y] : {std::pair{x0, y0}, std::pair{x1, y0}, std::pair{x0, y1}, std::pair{x1, y1}}) {
        const Vector3 p = a.Apply(x, y);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, screen.y - p.y), maxY = std::max(maxY, screen.y - p.y);
    }
    if (clipping) {
        // The clip in y-down pixels, as ApplyClip takes it.
        const float cy0 = screen.y - clipping->yMax(), cy1 = screen.y - clipping->y;
        if (maxX <= clipping->x || minX >= clipping->xMax() || maxY <= cy0 || minY >= cy1) return true;
    }
    return maxX <= 0 || minX >= screen.x || maxY <= 0 || minY >= screen.y;
}

// Screen pixels for one local unit, used to choose glyph sizes. Under a camera it is measured at
// the transform's origin alone, so one scale serves a whole label; 0 means the origin cannot be
// projected, and callers then draw nothing.
float SceneRenderer::PixelsPerUnit(const Affine& a) const {
    float k = 1;
    Vector2 at;
    if (projecting && !projecting->WorldToScreen(a.o, screen, at, k)) return 0;
    return a.ScaleY() * k;
}

// Turns an image into one quad, or one for each cell when it is sliced. Colour is settled first,
// because an image without opacity needs no picture loaded.
void SceneRenderer::AddImage(Image& image, float alpha) {
    RectTransform* rt = image.rect();
    if (!rt) return;
    // An image's material: the shader "UI/Grayscale" draws the picture (or the plain colour) by
    // its luminance; its "_Color", when set, multiplies the colour as the image's own does.
    const Material* m = image.material().get();
    const bool gray = m && m->shader == "UI/Grayscale";
    Color color = Times(image.color(), image.tint(), alpha);
    if (m && m->HasProperty("_Color")) color = Times(color, m->GetColor("_Color"), 1);
    // Without a sprite there is no picture to turn grey, so the colour itself is: pure red becomes
    // 0.299 in all three channels. With a sprite the cache is asked for a grey picture instead,
    // and the colour still tints it.
    if (gray && !image.hasSprite()) {
        const float y = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
        color = Color(y, y, y, color.a);
    }
    if (color.a <= 0) return;
    const Bitmap* bitmap = nullptr;
    if (image.hasSprite()) {
        const Sprite& sprite = image.sprite();
        bitmap =
            sprite.texture ? textureCache.Get(sprite.texture, gray) : textureCache.Get(sprite.path, gray);
        if (!bitmap || bitmap->empty()) return;  // logged by the cache
    }
    const Rect r = image.DrawRect();
    const Affine a(*image.transform());
    if (image.type == Image::Type::Sliced && bitmap) {
        for (const Image::Slice& cell : image.Slices()) {
            Quad q = LocalQuad(a, cell.rect.x, cell.rect.y, cell.rect.xMax(), cell.rect.yMax());
            q.bitmap = bitmap;
            q.u0 = cell.u0;
            q.u1 = cell.u1;
            q.v0 = 1 - cell.s0;  // bitmaps run top-down
            q.v1 = 1 - cell.s1;
            q.c00 = q.c10 = q.c01 = q.c11 = color;
            // Texels that fall on one pixel along each side; the denser side picks the level. 256
            // texels over 64 pixels give 4, which is level 2. A side without length counts as 1.
            const float across = Length(q.edgeS), up = Length(q.edgeT);
            const float ratio = std::max(across > 0 ? bitmap->width() * (cell.u1 - cell.u0) / across : 1.0f,
                                         up > 0 ? bitmap->height() * (cell.s1 - cell.s0) / up : 1.0f);
            q.level = Raster::LevelFor(*bitmap, ratio);
            Push(q);
        }
        return;
    }
    float x0 = r.x, y0 = r.y, x1 = r.xMax(), y1 = r.yMax();
    float u0 = 0, u1 = 1, s0 = 0, s1 = 1;  // u across, s up (as fractions of the picture)
    Quad q;
    // A straight fill cuts the rectangle and the picture by the same share, so the picture is
    // uncovered and not squeezed. Filled to 0.25 from origin 1, an image 200 wide shows its last
    // quarter, from x + 150 to x + 200.
    if (image.type == Image::Type::Filled) {
        const float fill = image.fillAmount();
        if (fill <= 0) return;
        if (image.fillMethod == Image::FillMethod::Horizontal) {
            if (image.fillOrigin == 1)
                u0 = 1 - fill;
            else
                u1 = fill;
            x0 = r.x + r.width * u0;
            x1 = r.x + r.width * u1;
        } else if (image.fillMethod == Image::FillMethod::Vertical) {
            if (image.fillOrigin == 1)
                s0 = 1 - fill;
            else
                s1 = fill;
            y0 = r.y + r.height * s0;
            y1 = r.y + r.height * s1;
        }
        q = LocalQuad(a, x0, y0, x1, y1);
        // A full circle is left as an ordinary quad, which saves the angle test on every pixel.
        if (image.fillMethod == Image::FillMethod::Radial360 && fill < 1) {
            // Where the fill starts, as directions in s and t: bottom, right, top, left for the
            // origins 0 to 3. Other values are held to this range.
            static const Vector2 dirs[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            const Vector2 d = dirs[std::clamp(image.fillOrigin, 0, 3)];
            q.radial = true;
            q.radialClockwise = image.fillClockwise;
            // The same formula that InRadial applies to a point, so both measure angles alike. A
            // negative start does no harm, as InRadial wraps the difference.
            q.radialStart = std::atan2(image.fillClockwise ? -d.x : d.x, -d.y);
            q.radialAmount = fill;
        }
    } else {
        q = LocalQuad(a, x0, y0, x1, y1);
    }
    q.bitmap = bitmap;
    q.u0 = u0;
    q.u1 = u1;
    q.v0 = 1 - s0;  // bitmaps run top-down
    q.v1 = 1 - s1;
    q.c00 = q.c10 = q.c01 = q.c11 = color;
    if (bitmap) {
        const float across = Length(q.edgeS), up = Length(q.edgeT);
        const float ratio = std::max(across > 0 ? bitmap->width() * (u1 - u0) / across : 1.0f,
                                     up > 0 ? bitmap->height() * (s1 - s0) / up : 1.0f);
        q.level = Raster::LevelFor(*bitmap, ratio);
    }
    Push(q);
}

// Draws a label's characters in up to two passes, outlines and then faces, each glyph as a quad
// over its laid-out box. Size and visibility are worked out first, so the glyph cache is asked
// only for glyphs that may be seen.
void SceneRenderer::AddLabel(Label& label, float alpha) {
    const TextInfo& info = label.textInfo();
    if (info.characters.empty()) return;
    const Affine a(*label.transform());
    const float scale = PixelsPerUnit(a);
    if (scale <= 0) return;
    // The tint and the group's alpha are already in this colour; the outline takes its share of
    // both through face.a.
    const Color face = Times(label.faceColor(), label.tint(), alpha);
    const float outlineWidth = label.outlineWidth();
    const Color outlineColor = label.outlineColor();
    // A material's face and outline textures lay over the glyphs, each character's box
    // spanning the texture once (times its scale), scrolled by the "_…UVSpeedX/Y" parameters
    // per second of game time.
    struct Overlay {
        const Bitmap* bitmap = nullptr;
        float u0 = 0, v0 = 0, du = 1, dv = 1;
    };
    auto overlayOf = [&](const char* texture, const char* speedX, const char* speedY) {
        Overlay o;
        const std::shared_ptr<Material>& m = label.material();
        // A label without a material or without this texture gets an overlay with no bitmap, and
        // its quads then carry no mask.
        if (!m) return o;
        const auto tex = m->GetTexture(texture);
        if (!tex) return o;
        o.bitmap = textureCache.Get(tex);
        if (o.bitmap && o.bitmap->empty()) o.bitmap = nullptr;
        const Vector2 scale = m->GetTextureScale(texture), offset = m->GetTextureOffset(texture);
        const float time = Time::time();
        // The offset grows with time without limit; the rasterizer wraps it into the repeating
        // texture.
        o.u0 = offset.x + m->GetFloat(speedX) * time;
        o.du = scale.x;
        // Bitmaps run top-down; t runs up.
        o.v0 = 1 - (offset.y + m->GetFloat(speedY) * time);
        // Together with v0 this reads the texture upwards: with scale 1 and no offset, v runs from
        // 1 at the bottom of the box to 0 at its top.
        o.dv = -scale.y;
        return o;
    };
    const Overlay faceOverlay = overlayOf("_FaceTex", "_FaceUVSpeedX", "_FaceUVSpeedY");
    const Overlay outlineOverlay = overlayOf("_OutlineTex", "_OutlineUVSpeedX", "_OutlineUVSpeedY");
    auto glyphQuad = [&](const TextCharacter& tc, const GlyphCache::Glyph& g, bool outline, Color tintColor) {
        const float bw = static_cast<float>(g.bitmap.width()), bh = static_cast<float>(g.bitmap.height());
        float x0 = tc.bottomLeft.x, y0 = tc.bottomLeft.y, x1 = tc.topRight.x, y1 = tc.topRight.y;
        // Local units for one pixel of the picture. Ink 20 pixels wide over a box of 10 units
        // gives 0.5, so 3 pixels of space left of the ink widen the quad by 1.5 units.
        const float sx = g.inkWidth > 0 ? (x1 - x0) / g.inkWidth : 0,
                    sy = g.inkHeight > 0 ? (y1 - y0) / g.inkHeight : 0;
        Quad q;
        if (outline) {
            // The outline bitmap is the whole glyph grown by the outline, so the quad grows too.
            x0 -= g.inkLeft * sx;
            x1 += (bw - g.inkLeft - g.inkWidth) * sx;
            // Rows below the ink extend the bottom and rows above it the top, since the picture
            // runs top-down while local y runs up.
            y0 -= (bh - g.inkTop - g.inkHeight) * sy;
            y1 += g.inkTop * sy;
            q = LocalQuad(a, x0, y0, x1, y1);
            q.v0 = 1;  // bitmaps run top-down
            q.v1 = 0;
            q.bitmap = &g.bitmap;
            // An outline has one colour for the whole glyph, so it fades with the mean of the four
            // corner alphas.
            const float va =
                (tc.vertexColors[0].a + tc.vertexColors[1].a + tc.vertexColors[2].a + tc.vertexColors[3].a) *
                0.25f;
            q.c00 = q.c01 = q.c11 = q.c10 =
                Color(outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * va * face.a);
            q.gradient = false;
        } else {
            q = GlyphQuad(a, tc, g, tintColor);
        }
        const Overlay& o = outline ? outlineOverlay : faceOverlay;
        if (o.bitmap) {
            q.mask = o.bitmap;
            q.mu0 = o.u0;
            q.mv0 = o.v0;
            q.mdu = o.du;
            q.mdv = o.dv;
        }
        Push(q);
    };
    // Outlines of the whole label first, so that no outline covers a neighbour's face.
    for (int pass = outlineWidth > 0 ? 0 : 1; pass < 2; ++pass) {
        for (const TextCharacter& tc : info.characters) {
            if (!tc.isVisible || !tc.face || tc.codepoint == 0) continue;
            const int px = static_cast<int>(std::lround(tc.pointSize * scale));
            if (px <= 0) continue;
            // A character wholly off the screen needs no picture: text that flies in from
            // outside makes its glyphs as it comes into view, not all on its first frame.
            const float margin = tc.pointSize * (pass == 0 ? outlineWidth * 0.5f + 0.1f : 0.1f) + 4 / scale;
            // The margin leaves room for the outline, a tenth of the size and four screen pixels.
            // At size 40, scale 1 and outline width 0.2 it is 40 * 0.2 + 4 = 12 units in the
            // outline pass.
            if (OffScreen(a, tc.bottomLeft.x - margin, tc.bottomLeft.y - margin, tc.topRight.x + margin,
                          tc.topRight.y + margin))
                continue;
            // The quads keep a pointer to this picture. The cache holds each glyph in its own
            // allocation, so adding more glyphs does not move it, and it stays until the next
            // Trim.
            const GlyphCache::Glyph& g =
                glyphCache.GetScaled(*tc.face, tc.codepoint, px, pass == 0 ? outlineWidth : 0);
            if (g.bitmap.empty()) continue;
            glyphQuad(tc, g, pass == 0, pass == 0 ? Color::White() : face);
        }
    }
}

// Lays the ink part of a glyph's picture over the character's box. The picture must not be empty,
// because its size is divided by; the callers skip such glyphs.
Quad SceneRenderer::GlyphQuad(const Affine& a, const TextCharacter& tc, const GlyphCache::Glyph& g,
                              Color tint) {
    Quad q = LocalQuad(a, tc.bottomLeft.x, tc.bottomLeft.y, tc.topRight.x, tc.topRight.y);
    // The corners enclose the ink, and glyph bitmaps run top-down.
    const float bw = static_cast<float>(g.bitmap.width()), bh = static_cast<float>(g.bitmap.height());
    // Cuts the picture to its ink: in a picture 32 wide with ink from 4 and 24 wide, u runs from
    // 0.125 to 0.875.
    q.u0 = g.inkLeft / bw;
    q.u1 = (g.inkLeft + g.inkWidth) / bw;
    q.v0 = (g.inkTop + g.inkHeight) / bh;
    q.v1 = g.inkTop / bh;
    q.bitmap = &g.bitmap;
    // Vertex colours run bottom-left, top-left, top-right, bottom-right.
    q.c00 = tc.vertexColors[0] * tint;
    q.c01 = tc.vertexColors[1] * tint;
    q.c11 = tc.vertexColors[2] * tint;
    q.c10 = tc.vertexColors[3] * tint;
    // Equal corners are passed as a flat colour, which lets the rasterizer take its faster path.
    q.gradient = !(q.c00 == q.c10 && q.c00 == q.c01 && q.c00 == q.c11);
    return q;
}

// Like AddLabel, but with a single pass and no outline or textures; the colour comes from the
// characters' corners, multiplied by the tint and the group's alpha.
void SceneRenderer::AddText(Text& text, float alpha) {
    const TextInfo& info = text.textInfo();
    const Affine a(*text.transform());
    const float scale = PixelsPerUnit(a);
    if (scale <= 0) return;
    const Color tint = Times(Color::White(), text.tint(), alpha);
    for (const TextCharacter& tc : info.characters) {
        if (!tc.isVisible || !tc.face || tc.codepoint == 0) continue;
        const int px = static_cast<int>(std::lround(tc.pointSize * scale));
        if (px <= 0) continue;
        const float margin = tc.pointSize * 0.1f + 4 / scale;
        if (OffScreen(a, tc.bottomLeft.x - margin, tc.bottomLeft.y - margin, tc.topRight.x + margin,
                      tc.topRight.y + margin))
            continue;
        const GlyphCache::Glyph& g = glyphCache.GetScaled(*tc.face, tc.codepoint, px, 0);
        if (g.bitmap.empty()) continue;
        Push(GlyphQuad(a, tc, g, tint));
    }
}

// Makes one square quad for each visible particle, facing the screen. Only the centre is projected
// and the scale found there sizes the whole square, so it stays a parallelogram and needs no
// split.
void SceneRenderer::AddParticles(ParticleSystem& ps, const Camera* camera) {
    if (ps.particleCount() == 0) return;
    const Affine a(*ps.transform());
    const float localScale = a.ScaleX();
    const Bitmap* bitmap = ps.texture.empty() ? &SoftDot() : textureCache.Get(ps.texture);
    if (!bitmap || bitmap->empty()) return;
    for (const ParticleSystem::Particle& p : ps.particles()) {
        const Vector3 world = a.Apply(p.position.x, p.position.y, p.position.z);
        Vector2 at(world.x, world.y);
        float scale = 1;
        if (camera && !camera->WorldToScreen(world, screen, at, scale)) continue;
        // A particle without a lifetime counts as being at its end, which also avoids the division
        // by zero.
        const float t = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1;
        // Size runs from its full value to endSize times it: size 10 with endSize 0.5 is 7.5
        // halfway through, before the scales.
        const float size = p.size * LerpUnclamped(1, ps.endSize, t) * localScale * scale;
        if (size <= 0.05f) continue;
        Color c = p.color;
        // Fades over the last third of the life, starting from full so that there is no jump: the
        // factor is 1 at 2/3, 0.5 at 5/6 and 0 at the end.
        if (ps.fadeOut && t > 2.0f / 3.0f) c.a *= (1 - t) * 3;
        if (c.a <= 0) continue;
        const float rad = p.rotation * DEG2RAD, cs = std::cos(rad) * size, sn = std::sin(rad) * size;
        // Screen y runs down in the target.
        const Vector2 centre(at.x, screen.y - at.y);
        // Right and up of the turned square, with y negated for the target. Without rotation they
        // are (size, 0) and (0, -size), so t runs up and v has to run from 1 to 0.
        const Vector2 es(cs, -sn), et(-sn, -cs);
        Quad q;
        q.origin = centre - es * 0.5f - et * 0.5f;
        q.edgeS = es;
        q.edgeT = et;
        q.bitmap = bitmap;
        q.v0 = 1;
        q.v1 = 0;
        q.c00 = q.c10 = q.c01 = q.c11 = c;
        q.level = Raster::LevelFor(*bitmap, bitmap->width() / size);
        // The quad goes straight into the list without Push, so the clip has to be applied here.
        ApplyClip(q);
        quads.push_back(q);
    }
}

// Lays a camera's layer over the picture at its placement, source-over with premultiplied colour.
// Only the part where both overlap is touched.
void SceneRenderer::Composite(const RenderTexture& top, RenderTexture& target) {
    const int px = top.placeX(), py = top.placeY();
    const int x0 = std::max(0, px), x1 = std::min(target.width(), px + top.width());
    const int y0 = std::max(0, py), y1 = std::min(target.height(), py + top.height());
    if (x0 >= x1 || y0 >= y1) return;
    RowPool::Shared().Run(y1 - y0, [&](int begin, int end) {
        for (int y = y0 + begin; y < y0 + end; ++y) {
            // Shifted by the layer's column, so that the same x indexes both rows.
            const std::uint32_t* in = top.Row(y - py) - px;
            std::uint32_t* out = target.Row(y);
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t p = in[x];
                const unsigned a = p >> 24;
                if (a == 0) continue;
                if (a == 255) {
                    out[x] = p;
                    continue;
                }
                const unsigned k = 255 - a;
                const std::uint32_t d = out[x];
                auto ch = [&](int sh) {
                    return std::min(255u, ((p >> sh) & 0xFF) + (((d >> sh) & 0xFF) * k + 127) / 255) << sh;
                };
                out[x] = ch(0) | ch(8) | ch(16) | ch(24);
            }
        }
    });
}

// Finds the pixels covered by the rectangles of the active filmed objects, cut to the screen, as
// the layer's place and size. Children are not measured, so whatever they draw outside these
// rectangles falls off the layer.
bool SceneRenderer::FilmedBounds(const std::vector<GameObject*>& films, int w, int h,
                                 RenderTexture::Placement& place, int& lw, int& lh) {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (GameObject* o : films) {
        RectTransform* rt = o->activeInHierarchy() ? o->rectTransform() : nullptr;
        if (!rt) continue;
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        for (const Vector3& c : corners) {
            // World content under a canvas is in screen pixels with y up.
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            // y is flipped to run down, so the highest corner gives the smallest row.
            minY = std::min(minY, h - c.y);
            maxY = std::max(maxY, h - c.y);
        }
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int x1 = std::min(w, static_cast<int>(std::ceil(maxX)));
    const int y1 = std::min(h, static_cast<int>(std::ceil(maxY)));
    if (x0 >= x1 || y0 >= y1) return false;
    // The placement holds the layer's corner and the size of the full screen; the layer's own size
    // goes out through lw and lh.
    place = {x0, y0, w, h};
    lw = x1 - x0;
    lh = y1 - y0;
    return true;
}

// Runs a camera's enabled effects in component order, each on the result of the one before. An
// effect writes into `scratch`, and the swap makes that the target; row pointers taken earlier
// must not be used afterwards.
void SceneRenderer::RunEffects(Camera& camera, RenderTexture& target) {
    for (ImageEffect* effect : camera.gameObject()->GetComponents<ImageEffect>()) {
        if (!effect->enabled()) continue;
        scratch.CopyFrom(target);
        effect->OnRenderImage(target, scratch);
        std::swap(target, scratch);
    }
}

// Saves the live renderer's last frame when there is one; otherwise it draws the current scene
// with a renderer of its own. Returns the reason as text when there is nothing to draw.
std::string SceneRenderer::CaptureScreen(const std::filesystem::path& file) {
    if (auto* r = dynamic_cast<SceneRenderer*>(Renderer::Current()); r && r->hasFrame())
        return r->SavePng(file);
    Scene* scene = Scene::Current();
    if (!scene) return "no scene to draw";
    static SceneRenderer offscreen;
    offscreen.glyphs().SetFrameBudget(std::numeric_limits<long>::max());
    offscreen.Render(*scene);
    return offscreen.SavePng(file);
}

}  // namespace engine
