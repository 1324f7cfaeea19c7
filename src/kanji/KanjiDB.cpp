/*
 * Loads comma-separated text tables into an in-memory kanji base and answers filtered and random
 * queries on it. The readers turn accepted rows into records; the grade lists and the character
 * map hold pointers into the one deque that owns those records. CreateKanjiAllDB has to run after
 * the kanji rows are read, because searches over lower grades, by id and over the whole base go
 * through the lists it builds. Select does the filtering, and Get adds widening, repetition and
 * random order on top of it. Single lookups can give null, so callers test the pointer.
 */
#include "kanji/KanjiDB.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "frame/ArrayExtensions.h"
#include "frame/SceneExtension.h"
#include "frame/TextManager.h"
#include "frame/Utf16.h"
#include "kanji/KanjiText.h"

namespace {
using Texts = std::vector<std::string>;

// The standard integer parse: surrounding white space and a leading sign are accepted.
std::optional<int> ParseInt(std::string_view s) {
    constexpr std::string_view space = " \t\r\n\v\f";
    const std::size_t b = s.find_first_not_of(space);
    if (b == std::string_view::npos) return std::nullopt;
    s = s.substr(b, s.find_last_not_of(space) - b + 1);
    // from_chars takes a minus sign but no plus, so the plus is removed by hand. The test for a
    // second sign keeps "+-5" from being read as -5.
    if (s[0] == '+') {
        s.remove_prefix(1);
        if (s.empty() || s[0] == '-' || s[0] == '+') return std::nullopt;
    }
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must fill the whole text: "12a" stops before the end and gives nullopt, as does a
    // value too large for int.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Calls row(index, columns) for every non-empty line; the index counts empty lines too. A BOM
// is skipped; lines end at "\n", "\r\n" or a lone "\r" (an old editor's line end).
// The warnings about the table being read: the first ones, then a count (garbage must not
// flood the log).
engine::LogLimit* rowLog = nullptr;

template <typename F>
void ForEachRow(std::string_view text, F row) {
    engine::LogLimit limit("Kanji table");
    // The limiter lives in this call, and RowWarning reaches it through rowLog. The former pointer
    // is put back at the end so that rowLog does not outlive the object it points at.
    engine::LogLimit* const outer = std::exchange(rowLog, &limit);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int i = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        if (!line.empty()) row(i, KanjiText::Split(line, ','));
        ++i;
        if (end == text.size()) break;
        // "\r\n" is stepped over as one line end; taken as two it would add an empty line and
        // shift the line numbers in the warnings. In "a\r\nb" the next pos is 3 and b gets index
        // 1.
        pos = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    rowLog = outer;
}

void RowWarning(const std::string& text) {
    if (rowLog)
        rowLog->Warning(text);
    else
        engine::Log::Warning(text);
}

// One error line for a table that gave nothing: the game cannot make questions of it.
void LogEmptyTable(std::string_view fileName, std::size_t before, std::size_t after) {
    if (after == before) engine::Log::Error(std::string(fileName) + ": no row could be read");
}

void LogRowCount(std::size_t n, int line) {
    RowWarning("Illegal row count (" + std::to_string(n) + ") at Line " + std::to_string(line) +
               ", row skipped");
}

void LogBadRow(std::string_view what, std::string_view value, int line) {
    RowWarning(std::string(what) + " (" + engine::Log::Excerpt(value, 40, false) + ") at Line " +
               std::to_string(line) + ", row skipped");
}

// False when either list is empty. Select depends on this: an onKun that is set but empty lets no
// kanji through, while an empty exceptOnKun drops none.
bool ShareAny(const Texts& a, const Texts& b) {
    for (const std::string& x : a)
        if (std::find(b.begin(), b.end(), x) != b.end()) return true;
    return false;
}

bool Contains(const Texts& list, std::string_view s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

std::optional<std::string> LoadResource(std::string_view fileName) {
    // A missing resource is logged by Resources; the base stays as it is.
    return engine::Resources::LoadText(fileName);
}
}  // namespace

KanjiDB& KanjiDB::instance() {
    // Built on the first call, with empty tables; the readers have to be run on it before a query
    // can find something.
    static KanjiDB ins;
    return ins;
}

KanjiDB::KanjiDB() : idTaken(MAX_CNT, false) {
    for (auto& list : kanji)
        list.reserve(256);
    for (auto& list : ruitaiPair)
        list.reserve(128);
}

// Pointers handed out earlier become invalid here, since the records themselves are destroyed. The
// lists and the map are emptied along with them, and the id marks are reset so that the same ids
// can be read again.
void KanjiDB::Clear() {
    busyuName.clear();
    for (auto& list : kanji)
        list.clear();
    for (auto& list : kanjiAll)
        list.clear();
    for (auto& list : ruitaiPair)
        list.clear();
    dicChrs.clear();
    okuriVariants.clear();
    records.clear();
    idTaken.assign(MAX_CNT, false);
}

// Looks at the first entry alone: {""} and {"", "a"} both become {}, while {"a", ""} stays whole.
// A list holding one empty string would otherwise count as one reading in the size tests of
// Select.
Texts KanjiDB::EmptyToZero(Texts stringArr) {
    if (!stringArr.empty() && stringArr[0].empty()) return {};
    return stringArr;
}

void KanjiDB::ReadKanji(std::string_view fileName) {
    if (const auto text = LoadResource(fileName)) {
        const std::size_t before = records.size();
        ReadKanjiText(*text);
        LogEmptyTable(fileName, before, records.size());
    }
}

void KanjiDB::ReadKanjiText(std::string_view text) {
    ForEachRow(text, [this](int i, Texts col) {
        const std::size_t n = col.size();
        // Two layouts pass: exactly 18 columns, or 21 and more. The lists start at column 6, so
        // the short layout fills 12 of them (6..17) and the long one 15 (6..20). With 19 or 20
        // columns the last three lists would be only partly present.
        if (n < 18 || n == 19 || n == 20) {
            LogRowCount(n, i);
            return;
        }
        const auto id = ParseInt(col[0]);
        const auto kaku = ParseInt(col[3]);
        const auto nen = ParseInt(col[4]);
        const auto rare = ParseInt(col[5]);
        const std::pair<const std::optional<int>*, std::size_t> numbers[] = {
            {&id, 0}, {&kaku, 3}, {&nen, 4}, {&rare, 5}};
        for (const auto& [value, c] : numbers)
            if (!*value) return LogBadRow("Illegal number", col[c], i);
        // Has to come before the duplicate test, which uses the id as an index into idTaken. Ids
        // 0..2199 pass.
        if (*id < 0 || *id >= MAX_CNT) return LogBadRow("Illegal id", col[0], i);
        if (idTaken[static_cast<std::size_t>(*id)]) return LogBadRow("Duplicate id", col[0], i);
        // The grade becomes the index nen - 1 below, so 1..10 map to the slots 0..9 of the
        // per-grade tables.
        if (*nen < 1 || *nen > MAX_NEN) return LogBadRow("Illegal grade", col[4], i);
        if (col[1].empty()) return LogBadRow("Empty kanji", col[1], i);

        Kanji k;
        k.id = *id;
        k.chr = col[1];
        k.busyu = col[2];
        k.kaku = *kaku;
        k.nen = *nen;
        k.rare = *rare;
        Texts* lists[] = {&k.on,         &k.kun,        &k.kunokuri,    &k.nanon,       &k.nankun,
                          &k.jyukugoE,   &k.jyukugoD,   &k.jyukugoEH,   &k.jyukugoDH,   &k.jyukugoS,
                          &k.jyukuYomiE, &k.jyukuYomiD, &k.jyukuYomiEH, &k.jyukuYomiDH, &k.jyukuYomiS};
        // In the short layout the readings of the EH, DH and S compounds stay empty.
        const std::size_t filled = n == 18 ? 12 : 15;
        for (std::size_t c = 0; c < filled; ++c)
            *lists[c] = EmptyToZero(KanjiText::Split(col[6 + c], '|'));

        const std::pair<const Texts*, const Texts*> pairs[] = {{&k.jyukugoE, &k.jyukuYomiE},
                                                               {&k.jyukugoD, &k.jyukuYomiD},
                                                               {&k.jyukugoEH, &k.jyukuYomiEH},
                                                               {&k.jyukugoDH, &k.jyukuYomiDH},
                                                               {&k.jyukugoS, &k.jyukuYomiS}};
        // A mismatch is reported but the row is kept, so code that pairs a compound with its
        // reading by position must not take equal sizes for granted.
        for (const auto& [words, readings] : pairs)
            if (words->size() != readings->size())
                engine::Log::Warning("Compound readings do not match the compounds of " + k.chr +
                                     " at Line " + std::to_string(i));

        // Marked after the last check, so that a skipped row leaves its id free for a later one.
        idTaken[static_cast<std::size_t>(k.id)] = true;
        // Appending to a deque leaves the addresses of its elements valid, which the stored
        // pointers need; a growing vector would move the records. k is moved from here, so the
        // following lines read through stored.
        const Kanji* stored = &records.emplace_back(std::move(k));
        kanji[static_cast<std::size_t>(stored->nen - 1)].push_back(stored);
        // A later row whose chr begins with the same 16-bit unit takes over this entry; the
        // earlier record stays in its grade list.
        dicChrs[KanjiText::FirstUnit(stored->chr)] = stored;
    });
}

// For i = 2 the result is the list of grade 3 followed by those of grades 1 and 2. The lists are
// assigned afresh, so running it again does not double them, but kanji read after the last run are
// missing until it runs once more.
void KanjiDB::CreateKanjiAllDB() {
    for (int i = 0; i < MAX_NEN; ++i) {
        KanjiList& all = kanjiAll[static_cast<std::size_t>(i)];
        all = kanji[static_cast<std::size_t>(i)];
        for (int g = 0; g < i; ++g)
            all.insert(all.end(), kanji[static_cast<std::size_t>(g)].begin(),
                       kanji[static_cast<std::size_t>(g)].end());
    }
}

void KanjiDB::ReadBusyu(std::string_view fileName) {
    if (const auto text = LoadResource(fileName)) {
        const std::size_t before = busyuName.size();
        ReadBusyuText(*text);
        LogEmptyTable(fileName, before, busyuName.size());
    }
}

void KanjiDB::ReadBusyuText(std::string_view text) {
    ForEachRow(text, [this](int i, Texts col) {
        if (col.size() < 2) return LogRowCount(col.size(), i);
        std::string name = KanjiText::RemoveAll(KanjiText::RemoveAll(col[1], "\r"), "\n");
        // When a key occurs twice, the name of the later row stays.
        busyuName[col[0]] = std::move(name);
    });
}

void KanjiDB::ReadOkuriVariants(std::string_view fileName) {
    if (const auto text = LoadResource(fileName)) {
        const std::size_t before = okuriVariants.size();
        ReadOkuriVariantsText(*text);
        LogEmptyTable(fileName, before, okuriVariants.size());
    }
}

void KanjiDB::ReadOkuriVariantsText(std::string_view text) {
    ForEachRow(text, [this](int i, Texts col) {
        if (col.size() < 2) return LogRowCount(col.size(), i);
        if (col[0].empty() || col[1].empty()) return LogBadRow("Empty kanji or okurigana", col[0], i);
        // Rows for the same kanji add up in one list, and empty pieces between the bars are
        // dropped.
        for (std::string& okuri : KanjiText::Split(col[1], '|'))
            if (!okuri.empty()) okuriVariants[col[0]].push_back(std::move(okuri));
    });
}

void KanjiDB::ReadRuitai(std::string_view fileName, bool taigi) {
    if (const auto text = LoadResource(fileName)) {
        // Summed over the grades and compared before and after, because a second file is appended
        // to lists that the first one may already have filled.
        const auto count = [this] {
            std::size_t n = 0;
            for (const auto& list : ruitaiPair)
                n += list.size();
            return n;
        };
        const std::size_t before = count();
        ReadRuitaiText(*text, taigi);
        LogEmptyTable(fileName, before, count());
    }
}

void KanjiDB::ReadRuitaiText(std::string_view text, bool taigi) {
    ForEachRow(text, [this, taigi](int i, Texts col) {
        if (col.size() <= 2) return LogRowCount(col.size(), i);
        const auto g = ParseInt(col[2]);
        if (!g || *g < 1 || *g > MAX_NEN) return LogBadRow("Illegal grade", col[2], i);
        RuitaiPair pair;
        pair.jyukugo1 = col[0];
        pair.jyukugo2 = col[1];
        // Both kinds of pair share the list of their grade, and this flag is what tells them
        // apart. GetRandomRuitai draws without looking at it.
        pair.taigi = taigi;
        ruitaiPair[static_cast<std::size_t>(*g - 1)].push_back(std::move(pair));
    });
}

// The conditions combine as AND: a kanji is skipped at the first one it fails. The result keeps
// stored order, so with lowerNen the searched grade comes before the lower ones. An illegal grade
// gives an empty list and a warning.
KanjiDB::KanjiList KanjiDB::Select(const KanjiCondition& kc) const {
    if (kc.nen < 1 || kc.nen > MAX_NEN) {
        engine::Log::Warning("KanjiDB.Select : no grade set (nen=" + std::to_string(kc.nen) + ")");
        return {};
    }
    const std::size_t g = static_cast<std::size_t>(kc.nen - 1);
    const KanjiList& source = kc.lowerNen ? kanjiAll[g] : kanji[g];
    // The default maxOnLen lies far above 99 and leaves the test off. Once it is on, a kanji
    // without on readings fails it, since none of its readings fits.
    const bool onLenTest = kc.minOnLen > 0 || kc.maxOnLen < 99;

    // For minSameOnKanji: how many kanji of grades 1..nen carry each on reading.
    std::unordered_map<std::string_view, std::vector<const Kanji*>> byOn;
    // Built from grades 1..nen even when the search covers one grade, so partners from lower
    // grades count. The string_view keys point into the records, which outlive this call.
    if (kc.minSameOnKanji > 0)
        for (const Kanji* k : kanjiAll[g])
            for (const std::string& o : k->on)
                byOn[o].push_back(k);

    auto has = [](const std::optional<Texts>& list, std::string_view s) { return Contains(*list, s); };
    auto anyIn = [](const Texts& readings, const Texts& list) { return ShareAny(readings, list); };
    KanjiList out;
    for (const Kanji* k : source) {
        const int onN = static_cast<int>(k->on.size());
        const int kunN = static_cast<int>(k->kun.size());
        const int nanN = static_cast<int>(k->nanon.size() + k->nankun.size());
        if (onN < kc.minOnCnt || kunN < kc.minKunCnt ||
            static_cast<int>(k->kunokuri.size()) < kc.minKunokuriCnt ||
            static_cast<int>(k->jyukugoE.size()) < kc.minJyukugoECnt)
            continue;
        if (kc.minNen > 0 && k->nen < kc.minNen) continue;
        if (onLenTest && std::none_of(k->on.begin(), k->on.end(), [&](const std::string& o) {
                const int len = Utf16::Length(o);
                return len >= kc.minOnLen && len <= kc.maxOnLen;
            }))
            continue;
        if (kc.minOnKunCnt > 0 && onN + kunN < kc.minOnKunCnt) continue;
        if (kc.minNanOnKunCnt > 0 && nanN < kc.minNanOnKunCnt) continue;
        if (kc.minAllOnKunCnt > 0 && onN + kunN + nanN < kc.minAllOnKunCnt) continue;
        if (kc.minKunokuriLen > 0 &&
            std::none_of(k->kunokuri.begin(), k->kunokuri.end(),
                         [&](const std::string& r) { return Utf16::Length(r) >= kc.minKunokuriLen; }))
            continue;
        if (kc.minLowerNenJyukugoCnt > 0 &&
            static_cast<int>(k->jyukugoE.size() + k->jyukugoD.size()) < kc.minLowerNenJyukugoCnt)
            continue;
        if (kc.minKaku > 0 && k->kaku < kc.minKaku) continue;
        if (kc.maxKaku > 0 && k->kaku > kc.maxKaku) continue;
        if (kc.busyu && k->busyu != *kc.busyu) continue;
        if (kc.exceptKanji && has(kc.exceptKanji, k->chr)) continue;
        if (kc.exceptOnKun && anyIn(k->AllOnKun(), *kc.exceptOnKun)) continue;
        if (kc.exceptBusyu && k->busyu == *kc.exceptBusyu) continue;
        if (kc.onKun && !anyIn(k->AllOnKun(), *kc.onKun)) continue;
        if (kc.jyukugoEChr && !ShareAny(k->PartnersE(), *kc.jyukugoEChr)) continue;
        if (kc.jyukugoChr && !ShareAny(k->PartnersExcludingS(), *kc.jyukugoChr)) continue;
        if (kc.minSameOnKanji > 0) {
            // A set, because a kanji sharing two readings must count once. With readings A and B,
            // one other kanji carrying A and another carrying B, the size is 3, the kanji itself
            // included.
            std::set<const Kanji*> sharing;
            for (const std::string& o : k->on)
                if (const auto it = byOn.find(o); it != byOn.end())
                    sharing.insert(it->second.begin(), it->second.end());
            if (static_cast<int>(sharing.size()) < kc.minSameOnKanji) continue;
        }
        out.push_back(k);
    }

    if (kc.kpCheckDup == KanjiProp::On) {
        // The counts are taken before something is erased, so all the kanji of a sharing group go,
        // not all but one. From x {コウ}, y {コウ} and z {サン} only z remains.
        std::unordered_map<std::string_view, int> count;
        for (const Kanji* k : out)
            for (const std::string& o : k->on)
                ++count[o];
        std::erase_if(out, [&](const Kanji* k) {
            return std::any_of(k->on.begin(), k->on.end(),
                               [&](const std::string& o) { return count[o] > 1; });
        });
    }
    return out;
}

// With checkDup, cnt decides only whether the search is widened; the result is not cut and may be
// longer or shorter than cnt, so the caller trims it.
KanjiDB::KanjiList KanjiDB::Get(bool checkDup, const KanjiCondition& kc, int cnt) const {
    KanjiList s = Select(kc);
    // Measured on the first search and not updated after widening. If the wider list already
    // reaches cnt, the repeat loop below simply does not run. A negative cnt never counts as
    // short.
    const bool isShort = static_cast<int>(s.size()) < cnt && cnt >= 0;
    if (isShort && !kc.lowerNen && kc.lowerNenFallBack) {
        KanjiCondition wider = kc;
        wider.lowerNen = true;
        s = Select(wider);
    }
    if (s.empty() || checkDup) return s;
    if (isShort) {
        // Repeat the selection cyclically: x, y for 7 gives x, y, x, y, x, y, x.
        const std::size_t a = s.size();
        // The length before growing is kept in a, so that the index cycles over the original
        // entries alone.
        s.reserve(static_cast<std::size_t>(cnt));
        for (std::size_t j = 0; s.size() < static_cast<std::size_t>(cnt); ++j)
            s.push_back(s[j % a]);
    }
    // Shuffles by sorting on random keys. Repeated kanji get a key per copy and so are mixed among
    // the others, and the cut that follows takes a random part rather than the first in stored
    // order.
    std::vector<std::pair<std::uint64_t, const Kanji*>> keyed;
    keyed.reserve(s.size());
    for (const Kanji* k : s)
        keyed.emplace_back(engine::Random::NewId(), k);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t keep = cnt >= 0 ? std::min(keyed.size(), static_cast<std::size_t>(cnt)) : keyed.size();
    KanjiList out;
    out.reserve(keep);
    for (std::size_t j = 0; j < keep; ++j)
        out.push_back(keyed[j].second);
    return out;
}

// A miss is logged as an error and gives null.
const Kanji* KanjiDB::GetOne(char16_t chr) const {
    if (const auto it = dicChrs.find(chr); it != dicChrs.end()) return it->second;
    engine::Log::Error("DB doen't has " + Utf16::ToUtf8(chr));
    return nullptr;
}

const Kanji* KanjiDB::GetOne(std::string_view chr) const {
    if (const auto it = dicChrs.find(KanjiText::FirstUnit(chr)); it != dicChrs.end()) return it->second;
    engine::Log::Error("DB doen't has " + KanjiText::FirstChar(chr));
    return nullptr;
}

// Goes through Select and not Get, so lowerNenFallBack has no effect: a grade without a match is
// not widened.
const Kanji* KanjiDB::GetOne(const KanjiCondition& kc) const {
    return SceneExtension::RandomElement(Select(kc));
}

// A linear scan of the list for the top grade, which holds every grade once CreateKanjiAllDB has
// run. An unknown id gives null without a log line.
const Kanji* KanjiDB::GetOneById(int id) const {
    for (const Kanji* k : kanjiAll[MAX_NEN - 1])
        if (k->id == id) return k;
    return nullptr;
}

const Kanji* KanjiDB::GetRandomOne(const std::vector<std::string>* exceptKanji) const {
    const KanjiList& all = kanjiAll[MAX_NEN - 1];
    if (all.empty()) {
        engine::Log::Warning("KanjiDB.GetRandomOne : no kanji read");
        return nullptr;
    }
    // Compares the full chr text; a null exceptKanji lets every kanji through.
    auto allowed = [&](const Kanji* k) {
        return !exceptKanji || !ArrayExtensions::Contains(*exceptKanji, k->chr);
    };
    // Drawing again while excluded is uniform over the rest; when the exclusions cover most of
    // the base, pick among the rest directly instead of drawing on.
    for (int t = 0; t < 64; ++t) {
        const Kanji* k =
            all[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(all.size())))];
        if (allowed(k)) return k;
    }
    // Reached after 64 excluded draws in a row. With nine kanji in ten excluded that happens about
    // once in 800 calls, so the full copy is rarely made.
    KanjiList rest;
    std::copy_if(all.begin(), all.end(), std::back_inserter(rest), allowed);
    if (rest.empty()) {
        engine::Log::Warning("KanjiDB.GetRandomOne : every kanji is excluded");
        return nullptr;
    }
    return rest[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rest.size())))];
}

