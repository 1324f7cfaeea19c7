#include "arithmetic/Formula.h"
#include "arithmetic/LevelSansu.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "kanji/KanjiSub.h"
#include "kanji/LevelKanji.h"
#include "play/Com.h"
#include "play/PlayFixture.h"
#include "support/TestLog.h"

namespace {

// A mode that only configures, and records what the defaults were when its Construct ran.
class TestQz : public QzLogicBase {
  public:
    float scaleSeen = 0;
    int demeritSeen = 0;
    AppType editionSeen = AppType::Kanji3;
    void Construct() override {
        scaleSeen = countDownScale;
        demeritSeen = fixedDemerit;
        editionSeen = QzAppType;
        qzType = QzType::Mienai;
        maxScore = 100;
        qsCnt = 1;
        subjectCntPerQs = 1;
        choiceCnt = 1;
    }
};

struct FixedQs : Question {
    explicit FixedQs(int right, std::vector<std::string> c = {}) {
        collectAns = right;
        choices = std::move(c);
    }
};

std::unique_ptr<TestQz> WithQuestion(int right = 2, std::vector<std::string> choices = {"a", "b", "c", "d"}) {
    auto q = QzLogicBase::Make<TestQz>();
    q->qs.push_back(std::make_unique<FixedQs>(right, std::move(choices)));
    return q;
}

class QuizBase : public PlayTest {};

}  // namespace

