#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A sequence: nested tweens and callbacks placed at times on one loop of the sequence's own
// timeline. Moving the play head forwards plays the nested tweens in order of their start and
// runs each callback it passes; moving it backwards (back-and-forth loops) plays them in
// reverse. A restart loop rewinds every nested tween first. Incremental loops play as restart
// loops, and the sequence's own ease is not used.
class SequenceCore final : public TweenCore {
  public:
    struct Item {
        float start = 0;
        std::unique_ptr<TweenCore> tween;  // or else a callback
        std::function<void()> callback;
        bool passed = false;  // the play head is at or beyond a callback
    };

    SequenceCore() { ease = Ease::Linear; }

    // Places a tween so that its delay begins at `start`; the sequence grows to hold it.
    void Add(float start, std::unique_ptr<TweenCore> tween);
    void AddCallback(float at, std::function<void()> callback);
    // Where the last added tween begins (the place for a joined tween).
    float lastTweenStart = 0;

    void Goto(float pos, bool silent) override;
    void Rewind() override;
    void GotoEnd() override;
    bool TargetGone() const override;
    bool Matches(const TweenTarget& t) const override;

    template <class F>
    void ForEachNested(F&& f) const {
        for (const Item& item : items_)
            if (item.tween) f(*item.tween);
    }

  protected:
    void Apply(float, int) override {}

  private:
    // Loop index and local time (mirrored in backward loops) of a timeline position.
    void LocalAt(float pos, int& k, float& local) const;
    float LoopStart(int k) const;
    float LoopEnd(int k) const;
    // Moves every nested item from local time a to b within one loop.
    void Move(float a, float b, bool silent);
    void RewindItems();
    void Insert(Item item);

    std::vector<Item> items_;  // in order of start; equal starts in the order added
};

}  // namespace engine
