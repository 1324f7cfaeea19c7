/*
 * Checks that the player's record survives the trip through the settings file, and that damaged,
 * old or cut data costs as little as possible. The usual path is to fill a GameStatus, save it,
 * call Restart so that later reads come from the file, and load a second GameStatus to compare.
 * NewStatus brings back the lasting record, while a play in progress comes back only through
 * LoadGameStatus. Other tests write bad values straight into Prefs or edit the file's text. Two
 * tests fork a child that plays and is killed, and the parent then checks what had reached the
 * file.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "play/Com.h"
#include "play/PlayFixture.h"
#include "support/TestLog.h"

using engine::Prefs;

namespace {

class SavedRecord : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        // The ids are also the indexes into kjCol, kjWrong and kjChance: 山 is 1, 川 is 2 and 森 is
        // 3.
        LoadBase({K(1, "山"), K(2, "川"), K(3, "森", 2)});
    }
    // A play against opponent 3 at the third level, standing at quiz `num`.
    static void StartPlay(GameStatus& gs, int num = 0) {
        // Results of such a play go to cell [2][3] of the tables.
        gs.lv = QzDat::instance().lvList[2];
        gs.com = {nullptr, Com::list()[3]};
        // A failed ASSERT leaves only StartPlay, not the test that called it, so the caller runs
        // on without a valid play.
        ASSERT_TRUE(gs.InitPlay(QzType::None, false));
        // Set after InitPlay, so the wanted quiz number stands whatever InitPlay puts there.
        gs.qzNum = num;
    }
    static std::string Zeros(size_t n) { return std::string(n, '0'); }
    static std::string ReadFile(const std::filesystem::path& f) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteFile(const std::filesystem::path& f, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the whole text is in the
        // file before a following Restart reads it.
        std::ofstream(f, std::ios::binary | std::ios::trunc) << text;
    }
    // Counts the files that the store has put aside as damaged; a clean folder gives 0.
    int Asides() const {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            n += e.path().filename().string().starts_with("settings.damaged-");
        return n;
    }
};

}  // namespace

TEST_F(SavedRecord, FirstStartKeepsTheDefaults) {
    const auto gs = NewStatus();
    for (QzType t : QzDat::qzListKanji)
        EXPECT_TRUE(gs->quizEnabled[static_cast<size_t>(t)]);
    // The slot at Count lies past this edition's own quiz types, so it starts switched off. The
    // arithmetic edition switches it on.
    EXPECT_FALSE(gs->quizEnabled[static_cast<size_t>(QzType::Count)]);
    EXPECT_EQ(gs->prizeEnabled, (std::array<bool, 2>{true, true}));
    EXPECT_EQ(gs->scoreQuiz[1].size(), 8u);
    EXPECT_EQ(gs->lastDailyBonusDate, GameStatus::DefaultDate());
    EXPECT_EQ(gs->DisabledQuizCount(), 0);
}

TEST_F(SavedRecord, RoundTripThroughTheFile) {
    auto gs = NewStatus();
    gs->vsComLoseCnt[3][2] = 1;
    gs->vsComWinCnt[3][2] = 4;
    gs->vsComWinMaxScore[3][2] = 420;
    gs->colCntQz[11][11] = 9;
    gs->wrongCntQz[11][11] = 2;
    gs->gotScoreQz[11][11] = -35;
    // The largest counter that is kept. Together with index 2199, the last one, it tests both the
    // width of a counter and the end of the text.
    gs->kjCol[1] = GameStatus::MAX_KJ_GET_CNT;
    gs->kjCol[2199] = 17;
    gs->kjWrong[3] = 255;
    gs->quizEnabled[static_cast<size_t>(QzType::Tantei)] = false;
    gs->prizeEnabled[1] = false;
    gs->lastDailyBonusDate = *GameStatus::ParseDate("2026-03-04T05:06:07");
    gs->playDays = 12;
    gs->playCnt = 34;
    gs->requestReviewCnt = 2;
    gs->reviewAcceptCnt = 1;
    gs->SaveSound(true);
    gs->Save();
    // Without this the checks below could pass on values that are held in memory and never reached
    // the file.
    Restart();

    EXPECT_EQ(Prefs::GetInt("saveDataVer"), 2);
    // A row holds losses, wins and best score, in that order.
    EXPECT_EQ(Prefs::GetString("Res3_2"), "1,4,420");
    EXPECT_EQ(Prefs::GetString("ResQz11_11"), "9,2,-35");
    const std::string col = Prefs::GetString("ColKanji");
    // Each of the 2200 counters takes three hexadecimal digits, so counter n starts at character 3
    // * n.
    ASSERT_EQ(col.size(), 6600u);
    // Counter 1 is at its ceiling: fa0 is 4000. The last counter, 17, becomes 011.
    EXPECT_EQ(col.substr(3, 3), "fa0");
    EXPECT_EQ(col.substr(3 * 2199), "011");
    EXPECT_EQ(Prefs::GetString("lastDailyBonusDate"), "2026-03-04T05:06:07");
    // The default of -1 tells a stored 0 from a missing key; the same goes for the prize switch
    // below.
    EXPECT_EQ(Prefs::GetInt("quiz08Enabled", -1), 0);
    EXPECT_EQ(Prefs::GetInt("prize00Enabled", -1), 1);
    EXPECT_GT(Prefs::GetInt64("SavedDateTime"), 638000000000000000LL);  // after 2022

    const auto back = NewStatus();
    // Whole tables are compared, so a value that slipped into a neighbouring cell would show as
    // well.
    EXPECT_EQ(back->vsComLoseCnt, gs->vsComLoseCnt);
    EXPECT_EQ(back->vsComWinCnt, gs->vsComWinCnt);
    EXPECT_EQ(back->vsComWinMaxScore, gs->vsComWinMaxScore);
    EXPECT_EQ(back->colCntQz, gs->colCntQz);
    EXPECT_EQ(back->wrongCntQz, gs->wrongCntQz);
    EXPECT_EQ(back->gotScoreQz, gs->gotScoreQz);
    EXPECT_EQ(back->kjCol, gs->kjCol);
    EXPECT_EQ(back->kjWrong, gs->kjWrong);
    EXPECT_EQ(back->quizEnabled, gs->quizEnabled);
    EXPECT_EQ(back->prizeEnabled, gs->prizeEnabled);
    EXPECT_EQ(back->lastDailyBonusDate, gs->lastDailyBonusDate);
    EXPECT_EQ(back->playDays, 12);
    EXPECT_EQ(back->playCnt, 34);
    EXPECT_EQ(back->requestReviewCnt, 2);
    EXPECT_EQ(back->reviewAcceptCnt, 1);
    EXPECT_EQ(back->savedDateTime, Prefs::GetInt64("SavedDateTime"));
    EXPECT_EQ(back->DisabledQuizCount(), 1);
}

TEST_F(SavedRecord, SoundStateGoesToTheSoundPlayer) {
    bool mute = false;
    GameStatus::Settings s;
    // Both lambdas hold mute by reference, so the two GameStatus objects below act on one and the
    // same sound player.
    s.getMute = [&] { return mute; };
    s.setMute = [&](bool m) { mute = m; };
    GameStatus gs(s);
    gs.Init();
    // Nothing calls Save before the restart, so SaveSound has to reach the file by itself.
    gs.SaveSound(true);
    Restart();
    EXPECT_TRUE(Prefs::GetBool("sound"));
    EXPECT_EQ(Prefs::GetInt("saveDataVer"), 2);  // every flush carries the version
    GameStatus again(s);
    again.Init();
    EXPECT_TRUE(mute);
    // The player's state now differs from the stored one. Save must ask getMute again and write
    // false, not repeat what Init loaded.
    mute = false;
    again.Save();
    Restart();
    // With true as the default, a missing key would fail here instead of passing as false.
    EXPECT_FALSE(Prefs::GetBool("sound", true));
}

TEST_F(SavedRecord, VersionOneCountersAreConverted) {
    Prefs::SetInt("saveDataVer", 1);
    // Version 1 has one hexadecimal digit for each kanji, 2200 in all: 3, f and 0 read as 3, 15
    // and 0. Read with three digits each, the same text would give 0x3f0 for the first kanji.
    Prefs::SetString("ColKanji", "3f0" + Zeros(2197));
    Prefs::SetString("WrongKanji", "00a" + Zeros(2197));
    Prefs::SetString("Res3_2", "1,4,420");
    Prefs::SetString("Res3_3", "7");
    auto gs = NewStatus();
    EXPECT_EQ(gs->kjCol[0], 3);
    EXPECT_EQ(gs->kjCol[1], 15);
    EXPECT_EQ(gs->kjCol[2], 0);
    EXPECT_EQ(gs->kjWrong[2], 10);
    EXPECT_EQ(gs->vsComLoseCnt[3][2], 1);
    EXPECT_EQ(gs->vsComWinCnt[3][2], 4);
    EXPECT_EQ(gs->vsComWinMaxScore[3][2], 420);
    EXPECT_EQ(gs->vsComWinCnt[3][3], 0);  // a row of one field reads as zeros
    EXPECT_TRUE(TestLog::Contains("Res3_3"));

    gs->Save();
    EXPECT_EQ(Prefs::GetInt("saveDataVer"), 2);
    // The same counters 3, 15 and 0 in the new width: 003, 00f, 000.
    EXPECT_EQ(Prefs::GetString("ColKanji").substr(0, 9), "00300f000");
    EXPECT_EQ(Prefs::GetString("WrongKanji").size(), 6600u);
}

TEST_F(SavedRecord, VersionOneRecordWithThreeDigitCountersIsReadByItsLength) {
    Prefs::SetInt("saveDataVer", 1);
    // The version says one digit for each counter, but the text has 6600 characters, which fits
    // only three. The length wins: the first counter is 0x3f0, not 3.
    Prefs::SetString("ColKanji", "3f0001" + Zeros(6594));
    auto gs = NewStatus();
    EXPECT_EQ(gs->kjCol[0], 0x3f0);
    EXPECT_EQ(gs->kjCol[1], 1);
    EXPECT_EQ(TestLog::Count("ColKanji has 3-digit counters"), 1);
}

TEST_F(SavedRecord, PlayerSlotAndHandicapsAreInRangeWithoutASavedPlay) {
    // A quiz number of -1 stands for no saved play. The slot and handicaps are still read and
    // brought into range: slot 7 becomes 0, handicap 9 the maximum and -2 becomes 0.
    Prefs::SetInt("qzNum", -1);
    Prefs::SetInt("you", 7);
    Prefs::SetInt("handi0", 9);
    Prefs::SetInt("handi1", -2);
    auto gs = NewStatus();
    gs->LoadGameStatus();
    EXPECT_EQ(gs->you, 0);
    EXPECT_EQ(gs->handi, (std::array<int, 2>{GameStatus::MAX_HANDI, 0}));
}

TEST_F(SavedRecord, DamagedFieldsKeepTheirDefaults) {
    struct Case {
        const char* what;
        std::function<void()> store;
        std::function<void(const GameStatus&)> check;
        const char* logged;  // nullptr: nothing is logged
    };
    const std::vector<Case> cases = {
        {"a bad number in a row", [] { Prefs::SetString("Res0_1", "x,2,3"); },
         [](const GameStatus& g) {
             // Fields are read one by one, so the bad first one falls back to 0 while the wins and
             // the best score beside it are kept.
             EXPECT_EQ(g.vsComLoseCnt[0][1], 0);
             EXPECT_EQ(g.vsComWinCnt[0][1], 2);
             EXPECT_EQ(g.vsComWinMaxScore[0][1], 3);
         },
         "Res0_1 has a bad field"},
        {"a negative count", [] { Prefs::SetString("ResQz2_4", "-5,1,-30"); },
         [](const GameStatus& g) {
             // A count can't be negative and becomes 0, but points can: -30 stays.
             EXPECT_EQ(g.colCntQz[2][4], 0);
             EXPECT_EQ(g.wrongCntQz[2][4], 1);
             EXPECT_EQ(g.gotScoreQz[2][4], -30);
         },
         "ResQz2_4 has a bad field"},
        {"a short counter text", [] { Prefs::SetString("ColKanji", "00a00b"); },
         [](const GameStatus& g) {
             // Six characters hold two whole counters, 00a = 10 and 00b = 11. The kanji after them
             // count as never collected.
             EXPECT_EQ(g.kjCol[0], 10);
             EXPECT_EQ(g.kjCol[1], 11);
             EXPECT_EQ(g.kjCol[2], 0);
         },
         "ColKanji is short"},
        {"a counter that is not hexadecimal",
         [] { Prefs::SetString("ColKanji", "0g1-01005" + std::string(6591, '0')); },
         [](const GameStatus& g) {
             // 0g1 has a letter that is no digit, and -01 has a sign that a lenient number parser
             // would accept. Both become 0, 005 is still read as 5, and one log line covers the
             // two.
             EXPECT_EQ(g.kjCol[0], 0);
             EXPECT_EQ(g.kjCol[1], 0);
             EXPECT_EQ(g.kjCol[2], 5);
         },
         "ColKanji holds a counter that is not hexadecimal"},
        {"a counter above the ceiling", [] { Prefs::SetString("ColKanji", "fff" + std::string(6597, '0')); },
         [](const GameStatus& g) { EXPECT_EQ(g.kjCol[0], GameStatus::MAX_KJ_GET_CNT); }, nullptr},
        {"a number stored as text", [] { Prefs::SetString("playCnt", " 12"); },
         [](const GameStatus& g) { EXPECT_EQ(g.playCnt, 12); }, "playCnt is stored as another type"},
        {"a text that is no number", [] { Prefs::SetString("playCnt", "many"); },
         [](const GameStatus& g) { EXPECT_EQ(g.playCnt, 0); }, "playCnt is not a number (\"many\")"},
        {"a row with stray spaces", [] { Prefs::SetString("Res0_1", " 1, 0, 0"); },
         [](const GameStatus& g) { EXPECT_EQ(g.vsComLoseCnt[0][1], 1); }, nullptr},
        {"an empty row", [] { Prefs::SetString("Res0_1", ""); }, [](const GameStatus&) {}, "Res0_1 is empty"},
        {"a negative day count", [] { Prefs::SetInt("playDays", -3); },
         [](const GameStatus& g) { EXPECT_EQ(g.playDays, 0); }, "playDays is out of range"},
        {"a switch stored as a number", [] { Prefs::SetInt("sound", 1); }, [](const GameStatus&) {},
         "sound is stored as another type"},
        {"an unreadable date", [] { Prefs::SetString("lastDailyBonusDate", "yesterday"); },
         [](const GameStatus& g) { EXPECT_EQ(g.lastDailyBonusDate, GameStatus::DefaultDate()); },
         "lastDailyBonusDate is not a date"},
        {"a date in the old Japanese form",
         [] { Prefs::SetString("lastDailyBonusDate", "2025/12/26 8:06:45"); },
         [](const GameStatus& g) {
             EXPECT_EQ(GameStatus::FormatDate(g.lastDailyBonusDate), "2025-12-26T08:06:45");
         },
         nullptr},
        {"a date in the old English form",
         [] { Prefs::SetString("lastDailyBonusDate", "12/26/2025 8:06:45 PM"); },
         [](const GameStatus& g) {
             // 8 in the evening becomes 20, and the month comes first in this form.
             EXPECT_EQ(GameStatus::FormatDate(g.lastDailyBonusDate), "2025-12-26T20:06:45");
         },
         nullptr},
        {"counts and points beyond what a play can reach",
         [] { Prefs::SetString("Res0_1", "2147483647,1,-2147483648"); },
         [](const GameStatus& g) {
             // Values are pulled to the nearest limit. MAX_COUNT lies below the largest int, so a
             // later increment can't overflow.
             EXPECT_EQ(g.vsComLoseCnt[0][1], GameStatus::MAX_COUNT);
             EXPECT_EQ(g.vsComWinMaxScore[0][1], -GameStatus::MAX_POINTS);
         },
         "Res0_1 has a bad field"},
        {"a play count at the largest int", [] { Prefs::SetInt("playCnt", 2147483647); },
         [](const GameStatus& g) { EXPECT_EQ(g.playCnt, GameStatus::MAX_COUNT); }, "playCnt is out of range"},
        {"an empty collection keeps the wrong answers",
         [] {
             // The two counter texts are read independently: an unusable ColKanji must not take
             // WrongKanji with it.
             Prefs::SetString("ColKanji", "");
             Prefs::SetString("WrongKanji", "00a" + std::string(6597, '0'));
         },
         [](const GameStatus& g) { EXPECT_EQ(g.kjWrong[0], 10); }, "ColKanji is empty"},
        {"a collection of another type keeps the wrong answers",
         [] {
             Prefs::SetInt("ColKanji", 5);
             Prefs::SetString("WrongKanji", "00a" + std::string(6597, '0'));
         },
         [](const GameStatus& g) { EXPECT_EQ(g.kjWrong[0], 10); }, "ColKanji is stored as another type"},
        {"a quiz switch that is not 1", [] { Prefs::SetInt("quiz03Enabled", 7); },
         [](const GameStatus& g) {
             // Only 1 means on. A 7 is logged and read as off, and the other switches keep their
             // default.
             EXPECT_FALSE(g.quizEnabled[3]);
             EXPECT_TRUE(g.quizEnabled[0]);
         },
         "quiz03Enabled is 7, neither 1 nor 0"},
        {"a quiz switch of -1", [] { Prefs::SetInt("quiz01Enabled", -1); },
         [](const GameStatus& g) { EXPECT_FALSE(g.quizEnabled[1]); }, "quiz01Enabled is -1"},
        {"a record of a later version", [] { Prefs::SetInt("saveDataVer", 77); },
         [](const GameStatus& g) { EXPECT_EQ(g.kjCol[0], 0); },
         "saveDataVer is 77, newer than this game's 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty store and an empty log, so neither an earlier case's
        // damage nor its messages can satisfy this one.
        Prefs::DeleteAll();
        TestLog::Clear();
        // A valid version keeps the reader from logging about the version itself. The case with
        // version 77 overwrites it in store().
        Prefs::SetInt("saveDataVer", 2);
        c.store();
        const auto gs = NewStatus();
        c.check(*gs);
        if (c.logged) {
            // Exactly one: the damage has to be named, but not repeated.
            EXPECT_EQ(TestLog::Count(c.logged), 1);
        } else {
            // Accepted forms, such as old dates or a value above the ceiling, must leave no line
            // of the record's reader at all.
            EXPECT_FALSE(TestLog::Contains("Saved record:"));
        }
    }
}

TEST_F(SavedRecord, ADamagedVersionKeepsTheRecord) {
    for (const auto& damage : std::vector<std::function<void()>>{
             [] { Prefs::SetString("saveDataVer", "two"); }, [] { Prefs::SetInt("saveDataVer", 0); },
             [] {} /* a file cut before its version line */}) {
        Prefs::DeleteAll();
        TestLog::Clear();
        damage();
        // The row and the play count are good. An unreadable, zero or missing version must be
        // logged but must not make the loader throw them away.
        Prefs::SetString("Res0_1", "1,2,300");
        Prefs::SetInt("playCnt", 7);
        const auto gs = NewStatus();
        EXPECT_EQ(gs->vsComWinCnt[0][1], 2);
        EXPECT_EQ(gs->playCnt, 7);
        EXPECT_TRUE(TestLog::Contains("saveDataVer"));
    }
}

