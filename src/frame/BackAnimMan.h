#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The backgrounds behind the screens; a value's name is the name of its child object.
enum class BackAnim { None, Menu, QzTitle, Main, Result };

// The animated background, the only one in the scene: its children, each named after a
// BackAnim value, of which StartAnim shows one at a time.
class BackAnimMan : public engine::Component {
  public:
    static std::string_view Name(BackAnim backAnim);

    // Shows the child named after backAnim and hides the others. With the edition's hue
    // (Gb::BackQuestionMarkH 0 or more) the particle systems of the shown child and its active
    // descendants take that hue (and Gb::BackQuestionMarkS, when 0 or more, as saturation;
    // value and alpha kept) and restart 15 s ahead, so the background is full at once.
    void StartAnim(BackAnim backAnim);

    static constexpr float PRE_SIMULATE = 15;  // seconds

  protected:
    void Awake() override;

  private:
    std::vector<engine::Ref<engine::GameObject>> goBackAnim;  // the children, in order
};
