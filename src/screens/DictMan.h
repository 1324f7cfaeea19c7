#pragma once

#include "engine/core/Component.h"

// Placeholder for the dictionary screen on "DictRoot": it lets the registry and the start-up find it, and
// does nothing yet.
class DictMan : public engine::Component {};