TEST_F(SavedRecord, PlayInProgressRoundTrip) {
    auto gs = NewStatus();
    StartPlay(*gs, 3);
    gs->handi = {0, 3};
    gs->score = {120, -20};
    gs->scoreQuizStarted = {100, 0};
    // Both times are exact binary fractions, so they can be compared below without a tolerance.
    gs->totalAnsTime = {7.5f, 3.25f};
    gs->ansCount = {3, 1};
    gs->wrongCnt = {1, 4};
    gs->collectCnt = {5, 2};
    const auto list = gs->qzListThisPlay;
    gs->SaveGameStatus();
    Restart();

    auto back = NewStatus();
    // Making a GameStatus loads the record only; the play waits until LoadGameStatus is called.
    EXPECT_FALSE(back->IsPlay());
    back->LoadGameStatus();
    ASSERT_TRUE(back->IsPlay());
    EXPECT_EQ(back->qzNum, 3);
    EXPECT_EQ(back->lv, QzDat::instance().lvList[2]);
    EXPECT_EQ(back->qzListThisPlay, list);
    EXPECT_EQ(back->com, gs->com);
    EXPECT_EQ(back->handi, gs->handi);
    EXPECT_EQ(back->score, gs->score);
    EXPECT_EQ(back->scoreQuizStarted, gs->scoreQuizStarted);
    EXPECT_EQ(back->totalAnsTime, gs->totalAnsTime);
    EXPECT_EQ(back->ansCount, gs->ansCount);
    EXPECT_EQ(back->wrongCnt, gs->wrongCnt);
    EXPECT_EQ(back->collectCnt, gs->collectCnt);
    EXPECT_FALSE(back->suddenDeath);
    // The owner's slot holds no Com and is stored as the word null, while an opponent is stored by
    // name.
    EXPECT_EQ(Prefs::GetString("com0"), "null");
    EXPECT_EQ(Prefs::GetString("com1"), "kk");

    // A second human is saved under its empty name; an empty slot as "null".
    gs->com = {Com::list()[0], nullptr};
    gs->you = 1;
    gs->InitSuddenDeath();
    gs->SaveGameStatus();
    // Loads over the play that back already holds, so leftovers of the first one would show in the
    // checks below.
    back->LoadGameStatus();
    EXPECT_EQ(back->com[0], Com::list()[0]);
    EXPECT_EQ(back->com[1], nullptr);
    EXPECT_EQ(back->you, 1);
    EXPECT_TRUE(back->suddenDeath);
    EXPECT_TRUE(back->IsLastQz());
    EXPECT_EQ(back->CurQz()->qzType, QzType::Syunpatsu);
}

