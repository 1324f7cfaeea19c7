/*
 * Runs the rules of a play: it draws the quizzes, seats the two players, keeps points, penalties
 * and locks, and answers questions about them. InitPlay sets the quiz list and zeroes the totals;
 * from then on CurQz, looked up through qzNum, is the quiz that penalties and the per-quiz and
 * per-kanji counters refer to. Wrong and Collect change the state first and raise their events
 * last, so handlers read settled numbers. Collect adds no points itself, while Wrong takes its
 * penalty through UpdateScore.
 */
#include "play/GameStatus.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "frame/Formatter.h"
#include "frame/Question.h"
#include "frame/TextManager.h"
#include "kanji/KanjiDB.h"
#include "play/Com.h"
#include "play/PlayContext.h"
#include "play/QzDat.h"
#include "play/QzLogicBase.h"

GameStatus::DateTime GameStatus::DefaultDate() {
    return DateTime(std::chrono::local_days(std::chrono::year(1) / 1 / 1));
}

// --- Queries ---

bool GameStatus::IsLastQz() const {
    if (qzListThisPlay.empty()) return false;
    // A list of one quiz is not "last" by position, so a single-quiz play gets no doubled
    // penalties; sudden death, also a one-entry list, counts through its flag instead.
    if (qzListThisPlay.size() >= 2 && qzNum >= static_cast<int>(qzListThisPlay.size()) - 1) return true;
    return suddenDeath;
}

QzLogicBase* GameStatus::CurQz() const {
    if (qzNum < 0 || qzNum >= static_cast<int>(qzListThisPlay.size())) return nullptr;
    return qzListThisPlay[static_cast<size_t>(qzNum)];
}

Question* GameStatus::CurQs() const {
    const QzLogicBase* q = CurQz();
    return q ? q->CurQs() : nullptr;
}

int GameStatus::Winner() const {
    if (score[0] == score[1]) return -1;
    return score[1] > score[0] ? 1 : 0;
}

// A slot can hold a Com with index 0, which is a second human, so a non-null entry alone does not
// make a computer opponent.
bool GameStatus::IsCom(int playerId) const {
    if (playerId < 0 || playerId > 1) return false;
    const Com* c = com[static_cast<size_t>(playerId)];
    return c && c->Index() > 0;
}

bool GameStatus::IsHumanVsCom() const {
    const Com* other = com[P(1 - you)];
    return !com[P(you)] && other && other->isCom;
}

bool GameStatus::IsAnsweringCom() const {
    return ansPlayerId >= 0 && IsCom(ansPlayerId);
}

Com* GameStatus::AnsweringCom() const {
    return ansPlayerId >= 0 && ansPlayerId <= 1 ? com[static_cast<size_t>(ansPlayerId)] : nullptr;
}

float GameStatus::GetScoreUpdatedElapsed(int playerId) const {
    return scoreUpdatedTime[P(playerId)] - engine::Time::time();
}

float GameStatus::GetMeanAnswerTime(int playerId) const {
    const size_t p = P(playerId);
    if (ansCount[p] <= 0) return -1;
    return totalAnsTime[p] / static_cast<float>(ansCount[p]);
}

int GameStatus::DisabledQuizCount() const {
    const auto& types = IsSansuEdition() ? QzDat::qzListSansu : QzDat::qzListKanji;
    return static_cast<int>(std::count_if(types.begin(), types.end(),
                                          [&](QzType t) { return !quizEnabled[static_cast<size_t>(t)]; }));
}

// Gives 0 to a player without a handicap, otherwise a strength from 0 to 1 that grows as the
// player does well. Example: handicap 1 in the fourth quiz (qzNum 3, not the last), no more
// mistakes than the rival and 110 points ahead: -10 + 150 + 110 = 250, and 250 / 750 is about
// 0.33.
float GameStatus::GetHandiLevel(int playerId) const {
    const size_t p = P(playerId), o = P(1 - playerId);
    if (handi[p] == 0) return 0;
    float sum = handi[p] == 1 ? -10.f : 250.f;
    if (IsLastQz()) sum += 200;
    if (qzNum >= 3 && wrongCnt[p] <= wrongCnt[o]) sum += 150;
    if (qzNum >= 5 && (ansCount[o] == 0 || GetMeanAnswerTime(playerId) < GetMeanAnswerTime(1 - playerId)))
        sum += 150;
    sum += static_cast<float>(GetAdv(playerId));
    return std::clamp(sum / 750.f, 0.f, 1.f);
}

std::string GameStatus::GetPlayerName(int playerId) const {
    const Com* c = com[P(playerId)];
    if (!c) return "You";
    if (c->Index() == 0 && handi[P(playerId)] == 1) return TextManager::Get(TextKey::intl0_1);
    if (c->Index() == 0 && handi[P(playerId)] == 2) return TextManager::Get(TextKey::intl0_2);
    return TextManager::Get(c->comName);
}

