/*
 * Turns the result of the question's right formula into that many moving images, then offers the
 * formulas as choices. InitQuestion reads the number n, builds n hidden images and lays out a
 * random schedule that also sets the watch length. During the watch, UpdateWatch compares the time
 * since the last start with the next group's wait, and StartGroup sends that group's images off.
 * curIdx walks the groups and sheepIdx the images, so both must restart at 0 with each new
 * schedule. Watched destroys the images before the choices matter.
 */
#include "modes/QzCount.h"

#include <algorithm>
#include <cmath>

#include "arithmetic/Formula.h"
#include "arithmetic/LevelSansu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "frame/Level.h"
#include "frame/Question.h"
#include "play/QzDat.h"

using engine::Random;
using engine::Tweens;
using engine::Vector3;

namespace {
// The initializer runs during static initialization, so the mode is registered without a call from
// elsewhere; the constant only gives that call a place.
const bool registered = QzDat::RegisterMode(QzType::Count, []() -> std::unique_ptr<QzLogicBase> {
    return QzLogicBase::Make<QzCount>();
});

float U() {
    return Random::Value();
}
}  // namespace

void QzCount::Construct() {
    hasWatch = true;
    qzType = QzType::Count;
    qzSeqence = QzSeqence::Single;
    qzBtn = QzBtn::Btn4;
    qzAnsMode = QzAnsMode::Timer;
    handiTrick = HandiTrick::SheepBtn;
    tkName = TextKey::count_name;
    tkIntro = TextKey::count_intro;
    tkRule = TextKey::count_rule;
    ansMin = 0;
    ansMax = 0;
    mainBGM = "thinking_long";
    watchBGM = "yukiusaginokakekko";
    choiceCnt = 4;
    qsCnt = 1;
    subjectCntPerQs = 4;
    isChoiceLong = true;
    ansDecDigits = 0;
    // A starting value: MakeSchedule replaces it for each question with the length its groups
    // need.
    watchDuration = 13;
    questionDuration = 16;
    maxScore = 100;
    scoreDeductPower = 0;
}

void QzCount::Init(const std::vector<engine::GameObject*>& goQzPropsRoot) {
    QzLogicBase::Init(goQzPropsRoot);
    imgSheepOrg = FindFromQzProps<engine::Image>("imgSheepOrg");
    if (!imgSheepOrg) engine::Log::Error("QzCount : no imgSheepOrg in the props");
    Cleanup();
}

// Runs before new sheep are made and again after the watch. Each pointer is nulled once its object
// is destroyed, so a repeated call finds nothing to destroy twice.
void QzCount::Cleanup() {
    QzLogicBase::Cleanup();
    for (engine::Image*& s : imgSheep) {
        if (s) engine::Destroy(s->gameObject());
        s = nullptr;
    }
}

// The range is set before the base call, so that the base starts with the limits of the current
// level. With no level the lower range, 6 to 65, applies.
void QzCount::StartQz() {
    const bool top = lv && lv->index == 6;
    ansMin = top ? 21 : 6;
    ansMax = top ? 160 : 65;
    QzLogicBase::StartQz();
}

void QzCount::InitQuestion() {
    QzLogicBase::InitQuestion();
    const Question* q = CurQs();
    const std::vector<Formula*> fs = CurFormulas();
    const Formula* right =
        q && q->collectAns >= 0 && q->collectAns < static_cast<int>(fs.size()) ? fs[size_t(q->collectAns)] : nullptr;
    int n = 0;
    if (right) {
        n = right->c.ToInt();
        engine::Log::Info("QzCount : " + right->expAll);
    } else {
        engine::Log::Error("QzCount : the question has no right formula");
    }
    // MakeSheep casts n to size_t, where a negative number would become a huge length. A missing
    // formula also arrives here as 0 and gives a question without sheep.
    n = std::max(n, 0);
    MakeSheep(n);
    MakeSchedule(n);
    curIdx = 0;
    sheepIdx = 0;
    lastTime = engine::Time::time();
    const LevelSansu* l = lvs();
    const float difficulity = l ? l->difficulity : 1.f;
    const float invisibility = l ? l->invisibility : 1.f;
    comTimeMax = 9;
    // A difficulity of 1 gives 1.5 + 0.5 = 2; an invisibility of 4 doubles comMiss to 0.14, since
    // its root is 2.
    comTimeMin = 1.5f * difficulity + 0.5f;
    comMiss = 0.07f * std::sqrt(invisibility);
}

