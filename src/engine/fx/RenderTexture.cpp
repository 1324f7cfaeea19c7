#include "engine/fx/RenderTexture.h"

#include <SDL.h>

#include <algorithm>

#include "engine/fx/RowPool.h"
#include "engine/platform/ImageFiles.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height) {
    Resize(width, height);
}

void RenderTexture::Resize(int width, int height) {
    w = std::max(width, 1);
    h = std::max(height, 1);
    data.assign(static_cast<size_t>(w) * h, 0);
}

void RenderTexture::Clear(Color c) {
    const std::uint32_t p = Pack(c);
    RowPool::Shared().Run(h, [&](int begin, int end) { std::fill(Row(begin), Row(end), p); });
}

Color RenderTexture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return Color::Clear();
    return Unpack(Row(y)[x]);
}

void RenderTexture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    Row(y)[x] = Pack(c);
}

void RenderTexture::CopyFrom(const RenderTexture& other) {
    w = other.w;
    h = other.h;
    data = other.data;
    place = other.place;
}

std::string RenderTexture::SavePng(const std::filesystem::path& file) const {
    if (data.empty()) return "nothing drawn yet";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(data.data()), w, h, 32,
                                                        w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return SDL_GetError();
    const bool saved = ImageFiles::SavePng(s, file.c_str());
    const std::string why = saved ? std::string() : std::string("cannot write ") + file.string() + ": " + SDL_GetError();
    SDL_FreeSurface(s);
    return why;
}

std::uint32_t RenderTexture::Pack(Color c) {
    auto b = [](float v) { return static_cast<std::uint32_t>(Clamp01(v) * 255.0f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

Color RenderTexture::Unpack(std::uint32_t p) {
    return Color::FromBytes(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF, p >> 24);
}

}  // namespace engine
