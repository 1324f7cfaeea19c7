/*
 * Answers questions about one kanji record: it maps reading and compound indexes to texts, tests
 * and falsifies okurigana, matches compounds with partner kanji and formats display strings.
 * Reading indexes pass through ListOfReading, which turns one flat index into a list and a
 * position; Stem and Okuri then split a kunokuri text at its "-". Joined lists are built on first
 * use and kept in the mutable caches, so the record's lists must be complete before the first such
 * call, and a later change to them would not show. Okurigana variants, radical names and partner
 * records come from KanjiDB, which has to be filled before the methods that consult it give full
 * answers.
 */
#include "kanji/Kanji.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/SceneExtension.h"
#include "frame/TextManager.h"
#include "frame/Utf16.h"
#include "kanji/KanjiDB.h"
#include "kanji/KanjiText.h"

namespace {
// Bounds-checked access: a negative or too large index gives a shared empty string instead of
// undefined behaviour. Several methods lean on this to turn an index of another list into "". The
// empty string is static because the result is a reference and has to outlive the call.
const std::string& At(const Kanji::Texts& list, int i) {
    static const std::string empty;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : empty;
}

bool Has(const Kanji::Texts& list, std::string_view s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Both arguments must be different vectors, since inserting a vector's own range into itself is
// undefined.
void Append(Kanji::Texts& to, const Kanji::Texts& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Byte length of the last UTF-8 character of s.
std::size_t LastCharBytes(std::string_view s) {
    // Walks back over UTF-8 continuation bytes (10xxxxxx) until it has counted a lead byte. A
    // three-byte kana therefore gives 3, and an empty text gives 0.
    std::size_t n = 0;
    while (n < s.size()) {
        ++n;
        if ((static_cast<unsigned char>(s[s.size() - n]) & 0xC0) != 0x80) break;
    }
    return n;
}

std::string DropFirstChar(std::string_view s) {
    return std::string(s.substr(KanjiText::FirstChar(s).size()));
}

std::string LastChar(std::string_view s) {
    return std::string(s.substr(s.size() - LastCharBytes(s)));
}

// Tries of GetOkuriganaWithWrong before it turns to a search over every reading.
constexpr int MAX_OKURI_DRAWS = 200;
}  // namespace

// Walks the lists in reading-index order, taking each list's size off the index until the rest
// fits. With 2 on and 1 kun readings, index 3 becomes 1 after on and 0 after kun, so it is
// kunokuri position 0. The order must stay the same as in GetYomiId, and KunId and KunokuriId rely
// on on, kun, kunokuri coming first. When the result is null, position is left untouched.
const Kanji::Texts* Kanji::ListOfReading(int yomiId, int& position) const {
    if (yomiId < 0) return nullptr;
    for (const Texts* list : {&on, &kun, &kunokuri, &nanon, &nankun}) {
        const int n = static_cast<int>(list->size());
        if (yomiId < n) {
            position = yomiId;
            return list;
        }
        yomiId -= n;
    }
    return nullptr;
}

std::string Kanji::GetYomi(int yomiId) const {
    int position = 0;
    const Texts* list = ListOfReading(yomiId, position);
    return list ? (*list)[static_cast<std::size_t>(position)] : std::string();
}

// Inverse of GetYomi: base is the number of readings in the lists already passed. A text found in
// several lists gives the lowest index.
int Kanji::GetYomiId(std::string_view yomi, bool noOkurigana) const {
    int base = 0;
    for (const Texts* list : {&on, &kun, &kunokuri, &nanon, &nankun}) {
        for (std::size_t j = 0; j < list->size(); ++j) {
            std::string_view item = (*list)[j];
            // Only kunokuri items are cut at the "-", so "あ-ける" matches "あ" when noOkurigana is
            // set and only the full "あ-ける" otherwise. Readings that share a stem then all resolve
            // to the first of them.
            if (list == &kunokuri && noOkurigana)
                item = item.substr(0, std::min(item.find('-'), item.size()));
            if (item == yomi) return base + static_cast<int>(j);
        }
        base += static_cast<int>(list->size());
    }
    return -1;
}

KanjiProp Kanji::GetProp(int yomiId) const {
    int position = 0;
    const Texts* list = ListOfReading(yomiId, position);
    // A negative index counts as On. An index past the last reading has no list, matches neither
    // test and ends as KunOkuri, so callers that care must check the range themselves.
    if (yomiId < 0 || list == &on || list == &nanon) return KanjiProp::On;
    if (list == &kun || list == &nankun) return KanjiProp::Kun;
    return KanjiProp::KunOkuri;
}

std::string Kanji::GetPropName(KanjiProp kp) {
    switch (kp) {
        case KanjiProp::On:
            return TextManager::Get(TextKey::onyomi);
        case KanjiProp::Kun:
            return TextManager::Get(TextKey::kunyomi);
        case KanjiProp::OnKun:
            return TextManager::Get(TextKey::yomi);
        case KanjiProp::Jyukugo:
            return TextManager::Get(TextKey::jyukugo);
        default:
            return "";
    }
}

// The first reading in index order, so a kanji without on readings falls back to kun, then
// kunokuri, then the difficult ones.
std::string Kanji::MainYomi() const {
    for (const Texts* list : {&on, &kun, &kunokuri, &nanon, &nankun})
        if (!list->empty()) return list->front();
    return "";
}

// The reference points into the record's cache and is valid only as long as the record itself.
// Positions in this list are not reading indexes once kunokuri has items, because those are left
// out.
const Kanji::Texts& Kanji::AllOnKun() const {
    if (!allOnKun) {
        Texts all;
        all.reserve(on.size() + kun.size() + nanon.size() + nankun.size());
        Append(all, on);
        Append(all, kun);
        Append(all, nanon);
        Append(all, nankun);
        allOnKun = std::move(all);
    }
    return *allOnKun;
}

Kanji::Texts Kanji::AllEkiOnKun() const {
    Texts all = on;
    Append(all, kun);
    return all;
}

std::string Kanji::JoinedYomi(std::optional<std::string_view> excludingYomi) const {
    Texts all;
    for (const Texts* list : {&on, &nanon, &kun, &nankun, &kunokuri})
        Append(all, *list);
    // Repeats are dropped only on this path; without an excluded reading the list is joined as it
    // stands. Passing "" is not the same as passing none: it still removes repeats.
    if (excludingYomi) {
        Texts kept;
        for (const std::string& y : all)
            if (y != *excludingYomi && !Has(kept, y)) kept.push_back(y);
        all = std::move(kept);
    }
    return SceneExtension::JoinString(all, "/");
}

// "あ-ける" gives "あ" here and "ける" in Okuri. A reading without "-" is all stem with an empty
// okurigana, and a k outside kunokuri gives "" in both.
std::string Kanji::Stem(int k) const {
    const std::string& r = At(kunokuri, k);
    return r.substr(0, std::min(r.find('-'), r.size()));
}

std::string Kanji::Okuri(int k) const {
    const std::string& r = At(kunokuri, k);
    const std::size_t dash = r.find('-');
    return dash == std::string::npos ? std::string() : r.substr(dash + 1);
}

// Checks the range itself because Stem would answer "" for a bad index, and callers need to tell
// "no such reading" from an empty text.
std::optional<std::string> Kanji::GetKunYomiByKunokuriId(int kunokuriId) const {
    if (kunokuriId < 0 || kunokuriId >= static_cast<int>(kunokuri.size())) return std::nullopt;
    return Stem(kunokuriId);
}

std::optional<std::string> Kanji::GetOkuriganaByKunokuriId(int kunokuriId) const {
    if (kunokuriId < 0 || kunokuriId >= static_cast<int>(kunokuri.size())) return std::nullopt;
    return Okuri(kunokuriId);
}

// Indexes of on and kun readings turn negative in KunokuriId, and those of nanon and nankun land
// past the end of kunokuri, so the range check gives none for them.
std::optional<std::string> Kanji::GetKunYomi(int yomiId) const {
    return GetKunYomiByKunokuriId(KunokuriId(yomiId));
}

std::optional<std::string> Kanji::GetOkurigana(int yomiId) const {
    if (yomiId < 0) return std::nullopt;
    return GetOkuriganaByKunokuriId(KunokuriId(yomiId));
}

// The text must hold its "-" exactly as stored. Adding the sizes of on and kun undoes KunokuriId.
int Kanji::GetYomiIdByKunokuri(std::string_view skunokuri) const {
    const auto it = std::find(kunokuri.begin(), kunokuri.end(), skunokuri);
    if (it == kunokuri.end()) return -1;
    return static_cast<int>(it - kunokuri.begin()) + static_cast<int>(on.size() + kun.size());
}

// Compares with the okurigana of every kunokuri reading, not of one given reading. "" passes when
// some reading has no "-".
bool Kanji::IsCollectOkurigana(std::string_view okuri) const {
    for (int k = 0; k < static_cast<int>(kunokuri.size()); ++k)
        if (Okuri(k) == okuri) return true;
    return false;
}

// The record's own readings are tried first; the variant table is keyed by the kanji and need not
// hold an entry for it.
bool Kanji::IsAllowedOkurigana(std::string_view okuri) const {
    if (IsCollectOkurigana(okuri)) return true;
    const auto& variants = KanjiDB::instance().okuriVariants;
    const auto it = variants.find(chr);
    return it != variants.end() && Has(it->second, okuri);
}

bool Kanji::IsCollectKunokuriNohyphen(std::string_view ko) const {
    for (const std::string& r : kunokuri)
        if (KanjiText::RemoveAll(r, "-") == ko) return true;
    return false;
}

// Draws candidates by shortening the okurigana or by moving the stem's last character into it, and
// returns the first one IsAllowedOkurigana rejects. Without kunokuri readings yomiId stays
// unchanged; otherwise finish sets it to the reading really used, which may differ from the one
// passed in.
std::string Kanji::GetOkuriganaWithWrong(int& yomiId) const {
    const int n = static_cast<int>(kunokuri.size());
    if (n == 0) {
        engine::Log::Warning("GetOkuriganaWithWrong : no kunokuri reading of " + chr);
        return "";
    }
    const int k0 = KunokuriId(yomiId);
    const bool k0Valid = k0 >= 0 && k0 < n;
    // Counts stem and okurigana together: "た-べる" has 3 and passes, "み-る" has 2 and does not.
    auto longEnough = [&](int k) { return Utf16::Length(Stem(k)) + Utf16::Length(Okuri(k)) >= 3; };
    auto finish = [&](int k, std::string candidate) {
        yomiId = k + static_cast<int>(on.size() + kun.size());
        return candidate;
    };

    // The given reading gets 20 tries; then random readings do. A given reading that can never
    // pass (too short, or not a kunokuri reading) goes straight to the random readings.
    int t = k0Valid && longEnough(k0) ? 0 : 20;
    // t counts candidates that turned out to be allowed, while draw counts every round, including
    // those skipped for length. The separate draw limit is what ends the loop when no reading is
    // long enough, since t then stays at 20.
    for (int draw = 0; draw < MAX_OKURI_DRAWS; ++draw) {
        const int k = t < 20 ? k0 : engine::Random::Range(0, n);
        const std::string stem = Stem(k);
        const std::string okuri = Okuri(k);
        // The length demand holds up to t = 20, so it also covers the random readings until one of
        // their candidates has failed; from t = 21 on short readings are taken too.
        if (t <= 20 && !longEnough(k)) continue;
        std::string candidate;
        // A one-character stem that passed the length test has at least two characters of
        // okurigana, so dropping the first leaves some text: "た-べる" gives "る".
        if (t <= 20 && Utf16::Length(stem) < 2) {
            candidate = DropFirstChar(okuri);
        } else if (Utf16::Length(okuri) == 1) {
            // Dropping the only character would leave nothing, so the stem's last one moves over:
            // "おこな-う" gives "なう".
            candidate = LastChar(stem) + okuri;
        } else if (engine::Random::Value() >= 0.4f) {
            // With both ways open a random value picks one: "うつく-しい" gives "い" here and "くしい" in
            // the other branch.
            candidate = DropFirstChar(okuri);
        } else {
            candidate = LastChar(stem) + okuri;
        }
        if (!IsAllowedOkurigana(candidate)) return finish(k, std::move(candidate));
        ++t;
    }

    // Every draw met an allowed okurigana: put stem characters in front until the text is no
    // allowed okurigana; there are only finitely many allowed ones.
    const int k = k0Valid ? k0 : 0;
    const std::string stem = Stem(k);
    // last must never be empty: the loop below ends only because each round makes candidate
    // longer.
    const std::string last = stem.empty() ? "ー" : LastChar(stem);  // an empty stem is bad data
    std::string candidate = last + Okuri(k);
    while (IsAllowedOkurigana(candidate))
        candidate = last + candidate;
    engine::Log::Warning("GetOkuriganaWithWrong : no usual wrong okurigana for " + chr + ", gives " +
                         candidate);
    return finish(k, std::move(candidate));
}

const Kanji::Texts& Kanji::AllJyukugo() const {
    if (!allJyukugo) {
        Texts all = AllJyukugoExcludingS();
        Append(all, jyukugoS);
        allJyukugo = std::move(all);
    }
    return *allJyukugo;
}

// The lists are joined in compound-index order, so a position in this list, or in AllJyukugo, can
// be passed straight to GetJyukugo(int).
const Kanji::Texts& Kanji::AllJyukugoExcludingS() const {
    if (!allJyukugoExcludingS) {
        Texts all;
        for (const Texts* list : {&jyukugoE, &jyukugoD, &jyukugoEH, &jyukugoDH})
            Append(all, *list);
        allJyukugoExcludingS = std::move(all);
    }
    return *allJyukugoExcludingS;
}

const Kanji::Texts& Kanji::AllJyukuYomiExcludingS() const {
    if (!allJyukuYomiExcludingS) {
        // Item for item with AllJyukugoExcludingS, also where a reading list is short.
        Texts all;
        const std::pair<const Texts*, const Texts*> lists[] = {{&jyukugoE, &jyukuYomiE},
                                                               {&jyukugoD, &jyukuYomiD},
                                                               {&jyukugoEH, &jyukuYomiEH},
                                                               {&jyukugoDH, &jyukuYomiDH}};
        // Loops over the words, not the readings, so a missing reading becomes "" and a surplus
        // one is ignored. AllJyukuWithRubyExcludingS indexes both joined lists with one counter
        // and needs their equal length.
        for (const auto& [words, readings] : lists)
            for (std::size_t j = 0; j < words->size(); ++j)
                all.push_back(At(*readings, static_cast<int>(j)));
        allJyukuYomiExcludingS = std::move(all);
    }
    return *allJyukuYomiExcludingS;
}

Kanji::Texts Kanji::AllJyukuWithRubyExcludingS() const {
    const Texts& words = AllJyukugoExcludingS();
    const Texts& readings = AllJyukuYomiExcludingS();
    Texts out;
    out.reserve(words.size());
    for (std::size_t j = 0; j < words.size(); ++j)
        out.push_back("[" + words[j] + ":" + readings[j] + "]");
    return out;
}

// Takes only the two lists without higher-grade kanji; maxLength itself is still accepted.
Kanji::Texts Kanji::GetLowerNenJyukugo(int maxLength) const {
    Texts out;
    for (const Texts* list : {&jyukugoE, &jyukugoD})
        for (const std::string& w : *list)
            if (Utf16::Length(w) <= maxLength) out.push_back(w);
    return out;
}

// Takes list sizes off the index as ListOfReading does; an index past the last compound gives "".
std::string Kanji::GetJyukugo(int jyukuId) const {
    if (jyukuId < 0) return "";
    for (const Texts* list : {&jyukugoE, &jyukugoD, &jyukugoEH, &jyukugoDH, &jyukugoS}) {
        if (jyukuId < static_cast<int>(list->size())) return (*list)[static_cast<std::size_t>(jyukuId)];
        jyukuId -= static_cast<int>(list->size());
    }
    return "";
}

std::string Kanji::GetJyukugo(JyukugoType jt, int id) const {
    switch (jt) {
        case JyukugoType::E:
            return At(jyukugoE, id);
        case JyukugoType::D:
            return At(jyukugoD, id);
        case JyukugoType::EH:
            return At(jyukugoEH, id);
        case JyukugoType::DH:
            return At(jyukugoDH, id);
        case JyukugoType::S:
            return At(jyukugoS, id);
        default:
            return "";
    }
}

// The first list holding the word decides. "" means either that the word is not listed here or
// that its reading is missing, and GetKanjiYomiInJyukugo treats both alike.
std::string Kanji::GetJyukuYomi(std::string_view jyukugo) const {
    const std::pair<const Texts*, const Texts*> lists[] = {{&jyukugoE, &jyukuYomiE},
                                                           {&jyukugoD, &jyukuYomiD},
                                                           {&jyukugoEH, &jyukuYomiEH},
                                                           {&jyukugoDH, &jyukuYomiDH},
                                                           {&jyukugoS, &jyukuYomiS}};
    for (const auto& [words, readings] : lists) {
        const auto it = std::find(words->begin(), words->end(), jyukugo);
        if (it != words->end()) return At(*readings, static_cast<int>(it - words->begin()));
    }
    return "";
}

std::string Kanji::HideChr(std::string_view jyukugo) const {
    return KanjiText::ReplaceAll(jyukugo, chr, "●");
}

std::string Kanji::GetHiddenJyukugoE() const {
    if (jyukugoE.empty()) return "";
    return HideChr(
        jyukugoE[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(jyukugoE.size())))]);
}

