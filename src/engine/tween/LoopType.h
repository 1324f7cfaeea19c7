#pragma once

#include <cstdint>

namespace engine {

// How a tween plays its loops after the first.
enum class LoopType : std::uint8_t {
    Restart,      // each loop starts again from the start value
    Yoyo,         // back and forth: odd loops play backwards (on the mirrored ease)
    Incremental,  // each loop continues from where the last ended, by the same change
};

}  // namespace engine
