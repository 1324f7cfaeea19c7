#pragma once

#include <string>

// What a question is about (a kanji with its asked reading or compound, or a formula). The
// correct whole text survives when the subject is turned into an error item.
class Subject {
  public:
    virtual ~Subject() = default;

    std::string exp;            // text the quiz shows
    std::string expAns;         // text in the form the answer asks for
    std::string expAll;         // whole text as presented (an error item may hold the wrong form)
    std::string expAllCollect;  // correct whole text, kept when the subject is made wrong
    bool hasError = false;      // turned into an error item

    // Base: only marks the subject as an error item; the texts stay as they are.
    virtual void MakeStringMiss();
    // Whether this subject may stand beside `other` in one question; base: always.
    virtual bool IsUnique(const Subject& other) const;
};
