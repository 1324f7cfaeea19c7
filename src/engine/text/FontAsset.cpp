/*
 * Resolves a code point to the first face of the chain that has it, and remembers the answer with
 * its metrics. The faces are raw pointers and must outlive the asset.
 */
#include "engine/text/FontAsset.h"

#include "engine/text/Fonts.h"

namespace engine {

FontAsset::FontAsset(std::string name, std::vector<const FontFace*> faces)
    : assetName(std::move(name)), chain(std::move(faces)) {}

const FontAsset::Glyph& FontAsset::GetGlyph(char32_t codepoint) const {
    auto it = glyphs.find(codepoint);
    if (it != glyphs.end()) return it->second;
    Glyph g;
    for (const FontFace* face : chain) {
        if (face->HasGlyph(codepoint)) {
            g.face = face;
            break;
        }
    }
    // The result is cached below, so this asset reports a missing character once.
    if (!g.face && !chain.empty()) {
        g.face = chain.front();
        g.missing = true;
        Fonts::ReportMissing(codepoint, assetName);
    }
    if (g.face) g.metrics = g.face->Metrics(codepoint);
    // References to unordered_map elements survive rehashing, so a returned glyph stays valid as
    // others are added.
    return glyphs.emplace(codepoint, g).first->second;
}

bool FontAsset::Covers(char32_t codepoint) const {
    for (const FontFace* face : chain)
        if (face->HasGlyph(codepoint)) return true;
    return false;
}

int FontAsset::ascent() const {
    return chain.empty() ? 0 : chain.front()->ascent();
}
int FontAsset::descent() const {
    return chain.empty() ? 0 : chain.front()->descent();
}
int FontAsset::lineSkip() const {
    return chain.empty() ? 0 : chain.front()->lineSkip();
}

}  // namespace engine
