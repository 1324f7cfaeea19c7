#include "play/GameStatusBox.h"

#include "engine/io/TypeRegistry.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<GameStatusBox>("GameStatusBox");
    return true;
}();
}  // namespace
