// The text table on any text: every key reads back in both languages without a crash.
#include "FuzzMain.h"
#include "frame/TextKey.h"
#include "frame/TextManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    for (LANGUAGE lang : {LANGUAGE::JAPANESE, LANGUAGE::ENGLISH}) {
        TextManager::InitFromText(lang, text);
        TextManager::Get(TextKey::score);
        TextManager::Get(text.substr(0, text.find(',')));
        TextManager::SetLF(text);
    }
    return 0;
}
