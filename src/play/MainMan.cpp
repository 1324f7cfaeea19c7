/*
 * Runs a play on screen as a step machine. Awake gathers the scene objects, ShowScreen starts
 * InitQzRoutine, and from then on Update measures the time spent in the current step and hands it
 * to that step's handler, which calls SetStep when its time or condition is met. Questions advance
 * through NextQuestion and quizzes through NextQz, which also picks the screen that follows the
 * last one. The state of the play belongs to GameStatus and the current QzLogicBase, both fetched
 * afresh through Gs() and CurQz() and possibly null, while the timers, the sub-step and the change
 * counter live here.
 */
#include "play/MainMan.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Prefab.h"
#include "engine/io/Resources.h"
#include "engine/io/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"
#include "frame/Formatter.h"
#include "frame/Question.h"
#include "frame/QzType.h"
#include "frame/SceneExtension.h"
#include "frame/ScrMan.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "frame/Utf16.h"
#include "frame/Util.h"
#include "kanji/Kanji.h"
#include "kanji/KanjiDB.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/PlayContext.h"
#include "play/QzDat.h"

using engine::GameObject;
using engine::Tweens;
using engine::Vector3;

MainMan::MainMan() = default;
MainMan::~MainMan() = default;

GameStatus* MainMan::Gs() const {
    return PlayContext::gameStatus();
}
float MainMan::Now() const {
    return engine::Time::time();
}
QzLogicBase* MainMan::CurQz() const {
    return Gs() ? Gs()->CurQz() : nullptr;
}
void MainMan::PlaySe(const std::string& key, float volume) {
    links->PlaySe(key, volume);
}

int MainMan::CompleteOwnTweens() {
    return Tweens::KillById(TWEEN_ID, true);
}

// ---------------------------------------------------------------------------------------------
// Creation, show, first frame

void MainMan::Awake() {
    // Links that were set before Awake are kept, and the default ones fill the gap.
    if (!links) links = MainManLinks::CreateDefault();
    GameObject* self = gameObject();
    // The screen's own objects: the quiz modes' props may use the same names for theirs.
    auto own = [&](std::string_view name) -> GameObject* {
        // Searches one direct child at a time, so that whole branches named in goQzPropsRootNames
        // can be skipped. A missing name gives null, which is why later code tests these pointers
        // before use.
        for (int i = 0; i < self->childCount(); ++i) {
            GameObject* child = self->GetChild(i);
            if (std::find(goQzPropsRootNames.begin(), goQzPropsRootNames.end(), child->name()) !=
                goQzPropsRootNames.end())
                continue;
            if (GameObject* hit = SceneExtension::FindChild(child, name)) return hit;
        }
        return nullptr;
    };
    auto label = [&](std::string_view name) {
        GameObject* o = own(name);
        return o ? o->GetComponent<engine::Label>() : nullptr;
    };
    auto image = [&](std::string_view name) {
        GameObject* o = own(name);
        return o ? o->GetComponent<engine::Image>() : nullptr;
    };
    goFaceRootHolder = own("FaceRootHolder");
    goCountDown = own("CountDown");
    goHideComAns = own("imgHideComAns");
    // Each button group has a "P1" and a "P2" child, stored under player index 0 and 1.
    for (const auto& [groupName, group] : {std::pair{"1AnsButton", &go1Button},
                                           {"4AnsButton", &go4Button},
                                           {"DummyButton", &goDummyButtons}}) {
        GameObject* g = own(groupName);
        for (int p = 0; p < 2; ++p)
            (*group)[size_t(p)] = g ? SceneExtension::FindChild(g, p == 0 ? "P1" : "P2") : nullptr;
    }
    txtInit = label("txtInit");
    txtIntro = label("txtIntro");
    txtIntroKanji = label("txtIntroKanji");
    txtMiniCountDown = label("txtMiniCountDown");
    txtQsNum = label("txtQsNum");
    txtFinished = label("txtFinished");
    txtTimeup = label("txtTimeup");
    txtColAns = label("txtColAns");
    txtAnsDeltaTime = label("txtAnsDeltaTime");
    txtColAnsIntro = label("txtColAnsIntro");
    txtCountDown = SceneExtension::FindAndGetComponent<engine::Label>(goCountDown, "txtCountDown");
    txtReady = SceneExtension::FindAndGetComponent<engine::Label>(goCountDown, "txtReady");
    imgCountDown = SceneExtension::FindAndGetComponent<engine::Image>(goCountDown, "imgCountDown");
    imgCountDownClock = SceneExtension::FindAndGetComponent<engine::Image>(goCountDown, "imgCountDownClock");
    imgIntroWindow = image("imgIntroWindow");
    for (int p = 0; p < 2; ++p) {
        const auto i = size_t(p);
        const std::string n = std::to_string(p);
        imgRight[i] = image("imgRight" + n);
        imgWrong[i] = image("imgWrong" + n);
        txtPraise[i] = SceneExtension::FindAndGetComponent<engine::Label>(imgRight[i], "txtPraise");
        txtGet[i] = SceneExtension::FindAndGetComponent<engine::Label>(imgRight[i], "txtGet");
        txtTimeupPlayer[i] = label(("txtTimeup" + n).c_str());
        // These object names count from 1, unlike the other per-player names in this loop, which
        // count from 0.
        goAnsBtnFlash[i] = own("ansbtnflash" + std::to_string(p + 1));
        psCollect[i] = links->FindUnderRoot("psCollect" + n);
    }
    for (auto* groups : {&go1Button, &go4Button}) {
        for (GameObject* g : *groups) {
            if (!g) continue;
            // The group and its direct children are recorded here, before any step of the play has
            // moved them.
            TransformMemory::Set(g);
            for (int c = 0; c < g->childCount(); ++c)
                TransformMemory::Set(g->GetChild(c));
        }
    }
    goQzPropsRoot.clear();
    for (const std::string& name : goQzPropsRootNames)
        if (GameObject* o = SceneExtension::FindChild(self, name)) goQzPropsRoot.push_back(o);
    QzDat& dat = QzDat::instance();
    for (QzLogicBase* q : dat.list)
        if (q) q->Init(goQzPropsRoot);
    // This quiz is held apart from `list`, so the loop above does not reach it.
    if (dat.getChance) dat.getChance->Init(goQzPropsRoot);
    // The props of a mode that this edition's catalogue does not hold would otherwise stay on.
    for (GameObject* root : goQzPropsRoot)
        for (int c = 0; c < root->childCount(); ++c)
            root->GetChild(c)->SetActive(false);
    dat.ShowHideQzProps(-1);
    for (engine::Label* l : {txtCountDown, txtMiniCountDown, txtReady})
        if (l) l->SetColor(links->HighlightColor());
    if (GameObject* debugRoot = links->DebugRoot())
        txtDebug = SceneExtension::FindAndGetComponent<engine::Text>(debugRoot, "txtDebug");
    for (int p = 0; p < 2; ++p) {
        const auto i = size_t(p);
        if (imgRight[i]) TransformMemory::Set(imgRight[i], true);
        if (imgWrong[i]) TransformMemory::Set(imgWrong[i]);
        if (txtTimeupPlayer[i]) TransformMemory::Set(txtTimeupPlayer[i]);
        if (psCollect[i]) TransformMemory::Set(psCollect[i]);
    }
    for (engine::Component* c : std::initializer_list<engine::Component*>{imgIntroWindow, txtFinished,
                                                                          txtIntro, txtIntroKanji, txtTimeup})
        if (c) TransformMemory::Set(c);
    if (goHideComAns) TransformMemory::Set(goHideComAns);
    if (goCountDown) TransformMemory::Set(goCountDown);
    // Update does nothing but fit the panel until this is set, so no step can run on objects that
    // are not yet looked up.
    created = true;
}

