// Results, records and titles of GameStatus.
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/io/Prefs.h"
#include "frame/Formatter.h"
#include "kanji/KanjiCondition.h"
#include "kanji/KanjiDB.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/QzDat.h"

// A negative mean from either player, or two equal means, gives -1, so callers must handle
// "nobody" before they use the result as a player index.
int GameStatus::GetFasterPlayer() const {
    const float a = GetMeanAnswerTime(0), b = GetMeanAnswerTime(1);
    if (a < 0 || b < 0 || a == b) return -1;
    return a < b ? 0 : 1;
}

// With nothing answered the result is -1, which avoids dividing by zero and ranks below a true
// ratio of 0. Three right and one wrong give 0.75.
float GameStatus::GetCollectRatio(int playerId) const {
    const size_t p = P(playerId);
    const int n = collectCnt[p] + wrongCnt[p];
    if (n < 1) return -1;
    return static_cast<float>(collectCnt[p]) / static_cast<float>(n);
}

// Unlike GetFasterPlayer, a negative value does not cancel the comparison: a player without
// answers (-1) loses even to a ratio of 0, and two such players tie.
int GameStatus::GetExactPlayer() const {
    const float a = GetCollectRatio(0), b = GetCollectRatio(1);
    if (a == b) return -1;
    return a > b ? 0 : 1;  // the more accurate player
}

// Returns a player index, with the lower non-negative value winning. Values that print alike tie,
// so 1.231 and 1.234 give -1. For 2.5 and 1.2 the result is 1, and a negative value loses to a
// non-negative one.
int GameStatus::GetStringAfterThe2ndDecimalPoint(float a, float b) {
    if (Formatter::Format("{0:#.00}", a) == Formatter::Format("{0:#.00}", b)) return -1;
    return b >= 0 && (a >= b || a < 0) ? 1 : 0;
}

void GameStatus::UpdateResults() {
    const Com* other = com[P(1 - you)];
    // The opponent table counts only plays with no disabled quiz, a human `you`, a Com on the
    // other side and a level inside the table.
    if (DisabledQuizCount() == 0 && !IsCom(you) && other && lv && lv->index >= 0 &&
        lv->index < MAX_LEVEL_CNT && other->Index() < MAX_COM_CNT) {
        const auto l = static_cast<size_t>(lv->index), c = static_cast<size_t>(other->Index());
        if (Winner() == you) {
            vsComWinCnt[l][c] = AddClamped(vsComWinCnt[l][c], 1, 0, MAX_COUNT);
            vsComWinMaxScore[l][c] = std::max(vsComWinMaxScore[l][c], score[P(you)]);
        } else if (Winner() == 1 - you) {
            vsComLoseCnt[l][c] = AddClamped(vsComLoseCnt[l][c], 1, 0, MAX_COUNT);
        }
        // Runs for a draw too, although a draw changes neither counter.
        SaveResultsCom(lv->index, other->Index());
    }
    // Counts each finished play, including those that the opponent table left out above.
    playCnt = AddClamped(playCnt, 1, 0, MAX_COUNT);
    // The recorded play leaves the store in the same flush as its result, so that a restart
    // can never offer it again and record it twice.
    ClearGameStatus();
    Flush();
}

int GameStatus::CurComWinCnt() const {
    const Com* other = com[P(1 - you)];
    if (!lv || !other || lv->index < 0 || lv->index >= MAX_LEVEL_CNT || other->Index() >= MAX_COM_CNT)
        return 0;
    return vsComWinCnt[static_cast<size_t>(lv->index)][static_cast<size_t>(other->Index())];
}

// Counts levels, not wins: 3, 0 and 1 wins at three levels give 2.
int GameStatus::MedalCnt(int comId) const {
    if (comId < 0 || comId >= MAX_COM_CNT) return 0;
    int n = 0;
    for (const Level* l : QzDat::instance().lvList)
        if (l->index >= 0 && l->index < MAX_LEVEL_CNT &&
            vsComWinCnt[static_cast<size_t>(l->index)][static_cast<size_t>(comId)] > 0)
            ++n;
    return n;
}

int GameStatus::GetVsComWinCntTotal() const {
    std::int64_t n = 0;
    // Column 0 is left out of the total. The sum is 64 bits wide and capped at the end, so adding
    // many full counters can't overflow.
    for (const auto& row : vsComWinCnt)
        for (size_t c = 1; c < row.size(); ++c)
            n += row[c];
    return static_cast<int>(std::min<std::int64_t>(n, MAX_COUNT));
}

bool GameStatus::CanRequestReview() const {
    const int n = GetVsComWinCntTotal();
    // The total must match exactly, so the answer is true at 2 wins and false again at 3.
    return (n == 2 || n == 6 || n == 15) && reviewAcceptCnt == 0;
}

int GameStatus::GotKanjiCnt(int nen) const {
    if (nen < 1 || nen > KanjiDB::MAX_NEN) return 0;
    // `nen` starts at 1 and the table at 0.
    const auto& grade = KanjiDB::instance().kanji[static_cast<size_t>(nen - 1)];
    return static_cast<int>(std::count_if(grade.begin(), grade.end(), [&](const Kanji* k) {
        return k->id > 0 && k->id < MAX_KANJI_CNT && kjCol[static_cast<size_t>(k->id)] > 0;
    }));
}

void GameStatus::SelectGetChallengeKanjis(int Nen) {
    kjsGetChallenge.clear();
    KanjiCondition kc;
    kc.nen = Nen;
    std::vector<const Kanji*> open;
    for (const Kanji* k : KanjiDB::instance().Get(true, kc, -1))
        if (k->id >= 0 && k->id < MAX_KANJI_CNT && kjCol[static_cast<size_t>(k->id)] == 0) open.push_back(k);
    if (open.empty()) return;
    // Only the lowest `rare` value among the uncollected kanji takes part, so higher ones wait
    // until the lower are all collected.
    const int r = (*std::min_element(open.begin(), open.end(), [](const Kanji* a, const Kanji* b) {
                      return a->rare < b->rare;
                  }))->rare;
    // Sorting by a random key shuffles the candidates.
    std::vector<std::pair<std::uint64_t, const Kanji*>> keyed;
    for (const Kanji* k : open)
        if (k->rare == r) keyed.emplace_back(engine::Random::NewId(), k);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The lower the value, the more are offered: 1 keeps up to five, 5 keeps one, and 6 or more
    // keeps none.
    const size_t keep = static_cast<size_t>(std::max(0, 6 - r));
    for (size_t i = 0; i < keyed.size() && i < keep; ++i)
        kjsGetChallenge.push_back(keyed[i].second);
}

void GameStatus::GetTitle(int id) {
    if (id < 0 || id >= MAX_TITLE_CNT) return;
    int& t = gotTitle[static_cast<size_t>(id)];
    // Only 0 moves to 1, so a title that ShowGotTitleCompleted has set to 2 stays there.
    if (t == 0) t = 1;
}

void GameStatus::ShowGotTitleCompleted(int id) {
    if (id < 0 || id >= MAX_TITLE_CNT) return;
    gotTitle[static_cast<size_t>(id)] = 2;
}
