/*
 * Translates between text keys and their names using one table built at compile time from the key
 * list.
 */
#include "frame/TextKey.h"

#include <array>
#include <string>
#include <unordered_map>

namespace {
constexpr int KEY_COUNT = 392;

// Numbers that no key uses keep an empty name, which both lookups treat as unknown. KEY_COUNT must
// exceed the largest key value, or the constant evaluation fails to compile.
constexpr std::array<std::string_view, KEY_COUNT> MakeNames() {
    std::array<std::string_view, KEY_COUNT> names{};
#define KQ_TEXT_KEY_NAME(name, value) names[value] = #name;
    KQ_TEXT_KEYS(KQ_TEXT_KEY_NAME)
#undef KQ_TEXT_KEY_NAME
    return names;
}
constexpr std::array<std::string_view, KEY_COUNT> NAMES = MakeNames();
}  // namespace

std::string_view TextKeyName(TextKey key) {
    const auto v = static_cast<std::int32_t>(key);
    return v >= 0 && v < KEY_COUNT ? NAMES[v] : std::string_view();
}

std::optional<TextKey> TextKeyFromName(std::string_view name) {
    // Built on the first call; its views point at string literals, so they stay valid.
    static const std::unordered_map<std::string_view, TextKey> byName = [] {
        std::unordered_map<std::string_view, TextKey> m;
        for (int v = 0; v < KEY_COUNT; ++v)
            if (!NAMES[v].empty()) m.emplace(NAMES[v], static_cast<TextKey>(v));
        return m;
    }();
    const auto it = byName.find(name);
    if (it == byName.end()) return std::nullopt;
    return it->second;
}
