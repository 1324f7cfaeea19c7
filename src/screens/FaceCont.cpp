#include "screens/FaceCont.h"

#include "engine/io/TypeRegistry.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<FaceCont>("FaceCont");
    return true;
}();
}  // namespace