void QzCount::MakeSheep(int n) {
    Cleanup();
    // The slots exist even without a template. StartGroup skips null slots but still advances past
    // them, so the schedule runs on.
    imgSheep.assign(static_cast<size_t>(n), nullptr);
    if (!imgSheepOrg || n == 0) return;
    engine::GameObject* org = imgSheepOrg->gameObject();
    engine::Transform* parentT = org->transform()->parent();
    engine::GameObject* parent = parentT ? parentT->gameObject() : nullptr;
    engine::RectTransform* orgRt = org->rectTransform();
    for (int i = 0; i < n; ++i) {
        engine::GameObject* o = org->scene()->CreateObject("imgSheep", parent);
        engine::RectTransform* rt = o->EnsureRectTransform();
        if (orgRt) {
            rt->SetAnchorMin(orgRt->anchorMin());
            rt->SetAnchorMax(orgRt->anchorMax());
            rt->SetPivot(orgRt->pivot());
            rt->SetSizeDelta(orgRt->sizeDelta());
        }
        o->transform()->SetLocalPosition(org->transform()->localPosition());
        o->transform()->SetLocalRotation(org->transform()->localRotation());
        o->transform()->SetLocalScale(org->transform()->localScale());
        auto* image = o->AddComponent<engine::Image>();
        image->SetSprite(imgSheepOrg->sprite());
        image->preserveAspect = imgSheepOrg->preserveAspect;
        image->SetRaycastTarget(false);
        // Stays hidden until StartGroup has put it at its starting place.
        o->SetActive(false);
        imgSheep[size_t(i)] = image;
    }
}

void QzCount::MakeSchedule(int n) {
    // A group has at least one sheep, so n entries are enough for whatever number of groups comes
    // out.
    const size_t size = static_cast<size_t>(std::max(n, 0));
    wait.assign(size, 0);
    duration.assign(size, 0);
    cnt.assign(size, 0);
    type.assign(size, 0);
    groups = 0;
    watchDuration = 2;
    // Leaves no groups and a watch of 2 seconds; going on would divide by n and index the arrays
    // at -1.
    if (n <= 0) return;
    // Shortens the waits for large counts: n = 25 gives 0.75, and from n = 100 on it stays at 0.5.
    const float s = 1.f + (0.5f - 1.f) * std::clamp(0.1f * std::sqrt(float(n)), 0.f, 1.f);
    int rem = n;
    size_t g = 0;
    while (rem > 0) {
        // The share of sheep already scheduled, from 0 to just under 1. It drives the growth in
        // group size and speed.
        const float t = float(n - rem) / float(n);
        const bool first = t < 0.1f;
        const float u = U();
        type[g] = first || u < 0.65f ? 0 : Random::Range(1, 5);
        // At t = 0.25 the bound is int(2.5 + 0.99) = 3, so the group has one to three sheep.
        // Taking the minimum with rem makes the counts add up to exactly n.
        cnt[g] = std::min(rem, Random::Range(1, static_cast<int>(5 * std::sqrt(t) + 0.99f) + 1));
        float v;
        if (type[g] <= 2) {
            // Cubing w keeps most draws near the full time. Four sheep have a base of 1.9, which
            // falls to 0.57 only as w nears 1.
            const float w = U();
            v = (float(cnt[g]) * 0.3f + 0.7f) * (1 - 0.7f * w * w * w);
        } else {
            v = U() + 3;
        }
        duration[g] = (3 - 2 * std::sqrt(t)) * v;
        wait[g] = g == 0 ? 0.3f : s * (3 - 2.5f * std::pow(t, 0.3f)) * (1 - 0.9f * std::pow(U(), 2.5f));
        watchDuration += wait[g];
        rem -= cnt[g];
        ++g;
    }
    groups = static_cast<int>(g);
    watchDuration += wait[g - 1] + duration[g - 1];
}

void QzCount::UpdateWatch(float qRatio) {
    QzLogicBase::UpdateWatch(qRatio);
    // The index is tested first because curIdx ends equal to groups, which can be the array's
    // length. StartGroup resets lastTime, so one call starts at most one group.
    if (curIdx < groups && engine::Time::time() - lastTime > wait[size_t(curIdx)]) StartGroup();
}

