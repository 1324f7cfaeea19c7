#pragma once

#include "engine/core/Math.h"

// The remembered start pose of one scene object. `init` is set on every remembered value.
struct TransformValue {
    engine::Vector3 localPosition;
    engine::Quaternion localRotation;
    engine::Vector3 localscale = engine::Vector3::One();
    bool init = false;
};
