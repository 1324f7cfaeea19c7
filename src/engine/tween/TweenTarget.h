#pragma once

namespace engine {

class Object;

// What Tweens::Kill, Complete, Pause, Play and IsTweening look for. A scene object or a
// component stands for its whole scene object: it matches every tween whose target lives on
// that object (its transform, its image, a tween given the object or one of its components
// as target). Any other pointer matches the tweens given exactly that pointer as target.
class TweenTarget {
  public:
    TweenTarget(const void* pointer) : pointer_(pointer) {}  // NOLINT: any pointer is a target
    TweenTarget(const Object* object);                       // NOLINT: so is a scene object

    const void* pointer() const { return pointer_; }
    const void* sceneObject() const { return sceneObject_; }

  private:
    const void* pointer_ = nullptr;
    const void* sceneObject_ = nullptr;  // the GameObject, for objects and components
};

}  // namespace engine
