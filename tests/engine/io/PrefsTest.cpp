#include "engine/io/Prefs.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "support/TempFolder.h"
#include "support/TestLog.h"

using engine::Prefs;
namespace fs = std::filesystem;

namespace {
class PrefsStore : public testing::Test {
  protected:
    void SetUp() override {
        MakeTempFolder("kq-prefs", dir);
        Prefs::Close();
    }
    void TearDown() override {
        Prefs::Close();
        fs::remove_all(dir);
    }
    // The contents of the copies kept aside.
    std::vector<std::string> Asides() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().starts_with("settings.damaged-")) out.push_back(Read(e.path()));
        return out;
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
        int kept;           // of "a" = 1 and "b" = 2, how many read back
        int bad;            // lines logged as passed over
        const char* score;  // the text kept of "score", nullptr: none
    };
    const std::string H = "# kanji-quiz settings 1\n";
    const std::string A = "i\ta\t1\n", B = "i\tb\t2\n";
    const Case cases[] = {
        {"garbage\n" + A + B, 2, 1, nullptr},                          // no header
        {"# kanji-quiz settings 9\n" + A + B, 2, 1, nullptr},          // a newer file
        {H + A + "i\tscore\tmany\n" + B, 2, 0, "many"},                // not its type: kept as text
        {H + A + "i\tscore\t99999999999\n" + B, 2, 0, "99999999999"},  // above the type's range
        {H + A + "b\tscore\t 1\n" + B, 2, 0, " 1"},
        {H + A + "s\tname\tbad\\q\n" + B, 2, 1, nullptr},                 // a bad escape
        {H + A + std::string("s\tname\tx\0y\n", 11) + B, 2, 1, nullptr},  // a NUL byte
        {H + A + "x\tscore\t5\n" + B, 2, 1, nullptr},                     // no such type
        {H + A + B + "i\tscore\t5", 2, 1, nullptr},  // cut short: the last value may be cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "settings.txt", std::ios::binary) << c.content;
        TestLog::Clear();
        TestLog::Expect("line passed over");
        TestLog::Expect("was damaged");
        TestLog::Expect("kept as text");
        Prefs::Open(dir);
        EXPECT_EQ(TestLog::Count("line passed over"), c.bad);
        EXPECT_EQ(TestLog::Count("was damaged"), 1);
        EXPECT_EQ((Prefs::GetInt("a") == 1) + (Prefs::GetInt("b") == 2), c.kept);
        EXPECT_EQ(Prefs::GetText("score").value_or("(none)"), c.score ? c.score : "(none)");
        EXPECT_EQ(Asides(), std::vector<std::string>{c.content});
        // The readable settings are written back, never defaults over them.
        EXPECT_TRUE(Prefs::Flush());
        Prefs::Close();
        Prefs::Open(dir);
        EXPECT_EQ((Prefs::GetInt("a") == 1) + (Prefs::GetInt("b") == 2), c.kept);
        EXPECT_EQ(Prefs::GetText("score").value_or("(none)"), c.score ? c.score : "(none)");
        Prefs::Close();
    }
}

// A second line of a key is damage, never a way to lose the first: an empty copy never wins.
TEST_F(PrefsStore, DuplicatedAndEmptyLinesNeverEraseAValue) {
    struct Case {
        std::string lines;
        const char* kept;
    };
    const Case cases[] = {
        {"s\tColKanji\t003\ns\tColKanji\t\n", "003"},
        {"s\tColKanji\t\ns\tColKanji\t003\n", "003"},
        {"s\tColKanji\t003\ns\tColKanji\t004\n", "003"},
        {"s\tColKanji\t003\ni\tColKanji\t7\n", "003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string content = "# kanji-quiz settings 1\n" + c.lines;
        std::ofstream(dir / "settings.txt", std::ios::binary) << content;
        TestLog::Clear();
        TestLog::Expect("a second ColKanji");
        TestLog::Expect("was damaged");
        Prefs::Open(dir);
        EXPECT_EQ(Prefs::GetText("ColKanji"), c.kept);
        EXPECT_EQ(TestLog::Count("a second ColKanji"), 1);
        EXPECT_EQ(Asides(), std::vector<std::string>{content});
        Prefs::Close();
    }
}

// Lines a text editor may give read as they were meant; an empty or header-only file is named.
TEST_F(PrefsStore, EditorFormsReadAsMeant) {
    const auto utf16 = [](std::string_view ascii, bool little) {
        std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
        for (char ch : ascii) {
            out += little ? ch : '\0';
            out += little ? '\0' : ch;
        }
        return out;
    };
    const std::string body = "# kanji-quiz settings 1\ni\ta\t1\ns\tname\tKei\n";
    struct Case {
        std::string content;
        const char* said;  // a warning that names the form, nullptr: none
    };
    const Case cases[] = {
        {"# kanji-quiz settings 1\ri\ta\t1\rs\tname\tKei\r", nullptr},  // CR only
        {"# kanji-quiz settings 1\r\ni\ta\t1\r\ns\tname\tKei\r\n", nullptr},
        {utf16(body, true), "is UTF-16 text"},
        {utf16(body, false), "is UTF-16 text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "settings.txt", std::ios::binary) << c.content;
        TestLog::Clear();
        TestLog::Expect("was damaged");
        Prefs::Open(dir);
        EXPECT_EQ(Prefs::GetInt("a"), 1);
        EXPECT_EQ(Prefs::GetString("name"), "Kei");
        EXPECT_FALSE(TestLog::Contains("another version"));
        EXPECT_FALSE(TestLog::Contains("passed over"));
        if (c.said) {
            EXPECT_TRUE(TestLog::Contains(c.said));
        }
        Prefs::Close();
    }
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "settings.txt", std::ios::binary) << "# kanji-quiz settings 1\n";
    Prefs::Open(dir);
    EXPECT_TRUE(TestLog::Contains("holds no settings, only its header"));
}

// What the store cannot read as a settings file of sane size is left as it is: never a hang,
// never memory without end, never written over.
TEST_F(PrefsStore, UnreadableFileIsNeverWrittenOver) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"a pipe", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); }, "not a regular file"},
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "not a regular file"},
        {"a folder", [](const fs::path& f) { fs::create_directories(f / "x"); }, "a folder, not a file"},
        {"too large",
         [](const fs::path& f) {
             std::ofstream(f) << "# kanji-quiz settings 1\ni\tplayCnt\t5\n";
             fs::resize_file(f, Prefs::MAX_FILE_BYTES + 1);
         },
         "more than a settings file can be"},
        {"no read permission",
         [](const fs::path& f) {
             std::ofstream(f) << "# kanji-quiz settings 1\ni\tplayCnt\t5\n";
             fs::permissions(f, fs::perms::none);
         },
         "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.why == std::string("Permission denied") && geteuid() == 0) continue;  // root reads all
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path file = dir / "settings.txt";
        c.make(file);
        const auto before = fs::symlink_status(file).type();
        const auto size = fs::is_regular_file(fs::symlink_status(file)) ? fs::file_size(file) : 0;
        TestLog::Clear();
        TestLog::Expect("cannot read");
        ASSERT_TRUE(Prefs::Open(dir));
        EXPECT_EQ(TestLog::Count("cannot read"), 1);
        EXPECT_TRUE(TestLog::Contains(c.why));
        EXPECT_TRUE(TestLog::Contains("nothing is saved this run"));
        EXPECT_FALSE(Prefs::Saving());
        Prefs::SetInt("playCnt", 0);
        EXPECT_FALSE(Prefs::Flush());
        EXPECT_EQ(TestLog::Count("settings"), TestLog::Count("cannot read"));  // said once
        EXPECT_EQ(fs::symlink_status(file).type(), before);
        if (size) {
            EXPECT_EQ(fs::file_size(file), size);
        }
        Prefs::Close();
    }
}

