/*
 * Sets up the quiz base's configuration for whichever type the constructor was given. A single
 * switch chooses the sequence, buttons, answer mode, text keys, counts, score values and kanji
 * conditions; no question or answer logic lives here. A field that a case does not assign keeps
 * the value it had before Construct, so the defaults of the base are part of each configuration.
 * The title card later reads the text keys, qsCnt and maxScore from the current quiz, so a change
 * here also shows there.
 */
#include "play/QzStandIn.h"

#include "play/PlayContext.h"

void QzStandIn::Construct() {
    // The base's qzType is what other code compares, as the title card does with GetChallenge; the
    // private member of this class only feeds it and the switch.
    qzType = type;
    subjectCntPerQs = 1;
    // Everything that is not sansu takes the kanji texts. The Syunpatsu case picks its kpExp by
    // appType instead, so the two tests must not be merged without checking that they agree.
    const bool kanji = !IsSansu();
    switch (type) {
        case QzType::Saiten:  // stands in for QzSaiten until that mode lands
            qzSeqence = QzSeqence::NonStop, qzBtn = QzBtn::Btn1, qzAnsMode = QzAnsMode::Instant;
            // The comma operators make each line one statement, evaluated from left to right; none
            // of the values here depends on an earlier one in the same line.
            tkName = TextKey::saiten_name, tkRule = TextKey::saiten_rule;
            tkIntro = kanji ? TextKey::kjsaiten_intro : TextKey::saiten_intro;
            // With these numbers the title card puts 20 in place of both "{qscnt}" and "{score}".
            qsCnt = 20, choiceCnt = 1, maxScore = 20, scoreDeductPower = 0, isSubjectAnsUnique = false;
            kpExp = KanjiProp::ChrOkuri, kcSubject.minKunokuriCnt = 1, kcSubject.minKunokuriLen = 4;
            break;
        case QzType::Mienai:  // stands in for QzMienai until that mode lands
            qzSeqence = QzSeqence::Sub, qzBtn = QzBtn::Btn4, qzAnsMode = QzAnsMode::Instant;
            tkName = TextKey::mienai_name, tkRule = TextKey::mienai_rule;
            tkIntro = kanji ? TextKey::kjmienai_intro : TextKey::mienai_intro;
            qsCnt = 5, choiceCnt = 4, maxScore = 100, kpExp = KanjiProp::OnKun;
            kcSubject.minOnKunCnt = 1, kcChoice.minOnKunCnt = 1, kcChoice.kpCheckDup = KanjiProp::OnKun;
            break;
        case QzType::Narabe:  // stands in for QzNarabe until that mode lands
            // No text keys are assigned in this case, nor in Jikan and Count, so the base's own
            // keys for name, rule and intro stay in force.
            qzSeqence = QzSeqence::Single, qzBtn = QzBtn::Btn1, qzAnsMode = QzAnsMode::EnterAnswering;
            qsCnt = 1, choiceCnt = 1, maxScore = 100;
            break;
        case QzType::Kioku:  // stands in for QzKioku (QzKioku2 in the Kanji2 list) until that mode lands
            qzSeqence = QzSeqence::MultiIntro, qzBtn = QzBtn::Btn4, qzAnsMode = QzAnsMode::Timer,
            hasWatch = true;
            tkName = TextKey::kioku_name, tkRule = TextKey::kioku_rule, tkIntro = TextKey::kioku_intro;
            choiceCnt = 4, scoreDeductPower = 0;
            // The only use of kioku2. That variant keeps the single subject per question set at
            // the top and asks 4 questions; the other asks 2 questions with 4 subjects each.
            if (kioku2) {
                qsCnt = 4, maxScore = 50, kpExp = KanjiProp::None;
            } else {
                qsCnt = 2, subjectCntPerQs = 4, maxScore = 80, kpExpAns = KanjiProp::ChrYomi;
                // Equal lower and upper limits leave 2 as the only length that meets both.
                kcSubject.minOnLen = 2, kcSubject.maxOnLen = 2, kcSubject.kpCheckDup = KanjiProp::On;
                kcChoice.kpCheckDup = KanjiProp::On;
            }
            break;
        case QzType::Sagashi:  // stands in for QzNewSagashi until that mode lands
            qzSeqence = QzSeqence::NonStop, qzBtn = QzBtn::Btn1, qzAnsMode = QzAnsMode::EnterAnswering;
            // Name and intro follow the kanji flag, while the rule key is the same for both.
            tkName = kanji ? TextKey::kjsagashi_name : TextKey::sagashi_name,
            tkRule = TextKey::newsagashi_rule;
            tkIntro = kanji ? TextKey::kjsagashi_intro : TextKey::newsagashi_intro;
            qsCnt = 3, choiceCnt = 1, maxScore = 100, choiceType = ChoiceType::NotUnique;
            isSubjectAnsUnique = false, isSubjectUnique = false, kpExpAns = KanjiProp::OnKun;
            if (kanji) kcSubject.minOnCnt = 1;
            kcChoice.kpCheckDup = KanjiProp::On;
            break;
        case QzType::Syunpatsu:  // stands in for QzSyunpatsu until that mode lands
            qzSeqence = QzSeqence::NonStop, qzBtn = QzBtn::Btn1, qzAnsMode = QzAnsMode::EnterAnswering4Btn;
            tkName = TextKey::synpatsu_name, tkRule = TextKey::synpatsu_rule;
            tkIntro = kanji ? TextKey::kjsynpatsu_intro : TextKey::synpatsu_intro;
            qsCnt = 7, choiceCnt = 4, maxScore = 50, scoreDeductPower = 0;
            kpExp = PlayContext::appType() == AppType::Kanji ? KanjiProp::OnKun : KanjiProp::Jyukugo;
            // Tests kpExp rather than the app type again, so the conditions on subjects and
            // choices cannot drift from the property chosen above.
            if (kpExp == KanjiProp::OnKun) {
                kcSubject.minOnKunCnt = 1, kcChoice.minOnKunCnt = 1, kcChoice.kpCheckDup = KanjiProp::OnKun;
            } else {
                kcSubject.minJyukugoECnt = 1;
            }
            break;
        case QzType::Jikan:  // stands in for QzJikan until that mode lands
            qzSeqence = QzSeqence::Single, qzBtn = QzBtn::Btn1, qzAnsMode = QzAnsMode::InfinityLoop;
            qsCnt = 1, choiceCnt = 1, maxScore = 100;
            break;
        case QzType::Count:  // stands in for QzCount until that mode lands
            qzSeqence = QzSeqence::Single, qzBtn = QzBtn::Btn4, qzAnsMode = QzAnsMode::Timer, hasWatch = true;
            qsCnt = 1, choiceCnt = 4, maxScore = 100;
            break;
        case QzType::Tantei:  // stands in for QzTantei until that mode lands
            qzSeqence = QzSeqence::Single, qzBtn = QzBtn::Btn1, qzAnsMode = QzAnsMode::EnterAnswering;
            tkName = TextKey::tantei_name, tkRule = TextKey::tantei_rule, tkIntro = TextKey::kjtantei_intro;
            // This is the only case that assigns a scoreDeductPower other than 0; the remaining
            // ones set 0 or leave the default.
            qsCnt = 1, choiceCnt = 18, choiceType = ChoiceType::Custom, maxScore = 150,
            scoreDeductPower = 1.2f;
            kcSubject.minAllOnKunCnt = 2, kcSubject.minJyukugoECnt = 1;
            break;
        case QzType::Jyukugo:  // stands in for QzJyukugo until that mode lands
            qzSeqence = QzSeqence::NonStop, qzBtn = QzBtn::None, qzAnsMode = QzAnsMode::InfinityLoop;
            tkName = TextKey::kjjyukugo_name, tkRule = TextKey::kjjyukugo_rule,
            tkIntro = TextKey::kjjyukugo_intro;
            qsCnt = 52, choiceCnt = 1, maxScore = 20, scoreDeductPower = 0, isSubjectAnsUnique = false;
            kpExp = KanjiProp::OnKun, kcSubject.minLowerNenJyukugoCnt = 14,
            kcSubject.lowerNenFallBack = false;
            break;
        case QzType::Anaume:  // stands in for QzAnaume until that mode lands
            qzSeqence = QzSeqence::Sub, qzBtn = QzBtn::Btn4, qzAnsMode = QzAnsMode::Instant;
            tkName = TextKey::kjanaume_name, tkRule = TextKey::kjanaume_rule,
            tkIntro = TextKey::kjanaume_intro;
            qsCnt = 4, choiceCnt = 4, choiceType = ChoiceType::Custom, maxScore = 80;
            break;
        case QzType::GetChallenge:  // stands in for QzGetChallenge until that mode lands
            qzSeqence = QzSeqence::Sub, qzBtn = QzBtn::None, qzAnsMode = QzAnsMode::Timer;
            tkName = TextKey::getchallenge_name, tkRule = TextKey::getchallenge_rule;
            tkIntro = TextKey::getchallenge_intro;
            // With a maxScore of 0, a "{score}" in the rule text would read 0. choiceCnt is not
            // assigned and keeps its default.
            qsCnt = 5, maxScore = 0;
            break;
        // There is no default label, so a compiler that checks enum switches can report a QzType
        // without a case. At run time a value not listed behaves like None: only qzType and
        // subjectCntPerQs are set.
        case QzType::None:
            break;
    }
}
