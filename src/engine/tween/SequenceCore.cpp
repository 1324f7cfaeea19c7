/*
 * Plays nested tweens and callbacks from one play head. Goto turns a timeline position into a loop
 * and a local time with LocalAt, takes a step that crosses loops piece by piece, and calls Finish
 * at the end of a finite timeline. Move and RewindItems pass the result down through the nested
 * tweens' own Goto and Rewind. Move relies on the order that Insert keeps in items_. A callback
 * may end the sequence in mid-step, so Move and Goto test alive as they go.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Loops handled one by one in a single step; a step that passes more (a tiny loop and a long
// frame) skips the earlier ones.
constexpr int MAX_LOOPS_PER_STEP = 64;
}  // namespace

void SequenceCore::Insert(Item item) {
    // upper_bound finds the place after all equal starts: with starts 0, 1, 1, 2, a new item at 1
    // goes in at index 3.
    const auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                                     [](float s, const Item& i) { return s < i.start; });
    items_.insert(at, std::move(item));
}

void SequenceCore::Add(float start, std::unique_ptr<TweenCore> tween) {
    start = NonNegative(start);
    duration = std::max(duration, start + tween->Span());
    lastTweenStart = start;
    tween->parent = this;
    Item item;
    item.start = start;
    item.tween = std::move(tween);
    Insert(std::move(item));
}

void SequenceCore::AddCallback(float at, std::function<void()> callback) {
    Item item;
    item.start = NonNegative(at);
    item.callback = std::move(callback);
    duration = std::max(duration, item.start);
    Insert(std::move(item));
}

bool SequenceCore::TargetGone() const {
    if (TweenCore::TargetGone()) return true;
    for (const Item& item : items_)
        if (item.tween && item.tween->TargetGone()) return true;
    return false;
}

bool SequenceCore::Matches(const TweenTarget& t) const {
    if (TweenCore::Matches(t)) return true;
    for (const Item& item : items_)
        if (item.tween && item.tween->Matches(t)) return true;
    return false;
}

// With delay 1, duration 2 and three back-and-forth loops, position 3.5 gives q = 1.25: loop 1,
// 0.5 in, mirrored to 1.5. Position 7 gives q = 3, which counts as the end of loop 2, not as the
// start of a fourth loop.
void SequenceCore::LocalAt(float pos, int& k, float& local) const {
    k = 0;
    local = 0;
    if (pos <= delay || duration <= 0) return;
    const double q = static_cast<double>(pos - delay) / duration;
    const double whole = std::floor(q);
    if (!Endless() && whole >= LoopCount()) {
        k = LoopCount() - 1;
        local = duration;
    } else {
        k = static_cast<int>(std::min(whole, 2.0e9));
        local = static_cast<float>((q - whole) * duration);
    }
    if (loopType == LoopType::Yoyo && k % 2 == 1) local = duration - local;
}

float SequenceCore::LoopStart(int k) const {
    return loopType == LoopType::Yoyo && k % 2 == 1 ? duration : 0;
}

float SequenceCore::LoopEnd(int k) const {
    return loopType == LoopType::Yoyo && k % 2 == 1 ? 0 : duration;
}

void SequenceCore::Move(float a, float b, bool silent) {
    if (b >= a) {
        for (Item& item : items_) {
            if (b < item.start) break;
            if (item.tween) {
                const float target = std::min(b - item.start, item.tween->Span());
                // A tween already at its target is left alone, so one that has ended does not
                // write over a later tween on the same property at every step.
                if (item.tween->position != target) item.tween->Goto(target, silent);
            } else if (!item.passed) {
                // Set before the call, so a callback that moves this sequence again is not run
                // twice.
                item.passed = true;
                if (!silent && item.callback) {
                    const std::function<void()> callback = item.callback;
                    callback();
                }
            }
            if (!alive) return;  // a callback ended the sequence
        }
        return;
    }
    // Latest start first, so where tweens share a property the earliest one writes last and its
    // value stays. Callbacks are re-armed here, not run.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        Item& item = *it;
        if (item.tween) {
            if (b < item.start) {
                if (item.tween->position != NOT_STARTED) item.tween->Rewind();
            } else {
                const float target = std::min(b - item.start, item.tween->Span());
                if (item.tween->position != target) item.tween->Goto(target, silent);
            }
        } else if (b < item.start) {
            item.passed = false;
        }
        if (!alive) return;
    }
}

void SequenceCore::RewindItems() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween) {
            if (it->tween->position != NOT_STARTED) it->tween->Rewind();
        } else {
            it->passed = false;
        }
    }
}

void SequenceCore::Goto(float pos, bool silent) {
    if (TargetGone()) return;
    const float span = Span();
    pos = std::clamp(pos, 0.0f, span);
    if (span - pos < END_SNAP) pos = span;
    const float prev = position;
    position = pos;
    if (pos < delay) {
        if (prev >= delay) RewindItems();
        reachedEnd = false;
        return;
    }
    started = true;
    int k1 = 0;
    float l1 = 0;
    LocalAt(pos, k1, l1);
    int k0 = 0;
    float l0 = 0;
    if (prev >= delay) LocalAt(prev, k0, l0);
    if (k1 == k0) {
        Move(l0, l1, silent);
    } else if (k1 > k0) {
        // From 0.8 to 2.3 with no delay and duration 1, a restart sequence moves 0.8 to 1,
        // rewinds, moves 0 to 1, rewinds, then moves 0 to 0.3.
        Move(l0, LoopEnd(k0), silent);
        int k = k0 + 1;
        // From loop 0 to loop 200, k jumps from 1 to 135, as (199 - 64) / 2 * 2 is 134.
        if (k1 - k > MAX_LOOPS_PER_STEP) k += (k1 - k - MAX_LOOPS_PER_STEP) / 2 * 2;  // keeps the parity
        for (; k <= k1 && alive; ++k) {
            if (loopType == LoopType::Yoyo)
                Move(LoopEnd(k - 1), LoopStart(k), true);  // only moves when loops were skipped
            else
                RewindItems();
            Move(LoopStart(k), k == k1 ? l1 : LoopEnd(k), silent);
        }
    } else {
        Move(l0, l1, true);  // rewound across loops by an enclosing sequence: values only
    }
    if (!alive) return;
    if (!Endless() && pos >= span) {
        if (!reachedEnd) Finish(silent);
    } else {
        reachedEnd = false;
    }
}

void SequenceCore::Rewind() {
    if (TargetGone()) return;
    RewindItems();
    position = NOT_STARTED;
    reachedEnd = false;
}

void SequenceCore::GotoEnd() {
    if (!Endless()) {
        Goto(Span(), false);
        return;
    }
    if (TargetGone()) return;
    int k = 0;
    float local = 0;
    if (position >= delay) LocalAt(position, k, local);
    started = true;
    // In a backward loop local is already mirrored, so this plays forwards from where the items
    // stand.
    Move(local, duration, false);
    if (alive) Finish(false);
}

}  // namespace engine
