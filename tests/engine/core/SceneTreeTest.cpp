/*
 * A small object tree is searched, hidden, reordered and reparented, and then transforms are
 * checked with worked positions. Lookups differ in whether they see inactive objects, which is why
 * the first "D" is hidden and the second is not. The transform tests build their own scenes and go
 * from plain parent and child poses to rectangles laid out by anchors, pivot and offsets. Changes
 * to a parent are expected to show in the child at once, without running a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "support/TestLog.h"

using namespace engine;

namespace {
class Tag : public Component {};
class OtherTag : public Component {};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

// A(B(D), C(D)) with the first D hidden.
class Tree : public testing::Test {
  protected:
    void SetUp() override {
        a = scene.CreateObject("A");
        b = scene.CreateObject("B", a);
        // Created under B, ahead of C, so a depth-first search meets this "D" before the visible
        // one.
        d1 = scene.CreateObject("D", b);
        c = scene.CreateObject("C", a);
        d2 = scene.CreateObject("D", c);
        d1->SetActive(false);
    }
    Scene scene;
    GameObject *a, *b, *c, *d1, *d2;
};

TEST_F(Tree, FindIsDepthFirstObjectFirstAndSeesInactive) {
    EXPECT_EQ(a->Find("D"), d1);
    // The search begins with the object itself, not with its children.
    EXPECT_EQ(a->Find("A"), a);
    EXPECT_EQ(c->Find("D"), d2);
    EXPECT_EQ(a->Find("X"), nullptr);
    EXPECT_EQ(scene.Find("D"), d1);
    // The global lookup sees active objects only.
    EXPECT_EQ(scene.FindActive("D"), d2);
    a->SetActive(false);
    EXPECT_EQ(scene.FindActive("D"), nullptr);
    EXPECT_EQ(scene.FindActive("A"), nullptr);
}

TEST_F(Tree, PathsTellApartObjectsOfOneName) {
    EXPECT_EQ(scene.FindAllByPath("D"), (std::vector<GameObject*>{d1, d2}));
    EXPECT_EQ(scene.FindAllByPath("C/D"), (std::vector<GameObject*>{d2}));
    EXPECT_EQ(scene.FindAllByPath("A/B/D"), (std::vector<GameObject*>{d1}));
    // A path has to match an unbroken parent chain that ends at the object; B and C are siblings,
    // so this one fits nothing.
    EXPECT_TRUE(scene.FindAllByPath("B/C/D").empty());
    EXPECT_EQ(d2->HierarchyPath(), "A/C/D");
}

TEST_F(Tree, ComponentLookupsRespectInactive) {
    Tag* hidden = d1->AddComponent<Tag>();
    Tag* shown = d2->AddComponent<Tag>();
    Tag* onA = a->AddComponent<Tag>();
    EXPECT_EQ(a->GetComponent<Tag>(), onA);
    EXPECT_EQ(b->GetComponentInChildren<Tag>(), nullptr);
    EXPECT_EQ(b->GetComponentInChildren<Tag>(true), hidden);
    EXPECT_EQ(a->GetComponentsInChildren<Tag>(), (std::vector<Tag*>{onA, shown}));
    EXPECT_EQ(a->GetComponentsInChildren<Tag>(true), (std::vector<Tag*>{onA, hidden, shown}));
    EXPECT_EQ(d2->GetComponentInParent<Tag>(), shown);
    EXPECT_EQ(c->GetComponentInParent<Tag>(), onA);
    EXPECT_EQ(c->GetComponentInParent<OtherTag>(), nullptr);
    // The hidden object's own tag is skipped, yet the climb goes on and finds the one on the
    // active ancestor.
    EXPECT_EQ(d1->GetComponentInParent<Tag>(), onA);
    EXPECT_EQ(d1->GetComponentInParent<Tag>(true), hidden);
    EXPECT_EQ(scene.FindObjectOfType<Tag>(), onA);
    EXPECT_EQ(scene.FindObjectsOfType<Tag>(), (std::vector<Tag*>{onA, shown}));
    EXPECT_EQ(a->GetComponent<Transform>(), a->transform());
    EXPECT_EQ(a->GetComponent<RectTransform>(), nullptr);
}

TEST_F(Tree, ActiveFlagsFollowTheParents) {
    EXPECT_TRUE(d2->activeInHierarchy());
    a->SetActive(false);
    EXPECT_TRUE(d2->activeSelf());
    EXPECT_FALSE(d2->activeInHierarchy());
    // As a root it no longer depends on A, so only its own flag counts until it goes below C.
    d1->SetParent(nullptr);
    EXPECT_FALSE(d1->activeInHierarchy());  // its own flag is off
    d1->SetActive(true);
    EXPECT_TRUE(d1->activeInHierarchy());
    d1->SetParent(c);
    EXPECT_FALSE(d1->activeInHierarchy());  // below a hidden parent
    a->SetActive(true);
    EXPECT_TRUE(d1->activeInHierarchy());
}

TEST_F(Tree, SiblingOrderAndReparenting) {
    GameObject* e = scene.CreateObject("E", a);
    // New children go to the end, behind B and C.
    EXPECT_EQ(e->GetSiblingIndex(), 2);
    e->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), e);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    // An index past the end is cut to the last place, while GetChild past the end gives null.
    e->SetSiblingIndex(99);
    EXPECT_EQ(a->GetChild(2), e);
    EXPECT_EQ(a->GetChild(3), nullptr);

    TestLog::Expect("cannot go below itself");
    // D lies below A, so this would close a loop. The move is refused with a log message and the
    // tree stays as it was.
    a->SetParent(d2);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(scene.rootCount(), 1);

    c->SetParent(nullptr);
    EXPECT_EQ(scene.GetRoot(1), c);
    EXPECT_EQ(a->childCount(), 2);
}

TEST(Transform, WorldAndLocalValues) {
    Scene scene;
    GameObject* p = scene.CreateObject("p");
    GameObject* c = scene.CreateObject("c", p);
    p->transform()->SetLocalPosition({10, 0, 0});
    p->transform()->SetLocalEulerAngles({0, 0, 90});
    p->transform()->SetLocalScale({2, 2, 2});
    c->transform()->SetLocalPosition({1, 0, 0});
    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0), then moved
    // by (10, 0, 0).
    ExpectNear(c->transform()->position(), {10, 2, 0});
    ExpectNear(c->transform()->lossyScale(), {2, 2, 2});
    ExpectNear(c->transform()->eulerAngles(), {0, 0, 90});

    c->transform()->SetPosition({10, 4, 0});
    // The way back: the world offset (0, 4, 0) turns to (4, 0, 0) and is halved by the parent's
    // scale.
    ExpectNear(c->transform()->localPosition(), {2, 0, 0});
    ExpectNear(p->transform()->InverseTransformPoint(p->transform()->TransformPoint({3, -1, 5})), {3, -1, 5});

    // Keep world: the pose stays where it was; keep local: the local values stay.
    GameObject* q = scene.CreateObject("q");
    // The new parent has no offset, turn or scale, so the local values become equal to the world
    // ones.
    c->SetParent(q, true);
    ExpectNear(c->transform()->position(), {10, 4, 0});
    ExpectNear(c->transform()->localScale(), {2, 2, 2});
    ExpectNear(c->transform()->eulerAngles(), {0, 0, 90});
    // Here the local numbers stay, so the world position jumps to (2, 20, 0).
    c->SetParent(p, false);
    ExpectNear(c->transform()->localPosition(), {10, 4, 0});
}

TEST(RectTransform, RectFollowsAnchorsPivotAndParent) {
    Scene scene;
    GameObject* canvas = scene.CreateObject("canvas");
    RectTransform* root = canvas->EnsureRectTransform();
    root->SetAnchorMin({0, 0});
    root->SetAnchorMax({0, 0});
    root->SetPivot({0, 0});
    root->SetSizeDelta({1920, 1080});

    GameObject* panel = scene.CreateObject("panel", canvas);
    panel->transform()->SetLocalScale({1, 2, 1});
    RectTransform* rt = panel->EnsureRectTransform();
    // The rect transform takes the place of the plain one and carries over the scale set before.
    EXPECT_EQ(panel->transform(), rt);
    EXPECT_EQ(rt->localScale(), (Vector3{1, 2, 1}));
    // Stretched over the parent with a 10-pixel margin.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({10, 10});
    rt->SetOffsetMax({-10, -10});
    // 1920 - 10 - 10 = 1900 and 1080 - 10 - 10 = 1060.
    EXPECT_EQ(rt->rect().size(), (Vector2{1900, 1060}));
    // The local position is that of the pivot, here the middle of the rect: 10 + 1900 / 2 = 960
    // and 10 + 1060 / 2 = 540.
    ExpectNear(rt->localPosition(), {960, 540, 0});
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 10}));

    // The parent's size shows at once.
    root->SetSizeDelta({1000, 500});
    EXPECT_EQ(rt->rect().size(), (Vector2{980, 480}));
    ExpectNear(rt->localPosition(), {500, 250, 0});

    // A fixed-size child anchored at the top-right corner, pivot at its own top-right.
    GameObject* badge = scene.CreateObject("badge", canvas);
    RectTransform* br = badge->EnsureRectTransform();
    br->SetAnchorMin({1, 1});
    br->SetAnchorMax({1, 1});
    br->SetPivot({1, 1});
    br->SetSizeDelta({50, 20});
    br->SetAnchoredPosition({-5, -5});
    // The rect is measured from the pivot, so with the pivot at the top-right corner it reaches to
    // the left and down.
    EXPECT_EQ(br->rect(), (Rect{-50, -20, 50, 20}));
    // The anchor lies at the parent's corner (1000, 500), and the anchored position adds (-5, -5).
    ExpectNear(br->localPosition(), {995, 495, 0});
    br->SetLocalPosition({900, 400, 3});
    // Setting the local position works the anchored one out again: 900 - 1000 and 400 - 500. The z
    // value plays no part in it.
    EXPECT_EQ(br->anchoredPosition(), (Vector2{-100, -100}));
    Vector3 corners[4];
    br->GetWorldCorners(corners);
    // Corner 0 is the bottom left, 50 by 20 away from the pivot; corner 2 is the top right, the
    // pivot itself.
    ExpectNear(corners[0], {850, 380, 3});
    ExpectNear(corners[2], {900, 400, 3});
    br->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 70);
    EXPECT_EQ(br->rect().width, 70);
}
