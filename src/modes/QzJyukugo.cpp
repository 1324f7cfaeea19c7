/*
 * Runs a quiz from one plan made at its first question: the kanji are chosen, the balloon objects
 * are dressed, and waits, durations, columns and the computer's taps are drawn into arrays that
 * share the balloon's index. UpdateMain then launches the balloons in index order, and each launch
 * sets up the rise, the expiry timer and any computer tap. A press or a reserved tap goes through
 * Mark, while an untouched balloon ends in Expire; both write -1 into duration and add one to
 * qsNum, so a balloon counts once. When qsNum reaches qsCnt, UpdateMain pushes the clock to its
 * end.
 */
#include "modes/QzJyukugo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/io/Prefab.h"
#include "engine/io/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/ExButton.h"
#include "frame/Formatter.h"
#include "frame/Gb.h"
#include "frame/SceneExtension.h"
#include "frame/TextLocalizer.h"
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

// Initialising this constant registers the mode, so nothing has to call it. The object is built
// through the base class's Make because the constructor is protected and the base is a friend.
const bool registered =
    QzDat::RegisterMode(QzType::Jyukugo, [] { return std::unique_ptr<QzLogicBase>(QzLogicBase::Make<QzJyukugo>()); });

// Appends s unless it is empty or already listed, so the list keeps the order of first appearance.
void AddOnce(std::vector<std::string>& list, const std::string& s) {
    if (!s.empty() && std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}

// The compound with the theme's character taken out; a doubled character gives itself.
std::string PartnerOf(const std::string& compound, const std::string& theme) {
    // Only the first occurrence goes, cut by its length in bytes: 大人 with theme 人 gives 大, and 人人
    // gives 人. A compound without the theme comes back whole.
    std::string rest = compound;
    if (const size_t at = rest.find(theme); at != std::string::npos) rest.erase(at, theme.size());
    return rest.empty() ? theme : rest;
}

}  // namespace

// Kept out both as themes (StartQz) and as filler kanji (PlanKanji). Partners taken from the
// theme's own compounds are not filtered by this list.
const std::vector<std::string> QzJyukugo::exceptChrs = {"一", "二", "三", "四", "五", "六", "七",
                                                        "八", "九", "十", "百", "千", "万", "側",
                                                        "壱", "弐", "参", "弊", "貴", "御", "淫"};

std::string QzJyukugo::ColAns() const {
    if (!IsSansu()) return "";
    return QzLogicBase::ColAns();
}

void QzJyukugo::Construct() {
    qzType = QzType::Jyukugo;
    qzSeqence = QzSeqence::NonStop;
    qzBtn = QzBtn::None;
    qzAnsMode = QzAnsMode::InfinityLoop;
    handiTrick = HandiTrick::None;
    tkName = TextKey::kjjyukugo_name;
    tkIntro = TextKey::kjjyukugo_intro;
    tkRule = TextKey::kjjyukugo_rule;
    mainBGM = "jyukugo";
    choiceCnt = 1;
    // Only a starting value: PlanKanji replaces it with the number of balloons really planned.
    qsCnt = 52;
    subjectCntPerQs = 1;
    isSubjectAnsUnique = false;
    showSmallMark = true;
    showThinking = true;
    lockTime = 2;
    kcSubject.minLowerNenJyukugoCnt = 14;
    kcSubject.lowerNenFallBack = false;
    // Also a starting value; PlanSchedule adds up the real length from the drawn waits.
    questionDuration = 50;
    kpExp = KanjiProp::OnKun;
    score = 20;
    fixedDemerit = 20;
    maxScore = 20;
    scoreDeductPower = 0;
}

