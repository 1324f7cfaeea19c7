/*
 * Passes the cell size to the material as _Size and registers the type, with its inherited shader,
 * during static initialization.
 */
#include "frame/Mosaic.h"

#include "engine/io/TypeRegistry.h"

void Mosaic::UpdateMaterial() {
    Material().SetFloat("_Size", size);
}

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<Mosaic>("Mosaic")
        .Field("shader", [](Mosaic& e, const engine::FieldNode& n, std::string& error) { return engine::DecodeField(n, e.shader, error); })
        .Field("size", &Mosaic::size);
    return true;
}();
}  // namespace
