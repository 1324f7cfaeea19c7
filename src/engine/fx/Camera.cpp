#include "engine/fx/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/TypeRegistry.h"
#include "engine/platform/Platform.h"

namespace engine {

bool Camera::WorldToScreen(Vector3 world, Vector2 screenSize, Vector2& screen, float& scale) const {
    const Vector3 eye = transform()->position();
    const Vector3 rel = world - eye;
    if (orthographic) {
        scale = screenSize.y * 0.5f / (orthographicSize > 0 ? orthographicSize : 1);
    } else {
        if (rel.z < nearClipPlane) return false;
        const float half = std::tan(Clamp(fieldOfView, 1, 179) * 0.5f * DEG2RAD);
        scale = screenSize.y * 0.5f / (half * rel.z);
    }
    screen = {screenSize.x * 0.5f + rel.x * scale, screenSize.y * 0.5f + rel.y * scale};
    return true;
}

float Camera::aspect() const {
    return static_cast<float>(Platform::screenWidth()) / static_cast<float>(Platform::screenHeight());
}

const std::vector<GameObject*>& Camera::Filmed(const Scene& scene) {
    if (filmedNames != films) {
        filmedNames = films;
        filmedRefs.assign(films.size(), Ref<GameObject>());
    }
    filmedNow.clear();
    for (size_t i = 0; i < films.size(); ++i) {
        if (!filmedRefs[i]) filmedRefs[i] = scene.Find(films[i]);
        if (GameObject* o = filmedRefs[i].get()) filmedNow.push_back(o);
    }
    return filmedNow;
}

namespace {
const bool registered = [] {
    TypeRegistry::Register<Camera>("Camera")
        .Field("depth", &Camera::depth)
        .Field("films", &Camera::films)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("clear", &Camera::clear)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clipToFilms", &Camera::clipToFilms);
    return true;
}();
}  // namespace

}  // namespace engine
