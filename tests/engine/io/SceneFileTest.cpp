/*
 * Builds scenes from YAML text and files and checks the resulting objects, the order of their
 * hooks and the problems that get logged. Two small components are registered by name, which lets
 * the loader create them, fill their fields and bind their operations; their hooks and operations
 * write to one shared list that the tests compare. Prefabs, live copies and included files are
 * checked against the same components. Tests that point Resources at another assets folder set the
 * usual one again afterwards, since that setting outlives the scene.
 */
#include "engine/io/SceneFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/Instantiate.h"
#include "engine/io/Prefab.h"
#include "engine/io/Resources.h"
#include "engine/io/TypeRegistry.h"
#include "support/TestLog.h"

using namespace engine;

namespace {
// What hooks and operations did, in order. It is global because components have no link to the
// fixture, so it must be emptied before each test and again wherever a test wants to drop the
// Awake entries of a load.
std::vector<std::string> calls;

enum class Mode { NONE, TOP, MENU };

// The order of -100 puts its Awake ahead of that of Widget, which keeps the default order, even
// when the Widget stands earlier in the file.
class Boss : public Component {
  public:
    bool debug = false;
    Mode mode = Mode::NONE;
    int ExecutionOrder() const override { return -100; }
    void Go(int n) { calls.push_back("Go " + std::to_string(n)); }
    void Say(const std::string& s) { calls.push_back("Say " + s); }

  protected:
    void Awake() override { calls.push_back("Boss.Awake"); }
};

// Holds fields of many kinds (numbers, text, vector, colour, list, bindings), so one component in
// YAML exercises their conversions. Awake logs the label, which shows that fields are filled
// before the hook runs.
class Widget : public Component {
  public:
    int count = 0;
    float speed = 0;
    std::string label;
    Vector3 offset;
    Color tint;
    std::vector<int> steps;
    std::vector<Binding> onClick;
    void Ping() { calls.push_back("Ping " + name()); }

  protected:
    void Awake() override { calls.push_back("Widget.Awake " + label); }
};

// The initializer of this constant does the registering, so it happens before the tests run; the
// value itself carries no meaning. The YAML names are the strings given here, not the C++ ones.
const bool registered = [] {
    TypeRegistry::Register<Boss>("Boss")
        .Field("debug", &Boss::debug)
        .Enum("mode", &Boss::mode, {"NONE", "TOP", "MENU"})
        .Operation("Go", &Boss::Go)
        .Operation("Say", &Boss::Say);
    // Copyable lets Instantiate duplicate a live Widget; a component type without a registration
    // is left out of the copy, as the Plain component further down shows.
    TypeRegistry::Register<Widget>("Widget")
        .Field("count", &Widget::count)
        .Field("speed", &Widget::speed)
        .Field("label", &Widget::label)
        .Field("offset", &Widget::offset)
        .Field("tint", &Widget::tint)
        .Field("steps", &Widget::steps)
        .Field("onClick", &Widget::onClick)
        .Operation("Ping", &Widget::Ping)
        .Copyable();
    return true;
}();

class SceneFiles : public testing::Test {
  protected:
    void SetUp() override { calls.clear(); }
    Scene scene;
};
}  // namespace

TEST_F(SceneFiles, BuildsObjectsComponentsFieldsAndRunsHooksInExecutionOrder) {
    const char* text = R"(
objects:
  - name: Label
    components:
      - {type: Widget, label: first, count: 3, speed: 1.5, offset: [1, 2], tint: "#FF000080", steps: [1, 2]}
  - name: Root
    position: [10, 20, 0]
    rotation: [0, 0, 90]
    scale: [2, 2, 1]
    children:
      - name: Hidden
        active: false
        components: [{type: Widget, label: hidden}]
      - name: ScriptMan
        rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-20, -20]}
        components:
          - {type: Boss, debug: true, mode: MENU}
          - {type: Widget, enabled: false, label: off}
