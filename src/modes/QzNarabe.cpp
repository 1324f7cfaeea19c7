#include "modes/QzNarabe.h"

#include <algorithm>
#include <cmath>

#include "arithmetic/Formula.h"
#include "arithmetic/LevelSansu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/ArrayExtensions.h"
#include "frame/ExButton.h"
#include "frame/Formatter.h"
#include "frame/Level.h"
#include "frame/Question.h"
#include "frame/SceneExtension.h"
#include "frame/SoundMan.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "play/GameStatus.h"
#include "play/PlayContext.h"
#include "play/QzDat.h"

using engine::Tweens;
using engine::Vector3;

namespace {
const bool registered = QzDat::RegisterMode(QzType::Narabe, []() -> std::unique_ptr<QzLogicBase> {
    return QzLogicBase::Make<QzNarabe>();
});

constexpr const char* FIXED_NAME = "_";  // a label that a hint put in place
constexpr float LABEL_Y = -5;
const engine::Color WHITE{1, 1, 1, 1};

bool IsOperator(const std::string& c) {
    return c == "+" || c == "-" || c == "×" || c == "÷";
}

void CopyImage(engine::Image* to, const engine::Image* from) {
    if (!from) return;
    to->SetSprite(from->sprite());
    to->type = from->type;
    to->fillMethod = from->fillMethod;
    to->fillOrigin = from->fillOrigin;
    to->fillClockwise = from->fillClockwise;
    to->border = from->border;
    to->SetColor(from->color());
}

void CopySize(engine::GameObject* to, const engine::Component* from) {
    engine::RectTransform* rt = to->EnsureRectTransform();
    if (const engine::RectTransform* org = from ? from->gameObject()->rectTransform() : nullptr)
        rt->SetSizeDelta(org->sizeDelta());
}

}  // namespace

// --- Judging ---

bool QzNarabe::IsRightArrangement(std::string_view text) {
    Formula f(text);
    return f.IsCollect();
}

std::vector<std::string> QzNarabe::Chars(std::string_view text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        out.emplace_back(text.substr(i, std::min(n, text.size() - i)));
        i += n;
    }
    return out;
}

constexpr const char* MINUS_SIGN = "\u2212";

std::string QzNarabe::Shown(const std::string& chr) {
    return chr == "-" ? MINUS_SIGN : chr;
}

std::string QzNarabe::Read(const std::string& shown) {
    return shown == MINUS_SIGN ? "-" : shown;
}

// --- Set-up ---

void QzNarabe::Construct() {
    qzType = QzType::Narabe;
    qzSeqence = QzSeqence::Single;
    qzBtn = QzBtn::Btn1;
    qzAnsMode = QzAnsMode::EnterAnswering;
    handiTrick = HandiTrick::BombButton;
    tkName = TextKey::narabe_name;
    tkIntro = TextKey::narabe_intro;
    tkRule = TextKey::narabe_rule;
    tkAnswering = TextKey::narabe_answering;
    mainBGM = "sagashi";
    choiceCnt = 2;
    qsCnt = 1;
    subjectCntPerQs = 1;
    ansDecDigits = 0;
    maxExpAllLength = MAX_TILES;
    maxScore = 160;
    lockTime = 9;
}

void QzNarabe::Init(const std::vector<engine::GameObject*>& goQzPropsRoot) {
    QzLogicBase::Init(goQzPropsRoot);
    borg = FindFromQzProps<engine::Button>("btnOrg");
    torg = FindFromQzProps<engine::Label>("txtOrg");
    txtHint = FindFromQzProps<engine::Label>("txtHint");
    imgEmptyOrg = FindFromQzProps<engine::Image>("imgEmptyOrg");
    imgArrow = FindFromQzProps<engine::Image>("imgArrow");
    engine::GameObject* active = FindFromQzProps("Active");
    tfActive = active ? active->transform() : nullptr;
    if (imgArrow) arrowScale = imgArrow->transform()->localScale();
    if (!borg || !torg || !txtHint || !imgEmptyOrg || !imgArrow || !tfActive)
        engine::Log::Warning(ObjName() + " : btnOrg, txtOrg, txtHint, imgEmptyOrg, imgArrow or Active is nothing");
    Cleanup();
}

