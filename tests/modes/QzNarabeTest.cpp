#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "arithmetic/Formula.h"
#include "arithmetic/LevelSansu.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneFile.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "frame/Question.h"
#include "frame/TextManager.h"
#include "modes/QzNarabe.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/PlayContext.h"
#include "support/TestLog.h"

namespace {

// --- An evaluator of its own: school arithmetic on exact fractions ---

// p / q in lowest terms, q > 0 (nine tiles keep every value far inside 64 bits).
struct Rational {
    long long p = 0, q = 1;
};

Rational Make(long long p, long long q) {
    if (q < 0) p = -p, q = -q;
    long long a = p < 0 ? -p : p, b = q;
    while (b != 0) {
        const long long t = a % b;
        a = b;
        b = t;
    }
    const long long g = a == 0 ? 1 : a;
    return {p / g, q / g};
}

// equation := expr "=" expr, with at least one operation; expr := term {(+|-) term};
// term := factor {(×|÷) factor}; factor := number | "(" expr ")"; number := digits ["." digits].
// No sign before a number, no multiplication without its sign.
class School {
  public:
    // Whether the text is a true equation; none when it is no equation at all.
    static std::optional<bool> IsTrue(const std::vector<std::string>& chars) {
        School s{chars};
        const auto left = s.Expr();
        if (!left || s.Peek() != "=") return std::nullopt;
        ++s.at;
        const auto right = s.Expr();
        if (!right || s.at != chars.size() || !s.sawOp) return std::nullopt;
        if (s.zeroDivisor) return false;
        return left->p == right->p && left->q == right->q;
    }

  private:
    explicit School(const std::vector<std::string>& c) : chars(c) {}
    std::string Peek() const { return at < chars.size() ? chars[at] : ""; }
    static bool Digit(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }

    std::optional<Rational> Number() {
        long long p = 0, q = 1;
        size_t digits = 0;
        for (; Digit(Peek()); ++at, ++digits)
            p = p * 10 + (Peek()[0] - '0');
        if (digits == 0) return std::nullopt;
        if (Peek() == ".") {
            ++at;
            size_t frac = 0;
            for (; Digit(Peek()); ++at, ++frac)
                p = p * 10 + (Peek()[0] - '0'), q *= 10;
            if (frac == 0) return std::nullopt;
        }
        return Make(p, q);
    }
    std::optional<Rational> Factor() {
        if (Peek() != "(") return Number();
        ++at;
        const auto v = Expr();
        if (!v || Peek() != ")") return std::nullopt;
        ++at;
        return v;
    }
    std::optional<Rational> Term() {
        auto v = Factor();
        while (v && (Peek() == "×" || Peek() == "÷")) {
            const bool div = Peek() == "÷";
            ++at;
            sawOp = true;
            const auto w = Factor();
            if (!w) return std::nullopt;
            if (div && w->p == 0) {
                zeroDivisor = true;
                v = Rational{};
            } else {
                v = div ? Make(v->p * w->q, v->q * w->p) : Make(v->p * w->p, v->q * w->q);
            }
        }
        return v;
    }
    std::optional<Rational> Expr() {
        auto v = Term();
        while (v && (Peek() == "+" || Peek() == "-")) {
            const bool sub = Peek() == "-";
            ++at;
            sawOp = true;
            const auto w = Term();
            if (!w) return std::nullopt;
            v = Make(v->p * w->q + (sub ? -1 : 1) * w->p * v->q, v->q * w->q);
        }
        return v;
    }