required: [Root, ScriptMan]
)";
    const auto roots = SceneFile::Load(scene, text, "test.yaml");
    // Only top-level objects are returned, here Label and Root; Hidden and ScriptMan are reached
    // through the scene.
    ASSERT_EQ(roots.size(), 2u);
    // The boss runs first scene-wide; the hidden widget waits for its first activation.
    EXPECT_EQ(calls, (std::vector<std::string>{"Boss.Awake", "Widget.Awake first", "Widget.Awake off"}));

    GameObject* root = scene.Find("Root");
    EXPECT_EQ(root->transform()->localPosition(), (Vector3{10, 20, 0}));
    EXPECT_NEAR(root->transform()->localEulerAngles().z, 90, 1e-3);
    EXPECT_FALSE(scene.Find("Hidden")->activeSelf());
    Boss* boss = scene.Find("ScriptMan")->GetComponent<Boss>();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->debug);
    EXPECT_EQ(boss->mode, Mode::MENU);
    EXPECT_EQ(scene.Find("ScriptMan")->rectTransform()->sizeDelta(), (Vector2{-20, -20}));
    // Disabled, yet "Widget.Awake off" is in the list above: a disabled component still awakes,
    // while an inactive object holds Awake back.
    EXPECT_FALSE(scene.Find("ScriptMan")->GetComponent<Widget>()->enabled());
    Widget* w = scene.Find("Label")->GetComponent<Widget>();
    EXPECT_EQ(w->count, 3);
    EXPECT_FLOAT_EQ(w->speed, 1.5f);
    // Two numbers are enough for a Vector3; z stays 0.
    EXPECT_EQ(w->offset, (Vector3{1, 2, 0}));
    EXPECT_FLOAT_EQ(w->tint.r, 1.0f);
    // The last two hex digits are the alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(w->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(w->steps, (std::vector<int>{1, 2}));
}

TEST_F(SceneFiles, ReportsEveryProblemByLineAndKeepsGoing) {
    const char* text = R"(objects:
  - name: A
    colour: red
    components:
      - type: Widget
        count: many
        speeed: 2
        label: kept
      - type: Nope
      - type: Boss
        mode: SIDEWAYS
        debug: true
  - name: B
    rect: {pivot: [1]}
required: [Missing]
)";
    for (const char* e : {"test.yaml:3: unknown key \"colour\"", "test.yaml:6: bad value of Widget.count",
                          "test.yaml:7: unknown field \"speeed\" of Widget",
                          "test.yaml:9: unknown component type", "test.yaml:11: bad value of Boss.mode",
                          "test.yaml:14: a list of 2 numbers", "lacks the object \"Missing\""})
        TestLog::Expect(e);
    SceneFile::Load(scene, text, "test.yaml");
    // A count of exactly one per place catches a report that is lost as well as one that is
    // repeated.
    for (const char* e : {"test.yaml:3:", "test.yaml:6:", "test.yaml:7:", "test.yaml:9:", "test.yaml:11:",
                          "test.yaml:14:", "\"Missing\""})
        EXPECT_EQ(TestLog::Count(e), 1) << e;
    // A bad value costs only its own field: label comes after two bad lines and debug after a bad
    // mode, and both are set. B exists although its rect is wrong.
    EXPECT_EQ(scene.Find("A")->GetComponent<Widget>()->label, "kept");
    EXPECT_TRUE(scene.Find("A")->GetComponent<Boss>()->debug);
    EXPECT_NE(scene.Find("B"), nullptr);

    TestLog::Expect("not readable YAML");
    // Text that does not parse has no usable part, unlike a bad field, so the load gives an empty
    // list.
    EXPECT_TRUE(SceneFile::Load(scene, "objects:\n  - [unclosed\n", "bad.yaml").empty());
}

TEST_F(SceneFiles, BindingsCallOperationsByName) {
    const char* text = R"(
objects:
  - name: ScriptMan
    components: [{type: Boss}]
  - name: Button
    components:
      - type: Widget
        onClick:
          - {target: ScriptMan, component: Boss, op: Go, arg: 12}
          - {target: ScriptMan, component: Boss, op: Say, arg: hello}
          - {target: Button, component: Widget, op: Ping}
)";
    SceneFile::Load(scene, text, "b.yaml");
    // Drops the Awake entry of the load, so that only the operations remain to compare.
    calls.clear();
    InvokeAll(scene.Find("Button")->GetComponent<Widget>()->onClick, scene);
    // The argument is converted to what the operation takes: 12 arrives as an int in Go, hello as
    // a string in Say, and Ping takes none.
    EXPECT_EQ(calls, (std::vector<std::string>{"Go 12", "Say hello", "Ping Button"}));

    // Bad bindings are reported at load; a target gone later is reported when invoked.
    const char* bad = R"(
