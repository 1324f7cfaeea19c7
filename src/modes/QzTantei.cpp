/*
 * Asks for one hidden kanji among up to 18 falling-in buttons while up to five hints appear one
 * after another. InitQuestion picks the readings and compound, chooses similar kanji as wrong
 * answers and builds the buttons; UpdateMain then runs the hint clock. A buzz switches the buttons
 * into answer mode, and presses and the computer's choice both end in MarkAnswer. A wrong pick
 * drops its button and a correct one drops the rest. The vectors txtSub, drop, tweenerScale and
 * tweenerHandi share one index per button and are sized together in MakeButtons.
 */
#include "modes/QzTantei.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/ExButton.h"
#include "frame/Formatter.h"
#include "frame/Gb.h"
#include "frame/SceneExtension.h"
#include "frame/SoundMan.h"
#include "frame/TextLocalizer.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "kanji/KanjiDB.h"
#include "kanji/KanjiSub.h"
#include "kanji/LevelKanji.h"
#include "modes/ModeHelpers.h"
#include "play/Com.h"
#include "play/GameStatus.h"
#include "play/PlayContext.h"
#include "play/QzDat.h"

using engine::Tweens;
using engine::Vector3;

namespace {

// Initializing this constant registers the mode; its value is not read. Make is used because it
// builds the mode on behalf of QzLogicBase.
const bool registered =
    QzDat::RegisterMode(QzType::Tantei, [] { return std::unique_ptr<QzLogicBase>(QzLogicBase::Make<QzTantei>()); });

float R(float lo, float hi) {
    return engine::Random::Range(lo, hi);
}

// Every match of the query, the nearest stroke counts first (ties in stored order).
KanjiDB::KanjiList ByStrokes(const KanjiCondition& kc, int kaku) {
    KanjiDB::KanjiList found = KanjiDB::instance().Get(true, kc, -1);
    // For 8 strokes, kanji of 7, 9 and 12 strokes have distances 1, 1 and 4, so the first two keep
    // their stored order and the third comes last.
    std::stable_sort(found.begin(), found.end(), [kaku](const Kanji* a, const Kanji* b) {
        return std::abs(a->kaku - kaku) < std::abs(b->kaku - kaku);
    });
    return found;
}

}  // namespace

void QzTantei::Construct() {
    qzType = QzType::Tantei;
    qzSeqence = QzSeqence::Single;
    qzBtn = QzBtn::Btn1;
    qzAnsMode = QzAnsMode::EnterAnswering;
    handiTrick = HandiTrick::None;
    tkName = TextKey::tantei_name;
    tkIntro = TextKey::kjtantei_intro;
    tkRule = TextKey::tantei_rule;
    tkAnswering = TextKey::kjtantei_answering;
    mainBGM = "tantei";
    // Matches the two rows of nine that ToPos lays out; the literal 18 in WrongKanji and the 8.5
    // in StartQuestion rest on the same number.
    choiceCnt = 18;
    choiceType = ChoiceType::Custom;
    qsCnt = 1;
    subjectCntPerQs = 1;
    showThinking = true;
    maxScore = 150;
    scoreDeductPower = 1.2f;
    lockTime = 10;
    // Two hints each show a reading and another shows a compound, so the hidden kanji needs at
    // least two readings and one compound.
    kcSubject.minAllOnKunCnt = 2;
    kcSubject.minJyukugoECnt = 1;
    kcSubject.lowerNen = false;
}

void QzTantei::Init(const std::vector<engine::GameObject*>& goQzPropsRoot) {
    QzLogicBase::Init(goQzPropsRoot);
    borg = FindFromQzProps<engine::Button>("btnOrg");
    torg = FindFromQzProps<engine::Label>("txtOrg");
    for (int i = 0; i < HINT_CNT; ++i)
        txtHint[size_t(i)] = FindFromQzProps<engine::Label>("txtHint" + std::to_string(i));
    if (engine::GameObject* active = FindFromQzProps("Active")) tfActive = active->transform();
    // A scene without these objects is reported but not refused; the methods that use them check
    // for null themselves.
    if (!borg || !torg || !tfActive || std::find(txtHint.begin(), txtHint.end(), nullptr) != txtHint.end())
        engine::Log::Warning(ObjName() + " : btnOrg, txtOrg, txtHint0..4 or Active is nothing");
    tweenerScale.assign(size_t(choiceCnt), {});
    tweenerHandi.assign(size_t(choiceCnt), {});
    Cleanup();
}

