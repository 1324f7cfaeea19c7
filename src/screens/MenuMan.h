#pragma once

#include "engine/core/Component.h"

// Placeholder for the menu screen on "MenuRoot": it lets the registry and the start-up find it, and does
// nothing yet.
class MenuMan : public engine::Component {};
