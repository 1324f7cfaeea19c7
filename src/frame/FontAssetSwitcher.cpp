/*
 * Registers the component and its two flags by name during static initialisation; the constant
 * exists to run that.
 */
#include "frame/FontAssetSwitcher.h"

#include "engine/io/TypeRegistry.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<FontAssetSwitcher>("FontAssetSwitcher")
        .Field("sansuCPRevenge", &FontAssetSwitcher::sansuCPRevenge)
        .Field("kanjiSourceHanSerif", &FontAssetSwitcher::kanjiSourceHanSerif);
    return true;
}();
}  // namespace
