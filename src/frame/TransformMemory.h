#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "frame/TransformValue.h"

// Remembers the start pose (local position, rotation, scale) of scene objects and restores it.
// Entries are keyed by the object's identity: an object made later at the address of a
// destroyed one is a new object with no memory. Each operation takes a transform, an object or
// a component (the last two use the object's transform). Asking for an object that was never
// remembered logs a warning; Get then gives its current pose without `init`, and the restores
// change nothing.
class TransformMemory {
  public:
    // Adds the object's current pose when it is not yet remembered; overwrites it only with
    // `update`. With `children`, the same for every descendant.
    static void Set(engine::GameObject* o, bool children = false, bool update = false);
    static void Set(engine::Transform* t, bool children = false, bool update = false);
    static void Set(engine::Component* c, bool children = false, bool update = false);

    static TransformValue Get(engine::GameObject* o);
    static TransformValue Get(engine::Transform* t);
    static TransformValue Get(engine::Component* c);

    // Position, then rotation, then scale.
    static void Reset(engine::GameObject* o);
    static void Reset(engine::Transform* t);
    static void Reset(engine::Component* c);
    static void ResetPosition(engine::GameObject* o);
    static void ResetPosition(engine::Transform* t);
    static void ResetPosition(engine::Component* c);
    static void ResetRotation(engine::GameObject* o);
    static void ResetRotation(engine::Transform* t);
    static void ResetRotation(engine::Component* c);
    static void ResetScale(engine::GameObject* o);
    static void ResetScale(engine::Transform* t);
    static void ResetScale(engine::Component* c);

  private:
    struct Entry {
        std::shared_ptr<bool> alive;  // held, so the key cannot be reused while the entry lives
        TransformValue value;
    };
    static TransformMemory& I();
    static const TransformValue* Find(engine::GameObject* o);
    void Prune();

    std::unordered_map<const bool*, Entry> dict;
    size_t pruneAt = 256;
};
