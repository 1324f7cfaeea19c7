#pragma once

#include "engine/core/Component.h"

// Placeholder for the face panels on "FaceRoot": it lets the registry and the start-up find it, and does
// nothing yet.
class FaceCont : public engine::Component {};