void QzJyukugo::Init(const std::vector<engine::GameObject*>& goQzPropsRoot) {
    QzLogicBase::Init(goQzPropsRoot);
    goBalloonRoot = FindFromQzProps("BalloonRoot");
    imgBallonOrg = FindFromQzProps<engine::Image>("imgBallonOrg");
    if (imgBallonOrg) txtBallonOrg = imgBallonOrg->gameObject()->GetComponentInChildren<engine::Label>(true);
    templatePsBalloon = engine::Resources::Load<engine::Prefab>("Prefabs/psBallon");
    templatePsBomb = engine::Resources::Load<engine::Prefab>("Prefabs/psBallonWrong");
    if (!goBalloonRoot || !imgBallonOrg || !txtBallonOrg)
        engine::Log::Warning(ObjName() + " : BalloonRoot or imgBallonOrg is nothing");
    // The balloons stay in the scene from play to play: their listeners are added once, here.
    for (int i = 0; i < MAX_QS_CNT; ++i) {
        // The listener captures i and p by value, so each button reports its own balloon and half
        // however often the kanji are planned anew.
        for (int p = 0; p < 2; ++p) {
            engine::GameObject* b = Balloon(i, p);
            if (!b) continue;
            if (auto* button = b->GetComponent<ExButton>())
                button->onDown.AddListener([this, i, p] { OnTxtPressedJyukugo(i, p); });
        }
    }
    if (goBalloonRoot && goBalloonRoot->childCount() < 2 * MAX_QS_CNT)
        engine::Log::Error(ObjName() + " : BalloonRoot holds " + std::to_string(goBalloonRoot->childCount()) +
                           " of " + std::to_string(2 * MAX_QS_CNT) + " balloons");
    Cleanup();
}

// Children alternate between the halves: balloon 3 of player 1 is child 7. Indexes out of range
// and a missing root give null, which callers must test.
engine::GameObject* QzJyukugo::Balloon(int idx, int p) const {
    if (!goBalloonRoot || idx < 0 || idx >= MAX_QS_CNT || p < 0 || p > 1) return nullptr;
    return goBalloonRoot->GetChild(2 * idx + p);
}

// Brings the stage back to empty; Init, Watched and the base flow can run it at any point of a
// quiz. Tweens are killed before hiding, since the sway loops without end. Waiting taps are
// dropped so that they are not judged against the next plan's balloons.
void QzJyukugo::Cleanup() {
    QzLogicBase::Cleanup();  // also cancels the balloons' timers and the computer's taps
    if (goBalloonRoot) {
        for (int c = 0; c < goBalloonRoot->childCount(); ++c) {
            engine::GameObject* b = goBalloonRoot->GetChild(c);
            Tweens::Kill(b->transform());
            b->SetActive(false);
        }
    }
    for (auto& ps : particles)
        if (engine::GameObject* o = ps.get()) engine::Destroy(o);
    particles.clear();
    pendingTaps.clear();
}

// The exclusion list must be in the condition before the base runs, because the theme is picked
// there. The retries stop as soon as a theme is found; each keeps the earlier widening, so the
// steps are lower grades allowed, then 7 compounds, then 1.
void QzJyukugo::StartQz() {
    kcSubject.exceptKanji = exceptChrs;
    QzLogicBase::StartQz();
    // No kanji of the grade has enough compounds: widen as the query allows, then ask for
    // fewer compounds.
    const KanjiCondition asked = kcSubject;
    for (int step = 0; step < 3 && !CurKanjiSub() && lvk(); ++step) {
        if (step == 0)
            kcSubject.lowerNenFallBack = true;
        else
            kcSubject.minLowerNenJyukugoCnt = step == 1 ? 7 : 1;
        engine::Log::Warning(ObjName() + " : no theme kanji at grade " + std::to_string(lvk()->nen) +
                             " with " + std::to_string(asked.minLowerNenJyukugoCnt) +
                             " compounds; asked again with a wider query");
        QzLogicBase::StartQz();
    }
    // The widened query served this quiz only; the next one starts from the strict condition
    // again. Clearing planned makes the next InitQuestion build a new set.
    kcSubject = asked;
    planned = false;
}

void QzJyukugo::InitQuestion() {
    QzLogicBase::InitQuestion();
    // One set of balloons a quiz: when the clock runs out first the quiz ends (QsFinished).
    if (planned) return;
    // Set before the theme is checked, so a quiz without a theme is not planned again at each
    // question. With qsCnt at 0, UpdateMain finds the quiz complete at once.
    planned = true;
    const KanjiSub* theme = CurKanjiSub();
    if (!theme) {
        engine::Log::Error(ObjName() + " : no theme kanji");
        colKanjis.clear();
        qsCnt = 0;
        return;
    }
    // The order matters: PlanKanji reads odaiKanji and fills colKanjis, whose size and contents
    // the other two steps use.
    odaiKanji = theme->kanji;
    PlanKanji();
    SetUpBalloons();
    PlanSchedule();
}