void QzCount::StartGroup() {
    const size_t gi = static_cast<size_t>(curIdx);
    const int k = cnt[gi];
    const float d = duration[gi];
    // One offset for the whole group, so its sheep keep together.
    const float r = Random::Range(-40.f, 40.f);
    for (int i = 0; i < k && sheepIdx < static_cast<int>(imgSheep.size()); ++i, ++sheepIdx) {
        engine::Image* sheep = imgSheep[size_t(sheepIdx)];
        if (!sheep) continue;
        engine::Transform* tr = sheep->transform();
        const float z = tr->localPosition().z;
        // Spreads the group over 240 units: four sheep start at -269.5, -209.5, -149.5 and -89.5.
        const float y = 240.f * float(i) / float(k) - 269.5f;
        tr->SetLocalPosition({640 + r, y, z});
        engine::Sequence seq = Tweens::NewSequence();
        switch (type[gi]) {
            case 0:
                seq.Append(Tweens::LocalJump(tr, {r - 640, y, z}, 200 + 20.f * float(i), 1, d));
                // The turn waits 0.4 d and lasts 0.2 d, so it falls around the middle of the jump.
                seq.Join(Tweens::LocalRotate(tr, {0, 0, 360}, 0.2f * d, engine::RotateMode::Beyond360)
                             .SetDelay(0.4f * d)
                             .SetEase(engine::Ease::Linear));
                break;
            case 1:
                seq.Append(Tweens::LocalJump(tr, {r - 640, y, z}, 200 + 20.f * float(i), Random::Range(3, 6), d));
                break;
            case 2:
                tr->SetLocalPosition({640 + r, -220, z});
                seq.Append(Tweens::LocalMove(tr, {-640, -220, z}, d));
                seq.SetDelay(0.2f * float(i));
                seq.Join(Tweens::LocalRotate(tr, {0, 0, 3600}, d, engine::RotateMode::Beyond360));
                seq.SetEase(engine::Ease::Linear);
                break;
            case 3: {
                tr->SetLocalPosition({640 + r, 110 + 0.25f * r, z});
                tr->SetLocalScale(tr->localScale() * 0.36f);
                seq.Append(Tweens::LocalMoveX(tr, -640, d));
                seq.SetDelay(0.33f * float(i));
                // This bob loops without end, so it is owned separately instead of being joined to
                // seq, which finishes with the crossing.
                Own(Tweens::LocalMoveY(tr, 20, 0.5f)
                        .SetRelative()
                        .SetLoops(-1, engine::LoopType::Yoyo)
                        .SetEase(engine::Ease::InOutSine));
                break;
            }
            default:
                tr->SetLocalPosition({640 + r, 1000 + 5 * r, z});
                seq.Append(Tweens::LocalMoveX(tr, -640, d));
                seq.SetDelay(0.2f * float(i));
                // The fall takes 30 to 70 percent of the crossing, so the sheep lands while still
                // on its way.
                seq.Join(Tweens::LocalMoveY(tr, -220, d * Random::Range(0.3f, 0.7f)).SetEase(engine::Ease::OutBounce));
                seq.SetDelay(0.2f * float(i));
                break;
        }
        Own(seq);
        sheep->gameObject()->SetActive(true);
    }
    ++curIdx;
    lastTime = engine::Time::time();
}

void QzCount::Watched() {
    QzLogicBase::Watched();
    Cleanup();
}

std::string QzCount::GetChoice(int c) const {
    const std::vector<Formula*> fs = CurFormulas();
    // An empty string stands for a choice that doesn't exist. The choice shows exp, while ColAns
    // gives expAll of the right formula.
    if (c < 0 || c >= static_cast<int>(fs.size()) || !fs[size_t(c)]) return "";
    return fs[size_t(c)]->exp;
}

std::string QzCount::ColAns() const {
    if (!IsSansu()) return "";
    const Question* q = CurQs();
    const std::vector<Formula*> fs = CurFormulas();
    if (!q || q->collectAns < 0 || q->collectAns >= static_cast<int>(fs.size()) || !fs[size_t(q->collectAns)])
        return "";
    return fs[size_t(q->collectAns)]->expAll;
}
