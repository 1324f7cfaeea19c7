#pragma once

#include <array>
#include <cassert>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "frame/AppType.h"
#include "frame/Level.h"
#include "frame/QzType.h"
#include "frame/ScreenMode.h"
#include "kanji/Kanji.h"
#include "play/GameEvent.h"

class Com;
class Question;
class QzLogicBase;

// The one record of the player and of the play under way: who sits in the two player slots, the
// quizzes of the play, both players' points, counters, locks and the buzzer holder, and the
// long-lived records (results per level and opponent, per quiz type and per kanji, settings and
// counters) that are kept in the settings store.
//
// Saving: every flush writes "saveDataVer" and the whole record with it, so the record on disk
// is always of one version and a crash loses at most the quiz being played. The record is
// flushed when a play starts or moves on to its next quiz (SaveGameStatus), when a result is
// recorded (UpdateResults, which clears the play in the same flush), when a collection challenge
// finishes (QzFinished), when the sound setting changes, and at pause and quit (Save).
class GameStatus {
  public:
    // What the record needs of the registry and the director, injected so it runs without them.
    struct Settings {
        AppType appType = AppType::Kanji;
        bool development = false;    // developer mode: developer log lines and files
        bool clearSaveData = false;  // with development: Init does not load the saved record
        // Where developer files go; empty: the settings store's folder.
        std::filesystem::path developerDir;
        // The sound player's mute state; without them the record keeps the state itself.
        std::function<bool()> getMute;
        std::function<void(bool)> setMute;
    };

    using DateTime = std::chrono::local_seconds;

    static constexpr int saveDataVer = 2;
    static constexpr int MAX_KJ_GET_CNT = 4000;
    static constexpr int MAX_LEVEL_CNT = 12;
    static constexpr int MAX_COM_CNT = 8;
    static constexpr int MAX_TITLE_CNT = 1000;
    static constexpr int MAX_KANJI_CNT = 2200;
    static constexpr int MAX_HANDI = 3;
    // Ceilings of the saved counters and points: far above any real play, low enough that
    // adding a play's worth to a value read from a damaged record never overflows.
    static constexpr int MAX_COUNT = 1'000'000'000;
    static constexpr int MAX_POINTS = 100'000'000;
    // a + b held within [lo, hi], without overflow.
    static int AddClamped(int a, int b, int lo = -MAX_POINTS, int hi = MAX_POINTS);

    template <class T, int R, int C>
    using Table = std::array<std::array<T, C>, R>;

    Settings settings;

    std::array<Com*, 2> com{};  // none: the device owner
    int qzNum = -1;             // -1: no play
    const Level* lv = nullptr;
    std::vector<QzLogicBase*> qzListThisPlay;  // shared mode objects of the catalogue
    bool suddenDeath = false;
    int you = 0;
    bool isDemo = false;
    std::array<int, 2> score{};
    std::array<int, 2> scoreQuizStarted{};
    std::array<int, 2> handi{};
    std::array<std::vector<int>, 2> scoreQuiz;  // one cell per mode of the catalogue (Init)
    std::array<float, 2> totalAnsTime{};
    std::array<int, 2> ansCount{};
    std::array<int, 2> wrongCnt{};
    std::array<int, 2> collectCnt{};
    int ansPlayerId = -1;
    float ansRealTime = 0;
    std::array<float, 2> lockTime{};
    std::array<engine::Vector3, 2> lastHitPos{};
    std::array<float, 2> scoreUpdatedTime{};
    std::array<int, 2> lastScoreZ{};
    Table<int, MAX_LEVEL_CNT, MAX_COM_CNT> vsComWinCnt{};
    Table<int, MAX_LEVEL_CNT, MAX_COM_CNT> vsComWinMaxScore{};
    Table<int, MAX_LEVEL_CNT, MAX_COM_CNT> vsComLoseCnt{};
    std::array<int, MAX_KANJI_CNT> kjCol{};
    std::array<int, MAX_KANJI_CNT> kjWrong{};
    std::array<int, MAX_KANJI_CNT> kjChance{};  // not saved
    Table<int, MAX_LEVEL_CNT, QZ_TYPE_CNT> colCntQz{};
    Table<int, MAX_LEVEL_CNT, QZ_TYPE_CNT> wrongCntQz{};
    Table<int, MAX_LEVEL_CNT, QZ_TYPE_CNT> gotScoreQz{};
    std::array<int, MAX_TITLE_CNT> gotTitle{};  // 0 not got, 1 got, 2 shown; not saved
    std::vector<const Kanji*> kjsGetChallenge;  // empty: no challenge to offer
    ScreenMode afterGetChallengeScreen = ScreenMode::NONE;
    DateTime lastDailyBonusDate = DefaultDate();
    int playDays = 0;
    int playCnt = 0;
    int requestReviewCnt = 0;
    int reviewAcceptCnt = 0;
    std::array<bool, QZ_TYPE_CNT> quizEnabled{};
    std::array<bool, 2> prizeEnabled{};
    std::int64_t savedDateTime = 0;
    GameEvent<int> OnWrong;
    GameEvent<int> OnCollect;
    GameEvent<int> OnAnsweringMode;
    GameEvent<> OnQzFinished;

