/*
 * Keeps the scene tree consistent: who owns whom, in which order, and which objects are active. An
 * object is held by a unique_ptr in its parent's children_ or, for a root, in the scene's roots_;
 * Siblings picks that list for the methods that move or reorder it. SetActive and SetParent finish
 * a real change in RefreshActiveInHierarchy, which rewrites the cached flags of the subtree and
 * then tells the scene.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"

namespace engine {

// Sets the parent link only. Until the object is put in the list Siblings returns, GetSiblingIndex
// gives -1.
GameObject::GameObject(Scene* scene, std::string name, GameObject* parent)
    : scene_(scene),
      name_(std::move(name)),
      parent_(parent),
      activeInHierarchy_(!parent || parent->activeInHierarchy_),
      transform_(std::make_unique<Transform>()) {
    transform_->gameObject_ = this;
}

// Defined here because the unique_ptr members need Component and Transform complete to delete
// them. Members go in reverse order of declaration: components, then children, then the Transform.
GameObject::~GameObject() = default;

GameObject* GameObject::GetChild(int index) const {
    // Tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

// Follows the current parent_, so SetParent gets the old list before it changes parent_ and the
// new one after.
std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

// Only writes flags and runs no hooks. A child whose own flag is off stays inactive, and so does
// all below it.
void GameObject::SetHierarchyFlags(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (const auto& child : children_)
        child->SetHierarchyFlags(activeInHierarchy_);
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Below a hidden parent SetActive(true) changes only activeSelf_: `now` stays false and the
    // scene hears nothing.
    if (now == activeInHierarchy_) return;
    // The whole subtree gets its flags before the scene is told, so code run from there never
    // reads a half-updated tree.
    SetHierarchyFlags(!parent_ || parent_->activeInHierarchy_);
    if (now)
        scene_->OnActivated(*this);
    else
        scene_->OnDeactivated(*this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so this also catches parent == this. A null parent
    // skips it.
    for (const GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("SetParent: \"" + name_ + "\" cannot go below itself; left where it was");
            return;
        }
    }
    if (parent && parent->scene_ != scene_) {
        Log::Error("SetParent: \"" + name_ + "\" and its new parent are in different scenes");
        return;
    }
    // Read before relinking, while the old parent still determines the world pose.
    const Vector3 worldPosition = transform_->position();
    const Quaternion worldRotation = transform_->rotation();
    const Vector3 worldScale = transform_->lossyScale();

    auto& from = Siblings();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership moves to a local first; erasing the entry while it still held the object would
    // destroy it.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    Siblings().push_back(std::move(self));

    if (worldPositionStays) {
        transform_->SetPosition(worldPosition);
        transform_->SetRotation(worldRotation);
        const Vector3 parentScale = parent_ ? parent_->transform_->lossyScale() : Vector3::One();
        // Local scale is world scale over parent scale, per axis: 6 under a parent of 2 gives 3. A
        // parent scale of 0 keeps the world value instead of dividing.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_->SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                   div(worldScale.z, parentScale.z)});
    }
    RefreshActiveInHierarchy();
}

int GameObject::GetSiblingIndex() const {
    const auto& s = Siblings();
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& s = Siblings();
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (from == to) return;
    std::unique_ptr<GameObject> self = std::move(s[static_cast<size_t>(from)]);
    s.erase(s.begin() + from);
    // `to` is the place after removal: moving A from 0 to 2 in A B C D leaves B C D, and inserting
    // at 2 gives B C A D.
    s.insert(s.begin() + to, std::move(self));
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

RectTransform* GameObject::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform_.get());
}

RectTransform* GameObject::EnsureRectTransform() {
    if (RectTransform* r = rectTransform()) return r;
    auto rect = std::make_unique<RectTransform>();
    rect->gameObject_ = this;
    const Vector3 position = transform_->localPosition();
    rect->SetLocalRotation(transform_->localRotation());
    rect->SetLocalScale(transform_->localScale());
    RectTransform* raw = rect.get();
    // Destroys the old Transform, so its pose is read above. The position is set only once
    // transform() returns the new one.
    transform_ = std::move(rect);
    raw->SetLocalPosition(position);
    return raw;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    // Told last, when the component has its object and is in components_, so hooks run from here
    // can find it there.
    scene_->OnAttached(*raw);
    return raw;
}

GameObject* GameObject::Find(std::string_view name) const {
    if (name_ == name) return const_cast<GameObject*>(this);
    for (const auto& child : children_)
        if (GameObject* hit = child->Find(name)) return hit;
    return nullptr;
}

std::string GameObject::HierarchyPath() const {
    return parent_ ? parent_->HierarchyPath() + "/" + name_ : name_;
}

}  // namespace engine
