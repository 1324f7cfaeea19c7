#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/tween/ValueTween.h"
#include "frame/Formatter.h"
#include "frame/Utf16.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Label;
class Text;
}  // namespace engine

// Extension helpers for scene objects, texts and sequences; each takes what it works on first.
class SceneExtension {
  public:
    SceneExtension() = delete;

    // Searches by exact name: the object itself, then its descendants depth first, hidden ones
    // included (Util::FindChild). The component forms give none for a missing component.
    static engine::GameObject* FindChild(engine::GameObject* o, std::string_view name);
    static engine::GameObject* FindChild(engine::Component* c, std::string_view name);
    // The T on the first object of that name (only that object is asked), or none.
    template <typename T>
    static T* FindAndGetComponent(engine::GameObject* o, std::string_view name) {
        engine::GameObject* hit = FindChild(o, name);
        return hit ? hit->GetComponent<T>() : nullptr;
    }
    template <typename T>
    static T* FindAndGetComponent(engine::Component* c, std::string_view name) {
        return c ? FindAndGetComponent<T>(c->gameObject(), name) : nullptr;
    }
    // The T on the object itself or on its nearest ancestor that has one, hidden ones included.
    template <typename T>
    static T* FindInParents(engine::GameObject* o) {
        for (; o; o = o->parent())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // Some ancestor (not the object itself) bears exactly that name.
    static bool HasParent(engine::GameObject* o, std::string_view name);
    // Destroys every descendant (children from the last to the first, each with its own
    // descendants first) and, with destroyMyself, the object; deferred to the end of the frame.
    static void DestroyAllChildren(engine::GameObject* o, bool destroyMyself);

    // One component of a vector replaced, the other two kept.
    static void SetPositionX(engine::Transform* t, float f);
    static void SetPositionY(engine::Transform* t, float f);
    static void SetPositionZ(engine::Transform* t, float f);
    static void SetLocalPositionX(engine::Transform* t, float f);
    static void SetLocalPositionY(engine::Transform* t, float f);
    static void SetLocalPositionZ(engine::Transform* t, float f);
    static void SetEulerAnglesX(engine::Transform* t, float f);
    static void SetEulerAnglesY(engine::Transform* t, float f);
    static void SetEulerAnglesZ(engine::Transform* t, float f);
    static void SetLocalEulerAnglesX(engine::Transform* t, float f);
    static void SetLocalEulerAnglesY(engine::Transform* t, float f);
    static void SetLocalEulerAnglesZ(engine::Transform* t, float f);
    static void SetLocalScaleX(engine::Transform* t, float f);
    static void SetLocalScaleY(engine::Transform* t, float f);
    static void SetLocalScaleZ(engine::Transform* t, float f);

    // Copies anchors, pivot, offsets (upper-right, then lower-left), size delta, world position,
    // world rotation and local scale, in that order.
    static void CopyFrom(engine::RectTransform* rt, const engine::RectTransform* rtorg);

    // Sets the label's text, then lays out its ruby (Util::AddRuby) at the given scale.
    static void SetTextWithRuby(engine::Label* label, std::string_view text, float scale);
    // Util::AddRuby on the label's current text.
    static void AddRuby(engine::Label* label, float scale);

    // Squeezes a text to its box: local x scale = min(box width / preferred width, maxScaleX),
    // y and z kept; a preferred width of 0 gives maxScaleX.
    static void SetPreferredWidth(engine::Text* text, float maxScaleX);
    // The same for a rich-text label, returning the x scale; -1 and no change when the label's
    // preferred width is not above 0.
    static float SetPreferredWidth(engine::Label* label, float maxScaleX);
    // Copies the text style (font, material, sizes and auto-size, colours and gradient, outline,
    // spacings, alignment, wrapping, overflow, margins, touch flag); not the text or placement.
    static void CopyFrom(engine::Label* t, const engine::Label* torg);
    // The graphic's colour with that alpha.
    static void SetAlpha(engine::Graphic* graphic, float alpha);

    // Tweens the group's alpha from its current value over duration seconds (default ease).
    static void ToAlpha(engine::CanvasGroup* cg, float alpha, float duration);
    // Starts and returns a tween of the text colour's alpha to endAlpha over duration seconds.
    static engine::ValueTween<float> DoAlpha(engine::Text* txt, float endAlpha, float duration);

    // A glow: first destroys the label's earlier copies (siblings named its name + "__aura"),
    // then makes cnt copies just behind it. Copy i shows after i * delay seconds at alpha
    // (times 1 - i / cnt with decay), grows to scale times its size while fading out over
    // duration, and is destroyed when its growth ends.
    static void Aura(engine::Label* t, engine::Vector3 scale, float duration, int cnt, float delay,
                     float alpha, bool decay);
    static void Aura(engine::Label* t, float scale, float duration, int cnt, float delay, float alpha,
                     bool decay) {
        Aura(t, engine::Vector3(scale, scale, scale), duration, cnt, delay, alpha, decay);
    }

    // A routine that, started on one of the caller's components, waits waitTime seconds of
    // scaled game time and then runs the action once. The component is not used.
    static engine::Routine DelayMethod(engine::Component* component, float waitTime,
                                       std::function<void()> action);
    template <typename A>
    static engine::Routine DelayMethod(engine::Component* component, float waitTime,
                                       std::function<void(A)> action, A t) {
        return DelayMethod(component, waitTime, std::function<void()>([action, t] { action(t); }));
    }
    template <typename A, typename B>
    static engine::Routine DelayMethod(engine::Component* component, float waitTime,
                                       std::function<void(A, B)> action, A t1, B t2) {
        return DelayMethod(component, waitTime, std::function<void()>([action, t1, t2] { action(t1, t2); }));
    }

    // The element at an index drawn in [0, count) by the engine's generator; the default value
    // for an empty sequence.
    template <typename C>
    static typename C::value_type RandomElement(const C& seq) {
        if (seq.empty()) return typename C::value_type{};
        auto it = seq.begin();
        std::advance(it, engine::Random::Range(0, static_cast<int>(seq.size())));
        return *it;
    }
    template <typename C>
    static typename C::value_type RandomElementAt(const C& seq) {
        return RandomElement(seq);
    }

    // The elements' texts with the separator after each but the last. With lineLength above 0 a
    // "\n" goes before an element whose length + 1 would take the running count (which grows by
    // each element's length + 1, in 16-bit units) beyond lineLength.
    template <typename T>
    static std::string JoinString(const std::vector<T>& t, std::string_view seperator, int lineLength = -1) {
        std::string out;
        int count = 0;
        for (size_t i = 0; i < t.size(); ++i) {
            const std::string e = Formatter::TextOf(t[i]);
            const int len = Utf16::Length(e);
            if (lineLength > 0 && count + len + 1 > lineLength) {
                out += '\n';
                count = 0;
            }
            out += e;
            if (i + 1 < t.size()) out += seperator;
            count += len + 1;
        }
        return out;
    }

    // Hiragana U+3041..U+3096 up by 0x60; everything else unchanged.
    static std::string ToKatakana(std::string_view s);
    // Katakana U+30A1..U+30F6 down by 0x60; everything else unchanged.
    static std::string ToHiragana(std::string_view s);

    static engine::Color Complementary(engine::Color c) { return {1 - c.r, 1 - c.g, 1 - c.b, c.a}; }
};
