#include "modes/QzAnaume.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/fx/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "frame/Question.h"
#include "frame/SceneExtension.h"
#include "frame/TransformMemory.h"
#include "frame/Utf16.h"
#include "kanji/Kanji.h"
#include "kanji/KanjiDB.h"
#include "kanji/KanjiSub.h"
#include "kanji/LevelKanji.h"
#include "modes/ModeHelpers.h"
#include "play/QzDat.h"

namespace {
const bool registered = QzDat::RegisterMode(
    QzType::Anaume, []() -> std::unique_ptr<QzLogicBase> { return QzLogicBase::Make<QzAnaume>(); });

// The registry's front camera, found in the scene by the same name; asking the registry would
// build it where a test runs the quiz screen alone.
engine::Camera* FindFrontCamera() {
    engine::Scene* scene = engine::Scene::Current();
    engine::GameObject* o = scene ? scene->Find("camFront") : nullptr;
    return o ? o->GetComponent<engine::Camera>() : nullptr;
}

size_t Length(const std::string& s) {
    return Utf16::FromUtf8(s).size();
}

std::string WithoutHoles(std::string s) {
    const std::string hole = QzAnaume::HOLE;
    for (size_t at = s.find(hole); at != std::string::npos; at = s.find(hole, at))
        s.erase(at, hole.size());
    return s;
}
}  // namespace

void QzAnaume::Construct() {
    qzType = QzType::Anaume;
    qzSeqence = QzSeqence::Sub;
    qzBtn = QzBtn::Btn4;
    qzAnsMode = QzAnsMode::Instant;
    handiTrick = HandiTrick::SwapAndObfuscate;
    tkName = TextKey::kjanaume_name;
    tkIntro = TextKey::kjanaume_intro;
    tkRule = TextKey::kjanaume_rule;
    mainBGM = "anaume";
    choiceCnt = 4;
    choiceType = ChoiceType::Custom;
    qsCnt = 4;
    subjectCntPerQs = 1;
    kpExp = KanjiProp::Chr;
    questionDuration = 30;
    maxScore = 80;
    lockTime = 9;
}

void QzAnaume::Init(const std::vector<engine::GameObject*>& goQzPropsRoot) {
    QzLogicBase::Init(goQzPropsRoot);
    txtOrg = FindFromQzProps<engine::Label>("txtOrg");
    camFront = FindFrontCamera();
    Cleanup();
}

void QzAnaume::Cleanup() {
    QzLogicBase::Cleanup();
    if (txtOrg) txtOrg->gameObject()->SetActive(false);
    if (engine::Camera* cam = camFront.get()) cam->SetEnabled(false);
    for (engine::Label*& label : txtJyukugo) {
        if (label) engine::Destroy(label->gameObject());
        label = nullptr;
    }
    txtJyukugo.clear();
    txtJyukugoRuby.clear();
}

void QzAnaume::StartQz() {
    const LevelKanji* level = lvk();
    const int g = level ? level->nen : 1;
    jyukugoCnt = std::min(g + 4, 8);
    kcSubject.minLowerNenJyukugoCnt = g < 3 ? jyukugoCnt + 3 : jyukugoCnt;
    kcSubject.minJyukugoECnt = jyukugoCnt - std::min(g - 1, 3);
    kcSubject.exceptKanji = std::vector<std::string>{"東", "西", "南", "北", "左", "右"};
    QzLogicBase::StartQz();
}

std::vector<std::string> QzAnaume::ChooseHints(const Kanji& k, int count) {
    const Kanji::Texts* lists[4] = {&k.jyukugoE, &k.jyukugoD, &k.jyukugoEH, &k.jyukugoDH};
    std::vector<std::string> taken[4];
    int remaining = count;
    for (int l = 0; l < 4; ++l) {
        std::vector<std::string> shortest = RandomOrder(*lists[l]);
        std::stable_sort(shortest.begin(), shortest.end(),
                         [](const std::string& a, const std::string& b) { return Length(a) < Length(b); });
        for (size_t i = 0; i < shortest.size() && remaining > 0; ++i, --remaining)
            taken[l].push_back(shortest[i]);
    }
    std::vector<std::string> hints;
    for (int l : {3, 2, 1, 0})
        hints.insert(hints.end(), taken[l].begin(), taken[l].end());
    return hints;
}

std::vector<std::string> QzAnaume::ChooseDecoys(const Kanji& k, int nen,
                                                const std::vector<std::string>& hidden, int searched,
                                                int& fit) {
    KanjiCondition kc;
    kc.nen = nen;
    kc.lowerNen = true;
    kc.minNen = nen - 3;
    kc.exceptKanji = std::vector<std::string>{k.chr};
    std::vector<std::string> order;  // characters in order of first appearance
    std::map<std::string, int> count;
    for (int i = 0; i < searched && i < static_cast<int>(hidden.size()); ++i) {
        kc.jyukugoChr = std::vector<std::string>{WithoutHoles(hidden[static_cast<size_t>(i)])};
        for (const Kanji* c : KanjiDB::instance().Get(true, kc, -1))
            if (count[c->chr]++ == 0) order.push_back(c->chr);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](const std::string& a, const std::string& b) { return count[a] > count[b]; });
    if (order.size() > 3) order.resize(3);
    fit = order.empty() ? 1 : std::max(1, count[order.front()]);
    if (order.size() < 3) {
        engine::Log::Warning("QzAnaume : " + std::to_string(order.size()) +
                             " wrong choices fill the holes of " + k.chr +
                             "; the others are drawn from its grades");
        kc.jyukugoChr.reset();
        for (const Kanji* c : KanjiDB::instance().Get(false, kc, -1)) {
            if (order.size() >= 3) break;
            if (std::find(order.begin(), order.end(), c->chr) == order.end()) order.push_back(c->chr);
        }
    }
    return order;
}

