#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/FontFace.h"

namespace engine {

// A font as labels name it: a chain of faces, the first one primary. Each character takes the
// first face that has it; a character no face has takes the primary face's missing-glyph box
// (and is reported once, see Fonts). Line metrics come from the primary face.
class FontAsset {
  public:
    struct Glyph {
        const FontFace* face = nullptr;  // none only for an asset without faces
        GlyphMetrics metrics;
        bool missing = false;  // no face of the chain has the character
    };

    FontAsset(std::string name, std::vector<const FontFace*> faces);

    const std::string& name() const { return assetName; }
    const std::vector<const FontFace*>& faces() const { return chain; }
    const FontFace* primary() const { return chain.empty() ? nullptr : chain.front(); }

    // Cached per code point.
    const Glyph& GetGlyph(char32_t codepoint) const;
    bool Covers(char32_t codepoint) const;

    // Primary face line metrics in REF_SIZE units; 0 without faces.
    int ascent() const;
    int descent() const;
    int lineSkip() const;

  private:
    std::string assetName;
    std::vector<const FontFace*> chain;
    mutable std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace engine
