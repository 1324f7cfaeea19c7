#include "frame/TransformMemory.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

TransformMemory& TransformMemory::I() {
    static TransformMemory i;
    return i;
}

void TransformMemory::Prune() {
    // Entries of destroyed objects can never be asked for again; dropping them keeps the map
    // from growing over a long run without changing any answer.
    std::erase_if(dict, [](const auto& kv) { return !*kv.second.alive; });
    pruneAt = std::max<size_t>(256, dict.size() * 2);
}

void TransformMemory::Set(engine::GameObject* o, bool children, bool update) {
    if (!o) return;
    TransformMemory& m = I();
    const std::shared_ptr<bool>& token = o->AliveToken();
    engine::Transform* t = o->transform();
    const TransformValue now{t->localPosition(), t->localRotation(), t->localScale(), true};
    const auto it = m.dict.find(token.get());
    if (it == m.dict.end()) {
        if (m.dict.size() >= m.pruneAt) m.Prune();
        m.dict.emplace(token.get(), Entry{token, now});
    } else if (update) {
        it->second.value = now;
    }
    if (children)
        for (int i = 0; i < o->childCount(); ++i)
            Set(o->GetChild(i), true, update);
}

const TransformValue* TransformMemory::Find(engine::GameObject* o) {
    if (!o) return nullptr;
    const TransformMemory& m = I();
    const auto it = m.dict.find(o->AliveToken().get());
    if (it != m.dict.end()) return &it->second.value;
    engine::Log::Warning("TransformMemory: " + o->HierarchyPath() + " was never remembered");
    return nullptr;
}

TransformValue TransformMemory::Get(engine::GameObject* o) {
    if (const TransformValue* v = Find(o)) return *v;
    if (!o) return {};
    const engine::Transform* t = o->transform();
    return {t->localPosition(), t->localRotation(), t->localScale(), false};
}

void TransformMemory::Reset(engine::GameObject* o) {
    if (const TransformValue* v = Find(o)) {
        engine::Transform* t = o->transform();
        t->SetLocalPosition(v->localPosition);
        t->SetLocalRotation(v->localRotation);
        t->SetLocalScale(v->localscale);
    }
}
void TransformMemory::ResetPosition(engine::GameObject* o) {
    if (const TransformValue* v = Find(o)) o->transform()->SetLocalPosition(v->localPosition);
}
void TransformMemory::ResetRotation(engine::GameObject* o) {
    if (const TransformValue* v = Find(o)) o->transform()->SetLocalRotation(v->localRotation);
}
void TransformMemory::ResetScale(engine::GameObject* o) {
    if (const TransformValue* v = Find(o)) o->transform()->SetLocalScale(v->localscale);
}

namespace {
engine::GameObject* ObjectOf(engine::Component* c) {
    return c ? c->gameObject() : nullptr;
}
}  // namespace

// The transform and component forms work on the object.
void TransformMemory::Set(engine::Transform* t, bool children, bool update) {
    Set(ObjectOf(t), children, update);
}
void TransformMemory::Set(engine::Component* c, bool children, bool update) {
    Set(ObjectOf(c), children, update);
}
TransformValue TransformMemory::Get(engine::Transform* t) {
    return Get(ObjectOf(t));
}
TransformValue TransformMemory::Get(engine::Component* c) {
    return Get(ObjectOf(c));
}
void TransformMemory::Reset(engine::Transform* t) {
    Reset(ObjectOf(t));
}
void TransformMemory::Reset(engine::Component* c) {
    Reset(ObjectOf(c));
}
void TransformMemory::ResetPosition(engine::Transform* t) {
    ResetPosition(ObjectOf(t));
}
void TransformMemory::ResetPosition(engine::Component* c) {
    ResetPosition(ObjectOf(c));
}
void TransformMemory::ResetRotation(engine::Transform* t) {
    ResetRotation(ObjectOf(t));
}
void TransformMemory::ResetRotation(engine::Component* c) {
    ResetRotation(ObjectOf(c));
}
void TransformMemory::ResetScale(engine::Transform* t) {
    ResetScale(ObjectOf(t));
}
void TransformMemory::ResetScale(engine::Component* c) {
    ResetScale(ObjectOf(c));
}