std::string GameStatus::LevelName() const {
    if (!lv) return "";
    switch (settings.appType) {
        case AppType::Sansu:
            return TextManager::Get(lv->nameKey);
        case AppType::Sugaku:
        case AppType::Kanji:
        case AppType::Kanji2:
        case AppType::Kanji3:
            return lv->Name();
    }
    return "";
}

// --- Play and scoring ---

bool GameStatus::InitPlay(QzType testQzType, bool oneQuiz) {
    QzDat& dat = QzDat::instance();
    std::vector<QzLogicBase*> quizzes;
    if (testQzType == QzType::GetChallenge && oneQuiz) {
        if (dat.getChance) quizzes.push_back(dat.getChance);
    } else {
        quizzes = dat.CreateShuffleList(lv, quizEnabled, DisabledQuizCount());
        // Brings the requested type to the front by swapping, which must precede the cut below:
        // with oneQuiz only the front entry survives.
        if (testQzType != QzType::None)
            for (size_t i = 0; i < quizzes.size(); ++i)
                if (quizzes[i]->qzType == testQzType) std::swap(quizzes[i], quizzes[0]);
        if (oneQuiz && quizzes.size() > 1) quizzes.erase(quizzes.begin() + 1, quizzes.end());
    }
    if (quizzes.empty()) {
        // The menu should not offer such a play; refusing keeps a play from starting with no quiz.
        engine::Log::Warning("InitPlay : no quiz mode is enabled, no play started");
        qzListThisPlay.clear();
        qzNum = -1;
        return false;
    }
    qzListThisPlay = std::move(quizzes);
    for (size_t p = 0; p < 2; ++p) {
        score[p] = 0;
        totalAnsTime[p] = 0;
        ansCount[p] = 0;
        wrongCnt[p] = 0;
        collectCnt[p] = 0;
    }
    // Locks are not reset here; InitQz clears them and notes the scores each quiz starts from.
    qzNum = 0;
    suddenDeath = false;
    return true;
}

void GameStatus::SeatPlayers(Com* ownerSide, Com* otherSide, int otherHandi, bool demo) {
    const size_t me = you == 1 ? 1 : 0;
    com[me] = ownerSide;
    com[1 - me] = otherSide;
    handi[me] = 0;
    handi[1 - me] = otherHandi;
    isDemo = demo;
}

void GameStatus::InitSuddenDeath() {
    qzListThisPlay = QzDat::instance().CreateOneList(QzType::Syunpatsu);
    // The list can hold a null entry, which must not stay: CurQz would return null during a play
    // that IsPlay reports as running.
    if (!qzListThisPlay.front()) {
        engine::Log::Error("InitSuddenDeath : the catalogue has no Syunpatsu quiz");
        qzListThisPlay.clear();
        qzNum = -1;
        return;
    }
    suddenDeath = true;
    qzNum = 0;
}

void GameStatus::InitQz() {
    for (size_t p = 0; p < 2; ++p) {
        lockTime[p] = 0;
        scoreQuizStarted[p] = score[p];
    }
}

// Opponent and handicap move together with the owner's slot number, so everyone keeps their own
// seat data; scores and counters stay with the slot.
void GameStatus::Switch() {
    std::swap(com[0], com[1]);
    std::swap(handi[0], handi[1]);
    you = 1 - you;
}

void GameStatus::StartAnswering(int playerId) {
    // The holder is set before the event, so handlers can already ask IsAnsweringCom.
    ansPlayerId = playerId;
    ansRealTime = engine::Time::realtimeSinceStartup();
    OnAnsweringMode.Raise(playerId);
}

// Finds the current level and quiz type's cell in a per-quiz table, or null when either is missing
// or out of range; callers then skip the count.
int* GameStatus::QzCell(Table<int, MAX_LEVEL_CNT, QZ_TYPE_CNT>& t) {
    const QzLogicBase* q = CurQz();
    if (!lv || !q || lv->index < 0 || lv->index >= MAX_LEVEL_CNT || q->qzId() < 0 || q->qzId() >= QZ_TYPE_CNT)
        return nullptr;
    return &t[static_cast<size_t>(lv->index)][static_cast<size_t>(q->qzId())];
}

bool GameStatus::CountsFor(int playerId) const {
    return playerId == you && !IsCom(playerId);
}

int GameStatus::AddClamped(int a, int b, int lo, int hi) {
    // The sum is formed in 64 bits, so it cannot overflow before the clamp: 99,999,990 + 50 gives
    // 100,000,000 with the default limits.
    return static_cast<int>(std::clamp(static_cast<std::int64_t>(a) + b, static_cast<std::int64_t>(lo),
                                       static_cast<std::int64_t>(hi)));
}

