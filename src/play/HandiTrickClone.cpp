#include "play/HandiTrickClone.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"
#include "screens/ExButton.h"

namespace {

void CopyPose(const engine::GameObject& from, engine::GameObject& to) {
    const engine::Transform* s = from.transform();
    if (const engine::RectTransform* rs = from.rectTransform()) {
        engine::RectTransform* rt = to.EnsureRectTransform();
        rt->SetAnchorMin(rs->anchorMin());
        rt->SetAnchorMax(rs->anchorMax());
        rt->SetPivot(rs->pivot());
        rt->SetSizeDelta(rs->sizeDelta());
        rt->SetAnchoredPosition(rs->anchoredPosition());
    }
    engine::Transform* t = to.transform();
    engine::Vector3 p = s->localPosition();
    if (to.rectTransform()) p = engine::Vector3(t->localPosition().x, t->localPosition().y, p.z);
    t->SetLocalPosition(p);
    t->SetLocalRotation(s->localRotation());
    t->SetLocalScale(s->localScale());
}

void CopySelectable(const engine::Selectable& from, engine::Selectable& to) {
    to.transition = from.transition;
    to.colors = from.colors;
    to.SetInteractable(from.interactable());
    to.targetGraphicName = from.targetGraphicName;
}

void CopyGraphic(const engine::Graphic& from, engine::Graphic& to) {
    to.SetColor(from.color());
    to.SetRaycastTarget(from.raycastTarget());
    to.SetTint(from.tint());
    to.SetMaterial(from.material());
}

void CopyComponents(const engine::GameObject& from, engine::GameObject& to) {
    for (const auto& owned : from.components()) {
        const engine::Component* c = owned.get();
        engine::Component* made = nullptr;
        if (const auto* b = dynamic_cast<const ExButton*>(c)) {
            auto* n = to.AddComponent<ExButton>();
            CopySelectable(*b, *n);
            n->onClick = b->onClick;
            n->onDown = b->onDown;
            made = n;
        } else if (const auto* b = dynamic_cast<const engine::Button*>(c)) {
            auto* n = to.AddComponent<engine::Button>();
            CopySelectable(*b, *n);
            n->onClick = b->onClick;
            made = n;
        } else if (const auto* i = dynamic_cast<const engine::Image*>(c)) {
            auto* n = to.AddComponent<engine::Image>();
            CopyGraphic(*i, *n);
            n->SetSprite(i->sprite());
            n->type = i->type;
            n->fillMethod = i->fillMethod;
            n->fillOrigin = i->fillOrigin;
            n->fillClockwise = i->fillClockwise;
            n->preserveAspect = i->preserveAspect;
            n->SetFillAmount(i->fillAmount());
            made = n;
        } else if (const auto* l = dynamic_cast<const engine::Label*>(c)) {
            auto* n = to.AddComponent<engine::Label>();
            n->SetStyle(l->style());
            CopyGraphic(*l, *n);
            n->SetRichText(l->richText());
            n->SetText(l->text());
            made = n;
        } else if (const auto* t = dynamic_cast<const engine::Text*>(c)) {
            auto* n = to.AddComponent<engine::Text>();
            CopyGraphic(*t, *n);
            n->SetFont(t->font());
            n->SetFontSize(t->fontSize());
            n->SetAlignment(t->alignment());
            n->SetWrap(t->wrap());
            n->SetText(t->text());
            made = n;
        } else if (const auto* g = dynamic_cast<const engine::CanvasGroup*>(c)) {
            auto* n = to.AddComponent<engine::CanvasGroup>();
            n->alpha = g->alpha;
            n->interactable = g->interactable;
            n->blocksRaycasts = g->blocksRaycasts;
            n->ignoreParentGroups = g->ignoreParentGroups;
            made = n;
        }
        if (made) made->SetEnabled(c->enabled());
    }
}

engine::GameObject* CloneInto(const engine::GameObject& from, engine::GameObject* parent,
                              engine::Scene& scene) {
    engine::GameObject* o = scene.CreateObject(from.name(), parent);
    o->SetActive(false);
    CopyPose(from, *o);
    for (int i = 0; i < from.childCount(); ++i)
        CloneInto(*from.GetChild(i), o, scene);
    CopyComponents(from, *o);
    return o;
}

// Children first and the root last: nothing wakes before the whole copy is made.
void SetFlags(const engine::GameObject& from, engine::GameObject& to) {
    for (int i = 0; i < from.childCount() && i < to.childCount(); ++i)
        SetFlags(*from.GetChild(i), *to.GetChild(i));
    to.SetActive(from.activeSelf());
}

}  // namespace

engine::GameObject* HandiTrickClone::Clone(engine::GameObject* source, engine::GameObject* parent) {
    if (!source || !parent || !parent->scene()) return nullptr;
    engine::GameObject* root = CloneInto(*source, parent, *parent->scene());
    SetFlags(*source, *root);
    return root;
}
