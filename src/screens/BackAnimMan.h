#pragma once

#include "engine/core/Component.h"

// Placeholder for the background animation, the only one in the scene: it lets the registry and the start-up
// find it, and does nothing yet.
class BackAnimMan : public engine::Component {};
