/*
 * Runs a duel in which both players press when they think the target time has passed, and the
 * closer press wins. InitQuestion takes the target from the formula or the kanji, and UpdateMain
 * then drives a chain of steps through mainStep. Step 0 waits for both presses and lets Decide fix
 * the winner and the range of the count-up; the later steps only reveal that result on a timer.
 * The last step hands the verdict to the base class, so answerTime and timedOut must stay
 * untouched until then.
 */
#include "modes/QzJikan.h"

#include <algorithm>
#include <cmath>

#include "arithmetic/Formula.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "frame/Formatter.h"
#include "frame/Gb.h"
#include "frame/Question.h"
#include "frame/SceneExtension.h"
#include "frame/SoundMan.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "frame/Util.h"
#include "kanji/KanjiSub.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/PlayContext.h"
#include "play/QzDat.h"

using engine::Tweens;
using engine::Vector3;

namespace {
const bool registered = QzDat::RegisterMode(
    QzType::Jikan, []() -> std::unique_ptr<QzLogicBase> { return QzLogicBase::Make<QzJikan>(); });

void Show(engine::Label* l, bool on) {
    if (l) l->gameObject()->SetActive(on);
}

float Now() {
    return engine::Time::time();
}

std::string PlayerName(int p) {
    const GameStatus* gs = PlayContext::gameStatus();
    return gs ? gs->GetPlayerName(p) : "";
}
}  // namespace

void QzJikan::Construct() {
    handiTrick = HandiTrick::IntervalJump;
    tkName = TextKey::jikan_name;
    tkRule = TextKey::jikan_rule;
    tkIntro = IsSansu() ? TextKey::jikan_intro : TextKey::kjjikan_intro;
    qzType = QzType::Jikan;
    qzSeqence = QzSeqence::Single;
    qzBtn = QzBtn::Btn1;
    qzAnsMode = QzAnsMode::InfinityLoop;
    choiceCnt = 1;
    qsCnt = 1;
    subjectCntPerQs = 1;
    mainBGM = "";
    ansMin = 3;
    ansMax = 19;
    ansDecDigits = 2;
    questionDuration = 76800;
    maxScore = 100;
}

void QzJikan::Init(const std::vector<engine::GameObject*>& goQzPropsRoot) {
    QzLogicBase::Init(goQzPropsRoot);
    txtCurTime = FindFromQzProps<engine::Label>("txtCurTime");
    txtTime = {FindFromQzProps<engine::Label>("txtTime0"), FindFromQzProps<engine::Label>("txtTime1")};
    txtStart = FindFromQzProps<engine::Label>("txtStart");
    txtDeltaTime = {FindFromQzProps<engine::Label>("txtDeltaTime0"),
                    FindFromQzProps<engine::Label>("txtDeltaTime1")};
    txtWinner = FindFromQzProps<engine::Label>("txtWinner");
    txtPlayer = {FindFromQzProps<engine::Label>("txtPlayer0"), FindFromQzProps<engine::Label>("txtPlayer1")};
    txtFormula = FindFromQzProps<engine::Label>("txtFormula");
    Cleanup();
}

void QzJikan::Cleanup() {
    QzLogicBase::Cleanup();
    // The player names are not in this list, so hiding the duel's labels leaves them as they are.
    for (engine::Label* l : {txtCurTime, txtFormula, txtTime[0], txtTime[1], txtStart, txtDeltaTime[0],
                             txtDeltaTime[1], txtWinner})
        Show(l, false);
}

void QzJikan::InitQuestion() {
    QzLogicBase::InitQuestion();
    if (IsSansu()) {
        const Formula* f = CurFormula();
        // A missing formula or kanji gives a target of 0 and not an error.
        ansSec = f ? f->c : engine::Decimal(0);
    } else {
        const KanjiSub* k = CurKanjiSub();
        ansSec = engine::Decimal(k ? k->kanji.kaku : 0);
    }
    // The single choice has index 0, so 99 matches no press. Who was right is settled by the duel
    // in the last step.
    if (Question* q = CurQs()) q->collectAns = 99;
    questionDuration = 0;
    for (int p = 0; p < 2; ++p)
        if (txtPlayer[size_t(p)]) txtPlayer[size_t(p)]->SetText(PlayerName(p));
    winner = -1;
    timedOut = {false, false};
    mainStep = 0;
    mainStepStartedTime = Now();
}

// Reads ansSec, so InitQuestion must have set the target before the computer players are prepared.
void QzJikan::InitCom(Com* com) {
    QzLogicBase::InitCom(com);
    if (com) com->InitQsTimeSense(ansSec.ToFloat(), 1.8f);
}