std::string Kanji::GetHiddenJyukugoD(int jyukugoDId) const {
    // Must come before the draw, as an empty list has no index to draw.
    if (jyukugoD.empty()) return "";
    // Only a negative id asks for a random compound; an id past the end is kept and reads as an
    // empty text through At.
    if (jyukugoDId < 0) jyukugoDId = engine::Random::Range(0, static_cast<int>(jyukugoD.size()));
    return HideChr(At(jyukugoD, jyukugoDId));
}

// Item for item with AllJyukugo, secret compounds included. A compound made of this kanji alone
// leaves "", and a longer one leaves several characters, so for 学 "大学生" gives "大生".
Kanji::Texts Kanji::GetKanjisCanConsistJykugo() const {
    Texts out;
    for (const std::string& w : AllJyukugo())
        out.push_back(KanjiText::RemoveAll(w, chr));
    return out;
}

const Kanji::Texts& Kanji::PartnersE() const {
    if (!partnersE) {
        Texts out;
        for (const std::string& w : jyukugoE)
            out.push_back(KanjiText::RemoveAll(w, chr));
        partnersE = std::move(out);
    }
    return *partnersE;
}

// Keeps the order of AllJyukugoExcludingS, including empty items for doubled kanji.
const Kanji::Texts& Kanji::PartnersExcludingS() const {
    if (!partnersExcludingS) {
        Texts out;
        for (const std::string& w : AllJyukugoExcludingS())
            out.push_back(KanjiText::RemoveAll(w, chr));
        partnersExcludingS = std::move(out);
    }
    return *partnersExcludingS;
}