TEST_F(SavedRecord, SavedPlayThatCannotRunIsCleared) {
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    const std::vector<Case> cases = {
        {"unknown level", [] { Prefs::SetInt("lv", 9); }},
        {"quiz type of no mode", [] { Prefs::SetInt("qzListThisPlay2", 99); }},
        {"quiz type of another edition",
         [] { Prefs::SetInt("qzListThisPlay2", static_cast<int>(QzType::Count)); }},
        {"no quizzes", [] { Prefs::SetInt("qzListThisPlayCnt", 0); }},
        {"more quizzes than modes", [] { Prefs::SetInt("qzListThisPlayCnt", 5000000); }},
        {"quiz number past the list", [] { Prefs::SetInt("qzNum", 8); }},
        {"negative quiz number", [] { Prefs::SetInt("qzNum", -4); }},
        {"player slot", [] { Prefs::SetInt("you", 2); }},
        {"unknown opponent", [] { Prefs::SetString("com1", "zz"); }},
        {"no opponent", [] { Prefs::SetString("com1", "null"); }},
        {"handicap above 3", [] { Prefs::SetInt("handi0", 4); }},
        {"negative handicap", [] { Prefs::SetInt("handi1", -1); }},
        {"quiz number that is no number", [] { Prefs::SetString("qzNum", "two"); }},
    };
    auto gs = NewStatus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Saving a whole play again repairs what the previous case damaged, so each case has
        // exactly one bad value.
        StartPlay(*gs, 2);
        gs->SaveGameStatus();
        c.damage();
        TestLog::Clear();
        auto back = NewStatus();
        back->LoadGameStatus();
        EXPECT_FALSE(back->IsPlay());
        EXPECT_EQ(back->CurQz(), nullptr);
        // The rejected play is also cleared in the store, so it doesn't come up again at the next
        // load.
        EXPECT_EQ(Prefs::GetInt("qzNum", -1), -1);
        // Here the text itself can't be read as a number, so the line about a play that cannot run
        // is not expected. Every other case must log it once.
        const bool typeLogged = std::string(c.what) == "quiz number that is no number";
        EXPECT_EQ(TestLog::Count("LoadGameStatus : the saved play cannot run"), typeLogged ? 0 : 1);
    }
    // Handicap 3 and a computer in the owner's slot (a demonstration) still run.
    StartPlay(*gs, 2);
    gs->handi = {3, 3};
    gs->com[0] = Com::list()[5];
    gs->SaveGameStatus();
    // Loads into the object that saved, which is enough here because only acceptance is checked.
    gs->LoadGameStatus();
    EXPECT_TRUE(gs->IsPlay());
}

