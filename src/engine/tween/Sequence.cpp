/*
 * Builds a sequence by placing tweens, gaps and callbacks on its timeline. Every method first asks
 * Buildable for the core, and Append, Join and Insert share Place, differing only in the start
 * time. Positions are read at the moment of the call, so the order of calls shapes the timeline.
 * Each method returns the sequence even when it ignored the request, so a chain carries on.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

namespace {
enum { AT_END, AT_LAST, AT_TIME };

// Gives null without a warning when the core is null or not a sequence, and with one when the
// sequence has already started.
SequenceCore* Buildable(TweenCore* core, const char* operation) {
    auto* sequence = dynamic_cast<SequenceCore*>(core);
    if (sequence && sequence->position != TweenCore::NOT_STARTED) {
        Log::Warning(std::string("Sequence.") + operation + ": the sequence has already started; ignored");
        return nullptr;
    }
    return sequence;
}
}  // namespace

Sequence& Sequence::Place(const TweenHandle& tween, const char* operation, int where, float atTime) {
    SequenceCore* sequence = Buildable(Core(), operation);
    TweenCore* nested = tween.Core();
    if (!sequence || !nested) return *this;
    // A tween can have one parent and must not have begun; nesting a sequence in itself would make
    // it its own child.
    if (nested == sequence || nested->parent || nested->position != TweenCore::NOT_STARTED) {
        Log::Warning(std::string("Sequence.") + operation +
                     ": the tween is this sequence, already nested or already playing; ignored");
        return *this;
    }
    // Ownership moves from the runner to the sequence here, so all checks that may refuse the
    // tween come first.
    std::unique_ptr<TweenCore> owned = TweenRunner::Get().TakeForNesting(nested);
    if (!owned) return *this;
    if (owned->loops < 0) owned->loops = 1;  // an endless nested tween would never end
    const float start = where == AT_END    ? sequence->duration
                        : where == AT_LAST ? sequence->lastTweenStart
                                           : atTime;
    sequence->Add(start, std::move(owned));
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    return Place(tween, "Append", AT_END, 0);
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    return Place(tween, "Join", AT_LAST, 0);
}

Sequence& Sequence::Insert(float atTime, const TweenHandle& tween) {
    return Place(tween, "Insert", AT_TIME, atTime);
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the end moves: a following Append starts after the gap, while Join still uses
    // lastTweenStart, which this leaves alone.
    if (SequenceCore* sequence = Buildable(Core(), "AppendInterval"))
        sequence->duration += TweenCore::NonNegative(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* sequence = Buildable(Core(), "AppendCallback"))
        sequence->AddCallback(sequence->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (SequenceCore* sequence = Buildable(Core(), "InsertCallback"))
        sequence->AddCallback(atTime, std::move(callback));
    return *this;
}

}  // namespace engine
