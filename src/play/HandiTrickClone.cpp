/*
 * Copies an object under a parent of the same scene, and returns null when the scenes differ.
 */
#include "play/HandiTrickClone.h"

#include "engine/core/GameObject.h"
#include "engine/io/Instantiate.h"

engine::GameObject* HandiTrickClone::Clone(engine::GameObject* source, engine::GameObject* parent) {
    if (!source || !parent || !parent->scene() || source->scene() != parent->scene()) return nullptr;
    return engine::Instantiate(*source, parent);
}
