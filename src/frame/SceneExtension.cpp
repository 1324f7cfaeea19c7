/*
 * Gathers helpers for scene objects: searching and clearing the object tree, setting single axes
 * of a transform, fitting text to its box, fading, and converting kana. The fades and the aura
 * effect run on after the call returns, so their callbacks hold engine::Ref handles and test them
 * before touching the object. Aura builds on the other helpers here, using both CopyFrom forms to
 * duplicate a label and FadeLabel to show and hide the copies.
 */
#include "frame/SceneExtension.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"
#include "frame/Util.h"

engine::GameObject* SceneExtension::FindChild(engine::GameObject* o, std::string_view name) {
    engine::Transform* hit = Util::FindChild(o ? o->transform() : nullptr, name);
    return hit ? hit->gameObject() : nullptr;
}

engine::GameObject* SceneExtension::FindChild(engine::Component* c, std::string_view name) {
    return c ? FindChild(c->gameObject(), name) : nullptr;
}

// The walk starts at the parent, so the object's own name does not count; a null object gives
// false.
bool SceneExtension::HasParent(engine::GameObject* o, std::string_view name) {
    for (engine::GameObject* p = o ? o->parent() : nullptr; p; p = p->parent())
        if (p->name() == name) return true;
    return false;
}

void SceneExtension::DestroyAllChildren(engine::GameObject* o, bool destroyMyself) {
    if (!o) return;
    // Going from the last child down keeps the indices still to come valid if a child leaves the
    // list. The recursion passes true, so descendants always go, while the first object stays
    // unless destroyMyself is set.
    for (int i = o->childCount() - 1; i >= 0; --i)
        DestroyAllChildren(o->GetChild(i), true);
    if (destroyMyself) engine::Destroy(o);
}

// Each setter reads the whole vector, replaces one axis and writes it back, so the other two keep
// their values. The transform must not be null.
#define KQ_AXIS_SETTER(name, getter, setter, axis)             \
    void SceneExtension::name(engine::Transform* t, float f) { \
        engine::Vector3 v = t->getter();                       \
        v.axis = f;                                            \
        t->setter(v);                                          \
    }
KQ_AXIS_SETTER(SetPositionX, position, SetPosition, x)
KQ_AXIS_SETTER(SetPositionY, position, SetPosition, y)
KQ_AXIS_SETTER(SetPositionZ, position, SetPosition, z)
KQ_AXIS_SETTER(SetLocalPositionX, localPosition, SetLocalPosition, x)
KQ_AXIS_SETTER(SetLocalPositionY, localPosition, SetLocalPosition, y)
KQ_AXIS_SETTER(SetLocalPositionZ, localPosition, SetLocalPosition, z)
KQ_AXIS_SETTER(SetEulerAnglesX, eulerAngles, SetEulerAngles, x)
KQ_AXIS_SETTER(SetEulerAnglesY, eulerAngles, SetEulerAngles, y)
KQ_AXIS_SETTER(SetEulerAnglesZ, eulerAngles, SetEulerAngles, z)
KQ_AXIS_SETTER(SetLocalEulerAnglesX, localEulerAngles, SetLocalEulerAngles, x)
KQ_AXIS_SETTER(SetLocalEulerAnglesY, localEulerAngles, SetLocalEulerAngles, y)
KQ_AXIS_SETTER(SetLocalEulerAnglesZ, localEulerAngles, SetLocalEulerAngles, z)
KQ_AXIS_SETTER(SetLocalScaleX, localScale, SetLocalScale, x)
KQ_AXIS_SETTER(SetLocalScaleY, localScale, SetLocalScale, y)
KQ_AXIS_SETTER(SetLocalScaleZ, localScale, SetLocalScale, z)
#undef KQ_AXIS_SETTER

void SceneExtension::CopyFrom(engine::RectTransform* rt, const engine::RectTransform* rtorg) {
    if (!rt || !rtorg) return;
    rt->SetAnchorMin(rtorg->anchorMin());
    rt->SetAnchorMax(rtorg->anchorMax());
    rt->SetPivot(rtorg->pivot());
    rt->SetOffsetMax(rtorg->offsetMax());
    rt->SetOffsetMin(rtorg->offsetMin());
    rt->SetSizeDelta(rtorg->sizeDelta());
    // Position and rotation are not the local values, while scale is, so a copy under another
    // parent keeps its place but takes on that parent's scale.
    rt->SetPosition(rtorg->position());
    rt->SetRotation(rtorg->rotation());
    rt->SetLocalScale(rtorg->localScale());
}