std::optional<std::string> Kanji::CanConsistJyukugo(std::string_view chr2, bool includeNanOrHigh,
                                                    bool includeSecret) const {
    // When both kanji are the same, a plain search for chr2 would accept any compound that holds
    // this kanji, so the word must then be exactly the kanji twice.
    const std::string doubled = chr2 == chr ? chr + chr : std::string();
    auto fits = [&](const std::string& w) {
        if (Utf16::Length(w) != 2) return false;
        // Only chr2 is looked for; that this kanji is in the word too rests on the lists holding
        // nothing but its own compounds.
        return doubled.empty() ? w.find(chr2) != std::string::npos : w == doubled;
    };
    // The order of this list is the order of preference: easy compounds win over difficult,
    // higher-grade and secret ones.
    std::vector<std::pair<const Texts*, const Texts*>> lists = {{&jyukugoE, &jyukuYomiE}};
    if (includeNanOrHigh) {
        lists.push_back({&jyukugoD, &jyukuYomiD});
        lists.push_back({&jyukugoEH, &jyukuYomiEH});
        lists.push_back({&jyukugoDH, &jyukuYomiDH});
    }
    if (includeSecret) lists.push_back({&jyukugoS, &jyukuYomiS});
    for (const auto& [words, readings] : lists)
        for (std::size_t j = 0; j < words->size(); ++j)
            if (fits((*words)[j])) return (*words)[j] + "," + At(*readings, static_cast<int>(j));
    return std::nullopt;
}