    const std::vector<std::string>& chars;
    size_t at = 0;
    bool sawOp = false;
    bool zeroDivisor = false;
};

// Every distinct row of `length` tiles out of the multiset, each once.
void EachRow(std::map<std::string, int>& left, int length, std::vector<std::string>& row,
             const std::function<void(const std::vector<std::string>&)>& visit) {
    if (static_cast<int>(row.size()) == length) {
        visit(row);
        return;
    }
    for (auto& [c, n] : left) {
        if (n == 0) continue;
        --n;
        row.push_back(c);
        EachRow(left, length, row, visit);
        row.pop_back();
        ++n;
    }
}

std::string Join(const std::vector<std::string>& row) {
    return std::accumulate(row.begin(), row.end(), std::string());
}

// Every arrangement of the tiles of an equation (and of a wrong answer, laid into as many slots as
// the equation has characters) is judged right exactly when it is a true equation.
TEST(NarabeJudgement, EveryArrangementIsRightExactlyWhenItIsTrue) {
    struct Set {
        const char* equation;
        const char* decoy;
        std::vector<const char*> someTrue;
    };
    const Set sets[] = {
        {"12+3=15", "17", {"3+12=15", "12+5=17", "15=12+3", "2+13=15", "17=12+5"}},
        {"6×4=24", "", {"4×6=24", "24=6×4"}},
        {"8÷(6-2)=2", "", {"(6-2)=8÷2", "8÷2=(6-2)", "8÷(6-2)=2", "2=8÷(6-2)"}},
        {"0.5×4=2", "", {"4×0.5=2", "2=0.5×4"}},
        {"24÷2÷3=4", "", {"24÷3÷2=4", "24÷2÷4=3", "4=24÷2÷3"}},
        {"20÷5=4", "10", {"20÷4=5", "10÷5=2"}},  // 5÷0=24 lies among them
    };
    for (const Set& set : sets) {
        SCOPED_TRACE(set.equation);
        const std::vector<std::string> eq = QzNarabe::Chars(set.equation);
        std::map<std::string, int> tiles;
        for (const std::string& c : eq)
            ++tiles[c];
        for (const std::string& c : QzNarabe::Chars(set.decoy))
            ++tiles[c];
        std::vector<std::string> row;
        int rows = 0, right = 0, mismatches = 0;
        std::vector<std::string> trueOnes;
        EachRow(tiles, static_cast<int>(eq.size()), row, [&](const std::vector<std::string>& r) {
            ++rows;
            const bool truth = School::IsTrue(r).value_or(false);
            const bool judged = QzNarabe::IsRightArrangement(Join(r));
            right += judged;
            if (truth) trueOnes.push_back(Join(r));
            if (truth != judged && ++mismatches <= 10)
                ADD_FAILURE() << Join(r) << " is " << (truth ? "true" : "false") << " but judged "
                              << (judged ? "right" : "wrong");
        });
        EXPECT_EQ(mismatches, 0) << "of " << rows;
        for (const char* t : set.someTrue)
            EXPECT_NE(std::find(trueOnes.begin(), trueOnes.end(), t), trueOnes.end()) << t;
        EXPECT_EQ(right, static_cast<int>(trueOnes.size()));
    }
}

TEST(NarabeJudgement, AZeroDivisorIsWrongAndNeverFails) {
    for (const char* text : {"5÷0=24", "24=5÷0", "8÷(2-2)=6", "0÷0=0", "4÷0=0", "(6-6)÷0=0"}) {
        EXPECT_FALSE(QzNarabe::IsRightArrangement(text)) << text;
    }
    EXPECT_FALSE(TestLog::Contains("Divided by zero"));
}

// --- The mode on its props ---

class Narabe : public testing::Test {
  protected:
    void SetUp() override {
        savedAssets = engine::Resources::AssetsDir();
        engine::Resources::SetAssetsDir(KQ_ASSETS_DIR);
        engine::Time::Reset();
        engine::Time::SetFrameStep(STEP);
        engine::Random::InitState(3);
        TextManager::Init(LANGUAGE::JAPANESE);
        PlayContext::Set(AppType::Sansu, &gs);
        scene = std::make_unique<engine::Scene>("Narabe");
        scene->MakeCurrent();
        engine::SceneFile::Load(*scene, R"(objects:
  - name: Root
    components: [{type: Canvas}]
    children:
      - name: Panel
        rect: {sizeDelta: [1920, 1080]}
        children:
          - include: Main/QzProps/Common
          - include: Main/QzProps/QzNarabe
)",
                                "narabe-test");
        for (LevelSansu& l : LevelSansu::CreateLevels())
            levels.push_back(std::make_unique<LevelSansu>(std::move(l)));
        q = QzLogicBase::Make<QzNarabe>();
        q->Init({scene->Find("Panel")});
    }
    void TearDown() override {
        q.reset();
        engine::Tweens::Clear();
        scene.reset();
        PlayContext::Set(AppType::Kanji, nullptr);
        engine::Time::Reset();
        engine::Resources::SetAssetsDir(savedAssets);
    }