void QzNarabe::Cleanup() {
    QzLogicBase::Cleanup();
    seqHint.Kill();
    if (tfActive) {
        engine::GameObject* active = tfActive->gameObject();
        for (int c = active->childCount() - 1; c >= 0; --c)
            engine::Destroy(active->GetChild(c));
    }
    txtNum.clear();
    ans.clear();
    si.clear();
    chars.clear();
    cnt = 0;
    ansIdx = 0;
    if (imgArrow) imgArrow->gameObject()->SetActive(false);
    if (txtHint) txtHint->gameObject()->SetActive(false);
}

void QzNarabe::StartQz() {
    const bool decimals = lv && (lv->index == 7 || lv->index == 8);
    ansMin = decimals ? *engine::Decimal::Parse("0.01") : engine::Decimal(3);
    QzLogicBase::StartQz();
}

void QzNarabe::InitQuestion() {
    QzLogicBase::InitQuestion();
    Cleanup();
    const Formula* f = CurFormula();
    if (!f) {
        engine::Log::Error(ObjName() + " : the question has no formula");
        return;
    }
    colStr = f->expAll;
    engine::Log::Info("colStr=" + colStr);
    chars = Chars(colStr);
    const LevelSansu* level = lvs();
    const float d = level ? level->difficulity : 1.f;
    const float invisibility = level ? level->invisibility : 1.f;

    std::vector<std::string> decoy;
    if (d < 2) {
        const Question* q = CurQs();
        for (size_t c = 0; q && c < q->choices.size(); ++c)
            if (static_cast<int>(c) != q->collectAns)
                for (std::string& ch : Chars(q->choices[c]))
                    decoy.push_back(std::move(ch));
    }
    MakeTiles(decoy);
    MakeSlots();
    PlanHints(d);

    const int l = SlotCnt();
    questionDuration = 0;
    lvlvbd = std::sqrt(invisibility) * d * BASE_DURATION;
    if (!(lvlvbd > 0)) lvlvbd = BASE_DURATION;
    answerTimeLimit = static_cast<int>(1.2f * static_cast<float>(l)) + 3;
    comMiss = 0.03f;
    comTimeMin = static_cast<float>(cnt * cnt) * 0.025f * d * d * d + 2;
    comTimeMax = lvlvbd * BORDER_TIME + 15;
}

void QzNarabe::MakeTiles(const std::vector<std::string>& decoy) {
    const int l = SlotCnt();
    const int s = static_cast<int>(decoy.size());
    cnt = std::max(std::min(s + l, MAX_TILES), l);
    if (tfActive) {
        const float k = static_cast<float>(MAX_TILES) / static_cast<float>(std::max(cnt, MAX_TILES));
        tfActive->SetLocalScale({k, k, 1});
    }
    txtNum.assign(static_cast<size_t>(cnt), nullptr);
    ans.assign(static_cast<size_t>(cnt), -1);
    std::vector<int> order(static_cast<size_t>(cnt));
    for (int i = 0; i < cnt; ++i)
        order[size_t(i)] = i;
    si = ArrayExtensions::Shuffle(order);
    if (!tfActive) return;
    engine::GameObject* active = tfActive->gameObject();
    engine::Image* orgImage = borg ? borg->gameObject()->GetComponent<engine::Image>() : nullptr;
    for (int j = 0; j < cnt; ++j) {
        const int t = si[size_t(j)];
        engine::GameObject* tile = active->scene()->CreateObject(std::to_string(t), active);
        CopySize(tile, borg);
        auto* image = tile->AddComponent<engine::Image>();
        CopyImage(image, orgImage);
        image->SetEnabled(false);
        auto* button = tile->AddComponent<ExButton>();
        button->SetTargetGraphic(image);
        button->onDown.AddListener([this, t] { OnTxtPressed(t); });
        tile->transform()->SetLocalPosition({0, -350, 0});

        engine::GameObject* text = active->scene()->CreateObject(std::to_string(t), tile);
        CopySize(text, torg);
        auto* label = text->AddComponent<engine::Label>();
        if (torg) {
            text->transform()->SetLocalScale(torg->transform()->localScale());
            SceneExtension::CopyFrom(label, torg);
        }
        label->SetRaycastTarget(false);
        text->transform()->SetLocalPosition({0, LABEL_Y, 0});
        txtNum[size_t(t)] = label;
        tile->SetActive(false);
    }
    for (int k = 0; k < cnt; ++k) {
        const std::string& c = k < l ? chars[size_t(k)] : decoy[size_t(k - l)];
        txtNum[size_t(si[size_t(k)])]->SetText(Shown(c));
    }
}

