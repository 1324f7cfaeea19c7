#pragma once

#include <string_view>

// The emotion a face shows; `Last` is a count.
enum class FaceEmo { Normal, Win, Lose, Damaged, Last };

class FaceEmoExt {
  public:
    // The picture suffix: "" (Normal), "_w", "_l", "_d"; "" for anything else.
    static std::string_view GetFileName(FaceEmo emo);
};
