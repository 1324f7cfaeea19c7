/*
 * Takes one typed reading per kanji and judges it. StartQz sizes the quiz from the list in
 * GameStatus, InitQuestion picks the kanji for qsNum, and StartQuestion brings the widgets in and
 * starts the cycling hints. A button press, a submit from the field and the time-up all lead to
 * Mark, and the marked flag lets just one of them through per question. Mark locks the field and
 * runs Judge, at once or after SUBMIT_WAIT, and ShowJudgement passes the verdict to the base class
 * as answer slot 0 and shows further readings.
 */
#include "modes/QzGetChallenge.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "frame/Gb.h"
#include "frame/SceneExtension.h"
#include "frame/SoundMan.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "frame/Util.h"
#include "kanji/Kanji.h"
#include "play/GameStatus.h"
#include "play/PlayContext.h"
#include "play/QzDat.h"

using engine::Ease;
using engine::Tweens;
using engine::Vector3;

namespace {
const bool registered = QzDat::RegisterMode(QzType::GetChallenge, []() -> std::unique_ptr<QzLogicBase> {
    return QzLogicBase::Make<QzGetChallenge>();
});

// Accepts null, because a widget missing from the props is only logged and the mode carries on
// without it.
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// Changes ASCII capitals only. The bytes of UTF-8 kana lie outside A to Z, so typed kana pass
// through unchanged.
std::string Lower(std::string s) {
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return s;
}

// Tries the reading in both scripts. Hiragana goes first, so its index wins if the kanji has the
// same sound in both.
int Lookup(const Kanji& k, const std::string& kana) {
    int id = k.GetYomiId(SceneExtension::ToHiragana(kana), true);
    if (id < 0) id = k.GetYomiId(SceneExtension::ToKatakana(kana), true);
    return id;
}
}  // namespace

void QzGetChallenge::Construct() {
    handiTrick = HandiTrick::None;
    tkName = TextKey::getchallenge_name;
    tkIntro = TextKey::getchallenge_intro;
    tkRule = TextKey::getchallenge_rule;
    qzType = QzType::GetChallenge;
    qzSeqence = QzSeqence::Sub;
    qzBtn = QzBtn::None;
    qzAnsMode = QzAnsMode::Timer;
    choiceCnt = 1;
    mainBGM = QzAppType == AppType::Kanji ? "tantei" : "two_dimensions";
    // Replaced in StartQz by the number of kanji to challenge; mainBGM is chosen anew there as
    // well.
    qsCnt = 5;
    subjectCntPerQs = 1;
    kpExp = KanjiProp::OnKun;
    questionDuration = 35;
    score = maxScore = fixedDemerit = 0;
    scoreDeductPower = 0;
    lockTime = 0;
    isSubjectAnsUnique = false;
    showThinking = true;
    markOffset = 132;
    countDownOffset = Vector3(300, 80, 0);
    countDownScale = 0.7f;
}

void QzGetChallenge::Init(const std::vector<engine::GameObject*>& goQzPropsRoot) {
    QzLogicBase::Init(goQzPropsRoot);
    infYomi = FindFromQzProps<engine::InputField>("infYomi");
    btnSubmit = FindFromQzProps<engine::Button>("btnSubmit");
    txtKanji = FindFromQzProps<engine::Label>("txtKanji");
    txtCollectYomi = FindFromQzProps<engine::Label>("txtYomi");
    txtPlaceholder = FindFromQzProps<engine::Label>("Placeholder");
    if (!infYomi || !btnSubmit || !txtKanji || !txtCollectYomi)
        engine::Log::Warning("QzGetChallenge : infYomi, btnSubmit, txtKanji or txtYomi missing");
    // The listeners capture this, so the mode must live as long as the widgets can still call
    // them.
    if (btnSubmit) btnSubmit->onClick.AddListener([this] { OnBtnPressed(); });
    if (infYomi) {
        infYomi->characterLimit = INPUT_LIMIT;
        // Typed text is text: a "<" typed must not become markup.
        if (engine::Label* l = infYomi->textComponent()) l->SetRichText(false);
        infYomi->onValueChanged.AddListener([this](const std::string&) { OnValueChanged(); });
        infYomi->onSubmit.AddListener([this](const std::string& t) { OnSubmit(t); });
    }
    // Home poses are stored before anything is animated. StartQuestion resets to them, so storing
    // one in the middle of a slide would shift the widget for good.
    for (engine::Component* c : std::initializer_list<engine::Component*>{txtKanji, txtCollectYomi})
        if (c) TransformMemory::Set(c->gameObject());
    if (btnSubmit) TransformMemory::Set(btnSubmit->gameObject());
    if (infYomi) TransformMemory::Set(infYomi->gameObject());
    Cleanup();
}