void QzAnaume::InitQuestion() {
    QzLogicBase::InitQuestion();
    hint = 0;
    hiddenJyukugo.clear();
    hiddenJyukuYomi.clear();
    const KanjiSub* sub = CurKanjiSub();
    Question* q = CurQs();
    if (!sub || !q) return;
    const Kanji& k = sub->kanji;
    for (const std::string& j : ChooseHints(k, jyukugoCnt)) {
        hiddenJyukuYomi.push_back(k.GetJyukuYomi(j));
        hiddenJyukugo.push_back(k.HideChr(j));
    }
    const LevelKanji* level = lvk();
    const std::vector<std::string> wrong =
        ChooseDecoys(k, level ? level->nen : k.nen, hiddenJyukugo, jyukugoCnt - 3, maxFit);
    q->choices.assign(static_cast<size_t>(choiceCnt), "");
    for (int pos = 0, w = 0; pos < choiceCnt; ++pos) {
        if (pos == q->collectAns)
            q->choices[static_cast<size_t>(pos)] = k.chr;
        else if (w < static_cast<int>(wrong.size()))
            q->choices[static_cast<size_t>(pos)] = wrong[static_cast<size_t>(w++)];
    }
    comTimeMin = (static_cast<float>(maxFit) - 0.5f) * questionDuration /
                 static_cast<float>(std::max(1, jyukugoCnt - 1));
    comTimeMax = questionDuration * (0.98f + 0.04f * engine::Random::Value());
    comMiss = 0.09f;
    MakeHintLabels();
}

void QzAnaume::MakeHintLabels() {
    if (!txtOrg) return;
    engine::GameObject* org = txtOrg->gameObject();
    engine::GameObject* parent = org->parent();
    for (size_t i = 0; i < hiddenJyukugo.size(); ++i) {
        engine::GameObject* o = org->scene()->CreateObject(org->name() + "_" + std::to_string(i), parent);
        o->transform()->SetLocalScale(engine::Vector3::One());
        engine::RectTransform* rt = o->EnsureRectTransform();
        rt->SetSizeDelta(txtOrg->rect()->sizeDelta());
        o->transform()->SetPosition(org->transform()->position());
        auto* label = o->AddComponent<engine::Label>();
        SceneExtension::CopyFrom(label, txtOrg);
        SceneExtension::SetTextWithRuby(label, "[" + hiddenJyukugo[i] + ":" + hiddenJyukuYomi[i] + "]", 0.6f);
        SceneExtension::SetPreferredWidth(label, 1);
        o->SetActive(false);
        TransformMemory::Set(o, false);
        engine::Label* ruby = SceneExtension::FindAndGetComponent<engine::Label>(o, "_ruby0");
        if (ruby) ruby->transform()->SetLocalScale(engine::Vector3::Zero());
        txtJyukugo.push_back(label);
        txtJyukugoRuby.push_back(ruby);
    }
}

void QzAnaume::UpdateMain(float qRatio) {
    QzLogicBase::UpdateMain(qRatio);
    if (hint >= static_cast<int>(txtJyukugo.size())) return;
    if (!(questionRatio * static_cast<float>(jyukugoCnt) > static_cast<float>(hint) - 0.5f)) return;
    const Question* q = CurQs();
    const bool finished = q && q->finished;
    const float d = finished ? 0.25f : 0.5f;
    engine::Label* label = txtJyukugo[static_cast<size_t>(hint)];
    engine::Transform* t = label->transform();
    label->gameObject()->SetActive(true);
    const engine::Vector3 home = TransformMemory::Get(t).localscale;
    Own(engine::Tweens::Scale(t, home, d)
            .From(engine::Vector3(0.1f, 0.1f, 0.1f))
            .SetEase(engine::Ease::InCubic));
    label->SetCharacterSpacing(800);
    Own(engine::Tweens::To([label] { return label->characterSpacing(); },
                           [label](float v) { label->SetCharacterSpacing(v); }, -5.0f, 0.5f)
            .SetTarget(label)
            .SetEase(engine::Ease::InCubic));
    if (!finished) {
        engine::Ref<engine::Label> glowing = label;
        DelayCall(0.001f, [glowing] {
            if (engine::Label* l = glowing.get()) SceneExtension::Aura(l, 2, 0.6f, 5, 0.1f, 0.7f, true);
        });
    }
    if (hint > 0) {
        engine::Label* prevLabel = txtJyukugo[static_cast<size_t>(hint - 1)];
        engine::Transform* prev = prevLabel->transform();
        const float x = engine::Lerp(
            -270, 270, static_cast<float>(hint - 1) / static_cast<float>(std::max(1, jyukugoCnt - 2)));
        // Small enough to keep clear of its neighbours in the row: a long compound (不自●) would
        // run into the next one at the usual size.
        const engine::Vector3 homeScale = TransformMemory::Get(prev).localscale;
        const float gap = 540.f / static_cast<float>(std::max(1, jyukugoCnt - 2));
        const float width = prevLabel->preferredWidth() * homeScale.x * 0.18f;
        const float fit = width > 0.9f * gap ? 0.9f * gap / width : 1.f;
        Own(engine::Tweens::Scale(prev, homeScale * (0.18f * fit), d));
        Own(engine::Tweens::LocalMove(prev, {x, 80, 0}, d));
    }
    ++hint;
}

void QzAnaume::QsFinished() {
    QzLogicBase::QsFinished();
    for (engine::Label* ruby : txtJyukugoRuby)
        if (ruby)
            Own(engine::Tweens::Scale(ruby->transform(), engine::Vector3(1, 0.4f, 1), 0.5f)
                    .SetDelay(1.5f)
                    .SetEase(engine::Ease::OutBack));
}
