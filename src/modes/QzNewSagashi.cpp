#include "modes/QzNewSagashi.h"

#include <algorithm>
#include <cmath>

#include "arithmetic/Formula.h"
#include "arithmetic/LevelSansu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/Formatter.h"
#include "frame/SoundMan.h"
#include "kanji/KanjiDB.h"
#include "kanji/KanjiSub.h"
#include "kanji/LevelKanji.h"
#include "modes/ModeHelpers.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/PlayContext.h"
#include "play/QzDat.h"

using engine::Tweens;
using engine::Vector3;

namespace {

const bool registered = QzDat::RegisterMode(
    QzType::Sagashi, [] { return std::unique_ptr<QzLogicBase>(QzLogicBase::Make<QzNewSagashi>()); });

std::shared_ptr<Subject> CopyOf(const Subject& s) {
    if (const auto* k = dynamic_cast<const KanjiSub*>(&s)) return std::make_shared<KanjiSub>(*k);
    if (const auto* f = dynamic_cast<const Formula*>(&s)) return std::make_shared<Formula>(*f);
    return nullptr;
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace

void QzNewSagashi::SubjectData::Add(std::shared_ptr<Subject> subject, bool force) {
    if (!subject) return;
    if (!force)
        for (const auto& member : subjects)
            if (!subject->IsUnique(*member)) return;
    ++cnt;
    subjects.push_back(std::move(subject));
}

void QzNewSagashi::Construct() {
    const bool kanji = !IsSansu();
    qzType = QzType::Sagashi;
    qzSeqence = QzSeqence::NonStop;
    qzBtn = QzBtn::Btn1;
    qzAnsMode = QzAnsMode::EnterAnswering;
    handiTrick = HandiTrick::BombButton;
    tkName = kanji ? TextKey::kjsagashi_name : TextKey::sagashi_name;
    tkIntro = kanji ? TextKey::kjsagashi_intro : TextKey::newsagashi_intro;
    tkRule = TextKey::newsagashi_rule;
    tkAnswering = TextKey::sagashi_answering;
    mainBGM = PlayContext::IsSansu() ? "newsagashi" : "sagashi";
    isFaceCorner = true;
    answerTimeLimit = 3;
    qsCnt = QS_CNT;
    subjectCntPerQs = 1;
    choiceType = ChoiceType::NotUnique;
    isSubjectAnsUnique = false;
    isSubjectUnique = false;
    kpExp = KanjiProp::Chr;
    kpExpAns = KanjiProp::OnKun;
    if (kanji) kcSubject.minOnCnt = 1;
    kcChoice.kpCheckDup = KanjiProp::On;
    scoreDeductPower = 1;
    maxScore = 80;
    ansDecDigits = 2;
    lockTime = 12;
    touchSe = "slot_touch";
    txtNum.assign(kanji ? 126 : 54, nullptr);
    drawPool = [this](int cnt) {
        std::vector<std::shared_ptr<Subject>> pool;
        if (IsSansu()) {
            for (auto& f : CreateFormulaForQz(cnt))
                pool.push_back(std::move(f));
        } else {
            for (auto& k : CreateKanjiSubForQz(cnt, kcSubject))
                pool.push_back(std::move(k));
        }
        return pool;
    };
}

void QzNewSagashi::Init(const std::vector<engine::GameObject*>& goQzPropsRoot) {
    QzGridSearch::Init(goQzPropsRoot);
    if (goNumRoot && goNumRoot->childCount() < static_cast<int>(txtNum.size()))
        engine::Log::Error(ObjName() + " : NumRoot holds " + std::to_string(goNumRoot->childCount()) +
                           " of " + std::to_string(txtNum.size()) + " cell labels");
    Cleanup();
}

void QzNewSagashi::Cleanup() {
    QzGridSearch::Cleanup();
    DestroyButtons();
}

void QzNewSagashi::DestroyButtons() {
    // A copy left under a cell would answer touches on that cell in the next quiz.
    for (auto& b : btnCollects)
        if (engine::Button* button = b.get()) engine::Destroy(button->gameObject());
    btnCollects.clear();
}

void QzNewSagashi::GridSize() {
    if (!IsSansu()) {
        const LevelKanji* level = lvk();
        const int g = level ? level->nen : 1;
        if (g < 3) {
            xCNT = X_EASY_CNT, yCNT = Y_EASY_CNT;
        } else {
            xCNT = X_KANJI_CNT, yCNT = Y_KANJI_CNT;
        }
    } else {
        const LevelSansu* level = lvs();
        if (!level || level->index == 0) {
            xCNT = 6, yCNT = 5;
        } else {
            const float d = level->difficulity;
            xCNT = X_CNT - static_cast<int>(1.5f * d);
            yCNT = Y_CNT - static_cast<int>(0.5f * d);
        }
    }
    formulaCnt = xCNT * yCNT;
    if (formulaCnt > static_cast<int>(txtNum.size())) {
        engine::Log::Error(ObjName() + " : " + std::to_string(formulaCnt) + " cells asked, " +
                           std::to_string(txtNum.size()) + " labels");
        formulaCnt = static_cast<int>(txtNum.size());
    }
}

int QzNewSagashi::PoolSize() const {
    if (IsSansu()) return FORMULA_CNT_FOR_CREATE_QS;
    const LevelKanji* level = lvk();
    return level && level->nen == 1 ? KANJISUB_CNT_FOR_CREATE_QS : KANJISUB_CNT_FOR_CREATE_QS_HIGH;
}

bool QzNewSagashi::FindTargetGroup(const std::vector<std::shared_ptr<Subject>>& pool,
                                   SubjectData& target) const {
    std::vector<std::string> answers;
    std::vector<SubjectData> groups;
    for (const auto& s : pool) {
        if (!s) continue;
        auto it = std::find(answers.begin(), answers.end(), s->expAns);
        if (it == answers.end()) {
            answers.push_back(s->expAns);
            groups.emplace_back();
            it = answers.end() - 1;
        }
        groups[static_cast<size_t>(it - answers.begin())].Add(s, false);
    }
    const int threshold = IsSansu() && lv && lv->index == 2 ? 2 : 3;
    const SubjectData* found = nullptr;
    for (const SubjectData& g : groups)
        if (g.cnt >= threshold) found = &g;
    if (!found) {
        // No group is big enough: the biggest (the last of them) is what a fallback fills up.
        for (const SubjectData& g : groups)
            if (!found || g.cnt >= found->cnt) found = &g;
        if (found) target = *found;
        return false;
    }
    target = *found;
    if (IsSansu() && target.cnt < 3) {
        for (const auto& s : target.subjects) {
            const auto* f = dynamic_cast<const Formula*>(s.get());
            if (!f || f->a == f->b) continue;
            auto copy = std::make_shared<Formula>(*f);
            copy->SwapAB();
            target.Add(copy, true);
            break;
        }
    }
    return target.cnt >= 3;
}

// Brings a group below three members up to three: kanji of the grade and below that have the
// answer among their readings, then (and for formulas) copies of its members.
void QzNewSagashi::FillTargetGroup(SubjectData& target) const {
    if (target.subjects.empty()) return;
    const std::string answer = target.subjects.front()->expAns;
    if (!IsSansu()) {
        KanjiCondition kc = kcSubject;
        kc.lowerNen = true;
        kc.onKun = std::vector<std::string>{answer};
        std::vector<std::string> taken;
        for (const auto& s : target.subjects)
            if (const auto* k = dynamic_cast<const KanjiSub*>(s.get())) taken.push_back(k->kanji.chr);
        kc.exceptKanji = taken;
        for (const Kanji* kj : KanjiDB::instance().Get(true, kc, -1)) {
            if (target.cnt >= 3) break;
            auto sub = std::make_shared<KanjiSub>(*kj, kcSubject, kpExp, kpExpAns);
            sub->expId = kj->GetYomiId(answer, false);
            sub->expAns = answer;
            target.Add(sub, true);
        }
    } else {
        for (size_t i = 0; i < target.subjects.size() && target.cnt < 3; ++i) {
            const auto* f = dynamic_cast<const Formula*>(target.subjects[i].get());
            if (!f || f->a == f->b) continue;
            auto copy = std::make_shared<Formula>(*f);
            if (copy->SwapAB()) target.Add(copy, true);
        }
    }
    for (size_t i = 0; target.cnt < 3; ++i)
        target.Add(CopyOf(*target.subjects[i % target.subjects.size()]), true);
}

std::shared_ptr<Subject> QzNewSagashi::NewSubject() const {
    if (IsSansu()) {
        auto f = CreateFormulaForQz(1);
        return f.empty() ? nullptr : f.front();
    }
    auto k = CreateKanjiSubForQz(1, kcSubject);
    return k.empty() ? nullptr : k.front();
}

bool QzNewSagashi::SharesAnswer(const Subject& s) const {
    if (s.expAns == ans) return true;
    if (const auto* k = dynamic_cast<const KanjiSub*>(&s)) return Contains(k->kanji.AllOnKun(), ans);
    return false;
}

void QzNewSagashi::StartQz() {
    GridSize();
    choiceCnt = 1;
    subjectCntPerQs = 1;
    QzLogicBase::StartQz();
    Question* q0 = GetQs(0);
    if (!q0) return;

    // Candidate pool and target answer.
    SubjectData target;
    bool found = false;
    for (int draw = 0; draw < MAX_POOL_DRAW && !found; ++draw) {
        subsForDict = drawPool ? drawPool(PoolSize()) : std::vector<std::shared_ptr<Subject>>{};
        target = SubjectData{};
        found = FindTargetGroup(subsForDict, target);
        if (!found)
            engine::Log::Warning(ObjName() +
                                 " : no answer is shared by enough subjects of the pool; drawn again");
    }
    if (!found) {
        FillTargetGroup(target);
        engine::Log::Warning(ObjName() + " : the target group was filled up to " +
                             std::to_string(target.cnt) + " after " + std::to_string(MAX_POOL_DRAW) +
                             " pools");
    }
    if (subsForDict.empty() || target.subjects.empty()) {
        engine::Log::Error(ObjName() + " : no subjects for the grid");
        formulaCnt = 0;
        return;
    }
    for (const auto& m : target.subjects)
        engine::Log::Info(Formatter::Format("answer = {0}, subject = {1}", m->expAns, m->exp));
    if (q0->subjects.empty()) q0->subjects.push_back(nullptr);
    q0->subjects[0] = target.subjects[0];
    SetIntro();
    ans = target.subjects[0]->expAns;

    // Grid subjects: entry 0 the first target, entry i + 1 cell i.
    std::vector<std::shared_ptr<Subject>> grid(static_cast<size_t>(formulaCnt) + 1);
    grid[0] = target.subjects[0];
    for (int i = 0; i < formulaCnt; ++i) {
        std::shared_ptr<Subject> s = subsForDict[static_cast<size_t>(i) % subsForDict.size()];
        for (int retry = 0; s && SharesAnswer(*s) && retry < MAX_CREATE_FORMULA_RETRY; ++retry)
            if (auto fresh = NewSubject()) s = fresh;
        if (s && !SharesAnswer(*s)) s->hasError = true;
        grid[static_cast<size_t>(i) + 1] = s;
    }

    // Target placement: three random cells take the group's first three members.
    const std::vector<int> order = RandomOrder(formulaCnt);
    for (int k = 0; k < QS_CNT && k < static_cast<int>(order.size()); ++k) {
        const auto& m = target.subjects[static_cast<size_t>(k) % target.subjects.size()];
        m->hasError = false;
        grid[static_cast<size_t>(order[static_cast<size_t>(k)]) + 1] = m;
    }
    q0->subjects = std::move(grid);
}

bool QzNewSagashi::IsDecoy(int cell) const {
    const Question* q0 = GetQs(0);
    const size_t at = static_cast<size_t>(cell) + 1;
    if (!q0 || cell < 0 || at >= q0->subjects.size() || !q0->subjects[at]) return true;
    return q0->subjects[at]->hasError;
}

void QzNewSagashi::InitQuestion() {
    if (qsNum == 0) {
        QzLogicBase::InitQuestion();
        const Question* q0 = GetQs(0);
        for (int i = 0; i < formulaCnt && q0; ++i) {
            const size_t at = static_cast<size_t>(i) + 1;
            if (InGrid(i) && at < q0->subjects.size() && q0->subjects[at])
                txtNum[size_t(i)]->SetText(q0->subjects[at]->exp);
        }
        ShuffleVanishOrder(formulaCnt);
        if (!IsSansu()) {
            questionDuration = 85;
            comTimeMin = (questionDuration - 3) * 0.025f + 3;
            comMiss = 0.04f;
        } else {
            const LevelSansu* level = lvs();
            const float d = level ? level->difficulity : 1;
            questionDuration = 64 * std::sqrt(d);
            comTimeMin = (questionDuration - 3) * 0.005f + 3;
            comMiss = 0.04f * d;
        }
        comTimeMax = questionDuration;
    }
    answer = {-1, -1};
    GetKanji("");
}

void QzNewSagashi::StartQuestion() {
    if (qsNum != 0) return;  // one quiz, one clock
    QzLogicBase::StartQuestion();
    deleted = 0;
    DestroyButtons();
    FlyIn();
    if (btnWrong) btnWrong->gameObject()->SetActive(true);
}

void QzNewSagashi::FlyIn() {
    if (!txtOrg || xCNT <= 0 || yCNT <= 0) return;
    const engine::Transform* org = txtOrg->transform();
    for (int i = 0; i < formulaCnt; ++i) {
        if (!InGrid(i)) continue;
        engine::Label* l = txtNum[size_t(i)];
        engine::Transform* t = l->transform();
        Vector3 start;
        if (engine::Random::Value() < 0.5f) {
            start.x = engine::Random::Value() < 0.5f ? -1500.f : 1500.f;
            start.y = engine::Random::Range(-640.f, 640.f);
        } else {
            start.x = engine::Random::Range(-1500.f, 1500.f);
            start.y = engine::Random::Value() < 0.5f ? -640.f : 640.f;
        }
        PlaceCell(l, start, 110);
        const Vector3 scale = t->localScale();

        if (!IsDecoy(i) && btnCollect) {  // the template of the copies
            engine::GameObject* copy = engine::Instantiate(*btnCollect->gameObject(), l->gameObject());
            copy->transform()->SetLocalPosition({0, 0, 0});
            if (engine::RectTransform* rt = copy->rectTransform()) {
                const float lx = scale.x != 0 ? scale.x : 1, ly = scale.y != 0 ? scale.y : 1;
                rt->SetSizeDelta(engine::Vector2(AREA_WIDTH / static_cast<float>(xCNT) / lx,
                                                 AREA_HEIGHT / static_cast<float>(yCNT) / ly) *
                                 BTN_COLLECT_SCALE);
            }
            auto* button = copy->GetComponent<engine::Button>();
            button->onClick.RemoveAllListeners();
            engine::Ref<engine::Button> ref(button);
            button->onClick.AddListener([this, ref] {
                if (engine::Button* b = ref.get()) OnCollect(b);
            });
            copy->SetActive(true);
            btnCollects.push_back(ref);
        }

        const float delay = 1.25f * engine::Random::Value();
        const int o = engine::Random::Range(0, 4);
        const int q = engine::Random::Range(0, 3);
        FlyToPlace(l, i, AREA_WIDTH, AREA_HEIGHT, delay);
        if (o + q > 0) {
            Vector3 end = org->localEulerAngles();
            end.x = static_cast<float>((o + q) * 360);
            Own(Tweens::LocalRotate(t, end, static_cast<float>(o + q) * 0.5f, engine::RotateMode::Beyond360)
                    .SetDelay(delay));
        }
        if (!btnCollects.empty() && btnCollects.back().get() &&
            btnCollects.back()->gameObject()->parent() == l->gameObject()) {
            engine::Ref<engine::Button> area = btnCollects.back();
            FitTouchArea(area->transform(), scale);
            // Pauses and resumes with the cell's own tweens (same target).
            const float flight = delay + std::max(1.f, static_cast<float>(o + q) * 0.5f);
            float clock = 0;
            Own(Tweens::To([clock]() mutable { return clock; },
                           [area, scale](float) {
                               if (engine::Button* b = area.get()) FitTouchArea(b->transform(), scale);
                           },
                           flight, flight + 0.1f)
                    .SetEase(engine::Ease::Linear)
                    .SetTarget(t));
        }
    }
}

void QzNewSagashi::FitTouchArea(engine::Transform* area, Vector3 settledScale) {
    const engine::Transform* cell = area->parent();
    if (!cell) return;
    const Vector3 now = cell->localScale();
    auto ratio = [](float settled, float current) { return current != 0 ? settled / current : 1.f; };
    area->SetLocalScale(
        {ratio(settledScale.x, now.x), ratio(settledScale.y, now.y), ratio(settledScale.z, now.z)});
    area->SetRotation(engine::Quaternion::Identity());
}

void QzNewSagashi::UpdateMain(float qRatio) {
    QzLogicBase::UpdateMain(qRatio);
    VanishNext(formulaCnt, VANISH_RATIO, [this](int cell) { return !IsDecoy(cell); });
}

bool QzNewSagashi::BeforeAnswering() {
    QzGridSearch::BeforeAnswering();
    for (auto& b : btnCollects)
        if (engine::Button* button = b.get())
            button->transform()->SetRotation(engine::Quaternion::Identity());
    return true;
}

void QzNewSagashi::OnCollect(engine::Button* button) {
    if (!MayTouch(PlayContext::gameStatus())) return;
    SoundMan::PlaySe(touchSe);
    CollectSub(button);
}

void QzNewSagashi::CollectSub(engine::Button* button) {
    GameStatus* gs = PlayContext::gameStatus();
    if (!button || !gs || gs->ansPlayerId < 0 || gs->ansPlayerId > 1) return;
    engine::GameObject* cell = button->gameObject()->parent();
    engine::Label* l = cell ? cell->GetComponent<engine::Label>() : nullptr;
    if (l && !IsSansu()) GetKanji(l->text());
    IdentifyAsCollect(gs->ansPlayerId);
    if (l) {
        engine::Transform* t = l->transform();
        l->gameObject()->SetAsLastSibling();
        const Vector3 scale = t->localScale();
        Own(Tweens::LocalRotate(t, {0, 0, 0}, 0.5f).SetEase(engine::Ease::OutBack, 4));
        Own(Tweens::LocalRotate(t, {0, 360, 0}, 0.3f, engine::RotateMode::Beyond360).SetDelay(0.7f));
        Own(Tweens::Scale(t, scale * ZOOM_SCALE, 0.5f).SetEase(engine::Ease::OutBack, ZOOM_OUTBACK));
        Own(Tweens::Scale(t, Vector3(0, 0, 0), 1).SetDelay(3.5f));
    }
    // A found target answers no more touches.
    std::erase_if(btnCollects, [button](const engine::Ref<engine::Button>& b) { return b.get() == button; });
    button->SetEnabled(false);
    engine::Destroy(button->gameObject());
}

int QzNewSagashi::ComThinkingAnswering(float elapsedTime) {
    GameStatus* gs = PlayContext::gameStatus();
    if (!gs || elapsedTime <= 1.8f) return -1;
    const int p = gs->ansPlayerId;
    if (p < 0 || p > 1 || IsAnswered(p)) return -1;
    Com* com = gs->com[size_t(p)];
    SoundMan::PlaySe("slot_touch");
    if (com && com->qsMiss) {
        IdentifyAsWrong(p);
        com->qsMiss = false;
    } else if (!btnCollects.empty()) {
        if (engine::Button* b = btnCollects.back().get()) CollectSub(b);
    }
    comTimeMin *= engine::Random::Range(1.5f, 1.6f);
    comTimeMax *= engine::Random::Range(1.5f, 1.6f);
    return -1;
}

void QzNewSagashi::QsFinished() {
    answerTime = {-1, -1};
}

void QzNewSagashi::QzFinished() {
    for (auto& b : btnCollects) {
        engine::Button* button = b.get();
        if (!button) continue;
        if (engine::GameObject* cell = button->gameObject()->parent()) {
            engine::Transform* t = cell->transform();
            cell->SetAsLastSibling();
            Own(Tweens::Scale(t, t->localScale() * ZOOM_SCALE, 1)
                    .SetEase(engine::Ease::OutBack, ZOOM_OUTBACK));
        }
        engine::Destroy(button->gameObject());
    }
    btnCollects.clear();
}