void SceneExtension::SetTextWithRuby(engine::Label* label, std::string_view text, float scale) {
    if (!label) return;
    // The text has to be in place first, because AddRuby receives only the label and the scale.
    label->SetText(text);
    Util::AddRuby(label, scale);
}

void SceneExtension::AddRuby(engine::Label* label, float scale) {
    Util::AddRuby(label, scale);
}

namespace {
void SetScaleX(engine::Transform* t, float x) {
    engine::Vector3 s = t->localScale();
    s.x = x;
    t->SetLocalScale(s);
}
}  // namespace

void SceneExtension::SetPreferredWidth(engine::Text* text, float maxScaleX) {
    if (!text) return;
    const float preferred = text->preferredWidth();
    const float width = text->rect()->rect().width;
    // Squeezes the text sideways to fit its box: a box of 200 and a preferred width of 250 give
    // 0.8, while a preferred width of 100 gives 2 and is cut to maxScaleX. Empty text has no width
    // to divide by and takes maxScaleX.
    SetScaleX(text->transform(), preferred > 0 ? std::min(width / preferred, maxScaleX) : maxScaleX);
}

float SceneExtension::SetPreferredWidth(engine::Label* label, float maxScaleX) {
    if (!label) return -1;
    const float preferred = label->preferredWidth();
    // Unlike the Text form, a label without width keeps its scale, and -1 tells the caller that
    // nothing was set.
    if (!(preferred > 0)) return -1;
    engine::RectTransform* rt = label->rect();
    // The layout is brought up to date before the width is read, so that a stale box does not
    // decide the scale.
    rt->ForceUpdate();
    const float x = std::min(rt->rect().width / preferred, maxScaleX);
    SetScaleX(label->transform(), x);
    return x;
}

void SceneExtension::CopyFrom(engine::Label* t, const engine::Label* torg) {
    if (!t || !torg) return;
    // Copies the style only; the text is left to the caller, as Aura does.
    t->SetStyle(torg->style());
}

void SceneExtension::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->SetAlpha(alpha);
}

void SceneExtension::ToAlpha(engine::CanvasGroup* cg, float alpha, float duration) {
    if (!cg) return;
    // The group may be destroyed while the tween runs, so both callbacks test the handle; the
    // getter then falls back to 0.
    engine::Ref<engine::CanvasGroup> ref(cg);
    engine::Tweens::To([ref] { return ref ? ref->alpha : 0.0f; },
                       [ref](float a) {
                           if (ref) ref->alpha = a;
                       },
                       alpha, duration)
        .SetTarget(static_cast<const engine::Object*>(cg));
}

engine::ValueTween<float> SceneExtension::DoAlpha(engine::Text* txt, float endAlpha, float duration) {
    // A null text gives an empty tween, so the caller still gets a value back.
    if (!txt) return {};
    engine::Ref<engine::Text> ref(txt);
    return engine::Tweens::ToAlpha([ref] { return ref ? ref->color() : engine::Color::Clear(); },
                                   [ref](engine::Color c) {
                                       if (ref) ref->SetColor(c);
                                   },
                                   endAlpha, duration)
        .SetTarget(static_cast<const engine::Object*>(txt));
}

namespace {
// A fade of a label's colour alpha; the tween dies with the label's object.
engine::ValueTween<float> FadeLabel(engine::Label* l, float alpha, float duration) {
    engine::Ref<engine::Label> ref(l);
    return engine::Tweens::ToAlpha([ref] { return ref ? ref->color() : engine::Color::Clear(); },
                                   [ref](engine::Color c) {
                                       if (ref) ref->SetColor(c);
                                   },
                                   alpha, duration)
        .SetTarget(static_cast<const engine::Object*>(l->gameObject()));
}
}  // namespace

