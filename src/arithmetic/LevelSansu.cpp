/*
 * Builds the fixed level table of the arithmetic edition, each entry pairing its texts with the
 * formula types to draw from and two difficulty factors.
 */
#include "arithmetic/LevelSansu.h"

#include <utility>

LevelSansu::LevelSansu(int index, TextKey name, TextKey disc, std::vector<FormulaType> formulaType,
                       float invisibility, float difficulity)
    : formulaType(std::move(formulaType)), invisibility(invisibility), difficulity(difficulity) {
    // These three members belong to Level, so they are assigned here and not in the initializer
    // list. In this body formulaType names the parameter, which has already been moved from.
    this->index = index;
    nameKey = name;
    this->disc = disc;
}

std::vector<LevelSansu> LevelSansu::CreateLevels() {
    using F = FormulaType;
    using K = TextKey;
    const std::vector<F> mixed3 = {F::Add20_3, F::Sub20_3, F::Mul99_3, F::Div99_3};
    // A copy, so mixed3 keeps its four types for the second to last level while all grows to ten.
    std::vector<F> all = mixed3;
    all.insert(all.end(), {F::DecAdd, F::DecSub, F::DecMul, F::DecDiv, F::Add99, F::Sub99});
    // Each index is written by hand and has to match the position in the list. The two factors are
    // both floats, invisibility first, so the compiler does not notice a swap.
    return {
        LevelSansu(0, K::lv1, K::lv1sub, {F::Add10, F::Sub10}, 1.0f, 1.0f),
        LevelSansu(1, K::lv2, K::lv2sub, {F::Add20, F::Sub20}, 1.3f, 1.2f),
        LevelSansu(2, K::lv3, K::none, {F::Mul99}, 1.3f, 0.96f),
        LevelSansu(3, K::lv4, K::none, {F::Div99}, 1.4f, 1.1f),
        LevelSansu(4, K::lv5, K::none, {F::Add20, F::Sub20, F::Mul99, F::Div99}, 1.4f, 1.1f),
        LevelSansu(5, K::lv6, K::lv6sub, {F::Add99, F::Sub99}, 2.0f, 2.3f),
        LevelSansu(6, K::lv7, K::lv7sub, {F::Mul400, F::Div400}, 2.5f, 2.3f),
        LevelSansu(7, K::lv8, K::none, {F::DecAdd, F::DecSub}, 2.4f, 2.1f),
        LevelSansu(8, K::lv9, K::none, {F::DecMul, F::DecDiv}, 2.7f, 2.0f),
        LevelSansu(9, K::lv10, K::none, mixed3, 2.9f, 2.7f),
        LevelSansu(10, K::lv11, K::none, all, 2.8f, 2.3f),
    };
}
