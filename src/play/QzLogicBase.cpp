/*
 * Carries one mode through a quiz: Init collects its scene props, StartQz creates all subjects and
 * slices them into questions, InitQuestion resets the answer slots, and UpdateMain runs the clock
 * and lowers the points. The accessors for the current question go through qsNum and give null or
 * empty results once it is past the end. The edition copied at construction selects the kanji or
 * the arithmetic path. SetLevel has to precede StartQz, which stops with no questions if the level
 * is of the wrong kind.
 */
#include "play/QzLogicBase.h"

#include <cmath>

#include "arithmetic/Formula.h"
#include "arithmetic/LevelSansu.h"
#include "arithmetic/QuestionSansu.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "frame/Formatter.h"
#include "frame/Question.h"
#include "frame/SoundMan.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "frame/Utf16.h"
#include "kanji/KanjiDB.h"
#include "kanji/KanjiSub.h"
#include "kanji/LevelKanji.h"
#include "kanji/QuestionKanji.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/MainMan.h"
#include "play/PlayContext.h"

namespace {

// The search resumes behind the inserted text, so a value that contains the placeholder is not
// expanded again. `from` must not be empty, or the loop would not end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// Keeps one entry per subject, null where the subject is not a T, so positions match the
// question's subjects.
template <class T>
std::vector<T*> SubjectsAs(const Question* q) {
    std::vector<T*> out;
    if (!q) return out;
    for (const auto& s : q->subjects)
        out.push_back(dynamic_cast<T*>(s.get()));
    return out;
}

}  // namespace

// The header repeats the id as its own literal; if the two differed, the screen could not reach
// the tweens that modes start.
static_assert(std::string_view(MainMan::TWEEN_ID) == QzLogicBase::TWEEN_ID);

// The edition is read once, so the play context must be set before modes are made; a later change
// does not reach existing ones.
QzLogicBase::QzLogicBase() : QzAppType(PlayContext::appType()) {}

// --- Overridable operations ---

std::string QzLogicBase::ColAns() const {
    // Kanji quizzes and arithmetic quizzes with long choices show the full expression; other
    // arithmetic quizzes show just the result.
    if (!IsSansu() || isChoiceLong) {
        const Subject* s = CurSubject();
        return s ? s->expAll : "";
    }
    const Formula* f = CurFormula();
    return f ? Formula::NumText(f->c) : "";
}

void QzLogicBase::Init(const std::vector<engine::GameObject*>& goQzPropsRoot) {
    const std::string own = ObjName();
    for (engine::GameObject* root : goQzPropsRoot) {
        for (std::string_view name : {std::string_view(own), std::string_view("Common")}) {
            if (engine::GameObject* o = SceneExtension::FindChild(root, name)) {
                goQzProps.push_back(o);
                TransformMemory::Set(o, true, false);
            }
        }
    }
    // These searches read goQzProps, so they must follow the loop that fills it.
    txtTouchBtnFirst = FindFromQzProps<engine::Label>("txtTouchBtnFirst");
    imgTouchBtnFirstArrow[0] = FindFromQzProps<engine::Image>("imgTouchBtnFirstArrow0");
    imgTouchBtnFirstArrow[1] = FindFromQzProps<engine::Image>("imgTouchBtnFirstArrow1");
}

// Also runs between questions through the default CleanupQs, so it must leave the questions and
// the score alone.
void QzLogicBase::Cleanup() {
    if (txtTouchBtnFirst) HideTouchBtnFirst();
    for (engine::Tween& call : delayCalls)
        call.Kill();
    delayCalls.clear();
}

void QzLogicBase::SetLevel(const Level* level, bool lastQz) {
    lv = level;
    isLastQz = lastQz;
}