void QzGetChallenge::Cleanup() {
    QzLogicBase::Cleanup();  // cancels a pending judgement too
    StopPlaceholder();
    Show(txtKanji, false);
    Show(infYomi, false);
    Show(btnSubmit, false);
    Show(txtCollectYomi, false);
}

void QzGetChallenge::StartQz() {
    GameStatus* gs = PlayContext::gameStatus();
    if (!gs || gs->kjsGetChallenge.empty()) {
        engine::Log::Warning("QzGetChallenge.StartQz : no kanji to challenge");
        // With nothing to ask, the question state is emptied and the base StartQz is not run.
        qsCnt = 0;
        qs.clear();
        qsNum = 0;
        return;
    }
    qsCnt = static_cast<int>(gs->kjsGetChallenge.size());
    // The first kanji sets the music for the whole quiz. A null entry counts as 2, which falls in
    // the middle case together with 3.
    const int rare = gs->kjsGetChallenge.front() ? gs->kjsGetChallenge.front()->rare : 2;
    if (rare == 1)
        mainBGM = "menu";
    else if (rare >= 4)
        mainBGM = "lastquiz";
    else
        mainBGM = QzAppType == AppType::Kanji ? "tantei" : "two_dimensions";
    QzLogicBase::StartQz();
}

void QzGetChallenge::InitQuestion() {
    QzLogicBase::InitQuestion();
    GameStatus* gs = PlayContext::gameStatus();
    // Null when qsNum is outside the list; the button handler and the judgement both test for
    // that. The pointer is borrowed from the list, not owned.
    odaiKanji = gs && qsNum >= 0 && qsNum < static_cast<int>(gs->kjsGetChallenge.size())
                    ? gs->kjsGetChallenge[static_cast<size_t>(qsNum)]
                    : nullptr;
    if (txtKanji && odaiKanji) SceneExtension::SetTextWithRuby(txtKanji, odaiKanji->chr, 1);
    // Set without notifying, since OnValueChanged would treat the clearing as typing and stop the
    // hints.
    if (infYomi) infYomi->SetTextWithoutNotify("");
    comTimeMin = 0.5f;
    comTimeMax = 9;
    comMiss = 0.07f;
    questionElapsedTimeAnswered = 0;
    marked = false;
    if (odaiKanji) GetKanji(odaiKanji->chr);
}

void QzGetChallenge::StartQuestion() {
    QzLogicBase::StartQuestion();
    if (txtKanji) {
        Show(txtKanji, true);
        // The reset comes before the position is read, because that position is the target of the
        // slide. Without it, a slide cut short earlier would leave a wrong target.
        TransformMemory::Reset(txtKanji->gameObject());
        Own(Tweens::LocalMoveX(txtKanji->transform(), txtKanji->transform()->localPosition().x, 0.5f).From(-1500));
        SceneExtension::Aura(txtKanji, 1.4f, 0.5f, 10, 0.05f, 0.25f, true);
    }
    if (infYomi) {
        Show(infYomi, true);
        // Mark switched the field off when it took the previous answer.
        infYomi->SetInteractable(true);
        TransformMemory::Reset(infYomi->gameObject());
        Own(Tweens::LocalMoveX(infYomi->transform(), infYomi->transform()->localPosition().x, 0.5f)
                .From(2000)
                .SetDelay(0.8f));
    }
    if (btnSubmit) {
        Show(btnSubmit, true);
        TransformMemory::Reset(btnSubmit->gameObject());
        Own(Tweens::Scale(btnSubmit->transform(), btnSubmit->transform()->localScale(), 1)
                .From(Vector3(0, 0, 0))
                .SetEase(Ease::OutBounce)
                .SetDelay(1));
    }
    StopPlaceholder();
    // SetNextPlaceHolderMes advances before it reads, so starting at 0 shows entry 1 first, then
    // 2, 3 and 0.
    placeHolderMesId = 0;
    SetNextPlaceHolderMes();
}

