#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class EffectMaterial;
class Material;
class RenderTexture;

// Full-screen copies through an effect program. A program is picked by the material's
// `shader` name; built in:
//   "Mosaic"       "_Size": square cells of that many pixels on the screen's grid, each the
//                  mean colour of its pixels (1 or less: unchanged).
//   "Sand"         "_Threshold" 0..1: pixels whose brightness mixed with a fixed grain falls
//                  below it turn to sand (0: unchanged).
//   "SearchLight"  "_AspectRatio", "_Radius" and "_Center" arrays (EffectMaterial): dark
//                  outside every circle; circle i at (x, y) of "_Center"[i] in screen heights
//                  (y 0 at the bottom of the screen), radius "_Radius"[i] (0: no circle).
// Programs read the picture's placement on the screen (RenderTexture::Placement).
// An unknown name copies and logs one warning per name.
class Graphics {
  public:
    // `arrays` is the material itself when it is an EffectMaterial, else none.
    using Program = std::function<void(const RenderTexture& source, RenderTexture& destination,
                                       const Material& m, const EffectMaterial* arrays)>;

    // destination gets source's size; the two may be the same picture.
    static void Blit(const RenderTexture& source, RenderTexture& destination,
                     const Material* material = nullptr);
    static void Blit(const RenderTexture& source, RenderTexture& destination, const EffectMaterial* material);
    static void RegisterProgram(std::string name, Program program);
    static bool HasProgram(std::string_view name);
};

}  // namespace engine