// Two runs of the game on one folder: the first holds it for its whole run, the second opens
// nothing and so writes nothing over it; the lock goes with the first run's process.
TEST_F(PrefsStore, SecondRunOnAFolderInUseOpensNothingAndLosesNothing) {
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        Prefs::Open(dir);
        Prefs::SetInt("playCnt", 3);
        Prefs::SetString("ColKanji", "001");
        Prefs::Flush();
        char c = 1;
        (void)!write(ready[1], &c, 1);
        (void)!read(done[0], &c, 1);  // plays on while the second tries
        Prefs::SetInt("playCnt", 4);
        Prefs::Flush();
        _exit(0);
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    TestLog::Expect("is in use by another running copy");
    EXPECT_FALSE(Prefs::Open(dir));
    EXPECT_TRUE(TestLog::Contains("(process " + std::to_string(first) + ")"));
    EXPECT_TRUE(Prefs::file().empty());
    Prefs::SetInt("playCnt", 1);  // the second run's own play
    TestLog::Expect("no folder is open");
    EXPECT_FALSE(Prefs::Flush());
    ASSERT_EQ(write(done[1], &c, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_EQ(status, 0);

    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dir));  // the first run has ended: the folder is free
    EXPECT_EQ(Prefs::GetInt("playCnt"), 4);
    EXPECT_EQ(Prefs::GetString("ColKanji"), "001");
}

// A write that fails says the system's reason and leaves no temporary file behind; each write
// has its own temporary name, so nothing in the folder stands in its way.
TEST_F(PrefsStore, WriteFailureSaysWhyAndLeavesNoTemporaryFile) {
    fs::create_directories(dir / "settings.txt.tmp");  // once every write's temporary name
    std::ofstream(dir / "settings.txt.tmp-OLD123") << "left by a write that was cut off";
    Prefs::Open(dir);
    EXPECT_FALSE(fs::exists(dir / "settings.txt.tmp-OLD123"));
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::Flush());
    fs::remove(dir / "settings.txt");
    fs::create_directories(dir / "settings.txt" / "in-the-way");
    Prefs::SetInt("a", 2);
    TestLog::Expect("could not write");
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_TRUE(TestLog::Contains("Is a directory") || TestLog::Contains("Directory not empty"));
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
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

// A file of garbage gives a few lines and a count, never a line per bad line or a copy of it.
TEST_F(PrefsStore, AFloodOfBadLinesIsCappedAndQuotedDataIsCut) {
    std::string garbage = "# kanji-quiz settings 1\n" + std::string(100000, 'x') + "\n";
    for (int i = 0; i < 5000; ++i)
        garbage += "garbage line " + std::to_string(i) + "\n";
    garbage += "i\tplayCnt\t5\n";
    std::ofstream(dir / "settings.txt", std::ios::binary) << garbage;
    TestLog::Expect("passed over");
    TestLog::Expect("not shown");
    TestLog::Expect("was damaged");
    Prefs::Open(dir);
    EXPECT_EQ(Prefs::GetInt("playCnt"), 5);
    EXPECT_EQ(TestLog::Count("passed over"), 20);
    EXPECT_EQ(TestLog::Count("4981 more warnings like these not shown (5001 in all)"), 1);
    for (const auto& line : TestLog::Lines())
        EXPECT_LT(line.text.size(), 300u) << line.text.substr(0, 80);
}

TEST_F(PrefsStore, FlushWithoutAFolderSaysSo) {
    Prefs::SetInt("a", 1);
    TestLog::Expect("no folder is open");
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}
