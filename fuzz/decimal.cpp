// Exact decimals of any text: what parses prints and parses back to the same value, and the
// four operations on it never crash.
#include "FuzzMain.h"
#include "engine/math/Decimal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    const std::size_t cut = text.find(' ');
    const auto a = engine::Decimal::Parse(text.substr(0, cut));
    if (!a) return 0;
    const auto again = engine::Decimal::Parse(a->ToString());
    FUZZ_CHECK(again && *again == *a);
    if (cut == std::string_view::npos) return 0;
    if (const auto b = engine::Decimal::Parse(text.substr(cut + 1))) {
        engine::Decimal::Add(*a, *b);
        engine::Decimal::Subtract(*a, *b);
        engine::Decimal::Multiply(*a, *b);
        engine::Decimal::Divide(*a, *b);
    }
    return 0;
}