// Mixes up to 25 partners of the theme with fillers to reach about 50 kanji: 18 partners leave
// room for 32 fillers. Which balloon is right is not recorded here; PlanSchedule tests every kanji
// against the theme, so a filler that happens to form a compound counts as right.
void QzJyukugo::PlanKanji() {
    const Kanji& t = odaiKanji;
    std::vector<std::string> partners;
    for (const std::string& w : t.GetLowerNenJyukugo(2))
        AddOnce(partners, PartnerOf(w, t.chr));
    partners = RandomOrder(partners);
    if (partners.size() > 25) partners.resize(25);
    const int m = static_cast<int>(partners.size());

    KanjiCondition kc;
    kc.nen = lvk() ? lvk()->nen : t.nen;
    kc.lowerNen = true;
    // Partners are excluded from the filler query too, otherwise the same kanji could come back
    // and AddOnce would shrink the set.
    std::vector<std::string> except = partners;
    except.push_back(t.chr);
    except.insert(except.end(), exceptChrs.begin(), exceptChrs.end());
    kc.exceptKanji = except;
    std::vector<std::string> others;
    for (const Kanji* k : KanjiDB::instance().Get(true, kc, 50 - m))
        others.push_back(k->chr);
    others = RandomOrder(others);
    if (static_cast<int>(others.size()) > 50 - m) others.resize(static_cast<size_t>(std::max(0, 50 - m)));

    std::vector<std::string> all;
    for (const auto& s : partners)
        AddOnce(all, s);
    for (const auto& s : others)
        AddOnce(all, s);
    // Shuffled once more, because the list so far has all partners ahead of the fillers.
    colKanjis = RandomOrder(all);
    // imgBallon and tweenQsNum have fixed room for MAX_QS_CNT entries, so the plan must never be
    // longer.
    if (static_cast<int>(colKanjis.size()) > MAX_QS_CNT) colKanjis.resize(MAX_QS_CNT);
    qsCnt = static_cast<int>(colKanjis.size());
}

// Undoes what Pop did to the reused objects in an earlier quiz: disabled button and image,
// recoloured text, and a label that was scaled, moved or turned. Anything Pop changes on a balloon
// has to be restored here.
void QzJyukugo::SetUpBalloons() {
    for (int i = 0; i < BalloonCnt(); ++i) {
        for (int p = 0; p < 2; ++p) {
            engine::GameObject* b = Balloon(i, p);
            // Cleared before the null test, so a balloon without an object does not keep an old
            // image pointer.
            imgBallon[size_t(i)][size_t(p)] = nullptr;
            if (!b) continue;
            auto* img = b->GetComponent<engine::Image>();
            auto* button = b->GetComponent<ExButton>();
            auto* label = b->GetComponentInChildren<engine::Label>(true);
            if (img) img->SetColor(Gb::GetPlayerColor(p, 0));
            if (button) {
                button->SetEnabled(true);
                button->SetTargetGraphic(img);
            }
            if (label && txtBallonOrg) {
                SceneExtension::CopyFrom(label, txtBallonOrg);
                SceneExtension::SetTextWithRuby(label, "", TextLocalizer::rubySizeCommon);
                label->SetText(colKanjis[size_t(i)]);
                label->SetColor(Gb::GetPlayerColor(p, 0.6f));
                engine::Transform* lt = label->transform();
                const engine::Transform* ot = txtBallonOrg->transform();
                lt->SetLocalScale(ot->localScale());
                lt->SetLocalPosition(ot->localPosition());
                lt->SetLocalRotation(ot->localRotation());
            }
            // Stays hidden until Launch has put it at its start position.
            b->SetActive(false);
            if (imgBallonOrg) {
                b->transform()->SetLocalScale(imgBallonOrg->transform()->localScale());
                if (img) img->SetEnabled(imgBallonOrg->enabled());
            }
            imgBallon[size_t(i)][size_t(p)] = img;
        }
    }
}

