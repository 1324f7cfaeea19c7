#include "engine/io/Prefs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "support/TestLog.h"

using engine::Prefs;
namespace fs = std::filesystem;

namespace {
class PrefsStore : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kq-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        Prefs::Close();
    }
    void TearDown() override {
        Prefs::Close();
        fs::remove_all(dir);
    }
    static std::string Read(const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
};
}  // namespace

TEST_F(PrefsStore, RoundTripOfEveryTypeThroughTheFile) {
    Prefs::Open(dir);
    Prefs::SetInt("saveDataVer", 3);
    Prefs::SetInt64("playTicks", 9007199254740993LL);
    Prefs::SetFloat("volume", 0.1f);
    Prefs::SetBool("sound", true);
    Prefs::SetString("name\twith\ttabs", "line one\nline two \\ end");
    Prefs::SetString("empty", "");
    Prefs::SetInt("", -5);  // an empty key must not make the file unreadable
    ASSERT_TRUE(Prefs::Flush());
    Prefs::Close();

    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetInt("saveDataVer"), 3);
    EXPECT_EQ(Prefs::GetInt64("playTicks"), 9007199254740993LL);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_TRUE(Prefs::GetBool("sound"));
    EXPECT_EQ(Prefs::GetString("name\twith\ttabs"), "line one\nline two \\ end");
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_EQ(Prefs::GetInt(""), -5);
    // Defaults for missing keys and for keys of another type.
    EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
    EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
    EXPECT_EQ(Prefs::GetString("saveDataVer", "x"), "x");
    Prefs::SetString("saveDataVer", "now a text");
    EXPECT_EQ(Prefs::GetInt("saveDataVer", 0), 0);
    Prefs::DeleteKey("sound");
    EXPECT_FALSE(Prefs::HasKey("sound"));
    EXPECT_FALSE(Prefs::GetBool("sound", false));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("volume"));
}

TEST_F(PrefsStore, OnlyFlushedChangesReachTheFileAndWritesAreAtomic) {
    Prefs::Open(dir);
    Prefs::SetInt("score", 1);
    ASSERT_TRUE(Prefs::Flush());
    const std::string flushed = Read(Prefs::file());
    Prefs::SetInt("score", 2);  // never flushed: a crash now keeps score 1
    // A temporary file left by a write that died half-way changes nothing.
    std::ofstream(dir / "settings.txt.tmp") << "# kanji-quiz settings 1\ni\tsco";
    EXPECT_EQ(Read(Prefs::file()), flushed);
    Prefs::Close();

    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetInt("score"), 1);
    Prefs::SetInt("score", 3);
    ASSERT_TRUE(Prefs::Flush());
    EXPECT_FALSE(fs::exists(dir / "settings.txt.tmp"));
    Prefs::Close();
    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetInt("score"), 3);
}

TEST_F(PrefsStore, DamagedFileIsLoggedMovedAsideAndDefaultsApply) {
    struct Case {
        const char* content;
    };
    for (const Case& c : {Case{"garbage\n"}, Case{"# kanji-quiz settings 1\ni\tscore\tmany\n"},
                          Case{"# kanji-quiz settings 1\ni\tscore\t5"}, Case{""}}) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "settings.txt", std::ios::binary) << c.content;
        TestLog::Clear();
        TestLog::Expect("not a settings file");
        TestLog::Expect("was damaged");
        Prefs::Open(dir);
        EXPECT_EQ(TestLog::Count("was damaged"), 1) << c.content;
        EXPECT_EQ(Prefs::GetInt("score", 42), 42);
        int aside = 0;
        for (const auto& e : fs::directory_iterator(dir)) {
            if (e.path().filename().string().starts_with("settings.damaged-")) {
                ++aside;
                EXPECT_EQ(Read(e.path()), c.content);
            }
        }
        EXPECT_EQ(aside, 1);
        Prefs::SetInt("score", 5);
        EXPECT_TRUE(Prefs::Flush());
        Prefs::Close();
    }
}

TEST_F(PrefsStore, FlushWithoutAFolderSaysSo) {
    Prefs::SetInt("a", 1);
    TestLog::Expect("no folder is open");
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}