void QzTantei::Cleanup() {
    QzLogicBase::Cleanup();
    // The tweens are stopped before the buttons they move are destroyed.
    for (engine::Tween& t : tweenerScale)
        t.Kill();
    for (engine::Sequence& s : tweenerHandi)
        s.Kill();
    if (tfActive) SceneExtension::DestroyAllChildren(tfActive->gameObject(), false);
    // The labels go with their buttons, so the pointers are dropped too. cnt keeps its value, but
    // Btn checks against this vector and returns null from here on.
    txtSub.clear();
    for (engine::Label* l : txtHint) {
        if (!l) continue;
        Tweens::Kill(l->transform());
        l->gameObject()->SetActive(false);
    }
    answeringMode = false;
}

// The vector holds labels, and each label is a direct child of its button, so the parent is the
// button object. Null means no such button.
engine::GameObject* QzTantei::Btn(int i) const {
    if (i < 0 || i >= static_cast<int>(txtSub.size()) || !txtSub[size_t(i)]) return nullptr;
    return txtSub[size_t(i)]->gameObject()->parent();
}

void QzTantei::StartQz() {
    const LevelKanji* level = lvk();
    // Integer division: grade 1 gives 1, grade 6 gives 4. It is set before the base call so that
    // the condition is complete when StartQz runs.
    kcSubject.minSameOnKanji = (level ? level->nen : 1) / 2 + 1;
    QzLogicBase::StartQz();
}

void QzTantei::InitQuestion() {
    QzLogicBase::InitQuestion();
    answeringMode = false;
    answerTimeLimit = 4;
    comTimeMax = 63.24f;
    comMiss = 0.06f;
    // The order matters: WrongKanji searches with the readings and compound found here, and
    // MakeButtons needs the list WrongKanji leaves in btnKanji.
    Readings();
    WrongKanji();
    MakeButtons();
    questionDuration = 0;  // the hint clock
    hintPhase = 0;
}

void QzTantei::Readings() {
    yomi1 = yomi2 = jyukugo = "";
    const KanjiSub* sub = CurKanjiSub();
    if (!sub) return;
    const Kanji& k = sub->kanji;
    std::vector<std::string> list;
    for (const auto* l : {&k.nanon, &k.on, &k.nankun, &k.kun})
        list.insert(list.end(), l->begin(), l->end());
    // The list runs from on to kun readings, so the first and last are usually of different kinds.
    // A kanji with a single reading gets the same text twice, and one with none leaves both empty.
    if (!list.empty()) yomi1 = list.front(), yomi2 = list.back();
    jyukugo = k.GetHiddenJyukugoE();
}

