/*
 * Runs the card shown before a quiz. Awake finds the labels and remembers their layout, and every
 * OnEnable calls Init, which restores that layout, fills in the texts and starts tweens that all
 * derive their timing from duration. Update then compares game time with stepStartedTime and calls
 * Exit, which asks the Director for the main screen. While the card is up, the pictures of the
 * quiz screen are queued in the renderer. The order inside Init matters: old tweens end first,
 * then the layout is restored, then new tweens start.
 */
#include "play/QzTitleMan.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Renderer.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/io/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTypes.h"
#include "frame/BackAnimMan.h"
#include "frame/Director.h"
#include "frame/Gb.h"
#include "frame/SceneExtension.h"
#include "frame/SoundMan.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "play/Com.h"
#include "play/FaceCont.h"
#include "play/GameStatus.h"
#include "play/GameStatusBox.h"
#include "play/MainMan.h"
#include "play/QzLogicBase.h"

namespace {

using MaterialField = std::shared_ptr<engine::Material> QzTitleMan::*;

// Builds a field reader for one material member; the captured member pointer lets the same code
// serve matNormal and matLast. When the node is not a scalar or the material is unknown, it fills
// in the error text, returns false and leaves the field as it was.
std::function<bool(QzTitleMan&, const engine::FieldNode&, std::string&)> MaterialOf(MaterialField field) {
    return [field](QzTitleMan& c, const engine::FieldNode& n, std::string& e) {
        auto m = n.IsScalar() ? engine::UiTypes::SharedMaterial(n.Scalar()) : nullptr;
        if (!m) {
            e = "no material \"" + (n.IsScalar() ? n.Scalar() : std::string()) + "\"";
            return false;
        }
        c.*field = std::move(m);
        return true;
    };
}

// The variable exists so that the lambda runs during static initialisation. The strings are the
// names under which the fields and the operation are looked up, so renaming one here also means
// changing the data that uses it.
const bool registered = [] {
    engine::TypeRegistry::Register<QzTitleMan>("QzTitleMan")
        .Field("matNormal", MaterialOf(&QzTitleMan::matNormal))
        .Field("matLast", MaterialOf(&QzTitleMan::matLast))
        .Field("inEditor", &QzTitleMan::inEditor)
        .Operation("OnBtnPressed", &QzTitleMan::OnBtnPressed);
    return true;
}();

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// expanded again. The pattern must not be empty: an empty one matches at every position and the
// loop would not end.
std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// The quiz screen's pictures (its props for every mode, the face panels, both players' faces)
// are decoded while the card shows, one a frame, not all on the screen's first frames.
void PrefetchQuizScreen(const GameStatus& gs) {
    engine::Renderer* renderer = engine::Renderer::Current();
    if (!renderer) return;
    FaceCont* faces = Gb::FaceCont();
    // Either root may be missing and is then skipped.
    for (const engine::GameObject* root : {Gb::MainRoot(), faces ? faces->gameObject() : nullptr}) {
        if (!root) continue;
        for (const engine::Image* image : root->GetComponentsInChildren<engine::Image>(true)) {
            // A texture with pixels of its own is made at run time, not decoded.
            const engine::Sprite& sprite = image->sprite();
            // A sprite without a texture object is requested by its own path, and one whose
            // texture holds no pixels by the texture's path.
            if (!sprite.texture)
                renderer->Prefetch(sprite.path);
            else if (sprite.texture->pixels().empty())
                renderer->Prefetch(sprite.texture->path());
        }
        for (const engine::ParticleSystem* ps : root->GetComponentsInChildren<engine::ParticleSystem>(true))
            renderer->Prefetch(ps->texture);
    }
    // Only computer players with an entry in com have pictures to fetch here. FaceEmo::Last serves
    // as the end mark and is not fetched itself.
    for (int p = 0; p < 2; ++p)
        if (gs.IsCom(p) && gs.com[p])
            for (int e = 0; e < static_cast<int>(FaceEmo::Last); ++e)
                renderer->Prefetch(FaceCont::PicturePath(gs.com[p]->name, static_cast<FaceEmo>(e)));
}

}  // namespace

