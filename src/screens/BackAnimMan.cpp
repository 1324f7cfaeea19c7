/*
 * Registers the component type by name during static initialisation.
 */
#include "screens/BackAnimMan.h"

#include "engine/io/TypeRegistry.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<BackAnimMan>("BackAnimMan");
    return true;
}();
}  // namespace
