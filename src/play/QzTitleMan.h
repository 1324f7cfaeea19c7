#pragma once

#include "engine/core/Component.h"

// Placeholder for the quiz title card on "QzTitleRoot": it lets the registry and the start-up find it, and
// does nothing yet.
class QzTitleMan : public engine::Component {};
