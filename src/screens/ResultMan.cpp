/*
 * Plays the end of a match as a chain of timed steps: title, speed and accuracy prizes with a slot
 * spin for each winner, ranking, comment, medal and closing buttons. SetStep enters a step through
 * its row in the steps table; Update runs the row's per-frame part and moves on to the next enum
 * value once the row's length has passed. A tie turns off after the ranking into the DRAW steps,
 * which prepare a sudden death and go back to the quiz. Steps share gs, slotPlayer and the step
 * times, and CleanupObj clears the widgets between sections. Init must have found the widgets
 * before the first step.
 */
#include "screens/ResultMan.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/io/FieldNode.h"
#include "engine/io/Resources.h"
#include "engine/io/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/ArrayExtensions.h"
#include "frame/BackAnimMan.h"
#include "frame/Director.h"
#include "frame/Formatter.h"
#include "frame/Gb.h"
#include "frame/SceneExtension.h"
#include "frame/SoundMan.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "frame/Utf16.h"
#include "frame/Util.h"
#include "kanji/Kanji.h"
#include "kanji/LevelKanji.h"
#include "play/Com.h"
#include "play/FaceCont.h"
#include "play/GameStatus.h"
#include "play/GameStatusBox.h"
#include "play/QzDat.h"
#include "screens/DiagMan.h"
#include "screens/MesMan.h"
#include "screens/ReviewManager.h"

using engine::Ease;
using engine::Tweens;
using engine::Vector3;

