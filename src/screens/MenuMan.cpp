/*
 * Runs the menu from the choice of grade and opponent to the start of a quiz or the dictionary.
 * Awake finds the panels and the shared GameStatus that the handlers work on; OnEnable resets the
 * menu and reloads the saved state each time it shows. The grade, opponent and button handlers
 * first ask Debounced, then change `gs` and the panels, and end with Pressed, which starts the
 * next wait. StartQz and Continue run from delayed calls and switch to the quiz title screen.
 */
#include "screens/MenuMan.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Renderer.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/io/Texture.h"
#include "engine/io/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/Director.h"
#include "frame/Formatter.h"
#include "frame/Gb.h"
#include "frame/Japanese.h"
#include "frame/SceneExtension.h"
#include "frame/SoundMan.h"
#include "frame/TextLocalizer.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "frame/Utf16.h"
#include "kanji/LevelKanji.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/GameStatusBox.h"
#include "play/QzDat.h"
#include "screens/DictMan.h"
#include "screens/MenuManLinks.h"

namespace {
// The lambda is there for its side effect during static initialisation; the bool only gives it a
// variable to initialise.
const bool registered = [] {
    engine::TypeRegistry::Register<MenuMan>("MenuMan")
        .Field("enableSelectLevel", &MenuMan::enableSelectLevel)
        .Operation("OnLevelBtnPressed", &MenuMan::OnLevelBtnPressed)
        .Operation("OnIntlBtn", &MenuMan::OnIntlBtn)
        .Operation("OnBtnPressed", &MenuMan::OnBtnPressed)
        .Operation("OnSoundValueChanged", &MenuMan::OnSoundValueChanged)
        .Operation("OnQuizEnabledValueChanged", &MenuMan::OnQuizEnabledValueChanged)
        .Operation("OnSoundBtn", &MenuMan::OnSoundBtn);
    return true;
}();

// Sugaku and Kanji3 have no entry, so in those editions ShowEditionChild hides all three children
// and returns null.
constexpr const char* EDITION_CHILDREN[] = {"Sansu", "Kanji", "Kanji2"};

// The strings double as names of scene children: Awake searches for them and ShowEditionChild
// compares them, so a changed string must be changed in the scene too.
const char* AppTypeName(AppType t) {
    switch (t) {
        case AppType::Sansu:
            return "Sansu";
        case AppType::Sugaku:
            return "Sugaku";
        case AppType::Kanji:
            return "Kanji";
        case AppType::Kanji2:
            return "Kanji2";
        case AppType::Kanji3:
            return "Kanji3";
    }
    return "";
}

// Shows the edition's child of a panel and hides the others; the edition's child, or none.
engine::GameObject* ShowEditionChild(engine::GameObject* panel) {
    if (!panel) return nullptr;
    const std::string mine = AppTypeName(Gb::AppType());
    engine::GameObject* shown = nullptr;
    for (const char* name : EDITION_CHILDREN) {
        engine::GameObject* c = SceneExtension::FindChild(panel, name);
        if (!c) continue;
        c->SetActive(mine == name);
        if (mine == name) shown = c;
    }
    return shown;
}

void Se(const char* key) {
    SoundMan::PlaySe(key, -1, 1);
}
}  // namespace

// --- Creation and showing ---