// Collects wrong answers in widening steps: kanji sharing a reading, then those sharing the
// compound partner, then kanji limited by grade alone. A later step runs while the buttons are not
// yet filled, and b counts the places taken.
void QzTantei::WrongKanji() {
    btnKanji.clear();
    const KanjiSub* sub = CurKanjiSub();
    Question* q = CurQs();
    if (!sub || !q) return;
    const Kanji& k = sub->kanji;
    KanjiCondition kc;
    kc.nen = lvk() ? lvk()->nen : k.nen;
    if (PlayContext::appType() == AppType::Kanji2) kc.minNen = 7;
    kc.lowerNen = true;
    std::vector<std::string> except{k.chr};
    kc.exceptKanji = except;
    std::vector<std::string> kept;
    // Adds a step's finds to the exclusions and writes them back to the query, so that the next
    // step cannot return the same kanji again.
    auto exclude = [&](const KanjiDB::KanjiList& list) {
        for (const Kanji* j : list)
            except.push_back(j->chr);
        kc.exceptKanji = except;
    };
    auto take = [&](const KanjiDB::KanjiList& list, int room) {
        int added = 0;
        for (const Kanji* j : list) {
            if (added >= room) break;
            kept.push_back(j->chr);
            ++added;
        }
        return added;
    };

    kc.onKun = std::vector<std::string>{yomi1, yomi2};
    const KanjiDB::KanjiList step1 = ByStrokes(kc, k.kaku);
    // Every match is kept, even beyond 18. With 25 matches b is 18, the later steps are skipped,
    // and the shuffle below decides which 18 of the 25 appear.
    for (const Kanji* j : step1)
        kept.push_back(j->chr);
    int b = std::min(18, static_cast<int>(step1.size()));
    // The computer's earliest time falls from 19 to 16 to 13 as the search has to widen.
    comTimeMin = 19;
    if (b < 18) {
        exclude(step1);
        kc.onKun.reset();
        std::string partners = jyukugo;
        // The ● holds the hidden kanji's place in the compound; without it only the partner
        // remains, so ●校 becomes 校.
        for (size_t at = partners.find("●"); at != std::string::npos; at = partners.find("●"))
            partners.erase(at, std::string("●").size());
        kc.jyukugoEChr = std::vector<std::string>{partners};
        const KanjiDB::KanjiList step2 = ByStrokes(kc, k.kaku);
        b += take(step2, 18 - b);
        exclude(step2);
        comTimeMin = 16;
    }
    if (b < 18) {
        // With the compound condition gone too, the nearest stroke counts alone decide who fills
        // the remaining places.
        kc.jyukugoEChr.reset();
        b += take(ByStrokes(kc, k.kaku), 18 - b);
        comTimeMin = 13;
    }
    // 17 is enough, because the hidden kanji is then inserted as the 18th button; with 18 it
    // replaces one of them.
    if (b < 17) {
        // Too few kanji at the grade and below: kanji of any grade fill the buttons.
        engine::Log::Warning(ObjName() + " : " + std::to_string(b) + " other kanji at grade " +
                             std::to_string(kc.nen) + "; the buttons take kanji of other grades");
        exclude({});
        // The last step took kanji without excluding them, so everything kept is barred here
        // before the wider search.
        for (const std::string& c : kept)
            except.push_back(c);
        kc.exceptKanji = except;
        // Lifts the upper and the lower grade limit together, the latter for Kanji2, which
        // otherwise starts at 7.
        kc.nen = KanjiDB::MAX_NEN;
        kc.minNen = 0;
        b += take(ByStrokes(kc, k.kaku), 18 - b);
    }

    // The shuffle hides the search order, which would otherwise put the closest look-alikes on the
    // first buttons.
    for (const std::string& c : RandomOrder(kept)) {
        if (static_cast<int>(btnKanji.size()) >= choiceCnt) break;
        btnKanji.push_back(c);
    }
    // A full list keeps its size: the hidden kanji overwrites the wrong one at the answer's index.
    if (static_cast<int>(btnKanji.size()) >= choiceCnt && q->collectAns >= 0 && q->collectAns < choiceCnt) {
        btnKanji[size_t(q->collectAns)] = k.chr;
    } else {
        // Fewer buttons than asked: the hidden kanji takes a place among them, none stays empty.
        q->collectAns = std::clamp(q->collectAns, 0, static_cast<int>(btnKanji.size()));
        // Inserting at the very end is allowed, so with 12 wrong kanji an answer index of 15
        // becomes 12 and there are 13 buttons.
        btnKanji.insert(btnKanji.begin() + q->collectAns, k.chr);
    }
}

