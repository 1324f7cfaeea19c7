// Romaji to kana on any text.
#include "FuzzMain.h"
#include "frame/Util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Util::RomaToKana(FuzzText(data, size));
    return 0;
}
