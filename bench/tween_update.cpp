// One frame of the tween engine with 10,000 running tweens; the goal is at most 1 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// With the switch on i % 5 below this gives 2,000 transforms of each kind: i = 0, 5, 10 and so on
// move, i = 4, 9, 14 run a sequence.
constexpr int TWEENS = 10000;
constexpr float STEP = 1.0f / 60;

// A mix like a busy screen: moves, scales, rotations, punches and sequences on transforms.
void TransformTweens(benchmark::State& state) {
    // The tween list is shared by the whole process, so tweens left from an earlier benchmark
    // would be timed too.
    Tweens::Clear();
    Scene scene;
    std::vector<Transform*> transforms;
    for (int i = 0; i < TWEENS; ++i)
        transforms.push_back(scene.CreateObject("o")->transform());
    for (int i = 0; i < TWEENS; ++i) {
        Transform* t = transforms[static_cast<size_t>(i)];
        switch (i % 5) {
            case 0:
                // The loops are endless here and in the other cases: a tween that ended would
                // lighten the later iterations.
                Tweens::LocalMove(t, {100, 50, 0}, 1).SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                Tweens::Scale(t, 1.2f, 0.7f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
                break;
            case 2:
                Tweens::LocalRotate(t, {0, 0, 360}, 2, RotateMode::Beyond360).SetLoops(-1);
                break;
            case 3:
                Tweens::PunchScale(t, {0.2f, 0.2f, 0}, 0.5f).SetLoops(-1);
                break;
            default:
                Tweens::NewSequence()
                    .Append(Tweens::LocalMoveX(t, 40, 0.5f))
                    .Append(Tweens::LocalMoveY(t, 40, 0.5f))
                    .SetLoops(-1, LoopType::Yoyo);
        }
    }
    for (auto _ : state)
        Tweens::Update(STEP, STEP);
    // Read before Clear, which empties the list.
    state.counters["tweens"] = Tweens::ActiveCount();
    // The tweens point at transforms that the local scene owns, so they go before it does.
    Tweens::Clear();
}
BENCHMARK(TransformTweens)->Unit(benchmark::kMicrosecond);

void FloatTweens(benchmark::State& state) {
    Tweens::Clear();
    std::vector<float> values(TWEENS);
    // The lambdas hold references into the vector: it must not grow while they run, and Clear
    // comes before it is destroyed.
    for (float& v : values)
        Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1, 1).SetLoops(-1, LoopType::Yoyo);
    for (auto _ : state)
        Tweens::Update(STEP, STEP);
    Tweens::Clear();
}
BENCHMARK(FloatTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