void MainMan::Start() {
    bombPrefab = engine::Resources::Load<engine::Prefab>("Prefabs/Bomb");
    sheepPrefab = engine::Resources::Load<engine::Prefab>("Prefabs/SheepBtn");
    // The two prefabs serve every series, but the choice fonts are needed for the kanji series
    // only.
    if (!PlayContext::IsKanjiSeries()) return;
    for (int p = 0; p < 2; ++p) {
        if (engine::Label* l =
                SceneExtension::FindAndGetComponent<engine::Label>(go4Button[size_t(p)], "txtChoice"))
            fontMaterial[size_t(p)][0] = l->fontSharedMaterial();
        // Slot 0 holds the label's own material and slot 1 the "Scan" one, red for player 0 and
        // blue for player 1.
        fontMaterial[size_t(p)][1] = engine::Resources::Load<engine::Material>(
            std::string("Materials/font_1_kokumr_1_Choice ") + (p == 0 ? "Red" : "Blue") + "Scan");
    }
}

void MainMan::OnEnable() {
    ShowScreen();
}

void MainMan::OnDisable() {
    // Update fits the panel on each frame, so the fit has to be released when this screen goes
    // off.
    ScrMan::FitPanelWidth(gameObject()->parent(), false);
}

// Also serves as a restart: OnEnable, the RestartQuiz button and F12 all come here. Without a
// running play only the face and the sleep setting are prepared, and no step starts.
void MainMan::ShowScreen() {
    links->SetSleepNever();
    links->FaceSetParent(goFaceRootHolder);
    links->FaceReset();
    praiseWordId = -1;
    if (Gs() && Gs()->IsPlay()) StartInitQz();
}

void MainMan::StartInitQz() {
    StartRoutine(InitQzRoutine());
}