void MenuMan::Awake() {
    gs = Gb::GameStatus();
    goSelLevel = SceneExtension::FindChild(this, "SelLevel");
    goSelIntl = SceneExtension::FindChild(this, "SelIntl");
    goConfirm = SceneExtension::FindChild(this, "Confirm");
    goContinue = SceneExtension::FindChild(this, "Continue");
    goGetTitle = SceneExtension::FindChild(this, "GetTitle");
    goSelectTitle = SceneExtension::FindChild(this, "SelectTitle");
    goViewTitle = SceneExtension::FindChild(this, "ViewTitle");
    goSwitch = SceneExtension::FindChild(this, "btnSwitch");
    goBtnSettings = SceneExtension::FindChild(this, "btnSettings");
    goSettings = SceneExtension::FindChild(this, "Settings");
    goImgTitle = SceneExtension::FindChild(this, "imgTitle");
    const std::string edition = AppTypeName(Gb::AppType());
    goSelLevelApp = goSelLevel ? SceneExtension::FindChild(goSelLevel, edition) : nullptr;
    // OnEnable sets this again, but the search for the quiz toggles below already needs it.
    goSettingsApp = goSettings ? SceneExtension::FindChild(goSettings, edition) : nullptr;
    tglSound = SceneExtension::FindAndGetComponent<engine::Toggle>(this, "tglSound");

    tglQuiz.clear();
    if (const std::vector<QzType>* types = QzDat::GetQzTypeListFromAppType(Gb::AppType()))
        for (size_t k = 1; k <= types->size(); ++k)
            tglQuiz.push_back(goSettingsApp ? SceneExtension::FindAndGetComponent<engine::Toggle>(
                                                  goSettingsApp, Formatter::Format("tglQuiz{0:00}", int(k)))
                                            : nullptr);
    tglPrize.clear();
    for (int k = 1; k <= 2; ++k)
        tglPrize.push_back(
            SceneExtension::FindAndGetComponent<engine::Toggle>(this, Formatter::Format("tglPrize{0:00}", k)));

    txtSelLevel = SceneExtension::FindAndGetComponent<engine::Label>(goConfirm, "txtLevel");
    txtSelIntl = SceneExtension::FindAndGetComponent<engine::Label>(goConfirm, "txtIntl");
    txtSelQuizTitle = SceneExtension::FindAndGetComponent<engine::Label>(goSettings, "txtSelQuizTitle");
    txtCntInfo = SceneExtension::FindAndGetComponent<engine::Label>(goContinue, "txtCntInfo");
    txtReason = SceneExtension::FindAndGetComponent<engine::Label>(goGetTitle, "txtReason");
    txtTitle = SceneExtension::FindAndGetComponent<engine::Label>(goGetTitle, "txtTitle");
    infSecret = SceneExtension::FindAndGetComponent<engine::InputField>(goConfirm, "infSecret");

    txtDebug = Gb::FindAndGetComponent<engine::Text>("txtDebug");
    const Director* director = Gb::Director();
    if (txtDebug) txtDebug->gameObject()->SetActive(director && director->debug);

    for (engine::GameObject* o : {goSelLevel, goSelIntl, goConfirm, goContinue, goGetTitle, goSelectTitle,
                                  goViewTitle, goSettings, goImgTitle})
        if (o) TransformMemory::Set(o, true, false);
}

void MenuMan::OnEnable() {
    engine::Log::Info("MenuMan.OnEnable");
    goSelLevelApp = ShowEditionChild(goSelLevel);
    goSettingsApp = ShowEditionChild(goSettings);
    // gs->lv can still hold a grade from an earlier play, so this flag records whether one was
    // pressed since the menu opened. The "Dict" button depends on it.
    levelChosen = false;
    if (engine::GameObject* dict = SceneExtension::FindChild(goSelIntl, "btnDict")) dict->SetActive(false);

    engine::Platform::SetKeepAwake(false);
    if (GameStatusBox* header = Gb::GameStatusBox()) header->Hide();
    MenuManLinks::StartMenuBackground();

    // On means muted. Setting it without notification keeps OnSoundValueChanged from saving the
    // value again and starting a debounce wait.
    if (tglSound) tglSound->SetIsOnWithoutNotify(SoundMan::GetMute());
    if (gs) gs->LoadGameStatus();
    if (infSecret) infSecret->gameObject()->SetActive(false);
    ShowFirstScreen();

    if (auto* intl2 = SceneExtension::FindChild(goSelIntl, "btnIntl3"))
        if (auto* text = SceneExtension::FindAndGetComponent<TextLocalizer>(intl2, "Text"))
            text->SetKey(Gb::AppType() == AppType::Kanji2 ? TextKey::intl2w : TextKey::intl2);
    SoundMan::PlayBgm("menu", true);
    // The opponents' faces show once a grade is pressed: decoded on the menu's quiet frames,
    // not all in that press's frame.
    if (engine::Renderer* renderer = engine::Renderer::Current())
        for (int c = 1; c <= 5 && c < static_cast<int>(Com::list().size()); ++c) {
            // A face may come with a texture whose pixels are still empty; then the texture's own
            // path is what has to be fetched. In the other cases, no texture or one with pixels,
            // the sprite's path is used.
            const engine::Sprite face = MenuManLinks::FaceSprite(c);
            renderer->Prefetch(face.texture && face.texture->pixels().empty() ? face.texture->path()
                                                                              : face.path);
        }
}

