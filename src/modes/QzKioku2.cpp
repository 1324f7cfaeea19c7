#include "modes/QzKioku2.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "frame/Formatter.h"
#include "frame/Question.h"
#include "frame/Subject.h"
#include "frame/TextManager.h"
#include "frame/Utf16.h"
#include "kanji/KanjiDB.h"
#include "kanji/LevelKanji.h"
#include "modes/ModeHelpers.h"
#include "play/QzDat.h"

using engine::Ease;
using engine::Tweens;
using engine::Vector3;

namespace {
const bool registered = QzDat::RegisterKanji2Mode(
    QzType::Kioku, []() -> std::unique_ptr<QzLogicBase> { return QzLogicBase::Make<QzKioku2>(); });
}  // namespace

void QzKioku2::Construct() {
    qzType = QzType::Kioku;
    qzSeqence = QzSeqence::MultiIntro;
    qzBtn = QzBtn::Btn4;
    qzAnsMode = QzAnsMode::Timer;
    hasWatch = true;
    handiTrick = HandiTrick::Obfuscate;
    tkName = TextKey::kioku_name;
    tkIntro = TextKey::kioku_intro;
    tkRule = TextKey::kioku_rule;
    kpExp = KanjiProp::None;
    watchBGM = "two_dimensions";
    choiceCnt = 4;
    qsCnt = QS_CNT;
    subjectCntPerQs = 1;
    watchDuration = 14;
    questionDuration = 11;
    maxScore = 50;
    scoreDeductPower = 0;
}

void QzKioku2::Init(const std::vector<engine::GameObject*>& goQzPropsRoot) {
    QzLogicBase::Init(goQzPropsRoot);
    FindLabels(*this, "txtNum", txtChr);
    Cleanup();
}

void QzKioku2::Cleanup() {
    QzLogicBase::Cleanup();
    HideLabels(txtChr);
    tweenScale = {};
}

std::vector<RuitaiPair> QzKioku2::DrawPairs(int nen) const {
    const KanjiDB& db = KanjiDB::instance();
    std::vector<RuitaiPair> pairs = db.GetRandomRuitai(nen, PAIR_CNT);
    const size_t own = pairs.size();
    if (own >= static_cast<size_t>(PAIR_CNT)) return pairs;
    for (int g = nen - 1; g >= 1 && pairs.size() < static_cast<size_t>(PAIR_CNT); --g)
        for (RuitaiPair& p : db.GetRandomRuitai(g, PAIR_CNT - static_cast<int>(pairs.size())))
            pairs.push_back(std::move(p));
    engine::Log::Warning(Formatter::Format(
        "QzKioku2 : grade {0} has {1} of the {2} pairs a quiz needs; {3} from the grades below", nen,
        static_cast<int>(own), PAIR_CNT, static_cast<int>(pairs.size() - own)));
    return pairs;
}

void QzKioku2::StartQz() {
    const LevelKanji* level = lvk();
    std::vector<RuitaiPair> pairs = DrawPairs(level ? level->nen : 0);
    const int n = static_cast<int>(pairs.size());
    // Decided before anything is indexed: how many questions and choices the pairs can fill.
    qsCnt = std::min(QS_CNT, n);
    txtCnt = qsCnt;
    pairsPerQs = std::min(choiceCnt, n);
    if (n < QS_CNT)
        engine::Log::Error(
            Formatter::Format("QzKioku2 : only {0} pairs up to grade {1}: {0} questions of {0} choices", n,
                              level ? level->nen : 0));
    else if (n < PAIR_CNT)
        engine::Log::Warning(Formatter::Format(
            "QzKioku2 : only {0} pairs up to grade {1}: wrong choices repeat across questions", n,
            level ? level->nen : 0));

    QzLogicBase::StartQz();
    rp.clear();
    order.clear();
    if (qsCnt == 0) isWatched = true;  // nothing to show: no empty watch phase
    if (qs.size() != static_cast<size_t>(qsCnt)) return;
    order = RandomOrder(qsCnt);
    subjects.clear();
    for (int i = 0; i < qsCnt; ++i) {
        Question& q = *qs[static_cast<size_t>(i)];
        q.collectAns = engine::Random::Range(0, pairsPerQs);
        if (n >= PAIR_CNT) {
            for (int j = 0; j < pairsPerQs; ++j)
                rp.push_back(pairs[static_cast<size_t>(PAIR_CNT / QS_CNT * i + j)]);
        } else {
            // Too few pairs for four of their own per question: the asked pair is question i's
            // own, the wrong choices come from the others.
            std::vector<int> others;
            for (int k : RandomOrder(n))
                if (k != i) others.push_back(k);
            others.resize(static_cast<size_t>(pairsPerQs - 1));
            others.insert(others.begin() + q.collectAns, i);
            for (int k : others)
                rp.push_back(pairs[static_cast<size_t>(k)]);
        }
        q.choices.clear();
        for (int j = 0; j < pairsPerQs; ++j)
            q.choices.push_back(rp[static_cast<size_t>(pairsPerQs * i + j)].jyukugo2);
        const RuitaiPair& asked = *AskedPair(i);
        auto s = std::make_shared<Subject>();
        s->exp = asked.jyukugo1;
        s->expAns = s->expAll = s->expAllCollect = asked.jyukugo2;
        q.subjects = {s};
        subjects.push_back(s);
    }
}

