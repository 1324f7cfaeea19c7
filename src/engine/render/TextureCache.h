#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Bitmap.h"

namespace engine {

class Texture;

// Pictures for the renderer, decoded once: resource paths ("Textures/Face/nb", a PNG, JPEG or
// SVG below assets/Resources) through SDL2_image, and textures made at run time (their
// pixels, again whenever their version changes). A picture that cannot be read is logged once
// and draws as nothing. With gray, the picture's grey copy (luminance, alpha kept), made once.
class TextureCache {
  public:
    // `maxBytes`: the decoded pictures kept between frames (see Trim).
    explicit TextureCache(size_t maxBytes = MAX_BYTES) : maxBytes(maxBytes) {}
    const Bitmap* Get(const std::shared_ptr<Texture>& texture, bool gray = false);
    const Bitmap* Get(std::string_view resourcePath, bool gray = false);
    void Clear();
    // Between frames: forgets the pictures of textures that are gone and, past the bound,
    // the decoded pictures that have not been drawn for longest (a picture drawn in the last
    // frame stays); starts the next frame's count of pictures decoded.
    void Trim();
    // Decoded pictures kept between frames: a play passes many opponents' faces, and each
    // with its smaller levels costs a megabyte or more.
    static constexpr size_t MAX_BYTES = size_t{32} << 20;
    size_t bytes() const;  // of every picture held, its levels made and its grey copy too

    // Queues a picture a screen will draw soon; DecodeAhead decodes the queue one picture at
    // a time, so that screen's first frames find its pictures made instead of decoding all of
    // them at once (a 512 x 512 picture costs about 4 ms). A queued picture asked for first
    // is decoded then, as any other.
    void Prefetch(std::string_view resourcePath);
    // Decodes the first queued picture not made yet; false when none was left.
    bool DecodeAhead();
    size_t queued() const { return ahead.size(); }
    // Picture files decoded since the last Trim.
    int decodedThisFrame() const { return decoded; }
    // Counts the times pictures were let go: a new picture may then take an old one's address.
    long freedCount() const { return freed; }

    // Decodes a picture file (straight alpha in the file, premultiplied in the bitmap).
    static std::shared_ptr<Bitmap> LoadFile(const std::string& file);
    // The grey copy of a picture.
    static std::shared_ptr<Bitmap> MakeGray(const Bitmap& source);

  private:
    struct Made {
        std::weak_ptr<Texture> texture;  // an address can be reused once the texture is gone
        std::uint64_t version = 0;
        std::shared_ptr<Bitmap> bitmap;
        std::shared_ptr<Bitmap> gray;  // made on first use for this version
    };
    struct Decoded {
        std::shared_ptr<Bitmap> bitmap;  // null: unreadable
        std::shared_ptr<Bitmap> gray;    // made on first use
        long lastUsed = 0;
    };
    const Bitmap* Decode(const std::string& resourcePath);

    std::unordered_map<std::string, Decoded> byPath;
    std::unordered_map<const Texture*, Made> made;
    std::deque<std::string> ahead;
    size_t maxBytes;
    int decoded = 0;
    long frame = 0;
    long freed = 0;
};

}  // namespace engine
