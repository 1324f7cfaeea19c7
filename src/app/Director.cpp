/*
 * Starts the game up, switches between its screens and saves on pause and quit. Awake loads the
 * data for the edition that Gb reports. Start then looks up the screen roots, registers the sounds
 * and shows the first screen, so it relies on what Awake set up. SetScrMode shows one root at a
 * time, and StartGetChallenge enters a quiz through it. GameStatus belongs to Gb; this class keeps
 * a reference to it for saving.
 */
#include "frame/Director.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "frame/Gb.h"
#include "frame/SceneExtension.h"
#include "frame/SoundMan.h"
#include "frame/TextLocalizer.h"
#include "frame/TextManager.h"
#include "kanji/KanjiDB.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/QzDat.h"

#include "engine/fx/Camera.h"

namespace {
// Indexed by the numeric value of ScreenMode, so the order must follow the enum. A new mode needs
// its name at the same position.
constexpr std::array<std::string_view, 7> SCREEN_MODE_NAMES = {"NONE",   "TOP",      "MENU", "MAIN",
                                                               "RESULT", "QZ_TITLE", "DICT"};

// Calls nameOf with 0 to count - 1, so the name at position i belongs to enum value i.
std::vector<std::string> Names(auto count, auto nameOf) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(nameOf(i));
    return out;
}

// The variable exists so that its initializer runs during static initialization and registers the
// type. The strings name the members for TypeRegistry, and data that uses them depends on their
// spelling. testQz gets QZ_TYPE_CNT + 1 names, because the value QZ_TYPE_CNT itself is to have one
// too.
const bool registered = [] {
    engine::TypeRegistry::Register<Director>("Director")
        .Enum("scrMode", &Director::scrMode,
              Names(static_cast<int>(SCREEN_MODE_NAMES.size()),
                    [](int i) { return SCREEN_MODE_NAMES[static_cast<size_t>(i)]; }))
        .Enum("testQz", &Director::testQz,
              Names(QZ_TYPE_CNT + 1, [](int i) { return QzTypeName(static_cast<QzType>(i)); }))
        .Field("testSlotScore", &Director::testSlotScore)
        .Field("oneQuiz", &Director::oneQuiz)
        .Field("debug", &Director::debug)
        .Field("testReview", &Director::testReview)
        .Field("allGot", &Director::allGot)
        .Field("clearSaveData", &Director::clearSaveData)
        .Field("loop", &Director::loop)
        .Field("dictBgmResName", &Director::dictBgmResName)
        .Operation("OnGotoMenuClicked", &Director::OnGotoMenuClicked);
    return true;
}();

using KeyRes = Director::SoundKey;

// "dict" stands for the dictionary music, whose resource name is a setting.
constexpr std::array<KeyRes, Director::MUSIC_KEY_CNT> MUSIC = {{
    {"menu", "menu"},
    {"main", "main"},
    {"watch", "digitalworld"},
    {"sagashi", "distantfuture"},
    {"thinking", "se/Thinking"},
    {"thinking_long", "se/Thinking_Long"},
    {"comicalpizzicato", "comicalpizzicato"},
    {"comicalpizzicato_fast", "comicalpizzicato_fast"},
    {"new_world", "NewWorld"},
    {"yukiusaginokakekko", "yukiusaginokakekko"},
    {"opening-nichijou", "opening-nichijou"},
    {"result", "result"},
    {"tantei", "koritokanenoodori"},
    {"jyukugo", "fruitsparfait"},
    {"anaume", "brightening"},
    {"dict", ""},
    {"lastquiz", "lastquiz"},
    {"newsagashi", "popscorn"},
    {"two_dimensions", "two_dimensions"},
}};

