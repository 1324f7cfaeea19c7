/*
 * Runs a stream of timed items whose flaws are settled for the whole run in StartQz, before the
 * first item is set up. InitQuestion then draws one item's label, timing and motion, and
 * UpdateMain launches that motion once the item clock passes fTime. A buzz is judged by
 * IsEnableEnterAnswering, and BeforeAnswering uses the verdict to choose between letting the
 * player answer and showing a refusal. These steps share go, which tells whether the item has
 * started, and seqFormula, which is killed before a new animation takes its place. QsFinished
 * sends away an item whose time has not yet run out.
 */
#include "modes/QzSyunpatsu.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "arithmetic/Formula.h"
#include "arithmetic/LevelSansu.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"
#include "frame/ArrayExtensions.h"
#include "frame/Question.h"
#include "frame/SceneExtension.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "kanji/KanjiDB.h"
#include "kanji/KanjiSub.h"
#include "kanji/KanjiText.h"
#include "kanji/LevelKanji.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/PlayContext.h"
#include "play/QzDat.h"

using engine::Ease;
using engine::Tweens;
using engine::Vector3;

namespace {
// Registration happens as a side effect of initializing this constant, so nothing needs to read
// it. The factory goes through QzLogicBase::Make, which is a friend, because the constructor is
// protected.
const bool registered = QzDat::RegisterMode(
    QzType::Syunpatsu, []() -> std::unique_ptr<QzLogicBase> { return QzLogicBase::Make<QzSyunpatsu>(); });

// A null graphic fails both casts, so the call then does nothing; callers may pass txtSubject
// without checking it.
void SetAnyText(engine::Graphic* g, std::string_view text) {
    if (auto* l = dynamic_cast<engine::Label*>(g))
        l->SetText(text);
    else if (auto* t = dynamic_cast<engine::Text*>(g))
        t->SetText(text);
}
}  // namespace

// Seven curves, drawn with equal odds in InitQuestion. The draw uses the array's size, but a new
// curve also needs a look at the switch there that sets the computer's timing.
QzSyunpatsu::QzSyunpatsu()
    : easeList{Ease::OutCubic,   Ease::OutCirc, Ease::InQuart,    Ease::OutQuart,
               Ease::InOutQuart, Ease::Linear,  Ease::InOutBounce},
      ease(Ease::Linear) {}

engine::Text* QzSyunpatsu::TxtSubjectText() const {
    return dynamic_cast<engine::Text*>(txtSubject);
}
engine::Label* QzSyunpatsu::TxtSubjectLabel() const {
    return dynamic_cast<engine::Label*>(txtSubject);
}
// Looked up again on each call instead of being cached, and null when the scene has no such
// object; the callers check for that.
engine::Text* QzSyunpatsu::TxtFormula() const {
    return FindFromQzProps<engine::Text>("txtFormula");
}
engine::Label* QzSyunpatsu::TxtKanji() const {
    return FindFromQzProps<engine::Label>("txtKanji");
}
engine::Label* QzSyunpatsu::TxtKanjiError() const {
    return FindFromQzProps<engine::Label>("txtKanjiError");
}

engine::Transform* QzSyunpatsu::SubjectTransform() const {
    return txtSubject ? txtSubject->transform() : nullptr;
}