void QzLogicBase::StartQz() {
    score = CurrentScoreMax();
    qs.clear();
    qs.resize(static_cast<size_t>(std::max(0, qsCnt)));
    subjects.clear();
    const float started = engine::Time::realtimeSinceStartup();
    // Cuts out the subjects of question i. With 3 per question, i = 2 takes places 6, 7 and 8; if
    // only 8 subjects were created, it takes 6 and 7. Questions share ownership with `subjects`.
    auto sliceOf = [&](int i) {
        std::vector<std::shared_ptr<Subject>> slice;
        const size_t from = static_cast<size_t>(i) * static_cast<size_t>(std::max(0, subjectCntPerQs));
        for (size_t k = from;
             k < from + static_cast<size_t>(std::max(0, subjectCntPerQs)) && k < subjects.size(); ++k)
            slice.push_back(subjects[k]);
        return slice;
    };
    if (!IsSansu()) {
        const LevelKanji* level = lvk();
        if (!level) {
            engine::Log::Error("StartQz : " + ObjName() + " has no kanji level");
            // With no questions CurQs returns null, which UpdateMain and the accessors accept.
            qs.clear();
            return;
        }
        // The conditions get their `nen` here because the level is not known in Construct; each
        // quiz overwrites the previous value.
        kcSubject.nen = level->nen;
        kcSubject2ndLevel.nen = kcSubject.nen;
        kcChoice.nen = kcSubject.nen;
        // Creation order decides which question gets a subject. With qsCnt 5, qsCnt2ndLevel 2 and
        // one subject each, questions 0 to 2 use kcSubject and 3 and 4 use kcSubject2ndLevel.
        for (auto& s : CreateKanjiSubForQz(subjectCntPerQs * (qsCnt - qsCnt2ndLevel), kcSubject))
            subjects.push_back(std::move(s));
        if (qsCnt2ndLevel >= 1)
            for (auto& s : CreateKanjiSubForQz(qsCnt2ndLevel * subjectCntPerQs, kcSubject2ndLevel))
                subjects.push_back(std::move(s));
        for (int i = 0; i < qsCnt; ++i)
            qs[static_cast<size_t>(i)] =
                std::make_unique<QuestionKanji>(sliceOf(i), choiceCnt, lv, choiceType, kcChoice, kpExp);
    } else {
        if (!lvs()) {
            engine::Log::Error("StartQz : " + ObjName() + " has no arithmetic level");
            qs.clear();
            return;
        }
        for (auto& f : CreateFormulaForQz(subjectCntPerQs * qsCnt))
            subjects.push_back(std::move(f));
        for (int i = 0; i < qsCnt; ++i)
            qs[static_cast<size_t>(i)] =
                std::make_unique<QuestionSansu>(sliceOf(i), choiceCnt, lv, choiceType, ansMin, ansMax);
    }
    engine::Log::Info("Question Creation Time : " +
                      Formatter::Format("{0}", engine::Time::realtimeSinceStartup() - started));
    // Must come before SetIntro, which fills its placeholders from the question at qsNum. A mode
    // without a watch phase counts as watched from the start.
    qsNum = 0;
    isWatched = !hasWatch;
    SetIntro();
}

void QzLogicBase::InitQuestion() {
    // UpdateMain has lowered the score during the previous question, so it returns to the full
    // value.
    score = CurrentScoreMax();
    answer = {-1, -1};
    answerTime = {-1, -1};
    if (!IsSansu()) {
        // Records just the first subject's kanji; GetKanji can replace it with several. Without a
        // kanji subject the list ends up empty.
        const KanjiSub* sub = CurKanjiSub();
        itemIds.assign(1, sub ? sub->kanji.id : 0);
        if (!sub) itemIds.clear();
    }
}

void QzLogicBase::InitCom(Com* com) {
    if (com) com->InitQs(comTimeMin, comTimeMax, comMiss);
}

void QzLogicBase::StartWatch() {
    questionStartedTime = engine::Time::time();
    questionElapsedTime = 0;
}

void QzLogicBase::StartQuestion() {
    // The base clock only: a mode's own watch start must not run again for each question.
    QzLogicBase::StartWatch();
}

void QzLogicBase::BeforeMain() {
    if (GameStatus* gs = PlayContext::gameStatus()) gs->ansPlayerId = -1;
}

// A negative qRatio asks for the ratio from the clock: 3 s of a 10 s question give 0.3. Any other
// value is taken as it is, while the elapsed time still advances.
void QzLogicBase::UpdateWatch(float qRatio) {
    questionElapsedTime += engine::Time::deltaTime();
    if (qRatio < 0) qRatio = questionDuration > 0 ? questionElapsedTime / questionDuration : 0.f;
    questionRatio = qRatio;
}

void QzLogicBase::UpdateMain(float qRatio) {
    UpdateWatch(qRatio);
    if (qsNum >= qsCnt) return;
    const Question* q = CurQs();
    // The clock has already advanced above; on a finished question just the points freeze.
    if (!q || q->finished) return;
    if (scoreDeductPower > 0) {
        const float m = isLastQz ? 2.f : 1.f;
        // Rounds up to a multiple of ten. With maxScore 100, power 1 and ratio 0.25 this gives
        // 7.5, then 8, so 80 points; in the last quiz 15, so 150. A higher power keeps the points
        // up longer at first.
        const float points =
            (1.f - std::pow(questionRatio, scoreDeductPower)) * static_cast<float>(maxScore) * m / 10.f;
        score = static_cast<int>(std::ceil(points)) * 10;
    }
}

bool QzLogicBase::BeforeEnterAnswering() {
    answer = {-1, -1};
    return true;
}