// The array size comes from the header. A row too many does not compile, while a row too few
// leaves a blank entry that RegisterSounds still walks over, so change EFFECT_KEY_CNT together
// with the rows.
constexpr std::array<KeyRes, Director::EFFECT_KEY_CNT> EFFECTS = {{
    {"title", "se/title"},
    {"pi", "se/pi"},
    {"collect", "se/clear5"},
    {"collect_short", "se/collect_short"},
    {"collect_super", "se/clear7"},
    {"click", "se/click"},
    {"cancel", "se/ss19"},
    {"answer", "se/trig"},
    {"Countdown", "se/Countdown"},
    {"timeup", "se/det1"},
    {"getscore1", "se/getscore1"},
    {"getscore2", "se/getscore2"},
    {"Q", "se/Q"},
    {"qz_title", "se/start9b"},
    {"qz_title_last", "se/start8"},
    {"qz_title_suddendeath", "se/start10"},
    {"finished", "se/finished"},
    {"wrong", "se/wrong"},
    {"PresentColAns", "se/PresentColAns"},
    {"slot_start", "se/slot_start"},
    {"slot_touch", "se/ss21"},
    {"slot_tick", "se/slot_tick"},
    {"prize", "se/chicchiri"},
    {"clapping", "se/clapping-hands1"},
    {"throw", "se/se2"},
    {"win", "se/win"},
    {"lose", "se/gmov1"},
    {"draw", "se/draw"},
    {"tensai", "se/tensai"},
    {"slot200", "se/clear3"},
    {"slot100", "se/start"},
    {"slot1", "se/tin1"},
    {"slot-40", "se/shock"},
    {"slot1000", "se/base-siren1"},
    {"medal", "se/clear1"},
    {"speedup", "se/speedup"},
    {"hint", "se/hint"},
    {"bomb", "se/bomb1"},
    {"sheep", "se/sheep-cry1"},
    {"getchallenge", "se/chance2"},
}};

// Tolerates a null reference, so a scene that lacks one of the roots can still change screens.
void SetActive(const engine::Ref<engine::GameObject>& o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

// A value outside the table gives an empty name. A negative one turns into a huge size_t and fails
// the same test.
std::string_view Director::ScreenModeName(ScreenMode mode) {
    const auto i = static_cast<size_t>(mode);
    return i < SCREEN_MODE_NAMES.size() ? SCREEN_MODE_NAMES[i] : "";
}

// Gives 0 to 999 for times before the epoch as well. C++ remainders keep the sign: -1 ms gives -1,
// then 999 after adding 1000, while 1234 ms gives 234, then 1234, and the last remainder brings it
// back to 234.
int Director::Millisecond(std::chrono::system_clock::time_point t) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    return static_cast<int>(((ms % 1000) + 1000) % 1000);
}

// 0.57735026 is the tangent of 30 degrees and 57.29578 turns radians into degrees. At 1600 x 900
// the ratio terms cancel to 1 and the result is 60 degrees; at 4:3 they give 1.333 and about 75
// degrees. The tangent of the half angle grows with h / w, so as a vertical angle it keeps the
// same width in view on each screen shape.
float Director::BackCameraFieldOfView(float w, float h) {
    return 2.0f * std::atan((h / w) / 9.0f * 16.0f * 0.57735026f) * 57.29578f;
}

void Director::Awake() {
    QzDat& dat = QzDat::instance();
    const AppType appType = Gb::AppType();  // the first request builds the registry
    dat.Create(appType);

    // clearSaveData goes into the settings first, so that it is in place while Init runs.
    gs = Gb::GameStatus();
    gs->settings.clearSaveData = clearSaveData;
    gs->Init();
    Gb::Init();

    KanjiDB& db = KanjiDB::instance();
    db.Clear();  // a second start-up (tests) must not add every kanji again
    // CreateKanjiAllDB follows the last ReadKanji in both branches, since it works on what has
    // been read by then. Kanji2 takes the first edition's list as well as its own. Other editions
    // skip this block and get just the table read below it.
    if (appType == AppType::Kanji) {
        db.ReadKanji("Text/kanji");
        db.CreateKanjiAllDB();
        db.ReadOkuriVariants("Text/okuri");
    } else if (appType == AppType::Kanji2) {
        db.ReadKanji("Text/kanji");
        db.ReadKanji("Text/kanji2");
        db.CreateKanjiAllDB();
        db.ReadRuitai("Text/ruigi", false);
        db.ReadRuitai("Text/taigi", true);
        db.ReadOkuriVariants("Text/okuri");
    }
    db.ReadBusyu("Text/busyu");

    // The seed is the millisecond part of clock(), so a clock that returns a fixed time makes the
    // draws repeat.
    engine::Random::InitState(Millisecond(clock()));
    TextLocalizer::rubySizeCommon = Gb::RubySize();
    TextManager::Init();  // last: nothing above reads the text table
}