void QzTantei::MakeButtons() {
    // Zeroed before the early return, so without a template or parent the loops over cnt have
    // nothing to do.
    cnt = 0;
    txtSub.clear();
    drop.clear();
    if (!tfActive || !borg || !torg) return;
    engine::Scene* scene = tfActive->gameObject()->scene();
    const engine::Image* orgImage = borg->GetComponent<engine::Image>();
    const engine::RectTransform* orgRect = borg->rectTransform();
    // Can be smaller than choiceCnt when too few kanji were found, so the vectors are resized to
    // the real number.
    cnt = static_cast<int>(btnKanji.size());
    txtSub.assign(size_t(cnt), nullptr);
    drop.assign(size_t(cnt), false);
    tweenerScale.assign(size_t(cnt), {});
    tweenerHandi.assign(size_t(cnt), {});
    for (int i = 0; i < cnt; ++i) {
        engine::GameObject* b = scene->CreateObject("btn" + std::to_string(i), tfActive->gameObject());
        // Stays hidden until StartQuestion has placed the button at its starting point.
        b->SetActive(false);
        engine::RectTransform* rt = b->EnsureRectTransform();
        rt->SetSizeDelta(BTN_SIZE);
        if (orgRect) rt->SetPivot(orgRect->pivot());
        auto* img = b->AddComponent<engine::Image>();
        if (orgImage) {
            img->SetSprite(orgImage->sprite());
            img->fillMethod = orgImage->fillMethod;
            img->type = orgImage->type;
        }
        auto* button = b->AddComponent<ExButton>();
        button->SetTargetGraphic(img);
        // i is captured by value, so each button keeps its own index after the loop has moved on.
        button->onDown.AddListener([this, i] { OnTxtPressed(i); });
        b->transform()->SetLocalPosition({0, -350, 0});

        engine::GameObject* t = scene->CreateObject("txt", b);
        t->EnsureRectTransform()->SetSizeDelta(BTN_SIZE);
        auto* label = t->AddComponent<engine::Label>();
        t->transform()->SetLocalScale(torg->transform()->localScale());
        SceneExtension::SetLocalPositionY(t->transform(), -8);
        label->SetFont(torg->font());
        label->SetFontSharedMaterial(torg->fontSharedMaterial());
        label->SetOutlineColor(torg->outlineColor());
        label->SetOutlineWidth(torg->outlineWidth());
        label->SetFontSize(torg->fontSize());
        label->SetAlignment(torg->alignment());
        label->SetEnableWordWrapping(false);
        label->SetColor(torg->color());
        // The label covers the whole button, and would otherwise take the press in the button's
        // place.
        label->SetRaycastTarget(false);
        label->SetText(btnKanji[size_t(i)]);
        txtSub[size_t(i)] = label;
        // Each of the first nine moves to the head of the list in turn, so the final order is 8
        // down to 0, then 9 to 17.
        if (i <= 8) b->SetAsFirstSibling();
    }
}

engine::Vector3 QzTantei::ToPos(int i) {
    // Nine columns 100 apart and rows 80 apart: index 0 is at (-400, -90) and index 13 at (0,
    // -10), so the first nine form the lower row.
    return {static_cast<float>(i % 9) * 100 - 400, static_cast<float>(i / 9) * 80 - 90, 0};
}

void QzTantei::StartQuestion() {
    QzLogicBase::StartQuestion();
    for (int i = 0; i < cnt; ++i) {
        engine::GameObject* b = Btn(i);
        if (!b) continue;
        engine::Transform* t = b->transform();
        // Buttons near the middle of the index range come first: index 8 waits 0.225 s and index 0
        // waits 1.425 s. The travel time d grows with the wait, from about 0.81 to 1.11 s.
        const float delay = (std::abs(static_cast<float>(i) - 8.5f) + 1) * 0.15f;
        const float d = delay * 0.25f + 0.75f;
        t->SetLocalPosition({0, 1500, 0});
        t->SetLocalEulerAngles({R(-2, 2), R(-2, 2), R(-5, 5)});
        b->SetActive(true);
        const Vector3 to = ToPos(i);
        engine::Sequence s = Tweens::NewSequence();
        // After the wait the button jumps almost at once to its entry height, so the lower row
        // falls from above and the upper row rises from below.
        s.AppendInterval(delay)
            .Append(Tweens::LocalMove(t, {0, i <= 8 ? 1000.f : -250.f, 0}, 0.001f))
            .Append(Tweens::LocalMoveX(t, to.x, d).SetEase(engine::Ease::OutQuad))
            .Join(Tweens::LocalMoveY(t, to.y, d).SetEase(engine::Ease::OutQuart));
        Own(s);
        // Read before the tween changes it, as the button shrinks from twelve times this size back
        // to it.
        const Vector3 scale = t->localScale();
        Own(Tweens::Scale(t, scale, d).From(scale * 12).SetDelay(delay).SetEase(engine::Ease::OutExpo));
        const Vector3 punch(R(-4, 4), R(-4, 4), R(-8, 8));
        // The wobble starts at delay + d, the moment the button lands.
        Own(Tweens::PunchRotation(t, punch, R(1.5f, 3), 1, 1).SetDelay(delay + d));
    }
}

void QzTantei::BeforeMain() {
    QzLogicBase::BeforeMain();
    AnswerMode(false);
}

void QzTantei::UpdateMain(float /*qRatio*/) {
    // Time is added here and nowhere else, so the hints wait whenever the main phase is not being
    // updated.
    questionDuration += engine::Time::deltaTime();
    const float t = questionDuration;
    // The first second does not count. The second hint, for example, comes once 1 + 0.12 *
    // BASE_DURATION seconds have passed.
    const float ratio = std::max(t - 1, 0.f) / BASE_DURATION;
    static constexpr float HINT_AT[HINT_CNT] = {0, 0.12f, 0.32f, 0.5f, 0.7f};
    // The first hint needs its own condition, since the ratio is still 0 during the first second.
    // At most one hint appears per call.
    if (hintPhase < HINT_CNT && (hintPhase == 0 || ratio > HINT_AT[hintPhase])) ShowHint(hintPhase++);
    QzLogicBase::UpdateMain(ratio);
}

