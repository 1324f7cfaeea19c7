#pragma once

#include <unordered_map>

namespace engine {

class Component;
class GameObject;

// What engine::Instantiate made of what: each object and component of the original subtree and
// its copy. Copied components turn their references into the original subtree into references
// to the copies through it (Component::RemapCopy); a reference to anything outside the subtree
// stays as it is.
class CopyMap {
  public:
    void Add(const GameObject* original, GameObject* copy) { objects[original] = copy; }
    void Add(const Component* original, Component* copy) { components[original] = copy; }

    // The copy of `original`, or `original` itself when it is not part of the copied subtree.
    GameObject* Map(GameObject* original) const {
        const auto it = objects.find(original);
        return it == objects.end() ? original : it->second;
    }
    template <class T>
    T* Map(T* original) const {
        const auto it = components.find(original);
        return it == components.end() ? original : static_cast<T*>(it->second);
    }

  private:
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;
};

}  // namespace engine