// A file cut at the end of a line loses the keys after it (they are written sorted): the record
// keeps what is there, and a saved play that lost any of its lines is not offered.
TEST_F(SavedRecord, ACutSavedPlayIsNotOffered) {
    auto gs = NewStatus();
    gs->playCnt = 4;
    StartPlay(*gs, 1);
    gs->score = {120, 80};
    gs->SaveGameStatus();
    const std::string text = ReadFile(Prefs::file());
    const std::string version = "i\tsaveDataVer\t2\n";
    ASSERT_NE(text.find(version), std::string::npos);
    // Keeps everything up to and including the version line. playCnt sorts before it and survives;
    // score, suddenDeath and you sort after it and are lost.
    WriteFile(Prefs::file(), text.substr(0, text.find(version) + version.size()));
    Restart();
    // Announces the two log lines that this damage has to cause.
    TestLog::Expect("the saved play cannot run (its line suddenDeath is missing)");
    TestLog::Expect("was damaged");
    auto back = NewStatus();
    EXPECT_EQ(back->playCnt, 4);
    back->LoadGameStatus();
    EXPECT_FALSE(back->IsPlay());
    EXPECT_EQ(TestLog::Count("the saved play cannot run"), 1);
    // The store has put one damaged file aside.
    EXPECT_EQ(Asides(), 1);
}

