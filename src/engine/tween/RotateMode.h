#pragma once

#include <cstdint>

namespace engine {

// How a rotation tween turns to its end angles (Euler, degrees).
enum class RotateMode : std::uint8_t {
    Fast,       // each axis the short way, at most 180 degrees
    Beyond360,  // exactly from the start angles to the end angles: 4500 turns 12.5 times
};
// A relative rotation (SetRelative) always turns by exactly the given angles.

}  // namespace engine
