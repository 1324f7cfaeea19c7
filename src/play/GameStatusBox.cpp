/*
 * Draws the score header from what GameStatus and its current quiz hold, and animates the changes.
 * Every public operation goes through Bind first, which looks up the child objects once and
 * records the start poses. Pops, digit rolls and the rise in ShowAll are measured from those
 * recorded poses, not from wherever a running tween has left an object. Totals count from the
 * remembered score array towards GameStatus's score, while the quiz's value is split into digits
 * that RollDigit replaces one by one.
 */
#include "play/GameStatusBox.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "frame/Gb.h"
#include "frame/SceneExtension.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "play/GameStatus.h"
#include "play/QzLogicBase.h"

namespace {

// Registration is a side effect of initialising this constant, so no explicit call is needed to
// make the class known under its name.
const bool registered = [] {
    engine::TypeRegistry::Register<GameStatusBox>("GameStatusBox");
    return true;
}();

// Integer division rounding down, also for negative values.
int FloorDiv(int a, int b) {
    const int q = a / b;
    // C++ division cuts towards zero, so -5 / 10 gives 0 with a remainder of -5; the signs differ
    // and the result becomes -1. -20 / 10 has no remainder and stays -2.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

GameStatusBox::GameStatusBox() = default;

void GameStatusBox::Awake() {
    Bind();
}

void GameStatusBox::Start() {
    Remember();
}

bool GameStatusBox::Bind() {
    if (bound) return true;
    // Without a game object nothing is marked as bound, so a later call tries again. Once bound,
    // the search is not repeated: a child that was not found stays null, and the methods test for
    // that before use.
    if (!gameObject()) return false;
    bound = true;
    gs = Gb::GameStatus();
    rect = rectTransform();
    goScore = SceneExtension::FindChild(this, "Score");
    goGetScore = SceneExtension::FindChild(this, "GetScore");
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::GameObject* placer = SceneExtension::FindChild(this, "AnsBtnPlacer" + n);
        tfAnsBtnPlacer[i] = placer ? placer->transform() : nullptr;
        txtScore[i] = SceneExtension::FindAndGetComponent<engine::Label>(this, "txtScore" + n);
    }
    txtPlayer1 = SceneExtension::FindAndGetComponent<engine::Label>(this, "txtPlayer1");
    txtPlayer2 = SceneExtension::FindAndGetComponent<engine::Label>(this, "txtPlayer2");
    // Row 0 looks for txtGetScore0 to txtGetScore2, row 1 for the same names with an x, such as
    // txtGetScore1x for the outgoing tens digit.
    for (int row = 0; row < 2; ++row)
        for (int p = 0; p < 3; ++p)
            txtGetScore[row][p] = SceneExtension::FindAndGetComponent<engine::Label>(
                this, "txtGetScore" + std::to_string(p) + (row == 1 ? "x" : ""));
    txtGetScoreTitle = SceneExtension::FindAndGetComponent<engine::Label>(this, "txtGetScoreTitle");
    // Nothing has moved before the first call: the poses now are the start poses.
    Remember();
    return true;
}

// The start poses, once: a pose already remembered is kept.
void GameStatusBox::Remember() {
    if (gameObject()) TransformMemory::Set(gameObject(), true, false);
}

engine::Vector2 GameStatusBox::RectSize() {
    Bind();
    if (!rect) return {};
    const engine::Rect r = rect->rect();
    return {r.width, r.height};
}

engine::Vector3 GameStatusBox::ScorePos(int p) {
    Bind();
    // A player index other than 0 or 1, or a missing anchor, gives a default vector instead of a
    // position.
    if (p < 0 || p > 1 || !tfAnsBtnPlacer[p]) return {};
    return tfAnsBtnPlacer[p]->position();
}

void GameStatusBox::Hide() {
    Bind();
    if (goScore) goScore->SetActive(false);
    if (goGetScore) goGetScore->SetActive(false);
}

void GameStatusBox::ShowScore(bool anim, float delay) {
    Bind();
    // A pop still running on a total is brought to its end before the whole part is placed.
    for (engine::Label* t : txtScore)
        if (t) engine::Tweens::Complete(t->transform());
    if (!goScore) return;
    engine::Transform* t = goScore->transform();
    if (anim) {
        // The part is moved up before it is made active below, so it does not appear at its
        // resting height 0 while the delay runs.
        SceneExtension::SetLocalPositionY(t, 100);
        engine::Tweens::LocalMoveY(t, 0, 1).SetDelay(delay);
    } else {
        SceneExtension::SetLocalPositionY(t, 0);
    }
    goScore->SetActive(true);
}

void GameStatusBox::ShowAll(bool anim, float delay) {
    Bind();
    if (goGetScore) {
        engine::Transform* t = goGetScore->transform();
        // The resting height comes from the recorded pose, because the current one may belong to a
        // rise that is still under way.
        const float y0 = TransformMemory::Get(goGetScore).localPosition.y;
        if (anim) {
            SceneExtension::SetLocalPositionY(t, y0 - 100);
            engine::Tweens::LocalMoveY(t, y0, 1).SetDelay(delay);
        } else {
            SceneExtension::SetLocalPositionY(t, y0);
        }
        goGetScore->SetActive(true);
    }
    ShowScore(anim, 0);
}

void GameStatusBox::RefreshName() {
    Bind();
    if (!gs) return;
    engine::Label* names[2] = {txtPlayer1, txtPlayer2};
    for (int i = 0; i < 2; ++i) {
        if (!names[i]) continue;
        names[i]->SetText(gs->GetPlayerName(i));
        SceneExtension::SetPreferredWidth(names[i], 1.6f);
    }
}

void GameStatusBox::Refresh(float scoreRatio) {
    RefreshPlayerScore(1);
    RefreshQzScore(scoreRatio);
}

void GameStatusBox::MemorizePlayerScore() {
    Bind();
    // Copies both totals, so points added to GameStatus afterwards do not shift the start of the
    // count-up.
    if (gs) score = gs->score;
}

void GameStatusBox::RefreshPlayerScore(float ratio) {
    Bind();
    if (!gs) return;
    ratio = engine::Clamp01(ratio);
    for (int i = 0; i < 2; ++i) {
        const int target = gs->score[i];
        // The cast cuts the fraction: from 100 to 151 at ratio 0.5 the label shows 125.
        const int shown = static_cast<int>(
            engine::LerpUnclamped(static_cast<float>(score[i]), static_cast<float>(target), ratio));
        // This comes before the label test, so the remembered total moves on even when the label
        // is missing.
        if (ratio == 1) score[i] = target;
        engine::Label* label = txtScore[i];
        if (!label) continue;
        const std::string text = std::to_string(shown);
        // An unchanged text leaves a running pop alone; otherwise calling this every frame would
        // restart it each time.
        if (text == label->text()) continue;
        label->SetText(text);

        engine::Transform* t = label->transform();
        const engine::Vector3 start = TransformMemory::Get(label).localscale;
        const float d = static_cast<float>(std::abs(score[i] - target));
        engine::Tweens::Kill(t);
        const float x = score[i] >= 1000 ? 0.72f : 0.9f;  // four digits are drawn narrower
        t->SetLocalScale({1.5f * x, 1.8f * start.y, start.z});
        // The overshoot grows with the distance: 100 points give 0.015 * 100 + 4 = 5.5, and from
        // 267 points on the cap holds it at 8.
        engine::Tweens::Scale(t, engine::Vector3(x, start.y, start.z), POP_TIME)
            .SetEase(engine::Ease::OutBack, std::min(0.015f * d, 4.f) + 4);
        label->SetColor(shown < 0 ? engine::Color(0.5f, 0.5f, 0.5f) : engine::Color::White());
    }
}

void GameStatusBox::RefreshQzScore(float scoreRatio) {
    Bind();
    const QzLogicBase* q = gs ? gs->CurQz() : nullptr;
    if (!q) return;
    const bool counting = q->qzSeqence == QzSeqence::NonStop && q->scoreDeductPower == 0;
    int value = counting ? std::max(q->qsCnt - q->qsNum, 0) : q->score;
    // The fraction is cut here too: 35 at ratio 0.5 shows 17.
    if (scoreRatio >= 0) value = static_cast<int>(static_cast<float>(value) * scoreRatio);
    int power = 1;
    for (int p = 0; p < 3; ++p, power *= 10) {
        const int b = FloorDiv(value, power);
        // Leading zeros are left blank but the ones digit is always drawn: 50 gives "0", "5" and
        // an empty hundreds digit, and 0 gives a single "0".
        const std::string text = (p == 0 || b != 0) ? std::to_string(b % 10) : std::string();
        RollDigit(p, text);
    }
    if (txtGetScoreTitle)
        txtGetScoreTitle->SetText(TextManager::Get(counting ? TextKey::left : TextKey::score));
}

void GameStatusBox::RollDigit(int position, const std::string& text) {
    engine::Label* shown = txtGetScore[0][position];
    engine::Label* outgoing = txtGetScore[1][position];
    if (!shown || text == shown->text()) return;
    const engine::Ease ease = engine::Ease::OutBack;
    const float overshoot = 3.5f;
    if (outgoing) {
        engine::Transform* t = outgoing->transform();
        engine::Tweens::Kill(t);
        // The outgoing label must take the old digit before the shown label gets its new text
        // below.
        outgoing->SetText(shown->text());
        TransformMemory::Reset(outgoing);
        engine::Tweens::LocalMoveY(t, -ROLL_DISTANCE, ROLL_TIME).SetRelative().SetEase(ease, overshoot);
        outgoing->gameObject()->SetActive(true);
    }
    engine::Transform* t = shown->transform();
    engine::Tweens::Kill(t);
    shown->SetText(text);
    // The new digit starts one roll distance above its recorded place, so the relative move down
    // by the same distance ends exactly there. The old tween is killed first, as it would go on
    // moving the label.
    t->SetLocalPosition(TransformMemory::Get(shown).localPosition + engine::Vector3(0, ROLL_DISTANCE, 0));
    engine::Tweens::LocalMoveY(t, -ROLL_DISTANCE, ROLL_TIME).SetRelative().SetEase(ease, overshoot);
}
