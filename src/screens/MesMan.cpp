/*
 * Drives the banner from elapsed game time: Show stores the start and the duration, and Update
 * derives the fade from them on each frame until it hides the object. A second Show during a
 * message therefore restarts the fade with the new text.
 */
#include "screens/MesMan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/SceneExtension.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<MesMan>("MesMan");
    return true;
}();
}  // namespace

void MesMan::Awake() {
    imgMes = gameObject()->GetComponent<engine::Image>();
    txtMes = SceneExtension::FindAndGetComponent<engine::Label>(gameObject(), "txtMes");
}

void MesMan::Show(const std::string& mes, float duration) {
    // Shown first: the banner starts hidden, and it finds its label when first shown.
    transform()->SetAsLastSibling();
    gameObject()->SetActive(true);
    if (engine::Label* t = txtMes.get()) t->SetText(mes);
    mesDuration = duration;
    mesStartedTime = engine::Time::time();
}

// At ratio 0.5 the x scale is 1 + 16 * 0.75 = 13.
void MesMan::SetFade(float ratio) {
    if (engine::Label* t = txtMes.get()) t->SetAlpha(ratio);
    if (engine::Image* i = imgMes.get()) i->SetAlpha(ratio);
    transform()->SetLocalScale({1 + 16 * (1 - ratio * ratio), 1, 1});
}

void MesMan::Update() {
    const float t = engine::Time::time() - mesStartedTime;
    const float d = mesDuration;
    if (t < FADE)
        SetFade(2 * t);
    else if (t < d + FADE)
        SetFade(1);
    else if (t < d + 2 * FADE)
        SetFade(2 * (d + 1 - t));
    else
        gameObject()->SetActive(false);
}