// Each try compares the first kanji of a new shuffle with the rest. With radicals a, b, b a try
// fails when a comes first, and the next shuffle may succeed. A grade in which no radical repeats
// goes through all MAX_LOOP shuffles before giving nullopt.
std::optional<std::pair<const Kanji*, const Kanji*>> KanjiDB::GetTwoHasSameBusyu(int nen) const {
    if (nen < 1 || nen > MAX_NEN || kanji[static_cast<std::size_t>(nen - 1)].empty()) return std::nullopt;
    const KanjiList& grade = kanji[static_cast<std::size_t>(nen - 1)];
    for (int t = 0; t < MAX_LOOP; ++t) {
        const KanjiList shuffled = ArrayExtensions::Shuffle(grade);
        for (std::size_t j = 1; j < shuffled.size(); ++j)
            if (shuffled[j]->busyu == shuffled[0]->busyu) return std::make_pair(shuffled[0], shuffled[j]);
    }
    return std::nullopt;
}

// The result has one entry per input text, in the same order; a text that is not found leaves a
// null in its place.
KanjiDB::KanjiList KanjiDB::GetKanjisFromChrs(const std::vector<std::string>& chrs) {
    KanjiList out;
    out.reserve(chrs.size());
    for (const std::string& c : chrs)
        out.push_back(instance().GetOne(c));
    return out;
}

