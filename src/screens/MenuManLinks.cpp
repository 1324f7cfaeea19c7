#include "screens/MenuManLinks.h"

#include <string>

#include "engine/io/Resources.h"
#include "engine/ui/Sprite.h"
#include "frame/Gb.h"
#include "play/Com.h"

namespace MenuManLinks {

void StartMenuBackground() {}

bool DialogUp() {
    return false;
}

engine::Sprite FaceSprite(int comIndex) {
    const auto& list = Com::list();
    if (comIndex < 0 || comIndex >= static_cast<int>(list.size())) return {};
    const std::string path = "Textures/Face/" + list[static_cast<size_t>(comIndex)]->name;
    if (auto s = engine::Resources::Load<engine::Sprite>(path)) return *s;
    return engine::Sprite{path, {}, nullptr};
}

bool FacesAdult() {
    return Gb::AppType() == AppType::Kanji2;
}

}  // namespace MenuManLinks
