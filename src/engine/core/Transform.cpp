#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
float SafeDiv(float a, float b) {
    return b == 0 ? 0.0f : a / b;
}
}  // namespace

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = parent();
    localRotation_ = p ? p->rotation().Inverse() * world : world;
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = localPosition() + localRotation_ * Vector3::Scale(localScale_, local);
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    const Vector3 v = localRotation_.Inverse() * (inParent - localPosition());
    return {SafeDiv(v.x, localScale_.x), SafeDiv(v.y, localScale_.y), SafeDiv(v.z, localScale_.z)};
}

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    gameObject()->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const {
    return gameObject()->childCount();
}

Transform* Transform::GetChild(int index) const {
    GameObject* c = gameObject()->GetChild(index);
    return c ? c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    return gameObject()->GetSiblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    gameObject()->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() {
    gameObject()->SetAsFirstSibling();
}
void Transform::SetAsLastSibling() {
    gameObject()->SetAsLastSibling();
}

}  // namespace engine
