/*
 * A static front to TweenRunner: the factories build a core and register it through Add, and the
 * group calls hand the runner a test or a visitor. Kills go through KillWhere, which tolerates
 * callbacks that add tweens. Pause, Play and IsTweening use ForEach, since they merely set or read
 * state and run no callbacks.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/DelayedCallCore.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

TweenRef Tweens::Add(std::unique_ptr<TweenCore> core, float duration) {
    core->duration = TweenCore::NonNegative(duration);
    return TweenRunner::Get().Add(std::move(core));
}

Sequence Tweens::NewSequence() {
    return Sequence(Add(std::make_unique<SequenceCore>(), 0));
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> action, bool ignoreTimeScale) {
    auto core = std::make_unique<DelayedCallCore>(std::move(action));
    core->ease = Ease::Linear;
    core->ignoreTimeScale = ignoreTimeScale;
    return Tween(Add(std::move(core), seconds));
}

int Tweens::Kill(const TweenTarget& target, bool complete) {
    if (!target.pointer()) return 0;
    return TweenRunner::Get().KillWhere([target](const TweenCore& c) { return c.Matches(target); }, complete);
}

// The id is a view that is compared again after earlier kills have run their callbacks, so its
// characters must stay valid for the whole call.
int Tweens::KillById(std::string_view id, bool complete) {
    return TweenRunner::Get().KillWhere([id](const TweenCore& c) { return c.id == id; }, complete);
}

int Tweens::KillAll(bool complete) {
    return TweenRunner::Get().KillWhere([](const TweenCore&) { return true; }, complete);
}

int Tweens::Pause(const TweenTarget& target) {
    int count = 0;
    TweenRunner::Get().ForEach([&](TweenCore& c) {
        if (!c.Matches(target)) return;
        c.paused = true;
        // Counts matches, not changes: a tween that was already paused is included.
        ++count;
    });
    return count;
}

int Tweens::Play(const TweenTarget& target) {
    int count = 0;
    TweenRunner::Get().ForEach([&](TweenCore& c) {
        if (!c.Matches(target)) return;
        c.paused = false;
        ++count;
    });
    return count;
}

bool Tweens::IsTweening(const TweenTarget& target, bool onlyPlaying) {
    bool found = false;
    TweenRunner::Get().ForEach([&](const TweenCore& c) {
        // A tween whose target was destroyed stays alive until an update drops it, so it is ruled
        // out here.
        if (!c.TargetGone() && c.Matches(target) && !(onlyPlaying && c.paused)) found = true;
    });
    return found;
}

int Tweens::ActiveCount() {
    // Includes paused tweens, and those whose target is gone until an update drops them.
    return TweenRunner::Get().Count();
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    TweenRunner::Get().Update(deltaTime, unscaledDeltaTime);
}

void Tweens::Clear() {
    TweenRunner::Get().Clear();
}

}  // namespace engine
