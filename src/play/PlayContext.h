#pragma once

#include "frame/AppType.h"

class GameStatus;

// What the play core reads of the global registry: the edition and the one player record.
// The registry sets both once when it is built; until then the edition is Kanji (this build)
// and there is no record. Tests switch the edition here.
class PlayContext {
  public:
    static AppType appType() { return appType_; }
    static GameStatus* gameStatus() { return gameStatus_; }
    static void Set(AppType appType, GameStatus* gameStatus) {
        appType_ = appType;
        gameStatus_ = gameStatus;
    }

    static bool IsSansu() { return IsSansu(appType_); }
    static bool IsKanjiSeries() { return IsKanjiSeries(appType_); }
    static bool IsSansu(AppType t) { return t == AppType::Sansu; }
    static bool IsKanjiSeries(AppType t) {
        return t == AppType::Kanji || t == AppType::Kanji2 || t == AppType::Kanji3;
    }

  private:
    static inline AppType appType_ = AppType::Kanji;
    static inline GameStatus* gameStatus_ = nullptr;
};
