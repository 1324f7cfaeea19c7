#pragma once

#include "engine/core/Component.h"

// Placeholder for the message banner on "imgMes": it lets the registry and the start-up find it, and does
// nothing yet.
class MesMan : public engine::Component {};
