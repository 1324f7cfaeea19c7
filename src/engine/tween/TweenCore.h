#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class SequenceCore;

// The state of one tween, sequence or delayed call, owned by the tween runner (or, once
// nested, by its sequence). Game code holds handles (Tween, ValueTween, Sequence), never this.
//
// Every tween plays one timeline: its delay, then `loops` loops of `duration` seconds each.
// Goto moves the play head to a position on that timeline and writes the value there, so a
// tween's value depends only on its position; start values are read when the play head
// first leaves the delay.
class TweenCore {
  public:
    static constexpr std::uint32_t NO_SLOT = std::numeric_limits<std::uint32_t>::max();
    static constexpr float NOT_STARTED = -1;
    // A play head this close to the end is at the end: sums of float frame steps fall short
    // of a whole second by a hair, and the tween should not take an extra frame for it.
    static constexpr float END_SNAP = 1e-5f;

    virtual ~TweenCore() = default;

    // Times below 0 (and NaN) count as 0.
    static float NonNegative(float seconds) { return seconds > 0 ? seconds : 0; }

    // Settings, written by the handles before (or while) the tween runs.
    float delay = 0;
    float duration = 0;
    int loops = 1;  // < 0: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Easing::DEFAULT;
    float easeOvershoot = Easing::DEFAULT_PARAM;
    float easePeriod = 0;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool paused = false;
    std::string id;
    const void* target = nullptr;        // what Kill(target) and friends match
    const void* targetObject = nullptr;  // the scene object the target lives on; matches too
    std::shared_ptr<bool> targetAlive;   // when set, the tween dies (silently) once it is false
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // State.
    float position = NOT_STARTED;  // on the own timeline; NOT_STARTED before the first Goto
    bool started = false;          // start values read
    bool alive = true;
    bool reachedEnd = false;  // at the end of a finite timeline; its completion has been announced
    SequenceCore* parent = nullptr;
    std::uint32_t slot = NO_SLOT;

    bool Endless() const { return loops < 0 && duration > 0; }
    int LoopCount() const { return loops < 0 ? 1 : loops; }
    // Delay plus all loops; infinity when endless.
    float Span() const;

    // Moves the play head to pos (clamped to [0, Span]) and writes the value there. Reaching the
    // end of a finite timeline going forward runs onComplete once (unless silent), until the play
    // head moves back.
    virtual void Goto(float pos, bool silent);
    // Back to before the start: the start value is written again (when it was read) and the
    // next Goto starts afresh, without reading start values anew.
    virtual void Rewind();
    // Jumps to the end and announces completion: a finite tween to the end of its last loop, an
    // endless one to the end of its current loop played forwards.
    virtual void GotoEnd();
    // The target, or that of any nested tween, is destroyed.
    virtual bool TargetGone() const { return targetAlive && !*targetAlive; }
    // This tween, or any nested tween, is on the target (see TweenTarget).
    virtual bool Matches(const TweenTarget& t) const {
        return (t.pointer() && target == t.pointer()) || (t.sceneObject() && targetObject == t.sceneObject());
    }

    // Runs on a finished tween before onComplete (the action of a delayed call).
    virtual void OnReachEnd() {}

  protected:
    // Reads start values; called once, when the play head first leaves the delay.
    virtual void Capture() {}
    // Writes the value at eased progress `eased` of loop `loop`.
    virtual void Apply(float eased, int loop) = 0;

    void Finish(bool silent);
    // Eased progress for the raw in-loop progress u of loop k, mirrored for backward loops.
    float EasedAt(float u, int k) const;
};

}  // namespace engine
