/*
 * Looks up each distinct character of the given texts in the fonts and collects those without a
 * face, in order of first appearance. CheckText and CheckResources both work through Check, and
 * the latter shares one seen set across all its resources, so a character is reported under the
 * first that holds it. CheckUsable looks at the default font alone.
 */
#include "engine/text/FontCoverage.h"

#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf.h"

namespace engine {

namespace {
void Check(std::string_view utf8, std::string_view where, std::unordered_set<char32_t>& seen,
           std::u32string& missing) {
    for (char32_t cp : Utf::ToU32(utf8)) {
        // U+FEFF is the byte order mark a text file may start with. The space, 0x20, is checked.
        if (cp < 0x20 || cp == 0x7F || cp == 0xFEFF) continue;
        // Marked as seen before the lookup, so covered characters are not looked up again either.
        if (!seen.insert(cp).second) continue;
        if (Fonts::AnyCovers(cp)) continue;
        missing.push_back(cp);
        Fonts::ReportMissing(cp, where);
    }
}
}  // namespace

std::u32string FontCoverage::CheckText(std::string_view utf8, std::string_view where) {
    std::unordered_set<char32_t> seen;
    std::u32string missing;
    Check(utf8, where, seen, missing);
    return missing;
}

std::u32string FontCoverage::CheckResources(const std::vector<std::string>& resourcePaths) {
    std::unordered_set<char32_t> seen;
    std::u32string missing;
    // With no face at all, one line says so (each missing face was logged as it was looked
    // for) instead of a line for every character of the game.
    if (Fonts::AllFaces().empty()) {
        // The same filter as in Check, kept in step by hand, but without ReportMissing.
        for (const std::string& path : resourcePaths)
            if (const auto text = Resources::LoadText(path))
                for (char32_t cp : Utf::ToU32(*text))
                    if (cp >= 0x20 && cp != 0x7F && cp != 0xFEFF && seen.insert(cp).second)
                        missing.push_back(cp);
        Log::Error("No font face is installed: none of the " + std::to_string(missing.size()) +
                   " characters of the game's texts can be drawn");
        return missing;
    }
    for (const std::string& path : resourcePaths)
        if (const auto text = Resources::LoadText(path)) Check(*text, path, seen, missing);
    return missing;
}

bool FontCoverage::CheckUsable() {
    const FontAsset* font = Fonts::Default();
    if (font && !font->faces().empty()) return true;
    Log::Error(
        std::string("No usable font face: the interface's font \"") + Fonts::DEFAULT_FONT +
        "\" has none of its faces installed (each missing file is named above), so no text can be drawn");
    return false;
}

}  // namespace engine