void QzNarabe::MakeSlots() {
    if (!tfActive) return;
    engine::GameObject* active = tfActive->gameObject();
    for (int j = 0; j < SlotCnt(); ++j) {
        engine::GameObject* slot = active->scene()->CreateObject("imgEmpty", active);
        CopySize(slot, imgEmptyOrg);
        auto* image = slot->AddComponent<engine::Image>();
        CopyImage(image, imgEmptyOrg);
        image->SetRaycastTarget(false);
        engine::Transform* tr = slot->transform();
        tr->SetLocalPosition(SelPos(j));
        tr->SetLocalScale({0, 0, 0});
        Own(Tweens::Scale(tr, 1.f, 0.5f).SetEase(engine::Ease::OutBack).SetDelay(0.1f * static_cast<float>(j)));
        slot->SetAsFirstSibling();
    }
}

void QzNarabe::PlanHints(float d) {
    const int l = SlotCnt();
    auto first = [&](auto pred) {
        for (int k = 0; k < l; ++k)
            if (pred(chars[size_t(k)])) return k;
        return 0;
    };
    const int eq = first([](const std::string& c) { return c == "="; });
    const int op = first(IsOperator);
    const float h0 = 0.5f - 0.15f * d;
    auto lerp = [h0](float t) { return h0 + (BORDER_RATIO - h0) * t; };
    hintIdx = {eq, op, l - 1, 0, op == 1 ? 2 : 1, std::max(0, eq == l - 2 ? l - 3 : l - 2)};
    hintRatio = {h0, lerp(0.2f), lerp(0.4f), lerp(0.55f), lerp(0.7f), lerp(0.85f)};
    // Never reached: the question ends at 1.
    if (hintIdx[5] == hintIdx[4]) hintRatio[5] = 2;
    hintPhase = 0;
}

// --- The question ---

void QzNarabe::StartQuestion() {
    QzLogicBase::StartQuestion();
    for (int t = 0; t < cnt; ++t)
        if (engine::GameObject* tile = Tile(t)) tile->SetActive(true);
    if (imgArrow) {
        engine::Transform* tr = imgArrow->transform();
        imgArrow->gameObject()->SetActive(true);
        Tweens::Kill(tr);
        tr->SetLocalScale({0, 0, 0});
        Own(Tweens::Scale(tr, arrowScale, 0.25f)
                .SetEase(engine::Ease::OutBack)
                .SetDelay(static_cast<float>(cnt) * 0.1f));
    }
}

void QzNarabe::BeforeMain() {
    QzLogicBase::BeforeMain();
    AnswerMode(false, false);
    ResetOrder(0);
}

float QzNarabe::RatioAt(float t) const {
    float r = std::clamp(std::pow(std::max(t - 2, 0.f) / lvlvbd, RATIO_POW), 0.f, BORDER_RATIO);
    if (r >= BORDER_RATIO) r = (t - (lvlvbd * BORDER_TIME + 2)) * 0.02f + BORDER_RATIO;
    return r;
}

