/*
 * Copies an object tree in two passes. CopyTree walks the original parent first, creates the
 * objects, clones their components and notes every original with its copy in the CopyMap.
 * Instantiate then calls RemapCopy on each clone, which needs the full map, since a component may
 * refer to an object copied later in the walk.
 */
#include "engine/io/Instantiate.h"

#include <vector>

#include "engine/core/CopyMap.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/TypeRegistry.h"

namespace engine {

namespace {
GameObject* CopyTree(Scene& scene, const GameObject& original, GameObject* parent, CopyMap& map,
                     std::vector<Component*>& made) {
    GameObject* copy = scene.CreateObject(original.name(), parent);
    map.Add(&original, copy);
    const Transform& from = *original.transform();
    if (const RectTransform* rect = original.rectTransform()) {
        RectTransform* to = copy->EnsureRectTransform();
        to->SetAnchorMin(rect->anchorMin());
        to->SetAnchorMax(rect->anchorMax());
        to->SetPivot(rect->pivot());
        to->SetSizeDelta(rect->sizeDelta());
        to->SetAnchoredPosition(rect->anchoredPosition());
    }
    // Fetched after EnsureRectTransform, so these writes go to the transform the copy ends up
    // with.
    Transform& to = *copy->transform();
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    to.SetLocalPosition(from.localPosition());
    copy->SetActive(original.activeSelf());
    for (const auto& component : original.components()) {
        const TypeInfo* type = TypeRegistry::FindFor(*component);
        // A component skipped here gets no entry in the map and no RemapCopy call; the loop goes
        // on with the next.
        if (!type || !type->clone) {
            Log::Error("Instantiate: a component of \"" + original.HierarchyPath() +
                       "\" is not a registered copyable type; left out of the copy");
            continue;
        }
        Component* c = copy->AttachComponent(type->clone(*component));
        map.Add(component.get(), c);
        made.push_back(c);
    }
    for (int i = 0; i < original.childCount(); ++i)
        CopyTree(scene, *original.GetChild(i), copy, map, made);
    return copy;
}
}  // namespace

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    // The original must belong to a scene; the copy is made in that one.
    Scene& scene = *original.scene();
    scene.BeginActivationBatch();
    CopyMap map;
    std::vector<Component*> made;
    GameObject* copy = CopyTree(scene, original, parent, map, made);
    for (Component* c : made)
        c->RemapCopy(map);
    scene.EndActivationBatch();
    return copy;
}

}  // namespace engine
