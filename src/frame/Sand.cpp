/*
 * Passes the threshold to the material as _Threshold and registers the type, with its inherited
 * shader, during static initialization.
 */
#include "frame/Sand.h"

#include "engine/io/TypeRegistry.h"

void Sand::UpdateMaterial() {
    Material().SetFloat("_Threshold", threshold);
}

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<Sand>("Sand")
        .Field("shader", [](Sand& e, const engine::FieldNode& n, std::string& error) { return engine::DecodeField(n, e.shader, error); })
        .Field("threshold", &Sand::threshold);
    return true;
}();
}  // namespace
