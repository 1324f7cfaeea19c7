#pragma once

// How a kanji question makes its wrong choices.
enum class ChoiceType {
    Unique = 0,     // KanjiSub::UniqueWrongChoices: none of them can also be right
    NotUnique = 1,  // KanjiSub::WrongChoices: a wrong choice may appear twice
    Custom = 2,     // every choice left empty; the quiz mode fills them
};
