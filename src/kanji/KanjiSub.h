#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/Subject.h"
#include "kanji/Kanji.h"
#include "kanji/KanjiCondition.h"
#include "kanji/LevelKanji.h"

// The subject of a kanji question: one kanji (an own copy of the record) with the reading or
// compound the question is about, and the texts the quiz shows and asks.
class KanjiSub : public Subject {
  public:
    // Decoy characters that take the place of a kanji in an error item, by grade band.
    static const std::vector<std::string> missChr123;  // 162 entries, five characters twice
    static const std::vector<std::string> missChr456;
    static const std::vector<std::string> missChr7;
    // Characters that never replace the partner of a compound.
    static const std::vector<std::string> missJyukugoNgChr;
    // The decoy pool of MakeStringMiss for a grade: below 4 missChr123 with its repeats; 4 to 6
    // and above 6 the tables joined, each character once.
    static const std::vector<std::string>& MissPool(int nen);

    Kanji kanji;                        // own copy; an error item changes its chr only
    KanjiCondition kc;                  // copy of the query the subject was made under
    KanjiProp kpExp = KanjiProp::None;  // the property the subject shows
    int expId = 0;                      // reading index, or compound index for Jyukugo; -1: none qualified

    KanjiSub(const Kanji& kj, const KanjiCondition& kc, KanjiProp kpExp, KanjiProp kpExpAns);
    // For a random kanji that matches kc; lv is not consulted.
    KanjiSub(const LevelKanji* lv, const KanjiCondition& kc, KanjiProp kpExp, KanjiProp kpExpAns);

    void Create(const Kanji& kj, const KanjiCondition& kc, KanjiProp kpExp, KanjiProp kpExpAns);

    // cnt subjects in random order; with hasUniqueAns each of a different kanji. When fewer
    // kanji match than that, the subjects of those that match (logged).
    static std::vector<std::shared_ptr<KanjiSub>> CreateKanjiSub(int cnt, const LevelKanji* lv,
                                                                 bool hasUniqueAns, const KanjiCondition& kc,
                                                                 KanjiProp kpExp, KanjiProp kpExpAns);

    // Wrong choices that cannot also be right; kc is the caller's copy and is changed here.
    // Reading questions give at most cnt texts; others all candidates (the caller uses cnt).
    std::vector<std::string> UniqueWrongChoices(int cnt, const LevelKanji* lv, KanjiCondition kc) const;
    // cnt wrong choices that may repeat.
    std::vector<std::string> WrongChoices(int cnt, const LevelKanji* lv, const KanjiCondition& kc) const;

    std::string Exp(KanjiProp kp) const { return kanji.GetString(kp, expId); }
    std::string GetString(KanjiProp kp) const { return kanji.GetString(kp, expId); }
    std::string Yomi() const;

    using Subject::MakeStringMiss;
    // A decoy character in place of the kanji, or for a compound another kanji of the partner's
    // reading in place of the partner.
    void MakeStringMiss(int nen);
    // A wrong okurigana for a ChrOkuri subject.
    void MakeOkuriganaMiss();
};
