#pragma once

#include <array>
#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/math/Decimal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/AppType.h"
#include "frame/ChoiceType.h"
#include "frame/Question.h"
#include "frame/QzType.h"
#include "frame/SceneExtension.h"
#include "frame/TextKey.h"
#include "kanji/KanjiCondition.h"
#include "kanji/KanjiProp.h"

class Com;
class Formula;
class KanjiSub;
class Level;
class LevelKanji;
class LevelSansu;
class Subject;

// How the questions of a quiz follow one another.
enum class QzSeqence : std::int32_t { Single = 0, Sub = 1, MultiIntro = 2, NonStop = 3 };
// How presses are judged.
enum class QzAnsMode : std::int32_t {
    Instant = 0,
    Timer = 1,
    EnterAnswering = 2,
    EnterAnswering4Btn = 3,
    InfinityLoop = 4
};
// Which answer buttons the running quiz shows.
enum class QzBtn : std::int32_t { None = 0, Btn1 = 1, Btn4 = 2 };
// The trick played on a handicapped player's answer buttons.
enum class HandiTrick : std::int32_t {
    None = 0,
    IntervalJump = 1,
    CopyButtons = 2,
    BombButton = 3,
    Obfuscate = 4,
    Random = 5,
    SwapAndObfuscate = 6,
    SheepBtn = 7,
};

// The base of every quiz mode: the configuration a mode writes in Construct, the questions of the
// current quiz, one answer slot per player, the question clock and the points the current
// question is worth. One object per mode lives for the whole run and serves every quiz of it.
//
// Construction is two-step: the constructor sets the defaults and copies the edition of the play
// context; Make then runs the mode's Construct, so a mode object is fully configured when Make
// returns. Never use a mode that was not made by Make.
//
// Answer slots: -1 none, else a choice index; an answer is right only when it equals collectAns of
// the current question, and IdentifyAsWrong writes collectAns + 1.
//
// The object owns its questions and subjects, not the scene objects it finds, nor the level and
// the opponents it is handed.
class QzLogicBase {
  public:
    // The quiz screen's tween id (MainMan::TWEEN_ID). Every tween a mode starts carries it
    // (Own), so the title card completes it and none runs on into the next quiz.
    static constexpr const char* TWEEN_ID = "MainMan";
    template <class T>
    static T& Own(T&& t) {
        return t.SetId(TWEEN_ID);
    }

    template <class T, class... A>
    static std::unique_ptr<T> Make(A&&... args) {
        std::unique_ptr<T> q(new T(std::forward<A>(args)...));
        q->Construct();
        return q;
    }

    virtual ~QzLogicBase() = default;
    QzLogicBase(const QzLogicBase&) = delete;
    QzLogicBase& operator=(const QzLogicBase&) = delete;

    std::vector<engine::GameObject*> goQzProps;  // modes only: the props objects found by Init
    std::vector<std::unique_ptr<Question>> qs;   // modes only: the questions of the quiz
    AppType QzAppType = AppType::Kanji;          // Sansu takes the arithmetic paths
    int subjectCntPerQs = 0;
    bool showSmallMark = false;
    float markOffset = 0;
    engine::Vector3 countDownOffset;
    float countDownScale = 1;
    const Level* lv = nullptr;      // modes only: the play's level (SetLevel)
    float questionStartedTime = 0;  // modes only: game time the clock started
    float questionElapsedTime = 0;  // seconds on the question clock
    float questionDuration = 0;     // seconds; 0 or less: no limit (ratio stays 0)
    float questionRatio = 0;        // modes only: read through QuestionRatio
    float watchDuration = 0;        // modes only
    bool isWatched = false;         // modes only
    QzType qzType = QzType::Saiten;
    QzSeqence qzSeqence = QzSeqence::Single;
    QzBtn qzBtn = QzBtn::None;
    QzAnsMode qzAnsMode = QzAnsMode::Instant;
    HandiTrick handiTrick = HandiTrick::None;
    TextKey tkName = TextKey::none;
    TextKey tkIntro = TextKey::none;  // with placeholders "{c}", "{y}", "{t}", "{f}"
    TextKey tkRule = TextKey::none;
    TextKey tkAnswering = TextKey::none;
    std::vector<std::shared_ptr<Subject>> subjects;  // every subject of the quiz in question order
    std::string mainBGM = "thinking";
    std::string watchBGM = "watch";
    int choiceCnt = 0;
    bool isSubjectAnsUnique = true;
    bool isSubjectUnique = true;  // arithmetic
    bool isChoiceLong = false;
    bool showThinking = false;
    bool hasWatch = false;
    ChoiceType choiceType = ChoiceType::Unique;
    engine::Label* txtTouchBtnFirst = nullptr;              // modes only: its parent is the prompt
    std::array<engine::Image*, 2> imgTouchBtnFirstArrow{};  // modes only
    engine::Decimal ansMin = -1;                            // arithmetic
    engine::Decimal ansMax = -1;
    int ansDecDigits = -1;
    int maxExpAllLength = -1;  // 0 or less: no limit
    KanjiCondition kcSubject;
    KanjiCondition kcSubject2ndLevel;  // the last qsCnt2ndLevel questions
    KanjiCondition kcChoice;
    KanjiProp kpExp = KanjiProp::Chr;
    KanjiProp kpExpAns = KanjiProp::Chr;
    int qsCnt = 0;
    int qsCnt2ndLevel = 0;
    int maxScore = 0;            // doubled in the last quiz
    float scoreDeductPower = 1;  // 0 or less: the points do not decay
    float lockTime = 0;          // seconds a wrong answer locks the player
    int answerTimeLimit = 0;
    int fixedDemerit = -1;  // -1: the play's growing demerit
    float comTimeMin = 0;
    float comTimeMax = 0;
    float comMiss = 0;
    bool isLastQz = false;
    int qsNum = 0;
    int score = 0;  // points a right answer is worth now
    std::string introThisPlay;
    bool isFaceCorner = false;
    std::array<int, 2> answer{0, 0};
    std::array<float, 2> answerTime{0, 0};