namespace {
// The reading over the seconds or times after a score, large enough for a child to read.
constexpr float SCORE_RUBY = 1.05f;
// The screen's rows, so that no two texts shown at once overlap at 16:9 or 4:3 (the canvas is
// 1080 high and at least 1440 wide): the header at the top, the announcement below it, the
// crown or draw word (scene), the names and figures (scene), the comment and medal line lower.
constexpr float MESSAGE_Y = 290;
constexpr float MEDAL_LINE_Y = -205;
// The medal comes down on the owner's side, beside the winner's name.
constexpr float MEDAL_X = -560;
// The ranking names keep this far apart while they shake, each from the centre.
constexpr float RS2_GAP = 60;
// How long the note that the share text is on the clipboard stays.
constexpr float SHARE_NOTE_SECONDS = 2.5f;
// Widest the comment may be, within a 4:3 screen.
constexpr float CONGRATS_WIDTH = 1380;

float Now() {
    return engine::Time::time();
}

engine::Transform* T(engine::Component* c) {
    return c ? c->transform() : nullptr;
}

// Skips a null component, so the steps can switch widgets by list without checking that the scene
// has each one.
void Active(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

std::string Text(std::string_view key) {
    return TextManager::Get(key);
}

FaceCont* Faces() {
    return Gb::FaceCont();
}

// Removes line breaks (a praise word may be written over two lines).
std::string OneLine(std::string s) {
    // Nothing takes the place of a break: "a\nb" becomes "ab".
    std::erase(s, '\n');
    return s;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

void ResultMan::Awake() {
    // OnEnable asks for the same set-up, so the widgets are found whichever of the two runs first.
    InitIfNeeded();
}

void ResultMan::Init() {
    director = Gb::Director();
    gs = Gb::GameStatus();
    engine::GameObject* self = gameObject();
    auto find = [self](const char* name) { return SceneExtension::FindChild(self, name); };
    auto img = [self](const char* name) {
        return SceneExtension::FindAndGetComponent<engine::Image>(self, name);
    };
    auto btn = [self](const char* name) {
        return SceneExtension::FindAndGetComponent<engine::Button>(self, name);
    };
    // Particle systems are not looked up below this screen's object like the widgets: the global
    // lookup is tried first, then the current scene. A missing one stays null, and its users check
    // for that.
    auto ps = [](const char* name) {
        engine::GameObject* o = Gb::FindGo(name);
        if (!o && engine::Scene::Current()) o = engine::Scene::Current()->Find(name);
        return o ? o->GetComponent<engine::ParticleSystem>() : nullptr;
    };
    goSlot = find("Slot");
    goFaceRootHolder = find("FaceRootHolder");
    psSlot = ps("psSlot");
    psSlotPrize = ps("psSlotPrize");
    psKamifubuki = ps("psKamifubuki");
    psThunder = ps("psThunder");
    imgCrown = img("imgCrown");
    imgGlitter = img("imgGlitter");
    imgSlotBase = img("imgSlotBase");
    imgCMBase = img("imgCMBase");
    imgMedal = img("imgMedal");
    btnYes = btn("btnYes");
    btnYes2 = btn("btnYes2");
    btnNo = btn("btnNo");
    btnShare = btn("btnShare");
    btnReturn = btn("btnReturn");
    txtSlotTitle = Lbl("txtSlotTitle");
    txtTouch = Lbl("txtTouch");
    txtResult = Lbl("txtResult");
    txtMessage = Lbl("txtMessage");
    txtMessage2 = Lbl("txtMessage2");
    txtCongrats = Lbl("txtCongrats");
    txtChanceSlot = Lbl("txtChanceSlot");
    txtDraw = Lbl("txtDraw");
    for (int i = 0; i < 2; ++i) {
        txtPlayerName[i] = Lbl(("txtPlayerName" + std::to_string(i)).c_str());
        txtPlayerWinner[i] = Lbl(("txtPlayerWinner" + std::to_string(i)).c_str());
        txtScore[i] = Lbl(("txtScore" + std::to_string(i)).c_str());
    }
    for (int i = 0; i < 4; ++i)
        txtSlot[i] = Lbl(("txtSlot" + std::to_string(i)).c_str());
    // The pivots as laid out in the scene, read before EnterRs3 first moves a winner's; CleanupObj
    // puts them back from here.
    for (int i = 0; i < 2; ++i)
        if (txtPlayerWinner[i] && txtPlayerWinner[i]->rect())
            winnerPivot[i] = txtPlayerWinner[i]->rect()->pivot();
    // The poses have to be recorded while the widgets still stand as the scene placed them.
    // PrizeEntry, PopDraw and CleanupObj reset to these poses, and UpdateRs2 shakes the names
    // around the remembered height.
    TransformMemory::Set(self, true);
    if (txtSlotTitle) txtSlotTitleY = txtSlotTitle->transform()->localPosition().y;
}

engine::Label* ResultMan::Lbl(const char* name) const {
    return SceneExtension::FindAndGetComponent<engine::Label>(gameObject(), name);
}

int ResultMan::Owner() const {
    // The result is always 0 or 1, also without a game status or with another value in you, so it
    // can index the two-player arrays and 1 minus it is the opponent.
    return gs && gs->you == 1 ? 1 : 0;
}

void ResultMan::OnEnable() {
    InitIfNeeded();
    if (!gs) gs = Gb::GameStatus();
    if (!director) director = Gb::Director();
    if (!gs) return;
    engine::Platform::SetKeepAwake(true);
    if (GameStatusBox* h = Gb::GameStatusBox()) h->Hide();
    CleanupObj();
    if (BackAnimMan* b = Gb::BackAnimMan()) b->StartAnim(BackAnim::Result);
    SoundMan::PlayBgm("result", true);
    if (director && director->debug && !gs->com[1]) {
        // Opened without a play: a level and an opponent to show.
        if (!QzDat::instance().lvList.empty()) gs->lv = QzDat::instance().lvList[0];
        gs->com[1] = Com::list()[0];
    }
    // A play decided by sudden death goes straight to the ranking, so the title and the prizes are
    // not presented a second time.
    SetStep(gs->suddenDeath ? RSTEP::RS1 : RSTEP::TITLE);
    // The faces are brought in hidden. EnterPp1 shows them for the prizes, or EnterRs4 shows them
    // at the ranking when no prize is enabled.
    if (FaceCont* f = Faces()) {
        f->SetParent(goFaceRootHolder);
        f->SetPosition(true, -1, 410);
        f->Hide();
    }
}

// ---------------------------------------------------------------------------------------------
// Rules

int ResultMan::DecidePrize(float a, float b) {
    // Returns the winning player, or -1 for a draw; the lower figure wins. The figures are
    // compared as text with two decimals, so that two players who see the same number also draw:
    // 3.211 and 3.214 both read 3.21.
    if (Formatter::Format("{0:#.00}", a) == Formatter::Format("{0:#.00}", b)) return -1;
    // A negative figure stands for no answer. Two of them draw, and a single one loses to any real
    // figure: a = -1 with b = 5 gives 1, a = 5 with b = -1 gives 0.
    if (a < 0 && b < 0) return -1;
    return b >= 0 && (a >= b || a < 0) ? 1 : 0;
}

float ResultMan::Rs2Duration(int gap) {
    // The closer the scores, the longer the names struggle before the winner is shown: a gap of 99
    // takes 4.5 seconds, 100 takes 3.5, 400 takes 1.5, and 800 or more only 0.2.
    if (gap < 100) return 4.5f;
    if (gap < 400) return 3.5f;
    if (gap < 800) return 1.5f;
    return 0.2f;
}

bool ResultMan::IsMedal(const GameStatus& gs) {
    // The medal is for a human owner who beat a computer opponent with no quiz disabled. The win
    // count has to be exactly 1, so a count of 2 earns none. EnterRs5 relies on the opponent being
    // a computer player once this is true.
    const int you = gs.you == 1 ? 1 : 0;
    return !gs.IsCom(you) && gs.IsCom(1 - you) && gs.Winner() == you && gs.CurComWinCnt() == 1 &&
           gs.DisabledQuizCount() == 0;
}

// Repeated values weight the reel: of the 27 entries five are 50 and one is 200, while three take
// points away.
const std::vector<int> ResultMan::slotPointMaster = {-70, -40, -40, 1,  1,   10,  10,  20,  20,
                                                     30,  30,  30,  30, 50,  50,  50,  50,  50,
                                                     80,  80,  80,  80, 100, 100, 100, 150, 200};
// Also 27 entries, none of them negative: one 1, seven 100, fifteen 150, three 200 and one 1000.
const std::vector<int> ResultMan::slotPointMasterTreating = [] {
    std::vector<int> t{1};
    t.insert(t.end(), 7, 100);
    t.insert(t.end(), 15, 150);
    t.insert(t.end(), 3, 200);
    t.push_back(1000);
    return t;
}();
// Here 20 of the 26 entries take points away, five give a single point and one gives 200.
const std::vector<int> ResultMan::slotPointMasterHumility = [] {
    std::vector<int> t(5, -70);
    t.insert(t.end(), 15, -40);
    t.insert(t.end(), 5, 1);
    t.push_back(200);
    return t;
}();

const std::vector<int>& ResultMan::SlotTable(const GameStatus& gs, int p) {
    const size_t s = p == 1 ? 1 : 0;
    // The other player's handicap is looked at first and wins over the player's own. With handi
    // {2, 0} player 1 gets the treating table and player 0 the humility table; with {1, 0} player
    // 0 keeps the ordinary one; with {2, 2} both get the treating table.
    if (gs.handi[1 - s] > 0) return slotPointMasterTreating;
    if (gs.handi[s] == 2) return slotPointMasterHumility;
    return slotPointMaster;
}

std::string ResultMan::GetSlotName(int p) const {
    if (!gs) return "";
    // The name is chosen by the table's address, not its contents, so t has to stay a reference to
    // what SlotTable returns. A copy would match neither table and would be called the turnabout
    // slot.
    const std::vector<int>& t = SlotTable(*gs, p);
    return Text(&t == &slotPointMasterTreating   ? "treating_slot"
                : &t == &slotPointMasterHumility ? "humility_slot"
                                                 : "turnabout_slot");
}

std::vector<int> ResultMan::PrepareReel(const std::vector<int>& table, int testScore) {
    // A test score other than 0 makes a reel of that single value, so the spin can land on nothing
    // else. The table itself is copied and stays unshuffled.
    std::vector<int> reel = testScore != 0 ? std::vector<int>{testScore} : table;
    reel = ArrayExtensions::Shuffle(reel);
    reel = ArrayExtensions::Shuffle(reel);
    const size_t n = reel.size();
    // Parts equal neighbours by swapping the second with the next different value further on: {30,
    // 30, 50} becomes {30, 50, 30}. When only equal values are left the run stays, which the
    // humility table cannot avoid with fifteen -40 among 26 entries. Writing the bound as i + 1 <
    // n also keeps an empty reel from wrapping the unsigned size.
    for (size_t i = 0; i + 1 < n; ++i) {
        if (reel[i] != reel[i + 1]) continue;
        for (size_t j = i + 2; j < n; ++j) {
            if (reel[j] != reel[i]) {
                std::swap(reel[i + 1], reel[j]);
                break;
            }
        }
    }
    return reel;
}

bool ResultMan::ComAcceptsSlot(const GameStatus& gs, int p) {
    const size_t s = p == 1 ? 1 : 0;
    // The computer player refuses only while it is strictly ahead. When level or behind it spins:
    // 300 against 300 accepts, 310 against 300 does not.
    return !(gs.score[s] > gs.score[1 - s]);
}

std::string ResultMan::ShareText(const GameStatus& gs) {
    std::string_view key = "share_text_kanji";
    switch (gs.settings.appType) {
        case AppType::Sansu:
        case AppType::Sugaku:
            key = "share_text";
            break;
        case AppType::Kanji2:
            key = "share_text_kanji2";
            break;
        default:
            break;
    }
    const int you = gs.you == 1 ? 1 : 0;
    const Com* other = gs.com[static_cast<size_t>(1 - you)];
    // Anything but the owner's win takes the "lost" word and leaves the praise empty. A tie does
    // not get as far as the share button, because EnterRs4 sends it to the draw steps.
    const bool won = gs.Winner() == you;
    std::string praise;
    if (won)
        praise = Util::GetRubyBody(
            OneLine(Gb::GetPraiseWord(false, engine::Random::Range(0, Gb::PraiseWordCnt()))));
    // The argument order is fixed by the translated texts: level name, score of player 0, score of
    // player 1, opponent's name, won or lost, praise. The name is empty when no computer player
    // sits opposite.
    return Formatter::Format(Text(key), Util::GetRubyBody(gs.LevelName()), gs.score[0], gs.score[1],
                             other ? TextManager::Get(other->comName) : std::string(),
                             Text(won ? "won" : "lost"), praise);
}

engine::Color ResultMan::GetPlayerColor(int p) {
    return p == 0 ? engine::Color(1, 0.75f, 0.75f, 1) : engine::Color(0.75f, 0.75f, 1, 1);
}

engine::Color ResultMan::GetSlotColor(int value) {
    // The colours climb with the value from blue at 1 to red at 80, with grey shared by 100 and
    // 150. A value without a case is drawn black, as the losses are.
    switch (value) {
        case -70:
        case -40:
            return {0, 0, 0, 1};
        case 1:
            return {0, 0, 1, 1};
        case 10:
            return {0, 1, 1, 1};
        case 20:
            return {0, 1, 0, 1};
        case 30:
            return {1, 1, 0, 1};
        case 50:
            return {1, 0.5f, 0, 1};
        case 80:
            return {1, 0, 0, 1};
        case 100:
        case 150:
            return {0.8f, 0.8f, 0.8f, 1};
        case 200:
            return {0.9f, 0.7f, 0.4f, 1};
        default:
            return {0, 0, 0, 1};
    }
}

// ---------------------------------------------------------------------------------------------
// The step machine

void ResultMan::SetStep(RSTEP newStep) {
    // The entry runs before the step is recorded. An entry that redirects calls SetStep itself and
    // returns false, and this outer call must then change nothing, or it would overwrite the step
    // just chosen. With both prizes off, for example, PP1 enters RS1 and the step stays RS1.
    if (!Enter(newStep)) return;
    // Only now do the clocks restart, so entry code still sees the step number and times of the
    // step before. Setting the elapsed time to 0 here also matters to Update, which may go on to
    // check a length in the same frame.
    step = newStep;
    stepStartedTime = Now();
    subStepStartedTime = Now();
    stepElapsedTime = 0;
    subStep = 0;
}

void ResultMan::Update() {
    if (!gs) return;
    stepElapsedTime = Now() - stepStartedTime;
    // The per-frame part may itself change the step, so the step is read again below for its
    // length. The new step is not cut short by the old one's time, since SetStep has zeroed the
    // elapsed time.
    if (step < RSTEP::LAST)
        if (void(ResultMan::*update)() = steps[static_cast<size_t>(step)].update) (this->*update)();
    UpdateGlitter();
    const float len = step < RSTEP::LAST ? steps[static_cast<size_t>(step)].length : 0;
    // The following step is simply the next enum value, so the order of RSTEP is part of the flow:
    // FAST3 runs into FAST4, RS3 into RS4, DRAW2 into DRAW3. A length of 0 leaves the change to
    // the step's own code.
    if (len > 0 && stepElapsedTime > len) SetStep(static_cast<RSTEP>(static_cast<int>(step) + 1));
}

void ResultMan::UpdateGlitter() {
    // One twinkle at a time: as long as the glitter is reported as tweening it is left alone.
    if (!imgGlitter || !imgGlitter->gameObject()->activeInHierarchy() || Tweens::IsTweening(imgGlitter))
        return;
    engine::Transform* t = imgGlitter->transform();
    const float x = engine::Random::Range(-50.f, 50.f);
    const float y = engine::Random::Range(-50.f, 50.f);
    t->SetLocalPosition({x, y, 0});
    // The punch starts from scale 0 and swings back to it, so the glitter is invisible between
    // twinkles and its jump to a new random spot is not seen. About half of the twinkles wait
    // another half second, which breaks up the rhythm.
    t->SetLocalScale({0, 0, 0});
    auto punch = Tweens::PunchScale(t, {1, 1, 1}, 0.25f, 2, 1);
    if (engine::Random::Value() < 0.5f) punch.SetDelay(0.5f);
}

void ResultMan::CleanupObj() {
    // Running tweens are finished before anything is hidden or reset, so that the values set below
    // have the last word.
    Tweens::CompleteAll();
    for (engine::Label* l :
         {txtResult, txtMessage, txtMessage2, txtCongrats, txtChanceSlot, txtDraw, txtSlotTitle, txtTouch})
        Active(l, false);
    if (txtSlotTitle) txtSlotTitle->SetColor(engine::Color::White());
    Active(imgCrown, false);
    if (imgSlotBase) imgSlotBase->SetColor(engine::Color::White());
    Active(imgCMBase, false);
    Active(imgMedal, false);
    for (engine::Button* b : {btnYes, btnYes2, btnNo, btnShare, btnReturn})
        Active(b, false);
    for (int i = 0; i < 2; ++i) {
        Active(txtPlayerName[i], false);
        Active(txtPlayerWinner[i], false);
        Active(txtScore[i], false);
    }
    // Both ranking names lean towards the centre; the winner's pivot, moved by the last ranking,
    // goes back too, or the next play's names would stand off centre.
    if (txtPlayerWinner[0]) txtPlayerWinner[0]->SetAlignment(engine::TextAlignment::CaplineRight);
    if (txtPlayerWinner[1]) txtPlayerWinner[1]->SetAlignment(engine::TextAlignment::CaplineLeft);
    for (int i = 0; i < 2; ++i)
        if (txtPlayerWinner[i] && txtPlayerWinner[i]->rect())
            txtPlayerWinner[i]->rect()->SetPivot(winnerPivot[i]);
    // The slot's parts are moved about during a spin; going back to the remembered pose lets the
    // second prize's spin start like the first.
    if (goSlot) {
        goSlot->SetActive(false);
        TransformMemory::Reset(goSlot);
    }
    for (engine::ParticleSystem* p : {psSlot, psSlotPrize, psKamifubuki, psThunder})
        if (p) p->Stop();
}

void ResultMan::Exit(ScreenMode mode) {
    // The cleaning comes before the mode change, which may deactivate this screen at once;
    // EnterCm1 tests for just that after a possible Exit.
    CleanupObj();
    if (GameStatusBox* h = Gb::GameStatusBox()) h->Hide();
    if (director) director->SetScrMode(mode);
}

void ResultMan::OnBtnPressed(const std::string& id) {
    if (!gs) return;
    if (id == "bg") {
        // A touch on the background does not change the step directly. It makes the step look long
        // overdue, so the next Update ends it the usual way, by its length or, for FAST4 and
        // EXACT4, by the waiting times in AfterPrizeAnnounce. Steps outside the list ignore the
        // touch.
        static constexpr RSTEP SKIPPABLE[] = {RSTEP::TITLE,  RSTEP::PP1,    RSTEP::FAST2, RSTEP::FAST4,
                                              RSTEP::EXACT2, RSTEP::EXACT4, RSTEP::RS5};
        // Far back, not 0: a skip soon after start-up must end the step too.
        if (std::find(std::begin(SKIPPABLE), std::end(SKIPPABLE), step) != std::end(SKIPPABLE))
            stepStartedTime = -1e6f;
        return;
    }
    // The answer is accepted once: SetStep leaves SLOT1 right away, so a second press no longer
    // matches this test. Both "yes" and "yes2" mean a spin; they differ only in which button grows
    // and which ones shrink.
    if (step == RSTEP::SLOT1 && (id == "yes" || id == "no" || id == "yes2")) {
        for (engine::Button* b : {btnYes, btnYes2, btnNo})
            if (b) Tweens::Kill(b);  // the pulse gives way to the answer's scaling
        if (id == "yes") {
            trySlot = true;
            Tweens::Scale(T(btnYes), 1.5f, 1);
            Tweens::Scale(T(btnYes2), 0.5f, 1);
            Tweens::Scale(T(btnNo), 0.5f, 1);
            for (engine::Button* b : {btnYes, btnYes2, btnNo})
                if (b) b->SetInteractable(false);
        } else if (id == "no") {
            trySlot = false;
            Tweens::Scale(T(btnYes), 0.5f, 1);
            Tweens::Scale(T(btnNo), 1.5f, 1);
            for (engine::Button* b : {btnYes, btnNo})
                if (b) b->SetInteractable(false);
        } else {
            trySlot = true;
            Tweens::Scale(T(btnYes), 0.5f, 1);
            Tweens::Scale(T(btnYes2), 1.5f, 1);
            for (engine::Button* b : {btnYes, btnYes2})
                if (b) b->SetInteractable(false);
        }
        SoundMan::PlaySe("click");
        SetStep(RSTEP::SLOT2);
        return;
    }
    if (step == RSTEP::RS6 && id == "return") {
        const int you = Owner();
        // The review question is put only to an owner who has just beaten a computer opponent, or
        // on request of the test switch. Every other return goes on to CM1.
        if ((gs->IsCom(1 - you) && gs->Winner() == you && gs->CanRequestReview()) ||
            (director && director->testReview))
            RequestReview();
        else
            SetStep(RSTEP::CM1);
        return;
    }
    // Sharing leaves the step at RS6, so the player can still press return afterwards.
    if (step == RSTEP::RS6 && id == "share") ShareResults();
}

void ResultMan::ShowName(engine::Label* l, const std::string& text, float ruby) {
    if (!l) return;
    SceneExtension::SetTextWithRuby(l, text, ruby);
    Active(l, true);
}

void ResultMan::PrizeEntry(bool speed) {
    CleanupObj();
    if (!txtMessage) return;
    // The slide below ends at the x the message has now. EnterPp1 leaves it at -960, off to the
    // left, so without this reset the prize title would slide out there instead of to its place.
    TransformMemory::Reset(txtMessage);
    ShowName(txtMessage, Text(speed ? "quick_prize_to" : "accurate_prize_to"), Gb::RubySize());
    Tweens::LocalMoveX(txtMessage->transform(), txtMessage->transform()->localPosition().x, 0.5f).From(600);
    // The tween drives x only, so the height can be set after it has started.
    SceneExtension::SetLocalPositionY(txtMessage->transform(), MESSAGE_Y);
}

void ResultMan::PrizeFigures() {
    // Shows the boxes without filling them. PrizeFiguresRoll puts random numbers in on each frame
    // of the same step, and PrizeFiguresShow replaces them with the real ones in the next.
    for (int p = 0; p < 2; ++p) {
        if (txtPlayerName[p]) {
            txtPlayerName[p]->SetText(gs->GetPlayerName(p));
            Active(txtPlayerName[p], true);
        }
        Active(txtScore[p], true);
        if (FaceCont* f = Faces()) f->DoFaceDeco(p, FaceDeco::Sweat, 2);
    }
}

void ResultMan::PrizeFiguresRoll(bool speed) {
    const float ruby = SCORE_RUBY * Gb::RubySize();
    for (int p = 0; p < 2; ++p) {
        if (!txtScore[p]) continue;
        // Fresh numbers on each call make the figures spin; they have nothing to do with the
        // result. Seconds roll with two decimals, mistakes as whole numbers, matching the look of
        // the final figures.
        const float r = engine::Random::Range(0.f, 99.99f);
        const std::string s = speed ? Formatter::Format("{0:00.00}<size=60>{1}</size>", r, Text("seconds"))
                                    : Formatter::Format("{0:00}<size=60>{1}</size>", r, Text("times"));
        SceneExtension::SetTextWithRuby(txtScore[p], s, ruby);
        SceneExtension::SetPreferredWidth(txtScore[p], 1);
    }
}

void ResultMan::PrizeFiguresShow(bool speed) {
    const float ruby = SCORE_RUBY * Gb::RubySize();
    for (int p = 0; p < 2; ++p) {
        if (!txtScore[p]) continue;
        std::string s;
        // Only the speed prize has a "no answer" case: a negative mean time is not a time and must
        // be caught before it is formatted. DecidePrize reads the sign the same way.
        if (!speed)
            s = Formatter::Format("{0:##0}<size=60>{1}</size>", gs->wrongCnt[p], Text("times"));
        else if (gs->GetMeanAnswerTime(p) < 0)
            s = Text("no_answer");
        else
            s = Formatter::Format("{0:#0.00}<size=60>{1}</size>", gs->GetMeanAnswerTime(p), Text("seconds"));
        SceneExtension::SetTextWithRuby(txtScore[p], s, ruby);
        // Each figure in its own box: two "no answer" never run together.
        SceneExtension::SetPreferredWidth(txtScore[p], 1);
        SceneExtension::Aura(txtScore[p], 3, 0.5f, 2, 0.15f, 0.8f, true);
    }
}

// The draw word bounces in from eight times its size.
void ResultMan::PopDraw() {
    if (txtDraw) {
        // The bounce ends at the scale read from the transform, so the remembered scale has to be
        // back before the tween is built.
        TransformMemory::Reset(txtDraw);
        Active(txtDraw, true);
        Tweens::Scale(txtDraw->transform(), txtDraw->transform()->localScale(), 1)
            .From(Vector3{8, 8, 8})
            .SetEase(Ease::OutBounce);
    }
    SoundMan::PlaySe("draw");
}

void ResultMan::PrizeAnnounce() {
    // Kept apart from slotPlayer for AfterPrizeAnnounce, which waits 4 seconds on a draw and 2 on
    // a win. A draw returns early, since below slotPlayer picks a face and 1 - slotPlayer the
    // other one.
    prizeDraw = slotPlayer < 0;
    if (prizeDraw) {
        PopDraw();
        return;
    }
    if (imgCrown) {
        Active(imgCrown, true);
        SceneExtension::SetLocalPositionX(imgCrown->transform(), slotPlayer == 0 ? -250.f : 250.f);
        Tweens::Scale(imgCrown->transform(), imgCrown->transform()->localScale(), 1)
            .From(Vector3{8, 8, 8})
            .SetEase(Ease::OutBounce);
    }
    SoundMan::PlaySe("prize");
    if (FaceCont* f = Faces()) {
        f->DoFaceAction(slotPlayer, FaceAct::Doya, 4);
        f->DoFaceAction(1 - slotPlayer, FaceAct::Sink, 4.5f);
    }
}

// ---------------------------------------------------------------------------------------------
// The steps, in their order: each step's entry (false when it went on to another step) and its
// per-frame part.

bool ResultMan::EnterTitle() {
    if (txtResult) {
        Active(txtResult, true);
        engine::Transform* t = txtResult->transform();
        engine::Sequence seq = Tweens::NewSequence();
        seq.Append(Tweens::Scale(t, t->localScale(), 1.75f).From(Vector3{4, 4, 4}).SetEase(Ease::InCubic));
        seq.Append(Tweens::ShakePosition(t, 0.5f, 80, 100, 100, true));
    }
    // Stays false until EnterExact1 runs. Both prizes lead into the same SLOT1, and this flag
    // tells which of them the spin belongs to.
    afterFast = false;
    return true;
}

bool ResultMan::EnterPp1() {
    // Without any prize the whole section is passed over. With one of the two, FAST1 and EXACT1
    // each skip their own part when their prize is off.
    if (!gs->prizeEnabled[0] && !gs->prizeEnabled[1]) {
        SetStep(RSTEP::RS1);
        return false;
    }
    Active(txtResult, false);
    if (txtMessage) {
        ShowName(txtMessage, Text("present_each_prize"), Gb::RubySize());
        txtMessage->transform()->SetLocalPosition({960, 0, 0});
        // In for 0.5 seconds, held for 1.5 and out for 0.5 makes 2.5 seconds, the length of PP1 in
        // the table. Change one and the other has to follow, or the text is cut off or the screen
        // stands empty.
        engine::Sequence seq = Tweens::NewSequence();
        seq.Append(Tweens::LocalMoveX(txtMessage->transform(), 0, 0.5f));
        seq.Append(Tweens::LocalMoveX(txtMessage->transform(), -960, 0.5f).SetDelay(1.5f));
    }
    if (FaceCont* f = Faces()) f->Show(true);
    return true;
}

bool ResultMan::EnterFast1() {
    if (!gs->prizeEnabled[0]) {
        SetStep(RSTEP::EXACT1);
        return false;
    }
    PrizeEntry(true);
    return true;
}

bool ResultMan::EnterFast2() {
    PrizeFigures();
    return true;
}

void ResultMan::UpdateFast2() {
    PrizeFiguresRoll(true);
}

bool ResultMan::EnterFast3() {
    PrizeFiguresShow(true);
    return true;
}

bool ResultMan::EnterFast4() {
    // In debug mode player 0 takes the prize whatever the times are, so the slot can always be
    // reached.
    slotPlayer =
        director && director->debug ? 0 : DecidePrize(gs->GetMeanAnswerTime(0), gs->GetMeanAnswerTime(1));
    PrizeAnnounce();
    return true;
}

void ResultMan::UpdateFast4() {
    AfterPrizeAnnounce(RSTEP::EXACT1);
}

bool ResultMan::EnterExact1() {
    if (!gs->prizeEnabled[1]) {
        SetStep(RSTEP::RS1);
        return false;
    }
    PrizeEntry(false);
    afterFast = true;
    return true;
}

bool ResultMan::EnterExact2() {
    PrizeFigures();
    return true;
}

void ResultMan::UpdateExact2() {
    PrizeFiguresRoll(false);
}

bool ResultMan::EnterExact3() {
    PrizeFiguresShow(false);
    return true;
}

bool ResultMan::EnterExact4() {
    // Fewer mistakes win under the same rule as the times: 2 against 5 gives player 0, 3 against 3
    // is a draw.
    slotPlayer = director && director->debug
                     ? 0
                     : DecidePrize(static_cast<float>(gs->wrongCnt[0]), static_cast<float>(gs->wrongCnt[1]));
    PrizeAnnounce();
    return true;
}

void ResultMan::UpdateExact4() {
    AfterPrizeAnnounce(RSTEP::RS1);
}

// A drawn prize goes on to the next prize after its announcement; a won one to its winner's spin.
void ResultMan::AfterPrizeAnnounce(RSTEP afterDraw) {
    // A background touch makes the elapsed time huge and so passes either limit at the next frame.
    if (prizeDraw && Elapsed() > 4)
        SetStep(afterDraw);
    else if (!prizeDraw && Elapsed() > 2)
        SetStep(RSTEP::SLOT1);
}

bool ResultMan::EnterRs1() {
    GameStatus& g = *gs;
    // A tie records nothing yet: the sudden death that follows decides the play, which is then
    // recorded once. A demonstration play is never recorded.
    if (!g.isDemo && g.Winner() >= 0)
        g.UpdateResults();
    else
        g.ClearGameStatus();
    CleanupObj();
    if (FaceCont* f = Faces()) f->Hide();
    if (txtMessage) {
        ShowName(txtMessage, Text("winner_is"), Gb::RubySize());
        txtMessage->transform()->SetLocalPosition({960, MESSAGE_Y, 0});
        // The slide takes 0.5 seconds but RS1 lasts only 0.25, so the names of RS2 already come in
        // while the announcement is still moving.
        Tweens::LocalMoveX(txtMessage->transform(), 0, 0.5f);
    }
    return true;
}

bool ResultMan::EnterRs2() {
    for (int i = 0; i < 2; ++i) {
        engine::Label* l = txtPlayerWinner[i];
        if (!l) continue;
        // Both names start beyond the sides, at -1000 and 1000, and UpdateRs2 then pulls them in.
        SceneExtension::SetLocalPositionX(l->transform(), i == 0 ? -1000.f : 1000.f);
        l->SetText(gs->GetPlayerName(i));
        Active(l, true);
    }
    if (psThunder) psThunder->Play();
    rs2X = 0;
    rs2Duration = Rs2Duration(std::abs(gs->score[0] - gs->score[1]));
    return true;
}

void ResultMan::UpdateRs2() {
    // The common centre of both names wanders at random. The product of three values from 0 to 1
    // is mostly small, on average 1/8, so a frame usually moves it about 5 units and only rarely
    // close to the full 40.
    rs2X += engine::Random::Value() * engine::Random::Value() * engine::Random::Value() * 40 *
            static_cast<float>(Util::RandSgn());
    for (int i = 0; i < 2; ++i) {
        engine::Label* l = txtPlayerWinner[i];
        if (!l) continue;
        engine::Transform* t = l->transform();
        // The sign mirrors the movement for player 1. Each name covers a quarter of the way to its
        // spot per frame: with rs2X at 0, name 0 goes from -1000 to -765, then to about -589, with
        // a small random push towards the centre on top.
        const float d = i == 0 ? 1.f : -1.f;
        // Each name leans towards the centre from its own side of it, never over the other.
        const float x = engine::Lerp(t->localPosition().x, rs2X - d * RS2_GAP, 0.25f) +
                        engine::Random::Value() * 28 * d * t->localScale().x;
        // The shake is added to the remembered height, not to the current one; otherwise the small
        // offsets would add up and the name would drift away.
        const float y = TransformMemory::Get(t).localPosition.y + engine::Random::Range(-7.f, 7.f);
        t->SetLocalPosition({x, y, t->localPosition().z});
        // Both names are squeezed as time passes, with a flicker. The width starts at half and
        // lies between about 0.28 and 0.33 after the longest struggle of 4.5 seconds.
        SceneExtension::SetLocalScaleX(t,
                                       (1 - Elapsed() * (engine::Random::Value() * 0.025f + 0.075f)) * 0.5f);
    }
    if (Elapsed() > rs2Duration) SetStep(RSTEP::RS3);
}

bool ResultMan::EnterRs3() {
    const int w = gs->Winner();
    // On a tie both names fly out to their own sides, and neither is brought to the centre.
    if (w < 0) {
        for (int i = 0; i < 2; ++i)
            if (txtPlayerWinner[i])
                Tweens::LocalMoveX(txtPlayerWinner[i]->transform(), i == 0 ? -1200.f : 1200.f, 0.4f);
    } else if (txtPlayerWinner[w] && txtPlayerWinner[1 - w]) {
        engine::Label* win = txtPlayerWinner[w];
        engine::Label* lose = txtPlayerWinner[1 - w];
        engine::Transform* t = win->transform();
        // Position, width and scale have to be read before the alignment and pivot change below,
        // because the correction of x is worked out from them.
        const float x = t->localPosition().x;
        const float pw = win->preferredWidth();
        const float sx = t->localScale().x;
        Tweens::LocalMoveX(lose->transform(), w == 0 ? 1200.f : -1200.f, 0.4f);
        Tweens::Rotate(lose->transform(), {0, 0, 3600}, 0.4f, engine::RotateMode::Beyond360).SetRelative();
        win->SetAlignment(engine::TextAlignment::Capline);
        // The name hung from its inner edge and is now centred, so x moves by half its drawn width
        // to keep it from jumping. For player 0 at x = -60 with width 400 and scale 0.3 the new x
        // is -60 - 60 = -120. From there it slides to the middle.
        SceneExtension::SetLocalPositionX(t, x + pw * sx * (w == 0 ? -0.5f : 0.5f));
        if (auto* rt = win->rect()) rt->SetPivot({0.5f, 0.3f});
        Tweens::LocalMoveX(t, 0, 0.35f).SetEase(Ease::OutBack, 20);
        Tweens::ScaleX(t, 0.5f, 0.5f).SetEase(Ease::OutBack, 0.5f);
        // This pulse starts after 0.5 seconds, just when the tween above has brought the x scale
        // to 0.5. Its target is therefore built on 0.5 and not on the squeezed x scale of this
        // moment. It grows to 1.4 times and returns.
        Tweens::Scale(t, Vector3{0.5f, t->localScale().y, t->localScale().z} * 1.4f, 0.25f)
            .SetDelay(0.5f)
            .SetLoops(2, engine::LoopType::Yoyo);
    }
    if (psThunder) psThunder->Stop();
    SoundMan::PlaySe("throw");
    return true;
}

bool ResultMan::EnterRs4() {
    GameStatus& g = *gs;
    if (GameStatusBox* h = Gb::GameStatusBox()) {
        h->Refresh(-1);
        h->ShowScore(true, 0);
    }
    FaceCont* f = Faces();
    if (f) {
        f->SetPosition(false, 0.333f, 0);
        f->Show(true);
    }
    const int w = g.Winner();
    if (w < 0) {
        engine::Ref<ResultMan> self(this);
        // The change to DRAW1 has to wait until this entry has returned. Called directly, SetStep
        // would set DRAW1 and the outer SetStep would then overwrite it with RS4, because this
        // entry returns true. The reference is checked again when the call fires, in case the
        // screen is gone by then.
        Tweens::DelayedCall(0.001f, [self] {
            if (self) self->SetStep(RSTEP::DRAW1);
        });
        return true;
    }
    if (f) {
        for (int p = 0; p < 2; ++p) {
            f->DoFaceDeco(p, FaceDeco::None, 0);
            f->SetEmotion(p, p == w ? FaceEmo::Win : FaceEmo::Lose, 3600);
        }
    }
    if (psKamifubuki) psKamifubuki->Play();
    if (txtCongrats) {
        // Emptied before it is shown, so the last play's comment does not appear in the second
        // before UpdateRs4 starts typing.
        txtCongrats->SetText("");
        Active(txtCongrats, true);
    }
    const int you = Owner();
    const Com* other = g.com[static_cast<size_t>(1 - you)];
    // Only the branch with a computer opponent sets a prefix, so the one from an earlier play has
    // to go first.
    congratsPrefix.clear();
    if (g.IsHumanVsCom() && other) {
        // The opponent's own line: gloating when it won, conceding when the owner did.
        const TextKey k = w == you ? other->GetLoseTextKey() : other->GetWinTextKey();
        congrats = TextManager::Get(k);
        congratsPrefix = TextManager::Get(other->comName) + (TextManager::IsJp() ? "" : " ");
    } else {
        congrats = OneLine(Text("congrats") + " " +
                           Gb::GetPraiseWord(true, engine::Random::Range(0, Gb::PraiseWordCnt())));
    }
    if (txtTouch) SceneExtension::SetTextWithRuby(txtTouch, Text("please_touch"), Gb::RubySize());
    // The losing sound is for the owner beaten by a computer player. When two humans play somebody
    // at the screen has won, so the winning sound is used.
    const bool comWon = g.IsCom(1 - you) && w != you;
    SoundMan::PlaySe(comWon ? "lose" : "win");
    const bool tensai = other && other->Index() == 5;
    // The callback carries copies of the two flags instead of this object, so it does not depend
    // on the screen still being there after 2.2 seconds.
    Tweens::DelayedCall(2.2f, [comWon, tensai] {
        if (!comWon) SoundMan::PlaySe(tensai ? "tensai" : "clapping");
    });
    return true;
}

// The comment types itself out, a character at a time.
void ResultMan::UpdateRs4() {
    // A tie has nothing to type and is about to leave for DRAW1. Otherwise the typing starts after
    // one second.
    if (gs->Winner() < 0 || Elapsed() < 1 || !txtCongrats) return;
    const float gap = TextManager::IsJp() ? 0.1f : 0.075f;
    if (Now() - subStepStartedTime < gap) return;
    subStep += 1;
    subStepStartedTime = Now();
    // The position is moved past ruby control characters, so that a cut never falls inside the
    // markup and shows part of it as text.
    subStep = Util::SkipRubyCtrlChr(congrats, subStep);
    const int len = Utf16::Length(congrats);
    // The opponent's name stands complete from the first character on; only the comment grows.
    // With 10 plain characters the first tick shows 2 and the ninth all 10. On the tenth the
    // minimum keeps the cut within the text, and the step ends.
    SceneExtension::SetTextWithRuby(
        txtCongrats, congratsPrefix + Utf16::Substring(congrats, 0, std::min(subStep + 1, len)),
        Gb::RubySize());
    // The line is narrowed to stay within the allowed width, but never drawn wider than 0.8: a
    // width of 2000 gives 1380 / 2000 = 0.69, a width of 1000 stays at 0.8. A width of 0 is caught
    // before the division.
    const float pw = txtCongrats->preferredWidth();
    SceneExtension::SetLocalScaleX(txtCongrats->transform(),
                                   std::min(0.8f, pw > 0 ? CONGRATS_WIDTH / pw : 0.8f));
    SoundMan::PlaySe("slot_tick");
    if (subStep >= len) SetStep(RSTEP::RS5);
}

bool ResultMan::EnterRs5() {
    GameStatus& g = *gs;
    // Plays without a medal go straight on to the buttons; returning false keeps the step at RS6.
    if (!IsMedal(g)) {
        SetStep(RSTEP::RS6);
        return false;
    }
    const Com* other = g.com[static_cast<size_t>(Other())];
    // Limits the index to the five medals, so idx - 1 is a valid place in both COLOURS and
    // spriteMedal: 7 becomes 5 and takes the last entry of each. The two lists have to keep the
    // same order, or the text names another colour than the picture.
    const int idx = std::clamp(other->Index(), 1, 5);
    static constexpr const char* COLOURS[] = {"green", "blue", "bronze", "silver", "gold"};
    if (txtMessage2) {
        SceneExtension::SetTextWithRuby(
            txtMessage2, Formatter::Format(Text("got_medal"), g.LevelName(), Text(COLOURS[idx - 1])),
            Gb::RubySize());
        SceneExtension::SetPreferredWidth(txtMessage2, 1);
        // Slides in along its own row, between the winner's name and the comment.
        txtMessage2->transform()->SetLocalPosition({0, MEDAL_LINE_Y, 0});
        Tweens::LocalMoveX(txtMessage2->transform(), 0, 1).From(-1500);
        Active(txtMessage2, true);
    }
    if (imgMedal) {
        imgMedal->SetSprite(spriteMedal[static_cast<size_t>(idx - 1)]);
        engine::Transform* t = imgMedal->transform();
        SceneExtension::SetLocalPositionX(t, MEDAL_X);
        // The medal drops from 1000 to its present height in one second. The slow growth and the
        // particles are both delayed by that second, so they begin as it lands.
        Tweens::LocalMoveY(t, t->localPosition().y, 1).From(1000);
        t->SetLocalScale({1, 1, 1});
        Tweens::Scale(t, 1.3f, 8).SetDelay(1);
        Active(imgMedal, true);
    }
    SoundMan::PlaySe("medal");
    engine::Ref<engine::ParticleSystem> prize(psSlotPrize);
    Tweens::DelayedCall(1, [prize] {
        if (prize) prize->Play();
    });
    return true;
}

bool ResultMan::EnterRs6() {
    // The medal and its line may still be showing if RS5 has just ended; after a direct jump from
    // RS4 these two lines change nothing.
    Active(imgMedal, false);
    Active(txtMessage2, false);
    for (engine::Button* b : {btnReturn, btnShare}) {
        if (!b) continue;
        Active(b, true);
        b->transform()->SetLocalScale({0.9f, 0.9f, 0.9f});
        Tweens::Scale(b->transform(), 1.1f, 1).SetLoops(-1, engine::LoopType::Yoyo);
    }
    return true;
}

// The winner's name shines; a demonstration starts its next play after a while.
void ResultMan::UpdateRs6() {
    GameStatus& g = *gs;
    const int w = g.Winner();
    // The elapsed seconds serve as the light's angle, which makes the shine travel round the
    // letters. The material is the shared one, so other labels that use it shine along.
    if (w >= 0 && txtPlayerWinner[w])
        if (const auto& m = txtPlayerWinner[w]->fontSharedMaterial()) m->SetFloat("_LightAngle", Elapsed());
    if (g.isDemo && Elapsed() > 5) {
        CleanupObj();
        if (g.InitPlay(director ? director->testQz : QzType::None, director && director->oneQuiz)) {
            if (director) director->SetScrMode(ScreenMode::QZ_TITLE);
        }
        stepStartedTime = Now();  // a failed restart tries again later, not every frame
    }
}

bool ResultMan::EnterCm1() {
    // This either opens the challenge dialog, leaving the sponsor texts to appear with it, or
    // leaves the screen when there is nothing to offer.
    GotoGetChallenge();
    if (!gameObject()->activeInHierarchy()) return false;  // nothing to offer: the screen was left
    Active(imgCMBase, true);
    // The sponsor texts take the screen: the ranking's name and comment make way.
    for (engine::Label* l : {txtPlayerWinner[0], txtPlayerWinner[1], txtCongrats})
        Active(l, false);
    for (int i = 0; i < 2; ++i) {
        engine::Label* l = i == 0 ? txtMessage : txtMessage2;
        if (!l) continue;
        SceneExtension::SetTextWithRuby(l, Text(i == 0 ? "sponser1" : "sponser2"), Gb::RubySize());
        SceneExtension::SetPreferredWidth(l, 0.6f);
        l->transform()->SetLocalPosition({0, i == 0 ? 40.f : -40.f, 0});
        Tweens::LocalMoveX(l->transform(), 0, 0.5f).From(960);
        Active(l, true);
    }
    if (psKamifubuki) psKamifubuki->Stop();
    SoundMan::FadeBgm(0, 2);
    return true;
}

bool ResultMan::EnterCm2() {
    GotoGetChallenge();
    return true;
}

bool ResultMan::EnterDraw1() {
    PopDraw();
    return true;
}

bool ResultMan::EnterDraw2() {
    CleanupObj();
    if (txtMessage) {
        ShowName(txtMessage, Text("extra_quiz"), Gb::RubySize());
        txtMessage->transform()->SetLocalPosition({960, 0, 0});
        // Here too the parts add up to the step's length: 0.5 in, 3 held and 0.5 out are the 4
        // seconds of DRAW2.
        engine::Sequence seq = Tweens::NewSequence();
        seq.Append(Tweens::LocalMoveX(txtMessage->transform(), 0, 0.5f));
        seq.Append(Tweens::LocalMoveX(txtMessage->transform(), -960, 0.5f).SetDelay(3));
    }
    return true;
}

bool ResultMan::EnterDraw3() {
    // The sudden death is set up before saving, so the stored state is already the extra round.
    // When this screen opens again with suddenDeath set, OnEnable starts it at RS1.
    gs->InitSuddenDeath();
    gs->SaveGameStatus();
    Exit(ScreenMode::QZ_TITLE);
    return true;
}

// Each step's entry, per-frame part and length in seconds of game time (0: the step ends itself),
// indexed by the step; the slot machine's steps are in ResultManSlot.cpp.
const ResultMan::StepDef ResultMan::steps[] = {
    /* NONE   */ {nullptr, nullptr, 0},
    /* TITLE  */ {&ResultMan::EnterTitle, nullptr, 3.5f},
    /* PP1    */ {&ResultMan::EnterPp1, nullptr, 2.5f},
    /* FAST1  */ {&ResultMan::EnterFast1, nullptr, 0.5f},
    /* FAST2  */ {&ResultMan::EnterFast2, &ResultMan::UpdateFast2, 3},
    /* FAST3  */ {&ResultMan::EnterFast3, nullptr, 1},
    /* FAST4  */ {&ResultMan::EnterFast4, &ResultMan::UpdateFast4, 0},
    /* EXACT1 */ {&ResultMan::EnterExact1, nullptr, 0.5f},
    /* EXACT2 */ {&ResultMan::EnterExact2, &ResultMan::UpdateExact2, 3},
    /* EXACT3 */ {&ResultMan::EnterExact3, nullptr, 1},
    /* EXACT4 */ {&ResultMan::EnterExact4, &ResultMan::UpdateExact4, 0},
    /* RS1    */ {&ResultMan::EnterRs1, nullptr, 0.25f},
    /* RS2    */ {&ResultMan::EnterRs2, &ResultMan::UpdateRs2, 0},
    /* RS3    */ {&ResultMan::EnterRs3, nullptr, 2},
    /* RS4    */ {&ResultMan::EnterRs4, &ResultMan::UpdateRs4, 0},
    /* RS5    */ {&ResultMan::EnterRs5, nullptr, 8},
    /* RS6    */ {&ResultMan::EnterRs6, &ResultMan::UpdateRs6, 0},
    /* CM1    */ {&ResultMan::EnterCm1, nullptr, 2},
    /* CM2    */ {&ResultMan::EnterCm2, nullptr, 0},
    /* DRAW1  */ {&ResultMan::EnterDraw1, nullptr, 4},
    /* DRAW2  */ {&ResultMan::EnterDraw2, nullptr, 4},
    /* DRAW3  */ {&ResultMan::EnterDraw3, nullptr, 0},
    /* SLOT1  */ {&ResultMan::EnterSlot1, &ResultMan::UpdateSlot1, 0},
    /* SLOT2  */ {nullptr, &ResultMan::UpdateSlot2, 0},
    /* SLOT3  */ {&ResultMan::EnterSlot3, &ResultMan::UpdateSlot3, 2.5f},
    /* SLOT4  */ {&ResultMan::EnterSlot4, &ResultMan::UpdateSlot4, 0},
    /* SLOT5  */ {&ResultMan::EnterSlot5, &ResultMan::UpdateSlot5, 0},
    /* SLOT6  */ {&ResultMan::EnterSlot6, &ResultMan::UpdateSlot6, 0},
    /* REVIEW */ {nullptr, nullptr, 0},
};

bool ResultMan::Enter(RSTEP s) {
    // Only the number of rows is checked here, not their order. A new step needs its row at the
    // same place as its enum value, or the rows after it would run the wrong steps.
    static_assert(std::size(steps) == static_cast<size_t>(RSTEP::LAST), "one row per step");
    if (s >= RSTEP::LAST) return true;
    const StepDef& d = steps[static_cast<size_t>(s)];
    // A step without an entry function is accepted as it is, which is how SLOT2 starts.
    return d.enter ? (this->*d.enter)() : true;
}

// ---------------------------------------------------------------------------------------------
// Collection challenge, review and share

void ResultMan::GotoGetChallenge() {
    if (!Gb::IsKanjiSeries() || !gs) {
        Exit(ScreenMode::TOP);
        return;
    }
    const auto* lk = dynamic_cast<const LevelKanji*>(gs->lv);
    // A level that is not a LevelKanji has no nen to choose by, so 1 is used.
    gs->SelectGetChallengeKanjis(lk ? lk->nen : 1);
    if (gs->kjsGetChallenge.empty()) {
        Exit(ScreenMode::TOP);
        return;
    }
    ShowChallengeDialog();
}

void ResultMan::ShowChallengeDialog() {
    DiagMan* d = Gb::DiagMan();
    if (!d || !gs || gs->kjsGetChallenge.empty()) {
        Exit(ScreenMode::TOP);
        return;
    }
    // The rarity in the question is that of the first kanji chosen, followed by how many there
    // are. The empty list has been turned away above, so front() is valid here.
    const std::string mes = Formatter::Format(Text("confirm_challenge"), gs->kjsGetChallenge.front()->rare,
                                              static_cast<int>(gs->kjsGetChallenge.size()));
    // The answer comes back to OnDiagBtnPressed under this id, with 0 for the first button, "yes".
    d->Show(this, "Challenge", mes, 0.7f, Text("yes"), Text("no"), std::nullopt, false);
}

void ResultMan::RequestReview() {
    // Without a store page to open the prompt asks nothing and counts nothing.
    DiagMan* d = Gb::DiagMan();
    if (!d || !ReviewManager::HasStorePage()) {
        SetStep(RSTEP::CM1);
        return;
    }
    // A review inside the game is never possible here: the player is asked in a dialog first.
    d->Show(this, "Review", Text("please_review"), 0.5f, Text("yes"), Text("no"), std::nullopt, true);
    // Counted when the question is put, whatever the answer; reviewAcceptCnt counts the "yes"
    // answers separately.
    if (gs) gs->requestReviewCnt += 1;
}

void ResultMan::OnDiagBtnPressed(const std::string& diagId, int btnId) {
    if (diagId == "Review") {
        if (btnId == 0) {
            // A "yes" goes directly to the challenge and passes over the sponsor step, which a
            // "no" goes through. The call may already leave the screen, and the store page is
            // requested after it in either case.
            GotoGetChallenge();
            if (gs) gs->reviewAcceptCnt += 1;
            // The review manager fills the package identifier into the store page's address.
            if (ReviewManager* review = ReviewManager::Instance())
                review->RequestReview();
            else
                engine::Log::Warning(
                    "ResultMan: no ReviewManager in the scene: the store page is not opened");
        } else {
            SetStep(RSTEP::CM1);
        }
    } else if (diagId == "Challenge") {
        if (btnId == 0) {
            if (director) director->StartGetChallenge(ScreenMode::TOP);
        } else {
            Exit(ScreenMode::TOP);
        }
    }
}

void ResultMan::ShareResults() {
    if (!gs) return;
    const std::string text = ShareText(*gs);
    // Logged before sharing, so the text can be found in the log even when Share reports failure.
    engine::Log::Info(text);
    // The player sees where the text went: there is no share sheet on a desktop.
    if (engine::Platform::Share(text))
        if (MesMan* m = Gb::MesMan()) m->Show(Text("share_copied"), SHARE_NOTE_SECONDS);
}

// ---------------------------------------------------------------------------------------------

namespace {
// The constant exists for its initialiser, which registers the type during static initialisation,
// before main. The registered names are what data refers to, so renaming a method here does not
// rename its operation.
const bool registered = [] {
    engine::TypeRegistry::Register<ResultMan>("ResultMan")
        .Field("spriteMedal", std::function<bool(ResultMan&, const engine::FieldNode&, std::string&)>(
                                  [](ResultMan& r, const engine::FieldNode& n, std::string& e) {
                                      // The list must have exactly one path per medal, in the
                                      // order EnterRs5 indexes them; any other shape is refused
                                      // with a message.
                                      if (!n.IsSequence() || n.size() != r.spriteMedal.size()) {
                                          e = "five picture paths are expected";
                                          return false;
                                      }
                                      for (size_t i = 0; i < n.size(); ++i) {
                                          auto s = engine::Resources::Load<engine::Sprite>(n[i].Scalar());
                                          // A picture that cannot be loaded leaves its place as it
                                          // was, and the field still counts as read.
                                          if (s) r.spriteMedal[i] = *s;
                                      }
                                      return true;
                                  }))
        .Operation("OnBtnPressed", &ResultMan::OnBtnPressed)
        .Operation("OnSlotPressed", &ResultMan::OnSlotPressed);
    return true;
}();
}  // namespace
