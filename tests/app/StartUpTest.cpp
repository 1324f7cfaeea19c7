#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "support/TempFolder.h"
#include "support/TestLog.h"

namespace fs = std::filesystem;
using engine::Prefs;

namespace {
class StartUp : public testing::Test {
  protected:
    void SetUp() override {
        MakeTempFolder("kq-start", dir);
        savedAssets = engine::Resources::AssetsDir();
        Prefs::Close();
    }
    void TearDown() override {
        engine::Resources::SetAssetsDir(savedAssets);
        Prefs::Close();
        fs::remove_all(dir);
    }
    CommandLine Headless(const std::string& scene = "") const {
        CommandLine cl;
        cl.headless = true;
        cl.frames = 3;
        cl.profileDir = (dir / "profile").string();
        cl.scene = scene;
        return cl;
    }
    fs::path dir, savedAssets;
};
}  // namespace

// A second copy of the game on a folder in use stops at once, saying so, and the first one's
// record is whole afterwards.
TEST_F(StartUp, SecondRunOnAFolderInUseStopsAndLosesNothing) {
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        Prefs::Open(dir / "profile");
        Prefs::SetInt("playCnt", 113);
        Prefs::Flush();
        char c = 1;
        (void)!write(ready[1], &c, 1);
        (void)!read(done[0], &c, 1);
        Prefs::SetInt("playCnt", 114);
        _exit(Prefs::Flush() ? 0 : 1);
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    TestLog::Expect("in use by another running copy");
    TestLog::Expect("is already running on this settings folder");
    EXPECT_EQ(App::Run(Headless("tests/data/scenes/small.yaml")), 1);
    EXPECT_EQ(TestLog::Count("is already running on this settings folder"), 1);
    ASSERT_EQ(write(done[1], &c, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(Prefs::Open(dir / "profile"));
    EXPECT_EQ(Prefs::GetInt("playCnt"), 114);
}

// A game whose scene or resources cannot run says so and exits with 1, instead of running on
// an empty screen; it saves nothing, for what it read may be incomplete.
TEST_F(StartUp, AGameThatCannotRunItsSceneExitsNonZero) {
    struct Case {
        const char* what;
        const char* scene;  // assets/Scenes/Main.yaml; nullptr: none
        bool resources;     // whether assets/Resources is there
        const char* said;
    };
    const Case cases[] = {
        {"a cut scene", "objects:\n  - name: Root\n", true, "lacks the object \"ScriptMan\""},
        {"a scene without a director", "objects:\n  - name: Root\n    children:\n      - name: ScriptMan\n",
         true, "holds 0 directors"},
        {"an object that holds itself", "objects:\n  - &r\n    name: Root\n    children:\n      - *r\n", true,
         "holds itself"},
        {"no scene", nullptr, true, "Scene file not found"},
        {"no resource folder", "objects:\n  - name: Root\n", false, "cannot read the folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path assets = dir / c.what;
        fs::create_directories(assets / "Scenes");
        if (c.resources) fs::create_directories(assets / "Resources");
        if (c.scene) std::ofstream(assets / "Scenes" / "Main.yaml") << c.scene;
        engine::Resources::SetAssetsDir(assets);
        TestLog::Clear();
        TestLog::Expect("");  // every line of a broken start is expected; the status tells
        EXPECT_EQ(App::Run(Headless()), 1);
        EXPECT_TRUE(TestLog::Contains(c.said));
        EXPECT_FALSE(fs::exists(dir / "profile" / "settings.txt"));
    }
}