objects:
  - name: Other
    components:
      - type: Widget
        onClick:
          - {target: ScriptMan, component: Boss, op: Go, arg: twelve}
          - {target: ScriptMan, component: Boss, op: Fly}
          - {target: Nowhere, component: Boss, op: Go, arg: 1}
          - {target: ScriptMan, component: Widget, op: Ping}
)";
    for (const char* e : {"bad.yaml:7:", "bad.yaml:8:", "bad.yaml:9: the binding target \"Nowhere\"",
                          "no Widget", "no object \"Nowhere\""})
        TestLog::Expect(e);
    SceneFile::Load(scene, bad, "bad.yaml");
    EXPECT_EQ(TestLog::Count("takes a whole number"), 1);
    EXPECT_EQ(TestLog::Count("has no operation \"Fly\""), 1);
    const auto& onClick = scene.Find("Other")->GetComponent<Widget>()->onClick;
    ASSERT_EQ(onClick.size(), 2u);  // the good items stay
    EXPECT_FALSE(onClick[0].Invoke(scene));
    EXPECT_FALSE(onClick[1].Invoke(scene));
    // The binding remembers its file and line, so a failure at run time still points to the YAML.
    EXPECT_EQ(TestLog::Count("no object \"Nowhere\" (bad.yaml:9)"), 1);
}

TEST_F(SceneFiles, PrefabsInstantiateCopiesBelowAParent) {
    const auto prefab = Prefab::Parse(R"(
objects:
  - name: Balloon
    components: [{type: Widget, label: balloon}]
    children: [{name: String}]
)",
                                      "balloon.yaml");
    ASSERT_NE(prefab, nullptr);
    GameObject* holder = scene.CreateObject("holder");
    GameObject* a = prefab->Instantiate(scene, holder);
    GameObject* b = prefab->Instantiate(scene, holder);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(holder->childCount(), 2);
    EXPECT_EQ(b->parent(), holder);
    EXPECT_EQ(b->GetChild(0)->name(), "String");
    // Exactly one Awake per copy: parsing the prefab builds nothing live and runs no hook.
    EXPECT_EQ(calls, (std::vector<std::string>{"Widget.Awake balloon", "Widget.Awake balloon"}));

    TestLog::Expect("Resource not found: Prefabs/none");
    EXPECT_EQ(Resources::Load<Prefab>("Prefabs/none"), nullptr);
    EXPECT_EQ(TestLog::Count("Prefabs/none"), 1);
}

TEST_F(SceneFiles, LoadsAFileAndResourcesLoadersPlugIn) {
    const auto roots = SceneFile::LoadFile(scene, KQ_TEST_DATA_DIR "/scenes/small.yaml");
    EXPECT_FALSE(roots.empty());
    EXPECT_NE(scene.Find("Root"), nullptr);

    // Changes state shared by the whole process; the last line of the test sets the usual folder
    // again for the tests that follow.
    Resources::SetAssetsDir(KQ_TEST_DATA_DIR);
    const auto balloon = Resources::Load<Prefab>("Prefabs/Balloon");
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->Instantiate(scene)->GetChild(0)->name(), "String");

    struct Picture {
        std::string file;
    };
    // A loader is chosen by the type asked for: the same path gave a Prefab above and gives a
    // Picture here. The name ends in .yaml although .png is listed first, so the extensions are
    // tried until a file is found.
    Resources::SetLoader<Picture>({".png", ".yaml"}, [](const std::filesystem::path& f) {
        return std::make_shared<Picture>(Picture{f.filename().string()});
    });
    const auto picture = Resources::Load<Picture>("Prefabs/Balloon");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->file, "Balloon.yaml");
    // Paths never leave the Resources folder.
    EXPECT_EQ(Resources::Load<Picture>("../scenes/small"), nullptr);
    struct Unknown {};
    TestLog::Expect("no loader for");
    EXPECT_EQ(Resources::Load<Unknown>("Prefabs/Balloon"), nullptr);
    Resources::SetAssetsDir(KQ_ASSETS_DIR);
}