// A value written under another type letter (by hand, by an editor's macro) is read as the
// record's own type and written back under the right one.
TEST_F(SavedRecord, EachWrongTypeLetterIsReadAsTheRecordsOwnType) {
    auto gs = NewStatus();
    gs->playCnt = 5;
    gs->kjCol[1] = 3;
    gs->vsComWinCnt[0][1] = 1;
    gs->Save();
    const std::string saved = ReadFile(Prefs::file());
    // Counter 0 is 000 and counter 1 is 003, then zeros up to 6600 characters: the exact text that
    // Save wrote for kjCol[1] = 3.
    const std::string counters = "000003" + Zeros(6594);
    struct Case {
        std::string line, key;  // the saved line and its key
    };
    const Case lines[] = {{"i\tplayCnt\t5\n", "playCnt"},
                          {"s\tColKanji\t" + counters + "\n", "ColKanji"},
                          {"s\tRes0_1\t0,1,0\n", "Res0_1"}};
    for (const Case& c : lines)
        for (char letter : std::string("ilfbs")) {
            // The line's own letter would be no damage. That leaves four wrong letters for each of
            // the three lines, twelve rounds in all.
            if (letter == c.line[0]) continue;
            SCOPED_TRACE(c.key + " under " + letter);
            std::string text = saved;
            const size_t at = text.find(c.line);
            ASSERT_NE(at, std::string::npos);
            // The line starts with its type letter, so this changes the type and leaves key and
            // value alone.
            text[at] = letter;
            WriteFile(Prefs::file(), text);
            TestLog::Clear();
            TestLog::Expect("kept as text");
            TestLog::Expect("was damaged");
            Restart();
            auto back = NewStatus();
            EXPECT_EQ(back->playCnt, 5);
            EXPECT_EQ(back->kjCol[1], 3);
            EXPECT_EQ(back->vsComWinCnt[0][1], 1);
            // Named by the record's reader, or by the store, which keeps a value that is not of
            // its letter as text, or by both.
            EXPECT_TRUE(TestLog::Contains(c.key + " is stored as another type") ||
                        TestLog::Contains(c.key + " is marked "));
            back->Save();
            // Searching for the whole original line proves that both the value and its right
            // letter are back in the file.
            EXPECT_NE(ReadFile(Prefs::file()).find(c.line), std::string::npos);
            for (const auto& e : std::filesystem::directory_iterator(dir))
                if (e.path().filename().string().starts_with("settings.damaged-"))
                    std::filesystem::remove(e.path());
        }
}

