#pragma once

namespace engine {

class GameObject;

// Makes a copy of `original` and its subtree as the last child of parent (a root of the
// original's scene when nullptr): names, active flags, local poses (and rects), and every
// component whose type is registered with the TypeRegistry as Copyable(); any other component
// is left out with an error line. Copied components keep their members as they are in the
// original (references they found in Awake are found anew: the copies get their own Awake,
// OnEnable and Start, in one activation batch). Returns the copy of `original`.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

}  // namespace engine
