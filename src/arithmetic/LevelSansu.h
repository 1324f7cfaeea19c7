#pragma once

#include <vector>

#include "arithmetic/FormulaType.h"
#include "frame/Level.h"
#include "frame/TextKey.h"

// A level of the arithmetic edition: the formula types its questions are made of, and two
// difficulty factors that the quiz modes apply to their own times and counts (generation does
// not read them). Nothing changes a level after construction.
class LevelSansu : public Level {
  public:
    LevelSansu(int index, TextKey name, TextKey disc, std::vector<FormulaType> formulaType,
               float invisibility, float difficulity);

    std::vector<FormulaType> formulaType;  // never empty in the level table
    float invisibility = 1;                // 1 at the first level, up to 2.9
    float difficulity = 1;                 // 0.96 to 2.7

    // The eleven levels of the arithmetic edition, in list order (index 0 to 10).
    static std::vector<LevelSansu> CreateLevels();
};