    // A question on this equation with that wrong answer, at level index `level`, up to the
    // main step with every tile home.
    void Start(const char* equation, const char* wrong, int level = 1) {
        q->SetLevel(levels[size_t(level)].get(), false);
        q->StartQz();
        Question* qs = q->CurQs();
        ASSERT_NE(qs, nullptr);
        qs->subjects = {std::make_shared<Formula>(Formula::CopyOf(Formula(equation)))};
        qs->collectAns = 0;
        qs->choices = {Formula::NumText(q->CurFormula()->c), wrong};
        q->InitQuestion();
        q->StartQuestion();
        q->BeforeMain();
        Run(2);
    }
    void Turn(int player, bool com = false) {
        gs.com = {nullptr, nullptr};
        if (com) gs.com[size_t(player)] = Com::list()[1];
        gs.ansPlayerId = player;
        q->BeforeAnswering();
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / STEP + 0.5f); ++i)
            scene->RunFrame();
    }
    std::string Text(int t) const { return QzNarabe::Read(q->txtNum[size_t(t)]->text()); }
    // The first tile showing c that is not laid yet.
    int TileOf(const std::string& c) const {
        for (int t = 0; t < q->cnt; ++t) {
            bool laid = false;
            for (int i = 0; i < q->ansIdx; ++i)
                laid = laid || q->ans[size_t(i)] == t;
            if (!laid && QzNarabe::Read(q->txtNum[size_t(t)]->text()) == c) return t;
        }
        return -1;
    }
    void Lay(const char* text) {
        for (const std::string& c : QzNarabe::Chars(text)) {
            const int t = TileOf(c);
            ASSERT_GE(t, 0) << c;
            q->OnTxtPressed(t);
            Run(0.3f);
        }
    }
    std::string Laid() const {
        std::string s;
        for (int i = 0; i < q->ansIdx; ++i)
            s += QzNarabe::Read(q->txtNum[size_t(q->ans[size_t(i)])]->text());
        return s;
    }

    static constexpr float STEP = 1.0f / 30;
    std::filesystem::path savedAssets;
    GameStatus gs;
    std::unique_ptr<engine::Scene> scene;
    std::vector<std::unique_ptr<LevelSansu>> levels;
    std::unique_ptr<QzNarabe> q;
};

TEST_F(Narabe, TilesCarryTheEquationAndAtEasyLevelsTheWrongAnswer) {
    Start("12+3=15", "17", 1);  // difficulty 1.2: the wrong answer's characters join
    EXPECT_EQ(q->colStr, "12+3=15");
    ASSERT_EQ(q->cnt, 9);
    std::multiset<std::string> shown;
    for (engine::Label* l : q->txtNum)
        shown.insert(l->text());
    EXPECT_EQ(shown, (std::multiset<std::string>{"1", "2", "+", "3", "=", "1", "5", "1", "7"}));
    for (int k = 0; k < 7; ++k)  // si names the tile of each character of the equation
        EXPECT_EQ(Text(q->si[size_t(k)]), q->Chars(q->colStr)[size_t(k)]);
    for (int t = 0; t < q->cnt; ++t) {
        const engine::Vector3 home = q->Tile(t)->transform()->localPosition();
        EXPECT_FLOAT_EQ(home.x, (t - 4) * 105.f);
        EXPECT_FLOAT_EQ(home.y, 60);
    }
    EXPECT_EQ(q->ansMin, engine::Decimal(3));
    Start("12+3=15", "17", 5);  // difficulty 2.3: the equation alone
    EXPECT_EQ(q->cnt, 7);
    q->SetLevel(levels[7].get(), false);  // decimals
    q->StartQz();
    EXPECT_EQ(q->ansMin, *engine::Decimal::Parse("0.01"));
}

TEST_F(Narabe, AnyTrueArrangementIsRightAndAnOtherEquationIsNamedLater) {
    struct Case {
        const char* laid;
        bool right;
        bool note;  // the hint line names the equation as generated
    };
    for (const Case& c : {Case{"3+12=15", true, false}, Case{"12+5=17", true, true}, Case{"15=12+3", true, false},
                          Case{"12+3=17", false, false}}) {
        SCOPED_TRACE(c.laid);
        Start("12+3=15", "17");
        Turn(0);
        Lay(c.laid);
        EXPECT_EQ(Laid(), c.laid);
        EXPECT_EQ(q->IsPlayerCollect(0), c.right);
        EXPECT_TRUE(q->HasPlayerAnswered(0));
        EXPECT_EQ(q->PendingDelayCalls(), c.note ? 1 : 0);
        Run(2.6f);
        if (c.note) {
            EXPECT_EQ(q->txtHint->text(), "ほかの こたえ : 12+3=15");
        }
        q->Cleanup();
    }
}

TEST_F(Narabe, ATapOnALaidTileTakesItAndTheLaterOnesBack) {
    Start("12+3=15", "17");
    Turn(0);
    Lay("12+3=");
    ASSERT_EQ(q->ansIdx, 5);
    const int third = q->ans[2];
    q->OnTxtPressed(third);
    EXPECT_EQ(q->ansIdx, 2);
    Run(0.3f);
    for (int t : {q->ans[2], q->ans[3], q->ans[4]})
        EXPECT_FLOAT_EQ(q->Tile(t)->transform()->localPosition().y, 60);
    Lay("3+");
    EXPECT_EQ(Laid(), "123+");
    EXPECT_FALSE(q->IsAnswered(0));
}

