/*
 * Runs the kanji dictionary screen: a tilted wheel of characters turned by dragging, and a panel
 * whose texts keep flipping until they show the selected kanji. Open rebuilds the state whenever
 * the object is enabled, and does nothing unless Nen was set first. From then on Update prepares
 * the labels, lays out the wheel, drives the panel and reads the pointer, in that order, while
 * FixedUpdate lets the released wheel coast onto a slot. The parts share thetaOffset, from which
 * selection and slot angles are derived, and kjs, whose indices also number txtChr and txtRuby.
 */
#include "screens/DictMan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/fx/Camera.h"
#include "engine/io/Instantiate.h"
#include "engine/io/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "frame/BackAnimMan.h"
#include "frame/Director.h"
#include "frame/Formatter.h"
#include "frame/Gb.h"
#include "frame/SceneExtension.h"
#include "frame/ScrMan.h"
#include "frame/SoundMan.h"
#include "frame/TextManager.h"
#include "frame/TransformMemory.h"
#include "frame/Utf16.h"
#include "kanji/Kanji.h"
#include "kanji/KanjiCondition.h"
#include "kanji/KanjiDB.h"
#include "kanji/LevelKanji.h"
#include "play/GameStatus.h"
#include "play/GameStatusBox.h"
#include "play/QzDat.h"

using engine::Ease;
using engine::Label;
using engine::Tweens;
using engine::Vector3;

namespace {
// Runs as a static initialiser, so the type is known by name without a call from elsewhere. The
// strings are the names its members are reached by and must stay in step with whatever refers to
// them.
const bool registered = [] {
    engine::TypeRegistry::Register<DictMan>("DictMan")
        .Field("radius", &DictMan::radius)
        .Field("radiusMax", &DictMan::radiusMax)
        .Field("circleCenterPos", &DictMan::circleCenterPos)
        .Field("circleYZ", &DictMan::circleYZ)
        .Field("friction", &DictMan::friction)
        .Field("faceAngle", &DictMan::faceAngle)
        .Field("circleStartTheta", &DictMan::circleStartTheta)
        .Field("selScale", &DictMan::selScale)
        .Field("step", &DictMan::step)
        .Field("jyukugoLineLen", &DictMan::jyukugoLineLen)
        .Field("jyukugoLines", &DictMan::jyukugoLines)
        .Field("jyukugoLineHeight", &DictMan::jyukugoLineHeight)
        .Operation("OnBtnPressed", &DictMan::OnBtnPressed);
    return true;
}();

constexpr float PI = 3.14159265358979f;
const engine::Color GREY{0.5f, 0.5f, 0.5f, 1};
const engine::Color UNCOLLECTED_STARS{0.4f, 0.4f, 0.8f, 1};
// Line widths tried in turn, narrowest first, while the words need more lines than there are
// labels.
constexpr int JYUKUGO_WIDTHS[] = {28, 34, 40};

// Remainder in [0, m) for any x (m > 0).
double PosMod(double x, double m) {
    // fmod keeps the sign of x, so a negative remainder is moved up by m: x = -0.3 with m = 1
    // gives 0.7.
    const double r = std::fmod(x, m);
    return r < 0 ? r + m : r;
}
// The integer form: -1 with m = 5 gives 4, so the slot before the first kanji holds the last one.
long long PosMod(long long x, long long m) {
    const long long r = x % m;
    return r < 0 ? r + m : r;
}

// A missing label is logged and returned as null, so users of the result have to test it.
Label* FindLabel(engine::Component* c, const char* name) {
    Label* l = SceneExtension::FindAndGetComponent<Label>(c, name);
    if (!l) engine::Log::Error(Formatter::Format("DictMan : no label {0}", std::string(name)));
    return l;
}

// The reading over the stroke count's unit, large enough for a child to read.
constexpr float KAKU_RUBY = 1.25f;
// The reading over 漢字 in the grade title and the collection count, large enough for a child.
constexpr float HEADING_RUBY = 1.4f;

void SetRuby(Label* l, const std::string& s, float scale) {
    if (l) SceneExtension::SetTextWithRuby(l, s, scale);
}
}  // namespace

// Stands in for the word lines when there is no kanji: a single line with a question mark.
const std::vector<std::string> DictMan::questionArray = {"?"};

// --- Pure rules ---

int DictMan::SelectionIndex(float thetaOffset, float step, int n) {
    // Written as !(step > 0) so that a NaN step is refused along with zero and negative ones.
    if (n <= 0 || !(step > 0)) return 0;
    // Rounds -thetaOffset / step to the nearest slot, so a growing offset selects earlier kanji.
    // With step 0.1 and n = 5, an offset of 0.26 gives floor(0.5 - 2.6) = -3, which wraps to index
    // 2.
    const double f = std::floor(0.5 - static_cast<double>(thetaOffset) / step);
    if (!std::isfinite(f)) return 0;
    return static_cast<int>(PosMod(static_cast<long long>(f), n));
}

