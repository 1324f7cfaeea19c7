#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// Names a tween in the runner: a slot and the slot's generation, so that a handle to a tween
// that is gone never reaches the tween that reuses the slot.
struct TweenRef {
    std::uint32_t slot = TweenCore::NO_SLOT;
    std::uint32_t generation = 0;
    bool operator==(const TweenRef&) const = default;
};

// The process-wide owner of every live tween. Top-level tweens are updated in the order they
// were made; nested ones belong to their sequence. A tween dies when it completes, is killed
// or its target is destroyed; its memory goes at the end of the next update, so nothing that
// runs inside a callback is freed under it.
class TweenRunner {
  public:
    static TweenRunner& Get();

    // Adds a top-level tween; it first moves on the next update.
    TweenRef Add(std::unique_ptr<TweenCore> core);
    // The live tween of a handle, or nullptr.
    TweenCore* Find(TweenRef ref) const;
    // Takes a top-level tween out of the update list, for nesting into a sequence.
    std::unique_ptr<TweenCore> TakeForNesting(TweenCore* core);

    // Kills a top-level tween: with complete, it first jumps to its end and runs its completion
    // callback; then its kill callbacks run. A tween whose target is gone dies without callbacks.
    void Kill(TweenCore* core, bool complete);
    // Kills the top-level tweens that exist now and pass the test; returns how many.
    template <class Pred>
    int KillWhere(Pred pred, bool complete) {
        int count = 0;
        const std::size_t n = tweens_.size();  // tweens made by the callbacks are spared
        for (std::size_t i = 0; i < n; ++i) {
            TweenCore* core = tweens_[i].get();
            if (!core || !core->alive || !pred(*core)) continue;
            Kill(core, complete);
            ++count;
        }
        return count;
    }
    // Calls f on each live top-level tween (callbacks must not run inside).
    template <class F>
    void ForEach(F&& f) const {
        for (const auto& core : tweens_)
            if (core && core->alive) f(*core);
    }

    void Update(float deltaTime, float unscaledDeltaTime);
    // Every tween dies at once without callbacks.
    void Clear();
    int Count() const;

  private:
    TweenRunner();

    struct Slot {
        TweenCore* core = nullptr;
        std::uint32_t generation = 0;
    };

    void Die(TweenCore* core, bool runCallbacks);
    void Release(TweenCore& core);
    void RunKillCallbacks(TweenCore& core);
    void Compact();

    std::vector<std::unique_ptr<TweenCore>> tweens_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    int busy_ = 0;  // inside an update or a kill: no memory is freed
};

}  // namespace engine
