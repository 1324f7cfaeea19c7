#include "modes/QzKioku.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "arithmetic/Formula.h"
#include "arithmetic/LevelSansu.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "frame/Formatter.h"
#include "frame/Question.h"
#include "frame/SceneExtension.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "frame/Utf16.h"
#include "frame/Util.h"
#include "kanji/KanjiSub.h"
#include "modes/ModeHelpers.h"
#include "play/QzDat.h"

using engine::Ease;
using engine::Tweens;
using engine::Vector3;

namespace {
const bool registered = QzDat::RegisterMode(QzType::Kioku, []() -> std::unique_ptr<QzLogicBase> {
    return QzLogicBase::Make<QzKioku>();
});
}  // namespace

engine::Transform* QzKioku::QzKiokuNum::transform() const {
    return txtNum ? txtNum->transform() : nullptr;
}

void QzKioku::Construct() {
    qzType = QzType::Kioku;
    qzSeqence = QzSeqence::MultiIntro;
    qzBtn = QzBtn::Btn4;
    qzAnsMode = QzAnsMode::Timer;
    hasWatch = true;
    handiTrick = HandiTrick::Obfuscate;
    tkName = TextKey::kioku_name;
    tkIntro = TextKey::kioku_intro;
    tkRule = TextKey::kioku_rule;
    watchBGM = "sagashi";
    choiceCnt = 4;
    qsCnt = QS_CNT;
    subjectCntPerQs = 4;
    kcSubject.minOnLen = 2;
    kcSubject.maxOnLen = 2;
    kcSubject.kpCheckDup = KanjiProp::On;
    kcChoice.kpCheckDup = KanjiProp::On;
    kpExp = KanjiProp::Chr;
    kpExpAns = KanjiProp::ChrYomi;
    isSubjectAnsUnique = true;
    watchDuration = 13.5f;
    questionDuration = 11;
    maxScore = 80;
    scoreDeductPower = 0;
}

void QzKioku::Init(const std::vector<engine::GameObject*>& goQzPropsRoot) {
    QzLogicBase::Init(goQzPropsRoot);
    FindLabels(*this, "txtNum", txtNum);
    Cleanup();
}

void QzKioku::Cleanup() {
    QzLogicBase::Cleanup();
    HideLabels(txtNum);
}

void QzKioku::SetLevelParameters() {
    const int index = lv ? lv->index : 0;
    struct Row {
        int trick, txt, pair;
    };
    Row row{3, 6, 2};  // level 6 and above
    if (index == 0)
        row = {2, 4, 2};
    else if (index == 1)
        row = {3, 6, 2};
    else if (index == 2)
        row = IsSansu() ? Row{3, 6, 2} : Row{4, 8, 2};
    else if (index <= 5)
        row = {4, 8, 2};
    else if (index == 9 && IsSansu())
        row = {2, 6, 3};
    trickCnt = row.trick;
    txtCnt = row.txt;
    pairCnt = row.pair;
}

void QzKioku::ReplaceWithThreeNumberFormulas() {
    if (qs.empty() || !qs.front()) return;
    Question& q = *qs.front();
    std::vector<engine::Decimal> results;
    for (size_t i = 0; i < q.subjects.size(); ++i) {
        std::shared_ptr<Formula> f;
        for (int draw = 0; draw < MAX_FORMULA_REDRAWS; ++draw) {
            const FormulaType type = engine::Random::Value() < 0.5f ? FormulaType::Add20_3 : FormulaType::Mul99_3;
            f = std::make_shared<Formula>(type, ansMin, ansMax, -1);
            f->sop = f->op;
            if (f->op == Op::Mul) {
                f->sa = f->sa % 7 + 2;
                f->sb = f->sb % 3 + 2;
            }
            f->c = f->EvalAB();
            f->Update();
            if (std::find(results.begin(), results.end(), f->c) == results.end()) break;
            if (draw + 1 == MAX_FORMULA_REDRAWS)
                engine::Log::Warning("QzKioku : no new result after " + std::to_string(MAX_FORMULA_REDRAWS) +
                                     " formulas; " + f->expAll + " repeats an earlier result");
        }
        results.push_back(f->c);
        q.subjects[i] = f;
        if (i < subjects.size()) subjects[i] = f;
    }
}

