#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fx/Vector4.h"
#include "engine/text/Material.h"

namespace engine {

// A material for full-screen effects: the parameters of Material plus arrays of floats and of
// 4-vectors ("_Radius", "_Center"). An array never set reads as empty; a program reads the
// entries it needs and takes 0 for missing ones.
class EffectMaterial : public Material {
  public:
    using Material::Material;

    void SetFloatArray(std::string_view key, std::vector<float> values);
    const std::vector<float>& GetFloatArray(std::string_view key) const;
    void SetVectorArray(std::string_view key, std::vector<Vector4> values);
    const std::vector<Vector4>& GetVectorArray(std::string_view key) const;

  private:
    std::map<std::string, std::vector<float>, std::less<>> floatArrays;
    std::map<std::string, std::vector<Vector4>, std::less<>> vectorArrays;
};

}  // namespace engine