// Slot 0 runs from one step up to two and rests at 1.5 steps, the selection point. Here the
// remainder jumps back at the same half step where SelectionIndex moves to the neighbour, so a
// label changes slot number there without changing its angle. The two formulas have to be altered
// together.
float DictMan::SlotAngle(float thetaOffset, float step, int j) {
    return static_cast<float>(PosMod(static_cast<double>(thetaOffset) + step * 0.5, step)) + (j + 1) * step;
}

// The selected slot is opaque. The others fade with their angle and are gone from 0.5 / 0.3, about
// 1.67 radians, on.
float DictMan::SlotAlpha(int j, float a) {
    return j == 0 ? 1.0f : std::max(0.5f - 0.3f * a, 0.0f);
}

float DictMan::SlotScale(float a, float step, float selScale) {
    // c is 1 at the selection point and falls by 8 per radian. With selScale 2, a label 0.05
    // radians away has c = 0.6 and scale 1.2; farther out the scale stays at 1.
    const float c = 1 - 8 * std::fabs(a - 1.5f * step);
    return std::max(c * selScale, 1.0f);
}

float DictMan::WrapTheta(float theta, float step, int n) {
    // A whole turn of the wheel brings every kanji past once: n steps. Wrapping by it leaves
    // the selection and every slot where they were.
    if (n <= 0 || !(step > 0) || !std::isfinite(theta)) return std::isfinite(theta) ? theta : 0;
    // With step 0.1 and n = 5, an angle of -0.1 becomes 0.4, and both select index 1. Keeping the
    // angle within one turn also keeps float precision from wearing off as the wheel is spun.
    return static_cast<float>(PosMod(static_cast<double>(theta), static_cast<double>(step) * n));
}

float DictMan::WheelRadius(float radius, float radiusMax, int t) {
    // 1 + 1 / (t / -10) is minus infinity at t = 0: the factor is clamped there.
    const float f = t <= 0 ? 0.0f : std::clamp(1 - 10.0f / static_cast<float>(t), 0.0f, 1.0f);
    // The wheel starts at radius * radiusMax and closes in on radius. The factor is 0 up to t =
    // 10, 0.5 at t = 20 and 0.9 at t = 100, so the movement starts quickly and then slows down.
    const float from = radius * radiusMax;
    return from + (radius - from) * f;
}

// One fixed step of free rolling. It also changes speed, which the caller keeps for the next step.
float DictMan::Coast(float theta, float& speed, float friction, float step) {
    speed *= friction;
    theta += speed;
    const float s = step * std::nearbyint(theta / step);  // halves to the even one
    // The pull towards the nearest slot grows as the wheel slows: at a speed of 0.0008 it covers a
    // tenth of the remaining way in one step, and at 0.00008 or less all of it. A fast wheel
    // therefore runs past slots almost unhindered.
    const float sp = std::fabs(speed);
    // A resting wheel divides by zero here: that is a factor of 1 (land on the slot).
    const float f = sp <= 0 ? 1.0f : std::clamp(0.00008f / sp, 0.0f, 1.0f);
    return theta + (s - theta) * f;
}

std::string DictMan::JoinString(const std::vector<std::string>& t, const std::string& seperator,
                                int lineLength) {
    std::string out;
    int width = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const std::string& item = t[i];
        const std::u16string u = Utf16::FromUtf8(item);
        // A ruby item has the form [base:reading], and only the base takes up width on the line.
        // In "[ab:xyz]" the colon is at 3, so the length is 2, without the opening bracket. Items
        // without a colon count in full, in UTF-16 units rather than bytes.
        const size_t colon = u.find(u':');
        const int len =
            colon == std::u16string::npos ? static_cast<int>(u.size()) : static_cast<int>(colon) - 1;
        // The extra 1 stands for the separator. With a limit of 10 and items of length 4, two fit
        // (5, then 10) and the third starts a new line. A limit below 1 turns breaking off.
        if (lineLength >= 1 && width + len + 1 > lineLength) {
            out += '\n';
            width = 0;
        }
        out += item;
        // The separator is added before a possible break, so it ends a line and never begins one.
        if (i + 1 < t.size()) out += seperator;
        width += len + 1;
    }
    return out;
}