TEST_F(SavedRecord, ClearingReachesTheFileWithTheNextFlush) {
    auto gs = NewStatus();
    StartPlay(*gs, 1);
    gs->SaveGameStatus();
    gs->ClearGameStatus();
    EXPECT_FALSE(gs->IsPlay());
    // ClearGameStatus changed only the store in memory. The restart drops that change, and the
    // saved play comes back from the file.
    Restart();  // stopped before any flush
    gs->LoadGameStatus();
    EXPECT_TRUE(gs->IsPlay());
    gs->ClearGameStatus();
    // Save flushes the cleared state, so this time the restart finds no play.
    gs->Save();
    Restart();
    gs->LoadGameStatus();
    EXPECT_FALSE(gs->IsPlay());
}

TEST_F(SavedRecord, RecordedPlayIsNeverOfferedAgain) {
    auto gs = NewStatus();
    StartPlay(*gs, 7);
    gs->SaveGameStatus();
    gs->score = {200, 100};
    // Must write the result and drop the saved play by itself. If the play stayed in the file, it
    // could be finished and counted a second time.
    gs->UpdateResults();
    Restart();  // nothing flushed after the result
    auto back = NewStatus();
    EXPECT_EQ(back->vsComWinCnt[2][3], 1);
    EXPECT_EQ(back->vsComWinMaxScore[2][3], 200);
    EXPECT_EQ(back->playCnt, 1);
    back->LoadGameStatus();
    EXPECT_FALSE(back->IsPlay());
}

