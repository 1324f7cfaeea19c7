#include "screens/MenuManLinks.h"

#include "engine/ui/Sprite.h"
#include "frame/Gb.h"
#include "screens/BackAnimMan.h"
#include "screens/DiagMan.h"
#include "screens/FaceCont.h"

namespace MenuManLinks {

void StartMenuBackground() {
    if (BackAnimMan* back = Gb::BackAnimMan()) back->StartAnim(BackAnim::Menu);
}

bool DialogUp() {
    const DiagMan* diag = Gb::DiagMan();
    return diag && diag->IsActive();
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
