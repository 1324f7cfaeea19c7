/*
 * Shows a modal message box with up to three buttons and passes the answer to either a callback or
 * a listener. Init looks up the box, its button rows and labels once; both Show overloads store
 * the receiver and continue in ShowDialog, which sizes the box, fits the text and picks the row. A
 * button, the back key or a background tap ends in OnBtnPressed, which hides the dialog and then
 * reports. Whether the imgBack object is active is the dialog's open state. The message is broken
 * into balanced lines by measuring it on the label itself.
 */
#include "screens/DiagMan.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/io/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/IDiagBtnPressedEventHandler.h"
#include "frame/SceneExtension.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<DiagMan>("DiagMan")
        .Operation("OnBtnPressed", &DiagMan::OnBtnPressed)
        .Operation("OnBackTapped", &DiagMan::OnBackTapped);
    return true;
}();

// The index r stands for the row with r + 1 buttons, here and in rows, btnLabels and SetBtns.
constexpr const char* ROW_NAMES[3] = {"1btnRoot", "2btnRoot", "3btnRoot"};
constexpr const char* BTN_NAMES[3] = {"btn1", "btn2", "btn3"};
}  // namespace

void DiagMan::Awake() {
    SingletonComponent<DiagMan>::Awake();
    InitIfNeeded();
}

void DiagMan::Init() {
    SingletonComponent<DiagMan>::Init();
    // Only logs: set-up goes on with what was found, and the other methods check each reference
    // before use.
    auto missing = [this](const std::string& what) {
        engine::Log::Error("DiagMan: \"" + gameObject()->name() + "\" has no " + what);
    };
    goImgDiagBox = SceneExtension::FindChild(gameObject(), "imgDiagBox");
    if (engine::GameObject* box = goImgDiagBox.get()) {
        rect = box->rectTransform();
        for (int r = 0; r < 3; ++r) {
            engine::GameObject* row = nullptr;
            // Looks at direct children only. The button names repeat in every row, so a deep
            // search from the box could return a button of another row.
            for (int i = 0; i < box->childCount() && !row; ++i)
                if (box->GetChild(i)->name() == ROW_NAMES[r]) row = box->GetChild(i);
            rows[r] = row;
            if (!row) {
                missing(std::string("button row \"") + ROW_NAMES[r] + "\"");
                continue;
            }
            // Row r has r + 1 buttons, so "2btnRoot" is searched for btn1 and btn2. The label is
            // expected on the button's first child.
            for (int b = 0; b <= r; ++b) {
                engine::GameObject* btn = nullptr;
                for (int i = 0; i < row->childCount() && !btn; ++i)
                    if (row->GetChild(i)->name() == BTN_NAMES[b]) btn = row->GetChild(i);
                engine::Label* label = btn && btn->childCount() > 0 ? btn->GetChild(0)->GetComponent<engine::Label>()
                                                                    : nullptr;
                btnLabels[r][b] = label;
                if (!label) missing(std::string("labelled button \"") + ROW_NAMES[r] + "/" + BTN_NAMES[b] + "\"");
            }
        }
    } else {
        missing("\"imgDiagBox\"");
    }
    imgRoot = SceneExtension::FindAndGetComponent<engine::Image>(gameObject(), "imgBack");
    txtMes = SceneExtension::FindAndGetComponent<engine::Label>(gameObject(), "txtMes");
    if (!imgRoot) missing("\"imgBack\" with an image");
    if (!txtMes) missing("\"txtMes\" with a label");
    // Comes last, so the dialog starts closed once everything is looked up.
    if (engine::Image* back = imgRoot.get()) back->gameObject()->SetActive(false);
}

void DiagMan::Show(Callback callback, const std::string& message, float heightRatio, BtnText btn1, BtnText btn2,
                   BtnText btn3, bool anim) {
    // Only one kind of receiver is kept at a time. A dialog that replaces an open one drops the
    // earlier receiver without calling it.
    listener = nullptr;
    listenerRef = nullptr;
    callbackOnBtnPressed = std::move(callback);
    diagId.reset();
    ShowDialog(message, heightRatio, btn1, btn2, btn3, anim);
}

void DiagMan::Show(IDiagBtnPressedEventHandler* l, const std::string& id, const std::string& message,
                   float heightRatio, BtnText btn1, BtnText btn2, BtnText btn3, bool anim) {
    listener = l;
    // Lets OnBtnPressed notice that a listener which is a component has been destroyed in the
    // meantime; the raw pointer alone could not tell.
    listenerRef = dynamic_cast<engine::Component*>(l);
    callbackOnBtnPressed = nullptr;
    diagId = id;
    ShowDialog(message, heightRatio, btn1, btn2, btn3, anim);
}