void QzSyunpatsu::Construct() {
    const bool kanji = QzAppType == AppType::Kanji;
    qzType = QzType::Syunpatsu;
    qzSeqence = QzSeqence::NonStop;
    qzBtn = QzBtn::Btn1;
    qzAnsMode = QzAnsMode::EnterAnswering4Btn;
    handiTrick = HandiTrick::Random;
    tkName = TextKey::synpatsu_name;
    tkRule = TextKey::synpatsu_rule;
    tkIntro = kanji       ? TextKey::kjsynpatsu_intro
              : IsSansu() ? TextKey::synpatsu_intro
                          : TextKey::kj2synpatsu_intro;
    tkAnswering = kanji       ? TextKey::kjsynpatsu_answering
                  : IsSansu() ? TextKey::sagashi_answering
                              : TextKey::kj2synpatsu_answering;
    // StartQz replaces this with a limit that depends on the level.
    answerTimeLimit = 0;
    choiceCnt = 4;
    mainBGM = "watch";
    qsCnt = 7;
    subjectCntPerQs = 1;
    lockTime = 11;
    showThinking = true;
    kpExp = kanji ? KanjiProp::OnKun : KanjiProp::Jyukugo;
    // The choices of a kanji item are its readings, so subject and choices both need at least one.
    // The other branch serves arithmetic as well as Kanji2.
    if (kanji) {
        kcSubject.minOnKunCnt = 1;
        kcChoice.minOnKunCnt = 1;
        kcChoice.kpCheckDup = KanjiProp::OnKun;
    } else {
        kcSubject.minJyukugoECnt = 1;
    }
    // InitQuestion computes the length anew for each item from its random timing.
    questionDuration = 0;
    maxScore = 50;
    scoreDeductPower = 0;
}

void QzSyunpatsu::Init(const std::vector<engine::GameObject*>& goQzPropsRoot) {
    QzLogicBase::Init(goQzPropsRoot);
    txtSubject = TxtFormula();
    txtMessage = FindFromQzProps<engine::Label>("txtMessage");
    // Relies on the base Init having run, since the labels are found through the props handed to
    // it.
    Cleanup();
}

void QzSyunpatsu::Cleanup() {
    QzLogicBase::Cleanup();
    // Through the ruby setter: a reading over an emptied label would stay on the screen.
    for (engine::Label* l : {txtMessage, TxtKanji(), TxtKanjiError()})
        if (l) SceneExtension::SetTextWithRuby(l, "", 1);
    if (engine::Text* t = TxtFormula()) t->SetText("");
}

void QzSyunpatsu::StartQz() {
    QzLogicBase::StartQz();
    // The upper bound is exclusive, as the easeList index in InitQuestion shows, so 3 or 4 of the
    // 7 items are flawed.
    const int n = engine::Random::Range(3, 5);
    error.assign(static_cast<size_t>(std::max(0, qsCnt)), false);
    for (int i = 0; i < n && i < qsCnt; ++i)
        error[static_cast<size_t>(i)] = true;
    // Setting the first n flags and then shuffling gives exactly n flawed items at random places;
    // a separate draw per item could not promise the count.
    error = ArrayExtensions::Shuffle(error);
    for (int i = 0; i < qsCnt && i < static_cast<int>(qs.size()); ++i) {
        if (!error[static_cast<size_t>(i)] || !qs[static_cast<size_t>(i)]) continue;
        Question& q = *qs[static_cast<size_t>(i)];
        if (q.subjects.empty()) continue;
        if (IsSansu()) {
            q.subjects.front()->MakeStringMiss();
        } else if (auto* sub = dynamic_cast<KanjiSub*>(q.subjects.front().get())) {
            sub->MakeStringMiss(lvk() ? lvk()->nen : 1);
            // The wrong choices have to be rebuilt after MakeStringMiss, because the kanji it put
            // into the compound must not turn up among them.
            if (QzAppType != AppType::Kanji) RebuildKanji2Choices(q, *sub);
        }
    }
    // In arithmetic the limit grows with difficulty and the fraction is cut: difficulty 3 gives 4
    // + 6 = 10 seconds. The other editions, or a null level, get 6.
    answerTimeLimit = IsSansu() && lvs() ? static_cast<int>(1.5f * lvs()->difficulity) + 6 : 6;
}

