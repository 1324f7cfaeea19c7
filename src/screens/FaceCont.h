#pragma once

#include <array>
#include <vector>

#include "engine/ui/Sprite.h"
#include "frame/ComponentWithInit.h"
#include "screens/FaceEmo.h"

// The two opponents' face panels on "FaceRoot": side 0 on the left (mirrored), side 1 on the right.
class FaceCont : public ComponentWithInit {
  public:
    // The face picture of entry i of the opponent list with emotion e; loads the pictures on first
    // use. An empty sprite for the second human, an index out of the list or a missing picture.
    engine::Sprite GetSprite(int i, FaceEmo e);
    // The adult look (the Kanji2 edition): paler large panels, other sigh height and gloat target.
    bool IsAdult() {
        InitIfNeeded();
        return isAdult;
    }

  protected:
    void Init() override;
    void Awake() override;

  private:
    void LoadSprites();

    bool isAdult = false;
    std::vector<std::array<engine::Sprite, static_cast<int>(FaceEmo::Last)>> sprites;
};