void QzNarabe::UpdateMain(float) {
    questionDuration += engine::Time::deltaTime();
    const float r = RatioAt(questionDuration);
    if (hintPhase < HINT_CNT && r > hintRatio[size_t(hintPhase)]) {
        const int idx = hintIdx[size_t(hintPhase)];
        const std::string c = idx < SlotCnt() ? chars[size_t(idx)] : "";
        static constexpr TextKey KEYS[HINT_CNT] = {TextKey::narabe_hint1, TextKey::narabe_hint2,
                                                   TextKey::narabe_hint3, TextKey::narabe_hint4,
                                                   TextKey::narabe_hint5, TextKey::narabe_hint6};
        ShowHint(Formatter::Format(TextManager::Get(KEYS[hintPhase]), c,
                                   Util::OrdinalNumber(idx + 1, !TextManager::IsJp())));
        Swap(c, idx);
        ++hintPhase;
    }
    QzLogicBase::UpdateMain(r);
}

bool QzNarabe::BeforeAnswering() {
    ansIdx = 0;
    AnswerMode(true, false);
    return true;
}

int QzNarabe::ComThinkingAnswering(float seconds) {
    if (ansIdx < SlotCnt() && ansIdx < static_cast<int>(si.size()) &&
        seconds > static_cast<float>(ansIdx) * 0.6f + 0.6f)
        OnTxtPressed(si[size_t(ansIdx)]);
    return -1;
}

bool QzNarabe::AfterExitAnswering() {
    AnswerMode(false, true);
    ResetOrder(0);
    return true;
}

void QzNarabe::QsFinished() {
    answerTime = {-1, -1};
}

// --- Tiles ---

engine::GameObject* QzNarabe::Tile(int t) const {
    if (t < 0 || t >= static_cast<int>(txtNum.size()) || !txtNum[size_t(t)]) return nullptr;
    return txtNum[size_t(t)]->gameObject()->parent();
}

Vector3 QzNarabe::InitPos(int i) const {
    return {(static_cast<float>(i) - static_cast<float>(cnt - 1) / 2) * INTERVAL_X, INIT_Y, 0};
}

Vector3 QzNarabe::SelPos(int i) const {
    return {(static_cast<float>(i) - static_cast<float>(cnt - 1) / 2) * INTERVAL_X, SEL_Y, 0};
}

void QzNarabe::OnTxtPressed(int t) {
    const GameStatus* gs = PlayContext::gameStatus();
    const int p = gs ? gs->ansPlayerId : -1;
    const int l = SlotCnt();
    engine::GameObject* tile = Tile(t);
    if (p < 0 || p > 1 || ansIdx >= l || !tile) return;
    // A tile on its way between the rows: it must stand within 1 % of its row.
    const float y = tile->transform()->localPosition().y;
    if (y > SEL_Y * 0.99f && y < INIT_Y * 0.99f) return;

    for (int i = 0; i < ansIdx; ++i) {
        if (ans[size_t(i)] != t) continue;
        for (int k = i; k < ansIdx; ++k) {
            const int back = ans[size_t(k)];
            if (engine::GameObject* o = Tile(back)) Own(Tweens::LocalMove(o->transform(), InitPos(back), 0.2f));
        }
        ansIdx = i;
        return;
    }
    ans[size_t(ansIdx)] = t;
    Own(Tweens::LocalMove(tile->transform(), SelPos(ansIdx), 0.2f));
    ++ansIdx;
    if (ansIdx < l) return;

    std::string laid;
    for (int i = 0; i < l; ++i)
        laid += Read(txtNum[size_t(ans[size_t(i)])]->text());
    Formula f(laid);
    if (!f.IsCollect()) {
        IdentifyAsWrong(p);
        return;
    }
    IdentifyAsCollect(p);
    const Formula* q = CurFormula();
    if (q && q->IsAltAns(f.a, f.b, f.c)) {
        const std::string note = TextManager::Get(TextKey::alt_ans) + " : " + q->expAll;
        DelayCall(2.5f, [this, note] { ShowHint(note); });
    }
}

