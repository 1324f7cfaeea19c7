/*
 * Checks how KanjiDB parses its three kinds of text table: kanji rows, radical names, and synonym
 * or antonym pairs. Most tests pass the text straight to a Read...Text method and then look at the
 * public tables and the log; two go through resource files. Rows that cannot be used are logged
 * with their line index and skipped, so the tests check both the message and the rows that remain.
 * KanjiDB is a single shared instance, which the fixture empties before each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Resources.h"
#include "kanji/KanjiDB.h"
#include "kanji/KanjiRows.h"
#include "support/TestLog.h"

namespace {

// A row with the given on column and 21 columns in all.
std::string RowWithOn(int id, const std::string& chr, const std::string& on) {
    // The columns before the on readings are id, character, b, kaku 5, grade 1 and rare 1.
    return std::to_string(id) + "," + chr + ",b,5,1,1," + on + ",,,,,,,,,,,,,,";
}

// A row of n columns, the first six of them valid.
std::string Columns(int n) {
    // Each comma adds one empty column to the six, so 16 takes ten commas. n must be at least 6,
    // or the unsigned count would wrap to a huge length.
    return "1,字,b,5,1,1" + std::string(static_cast<std::size_t>(n - 6), ',');
}

class KanjiDBRead : public testing::Test {
  protected:
    void SetUp() override { db.Clear(); }
    KanjiDB& db = KanjiDB::instance();
};

TEST_F(KanjiDBRead, ListColumnForms) {
    // Items are split at the bar and keep their spaces. A bar in front makes the whole list empty,
    // while one at the end adds an empty last item.
    const std::pair<std::string, Kanji::Texts> cases[] = {
        {"", {}}, {"ア|イ", {"ア", "イ"}}, {"|ア", {}}, {"ア|", {"ア", ""}}, {" ア", {" ア"}},
    };
    int id = 1;
    for (const auto& [column, items] : cases) {
        // The id stays 1 for all cases, so without this the second row would be refused as a
        // duplicate.
        db.Clear();
        db.ReadKanjiText(RowWithOn(id, "字", column) + "\n");
        // Grade 1 sits at index 0. This has to be an ASSERT, since the next line reads the first
        // record.
        ASSERT_EQ(db.kanji[0].size(), 1u) << column;
        EXPECT_EQ(db.kanji[0][0]->on, items) << column;
    }
    EXPECT_FALSE(TestLog::Contains("Illegal"));
}

TEST_F(KanjiDBRead, RowsOfEighteenTwentyOneAndTwentyTwoColumns) {
    // Ten list columns: five of readings, then five of compounds. With the six before them that
    // makes 16, so two, five or six reading columns give 18, 21 or 22.
    const std::string lists = "ア,あ,あ-く,ナ,な,甲乙,乙甲,甲丙,丙甲,甲丁,";
    db.ReadKanjiText("1,甲,b,5,1,1," + lists + "こうおつ,おつこう\n" +                               // 18
                     "2,乙,b,5,1,1," + lists + "こうおつ,おつこう,こうへい,へいこう,こうてい\n" +    // 21
                     "3,丙,b,5,1,1," + lists + "こうおつ,おつこう,こうへい,へいこう,こうてい,x\n");  // 22
    ASSERT_EQ(db.kanji[0].size(), 3u);
    const Kanji& eighteen = *db.kanji[0][0];
    EXPECT_EQ(eighteen.jyukuYomiD, Kanji::Texts{"おつこう"});
    // The short form has room for the readings of the first two compound lists only; the other
    // three stay empty.
    EXPECT_TRUE(eighteen.jyukuYomiEH.empty() && eighteen.jyukuYomiDH.empty() && eighteen.jyukuYomiS.empty());
    const Kanji& full = *db.kanji[0][1];
    EXPECT_EQ(full.kunokuri, Kanji::Texts{"あ-く"});
    EXPECT_EQ(full.jyukugoS, Kanji::Texts{"甲丁"});
    EXPECT_EQ(full.jyukuYomiS, Kanji::Texts{"こうてい"});
    // A column past the twenty-first is ignored and does not shift the others.
    EXPECT_EQ(db.kanji[0][2]->jyukuYomiS, Kanji::Texts{"こうてい"});
    // The 18-column row names compounds without readings: reported, kept.
    EXPECT_TRUE(TestLog::Contains("Compound readings do not match the compounds of 甲 at Line 0"));
}

TEST_F(KanjiDBRead, RowsThatCannotBecomeRecordsAreSkipped) {
    const std::string good = RowWithOn(7, "良", "リョウ");
    const std::pair<std::string, std::string> cases[] = {
        {"1,a,b,5,1,1,x,x,x,x,x", "Illegal row count (11) at Line 1"},
        {Columns(16), "Illegal row count (16) at Line 1"},
        {Columns(17), "Illegal row count (17) at Line 1"},
        {Columns(19), "Illegal row count (19) at Line 1"},
        {Columns(20), "Illegal row count (20) at Line 1"},
        {RowWithOn(0, "字", "").replace(0, 1, "x"), "Illegal number (x) at Line 1"},
        {"1,字,b,five,1,1" + std::string(15, ','), "Illegal number (five) at Line 1"},
        {RowWithOn(2200, "字", ""), "Illegal id (2200) at Line 1"},
        {RowWithOn(-1, "字", ""), "Illegal id (-1) at Line 1"},
        {RowWithOn(7, "字", ""), "Duplicate id (7) at Line 1"},
        {"1,字,b,5,0,1,,,,,,,,,,,,,,,", "Illegal grade (0) at Line 1"},
        {"1,字,b,5,11,1,,,,,,,,,,,,,,,", "Illegal grade (11) at Line 1"},
        {"1,,b,5,1,1,,,,,,,,,,,,,,,", "Empty kanji () at Line 1"},
    };
    for (const auto& [bad, log] : cases) {
        db.Clear();
        // Otherwise a message from an earlier case could satisfy a later one.
        TestLog::Clear();
        // The bad row comes after a good one, and a good row follows it.
        db.ReadKanjiText(good + "\n" + bad + "\n" + RowWithOn(8, "後", "ゴ") + "\n");
        EXPECT_TRUE(TestLog::Contains(log)) << bad;
        // The rows on both sides of the bad one must survive, so a refusal may not end the
        // reading.
        EXPECT_EQ(Chars(db.kanji[0]), "良後") << bad;
    }
}

TEST_F(KanjiDBRead, LinesAndNumbers) {
    // Empty lines count in the line index; a carriage return ends no list item; integers take
    // white space and a sign; a trailing line feed gives no row.
    db.ReadKanjiText("\n" + RowWithOn(1, "一", "イチ") + "\r\n\n" + "1,a,b\r\n" +
                     " 2 ,二,b, +2 ,1,3,ニ|ジ,,,,,,,,,,,,,,\n");
    // Index 0 is the empty first line, 1 the row of 一, 2 another empty line and 3 the short row.
    // CR LF therefore counts as one line end.
    EXPECT_TRUE(TestLog::Contains("Illegal row count (3) at Line 3"));
    // One message in all: neither the empty lines nor the padded numbers are complaints.
    EXPECT_EQ(TestLog::Count("Illegal"), 1);
    ASSERT_EQ(Chars(db.kanji[0]), "一二");
    EXPECT_EQ(db.kanji[0][0]->on, Kanji::Texts{"イチ"});
    EXPECT_EQ(db.kanji[0][1]->id, 2);
    EXPECT_EQ(db.kanji[0][1]->kaku, 2);
    EXPECT_EQ(db.kanji[0][1]->rare, 3);
}

TEST_F(KanjiDBRead, OldLineEndsAndAByteOrderMarkReadEveryRow) {
    // A lone CR must end a row, or the whole table would be one long line. The byte order mark
    // must go before parsing, or it would stick to the first id, and below to the first radical
    // used as a key.
    db.ReadKanjiText("\xEF\xBB\xBF" + RowWithOn(1, "一", "イチ") + "\r" + RowWithOn(2, "二", "ニ") + "\r\r" +
                     RowWithOn(3, "三", "サン"));
    EXPECT_EQ(Chars(db.kanji[0]), "一二三");
    EXPECT_EQ(db.kanji[0][0]->id, 1);
    db.ReadBusyuText("\xEF\xBB\xBF氵,さんずい\r亻,にんべん\r");
    EXPECT_EQ(db.busyuName.at("氵"), "さんずい");
    EXPECT_EQ(db.busyuName.at("亻"), "にんべん");
}

TEST_F(KanjiDBRead, ATableThatGivesNothingIsOneErrorNamingTheFile) {
    // The process id keeps test programs that run at the same time out of each other's directory.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("kq-empty-table-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "Resources" / "Text");
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before it is read.
    std::ofstream(dir / "Resources" / "Text" / "bad.txt") << "1,a\nx,y,z\n";
    // The assets directory is shared state; it is put back before the temporary directory is
    // removed.
    const std::filesystem::path saved = engine::Resources::AssetsDir();
    engine::Resources::SetAssetsDir(dir);
    TestLog::Expect("Illegal row count");
    TestLog::Expect("Text/bad: no row could be read");
    db.ReadKanji("Text/bad");
    engine::Resources::SetAssetsDir(saved);
    std::filesystem::remove_all(dir);
    // Both rows fail on their own, but the summary that names the table appears once.
    EXPECT_EQ(TestLog::Count("Text/bad: no row could be read"), 1);
}

TEST_F(KanjiDBRead, CharacterIndexTakesTheLaterRow) {
    db.ReadKanjiText(RowWithOn(1, "字", "ジ") + "\n" + RowWithOn(2, "字", "アザ") + "\n");
    // Both records stay in the grade table; only the lookup by character, in either string or
    // single unit form, settles on the later one.
    EXPECT_EQ(db.kanji[0].size(), 2u);
    EXPECT_EQ(db.GetOne("字")->id, 2);
    EXPECT_EQ(db.GetOne(u'字')->id, 2);
}

TEST_F(KanjiDBRead, RadicalsAndPairs) {
    db.ReadBusyuText("氵,さんずい\r\n亻 ,にんべん,x\nbad\n");
    EXPECT_EQ(db.busyuName.at("氵"), "さんずい");
    // The key keeps its trailing space, so a radical must be written in the table exactly as it is
    // looked up. The third column is ignored.
    EXPECT_EQ(db.busyuName.at("亻 "), "にんべん");
    EXPECT_TRUE(TestLog::Contains("Illegal row count (1) at Line 2"));

    // The third column is the grade, and the pair goes to index grade - 1, here 2. The flag marks
    // all pairs of this text as antonyms.
    db.ReadRuitaiText("上昇,下降,3\r\n左右,x\n前進,後退,11\n", true);
    ASSERT_EQ(db.ruitaiPair[2].size(), 1u);
    const RuitaiPair& p = db.ruitaiPair[2][0];
    EXPECT_EQ(p.jyukugo1 + p.jyukugo2, "上昇下降");
    EXPECT_TRUE(p.taigi);
    EXPECT_TRUE(TestLog::Contains("Illegal row count (2) at Line 1"));
    EXPECT_TRUE(TestLog::Contains("Illegal grade (11) at Line 2"));
}

TEST_F(KanjiDBRead, CumulativeGradeTables) {
    std::string text;
    for (int g = 1; g <= 6; ++g) {
        const std::string chr[] = {"一", "二", "三", "四", "五", "六"};
        // The loop number serves as both id and grade, so each of the six grades gets one kanji.
        text += std::to_string(g) + "," + chr[g - 1] + ",b,5," + std::to_string(g) + ",1,,,,,,,,,,,,,,,\n";
    }
    db.ReadKanjiText(text);
    // Builds the cumulative tables from the grade tables, so it has to run after the rows are
    // read.
    db.CreateKanjiAllDB();
    EXPECT_EQ(Chars(db.kanjiAll[0]), "一");
    // A cumulative table starts with its own grade and then goes up from grade 1, hence 三 before 一
    // and 二. Grade 10 has no kanji here, so its table is just the lower grades in order.
    EXPECT_EQ(Chars(db.kanjiAll[2]), "三一二");
    EXPECT_EQ(Chars(db.kanjiAll[5]), "六一二三四五");
    EXPECT_EQ(Chars(db.kanjiAll[9]), "一二三四五六");
    EXPECT_EQ(db.GetOneById(4)->chr, "四");
    EXPECT_EQ(db.GetOneById(99), nullptr);
}

TEST_F(KanjiDBRead, MissingResourceLeavesTheBaseAsItIs) {
    // A missing resource is logged and adds nothing; the tables stay empty as SetUp left them.
    db.ReadKanji("Text/no_such_kanji_list");
    db.ReadBusyu("Text/no_such_radicals");
    EXPECT_TRUE(TestLog::Contains("no_such_kanji_list"));
    EXPECT_TRUE(db.kanji[0].empty());
    EXPECT_TRUE(db.busyuName.empty());
}

}  // namespace
