/*
 * Tests the opponents' face panels: how score events turn into swings, swings into reactions, and
 * reactions into movements, emotions and decorations. The fixture loads the real panel scene,
 * links it to a GameStatus through PlayContext and runs frames of fixed length, so waits and
 * tweens end at known moments. Most tests set scores or raise an event, let some frames pass and
 * read the resulting pose, emotion or child objects. A recurring rule is that a face returns to
 * its home pose however its action ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/SceneFile.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "frame/TransformMemory.h"
#include "play/Com.h"
#include "play/FaceCont.h"
#include "play/GameStatus.h"
#include "play/PlayContext.h"
#include "play/QzLogicBase.h"
#include "support/TestLog.h"

namespace {

// The least a mode needs to be created: the faces only read its score here.
class PlainMode : public QzLogicBase {
  public:
    void Construct() override {}
};

// The game's face panels on a canvas, a play of one or two quizzes between slot 0 and slot 1.
class FaceTest : public testing::Test {
  protected:
    // Each frame lasts exactly 0.05 s, whatever the speed of the machine.
    static constexpr float STEP = 0.05f;

    void SetUp() override {
        engine::Time::Reset();
        engine::Time::SetFrameStep(STEP);
        engine::Random::InitState(3);
        // The faces reach the play through this global pointer, so it is set before the scene is
        // loaded.
        PlayContext::Set(AppType::Kanji, &gs);
        scene.MakeCurrent();
        engine::GameObject* canvas = scene.CreateObject("CanvasMain");
        canvas->AddComponent<engine::Canvas>();
        engine::SceneFile::LoadFile(scene, std::filesystem::path(KQ_ASSETS_DIR) / "Scenes/Main/FaceRoot.yaml",
                                    canvas);
        root = scene.Find("FaceRoot");
        ASSERT_NE(root, nullptr);
        fc = root->GetComponent<FaceCont>();
        ASSERT_NE(fc, nullptr);
        // Two quizzes, so that qzNum 0 is an ordinary quiz and qzNum 1 the last one, where other
        // rules hold.
        modes.push_back(QzLogicBase::Make<PlainMode>());
        modes.push_back(QzLogicBase::Make<PlainMode>());
        gs.qzListThisPlay = {modes[0].get(), modes[1].get()};
        gs.qzNum = 0;
        gs.com = {nullptr, Com::list()[2]};
        // Activated only after the status has its modes and opponents.
        root->SetActive(true);
    }
    void TearDown() override {
        // Running tweens and the global context would otherwise keep pointing at objects that die
        // with this fixture.
        engine::Tweens::Clear();
        PlayContext::Set(AppType::Kanji, nullptr);
        engine::Time::Reset();
    }
    void Frames(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.15 s is 3 frames even if the float
        // division comes out just below 3.
        for (int i = 0, n = static_cast<int>(seconds / STEP + 0.5f); i < n; ++i)
            scene.RunFrame();
    }
    engine::Transform* Face(int p) { return fc->FaceImage(p)->transform(); }

    // Members are destroyed in reverse order, so the status outlives the scene whose components
    // use it.
    GameStatus gs;
    engine::Scene scene;
    std::vector<std::unique_ptr<QzLogicBase>> modes;
    engine::GameObject* root = nullptr;
    FaceCont* fc = nullptr;
};

TEST(FaceReaction, LossAndGainTablesTurnAtTheirBounds) {
    struct Row {
        int z;
        FaceAct act;
        FaceDeco deco;
        float seconds;
    };
    // Each threshold is tested at its own value, and most also one point before the next: -29
    // still only sweats, while -30 sinks.
    const Row bad[] = {
        {-10, FaceAct::None, FaceDeco::Sweat, 1},       {-29, FaceAct::None, FaceDeco::Sweat, 1},
        {-30, FaceAct::Sink, FaceDeco::Sweat, 1.5f},    {-60, FaceAct::Shake, FaceDeco::None, 1.5f},
        {-120, FaceAct::Thrown, FaceDeco::None, 2.5f},  {-179, FaceAct::Thrown, FaceDeco::None, 2.5f},
        {-180, FaceAct::ZoomOut, FaceDeco::Gray, 2.5f}, {-239, FaceAct::ZoomOut, FaceDeco::Gray, 2.5f},
        {-240, FaceAct::Kurukuru, FaceDeco::None, 4},   {-299, FaceAct::Kurukuru, FaceDeco::None, 4},
        {-300, FaceAct::Flying, FaceDeco::None, 4}};
    for (const Row& r : bad) {
        const FaceCont::Reaction got = FaceCont::BadReaction(r.z);
        EXPECT_EQ(got.act, r.act) << r.z;
        EXPECT_EQ(got.deco, r.deco) << r.z;
        EXPECT_FLOAT_EQ(got.seconds, r.seconds) << r.z;
    }
    const Row good[] = {{99, FaceAct::None, FaceDeco::Kirakira, 1.2f},
                        {100, FaceAct::Jump, FaceDeco::Kirakira, 1.5f},
                        {199, FaceAct::Jump, FaceDeco::Kirakira, 1.5f},
                        {200, FaceAct::Doya, FaceDeco::Kirakira, 2.5f}};
    for (const Row& r : good) {
        const FaceCont::Reaction got = FaceCont::GoodReaction(r.z);
        EXPECT_EQ(got.act, r.act) << r.z;
        EXPECT_FLOAT_EQ(got.seconds, r.seconds) << r.z;
    }
}

TEST_F(FaceTest, ARightAnswerSwingsBothSidesMoreWhenItTakesTheLead) {
    // s and o are the scores of the answering side and the other, g is what the question is worth,
    // and dp and dq are the expected swings. In the third case 45 + 10 passes 50, so the answering
    // side's swing grows to 50 while the other side just loses 10.
    struct Case {
        int s, o, g;
        bool last;
        int dp, dq;
    };
    const Case cases[] = {
        {100, 0, 10, false, 10, -10},   // already ahead
        {50, 50, 10, false, 50, -50},   // from a tie, both positive: both enlarged
        {45, 50, 10, false, 50, -10},   // from a small deficit
        {0, 0, 10, false, 10, -10},     // a tie at nothing takes no lead
        {50, 50, 10, true, 130, -130},  // last quiz
    };
    for (const Case& c : cases) {
        gs.qzNum = c.last ? 1 : 0;
        gs.score = {c.s, c.o};
        // The worth is read from the current quiz's mode, so it is set on the one that qzNum
        // selects.
        modes[static_cast<size_t>(gs.qzNum)]->score = c.g;
        fc->OnCollect(0);
        EXPECT_EQ(fc->ScoreDelta(0), c.dp) << c.s << " " << c.o;
        EXPECT_EQ(fc->ScoreDelta(1), c.dq) << c.s << " " << c.o;
        // Judging empties the collected swings. Without it the second case would add to the first
        // and read 60 and -60.
        fc->EvalFace();
    }
}

TEST_F(FaceTest, TwoEventsInsideTheWaitAreJudgedOnceWithTheirSum) {
    // Side 1 is already far ahead, so its right answers take no lead and count plainly, 10 each.
    gs.score = {0, 300};
    modes[0]->score = 10;
    gs.OnCollect.Raise(1);
    Frames(0.2f);
    gs.OnCollect.Raise(1);
    Frames(0.2f);  // 0.4 s after the first, 0.2 s after the second: still waiting
    // The second event restarted the wait and added to the first: 10 + 10 for side 1 and the same
    // loss for side 0.
    EXPECT_EQ(fc->ScoreDelta(1), 20);
    EXPECT_EQ(fc->ScoreDelta(0), -20);
    Frames(0.15f);
    // Zero again 0.35 s after the second event, which shows that the judgement has been made.
    EXPECT_EQ(fc->ScoreDelta(1), 0);
    EXPECT_EQ(fc->ScoreDelta(0), 0);
    EXPECT_EQ(fc->Emotion(1), FaceEmo::Win);      // the gain's reaction
    EXPECT_EQ(fc->Emotion(0), FaceEmo::Damaged);  // -20 - r: sweat, perhaps sinking
    EXPECT_TRUE(scene.Find("imgFaceFrame1")->Find("imgSweat")->activeSelf());
}

TEST_F(FaceTest, FacesFollowTheScoreGapAndOnlyComputerSlotsShowAPanel) {
    // A gap of 190 is just past the 180 that an ordinary quiz needs before the faces react.
    gs.score = {0, 190};
    Frames(0.1f);
    EXPECT_FALSE(fc->Panel(0)->activeSelf());  // the device owner
    EXPECT_TRUE(fc->Panel(1)->activeSelf());
    EXPECT_EQ(fc->Emotion(1), FaceEmo::Win);
    // The picture is named after the opponent plus a suffix for the emotion, so the Kanji list's
    // entry 2 gives dk_w.
    EXPECT_EQ(fc->FaceImage(1)->sprite().path, "Textures/Face/" + Com::list()[2]->name + "_w");
    gs.score = {100, 0};
    Frames(0.1f);
    EXPECT_EQ(fc->Emotion(1), FaceEmo::Normal);  // within 180
    gs.qzNum = 1;                                // the last quiz: any gap counts
    Frames(0.1f);
    EXPECT_EQ(fc->Emotion(1), FaceEmo::Lose);
    EXPECT_FALSE(fc->Panel(1)->Find("imgDowner")->activeSelf());
    // The emotion was already Lose at a gap of 100; the extra mark needs a far larger one.
    gs.score = {600, 0};
    Frames(0.1f);
    EXPECT_TRUE(fc->Panel(1)->Find("imgDowner")->activeSelf());

    // This slot is not null but its entry is no computer, so the panel must depend on isCom and
    // not on the pointer.
    gs.com = {nullptr, Com::list()[0]};  // a second human
    Frames(0.1f);
    EXPECT_FALSE(fc->Panel(1)->activeSelf());
}

TEST_F(FaceTest, TheLayoutsPlaceScaleAndFadeThePanelsAndBecomeTheirPoses) {
    // Passing -1 and 0 leaves the layout's own values, an alpha of 0.4 and a distance of 457; the
    // second call below gives both explicitly.
    fc->SetPosition(false, -1, 0);
    // The panels glide to a new layout, so the values are read only after the movement has ended.
    Frames(1.1f);
    for (int p = 0; p < 2; ++p) {
        auto* rt = fc->Panel(p)->GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rt->anchoredPosition().x, p == 0 ? -457.f : 457.f);
        EXPECT_FLOAT_EQ(rt->offsetMin().y, -125);
        EXPECT_FLOAT_EQ(rt->offsetMax().y, 60);
        EXPECT_FLOAT_EQ(rt->localScale().x, 3);
        EXPECT_FALSE(fc->Panel(p)->GetComponent<engine::Image>()->enabled());  // no frame when large
        EXPECT_NEAR(fc->Panel(p)->GetComponent<engine::CanvasGroup>()->alpha, 0.4f, 1e-4f);
        // The new pose must also be the remembered one, or a later return home would go back to
        // the old layout.
        EXPECT_FLOAT_EQ(TransformMemory::Get(fc->Panel(p)).localscale.x, 3);
    }
    fc->SetPosition(true, 0.5f, 300);
    Frames(1.1f);
    auto* rt = fc->Panel(0)->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, -300);
    EXPECT_FLOAT_EQ(rt->offsetMin().y, -50);
    EXPECT_FLOAT_EQ(rt->offsetMax().y, 72);
    EXPECT_FLOAT_EQ(rt->localScale().x, 1);
    EXPECT_TRUE(fc->Panel(0)->GetComponent<engine::Image>()->enabled());
    EXPECT_NEAR(fc->Panel(0)->GetComponent<engine::CanvasGroup>()->alpha, 0.5f, 1e-4f);
}

TEST_F(FaceTest, ShowSlidesInOnlyAHiddenRoot) {
    const float x = fc->Panel(1)->transform()->localPosition().x;
    fc->Show(true);  // already shown: nothing moves
    Frames(0.1f);
    EXPECT_FLOAT_EQ(fc->Panel(1)->transform()->localPosition().x, x);
    // Hiding first makes the next Show a real entrance, unlike the call above.
    fc->Hide();
    fc->Show(true);
    Frames(0.5f);
    // Halfway through the slide the right panel is still well outside its place.
    EXPECT_GT(fc->Panel(1)->transform()->localPosition().x, x + 10);
    Frames(0.6f);
    EXPECT_NEAR(fc->Panel(1)->transform()->localPosition().x, x, 0.01f);
}

TEST_F(FaceTest, ThrownComesBackOnTheGameClock) {
    Frames(0.1f);
    const engine::Vector3 home = Face(1)->localPosition();
    // At half speed 1.6 s of frames are 0.8 s of game time, and the 0.5 s after that bring it to
    // 1.05 s, just past the action's end.
    engine::Time::SetTimeScale(0.5f);
    fc->DoFaceAction(1, FaceAct::Thrown, 1);
    Frames(1.6f);  // 0.8 s of game time: still thrown
    // Both axes are added up, so the check does not depend on the direction of the throw.
    EXPECT_GT(std::abs(Face(1)->localPosition().x - home.x) + std::abs(Face(1)->localPosition().y - home.y),
              5);
    Frames(0.5f);  // past 1 s of game time: back home, upright
    EXPECT_FALSE(engine::Tweens::IsTweening(fc->FaceImage(1)));
    EXPECT_NEAR(Face(1)->localPosition().x, home.x, 0.01f);
    EXPECT_NEAR(Face(1)->localPosition().y, home.y, 0.01f);
    // Adding 1 before the remainder lets an angle just below 360 pass as upright: 359.999 becomes
    // 0.999.
    EXPECT_NEAR(std::fmod(Face(1)->localEulerAngles().z + 1, 360.f), 1, 0.01f);
}

TEST_F(FaceTest, AnActionOnAMovingFaceIsDroppedAndEveryActionEndsAtHome) {
    Frames(0.1f);
    const engine::Vector3 home = Face(1)->localPosition();
    const engine::Vector3 scale = Face(1)->localScale();
    EXPECT_FLOAT_EQ(scale.x, -1);  // the right face is mirrored
    // Walks through the enum by value, so it covers new actions too as long as they stand between
    // Flying and Last.
    for (int a = static_cast<int>(FaceAct::Flying); a < static_cast<int>(FaceAct::Last); ++a) {
        fc->DoFaceAction(1, static_cast<FaceAct>(a), 1);
        // It lasts 3 s, so if it were not dropped the face would still be down after the 1.6 s
        // below.
        fc->DoFaceAction(1, FaceAct::Sink, 3);  // dropped: the face is moving
        Frames(1.6f);
        // Sink alone stays down; every other action is over and the pose restored.
        fc->DoFaceAction(1, FaceAct::None, 0);
        EXPECT_NEAR(Face(1)->localPosition().y, home.y, 0.01f) << a;
        // The start scale is compared, not 1, because restoring the pose must keep the mirroring.
        EXPECT_NEAR(Face(1)->localScale().x, scale.x, 0.01f) << a;
    }
}

// A reaction ends where it began: a sunk face comes back up when its emotion ends, even if
// the sink's last step lands in that frame, and a launch cut short by hiding the faces (the
// end of a quiz kills its tweens) leaves the face home and untinted.
TEST_F(FaceTest, AReactionEndsWhereItBeganEvenCutShort) {
    Frames(0.1f);
    const engine::Vector3 home = Face(1)->localPosition();
    fc->DoFaceAction(1, FaceAct::Sink, 1.5f);
    // The emotion is given the sink's own length, so both run out at about the same time; the
    // frames beyond 1.5 s let the face come back up.
    fc->SetEmotion(1, FaceEmo::Damaged, 1.5f);
    Frames(1.8f);
    EXPECT_NEAR(Face(1)->localPosition().y, home.y, 0.01f);
    fc->DoFaceAction(1, FaceAct::Launch, 5);
    // Only 2 of the 5 s pass, so hiding catches the face in mid-flight.
    Frames(2);
    EXPECT_GT(Face(1)->localPosition().y - home.y, 10);
    fc->Hide();
    EXPECT_NEAR(Face(1)->localPosition().y, home.y, 0.01f);
    EXPECT_EQ(fc->FaceImage(1)->color(), engine::Color::White());
    // A tween left running would move the face away from home again.
    EXPECT_FALSE(engine::Tweens::IsTweening(fc->FaceImage(1)));
}

TEST_F(FaceTest, DecorationsShowAndHideThemselves) {
    engine::GameObject* panel = fc->Panel(1);
    fc->DoFaceDeco(1, FaceDeco::Kirakira, 0.4f);  // no hop: hidden again at once
    Frames(0.1f);
    EXPECT_FALSE(panel->Find("imgGlitter0")->activeSelf());
    fc->DoFaceDeco(1, FaceDeco::Gray, 0.5f);
    EXPECT_EQ(fc->FaceImage(1)->material(), fc->matGray);
    // Without this the comparison above would also pass if both materials were null.
    ASSERT_NE(fc->matGray, nullptr);
    // Started while the gray is still on, to show that decorations run side by side and end
    // independently.
    fc->DoFaceDeco(1, FaceDeco::Smoke, 0.3f);
    fc->DoFaceDeco(1, FaceDeco::Sigh, 0.3f);
    Frames(0.6f);
    EXPECT_EQ(fc->FaceImage(1)->material(), nullptr);
    EXPECT_FALSE(panel->Find("imgSigh")->activeSelf());
    EXPECT_TRUE(panel->Find("imgSmoke")->activeSelf());  // until cleared
    fc->DoFaceDeco(1, FaceDeco::None, 0);
    EXPECT_FALSE(panel->Find("imgSmoke")->activeSelf());
    // Values out of range must be ignored without touching the panels that do exist.
    fc->DoFaceDeco(2, FaceDeco::Smoke, 1);  // no such side
    fc->DoFaceDeco(1, FaceDeco::Last, 1);   // no such decoration
    EXPECT_FALSE(panel->Find("imgSmoke")->activeSelf());
}

TEST_F(FaceTest, ABadQuizLaunchesTheLoserInSmoke) {
    // The judgement at the end of a quiz uses what each side gained since these scores: 300
    // against 20.
    gs.scoreQuizStarted = {100, 100};
    gs.score = {400, 120};  // side 1 lost 280 against side 0 in this quiz
    Frames(0.1f);
    // Taken after the first frame and before the event, as the height to measure the launch from.
    const float y = Face(1)->localPosition().y;
    gs.OnQzFinished.Raise();
    Frames(2.5f);
    EXPECT_TRUE(fc->Panel(1)->Find("imgSmoke")->activeSelf());
    EXPECT_GT(Face(1)->localPosition().y, y + 20);
    // The smoke belongs to the loser alone.
    EXPECT_FALSE(fc->Panel(0)->Find("imgSmoke")->activeSelf());
}

}  // namespace