int Kanji::GetRandom2CharJyukugoId() const {
    const Texts& all = AllJyukugoExcludingS();
    const int n = static_cast<int>(all.size());
    if (n == 0) return -1;
    // The start is drawn among the easy compounds, which lie at the front of the joined list, so
    // difficult ones come up only when the walk runs past them.
    const int start = engine::Random::Range(0, static_cast<int>(jyukugoE.size()));
    int p = start;
    do {
        const std::string& w = all[static_cast<std::size_t>(p)];
        // Skips doubled kanji, where the first character equals the rest, so the compound found
        // has two different characters.
        if (Utf16::Length(w) == 2 && KanjiText::FirstChar(w) != w.substr(KanjiText::FirstChar(w).size()))
            return p;
        // Wraps round so that each compound is tested once before giving up: with 5 compounds and
        // start 1 the order is 1, 2, 3, 4, 0.
        p = (p + 1) % n;
    } while (p != start);
    return -1;
}

std::optional<std::string> Kanji::GetKanjiYomiInJyukugo(std::string_view jyukugo) const {
    const int pos = KanjiText::IndexOf(jyukugo, chr);
    std::string y = GetJyukuYomi(jyukugo);
    if (y.empty()) {
        // A compound of another kanji: its partner's record knows the reading. A partner missing
        // from the base is reported by GetOne and leaves nothing to match.
        const std::string partner = KanjiText::FirstChar(KanjiText::RemoveAll(jyukugo, chr));
        if (!partner.empty())
            if (const Kanji* p = KanjiDB::instance().GetOne(partner)) y = p->GetJyukuYomi(jyukugo);
    }
    // The first reading that fits wins, in the order of AllOnKun, even if a later one is longer.
    // Readings are turned to hiragana before the comparison, so the compound's reading has to be
    // in hiragana as well.
    for (const std::string& r : AllOnKun()) {
        const std::string h = SceneExtension::ToHiragana(r);
        // Guards the subtraction below, which would wrap round for a reading longer than the
        // compound's.
        if (y.size() < h.size()) continue;
        // The second kanji must match the end of the reading, the first its beginning. A sound
        // change defeats the match: "がく" does not begin "がっこう", so that reading gives no result. A
        // kanji at another position, or absent, matches nothing.
        if (pos == 1 && y.compare(y.size() - h.size(), h.size(), h) == 0) return h;
        if (pos == 0 && y.compare(0, h.size(), h) == 0) return h;
    }
    return std::nullopt;
}

