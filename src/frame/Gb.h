#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "frame/AppType.h"

namespace engine {
class Camera;
class Texture;
class Transform;
}  // namespace engine

class BackAnimMan;
class DiagMan;
class DictMan;
class Director;
class FaceCont;
class GameStatus;
class GameStatusBox;
class MainMan;
class MenuMan;
class MesMan;
class QzTitleMan;
class ScrMan;

// The global registry: the edition, the one GameStatus, and the scene roots, cameras and
// managers that other parts reach through it. Built by the first request of any accessor and
// kept for the run; what it found once is never searched again. A missing component or object
// is held as none, without a message. Main thread only. Every floor asks it for what it needs;
// it is defined on the top floor (app/Gb.cpp), the composition root that knows every manager,
// so that this header names them without including them.
class Gb {
  public:
    // The edition of this executable: each edition's main() sets it once, before anything asks
    // for the registry (Kanji when none does, as in tests; a test's Create picks another).
    static ::AppType BuildAppType();
    static void SetBuildAppType(::AppType edition);
    static constexpr int PRAISE_WORD_CNT = 54;

    static Gb& GetInstance();
    // Builds the registry afresh for an edition over the current scene, replacing an earlier
    // one (tests; the game builds it once through GetInstance).
    static Gb& Create(::AppType edition);
    // Forgets the registry and its GameStatus (tests).
    static void Reset();

    // --- Accessors ---
    static ::AppType AppType() { return GetInstance().appType; }
    static ::GameStatus* GameStatus() { return GetInstance().gs.get(); }
    static ::Director* Director() { return GetInstance().director.get(); }
    static ::ScrMan* ScrMan() { return GetInstance().scrMan.get(); }
    static ::MainMan* MainMan() { return GetInstance().mainMan.get(); }
    static ::MenuMan* MenuMan() { return GetInstance().menuMan.get(); }
    static ::QzTitleMan* QzTitleMan() { return GetInstance().qzTitleMan.get(); }
    static ::DictMan* DictMan() { return GetInstance().dictMan.get(); }
    static ::GameStatusBox* GameStatusBox() { return GetInstance().gameStatusBox.get(); }
    static ::FaceCont* FaceCont() { return GetInstance().faceCont.get(); }
    static ::BackAnimMan* BackAnimMan() { return GetInstance().backAnimMan.get(); }
    static ::DiagMan* DiagMan() { return GetInstance().diagMan.get(); }
    static ::MesMan* MesMan() { return GetInstance().mesMan.get(); }
    static engine::Camera* CamFront() { return GetInstance().camFront.get(); }
    static engine::Camera* CamBack() { return GetInstance().camBack.get(); }
    static engine::GameObject* Root() { return GetInstance().goRoot.get(); }
    static engine::GameObject* MainRoot() { return GetInstance().goMainRoot.get(); }
    static engine::GameObject* ResultRoot() { return GetInstance().goResultRoot.get(); }
    static engine::GameObject* DebugRoot() { return GetInstance().goDebugRoot.get(); }
    static engine::GameObject* CanvasMain() { return GetInstance().goCanvasMain.get(); }
    static engine::Color HighlightColor() { return GetInstance().highlightCol; }
    static float BackQuestionMarkH() { return GetInstance().backQuestionMarkH; }
    static float BackQuestionMarkS() { return GetInstance().backQuestionMarkS; }
    static const std::string& HighlightColString() { return GetInstance().highlightColString; }
    // An edition's highlight colour without the registry (the splash shows it before the scene).
    static std::string EditionHighlightColString(::AppType edition);

    // --- Edition questions ---
    static bool IsSansu() { return AppType() == ::AppType::Sansu; }
    static bool IsSansuSeries() { return IsSansu() || AppType() == ::AppType::Sugaku; }
    static bool IsKanjiSeries();
    // The ruby scale of the edition: 0 draws no ruby.
    static float RubySize();

    // Hides the message banner and the result root (once, at start-up).
    static void Init();

    // The first object of that name under "Root": depth first, each object before its
    // children, hidden ones included; none when missing.
    static engine::Transform* Find(std::string_view name);
    static engine::GameObject* FindGo(std::string_view name);
    template <class T>
    static T* FindAndGetComponent(std::string_view name) {
        engine::GameObject* o = FindGo(name);
        return o ? o->GetComponent<T>() : nullptr;
    }

    static int PraiseWordCnt() { return PRAISE_WORD_CNT; }
    // Praise word num (g1 + num; below 0: one at random); super puts it into one of the 16
    // super formats (gs1..gs16), drawn at random.
    static std::string GetPraiseWord(bool super, int num);
    // Intro markup: 【..】 becomes the highlight colour, 《..》 size 64; an opening marker
    // without its closing one closes at the end.
    static std::string ReplaceIntro(std::string s);
    // Player 0 reddish, any other bluish, blended towards white by `white` (0..1).
    static engine::Color GetPlayerColor(int playerId, float white);
    // Where objects are thrown to leave the screen.
    static engine::Vector3 RandomOuterPos() { return {1200, 0.00020981467f, 0}; }
    // A 1 x 256 scan overlay for a handicap level in 0..1: white, alpha peaking at row 128,
    // narrower the higher the level. The caller owns it.
    static std::unique_ptr<engine::Texture> CreateScanTex(float level);

    // Parses "#RRGGBB" or "#RRGGBBAA"; none for anything else.
    static bool ParseHtmlColor(std::string_view text, engine::Color& out);

  private:
    explicit Gb(::AppType edition);
    ~Gb();
    friend struct std::default_delete<Gb>;

    static std::unique_ptr<Gb> _singleton;

    ::AppType appType;
    engine::Ref<engine::GameObject> goRoot;
    engine::Ref<::FaceCont> faceCont;
    engine::Ref<engine::GameObject> goScriptMan;
    engine::Ref<engine::GameObject> goMainRoot;
    engine::Ref<engine::GameObject> goResultRoot;
    engine::Ref<engine::GameObject> goMenuRoot;
    engine::Ref<engine::GameObject> goQzTitleRoot;
    engine::Ref<engine::GameObject> goCanvasMain;
    engine::Ref<engine::GameObject> goDebugRoot;
    engine::Ref<engine::Camera> camFront;
    engine::Ref<engine::Camera> camBack;
    engine::Ref<::Director> director;
    std::unique_ptr<::GameStatus> gs;
    engine::Ref<::MainMan> mainMan;
    engine::Ref<::MenuMan> menuMan;
    engine::Ref<::QzTitleMan> qzTitleMan;
    engine::Ref<::DictMan> dictMan;
    engine::Ref<::BackAnimMan> backAnimMan;
    engine::Ref<::GameStatusBox> gameStatusBox;
    engine::Ref<::ScrMan> scrMan;
    engine::Ref<::DiagMan> diagMan;
    engine::Ref<::MesMan> mesMan;
    std::string highlightColString;
    engine::Color highlightCol;
    float backQuestionMarkH = -1;
    float backQuestionMarkS = -1;
};