void QzTitleMan::Awake() {
    gs = Gb::GameStatus();
    cr = GetComponent<engine::CanvasGroup>();
    txtQzTitle = SceneExtension::FindAndGetComponent<engine::Label>(this, "txtQzTitle");
    txtQzNum = SceneExtension::FindAndGetComponent<engine::Label>(this, "txtQzNum");
    txtRule = SceneExtension::FindAndGetComponent<engine::Label>(this, "txtRule");
    // Must happen before the first Init, whose tweens change scale and position; the remembered
    // values are what later showings return to.
    for (engine::Label* l : {txtQzNum, txtQzTitle, txtRule})
        if (l) TransformMemory::Set(l);
}

void QzTitleMan::OnEnable() {
    engine::Log::Info("QzTitleMan.OnEnable");
    engine::Platform::SetKeepAwake(false);  // the quiz screen keeps the screen awake
    Init();
}

void QzTitleMan::Update() {
    // If Init found no quiz, the start time and duration of the showing before still apply (both 0
    // at first), so the card normally ends at once instead of staying up.
    if (engine::Time::time() - stepStartedTime > duration) Exit();
}

void QzTitleMan::Exit() {
    if (Director* d = Gb::Director()) d->SetScrMode(ScreenMode::MAIN);
}

void QzTitleMan::OnBtnPressed(const std::string& btnName) {
    if (btnName == "bg" && inEditor) Exit();
}

std::string QzTitleMan::RuleText(const QzLogicBase& q, bool last, bool suddenDeath) {
    // Sudden death is decided first, so its text carries neither the numbers nor the double-score
    // line, even when last is true.
    if (suddenDeath) return "<color=#FF8080>" + TextManager::Get(TextKey::rule_sudden) + "</color>";
    std::string rule = TextManager::Get(q.tkRule);
    // For a quiz with qsCnt 5 and maxScore 100, "{qscnt}" becomes 5 and "{score}" becomes 100. The
    // score is the undoubled one; the last quiz only gains an extra line.
    rule = ReplaceAll(std::move(rule), "{qscnt}", std::to_string(q.qsCnt));
    rule = ReplaceAll(std::move(rule), "{score}", std::to_string(q.maxScore));
    if (last) rule += "\n<color=#FFFF80>" + TextManager::Get(TextKey::doublescore) + "</color>";
    return rule;
}