// Draws the whole timetable in advance. The last five balloons form a finale: after a pause of 5
// seconds they leave one per update in a row of fixed columns, while the earlier ones get random
// times and places.
void QzJyukugo::PlanSchedule() {
    const int n = BalloonCnt();
    GameStatus* gs = PlayContext::gameStatus();
    wait.assign(size_t(n), 0);
    duration.assign(size_t(n), 0);
    xpos.assign(size_t(n), 0);
    collect.assign(size_t(n), "");
    comTime = {std::vector<float>(size_t(n), 0), std::vector<float>(size_t(n), 0)};
    lastComTime = {0, 0};
    questionDuration = 3;
    for (int i = 0; i < n; ++i) {
        const size_t k = size_t(i);
        // Progress through the quiz, from 0 to just under 1; it makes later balloons faster and
        // closer together.
        const float v = static_cast<float>(i) / static_cast<float>(n);
        const std::string& chr = colKanjis[k];
        collect[k] = odaiKanji.CanConsistJyukugo(chr, true, true).value_or("");
        if (i > n - 5) {
            duration[k] = 4.75f;
        } else {
            const float u = engine::Random::Value();
            // Starts at up to 12.5 seconds and shrinks with progress and with the draw. At v =
            // 0.25 and u = 0 the factor is 0.75, giving 9.375 seconds; the floor of 0.25 keeps
            // every balloon up for at least 3.125.
            duration[k] = MAX_DURATION *
                          std::max((1 - 0.5f * std::sqrt(v)) * (1 - 0.55f * std::pow(u, 2.5f)), 0.25f);
        }
        if (i == 0) {
            wait[k] = 0.04f;
        } else if (i == n - 5) {
            wait[k] = 5;
        } else if (i > n - 5) {
            wait[k] = 0;
        } else {
            const float u = engine::Random::Value();
            // With u near 0 the gap is about 2.8 seconds early on and 1.5 near the end; a high u
            // cuts it to as little as 4 percent, so now and then two balloons rise almost
            // together.
            wait[k] = (2.8f - 1.3f * std::pow(v, 0.3f)) * (1 - 0.96f * std::pow(u, 3.2f));
        }
        if (i >= n - 5) {
            // The five columns come out as -200, -100, 0, 100 and 200.
            xpos[k] = static_cast<float>(i - n + 5) * 100 - 200;
        } else {
            // Tries five columns, each with a little jitter, and keeps the least crowded. Each of
            // the last five balloons adds weight over distance, with weights 1, 0.8, 0.6, 0.4 and
            // 0.2 from newest to oldest. With one earlier balloon at 60, a candidate at 140 scores
            // 1/80 and one at -180 scores 1/240, so -180 wins. The 0.001 keeps the division from
            // reaching zero.
            float best = 0, bestCrowd = 0;
            for (int c = 0; c < 5; ++c) {
                const float x = static_cast<float>(c) * 80 - 200 + engine::Random::Range(15.f, 25.f);
                float crowd = 0;
                for (int j = 1; j <= 5 && i - j >= 0; ++j) {
                    const float dx = std::abs(xpos[size_t(i - j)] - x);
                    crowd += (1.2f - 0.2f * static_cast<float>(j)) / std::max(dx, 0.001f);
                }
                // The first candidate is taken unconditionally; bestCrowd starts at 0, and no
                // crowd could ever be below that.
                if (c == 0 || crowd < bestCrowd) best = x, bestCrowd = crowd;
            }
            xpos[k] = best;
        }
        // The clock covers 3 seconds, all the waits, and the last balloon's flight plus 1 second,
        // so the plan normally ends before the time does.
        questionDuration += wait[k];
        if (i == n - 1) questionDuration += duration[k] + 1;

        // The computer's taps: right balloons unless it misses, wrong ones when it does.
        for (int p = 0; p < 2; ++p) {
            const Com* com = gs && gs->IsCom(p) ? gs->com[size_t(p)] : nullptr;
            if (!com) continue;
            // The factor is multiplied by the computer's miss ratio. At a ratio of 0.5 a right
            // balloon that passes the first test is missed 2 times in 100, while one that passes
            // neither test reaches a threshold of 1 and is practically always missed.
            float missFactor = 0.015f;
            if (!collect[k].empty()) {
                if (odaiKanji.CanConsistJyukugo(chr, false, false))
                    missFactor = 0.04f;
                else if (odaiKanji.CanConsistJyukugo(chr, true, false))
                    missFactor = 0.14f;
                else
                    missFactor = 2.0f;
            }
            const bool miss = engine::Random::Value() < missFactor * com->MissRatio();
            const bool tap = collect[k].empty() ? miss : !miss;
            if (tap) {
                const float u = engine::Random::Value();
                // Seconds after launch, at least 0.6 for a positive Time(). With Time() 0.5,
                // duration 11 and u 0.5 the tap comes at 0.6 + 0.5 * 7.4 = 4.3. An entry left at 0
                // means no tap, which Launch relies on.
                comTime[size_t(p)][k] = 0.6f + com->Time() * (engine::Lerp(5, duration[k], u) - 0.6f);
            }
        }
    }
    curIdx = 0;
    lastTime = engine::Time::time();
}