void QzKioku::StartQz() {
    SetLevelParameters();
    QzLogicBase::StartQz();
    if (qs.size() < static_cast<size_t>(QS_CNT) || !qs[0] || qs[0]->subjects.size() < static_cast<size_t>(choiceCnt)) {
        engine::Log::Error("QzKioku : too few subjects for a quiz");
        return;
    }
    if (IsSansu() && lv && lv->index == 9) ReplaceWithThreeNumberFormulas();

    // Choices and answers: the two questions ask two different slots of the same four choices.
    const std::vector<std::shared_ptr<Subject>>& four = qs[0]->subjects;
    const std::vector<int> slots = RandomOrder(choiceCnt);
    std::vector<std::string> texts;
    for (int j = 0; j < choiceCnt; ++j) {
        const Subject* s = four[static_cast<size_t>(j)].get();
        const auto* f = dynamic_cast<const Formula*>(s);
        texts.push_back(IsSansu() && f ? Util::RemoveLastZero(Formula::NumText(f->c)) : s->exp);
    }
    for (int i = 0; i < QS_CNT; ++i) {
        qs[static_cast<size_t>(i)]->collectAns = slots[static_cast<size_t>(i)];
        qs[static_cast<size_t>(i)]->choices = texts;
    }

    // Tricks: the asked choices first, so they always show and differ; then the others.
    std::vector<int> tricks = RandomOrder(trickCnt);
    tricks.resize(static_cast<size_t>(choiceCnt), -1);
    trickByChoice.assign(static_cast<size_t>(choiceCnt), -1);
    size_t nextTrick = 0;
    for (int i = 0; i < QS_CNT; ++i)
        trickByChoice[static_cast<size_t>(slots[static_cast<size_t>(i)])] = tricks[nextTrick++];
    for (int j = 0; j < choiceCnt; ++j) {
        if (j == slots[0] || j == slots[1]) continue;
        trickByChoice[static_cast<size_t>(j)] = tricks[nextTrick++];
    }

    // Pieces: each shown choice lays out its pieces into entries in random order.
    num.assign(static_cast<size_t>(txtCnt), QzKiokuNum{});
    const std::vector<int> order = RandomOrder(txtCnt);
    for (int k = 0; k < txtCnt; ++k) {
        num[static_cast<size_t>(k)].txtNum = txtNum[static_cast<size_t>(k)];
        num[static_cast<size_t>(k)].order = order[static_cast<size_t>(k)];
    }
    int laid = 0;
    for (int j = 0; j < choiceCnt; ++j) {
        const int trick = trickByChoice[static_cast<size_t>(j)];
        if (trick < 0) continue;
        const Subject* s = four[static_cast<size_t>(j)].get();
        std::vector<std::string> pieces;
        if (const auto* f = dynamic_cast<const Formula*>(s)) {
            auto text = [](const engine::Decimal& d) { return Util::RemoveLastZero(Formula::NumText(d)); };
            if (pairCnt == 3)
                pieces = {text(f->aiss ? f->b : f->a), text(f->sa), text(f->sb)};
            else
                pieces = {text(f->a), text(f->b)};
        } else if (const auto* k = dynamic_cast<const KanjiSub*>(s)) {
            const std::u16string yomi = Utf16::FromUtf8(k->Yomi());
            for (int p = 0; p < pairCnt; ++p)
                pieces.push_back(p < static_cast<int>(yomi.size()) ? Utf16::ToUtf8(yomi.substr(static_cast<size_t>(p), 1)) : "");
        }
        for (const std::string& piece : pieces) {
            if (laid >= txtCnt) break;
            QzKiokuNum& e = num[static_cast<size_t>(order[static_cast<size_t>(laid++)])];
            e.trick = trick;
            if (!e.txtNum) continue;
            TransformMemory::Reset(e.txtNum);
            e.txtNum->SetText(piece);
            e.txtNum->SetColor(engine::Color::White());
            e.txtNum->transform()->SetLocalEulerAngles({0, 0, 0});
        }
    }
}

void QzKioku::Trick(int id, int trick) {
    if (id < 0 || id >= static_cast<int>(num.size())) return;
    engine::Label* l = num[static_cast<size_t>(id)].txtNum;
    if (!l) return;
    switch (trick) {
        case 0:
            l->SetColor(engine::Color(1, 1, 0, 1));
            break;
        case 1:
            l->SetColor(engine::Color(0.5f, 0.5f, 1, 1));
            break;
        case 2:
            Own(Tweens::LocalRotate(l->transform(), {0, -36000, 0}, 300, engine::RotateMode::Beyond360));
            break;
        case 3:
            Own(Tweens::Fade(l, 0, 0.5f).SetEase(Ease::Flash, 6, 0).SetLoops(-1));
            break;
        default:
            break;
    }
}