void QzTantei::ShowHint(int i) {
    if (i < 0 || i >= HINT_CNT) return;
    engine::Label* l = txtHint[size_t(i)];
    const KanjiSub* sub = CurKanjiSub();
    // A hint without a label is passed over for good, because UpdateMain has already moved on to
    // the next phase.
    if (!l || !sub) return;
    static constexpr TextKey KEYS[HINT_CNT] = {TextKey::kjtantei_hint1, TextKey::kjtantei_hint2,
                                               TextKey::kjtantei_hint3, TextKey::kjtantei_hint4,
                                               TextKey::kjtantei_hint5};
    std::string text;
    switch (i) {
        case 0:
            text = Formatter::Format(TextManager::Get(KEYS[0]), yomi1);
            break;
        case 1:
            text = Formatter::Format(TextManager::Get(KEYS[1]), sub->kanji.kaku);
            break;
        case 2:
            text = Formatter::Format(TextManager::Get(KEYS[2]), jyukugo);
            break;
        case 3:
            text = Formatter::Format(TextManager::Get(KEYS[3]), yomi2);
            break;
        default:
            text = Formatter::Format(TextManager::Get(KEYS[4]), sub->kanji.busyu);
            break;
    }
    engine::Transform* t = l->transform();
    Tweens::Kill(t);
    SceneExtension::SetLocalPositionX(t, 1000);
    // Slides in from the right to the remembered position, not the current one, which was just set
    // to 1000.
    Own(Tweens::LocalMoveX(t, TransformMemory::Get(t).localPosition.x, 0.5f));
    l->gameObject()->SetActive(true);
    SceneExtension::SetTextWithRuby(l, text, TextLocalizer::rubySizeCommon * 0.8f);
    SoundMan::PlaySe("hint");
    // The label may be destroyed before the half second is over; the reference then yields null
    // and the effect is skipped.
    engine::Ref<engine::Label> ref(l);
    DelayCall(0.5f, [ref] {
        if (engine::Label* label = ref.get()) SceneExtension::Aura(label, 1.2f, 1, 5, 1, 0.85f, false);
    });
}

bool QzTantei::BeforeAnswering() {
    AnswerMode(true);
    // Opens the gate in OnTxtPressed. BeforeExitAnswering closes it again, before
    // AfterExitAnswering calms the buttons.
    answeringMode = true;
    return true;
}

bool QzTantei::BeforeExitAnswering() {
    answeringMode = false;
    return true;
}

bool QzTantei::AfterExitAnswering() {
    AnswerMode(false);
    return true;
}

bool QzTantei::IsShaking(int i) const {
    return i >= 0 && i < static_cast<int>(tweenerHandi.size()) && tweenerHandi[size_t(i)].IsActive();
}

void QzTantei::AnswerMode(bool enable) {
    GameStatus* gs = PlayContext::gameStatus();
    if (enable) HideTouchBtnFirst();
    const int p = gs ? gs->ansPlayerId : -1;
    // Stays 0 outside answer mode or without a valid player, which leaves the shaking out.
    const float level = enable && gs && (p == 0 || p == 1) ? gs->GetHandiLevel(p) : 0;
    for (int i = 0; i < cnt; ++i) {
        engine::GameObject* b = Btn(i);
        if (!b) continue;
        engine::Transform* t = b->transform();
        if (auto* img = b->GetComponent<engine::Image>()) img->SetEnabled(true);
        if (auto* button = b->GetComponent<ExButton>()) button->SetEnabled(true);
        const size_t k = size_t(i);
        if (enable) {
            // A fallen button keeps its falling tweens and gets no pulse.
            if (drop[k]) continue;
            // The pulse repeats without end, so the old one must be killed or two would work on
            // the same scale.
            tweenerScale[k].Kill();
            t->SetLocalScale(Vector3::One() * 0.9f);
            tweenerScale[k] = Own(Tweens::Scale(t, 1.1f, 1).SetLoops(-1, engine::LoopType::Yoyo));
            if (level > 0) {
                // Level 0.5 gives a vibrato of 3 and a shake strength of 250, held for four
                // seconds.
                const float vibrato = static_cast<float>(static_cast<int>(level * 4) + 1);
                engine::Sequence s = Tweens::NewSequence();
                s.Append(Tweens::ShakePosition(t, 4, level * 300 + 100, vibrato, 70, true))
                    .Join(Tweens::ShakeRotation(t, 4, 90, vibrato, 70, true));
                tweenerHandi[k] = Own(s);
            }
        } else {
            tweenerScale[k].Kill();
            // A shake cut short leaves its button displaced and tilted, so such a button is led
            // back to its place in the grid.
            if (IsShaking(i)) {
                tweenerHandi[k].Kill();
                if (!drop[k]) {
                    Own(Tweens::LocalMove(t, ToPos(i), 0.5f));
                    Own(Tweens::LocalRotate(t, {0, 0, 0}, 0.5f));
                }
            }
        }
    }
}

