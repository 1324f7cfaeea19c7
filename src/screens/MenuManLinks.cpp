#include "screens/MenuManLinks.h"

#include "engine/ui/Sprite.h"
#include "frame/Gb.h"
#include "screens/FaceCont.h"

namespace MenuManLinks {

// The background and the dialog box are placeholders yet: no background to start, no dialog up.
void StartMenuBackground() {}

bool DialogUp() {
    return false;
}

engine::Sprite FaceSprite(int comIndex) {
    FaceCont* faces = Gb::FaceCont();
    return faces ? faces->GetSprite(comIndex, FaceEmo::Normal) : engine::Sprite{};
}

bool FacesAdult() {
    FaceCont* faces = Gb::FaceCont();
    return faces && faces->IsAdult();
}

}  // namespace MenuManLinks
