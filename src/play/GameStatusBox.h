#pragma once

#include "engine/core/Component.h"

// Placeholder for the score header on "Header": it lets the registry and the start-up find it, and does
// nothing yet.
class GameStatusBox : public engine::Component {};
