#pragma once

#include <string>

#include "frame/TextKey.h"

// One entry of the edition's level list. Levels live in the quiz catalogue for the whole run.
class Level {
  public:
    virtual ~Level() = default;

    TextKey nameKey = TextKey::none;  // display name in the text table
    TextKey disc = TextKey::none;     // description; no screen shows it
    int index = 0;                    // position in the level list; also the player's per-level record index

    // Display name; always read through this (the kinds override it).
    virtual std::string Name() const;

  protected:
    Level() = default;
};