// Looks up each 16-bit unit and keeps the highest grade: units of grades 2 and 5 give 5. The
// result is 0 when none is found.
int KanjiDB::MaxNen(std::string_view s) const {
    int best = 0;
    const std::u16string units = Utf16::FromUtf8(s);
    for (char16_t c : units)
        if (const Kanji* k = GetOne(c)) best = std::max(best, k->nen);
    return best;
}

std::vector<RuitaiPair> KanjiDB::GetRandomRuitai(int nen, int cnt) const {
    if (nen < 1 || nen > MAX_NEN) return {};
    const auto& pairs = ruitaiPair[static_cast<std::size_t>(nen - 1)];
    // Sorts pointers and copies just the chosen pairs; the pointers hold because the tables do not
    // change during the call.
    std::vector<std::pair<std::uint64_t, const RuitaiPair*>> keyed;
    for (const RuitaiPair& p : pairs)
        keyed.emplace_back(engine::Random::NewId(), &p);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<RuitaiPair> out;
    // Unlike Get, a short list is not repeated, and a cnt of zero or less gives no pairs.
    for (std::size_t j = 0; j < keyed.size() && static_cast<int>(j) < cnt; ++j)
        out.push_back(*keyed[j].second);
    return out;
}

std::string KanjiDB::GetRuitaiString(bool taigi) {
    return TextManager::Get(taigi ? TextKey::antonyms : TextKey::synonyms);
}
