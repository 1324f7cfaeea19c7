/*
 * Keeps one generator and one optional replacement draw, both created on first use, and routes
 * each request through Next.
 */
#include "frame/ArrayExtensions.h"

#include <chrono>
#include <random>

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}
std::function<int(int)>& Draw() {
    static std::function<int(int)> draw;
    return draw;
}
}  // namespace

int ArrayExtensions::Next(int n) {
    // Returns before any draw, so a replacement set by SetDraw is only asked for n of 2 or more.
    if (n <= 1) return 0;
    if (Draw()) return Draw()(n);
    return std::uniform_int_distribution<int>(0, n - 1)(Generator());
}

void ArrayExtensions::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

void ArrayExtensions::SetDraw(std::function<int(int)> draw) {
    Draw() = std::move(draw);
}
