/*
 * Swaps the picture of an Image component to suit the current language. Awake keeps the sprite set
 * on the component, and SetSprite puts back that one for language 0 or takes one from the
 * registered "image" list for the others. Awake has to run first, since without a found component
 * SetSprite does nothing.
 */
#include "frame/ImageLocalizer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "frame/TextManager.h"

namespace {
const bool registered = [] {
    // Pictures are named by resource path ("Textures/title_en").
    engine::TypeRegistry::Register<ImageLocalizer>("ImageLocalizer")
        .Field("image", std::function<bool(ImageLocalizer&, const engine::FieldNode&, std::string&)>(
                            [](ImageLocalizer& c, const engine::FieldNode& n, std::string& error) {
                                std::vector<std::string> paths;
                                if (!engine::DecodeField(n, paths, error)) return false;
                                // Cleared after decoding succeeded, so a failed field leaves the
                                // old list in place.
                                c.image.clear();
                                for (std::string& p : paths)
                                    c.image.push_back(engine::Sprite{std::move(p), {}, nullptr});
                                return true;
                            }));
    return true;
}();
}  // namespace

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
    // The list starts with language 1, so language 2 needs a second entry; with one picture 1 >= 1
    // holds and the default is shown.
    if (lang - 1 >= static_cast<int>(image.size())) {
        engine::Log::Warning("ImageLocalizer: no picture for " +
                             std::string(TextManager::LanguageName(TextManager::Language())) + " on " +
                             gameObject()->HierarchyPath());
        imageComponent->SetSprite(defaultImage);
        return;
    }
    imageComponent->SetSprite(image[lang - 1]);
}
