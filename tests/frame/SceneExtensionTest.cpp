/*
 * Checks the SceneExtension helpers and their Util counterparts on small scenes built in memory:
 * searching by name or component type, destroying children, writing single transform axes,
 * delaying an action and copying a rect's placement. The search and destroy tests share one small
 * tree, built anew for each of them, in which two objects have the same name. Destruction is
 * deferred, so those tests flush it before counting what is left. The delay test changes the
 * static Time settings and resets them at both ends.
 */
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "frame/SceneExtension.h"
#include "frame/Util.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Two empty types, so that a lookup by type can hit one and miss the other on the same object.
class Marker : public engine::Component {};
class Other : public engine::Component {};

// A(B(D), C(D)) with B hidden.
class SceneSearch : public testing::Test {
  protected:
    engine::Scene scene;
    // Initialisers run in declaration order: scene must come first, and each parent before its
    // children. The two objects named D make the result of a name search depend on the search
    // order.
    GameObject* a = scene.CreateObject("A");
    GameObject* b = scene.CreateObject("B", a);
    GameObject* d1 = scene.CreateObject("D", b);
    GameObject* c = scene.CreateObject("C", a);
    GameObject* d2 = scene.CreateObject("D", c);
    // Hides B after the tree is built. d1 keeps its own active flag but sits in a hidden branch,
    // so a search that skipped inactive objects would return d2 instead.
    void SetUp() override { b->SetActive(false); }
};

TEST_F(SceneSearch, FindChild) {
    EXPECT_EQ(SceneExtension::FindChild(a, "D"), d1);  // the hidden branch first
    EXPECT_EQ(SceneExtension::FindChild(c, "D"), d2);
    EXPECT_EQ(SceneExtension::FindChild(a, "X"), nullptr);
    // Puts another D below d2. A search that looked at descendants and left out the start object
    // would return this one.
    GameObject* selfNamed = scene.CreateObject("D", d2);
    EXPECT_EQ(SceneExtension::FindChild(d2, "D"), d2);  // the start object itself wins
    EXPECT_NE(selfNamed, d2);
    // The casts pick the overload for a null start; the result is then null rather than a crash.
    EXPECT_EQ(Util::FindChild(static_cast<engine::Transform*>(nullptr), "D"), nullptr);
    EXPECT_EQ(SceneExtension::FindChild(static_cast<engine::Component*>(nullptr), "D"), nullptr);
    EXPECT_EQ(SceneExtension::FindChild(a->transform(), "C"), c);
}

TEST_F(SceneSearch, FindAndGetComponentAsksOnlyTheFirstHit) {
    // Marker is on the second D only. The name search stops at d1, which has none, so the answer
    // is null and d2 is not tried.
    d2->AddComponent<Marker>();
    EXPECT_EQ(SceneExtension::FindAndGetComponent<Marker>(a, "D"), nullptr);
    Marker* m = d1->AddComponent<Marker>();
    EXPECT_EQ(SceneExtension::FindAndGetComponent<Marker>(a, "D"), m);
    // The Util form takes the name first and the start object second.
    EXPECT_EQ(Util::FindAndGetComponent<Marker>("D", a), m);
    EXPECT_EQ(SceneExtension::FindAndGetComponent<Marker>(static_cast<engine::Component*>(nullptr), "D"),
              nullptr);
}

TEST_F(SceneSearch, ParentsAndPaths) {
    Other* onA = a->AddComponent<Other>();
    // The walk goes up from d1 through the hidden B to A. Once d1 has its own Other, below, that
    // one is returned, so the start object counts here.
    EXPECT_EQ(SceneExtension::FindInParents<Other>(d1), onA);
    Other* onD = d1->AddComponent<Other>();
    EXPECT_EQ(Util::FindInParents<Other>(d1), onD);
    EXPECT_EQ(SceneExtension::FindInParents<Marker>(d1), nullptr);
    EXPECT_EQ(SceneExtension::FindInParents<Other>(nullptr), nullptr);
    EXPECT_TRUE(SceneExtension::HasParent(d1, "A"));
    EXPECT_TRUE(SceneExtension::HasParent(d1, "B"));
    // Unlike FindInParents, HasParent leaves out the object itself: d1 is named D and A is a root,
    // so both answers are false.
    EXPECT_FALSE(SceneExtension::HasParent(d1, "D"));
    EXPECT_FALSE(SceneExtension::HasParent(a, "A"));
    EXPECT_EQ(Util::GetHierarchyPath(d2->transform()), "A/C/D");
    EXPECT_EQ(Util::GetHierarchyPath(a->transform()), "A");
}

TEST_F(SceneSearch, DestroyAllChildren) {
    SceneExtension::DestroyAllChildren(a, false);
    EXPECT_EQ(a->childCount(), 2);  // deferred to the end of the frame
    scene.FlushDestroys();
    EXPECT_EQ(a->childCount(), 0);
    EXPECT_EQ(scene.Find("A"), a);
    // The flag decides whether the object itself goes too. With false A outlived its children;
    // with true it is destroyed even though it has none left.
    SceneExtension::DestroyAllChildren(a, true);
    scene.FlushDestroys();
    EXPECT_EQ(scene.Find("A"), nullptr);
}