// The roots must be found before SetScrMode, which switches them, and the sounds are registered
// before it so that a screen can play one as soon as it is shown. scrMode holds the starting
// screen here.
void Director::Start() {
    if (engine::Camera* cam = Gb::CamBack())
        cam->fieldOfView = BackCameraFieldOfView(static_cast<float>(engine::Platform::screenWidth()),
                                                 static_cast<float>(engine::Platform::screenHeight()));
    engine::GameObject* root = Gb::Root();
    goMain = Gb::MainRoot();
    goTop = SceneExtension::FindChild(root, "TopRoot");
    goMenu = SceneExtension::FindChild(root, "MenuRoot");
    goMainBack = SceneExtension::FindChild(root, "MainBack");
    goQzTitle = SceneExtension::FindChild(root, "QzTitleRoot");
    goResult = SceneExtension::FindChild(root, "ResultRoot");
    goDict = SceneExtension::FindChild(root, "DictRoot");

    RegisterSounds();
    SetScrMode(scrMode);
    if (engine::GameObject* dbg = Gb::DebugRoot()) dbg->SetActive(debug);
}

const std::array<Director::SoundKey, Director::MUSIC_KEY_CNT>& Director::MusicKeys() {
    return MUSIC;
}
const std::array<Director::SoundKey, Director::EFFECT_KEY_CNT>& Director::EffectKeys() {
    return EFFECTS;
}

// The "dict" row has no resource name of its own and takes dictBgmResName, so that setting must
// have its value before Start runs.
void Director::RegisterSounds() const {
    for (const auto& [key, res] : MUSIC)
        SoundMan::LoadBgm(std::string(key), key == "dict" ? dictBgmResName : std::string(res));
    for (const auto& [key, res] : EFFECTS)
        SoundMan::LoadSe(std::string(key), std::string(res));
}

// Hides the seven roots and then shows the one for the new mode, so at most one is on afterwards.
// Asking for the current mode switches its root off and on again. goMainBack is hidden here and no
// mode shows it. The member scrMode is left as it was.
void Director::SetScrMode(ScreenMode newScrMode) {
    engine::Log::Info("SetScrMode : " + std::string(ScreenModeName(newScrMode)));
    for (const auto* o : {&goMain, &goTop, &goMenu, &goMainBack, &goQzTitle, &goResult, &goDict})
        SetActive(*o, false);
    switch (newScrMode) {
        case ScreenMode::TOP:
            SetActive(goTop, true);
            break;
        case ScreenMode::MENU:
            SetActive(goMenu, true);
            break;
        case ScreenMode::MAIN:
            SetActive(goMain, true);
            break;
        case ScreenMode::RESULT:
            SetActive(goResult, true);
            break;
        case ScreenMode::QZ_TITLE:
            SetActive(goQzTitle, true);
            break;
        case ScreenMode::DICT:
            SetActive(goDict, true);
            break;
        // NONE and unknown values leave the whole set hidden.
        default:
            break;
    }
    engine::Log::Info("SetScrMode : End");
}

// The seats and the screen to return to are set before InitPlay, so they are in place when it
// runs. If InitPlay refuses, the screen stays but those two changes remain. Com::list() must have
// at least one entry.
void Director::StartGetChallenge(ScreenMode afterScreenMode, bool /*consumeChance*/) {
    if (!gs) gs = Gb::GameStatus();
    gs->SeatPlayers(nullptr, Com::list()[0], 0, false);
    gs->afterGetChallengeScreen = afterScreenMode;
    if (!gs->InitPlay(QzType::GetChallenge, true)) return;  // no such mode: stay (logged there)
    SetScrMode(ScreenMode::QZ_TITLE);
}

// Saves when the pause begins, not on resuming. gs is null until Awake has run, and then there is
// nothing to save.
void Director::OnApplicationPause(bool paused) {
    if (paused && gs) gs->Save();
}

void Director::OnApplicationQuit() {
    if (gs) gs->Save();
}