TEST_F(Narabe, TapsOutsideATurnOnAMovingTileOrOnAFullRowDoNothing) {
    Start("2+3=5", "7");
    q->OnTxtPressed(0);  // nobody answers
    EXPECT_EQ(q->ansIdx, 0);
    Turn(1);
    const int t = TileOf("2");
    q->OnTxtPressed(t);
    Run(0.1f);
    q->OnTxtPressed(t);  // on its way down: no take-back before it arrives
    EXPECT_EQ(q->ansIdx, 1);
    Run(0.2f);
    Lay("+3=5");
    EXPECT_TRUE(q->IsPlayerCollect(1));
    q->OnTxtPressed(TileOf("7"));
    EXPECT_EQ(q->ansIdx, 5);
}

TEST_F(Narabe, AMinusTileShowsTheMinusSignAndReadsAsMinus) {
    Start("14-9=5", "3");
    int minus = 0;
    for (engine::Label* l : q->txtNum)
        minus += l->text() == "\u2212";
    EXPECT_EQ(minus, 1);
    Turn(0);
    Lay("14-5=9");
    EXPECT_TRUE(q->IsPlayerCollect(0));
}

TEST_F(Narabe, AZeroDivisorLaidIsAWrongArrangement) {
    Start("20÷5=4", "10");
    Turn(0);
    Lay("5÷0=24");
    EXPECT_TRUE(q->HasPlayerAnswered(0));
    EXPECT_FALSE(q->IsPlayerCollect(0));
}

TEST_F(Narabe, HintPlanAndTheTimeCurve) {
    Start("12+3=15", "17");  // invisibility 1.3, difficulty 1.2
    EXPECT_EQ(q->hintIdx, (std::array<int, 6>{4, 2, 6, 0, 1, 5}));
    EXPECT_NEAR(q->lvlvbd, 205.2f, 0.05f);
    EXPECT_NEAR(q->hintRatio[0], 0.32f, 1e-5f);
    // Main times of the hints, the turn into the linear climb and the time-up.
    const float at[] = {32.7f, 42.2f, 52.7f, 61.1f, 70.1f, 79.6f};
    for (size_t h = 0; h < 6; ++h) {
        EXPECT_LT(q->RatioAt(at[h] - 0.3f), q->hintRatio[h]) << h;
        EXPECT_GT(q->RatioAt(at[h] + 0.3f), q->hintRatio[h]) << h;
    }
    EXPECT_NEAR(q->RatioAt(89.6f), 0.6f, 1e-3f);
    EXPECT_NEAR(q->RatioAt(109.6f), 1.f, 2e-3f);
    EXPECT_EQ(q->answerTimeLimit, 11);
    EXPECT_NEAR(q->comTimeMax, 205.2f * 0.42682722f + 15, 0.05f);

    Start("2+3=5", "7");  // hint 6 would name position 2 again: never given
    EXPECT_EQ(q->hintIdx[4], 2);
    EXPECT_EQ(q->hintIdx[5], 2);
    EXPECT_EQ(q->hintRatio[5], 2);
}

TEST_F(Narabe, AHintMovesItsCharacterAboveItsSlotOrOnlyMarksIt) {
    Start("12-3=9", "8");
    for (int idx : {4, 2, 0}) {
        const std::string c = q->Chars(q->colStr)[size_t(idx)];
        const bool already = Text(idx) == c;
        q->Swap(c, idx);
        Run(0.6f);
        EXPECT_EQ(Text(idx), c) << idx << (already ? " was in place" : " moved");
        EXPECT_EQ(q->txtNum[size_t(idx)]->gameObject()->name(), "_");
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(Text(q->si[size_t(k)]), q->Chars(q->colStr)[size_t(k)]) << k;
    }
    // A computer's turn lays the equation, one tile each 0.6 s, hint-fixed tiles and all (a
    // minus among them).
    Turn(1, true);
    float s = 0;
    for (int i = 0; i < 200 && !q->HasPlayerAnswered(1); ++i) {
        EXPECT_EQ(q->ComThinkingAnswering(s), -1);
        s += STEP;
        Run(STEP);
    }
    EXPECT_EQ(Laid(), "12-3=9");
    EXPECT_TRUE(q->IsPlayerCollect(1));
    EXPECT_NEAR(s, 6 * 0.6f, 0.25f);
}

}  // namespace
