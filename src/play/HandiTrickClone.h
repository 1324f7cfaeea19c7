#pragma once

namespace engine {
class GameObject;
}

// Copies of answer buttons for the handicap tricks, made by engine::Instantiate: the object with
// its descendants and their components (layout rectangle, images, labels, buttons and press-down
// buttons with their listeners).
class HandiTrickClone {
  public:
    HandiTrickClone() = delete;

    // A copy of `source` as the last child of `parent`, with the source's local values; every
    // component wakes with its copied settings once the whole copy is made. None for a missing
    // source or parent.
    static engine::GameObject* Clone(engine::GameObject* source, engine::GameObject* parent);
};