void QzGetChallenge::UpdateMain(float qRatio) {
    QzLogicBase::UpdateMain(qRatio);
    // Puts the clock back to the moment of the press on each update, so it stands still while the
    // judgement is pending. A time-up leaves the value at 0 and the clock alone.
    if (questionElapsedTimeAnswered > 0) questionElapsedTime = questionElapsedTimeAnswered;
}

// Whatever stands in the field is judged, so a right reading that was typed but not submitted
// still counts.
void QzGetChallenge::OnTimeUp() {
    QzLogicBase::OnTimeUp();
    // The running quiz calls this each frame until it has taken the answer: judge once.
    if (!marked) Mark(0);
}

// Enter on an empty field is ignored and the question goes on; the button itself makes no such
// test.
void QzGetChallenge::OnSubmit(const std::string& /*text*/) {
    if (infYomi && !infYomi->text().empty()) OnBtnPressed();
}

void QzGetChallenge::SetNextPlaceHolderMes() {
    if (!txtPlaceholder) return;
    placeHolderMesId = (placeHolderMesId + 1) % 4;
    static constexpr TextKey HINTS[] = {TextKey::hyougaiyomi_ng, TextKey::touch_me, TextKey::roma_or_kana,
                                        TextKey::exclude_okurigana};
    SceneExtension::SetTextWithRuby(txtPlaceholder, TextManager::Get(HINTS[placeHolderMesId]), 1);
    SceneExtension::SetPreferredWidth(txtPlaceholder, 1);
    // Collected after the text is set, so that labels belonging to the ruby are faded along with
    // the main one.
    std::vector<engine::Label*> labels = txtPlaceholder->gameObject()->GetComponentsInChildren<engine::Label>(true);
    bool first = true;
    for (engine::Label* l : labels) {
        l->SetColor(engine::Color(1, 1, 1, 0));
        auto t = Tweens::Fade(l, 0.7f, 1.5f).SetEase(Ease::InOutSine).SetLoops(2, engine::LoopType::Yoyo);
        // Two yoyo loops of 1.5 seconds fade a hint in and out. Just the first label calls for the
        // next hint; if each did, several cycles would run at once.
        if (first) t.OnComplete([this] { SetNextPlaceHolderMes(); });
        Own(t);
        first = false;
    }
}

void QzGetChallenge::StopPlaceholder() {
    if (!txtPlaceholder) return;
    for (engine::Label* l : txtPlaceholder->gameObject()->GetComponentsInChildren<engine::Label>(true))
        Tweens::Kill(l);
}

// The first change ends the hints until the next StartQuestion; emptying the field again doesn't
// bring them back.
void QzGetChallenge::OnValueChanged() {
    if (!txtPlaceholder) return;
    StopPlaceholder();
    SceneExtension::SetTextWithRuby(txtPlaceholder, "", 1);
}

std::string QzGetChallenge::ToKana(const std::string& typed) {
    return Util::RomaToKana(Lower(typed));
}

// The text is first read exactly as typed, and the shortened spelling is tried only if that finds
// nothing, so a reading that truly needs both letters is kept.
int QzGetChallenge::Judge(const Kanji& k, const std::string& typed) {
    const std::string lower = Lower(typed);
    int id = Lookup(k, Util::RomaToKana(lower));
    // An input method turns "nn" into one ン: a final "nn" (or one before a consonant) read so.
    if (id < 0 && lower.find("nn") != std::string::npos) {
        std::string once;
        for (size_t i = 0; i < lower.size(); ++i) {
            const bool nn = lower[i] == 'n' && i + 1 < lower.size() && lower[i + 1] == 'n';
            const char after = i + 2 < lower.size() ? lower[i + 2] : '\0';
            const bool beforeVowel = after && std::string_view("aiueoy").find(after) != std::string_view::npos;
            // "honn" becomes "hon", because nothing follows the pair. In "konna" a vowel follows,
            // so both letters stay; y counts as a vowel here, since it too joins the n before it.
            once += lower[i];
            if (nn && !beforeVowel) ++i;
        }
        id = Lookup(k, Util::RomaToKana(once));
    }
    return id;
}

