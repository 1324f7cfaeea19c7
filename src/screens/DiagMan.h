#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "frame/SingletonComponent.h"

namespace engine {
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine
class IDiagBtnPressedEventHandler;

// The one modal dialog box, on "DiagBox": a message, 0 to 3 buttons, a height chosen by the
// caller and an optional pop-in. The answer (the pressed button's id: 0, 1, 2; the back key
// gives 1) goes to a listener with the dialog's id, or to a callback. Callers put "yes" on
// the first button and "no" on the second.
//
// Objects under DiagBox: "imgBack" (the backdrop image; its active flag is the shown state),
// "imgDiagBox" under it (the box; its vertical anchors set the height), "txtMes" (the message
// label), and under the box the rows "1btnRoot", "2btnRoot", "3btnRoot" with their buttons
// "btn1".."btn3", each labelled by a label on its first child. A missing one is logged once
// when the dialog is set up and passed over afterwards.
class DiagMan : public SingletonComponent<DiagMan> {
  public:
    using Callback = std::function<void(int btnId)>;
    using BtnText = std::optional<std::string>;  // a button's label; none: no such button

    static constexpr float POP_SCALE = 8;      // the pop-in starts this many times the size
    static constexpr float POP_DURATION = 0.5f;

    // heightRatio: the share of the parent's height the box covers, centred. The button row
    // has as many buttons as labels from btn1 on are given (btn1 none: no buttons; a btn3
    // without a btn2 is ignored). A Show while shown replaces everything and restarts the
    // pop-in when anim is set.
    void Show(Callback callback, const std::string& message, float heightRatio, BtnText btn1 = std::nullopt,
              BtnText btn2 = std::nullopt, BtnText btn3 = std::nullopt, bool anim = false);
    void Show(IDiagBtnPressedEventHandler* listener, const std::string& diagId, const std::string& message,
              float heightRatio, BtnText btn1 = std::nullopt, BtnText btn2 = std::nullopt, BtnText btn3 = std::nullopt,
              bool anim = false);

    // Hides the dialog and forgets its listener and callback, then tells them the answer (so
    // that the answer may show another dialog). The scene's buttons call it with their ids.
    void OnBtnPressed(int btnId);

    // While the dialog is shown; also for the rest of the frame in which the back key
    // answered it, so that the screen below does not take that press too.
    bool IsActive() const;
    // The id of the last dialog shown with a listener; none after a callback dialog. An
    // answer keeps it.
    const std::optional<std::string>& DiagId() const { return diagId; }
    void SetDiagId(std::optional<std::string> id) { diagId = std::move(id); }

    void Set0Btn();
    void Set1Btn(const std::string& btn1);
    void Set2Btn(const std::string& btn1, const std::string& btn2);
    void Set3Btn(const std::string& btn1, const std::string& btn2, const std::string& btn3);
    engine::Vector2 GetRectSize() const;

    // A tap on the backdrop of a dialog without buttons answers 1 too, so that one can be
    // closed where no back key is (the scene binds the backdrop's click to this).
    void OnBackTapped();

  protected:
    void Awake() override;
    void Init() override;
    void Update() override;
    virtual void SetMes(const std::string& message);
    // Writes the message into the label so that it fits the label's width: each of its lines
    // that is too wide is broken at spaces (between phrases) into as few lines of as even a
    // width as fit, never inside a word; what still does not fit is squeezed. `set` writes a
    // text into the label (with ruby for the ruby variant).
    static void FitMes(engine::Label* label, const std::string& message,
                       const std::function<void(engine::Label*, const std::string&)>& set);

    engine::Label* txtMes = nullptr;

  private:
    void ShowDialog(const std::string& message, float heightRatio, const BtnText& btn1, const BtnText& btn2,
                    const BtnText& btn3, bool anim);
    void SetBtns(int count, const std::array<const std::string*, 3>& labels);

    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::GameObject> goImgDiagBox;
    engine::Ref<engine::Image> imgRoot;
    engine::Ref<engine::GameObject> rows[3];
    engine::Ref<engine::Label> btnLabels[3][3];  // [row][button]
    IDiagBtnPressedEventHandler* listener = nullptr;
    engine::Ref<engine::Component> listenerRef;  // tells when a listener component is gone
    Callback callbackOnBtnPressed;
    std::optional<std::string> diagId;
    int backKeyFrame = -1;
};
