#pragma once

#include <memory>
#include <vector>

#include "frame/ChoiceType.h"
#include "frame/Question.h"
#include "kanji/KanjiCondition.h"
#include "kanji/KanjiProp.h"
#include "kanji/KanjiSub.h"
#include "kanji/LevelKanji.h"

// The question of the kanji editions: the right choice from the first subject, the wrong ones
// from its wrong-choice makers under a copy of the mode's choice query.
class QuestionKanji : public Question {
  public:
    // kpExp is not consulted: the subject's own property decides the texts. A choice that the
    // makers could not fill stays "".
    QuestionKanji(std::vector<std::shared_ptr<Subject>> subject, int choiceCnt, const Level* lv,
                  ChoiceType cType, const KanjiCondition& kcChoice, KanjiProp kpExp);

    void CreateChoiceAndAnswer(int choiceCnt, const KanjiSub& sub, bool isUnique,
                               const KanjiCondition& kcChoice);
};
