/*
 * Checks the record class Kanji: how one running index addresses its reading lists, how a
 * KanjiProp turns into text, and how wrong okurigana and compounds are worked out. Most records
 * are built by hand; the tests that need partner kanji, radicals or permitted spellings fill the
 * shared KanjiDB. Random draws are made repeatable by a seed or by a constant source, which the
 * fixture takes away after each test. The last test reads the names of the reading kinds from a
 * temporary language table.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/Random.h"
#include "kanji/Kanji.h"
#include "kanji/KanjiDB.h"
#include "kanji/KanjiRows.h"
#include "kanji/LangFixture.h"
#include "support/TestLog.h"

namespace {

// 集: two on readings, one kun reading, two kunokuri readings, an easy compound.
Kanji Shu() {
    // The running indexes are 0 シュウ, 1 ジュウ, 2 つど, 3 あつ-まる, 4 あつ-める and 5 ソウ; the tests below rely
    // on these numbers.
    Kanji k;
    k.id = 1;
    k.chr = "集";
    k.on = {"シュウ", "ジュウ"};
    k.kun = {"つど"};
    k.kunokuri = {"あつ-まる", "あつ-める"};
    k.nanon = {"ソウ"};
    k.jyukugoE = {"集合"};
    k.jyukuYomiE = {"しゅうごう"};
    return k;
}

class KanjiTest : public testing::Test {
  protected:
    // An empty source replaces the constant one, so fixed draws do not carry over into the next
    // test.
    void TearDown() override { engine::Random::SetSource({}); }
};

TEST_F(KanjiTest, ReadingIndexRunsOverTheFiveLists) {
    Kanji k;
    k.on = {"ア"};
    k.kun = {"い"};
    k.kunokuri = {"う-え"};
    EXPECT_EQ(k.GetYomi(0), "ア");
    EXPECT_EQ(k.GetYomi(1), "い");
    EXPECT_EQ(k.GetYomi(2), "う-え");
    // Index 3 is one past the last reading and gives empty text, just as -1 does.
    EXPECT_EQ(k.GetYomi(3), "");
    EXPECT_EQ(k.GetYomi(-1), "");
    // GetProp still answers outside the range: On for -1 and, with these lists, KunOkuri for 3.
    EXPECT_EQ(k.GetProp(-1), KanjiProp::On);
    EXPECT_EQ(k.GetProp(0), KanjiProp::On);
    EXPECT_EQ(k.GetProp(1), KanjiProp::Kun);
    EXPECT_EQ(k.GetProp(2), KanjiProp::KunOkuri);
    EXPECT_EQ(k.GetProp(3), KanjiProp::KunOkuri);
    // With the flag set, the part before the hyphen is enough, so う finds う-え. Without it the
    // whole stored text has to match.
    EXPECT_EQ(k.GetYomiId("う", true), 2);
    EXPECT_EQ(k.GetYomiId("う", false), -1);
    EXPECT_EQ(k.GetYomiId("う-え", false), 2);
    EXPECT_EQ(k.GetYomiIdByKunokuri("う-え"), 2);
    // KunokuriId turns the running index into a position in kunokuri: 2 less one on and one kun
    // reading is 0.
    EXPECT_EQ(k.KunokuriId(2), 0);

    const Kanji shu = Shu();
    // Two on, one kun and two kunokuri readings come first, so 5 is the first nanon entry. Its
    // kind is reported as plain On.
    EXPECT_EQ(shu.GetYomi(5), "ソウ");
    EXPECT_EQ(shu.GetProp(5), KanjiProp::On);
    EXPECT_EQ(shu.GetOkurigana(4), "める");
    // つど is a kun reading without a hyphen, so there is no okurigana to return, which differs from
    // an empty one.
    EXPECT_EQ(shu.GetOkurigana(2), std::nullopt);
    EXPECT_EQ(shu.GetKunYomi(3), "あつ");
    EXPECT_TRUE(shu.IsCollectOkurigana("まる"));
    // The whole okurigana has to match; る is only the tail of まる.
    EXPECT_FALSE(shu.IsCollectOkurigana("る"));
    EXPECT_TRUE(shu.IsCollectKunokuriNohyphen("あつめる"));
    // The stored hyphen is removed before comparing, so an argument that still has one cannot
    // match.
    EXPECT_FALSE(shu.IsCollectKunokuriNohyphen("あつ-める"));
}

TEST_F(KanjiTest, GetStringGivesEveryForm) {
    const Kanji k = Shu();
    // Index -1 means that no reading is chosen, and the reading forms then use the first reading
    // of their kind. An index past the end, such as 9, gives empty text. KunOkuri drops the hyphen
    // while OnKun keeps the stored spelling. Jyukugo has no fallback: its index counts compounds,
    // and -1 gives nothing.
    const std::tuple<KanjiProp, int, std::string> cases[] = {
        {KanjiProp::Chr, -1, "集"},
        {KanjiProp::ChrYomi, -1, "[集:シュウ]"},
        {KanjiProp::ChrYomi, 2, "[集:つど]"},
        {KanjiProp::On, -1, "シュウ"},
        {KanjiProp::On, 1, "ジュウ"},
        {KanjiProp::On, 9, ""},
        {KanjiProp::Kun, -1, "つど"},
        {KanjiProp::Kun, 2, "つど"},
        {KanjiProp::KunOkuri, -1, "あつまる"},
        {KanjiProp::KunOkuri, 4, "あつめる"},
        {KanjiProp::ChrOkuri, 4, "集める"},
        {KanjiProp::ChrYomiOkuri, 3, "[集:あつ]まる"},
        {KanjiProp::OnKun, 4, "あつ-める"},
        {KanjiProp::OnKun, -1, "シュウ"},
        {KanjiProp::Jyukugo, 0, "集合"},
        {KanjiProp::Jyukugo, -1, ""},
        {KanjiProp::Jyukugo, 1, ""},
        {KanjiProp::None, 0, ""},
        {KanjiProp::JyukugoYomi, 0, ""},
    };
    for (const auto& [kp, id, text] : cases)
        EXPECT_EQ(k.GetString(kp, id), text) << "kp " << static_cast<int>(kp) << " id " << id;

    Kanji kunOnly;
    kunOnly.chr = "木";
    kunOnly.kun = {"き"};
    // Without an on reading the fallback moves on to the first kun reading.
    EXPECT_EQ(kunOnly.GetString(KanjiProp::ChrYomi, -1), "[木:き]");
    // Null pointers are skipped, and the texts are joined with nothing between them.
    EXPECT_EQ(Kanji::GetCSVString({&k, nullptr, &kunOnly}, KanjiProp::Chr), "集木");
}

TEST_F(KanjiTest, JoinedYomiDropsTheGivenReadingAndRepeats) {
    Kanji k;
    k.on = {"カ"};
    k.kun = {"か"};
    k.kunokuri = {"か-く"};
    k.nanon = {"カ", "ケ"};
    // The nanon readings come directly after the on readings here, unlike in the running index.
    // Without an argument repeats stay, so カ appears twice.
    EXPECT_EQ(k.JoinedYomi(), "カ/カ/ケ/か/か-く");
    // An argument removes the exact reading か and also the repeated カ; か-く is a different text and
    // stays.
    EXPECT_EQ(k.JoinedYomi("か"), "カ/ケ/か-く");
    EXPECT_EQ(Kanji().JoinedYomi(), "");
    EXPECT_EQ(k.MainYomi(), "カ");
    EXPECT_EQ(Kanji().MainYomi(), "");
}

TEST_F(KanjiTest, WrongOkuriganaFollowsTheStemAndOkuriganaRules) {
    struct Case {
        std::vector<std::string> kunokuri;
        float value;  // the uniform draw that picks between the two forms
        std::string wrong;
    };
    const Case cases[] = {
        {{"はし-る"}, 0.9f, "しる"},      // one-kana okurigana takes the stem's last kana
        {{"か-える"}, 0.0f, "る"},        // one-kana stem drops the okurigana's first kana
        {{"あつ-まる"}, 0.5f, "る"},      // otherwise 0.4 or above drops the first kana
        {{"あつ-まる"}, 0.2f, "つまる"},  // below 0.4 takes the stem's last kana
    };
    for (const Case& c : cases) {
        Kanji k;
        k.chr = "漢";
        k.kunokuri = c.kunokuri;
        // The wanted value is scaled to the 32-bit range that the source returns, so 0.5 becomes
        // about half of 4294967295 and the uniform draw comes out near 0.5 again.
        const std::uint32_t raw = static_cast<std::uint32_t>(c.value * 4294967295.0);
        engine::Random::SetSource([raw] { return raw; });
        // yomiId goes in by reference and can be replaced by the index of another reading. On and
        // kun are empty here, so 0 is the only kunokuri reading and has to stay.
        int yomiId = 0;
        EXPECT_EQ(k.GetOkuriganaWithWrong(yomiId), c.wrong) << c.kunokuri[0];
        EXPECT_EQ(yomiId, 0);
    }
}

TEST_F(KanjiTest, WrongOkuriganaAlwaysEndsWithAnIncorrectOne) {
    // Every candidate of reading 0 is reading 1's okurigana: the random readings take over.
    Kanji k;
    k.chr = "走";
    k.on = {"ソウ"};
    // Moving the boundary of はし-る gives しる, which は-しる already has, and moving that of は-しる gives
    // る, which はし-る has. With ソウ at index 0, the two readings are indexes 1 and 2.
    k.kunokuri = {"はし-る", "は-しる"};
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        int yomiId = 1;
        const std::string wrong = k.GetOkuriganaWithWrong(yomiId);
        EXPECT_FALSE(k.IsCollectOkurigana(wrong)) << wrong;
        EXPECT_TRUE(yomiId == 1 || yomiId == 2);
    }

    // Readings too short for the rules, or none at all: still an end, with a warning.
    Kanji shortOnly;
    shortOnly.chr = "木";
    shortOnly.kunokuri = {"き-り"};
    int id = 0;
    const std::string wrong = shortOnly.GetOkuriganaWithWrong(id);
    EXPECT_FALSE(shortOnly.IsCollectOkurigana(wrong));
    EXPECT_EQ(id, 0);
    int none = 0;
    EXPECT_EQ(Kanji().GetOkuriganaWithWrong(none), "");
    EXPECT_TRUE(TestLog::Contains("GetOkuriganaWithWrong"));
}

TEST_F(KanjiTest, WrongOkuriganaIsNeverAFormTheRulesAllow) {
    // Each reading's usual mistake (the boundary moved by one kana) is a permitted spelling here.
    struct Case {
        const char* chr;
        std::vector<std::string> kunokuri;
        std::vector<std::string> allowed;
    };
    // The allowed lists hold what moving the boundary gives: おこな-う becomes なう, あらわ-す becomes わす,
    // and う-まれる, with its one-kana stem, becomes れる. The method has to find some other wrong form.
    const Case cases[] = {
        {"行", {"い-く", "ゆ-く", "おこな-う"}, {"なう"}},
        {"表", {"あらわ-す", "あらわ-れる"}, {"わす", "われる"}},
        {"生", {"い-きる", "う-まれる", "う-む"}, {"れる"}},
        {"終", {"お-わる", "お-える"}, {"る"}},
        {"起", {"お-きる", "お-こる", "お-こす"}, {"る", "す"}},
    };
    KanjiDB& db = KanjiDB::instance();
    for (const Case& c : cases) {
        db.okuriVariants[c.chr] = c.allowed;
        Kanji k;
        k.chr = c.chr;
        k.kunokuri = c.kunokuri;
        for (int r = 0; r < static_cast<int>(c.kunokuri.size()); ++r)
            for (int seed = 0; seed < 30; ++seed) {
                engine::Random::InitState(seed);
                // On and kun are empty, so a position in kunokuri is also the running index.
                int yomiId = r;
                const std::string wrong = k.GetOkuriganaWithWrong(yomiId);
                EXPECT_FALSE(k.IsAllowedOkurigana(wrong)) << c.chr << wrong;
            }
    }
    // The table belongs to the shared base, so entries left here could reach later tests.
    db.okuriVariants.clear();
}

TEST_F(KanjiTest, CompoundsByPartner) {
    Kanji k;
    k.chr = "人";
    k.jyukugoE = {"人口", "人間的"};
    k.jyukuYomiE = {"じんこう", "にんげんてき"};
    k.jyukugoDH = {"人人"};
    k.jyukuYomiDH = {"ひとびと"};
    k.jyukugoS = {"人気"};
    k.jyukuYomiS = {"にんき"};
    // The word and its reading come back joined by a comma. 人人 from the DH list needs the first
    // flag, and 人気 from the S list is found once the second is set as well.
    EXPECT_EQ(k.CanConsistJyukugo("口", false, false), "人口,じんこう");
    EXPECT_EQ(k.CanConsistJyukugo("人", false, false), std::nullopt);  // only the doubled one fits
    EXPECT_EQ(k.CanConsistJyukugo("人", true, false), "人人,ひとびと");
    EXPECT_EQ(k.CanConsistJyukugo("間", true, true), std::nullopt);  // three characters
    EXPECT_EQ(k.CanConsistJyukugo("気", true, false), std::nullopt);
    EXPECT_EQ(k.CanConsistJyukugo("気", true, true), "人気,にんき");

    EXPECT_EQ(k.GetJyukuYomi("人気"), "にんき");
    EXPECT_EQ(k.GetJyukuYomi("大人"), "");
    // The index runs through the lists in turn: E holds 0 and 1, D and EH are empty, so 2 is the
    // first DH word.
    EXPECT_EQ(k.GetJyukugo(2), "人人");
    EXPECT_EQ(k.GetJyukugo(JyukugoType::S, 0), "人気");
    EXPECT_EQ(k.HideChr("人人"), "●●");
    // Each word is given without the kanji itself, so the doubled 人人 leaves an empty text.
    EXPECT_EQ(k.GetKanjisCanConsistJykugo(), (Kanji::Texts{"口", "間的", "", "気"}));
    // 人間的 is too long for the limit of two characters, and 人人 and 人気 are in the DH and S lists.
    EXPECT_EQ(k.GetLowerNenJyukugo(2), (Kanji::Texts{"人口"}));
    EXPECT_EQ(k.AllJyukuWithRubyExcludingS(),
              (Kanji::Texts{"[人口:じんこう]", "[人間的:にんげんてき]", "[人人:ひとびと]"}));
}

TEST_F(KanjiTest, RandomTwoCharCompoundSkipsLongAndDoubledOnes) {
    Kanji k;
    k.chr = "人";
    k.jyukugoE = {"人人", "人間的"};
    k.jyukugoD = {"人口"};
    // 人人 and 人間的 take indexes 0 and 1, so 人口 in the D list is 2. Different draws must both end
    // there because no other word qualifies.
    for (std::uint32_t raw : {0u, 1u}) {
        engine::Random::SetSource([raw] { return raw; });
        EXPECT_EQ(k.GetRandom2CharJyukugoId(), 2);
    }
    Kanji doubledOnly;
    doubledOnly.chr = "人";
    doubledOnly.jyukugoE = {"人人"};
    EXPECT_EQ(doubledOnly.GetRandom2CharJyukugoId(), -1);
    EXPECT_EQ(Kanji().GetRandom2CharJyukugoId(), -1);
}

TEST_F(KanjiTest, OwnReadingInsideACompound) {
    LoadBase({K(1, "大").On("ダイ|タイ").Kun("おお").E("大学", "だいがく"),
              K(2, "学").On("ガク").Kun("まな").E("学生|文学部", "がくせい|ぶんがくぶ")});
    const Kanji& gaku = *KanjiDB::instance().GetOne("学");
    EXPECT_EQ(gaku.GetKanjiYomiInJyukugo("学生"), "がく");
    EXPECT_EQ(gaku.GetKanjiYomiInJyukugo("大学"), "がく");          // found through the partner's record
    EXPECT_EQ(gaku.GetKanjiYomiInJyukugo("文学部"), std::nullopt);  // neither first nor second
    // 字 has no row in this base, so looking up the partner is reported and no reading results.
    // Expect comes before the call that logs.
    TestLog::Expect("DB doen't has 字");
    EXPECT_EQ(gaku.GetKanjiYomiInJyukugo("字学"), std::nullopt);
    EXPECT_TRUE(TestLog::Contains("DB doen't has 字"));
}

TEST_F(KanjiTest, RarityAndRadical) {
    // Only 1 to 5 have a colour; the values just outside, 0 and 6, give empty text.
    EXPECT_EQ(Kanji::RareColor(0), "");
    EXPECT_EQ(Kanji::RareColor(1), "40FF40");
    EXPECT_EQ(Kanji::RareColor(5), "FFE080");
    EXPECT_EQ(Kanji::RareColor(6), "");
    Kanji k;
    k.rare = 3;
    EXPECT_EQ(k.RareStars(), "★★★");
    k.rare = 0;
    EXPECT_EQ(k.RareStars(), "");

    // Loading no rows empties the shared base before the radical names are read.
    KanjiDB& db = LoadBase({});
    db.ReadBusyuText("氵,さんずい\n");
    k.busyu = "氵";
    EXPECT_EQ(k.BusyuName(), "さんずい");
    // A radical without an entry is shown as itself.
    k.busyu = "亻";
    EXPECT_EQ(k.BusyuName(), "亻");
}

}  // namespace

namespace {

TEST(KanjiPropName, NamesTheKindsOfReading) {
    // The columns are key, Japanese and English. The fixture loads Japanese, so the second column
    // is expected.
    LangFixture lang("onyomi,音読み,On\nkunyomi,訓読み,Kun\nyomi,読み,Reading\njyukugo,熟語,Compound\n");
    EXPECT_EQ(Kanji::GetPropName(KanjiProp::On), "音読み");
    EXPECT_EQ(Kanji::GetPropName(KanjiProp::Kun), "訓読み");
    EXPECT_EQ(Kanji::GetPropName(KanjiProp::OnKun), "読み");
    EXPECT_EQ(Kanji::GetPropName(KanjiProp::Jyukugo), "熟語");
    EXPECT_EQ(Kanji::GetPropName(KanjiProp::Chr), "");
    EXPECT_EQ(Kanji::GetPropName(KanjiProp::KunOkuri), "");
}

}  // namespace