void DiagMan::ShowDialog(const std::string& message, float heightRatio, const BtnText& btn1, const BtnText& btn2,
                         const BtnText& btn3, bool anim) {
    // Show may be called before Awake has run, so the references are looked up here if needed.
    InitIfNeeded();
    if (engine::RectTransform* r = rect.get()) {
        // The box is centred vertically with heightRatio as its share of the parent's height: 0.4
        // gives anchors at 0.3 and 0.7. The horizontal anchors stay as they are.
        const float half = heightRatio * 0.5f;
        r->SetAnchorMin({r->anchorMin().x, 0.5f - half});
        r->SetAnchorMax({r->anchorMax().x, 0.5f + half});
    }
    if (engine::Image* back = imgRoot.get()) back->gameObject()->SetActive(true);
    SetMes(message);
    // Buttons count from the left without gaps: without btn1 no row is shown, and btn3 has no
    // effect unless btn2 is given too.
    if (!btn1)
        Set0Btn();
    else if (btn2 && btn3)
        Set3Btn(*btn1, *btn2, *btn3);
    else if (btn2)
        Set2Btn(*btn1, *btn2);
    else
        Set1Btn(*btn1);
    transform()->SetAsLastSibling();

    engine::GameObject* box = goImgDiagBox.get();
    if (!box) return;
    engine::Transform* t = box->transform();
    // An earlier pop may still be running or have been cut short, so it is stopped and the box put
    // back to its resting pose, which also covers anim being false.
    engine::Tweens::Kill(t);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalEulerAngles({0, 0, 0});
    if (anim) {
        engine::Tweens::Scale(t, 1, POP_DURATION)
            .From(engine::Vector3(POP_SCALE, POP_SCALE, POP_SCALE))
            .SetEase(engine::Ease::OutExpo);
        engine::Tweens::LocalRotate(t, {0, 0, 0}, POP_DURATION, engine::RotateMode::Fast)
            .From(engine::Vector3(180, 180, 180))
            .SetEase(engine::Ease::OutExpo);
    }
}

void DiagMan::OnBtnPressed(int btnId) {
    // The receiver is taken into locals first, because the answer may call Show and overwrite the
    // members while it is still running.
    IDiagBtnPressedEventHandler* l = listener;
    const bool listenerGone = listenerRef.IsGone();
    Callback callback = std::move(callbackOnBtnPressed);
    // Hidden and forgotten first: an answer that shows a new dialog keeps it.
    if (engine::Image* back = imgRoot.get()) back->gameObject()->SetActive(false);
    listener = nullptr;
    listenerRef = nullptr;
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    callbackOnBtnPressed = nullptr;
    // Dialogs shown with a callback have no id; the empty text stands in for it.
    const std::string id = diagId.value_or("");
    if (l && !listenerGone) l->OnDiagBtnPressed(id, btnId);
    if (callback) callback(btnId);
}

bool DiagMan::IsActive() const {
    const engine::Image* back = imgRoot.get();
    if (back && back->gameObject()->activeSelf()) return true;
    // Stays true for the rest of the frame in which the back key closed the dialog, so code that
    // asks later in that frame does not take the same key press for itself.
    return backKeyFrame == engine::Time::frameCount();
}

void DiagMan::Update() {
    const engine::Image* back = imgRoot.get();
    if (!back || !back->gameObject()->activeSelf() || !engine::BackKey::WentDown()) return;
    // Stamped before the answer is reported, so IsActive already holds true inside the receiver.
    backKeyFrame = engine::Time::frameCount();
    OnBtnPressed(1);
}

void DiagMan::OnBackTapped() {
    // A tap beside the box counts as an answer only when no button row is showing; with buttons,
    // one of them has to be pressed.
    for (const auto& row : rows)
        if (const engine::GameObject* r = row.get(); r && r->activeSelf()) return;
    if (IsActive()) OnBtnPressed(1);
}

void DiagMan::SetMes(const std::string& message) {
    FitMes(txtMes, message, [](engine::Label* l, const std::string& text) { l->SetText(text); });
}

namespace {
// The end of the text counts as a separator, so there is at least one part, and empty parts are
// kept: "a", a line break, a line break and "b" give three parts. Blank lines and double spaces
// therefore survive joining.
std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == at) {
            out.push_back(text.substr(from, i - from));
            from = i + 1;
        }
    return out;
}

// Joins the half-open range from `from` up to, but not including, `to`.
std::string Join(const std::vector<std::string>& parts, size_t from, size_t to, const char* with) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        if (i > from) out += with;
        out += parts[i];
    }
    return out;
}

