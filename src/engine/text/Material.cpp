#include "engine/text/Material.h"

namespace engine {

namespace {
template <class Map, class T>
void Put(Map& map, std::string_view key, T value) {
    auto it = map.find(key);
    if (it != map.end())
        it->second = std::move(value);
    else
        map.emplace(std::string(key), std::move(value));
}
template <class Map, class T>
T Read(const Map& map, std::string_view key, T fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

Material::Material(std::string name_, std::string shader_)
    : name(std::move(name_)), shader(std::move(shader_)) {}

void Material::SetFloat(std::string_view key, float value) {
    Put(floatValues, key, value);
}
float Material::GetFloat(std::string_view key) const {
    return Read(floatValues, key, 0.0f);
}
void Material::SetColor(std::string_view key, Color value) {
    Put(colorValues, key, value);
}
Color Material::GetColor(std::string_view key) const {
    return Read(colorValues, key, Color::Clear());
}
void Material::SetTexture(std::string_view key, std::shared_ptr<Texture> texture) {
    Put(textureValues, key, std::move(texture));
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view key) const {
    return Read(textureValues, key, std::shared_ptr<Texture>());
}
void Material::SetTextureScale(std::string_view key, Vector2 scale) {
    Put(textureScales, key, scale);
}
Vector2 Material::GetTextureScale(std::string_view key) const {
    return Read(textureScales, key, Vector2(1, 1));
}
void Material::SetTextureOffset(std::string_view key, Vector2 offset) {
    Put(textureOffsets, key, offset);
}
Vector2 Material::GetTextureOffset(std::string_view key) const {
    return Read(textureOffsets, key, Vector2(0, 0));
}
bool Material::HasProperty(std::string_view key) const {
    return floatValues.count(key) || colorValues.count(key) || textureValues.count(key);
}

std::shared_ptr<Material> Material::Clone() const {
    return std::make_shared<Material>(*this);
}

}  // namespace engine
