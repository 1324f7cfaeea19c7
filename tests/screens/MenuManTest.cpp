/*
 * Drives the menu as a player would, through button handlers, toggles and simulated keys, and
 * checks the visible panels, the game state, the effects played and the stored settings. A test
 * opens the scene on the menu, then alternates presses with waits, because a press too soon after
 * an accepted one is ignored and a play starts only after a delay. The choices build on each
 * other: a grade leads to the opponent panel, an opponent to the confirm panel, and the
 * confirmation to the title of the first quiz. Where a value must have reached the file, the test
 * closes and reopens the settings folder before reading it.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "play/Com.h"
#include "play/QzDat.h"
#include "screens/DiagMan.h"
#include "screens/DictMan.h"
#include "screens/MenuFixture.h"

namespace {

// A path that matches nothing gives a null object, which is passed on as a null toggle; the caller
// needs a real one before using it.
engine::Toggle* ToggleOf(engine::GameObject* o) {
    return o ? o->GetComponent<engine::Toggle>() : nullptr;
}

TEST_F(MenuTest, GradeOpponentAndConfirmStartAPlayThatIsSavedAtOnce) {
    Open();
    EXPECT_TRUE(Shown("SelLevel"));
    EXPECT_TRUE(Shown("SelLevel/Kanji/btnLevel6"));
    EXPECT_FALSE(Shown("SelIntl"));
    EXPECT_TRUE(Shown("btnSettings"));

    // The argument is an index into lvList counted from 0, and the same number is what ends up
    // under "lv" in the settings at the end of the test.
    Menu()->OnLevelBtnPressed(2);
    EXPECT_EQ(gs->lv, QzDat::instance().lvList[2]);
    Settle();
    EXPECT_TRUE(Shown("btnIntl2"));
    EXPECT_TRUE(Shown("btnDict"));
    Menu()->OnIntlBtn(1);
    Settle();
    EXPECT_TRUE(Shown("Confirm"));
    EXPECT_FALSE(Shown("btnSwitch"));
    EXPECT_FALSE(Shown("btnSettings"));
    EXPECT_EQ(Text("txtLevel"), QzDat::instance().lvList[2]->Name());
    EXPECT_EQ(Text("txtIntl"), TextManager::Get(TextKey::intl1));
    EXPECT_EQ(gs->com[1], Com::list()[1]);
    EXPECT_EQ(gs->com[0], nullptr);
    // Empties the record, so that the next call reports the confirming press alone.
    Effects();

    Menu()->OnBtnPressed("ConfirmYes");
    EXPECT_EQ(Effects(), std::vector<std::string>{"click"});
    EXPECT_TRUE(Shown("MenuRoot"));  // the play waits 0.2 s
    Wait(0.25f);
    EXPECT_TRUE(Shown("QzTitleRoot"));
    EXPECT_EQ(gs->qzNum, 0);
    EXPECT_FALSE(gs->qzListThisPlay.empty());
    // Written to the file before the first quiz: a crash now still finds the play.
    engine::Prefs::Close();
    engine::Prefs::Open(dir);
    // The default of -1 differs from both expected values, so a key that was never written fails
    // the check.
    EXPECT_EQ(engine::Prefs::GetInt("qzNum", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("lv", -1), 2);
}

TEST_F(MenuTest, PressesCloserThanHalfASecondAreIgnoredButARefusedOkStartsNoWait) {
    Open();
    Menu()->OnLevelBtnPressed(0);
    Wait(0.3f);
    Menu()->OnLevelBtnPressed(4);  // too soon
    EXPECT_EQ(gs->lv, QzDat::instance().lvList[0]);
    // The accepted press is now 0.3 + 0.25 = 0.55 s old, but the ignored one only 0.25 s. The
    // opponent press below gets through only if an ignored press leaves the timer alone.
    Wait(0.25f);
    Menu()->OnIntlBtn(2);
    EXPECT_EQ(gs->com[1], Com::list()[2]);
    // A name that matches no button is still an accepted press.
    Settle();
    Menu()->OnBtnPressed("NoSuchButton");
    const float accepted = Menu()->lastBtnPressed;
    // No frame runs between the press and this check, so the two times can be compared directly.
    EXPECT_FLOAT_EQ(accepted, engine::Time::time());

    Settle();
    Menu()->OnBtnPressed("Settings");
    Frames(2);
    for (engine::Toggle* t : Menu()->tglQuiz)
        t->SetIsOn(false);
    Settle();
    const float before = engine::Time::time();
    Menu()->OnBtnPressed("SelQuizOk");
    EXPECT_LT(Menu()->lastBtnPressed, before);  // refused: no new wait
    ToggleOf(At("Settings/Kanji/tglQuiz03"))->SetIsOn(true);
    // Far less than the press interval: the second OK is accepted only because the refused one
    // left no timestamp.
    Wait(0.1f);
    Menu()->OnBtnPressed("SelQuizOk");  // at once after the refused one
    EXPECT_TRUE(Shown("SelLevel"));
    EXPECT_FALSE(Shown("Settings"));
}

// The value given to OnIntlBtn carries both opponent and handicap: 3 means entry 3 of Com::list()
// with no handicap, 23 the same entry with handicap 2. The slot in gs->com that belongs to the
// owner is null, except in a demo. The steps share one scene, so the side chosen in one step is
// still in force in the next.
TEST_F(MenuTest, OpponentValuesFillTheSlotsAndHandicaps) {
    Open();
    const auto& list = Com::list();
    Menu()->OnLevelBtnPressed(0);
    Settle();

    // 3: the third computer opponent, the owner on the left.
    Menu()->OnIntlBtn(3);
    Settle();
    EXPECT_EQ(gs->you, 0);
    EXPECT_EQ(gs->com[0], nullptr);
    EXPECT_EQ(gs->com[1], list[3]);
    EXPECT_EQ(gs->handi, (std::array<int, 2>{0, 0}));
    EXPECT_FALSE(gs->isDemo);
    EXPECT_FALSE(Shown("btnSwitch"));

    // 0: a second player; the switch shows and the name tells the side.
    Menu()->OnBtnPressed("ConfirmNo");
    Settle();
    Menu()->OnIntlBtn(0);
    Settle();
    EXPECT_EQ(gs->com[1], list[0]);
    EXPECT_TRUE(Shown("btnSwitch"));
    // Read while the friend is in slot 1 and compared again after the switch, to show that the
    // same name moves to the other side.
    const std::string friendName = gs->GetPlayerName(1);
    EXPECT_EQ(Text("txtIntl"), friendName + "(" + TextManager::Get(TextKey::right_side) + ")");
    // Swaps the slots: the owner goes from 0 to 1 and the opponent to 0. Going back with ConfirmNo
    // does not undo this, which the steps below depend on.
    Menu()->OnBtnPressed("Switch");
    Settle();
    EXPECT_EQ(gs->you, 1);
    EXPECT_EQ(gs->com[0], list[0]);
    EXPECT_EQ(Text("txtIntl"), friendName + "(" + TextManager::Get(TextKey::left_side) + ")");

    // 23 with the sides swapped: the sides stay, the opponent (slot 0) gets handicap 2.
    Menu()->OnBtnPressed("ConfirmNo");
    Settle();
    Menu()->OnIntlBtn(23);
    Settle();
    EXPECT_EQ(gs->you, 1);
    EXPECT_EQ(gs->com[0], list[3]);
    EXPECT_EQ(gs->com[1], nullptr);
    EXPECT_EQ(gs->handi, (std::array<int, 2>{2, 0}));

    // -1: a match between two computer opponents; the owner's slot holds entry 3.
    Menu()->OnBtnPressed("ConfirmNo");
    Settle();
    Menu()->OnIntlBtn(-1);
    Settle();
    EXPECT_EQ(gs->you, 1);
    EXPECT_EQ(gs->com[1], list[3]);
    EXPECT_EQ(gs->com[0], list[2]);
    // The handicap of 2 from the step before must be cleared and not carried into the demo.
    EXPECT_EQ(gs->handi, (std::array<int, 2>{0, 0}));
    EXPECT_TRUE(gs->isDemo);
    EXPECT_EQ(Text("txtIntl"), "Demo");
    EXPECT_FALSE(Shown("btnSwitch"));
}

// The first part checks when the code field opens, the second what a typed code does on
// confirming.
TEST_F(MenuTest, FiveSecretPressesWithinFourSecondsOpenTheCodeFieldAndTheCodeSwitchesDebugOn) {
    const std::string code = "字あ";
    struct Case {
        const char* name;
        std::string setting;
        float gap;
        bool opens;
    };
    // Five presses have four gaps between them: 4 x 0.6 = 2.4 s is inside the limit, 4 x 1.0 = 4 s
    // is not. The last two rows keep the quick pace, so only the setting can hold the field back.
    const Case cases[] = {
        {"quick series", code, 0.6f, true},
        {"slow series", code, 1.0f, false},  // 4 s from the first to the fifth
        {"no code set", "", 0.6f, false},
        {"a code of another form", "ab", 0.6f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::SetString(MenuMan::DEBUG_CODE_KEY, c.setting);
        Open();
        for (int i = 0; i < 5; ++i) {
            Menu()->OnBtnPressed("Secret");
            Wait(c.gap);
        }
        // The count is back at zero in every row, whether the field opened or not, so the next
        // press begins a new series.
        EXPECT_EQ(Menu()->secretCnt, 0);
        EXPECT_EQ(At("infSecret")->activeSelf(), c.opens);
    }
    // A setting of the wrong form is reported in the log. The code used here has the form named in
    // the message, "ab" does not.
    TestLog::Expect("is not one kanji followed by one hiragana");

    // With the code typed, confirming shows the debug root at once and starts the play later.
    engine::Prefs::SetString(MenuMan::DEBUG_CODE_KEY, code);
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "right code" : "wrong code");
        Open();
        Menu()->OnLevelBtnPressed(0);
        Settle();
        Menu()->OnIntlBtn(1);
        Settle();
        // The text is set without the five presses, since only what the field holds matters on
        // confirming. The wrong code has the right form and differs in its last letter alone, so
        // it is the comparison that turns it down.
        At("infSecret")->GetComponent<engine::InputField>()->SetText(right ? code : "字い");
        Menu()->OnBtnPressed("ConfirmYes");
        EXPECT_EQ(At("DebugRoot")->activeSelf(), right);
        EXPECT_EQ(Gb::Director()->debug, right);
        EXPECT_TRUE(Shown("MenuRoot"));
        // The play starts with either text; the code decides only about the debug mode.
        Wait(0.25f);
        EXPECT_TRUE(Shown("QzTitleRoot"));
    }
}

TEST_F(MenuTest, EachPanelOperationShowsItsPanels) {
    Open();
    struct Case {
        const char* name;
        std::function<void()> show;
        // SelLevel, SelIntl, Confirm, Continue, GetTitle, Settings, btnSettings; -1: as it was
        std::array<int, 7> state;
    };
    MenuMan* m = Menu();
    // The panels are called directly, without a grade press before them, so the grade is set by
    // hand.
    gs->lv = QzDat::instance().lvList[0];
    const Case cases[] = {
        {"grade panel", [m] { m->ShowSelLevel(false); }, {1, -1, 0, 0, 0, 0, 1}},
        {"opponent panel", [m] { m->ShowSelIntl(false); }, {-1, 1, -1, -1, 0, 0, 1}},
        {"confirm panel", [m] { m->ShowConfirm(); }, {-1, -1, 1, 0, 0, 0, 0}},
        {"continue panel", [m] { m->ShowContinue(); }, {0, 0, 0, 1, 0, 0, 0}},
        {"settings panel", [m] { m->ShowSettings(); }, {0, 0, 0, 0, 0, 1, 0}},
        {"title award", [m] { m->ShowGetTitle(0); }, {0, -1, 0, 0, 1, 0, 0}},
    };
    const char* panels[] = {"SelLevel", "SelIntl", "Confirm", "Continue", "GetTitle", "Settings", "btnSettings"};
    for (const Case& c : cases) {
        // Every panel on, then the opposite of each row's "as it was" check: all off.
        for (const int start : {1, 0}) {
            SCOPED_TRACE(std::string(c.name) + (start ? " from all shown" : " from all hidden"));
            for (const char* p : panels)
                Go(p)->SetActive(start == 1);
            c.show();
            // A -1 is checked against the start state. The opponent panel, for example, must leave
            // SelLevel on when all began shown and off when all began hidden; code that set it
            // either way would fail one of the two rounds.
            for (size_t i = 0; i < 7; ++i)
                EXPECT_EQ(Go(panels[i])->activeSelf(), c.state[i] < 0 ? start == 1 : c.state[i] == 1) << panels[i];
        }
    }
}

// In AnimChildren the second argument chooses in (true) or out (false), and the third reverses the
// side. Unreversed, children enter from the right and leave to the left; reversed, they enter from
// the left and leave to the right.
TEST_F(MenuTest, ChildrenSlideToTheirPlacesAndOutToTheLeftOrRight) {
    Open();
    engine::GameObject* intl = At("SelIntl");
    engine::GameObject* card = At("btnIntl2");
    // The resting place comes from the remembered transform, because the card's own position
    // changes with each slide.
    const float home = TransformMemory::Get(card).localPosition.x;
    Menu()->ShowSelIntl(false);
    EXPECT_FLOAT_EQ(card->transform()->localPosition().x, MenuMan::SLIDE_X);  // enters from the right
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 0.9f);
    Wait(1);
    EXPECT_FLOAT_EQ(card->transform()->localPosition().x, home);
    Menu()->AnimChildren(intl, false, false);
    Wait(1);
    EXPECT_FLOAT_EQ(card->transform()->localPosition().x, -MenuMan::SLIDE_X);
    EXPECT_TRUE(intl->activeSelf());  // a panel that slid out stays shown
    Menu()->AnimChildren(intl, true, true);
    EXPECT_FLOAT_EQ(card->transform()->localPosition().x, -MenuMan::SLIDE_X);  // reverse: from the left
    Wait(1);
    Menu()->AnimChildren(intl, false, true);
    Wait(1);
    EXPECT_FLOAT_EQ(card->transform()->localPosition().x, MenuMan::SLIDE_X);
}

TEST_F(MenuTest, TheBackKeyQuitsUnlessADialogIsUp) {
    Open();
    int answer = -1;
    Gb::DiagMan()->Show([&](int btn) { answer = btn; }, "?", 0.4f, std::string("OK"));
    Frames(1);
    // Taken before the key press, which sets the label's scale moving; the wait further down lets
    // it come to rest before the comparison.
    const engine::Vector3 size = At("txtLevel")->transform()->localScale();
    Key("Escape");  // answers the dialog, and only animates the grade label
    EXPECT_EQ(answer, 1);
    EXPECT_FALSE(engine::Platform::quitRequested());
    Wait(0.5f);
    EXPECT_EQ(At("txtLevel")->transform()->localScale(), size);  // back to its size

    // While a dialog is up the sound buttons do nothing either.
    Gb::DiagMan()->Show([&](int btn) { answer = btn; }, "?", 0.4f, std::string("OK"));
    Frames(1);
    Menu()->OnSoundBtn(0);
    EXPECT_FALSE(SoundMan::GetMute());
    // Closes the second dialog. While it was up, the next Escape would answer it and not reach the
    // menu.
    Gb::DiagMan()->OnBtnPressed(0);
    Frames(1);

    Key("Escape");
    // This flag belongs to the platform and not to the scene, so the fixture clears it before and
    // after each test.
    EXPECT_TRUE(engine::Platform::quitRequested());
}

TEST_F(MenuTest, SettingsNeedOneQuizAndAreWrittenToTheFileAtOnce) {
    Open();
    // With every quiz stored as on and every toggle then switched off, a refused OK that stored
    // anything would show up in gs->quizEnabled.
    gs->quizEnabled.fill(true);
    Menu()->OnBtnPressed("Settings");
    Frames(2);
    ASSERT_EQ(Menu()->tglQuiz.size(), QzDat::qzListKanji.size());
    for (engine::Toggle* t : Menu()->tglQuiz) {
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->isOn());
    }
    EXPECT_EQ(Text("txtSelQuizTitle"), TextManager::Get(TextKey::settings_title));
    // Drops the sounds made by opening the panel, so that the next count holds only the toggles'
    // own.
    Effects();

    for (engine::Toggle* t : Menu()->tglQuiz)
        t->SetIsOn(false);
    EXPECT_EQ(Effects().size(), QzDat::qzListKanji.size());  // a "pi" for each change by the player
    Settle();
    Menu()->OnBtnPressed("SelQuizOk");
    EXPECT_EQ(Effects(), std::vector<std::string>{"wrong"});
    EXPECT_TRUE(Shown("Settings"));
    EXPECT_EQ(Text("txtSelQuizTitle"), TextManager::Get(TextKey::sel_quize_at_least_one));
    // The two bounds ask for a clearly red title without fixing the exact shade.
    EXPECT_GT(At("txtSelQuizTitle")->GetComponent<engine::Label>()->color().r, 0.9f);
    EXPECT_LT(At("txtSelQuizTitle")->GetComponent<engine::Label>()->color().g, 0.5f);
    for (bool on : gs->quizEnabled)
        EXPECT_TRUE(on);  // nothing stored

    // Toggle 2 stands for Mienai, toggle 6 for Tantei.
    Menu()->tglQuiz[1]->SetIsOn(true);
    Menu()->tglQuiz[5]->SetIsOn(true);
    Menu()->tglPrize[1]->SetIsOn(false);
    // No wait is needed here, because the refused OK above did not count as a press.
    Menu()->OnBtnPressed("SelQuizOk");
    EXPECT_TRUE(Shown("SelLevel"));
    for (int t = 0; t < QZ_TYPE_CNT; ++t) {
        // Quiz types that are not in qzListKanji have no toggle on this panel, so they must keep
        // the true they were given at the start.
        const bool expected = static_cast<QzType>(t) == QzType::Mienai || static_cast<QzType>(t) == QzType::Tantei ||
                              std::find(QzDat::qzListKanji.begin(), QzDat::qzListKanji.end(), static_cast<QzType>(t)) ==
                                  QzDat::qzListKanji.end();
        EXPECT_EQ(gs->quizEnabled[static_cast<size_t>(t)], expected) << t;
    }
    EXPECT_EQ(gs->prizeEnabled, (std::array<bool, 2>{true, false}));
    engine::Prefs::Close();
    engine::Prefs::Open(dir);
    // The keys count quiz types from 0 while the toggles count from 1: Mienai is toggle 2 but is
    // stored as quiz01Enabled.
    EXPECT_EQ(engine::Prefs::GetInt("quiz01Enabled", -1), 1);  // Mienai
    EXPECT_EQ(engine::Prefs::GetInt("quiz00Enabled", -1), 0);  // Saiten
    EXPECT_EQ(engine::Prefs::GetInt("prize01Enabled", -1), 0);
}

TEST_F(MenuTest, ASavedPlayOpensTheContinuePanelUntilSettingsDropIt) {
    Open();
    Menu()->OnLevelBtnPressed(1);
    Settle();
    Menu()->OnIntlBtn(4);
    Settle();
    Menu()->OnBtnPressed("ConfirmYes");
    Wait(0.3f);
    ASSERT_TRUE(Shown("QzTitleRoot"));
    // Scores unlike those of a new play, so that the panel's text and the resumed play can be told
    // from a fresh start.
    gs->score = {120, 80};
    gs->SaveGameStatus();

    ShowMenu();
    Wait(0.05f);
    EXPECT_TRUE(Shown("Continue"));
    EXPECT_FALSE(Shown("SelLevel"));
    const std::string info = Text("txtCntInfo");
    EXPECT_NE(info.find(QzDat::instance().lvList[1]->Name()), std::string::npos) << info;
    // gs->qzNum counts from 0 and the panel from 1, so quiz 0 is shown as 1.
    EXPECT_NE(info.find(TextManager::Get(TextKey::quiz) + "1"), std::string::npos) << info;
    EXPECT_NE(info.find(" : 120\n"), std::string::npos) << info;

    Settle();
    Menu()->OnBtnPressed("ContinueNo");  // keeps the play
    EXPECT_TRUE(Shown("SelLevel"));
    ShowMenu();
    EXPECT_TRUE(Shown("Continue"));

    Settle();
    Menu()->OnBtnPressed("ContinueYes");
    Wait(0.3f);
    EXPECT_TRUE(Shown("QzTitleRoot"));
    // Resuming brings the score back; a newly started play would not have 120 here.
    EXPECT_EQ(gs->score[0], 120);

    ShowMenu();
    Settle();
    Menu()->OnBtnPressed("Settings");  // drops the play
    // -1 stands for no play under way, which is why the next showing of the menu goes to the grade
    // panel.
    EXPECT_EQ(gs->qzNum, -1);
    ShowMenu();
    EXPECT_TRUE(Shown("SelLevel"));
}

TEST_F(MenuTest, TheDictionaryButtonHandsOverTheChosenGradeAndDropsTheSavedPlay) {
    Open();
    Menu()->ShowSelIntl(false);  // no grade chosen yet
    EXPECT_FALSE(Shown("btnDict"));
    Menu()->ShowSelLevel(false);
    Settle();
    Menu()->OnLevelBtnPressed(3);
    Settle();
    EXPECT_TRUE(Shown("btnDict"));
    // Stands for a play under way in its third quiz, so that there is something for the dictionary
    // button to drop.
    gs->qzNum = 2;
    Menu()->OnBtnPressed("Dict");
    // Nen counts grades from 1, so index 3 of lvList is handed over as 4.
    EXPECT_EQ(Gb::DictMan()->Nen, 4);
    EXPECT_TRUE(Shown("DictRoot"));
    EXPECT_EQ(gs->qzNum, -1);
}

TEST_F(MenuTest, LangSwitchesHiddenLabelsTooAndMedalsMoveTheGradeLabel) {
    Open();
    engine::GameObject* quizLabel = At("Settings/Kanji/tglQuiz01/Label");
    // The test does not assume a starting language; it only needs the first press to change it and
    // the second to restore it.
    const LANGUAGE first = TextManager::Language();
    Menu()->OnBtnPressed("Lang");
    EXPECT_NE(TextManager::Language(), first);
    EXPECT_FALSE(quizLabel->activeInHierarchy());
    // Kept as a string, because after the second switch the same key gives the text of the first
    // language again.
    const std::string other = TextManager::Get(TextKey::saiten_name);
    EXPECT_EQ(quizLabel->GetComponent<engine::Label>()->text(), other);
    EXPECT_EQ(Text("txtSelLevelTitle"), TextManager::Get(TextKey::select_grade));
    Settle();
    Menu()->OnBtnPressed("Lang");  // and back
    EXPECT_EQ(TextManager::Language(), first);
    EXPECT_NE(quizLabel->GetComponent<engine::Label>()->text(), other);
    EXPECT_EQ(quizLabel->GetComponent<engine::Label>()->text(), TextManager::Get(TextKey::saiten_name));

    // The indices are grade and opponent, both from 0: two wins in grade 2 against entry 4, whose
    // medal is imgMedal4. The panel has to be shown again afterwards for the medals to follow the
    // counts.
    gs->vsComWinCnt[1][4] = 2;
    Menu()->ShowSelLevel(false);
    engine::GameObject* grade2 = At("SelLevel/Kanji/btnLevel2");
    EXPECT_TRUE(grade2->Find("imgMedal4")->activeSelf());
    EXPECT_FALSE(grade2->Find("imgMedal1")->activeSelf());
    // A medal pushes the label to the left; grade 1 has no wins, so its label stays in the middle.
    EXPECT_FLOAT_EQ(grade2->Find("Label")->transform()->localPosition().x, -41);
    EXPECT_FLOAT_EQ(At("SelLevel/Kanji/btnLevel1")->Find("Label")->transform()->localPosition().x, 0);
}

TEST_F(MenuTest, OpponentCardsShowRecordsAndFaces) {
    Open();
    // Grade index 0 and opponent index 2. The card's number is one higher than the opponent's
    // index, so this record appears on btnIntl3.
    gs->vsComWinCnt[0][2] = 3;
    gs->vsComWinMaxScore[0][2] = 940;
    Menu()->OnLevelBtnPressed(0);
    Settle();
    auto* record = At("btnIntl3")->Find("txtHighScore")->GetComponent<engine::Label>();
    EXPECT_NE(record->text().find("940"), std::string::npos);
    EXPECT_FLOAT_EQ(record->color().a, 1.f);
    // No win was entered for this opponent, and its record line is drawn fainter.
    EXPECT_FLOAT_EQ(At("btnIntl2")->Find("txtHighScore")->GetComponent<engine::Label>()->color().a, 0.8f);
    for (const char* face : {"imgFace2", "imgFace6"}) {
        auto* img = Go(face)->GetComponent<engine::Image>();
        EXPECT_TRUE(img->hasSprite()) << face;
        EXPECT_FLOAT_EQ(img->color().a, 0.45f) << face;
    }
}

}  // namespace

namespace {

// Each Key call sends a press and a release with a frame after each. The long waits let a panel
// finish sliding in and the press interval pass before the next key.
TEST_F(MenuTest, TheKeyboardAloneStartsAPlay) {
    Open();
    Wait(1);
    engine::GameObject* mark = At("imgKeyFocus");
    EXPECT_FALSE(mark->activeSelf());
    // The first arrow key only brings up the highlight and does not move it, so the Right that
    // follows goes from grade 1 to grade 2.
    Key("Down");  // shows the highlight on the panel's first control
    EXPECT_TRUE(mark->activeSelf());
    Key("Right");
    Key("Return");  // grade 2
    EXPECT_EQ(gs->lv, QzDat::instance().lvList[1]);
    Wait(1.2f);
    Key("Return");  // the opponent panel's first control
    Wait(1.2f);
    EXPECT_TRUE(Shown("Confirm"));
    EXPECT_EQ(gs->com[1], Com::list()[1]);
    // From the back button to the start button on its right.
    Key("Right");
    Key("Return");
    // Longer than the 0.2 s between confirming and the start of the play.
    Wait(0.3f);
    EXPECT_TRUE(Shown("QzTitleRoot"));
}

}  // namespace

namespace {

// Toggle on means muted, and the value stored under "sound" follows it: true is silence.
TEST_F(MenuTest, BothSoundControlsMuteAndStoreTheState) {
    Open();
    engine::Toggle* sound = At("tglSound")->GetComponent<engine::Toggle>();
    EXPECT_FALSE(sound->isOn());
    sound->SetIsOn(true);  // as a tap does
    EXPECT_TRUE(SoundMan::GetMute());
    EXPECT_FLOAT_EQ(Menu()->lastBtnPressed, engine::Time::time());
    engine::Prefs::Close();
    engine::Prefs::Open(dir);
    // The default is the opposite of the expected value, here and in the later check, so a missing
    // key cannot pass.
    EXPECT_TRUE(engine::Prefs::GetBool("sound", false));

    // 1 turns the sound on and 0 turns it off. This comes in the same frame as the toggle's press,
    // so the sound buttons do not wait for the press interval.
    Menu()->OnSoundBtn(1);
    EXPECT_FALSE(SoundMan::GetMute());
    // The button has to bring the toggle along, or the two controls would show different states.
    EXPECT_FALSE(sound->isOn());
    engine::Prefs::Close();
    engine::Prefs::Open(dir);
    EXPECT_FALSE(engine::Prefs::GetBool("sound", true));

    // The next showing of the menu starts from the stored state.
    Menu()->OnSoundBtn(0);
    ShowMenu();
    EXPECT_TRUE(sound->isOn());
}

}  // namespace
