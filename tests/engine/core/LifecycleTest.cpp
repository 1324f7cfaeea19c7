/*
 * Components that log each hook into one shared list pin down the order in which a scene calls
 * them: on activation and enabling, over frames, in batches, at deferred destruction and at scene
 * teardown. The fixture empties the list and resets the static clock before a test, and the tests
 * then compare the whole list, so a hook that is extra, missing or out of place fails. Some tests
 * clear the list midway to look at one phase alone. Entries are told apart by object name, so
 * recorded objects in one test need different names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/TestLog.h"

using namespace engine;

namespace {
// Belongs to no scene, so it can still be read after a scene has been destroyed.
std::vector<std::string> events;

// Writes "<object>.<hook>" for every hook it gets.
class Recorder : public Component {
  public:
    explicit Recorder(int order = 0) : order_(order) {}
    int ExecutionOrder() const override { return order_; }
    // Called after the hook's own entry is written, so whatever the callback triggers is logged
    // behind it.
    std::function<void(Recorder&)> onAwake, onUpdate;

  protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

  private:
    // OnDestroy comes through here too, so the object's name must still be readable during
    // teardown.
    void Note(const char* hook) { events.push_back(name() + "." + hook); }
    int order_;
};

class Lifecycle : public testing::Test {
  protected:
    void SetUp() override {
        events.clear();
        Time::Reset();
        Time::SetFrameStep(1.0f / 60);
    }
    // The fixture's scene is destroyed after this, and its last hooks still write to the list; the
    // clear in SetUp keeps them out of the next test.
    void TearDown() override { Time::Reset(); }
    Scene scene;
};
}  // namespace

TEST_F(Lifecycle, AddOnActiveObjectRunsAwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    GameObject* a = scene.CreateObject("a");
    a->AddComponent<Recorder>();
    // No frame has run yet: both hooks fire inside AddComponent. The two frames after it show that
    // Start runs once.
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    scene.RunFrame();
    scene.RunFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(Lifecycle, ComponentAddedWhileHiddenAwakesAtFirstActivationOnly) {
    GameObject* parent = scene.CreateObject("p");
    GameObject* child = scene.CreateObject("c", parent);
    parent->SetActive(false);
    // The child's own flag is on, but the hidden parent holds back even Awake.
    auto* r = child->AddComponent<Recorder>();
    scene.RunFrame();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(r->isActiveAndEnabled());

    parent->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(Lifecycle, StartAndUpdateOnlyWhileActiveAndEnabled) {
    GameObject* a = scene.CreateObject("a");
    auto* r = a->AddComponent<Recorder>();
    // Disabled before its first frame, the component gets OnDisable at once and its Start stays
    // owed until it is both active and enabled.
    r->SetEnabled(false);
    scene.RunFrame();
    a->SetActive(false);
    r->SetEnabled(true);  // the object is hidden: nothing yet
    scene.RunFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    events.clear();
    a->SetActive(true);
    scene.RunFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(Lifecycle, DisabledComponentStillAwakes) {
    GameObject* a = scene.CreateObject("a");
    a->SetActive(false);
    auto* r = a->AddComponent<Recorder>();
    // Switched off before Awake, it was never enabled, so there is no OnDisable either.
    r->SetEnabled(false);
    a->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake"}));
}

TEST_F(Lifecycle, ExecutionOrderRunsLowOrderFirstAcrossABatch) {
    // Holds the hooks back until the batch ends. Without it, label would wake first, as it is
    // created first.
    scene.BeginActivationBatch();
    GameObject* label = scene.CreateObject("label");
    label->AddComponent<Recorder>();
    GameObject* root = scene.CreateObject("Root");
    GameObject* director = scene.CreateObject("director", root);
    // The director is made last and sits deeper in the tree, so only its order of -100, against
    // the default 0, puts it first.
    director->AddComponent<Recorder>(-100);
    EXPECT_TRUE(events.empty());
    scene.EndActivationBatch();
    // Awake and OnEnable run as a pair for one component before the next one's turn. In a frame,
    // by contrast, both Starts come before the first Update.
    EXPECT_EQ(events, (std::vector<std::string>{"director.Awake", "director.OnEnable", "label.Awake",
                                                "label.OnEnable"}));
    events.clear();
    scene.RunFrame();
    EXPECT_EQ(events,
              (std::vector<std::string>{"director.Start", "label.Start", "director.Update", "label.Update"}));
}

TEST_F(Lifecycle, DeferredDestroyRunsHooksAtEndOfFrameAndHandlesTellWhenGone) {
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b", a);
    b->AddComponent<Recorder>();
    Ref<GameObject> ra = a;
    Ref<Recorder> rr = b->GetComponent<Recorder>();
    Ref<GameObject> empty;
    // A handle that was never set does not count as gone; that is kept for one whose target was
    // destroyed.
    EXPECT_FALSE(empty.IsGone());

    a->AddComponent<Recorder>()->onUpdate = [&](Recorder&) { Destroy(a); };
    events.clear();
    scene.RunFrame();
    // Destroy inside Update: the rest of the frame still sees the objects.
    EXPECT_EQ(events, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.OnDisable",
                                                "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
    EXPECT_FALSE(ra);
    EXPECT_TRUE(ra.IsGone());
    EXPECT_EQ(rr.get(), nullptr);
    EXPECT_EQ(scene.rootCount(), 0);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    GameObject* a = scene.CreateObject("a");
    auto* r = a->AddComponent<Recorder>();
    Ref<Recorder> handle = r;
    Destroy(r);
    // A second request for the same component adds nothing: the hooks below appear once.
    Destroy(r);
    EXPECT_TRUE(handle);
    scene.FlushDestroys();
    EXPECT_FALSE(handle);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
    // Registered before the call, because the refusal to destroy a transform on its own is logged.
    TestLog::Expect("goes only with its object");
    Destroy(a->transform());
    scene.FlushDestroys();
    EXPECT_NE(a->transform(), nullptr);
}

TEST_F(Lifecycle, TreeChangesDuringTheWalkAreSafe) {
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    b->AddComponent<Recorder>();
    a->AddComponent<Recorder>()->onUpdate = [&](Recorder&) {
        // The count is already 1 during the first frame's updates. Without this guard the second
        // frame would create another "n".
        if (Time::frameCount() != 1) return;
        b->SetActive(false);                                // b is hidden before its turn: no Update
        scene.CreateObject("n")->AddComponent<Recorder>();  // starts next frame
    };
    events.clear();
    scene.RunFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.OnDisable", "n.Awake",
                                                "n.OnEnable"}));
    events.clear();
    scene.RunFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"n.Start", "a.Update", "n.Update"}));
}

TEST_F(Lifecycle, AwakeThatHidesItsObjectSkipsOnEnable) {
    GameObject* a = scene.CreateObject("a");
    a->SetActive(false);
    // The object is hidden, so Awake has not run yet and the callback can still be set after
    // AddComponent.
    a->AddComponent<Recorder>()->onAwake = [](Recorder& r) { r.gameObject()->SetActive(false); };
    a->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake"}));
}

TEST_F(Lifecycle, PauseQuitAndSceneEndReachActiveComponents) {
    {
        // The inner scope ends the scene before the comparison, so its teardown hooks are in the
        // list.
        Scene local;
        local.CreateObject("on")->AddComponent<Recorder>();
        GameObject* off = local.CreateObject("off");
        off->AddComponent<Recorder>();
        off->SetActive(false);
        events.clear();
        local.ApplicationPause(true);
        local.ApplicationQuit();
    }
    // The hidden object woke before it was hidden, so it still gets OnDestroy, but no pause, quit
    // or second OnDisable. The later root is torn down first.
    EXPECT_EQ(events, (std::vector<std::string>{"on.Pause", "on.Quit", "off.OnDestroy", "on.OnDisable",
                                                "on.OnDestroy"}));
}
