/*
 * Records the given pointer and, for a component, its game object too, so that matching can use
 * either.
 */
#include "engine/tween/TweenTarget.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

TweenTarget::TweenTarget(const Object* object) : pointer_(object) {
    if (const auto* component = dynamic_cast<const Component*>(object))
        sceneObject_ = component->gameObject();
    else if (dynamic_cast<const GameObject*>(object))
        sceneObject_ = object;
}

}  // namespace engine
