#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "frame/IDiagBtnPressedEventHandler.h"

namespace engine {
class GameObject;
class InputField;
class Label;
class Text;
class Toggle;
}  // namespace engine
class GameStatus;

// The menu screen on "MenuRoot" (screen MENU): grade panel -> opponent panel -> confirm panel ->
// the first quiz's title card. A saved unfinished play is offered first on the continue panel.
// From the menu the player also changes the settings (quizzes and prizes of a play, sound),
// switches the language, swaps the sides of two human players and opens the dictionary of the
// chosen grade; five quick presses of "Secret" open the field for the debug access code.
//
// Presses of the grade, opponent and named buttons closer than BTN_INTERVAL seconds (game time)
// to the last accepted one are ignored. Panels slide: their children enter from the right and
// leave to the left (reverse: the other way); a panel that slid out stays active with its
// children off screen.
class MenuMan : public engine::Component, public IDiagBtnPressedEventHandler {
  public:
    static constexpr float BTN_INTERVAL = 0.5f;
    // Seconds between "ConfirmYes" / "ContinueYes" and the play (game time).
    static constexpr float START_DELAY = 0.2f;
    static constexpr int SECRET_PRESSES = 5;
    static constexpr float SECRET_WINDOW = 4;  // seconds from the first of the presses
    static constexpr float SLIDE_X = 1500;     // how far off its place a sliding child starts or ends
    static constexpr float SLIDE_TIME = 0.3f;
    // The setting that holds the debug access code: one kanji followed by one hiragana. Unset
    // (or of another form): "Secret" and the code field do nothing.
    static constexpr const char* DEBUG_CODE_KEY = "debugAccessCode";

    GameStatus* gs = nullptr;
    engine::GameObject* goSelLevel = nullptr;
    engine::GameObject* goSelLevelApp = nullptr;  // the edition's child of "SelLevel"
    engine::GameObject* goSelIntl = nullptr;
    engine::GameObject* goConfirm = nullptr;
    engine::GameObject* goContinue = nullptr;
    engine::GameObject* goGetTitle = nullptr;
    engine::GameObject* goSelectTitle = nullptr;
    engine::GameObject* goViewTitle = nullptr;
    engine::GameObject* goSwitch = nullptr;
    engine::GameObject* goBtnSettings = nullptr;
    engine::GameObject* goSettings = nullptr;
    engine::GameObject* goSettingsApp = nullptr;  // the edition's child of "Settings"
    engine::GameObject* goImgTitle = nullptr;
    engine::Toggle* tglSound = nullptr;     // on: muted
    std::vector<engine::Toggle*> tglQuiz;   // "tglQuiz01".. of the edition; none where missing
    std::vector<engine::Toggle*> tglPrize;  // "tglPrize01", "tglPrize02"
    engine::Label* txtSelLevel = nullptr;   // "txtLevel" of the confirm panel
    engine::Label* txtSelIntl = nullptr;    // "txtIntl" of the confirm panel
    engine::Label* txtSelQuizTitle = nullptr;
    engine::Label* txtCntInfo = nullptr;
    engine::Label* txtReason = nullptr;
    engine::Label* txtTitle = nullptr;
    float lastBtnPressed = -1000;   // game time of the last accepted press
    bool enableSelectLevel = true;  // false: the menu opens on the opponent panel (scene)
    engine::Text* txtDebug = nullptr;
    engine::InputField* infSecret = nullptr;
    bool showSettingsProcessing = false;  // the settings panel is filling its toggles
    float secretPressed = 0;              // game time of the first press of the series
    int secretCnt = 0;

    // --- Bound to the scene's controls ---
    void OnLevelBtnPressed(int level);  // 0-based index into the level list
    // Ones digit: the opponent's place in Com::list (0 the second human); tens digit: the
    // opponent side's handicap; below 0: a demonstration between two computer opponents.
    void OnIntlBtn(int intl);
    void OnBtnPressed(const std::string& btnName);
    void OnSoundValueChanged();
    void OnQuizEnabledValueChanged();
    void OnSoundBtn(int on);
    // The dialog listener: the menu shows no dialog of its own, so it does nothing.
    void OnDiagBtnPressed(const std::string& diagId, int btnId) override;

    // --- Panels ---
    void ShowFirstScreen();
    void ShowSelLevel(bool rev);
    void ShowSelIntl(bool rev);
    void ShowConfirm();
    void ShowContinue();
    void ShowSettings();
    void ShowGetTitle(int titleId);
    void UpdateLevelBtns();
    void Refresh();
    // Slides every child of go in (to its remembered place) or out, one after another.
    void AnimChildren(engine::GameObject* go, bool incoming, bool reverse);
    void StartQz();
    void Continue();

    // The debug access code of the settings store; "" when unset or not one kanji followed by
    // one hiragana.
    static std::string DebugAccessCode();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    bool Debounced() const;
    void Pressed();
    void SetPanels(int selLevel, int selIntl, int confirm, int cont, int getTitle, int settings,
                   int btnSettings);
    void OnSecret();
    bool OnSelQuizOk();  // false: refused
    void OnLang();
    void OnBackKey();
    bool DialogUp() const;
    void FillSettingsToggles();
    void ShowQuizTitleText(bool warning);
    std::string DebugLine() const;

    // Keyboard play: arrows and Tab move a highlight over the buttons on screen, Return or
    // Space presses the highlighted one (MenuManKeys.cpp).
    void UpdateKeys();
    // A grade was picked since the menu was shown: the saved record always names some grade,
    // but the dictionary shows the one the player picked.
    bool levelChosen = false;
    engine::GameObject* keyFocus = nullptr;
    engine::GameObject* keyMark = nullptr;
    bool keyboardMode = false;  // the last control was chosen with the keys
};