const RuitaiPair* QzKioku2::AskedPair(int q) const {
    const Question* question = GetQs(q);
    if (!question) return nullptr;
    const size_t at = static_cast<size_t>(pairsPerQs * q + question->collectAns);
    return at < rp.size() ? &rp[at] : nullptr;
}

void QzKioku2::StartWatch() {
    QzLogicBase::StartWatch();
    for (int p = 0; p < txtCnt; ++p) {
        const auto it = std::find(order.begin(), order.end(), p);
        if (it == order.end()) continue;
        const int q = static_cast<int>(it - order.begin());
        DelayCall(SHOW_INTERVAL * static_cast<float>(p), [this, q] { ShowCompound(q); });
    }
}

void QzKioku2::ShowCompound(int q) {
    const RuitaiPair* pair = AskedPair(q);
    if (!pair) return;
    const std::u16string chars = Utf16::FromUtf8(pair->jyukugo1);
    for (size_t k = 0; k < 2; ++k) {
        engine::Label* l = txtChr[k];
        if (!l) continue;
        engine::Transform* t = l->transform();
        Tweens::Kill(l->gameObject());
        l->gameObject()->SetActive(true);
        l->SetFontSize(240);
        l->SetAlignment(engine::TextAlignment::Midline);
        if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) rt->SetPivot({0.5f, 0.5f});
        l->SetText(k < chars.size() ? Utf16::ToUtf8(chars.substr(k, 1)) : "");
        const float sx = engine::Random::Range(0.8f, 1.5f);
        const float sy = engine::Random::Range(0.8f, 1.5f);
        t->SetLocalScale({sx, sy, 1});
        const float x = (250.f * static_cast<float>(k) - 125) * sx + engine::Random::Range(-30.f, 30.f);
        const float y = engine::Random::Range(-20.f, 20.f) - 60;
        t->SetLocalPosition({x, y, 0});
        Own(Tweens::PunchPosition(t, {960, 540, 0}, 0.35f, 100, 0.7f));
        tweenScale[k] = Own(Tweens::PunchScale(t, {25, 25, 1}, 0.3f, 100, 0.7f));
        const Vector3 drift{engine::Random::Range(-40.f, 40.f), engine::Random::Range(-40.f, 40.f), 0};
        Own(Tweens::LocalMove(t, drift, 4).SetRelative().SetDelay(0.3f));
    }
}

void QzKioku2::UpdateWatch(float qRatio) {
    const auto k = static_cast<size_t>(engine::Random::Range(0, 2));
    if (engine::Label* l = txtChr[k]) {
        if (!tweenScale[k].IsPlaying() && engine::Random::Value() < 3 * engine::Time::deltaTime()) {
            const float u1 = engine::Random::Value();
            const float u2 = engine::Random::Value();
            engine::Transform* t = l->transform();
            tweenScale[k] = Own(Tweens::Scale(t, t->localScale(), 0.1f)
                                    .From({4 * u1 * u1 + 0.1f, 4 * u2 * u2 + 0.1f, 1})
                                    .SetEase(Ease::OutBack, 8));
        }
        // It flickers, but never below 4.5:1 against the dark backdrop: a child must read it.
        l->SetColor(engine::Color(1, 1, 1, 0.5f + 0.3f * engine::Random::Value()));
    }
    QzLogicBase::UpdateWatch(qRatio);
}

void QzKioku2::Watched() {
    QzLogicBase::Watched();
    Cleanup();
}

void QzKioku2::InitQuestion() {
    QzLogicBase::InitQuestion();
    GetKanji(ColAns());
    const RuitaiPair* asked = AskedPair(qsNum);
    if (asked && qsNum < static_cast<int>(order.size())) {
        const std::string intro =
            Formatter::Format(TextManager::Get(TextKey::what_ruitai),
                              TextManager::GetJyosyu(order[static_cast<size_t>(qsNum)] + 1),
                              KanjiDB::GetRuitaiString(asked->taigi));
        introThisPlay = ReplaceIntroValues(intro);
    }
    comTimeMin = 2;
    comTimeMax = 9;
    comMiss = 0.11f;
}

std::string QzKioku2::ColAns() const {
    const RuitaiPair* asked = AskedPair(qsNum);
    return asked ? asked->jyukugo2 : "";
}

std::string QzKioku2::ColAnsInfo() const {
    const RuitaiPair* asked = AskedPair(qsNum);
    if (!asked) return "";
    return Formatter::Format(TextManager::Get(TextKey::colansinfo_ruitai), asked->jyukugo1,
                             KanjiDB::GetRuitaiString(asked->taigi));
}