bool QzLogicBase::IsCollectChoice(int choiceId) const {
    const Question* q = CurQs();
    return q && choiceId == q->collectAns;
}

std::string QzLogicBase::GetChoice(int c) const {
    const Question* q = CurQs();
    if (!q || c < 0 || c >= static_cast<int>(q->choices.size())) return "";
    return q->choices[static_cast<size_t>(c)];
}

// --- Other operations ---

Question* QzLogicBase::CurQs() const {
    return GetQs(qsNum);
}

// Returns null for a number outside the quiz, so qsNum may step past the last question.
Question* QzLogicBase::GetQs(int num) const {
    if (num < 0 || num >= static_cast<int>(qs.size())) return nullptr;
    return qs[static_cast<size_t>(num)].get();
}

// Init also looks up the scene props by this name, so the type name and the scene object must
// agree.
std::string QzLogicBase::ObjName() const {
    return "Qz" + std::string(QzTypeName(qzType));
}

Subject* QzLogicBase::CurSubject() const {
    const Question* q = CurQs();
    return q && !q->subjects.empty() ? q->subjects.front().get() : nullptr;
}

std::vector<Subject*> QzLogicBase::CurSubjects() const {
    return SubjectsAs<Subject>(CurQs());
}

KanjiSub* QzLogicBase::CurKanjiSub() const {
    return dynamic_cast<KanjiSub*>(CurSubject());
}

std::vector<KanjiSub*> QzLogicBase::CurKanjiSubs() const {
    return SubjectsAs<KanjiSub>(CurQs());
}

Formula* QzLogicBase::CurFormula() const {
    return dynamic_cast<Formula*>(CurSubject());
}

std::vector<Formula*> QzLogicBase::CurFormulas() const {
    return SubjectsAs<Formula>(CurQs());
}

// Reads the first question whatever qsNum is.
std::vector<Subject*> QzLogicBase::Qs0Subjects() const {
    return SubjectsAs<Subject>(GetQs(0));
}

std::vector<KanjiSub*> QzLogicBase::Qs0KanjiSubs() const {
    return SubjectsAs<KanjiSub>(GetQs(0));
}

KanjiSub* QzLogicBase::GetKanjiSub(int idx) const {
    const Question* q = CurQs();
    if (!q || idx < 0 || idx >= static_cast<int>(q->subjects.size())) return nullptr;
    return dynamic_cast<KanjiSub*>(q->subjects[static_cast<size_t>(idx)].get());
}

Formula* QzLogicBase::GetFormula(int idx) const {
    const Question* q = CurQs();
    if (!q || idx < 0 || idx >= static_cast<int>(q->subjects.size())) return nullptr;
    return dynamic_cast<Formula*>(q->subjects[static_cast<size_t>(idx)].get());
}

// Null both when no level is set and when it belongs to the other edition; StartQz relies on this.
const LevelKanji* QzLogicBase::lvk() const {
    return dynamic_cast<const LevelKanji*>(lv);
}

const LevelSansu* QzLogicBase::lvs() const {
    return dynamic_cast<const LevelSansu*>(lv);
}

// Gives "Q3" for qsNum 2 in a MultiIntro quiz once watched, and plain "Q" otherwise.
std::string QzLogicBase::GetQ() const {
    std::string q = "Q";
    if (qzSeqence == QzSeqence::MultiIntro && isWatched) q += std::to_string(qsNum + 1);
    return q;
}

// Uses the question current at the time of the call, so the text does not follow qsNum by itself.
void QzLogicBase::SetIntro() {
    introThisPlay = ReplaceIntroValues(TextManager::Get(tkIntro));
}

// "{c}" is the kanji itself in kanji quizzes but the result in arithmetic ones. With no current
// subject the placeholders stay in the text.
std::string QzLogicBase::ReplaceIntroValues(std::string intro) const {
    if (!IsSansu()) {
        const KanjiSub* sub = CurKanjiSub();
        if (!sub) return intro;
        ReplaceAll(intro, "{c}", sub->kanji.chr);
        ReplaceAll(intro, "{y}", sub->Yomi());
        ReplaceAll(intro, "{t}", Kanji::GetPropName(sub->kanji.GetProp(sub->expId)));
    } else {
        const Formula* f = CurFormula();
        if (!f) return intro;
        ReplaceAll(intro, "{f}", f->exp);
        ReplaceAll(intro, "{c}", Formula::NumText(f->c));
    }
    return intro;
}

std::vector<std::shared_ptr<KanjiSub>> QzLogicBase::CreateKanjiSubForQz(int cnt,
                                                                        const KanjiCondition& kc) const {
    return KanjiSub::CreateKanjiSub(cnt, lvk(), isSubjectAnsUnique, kc, kpExp, kpExpAns);
}