void QzTantei::DropBtn(int idx) {
    if (idx < 0 || idx >= cnt || drop[size_t(idx)]) return;  // a button drops once
    engine::GameObject* b = Btn(idx);
    if (!b) return;
    // Pulse and shake are stopped first, otherwise they would go on pulling at the falling button.
    tweenerScale[size_t(idx)].Kill();
    tweenerHandi[size_t(idx)].Kill();
    engine::Transform* t = b->transform();
    const Vector3 turn(R(180, 360), R(180, 360), R(360, 720));
    Own(Tweens::LocalRotate(t, turn, 2.5f, engine::RotateMode::Beyond360).SetEase(engine::Ease::InCubic));
    Own(Tweens::LocalMoveY(t, -500, R(1.5f, 2.5f)).SetEase(engine::Ease::InCubic));
    drop[size_t(idx)] = true;
}

void QzTantei::DropBtnAll() {
    const Question* q = CurQs();
    // The correct button stays as the solution. Without a current question the whole set falls.
    // Calling this twice is harmless, as DropBtn skips buttons that are already down.
    for (int i = 0; i < cnt; ++i)
        if (!q || i != q->collectAns) DropBtn(i);
}

// Judges an index for the player who buzzed, whether it came from a press or from the computer.
void QzTantei::MarkAnswer(int idx) {
    GameStatus* gs = PlayContext::gameStatus();
    const Question* q = CurQs();
    if (!gs || !q || gs->ansPlayerId < 0 || gs->ansPlayerId > 1) return;
    if (idx == q->collectAns) {
        IdentifyAsCollect(gs->ansPlayerId);
        DropBtnAll();
    } else {
        IdentifyAsWrong(gs->ansPlayerId);
        DropBtn(idx);
    }
}

void QzTantei::OnTxtPressed(int idx) {
    GameStatus* gs = PlayContext::gameStatus();
    if (!gs) return;
    const int p = gs->ansPlayerId;
    // Nobody has buzzed yet, so the press is not judged and the player is pointed to the big
    // button instead.
    if (p < 0) {
        ShowTouchBtnFirst();
        return;
    }
    // Presses count only in answer mode, for a human player who has not yet answered.
    if (!answeringMode || p > 1 || gs->IsCom(p) || IsAnswered(p)) return;
    if (idx >= 0 && idx < cnt && drop[size_t(idx)]) return;  // a fallen kanji is out of the game
    MarkAnswer(idx);
}

int QzTantei::ComThinkingAnswering(float elapsedTime) {
    GameStatus* gs = PlayContext::gameStatus();
    const Question* q = CurQs();
    if (!gs || !q || elapsedTime <= 1.2f) return -1;
    const int p = gs->ansPlayerId;
    // Once the computer has answered, later calls stop here, so it does not mark a second time.
    if (p < 0 || p > 1 || IsAnswered(p)) return -1;
    const Com* com = gs->com[size_t(p)];
    // A miss draws any index, which can also be the correct one. The lower limit of 1 keeps the
    // range from being empty when there are no buttons.
    MarkAnswer(com && com->qsMiss ? engine::Random::Range(0, std::max(cnt, 1)) : q->collectAns);
    // The answer has already been marked above, so -1 tells the caller that there is no choice to
    // handle.
    return -1;
}

void QzTantei::QsFinished() {
    // Also covers a question that ends without a correct pick: the wrong buttons fall and the
    // solution remains.
    DropBtnAll();
}