engine::Routine MainMan::InitQzRoutine() {
    CleanupObj();
    Show(txtInit, true);
    // While the step is NONE, UpdateStep falls through to its default branch, so no handler
    // touches a quiz that is still being set up.
    SetStep(STEP::NONE);
    QzLogicBase* q = CurQz();
    if (!q) co_return;
    // The wait gives the engine a frame to draw txtInit before StartQz does its work.
    if (q->showThinking) co_await engine::NextFrame{};
    // Fetched again because the play may have changed or ended during the wait.
    q = CurQz();
    if (!q) co_return;
    QzDat::instance().ShowHideQzProps(q->qzId());
    q->StartQz();
    Gs()->InitQz();
    links->HeaderShow();
    links->HeaderRefreshName();
    RefreshInfo();
    // Set only after the quiz, the status and the header are ready, because Update starts driving
    // the intro from here.
    SetStep(STEP::START_QZ_0);
    links->BackStartMainAnim();
    Show(txtInit, false);
    btnSwapped = false;
}

void MainMan::RefreshInfo() {
    links->HeaderRefresh(-1);
}

// ---------------------------------------------------------------------------------------------
// Moving the play on

void MainMan::NextQz() {
    GameStatus* gs = Gs();
    if (!gs) return;
    // The answer time and the cleanup belong to the quiz just played, so both come before qzNum
    // moves.
    gs->AddAnswerTime();
    if (QzLogicBase* q = CurQz()) q->Cleanup();
    const int quizCount = static_cast<int>(gs->qzListThisPlay.size());
    // With three quizzes, qzNum 0 and 1 move on, and 2 falls through to the branches below.
    if (gs->qzNum < quizCount - 1) {
        gs->qzNum += 1;
        links->SetScrMode(ScreenMode::QZ_TITLE);
        // Saved after qzNum has moved, so the stored play points at the quiz to come.
        gs->SaveGameStatus();
    } else if (links->Loop() > 0) {
        links->SetLoop(links->Loop() - 1);
        gs->qzNum = 0;
    } else if (!gs->qzListThisPlay.empty() && gs->qzListThisPlay.front() &&
               gs->qzListThisPlay.front()->qzType == QzType::GetChallenge) {
        links->SetScrMode(gs->afterGetChallengeScreen);
    } else {
        links->SetScrMode(ScreenMode::RESULT);
    }
}

void MainMan::ReturnToMenu() {
    CleanupObj();
    links->SetScrMode(ScreenMode::MENU);
}

// Leaves the screen only in a demo. In a real play the key does no more than speed up the intro
// text, by cutting the wait between its ticks to 0.015 seconds.
void MainMan::OnBackPressed() {
    if (!Gs() || !gameObject()->activeInHierarchy()) return;
    if (Gs()->isDemo) ReturnToMenu();
    if (step == STEP::START_QZ_1) subStepDuration = 0.015f;
}

void MainMan::OnDiagBtnPressed(const std::string& /*diagId*/, int btnId) {
    if (btnId == 0) ReturnToMenu();
}

void MainMan::OnBtnPressed(const std::string& btnName) {
    // The developer buttons live on the debug root, which shows over every screen.
    if (!links || !gameObject()->activeInHierarchy()) return;
    if (btnName == "SkipQuiz") {
        NextQz();
    } else if (btnName == "RestartQuiz") {
        ShowScreen();
    } else if (btnName == "Speed") {
        // Toggles between normal and tenfold speed. Any scale above 2 counts as fast and goes back
        // to 1.
        engine::Time::SetTimeScale(engine::Time::timeScale() > 2 ? 1.f : 10.f);
    }
}

void MainMan::DeveloperKeys() {
    if (!links->IsEditor()) return;
    using engine::Input;
    GameStatus* gs = Gs();
    QzLogicBase* q = CurQz();
    if (Input::GetKeyDown("P") && q) {
        std::string name(TextKeyName(q->tkName));
        // Cuts the five characters of "_name" out of the text key, so the picture carries only the
        // rest.
        if (const size_t at = name.find("_name"); at != std::string::npos) name.erase(at, 5);
        // A second human in slot 1 has no opponent entry: the capture then names nobody.
        const std::string opponent = gs && gs->com[1] ? gs->com[1]->name : "";
        const float now = engine::Time::realtimeSinceStartup();
        // Works in tenths of a second. At 3725.4 seconds t is 37254, which gives hour 01, minute
        // 02, second 05 and tenth 4, so the stamp reads "0102054".
        const int t = static_cast<int>(now * 10);
        const std::string stamp = Formatter::Format("{0:00}{1:00}{2:00}{3}", (t / 36000) % 24, (t / 600) % 60,
                                                    (t / 10) % 60, t % 10);
        links->CaptureScreen(name + "_" + opponent + "_" + stamp + ".png");
    }
    if (Input::GetKeyDown("W")) {
        // ShowScreen sets the id to -1, so the first press shows word 0, and after the last word
        // it wraps around.
        praiseWordId = (praiseWordId + 1) % links->PraiseWordCnt();
        engine::Log::Info("Praise word = " + links->GetPraiseWord(false, praiseWordId));
    }
    if (Input::GetKeyDown("A")) {
        links->FaceDoAction(1, FaceAct::ZoomOut, 2.5f);
        links->FaceDoDeco(1, FaceDeco::Gray, 2.5f);
    }
    if (Input::GetKeyDown("D")) links->FaceDoDeco(1, static_cast<FaceDeco>(engine::Random::Range(0, 7)), 2);
    if (Input::GetKeyDown("F8") && q && gs) {
        std::string got;
        // Marks the current quiz's kanji as collected, but only those still at 0, so pressing
        // again does not raise a count. Ids outside 1 to MAX_KANJI_CNT - 1 would miss the table
        // and are skipped.
        for (int id : q->GetItemId()) {
            if (id < 1 || id >= GameStatus::MAX_KANJI_CNT || gs->kjCol[size_t(id)] > 0) continue;
            gs->kjCol[size_t(id)] = std::min(gs->kjCol[size_t(id)] + 1, GameStatus::MAX_KJ_GET_CNT);
            if (const Kanji* k = KanjiDB::instance().GetOneById(id)) got += k->chr;
        }
        if (!got.empty()) engine::Log::Info("Got! " + got);
        NextQuestion();
    }
    if (Input::GetKeyDown("F9") && q) q->Watched();
    if (Input::GetKeyDown("F10")) NextQz();
    if (Input::GetKeyDown("F12")) ShowScreen();
}