// Splits the correct compound into the asked kanji and its partner, then puts other kanji in the
// partner's place. For example, with 学 asked, 学校 correct and 学交 shown, p is 校 and w is 交.
void QzSyunpatsu::RebuildKanji2Choices(Question& q, KanjiSub& sub) {
    const std::string& chr = sub.kanji.chr;
    const std::string c = sub.expAllCollect;
    const std::string p = KanjiText::RemoveAll(c, chr);
    const std::string w = KanjiText::RemoveAll(sub.exp, chr);
    // A compound made of the asked kanji alone leaves no partner. The choices then stay as they
    // were.
    if (p.empty() || c.empty()) {
        engine::Log::Warning("QzSyunpatsu : " + c + " has no partner to replace");
        return;
    }
    const KanjiDB& db = KanjiDB::instance();
    KanjiCondition kc;
    kc.nen = 9;
    kc.lowerNen = true;
    std::vector<std::string> readings;
    if (const Kanji* partner = db.GetOne(p)) {
        std::vector<std::string> rs;
        if (auto r1 = partner->GetKanjiYomiInJyukugo(c)) rs.push_back(*r1);
        if (!partner->AllOnKun().empty()) rs.push_back(partner->AllOnKun().front());
        for (const std::string& r : rs) {
            // Both kana scripts go into the query, so a match does not depend on the script a
            // reading is stored in.
            readings.push_back(SceneExtension::ToKatakana(r));
            readings.push_back(SceneExtension::ToHiragana(r));
        }
    }
    kc.onKun = readings;
    // Besides the kanji in play, this bars those that form a real compound with the asked one, as
    // such a choice would be a second correct answer.
    std::vector<std::string> except = {chr, p, w};
    for (const std::string& s : sub.kanji.GetKanjisCanConsistJykugo())
        except.push_back(s);
    for (const std::string& s : KanjiSub::missJyukugoNgChr)
        except.push_back(s);
    kc.exceptKanji = except;
    std::vector<std::pair<std::uint64_t, const Kanji*>> found;
    // Each candidate gets a random key before the sort, which puts the list in random order while
    // the comparison itself stays consistent.
    for (const Kanji* k : db.Get(false, kc, -1))
        if (k) found.emplace_back(engine::Random::NewId(), k);
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t next = 0;
    for (int slot = 0; slot < static_cast<int>(q.choices.size()); ++slot) {
        if (slot == q.collectAns) continue;
        // Up to three candidates share a reading with the partner. When they run out, any kanji
        // outside the except list fills the slot; if even that finds none, the slot keeps its old
        // text.
        const Kanji* k = next < found.size() && next < 3 ? found[next].second : db.GetRandomOne(&except);
        ++next;
        if (!k) continue;
        q.choices[static_cast<size_t>(slot)] = KanjiText::ReplaceAll(c, p, k->chr);
    }
    if (q.collectAns >= 0 && q.collectAns < static_cast<int>(q.choices.size()))
        q.choices[static_cast<size_t>(q.collectAns)] = c;
}

