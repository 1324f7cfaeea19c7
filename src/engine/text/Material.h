#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/io/Texture.h"

namespace engine {

// A named set of parameters that the renderer reads when it draws a label or an image
// ("_FaceUVSpeedY", "_OutlineTex", "_LightAngle"...). Labels share a material through a
// shared pointer: setting a parameter changes every label that uses it. A parameter that was
// never set reads as its default (0, clear, none, texture scale (1, 1)).
// What the renderer draws of it: for labels the face and outline textures with their scroll
// speeds ("_FaceTex", "_FaceUVSpeedX/Y", "_OutlineTex", "_OutlineUVSpeedX/Y"); for images the
// shader "UI/Grayscale" and "_Color". The bevel lighting of a font material ("_LightAngle" and
// its kin) is kept and read back but not drawn: labels are lit flat.
class Material {
  public:
    explicit Material(std::string name = "", std::string shader = "");

    std::string name;
    std::string shader;  // which drawing program the renderer uses; "" for its default

    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key) const;
    void SetColor(std::string_view key, Color value);
    Color GetColor(std::string_view key) const;
    void SetTexture(std::string_view key, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view key) const;
    void SetTextureScale(std::string_view key, Vector2 scale);
    Vector2 GetTextureScale(std::string_view key) const;
    void SetTextureOffset(std::string_view key, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view key) const;
    bool HasProperty(std::string_view key) const;

    const std::map<std::string, float, std::less<>>& floats() const { return floatValues; }
    const std::map<std::string, Color, std::less<>>& colors() const { return colorValues; }
    const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& textures() const {
        return textureValues;
    }

    // A copy with the same parameters (textures shared).
    std::shared_ptr<Material> Clone() const;

  private:
    std::map<std::string, float, std::less<>> floatValues;
    std::map<std::string, Color, std::less<>> colorValues;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textureValues;
    std::map<std::string, Vector2, std::less<>> textureScales;
    std::map<std::string, Vector2, std::less<>> textureOffsets;
};

}  // namespace engine