// ---------------------------------------------------------------------------------------------
// The step machine

void MainMan::SetStep(STEP newStep) {
    // Runs while `step` still holds the previous value, so the entry code can tell where it came
    // from. The assignments below come afterwards and would override a step set inside it.
    EnterStep(newStep);
    step = newStep;
    stepStartedTime = Now();
    subStepStartedTime = Now();
    subStep = 0;
    ++stepChanges;
    if (links->Debug()) WriteDebugLine(newStep);
}

void MainMan::NextSubStep(float over) {
    subStep += 1;
    subStepStartedTime = Now() + over;
}

// A quiz with a watch phase shows that first, unless it has already been watched. Otherwise the
// question starts at once and MAIN takes over.
void MainMan::StartQuestionOrWatch() {
    QzLogicBase* q = CurQz();
    if (!q) return;
    if (!q->hasWatch || q->IsWatched()) {
        q->StartQuestion();
        SetStep(STEP::MAIN);
    } else {
        q->StartWatch();
        SetStep(STEP::WATCH);
    }
}

// Ends the current question and either starts the next one in the way the quiz's sequence asks
// for, or closes the quiz.
void MainMan::NextQuestion() {
    QzLogicBase* q = CurQz();
    if (!q) return;
    // The question is cleaned up before qsNum moves on to the next one.
    q->CleanupQs();
    Show(txtTimeup, false);
    q->qsNum += 1;
    // With qsCnt at 3, the first two calls lead to questions 1 and 2, and the third ends the quiz.
    if (q->qsNum < q->qsCnt) {
        Gs()->AddAnswerTime();
        // Sub announces each question, MultiIntro replays the whole intro, and NonStop prepares
        // and starts the next question within the same frame.
        switch (q->qzSeqence) {
            case QzSeqence::Sub:
                SetStep(STEP::SUB_START);
                break;
            case QzSeqence::MultiIntro:
                SetStep(STEP::START_QZ_0);
                break;
            case QzSeqence::NonStop:
                InitQuestion();
                StartQuestionOrWatch();
                break;
            case QzSeqence::Single:
                break;
        }
    } else if (q->qzAnsMode == QzAnsMode::Timer && q->qzBtn != QzBtn::None) {
        NextQz();
    } else {
        SetStep(STEP::FINISHED);
    }
}

void MainMan::Update() {
    // The plates, buzzers and columns at the screen's edges stay in sight on a narrow screen.
    ScrMan::FitPanelWidth(gameObject()->parent(), true);
    if (!created || !Gs()) return;
    if (engine::BackKey::WentDown()) {
        OnBackPressed();
        // The back key may just have led to the menu. If that switched this screen off, the rest
        // of the frame must not run.
        if (!gameObject()->activeInHierarchy()) return;
    }
    DeveloperKeys();
    // Read after the back and developer keys, since either may have changed the step and restarted
    // the clocks.
    const float e = Now() - stepStartedTime;
    const float s = Now() - subStepStartedTime;
    UpdateStep(e, s);
}