bool QzJyukugo::Over() const {
    return questionDuration > 0 && questionElapsedTime >= questionDuration;
}

void QzJyukugo::UpdateMain(float /*qRatio*/) {
    QzLogicBase::UpdateMain(0);
    SweepParticles();
    // Taps that came while their player's last tap was still being judged.
    for (size_t k = 0; k < pendingTaps.size();) {
        // Copied, not referenced, because the entry is erased before Mark runs. Mark judges the
        // tap afresh, so it is dropped if the balloon is done or the player locked by then. After
        // an erase k stays put, as the next entry has moved into its place.
        const auto [idx, p] = pendingTaps[k];
        if (IsAnswered(p)) {
            ++k;
            continue;
        }
        pendingTaps.erase(pendingTaps.begin() + static_cast<std::ptrdiff_t>(k));
        Mark(idx, p);
    }
    if (qsNum >= qsCnt) {
        // The last judged tap is read by the running quiz in this frame: end the quiz after it.
        if (IsAnswered(0) || IsAnswered(1) || !pendingTaps.empty()) return;
        engine::Log::Info("Update : qsNum over qsCnt!");
        questionElapsedTime = questionDuration;
        return;
    }
    const float now = engine::Time::time();
    // At most one launch per call, and the next wait counts from this launch. The finale's waits
    // of 0 therefore still need the clock to move on between balloons.
    if (curIdx < BalloonCnt() && wait[size_t(curIdx)] < now - lastTime) {
        Launch(curIdx);
        ++curIdx;
        lastTime = now;
    }
}

void QzJyukugo::Launch(int idx) {
    GameStatus* gs = PlayContext::gameStatus();
    const size_t k = size_t(idx);
    const float x = xpos[k];
    const float now = engine::Time::time();
    for (int p = 0; p < 2; ++p) {
        engine::GameObject* b = Balloon(idx, p);
        if (!b) continue;
        engine::Transform* t = b->transform();
        const float z = t->localPosition().z;
        // Mirrors the halves around the centre: x = -200 puts the balloons at -460 and 460.
        t->SetLocalPosition(Vector3(p == 0 ? x - 260 : 260 - x, -450, z));
        const float level = gs ? gs->GetHandiLevel(p) : 0;
        // The climb takes d and the exit 0.5, so at level 0 the rise fills duration exactly: 12.5
        // gives 0.96 + 11.04 + 0.5. A higher level shortens the climb for that player, at level 1
        // to 1 percent for balloon 0 and 16 percent for balloon 50. The expiry timer does not
        // change with it.
        const float d = (duration[k] - 0.5f) *
                        (1 - (0.99f - 0.003f * static_cast<float>(idx)) * std::pow(level, 0.25f));
        engine::Sequence rise = Tweens::NewSequence();
        rise.Append(Tweens::LocalMoveY(t, -210, 0.08f * d).SetEase(engine::Ease::OutCirc))
            .Append(Tweens::LocalMoveY(t, 110, 0.92f * d).SetEase(engine::Ease::Linear))
            .Append(Tweens::LocalMoveY(t, 450, 0.5f).SetEase(engine::Ease::InCirc));
        Own(rise);
        Own(Tweens::LocalMoveX(t, p == 0 ? 20.f : -20.f, 0.5f)
                .SetRelative()
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo));
        b->SetActive(true);
        const float tapAt = comTime[size_t(p)][k];
        if (tapAt > 0) {
            // Keeps a computer player's taps at least 0.75 seconds apart. At now = 10 with tapAt =
            // 3 and the last tap reserved for 12.8, the delay grows to 3.55, so the tap lands at
            // 13.55. lastComTime holds clock times, not delays.
            const float delay = tapAt + std::max(lastComTime[size_t(p)] - now - tapAt + 0.75f, 0.f);
            // Goes straight to Mark, since OnTxtPressedJyukugo turns away presses for a computer
            // player.
            DelayCall(delay, [this, idx, p] { Mark(idx, p); });
            lastComTime[size_t(p)] = now + delay;
            engine::Log::Info(Formatter::Format("Reserve Mark {0}({1}) after {2} sec", idx, colKanjis[k], tapAt));
        }
    }
    engine::Log::Info(Formatter::Format("Go! {0}({1})", idx, colKanjis[k]));
    // The handle is kept so that Mark can stop the timer when the balloon is tapped first.
    tweenQsNum[k] = DelayCall(duration[k], [this, idx] { Expire(idx); });
}

