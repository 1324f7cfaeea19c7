#include "screens/DiagMan.h"

#include "engine/io/TypeRegistry.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<DiagMan>("DiagMan");
    return true;
}();
}  // namespace
