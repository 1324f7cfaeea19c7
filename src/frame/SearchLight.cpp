/*
 * Passes the screen's aspect and the two light arrays to the effect's material, and registers the
 * fields so that scene data can fill them through the centre decoder below.
 */
#include "frame/SearchLight.h"

#include "engine/io/TypeRegistry.h"
#include "frame/ScrMan.h"

namespace engine {
// A centre in the scene: [x, y], [x, y, z] or [x, y, z, w].
bool DecodeField(const FieldNode& node, Vector4& out, std::string& error) {
    std::vector<float> v;
    if (!DecodeField(node, v, error)) return false;
    if (v.size() < 2 || v.size() > 4) {
        error = "2 to 4 numbers are expected";
        return false;
    }
    // Missing trailing numbers become 0, so [0.5, 0.25] gives (0.5, 0.25, 0, 0); the count check
    // above guarantees that x and y were given.
    v.resize(4, 0.0f);
    out = Vector4(v[0], v[1], v[2], v[3]);
    return true;
}
}  // namespace engine

void SearchLight::UpdateMaterial() {
    Material().SetFloat("_AspectRatio", ScrMan::ScreenAspect());
    if (!radius.empty()) Material().SetFloatArray("_Radius", radius);
    if (!center.empty()) Material().SetVectorArray("_Center", center);
}

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<SearchLight>("SearchLight")
        .Field("shader", [](SearchLight& e, const engine::FieldNode& n, std::string& error) { return engine::DecodeField(n, e.shader, error); })
        .Field("center", &SearchLight::center)
        .Field("radius", &SearchLight::radius);
    return true;
}();
}  // namespace