TEST_F(SceneFiles, InstantiateCopiesALiveObjectWithItsComponents) {
    SceneFile::Load(scene, R"(
objects:
  - name: Template
    active: false
    rect: {anchorMin: [0, 1], anchorMax: [0, 1], sizeDelta: [40, 30], anchoredPosition: [5, -5]}
    components: [{type: Widget, label: tmpl, count: 2}]
    children:
      - {name: Face, scale: [2, 2, 1]}
  - name: Holder
)",
                    "t.yaml");
    GameObject* holder = scene.Find("Holder");
    GameObject* original = scene.Find("Template");
    calls.clear();
    GameObject* copy = Instantiate(*original, holder);
    // With no Awake logged yet, the hook belongs to the first activation of the copy, not to the
    // copying.
    EXPECT_TRUE(calls.empty());  // copied hidden, like the original
    copy->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"Widget.Awake tmpl"}));
    EXPECT_EQ(copy->parent(), holder);
    EXPECT_EQ(copy->name(), "Template");
    EXPECT_EQ(copy->rectTransform()->sizeDelta(), (Vector2{40, 30}));
    EXPECT_EQ(copy->rectTransform()->anchoredPosition(), (Vector2{5, -5}));
    EXPECT_EQ(copy->GetChild(0)->transform()->localScale(), (Vector3{2, 2, 1}));
    Widget* w = copy->GetComponent<Widget>();
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w, original->GetComponent<Widget>());
    EXPECT_EQ(w->count, 2);
    EXPECT_EQ(w->gameObject(), copy);
    // Copies are objects of their own: destroying the original leaves them.
    Ref<Widget> handle = w;
    Destroy(original);
    // Carries out the pending destruction now; without it the handle would be checked while the
    // original might still exist.
    scene.FlushDestroys();
    EXPECT_TRUE(handle);

    // Never registered, so the copier has no way to duplicate it. The component is left out with a
    // message, while the object and its children are still copied.
    struct Plain : Component {};
    holder->AddComponent<Plain>();
    TestLog::Expect("not a registered copyable type");
    GameObject* holderCopy = Instantiate(*holder);
    // No parent was passed, so the copy is top-level although its source has its own place in the
    // scene. Its one child comes from the Template copy put under Holder earlier.
    EXPECT_EQ(holderCopy->parent(), nullptr);
    EXPECT_EQ(holderCopy->GetComponent<Plain>(), nullptr);
    EXPECT_EQ(holderCopy->childCount(), 1);
}

TEST_F(SceneFiles, IncludesBuildAnotherFilesObjectsInPlaceAndRefuseCycles) {
    // The process id keeps two test runs at the same time out of each other's folder, and the
    // removal clears what an earlier run with the same id left.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kq_scene_include_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Scenes" / "Parts");
    // Include names are relative to the Scenes folder and carry no extension, so the files are
    // written under that folder with .yaml added.
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir / "Scenes" / (name + ".yaml")) << text;
    };
    write("Parts/Menu",
          "objects:\n  - name: Menu\n  - name: Menu2\n    children:\n      - include: Parts/Loop\n"
          "required: [Menu2]\n");
    write("Parts/Loop", "objects:\n  - name: Again\n    children:\n      - include: Parts/Loop\n");
    Resources::SetAssetsDir(dir);
    TestLog::Expect("includes itself");
    TestLog::Expect("included scene file not found");
    TestLog::Expect("bad include");
    const auto roots = SceneFile::Load(scene, R"(
objects:
  - name: Root
    children:
      - name: First
      - include: Parts/Menu
      - name: Last
      - include: Parts/None
      - include: ../escape
  - include: Parts/Menu
)",
                                       "top");
    Resources::SetAssetsDir(KQ_ASSETS_DIR);
    ASSERT_EQ(roots.size(), 3u);  // Root and the two objects of the included file
    GameObject* root = scene.Find("Root");
    ASSERT_NE(root, nullptr);
    std::vector<std::string> names;
    for (int i = 0; i < root->childCount(); ++i)
        names.push_back(root->GetChild(i)->name());
    // The included objects take the place of the include line, between First and Last. The missing
    // file and the path that climbs out of the folder add nothing and do not stop the rest.
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Menu", "Menu2", "Last"}));
    // Parts/Menu is included twice, and each time Loop is entered once and refused on its second
    // entry: 2 messages, not an endless descent.
    EXPECT_EQ(TestLog::Count("includes itself"), 2);
    EXPECT_EQ(TestLog::Count("Loop.yaml:4"), 2);  // the message names the included file and line
    std::filesystem::remove_all(dir);
}

