/*
 * Sets up a question from its subjects and, for the Unique and NotUnique choice types, fills the
 * choice texts. The constructor first draws the position of the right answer, then
 * CreateChoiceAndAnswer writes a full set of wrong numbers and overwrites the one at that
 * position.
 */
#include "arithmetic/QuestionSansu.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/Util.h"

QuestionSansu::QuestionSansu(std::vector<std::shared_ptr<Subject>> subject, int choiceCnt, const Level* lv,
                             ChoiceType cType, engine::Decimal, engine::Decimal) {
    // Kept as a plain pointer, so the level must outlive the question.
    this->lv = lv;
    subjects = std::move(subject);
    collectAns = engine::Random::Range(0, choiceCnt);
    if (cType != ChoiceType::Unique && cType != ChoiceType::NotUnique) return;
    // Reads the member, because the parameter subject was emptied by the move above.
    const auto* sub = subjects.empty() ? nullptr : dynamic_cast<const Formula*>(subjects.front().get());
    if (sub == nullptr) {
        engine::Log::Error("QuestionSansu : the first subject is no formula");
        return;
    }
    CreateChoiceAndAnswer(choiceCnt, *sub, cType == ChoiceType::Unique);
}

void QuestionSansu::CreateChoiceAndAnswer(int choiceCnt, const Formula& sub, bool isUnique) {
    // A single choice is overwritten below anyway, so it skips the search for unique numbers.
    const auto numbers =
        choiceCnt > 1 && isUnique ? sub.UniqueWrongChoices(choiceCnt) : sub.WrongChoices(choiceCnt);
    choices = Util::ToStringArray(numbers);
    if (collectAns >= 0 && collectAns < static_cast<int>(choices.size()))
        choices[static_cast<std::size_t>(collectAns)] = Formula::NumText(sub.c);
}
