#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/Level.h"
#include "frame/Subject.h"

// One question of a quiz. Each question kind fills the fields in its constructor.
class Question {
  public:
    virtual ~Question() = default;

    const Level* lv = nullptr;                       // owned by the quiz catalogue for the whole run
    bool finished = false;                           // set once the question is decided; open while false
    std::vector<std::string> choices;                // answer texts in button order
    int collectAns = 0;                              // index of the right choice in `choices`
    std::vector<std::shared_ptr<Subject>> subjects;  // a kanji question builds its choices from the first

  protected:
    Question() = default;
};