void MenuMan::Update() {
    if (engine::BackKey::WentDown()) OnBackKey();
    UpdateKeys();
}

// --- Presses ---

bool MenuMan::Debounced() const {
    // After a press at 10 s, presses are refused while the time is below 10 + BTN_INTERVAL; one at
    // exactly that time is accepted.
    return engine::Time::time() < lastBtnPressed + BTN_INTERVAL;
}

void MenuMan::Pressed() {
    lastBtnPressed = engine::Time::time();
}

void MenuMan::OnLevelBtnPressed(int level) {
    if (Debounced() || !gs) return;
    const std::vector<const Level*>& levels = QzDat::instance().lvList;
    // A number outside the list leaves gs->lv and the panels as they were, and returns before
    // Pressed, so the next press is not held back.
    if (level < 0 || level >= static_cast<int>(levels.size())) {
        engine::Log::Warning(Formatter::Format("MenuMan.OnLevelBtnPressed : no level {0}", level));
        return;
    }
    gs->lv = levels[static_cast<size_t>(level)];
    levelChosen = true;
    Se("click");
    AnimChildren(goSelLevel, false, false);
    AnimChildren(goSelLevelApp, false, false);
    ShowSelIntl(false);
    Pressed();
}

void MenuMan::OnIntlBtn(int intl) {
    if (Debounced() || !gs) return;
    const auto& list = Com::list();
    if (intl < 0) {
        gs->SeatPlayers(list[3], list[2], 0, true);
    } else {
        // The value packs two numbers: the last digit picks the entry in the opponent list, the
        // rest is the handicap. 23 seats entry 3 with handicap 2 and leaves gs->you alone; 4 seats
        // entry 4 with handicap 0 and sets gs->you to 0.
        if (intl % 10 >= static_cast<int>(list.size())) {
            engine::Log::Warning(Formatter::Format("MenuMan.OnIntlBtn : no opponent {0}", intl));
            return;
        }
        if (intl <= 9) gs->you = 0;  // with a handicap value the sides stay as they were
        gs->SeatPlayers(nullptr, list[static_cast<size_t>(intl % 10)], intl / 10, false);
    }
    Se("click");
    AnimChildren(goSelIntl, false, false);
    ShowConfirm();
    Pressed();
}

