/*
 * Stores float and vector arrays by name in two maps; setting a key again replaces its whole
 * array.
 */
#include "engine/fx/EffectMaterial.h"

namespace engine {

void EffectMaterial::SetFloatArray(std::string_view key, std::vector<float> values) {
    floatArrays[std::string(key)] = std::move(values);
}

const std::vector<float>& EffectMaterial::GetFloatArray(std::string_view key) const {
    // A shared empty vector stands in for an absent key, so the returned reference is valid and
    // reading never adds a map entry.
    static const std::vector<float> none;
    auto it = floatArrays.find(key);
    return it == floatArrays.end() ? none : it->second;
}

void EffectMaterial::SetVectorArray(std::string_view key, std::vector<Vector4> values) {
    vectorArrays[std::string(key)] = std::move(values);
}

const std::vector<Vector4>& EffectMaterial::GetVectorArray(std::string_view key) const {
    static const std::vector<Vector4> none;
    auto it = vectorArrays.find(key);
    return it == vectorArrays.end() ? none : it->second;
}

}  // namespace engine
