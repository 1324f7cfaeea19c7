/*
 * Builds kanji questions, their wrong choices and deliberately wrong variants from the records of
 * KanjiDB. Create copies one kanji, picks an id for the reading or compound in question, and
 * derives both the shown text and the answer from that id. The choice methods query the base again
 * under a changed condition, and the miss methods alter the finished question, so they need Create
 * to have found a kanji first. Random picks and orders come from the engine's generator, directly
 * or through helpers.
 */
#include "kanji/KanjiSub.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/ArrayExtensions.h"
#include "frame/SceneExtension.h"
#include "frame/Utf16.h"
#include "kanji/KanjiDB.h"
#include "kanji/KanjiText.h"

namespace {
const char* const MISSCHR123_TEXT =
    "⌘㌹䨻䨺䆐䉵䡨㐀㐂㐵㑅㑣㒰㞢㞥㞮㣔㣛㣠㬰㲸㺴㳂㲻㲾㳂㳎㳀䍏䇂"
    "䒔䜣䃼䃽䄆㳓䇗䇢䆥㽵䄬㸩䓂䓍㱏㔫㕫㘝㘡㘞㚆㚐䀐㲴㫑䦎䦑䦒䦕㶡"
    "㚓䚯丂亖于亏亐亓乂乇乍丄丗伀伇乎丽仈乹乩仧仴仨仒仐什仂仈亾仂"
    "伩佚伈仹亍丰丌兀兰冄冮冡冶冾劳卅卞厅压压厺叐变叜叮叵叻吗吘吝"
    "呚哴哯啨囙囦囬圡圠圥圵坖壭夂复头奵孒孬宒宬对尐尛岕峀巛庂弎忚"
    "忊归丧丳丵乵亊亚亰亱伣佚";
const char* const MISSCHR456_TEXT =
    "㓑㔟㖕㙎冿喼垏乲㙏㙛㚵㛄㛛㛝㛡㜽㝐㝔㞴㠻㠽㡰㡳㤂㤄㤙㥁佘伋㥉"
    "㤹㥿㦿㧊㫃㬺㬼㭈㭋㭜㭛㭙㭘㭑㭠㭩㭪㭲㭵㰧㰯㱐㱝㱟㱡㳌㳍㳏㳖㳘"
    "㳣㳦㴹㴼㶤㶣㶭㶱㶸㶾㷌㷋㷟㸔㸚㸫㸬㸮㸯㸳㹃㹒㹞㹟㹠㹣㹦㹧㹨㹬"
    "㹮㹱㹳㹴㺫㺬㺯㻃㻉㺶㺷㻎㻔㽶㽺㽽㽾㾁㾄㾈㾋㾏㾌㾘㾝㾟㿟㿤㿭䀏"
    "䀔䀗䀛䀝䀞䀡䀨䀩䀯䀲䀶䀷䀹䂏䂈䁑䁔䂢䃇䄍䄖䄯䄱䄷䅁䅂䅄䅈䅇䅝"
    "䅞䅡䅧䆓䆟䆡䆬䇦䇽䇿䊁䊅䊇䊕䊣䊶䊷䊻䊽䊿䋃䋌䋍䋖䋗䋹䌷䌼䍕䍒"
    "䍐䍙䍛䍜䍧䎛䎟䎧䎪䎳䎵䎾䏐䏒䏗䏜䏢䏩䏽䐌䐘䑗䑮䑥䒭䓀䓁䔲䖌䖭"
    "䘖䘚䘛䘨䘬䘯䘵䙂䙺䚲䛀䛇䛋䛨䜪䜭䜳䜾䝫䝴䞖䞗䞟䞠䞦䟛䟰䠴䠷䡃"
    "䡇䡔䡙䢊䢍䢋䢐䢖䢟䢿䣄䤨䤜䦓䦼䦿䧂䧗䧑䧠䧣䧶䨌䨍䩀䩞䩧䪱䫈䪶"
    "䬬䬱䬲䬶䬽䬼䭸䭽䯂䯧䲢䲮䴰䵗徏举乒";
const char* const MISSCHR7_TEXT =
    "㴘㴟䯭䯮䯰䰲䱃䱉䱏䪨䪦䪧㹥䢸䣕䣬䖢䢚䨓䨔䨙䨒䨾㱒㧂㡺䋑䩐䩔䩗"
    "䪲㫒㫛㭾䘥䦖䦚䦣䎿䐤䜷䝩䕱䡓䡒䢻䏤䅦䪴䑙䆜䤪䤮㳞䒠䂫㿡䟲䁏㶲"
    "㱣㪾㰱㮐㰞㳶㴓㴚㷄㥳䀱㹸㚫䜤䋀䋷佊";
// Characters that MakeStringMiss does not put into a compound as the wrong partner.
const char* const MISSJYUKUGONGCHR_TEXT =
    "半一二三四五六七八九十百千万億何全同東西南北前後上下左右大中"
    "小長短高低太細重軽強弱神若老男女新古春夏秋冬売買勝負猛赤紅朱"
    "黄緑青紺藍紫茶白黒鉄鋼石紙水化製怪名迷珍狂駄愚美当御州国語帰"
    "来訪対反親海山川亜井胃宇貝京菌犬虎江孔佐脂酢仙汰虫亭斗奈刃馬"
    "阪府阜仏餅穂蜂竜龍寮矢";

std::vector<std::string> Characters(std::string_view s) {
    std::vector<std::string> out;
    while (!s.empty()) {
        // FirstChar must give a non-empty prefix of s, or this loop would not end. The size is
        // read before c is moved into the list.
        std::string c = KanjiText::FirstChar(s);
        s.remove_prefix(c.size());
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<std::string> JoinedOnce(std::initializer_list<const std::vector<std::string>*> tables) {
    std::vector<std::string> out;
    // A character found in several tables is kept at its first place only, so that it does not get
    // a greater chance in the draw.
    std::set<std::string> seen;
    for (const auto* t : tables)
        for (const std::string& c : *t)
            if (seen.insert(c).second) out.push_back(c);
    return out;
}

// A uniform pick with the engine's generator; none among no candidates.
const std::string* RandomElement(const std::vector<std::string>& items) {
    if (items.empty()) return nullptr;
    return &items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}

// Duplicates in the input stay in the output; only the order changes.
template <typename T>
std::vector<T> RandomOrder(const std::vector<T>& items) {
    std::vector<std::pair<std::uint64_t, T>> keyed;
    keyed.reserve(items.size());
    for (const T& t : items)
        keyed.emplace_back(engine::Random::NewId(), t);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> out;
    out.reserve(items.size());
    for (auto& [key, t] : keyed)
        out.push_back(std::move(t));
    return out;
}

void AddOnce(std::vector<std::string>& to, const std::string& s) {
    if (std::find(to.begin(), to.end(), s) == to.end()) to.push_back(s);
}
}  // namespace

const std::vector<std::string> KanjiSub::missChr123 = Characters(MISSCHR123_TEXT);
const std::vector<std::string> KanjiSub::missChr456 = Characters(MISSCHR456_TEXT);
const std::vector<std::string> KanjiSub::missChr7 = Characters(MISSCHR7_TEXT);
const std::vector<std::string> KanjiSub::missJyukugoNgChr = Characters(MISSJYUKUGONGCHR_TEXT);

// Grades below 4 draw from the first table, 4..6 from the first two and higher grades from all
// three. The joined pools are built on the first call, which must come after the static tables
// above are initialized.
const std::vector<std::string>& KanjiSub::MissPool(int nen) {
    static const std::vector<std::string> pool456 = JoinedOnce({&missChr123, &missChr456});
    static const std::vector<std::string> pool7 = JoinedOnce({&missChr123, &missChr456, &missChr7});
    if (nen < 4) return missChr123;
    return nen <= 6 ? pool456 : pool7;
}

KanjiSub::KanjiSub(const Kanji& kj, const KanjiCondition& kc, KanjiProp kpExp, KanjiProp kpExpAns) {
    Create(kj, kc, kpExp, kpExpAns);
}

// Takes a random match of the query, without widening to lower grades. When nothing matches, just
// the condition and the property are stored and Create is not run, so no text is set here.
KanjiSub::KanjiSub(const LevelKanji*, const KanjiCondition& kc, KanjiProp kpExp, KanjiProp kpExpAns) {
    if (const Kanji* kj = KanjiDB::instance().GetOne(kc)) {
        Create(*kj, kc, kpExp, kpExpAns);
    } else {
        engine::Log::Warning("KanjiSub : no kanji matches the query");
        this->kc = kc.Clone();
        this->kpExp = kpExp;
    }
}

void KanjiSub::Create(const Kanji& kj, const KanjiCondition& kc, KanjiProp kpExp, KanjiProp kpExpAns) {
    kanji = kj.Clone();
    this->kc = kc.Clone();
    this->kpExp = kpExp;

    // The same length limits as in Select, applied to single readings: Select accepts a kanji when
    // one on reading fits, and the others must still be kept out here. With both limits at 2, カイ
    // passes and カ does not.
    auto onInBounds = [&](const std::vector<std::string>& list, std::vector<std::string>& to) {
        for (const std::string& o : list) {
            const int len = Utf16::Length(o);
            if (len >= kc.minOnLen && len <= kc.maxOnLen) to.push_back(o);
        }
    };
    // -1 stands for no candidate.
    auto pickId = [&](const std::vector<std::string>& candidates) {
        const std::string* y = RandomElement(candidates);
        return y ? kanji.GetYomiId(*y, false) : -1;
    };
    std::vector<std::string> candidates;
    switch (kpExp) {
        case KanjiProp::Chr:
        case KanjiProp::On:
            onInBounds(kanji.on, candidates);
            expId = pickId(candidates);
            break;
        case KanjiProp::Kun:
            expId = pickId(kanji.kun);
            break;
        case KanjiProp::ChrOkuri: {
            // Uses the limit that Select tests, so a kanji selected with a positive minKunokuriLen
            // has at least one candidate.
            for (const std::string& r : kanji.kunokuri)
                if (Utf16::Length(r) >= kc.minKunokuriLen) candidates.push_back(r);
            const std::string* r = RandomElement(candidates);
            expId = r ? kanji.GetYomiIdByKunokuri(*r) : -1;
            break;
        }
        case KanjiProp::OnKun:
            // A non-zero minNanOnKunCnt switches the question to the difficult readings. The
            // length limits hold for the on readings alone; kun readings enter unfiltered.
            if (kc.minNanOnKunCnt != 0) {
                candidates = kanji.nankun;
                onInBounds(kanji.nanon, candidates);
            } else {
                candidates = kanji.kun;
                onInBounds(kanji.on, candidates);
            }
            expId = pickId(candidates);
            break;
        case KanjiProp::Jyukugo:
            expId = kanji.GetRandom2CharJyukugoId();
            break;
        default:
            expId = 0;
            break;
    }

    // Question and answer are made from the same expId, which ties them to one reading or
    // compound. expAll and expAllCollect start equal to exp, and the miss methods rely on that
    // starting state.
    exp = kanji.GetString(kpExp, expId);
    expAns = kanji.GetString(kpExpAns, expId);
    hasError = false;
    expAll = exp;
    expAllCollect = exp;
}

std::vector<std::shared_ptr<KanjiSub>> KanjiSub::CreateKanjiSub(int cnt, const LevelKanji*, bool hasUniqueAns,
                                                                const KanjiCondition& kc, KanjiProp kpExp,
                                                                KanjiProp kpExpAns) {
    // For unique answers Get returns the whole selection in stored order, so it is shuffled before
    // the cut; otherwise the first kanji would be taken each time. If three kanji match after
    // widening and cnt is 5, unique answers give three questions and a warning, and otherwise two
    // kanji are repeated.
    std::vector<const Kanji*> kjs = RandomOrder(KanjiDB::instance().Get(hasUniqueAns, kc, cnt));
    if (cnt >= 0 && static_cast<int>(kjs.size()) > cnt) kjs.resize(static_cast<std::size_t>(cnt));
    if (static_cast<int>(kjs.size()) < cnt)
        engine::Log::Warning("CreateKanjiSub : only " + std::to_string(kjs.size()) + " of " +
                             std::to_string(cnt) + " kanji match for grade " + std::to_string(kc.nen));
    std::vector<std::shared_ptr<KanjiSub>> out;
    out.reserve(kjs.size());
    for (const Kanji* k : kjs)
        out.push_back(std::make_shared<KanjiSub>(*k, kc, kpExp, kpExpAns));
    return out;
}

// kc is taken by value because the search changes it. For readings, kanji that share a reading
// with the asked one are excluded, so a wrong choice cannot also be right.
std::vector<std::string> KanjiSub::UniqueWrongChoices(int cnt, const LevelKanji*, KanjiCondition kc) const {
    const KanjiDB& db = KanjiDB::instance();
    if (kpExp == KanjiProp::On || kpExp == KanjiProp::Kun || kpExp == KanjiProp::OnKun) {
        kc.exceptOnKun = kanji.AllOnKun();
        const KanjiProp kp = kanji.GetProp(expId);
        // The combined minimum is moved to the kind of reading in question: with minOnKunCnt = 1
        // and a kun reading asked, candidates need at least one kun reading.
        if (kpExp == KanjiProp::OnKun) {
            if (kp == KanjiProp::Kun)
                kc.minKunCnt = kc.minOnKunCnt;
            else
                kc.minOnCnt = kc.minOnKunCnt;
        }
        std::vector<std::string> texts;
        // A candidate without a reading of the kind gives no text rather than an empty choice.
        for (const std::string& t : Kanji::GetStringArray(db.Get(true, kc, -1), kp))
            if (!t.empty()) AddOnce(texts, t);
        texts = RandomOrder(texts);
        if (cnt >= 0 && static_cast<int>(texts.size()) > cnt) texts.resize(static_cast<std::size_t>(cnt));
        return texts;
    }

    kc.exceptKanji = std::vector<std::string>{kanji.chr};
    KanjiDB::KanjiList found = db.Get(true, kc, cnt);
    const int a = static_cast<int>(found.size());
    KanjiDB::KanjiList candidates = found;
    if (a < cnt) {
        engine::Log::Warning("Not enough Choices!" + Kanji::GetCSVString(found, KanjiProp::Chr));
        // Kanji already found are excluded, so the second search brings new ones; they are joined
        // to its result afterwards.
        for (const Kanji* k : found)
            AddOnce(*kc.exceptKanji, k->chr);
        // Grade 1 has no lower grades. There, or when lower grades are already included, the
        // compound condition is relaxed instead, from the E compounds to the E, D, EH and DH ones.
        if (!kc.lowerNen && kc.nen >= 2) {
            kc.lowerNen = true;
        } else {
            kc.jyukugoChr = kc.jyukugoEChr;
            kc.jyukugoEChr.reset();
        }
        candidates = db.Get(true, kc, cnt - a);
        for (const Kanji* k : found)
            if (std::find(candidates.begin(), candidates.end(), k) == candidates.end())
                candidates.push_back(k);
    }
    // Not cut to cnt, so the list can be longer than asked for.
    return Kanji::GetStringArray(RandomOrder(candidates), kpExp);
}

// Excludes nothing on its own, and Get repeats kanji when too few match, so equal texts can occur.
std::vector<std::string> KanjiSub::WrongChoices(int cnt, const LevelKanji*, const KanjiCondition& kc) const {
    return Kanji::GetStringArray(KanjiDB::instance().Get(false, kc, cnt), kpExp);
}

std::string KanjiSub::Yomi() const {
    // expId is the id of a compound for the two compound properties and the id of a reading
    // otherwise, so the lookup has to follow kpExp.
    switch (kpExp) {
        case KanjiProp::Jyukugo:
        case KanjiProp::JyukugoYomi:
            return kanji.GetJyukuYomi(kanji.GetJyukugo(expId));
        case KanjiProp::None:
            return "";
        default:
            return kanji.GetYomi(expId);
    }
}

void KanjiSub::MakeStringMiss(int nen) {
    Subject::MakeStringMiss();
    if (kpExp != KanjiProp::Jyukugo) {
        // Changes the question's own copy; the record in KanjiDB keeps its character.
        kanji.chr = ArrayExtensions::SelectRandom(MissPool(nen));
        return;
    }

    // What remains of the compound without the asked kanji: 学校 with 学 leaves 校. A compound made of
    // that kanji alone leaves nothing to replace.
    const std::string partner = KanjiText::RemoveAll(expAll, kanji.chr);
    if (partner.empty()) {
        engine::Log::Warning("MakeStringMiss : " + kanji.chr + " has no compound to change");
        return;
    }
    const KanjiDB& db = KanjiDB::instance();
    std::optional<std::string> y;
    std::optional<std::string> f;
    // A partner missing from the base is reported by GetOne; its place then goes to a random kanji.
    if (const Kanji* p = db.GetOne(partner)) {
        y = p->GetKanjiYomiInJyukugo(expAll);
        if (!p->AllOnKun().empty()) f = p->AllOnKun().front();
    }

    KanjiCondition c;
    c.lowerNen = true;
    c.nen = 9;
    // Set even if no reading turns up below. An empty list matches no kanji, so the choice then
    // falls to GetRandomOne, whereas an unset one would match them all.
    c.onKun = std::vector<std::string>{};
    for (const auto& r : {y, f})
        if (r) {
            // Readings are compared as exact text, so both kana forms are added: コウ also brings in
            // こう.
            c.onKun->push_back(SceneExtension::ToKatakana(*r));
            c.onKun->push_back(SceneExtension::ToHiragana(*r));
        }
    std::vector<std::string> except{partner};
    for (const std::string& p : kanji.GetKanjisCanConsistJykugo())
        except.push_back(p);
    except.insert(except.end(), missJyukugoNgChr.begin(), missJyukugoNgChr.end());
    c.exceptKanji = except;

    const KanjiDB::KanjiList s = db.Get(true, c, -1);
    // Prefers a kanji that shares a reading with the replaced partner, and otherwise takes a
    // random one under the same exclusions.
    const Kanji* r = s.empty()
                         ? db.GetRandomOne(&except)
                         : s[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(s.size())))];
    if (!r) {
        engine::Log::Warning("MakeStringMiss : no kanji to put in place of " + partner);
        return;
    }
    // Only exp gets the wrong partner; expAll keeps the original compound.
    exp = KanjiText::ReplaceAll(exp, partner, r->chr);
}

// The wrong okurigana goes into expAns and expAll, while expAllCollect is made again from the same
// expId and holds the text without the change.
void KanjiSub::MakeOkuriganaMiss() {
    const std::string text = kanji.chr + kanji.GetOkuriganaWithWrong(expId);
    expAns = text;
    expAll = text;
    expAllCollect = kanji.GetString(kpExp, expId);
    hasError = true;
}