// `e` is the time in the step and `s` the time in the sub-step, both measured before the handler
// runs. A handler that changes the step still holds the old values until the next frame.
void MainMan::UpdateStep(float e, float s) {
    QzLogicBase* q = CurQz();
    GameStatus* gs = Gs();
    if (!q) return;
    const bool isNonStop = q->qzSeqence == QzSeqence::NonStop;
    // These are the two modes in which a player first claims the question and then answers it.
    const bool buzzer =
        q->qzAnsMode == QzAnsMode::EnterAnswering || q->qzAnsMode == QzAnsMode::EnterAnswering4Btn;
    switch (step) {
        case STEP::START_QZ_0:
            UpdateStartQz0(s);
            break;
        case STEP::START_QZ_1:
            UpdateStartQz1(q, s);
            break;
        case STEP::START_QZ_2:
            UpdateStartQz2(q, isNonStop, e);
            break;
        case STEP::COUNTDOWN:
            UpdateCountdown(s);
            break;
        case STEP::WATCH:
            UpdateWatch(q, e);
            break;
        case STEP::MAIN:
            UpdateMainStep();
            break;
        case STEP::BEFORE_SUB_COLLECT:
            UpdateBeforeSubCollect(q, gs, buzzer, e);
            break;
        case STEP::SUB_COLLECT:
            UpdateSubCollect(q, isNonStop, buzzer, e);
            break;
        case STEP::SUB_START:
            UpdateSubStart(q, e);
            break;
        case STEP::SUB_TIMEUP:
            UpdateSubTimeup(e);
            break;
        case STEP::TIMEUP:
            UpdateTimeup(e);
            break;
        case STEP::ENTER_ANSWERING:
            UpdateEnterAnswering(q, gs, e);
            break;
        case STEP::ANSWERING:
            UpdateAnswering(e, s);
            break;
        case STEP::EXIT_ANSWERING:
            UpdateExitAnswering(q, gs, e);
            break;
        case STEP::BEFORE_COLANS:
            UpdateBeforeColans(e);
            break;
        case STEP::COLANS:
            UpdateColans(q, e);
            break;
        case STEP::PRESENT_COLANS_1:
            UpdatePresentColans1(e);
            break;
        case STEP::PRESENT_COLANS_2:
            UpdatePresentColans2(e);
            break;
        case STEP::PRESENT_COLANS_3:
            UpdatePresentColans3(s);
            break;
        case STEP::PRESENT_COLANS_4:
            UpdatePresentColans4(e);
            break;
        case STEP::GETSCORE:
            UpdateGetScore(s);
            break;
        case STEP::AFTER_GETSCORE:
            UpdateAfterGetscore(q, e);
            break;
        case STEP::FINISHED:
            UpdateFinished(e);
            break;
        default:
            break;
    }
}

void MainMan::UpdateStartQz0(float s) {
    if (s > 0.5f) SetStep(STEP::START_QZ_1);
}

void MainMan::UpdateStartQz1(QzLogicBase* q, float s) {
    if (s > subStepDuration) {
        UpdateIntro();
        NextSubStep(0);
        PlaySe("pi", 0.65f);
        // The tick is counted before the test, so an intro of 12 units ends on tick 13, and
        // UpdateIntro has by then run with subStep 0 to 12.
        if (subStep > Utf16::Length(q->introThisPlay)) SetStep(STEP::START_QZ_2);
    }
}

void MainMan::UpdateStartQz2(QzLogicBase* q, bool isNonStop, float e) {
    // The header fills over the first half second. Sub quizzes skip it here because UpdateSubStart
    // does the same for each question.
    if (q->qzSeqence != QzSeqence::Sub) links->HeaderRefresh(std::clamp(2 * e, 0.f, 1.f));
    if (imgIntroWindow) imgIntroWindow->SetAlpha(e);
    if (e > 0.75f) {
        if (q->qzSeqence == QzSeqence::Sub)
            SetStep(STEP::SUB_START);
        else if (isNonStop)
            SetStep(STEP::COUNTDOWN);
        else if (!q->hasWatch && q->qzAnsMode != QzAnsMode::Timer)
            SetStep(STEP::COUNTDOWN);
        else if (!q->IsWatched())
            SetStep(STEP::COUNTDOWN);
        else
            StartQuestionOrWatch();
    }
}

void MainMan::UpdateCountdown(float s) {
    if (imgCountDown) imgCountDown->SetFillAmount(1 - std::clamp(s, 0.f, 1.f));
    if (s > 1) {
        NextSubStep(0);
        // Each sub-step lasts one second. The first tick shows 2, the second shows 1 and sets up
        // the tricks, and the third hides the countdown and starts the question, three seconds in
        // all.
        if (subStep >= 3) {
            Show(goCountDown, false);
            StartQuestionOrWatch();
        } else {
            const int digit = 3 - subStep;
            if (txtCountDown) {
                txtCountDown->SetText(std::to_string(digit));
                txtCountDown->transform()->SetLocalScale(Vector3::One() * 1.2f);
                Own(Tweens::Scale(txtCountDown->transform(), 1.f, 1.f));
                SceneExtension::Aura(txtCountDown, 1.05f, 1, 1, 0, 0.8f, true);
            }
            PlaySe("Countdown", 0.8f);
            if (subStep == 2) SetUpCountdownTricks();
        }
    }
}

void MainMan::UpdateWatch(QzLogicBase* q, float e) {
    q->UpdateWatch(-1);
    if (e > q->WatchDuration()) {
        // Marked before the step changes. Without it the intro would lead back to the watch phase
        // again and again.
        q->Watched();
        SetStep(STEP::START_QZ_0);
    }
}

