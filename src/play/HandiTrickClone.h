#pragma once

namespace engine {
class GameObject;
}

// Copies of answer buttons for the handicap tricks: a scene object with its descendants and
// the components a button is made of (layout rectangle, image, labels, plain texts, canvas
// groups, buttons and press-down buttons with their bound listeners). Other component kinds
// are left out of the copy.
class HandiTrickClone {
  public:
    HandiTrickClone() = delete;

    // A copy of `source` as the last child of `parent`, with the source's local values; it is
    // made hidden and shown once complete (when the source is shown), so that every component
    // starts with its copied settings. None for a missing source or parent.
    static engine::GameObject* Clone(engine::GameObject* source, engine::GameObject* parent);
};