std::string Kanji::GetString(KanjiProp kp, int expId) const {
    // A negative expId stands for the first item. i is an index over all readings, k a position in
    // kunokuri: with 2 on and 1 kun readings, expId 3 gives i = 3 and k = 0.
    const int i = expId < 0 ? 0 : expId;
    const int k = expId < 0 ? 0 : KunokuriId(expId);
    switch (kp) {
        case KanjiProp::Chr:
            return chr;
        case KanjiProp::ChrYomi:
            return "[" + chr + ":" + GetYomi(i) + "]";
        case KanjiProp::On:
            return At(on, i);
        case KanjiProp::Kun:
            // An index belonging to another list gives "" here, as it does for the okurigana forms
            // below, because At rejects the shifted position.
            return At(kun, expId < 0 ? 0 : KunId(expId));
        case KanjiProp::KunOkuri:
            return Stem(k) + Okuri(k);
        case KanjiProp::ChrOkuri:
            return chr + Okuri(k);
        case KanjiProp::ChrYomiOkuri:
            return "[" + chr + ":" + Stem(k) + "]" + Okuri(k);
        case KanjiProp::OnKun:
            return GetYomi(i);
        case KanjiProp::Jyukugo:
            // Here expId is a compound index, not a reading index, and it is passed on unclamped:
            // -1 gives "" rather than the first compound.
            return GetJyukugo(expId);
        default:
            return "";
    }
}