TEST_F(SceneSearch, DestroyChildrenByName) {
    // Under C there are now d2 and label__aura, hence the count of 2 below. The argument "aura"
    // later removes label__aura, so a name need not match in full.
    GameObject* aura = scene.CreateObject("label__aura", c);
    scene.CreateObject("keep", aura);
    Util::DestroyChildrenByName(a, "");
    Util::DestroyChildrenByName(nullptr, "D");
    scene.FlushDestroys();
    EXPECT_EQ(c->childCount(), 2);  // an empty name destroys nothing
    Util::DestroyChildrenByName(a, "D");
    Util::DestroyChildrenByName(a, "aura");
    scene.FlushDestroys();
    // B and C are both emptied by calls on A, so the search goes deeper than direct children and
    // into hidden branches.
    EXPECT_EQ(b->childCount(), 0);
    EXPECT_EQ(c->childCount(), 0);
    // "keep" matches neither name; it goes because its parent is destroyed.
    EXPECT_EQ(scene.Find("keep"), nullptr);
    EXPECT_EQ(scene.Find("A"), a);
}

TEST(SceneExtensionAxes, SettersKeepTheOtherComponents) {
    engine::Scene scene;
    GameObject* parent = scene.CreateObject("p");
    // The parent's offset of 10 makes local and world x differ, which the SetPositionX check
    // needs: world 20 minus 10 gives local 10, with y still 8.
    parent->transform()->SetLocalPosition({10, 0, 0});
    engine::Transform* t = scene.CreateObject("t", parent)->transform();
    t->SetLocalPosition({1, 2, 3});
    t->SetLocalScale({4, 5, 6});
    SceneExtension::SetLocalPositionX(t, 7);
    SceneExtension::SetLocalPositionY(t, 8);
    EXPECT_EQ(t->localPosition(), Vector3(7, 8, 3));
    SceneExtension::SetLocalScaleX(t, 1);
    SceneExtension::SetLocalScaleY(t, 2);
    SceneExtension::SetLocalScaleZ(t, 3);
    EXPECT_EQ(t->localScale(), Vector3(1, 2, 3));
    SceneExtension::SetPositionX(t, 20);  // world space
    EXPECT_FLOAT_EQ(t->localPosition().x, 10);
    EXPECT_FLOAT_EQ(t->localPosition().y, 8);
    SceneExtension::SetLocalEulerAnglesZ(t, 90);
    EXPECT_NEAR(t->localEulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(t->localEulerAngles().x, 0, 1e-3);
}

class Host : public engine::Component {};

TEST(SceneExtensionDelay, RunsTheActionOnceAfterScaledTime) {
    engine::Time::Reset();
    // A frame is 0.1 s of real time but 0.05 s of game time. After three frames an unscaled delay
    // of 0.2 s would be over, while the scaled one stands at 0.15 s. Six frames make 0.3 s, and
    // ten more show that the action does not repeat.
    engine::Time::SetFrameStep(0.1f);
    engine::Time::SetTimeScale(0.5f);
    engine::Scene scene;
    Host* host = scene.CreateObject("host")->AddComponent<Host>();
    int runs = 0;
    engine::Routine r = SceneExtension::DelayMethod(host, 0.2f, [&runs] { ++runs; });
    EXPECT_EQ(runs, 0);  // nothing until started
    host->StartRoutine(std::move(r));
    for (int i = 0; i < 3; ++i)
        scene.RunFrame();  // 0.15 s of game time
    EXPECT_EQ(runs, 0);
    for (int i = 0; i < 3; ++i)
        scene.RunFrame();
    EXPECT_EQ(runs, 1);
    for (int i = 0; i < 10; ++i)
        scene.RunFrame();
    EXPECT_EQ(runs, 1);
    std::string seen;
    // This form carries an argument and hands it to the action when the delay ends.
    host->StartRoutine(SceneExtension::DelayMethod<std::string>(
        host, 0, std::function<void(std::string)>([&seen](std::string s) { seen = s; }), "x"));
    scene.RunFrame();
    scene.RunFrame();
    EXPECT_EQ(seen, "x");
    engine::Time::Reset();
}

}  // namespace

namespace {

TEST(SceneExtensionRect, CopyFromTakesLayoutAndWorldPlacement) {
    engine::Scene scene;
    GameObject* root = scene.CreateObject("root");
    root->EnsureRectTransform()->SetSizeDelta({400, 200});
    engine::RectTransform* org = scene.CreateObject("org", root)->EnsureRectTransform();
    org->SetAnchorMin({0, 0});
    org->SetAnchorMax({1, 0.5f});
    org->SetPivot({0, 1});
    org->SetOffsetMin({10, 20});
    org->SetOffsetMax({-30, -40});
    org->SetLocalScale({2, 2, 1});
    org->SetLocalRotation(engine::Quaternion::Euler(0, 0, 30));
    // The target's parent is moved by 50 while the source's is not, so copying the local position
    // alone would leave rt at the wrong world position.
    GameObject* other = scene.CreateObject("other");
    other->transform()->SetLocalPosition({50, 0, 0});
    engine::RectTransform* rt = scene.CreateObject("rt", other)->EnsureRectTransform();
    SceneExtension::CopyFrom(rt, org);
    EXPECT_EQ(rt->anchorMin(), org->anchorMin());
    EXPECT_EQ(rt->anchorMax(), org->anchorMax());
    EXPECT_EQ(rt->pivot(), org->pivot());
    EXPECT_EQ(rt->sizeDelta(), org->sizeDelta());
    EXPECT_EQ(rt->localScale(), org->localScale());
    EXPECT_NEAR(rt->position().x, org->position().x, 1e-3);
    EXPECT_NEAR(rt->position().y, org->position().y, 1e-3);
    EXPECT_NEAR(rt->eulerAngles().z, 30, 1e-3);
    EXPECT_EQ(Util::GetRectWH(org), engine::Vector2(org->rect().width, org->rect().height));
}

}  // namespace
