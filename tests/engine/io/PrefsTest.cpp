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

TEST_F(PrefsStore, DamagedFileKeepsEveryReadableLineAndACopyAside) {
    struct Case {
        std::string content;
        int kept;  // of "a" = 1 and "b" = 2, how many read back
        int bad;   // lines logged
    };
    const std::string H = "# kanji-quiz settings 1\n";
    const std::string A = "i\ta\t1\n", B = "i\tb\t2\n";
    const Case cases[] = {
        {"garbage\n" + A + B, 2, 1},                     // no header
        {"# kanji-quiz settings 9\n" + A + B, 2, 1},     // a newer file
        {H + A + "i\tscore\tmany\n" + B, 2, 1},         // a bad number
        {H + A + "i\tscore\t99999999999\n" + B, 2, 1},  // above the type's range
        {H + A + "s\tname\tbad\\q\n" + B, 2, 1},       // a bad escape
        {H + A + std::string("s\tname\tx\0y\n", 11) + B, 2, 1},  // a NUL byte
        {H + A + B + "i\tscore\t5", 2, 1},               // cut short: the last value may be cut
        {"", 0, 1},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "settings.txt", std::ios::binary) << c.content;
        TestLog::Clear();
        TestLog::Expect("line passed over");
        TestLog::Expect("was damaged");
        Prefs::Open(dir);
        EXPECT_EQ(TestLog::Count("line passed over"), c.bad) << c.content;
        EXPECT_EQ(TestLog::Count("was damaged"), 1) << c.content;
        EXPECT_EQ((Prefs::GetInt("a") == 1) + (Prefs::GetInt("b") == 2), c.kept) << c.content;
        EXPECT_FALSE(Prefs::HasKey("score"));
        int aside = 0;
        for (const auto& e : fs::directory_iterator(dir)) {
            if (e.path().filename().string().starts_with("settings.damaged-")) {
                ++aside;
                EXPECT_EQ(Read(e.path()), c.content);
            }
        }
        EXPECT_EQ(aside, 1);
        // The readable settings are written back, never defaults over them.
        EXPECT_TRUE(Prefs::Flush());
        Prefs::Close();
        Prefs::Open(dir);
        EXPECT_EQ((Prefs::GetInt("a") == 1) + (Prefs::GetInt("b") == 2), c.kept) << c.content;
        Prefs::Close();
    }
}

TEST_F(PrefsStore, EditorLineEndsAndBlankLinesReadCleanAndAStaleTemporaryFileGoes) {
    std::ofstream(dir / "settings.txt", std::ios::binary)
        << "\xEF\xBB\xBF# kanji-quiz settings 1\r\ni\ta\t1\r\n\ns\tname\tKei\r\n";
    std::ofstream(dir / "settings.txt.tmp", std::ios::binary) << "# kanji-quiz settings 1\ni\ta\t";
    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    EXPECT_EQ(Prefs::GetString("name"), "Kei");
    EXPECT_FALSE(fs::exists(dir / "settings.txt.tmp"));
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_FALSE(e.path().filename().string().starts_with("settings.damaged-"));
}

TEST_F(PrefsStore, FlushWithoutAFolderSaysSo) {
    Prefs::SetInt("a", 1);
    TestLog::Expect("no folder is open");
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}