void MainMan::UpdateBeforeSubCollect(QzLogicBase* q, GameStatus* gs, bool buzzer, float e) {
    if (e > 1.2f) {
        SubCollect(gs->ansPlayerId, false);
        // The matching AfterExitAnswering is called by UpdateSubCollect, just before it moves on
        // to the next question.
        if (buzzer) q->BeforeExitAnswering();
        SetStep(STEP::SUB_COLLECT);
    }
}

void MainMan::UpdateSubCollect(QzLogicBase* q, bool isNonStop, bool buzzer, float e) {
    // A non-stop quiz only counts up the player's score, from 0.5 to 1 second, and moves on after
    // 2. The other kinds hold still for 2 seconds, show the rest of the question and move on after
    // 6.
    if (isNonStop) {
        if (e > 0.5f) links->HeaderRefreshPlayerScore(std::clamp((e - 0.5f) * 2, 0.f, 1.f));
        if (e > 2) {
            if (buzzer) q->AfterExitAnswering();
            NextQuestion();
        }
    } else if (e > 2 && e <= 6) {
        // The progress goes on from the ratio at which the question was answered, so the display
        // never jumps back. The time term alone reaches 1 about 3.33 seconds into the step.
        q->UpdateMain(std::clamp(std::max(answeredQuestionRatio, (e - 2) * 0.75f), 0.f, 1.f));
        // From 2 to 2.5 seconds the quiz score runs down to 0 while the player's score runs up by
        // the same share.
        links->HeaderRefreshQzScore(std::clamp((2.5f - e) * 2, 0.f, 1.f));
        links->HeaderRefreshPlayerScore(std::clamp((e - 2) * 2, 0.f, 1.f));
    } else if (e > 6) {
        q->score = 0;
        NextQuestion();
    }
}

void MainMan::UpdateSubStart(QzLogicBase* q, float e) {
    links->HeaderRefresh(std::clamp(2 * e, 0.f, 1.f));
    if (e > 2) {
        StartQuestionOrWatch();
        // Comes after StartQuestionOrWatch, so the question's own values are set when the clock
        // appears.
        if (q->qzAnsMode == QzAnsMode::Timer) ShowAnswerTimer();
    }
}

void MainMan::UpdateSubTimeup(float e) {
    if (e > 5) {
        CleanupSubQs();
        NextQuestion();
    }
}

void MainMan::UpdateTimeup(float e) {
    if (e > 6) NextQz();
}

void MainMan::UpdateEnterAnswering(QzLogicBase* q, GameStatus* gs, float e) {
    if (e > 0.5f) {
        if (q->BeforeAnswering()) {
            SetStep(STEP::ANSWERING);
        } else {
            // When the quiz refuses the claim, it counts as a wrong answer and the answering phase
            // is skipped.
            Wrong(gs->ansPlayerId, -1);
            SetStep(STEP::EXIT_ANSWERING);
        }
    }
}

void MainMan::UpdateExitAnswering(QzLogicBase* q, GameStatus* gs, float e) {
    links->HeaderRefreshPlayerScore(std::clamp((e - 1) * 2.5f, 0.f, 1.f));
    if (e > 2) {
        q->AfterExitAnswering();
        // Taken before FinishAnswering ends the player's turn, as the buttons below still belong
        // to that player.
        const int p = gs->ansPlayerId;
        if (p == 0 || p == 1) {
            // The swapped buttons go back to the quiz's own type before they are turned off.
            if (btnSwapped) SwapBtnType(p, q->qzBtn);
            TurnOffBtn(p);
        }
        // In sudden death any difference in score ends the quiz, while a level score sends the
        // play back to MAIN.
        if (gs->suddenDeath && gs->score[0] != gs->score[1])
            SetStep(STEP::FINISHED);
        else
            SetStep(STEP::MAIN);
        gs->FinishAnswering();
    }
}

void MainMan::UpdateBeforeColans(float e) {
    if (e > 1) SetStep(STEP::COLANS);
}

void MainMan::UpdateColans(QzLogicBase* q, float e) {
    if (e > 1.5f)
        SetStep(q->IsPlayerCollect(0) || q->IsPlayerCollect(1) ? STEP::GETSCORE : STEP::AFTER_GETSCORE);
}

void MainMan::UpdatePresentColans1(float e) {
    if (e > 1.5f) SetStep(STEP::PRESENT_COLANS_2);
}

void MainMan::UpdatePresentColans2(float e) {
    if (e > 0.8f) SetStep(STEP::PRESENT_COLANS_3);
}

void MainMan::UpdatePresentColans3(float s) {
    if (s > 0.4f) {
        // Three sub-steps pass before the exit fires, which makes four waits of 0.4 seconds, about
        // 1.6 in all.
        if (subStep >= 3)
            SetStep(STEP::PRESENT_COLANS_4);
        else
            NextSubStep(0);
    }
}

