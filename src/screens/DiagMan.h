#pragma once

#include "engine/core/Component.h"

// Placeholder for the dialog box on "DiagBox": it lets the registry and the start-up find it, and does
// nothing yet.
class DiagMan : public engine::Component {};
