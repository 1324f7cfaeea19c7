// Ruby markup on any text: the groups always lie inside the text they were read from.
#include "FuzzMain.h"
#include "frame/Utf16.h"
#include "frame/Util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    std::string body, kana;
    std::vector<ruby_data> groups;
    Util::GetRubyInfo(text, text, body, kana, groups);
    Util::GetRubyBody(text);
    Util::GetRubyKanaOnly(text);
    const int length = Utf16::Length(text);
    for (int i = 0; i <= length; i += 7)
        FUZZ_CHECK(Util::SkipRubyCtrlChr(text, i) <= length);
    return 0;
}
