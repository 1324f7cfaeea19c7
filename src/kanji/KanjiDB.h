#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kanji/Kanji.h"
#include "kanji/KanjiCondition.h"
#include "kanji/RuitaiPair.h"

// The kanji knowledge base: filled once at start-up from the text resources, read-only afterwards.
// It owns every record; lists it hands out point at records that live for the whole run.
class KanjiDB {
  public:
    using KanjiList = std::vector<const Kanji*>;

    static constexpr int MAX_LOOP = 9999;  // tries of GetTwoHasSameBusyu
    static constexpr int MAX_NEN = 10;     // grades; per-grade tables are indexed by grade - 1
    static constexpr int MAX_CNT = 2200;   // kanji ids lie below it

    static KanjiDB& instance();

    KanjiDB();
    KanjiDB(const KanjiDB&) = delete;
    KanjiDB& operator=(const KanjiDB&) = delete;

    std::unordered_map<std::string, std::string> busyuName;   // radical key -> display name
    std::array<KanjiList, MAX_NEN> kanji;                     // per grade, in resource order
    std::array<KanjiList, MAX_NEN> kanjiAll;                  // grade i + 1, then grades 1..i
    std::unordered_map<char16_t, const Kanji*> dicChrs;       // by the first 16-bit unit of chr
    std::array<std::vector<RuitaiPair>, MAX_NEN> ruitaiPair;  // per grade, in resource order
    // kanji -> okurigana the official rules also allow besides its readings' own (行 なう)
    std::unordered_map<std::string, std::vector<std::string>> okuriVariants;

    // Readers. A row that cannot become a record is logged and skipped; reading goes on.
    void ReadKanji(std::string_view fileName);
    void ReadKanjiText(std::string_view text);
    static std::vector<std::string> EmptyToZero(std::vector<std::string> stringArr);
    void CreateKanjiAllDB();
    void ReadBusyu(std::string_view fileName);
    void ReadBusyuText(std::string_view text);
    void ReadRuitai(std::string_view fileName, bool taigi);
    void ReadRuitaiText(std::string_view text, bool taigi);
    // Rows "kanji,okurigana|okurigana": forms a wrong okurigana must never be.
    void ReadOkuriVariants(std::string_view fileName);
    void ReadOkuriVariantsText(std::string_view text);
    // Empties every table (the start-up fills an empty base; tests refill it).
    void Clear();

    // Queries.
    KanjiList Select(const KanjiCondition& kc) const;
    // Up to cnt matching kanji in random order (cnt < 0: all), widened to the lower grades and
    // repeated when short; with checkDup the whole selection in stored order.
    KanjiList Get(bool checkDup, const KanjiCondition& kc, int cnt) const;
    const Kanji* GetOne(char16_t chr) const;
    const Kanji* GetOne(std::string_view chr) const;  // by the first character of the text
    const Kanji* GetOne(const KanjiCondition& kc) const;
    const Kanji* GetOneById(int id) const;
    // A random kanji of every grade outside exceptKanji; none when nothing is left.
    const Kanji* GetRandomOne(const std::vector<std::string>* exceptKanji = nullptr) const;
    std::optional<std::pair<const Kanji*, const Kanji*>> GetTwoHasSameBusyu(int nen) const;
    static KanjiList GetKanjisFromChrs(const std::vector<std::string>& chrs);
    int MaxNen(std::string_view s) const;  // characters missing from the base are passed over
    std::vector<RuitaiPair> GetRandomRuitai(int nen, int cnt) const;
    static std::string GetRuitaiString(bool taigi);

  private:
    std::deque<Kanji> records;  // stable addresses for the lists above
    std::vector<bool> idTaken;
};
