#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "frame/ComponentWithInit.h"
#include "frame/TypeName.h"

// A component with one findable instance per scene: T is the concrete class deriving from
// SingletonComponent<T>. Instance finds the first active T (a derived type counts) in the
// current scene on first use and initialises it once; a missing one logs "<T> is nothing" at
// every request that finds none; a second one logs "<T> is duplicated" when it is created and
// keeps working, ignored by Instance.
template <typename T>
class SingletonComponent : public ComponentWithInit {
  public:
    static T* Instance() {
        if (T* cached = _instance.get()) return cached;
        engine::Scene* scene = engine::Scene::Current();
        T* found = scene ? scene->FindObjectOfType<T>() : nullptr;
        _instance = found;
        if (!found) {
            engine::Log::Error(TypeName::Of<T>() + " is nothing");
            return nullptr;
        }
        found->InitIfNeeded();
        return found;
    }

  protected:
    void Awake() override {
        if (static_cast<ComponentWithInit*>(Instance()) != this)
            engine::Log::Error(TypeName::Of<T>() + " is duplicated");
    }

  private:
    static inline engine::Ref<T> _instance;
};
