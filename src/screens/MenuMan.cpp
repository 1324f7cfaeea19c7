#include "screens/MenuMan.h"

#include "engine/io/TypeRegistry.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<MenuMan>("MenuMan");
    return true;
}();
}  // namespace