std::vector<std::shared_ptr<Formula>> QzLogicBase::CreateFormulaForQz(int cnt) const {
    const LevelSansu* level = lvs();
    // CreateFormula takes the level by reference, so a missing one has to stop here.
    if (!level) return {};
    return Formula::CreateFormula(cnt, *level, isSubjectAnsUnique, isSubjectUnique, ansMin, ansMax,
                                  ansDecDigits, maxExpAllLength);
}

void QzLogicBase::ShowHideQzProps(bool active) {
    for (engine::GameObject* o : goQzProps)
        o->SetActive(active);
}

// The first hit wins; within one root the mode's own props are searched before "Common".
engine::GameObject* QzLogicBase::FindFromQzProps(std::string_view name) const {
    for (engine::GameObject* o : goQzProps)
        if (engine::GameObject* hit = SceneExtension::FindChild(o, name)) return hit;
    return nullptr;
}

bool QzLogicBase::IsPlayerCollect(int playerId) const {
    const Question* q = CurQs();
    return q && answer[Slot(playerId)] == q->collectAns;
}

void QzLogicBase::IdentifyAsCollect(int playerId) {
    const Question* q = CurQs();
    answer[Slot(playerId)] = q ? q->collectAns : 0;
}

// With collectAns 3 this stores 4, which counts as answered but never as right. It may lie past
// the last choice, where GetChoice returns an empty text.
void QzLogicBase::IdentifyAsWrong(int playerId) {
    const Question* q = CurQs();
    answer[Slot(playerId)] = (q ? q->collectAns : 0) + 1;
}

// Looks up single UTF-16 units, so a character stored as a surrogate pair is not looked up as a
// whole.
void QzLogicBase::GetKanji(std::string_view s) {
    itemIds.clear();
    for (char16_t c : Utf16::FromUtf8(s))
        if (const Kanji* k = KanjiDB::instance().GetOne(c)) itemIds.push_back(k->id);
}

void QzLogicBase::ShowTouchBtnFirst() {
    if (!txtTouchBtnFirst) return;
    engine::GameObject* label = txtTouchBtnFirst->gameObject();
    engine::GameObject* prompt = label->parent();
    if (!prompt || prompt->activeSelf()) return;
    SoundMan::PlaySe("cancel", -1, 1);
    prompt->SetActive(true);
    label->SetActive(true);
    label->transform()->SetLocalEulerAngles({0, 0, 0});
    engine::Tweens::Kill(label);
    for (engine::Image* arrow : imgTouchBtnFirstArrow) {
        if (!arrow) continue;
        engine::Transform* t = arrow->transform();
        engine::Tweens::Kill(arrow);
        // Back to the remembered placement first, or each showing would start from wherever the
        // last one left the arrow.
        TransformMemory::Reset(t);
        engine::Vector3 raised = t->localPosition();
        raised.y += 50;
        t->SetLocalPosition(raised);
        // Each loop drops the arrow from 50 above back to its place, for example from 70 to 20.
        // Five loops of 0.8 s last 4 s, as long as the label's tweens below.
        Own(engine::Tweens::LocalMoveY(t, -50, 0.8f).SetRelative().SetEase(engine::Ease::OutExpo).SetLoops(5));
    }
    engine::Transform* lt = label->transform();
    // The prompt closes when the second tween ends, 0.4 + 3.6 = 4 s in all. The callbacks hold
    // plain pointers, so label and prompt must outlive the tweens.
    Own(engine::Tweens::PunchRotation(lt, {0, 0, 45}, 0.4f, 45, 1).OnComplete([lt, prompt] {
        Own(engine::Tweens::Scale(lt, 1.f, 3.6f).OnComplete([prompt] { prompt->SetActive(false); }));
    }));
}

void QzLogicBase::HideTouchBtnFirst() {
    if (txtTouchBtnFirst && txtTouchBtnFirst->gameObject()->parent())
        txtTouchBtnFirst->gameObject()->parent()->SetActive(false);
}

engine::Tween QzLogicBase::DelayCall(float seconds, std::function<void()> action) {
    // Drops ended calls, which would otherwise pile up until Cleanup.
    std::erase_if(delayCalls, [](const engine::Tween& t) { return !t.IsActive(); });
    engine::Tween call = engine::Tweens::DelayedCall(seconds, std::move(action));
    delayCalls.push_back(call);
    return call;
}

// Counts active calls instead of taking the size, since ended ones stay listed until the next
// DelayCall or Cleanup.
int QzLogicBase::PendingDelayCalls() const {
    int n = 0;
    for (const engine::Tween& t : delayCalls)
        n += t.IsActive() ? 1 : 0;
    return n;
}
