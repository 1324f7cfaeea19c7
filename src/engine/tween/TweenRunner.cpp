/*
 * Owns the top-level tweens and steps them from a frame hook. Add pairs each core with a slot, and
 * Find resolves a handle through it while the generations agree. Death has two stages: Die retires
 * the slot at once, and Compact frees the memory later. busy_ counts the updates, kills and clears
 * in progress, and Compact does nothing until it is back to 0.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

TweenRunner& TweenRunner::Get() {
    static TweenRunner runner;
    return runner;
}

TweenRunner::TweenRunner() {
    // The frame loop's tween step; made with the first tween, so a run without tweens pays nothing.
    Scene::AddFrameHook(FrameStage::Tweens,
                        [](Scene&) { Get().Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

TweenRef TweenRunner::Add(std::unique_ptr<TweenCore> core) {
    std::uint32_t index;
    if (freeSlots_.empty()) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    } else {
        // A reused slot keeps the generation that Release raised: if slot 3 dies at generation 0,
        // its next tween gets {3, 1} and old handles {3, 0} find nothing.
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    slots_[index].core = core.get();
    core->slot = index;
    tweens_.push_back(std::move(core));
    return {index, slots_[index].generation};
}

TweenCore* TweenRunner::Find(TweenRef ref) const {
    if (ref.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[ref.slot];
    return s.generation == ref.generation ? s.core : nullptr;
}

// The slot is left as it is, so existing handles still find the tween once it is nested. The entry
// is emptied, not erased, because erasing would shift the indices that Update and KillWhere walk
// by. Returns null when the core is not in the list.
std::unique_ptr<TweenCore> TweenRunner::TakeForNesting(TweenCore* core) {
    // Usually the newest tween: search from the back.
    for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
        if (it->get() == core) return std::move(*it);  // leaves an empty entry, dropped later
    return nullptr;
}

// Nested tweens hold slots of their own, so the release recurses; the NO_SLOT test keeps a slot
// from entering the free list twice.
void TweenRunner::Release(TweenCore& core) {
    core.alive = false;
    if (core.slot != TweenCore::NO_SLOT) {
        Slot& s = slots_[core.slot];
        s.core = nullptr;
        ++s.generation;
        freeSlots_.push_back(core.slot);
        core.slot = TweenCore::NO_SLOT;
    }
    if (const auto* sequence = dynamic_cast<const SequenceCore*>(&core))
        sequence->ForEachNested([this](TweenCore& nested) { Release(nested); });
}

// Nested callbacks run before the sequence's own.
void TweenRunner::RunKillCallbacks(TweenCore& core) {
    if (const auto* sequence = dynamic_cast<const SequenceCore*>(&core))
        sequence->ForEachNested([this](TweenCore& nested) { RunKillCallbacks(nested); });
    if (core.onKill) {
        const std::function<void()> callback = core.onKill;
        callback();
    }
}

void TweenRunner::Die(TweenCore* core, bool runCallbacks) {
    if (!core->alive) return;
    // Releasing before the callbacks means that a handle used inside them already finds the tween
    // gone, and a repeated kill stops at the alive test.
    Release(*core);
    if (runCallbacks) RunKillCallbacks(*core);
}

void TweenRunner::Kill(TweenCore* core, bool complete) {
    if (!core || !core->alive || core->parent) return;
    ++busy_;
    if (complete && !core->TargetGone()) core->GotoEnd();
    // The target is tested again because callbacks run by the jump may have destroyed it.
    Die(core, !core->TargetGone());
    // No Compact follows: KillWhere relies on the list keeping its entries while it walks to a
    // fixed count.
    --busy_;
}

void TweenRunner::Update(float deltaTime, float unscaledDeltaTime) {
    if (busy_ > 0) {
        Log::Warning("Tweens::Update: called from inside a tween callback; ignored");
        return;
    }
    ++busy_;
    const std::size_t n = tweens_.size();  // tweens made during the update first move next time
    for (std::size_t i = 0; i < n; ++i) {
        // A plain pointer to the core, not a reference to the entry: a callback that adds a tween
        // may reallocate the vector.
        TweenCore* core = tweens_[i].get();
        if (!core || !core->alive) continue;
        if (core->TargetGone()) {
            Die(core, false);
            continue;
        }
        if (core->paused) continue;
        const float delta = TweenCore::NonNegative(core->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
        // A position below 0 counts as 0, so a first delta of 0.02 leads to 0.02.
        core->Goto(std::max(core->position, 0.0f) + delta, false);
        if (!core->alive) continue;
        // Tested before reachedEnd, so a tween that finishes just as its target vanishes runs no
        // kill callbacks.
        if (core->TargetGone())
            Die(core, false);
        else if (core->reachedEnd)
            Die(core, true);
    }
    --busy_;
    Compact();
}

void TweenRunner::Clear() {
    ++busy_;
    for (auto& core : tweens_)
        if (core && core->alive) Die(core.get(), false);
    --busy_;
    // When Clear is called from a tween callback, busy_ is still above 0 here and the memory waits
    // for a later Compact.
    Compact();
}

int TweenRunner::Count() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& c) { return c && c->alive; }));
}

void TweenRunner::Compact() {
    if (busy_ > 0) return;
    std::erase_if(tweens_, [](const std::unique_ptr<TweenCore>& c) { return !c || !c->alive; });
}

}  // namespace engine