TEST_F(SavedRecord, KilledBetweenFlushesLosesOnlyTheQuizBeingPlayed) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child works in the same folder as the parent, which later reads what the child left
        // there.
        auto gs = NewStatus();
        StartPlay(*gs, 0);
        gs->CurQz()->GetKanji("山");
        gs->Collect(0);
        gs->qzNum = 1;
        gs->SaveGameStatus();  // the first quiz ended
        gs->score = {300, 10};
        gs->UpdateResults();  // the result
        StartPlay(*gs, 0);
        gs->SaveGameStatus();  // a second play starts
        // From here on nothing is saved. The second kanji, the score of 500 and the extra win
        // exist only in the child's memory and must be gone afterwards.
        gs->CurQz()->GetKanji("川");
        gs->Collect(0);  // ... and its first quiz is under way
        gs->score = {500, 0};
        gs->vsComWinCnt[2][3] += 1;
        // SIGKILL can't be caught: no destructor or exit handler runs that could still write
        // something out.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Makes sure that the child got as far as raise and did not end in some other way, which would
    // make the checks below meaningless.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    Restart();
    auto gs = NewStatus();
    EXPECT_EQ(gs->kjCol[1], 1);
    EXPECT_EQ(gs->kjCol[2], 0);
    // 1 and not 2: the recorded play counts, the win added by hand just before the kill does not.
    EXPECT_EQ(gs->vsComWinCnt[2][3], 1);
    EXPECT_EQ(gs->vsComWinMaxScore[2][3], 300);
    EXPECT_EQ(gs->playCnt, 1);
    gs->LoadGameStatus();
    EXPECT_TRUE(gs->IsPlay());  // the second play, at its start
    EXPECT_EQ(gs->qzNum, 0);
    EXPECT_EQ(gs->score, (std::array<int, 2>{0, 0}));
}

TEST_F(SavedRecord, ArithmeticKeepsNoKanjiCounters) {
    UseEdition(AppType::Sansu);
    Prefs::SetInt("saveDataVer", 2);
    Prefs::SetString("ColKanji", "001" + Zeros(6597));
    auto gs = NewStatus();
    EXPECT_EQ(gs->kjCol[0], 0);
    // Without the key in the store, the checks after Save show whether Save itself writes counters
    // in this edition.
    Prefs::DeleteKey("ColKanji");
    gs->Save();
    EXPECT_FALSE(Prefs::HasKey("ColKanji"));
    EXPECT_FALSE(Prefs::HasKey("WrongKanji"));
    EXPECT_TRUE(gs->quizEnabled[static_cast<size_t>(QzType::Count)]);
}

