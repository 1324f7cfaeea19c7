#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/Formatter.h"

// Generic helpers for arrays and lists. None changes its input. The shuffles and the random pick
// draw from a generator of this class, separate from the engine's, seeded from the clock on first
// use.
class ArrayExtensions {
  public:
    // A uniform integer in [0, n) from the class's generator.
    static int Next(int n);
    // Seeds the class's generator (a run that must repeat).
    static void Seed(std::uint32_t seed);
    // Replaces the draw (tests pin shuffles with it); an empty function restores the generator.
    static void SetDraw(std::function<int(int)> draw);

    // A shuffled copy: for n from the length down to 2, k is drawn in [0, n) and the elements at
    // k and n - 1 swap (length - 1 draws).
    template <typename T>
    static std::vector<T> Shuffle(const std::vector<T>& items) {
        std::vector<T> copy = items;
        for (size_t n = copy.size(); n >= 2; --n) {
            const size_t k = static_cast<size_t>(Next(static_cast<int>(n)));
            if (k == n - 1) continue;
            T held = std::move(copy[k]);  // not std::swap: vector<bool> hands out proxies
            copy[k] = std::move(copy[n - 1]);
            copy[n - 1] = std::move(held);
        }
        return copy;
    }

    // The element at a random index; the input must not be empty.
    template <typename T>
    static const T& SelectRandom(const std::vector<T>& items) {
        assert(!items.empty());
        return items[static_cast<size_t>(Next(static_cast<int>(items.size())))];
    }

    // The first `length` elements, padded with the type's empty value.
    template <typename T>
    static std::vector<T> Cut(const std::vector<T>& items, int length) {
        std::vector<T> out(static_cast<size_t>(std::max(0, length)));
        std::copy_n(items.begin(), std::min(items.size(), out.size()), out.begin());
        return out;
    }

    template <typename T, typename V>
    static bool Contains(const std::vector<T>& items, const V& value) {
        return std::any_of(items.begin(), items.end(), [&](const T& e) { return e == value; });
    }

    // The elements' texts, the delimiter before each one once the text so far is not empty.
    template <typename T>
    static std::string ToStringCombine(const std::vector<T>& items, std::string_view delimiter) {
        std::string out;
        for (const T& e : items) {
            if (!out.empty()) out += delimiter;
            out += Formatter::TextOf(e);
        }
        return out;
    }
};
