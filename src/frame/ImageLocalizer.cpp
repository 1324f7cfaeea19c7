#include "frame/ImageLocalizer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "frame/TextManager.h"

void ImageLocalizer::Awake() {
    imageComponent = GetComponent<engine::Image>();
    if (imageComponent) defaultImage = imageComponent->sprite();
}

void ImageLocalizer::SetSprite() {
    if (!imageComponent) return;
    const int lang = static_cast<int>(TextManager::Language());
    if (lang == 0) {
        imageComponent->SetSprite(defaultImage);
        return;
    }
    if (lang - 1 >= static_cast<int>(image.size())) {
        engine::Log::Warning("ImageLocalizer: no picture for " +
                             std::string(TextManager::LanguageName(TextManager::Language())) + " on " +
                             gameObject()->HierarchyPath());
        imageComponent->SetSprite(defaultImage);
        return;
    }
    imageComponent->SetSprite(image[lang - 1]);
}