void QzSyunpatsu::InitQuestion() {
    QzLogicBase::InitQuestion();
    // Must come before txtSubject changes: a motion left from the previous item would go on moving
    // a label that may be used again.
    seqFormula.Kill();
    const Subject* s = CurSubject();
    // The range check also covers a question set up before StartQz has filled the list. A flawed
    // item in the Kanji edition gets a label of its own.
    const bool flawed =
        qsNum >= 0 && qsNum < static_cast<int>(error.size()) && error[static_cast<size_t>(qsNum)];
    // 4. The item's label.
    if (IsSansu())
        txtSubject = TxtFormula();
    else
        txtSubject = flawed && QzAppType == AppType::Kanji ? TxtKanjiError() : TxtKanji();
    SetAnyText(txtSubject, "");

    // 5. Timing and motion, drawn in this order.
    fTime = engine::Random::Range(0.2f, 1.6f);
    // The high power keeps most waits short with a rare long one: a draw of 0.5 adds about 0.27 s,
    // a draw of 0.9 about 3.7 s.
    fTime += 6 * std::pow(engine::Random::Value(), 4.5f);
    back = engine::Random::Value() < 0.06f;
    fDuration = engine::Random::Range(1.4f, 2.1f);
    // Leaves room for the return trip in UpdateMain, which takes 0.2 + 1 + 0.2 = 1.4 s. Without it
    // the item would be cut off on its way back.
    fWait = back ? 1.5f : 0.f;
    sgn = engine::Random::Value() < 0.5f ? 1.f : -1.f;
    ease = easeList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(easeList.size())))];
    const float v = engine::Random::Value();
    stype = v < 0.15f  ? SyunpatsuType::ZoomOut
            : v < 0.3f ? SyunpatsuType::ZoomIn
            : v < 0.5f ? SyunpatsuType::MoveX
                       : SyunpatsuType::MoveY;
    // With sgn 1 an arithmetic item flies from x = -850 to 850 at one random height; with sgn -1
    // it flies the other way. MoveY does the same with the axes swapped.
    if (stype == SyunpatsuType::MoveX) {
        const float a = IsSansu()                     ? SANSU_START_X
                        : QzAppType == AppType::Kanji ? KANJI_START_X
                                                      : KANJI2_START_X;
        start = {-a * sgn, engine::Random::Range(-100.f, 100.f), 0};
        end = {a * sgn, start.y, 0};
    } else if (stype == SyunpatsuType::MoveY) {
        const float a = IsSansu() ? SANSU_START_Y : KANJI_START_Y;
        start = {engine::Random::Range(-200.f, 200.f), -a * sgn, 0};
        end = {start.x, a * sgn, 0};
    } else {
        start = end = {20000, 0, 0};  // far outside the window until it starts
    }

    // 6. Placing the item.
    go = false;
    if (engine::Transform* t = SubjectTransform()) {
        // The previous item may have left this label at zero or at several times its size, so the
        // remembered scale is restored before anything reads the current one.
        t->SetLocalScale(TransformMemory::Get(t).localscale);
        t->SetLocalPosition(start);
    }
    if (IsSansu()) {
        if (engine::Text* t = TxtSubjectText()) {
            t->SetText(s ? s->exp : "");
            SceneExtension::SetPreferredWidth(t, TransformMemory::Get(t).localscale.x);
        }
    } else if (const KanjiSub* k = CurKanjiSub()) {
        if (QzAppType == AppType::Kanji) {
            SetAnyText(txtSubject, k->kanji.chr);
        } else {
            SceneExtension::SetTextWithRuby(TxtSubjectLabel(), k->exp, 1);
            const Question* q = CurQs();
            // For a flawed compound the correct choice is passed on, not the text on the screen.
            // StartQz has already written the plain compound into that slot.
            GetKanji(flawed && q && q->collectAns >= 0 && q->collectAns < static_cast<int>(q->choices.size())
                         ? q->choices[static_cast<size_t>(q->collectAns)]
                         : k->exp);
        }
    }
    // Read after the text has been set, so BeforeEnterAnswering can return the item to the scale
    // it really started with.
    if (engine::Transform* t = SubjectTransform()) startScale = t->localScale();
    if (txtMessage) SceneExtension::SetTextWithRuby(txtMessage, "", 1);

    // 7. Item length and the computer's settings.
    questionDuration = fTime + fDuration + fWait + 0.9f;
    const float a = QzAppType == AppType::Kanji2 ? 0.48f : 0.35f;
    float b = 0.16f;
    // b is the share of the motion the computer lets pass before it may buzz. Curves that start
    // slowly get a larger share, as their item takes longer to come into view.
    switch (ease) {
        case Ease::InQuart:
            b = 0.61f;
            break;
        case Ease::InOutQuart:
            b = 0.38f;
            break;
        case Ease::InOutBounce:
            b = 0.4f;
            break;
        case Ease::Linear:
            b = 0.22f;
            break;
        default:
            break;
    }
    const float c = stype == SyunpatsuType::ZoomOut ? 0.1f : 0.f;
    // With fTime 1, fDuration 2, Linear and no zoom in the Kanji edition, the range is 0.35 + 1 +
    // 2 * 0.22 = 1.79 s to 1 + 2.2 = 3.2 s.
    comTimeMin = a + fTime + fDuration * (b + c);
    comTimeMax = fTime + 1.1f * fDuration;
    comMiss = IsSansu() ? 0.033f : 0.045f;
}

