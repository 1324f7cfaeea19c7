/*
 * Turns picture files and run-time textures into bitmaps and hands out raw pointers to them, which
 * the cache still owns. A path goes through Get, Decode and LoadFile, and a failure is stored as
 * an entry without a bitmap, so asking again neither reads nor logs again. A texture is converted
 * in the other Get, and again once its version moves. Trim drops entries and advances the frame
 * number that Get stamps on pictures from files. A pointer taken before Trim or Clear may dangle
 * afterwards.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Texture.h"
#include "engine/platform/ImageFiles.h"

namespace engine {

std::shared_ptr<Bitmap> TextureCache::LoadFile(const std::string& file) {
    SDL_Surface* loaded = ImageFiles::Load(file.c_str());
    if (!loaded) return nullptr;
    // PNG pictures with alpha come in that order already.
    SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                            ? loaded
                            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The source goes before the null test, so a failed conversion leaks nothing. When no
    // conversion was needed both names are one surface, freed once further down.
    if (rgba != loaded) SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one by one because SDL may pad them: pitch is in bytes and can exceed w
        // * 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch);
        pixels.insert(pixels.end(), row, row + rgba->w);
    }
    SDL_UnlockSurface(rgba);
    const int w = rgba->w, h = rgba->h;
    SDL_FreeSurface(rgba);
    return std::make_shared<Bitmap>(Bitmap::FromStraight(w, h, std::move(pixels)));
}

std::shared_ptr<Bitmap> TextureCache::MakeGray(const Bitmap& source) {
    if (source.empty()) return nullptr;
    const Bitmap::Level& l = source.level(0);
    std::vector<std::uint32_t> pixels(l.pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        std::uint8_t c[4];
        // Copied as bytes, so c is red, green, blue, alpha whatever the machine's byte order, and
        // alpha in c[3] passes through. The added 500 rounds to nearest: 200, 100, 50 gives 124700
        // / 1000 = 124.
        std::memcpy(c, &l.pixels[i], 4);
        // Premultiplied channels stay premultiplied: the weights sum to one.
        const auto y = static_cast<std::uint8_t>((299 * c[0] + 587 * c[1] + 114 * c[2] + 500) / 1000);
        c[0] = c[1] = c[2] = y;
        std::memcpy(&pixels[i], c, 4);
    }
    return std::make_shared<Bitmap>(l.width, l.height, std::move(pixels));
}

const Bitmap* TextureCache::Get(std::string_view resourcePath, bool gray) {
    auto it = byPath.find(std::string(resourcePath));
    if (it == byPath.end()) {
        Decode(std::string(resourcePath));
        // Decode adds an entry even when it fails, so this second lookup always finds one.
        it = byPath.find(std::string(resourcePath));
    }
    Decoded& d = it->second;
    d.lastUsed = frame;
    if (!gray) return d.bitmap.get();
    if (!d.gray && d.bitmap) d.gray = MakeGray(*d.bitmap);
    return d.gray.get();
}

const Bitmap* TextureCache::Decode(const std::string& resourcePath) {
    std::shared_ptr<Bitmap> bitmap;
    const auto file = Resources::Find(resourcePath, {".png", ".jpg", ".svg"});
    if (!file)
        Log::Error("Picture not found: " + resourcePath);
    else if (!(bitmap = LoadFile(file->string())))
        Log::Error("Picture cannot be read: " + file->string() + " (" + SDL_GetError() + ")");
    // Failed attempts count too, as they also cost time in the frame.
    ++decoded;
    Decoded& d = byPath[resourcePath];
    d.bitmap = std::move(bitmap);
    d.gray = nullptr;
    d.lastUsed = frame;  // a picture decoded ahead counts as drawn now
    return d.bitmap.get();
}

void TextureCache::Prefetch(std::string_view resourcePath) {
    // A path known to be unreadable has an entry as well, so it is not queued again.
    if (resourcePath.empty() || byPath.count(std::string(resourcePath))) return;
    if (std::find(ahead.begin(), ahead.end(), resourcePath) == ahead.end()) ahead.emplace_back(resourcePath);
}

bool TextureCache::DecodeAhead() {
    while (!ahead.empty()) {
        const std::string path = std::move(ahead.front());
        ahead.pop_front();
        // Get may have decoded this path since it was queued. Such paths are skipped without
        // ending the call, so a call decodes one picture at most.
        if (byPath.count(path)) continue;
        Decode(path);
        return true;
    }
    return false;
}

const Bitmap* TextureCache::Get(const std::shared_ptr<Texture>& shared, bool gray) {
    if (!shared) return nullptr;
    const Texture& texture = *shared;
    // A texture without pixels of its own falls back to its file, cached by path.
    if (texture.pixels().empty()) return texture.path().empty() ? nullptr : Get(texture.path(), gray);
    Made& m = made[&texture];
    // The version alone is not enough: a new texture at a dead one's address could carry the same
    // number, and the weak pointer tells them apart.
    if (!m.bitmap || m.version != texture.version() || m.texture.lock() != shared) {
        m.texture = shared;
        // Texture rows run bottom-up; bitmaps top-down.
        const int w = texture.width(), h = texture.height();
        std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h);
        const std::uint8_t* src = texture.pixels().data();
        for (int y = 0; y < h; ++y)
            std::memcpy(pixels.data() + static_cast<size_t>(h - 1 - y) * w,
                        src + static_cast<size_t>(y) * w * 4, static_cast<size_t>(w) * 4);
        // Replacing a bitmap frees its address for reuse, so it counts; a first conversion does
        // not.
        if (m.bitmap) ++freed;
        m.bitmap = std::make_shared<Bitmap>(Bitmap::FromStraight(w, h, std::move(pixels)));
        m.gray = nullptr;
        m.version = texture.version();
    }
    if (gray && !m.gray) m.gray = MakeGray(*m.bitmap);
    return gray ? m.gray.get() : m.bitmap.get();
}

void TextureCache::Trim() {
    decoded = 0;
    // Entries of dead textures go whatever the size held. This runs before bytes() so that they do
    // not push file pictures out.
    for (auto it = made.begin(); it != made.end();)
        it = it->second.texture.expired() ? (++freed, made.erase(it)) : std::next(it);
    size_t held = bytes();
    if (held > maxBytes) {
        // An unreadable picture stays known (it would log again); a picture drawn last frame stays.
        std::vector<decltype(byPath)::iterator> idle;
        // The iterators stay good while others are erased, since erasing from an unordered_map
        // invalidates only the erased one.
        for (auto it = byPath.begin(); it != byPath.end(); ++it)
            if (it->second.bitmap && it->second.lastUsed < frame) idle.push_back(it);
        // Oldest first; equal ages go by path, so the choice does not hang on hash order.
        std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) {
            return a->second.lastUsed != b->second.lastUsed ? a->second.lastUsed < b->second.lastUsed
                                                            : a->first < b->first;
        });
        for (const auto& it : idle) {
            // Stops at three quarters of the bound, not just under it, so that the next few
            // pictures do not set off another round. With the default 32 MiB that is 24 MiB.
            if (held <= maxBytes / 4 * 3) break;
            held -= it->second.bitmap->bytes() + (it->second.gray ? it->second.gray->bytes() : 0);
            byPath.erase(it);
            ++freed;
        }
    }
    // Advanced last: pictures used in the frame just ended still have lastUsed equal to frame
    // above, and so are kept.
    ++frame;
}

size_t TextureCache::bytes() const {
    size_t n = 0;
    for (const auto& [path, d] : byPath)
        n += (d.bitmap ? d.bitmap->bytes() : 0) + (d.gray ? d.gray->bytes() : 0);
    for (const auto& [texture, m] : made)
        n += (m.bitmap ? m.bitmap->bytes() : 0) + (m.gray ? m.gray->bytes() : 0);
    return n;
}

void TextureCache::Clear() {
    byPath.clear();
    made.clear();
    ++freed;
    ahead.clear();
}

}  // namespace engine
