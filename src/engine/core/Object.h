#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// Base of everything a handle can point at (scene objects and components). The object keeps a
// liveness token that handles share; the token turns false when the object is destroyed.
class Object {
  public:
    Object() = default;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        if (alive_) *alive_ = false;
    }

    // The shared liveness token, made on first request.
    const std::shared_ptr<bool>& AliveToken() const {
        if (!alive_) alive_ = std::make_shared<bool>(true);
        return alive_;
    }

  protected:
    // A copy is a new object with a liveness of its own (see engine::Instantiate).
    Object(const Object&) {}

  private:
    mutable std::shared_ptr<bool> alive_;
};

// A handle to a scene object or component that tells when its target is gone. A destroyed
// target goes at the end of the frame (deferred destroy); until then the handle still gives it.
// get() (and operator bool) gives nullptr once the target is gone. Copyable, cheap, not owning.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}              // NOLINT: a null handle reads like a null pointer
    Ref(T* target) : target_(target) {  // NOLINT: made from a raw pointer on purpose
        if (target) alive_ = target->AliveToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT: upcast like a pointer

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // True when the handle was set to a target that is gone since (not for an empty handle).
    bool IsGone() const { return alive_ && !*alive_; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  private:
    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