// The balloon has risen out: it is done, and a later tap finds it so.
void QzJyukugo::Expire(int idx) {
    // A negative duration means that a tap already counted this balloon; counting it again would
    // end the quiz too early.
    if (idx < 0 || idx >= BalloonCnt() || duration[size_t(idx)] < 0) return;
    duration[size_t(idx)] = -1;
    qsNum += 1;
    for (int p = 0; p < 2; ++p)
        if (engine::GameObject* b = Balloon(idx, p)) b->SetActive(false);
}

// Presses on a half that the computer plays are ignored, so a person cannot tap for it.
void QzJyukugo::OnTxtPressedJyukugo(int idx, int playerId) {
    GameStatus* gs = PlayContext::gameStatus();
    if (gs && gs->IsCom(playerId)) return;
    Mark(idx, playerId);
}

// Judges one tap, from a person or the computer. It does nothing once time is over, while the
// player is locked, or when the balloon is done. Balloons are shared: the first accepted tap
// finishes the balloon on both halves, whether right or wrong.
void QzJyukugo::Mark(int idx, int p) {
    GameStatus* gs = PlayContext::gameStatus();
    if (!gs || p < 0 || p > 1 || idx < 0 || idx >= BalloonCnt() || Over()) return;
    if (gs->IsLocked(p) || duration[size_t(idx)] < 0) return;
    if (IsAnswered(p)) {
        // One answer slot a player: the tap waits until the last one is judged.
        if (std::find(pendingTaps.begin(), pendingTaps.end(), std::pair{idx, p}) == pendingTaps.end())
            pendingTaps.emplace_back(idx, p);
        return;
    }
    qsNum += 1;
    const std::string& chr = colKanjis[size_t(idx)];
    const bool right = !collect[size_t(idx)].empty();
    // A wrong tap has no stored compound, so the two kanji are simply put side by side and the
    // reading stays empty.
    std::string compound = chr + odaiKanji.chr, reading;
    if (right) {
        IdentifyAsCollect(p);
        const std::string& c = collect[size_t(idx)];
        // Splits an entry such as "大人,おとな" at its first comma; without a comma the whole entry is
        // the compound.
        const size_t comma = c.find(',');
        compound = c.substr(0, comma);
        reading = comma == std::string::npos ? "" : c.substr(comma + 1);
    } else {
        IdentifyAsWrong(p);
    }
    GetKanji(compound);
    Pop(idx, p, right, compound, reading);
    // Read after Pop, which has just written the position for both halves.
    const Vector3 hit = gs->lastHitPos[size_t(p)];
    engine::Log::Info(Formatter::Format("Mark : lastHitPos[{0}]=({1:0.00}, {2:0.00}, {3:0.00})", p, hit.x, hit.y, hit.z));
    tweenQsNum[size_t(idx)].Kill();
    // From here on Expire and further taps on either half see the balloon as done.
    duration[size_t(idx)] = -1;
}

