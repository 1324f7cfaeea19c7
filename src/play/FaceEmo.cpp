/*
 * Turns an emotion into a picture name suffix, with normal faces left unsuffixed.
 */
#include "play/FaceEmo.h"

std::string_view FaceEmoExt::GetFileName(FaceEmo emo) {
    switch (emo) {
        case FaceEmo::Win: return "_w";
        case FaceEmo::Lose: return "_l";
        case FaceEmo::Damaged: return "_d";
        default: return "";
    }
}
