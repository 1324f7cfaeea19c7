/*
 * Owns the tree of objects and runs it frame by frame: component hooks, routines, frame hooks,
 * deferred destroys and drawing. Activation, at once or collected in a batch, leads to Awake and
 * OnEnable; Start and the updates follow from the frame loop. Flags on each component record which
 * hooks have run, and they are set before the hook is called so that a hook that re-enters the
 * scene does not trigger it again. Destroy requests and stopped routines are only marked or queued
 * at first, and freed at a point where no walk or running coroutine still needs them.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Renderer.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
Scene* current = nullptr;

struct FrameHook {
    int id;
    FrameStage stage;
    std::function<void(Scene&)> hook;
};
// The list is shared by all scenes, so a hook runs for whichever scene is running its frame and
// gets that scene as its argument.
std::vector<FrameHook>& Hooks() {
    static std::vector<FrameHook> hooks;
    return hooks;
}
int nextHookId = 1;

void RunHooks(FrameStage stage, Scene& scene) {
    const std::vector<FrameHook> snapshot = Hooks();  // a hook may add or remove hooks
    for (const FrameHook& h : snapshot)
        if (h.stage == stage) h.hook(scene);
}

// Components of the subtree in tree order (object before children), skipping inactive
// subtrees when activeOnly.
void CollectComponents(const GameObject& o, std::vector<Component*>& out, bool activeOnly) {
    if (activeOnly && !o.activeInHierarchy()) return;
    for (const auto& c : o.components())
        out.push_back(c.get());
    for (int i = 0; i < o.childCount(); ++i)
        CollectComponents(*o.GetChild(i), out, activeOnly);
}

// The sort is stable, so components of equal order keep their tree order. When all orders are 0
// the list is already right and the sort is skipped.
void SortByExecutionOrder(std::vector<Component*>& list) {
    bool ordered = false;
    for (const Component* c : list)
        if (c->ExecutionOrder() != 0) ordered = true;
    if (!ordered) return;
    std::stable_sort(list.begin(), list.end(), [](const Component* a, const Component* b) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    });
}

// Compares the path from its last part upwards. "Panel/Button" matches an object named Button
// whose parent is named Panel, wherever Panel itself sits; running out of parents before the path
// is used up is a mismatch.
bool EndsWithPath(const GameObject& o, std::string_view path) {
    const GameObject* at = &o;
    while (true) {
        const size_t slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!at || at->name() != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        at = at->parent();
    }
}

void CollectByPath(GameObject& o, std::string_view path, std::vector<GameObject*>& out) {
    if (EndsWithPath(o, path)) out.push_back(&o);
    for (int i = 0; i < o.childCount(); ++i)
        CollectByPath(*o.GetChild(i), path, out);
}

GameObject* FindActiveIn(const GameObject& o, std::string_view name) {
    if (!o.activeInHierarchy()) return nullptr;
    if (o.name() == name) return const_cast<GameObject*>(&o);
    for (int i = 0; i < o.childCount(); ++i)
        if (GameObject* hit = FindActiveIn(*o.GetChild(i), name)) return hit;
    return nullptr;
}
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {
    if (!current) current = this;
}

// Routines go first so that no coroutine outlives the objects it uses. The second clear drops
// those that OnDestroy hooks started while the roots were being torn down.
Scene::~Scene() {
    routines_.clear();
    while (!roots_.empty())
        DestroyNow(*roots_.back());
    routines_.clear();
    if (current == this) current = nullptr;
}

Scene* Scene::Current() {
    return current;
}

void Scene::MakeCurrent() {
    current = this;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    if (parent && parent->scene_ != this) {
        Log::Error("CreateObject: the parent of \"" + name + "\" is in another scene; made a root");
        parent = nullptr;
    }
    auto object = std::unique_ptr<GameObject>(new GameObject(this, std::move(name), parent));
    // Taken before the move below, which leaves the unique_ptr empty.
    GameObject* raw = object.get();
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    return raw;
}

GameObject* Scene::GetRoot(int index) const {
    if (index < 0 || index >= rootCount()) return nullptr;
    return roots_[static_cast<size_t>(index)].get();
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& root : roots_)
        if (GameObject* hit = root->Find(name)) return hit;
    return nullptr;
}

GameObject* Scene::FindActive(std::string_view name) const {
    for (const auto& root : roots_)
        if (GameObject* hit = FindActiveIn(*root, name)) return hit;
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllByPath(std::string_view path) const {
    std::vector<GameObject*> out;
    if (path.empty()) return out;
    for (const auto& root : roots_)
        CollectByPath(*root, path, out);
    return out;
}

// ---- Lifecycle ----

void Scene::BeginActivationBatch() {
    ++batchDepth_;
}

// Only the outermost End runs the hooks; an End without a Begin does nothing. Objects destroyed
// since they were queued are dropped, because their handles give null.
void Scene::EndActivationBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<GameObject*> objects;
    for (const Ref<GameObject>& o : pendingActivation_)
        if (GameObject* g = o.get()) objects.push_back(g);
    // Cleared before the hooks run, since a hook may open a batch of its own and queue new objects
    // here.
    pendingActivation_.clear();
    RunActivation(objects);
}

void Scene::OnActivated(GameObject& object) {
    if (batchDepth_ > 0) {
        pendingActivation_.emplace_back(&object);
        return;
    }
    RunActivation({&object});
}

// A component added to an inactive object gets no hook yet; the object's activation wakes it
// later.
void Scene::OnAttached(Component& component) {
    GameObject& object = *component.gameObject_;
    if (!object.activeInHierarchy()) return;
    if (batchDepth_ > 0) {
        // The whole object is queued, not just this component. Siblings that are already awake are
        // protected by their flags in RunActivation.
        pendingActivation_.emplace_back(&object);
        return;
    }
    component.awoken_ = true;
    component.Awake();
    // Awake may have disabled or destroyed the component or hidden its object, so the state is
    // read again.
    if (component.isActiveAndEnabled() && !component.enabledCalled_ && !component.destroyed_) {
        component.enabledCalled_ = true;
        component.OnEnable();
    }
}

// Wakes and enables one component before going on to the next, so an OnEnable can run before the
// Awake of a component later in the list.
void Scene::RunActivation(const std::vector<GameObject*>& objects) {
    std::vector<Component*> all;
    for (GameObject* o : objects)
        CollectComponents(*o, all, true);
    // An object listed twice (or below another listed one) must not run its hooks twice.
    std::unordered_set<Component*> seen;
    std::vector<Component*> unique;
    for (Component* c : all)
        if (seen.insert(c).second) unique.push_back(c);
    SortByExecutionOrder(unique);
    for (Component* c : unique) {
        // Each hook may change the tree: check again right before each call.
        if (c->destroyed_ || !c->gameObject_->activeInHierarchy()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->isActiveAndEnabled() && !c->enabledCalled_ && !c->destroyed_) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
    }
}

void Scene::OnDeactivated(GameObject& object) {
    std::vector<Component*> list;
    // Takes in inactive objects as well, because the ones just switched off would otherwise be
    // left out.
    CollectComponents(object, list, false);
    for (Component* c : list) {
        if (c->enabledCalled_ && !c->isActiveAndEnabled()) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
    // This only marks the routines; their frames stay until the next purge, as the caller may
    // itself be one of them.
    StopRoutinesOfInactive();
}

// ---- Destroy ----

void Destroy(GameObject* object) {
    if (object) object->scene()->ScheduleDestroy(*object);
}

void Destroy(Component* component) {
    if (component && component->gameObject()) component->gameObject()->scene()->ScheduleDestroy(*component);
}

void Scene::ScheduleDestroy(GameObject& object) {
    // An object is queued once, however often it is destroyed.
    if (object.destroying_) return;
    object.destroying_ = true;
    pendingDestroyObjects_.emplace_back(&object);
}

void Scene::ScheduleDestroy(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("Destroy: the Transform of \"" + component.name() + "\" goes only with its object");
        return;
    }
    // A component may be queued twice; after the first entry frees it, the second handle gives
    // null and is passed over.
    pendingDestroyComponents_.emplace_back(&component);
}

void Scene::FlushDestroys() {
    // OnDestroy hooks may destroy more; those go in the same flush.
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        std::vector<Ref<Component>> components;
        // Swapped out first, because a hook that calls Destroy appends to the pending list and
        // would upset the loop over it.
        components.swap(pendingDestroyComponents_);
        for (const Ref<Component>& c : components)
            if (Component* raw = c.get()) DestroyNow(*raw);
        std::vector<Ref<GameObject>> objects;
        objects.swap(pendingDestroyObjects_);
        for (const Ref<GameObject>& o : objects)
            if (GameObject* raw = o.get()) DestroyNow(*raw);
    }
}

// Runs OnDisable if the component was enabled, then OnDestroy if it ever awoke, and then frees it.
// The reference is dead after the erase at the end.
void Scene::DestroyNow(Component& component) {
    if (component.destroyed_) return;
    if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        component.OnDisable();
    }
    component.destroyed_ = true;
    if (component.awoken_) component.OnDestroy();
    StopAllRoutines(component);
    // Inside a routine step the purge must wait: the routine to be freed could be the one now
    // running. RunRoutines purges when it ends.
    if (resumeDepth_ == 0) PurgeStoppedRoutines();
    auto& list = component.gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) list.erase(it);
}

// Works in two passes, so the whole subtree has had OnDisable before the first OnDestroy runs.
void Scene::DestroyNow(GameObject& object) {
    std::vector<Component*> list;
    CollectComponents(object, list, false);
    for (Component* c : list) {
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
    for (Component* c : list) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
    }
    // Hooks may have added components or children: those go without hooks.
    list.clear();
    CollectComponents(object, list, false);
    for (Component* c : list)
        c->destroyed_ = true;
    // A slot whose owner is already freed has a null handle, so it is stopped here too.
    for (auto& slot : routines_)
        if (!slot->owner || slot->owner->destroyed_) slot->stopped = true;
    if (resumeDepth_ == 0) PurgeStoppedRoutines();

    auto& siblings = object.Siblings();
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == siblings.end()) return;
    // Ownership leaves the sibling list before the object dies, so its destructors run when the
    // list no longer holds it. The object and its subtree are freed on return.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    siblings.erase(it);
}

// ---- Frame ----

void Scene::RunFrame() {
    Time::BeginFrame();
    Input::Dispatch();
    RunUpdates();
    RunRoutines();
    RunHooks(FrameStage::Tweens, *this);
    FlushDestroys();
    RunHooks(FrameStage::Layout, *this);
    if (Renderer* renderer = Renderer::Current()) renderer->Render(*this);
}

void Scene::RunUpdates() {
    // The walk works on a snapshot: hooks may change the tree, and destroys are deferred, so
    // every pointer in it stays valid for the whole step.
    std::vector<Component*>& list = frameComponents_;
    list.clear();
    for (const auto& root : roots_)
        CollectComponents(*root, list, true);
    SortByExecutionOrder(list);
    for (Component* c : list) {
        // Start runs once, in the first frame that finds the component enabled, and before any
        // FixedUpdate or Update of that frame. Components added during this step are not in the
        // list and wait for the next frame.
        if (c->enabledCalled_ && !c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
    fixedAccumulator_ += Time::deltaTime();
    const double step = Time::fixedDeltaTime();
    // Runs as many fixed steps as the elapsed time holds and carries the rest over. With a step of
    // 0.02, a frame of 0.05 gives two steps and leaves 0.01; a frame of 0.01 after that gives one.
    while (fixedAccumulator_ >= step) {
        fixedAccumulator_ -= step;
        for (Component* c : list)
            if (c->started_ && c->enabledCalled_ && !c->destroyed_ && c->isActiveAndEnabled())
                c->FixedUpdate();
    }
    for (Component* c : list)
        if (c->started_ && c->enabledCalled_ && !c->destroyed_ && c->isActiveAndEnabled()) c->Update();
}

void Scene::ApplicationPause(bool paused) {
    std::vector<Component*> list;
    for (const auto& root : roots_)
        CollectComponents(*root, list, true);
    SortByExecutionOrder(list);
    // Being awake is enough here: a disabled component on an active object is told as well, while
    // inactive subtrees are not.
    for (Component* c : list)
        if (c->awoken_ && !c->destroyed_) c->OnApplicationPause(paused);
}

void Scene::ApplicationQuit() {
    std::vector<Component*> list;
    for (const auto& root : roots_)
        CollectComponents(*root, list, true);
    SortByExecutionOrder(list);
    for (Component* c : list)
        if (c->awoken_ && !c->destroyed_) c->OnApplicationQuit();
}

int Scene::AddFrameHook(FrameStage stage, std::function<void(Scene&)> hook) {
    const int id = nextHookId++;
    Hooks().push_back({id, stage, std::move(hook)});
    return id;
}

// An unknown id changes nothing. A hook removed while its stage is running may still be called
// once more, from the snapshot RunHooks took.
void Scene::RemoveFrameHook(int id) {
    auto& hooks = Hooks();
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const FrameHook& h) { return h.id == id; }),
                hooks.end());
}

// ---- Routines ----

RoutineId Scene::StartRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) return 0;
    auto slot = std::make_unique<RoutineSlot>(
        RoutineSlot{nextRoutineId_++, Ref<Component>(&owner), std::move(routine)});
    const RoutineId id = slot->id;
    // Raised during the first run so that a destroy made by the routine does not purge frames
    // while it is executing.
    ++resumeDepth_;
    const bool finished = slot->routine.Resume();
    --resumeDepth_;
    // The first run may have hidden or destroyed its own object.
    if (!finished && !owner.destroyed_ && owner.gameObject_->activeInHierarchy())
        routines_.push_back(std::move(slot));
    return id;
}

void Scene::StopRoutine(const Component& owner, RoutineId id) {
    // Both the id and the owner must match, so a component cannot stop another one's routine by
    // id.
    for (auto& slot : routines_)
        if (slot->id == id && slot->owner.get() == &owner) slot->stopped = true;
}

void Scene::StopAllRoutines(const Component& owner) {
    for (auto& slot : routines_)
        if (slot->owner.get() == &owner) slot->stopped = true;
}

void Scene::StopRoutinesOfInactive() {
    for (auto& slot : routines_) {
        const Component* c = slot->owner.get();
        if (!c || c->destroyed_ || !c->gameObject_->activeInHierarchy()) slot->stopped = true;
    }
}

void Scene::PurgeStoppedRoutines() {
    // A stopped routine's frame is freed only here, never while a routine is running.
    routines_.erase(
        std::remove_if(routines_.begin(), routines_.end(), [](const auto& s) { return s->stopped; }),
        routines_.end());
}

void Scene::RunRoutines() {
    ++resumeDepth_;
    const size_t count = routines_.size();  // routines started during the step wait for the next
    // Walks by index because a routine may start others, and growing the vector would break
    // iterators. The slot reference survives that growth, as each slot is allocated on its own.
    for (size_t i = 0; i < count; ++i) {
        RoutineSlot& slot = *routines_[i];
        if (slot.stopped) continue;
        const Component* c = slot.owner.get();
        if (!c || c->destroyed_ || !c->gameObject_->activeInHierarchy()) {
            slot.stopped = true;
            continue;
        }
        if (slot.routine.Step()) slot.stopped = true;
    }
    --resumeDepth_;
    if (resumeDepth_ == 0) PurgeStoppedRoutines();
}

}  // namespace engine
