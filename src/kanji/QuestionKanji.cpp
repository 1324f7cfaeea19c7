#include "kanji/QuestionKanji.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "kanji/KanjiText.h"

#include <algorithm>

QuestionKanji::QuestionKanji(std::vector<std::shared_ptr<Subject>> subject, int choiceCnt, const Level* lv,
                             ChoiceType cType, const KanjiCondition& kcChoice, KanjiProp) {
    this->lv = lv;
    subjects = std::move(subject);
    collectAns = engine::Random::Range(0, choiceCnt);
    choices.assign(static_cast<std::size_t>(std::max(choiceCnt, 0)), std::string());
    if (static_cast<int>(cType) > static_cast<int>(ChoiceType::NotUnique)) return;
    const auto* sub = subjects.empty() ? nullptr : dynamic_cast<const KanjiSub*>(subjects.front().get());
    if (!sub) {
        engine::Log::Error("QuestionKanji : the first subject is no kanji subject");
        return;
    }
    CreateChoiceAndAnswer(choiceCnt, *sub, cType == ChoiceType::Unique, kcChoice);
}

void QuestionKanji::CreateChoiceAndAnswer(int choiceCnt, const KanjiSub& sub, bool isUnique,
                                          const KanjiCondition& kcChoice) {
    KanjiCondition kc = kcChoice.Clone();
    std::vector<std::string> wrong;
    if (choiceCnt >= 2) {
        kc.exceptKanji = std::vector<std::string>{sub.kanji.chr};
        if (kc.kpCheckDup == KanjiProp::On || kc.kpCheckDup == KanjiProp::OnKun ||
            kc.kpCheckDup == KanjiProp::Kun)
            kc.exceptOnKun = sub.kanji.AllOnKun();
        if (kc.sameJyukugoDChrWithSub > 0) {
            std::vector<std::string> partners;
            const auto& d = sub.kanji.jyukugoD;
            for (std::size_t j = 0; j < d.size() && static_cast<int>(j) < kc.sameJyukugoDChrWithSub; ++j)
                partners.push_back(KanjiText::RemoveAll(d[j], sub.kanji.chr));
            kc.jyukugoEChr = std::move(partners);
        }
        const auto* level = dynamic_cast<const LevelKanji*>(lv);
        wrong = isUnique ? sub.UniqueWrongChoices(choiceCnt - 1, level, kc)
                         : sub.WrongChoices(choiceCnt - 1, level, kc);
    }
    const std::string right = sub.kanji.GetString(sub.kpExp, sub.expId);
    auto wrongAt = [&](int i) {
        return i < static_cast<int>(wrong.size()) ? wrong[static_cast<std::size_t>(i)] : std::string();
    };
    for (int i = 0; i < choiceCnt; ++i) {
        std::string& c = choices[static_cast<std::size_t>(i)];
        if (i < collectAns)
            c = wrongAt(i);
        else if (i == collectAns)
            c = right;
        else
            c = wrongAt(i - 1);
    }
}
