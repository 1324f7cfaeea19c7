/*
 * Plays a one-shot burst and then destroys its own object. Start shrinks the object, lets it grow
 * while its images fade, and books the removal for the moment when both tweens end.
 */
#include "play/HandiTrickBlast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<HandiTrickBlast>("HandiTrickBlast")
        .Field("duration", &HandiTrickBlast::duration)
        .Field("startScale", &HandiTrickBlast::startScale)
        .Field("endScale", &HandiTrickBlast::endScale);
    return true;
}();
}  // namespace

void HandiTrickBlast::Start() {
    engine::Transform* t = transform();
    const engine::Vector3 s = t->localScale();
    t->SetLocalScale(s * startScale);
    // Both factors apply to the scale read at entry: a scale of 2 runs from 0.8 to 2.8 with the
    // defaults.
    engine::Tweens::Scale(t, s * endScale, duration).SetEase(engine::Ease::OutCubic);
    for (engine::Image* i : gameObject()->GetComponentsInChildren<engine::Image>())
        engine::Tweens::Fade(i, 0, duration).SetEase(engine::Ease::InQuad);
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Tweens::DelayedCall(duration, [self] {
        engine::Destroy(self.get());
    }).SetTarget(static_cast<const engine::Object*>(gameObject()));
}
