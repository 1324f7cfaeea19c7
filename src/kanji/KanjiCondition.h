#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kanji/KanjiProp.h"

// A query over the knowledge base (KanjiDB::Select). A limit whose guard is not met is not tested.
// Text sequences that are unset (nullopt) are not tested; a set but empty sequence is.
class KanjiCondition {
  public:
    using Texts = std::optional<std::vector<std::string>>;

    int nen = 0;                       // grade searched, 1..10; set before every query
    bool lowerNen = false;             // search the grade and every lower grade
    bool lowerNenFallBack = true;      // KanjiDB::Get may widen a short search to the lower grades
    int minNen = 0;                    // > 0: grade >= minNen
    int minKaku = 0;                   // > 0: strokes >= minKaku
    int maxKaku = 0;                   // > 0: strokes <= maxKaku
    std::optional<std::string> busyu;  // radical key equal to it
    int minOnCnt = 0;                  // on readings >= it (always tested)
    int minOnLen = 0;                  // with maxOnLen: some on reading of a length in [minOnLen, maxOnLen];
    int maxOnLen = 999999;             //   tested when minOnLen > 0 or maxOnLen < 99
    int minKunCnt = 0;                 // kun readings >= it (always tested)
    int minOnKunCnt = 0;               // > 0: on + kun readings >= it
    int minNanOnKunCnt = 0;            // > 0: difficult on + difficult kun readings >= it
    int minAllOnKunCnt = 0;            // > 0: on + kun + difficult on + difficult kun >= it
    int minKunokuriCnt = 0;            // kunokuri readings >= it (always tested)
    int minKunokuriLen = 0;            // > 0: some kunokuri reading this long, "-" counted
    int minJyukugoECnt = 0;            // E compounds >= it (always tested)
    int minLowerNenJyukugoCnt = 0;     // > 0: E + D compounds >= it
    Texts exceptKanji;                 // the character is none of these
    std::optional<std::string> exceptBusyu;  // radical key differs from it
    Texts exceptOnKun;                       // no reading of AllOnKun is in it
    Texts onKun;                             // some reading of AllOnKun is in it
    int sameJyukugoDChrWithSub = 0;  // read by the question maker: fills jyukugoEChr of a choice query
    Texts jyukugoEChr;               // some E compound without the kanji's character is in it
    Texts jyukugoChr;                // the same over the E, D, EH and DH compounds
    int minSameOnKanji = 0;  // > 0: that many kanji of grades 1..nen share an on reading (itself counted)
    KanjiProp kpCheckDup = KanjiProp::Chr;  // On: drop kanji sharing an on reading with another kept one

    KanjiCondition Clone() const { return *this; }
};