    // --- Overridable operations, in their fixed order ---
    virtual std::string ColAns() const;
    virtual std::string ColAnsInfo() const { return ""; }
    virtual int GetMaxScore() const { return maxScore; }
    virtual void Construct() = 0;
    virtual void Init(const std::vector<engine::GameObject*>& goQzPropsRoot);
    virtual void Cleanup();
    virtual void CleanupQs() { Cleanup(); }
    virtual void SetLevel(const Level* level, bool lastQz);
    virtual void StartQz();
    virtual void InitQuestion();
    virtual void InitCom(Com* com);
    virtual void OnTimeUp() {}
    virtual void StartWatch();
    virtual void StartQuestion();
    virtual void BeforeMain();
    virtual void UpdateMain(float qRatio);
    virtual void UpdateWatch(float qRatio);
    virtual bool UpdateAnswering(float /*elapsedTime*/) { return false; }
    virtual int ComThinkingAnswering(float /*elapsedTime*/) { return -1; }
    virtual void Watched() { isWatched = true; }
    virtual bool BeforeEnterAnswering();
    virtual bool BeforeAnswering() { return true; }
    virtual bool BeforeExitAnswering() { return true; }
    virtual bool AfterExitAnswering() { return true; }
    virtual void QsFinished() {}
    virtual void QzFinished() {}
    virtual bool IsCollectChoice(int choiceId) const;
    virtual bool OnChoice(int /*choiceId*/) { return true; }
    virtual bool IsEnableEnterAnswering() { return true; }
    virtual std::string GetChoice(int c) const;

    // --- Other operations ---
    Question* CurQs() const;  // none past the last question
    Question* GetQs(int num) const;
    int qzId() const { return static_cast<int>(qzType); }
    std::string ObjName() const;
    float QuestionRatio() const { return questionRatio; }
    float WatchDuration() const { return watchDuration; }
    bool IsWatched() const { return isWatched; }
    bool BothAnswered() const { return answer[0] >= 0 && answer[1] >= 0; }
    Subject* CurSubject() const;
    std::vector<Subject*> CurSubjects() const;
    KanjiSub* CurKanjiSub() const;
    std::vector<KanjiSub*> CurKanjiSubs() const;
    Formula* CurFormula() const;
    std::vector<Formula*> CurFormulas() const;
    std::vector<Subject*> Qs0Subjects() const;
    std::vector<KanjiSub*> Qs0KanjiSubs() const;
    KanjiSub* GetKanjiSub(int idx) const;
    Formula* GetFormula(int idx) const;
    bool IsSansu() const { return QzAppType == AppType::Sansu; }
    const LevelKanji* lvk() const;
    const LevelSansu* lvs() const;
    // The kanji ids of the current question; only InitQuestion and GetKanji write them.
    const std::vector<int>& GetItemId() const { return itemIds; }
    std::string GetQ() const;
    void SetIntro();
    std::string ReplaceIntroValues(std::string intro) const;
    std::vector<std::shared_ptr<KanjiSub>> CreateKanjiSubForQz(int cnt, const KanjiCondition& kc) const;
    std::vector<std::shared_ptr<Formula>> CreateFormulaForQz(int cnt) const;
    void ShowHideQzProps(bool active);
    engine::GameObject* FindFromQzProps(std::string_view name) const;
    template <class T>
    T* FindFromQzProps(std::string_view name) const {
        for (engine::GameObject* o : goQzProps)
            if (T* t = SceneExtension::FindAndGetComponent<T>(o, name)) return t;
        return nullptr;
    }
    void ResetAnswer(int playerId) { answer[Slot(playerId)] = -1; }
    bool IsAnswered(int playerId) const { return answer[Slot(playerId)] != -1; }
    bool HasPlayerAnswered(int playerId) const { return answer[Slot(playerId)] >= 0; }
    bool IsPlayerCollect(int playerId) const;
    void IdentifyAsCollect(int playerId);
    void IdentifyAsWrong(int playerId);
    // One id per known kanji of s, in order; a character that is no known kanji adds none.
    void GetKanji(std::string_view s);
    // The press-the-button-first prompt: shown with a sound, its arrows bouncing, for about 4 s;
    // a call while it is shown changes nothing.
    void ShowTouchBtnFirst();
    void HideTouchBtnFirst();
    // Runs the action once after `seconds` of game time, unless Cleanup comes first: Cleanup
    // cancels every pending call (also between questions, through CleanupQs), so nothing fires
    // once the quiz was left. The call carries no tween id: completing the screen's tweens
    // does not run it early.
    engine::Tween DelayCall(float seconds, std::function<void()> action);
    // Pending calls of DelayCall.
    int PendingDelayCalls() const;

  protected:
    QzLogicBase();

  private:
    static size_t Slot(int playerId) {
        assert(playerId == 0 || playerId == 1);
        return static_cast<size_t>(playerId);
    }
    int CurrentScoreMax() const { return isLastQz ? maxScore * 2 : maxScore; }

    std::vector<int> itemIds;
    std::vector<engine::Tween> delayCalls;
};