void MenuMan::OnBtnPressed(const std::string& btnName) {
    if (Debounced() || !gs) return;
    if (btnName == "ConfirmYes") {
        Se("click");
        const std::string code = DebugAccessCode();
        // An empty code means debug access is off. It has to be ruled out first, since an input
        // field left blank would equal it.
        if (!code.empty() && infSecret && infSecret->text() == code) {
            if (engine::GameObject* parent = gameObject()->parent())
                if (engine::GameObject* debugRoot = SceneExtension::FindChild(parent, "DebugRoot"))
                    debugRoot->SetActive(true);
            if (Director* d = Gb::Director()) d->debug = true;
            if (txtDebug) txtDebug->gameObject()->SetActive(true);
            engine::Log::Info("MenuMan : debug mode on");
        }
        // By the time StartQz runs, the debug flag set above is already in place.
        engine::Tweens::DelayedCall(START_DELAY, [this] { StartQz(); }).SetTarget(this);
    } else if (btnName == "ConfirmNo") {
        Se("cancel");
        ShowSelIntl(true);
    } else if (btnName == "ContinueYes") {
        Se("click");
        gs->LoadGameStatus();
        engine::Tweens::DelayedCall(START_DELAY, [this] { Continue(); }).SetTarget(this);
    } else if (btnName == "ContinueNo") {
        Se("cancel");
        ShowSelLevel(false);
    } else if (btnName == "BackToLevel") {
        Se("cancel");
        ShowSelLevel(true);
    } else if (btnName == "Settings") {
        Se("click");
        ShowSettings();
        gs->ClearGameStatus();
    } else if (btnName == "SelQuizOk") {
        if (!OnSelQuizOk()) return;  // a refused press starts no new wait
    } else if (btnName == "SelQuizCancel") {
        Se("cancel");
        ShowSelLevel(false);
    } else if (btnName == "Dict") {
        // The cast gives null for a level of another kind as well as for a null gs->lv, so the one
        // test of `level` below also covers a missing choice.
        const auto* level = levelChosen ? dynamic_cast<const LevelKanji*>(gs->lv) : nullptr;
        DictMan* dict = Gb::DictMan();
        if (!level || !dict) {
            engine::Log::Warning("MenuMan : the dictionary needs a grade");
        } else {
            Se("click");
            // Has to be set before the screen changes: Nen starts at -1, which stands for no
            // grade.
            dict->Nen = level->nen;
            if (Director* d = Gb::Director()) d->SetScrMode(ScreenMode::DICT);
            gs->ClearGameStatus();
        }
    } else if (btnName == "Switch") {
        Se("click");
        gs->Switch();
        Refresh();
    } else if (btnName == "Lang") {
        OnLang();
        Se("slot_touch");
    } else if (btnName == "GetTitleYes") {
        ShowFirstScreen();
    } else if (btnName == "Secret") {
        OnSecret();
    }
    // Also reached by a name that matches no branch and by a "Dict" press that was turned down, so
    // those start a wait too.
    Pressed();
}

bool MenuMan::OnSelQuizOk() {
    bool any = false;
    // Null places count as off. If no toggle was found at all, the press is refused as well.
    for (const engine::Toggle* t : tglQuiz)
        any = any || (t && t->isOn());
    if (!any) {
        ShowQuizTitleText(true);
        Se("wrong");
        return false;
    }
    // Here a toggle's position is itself the index into quizEnabled. A null toggle leaves its flag
    // at the value it had.
    if (Gb::IsSansu()) {
        for (size_t k = 0; k < tglQuiz.size() && k < gs->quizEnabled.size(); ++k)
            if (tglQuiz[k]) gs->quizEnabled[k] = tglQuiz[k]->isOn();
    } else {
        // Here the position must first be translated through qzListKanji: the second toggle, k =
        // 1, writes quizEnabled at the index given by qzListKanji[1], not at 1.
        for (size_t k = 0; k < tglQuiz.size() && k < QzDat::qzListKanji.size(); ++k)
            if (tglQuiz[k]) gs->quizEnabled[static_cast<size_t>(QzDat::qzListKanji[k])] = tglQuiz[k]->isOn();
    }
    for (size_t i = 0; i < tglPrize.size() && i < gs->prizeEnabled.size(); ++i)
        if (tglPrize[i]) gs->prizeEnabled[i] = tglPrize[i]->isOn();
    gs->Save();  // the choice must survive a crash before the next save
    Se("click");
    ShowSelLevel(false);
    return true;
}

void MenuMan::OnLang() {
    TextManager::Toggle();
    // Passing true takes in inactive children, so panels that are hidden now show the new language
    // when they open.
    for (TextLocalizer* l : gameObject()->GetComponentsInChildren<TextLocalizer>(true))
        l->InitText();
    if (goSettings && goSettings->activeSelf() && !showSettingsProcessing) ShowQuizTitleText(false);
    Refresh();
}

void MenuMan::OnSecret() {
    // Without a valid code the presses are not even counted.
    if (DebugAccessCode().empty()) return;
    // The window runs from the first press of a series, not from one press to the next.
    // OnBtnPressed has already dropped presses that came within the debounce wait, so those do not
    // count.
    if (secretCnt == 0) secretPressed = engine::Time::time();
    ++secretCnt;
    engine::Log::Info(Formatter::Format("secretCnt = {0}", secretCnt));
    if (secretCnt < SECRET_PRESSES) return;
    if (engine::Time::time() - secretPressed < SECRET_WINDOW && infSecret)
        infSecret->gameObject()->SetActive(true);
    // Cleared whether or not the series was fast enough: a slow one is dropped as a whole, and the
    // next press counts as the first of a new series.
    secretCnt = 0;
}

