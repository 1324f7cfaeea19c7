#include "UiFixture.h"
#include "engine/core/ScriptHooks.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

// A button that also reports the press itself, as the game's press-down button does.
class DownButton : public Button {
  public:
    int downs = 0;
    void OnPointerDown(PointerEventData& data) override {
        Button::OnPointerDown(data);
        if (data.IsPrimary()) ++downs;
    }
};

class ControlsTest : public UiTest {
  protected:
    DownButton* MakeButton(const char* name, float x) {
        GameObject* o = Box(name, x, 0, 200, 100);
        o->AddComponent<Image>();
        auto* b = o->AddComponent<DownButton>();
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
};

TEST_F(ControlsTest, ButtonClicksWhenReleasedOverItself) {
    DownButton* ok = MakeButton("ok", 0);
    Image* look = ok->GetComponent<Image>();
    Down(Screen(0, 0));
    EXPECT_EQ(ok->downs, 1);
    EXPECT_TRUE(ok->IsPressed());
    EXPECT_EQ(look->tint(), ok->colors.pressedColor);
    EXPECT_TRUE(clicks.empty());  // the click comes with the release
    Up(Screen(10, 10));
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
    EXPECT_EQ(look->tint(), ok->colors.normalColor);

    Down(Screen(0, 0));
    Up(Screen(500, 0));  // released elsewhere
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(ok->IsPressed());

    Tap(Screen(0, 0), -1);  // the right mouse button
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(ok->downs, 2);
}

TEST_F(ControlsTest, NotInteractableAndDisabledButtons) {
    DownButton* ok = MakeButton("ok", 0);
    ok->SetInteractable(false);
    EXPECT_EQ(ok->GetComponent<Image>()->tint(), ok->colors.disabledColor);
    Tap(Screen(0, 0));
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(ok->downs, 1);  // the press still reaches it

    ok->SetInteractable(true);
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(Screen(0, 0));
    EXPECT_TRUE(clicks.empty());
    canvasObject->GetComponent<CanvasGroup>()->interactable = true;

    ok->SetEnabled(false);  // a disabled button raises nothing at all
    Tap(Screen(0, 0));
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(ok->downs, 2);
}

TEST_F(ControlsTest, ATouchAndTheMouseItEmulatesActOnce) {
    DownButton* ok = MakeButton("ok", 0);
    Down(Screen(0, 0));
    Down(Screen(0, 0));  // the emulated mouse, same contact
    Up(Screen(0, 0));
    Up(Screen(0, 0));
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(ok->downs, 1);
}

TEST_F(ControlsTest, EachFingerIsItsOwnPointer) {
    MakeButton("left", -300);
    MakeButton("right", 300);
    Down(Screen(-300, 0), 0);
    Down(Screen(300, 0), 1);
    Up(Screen(300, 0), 1);
    Up(Screen(-300, 0), 0);
    EXPECT_EQ(clicks, (std::vector<std::string>{"right", "left"}));
}

TEST_F(ControlsTest, ButtonBelowAnImageGetsNothingButOneInsideAChildDoes) {
    MakeButton("hidden", 0);
    Box("cover", 0, 0, 400, 400)->AddComponent<Image>();
    Tap(Screen(0, 0));
    EXPECT_TRUE(clicks.empty());

    // A press on a child graphic goes to the button on its parent.
    DownButton* parent = MakeButton("parent", 600);
    Box("icon", 0, 0, 50, 50, parent->gameObject())->AddComponent<Image>();
    Tap(Screen(600, 0));
    EXPECT_EQ(clicks, std::vector<std::string>{"parent"});
}

TEST_F(ControlsTest, PressByNameGoesThroughThePointerPath) {
    MakeButton("ok", 200);
    ASSERT_TRUE(PointerInput::Press("ok"));
    EXPECT_TRUE(clicks.empty());  // queued for the next input step
    Input::Dispatch();
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
    std::string error;
    EXPECT_FALSE(PointerInput::Press("nothing", &error));
    EXPECT_NE(error.find("nothing"), std::string::npos);

    // The runner's hook says why a press cannot happen, and queues nothing then.
    ASSERT_TRUE(ScriptHooks::press);
    GameObject* ok = scene.Find("ok");
    Box("DiagBox", 200, 0, 300, 300)->AddComponent<Image>();
    EXPECT_EQ(ScriptHooks::press(*ok), "covered by \"DiagBox\"");
    EXPECT_EQ(ScriptHooks::press(*Box("plain", -500, 0, 50, 50)), "no button");
    ok->SetActive(false);
    EXPECT_EQ(ScriptHooks::press(*ok), "hidden");
    Input::Dispatch();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ControlsTest, ToggleThroughPointerAndFromCode) {
    GameObject* o = Box("tglSound", 0, 0, 100, 100);
    o->AddComponent<Image>();
    GameObject* mark = Box("Checkmark", 0, 0, 50, 50, o);
    auto* check = mark->AddComponent<Image>();
    check->SetRaycastTarget(false);
    auto* toggle = o->AddComponent<Toggle>();
    toggle->SetGraphic(check);
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    ASSERT_TRUE(PointerInput::Press("tglSound"));
    Input::Dispatch();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    toggle->SetIsOn(true);  // from code: raises the event too
    toggle->SetIsOn(true);  // no change, no event
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    toggle->SetInteractable(false);
    Tap(Screen(0, 0));
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(ControlsTest, SceneBoundListenersCanBeSwitchedOffOneByOne) {
    DownButton* ok = MakeButton("ok", 0);
    int first = 0, second = 0;
    ok->onClick.AddPersistentListener([&] { ++first; });
    ok->onClick.AddPersistentListener([&] { ++second; });
    ok->onClick.SetPersistentListenerState(0, false);
    Tap(Screen(0, 0));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(clicks.size(), 1u);
    ok->onClick.RemoveAllListeners();  // the scene's bindings stay
    Tap(Screen(0, 0));
    EXPECT_EQ(second, 2);
    EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