void MainMan::UpdatePresentColans4(float e) {
    if (e > 2) SetStep(STEP::COLANS);
}

void MainMan::UpdateAfterGetscore(QzLogicBase* q, float e) {
    if (e > 3.2f) {
        // A quiz with a single question, or with its questions used up, ends here. Otherwise the
        // next question follows.
        if (q->qsCnt < 2 || q->qsNum >= q->qsCnt) {
            NextQz();
        } else {
            CleanupSubQs();
            NextQuestion();
        }
    }
}

void MainMan::UpdateFinished(float e) {
    if (e > 4.5f) NextQz();
}

// Runs the open question. It checks in turn the end by clock or score, direct answers, each
// player's presses, locks and tricks, and last the answer timer.
void MainMan::UpdateMainStep() {
    QzLogicBase* q = CurQz();
    GameStatus* gs = Gs();
    // One step change per frame: once an exit has fired, the later exits of the list wait for
    // the next frame, so a question that ends by its clock is not also ended by a press.
    const int changesAtStart = stepChanges;
    auto unchanged = [&] { return stepChanges == changesAtStart; };
    const bool isNonStop = q->qzSeqence == QzSeqence::NonStop;
    const bool single = q->qzSeqence == QzSeqence::Single;

    q->UpdateMain(-1);

    // A question of duration 0 or less has no time limit.
    const bool timed = q->questionDuration > 0;
    // Single and Sub questions end in the same way but go to different steps. An InfinityLoop
    // question ends by its clock, and the others end when their score has run down to 0.
    if (single || q->qzSeqence == QzSeqence::Sub) {
        if (q->qzAnsMode == QzAnsMode::InfinityLoop) {
            if (timed && q->questionElapsedTime > q->questionDuration) SetStep(STEP::COLANS);
        } else if (q->maxScore >= 1 && q->score <= 0) {
            SetStep(single ? STEP::TIMEUP : STEP::SUB_TIMEUP);
        }
    } else if (isNonStop) {
        if (timed && q->questionElapsedTime >= q->questionDuration) {
            q->QsFinished();
            NextQuestion();
        }
    }

    if (q->qzBtn == QzBtn::None && unchanged()) {
        // Quizzes without buttons report answers directly. Player 0 is looked at first, and once
        // that changes the step, player 1 is left for a later frame.
        for (int p = 0; p < 2 && unchanged(); ++p) {
            if (!q->HasPlayerAnswered(p)) continue;
            if (q->IsPlayerCollect(p)) {
                SubCollect(p, isNonStop);
                if (!isNonStop) SetStep(STEP::SUB_COLLECT);
            } else {
                // Cleared before Wrong runs, so the rejected answer is no longer pending when the
                // wrong answer is handled.
                q->answer[size_t(p)] = -1;
                if (isNonStop) {
                    Wrong(p, -1);
                } else {
                    Wrong(p, 1.5f);
                    SetStep(STEP::SUB_COLLECT);
                }
            }
            q->answer[size_t(p)] = -1;
        }
    }

    for (int p = 0; p < 2; ++p) {
        // Tested before and after ComPress, because a press by either player can leave MAIN, and
        // the lock and trick code below is meant for an open question only.
        if (step != STEP::MAIN) break;
        if (unchanged() && gs->IsCom(p)) ComPress(p);
        if (step != STEP::MAIN) break;
        const float before = gs->lockTime[size_t(p)];
        gs->ElaspeLockTime(p);
        const float after = gs->lockTime[size_t(p)];
        // Compares the lock time before and after this frame, so Unlock fires once, in the frame
        // in which the lock runs out. A player who was not locked goes to LockWarnings with both
        // values.
        if (before > 0 && after <= 0)
            Unlock(p);
        else
            LockWarnings(p, before, after);
        TrickPerFrame(p);
    }

    // Left out after a step change, since the new step's handler draws the header in its own way.
    if (step == STEP::MAIN) links->HeaderRefresh(-1);

    if (q->qzAnsMode == QzAnsMode::Timer && timed && unchanged()) {
        // Drawn before the limit is tested, so the clock also shows the frame in which the time
        // runs out.
        UpdateAnswerClock();
        if (q->questionElapsedTime > q->questionDuration) {
            q->OnTimeUp();
            if (goCountDown) Own(Tweens::Scale(goCountDown->transform(), 0.f, 1.f));
            if (q->qzBtn != QzBtn::None) SetStep(STEP::PRESENT_COLANS_1);
        }
    }
}