// Where each line starts when n words go into as few lines as fit `width`, the widest line as
// narrow as can be; every word on its own line when even that does not fit.
std::vector<size_t> Breaks(size_t n, float width, const std::function<float(size_t, size_t)>& runWidth) {
    // Infinity marks a word count that cannot be reached with the current number of lines.
    constexpr float NONE = std::numeric_limits<float>::infinity();
    // For the words before j in the current number of lines: the least widest line, and the
    // lines' first words.
    std::vector<float> best(n + 1, NONE);
    std::vector<std::vector<size_t>> starts(n + 1);
    best[0] = 0;
    // Each pass adds one line to the best results of the pass before. Take runs of width 3, 2 and
    // 2 with a space of 1 and a limit of 6: one line needs 8, while two lines give 5 by breaking
    // after the first word or 6 after the second, so the starts are 0 and 1.
    for (size_t lines = 1; lines <= n; ++lines) {
        std::vector<float> next(n + 1, NONE);
        std::vector<std::vector<size_t>> nextStarts(n + 1);
        for (size_t j = lines; j <= n; ++j)
            for (size_t i = lines - 1; i < j; ++i) {
                if (best[i] == NONE) continue;
                const float w = std::max(best[i], runWidth(i, j));
                // On a tie the earlier break stays.
                if (w >= next[j]) continue;
                next[j] = w;
                nextStarts[j] = starts[i];
                nextStarts[j].push_back(i);
            }
        best = std::move(next);
        starts = std::move(nextStarts);
        // The first number of lines that fits wins. With as many lines as words nothing more can
        // be split, so that result is returned even if it is too wide.
        if (best[n] <= width || lines == n) return starts[n];
    }
    // Reached only for n = 0; Split yields at least one part, so FitMes does not get here.
    return {0};
}
}  // namespace

void DiagMan::FitMes(engine::Label* label, const std::string& message,
                     const std::function<void(engine::Label*, const std::string&)>& set) {
    if (!label) return;
    // The breaks are chosen below, and preferredWidth has to report the width of an unbroken line.
    label->SetEnableWordWrapping(false);
    engine::RectTransform* rt = label->rect();
    // ShowDialog has just changed the anchors of the box, so the layout is brought up to date
    // before the width is read.
    rt->ForceUpdate();
    const float width = rt->rect().width;
    auto measure = [&](const std::string& text) {
        set(label, text);
        return label->preferredWidth();
    };
    std::vector<std::string> out;
    // Line breaks in the message are kept, and each line is fitted separately.
    for (const std::string& line : Split(message, '\n')) {
        if (measure(line) <= width) {
            out.push_back(line);
            continue;
        }
        const std::vector<std::string> words = Split(line, ' ');
        // Breaks asks for the same run of words in several passes, and each measurement sets the
        // label's text, so widths are remembered by first and end index.
        std::map<std::pair<size_t, size_t>, float> widths;
        auto runWidth = [&](size_t i, size_t j) {
            auto [it, fresh] = widths.try_emplace({i, j}, 0.f);
            if (fresh) it->second = measure(Join(words, i, j, " "));
            return it->second;
        };
        const std::vector<size_t> starts = Breaks(words.size(), width, runWidth);
        // A line ends where the next one starts, and the last one at the final word.
        for (size_t k = 0; k < starts.size(); ++k)
            out.push_back(Join(words, starts[k], k + 1 < starts.size() ? starts[k + 1] : words.size(), " "));
    }
    set(label, Join(out, 0, out.size(), "\n"));
    // Words are not split above, so a single long word can still be wider than the label at this
    // point.
    SceneExtension::SetPreferredWidth(label, 1);
}

void DiagMan::SetBtns(int count, const std::array<const std::string*, 3>& labels) {
    for (int r = 0; r < 3; ++r) {
        engine::GameObject* row = rows[r].get();
        if (!row) continue;
        // Exactly the row for this count is switched on; a count of 0 matches none and hides all
        // three.
        row->SetActive(r + 1 == count);
        if (r + 1 != count) continue;
        // The first `count` pointers must not be null, since they are dereferenced here; the
        // SetNBtn helpers below fill exactly that many.
        for (int b = 0; b < count; ++b)
            if (engine::Label* label = btnLabels[r][b].get()) label->SetText(*labels[static_cast<size_t>(b)]);
    }
}

void DiagMan::Set0Btn() {
    // The empty braces give three null pointers, which are not read because no row matches 0.
    SetBtns(0, {});
}
void DiagMan::Set1Btn(const std::string& btn1) {
    SetBtns(1, {&btn1, nullptr, nullptr});
}
void DiagMan::Set2Btn(const std::string& btn1, const std::string& btn2) {
    SetBtns(2, {&btn1, &btn2, nullptr});
}
void DiagMan::Set3Btn(const std::string& btn1, const std::string& btn2, const std::string& btn3) {
    SetBtns(3, {&btn1, &btn2, &btn3});
}

engine::Vector2 DiagMan::GetRectSize() const {
    const engine::RectTransform* r = rect.get();
    // A default vector is returned while the box has not been looked up or was not found.
    return r ? r->rect().size() : engine::Vector2();
}