void QzKioku::StartWatch() {
    QzLogicBase::StartWatch();
    for (int k = 0; k < static_cast<int>(num.size()); ++k)
        Trick(k, num[static_cast<size_t>(k)].trick);
    for (int k = 0; k < static_cast<int>(num.size()); ++k) {
        engine::Label* l = num[static_cast<size_t>(k)].txtNum;
        if (!l) continue;
        l->gameObject()->SetActive(true);
        SceneExtension::SetPreferredWidth(l, 1);
        engine::Transform* t = l->transform();
        const Vector3 s = t->localScale();
        t->SetLocalScale(Vector3());
        Own(Tweens::NewSequence()
                .AppendInterval(0.4f * static_cast<float>(k))
                .Append(Tweens::Scale(t, 6.f, 0.3f).SetEase(Ease::OutExpo))
                .AppendInterval(0.1f)
                .Append(Tweens::Scale(t, s, 0.3f)));
    }
}

void QzKioku::UpdateWatch(float qRatio) {
    QzLogicBase::UpdateWatch(qRatio);
    const float t = questionElapsedTime;
    const float b = watchDuration > 0 ? t / watchDuration : 1.f;
    const int n = static_cast<int>(num.size());
    for (int k = 0; k < n; ++k) {
        // Each entry circles in the slot of its own number, so it moves out 0.4 s after it
        // popped in.
        const int j = k;
        engine::Transform* tr = num[static_cast<size_t>(j)].transform();
        if (!tr) continue;
        float r = std::clamp(4 * ROT_RADIUS * (t - 0.4f * static_cast<float>(j + 1)), 0.f, ROT_RADIUS);
        if (b > END1 && b <= END2)
            r *= 1 - 0.7f * std::pow(engine::InverseLerp(END1, END2, b), 0.2f);
        else if (b > END2)
            r *= 0.3f + 20 * engine::InverseLerp(END2, 1, b);
        const float angle = 0.2f * t + 2 * engine::PI * static_cast<float>(j) / static_cast<float>(n) +
                            0.2f * std::pow(1.1f * b, 100.f);
        tr->SetLocalPosition({1.25f * r * std::cos(angle), r * std::sin(angle) + ROT_CENTER_Y, 0});
    }
}

void QzKioku::Watched() {
    QzLogicBase::Watched();
    Cleanup();
}

int QzKioku::AskedChoice() const {
    const Question* q = CurQs();
    return q ? q->collectAns : -1;
}

void QzKioku::InitQuestion() {
    QzLogicBase::InitQuestion();
    const int asked = AskedChoice();
    const std::vector<Subject*> four = Qs0Subjects();
    const Subject* s = asked >= 0 && asked < static_cast<int>(four.size()) ? four[static_cast<size_t>(asked)] : nullptr;
    if (!IsSansu())
        if (const auto* k = dynamic_cast<const KanjiSub*>(s)) GetKanji(k->kanji.chr);
    const int trick = asked >= 0 && asked < static_cast<int>(trickByChoice.size())
                          ? trickByChoice[static_cast<size_t>(asked)]
                          : -1;
    const std::string trickText = trick >= 0 && trick < static_cast<int>(TrickIntro.size())
                                      ? TextManager::Get(TrickIntro[static_cast<size_t>(trick)])
                                      : "";
    std::string instruction;
    if (const auto* f = dynamic_cast<const Formula*>(s)) instruction = TextManager::Get(Formula::GetInstruction(f->op));
    // Joined by a space only when both are there: the kanji edition has no instruction.
    const std::string& first = TextManager::IsJp() ? trickText : instruction;
    const std::string& second = TextManager::IsJp() ? instruction : trickText;
    const std::string arg = first.empty() || second.empty() ? first + second : first + " " + second;
    std::string intro =
        ReplaceIntroValues(Formatter::Format(TextManager::Get(IsSansu() ? TextKey::what_number : TextKey::what_kanji), arg));
    const std::string x = TextManager::Get(IsSansu() ? TextKey::number : TextKey::yomi);
    for (size_t at = intro.find("{x}"); at != std::string::npos; at = intro.find("{x}", at + x.size()))
        intro.replace(at, 3, x);
    introThisPlay = intro;
    comTimeMin = 2;
    comTimeMax = 9;
    comMiss = 0.14f;
}

std::string QzKioku::ColAns() const {
    const int asked = AskedChoice();
    const std::vector<Subject*> four = Qs0Subjects();
    if (asked < 0 || asked >= static_cast<int>(four.size()) || !four[static_cast<size_t>(asked)]) return "";
    const Subject* s = four[static_cast<size_t>(asked)];
    if (const auto* k = dynamic_cast<const KanjiSub*>(s)) return k->Exp(KanjiProp::ChrYomi);
    return s->expAll;
}