std::vector<std::string> DictMan::LayoutJyukugo(const std::vector<std::string>& items, int firstLen,
                                                int lines) {
    std::string joined = JoinString(items, ", ", firstLen);
    auto count = [](const std::string& s) {
        return 1 + static_cast<int>(std::count(s.begin(), s.end(), '\n'));
    };
    // The count is tested before each retry, so the narrowest layout that fits is kept. The result
    // of the last width is taken even if it is still too long; UpdatePanel then shows only as many
    // lines as it has labels.
    for (int w : JYUKUGO_WIDTHS) {
        if (count(joined) <= lines) break;
        joined = JoinString(items, ", ", w);
    }
    std::vector<std::string> out;
    size_t start = 0;
    // Splits at the line breaks. An empty text still yields one empty line, so the result is never
    // empty.
    for (;;) {
        const size_t nl = joined.find('\n', start);
        out.push_back(joined.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

// UpdatePanel compares this very string with the label's text to tell when the flipping may stop,
// so the target and the flipped text must both come from here. The entries of nanon are set in
// yellow after those of on, and a kanji with neither shows a dash.
std::string DictMan::JoinedOn(const Kanji* k) {
    if (!k) return "?";
    const std::string a = SceneExtension::JoinString(k->on, ", ");
    const std::string b = SceneExtension::JoinString(k->nanon, ", ");
    std::string s = a;
    if (!a.empty() && !b.empty()) s += ", ";
    if (!b.empty()) s += "<color=#ffff00>" + b + "</color>";
    return s.empty() ? "-" : s;
}

std::string DictMan::JoinedKun(const Kanji* k) {
    if (!k) return "?";
    const std::string a = SceneExtension::JoinString(k->kun, ", ");
    const std::string b = SceneExtension::JoinString(k->kunokuri, ", ");
    const std::string c = SceneExtension::JoinString(k->nankun, ", ");
    std::string s = a;
    if (!a.empty() && !b.empty()) s += ", ";
    s += b;
    // A separator is needed only if something stands before the last group; with kun empty and
    // kunokuri present it still is.
    if (!c.empty() && (!a.empty() || !b.empty())) s += ", ";
    if (!c.empty()) s += "<color=#ffff00>" + c + "</color>";
    return s.empty() ? "-" : s;
}

std::vector<std::string> DictMan::JoinedJyukugo(const Kanji* kj, bool ruby) {
    if (!kj) return questionArray;
    // The versions with and without ruby are cached apart, keyed by the kanji's address. The
    // cached lines depend on jyukugoLineLen and jyukugoLines, so a change of those shows only
    // after Open has cleared the caches.
    auto& cache = ruby ? dicJyukugoWithRuby : dicJyukugo;
    if (auto it = cache.find(kj); it != cache.end()) return it->second;
    const std::vector<std::string> items =
        ruby ? kj->AllJyukuWithRubyExcludingS() : kj->AllJyukugoExcludingS();
    std::vector<std::string> lines = LayoutJyukugo(items, jyukugoLineLen, jyukugoLines);
    cache[kj] = lines;
    return lines;
}

bool DictMan::Collected(const Kanji* k) const {
    if (!k) return false;
    const Director* d = Gb::Director();
    // This switch makes every non-null kanji count as collected, whatever the saved counts say.
    if (d && d->allGot) return true;
    // The id is checked against the size of the saved list, so an id outside it counts as not
    // collected.
    return gs && k->id >= 0 && k->id < static_cast<int>(gs->kjCol.size()) &&
           gs->kjCol[static_cast<size_t>(k->id)] > 0;
}

// --- Lifecycle ---

void DictMan::Awake() {
    // NaN marks that no press has been seen yet; UpdateTouch ignores dragging and releasing until
    // one sets a real angle.
    thetaTouchStart = std::numeric_limits<float>::quiet_NaN();
    gs = Gb::GameStatus();
    // Nen is -1 from construction; not reset here: the root is first made active by the menu,
    // after it has set the grade.
    goKanjiData = SceneExtension::FindChild(this, "KanjiData");
    templateChr = SceneExtension::FindChild(this, "templateChr");
    goChrSelRoot = SceneExtension::FindChild(this, "ChrSelRoot");
    goBtnChallenge = SceneExtension::FindChild(this, "btnChallenge");
    txtKakusu = FindLabel(this, "txtKakusu");
    txtBusyu = FindLabel(this, "txtBusyu");
    txtBusyuName = FindLabel(this, "txtBusyuName");
    txtOn = FindLabel(this, "txtOn");
    txtKun = FindLabel(this, "txtKun");
    txtJyukugo = FindLabel(this, "txtJyukugo");
    txtNen = FindLabel(this, "txtNen");
    txtCollection = FindLabel(this, "txtCollection");
    txtStats = FindLabel(this, "txtStats");
    txtRare = FindLabel(this, "txtRare");
    if (!goKanjiData || !templateChr || !goChrSelRoot)
        engine::Log::Error("DictMan : KanjiData, templateChr or ChrSelRoot missing");

    txtJyukugoLines.assign(1, {});
    if (goKanjiData && txtJyukugo) {
        // The word lines get a common parent so that ShowKanji can hide or show them in one call.
        goJyukugoRoot = gameObject()->scene()->CreateObject("JyukugoRoot", goKanjiData);
        goJyukugoRoot->EnsureRectTransform();
        auto* model = txtJyukugo->gameObject()->rectTransform();
        for (int i = 0; i < jyukugoLines; ++i) {
            engine::GameObject* o =
                gameObject()->scene()->CreateObject("Jyukugo0_" + std::to_string(i), goJyukugoRoot);
            engine::RectTransform* rt = o->EnsureRectTransform();
            Label* l = o->AddComponent<Label>();
            SceneExtension::CopyFrom(l, txtJyukugo);
            if (model) SceneExtension::CopyFrom(rt, model);
            // Set after the copy, which would otherwise put the lines at the model's place. Line i
            // stands i times jyukugoLineHeight below the first.
            rt->SetLocalPosition(model->localPosition() + Vector3(0, -jyukugoLineHeight * i, 0));
            l->SetText("");
            txtJyukugoLines[0].push_back(l);
        }
        // txtJyukugo only lends its style and place to the copies, so it is not shown itself.
        txtJyukugo->gameObject()->SetActive(false);
    }
    if (goKanjiData) TransformMemory::Set(goKanjiData, true, true);
    if (templateChr) templateChr->SetActive(false);
}

void DictMan::Start() {
    if (engine::Camera* cam = Gb::CamBack()) camBackFOV = cam->fieldOfView;
}

void DictMan::OnEnable() {
    Open();
}

void DictMan::Open() {
    if (Nen < 0 || !Gb::IsKanjiSeries()) return;
    engine::Camera* cam = Gb::CamBack();
    // Taken now too: the camera may have been fitted to the screen after this was created.
    if (cam && camBackFOV < 0) camBackFOV = cam->fieldOfView;
    // OnDisable tests the same limit before it restores the field of view, so the two must agree.
    // A ratio of 16:9, about 1.78, stays below it. The centre and radius set here replace the
    // registered values and are not put back.
    if (ScrMan::ScreenAspect() > 1.8f) {
        if (cam) cam->fieldOfView = 60;
        circleCenterPos.y = -49.2f;
        radius = 65;
    }
    engine::Platform::SetKeepAwake(false);
    if (GameStatusBox* header = Gb::GameStatusBox()) header->Hide();
    BackAnimMan* back = Gb::BackAnimMan();
    if (back) back->StartAnim(BackAnim::Menu);

    // The caches live for one opening, so they do not pile up over the grades visited.
    dicJyukugoWithRuby.clear();
    dicJyukugo.clear();

    KanjiCondition kc;
    kc.nen = Nen;
    kc.lowerNenFallBack = false;
    kjs = KanjiDB::instance().Get(true, kc, -1);
    const int n = static_cast<int>(kjs.size());
    if (n == 0) engine::Log::Error(Formatter::Format("DictMan : no kanji of grade {0}", Nen));

    // Has to come before the button's state is set, since that reads the selection made here.
    if (gs) gs->SelectGetChallengeKanjis(Nen);
    if (goBtnChallenge) goBtnChallenge->SetActive(gs && !gs->kjsGetChallenge.empty());

    // These lists hold plain pointers to labels that are about to be destroyed with their objects,
    // so they are emptied first.
    txtChr.clear();
    txtRuby.clear();
    if (goChrSelRoot) {
        SceneExtension::DestroyAllChildren(goChrSelRoot, false);
        if (templateChr)
            for (int i = 0; i < n; ++i) {
                engine::GameObject* o = engine::Instantiate(*templateChr, goChrSelRoot);
                o->SetName("chr" + std::to_string(i));
                // Added even when null, so that an index into txtChr stays the index of the same
                // kanji in kjs.
                txtChr.push_back(o->GetComponent<Label>());
            }
    }
    // Sized like txtChr now; PrepareLabels fills the entries in as the readings are created.
    txtRuby.assign(txtChr.size(), nullptr);

    if (txtNen) {
        if (Gb::AppType() == AppType::Kanji) {
            std::string title = TextManager::Get(TextKey::grade_n_dict_title);
            const size_t p = title.find("{0}");
            // The replacement contains {0} again, so the tags go around the placeholder and Format
            // below still fills in the grade.
            if (p != std::string::npos) title.replace(p, 3, "<size=180><voffset=-12>{0}</voffset></size>");
            SetRuby(txtNen, Formatter::Format(title, Nen), Gb::RubySize() * HEADING_RUBY);
        } else {
            std::string name;
            // The loop does not stop at a match, so the last level of this grade gives the name.
            for (const Level* lv : QzDat::instance().lvList)
                if (const auto* lk = dynamic_cast<const LevelKanji*>(lv); lk && lk->nen == Nen)
                    name = lk->Name();
            const std::u16string u = Utf16::FromUtf8(name);
            // The tags place four single characters, so a shorter name cannot use this layout and
            // is written plainly.
            if (TextManager::IsJp() && u.size() >= 4) {
                auto ch = [&](size_t i) { return Utf16::ToUtf8(u.substr(i, 1)); };
                txtNen->SetText(
                    Formatter::Format("<size=100><voffset=-5>{0}</voffset></"
                                      "size><size=50><voffset=-20><pos=33%>{1}</pos></voffset>"
                                      "</size><size=60><pos=50%><voffset=12>{2}</voffset></"
                                      "size><size=70><pos=67%><voffset=-12.5>{3}"
                                      "</voffset></size>",
                                      ch(0), ch(1), ch(2), ch(3)));
            } else {
                txtNen->SetText(name);
            }
        }
    }
    const Director* d = Gb::Director();
    // The range FlipIndex draws from: with 1 the panel settles as soon as a frame has passed, with
    // 1000 it first flips through other kanji for a while.
    stopFrameCount = d && d->debug ? 1 : 1000;

    if (txtCollection) {
        std::string col = TextManager::Get(TextKey::col_kanjis);
        // The heading stays on one line even if the translated text contains breaks.
        col.erase(std::remove(col.begin(), col.end(), '\n'), col.end());
        const int got = gs ? gs->GotKanjiCnt(Nen) : 0;
        SetRuby(txtCollection, col + ": " + Formatter::Format("{0}/{1}", got, n), Gb::RubySize() * HEADING_RUBY);
        txtCollection->SetColor(got >= n && n > 0 ? engine::Color(1, 1, 0.7f, 1) : engine::Color::White());
    }
    if (txtStats) txtStats->SetText("");
    if (txtRare) txtRare->SetText("");
    // Back to 0 so that PrepareLabels works through the newly created labels.
    doneKjIdx = 0;
    thetaOffset = 0;
    thetaZReleased = 0;
    thetaTouchStart = std::numeric_limits<float>::quiet_NaN();
    lastJyukugoIdx = curJyukugoIdx = -1;
    curKj = nullptr;
    curKjIdx = -1;
    curKaku = -1;
    isTouched = false;
    // Holds seconds, in spite of its name; the users multiply the difference by 30 to get their
    // count.
    startedFrameCount = engine::Time::realtimeSinceStartup();
    SoundMan::PlayBgm("dict", true);
    if (back) back->StartAnim(BackAnim::Main);
}

void DictMan::OnDisable() {
    engine::Camera* cam = Gb::CamBack();
    if (cam && ScrMan::ScreenAspect() > 1.8f && camBackFOV > 0) cam->fieldOfView = camBackFOV;
    // The word lines are emptied so that the next opening does not begin with the old words.
    if (!txtJyukugoLines.empty())
        for (Label* l : txtJyukugoLines[0])
            if (l) SetRuby(l, "", 1);
}

void DictMan::Update() {
    // The code below takes remainders by the number of kanji and draws random indices from it, so
    // an empty list must not get through.
    if (Nen < 0 || kjs.empty()) return;
    // The order matters: LayoutWheel skips labels not yet prepared, and it sets the selected kanji
    // that UpdatePanel works towards. The pointer comes last, so a drag shows in the next frame.
    PrepareLabels();
    LayoutWheel();
    UpdatePanel();
    UpdateTouch();
}

void DictMan::FixedUpdate() {
    // No coasting under the finger, or the pull towards a slot would fight the drag.
    if (Nen < 0 || kjs.empty() || isTouched) return;
    thetaOffset =
        WrapTheta(Coast(thetaOffset, thetaZReleased, friction, step), step, static_cast<int>(kjs.size()));
}

// --- Each frame ---

void DictMan::PrepareLabels() {
    const int n = static_cast<int>(kjs.size());
    const int t = static_cast<int>((engine::Time::realtimeSinceStartup() - startedFrameCount) * 30);
    // As soon as startKjCnt + 4 * t is at least 1, the sum reaches n and the remaining labels are
    // done in a single call.
    const int upTo = std::min(startKjCnt + 4 * std::max(t, 0) + n - 1, n);
    for (int i = doneKjIdx; i < upTo && i < static_cast<int>(txtChr.size()); ++i) {
        Label* l = txtChr[static_cast<size_t>(i)];
        if (!l) continue;
        const Kanji* k = kjs[static_cast<size_t>(i)];
        const bool got = Collected(k);
        const engine::Color col = got ? engine::Color::White() : GREY;
        l->transform()->SetLocalScale(Vector3::One());
        l->SetColor(col);
        // An uncollected kanji shows a question mark but keeps its reading above it.
        SetRuby(l, "[" + (got ? k->chr : std::string("?")) + ":" + k->MainYomi() + "]", 0.5f);
        // The reading is a separate child label, looked up after the text is set. It is remembered
        // because its colour has to be set along with the character's.
        if (engine::GameObject* r = SceneExtension::FindChild(l->gameObject(), "_ruby0")) {
            txtRuby[static_cast<size_t>(i)] = r->GetComponent<Label>();
            if (txtRuby[static_cast<size_t>(i)]) txtRuby[static_cast<size_t>(i)]->SetColor(col);
        }
        // Hidden until LayoutWheel finds it in a visible slot.
        l->gameObject()->SetActive(false);
    }
    // Never goes back, so a label is prepared once per opening.
    doneKjIdx = std::max(doneKjIdx, upTo);
}

bool DictMan::PlaceLabel(Label* l, Vector3 world, float scale) {
    // The canvas's world units are screen pixels: the label stands where the back camera
    // films the wheel's point, as large as the camera's depth makes it.
    engine::Camera* cam = Gb::CamBack();
    const engine::Vector2 screen = engine::Canvas::screenSize();
    // The place used when there is no camera: world units taken as pixels from the centre of the
    // screen.
    engine::Vector2 p(world.x + screen.x / 2, world.y + screen.y / 2);
    float k = 1;
    if (cam && !cam->WorldToScreen(world, screen, p, k)) return false;  // behind the camera
    engine::Transform* tr = l->transform();
    tr->SetPosition(Vector3(p.x, p.y, 0));
    const engine::Transform* parent = tr->parent();
    const float ps = parent ? parent->lossyScale().y : 1;
    // Dividing by the parent's scale makes the final size scale * k. With scale 2, k = 1.5 and a
    // parent at 0.5, the local scale is 6 and the label appears 3 times its size.
    const float f = scale * k / (ps > 0 ? ps : 1);
    tr->SetLocalScale(Vector3(f, f, f));
    tr->SetLocalEulerAngles(Vector3(0, faceAngle, 0));
    return true;
}

void DictMan::LayoutWheel() {
    const int n = static_cast<int>(kjs.size());
    const int t = static_cast<int>((engine::Time::realtimeSinceStartup() - startedFrameCount) * 30);
    const float r = WheelRadius(radius, radiusMax, t);
    txtIdx = SelectionIndex(thetaOffset, step, n);
    Label* sel = nullptr;
    float bestC = 0.5f;
    // Visits more slots than it shows: four before the visible range and five after it. A label
    // that has just left the range is thus still reached and switched off.
    for (int j = -5; j < showCnt - 5; ++j) {
        // The slots wrap around the list, so the last kanji stand before the first.
        const int k = static_cast<int>(PosMod(static_cast<long long>(j + txtIdx), n));
        if (k >= doneKjIdx || k >= static_cast<int>(txtChr.size())) continue;
        Label* l = txtChr[static_cast<size_t>(k)];
        if (!l) continue;
        const float a = SlotAngle(thetaOffset, step, j);
        const float alpha = SlotAlpha(j, a);
        SceneExtension::SetAlpha(l, alpha);
        const bool show = j >= -1 && j < showCnt - 10 && alpha > 0;
        l->gameObject()->SetActive(show);
        if (!show) continue;
        // The slot nearest the selection point decides (its neighbours are close too, and
        // would leave the texts all but invisible at rest).
        const float c = 1 - 8 * std::fabs(a - 1.5f * step);
        if (c > 0.5f && c > bestC) {
            bestC = c;
            // The stars and counts fade in only near rest: c = 0.75 gives 0 and c = 1 gives 1, so
            // they appear within about 0.03 radians of the selection point.
            const float sa = std::max((c - 0.5f) * 4 - 1, 0.0f);
            if (txtStats) SceneExtension::SetAlpha(txtStats, sa);
            if (txtRare) SceneExtension::SetAlpha(txtRare, sa);
        }
        const float th = a + circleStartTheta * PI;
        // A point on a circle whose sine part is shared between y and z by circleYZ, which tilts
        // the wheel towards or away from the camera.
        const Vector3 world = circleCenterPos + Vector3(r * std::cos(th), r * std::sin(th) * circleYZ.x,
                                                        r * std::sin(th) * circleYZ.y);
        if (!PlaceLabel(l, world, SlotScale(a, step, selScale))) {
            l->gameObject()->SetActive(false);
            continue;
        }
        // The reading has its own colour, so it must be given the faded one too.
        if (Label* rb = txtRuby[static_cast<size_t>(k)]) rb->SetColor(l->color());
        if (j == 0) sel = l;
        // Nearer labels over farther ones: the front of the wheel is its start.
        l->gameObject()->SetAsFirstSibling();
    }
    if (Label* rb = txtRuby[static_cast<size_t>(txtIdx)]) SceneExtension::SetAlpha(rb, 1);
    if (sel) {
        // Done after the loop, since the loop moves each label it shows to the front of the
        // sibling order.
        sel->gameObject()->SetAsLastSibling();
        // Below the selected kanji, the stars under the counts (on one spot they would cover
        // each other).
        const Vector3 p = sel->transform()->position();
        // Read only now, because PlaceLabel has just set this label's position and scale.
        const float below = 0.7f * sel->fontSize() * sel->transform()->lossyScale().y;
        const float line = txtStats ? 1.3f * txtStats->fontSize() * txtStats->transform()->lossyScale().y : 0;
        if (txtStats) txtStats->transform()->SetPosition(Vector3(p.x, p.y - below, p.z));
        if (txtRare) txtRare->transform()->SetPosition(Vector3(p.x, p.y - below - line, p.z));
    }
    // Called every frame, so the panel follows the wheel while it is still turning.
    ShowKanji(txtIdx);
}

void DictMan::ShowKanji(int ki) {
    if (ki < 0 || ki >= static_cast<int>(kjs.size())) return;
    const Kanji* k = kjs[static_cast<size_t>(ki)];
    if (Collected(k)) {
        if (k != curKj) {
            // Restarts the count from which FlipIndex derives its odds, so a newly selected kanji
            // begins with mostly random flips.
            curKjFrameCount = engine::Time::frameCount();
            curKj = k;
            curKjIdx = ki;
            joinedOn = JoinedOn(k);
            joinedKun = JoinedKun(k);
        }
        if (goJyukugoRoot) goJyukugoRoot->SetActive(true);
        // Keeps the alpha LayoutWheel has just set; only the tint changes.
        if (txtRare) txtRare->SetColor(engine::Color(1, 1, 1, txtRare->alpha()));
    } else {
        curKjIdx = -1;
        // Without a current kanji UpdatePanel does nothing, so the question marks set below stay.
        // Setting curKaku to -1 makes the next stroke count start from 0.
        curKj = nullptr;
        curKaku = -1;
        // Appended piecewise: GCC 12 warns falsely (-Wrestrict) on a literal + string here.
        SetRuby(txtKakusu, std::string("?").append(TextManager::Get(TextKey::kaku)), KAKU_RUBY);
        if (txtBusyu) txtBusyu->SetText("?");
        if (txtBusyuName) txtBusyuName->SetText("");
        if (txtOn) txtOn->SetText("?");
        if (txtKun) txtKun->SetText("?");
        if (goJyukugoRoot) goJyukugoRoot->SetActive(false);
        if (txtRare) {
            engine::Color c = UNCOLLECTED_STARS;
            c.a = txtRare->alpha();
            txtRare->SetColor(c);
        }
    }
    const size_t id = static_cast<size_t>(std::max(k->id, 0));
    const int right = gs && id < gs->kjCol.size() ? gs->kjCol[id] : 0;
    const int wrong = gs && id < gs->kjWrong.size() ? gs->kjWrong[id] : 0;
    if (txtStats) {
        const std::string s = Formatter::Format(TextManager::Get(TextKey::dict_stats), right, wrong);
        // Written only on a change, as this runs each frame.
        if (txtStats->text() != s) txtStats->SetText(s);
    }
    if (txtRare) {
        const std::string s = k->RareStars();
        if (txtRare->text() != s) txtRare->SetText(s);
    }
}

int DictMan::FlipIndex() const {
    const int d = engine::Time::frameCount() - curKjFrameCount;
    // The longer the kanji has been selected, the likelier its own data comes up: with
    // stopFrameCount at 1000 the chance is one half after 500 frames and certain from 1000 on.
    // Otherwise a random kanji of the grade is shown.
    if (engine::Random::Range(0, stopFrameCount) < d) return txtIdx;
    return engine::Random::Range(0, static_cast<int>(kjs.size()));
}

void DictMan::UpdatePanel() {
    if (!curKj) return;
    const Kanji* kj = curKj;
    const float dur = dataRotDuration;
    // The stroke count climbs by one per flip and wraps from 30 to 0: from 5 to 12 takes 7 flips,
    // from 12 to 5 takes 24. It stops only on an exact match, so kaku has to lie between 0 and 30.
    // The tween test holds back a new flip until both halves of the last one are over.
    if (txtKakusu && curKaku != kj->kaku && !Tweens::IsTweening(txtKakusu->transform())) {
        Label* l = txtKakusu;
        Tweens::LocalRotate(l->transform(), Vector3(66, 0, 0), dur)
            .SetEase(Ease::Linear)
            .OnComplete([this, l, dur] {
                curKaku = (curKaku + 1) % 31;
                SetRuby(l, std::to_string(curKaku) + TextManager::Get(TextKey::kaku), KAKU_RUBY);
                Tweens::LocalRotate(l->transform(), Vector3(0, 0, 0), dur).SetEase(Ease::Linear);
            });
    }
    if (txtBusyu && txtBusyuName && txtBusyu->text() != kj->busyu &&
        !Tweens::IsTweening(txtBusyu->transform())) {
        // The name turns along without a callback of its own; the one on txtBusyu changes both
        // texts and turns both back, so they always belong to the same kanji.
        Tweens::LocalRotate(txtBusyuName->transform(), Vector3(71, 0, 0), dur).SetEase(Ease::InSine);
        Tweens::LocalRotate(txtBusyu->transform(), Vector3(71, 0, 0), dur)
            .SetEase(Ease::InSine)
            .OnComplete([this, dur] {
                const Kanji* k2 = kjs[static_cast<size_t>(FlipIndex())];
                txtBusyu->SetText(k2->busyu);
                txtBusyuName->SetText(std::string("(").append(k2->BusyuName()).append(")"));  // as above
                SceneExtension::SetPreferredWidth(txtBusyuName, 1);
                Tweens::LocalRotate(txtBusyu->transform(), Vector3(0, 0, 0), dur).SetEase(Ease::OutSine);
                Tweens::LocalRotate(txtBusyuName->transform(), Vector3(0, 0, 0), dur).SetEase(Ease::OutSine);
            });
    }
    // Turns the label nearly edge-on, swaps the text while it can hardly be seen, and turns it
    // back. Since this runs each frame, flips follow one another until the text equals the target.
    auto flipReading = [this, dur](Label* l, const std::string& target, float angle, bool on) {
        if (!l || l->text() == target || Tweens::IsTweening(l->transform())) return;
        Tweens::LocalRotate(l->transform(), Vector3(angle, 0, 0), dur)
            .SetEase(Ease::InSine)
            .OnComplete([this, l, dur, on] {
                const Kanji* k2 = kjs[static_cast<size_t>(FlipIndex())];
                l->SetText(on ? JoinedOn(k2) : JoinedKun(k2));
                SceneExtension::SetPreferredWidth(l, 1);
                Tweens::LocalRotate(l->transform(), Vector3(0, 0, 0), dur).SetEase(Ease::OutSine);
            });
    };
    flipReading(txtOn, joinedOn, 78, true);
    flipReading(txtKun, joinedKun, 83, false);

    if (txtJyukugoLines.empty() || txtJyukugoLines[0].empty()) return;
    std::vector<Label*>& lines = txtJyukugoLines[0];
    const bool line0Busy = Tweens::IsTweening(lines[0]->transform());
    if (curJyukugoIdx != curKjIdx && !((curJyukugoIdx >= 0 || lastJyukugoIdx >= 0) && line0Busy)) {
        lastJyukugoIdx = curJyukugoIdx;
        const int i2 = FlipIndex();
        curJyukugoIdx = i2;
        // Readings are added only when the selected kanji itself came up; words passing by are
        // plain.
        const std::vector<std::string> texts = JoinedJyukugo(kjs[static_cast<size_t>(i2)], i2 == curKjIdx);
        for (int j = 0; j < static_cast<int>(lines.size()); ++j) {
            Label* l = lines[static_cast<size_t>(j)];
            Tweens::Kill(l->transform());
            l->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
            // Lines beyond the new text get an empty string, which removes the words left from a
            // longer list.
            const std::string text = j < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(j)] : "";
            Tweens::LocalRotate(l->transform(), Vector3(82.5f + 2.875f * j, 0, 0), dataRotDuration)
                .SetEase(Ease::InSine)
                .OnComplete([this, l, j, text] {
                    l->gameObject()->SetActive(false);
                    ShowJyukugo(0, j, text);
                });
        }
    }
}

void DictMan::ShowJyukugo(int /*kjidx*/, int line, const std::string& s) {
    if (txtJyukugoLines.empty() || line < 0 || line >= static_cast<int>(txtJyukugoLines[0].size())) return;
    Label* l = txtJyukugoLines[0][static_cast<size_t>(line)];
    SetRuby(l, s, 0.88f);
    SceneExtension::SetPreferredWidth(l, 1);
    l->gameObject()->SetActive(true);
    Tweens::Kill(l->transform());
    l->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
    Tweens::LocalRotate(l->transform(), Vector3(0, 0, 0), dataRotDuration)
        .From(Vector3(4.0f * line - 94, 0, 0))
        .SetEase(Ease::OutSine);
}

void DictMan::UpdateTouch() {
    const bool began = engine::Input::GetPointerDown(0);
    // At most one of the three is true in a frame, and a press wins over a release.
    const bool ended = !began && engine::Input::GetPointerUp(0);
    const bool moved = !began && !ended && engine::Input::GetPointer(0);
    const engine::Vector2 pos = engine::Input::pointerPosition(0);
    isTouched = began || ended || moved;
    if (began) {
        startTouchPos = pos;
        lastTouchPos = pos;
        thetaTouchStart = thetaOffset;
    } else if (ended) {
        // The movement since the last drag frame becomes the speed in angle per fixed step, which
        // FixedUpdate then wears down.
        if (!std::isnan(thetaTouchStart)) thetaZReleased += (pos.x - lastTouchPos.x) * thetaSensitivity;
    } else if (moved) {
        if (!std::isnan(thetaTouchStart)) {
            lastTouchPos = pos;
            // A finger that moves or rests on the wheel takes its speed away, so only the final
            // movement counts on release.
            thetaZReleased = 0;
            // Measured from where the press began rather than added up per frame, so rounding does
            // not build up and the wheel stays under the finger.
            thetaOffset = WrapTheta(thetaTouchStart + (pos.x - startTouchPos.x) * thetaSensitivity, step,
                                    static_cast<int>(kjs.size()));
        }
    }
}

// --- Buttons ---

void DictMan::OnBtnPressed(const std::string& btnName) {
    Director* d = Gb::Director();
    if (!d) return;
    if (btnName == "Back") {
        d->SetScrMode(ScreenMode::MENU);
    } else if (btnName == "Challenge") {
        d->StartGetChallenge(ScreenMode::DICT, true);
    }
}

void DictMan::OnDiagBtnPressed(const std::string& diagId, int btnId) {
    // Button 0 is the confirming one and takes the same path as the Challenge button; other
    // answers do nothing.
    if (diagId == "Challenge" && btnId == 0) OnBtnPressed("Challenge");
}