// A null entry becomes "", which keeps the results item for item with kjs. As expId is -1,
// readings come from the first item and Jyukugo gives only empty texts.
Kanji::Texts Kanji::GetStringArray(const std::vector<const Kanji*>& kjs, KanjiProp kp) {
    Texts out;
    out.reserve(kjs.size());
    for (const Kanji* k : kjs)
        out.push_back(k ? k->GetString(kp, -1) : std::string());
    return out;
}

// Puts no separator between the texts, and null entries add nothing.
std::string Kanji::GetCSVString(const std::vector<const Kanji*>& kjs, KanjiProp kp) {
    std::string out;
    for (const Kanji* k : kjs)
        if (k) out += k->GetString(kp, -1);
    return out;
}

std::string Kanji::BusyuName() const {
    const auto& names = KanjiDB::instance().busyuName;
    const auto it = names.find(busyu);
    return it != names.end() ? it->second : busyu;
}

// The result is six hex digits without "#". A rarity outside 1 to 5 gives "", so a caller building
// a colour tag has to handle that case.
std::string Kanji::RareColor(int rare) {
    switch (rare) {
        case 1:
            return "40FF40";
        case 2:
            return "8080FF";
        case 3:
            return "FF8020";
        case 4:
            return "FFFFFF";
        case 5:
            return "FFE080";
        default:
            return "";
    }
}

std::string Kanji::RareStars() const {
    std::string out;
    for (int i = 0; i < rare; ++i)
        out += "★";
    return out;
}
