#include "play/QzTitleMan.h"

#include "engine/io/TypeRegistry.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<QzTitleMan>("QzTitleMan");
    return true;
}();
}  // namespace
