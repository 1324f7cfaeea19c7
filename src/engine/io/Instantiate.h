#pragma once

namespace engine {

class GameObject;

// Makes a copy of `original` and its subtree as the last child of parent (a root of the
// original's scene when nullptr): names, active flags, local poses (and rects), and every
// component whose type is registered with the TypeRegistry as Copyable(); any other component
// is left out with an error line. The user-interface components are copyable: Image, Text,
// Label, CanvasGroup, Canvas, CanvasScaler, RectMask, Button and the controls built on it.
//
// Copied components keep their members as they are in the original, with these exceptions:
// references into the original subtree (a button's target graphic) point at the copies
// (Component::RemapCopy), and a copied control is not pressed. Event listeners are copied as
// they are, bound and added ones alike: a copied button calls what the original calls until
// its listeners are changed. The copies get their own Awake, OnEnable and Start, in one
// activation batch, after the whole copy is made. Returns the copy of `original`.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

}  // namespace engine