void QzJikan::StartQuestion() {
    QzLogicBase::StartQuestion();
    if (txtStart) {
        TransformMemory::Reset(txtStart);
        Show(txtStart, true);
    }
}

// Step changes go through here so that the step's clock restarts with them; the waits in
// UpdateMain count from this moment.
void QzJikan::NextMainStep() {
    ++mainStep;
    mainStepStartedTime = Now();
}

float QzJikan::TimeOut() const {
    const float target = ansSec.ToFloat();
    // The fixed extra matters for short targets: at a target of 0 the product is 0, and the extra
    // alone gives the players time to press.
    return std::max(TIME_OUT_FACTOR * target, target + TIME_OUT_MIN_EXTRA);
}

void QzJikan::Decide() {
    const float target = ansSec.ToFloat();
    // Negative means early, positive late. With a target of 7.25, presses at 7 and 8 give -0.25
    // and 0.75, and player 0 wins.
    for (size_t p = 0; p < 2; ++p)
        answerTimeDelta[p] = answerTime[p] - target;
    const bool jp = TextManager::IsJp();
    if (txtDeltaTime[0]) txtDeltaTime[0]->transform()->SetLocalScale({jp ? 0.55f : 0.45f, 1, 1});
    if (txtDeltaTime[1]) txtDeltaTime[1]->transform()->SetLocalScale({jp ? 0.58f : 0.48f, 1, 1});
    // If just one player ran out of time, the other wins however far off the press was. If both
    // did, they were given the same time, so their deviations are equal and the result is a draw.
    if (timedOut[0] != timedOut[1])
        winner = timedOut[0] ? 1 : 0;
    else if (answerTimeDelta[0] == answerTimeDelta[1])
        winner = -1;
    else
        winner = std::fabs(answerTimeDelta[0]) < std::fabs(answerTimeDelta[1]) ? 0 : 1;
    // The slow count stops at three quarters of the earlier press, so it doesn't give that time
    // away: presses at 7 and 8 give a range of 5.25 to 8.
    resultMin = 0.75f * std::min(answerTime[0], answerTime[1]);
    resultMax = std::max(answerTime[0], answerTime[1]);
    if (Question* q = CurQs()) q->finished = true;
}

std::string QzJikan::GetDeltaTimeString(int p) const {
    const float d = answerTimeDelta[size_t(p == 1 ? 1 : 0)];
    // A deviation under 0.005 would read as 0.00 with two decimals, so it counts as exact. The
    // sign is carried by the chosen text, hence the absolute value below.
    const TextKey key = std::fabs(d) < 0.005f ? TextKey::just : d < 0 ? TextKey::ahead : TextKey::behind;
    return Formatter::Format(TextManager::Get(key), std::fabs(d));
}

void QzJikan::UpdateMain(float qRatio) {
    QzLogicBase::UpdateMain(qRatio);
    // Taken before the switch, and one step runs per call, so a step that has just begun gets its
    // first update on the next call.
    const float t = Now() - mainStepStartedTime;
    switch (mainStep) {
        case 0:
            UpdateAwaitPresses();
            break;
        case 1:
            UpdateRevealTarget(t);
            break;
        case 2:
            UpdateShowTimes(t);
            break;
        case 3:
            UpdateCountToFirst(t);
            break;
        case 4:
            UpdateCountToLast(t);
            break;
        // Reached once the last step has advanced mainStep to 5, so the verdict is given a single
        // time.
        default:
            break;
    }
}

// Step 0: both players' presses, a missing one made at the time-out; then the decision.
void QzJikan::UpdateAwaitPresses() {
    // A player who never presses would keep the duel waiting for ever.
    if (!BothAnswered() && questionElapsedTime > TimeOut()) {
        for (int p = 0; p < 2; ++p)
            if (!HasPlayerAnswered(p)) {
                // Fills in an answer for the absent player, so the test below can pass in this
                // same call. The flag tells this made-up press from a real one in Decide and in
                // the final scoring.
                answer[size_t(p)] = 0;
                answerTime[size_t(p)] = questionElapsedTime;
                timedOut[size_t(p)] = true;
            }
    }
    if (!BothAnswered()) return;
    Decide();
    NextMainStep();
}

