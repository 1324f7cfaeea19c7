/*
 * Holds the one shared registry of scene objects, components and game state that other code
 * reaches through static calls. The constructor looks everything up once below the object "Root",
 * creates GameStatus and publishes it through PlayContext. GetInstance builds the registry on
 * first use, Create replaces it and Reset drops it. The rest are helpers for edition colours,
 * praise words, intro markup and a generated texture.
 */
#include "frame/Gb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/Texture.h"
#include "frame/BackAnimMan.h"
#include "frame/Director.h"
#include "frame/Formatter.h"
#include "frame/ScrMan.h"
#include "frame/SoundMan.h"
#include "frame/TextKey.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "play/FaceCont.h"
#include "play/GameStatus.h"
#include "play/GameStatusBox.h"
#include "play/MainMan.h"
#include "play/PlayContext.h"
#include "play/QzTitleMan.h"
#include "screens/DiagMan.h"
#include "screens/DictMan.h"
#include "screens/MenuMan.h"
#include "screens/MesMan.h"

#include "engine/fx/Camera.h"

// Sole owner of the registry; empty until the first GetInstance or Create, and again after Reset.
std::unique_ptr<Gb> Gb::_singleton;

namespace {
// Goes on searching behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the search would match at each position and never
// end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
}

// Opening marker turned into `open`; the closing marker into `close`, or `close` appended when
// the text has no closing marker. A closing marker alone stays as it is.
void ReplacePair(std::string& s, std::string_view openMark, std::string_view closeMark, std::string_view open,
                 std::string_view close) {
    // Without an opening marker nothing changes, which is why a lone closing marker survives.
    if (s.find(openMark) == std::string::npos) return;
    ReplaceAll(s, openMark, open);
    if (s.find(closeMark) == std::string::npos)
        s += close;
    else
        ReplaceAll(s, closeMark, close);
}