void QzSyunpatsu::UpdateMain(float /*qRatio*/) {
    QzLogicBase::UpdateMain(0);
    // go lets the launch happen once per item. It is set after the label check below, so a null
    // label does not use up the launch.
    if (go || questionElapsedTime <= fTime) return;
    engine::Transform* t = SubjectTransform();
    if (!t) return;
    seqFormula.Kill();
    go = true;
    engine::Sequence seq = Tweens::NewSequence();
    if (!IsZoom()) {
        seq.Append(Tweens::ShakePosition(t, fDuration, 100, 2, 0, true));
        seq.Join(Tweens::LocalMove(t, end, fDuration).SetEase(ease));
        // After leaving, the item waits, comes back to half of its end position and leaves again
        // at speed.
        if (back) {
            seq.AppendInterval(0.2f);
            seq.Append(Tweens::LocalMove(t, end * 0.5f, 1).SetEase(Ease::InSine));
            seq.Append(Tweens::LocalMove(t, end, 0.2f).SetEase(Ease::OutSine));
        }
    } else {
        t->SetLocalPosition({0, 0, 0});
        // Taken before the scale is overwritten, as both zooms are relative to it: ZoomOut shrinks
        // from 5.1 times to nothing, ZoomIn grows from nothing to 5.1 times.
        const Vector3 s = t->localScale();
        if (stype == SyunpatsuType::ZoomOut) {
            t->SetLocalScale(s * ZOOM_SCALE);
            seq.Append(Tweens::Scale(t, Vector3(), fDuration).SetEase(ease));
        } else {
            t->SetLocalScale(Vector3());
            seq.Append(Tweens::Scale(t, s * ZOOM_SCALE, fDuration).SetEase(ease));
        }
    }
    seqFormula = Own(std::move(seq));
}

bool QzSyunpatsu::IsEnableEnterAnswering() {
    const Subject* s = CurSubject();
    // Kanji2 asks for the flawed item and the other editions for a sound one, so the same flag is
    // compared with opposite values.
    return go && s && s->hasError == (QzAppType == AppType::Kanji2);
}

bool QzSyunpatsu::BeforeEnterAnswering() {
    QzLogicBase::BeforeEnterAnswering();
    engine::Transform* t = SubjectTransform();
    // An item that has not started stays where it waits, and go remains false so that UpdateMain
    // can still launch it.
    if (!go || !t) return true;
    const GameStatus* gs = PlayContext::gameStatus();
    const int p = gs ? gs->ansPlayerId : 0;
    seqFormula.Kill();
    Tweens::Kill(t);
    const Vector3 rest = TransformMemory::Get(t).localscale;
    // Brings the item near the middle, shifted by player: x is -50 for player 0 and 50 for player
    // 1. It then swells to three times its rest size and settles at startScale.
    seqFormula =
        Own(Tweens::NewSequence()
                .Append(Tweens::LocalMove(t, {p * 100.f - 50, -15, 0}, 0.7f).SetEase(Ease::InOutCubic))
                .Append(Tweens::Scale(t, rest * 3, 0.35f))
                .Append(Tweens::Scale(t, startScale, 0.35f)));
    return true;
}

