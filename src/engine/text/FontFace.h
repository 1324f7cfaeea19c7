#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Metrics of one glyph in font units of a face opened at FontFace::REF_SIZE pixels per em;
// multiply by (point size / REF_SIZE) for a label. y is up from the baseline.
struct GlyphMetrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;  // the ink box
    int advance = 0;
    bool HasInk() const { return maxX > minX && maxY > minY; }
};

// One font file (or one face of a collection) opened through SDL_ttf at a fixed size, so that
// every label size scales the same integer metrics and headless and drawn layout agree.
// Hinting is off for the same reason. Not copyable; owned by its FontAsset or by Fonts.
class FontFace {
  public:
    static constexpr int REF_SIZE = 256;

    // None (and one error line) when the file cannot be opened or draws nothing.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, int collectionIndex,
                                          std::string name);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& name() const { return faceName; }
    const std::filesystem::path& path() const { return filePath; }
    int collectionIndex() const { return index; }
    TTF_Font* Handle() const { return font; }  // for the renderer, at REF_SIZE

    int ascent() const { return ascentValue; }    // above the baseline, positive
    int descent() const { return descentValue; }  // below the baseline, negative
    int lineSkip() const { return lineSkipValue; }

    bool HasGlyph(char32_t codepoint) const;
    // Whether a glyph the face has (a kana, a Latin letter or a digit) draws any pixel.
    bool DrawsInk() const;
    // Cached; a glyph the face lacks gives its missing-glyph box.
    const GlyphMetrics& Metrics(char32_t codepoint) const;
    int Kerning(char32_t previous, char32_t codepoint) const;

  private:
    FontFace() = default;
    TTF_Font* font = nullptr;
    std::string faceName;
    std::filesystem::path filePath;
    int index = 0;
    int ascentValue = 0, descentValue = 0, lineSkipValue = 0;
    bool hasKerning = false;
    mutable std::unordered_map<char32_t, GlyphMetrics> metrics;
    mutable std::unordered_map<std::uint64_t, int> kerning;
};

}  // namespace engine
