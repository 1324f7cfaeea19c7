#include "screens/MesMan.h"

#include "engine/io/TypeRegistry.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<MesMan>("MesMan");
    return true;
}();
}  // namespace
