/*
 * Swaps the sprite of its object's image by edition: Awake keeps the scene's sprite in `kanji`,
 * and OnEnable later puts it back or builds one from a path, so Awake has to come first.
 */
#include "screens/EditionImage.h"

#include "engine/core/GameObject.h"
#include "engine/io/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "frame/Gb.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<EditionImage>("EditionImage")
        .Field("sansu", &EditionImage::sansu)
        .Field("kanji2", &EditionImage::kanji2);
    return true;
}();
}  // namespace

void EditionImage::Awake() {
    if (const engine::Image* image = GetComponent<engine::Image>()) kanji = image->sprite();
}

void EditionImage::OnEnable() {
    engine::Image* image = GetComponent<engine::Image>();
    if (!image) return;
    const AppType edition = Gb::AppType();
    // The last branch is a temporary, so the result is a copy whose life the reference extends.
    const std::string& path = edition == AppType::Sansu    ? sansu
                              : edition == AppType::Kanji2 ? kanji2
                                                           : std::string();
    image->SetSprite(path.empty() ? kanji : engine::Sprite{path, {}, nullptr});
}
