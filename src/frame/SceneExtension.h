#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "frame/Formatter.h"
#include "frame/Utf16.h"

// Extension helpers for scene objects, texts and sequences; each takes what it works on first.
class SceneExtension {
  public:
    SceneExtension() = delete;

    // The element at an index drawn in [0, count) by the engine's generator; the default value
    // for an empty sequence.
    template <typename C>
    static typename C::value_type RandomElement(const C& seq) {
        if (seq.empty()) return typename C::value_type{};
        auto it = seq.begin();
        std::advance(it, engine::Random::Range(0, static_cast<int>(seq.size())));
        return *it;
    }
    template <typename C>
    static typename C::value_type RandomElementAt(const C& seq) {
        return RandomElement(seq);
    }

    // The elements' texts with the separator after each but the last. With lineLength above 0 a
    // "\n" goes before an element whose length + 1 would take the running count (which grows by
    // each element's length + 1, in 16-bit units) beyond lineLength.
    template <typename T>
    static std::string JoinString(const std::vector<T>& t, std::string_view seperator, int lineLength = -1) {
        std::string out;
        int count = 0;
        for (size_t i = 0; i < t.size(); ++i) {
            const std::string e = Formatter::TextOf(t[i]);
            const int len = Utf16::Length(e);
            if (lineLength > 0 && count + len + 1 > lineLength) {
                out += '\n';
                count = 0;
            }
            out += e;
            if (i + 1 < t.size()) out += seperator;
            count += len + 1;
        }
        return out;
    }

    // Hiragana U+3041..U+3096 up by 0x60; everything else unchanged.
    static std::string ToKatakana(std::string_view s);
    // Katakana U+30A1..U+30F6 down by 0x60; everything else unchanged.
    static std::string ToHiragana(std::string_view s);

    static engine::Color Complementary(engine::Color c) { return {1 - c.r, 1 - c.g, 1 - c.b, c.a}; }
};