    GameStatus() = default;
    explicit GameStatus(Settings s) : settings(std::move(s)) {}
    GameStatus(const GameStatus&) = delete;
    GameStatus& operator=(const GameStatus&) = delete;

    static DateTime DefaultDate();

    // --- Queries ---
    bool IsPlay() const { return qzNum >= 0; }
    bool IsLastQz() const;
    QzLogicBase* CurQz() const;
    Question* CurQs() const;
    int Winner() const;
    bool IsCom(int playerId) const;
    bool IsHumanVsCom() const;
    bool IsAnsweringCom() const;
    Com* AnsweringCom() const;
    int GetAdv(int playerId) const { return score[P(playerId)] - score[P(1 - playerId)]; }
    int GetLastScoreZ(int playerId) const { return lastScoreZ[P(playerId)]; }
    float GetScoreUpdatedElapsed(int playerId) const;
    bool IsLocked(int playerId) const { return lockTime[P(playerId)] > 0; }
    float GetMeanAnswerTime(int playerId) const;
    int DisabledQuizCount() const;
    float GetHandiLevel(int playerId) const;
    std::string GetPlayerName(int playerId) const;
    std::string LevelName() const;

    // --- Play and scoring ---
    // Draws the quizzes of a play; false (and no play) when no quiz mode is enabled.
    bool InitPlay(QzType testQzType, bool oneQuiz);
    // Seats the players: the device owner's side (`you`) and the other side, each a computer
    // opponent or none for a human; the other side's handicap (the owner's is 0); whether the
    // play is a demonstration.
    void SeatPlayers(Com* ownerSide, Com* otherSide, int otherHandi, bool demo);
    void InitSuddenDeath();
    void InitQz();
    void Switch();
    void StartAnswering(int playerId);
    void FinishAnswering() { ansPlayerId = -1; }
    void UpdateScore(int playerId, int scoreZ);
    int Wrong(int playerId);
    void Collect(int playerId);
    void UpdateChance();
    void AddAnswerTime();
    bool ElaspeLockTime(int playerId);
    void QzFinished();

    // --- Saved record ---
    void Init();
    void Load();
    void LoadResults(int ver);
    void Save();
    void SaveResults();
    void SaveResultsCom(int lvIdx, int comIdx);
    void SaveResultsQz(int lvIdx, int qzIdx);
    void SaveSound(bool b);
    void FlushSaveData();
    void SaveGameStatus();
    // Reads the saved play; one that cannot run (unknown level, quiz type or opponent, a bad
    // player slot, handicap or quiz number) is cleared with one log line.
    void LoadGameStatus();
    void ClearGameStatus();
    // Developer mode only: writes "Chance.csv" to the developer folder; false when not written.
    bool DumpChance() const;
    // The path of a developer file, or none outside developer mode.
    std::optional<std::filesystem::path> DeveloperFile(const std::string& name) const;

    static std::string FormatDate(DateTime d);
    // ISO form, and the general date-and-time forms the record was written in before.
    static std::optional<DateTime> ParseDate(std::string_view s);

    // --- Results ---
    int GetFasterPlayer() const;
    float GetCollectRatio(int playerId) const;
    int GetExactPlayer() const;
    static int GetStringAfterThe2ndDecimalPoint(float a, float b);
    void UpdateResults();
    int CurComWinCnt() const;
    int MedalCnt(int comId) const;
    int GetVsComWinCntTotal() const;
    bool CanRequestReview() const;
    int GotKanjiCnt(int nen) const;
    void SelectGetChallengeKanjis(int Nen);
    void DailyBonus() {}
    void GetTitle(int id);
    void ShowGotTitleCompleted(int id);

  private:
    static size_t P(int playerId) {
        assert(playerId == 0 || playerId == 1);
        return static_cast<size_t>(playerId);
    }
    bool IsKanjiEdition() const;
    bool IsSansuEdition() const { return settings.appType == AppType::Sansu; }
    bool CountsFor(int playerId) const;  // the player's answers go to the owner's records
    void CountKanji(std::array<int, MAX_KANJI_CNT>& counter, std::string_view what);
    int* QzCell(Table<int, MAX_LEVEL_CNT, QZ_TYPE_CNT>& t);
    bool Muted() const;
    void WriteRecord();
    void Flush();
    void WritePlay();
    std::string CheckPlay() const;

    bool muted = false;
};
