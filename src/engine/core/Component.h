#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class CopyMap;
class GameObject;
class Transform;
class RectTransform;

// A behaviour attached to a GameObject. The object owns its components; add them with
// GameObject::AddComponent<T>() and remove them with engine::Destroy(component) (deferred).
// The constructor runs before the component is attached: use Awake for set-up that needs the
// object.
//
// Lifecycle, driven by the scene (never call the hooks yourself):
//   Awake        once, when its object is first active in the hierarchy (at AddComponent when
//                the object already is; at first activation when it was added while hidden).
//                Runs also for a disabled component.
//   OnEnable     each time the component becomes active and enabled, right after Awake.
//   Start        once, before its first Update, only while active and enabled.
//   FixedUpdate  once per fixed step (Time::fixedDeltaTime of scaled time), before Update.
//   Update       once per frame while active and enabled.
//   OnDisable    each time it stops being active and enabled (object hidden, component
//                disabled, or before OnDestroy).
//   OnDestroy    once, when destroyed, if Awake ran.
//   OnApplicationPause(bool) and OnApplicationQuit: for components of active objects.
// Within one activation (a scene load, a SetActive(true) of a subtree) components are taken
// in ExecutionOrder() (lower first), then in tree order, each getting Awake then OnEnable.
// The same order holds for Start and Update within a frame.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The object's RectTransform, or nullptr when it has a plain Transform.
    RectTransform* rectTransform() const;
    const std::string& name() const;  // the object's name

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // The per-type execution order: lower runs first. The default is 0.
    virtual int ExecutionOrder() const { return 0; }

    // Starts a routine on this component: it runs at once up to its first wait, then resumes
    // in the frame's routine step. A routine stops when this component's object is deactivated
    // or destroyed (disabling the component does not stop it). Starting on an inactive object
    // does nothing but log a warning; the result is then 0.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

    // engine::Instantiate calls this on each copy once the whole subtree is copied and before
    // any copy wakes: a copy points its references into the original subtree at their copies
    // here. Default: nothing.
    virtual void RemapCopy(const CopyMap& /*map*/) {}

  protected:
    // Copies (engine::Instantiate) take the enabled flag and the derived type's members; they
    // are attached anew and get their own lifecycle.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class Scene;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;         // Awake ran
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not run since
    bool started_ = false;        // Start ran
    bool destroyed_ = false;      // OnDestroy ran or is running
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