std::string MenuMan::DebugAccessCode() {
    const std::string code = engine::Prefs::GetString(DEBUG_CODE_KEY, "");
    if (code.empty()) return "";
    const std::u16string u = Utf16::FromUtf8(code);
    // Counted in UTF-16 units, not bytes: a common kanji and a hiragana take three bytes each in
    // UTF-8 but one unit each here, so six bytes give size 2. A kanji that needs a surrogate pair
    // makes the size 3 and is refused.
    if (u.size() == 2 && Japanese::IsKanji(u.substr(0, 1)) && Japanese::IsHiragana(u[1])) return code;
    // Kept between calls so that a bad value is logged once and not at each "Secret" or
    // "ConfirmYes" press; a different bad value is logged again.
    static std::string reported;
    if (reported != code) engine::Log::Warning(std::string("MenuMan : the setting ") + DEBUG_CODE_KEY +
                                               " is not one kanji followed by one hiragana; ignored");
    reported = code;
    return "";
}

void MenuMan::OnSoundValueChanged() {
    // There is no Debounced test here: the toggle has already changed, and ignoring that would
    // leave it out of step with the sound. A missing toggle counts as not muted.
    const bool muted = tglSound && tglSound->isOn();
    SoundMan::SetMute(muted);
    if (gs) gs->SaveSound(muted);
    Pressed();
}

void MenuMan::OnSoundBtn(int on) {
    if (DialogUp()) return;
    // The argument says whether sound is wanted, the reverse of the toggle: 0 mutes, any other
    // value turns the sound on.
    const bool muted = on == 0;
    SoundMan::SetMute(muted);
    if (gs) gs->SaveSound(muted);  // stored like the toggle's change
    if (tglSound) tglSound->SetIsOnWithoutNotify(muted);
    Pressed();
}

void MenuMan::OnQuizEnabledValueChanged() {
    // Changes that arrive while showSettingsProcessing is set stay silent.
    if (!showSettingsProcessing) Se("pi");
}

void MenuMan::OnDiagBtnPressed(const std::string& /*diagId*/, int /*btnId*/) {}

void MenuMan::OnBackKey() {
    if (txtSelLevel) {
        engine::Transform* t = txtSelLevel->transform();
        // A tween from an earlier back press may still be running, and its scale must not be taken
        // for the resting one. With a resting scale of 1, a second press at 1.2 would shrink from
        // 1.8 to 1.2 and leave the label too large; completing first brings it back to 1, so it
        // again goes from 1.5 to 1.
        engine::Tweens::Complete(t);
        const engine::Vector3 s = t->localScale();
        engine::Tweens::Scale(t, s, 0.3f).From(s * 1.5f);
        SceneExtension::Aura(txtSelLevel, 1, 0.3f, 4, 0.1f, 0.5f, true);
    }
    // The label's effect plays in either case; an open dialog only keeps the application from
    // quitting.
    if (!DialogUp()) engine::Platform::Quit();
}

bool MenuMan::DialogUp() const {
    return MenuManLinks::DialogUp();
}

// --- Starting a play ---

void MenuMan::StartQz() {
    Director* d = Gb::Director();
    if (!gs || !d) return;
    // Comes before the screen change and the save, so a play that could not be set up is neither
    // shown nor stored from here.
    if (!gs->InitPlay(d->testQz, d->oneQuiz)) return;  // stays on the menu (logged there)
    d->SetScrMode(ScreenMode::QZ_TITLE);
    gs->SaveGameStatus();
}

void MenuMan::Continue() {
    Director* d = Gb::Director();
    if (!gs || !d) return;
    // Loaded again after the delay, so the test below judges the state as it is stored now. A play
    // flag alone is not enough: without a level or a current quiz the player goes back to the
    // first screen, not on to the title screen.
    gs->LoadGameStatus();
    if (!gs->IsPlay() || !gs->lv || !gs->CurQz()) {
        engine::Log::Warning("MenuMan.Continue : the saved play is gone");
        ShowFirstScreen();
        return;
    }
    d->SetScrMode(ScreenMode::QZ_TITLE);
}