// Spawns cnt copies of the label that grow and fade out one after another, then destroy
// themselves.
void SceneExtension::Aura(engine::Label* t, engine::Vector3 scale, float duration, int cnt, float delay,
                          float alpha, bool decay) {
    if (!t) return;
    engine::GameObject* self = t->gameObject();
    engine::GameObject* parent = self->parent();
    engine::Scene* scene = self->scene();
    const std::string auraName = self->name() + "__aura";
    const int siblings = parent ? parent->childCount() : scene->rootCount();
    // Copies left from an earlier call are found by name among the siblings and removed first, so
    // repeated calls do not pile up. This comes before the cnt test, so a cnt of 0 just clears
    // them.
    for (int i = siblings - 1; i >= 0; --i) {
        engine::GameObject* s = parent ? parent->GetChild(i) : scene->GetRoot(i);
        if (s->name() == auraName) engine::Destroy(s);
    }
    if (cnt <= 0) return;
    for (int i = 0; i < cnt; ++i) {
        engine::GameObject* o = scene->CreateObject(auraName, parent);
        o->SetSiblingIndex(self->GetSiblingIndex());
        engine::Label* copy = o->AddComponent<engine::Label>();
        CopyFrom(o->EnsureRectTransform(), t->rect());
        // Replaces the copied pivot with the centre, so that the scaling spreads evenly to all
        // sides.
        o->rectTransform()->SetPivot({0.5f, 0.5f});
        copy->SetText(t->text());
        CopyFrom(copy, t);

        const float d = static_cast<float>(i) * delay;
        // The end size is relative to the label's own scale, axis by axis: 2 with a factor of 1.5
        // ends at 3.
        const engine::Vector3 end = engine::Vector3::Scale(o->transform()->localScale(), scale);
        engine::Ref<engine::GameObject> ref(o);
        // This tween also ends the copy's life: the object goes once its delay and duration have
        // passed.
        engine::Tweens::Scale(o->transform(), end, duration).SetDelay(d).OnComplete([ref] {
            if (ref) engine::Destroy(ref.get());
        });
        // With decay, later copies start fainter: alpha 0.8 and cnt 4 give 0.8, 0.6, 0.4 and 0.2.
        // As i stays below cnt, the factor never reaches 0.
        const float a = decay ? alpha * (1 - static_cast<float>(i) / static_cast<float>(cnt)) : alpha;
        engine::Ref<engine::Label> label(copy);
        // Three fades in a row: hide at once, jump to the start alpha after d, then fade to 0 over
        // the same duration as the scaling. Without the first, copies still waiting for their turn
        // would already show. FadeLabel uses its label untested, so each step checks the handle.
        FadeLabel(copy, 0, 0).OnComplete([label, a, d, duration] {
            if (!label) return;
            FadeLabel(label.get(), a, 0).SetDelay(d).OnComplete([label, duration] {
                if (label) FadeLabel(label.get(), 0, duration);
            });
        });
    }
}

// The action is taken by value, so it lives in the coroutine and survives the wait after the
// caller has returned. An empty action is skipped.
engine::Routine SceneExtension::DelayMethod(engine::Component* /*component*/, float waitTime,
                                            std::function<void()> action) {
    co_await engine::WaitForSeconds{waitTime};
    if (action) action();
}

std::string SceneExtension::ToKatakana(std::string_view s) {
    std::u16string u = Utf16::FromUtf8(s);
    // Only ぁ to ゖ are shifted, one unit for one, so the text can be changed in place. ゝ, ゞ and ゟ
    // stay, unlike in Japanese::ToKatakanaFromHiragana.
    for (char16_t& c : u)
        if (c >= 0x3041 && c <= 0x3096) c = static_cast<char16_t>(c + 0x60);
    return Utf16::ToUtf8(u);
}

std::string SceneExtension::ToHiragana(std::string_view s) {
    std::u16string u = Utf16::FromUtf8(s);
    // Only ァ to ヶ are shifted; ヷ to ヺ, ヽ, ヾ and ヿ stay as katakana, where
    // Japanese::ToHiraganaFromKatakana converts them.
    for (char16_t& c : u)
        if (c >= 0x30A1 && c <= 0x30F6) c = static_cast<char16_t>(c - 0x60);
    return Utf16::ToUtf8(u);
}
