#include "screens/DictMan.h"

#include "engine/io/TypeRegistry.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<DictMan>("DictMan");
    return true;
}();
}  // namespace
