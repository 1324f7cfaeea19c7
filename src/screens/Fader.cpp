/*
 * Drives one stored alpha, `_a`, with a tween and copies each value to a graphic. Fade looks the
 * graphic up, starts the tween and shows the object; the completion callback then sets its final
 * active state and clears isFading.
 */
#include "screens/Fader.h"

#include "engine/core/GameObject.h"
#include "engine/io/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<Fader>("Fader");
    return true;
}();
}  // namespace

Fader* Fader::Add(engine::GameObject* go) {
    if (!go) return nullptr;
    Fader* f = go->GetComponent<Fader>();
    return f ? f : go->AddComponent<Fader>();
}

engine::Graphic* Fader::Target() const {
    // Unset until Fade has looked them up; until then SetAlpha only stores its value.
    if (engine::Image* i = img.get()) return i;
    return txt.get();
}

void Fader::SetAlpha(float a) {
    _a = a;
    OnUpdate(a);
}

void Fader::OnUpdate(float alpha) {
    if (engine::Graphic* g = Target()) g->SetAlpha(alpha);
}

void Fader::Fade(float to, float duration, float from, float delay, bool overwrite, engine::Ease e) {
    if (isFading && !overwrite) return;
    img = gameObject()->GetComponent<engine::Image>();
    txt = gameObject()->GetComponent<engine::Text>();
    engine::Graphic* target = Target();
    if (!target) return;
    if ((img && img->color().a == to) || (txt && txt->color().a == to)) return;
    // The fade this one replaces would otherwise keep writing the alpha and end it early.
    fading.Kill();
    if (from < 0)
        from = target->color().a;
    else
        target->SetAlpha(from);
    // The tween reads its start through `_a`, which may still hold the end of an earlier fade.
    SetAlpha(from);
    fading = engine::Tweens::To([this] { return _a; }, [this](float a) { SetAlpha(a); }, to, duration)
        .SetTarget(this)
        .SetDelay(delay)
        .SetEase(e)
        .OnComplete([this] {
            gameObject()->SetActive(onCompActive);
            isFading = false;
        });
    onCompActive = to > 0;
    // A hidden object has to be active to be seen fading, even towards 0.
    gameObject()->SetActive(true);
    isFading = true;
}
