#pragma once

#include "frame/Level.h"

// A level of the kanji editions: one school grade.
class LevelKanji : public Level {
  public:
    LevelKanji(int idx, int nen, TextKey name);

    int nen = 0;  // school grade, the grade the quiz modes draw their kanji from

    // Grades up to 6 read "grade_n" formatted with the grade; higher grades their own name key.
    std::string Name() const override;
};
