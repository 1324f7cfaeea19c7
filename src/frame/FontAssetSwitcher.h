#pragma once

#include "engine/core/Component.h"

// Font choices of an edition, set in the scene; nothing reads them at run time.
class FontAssetSwitcher : public engine::Component {
  public:
    bool sansuCPRevenge = false;
    bool kanjiSourceHanSerif = false;
};