// Returns true to let the player go on to the choices and false to refuse the buzz.
bool QzSyunpatsu::BeforeAnswering() {
    const bool allowed = IsEnableEnterAnswering();
    engine::Transform* t = SubjectTransform();
    seqFormula.Kill();
    engine::Sequence seq = Tweens::NewSequence();
    if (t) seq.Append(Tweens::PunchPosition(t, {0, 5, 0}, 0.5f, 40, 1));
    if (allowed) {
        seqFormula = Own(std::move(seq));
        return true;
    }
    // Before the start the message is about haste; afterwards it names the kind of mistake and
    // sits lower, at y = -135.
    TextKey message = TextKey::too_fast;
    float y = -20;
    if (go) {
        message = IsSansu()                     ? TextKey::wrong_expression
                  : QzAppType == AppType::Kanji ? TextKey::wrong_kanji
                                                : TextKey::collect_jyukugo;
        y = -135;
    }
    if (txtMessage) {
        SceneExtension::SetTextWithRuby(txtMessage, TextManager::Get(message), 1);
        engine::Transform* m = txtMessage->transform();
        SceneExtension::SetLocalPositionY(m, y);
        const Vector3 own = TransformMemory::Get(m).localscale;
        Tweens::Kill(m);
        // The full scale is put back first because a killed tween may have left the message
        // stretched; the next tween then runs from ten times the width to this scale.
        m->SetLocalScale(own);
        Own(Tweens::Scale(m, own, 0.5f).From(Vector3(10, 1, 1)));
        Own(Tweens::PunchRotation(m, {0, 0, 30}, 1, 30, 1));
    }
    if (go && t) {
        if (QzAppType == AppType::Kanji2)
            if (const KanjiSub* k = CurKanjiSub())
                SceneExtension::SetTextWithRuby(
                    TxtKanji(), "[" + k->exp + ":" + k->kanji.GetJyukuYomi(k->exp) + "]", 0.5f);
        // A punch of one unit in z serves as a pause of 2.5 s before the item leaves.
        seq.Append(Tweens::PunchPosition(t, {0, 0, 1}, ANSWERING_GETOUT_DELAY, 1, 1));
        if (IsZoom())
            seq.Append(Tweens::Scale(t, Vector3(), ANSWERING_GETOUT_MOVE));
        else
            seq.Append(Tweens::LocalMove(t, EndPosFromCenter(), ANSWERING_GETOUT_MOVE));
        // Sets the item's end to match the sequence above: refused at 2 s, it ends at 2 + 2.5 +
        // 0.5 = 5 s.
        questionDuration = questionElapsedTime + ANSWERING_GETOUT_DELAY + ANSWERING_GETOUT_MOVE;
    }
    seqFormula = Own(std::move(seq));
    return false;
}

int QzSyunpatsu::ComThinkingAnswering(float elapsedTime) {
    const GameStatus* gs = PlayContext::gameStatus();
    const Question* q = CurQs();
    if (!gs || !q) return -1;
    const int p = gs->ansPlayerId;
    if (p != 0 && p != 1) return -1;
    const Com* com = gs->com[static_cast<size_t>(p)];
    if (!com || elapsedTime <= com->Time() + 1.5f) return -1;
    // A miss draws from all four choices, so it can still land on the correct one.
    const int choice = com->DrawMissLots() ? engine::Random::Range(0, 4) : q->collectAns;
    // Packs player and choice into one number: player 1 with choice 2 gives 13. -1 stands for no
    // choice yet.
    return p * 10 + 1 + choice;
}

void QzSyunpatsu::QsFinished() {
    Question* q = CurQs();
    // The correct choice gains its reading in ruby markup, such as [学校:がっこう]. This waits until the
    // end because InitQuestion needs the plain text in that slot.
    if (QzAppType == AppType::Kanji2 && q && q->collectAns >= 0 &&
        q->collectAns < static_cast<int>(q->choices.size()))
        if (const KanjiSub* k = CurKanjiSub())
            q->choices[static_cast<size_t>(q->collectAns)] =
                "[" + k->expAllCollect + ":" + k->kanji.GetJyukuYomi(k->expAllCollect) + "]";
    // An item that ran its full time has already finished its own motion, so there is nothing to
    // send away.
    if (questionElapsedTime >= questionDuration) return;
    engine::Transform* t = SubjectTransform();
    seqFormula.Kill();
    if (t) {
        engine::Sequence seq = Tweens::NewSequence().AppendInterval(2);
        if (IsZoom())
            seq.Append(Tweens::Scale(t, Vector3(), 0.35f));
        else
            seq.Append(Tweens::LocalMove(t, EndPosFromCenter(), 0.35f));
        seqFormula = Own(std::move(seq));
    }
    questionDuration = questionElapsedTime + 1.1f;
}

// Keeps the item's present place on one axis and takes the other from end, so it leaves straight
// along its direction of flight from wherever it stopped.
Vector3 QzSyunpatsu::EndPosFromCenter() const {
    const engine::Transform* t = SubjectTransform();
    const Vector3 at = t ? t->localPosition() : Vector3();
    switch (stype) {
        case SyunpatsuType::MoveY:
            return {at.x, end.y, 0};
        case SyunpatsuType::MoveX:
            return {end.x, at.y, 0};
        default:
            return {};
    }
}
