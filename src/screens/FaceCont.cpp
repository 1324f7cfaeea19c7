/*
 * Fills a table of face sprites, a row per entry of Com::list() and a column per emotion, and
 * serves lookups from it. Awake and GetSprite both go through InitIfNeeded, so neither depends on
 * the other having run first.
 */
#include "screens/FaceCont.h"

#include <string>

#include "engine/io/Resources.h"
#include "engine/io/TypeRegistry.h"
#include "play/PlayContext.h"
#include "play/Com.h"

void FaceCont::Awake() { InitIfNeeded(); }

void FaceCont::Init() {
    LoadSprites();
    isAdult = PlayContext::appType() == AppType::Kanji2;
}

void FaceCont::LoadSprites() {
    const auto& list = Com::list();
    // Skipped entries keep their row of empty sprites, so a row number stays the list index that
    // GetSprite takes.
    sprites.assign(list.size(), {});
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i] || list[i]->name.empty()) continue;
        for (int e = 0; e < static_cast<int>(FaceEmo::Last); ++e) {
            const std::string path =
                "Textures/Face/" + list[i]->name + std::string(FaceEmoExt::GetFileName(static_cast<FaceEmo>(e)));
            if (auto s = engine::Resources::Load<engine::Sprite>(path)) sprites[i][e] = *s;
        }
    }
}

engine::Sprite FaceCont::GetSprite(int i, FaceEmo e) {
    InitIfNeeded();
    const int ei = static_cast<int>(e);
    if (i < 0 || i >= static_cast<int>(sprites.size()) || ei < 0 || ei >= static_cast<int>(FaceEmo::Last)) return {};
    return sprites[i][ei];
}

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<FaceCont>("FaceCont");
    return true;
}();
}  // namespace