void QzTitleMan::Init() {
    QzLogicBase* q = gs ? gs->CurQz() : nullptr;
    if (!q) {
        engine::Log::Warning("QzTitleMan.Init : CurQz is null!");
        return;
    }
    engine::Log::Info("QzTitleMan.Init : Start!");

    const bool last = gs->IsLastQz();
    // Done before any text is built, so that whatever SetLevel changes in the quiz is already in
    // the rule text.
    q->SetLevel(gs->lv, last);
    const bool single = gs->qzListThisPlay.size() == 1 && !gs->suddenDeath;
    const bool challenge = q->qzType == QzType::GetChallenge;
    const float d = single ? 0 : 0.5f;
    // The challenge is tested first, so it stays 2.1 s even as the last quiz.
    duration = challenge ? DURATION_GET_CHALLENGE : last ? DURATION_LAST : DURATION_NORMAL;

    // Only the card's own animations and the quiz screen's: ending every tween of the game
    // would also end those of the background, the faces and the header.
    MainMan::CompleteOwnTweens();
    // Completing a tween jumps to its end value, such as the title's 15-fold zoom, so it has to
    // come before the reset below. In the opposite order those end values would overwrite the
    // restored layout.
    for (engine::Label* l : {txtQzNum, txtQzTitle, txtRule})
        if (l) engine::Tweens::Complete(l);
    if (cr) engine::Tweens::Complete(cr);
    for (engine::Label* l : {txtQzNum, txtQzTitle, txtRule})
        if (l) TransformMemory::Reset(l);

    const float ruby = Gb::RubySize();
    if (txtQzNum) {
        std::string num;
        // A lone quiz is normally also the last one, so single is tested first to keep the number
        // empty. qzNum counts from 0: the first quiz shows 1.
        if (single)
            num = "";
        else if (last)
            num = TextManager::Get(TextKey::lastqz);
        else
            num = TextManager::Get(TextKey::quiz) + " <size=75>" + std::to_string(gs->qzNum + 1) + "</size>";
        SceneExtension::SetTextWithRuby(txtQzNum, num, ruby);
        engine::Transform* t = txtQzNum->transform();
        engine::Tweens::Scale(t, t->localScale(), 0.4f)
            .From(engine::Vector3(0, 0, 0))
            .SetEase(engine::Ease::OutCubic);
        // The characters fly together from far apart.
        txtQzNum->SetCharacterSpacing(1200);
        engine::Label* label = txtQzNum;
        // The tween starts from what the getter reports, the 1200 just set, and reaches 10 after
        // 0.4 s. A getter and setter pair names no object, so the explicit target is what lets
        // Tweens::Complete(label) find it at the next showing.
        engine::Tweens::To([label] { return label->characterSpacing(); },
                           [label](float v) { label->SetCharacterSpacing(v); }, 10.f, 0.4f)
            .SetTarget(static_cast<const engine::Object*>(label));
        txtQzNum->SetFontSharedMaterial(last ? matLast : matNormal);
        txtQzNum->SetEnableVertexGradient(!last);
    }

    if (txtQzTitle) {
        engine::Transform* t = txtQzTitle->transform();
        t->SetLocalScale(engine::Vector3::One());
        SceneExtension::SetTextWithRuby(txtQzTitle, TextManager::Get(q->tkName), 0.7f * ruby);
        SceneExtension::SetPreferredWidth(txtQzTitle, 0.87f);
        // The scale is set to 1 before fitting and read back afterwards; s is therefore the fitted
        // size that the steps below multiply. Reading it after the next line would give 0.
        const engine::Vector3 s = t->localScale();
        // Stays invisible during the lead d. In a normal quiz the steps take 0.5 + 0.25 + 1.9 +
        // 0.75 = 3.4 s of the card's 3.5 s. The middle step lasts duration - 1.6 s, so a duration
        // must stay above 1.6.
        t->SetLocalScale(engine::Vector3(0, 0, 0));
        // The name grows in, swells slowly and then zooms past the viewer as the card ends.
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::Scale(t, s, 0.25f).SetDelay(d))
            .Append(engine::Tweens::Scale(t, s * 1.25f, duration - 1.6f))
            .Append(engine::Tweens::Scale(t, s * 15.f, 0.75f).SetEase(engine::Ease::InCubic));
    }

    if (txtRule) {
        engine::Transform* t = txtRule->transform();
        // The resting height comes from the memory, not from the transform, which is moved to -440
        // next. With a lead of 0.5 s the move runs from 1.2 s to 2.0 s.
        const float y = TransformMemory::Get(txtRule).localPosition.y;
        SceneExtension::SetLocalPositionY(t, -440);
        engine::Tweens::LocalMoveY(t, y, 0.8f).SetEase(engine::Ease::OutCubic).SetDelay(d + 0.7f);
        // AddRuby receives no text of its own and works on the label, so the text has to be set
        // first.
        txtRule->SetText(RuleText(*q, last, gs->suddenDeath));
        SceneExtension::AddRuby(txtRule, ruby);
    }

    if (cr) {
        // The fade of the previous showing ended at 0. The new one begins half a second before the
        // end and is through as Update calls Exit.
        cr->alpha = 1;
        engine::Tweens::Fade(cr, 0, 0.5f).SetDelay(duration - 0.5f);
    }
    stepStartedTime = engine::Time::time();

    // Sudden death is tested before last here, so a final quiz in sudden death plays the
    // sudden-death sound although it uses the duration of a last quiz.
    const char* se = challenge         ? "getchallenge"
                     : gs->suddenDeath ? "qz_title_suddendeath"
                     : last            ? "qz_title_last"
                                       : "qz_title";
    SoundMan::PlaySe(se, -1, 1);
    SoundMan::StopBgm();

    if (BackAnimMan* back = Gb::BackAnimMan()) back->StartAnim(BackAnim::QzTitle);
    if (GameStatusBox* header = Gb::GameStatusBox()) header->Hide();
    PrefetchQuizScreen(*gs);
    engine::Log::Info("QzTitleMan.Init : End!");
}
