// Rich-text markup on any text, with and without tags.
#include "FuzzMain.h"
#include "engine/text/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    engine::RichText::Parse(text, true);
    engine::RichText::Parse(text, false);
    return 0;
}
