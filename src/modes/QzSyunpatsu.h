#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "play/QzLogicBase.h"

namespace engine {
class Graphic;
class Label;
class Text;
}  // namespace engine

// The flash quiz, also the sudden-death quiz: a non-stop stream of 7 items, each waiting a
// random moment, then flying across the window or zooming in or out, gone within about two
// seconds; some items are flawed. A buzz on an item of the kind that may be answered turns the
// buzzing player's button into four choices; a buzz on any other item, or before the item has
// started, counts as wrong.
//   Kanji:       a single kanji, flawed: a decoy character. Buzz on a real one, pick its reading.
//   Kanji2:      a compound, flawed: another kanji of the partner's reading in its place. Buzz
//                on a flawed one, pick the correct compound.
//   Arithmetic:  an equation, flawed: a nonsense word in it. Buzz on a sound one, pick its result.
class QzSyunpatsu : public QzLogicBase {
  public:
    enum class SyunpatsuType { MoveY = 0, MoveX = 1, ZoomOut = 2, ZoomIn = 3 };

    static constexpr float SANSU_START_Y = 450, KANJI_START_Y = 485;
    static constexpr float SANSU_START_X = 850, KANJI_START_X = 600, KANJI2_START_X = 800;
    static constexpr float ANSWERING_GETOUT_DELAY = 2.5f;
    static constexpr float ANSWERING_GETOUT_MOVE = 0.5f;
    static constexpr float ZOOM_SCALE = 5.1f;

    std::array<engine::Ease, 7> easeList;
    engine::Graphic* txtSubject = nullptr;  // the current item's label
    engine::Label* txtMessage = nullptr;    // the message after a refused buzz
    std::vector<bool> error;                // item i is flawed
    float fTime = 0;                        // the item's start on the item clock, seconds
    float fDuration = 0;                    // its motion, seconds
    float fWait = 0;                        // 1.5 for an item that comes back once
    float sgn = 1;                          // its direction, 1 or -1
    engine::Ease ease = engine::Ease::Linear;
    bool go = false;    // its motion has started
    bool back = false;  // it comes back once
    engine::Sequence seqFormula;  // its current animation; killed before it is replaced
    engine::Vector3 start, end;   // local positions
    engine::Vector3 startScale;
    SyunpatsuType stype = SyunpatsuType::MoveY;

    // The two typed views of txtSubject (none when it is not of that kind).
    engine::Text* TxtSubjectText() const;
    engine::Label* TxtSubjectLabel() const;
    engine::Text* TxtFormula() const;
    engine::Label* TxtKanji() const;
    engine::Label* TxtKanjiError() const;

    void Construct() override;
    void Init(const std::vector<engine::GameObject*>& goQzPropsRoot) override;
    void Cleanup() override;
    void StartQz() override;
    void InitQuestion() override;
    void UpdateMain(float qRatio) override;
    int ComThinkingAnswering(float elapsedTime) override;
    bool BeforeEnterAnswering() override;
    bool BeforeAnswering() override;
    void QsFinished() override;
    bool IsEnableEnterAnswering() override;

    // Where a flying item leaves the window; the zero vector for zoom items.
    engine::Vector3 EndPosFromCenter() const;

  protected:
    friend class QzLogicBase;
    QzSyunpatsu();

  private:
    // The three wrong compounds of a flawed Kanji2 item: the correct compound with its partner
    // replaced by kanji of the partner's readings that make no compound of the kanji.
    void RebuildKanji2Choices(Question& q, KanjiSub& sub);
    engine::Transform* SubjectTransform() const;
    bool IsZoom() const { return stype == SyunpatsuType::ZoomOut || stype == SyunpatsuType::ZoomIn; }
};
