#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kanji/JyukugoType.h"
#include "kanji/KanjiProp.h"

// The record of one kanji of the knowledge base. The reader fills the fields; records do not change
// afterwards, and question subjects work on copies (Clone).
//
// Reading index: one index over on, kun, kunokuri, nanon, nankun in that order.
// Compound index: one index over jyukugoE, jyukugoD, jyukugoEH, jyukugoDH, jyukugoS in that order.
// -1 means none.
class Kanji {
  public:
    using Texts = std::vector<std::string>;

    int id = 0;         // below KanjiDB::MAX_CNT; indexes the player's per-kanji counters
    std::string chr;    // the kanji
    Texts on;           // on readings, katakana
    Texts kun;          // kun readings without okurigana, hiragana
    Texts kunokuri;     // kun readings with okurigana: stem "-" okurigana
    Texts nanon;        // difficult on readings
    Texts nankun;       // difficult kun readings
    std::string busyu;  // radical key of the radical table
    int kaku = 0;       // strokes
    int nen = 0;        // grade 1..10
    int rare = 0;       // rarity 1..5
    Texts jyukugoE;     // easy compounds of this grade or lower
    Texts jyukugoD;     // difficult compounds of this grade or lower
    Texts jyukugoEH;    // easy compounds with a kanji of a higher grade
    Texts jyukugoDH;    // difficult compounds with a kanji of a higher grade
    Texts jyukugoS;     // secret compounds, offered only on request
    Texts jyukuYomiE;   // readings of jyukugoE, item for item
    Texts jyukuYomiD;
    Texts jyukuYomiEH;
    Texts jyukuYomiDH;
    Texts jyukuYomiS;

    // Readings and reading indexes.
    std::string GetYomi(int yomiId) const;  // kunokuri with its "-"; "" outside
    int GetYomiId(std::string_view yomi, bool noOkurigana) const;
    int OnId(int yomiId) const { return yomiId; }
    int KunId(int yomiId) const { return yomiId - static_cast<int>(on.size()); }
    int KunokuriId(int yomiId) const { return yomiId - static_cast<int>(on.size() + kun.size()); }
    KanjiProp GetProp(int yomiId) const;
    static std::string GetPropName(KanjiProp kp);
    std::string MainYomi() const;
    const Texts& AllOnKun() const;  // on, kun, nanon, nankun (no kunokuri); cached
    Texts AllEkiOnKun() const;      // on, kun
    // on, nanon, kun, nankun, kunokuri joined by "/"; with `excludingYomi`, that reading and every
    // repeat are dropped first.
    std::string JoinedYomi(std::optional<std::string_view> excludingYomi = std::nullopt) const;

    // Okurigana.
    std::optional<std::string> GetKunYomiByKunokuriId(int kunokuriId) const;
    std::optional<std::string> GetOkuriganaByKunokuriId(int kunokuriId) const;
    std::optional<std::string> GetKunYomi(int yomiId) const;
    std::optional<std::string> GetOkurigana(int yomiId) const;
    int GetYomiIdByKunokuri(std::string_view skunokuri) const;
    bool IsCollectOkurigana(std::string_view okuri) const;
    bool IsCollectKunokuriNohyphen(std::string_view ko) const;
    // A correct okurigana, or another form the official rules allow (行なう, KanjiDB::okuriVariants).
    bool IsAllowedOkurigana(std::string_view okuri) const;
    // An okurigana that the rules do not allow, made from a kunokuri reading; `yomiId` comes in
    // as that reading's index and goes out as the index of the reading it was made from. Always
    // ends; "" when the kanji has no kunokuri reading.
    std::string GetOkuriganaWithWrong(int& yomiId) const;

    // Compounds.
    const Texts& AllJyukugo() const;              // E, D, EH, DH, S; cached
    const Texts& AllJyukugoExcludingS() const;    // E, D, EH, DH; cached
    const Texts& AllJyukuYomiExcludingS() const;  // their readings; cached
    Texts AllJyukuWithRubyExcludingS() const;     // "[compound:reading]"
    Texts GetLowerNenJyukugo(int maxLength) const;
    std::string GetJyukugo(int jyukuId) const;
    std::string GetJyukugo(JyukugoType jt, int id) const;
    std::string GetJyukuYomi(std::string_view jyukugo) const;
    std::string HideChr(std::string_view jyukugo) const;
    std::string GetHiddenJyukugoE() const;
    std::string GetHiddenJyukugoD(int jyukugoDId) const;
    Texts GetKanjisCanConsistJykugo() const;
    // The E compounds, and the E, D, EH and DH compounds, each without this kanji's character;
    // cached for the partner tests of the queries.
    const Texts& PartnersE() const;
    const Texts& PartnersExcludingS() const;
    // "compound,reading" of the first two-character compound of this kanji and chr2.
    std::optional<std::string> CanConsistJyukugo(std::string_view chr2, bool includeNanOrHigh,
                                                 bool includeSecret) const;
    int GetRandom2CharJyukugoId() const;
    // The kanji's own reading (hiragana) inside a two-character compound.
    std::optional<std::string> GetKanjiYomiInJyukugo(std::string_view jyukugo) const;

    // Texts.
    std::string GetString(KanjiProp kp, int expId) const;
    static Texts GetStringArray(const std::vector<const Kanji*>& kjs, KanjiProp kp);
    static std::string GetCSVString(const std::vector<const Kanji*>& kjs, KanjiProp kp);
    std::string BusyuName() const;  // the key itself when the radical table lacks it
    static std::string RareColor(int rare);
    std::string RareStars() const;

    Kanji Clone() const { return *this; }

  private:
    mutable std::optional<Texts> allOnKun;
    mutable std::optional<Texts> allJyukugo;
    mutable std::optional<Texts> allJyukugoExcludingS;
    mutable std::optional<Texts> allJyukuYomiExcludingS;
    mutable std::optional<Texts> partnersE;
    mutable std::optional<Texts> partnersExcludingS;

    const Texts* ListOfReading(int yomiId, int& position) const;
    std::string Stem(int k) const;
    std::string Okuri(int k) const;
};