void QzJyukugo::Pop(int idx, int tapper, bool right, const std::string& compound, const std::string& reading) {
    GameStatus* gs = PlayContext::gameStatus();
    for (int h = 0; h < 2; ++h) {
        engine::GameObject* b = Balloon(idx, h);
        if (!b) continue;
        engine::Transform* t = b->transform();
        const Vector3 at = t->position();
        if (h == tapper) {
            const auto& prefab = right ? templatePsBalloon : templatePsBomb;
            engine::GameObject* holder = goBalloonRoot ? goBalloonRoot->parent() : nullptr;
            if (prefab && holder && b->scene()) {
                engine::GameObject* ps = prefab->Instantiate(*b->scene(), holder);
                ps->transform()->SetPosition(at);
                particles.emplace_back(ps);
            }
        }
        if (auto* button = b->GetComponent<ExButton>()) button->SetEnabled(false);
        if (engine::Image* img = imgBallon[size_t(idx)][size_t(h)]) img->SetEnabled(false);
        // The rise and the endless sway must stop before the new tweens start, or they would go on
        // moving the balloon.
        Tweens::Kill(t);
        auto* label = b->GetComponentInChildren<engine::Label>(true);
        if (label) {
            engine::Transform* lt = label->transform();
            if (right) {
                label->SetColor(h == tapper ? Gb::GetPlayerColor(tapper, 0) : engine::Color::White());
                if (h == tapper) {
                    SceneExtension::SetLocalScaleX(lt, 0.7f);
                    SceneExtension::SetTextWithRuby(label, "[" + compound + ":" + reading + "]", 0.7f);
                    Own(Tweens::Scale(t, 3.f, 1.4f));
                }
            } else {
                label->SetColor(h == tapper ? engine::Color(0.75f, 0, 0.75f, 1) : engine::Color::Black());
                lt->SetLocalScale(Vector3::One() * 1.6f);
                Own(Tweens::LocalMoveY(lt, -160, 1.4f).SetRelative());
                Own(Tweens::LocalRotate(lt, {0, 0, 80}, 1.4f));
            }
            Own(Tweens::Fade(label, 0, 1.4f).SetEase(engine::Ease::InCubic));
            // The reading is a label of its own, so it needs the same colour and fade or it would
            // stay visible while its parent vanishes.
            if (engine::GameObject* ruby = SceneExtension::FindChild(label->gameObject(), "_ruby0")) {
                if (auto* r = ruby->GetComponent<engine::Label>()) {
                    r->SetColor(label->color());
                    Own(Tweens::Fade(r, 0, 1.4f).SetEase(engine::Ease::InCubic));
                }
            }
        }
        // The timer holds a Ref rather than the raw pointer, because the object may be destroyed
        // before the 1.4 seconds are up.
        engine::Ref<engine::GameObject> ref(b);
        DelayCall(1.4f, [ref] {
            if (engine::GameObject* o = ref.get()) o->SetActive(false);
        });
        // Set for both players, each from the balloon on their own half, 35 units below its
        // position.
        if (gs) gs->lastHitPos[size_t(h)] = at + Vector3(0, -35, 0);
    }
}

// Destroys effects that have stopped and have no particle left, and forgets those already gone. An
// effect object without a particle system is removed on the first sweep.
void QzJyukugo::SweepParticles() {
    std::erase_if(particles, [](const engine::Ref<engine::GameObject>& ref) {
        engine::GameObject* o = ref.get();
        if (!o) return true;
        auto* ps = o->GetComponentInChildren<engine::ParticleSystem>(true);
        if (ps && (!ps->isStopped() || ps->particleCount() > 0)) return false;
        engine::Destroy(o);
        return true;
    });
}

void QzJyukugo::Watched() {
    QzLogicBase::Watched();
    Cleanup();
}

// Called by the running quiz when the clock passes the quiz's time before every balloon is done:
// the quiz ends instead of planning new balloons over those in flight.
void QzJyukugo::QsFinished() {
    // With 50 balloons and 42 done, qsNum jumps to 49. A count already at the last balloon or past
    // it is left alone, so it never goes backwards.
    if (qsNum < qsCnt - 1) {
        engine::Log::Info(ObjName() + " : time is up with " + std::to_string(qsCnt - qsNum) + " balloons left");
        qsNum = qsCnt - 1;
    }
}
