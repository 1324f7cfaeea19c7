#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Alpha and touch settings for a whole subtree. Groups multiply down the tree until one with
// ignoreParentGroups; a disabled group counts for nothing.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;    // false: controls below take no input and look disabled
    bool blocksRaycasts = true;  // false: graphics below are not hit (touches pass through)
    bool ignoreParentGroups = false;

    // For an object: the product of the alphas of the groups at and above it.
    static float GroupAlpha(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool BlocksRaycasts(const GameObject* object);
};

}  // namespace engine