// Passes null through, so the constructor can chain it onto a lookup that found nothing.
template <class T>
T* ComponentOf(engine::GameObject* o) {
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

namespace {
::AppType buildAppType = ::AppType::Kanji;
}  // namespace

::AppType Gb::BuildAppType() {
    return buildAppType;
}

// Takes effect when GetInstance next builds a registry. One that already exists keeps the edition
// it was built with.
void Gb::SetBuildAppType(::AppType edition) {
    buildAppType = edition;
}

// _singleton is assigned after the constructor has returned. Code that runs inside the constructor
// must therefore not call GetInstance, or it would start building a second registry.
Gb& Gb::GetInstance() {
    if (!_singleton) _singleton.reset(new Gb(buildAppType));
    return *_singleton;
}

// Frees the old registry before building the new one. Pointers to the old GameStatus are invalid
// from then on and must be fetched again.
Gb& Gb::Create(::AppType edition) {
    Reset();
    _singleton.reset(new Gb(edition));
    return *_singleton;
}

// PlayContext holds a plain pointer to this registry's GameStatus, so it is cleared before the
// object is destroyed. If it points to another status by now, it is left alone.
void Gb::Reset() {
    if (_singleton && PlayContext::gameStatus() == _singleton->gs.get())
        PlayContext::Set(buildAppType, nullptr);
    _singleton.reset();
}

// Defined here, where GameStatus is a complete type, as unique_ptr needs that to delete it.
Gb::~Gb() = default;

Gb::Gb(::AppType edition) : appType(edition) {
    highlightColString.clear();
    backQuestionMarkH = -1;
    backQuestionMarkS = -1;

    ::GameStatus::Settings settings;
    settings.appType = appType;
    // GameStatus reaches the mute switch through these callbacks and so needs no direct call to
    // SoundMan.
    settings.getMute = [] { return SoundMan::GetMute(); };
    settings.setMute = [](bool m) { SoundMan::SetMute(m); };
    gs = std::make_unique<::GameStatus>(std::move(settings));
    // Published before the scene lookups, so that code they reach can already ask for the status.
    // Ownership stays with gs.
    PlayContext::Set(appType, gs.get());

    // The lookups happen once, so the scene must be loaded by now; objects added later are not
    // picked up. With no current scene, root is null and the members that depend on it have
    // nothing to point to.
    engine::Scene* scene = engine::Scene::Current();
    goRoot = scene ? scene->FindActive("Root") : nullptr;
    engine::GameObject* root = goRoot.get();
    auto find = [root](std::string_view name) -> engine::GameObject* {
        engine::Transform* t = Util::FindChild(root, name);
        return t ? t->gameObject() : nullptr;
    };

    goScriptMan = find("ScriptMan");
    director = ComponentOf<::Director>(goScriptMan.get());
    scrMan = ComponentOf<::ScrMan>(goScriptMan.get());
    // Searched for in the whole scene, unlike its neighbours, which are looked up by name below
    // Root.
    backAnimMan = scene ? scene->FindObjectOfType<::BackAnimMan>() : nullptr;
    goMainRoot = find("MainRoot");
    mainMan = ComponentOf<::MainMan>(goMainRoot.get());
    goResultRoot = find("ResultRoot");
    goMenuRoot = find("MenuRoot");
    menuMan = ComponentOf<::MenuMan>(goMenuRoot.get());
    goQzTitleRoot = find("QzTitleRoot");
    qzTitleMan = ComponentOf<::QzTitleMan>(goQzTitleRoot.get());
    engine::GameObject* dictRoot = find("DictRoot");
    dictMan = dictRoot ? dictRoot->GetComponentInChildren<::DictMan>(true) : nullptr;
    goDebugRoot = find("DebugRoot");
    gameStatusBox = Util::FindAndGetComponent<::GameStatusBox>("Header", root);
    faceCont = Util::FindAndGetComponent<::FaceCont>("FaceRoot", root);
    camFront = Util::FindAndGetComponent<engine::Camera>("camFront", root);
    camBack = Util::FindAndGetComponent<engine::Camera>("camBack", root);
    goCanvasMain = find("CanvasMain");
    diagMan = ComponentOf<::DiagMan>(find("DiagBox"));
    mesMan = ComponentOf<::MesMan>(find("imgMes"));

    if (camFront) camFront->SetEnabled(false);

    highlightColString = EditionHighlightColString(appType);
    // A value that an edition does not set stays at -1: both for Sansu, and backQuestionMarkS for
    // Kanji.
    switch (appType) {
        case ::AppType::Kanji:
            backQuestionMarkH = 0.25f;
            break;
        case ::AppType::Sansu:
            break;
        default:
            backQuestionMarkH = 0.9f;
            backQuestionMarkS = 0.25f;
            break;
    }
    ParseHtmlColor(highlightColString, highlightCol);
}

std::string Gb::EditionHighlightColString(::AppType edition) {
    switch (edition) {
        case ::AppType::Kanji:
            return "#B7F068";
        case ::AppType::Sansu:
            return "#00CAFF";
        default:
            return "#FF99D3";
    }
}

bool Gb::IsKanjiSeries() {
    const ::AppType t = AppType();
    return t == ::AppType::Kanji || t == ::AppType::Kanji2 || t == ::AppType::Kanji3;
}

// 1 for Sansu and Kanji, 0 for the other editions. Director::Awake hands it to TextLocalizer.
float Gb::RubySize() {
    const ::AppType t = AppType();
    return t == ::AppType::Sansu || t == ::AppType::Kanji ? 1.0f : 0.0f;
}

void Gb::Init() {
    Gb& g = GetInstance();
    if (g.mesMan) g.mesMan->gameObject()->SetActive(false);
    if (g.goResultRoot) g.goResultRoot->SetActive(false);
}

engine::Transform* Gb::Find(std::string_view name) {
    return Util::FindChild(Root(), name);
}

engine::GameObject* Gb::FindGo(std::string_view name) {
    engine::Transform* t = Find(name);
    return t ? t->gameObject() : nullptr;
}

// A negative num draws a random word; any other is added to g1 unchecked and must be below
// PRAISE_WORD_CNT. With num 3 the key is g1 + 3, so the praise keys must stay consecutive in
// TextKey, and likewise the 16 from gs1 on. A super format puts its own text around the word,
// which goes in at {0}.
std::string Gb::GetPraiseWord(bool super, int num) {
    if (num < 0) num = engine::Random::Range(0, PRAISE_WORD_CNT);
    const auto key = [](TextKey first, int offset) {
        return static_cast<TextKey>(static_cast<int>(first) + offset);
    };
    const std::string word = TextManager::Get(key(TextKey::g1, num));
    const std::string format =
        super ? TextManager::Get(key(TextKey::gs1, engine::Random::Range(0, 16))) : "{0}";
    return Formatter::Format(format, word);
}

// In the Kanji edition "【A】" becomes "<color=#B7F068>A</color>". "《A" has no end marker and
// becomes "<size=64>A</size>".
std::string Gb::ReplaceIntro(std::string s) {
    const std::string& col = GetInstance().highlightColString;
    ReplacePair(s, "【", "】", "<color=" + col + ">", "</color>");
    ReplacePair(s, "《", "》", "<size=64>", "</size>");
    return s;
}

// Player 0 gets the reddish base and any other id the bluish one. white blends towards pure white:
// 0.5 turns player 0's colour into (1, 0.875, 0.875). Values outside 0 to 1 are clamped.
engine::Color Gb::GetPlayerColor(int playerId, float white) {
    const engine::Color base =
        playerId == 0 ? engine::Color{1, 0.75f, 0.75f, 1} : engine::Color{0.75f, 0.75f, 1, 1};
    return engine::Color::Lerp(base, engine::Color::White(), std::clamp(white, 0.0f, 1.0f));
}

// One white column whose alpha peaks at row 128 and falls off to both ends. A higher level narrows
// the band: at level 1, b is 0.95 and a cubed exceeds it just in rows 126 to 130. The 1.001 keeps
// the divisor above zero even when b reaches 1.
std::unique_ptr<engine::Texture> Gb::CreateScanTex(float level) {
    auto tex = std::make_unique<engine::Texture>(1, 256);
    const float b = 0.95f * level;
    for (int y = 0; y < 256; ++y) {
        const float d = static_cast<float>(std::abs(y - 128));
        const float a = (128 - d) / 128;
        const float alpha = std::clamp((a * a * a - b) / (1.001f - b), 0.0f, 1.0f);
        tex->SetPixel(0, y, {1, 1, 1, alpha});
    }
    return tex;
}

// Accepts '#' with six or eight hex digits; with six, alpha stays 1. "B7" gives 11 * 16 + 7 = 183,
// which is 183 / 255 or about 0.72. `out` is written after the last digit has passed, so on false
// it keeps its old value.
bool Gb::ParseHtmlColor(std::string_view text, engine::Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int v = 0;
        for (size_t k = 1 + i * 2; k < 3 + i * 2; ++k) {
            const char ch = text[k];
            const int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                              : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                              : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                       : -1;
            if (digit < 0) return false;
            v = v * 16 + digit;
        }
        c[i] = static_cast<float>(v) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}