void QzGetChallenge::OnBtnPressed() {
    // Submits from the field arrive here too, so the button's visibility guards both ways in:
    // neither works before the button is shown or after Mark has hidden it.
    if (!btnSubmit || !btnSubmit->gameObject()->activeInHierarchy() || !odaiKanji || marked) return;
    const std::string t = ToKana(infYomi ? infYomi->text() : "");
    // A reading typed together with its okurigana gets a reminder instead of a verdict. The return
    // skips Mark, so the player may correct the text while the time runs on.
    if (odaiKanji->IsCollectKunokuriNohyphen(SceneExtension::ToHiragana(t))) {
        if (txtCollectYomi) {
            Show(txtCollectYomi, true);
            SceneExtension::SetTextWithRuby(txtCollectYomi, TextManager::Get(TextKey::exclude_okurigana), 1);
            txtCollectYomi->SetColor(engine::Color(1, 0.5f, 0.5f, 1));
        }
        SoundMan::PlaySe("cancel", -1, 1);
        return;
    }
    float wait = 0;
    if (!t.empty()) {
        SoundMan::PlaySe("slot_touch", -1, 1);
        wait = SUBMIT_WAIT;
    }
    // 0 means not answered, so a press at time 0 is stored as a tiny positive value.
    questionElapsedTimeAnswered = std::max(questionElapsedTime, 1e-4f);
    Mark(wait);
}

void QzGetChallenge::Mark(float wait) {
    marked = true;
    // The raw text is kept before the field is overwritten with kana, because Judge needs the
    // romaji to try the "nn" spelling.
    const std::string typed = infYomi ? infYomi->text() : "";
    const std::string ans = ToKana(typed);
    Show(btnSubmit, false);
    if (infYomi) {
        infYomi->SetTextWithoutNotify(ans);
        infYomi->SetInteractable(false);
    }
    StopPlaceholder();
    if (txtPlaceholder) SceneExtension::SetTextWithRuby(txtPlaceholder, "", 1);
    // Copies both strings, since this may run after Mark has returned, and looks at odaiKanji
    // again at that time.
    auto judge = [this, typed, ans] {
        if (!odaiKanji) return;
        const int id = Judge(*odaiKanji, typed);
        ShowJudgement(id, ans);
    };
    if (wait <= 0)
        judge();
    else
        DelayCall(wait, judge);  // cancelled by Cleanup when the quiz is left first
}

void QzGetChallenge::ShowJudgement(int yomiId, std::string ans) {
    if (yomiId >= 0)
        IdentifyAsCollect(0);
    else
        IdentifyAsWrong(0);
    // The reading as stored: hiragana, with its okurigana when it has one.
    std::string shown = SceneExtension::ToHiragana(ans);
    // Builds the form that JoinedYomi is given: "た" with the okurigana "べる" becomes "た-べる", and an
    // On reading turns to katakana. After a wrong answer the typed hiragana is passed as it is.
    if (yomiId >= 0) {
        if (odaiKanji->GetProp(yomiId) == KanjiProp::KunOkuri) {
            if (auto okuri = odaiKanji->GetOkurigana(yomiId)) shown += "-" + *okuri;
        } else if (odaiKanji->GetProp(yomiId) == KanjiProp::On) {
            shown = SceneExtension::ToKatakana(ans);
        }
    }
    const std::string rest = odaiKanji->JoinedYomi(shown);
    if (!txtCollectYomi) return;
    if (rest.empty()) {
        SceneExtension::SetTextWithRuby(txtCollectYomi, "", 1);
        return;
    }
    const std::string head = TextManager::Get(yomiId >= 0 ? TextKey::alt_ans : TextKey::rightanswer);
    SceneExtension::SetTextWithRuby(txtCollectYomi, head + " : " + rest, Gb::RubySize());
    // The okurigana reminder may have left this label reddish.
    txtCollectYomi->SetColor(engine::Color::White());
    TransformMemory::Reset(txtCollectYomi->gameObject());
    // Off screen at once (From), so shown now it appears only as the slide starts.
    Show(txtCollectYomi, true);
    engine::Label* l = txtCollectYomi;
    Own(Tweens::LocalMoveX(l->transform(), l->transform()->localPosition().x, 1).From(2000).SetDelay(1));
}
