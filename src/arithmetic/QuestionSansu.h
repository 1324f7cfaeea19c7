#pragma once

#include <memory>
#include <vector>

#include "arithmetic/Formula.h"
#include "engine/math/Decimal.h"
#include "frame/ChoiceType.h"
#include "frame/Question.h"

// One question of an arithmetic quiz: its formulas and, unless the mode makes its own choices
// (Custom), the choice texts with the first formula's answer at collectAns among wrong numbers.
class QuestionSansu : public Question {
  public:
    // ansMin and ansMax are not consulted.
    QuestionSansu(std::vector<std::shared_ptr<Subject>> subject, int choiceCnt, const Level* lv,
                  ChoiceType cType, engine::Decimal ansMin, engine::Decimal ansMax);

    void CreateChoiceAndAnswer(int choiceCnt, const Formula& sub, bool isUnique);
};
