/*
 * Builds the six slot occupants for each edition and draws how an opponent behaves on a question.
 * CreateList makes the entries in index order, list() keeps one such set per edition, and the
 * lookup by name searches the current one. InitQs or InitQsTimeSense writes the answer time and
 * the miss flag into the shared entry, so one of them has to run before those fields are read for
 * a new question.
 */
#include "play/Com.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Random.h"
#include "frame/Util.h"
#include "play/PlayContext.h"

namespace {

// Counts on the keys standing in sequence: Keys(TextKey::nb_win1, 2) gives nb_win1 and the value
// right after it, so a key inserted between them would change the list.
std::vector<TextKey> Keys(TextKey first, int cnt) {
    std::vector<TextKey> out;
    for (int i = 0; i < cnt; ++i)
        out.push_back(first + i);
    return out;
}

TextKey RandomOf(const std::vector<TextKey>& keys) {
    if (keys.empty()) return TextKey::none;
    return keys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))];
}

}  // namespace

Com::Com(std::string name, TextKey comName, bool isCom, float time, float missRatio,
         std::vector<TextKey> lose, std::vector<TextKey> win)
    : name(std::move(name)),
      comName(comName),
      isCom(isCom),
      time(time),
      missRatio(missRatio),
      lose(std::move(lose)),
      win(std::move(win)) {}

std::vector<std::unique_ptr<Com>> Com::CreateList(AppType appType) {
    const bool k2 = appType == AppType::Kanji2;
    std::vector<std::unique_ptr<Com>> out;
    out.push_back(std::make_unique<Com>("", TextKey::intl0, false, 0.f, 0.f, std::vector<TextKey>{},
                                        std::vector<TextKey>{}));
    out.push_back(std::make_unique<Com>("nb", TextKey::intl1, true, k2 ? 0.8f : 0.999f, 8.f,
                                        Keys(TextKey::nb_lose1, 4), Keys(TextKey::nb_win1, 2)));
    std::vector<TextKey> dkLose =
        k2 ? std::vector<TextKey>{TextKey::dk_lose1, TextKey::dk_lose2, TextKey::dkw_lose3,
                                  TextKey::dkw_lose4, TextKey::dkw_lose5}
           : Keys(TextKey::dk_lose1, 5);
    out.push_back(std::make_unique<Com>("dk", k2 ? TextKey::intl2w : TextKey::intl2, true, k2 ? 0.54f : 0.72f,
                                        k2 ? 7.f : 10.f, std::move(dkLose), Keys(TextKey::dk_win1, 3)));
    out.push_back(std::make_unique<Com>("kk", TextKey::intl3, true, k2 ? 0.36f : 0.55f, 4.5f,
                                        Keys(TextKey::kk_lose1, 5), Keys(TextKey::kk_win1, 3)));
    out.push_back(std::make_unique<Com>("sc", TextKey::intl4, true, k2 ? 0.21f : 0.32f, 2.5f,
                                        Keys(TextKey::sc_lose1, 5), Keys(TextKey::sc_win1, 3)));
    out.push_back(std::make_unique<Com>("ay", TextKey::intl5, true, k2 ? 0.11f : 0.12f, 1.f,
                                        Keys(TextKey::ay_lose1, 4), Keys(TextKey::ay_win1, 5)));
    // The position becomes the index, by which FaceCont picks a row of pictures.
    for (size_t i = 0; i < out.size(); ++i)
        out[i]->index = static_cast<int>(i);
    return out;
}

const std::array<Com*, Com::CNT>& Com::list() {
    // One list an edition, each built when first asked for and kept for the run (a play holds
    // pointers into it), so that a run that changes the edition, as tests do, reads its own.
    struct Entries {
        std::vector<std::unique_ptr<Com>> owned;
        std::array<Com*, CNT> entries{};
    };
    static std::map<AppType, Entries> lists;
    const AppType edition = PlayContext::appType();
    // Map nodes stay put when another edition is added, so references returned earlier remain
    // valid.
    auto [it, made] = lists.try_emplace(edition);
    if (made) {
        it->second.owned = CreateList(edition);
        for (int i = 0; i < CNT; ++i)
            it->second.entries[static_cast<size_t>(i)] = it->second.owned[static_cast<size_t>(i)].get();
    }
    return it->second.entries;
}

Com* Com::GetComByName(std::string_view name) {
    for (Com* c : list())
        if (c->name == name) return c;
    return nullptr;
}

void Com::InitQs(float minTime, float maxTime, float missQz) {
    const float f = Util::NormRand(2) + 0.5f;
    // The clamp keeps qsTime inside the range whatever the random factor gives. A time of 0.32
    // with f = 1, minTime 2 and maxTime 12 answers at 5.2.
    const float t = std::clamp(time * f, 0.f, 1.f);
    qsTime = minTime + (maxTime - minTime) * t;
    // The first draw sets a threshold between 0 and 2 × missRatio × missQz, the second is tested
    // against it. With 2.5 and 0.1 the threshold lies between 0 and 0.5, so a quarter of the
    // questions miss on average.
    qsMissRatio = 2 * missRatio * missQz * engine::Random::Value();
    qsMiss = qsMissRatio > engine::Random::Value();
}

void Com::InitQsTimeSense(float answerTime, float delta) {
    const float s = static_cast<float>(Util::RandSgn());
    const float g = Util::NormRand(3) + 0.5f;
    // The sign puts the press before or after answerTime. The power shrinks small factors further:
    // 0.11 becomes about 0.07, while 0.999 hardly changes.
    qsTime = answerTime + s * g * std::pow(time, 1.2f) * delta;
    qsMiss = false;
}

bool Com::DrawMissLots() const {
    return qsMissRatio > engine::Random::Value();
}

TextKey Com::GetWinTextKey() const {
    return RandomOf(win);
}

TextKey Com::GetLoseTextKey() const {
    return RandomOf(lose);
}
