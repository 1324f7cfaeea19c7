#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class RectTransform;
class Scene;

// A named object of the scene tree. Made by Scene::CreateObject (or a scene or prefab file),
// destroyed by engine::Destroy (deferred to the end of the frame). The parent owns its
// children; the object owns its components and its Transform.
//
// Active flags: activeSelf is the object's own flag; activeInHierarchy is true when the object
// and every ancestor are active. Children are ordered; the sibling index is the place among
// the parent's children (or among the scene's roots); draw order is tree order.
class GameObject final : public Object {
  public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs the hooks of the components whose state changes (see Component).
    void SetActive(bool active);

    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;  // nullptr when out of range
    // Moves the object under a new parent (nullptr: a root of its scene), as the last child.
    // worldPositionStays keeps the world pose (position, rotation, scale); false keeps the
    // local values. Refused with an error line when the parent is the object or below it.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Transform* transform() const { return transform_.get(); }
    // The RectTransform, or nullptr when the object has a plain Transform.
    RectTransform* rectTransform() const;
    // Gives the object a RectTransform (keeping its local pose) when it has a plain one. The
    // old Transform is replaced: raw pointers to it dangle (handles report it gone).
    RectTransform* EnsureRectTransform();

    // Adds a component and, when the object is active in the hierarchy, runs its Awake and
    // OnEnable at once. T may not be a Transform.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // The same for a component made elsewhere (the type registry's factories).
    Component* AttachComponent(std::unique_ptr<Component> component);

    // The first component of type T (the Transform included), or nullptr.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // On this object or below, depth first, the object before its children. Inactive objects
    // are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // On this object or the nearest ancestor that has one. Inactive objects are skipped unless
    // includeInactive.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first object named exactly `name` in this subtree: depth first, the object itself
    // before its children, inactive objects included. nullptr when there is none.
    GameObject* Find(std::string_view name) const;
    // The names from the root down to this object, joined by "/".
    std::string HierarchyPath() const;
    // Destroy was called and the end of the frame has not come yet.
    bool IsDestroying() const { return destroying_; }

  private:
    friend class Scene;
    friend class Component;
    GameObject(Scene* scene, std::string name, GameObject* parent);

    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    void SetHierarchyFlags(bool parentActive);
    void RefreshActiveInHierarchy();
    template <class T>
    T* OwnComponent() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Scene* scene_;
    std::string name_;
    GameObject* parent_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one Transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

template <class T>
T* GameObject::OwnComponent() const {
    if constexpr (std::is_base_of_v<T, Transform> || std::is_base_of_v<Transform, T>) {
        if (T* t = dynamic_cast<T*>(transform_.get())) return t;
    }
    if constexpr (!std::is_base_of_v<Transform, T>) {
        for (const auto& c : components_)
            if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
    return OwnComponent<T>();
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    if constexpr (std::is_base_of_v<T, Transform> || std::is_base_of_v<Transform, T>) {
        if (T* t = dynamic_cast<T*>(transform_.get())) out.push_back(t);
    }
    if constexpr (!std::is_base_of_v<Transform, T>) {
        for (const auto& c : components_)
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    if (firstOnly) {
        if (T* t = OwnComponent<T>()) {
            out.push_back(t);
            return;
        }
    } else {
        for (T* t : GetComponents<T>())
            out.push_back(t);
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (T* t = o->OwnComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
