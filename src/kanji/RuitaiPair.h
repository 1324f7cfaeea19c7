#pragma once

#include <string>

// A synonym or antonym pair of compounds, kept per grade by KanjiDB (the grade is the index of
// the pair's list).
class RuitaiPair {
  public:
    std::string jyukugo1;
    std::string jyukugo2;
    bool taigi = false;  // true: antonyms ("Text/taigi"); false: synonyms ("Text/ruigi")
};