void MainMan::UpdateAnswering(float e, float s) {
    QzLogicBase* q = CurQz();
    GameStatus* gs = Gs();
    const int p = gs->ansPlayerId;
    // Without an answering player there is no index for the arrays below.
    if (p != 0 && p != 1) return;
    q->UpdateAnswering(e);
    const int changesAtStart = stepChanges;
    if (gs->IsAnsweringCom()) {
        const int b = q->ComThinkingAnswering(e);
        // The computer's choice goes through the same handler as a pressed button. That handler
        // may change the step, and the test below then ends this frame's work.
        if (b >= 0) OnAnsBtnPressed(b);
    }
    if (step != STEP::ANSWERING || stepChanges != changesAtStart) return;
    if (q->HasPlayerAnswered(p)) {
        if (q->IsPlayerCollect(p)) {
            q->QsFinished();
            // A non-stop quiz has its own short path for a right answer, while the other kinds go
            // on to the full answer display.
            SetStep(q->qzSeqence == QzSeqence::NonStop ? STEP::BEFORE_SUB_COLLECT : STEP::BEFORE_COLANS);
        } else {
            // The wrong answer is counted one second into EXIT_ANSWERING, which is when
            // UpdateExitAnswering begins to move the player's score.
            StartRoutine(WrongLater(1));
            SetStep(STEP::EXIT_ANSWERING);
        }
        return;
    }
    // The handicap shortens each tick of the countdown: a value of 2 makes a "second" last 0.7
    // seconds.
    if (s > 1 - 0.15f * static_cast<float>(gs->handi[size_t(p)])) {
        NextSubStep(0);
        // With a limit of 5 the label is set to 4, 3, 2 and 1, and the fifth tick counts as a
        // wrong answer.
        if (subStep >= q->answerTimeLimit) {
            Wrong(p, -1);
            SetStep(STEP::EXIT_ANSWERING);
        } else {
            if (txtMiniCountDown) {
                txtMiniCountDown->SetText(std::to_string(q->answerTimeLimit - subStep));
                txtMiniCountDown->transform()->SetLocalScale(Vector3::One() * 1.5f);
                Own(Tweens::Scale(txtMiniCountDown->transform(), 1.f, 1.f).SetEase(engine::Ease::OutElastic));
            }
            PlaySe("Countdown", 0.8f);
        }
    }
}

engine::Routine MainMan::WrongLater(float delay) {
    // The player is taken now: by the time the wrong answer is counted the buzzer may have
    // passed on or been released.
    const int p = Gs()->ansPlayerId;
    co_await engine::WaitForSeconds{delay};
    if (p == 0 || p == 1) Wrong(p, -1);
}

void MainMan::UpdateGetScore(float s) {
    QzLogicBase* q = CurQz();
    if (s <= 0.2f) return;
    // Hands out the quiz score ten points per tick. With 30 left there are three ticks, and if
    // both players were right, each receives the full 30, not a share.
    q->score -= 10;
    for (int p = 0; p < 2; ++p)
        if (q->IsPlayerCollect(p)) Gs()->UpdateScore(p, 10);
    links->HeaderRefresh(-1);
    NextSubStep(s - 0.2f);
    if (q->score > 0) {
        PlaySe("getscore1");
    } else {
        PlaySe("getscore2");
        SetStep(STEP::AFTER_GETSCORE);
    }
}

void MainMan::WriteDebugLine(STEP newStep) {
    if (!txtDebug || !Gs()) return;
    const GameStatus& gs = *Gs();
    const QzLogicBase* q = CurQz();
    // A player without answers yet has no mean time: show 0 rather than a division by zero.
    auto mean = [&](int p) {
        const int n = gs.ansCount[size_t(p)];
        return n > 0 ? gs.totalAnsTime[size_t(p)] / static_cast<float>(n) : 0.f;
    };
    std::string line = std::string(StepName(newStep)) +
                       Formatter::Format(" Wrong:{0}-{1} Time:{2:0.00}({3})-{4:0.00}({5})  {6:0.00}",
                                         gs.wrongCnt[0], gs.wrongCnt[1], mean(0), gs.ansCount[0], mean(1),
                                         gs.ansCount[1], q ? q->questionDuration : 0.f);
    // Added only when the second player is a Com with an entry, since the values come from that
    // entry.
    if (gs.IsCom(1) && gs.com[1])
        line += Formatter::Format(" ComMiss:{0} AnsTime:{1:0.00}", gs.com[1]->qsMiss ? "True" : "False",
                                  gs.com[1]->qsTime);
    txtDebug->SetText(line);
}

namespace {
// The initializer registers the class while static objects are set up. The key "goQzPropsRoot" is
// bound to the list of names, and Awake later turns these names into the objects of the member
// with that name.
const bool registered = [] {
    engine::TypeRegistry::Register<MainMan>("MainMan")
        .Field("goQzPropsRoot", &MainMan::goQzPropsRootNames)
        .Operation("OnAnsBtnPressed", &MainMan::OnAnsBtnPressed)
        .Operation("OnBackPressed", &MainMan::OnBackPressed)
        .Operation("OnBtnPressed", &MainMan::OnBtnPressed)
        .Operation("NextQz", &MainMan::NextQz)
        .Operation("ReturnToMenu", &MainMan::ReturnToMenu);
    return true;
}();
}  // namespace
