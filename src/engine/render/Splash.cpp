#include "engine/render/Splash.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/fx/RenderTexture.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Raster.h"
#include "engine/text/FontAsset.h"
#include "engine/text/FontFace.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf.h"

namespace engine {

namespace {
float start = 0, length = 0;
bool running = false;
std::string name = "漢字クイズ";
Color nameColor(0.72f, 0.94f, 0.41f, 1);
}  // namespace

void Splash::SetName(std::string n, Color color) {
    name = std::move(n);
    nameColor = color;
}

void Splash::Begin(float seconds) {
    start = -1;  // the clock starts with the first picture shown
    length = std::max(seconds, 0.01f);
    running = true;
}

float Splash::progress() {
    if (!running) return 1;
    if (start < 0) return 0;
    return Clamp01((Time::realtimeSinceStartup() - start) / length);
}

bool Splash::isFinished() {
    if (running && progress() >= 1) running = false;
    return !running;
}

void Splash::Skip() {
    running = false;
}

namespace {
// The splash's quads for a picture of that size: the ground over it whole, then the name.
std::vector<Quad> Quads(float w, float h, float alpha) {
    std::vector<Quad> quads;
    Quad ground;
    ground.edgeS = {w, 0};
    ground.edgeT = {0, h};
    // The game's own navy (the back camera's clear colour), so the fade shows no seam.
    ground.c00 = ground.c10 = ground.c01 = ground.c11 = Color(0.05f, 0.08f, 0.16f, alpha);
    quads.push_back(ground);

    static GlyphCache glyphs;
    // The interface face alone when it has the name's characters, as it does.
    const FontAsset* font = Fonts::Default();
    static std::unique_ptr<FontAsset> alone;
    if (const FontFace* face = Fonts::Face(Fonts::DEFAULT_FONT)) {
        const std::u32string chars = Utf::ToU32(name);
        if (std::all_of(chars.begin(), chars.end(), [face](char32_t c) { return face->HasGlyph(c); })) {
            if (!alone)
                alone = std::make_unique<FontAsset>(Fonts::DEFAULT_FONT, std::vector<const FontFace*>{face});
            font = alone.get();
        }
    }
    if (font) {
        TextSettings s;
        s.font = font;
        s.fontSize = h * 0.13f;
        s.alignment = TextAlignment::Center;
        s.wordWrap = false;
        TextInfo info;
        const Rect box(0, 0, w, h);
        TextLayout::Layout(RichText::Parse(name), s, box, info);
        for (const TextCharacter& tc : info.characters) {
            if (!tc.isVisible || !tc.face) continue;
            const auto& g = glyphs.Get(*tc.face, tc.codepoint, static_cast<int>(tc.pointSize), 0);
            if (g.bitmap.empty()) continue;
            Quad q;
            // The box's y runs up; the picture's rows run down.
            q.origin = {tc.bottomLeft.x, h - tc.bottomLeft.y};
            q.edgeS = {tc.topRight.x - tc.bottomLeft.x, 0};
            q.edgeT = {0, -(tc.topRight.y - tc.bottomLeft.y)};
            q.bitmap = &g.bitmap;
            q.v0 = 1;
            q.v1 = 0;
            q.c00 = q.c10 = q.c01 = q.c11 = Color(nameColor.r, nameColor.g, nameColor.b, alpha);
            quads.push_back(q);
        }
    }
    return quads;
}
}  // namespace

void Splash::Draw(RenderTexture& target) {
    if (isFinished()) return;
    if (start < 0) start = Time::realtimeSinceStartup();
    // Full for the first 60%, then fading out.
    const float p = progress();
    const float alpha = p < 0.6f ? 1 : Clamp01((1 - p) / 0.4f);
    Raster::Draw(Quads(static_cast<float>(target.width()), static_cast<float>(target.height()), alpha),
                 target, 0, target.height());
}

void Splash::DrawNameBox(RenderTexture& box, int width, int height, int& x, int& y) {
    if (start < 0) start = Time::realtimeSinceStartup();
    std::vector<Quad> quads = Quads(static_cast<float>(width), static_cast<float>(height), 1);
    // A margin of ground round the name, in whole pixels so that the name's pixels come out as
    // in the whole picture.
    float x0 = static_cast<float>(width), y0 = static_cast<float>(height), x1 = 0, y1 = 0;
    for (size_t i = 1; i < quads.size(); ++i) {
        const Quad& q = quads[i];
        x0 = std::min(x0, q.origin.x);
        x1 = std::max(x1, q.origin.x + q.edgeS.x);
        y0 = std::min(y0, q.origin.y + q.edgeT.y);
        y1 = std::max(y1, q.origin.y);
    }
    if (x1 <= x0 || y1 <= y0) x0 = y0 = x1 = y1 = 0;
    x = std::clamp(static_cast<int>(std::floor(x0)) - 2, 0, width - 1);
    y = std::clamp(static_cast<int>(std::floor(y0)) - 2, 0, height - 1);
    const int right = std::clamp(static_cast<int>(std::ceil(x1)) + 2, x + 1, width);
    const int bottom = std::clamp(static_cast<int>(std::ceil(y1)) + 2, y + 1, height);
    box.Resize(right - x, bottom - y);
    quads[0].edgeS = {static_cast<float>(box.width()), 0};
    quads[0].edgeT = {0, static_cast<float>(box.height())};
    for (size_t i = 1; i < quads.size(); ++i) {
        quads[i].origin.x -= static_cast<float>(x);
        quads[i].origin.y -= static_cast<float>(y);
    }
    Raster::Draw(quads, box, 0, box.height());
}

}  // namespace engine