void QzNarabe::ShowHint(const std::string& hint) {
    seqHint.Kill();
    if (!txtHint) return;
    engine::Transform* tr = txtHint->transform();
    const Vector3 at = tr->localPosition();
    tr->SetLocalPosition({1000, at.y, at.z});
    txtHint->gameObject()->SetActive(true);
    SceneExtension::SetTextWithRuby(txtHint, hint, 1);
    seqHint = Tweens::NewSequence();
    // Hidden once out: at x -1000 the line's right end would still stand on the screen.
    engine::GameObject* line = txtHint->gameObject();
    seqHint.Append(Tweens::LocalMoveX(tr, 0, 0.5f))
        .AppendInterval(6)
        .Append(Tweens::LocalMoveX(tr, -1000, 0.5f))
        .AppendCallback([line] { line->SetActive(false); });
    Own(seqHint);
    SoundMan::PlaySe("hint");
}

void QzNarabe::Swap(const std::string& chr, int idx) {
    if (idx < 0 || idx >= cnt || !txtNum[size_t(idx)]) return;
    engine::Label* target = txtNum[size_t(idx)];
    auto fix = [](engine::Label* l) {
        l->gameObject()->SetName(FIXED_NAME);
        l->SetOutlineColor(WHITE);
    };
    const std::string shown = Shown(chr);
    if (target->text() == shown) {
        fix(target);
        return;
    }
    int src = -1;
    for (int t = 0; t < cnt && src < 0; ++t) {
        const engine::Label* l = txtNum[size_t(t)];
        if (l && l->text() == shown && l->gameObject()->name() != FIXED_NAME) src = t;
    }
    if (src < 0) {
        engine::Log::Warning(ObjName() + " : no tile shows " + chr);
        return;
    }
    engine::Label* source = txtNum[size_t(src)];
    for (int t : {idx, src})
        if (engine::GameObject* o = Tile(t)) Tweens::Complete(o->transform());
    engine::Transform* ts = source->transform();
    engine::Transform* ti = target->transform();
    const Vector3 toTarget = ti->position(), toSource = ts->position();
    Own(Tweens::Jump(ti, toSource, -160, 1, 0.5f));
    Own(Tweens::Jump(ts, toTarget, 160, 1, 0.5f).OnComplete([this, source, target, src, idx, shown, fix] {
        for (engine::Label* l : {source, target})
            l->transform()->SetLocalPosition({0, LABEL_Y, 0});
        source->SetText(target->text());
        target->SetText(shown);
        fix(target);
        for (int& k : si)
            k = k == idx ? src : k == src ? idx : k;
    }));
}

void QzNarabe::AnswerMode(bool enable, bool hideButtonImage) {
    const GameStatus* gs = PlayContext::gameStatus();
    const bool com = gs && gs->IsAnsweringCom();
    for (int t = 0; t < cnt; ++t) {
        engine::GameObject* tile = Tile(t);
        if (!tile) continue;
        if (!hideButtonImage)
            if (auto* image = tile->GetComponent<engine::Image>()) image->SetEnabled(enable);
        auto* button = tile->GetComponent<ExButton>();
        engine::Transform* tr = tile->transform();
        if (enable) {
            if (button) button->SetEnabled(!com);
            tr->SetLocalScale({0.9f, 0.9f, 1});
            Own(Tweens::Scale(tr, Vector3{1.1f, 1.1f, 1}, 1).SetLoops(-1, engine::LoopType::Yoyo));
        } else {
            if (button) button->SetEnabled(false);
            Tweens::Kill(tr);
        }
    }
}

void QzNarabe::ResetOrder(float delay) {
    for (int t = 0; t < cnt; ++t)
        if (engine::GameObject* o = Tile(t))
            Own(Tweens::LocalMove(o->transform(), InitPos(t), 0.25f)
                    .SetDelay(static_cast<float>(t) * 0.1f + delay));
}
