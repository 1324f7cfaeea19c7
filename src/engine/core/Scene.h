#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

// Frame steps that other layers fill in (see Scene::RunFrame).
enum class FrameStage { Tweens, Layout };

// The scene: the roots of the object tree, the lifecycle of its components, deferred
// destroys, routines and the frame loop. One scene is current at a time (the first one made
// becomes current; MakeCurrent switches); global lookups and new objects use it.
class Scene {
  public:
    explicit Scene(std::string name = "Scene");
    // Destroys every object, running OnDisable and OnDestroy.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Current();
    void MakeCurrent();
    const std::string& name() const { return name_; }

    // A new, active object without components, as the last child of parent (or the last root).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    int rootCount() const { return static_cast<int>(roots_.size()); }
    GameObject* GetRoot(int index) const;

    // The first object with exactly that name, depth first over the roots in order, each
    // object before its children, inactive objects included.
    GameObject* Find(std::string_view name) const;
    // The global lookup: the same walk, but it sees only objects active in the hierarchy.
    GameObject* FindActive(std::string_view name) const;
    // The objects whose hierarchy path ends with `path` ("a/b/c" or a plain name), in tree order.
    std::vector<GameObject*> FindAllByPath(std::string_view path) const;
    // The first component of type T on an object active in the hierarchy, in tree order.
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;

    // Inside a batch, the creation and show hooks of everything activated wait until the
    // outermost batch ends; then they run in execution order across the whole batch. Scene
    // and prefab loading use this so that a low execution order runs first scene-wide.
    void BeginActivationBatch();
    void EndActivationBatch();

    // One frame, in this order:
    //   1. Time::BeginFrame: the delta (frame step or measured, capped at Time::MAX_DELTA).
    //   2. Input::Dispatch: this frame's hooks see this frame's presses.
    //   3. Start for components new since the last frame, fixed steps, then Update, on a
    //      snapshot of the tree: objects made during the walk start next frame.
    //   4. Routines resume after Update, so they see what the hooks left.
    //   5. Tweens and delayed calls (FrameStage::Tweens hooks).
    //   6. Deferred destroys: everything destroyed during the frame goes now.
    //   7. Layout (FrameStage::Layout hooks), on the tree as it will be drawn.
    //   8. Render, when a renderer is set (Renderer::SetCurrent).
    void RunFrame();
    // Step 6 on its own (tests and tools).
    void FlushDestroys();

    void ApplicationPause(bool paused);
    void ApplicationQuit();

    // Process-wide hooks per frame stage, run in the order added. Returns an id for removal.
    static int AddFrameHook(FrameStage stage, std::function<void(Scene&)> hook);
    static void RemoveFrameHook(int id);

  private:
    friend class GameObject;
    friend class Component;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    void ScheduleDestroy(GameObject& object);
    void ScheduleDestroy(Component& component);

    struct RoutineSlot {
        RoutineId id;
        Ref<Component> owner;
        Routine routine;
        bool stopped = false;
    };

    // Lifecycle, driven by GameObject and Component.
    void OnActivated(GameObject& object);
    void OnDeactivated(GameObject& object);
    void OnAttached(Component& component);
    void RunActivation(const std::vector<GameObject*>& objects);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void RunUpdates();
    void RunRoutines();
    void StopRoutinesOfInactive();
    void PurgeStoppedRoutines();
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const Component& owner, RoutineId id);
    void StopAllRoutines(const Component& owner);
    template <class T>
    static void CollectOfType(const GameObject& o, std::vector<T*>& out, bool firstOnly);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Ref<GameObject>> pendingDestroyObjects_;
    std::vector<Ref<Component>> pendingDestroyComponents_;
    std::vector<Ref<GameObject>> pendingActivation_;
    int batchDepth_ = 0;
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    RoutineId nextRoutineId_ = 1;
    int resumeDepth_ = 0;
    double fixedAccumulator_ = 0;
    std::vector<Component*> frameComponents_;
};

// Destroys an object (with its children and components) or one component at the end of the
// frame. nullptr and repeated calls are fine. A Transform goes only with its object.
void Destroy(GameObject* object);
void Destroy(Component* component);

template <class T>
void Scene::CollectOfType(const GameObject& o, std::vector<T*>& out, bool firstOnly) {
    if (!o.activeInHierarchy()) return;
    for (T* t : o.GetComponents<T>()) {
        out.push_back(t);
        if (firstOnly) return;
    }
    for (int i = 0; i < o.childCount(); ++i) {
        CollectOfType(*o.GetChild(i), out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* Scene::FindObjectOfType() const {
    std::vector<T*> out;
    for (const auto& root : roots_) {
        CollectOfType(*root, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType() const {
    std::vector<T*> out;
    for (const auto& root : roots_)
        CollectOfType(*root, out, false);
    return out;
}

}  // namespace engine