TEST_F(SavedRecord, DeveloperFilesOnlyInDeveloperMode) {
    auto gs = NewStatus();
    gs->kjChance[1] = 2;
    TestLog::Expect("developer mode only");
    EXPECT_FALSE(gs->DumpChance());
    EXPECT_FALSE(gs->DeveloperFile("Chance.csv"));

    gs->settings.development = true;
    // The folder is not created here, so DumpChance has to see to it that it exists.
    gs->settings.developerDir = dir / "dev";
    ASSERT_TRUE(gs->DumpChance());
    std::ifstream in(dir / "dev" / "Chance.csv", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // One line for each loaded kanji, in id order, with zeros written out.
    EXPECT_EQ(text.str(), "山,2\n川,0\n森,0\n");
    // The file belongs in the developer folder, not in the working directory.
    EXPECT_FALSE(std::filesystem::exists("Chance.csv"));
}

TEST_F(SavedRecord, DeveloperSwitchSkipsLoading) {
    Prefs::SetInt("saveDataVer", 2);
    Prefs::SetInt("playCnt", 5);
    GameStatus::Settings s;
    s.development = true;
    s.clearSaveData = true;
    GameStatus gs(s);
    gs.Init();
    // Loading was skipped, not the data deleted: the second object below still finds 5 in the same
    // store.
    EXPECT_EQ(gs.playCnt, 0);
    s.clearSaveData = false;
    GameStatus loaded(s);
    loaded.Init();
    EXPECT_EQ(loaded.playCnt, 5);
}

TEST(SavedDates, WrittenInIsoFormAndReadInTheOldForms) {
    struct Case {
        const char* text;
        const char* iso;  // nullptr: not a date
    };
    // With AM or PM the month comes first, so 3/4/2026 is March 4, and 12:06:45 AM is 00:06:45.
    // Without them, 26/12/2026 is read day first. Missing seconds become 00. A date without a
    // time, February 30 and hour 25 are refused, not adjusted.
    for (const Case& c :
         {Case{"2026-12-26T08:06:45", "2026-12-26T08:06:45"},
          Case{"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
          Case{"0031-05-06T07:08:09", "0031-05-06T07:08:09"},
          Case{"2026/12/26 8:06:45", "2026-12-26T08:06:45"},
          Case{"2026/12/26 午後 8:06:45", "2026-12-26T20:06:45"},
          Case{"12/26/2026 12:06:45 AM", "2026-12-26T00:06:45"},
          Case{"3/4/2026 9:05:00 PM", "2026-03-04T21:05:00"},
          Case{"26/12/2026 08:06:45", "2026-12-26T08:06:45"}, Case{"26.12.2026 08:06", "2026-12-26T08:06:00"},
          Case{"2026-02-30T00:00:00", nullptr}, Case{"2026-12-26", nullptr}, Case{"13:00 2026", nullptr},
          Case{"", nullptr}, Case{"2026-12-26T25:00:00", nullptr}}) {
        const auto d = GameStatus::ParseDate(c.text);
        SCOPED_TRACE(c.text);
        if (!c.iso) {
            EXPECT_FALSE(d);
            continue;
        }
        ASSERT_TRUE(d);
        EXPECT_EQ(GameStatus::FormatDate(*d), c.iso);
    }
}

TEST_F(SavedRecord, CollectionChallengeReachesTheStoreWhenItFinishes) {
    auto gs = NewStatus();
    gs->lv = QzDat::instance().lvList[0];
    gs->com = {nullptr, Com::list()[0]};
    ASSERT_TRUE(gs->InitPlay(QzType::GetChallenge, true));
    gs->CurQz()->GetKanji("森");
    gs->Collect(0);
    // No Save follows, so QzFinished has to write the new kanji and end the challenge in the file.
    gs->QzFinished();
    Restart();
    auto back = NewStatus();
    EXPECT_EQ(back->kjCol[3], 1);
    back->LoadGameStatus();
    EXPECT_FALSE(back->IsPlay());
}

// A player's device can die at any moment. A child process plays on and on, saving at every
// point the game saves (a play's start, each next quiz, the result), and is killed at random
// moments; after each kill the record must load clean, and every quiz that reached the file
// counts exactly once: one kanji for each quiz of each recorded play and of the saved play.
TEST_F(SavedRecord, KilledAtRandomMomentsNeverLosesOrDoublesProgress) {
    // The child ends a play after three quizzes, though its list is longer, so that results come
    // often and kills also fall close to them.
    constexpr int QUIZZES = 3, KILLS = 40;
    // Each quiz collects one kanji, so the sum over all counters is the number of quizzes that
    // reached the file.
    const auto played = [](const GameStatus& g) {
        int n = 0;
        for (int c : g.kjCol)
            n += c;
        return n;
    };
    // A fixed seed gives the same series of pauses in each run; only the machine's timing varies.
    std::uint32_t seed = 20261229;
    // The file lives on through all rounds, so neither number may ever fall.
    int lastPlays = 0, lastKanji = 0;
    for (int round = 0; round < KILLS; ++round) {
        Prefs::Close();  // the child is the game now: it takes the folder
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Restart();
            auto gs = NewStatus();
            // Picks up the play that the previous kill left, so continuing a play is tested along
            // with starting one.
            gs->LoadGameStatus();
            // The loop has no way out: the child ends only by the parent's kill and never returns
            // into the test framework.
            for (;;) {
                if (!gs->IsPlay()) {
                    StartPlay(*gs, 0);
                    gs->SaveGameStatus();
                }
                for (int q = gs->qzNum; q < QUIZZES; ++q) {
                    gs->CurQz()->GetKanji("山");
                    gs->Collect(0);
                    gs->qzNum = q + 1;
                    // The last quiz is not saved on its own. Its kanji goes to the file together
                    // with the result, in UpdateResults.
                    if (q + 1 < QUIZZES) gs->SaveGameStatus();
                }
                gs->score = {300, 10};
                gs->UpdateResults();
            }
        }
        // Each round lets the child reach the file at least once (however slow the machine),
        // then kills it at a random moment of what follows.
        const auto written = [this] {
            struct stat st {};
            if (stat((dir / "settings.txt").c_str(), &st) != 0) return std::pair<ino_t, long>{0, 0};
            // Inode and modification time together notice both a file that was replaced and one
            // that was rewritten in place.
            return std::pair<ino_t, long>{st.st_ino, st.st_mtim.tv_sec * 1000000000L + st.st_mtim.tv_nsec};
        };
        // Taken after the fork. If the child has already written by now, the loop just waits for
        // its next write.
        const auto before = written();
        // Gives up after 5000 sleeps of a millisecond, so a child that never writes can't hang the
        // test.
        for (int waited = 0; written() == before && waited < 5000; ++waited)
            usleep(1000);
        // Unsigned arithmetic wraps around by definition, which this generator relies on. The
        // shift below drops the low bits, which vary least in such a series, and the pause stays
        // under 20 milliseconds.
        seed = seed * 1103515245u + 12345u;
        usleep((seed >> 8) % 20000);
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so it can no longer write while the parent opens
        // the folder.
        ASSERT_EQ(waitpid(child, &status, 0), child);

        Restart();
        EXPECT_FALSE(TestLog::Contains("damaged")) << "kill " << round;
        auto gs = NewStatus();
        gs->LoadGameStatus();
        const int plays = gs->playCnt, kanji = played(*gs);
        // With 4 recorded plays and a saved play at quiz 2, there must be 4 * 3 + 2 = 14 kanji.
        // One fewer means a lost quiz, one more a quiz counted twice.
        EXPECT_EQ(kanji, plays * QUIZZES + (gs->IsPlay() ? gs->qzNum : 0)) << "kill " << round;
        EXPECT_GE(plays, lastPlays) << "kill " << round;
        EXPECT_GE(kanji, lastKanji) << "kill " << round;
        lastPlays = plays;
        lastKanji = kanji;
    }
    // If no play had ever been recorded, the checks in the loop would have shown little.
    EXPECT_GT(lastPlays, 0);
}