// Step 1: after two seconds, the target in seconds comes in.
void QzJikan::UpdateRevealTarget(float t) {
    if (t <= 2) return;
    if (txtStart) Own(Tweens::LocalMoveY(txtStart->transform(), -440, 1));
    Show(txtCurTime, false);
    if (txtFormula) {
        TransformMemory::Reset(txtFormula);
        Show(txtFormula, true);
        SceneExtension::SetTextWithRuby(txtFormula,
                                        "<size=40>" + TextManager::Get(TextKey::rightanswer) + "</size>\n" +
                                            Util::RemoveLastZero(ansSec.ToString()) + " " +
                                            TextManager::Get(TextKey::seconds),
                                        0.7f * Gb::RubySize());
        // The resting scale is read after the reset and before the label is flattened, since it is
        // the target the tween returns to.
        const Vector3 scale = txtFormula->transform()->localScale();
        txtFormula->transform()->SetLocalScale({24, 0, 1});
        Own(Tweens::Scale(txtFormula->transform(), scale, 1));
    }
    SoundMan::PlayBgm("opening-nichijou", false);
    NextMainStep();
}

// Step 2: after a second, both times slide in from their sides.
void QzJikan::UpdateShowTimes(float t) {
    if (t <= 1) return;
    for (int p = 0; p < 2; ++p) {
        engine::Label* l = txtTime[size_t(p)];
        if (!l) continue;
        Show(l, true);
        // The reset makes localPosition the resting place; the label is then moved 400 units to
        // its own side and slides back.
        TransformMemory::Reset(l);
        const float side = p == 0 ? -400.f : 400.f;
        engine::Transform* tr = l->transform();
        const Vector3 home = tr->localPosition();
        tr->SetLocalPosition({home.x + side, home.y, home.z});
        Own(Tweens::LocalMoveX(tr, home.x, 1));
    }
    if (txtPlayer[1]) txtPlayer[1]->SetAlignment(engine::TextAlignment::TopRight);
    NextMainStep();
}

// Step 3: for five seconds both times count up slowly towards the earlier press.
void QzJikan::UpdateCountToFirst(float t) {
    // The small exponent makes the number leap up and then creep: after 0.05 seconds it is already
    // at about 83 percent of resultMin, and it takes the rest of the five seconds to get there.
    // The cap on t stops a late frame from overshooting.
    const float v = resultMin * std::pow(std::min(t, 5.f) / 5, 0.04f);
    for (engine::Label* l : txtTime)
        if (l) l->SetText(Formatter::Format("{0:#0.00}", v));
    if (t > 5) NextMainStep();
}

// Step 4: the times count on to each press, each deviation shows as its time is reached; then
// the winner is named and scores.
void QzJikan::UpdateCountToLast(float t) {
    // The fifth power starts slowly and ends fast. With a range of 5.25 to 8, half of the three
    // seconds brings v only to about 5.34.
    const float k = std::min(std::pow(t / 3, 5.f), 1.f);
    const float v = resultMin + (resultMax - resultMin) * k;
    for (int p = 0; p < 2; ++p) {
        // Each number stops at its own press while v runs on to the later one.
        if (engine::Label* l = txtTime[size_t(p)])
            l->SetText(Formatter::Format("{0:#0.00}", std::min(answerTime[size_t(p)], v)));
        engine::Label* d = txtDeltaTime[size_t(p)];
        // The activeSelf test lets each deviation appear once; without it the punch would restart
        // on each update.
        if (d && v >= answerTime[size_t(p)] && !d->gameObject()->activeSelf()) {
            Show(d, true);
            SceneExtension::SetTextWithRuby(d, GetDeltaTimeString(p), 1);
            Own(Tweens::PunchScale(d->transform(), Vector3::One() * 0.3f, 0.4f, 10, 1));
        }
    }
    // The count ends after 3 seconds, which leaves both results on screen for 1.5 seconds before
    // the winner is named.
    if (t <= 4.5f) return;
    if (txtWinner) {
        Show(txtWinner, true);
        txtWinner->SetAlignment(engine::TextAlignment::Center);
        SceneExtension::SetTextWithRuby(
            txtWinner,
            winner < 0 ? TextManager::Get(TextKey::draw)
                       : Formatter::Format("{0} {1}", PlayerName(winner), TextManager::Get(TextKey::win)),
            1);
    }
    // The recorded presses are cleared before the verdict is entered for the same players.
    ResetAnswer(0);
    ResetAnswer(1);
    if (winner >= 0) {
        IdentifyAsCollect(winner);
    } else if (!timedOut[0] && !timedOut[1]) {
        IdentifyAsCollect(0);
        IdentifyAsCollect(1);
    }
    // Cleared last, because the labels above still read the times.
    answerTime = {0, 0};
    // The duration was 0 throughout the duel; the elapsed time is already past this tiny value.
    questionDuration = 0.0001f;
    NextMainStep();
}