// A sub-file cut or emptied would show only when its screen is used: one line at load says so,
// naming the file.
TEST_F(SceneFiles, ACutOrEmptiedSubFileIsOneErrorLineNamingIt) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kq_scene_cut_" + std::to_string(getpid()));
    // Two top-level objects, Dict and Wheel, with a line end after the last line. The cut cases
    // below are prefixes of this text.
    const std::string whole =
        "objects:\n  - name: Dict\n    children:\n      - name: txtOn\n      - name: txtOff\n"
        "        active: false\n  - name: Wheel\n";
    struct Case {
        std::string text;
        const char* said;
        size_t objects;  // top-level objects that the include still gives
    };
    // Both cuts fall inside Dict, after "txt" and after "acti", so Wheel is lost and one object is
    // left. The missing line end is what gives such a cut away; a shorter name alone would look
    // valid.
    const Case cases[] = {
        {"", "the file is empty", 0},
        {"# only a comment\n", "the file is empty", 0},
        {"objects: []\n", "the file gave no objects", 0},
        {whole.substr(0, whole.find("txtOff") + 3), "ends in the middle of a line", 1},
        {whole.substr(0, whole.find("active") + 4), "ends in the middle of a line", 1},
        {"objects:\n  - name: Dict\n  - name: Wheel\n    - name: Lost\n", "not readable YAML", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Scenes" / "Main");
        std::ofstream(dir / "Scenes" / "Main" / "DictRoot.yaml", std::ios::binary) << c.text;
        Resources::SetAssetsDir(dir);
        TestLog::Clear();
        TestLog::Expect("DictRoot.yaml");
        // A new scene for each case, so objects of the previous one cannot mix in.
        Scene cut;
        const auto roots = SceneFile::Load(cut, "objects:\n  - include: Main/DictRoot\n", "top");
        Resources::SetAssetsDir(KQ_ASSETS_DIR);
        EXPECT_EQ(roots.size(), c.objects);
        // One line for the file, even where the cut could cause several complaints.
        EXPECT_EQ(TestLog::Count("DictRoot.yaml"), 1);
        EXPECT_TRUE(TestLog::Contains(c.said));
    }
    std::filesystem::remove_all(dir);
    // Clears the lines of the last case, because the whole file must load with an empty log: the
    // checks for cut files may not raise a false alarm.
    TestLog::Clear();
    Scene whole_;
    std::filesystem::create_directories(dir / "Scenes" / "Main");
    std::ofstream(dir / "Scenes" / "Main" / "DictRoot.yaml", std::ios::binary) << whole;
    Resources::SetAssetsDir(dir);
    EXPECT_EQ(SceneFile::Load(whole_, "objects:\n  - include: Main/DictRoot\n", "top").size(), 2u);
    Resources::SetAssetsDir(KQ_ASSETS_DIR);
    EXPECT_TRUE(TestLog::Lines().empty());
    std::filesystem::remove_all(dir);
}

TEST_F(SceneFiles, AnObjectThatHoldsItselfIsRefusedWithItsLine) {
    TestLog::Expect("holds itself");
    TestLog::Expect("not one of the names of the enum");
    const auto roots = SceneFile::Load(scene, R"(
objects:
  - &loop
    name: Loop
    children:
      - name: Inner
        children: [*loop]
)",
                                       "cycle");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_NE(scene.Find("Inner"), nullptr);
    EXPECT_EQ(TestLog::Count("cycle:3: an object that holds itself"), 1);

    // An enum given by a number outside its names is refused as well.
    SceneFile::Load(scene, "objects:\n  - name: B\n    components: [{type: Boss, mode: 7}]\n", "number");
    EXPECT_EQ(TestLog::Count("number:3: bad value of Boss.mode"), 1);
    // Three names cover 0 to 2, so 7 is refused and the field keeps the default of its class.
    EXPECT_EQ(scene.Find("B")->GetComponent<Boss>()->mode, Mode::NONE);
}
