#pragma once

namespace engine {
struct Sprite;
}

// What the menu asks of the other screen components (background, dialog box, face panels),
// in one place.
namespace MenuManLinks {
void StartMenuBackground();
// A dialog is shown: the back key and the sound buttons leave it alone.
bool DialogUp();
// The normal face of the opponent at that place of Com::list, and whether the faces have the
// adult look.
engine::Sprite FaceSprite(int comIndex);
bool FacesAdult();
}  // namespace MenuManLinks