TEST_F(QuizBase, ConstructRunsAfterTheDefaults) {
    PlayContext::Set(AppType::Sansu, nullptr);
    const auto q = QzLogicBase::Make<TestQz>();
    EXPECT_EQ(q->scaleSeen, 1.f);
    EXPECT_EQ(q->demeritSeen, -1);
    EXPECT_EQ(q->editionSeen, AppType::Sansu);
    EXPECT_TRUE(q->IsSansu());
    EXPECT_EQ(q->mainBGM, "thinking");
    EXPECT_EQ(q->watchBGM, "watch");
    EXPECT_EQ(q->scoreDeductPower, 1.f);
    EXPECT_EQ(q->ansMin, engine::Decimal(-1));
    EXPECT_EQ(q->maxExpAllLength, -1);
    EXPECT_EQ(q->kpExp, KanjiProp::Chr);
    EXPECT_EQ(q->answer, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(q->qzType, QzType::Mienai);  // written by Construct
    EXPECT_EQ(q->qzId(), 1);
}

TEST_F(QuizBase, AnswerSlots) {
    auto q = WithQuestion(2);
    q->InitQuestion();
    EXPECT_EQ(q->answer, (std::array<int, 2>{-1, -1}));
    EXPECT_EQ(q->answerTime, (std::array<float, 2>{-1, -1}));
    EXPECT_FALSE(q->IsAnswered(0));
    EXPECT_FALSE(q->BothAnswered());

    q->IdentifyAsWrong(0);
    EXPECT_EQ(q->answer[0], 3);
    EXPECT_TRUE(q->HasPlayerAnswered(0));
    EXPECT_TRUE(q->IsAnswered(0));
    EXPECT_FALSE(q->IsPlayerCollect(0));
    EXPECT_FALSE(q->BothAnswered());

    q->IdentifyAsCollect(1);
    EXPECT_TRUE(q->IsPlayerCollect(1));
    EXPECT_TRUE(q->BothAnswered());  // right or wrong alike

    q->ResetAnswer(0);
    EXPECT_FALSE(q->HasPlayerAnswered(0));
    EXPECT_FALSE(q->IsAnswered(0));
    EXPECT_FALSE(q->IsPlayerCollect(0));

    EXPECT_TRUE(q->IsCollectChoice(2));
    EXPECT_FALSE(q->IsCollectChoice(0));
    q->BeforeEnterAnswering();
    EXPECT_EQ(q->answer, (std::array<int, 2>{-1, -1}));
}

TEST_F(QuizBase, ChoicesAndTheQuestionPastTheLast) {
    auto q = WithQuestion(0, {"x", "y"});
    EXPECT_EQ(q->GetChoice(0), "x");
    EXPECT_EQ(q->GetChoice(2), "");
    EXPECT_EQ(q->GetChoice(-1), "");
    q->qsNum = 1;
    EXPECT_EQ(q->CurQs(), nullptr);
    EXPECT_EQ(q->GetChoice(0), "");
    EXPECT_FALSE(q->IsCollectChoice(0));
}

TEST_F(QuizBase, PointsDecayAndRoundUpToTens) {
    struct Case {
        int maxScore;
        float power;
        bool last;
        float ratio;
        int points;
    };
    for (const Case& c :
         {Case{100, 1, false, 0, 100}, Case{100, 1, false, 0.25f, 80}, Case{100, 1, false, 0.5f, 50},
          Case{100, 1, false, 0.91f, 10}, Case{100, 1, false, 1, 0}, Case{100, 1, true, 0.5f, 100},
          Case{150, 1.2f, false, 0.5f, 90}, Case{100, 1, false, 1.5f, -50}}) {
        auto q = WithQuestion();
        q->maxScore = c.maxScore;
        q->scoreDeductPower = c.power;
        q->isLastQz = c.last;
        q->UpdateMain(c.ratio);
        EXPECT_EQ(q->score, c.points) << c.maxScore << " ^" << c.power << " at " << c.ratio;
        EXPECT_EQ(q->QuestionRatio(), c.ratio);  // a given ratio is used as it stands
    }
}

TEST_F(QuizBase, QuestionClock) {
    auto q = WithQuestion();
    q->questionDuration = 10;
    q->isLastQz = true;
    q->InitQuestion();
    EXPECT_EQ(q->score, 200);
    q->StartQuestion();
    for (int i = 0; i < 10; ++i) {
        Frame(0.25f);
        q->UpdateMain(-1);
    }
    EXPECT_FLOAT_EQ(q->questionElapsedTime, 2.5f);
    EXPECT_FLOAT_EQ(q->QuestionRatio(), 0.25f);
    EXPECT_EQ(q->score, 150);

    // Without a duration the ratio stays 0; without decay the points stay.
    auto open = WithQuestion();
    open->InitQuestion();
    Frame(0.3f);
    open->UpdateMain(-1);
    EXPECT_EQ(open->QuestionRatio(), 0.f);
    EXPECT_EQ(open->score, 100);
    auto flat = WithQuestion();
    flat->scoreDeductPower = 0;
    flat->InitQuestion();
    flat->UpdateMain(0.9f);
    EXPECT_EQ(flat->score, 100);

    // A finished question and the time after the last question keep their points.
    q->CurQs()->finished = true;
    q->UpdateMain(0.9f);
    EXPECT_EQ(q->score, 150);
    q->qsNum = 1;
    Frame(0.25f);
    q->UpdateMain(-1);
    EXPECT_FLOAT_EQ(q->questionElapsedTime, 3.05f);  // the call at 0.9 advanced the clock too
    EXPECT_EQ(q->score, 150);
}

TEST_F(QuizBase, QuestionLabel) {
    auto q = WithQuestion();
    q->qzSeqence = QzSeqence::MultiIntro;
    q->qsNum = 1;
    q->isWatched = false;
    EXPECT_EQ(q->GetQ(), "Q");
    q->Watched();
    EXPECT_EQ(q->GetQ(), "Q2");
    q->qzSeqence = QzSeqence::Sub;
    EXPECT_EQ(q->GetQ(), "Q");
}

TEST_F(QuizBase, BuildsQuestionsWithTheLevelsGrade) {
    LoadBase({K(1, "一", 2).On("イチ"), K(2, "二", 2).On("ニ"), K(3, "三", 2).On("サン"),
              K(4, "四", 2).On("シ"), K(5, "五", 2).On("ゴ"), K(6, "山", 2).On("サン").Kun("やま"),
              K(7, "川", 1).On("セン")});
    const LevelKanji grade2(1, 2, TextKey::grade_n);
    auto q = QzLogicBase::Make<TestQz>();
    q->qsCnt = 5;
    q->qsCnt2ndLevel = 1;
    q->kcSubject.lowerNenFallBack = false;
    q->kcSubject2ndLevel.minKunCnt = 1;  // only 山 has a kun reading
    q->SetLevel(&grade2, false);
    q->StartQz();
    EXPECT_EQ(q->kcSubject.nen, 2);
    EXPECT_EQ(q->kcSubject2ndLevel.nen, 2);
    EXPECT_EQ(q->kcChoice.nen, 2);
    ASSERT_EQ(q->qs.size(), 5u);
    ASSERT_EQ(q->subjects.size(), 5u);
    EXPECT_EQ(dynamic_cast<KanjiSub*>(q->subjects[4].get())->kanji.chr, "山");
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(q->qs[i]->subjects.front(), q->subjects[i]);
    EXPECT_EQ(q->qsNum, 0);
    EXPECT_TRUE(q->IsWatched());
    EXPECT_TRUE(TestLog::Contains("Question Creation Time : "));

    q->qsNum = 4;
    q->InitQuestion();
    EXPECT_EQ(q->GetItemId(), std::vector<int>{6});
    EXPECT_EQ(q->ReplaceIntroValues("{c}と{c}"), "山と山");
    EXPECT_EQ(q->ReplaceIntroValues("no marks"), "no marks");

    // Several subjects per question are sliced in order.
    q->qsCnt = 2;
    q->qsCnt2ndLevel = 0;
    q->subjectCntPerQs = 3;
    q->hasWatch = true;
    q->StartQz();
    ASSERT_EQ(q->subjects.size(), 6u);
    EXPECT_EQ(q->qs[1]->subjects.size(), 3u);
    EXPECT_EQ(q->qs[1]->subjects[0], q->subjects[3]);
    EXPECT_FALSE(q->IsWatched());
}

TEST_F(QuizBase, ArithmeticQuestionsAndAnswerText) {
    PlayContext::Set(AppType::Sansu, nullptr);
    const auto levels = LevelSansu::CreateLevels();
    auto q = QzLogicBase::Make<TestQz>();
    q->qsCnt = 3;
    q->choiceCnt = 4;
    q->SetLevel(&levels[0], true);
    q->StartQz();
    ASSERT_EQ(q->qs.size(), 3u);
    EXPECT_EQ(q->score, 200);
    const Formula* f = q->CurFormula();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(q->ColAns(), Formula::NumText(f->c));
    EXPECT_EQ(q->GetChoice(q->CurQs()->collectAns), q->ColAns());
    EXPECT_EQ(q->ReplaceIntroValues("{f}={c}"), f->exp + "=" + Formula::NumText(f->c));
    q->isChoiceLong = true;
    EXPECT_EQ(q->ColAns(), f->expAll);
}

TEST_F(QuizBase, KanjiIdsOfATextSkipCharactersWithoutARecord) {
    LoadBase({K(1, "山"), K(2, "川")});
    auto q = WithQuestion();
    TestLog::Expect("DB doen't has");
    q->GetKanji("山●川");
    EXPECT_EQ(q->GetItemId(), (std::vector<int>{1, 2}));
    q->GetKanji("");
    EXPECT_TRUE(q->GetItemId().empty());
}

TEST_F(QuizBase, OpponentsDrawPerQuestion) {
    auto q = WithQuestion();
    q->comTimeMin = 3;
    q->comTimeMax = 3;
    Com c("t", TextKey::none, true, 0.5f, 0, {}, {});
    q->InitCom(&c);
    EXPECT_EQ(c.qsTime, 3.f);
    q->InitCom(nullptr);  // the device owner's slot

    GameStatus gs;
    PlayContext::Set(AppType::Kanji, &gs);
    gs.ansPlayerId = 1;
    q->BeforeMain();
    EXPECT_EQ(gs.ansPlayerId, -1);
}

TEST_F(QuizBase, PromptToPressTheButtonFirst) {
    engine::Scene scene;
    engine::GameObject* root = scene.CreateObject("QzProps");
    engine::GameObject* own = scene.CreateObject("QzMienai", root);
    engine::GameObject* prompt = scene.CreateObject("TouchFirst", own);
    engine::Label* label = scene.CreateObject("txtTouchBtnFirst", prompt)->AddComponent<engine::Label>();
    engine::Image* arrow =
        scene.CreateObject("imgTouchBtnFirstArrow0", prompt)->AddComponent<engine::Image>();
    arrow->transform()->SetLocalPosition({10, 20, 0});
    engine::GameObject* common = scene.CreateObject("Common", root);
    auto q = WithQuestion();
    q->Init({root});
    EXPECT_EQ(q->goQzProps, (std::vector<engine::GameObject*>{own, common}));
    EXPECT_EQ(q->FindFromQzProps("TouchFirst"), prompt);
    ASSERT_EQ(q->txtTouchBtnFirst, label);
    EXPECT_EQ(q->imgTouchBtnFirstArrow[0], arrow);
    EXPECT_EQ(q->imgTouchBtnFirstArrow[1], nullptr);
    q->Cleanup();
    EXPECT_FALSE(prompt->activeSelf());

    q->ShowTouchBtnFirst();
    EXPECT_TRUE(prompt->activeSelf());
    EXPECT_EQ(arrow->transform()->localPosition().y, 70.f);  // raised from its start pose
    engine::Tweens::Update(0.4f, 0.4f);
    const float y = arrow->transform()->localPosition().y;
    EXPECT_LT(y, 70.f);
    q->ShowTouchBtnFirst();  // already shown: nothing restarts
    EXPECT_EQ(arrow->transform()->localPosition().y, y);

    for (int i = 0; i < 40; ++i)
        engine::Tweens::Update(0.1f, 0.1f);
    EXPECT_FALSE(prompt->activeSelf());  // gone after about 4 s
    EXPECT_FALSE(engine::Tweens::IsTweening(arrow));
    engine::Tweens::Clear();
}

TEST_F(QuizBase, PromptTweensAreTheQuizScreensOwn) {
    // The title card completes the quiz screen's tweens: the prompt's bouncing arrows among them.
    engine::Scene scene;
    engine::GameObject* root = scene.CreateObject("QzProps");
    engine::GameObject* own = scene.CreateObject("QzMienai", root);
    engine::GameObject* prompt = scene.CreateObject("TouchFirst", own);
    scene.CreateObject("txtTouchBtnFirst", prompt)->AddComponent<engine::Label>();
    engine::Image* arrow =
        scene.CreateObject("imgTouchBtnFirstArrow0", prompt)->AddComponent<engine::Image>();
    auto q = WithQuestion();
    q->Init({root});
    q->Cleanup();
    q->ShowTouchBtnFirst();
    ASSERT_TRUE(engine::Tweens::IsTweening(arrow));
    EXPECT_GE(engine::Tweens::KillById(QzLogicBase::TWEEN_ID, true), 2);
    EXPECT_FALSE(engine::Tweens::IsTweening(arrow));
    engine::Tweens::Clear();
}

TEST_F(QuizBase, CleanupCancelsPendingDelayedCalls) {
    auto q = WithQuestion();
    int fired = 0;
    q->DelayCall(0.5f, [&] { ++fired; });
    q->DelayCall(2.f, [&] { fired += 10; });
    engine::Tweens::Update(0.6f, 0.6f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(q->PendingDelayCalls(), 1);
    q->Cleanup();  // the player left the quiz
    EXPECT_EQ(q->PendingDelayCalls(), 0);
    // Completing the quiz screen's own tweens does not run a mode's pending call early either.
    q->DelayCall(1.f, [&] { fired += 100; });
    engine::Tweens::KillById(QzLogicBase::TWEEN_ID, true);
    for (int i = 0; i < 30; ++i)
        engine::Tweens::Update(0.1f, 0.1f);
    EXPECT_EQ(fired, 101);
    engine::Tweens::Clear();
}
