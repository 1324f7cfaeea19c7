/*
 * Fetches a component through Gb for each call and turns a missing one into a neutral answer, so
 * the menu needs no null checks of its own.
 */
#include "screens/MenuManLinks.h"

#include "engine/ui/Sprite.h"
#include "frame/BackAnimMan.h"
#include "frame/Gb.h"
#include "play/FaceCont.h"
#include "screens/DiagMan.h"

namespace MenuManLinks {

void StartMenuBackground() {
    if (BackAnimMan* back = Gb::BackAnimMan()) back->StartAnim(BackAnim::Menu);
}

bool DialogUp() {
    const DiagMan* diag = Gb::DiagMan();
    return diag && diag->IsActive();
}

// Returns an empty Sprite when there is no FaceCont.
engine::Sprite FaceSprite(int comIndex) {
    FaceCont* faces = Gb::FaceCont();
    return faces ? faces->GetSprite(comIndex, FaceEmo::Normal) : engine::Sprite{};
}

bool FacesAdult() {
    FaceCont* faces = Gb::FaceCont();
    return faces && faces->IsAdult();
}

}  // namespace MenuManLinks
