/*
 * Builds the quiz catalogue of one edition from makers that the mode sources register in two maps,
 * one shared and one for Kanji2. Create picks the type order and the levels, turns types into mode
 * objects and keeps them in `owned` and `ownedLevels`, while `list`, `getChance` and `lvList` hold
 * plain pointers into those. The selection methods hand the same pointers to a play. Makers must
 * be registered before Create runs, as a type without one is left out.
 */
#include "play/QzDat.h"

#include <map>

#include "arithmetic/LevelSansu.h"
#include "engine/core/Log.h"
#include "frame/ArrayExtensions.h"
#include "frame/Formatter.h"
#include "kanji/LevelKanji.h"
#include "play/PlayContext.h"

const std::vector<QzType> QzDat::qzListSansu = {QzType::Syunpatsu, QzType::Kioku,  QzType::Mienai,
                                                QzType::Sagashi,   QzType::Saiten, QzType::Count,
                                                QzType::Jikan,     QzType::Narabe};
const std::vector<QzType> QzDat::qzListKanji = {QzType::Saiten,  QzType::Mienai,    QzType::Kioku,
                                                QzType::Sagashi, QzType::Syunpatsu, QzType::Tantei,
                                                QzType::Jyukugo, QzType::Anaume};

QzDat& QzDat::instance() {
    static QzDat dat;
    return dat;
}

namespace {
// The maps are function-local so that they are built on first use: registration runs in static
// initialisers, whose order across source files is not fixed.
std::map<QzType, QzDat::Maker>& Makers(bool kanji2) {
    static std::map<QzType, QzDat::Maker> makers[2];
    return makers[kanji2 ? 1 : 0];
}
}  // namespace

// The result exists so that a source can register while initialising a static bool. Registering a
// type twice keeps the later maker.
bool QzDat::RegisterMode(QzType type, Maker make) {
    Makers(false)[type] = make;
    return true;
}

bool QzDat::RegisterKanji2Mode(QzType type, Maker make) {
    Makers(true)[type] = make;
    return true;
}

std::unique_ptr<QzLogicBase> QzDat::GetQuiz(QzType type) {
    const auto v = static_cast<std::int32_t>(type);
    if (v < 0 || v >= QZ_TYPE_CNT) return nullptr;
    if (const auto it = Makers(false).find(type); it != Makers(false).end()) return it->second();
    engine::Log::Error(
        Formatter::Format("QzDat.GetQuiz : no mode class for {0}", std::string(QzTypeName(type))));
    return nullptr;
}

// Falls back to the shared map, so a type needs a Kanji2 maker only where its class differs.
std::unique_ptr<QzLogicBase> QzDat::GetKanji2Quiz(QzType type) {
    if (const auto it = Makers(true).find(type); it != Makers(true).end()) return it->second();
    return GetQuiz(type);
}

const std::vector<QzType>* QzDat::GetQzTypeListFromAppType(AppType appType) {
    switch (appType) {
        case AppType::Sansu:
            return &qzListSansu;
        case AppType::Kanji:
        case AppType::Kanji2:
            return &qzListKanji;
        default:
            return nullptr;
    }
}

void QzDat::Create(AppType appType) {
    edition = appType;
    // The plain pointers go before their owners, so none is left dangling here. Lists handed out
    // before a second Create do dangle afterwards.
    list.clear();
    getChance = nullptr;
    lvList.clear();
    owned.clear();
    ownedLevels.clear();
    // Skipping null keeps `list` free of empty entries. Growth of `owned` moves the unique_ptrs,
    // not the modes, so the pointers stay valid.
    auto add = [&](std::unique_ptr<QzLogicBase> q) {
        if (!q) return;
        list.push_back(q.get());
        owned.push_back(std::move(q));
    };
    switch (appType) {
        case AppType::Kanji:
            for (QzType t : qzListKanji)
                add(GetQuiz(t));
            for (int i = 0; i < 6; ++i)
                ownedLevels.push_back(std::make_unique<LevelKanji>(i, i + 1, TextKey::grade_n));
            break;
        case AppType::Kanji2:
            // The same eight types as qzListKanji in another order.
            for (QzType t : {QzType::Syunpatsu, QzType::Kioku, QzType::Mienai, QzType::Sagashi,
                             QzType::Saiten, QzType::Tantei, QzType::Jyukugo, QzType::Anaume})
                add(GetKanji2Quiz(t));
            // Level i takes the text key i places after k2lv1, so the four keys must be
            // consecutive.
            for (int i = 0; i < 4; ++i)
                ownedLevels.push_back(std::make_unique<LevelKanji>(i, i + 7, TextKey::k2lv1 + i));
            break;
        case AppType::Sansu:
            for (QzType t : qzListSansu)
                add(GetQuiz(t));
            for (LevelSansu& l : LevelSansu::CreateLevels())
                ownedLevels.push_back(std::make_unique<LevelSansu>(std::move(l)));
            break;
        default:
            engine::Log::Error(
                Formatter::Format("QzDat.Create : no quiz list for edition {0}", static_cast<int>(appType)));
            // Leaves before the challenge mode is made: Kanji3 counts as a kanji edition below and
            // would get one without any quiz list.
            return;
    }
    if (PlayContext::IsKanjiSeries(appType)) {
        // Kept out of `list`, so no shuffle can draw it.
        owned.push_back(GetQuiz(QzType::GetChallenge));
        getChance = owned.back().get();
    }
    for (const auto& l : ownedLevels)
        lvList.push_back(l.get());
}

std::vector<QzLogicBase*> QzDat::CreateShuffleList(const Level* lv, std::span<const bool> enabledList,
                                                   int disabledCount) const {
    std::vector<QzLogicBase*> kept;
    for (QzLogicBase* q : list) {
        // The first arithmetic level skips these two modes while enough others remain. With 5 of
        // the eight disabled, three are on and at least one survives; with 6 disabled, the two
        // left could be exactly these, so they stay.
        if (edition == AppType::Sansu && lv && lv->index == 0 && disabledCount <= 5 &&
            (q->qzType == QzType::Narabe || q->qzType == QzType::Jikan))
            continue;
        const auto t = static_cast<size_t>(q->qzType);
        // A type beyond the end of enabledList counts as disabled.
        if (t < enabledList.size() && enabledList[t]) kept.push_back(q);
    }
    engine::Log::Info(Formatter::Format("CreateShuffleList : disabledCount = {0}, qzList.Length = {1}",
                                        disabledCount, static_cast<int>(kept.size())));
    return ArrayExtensions::Shuffle(kept);
}

std::vector<QzLogicBase*> QzDat::CreateListFromTypes(const std::vector<QzType>& qzTypes) const {
    std::vector<QzLogicBase*> out;
    for (QzType t : qzTypes) {
        QzLogicBase* found = nullptr;
        for (QzLogicBase* q : list)
            if (q->qzType == t) {
                found = q;
                break;
            }
        out.push_back(found);
    }
    return out;
}

std::vector<QzLogicBase*> QzDat::CreateOneList(QzType qzType) const {
    return CreateListFromTypes({qzType});
}

void QzDat::ShowHideQzProps(int qzId) {
    QzLogicBase* match = nullptr;
    for (QzLogicBase* q : list) {
        if (q->qzId() != qzId)
            q->ShowHideQzProps(false);
        else
            match = q;
    }
    // The match is shown last because modes can share a "Common" props object: hiding another mode
    // afterwards would switch it off again.
    if (getChance) getChance->ShowHideQzProps(getChance->qzId() == qzId);
    if (match) match->ShowHideQzProps(true);
}
