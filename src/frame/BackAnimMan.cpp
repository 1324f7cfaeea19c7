/*
 * Switches between background children by matching their object names to the BackAnim value. Awake
 * collects the children first, since StartAnim works only on that list, and then selects None.
 * Both the tint and the fast-forward depend on the edition having a hue.
 */
#include "frame/BackAnimMan.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/io/TypeRegistry.h"
#include "frame/Gb.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<BackAnimMan>("BackAnimMan");
    return true;
}();

void Recolour(engine::ParticleSystem& ps, float hue, float saturation) {
    engine::Color& c = ps.startColor.color;
    float h = 0, s = 0, v = 0;
    engine::RGBToHSV(c, h, s, v);
    if (saturation >= 0) s = saturation;
    // The assignment below replaces the whole colour, so alpha is saved here and put back after
    // it.
    const float a = c.a;
    c = engine::HSVToRGB(hue, s, v);
    c.a = a;
}
}  // namespace

std::string_view BackAnimMan::Name(BackAnim backAnim) {
    switch (backAnim) {
        case BackAnim::None: return "None";
        case BackAnim::Menu: return "Menu";
        case BackAnim::QzTitle: return "QzTitle";
        case BackAnim::Main: return "Main";
        case BackAnim::Result: return "Result";
    }
    return "";
}

void BackAnimMan::Awake() {
    goBackAnim.clear();
    for (int i = 0; i < gameObject()->childCount(); ++i)
        goBackAnim.emplace_back(gameObject()->GetChild(i));
    StartAnim(BackAnim::None);
}

void BackAnimMan::StartAnim(BackAnim backAnim) {
    const std::string_view name = Name(backAnim);
    for (const auto& ref : goBackAnim) {
        engine::GameObject* child = ref.get();
        if (!child) continue;
        // A value without a child of that name leaves all the children hidden.
        const bool shown = child->name() == name;
        child->SetActive(shown);
        if (!shown) continue;
        const float hue = Gb::BackQuestionMarkH();
        const float saturation = Gb::BackQuestionMarkS();
        // A negative hue keeps the particles' own colours and also skips the fast-forward and
        // Play.
        if (hue < 0) continue;
        for (engine::ParticleSystem* ps : child->GetComponentsInChildren<engine::ParticleSystem>()) {
            Recolour(*ps, hue, saturation);
            ps->Simulate(PRE_SIMULATE, true);
            ps->Play();
        }
    }
}
