#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/AppType.h"
#include "frame/TextKey.h"

// The occupant of a player slot other than the device owner: entry 0 of the list is a second
// human on the same device, entries 1 to 5 the computer opponents. The per-question fields are
// drawn anew for every question and belong to the entry, not to the slot.
class Com {
  public:
    static constexpr int CNT = 6;

    std::string name;  // saved play and face pictures; "" for the second human
    TextKey comName = TextKey::none;
    bool isCom = false;
    float time = 0;             // speed factor 0..1; smaller answers sooner
    float missRatio = 0;        // larger misses more often
    std::vector<TextKey> lose;  // result comments
    std::vector<TextKey> win;
    float qsTime = 0;       // seconds on the question clock after which it answers
    float qsMissRatio = 0;  // the drawn miss value
    bool qsMiss = false;    // it answers wrong (or presses at the wrong moment)

    Com(std::string name, TextKey comName, bool isCom, float time, float missRatio, std::vector<TextKey> lose,
        std::vector<TextKey> win);

    // The six entries of the play context's edition, built on its first use and kept for the run.
    static const std::array<Com*, CNT>& list();
    // The six entries of an edition, made afresh (the list above is one of these).
    static std::vector<std::unique_ptr<Com>> CreateList(AppType appType);
    // The first entry whose name equals `name` exactly; none when no entry has it.
    static Com* GetComByName(std::string_view name);

    int Index() const { return index; }
    float Time() const { return time; }
    float MissRatio() const { return missRatio; }

    // Draws qsTime in [minTime, maxTime] around the speed factor, and the miss of a question.
    // Over many questions the miss share is p = missRatio × missQz up to 0.5, 1 - 1 / (4p) above.
    void InitQs(float minTime, float maxTime, float missQz);
    // The time-sense duel: a press near answerTime, further off for a slower opponent; no miss.
    void InitQsTimeSense(float answerTime, float delta);
    // A fresh draw on the question's miss value; changes nothing.
    bool DrawMissLots() const;
    // A random comment of the win or lose list; none for an empty list.
    TextKey GetWinTextKey() const;
    TextKey GetLoseTextKey() const;

  private:
    int index = 0;
};