void GameStatus::UpdateScore(int playerId, int scoreZ) {
    const size_t p = P(playerId);
    scoreUpdatedTime[p] = engine::Time::time();
    lastScoreZ[p] = scoreZ;
    score[p] = AddClamped(score[p], scoreZ);
    if (CountsFor(playerId))
        if (int* cell = QzCell(gotScoreQz)) *cell = AddClamped(*cell, scoreZ);
}

bool GameStatus::IsKanjiEdition() const {
    return !IsSansuEdition();
}

void GameStatus::CountKanji(std::array<int, MAX_KANJI_CNT>& counter, std::string_view what) {
    const QzLogicBase* q = CurQz();
    if (!q) return;
    for (int id : q->GetItemId()) {
        // Id 0 is no kanji: a character without a record is never credited.
        if (id <= 0 || id >= MAX_KANJI_CNT) continue;
        int& n = counter[static_cast<size_t>(id)];
        n = std::min(n + 1, MAX_KJ_GET_CNT);
        if (settings.development) {
            const Kanji* k = KanjiDB::instance().GetOneById(id);
            engine::Log::Info(Formatter::Format(std::string("{0} ") + std::string(what) + "{1}",
                                                k ? k->chr : std::string("?"), n));
        }
    }
}

int GameStatus::Wrong(int playerId) {
    const size_t p = P(playerId);
    const QzLogicBase* q = CurQz();
    wrongCnt[p] += 1;
    int demerit;
    if (q && q->fixedDemerit >= 0)
        demerit = -q->fixedDemerit;
    else
        demerit = -10 * std::min(wrongCnt[p], 4 - handi[P(1 - playerId)]);
    if (IsLastQz()) demerit *= 2;
    if (handi[p] >= 2) demerit *= 2;
    lockTime[p] = (q ? q->lockTime : 0.f) * (handi[p] >= 1 ? 2.f : 1.f);
    UpdateScore(playerId, demerit);
    if (CountsFor(playerId))
        if (int* cell = QzCell(wrongCntQz)) *cell = AddClamped(*cell, 1, 0, MAX_COUNT);
    // Wider than CountsFor: a second human's answers also reach the kanji counters, though not the
    // per-quiz tables.
    if (!IsCom(playerId) && IsKanjiEdition()) CountKanji(kjWrong, "誤答");
    UpdateChance();
    OnWrong.Raise(playerId);
    return demerit;
}

void GameStatus::Collect(int playerId) {
    collectCnt[P(playerId)] += 1;
    if (CountsFor(playerId))
        if (int* cell = QzCell(colCntQz)) *cell = AddClamped(*cell, 1, 0, MAX_COUNT);
    if (!IsCom(playerId) && IsKanjiEdition()) CountKanji(kjCol, "正答");
    UpdateChance();
    OnCollect.Raise(playerId);
}

// Called once per judged answer, right or wrong and computer answers included, so kjChance is the
// number of times a kanji was put to the test.
void GameStatus::UpdateChance() {
    if (IsSansuEdition()) return;
    const QzLogicBase* q = CurQz();
    if (!q) return;
    for (int id : q->GetItemId())
        if (id > 0 && id < MAX_KANJI_CNT) kjChance[static_cast<size_t>(id)] += 1;
}

void GameStatus::AddAnswerTime() {
    const QzLogicBase* q = CurQz();
    if (!q) return;
    for (size_t p = 0; p < 2; ++p) {
        // A time of 0 or less adds nothing, so the mean covers answered questions only. Each call
        // adds the times again, so call it once per set of times.
        if (q->answerTime[p] > 0) {
            totalAnsTime[p] += q->answerTime[p];
            ansCount[p] += 1;
        }
    }
}

bool GameStatus::ElaspeLockTime(int playerId) {
    const size_t p = P(playerId);
    const float dt = engine::Time::deltaTime();
    // True only on the step that takes the lock below zero: with 0.01 s left and a 0.016 s frame
    // it reports the end, and the next call, starting from -0.006, does not.
    const bool runsOut = lockTime[p] > 0 && lockTime[p] < dt;
    lockTime[p] -= dt;
    return runsOut;
}

void GameStatus::QzFinished() {
    QzLogicBase* q = CurQz();
    // The quiz closes before the flush and the event, so both come after its own finishing work.
    if (q) q->QzFinished();
    // A collection challenge is never saved as a play and has no result screen: its collection
    // reaches the store here.
    if (q && q == QzDat::instance().getChance) Flush();
    OnQzFinished.Raise();
}
