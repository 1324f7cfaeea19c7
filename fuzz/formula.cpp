// An arranged equation of any text: parsed and judged, never a crash or a throw.
#include "FuzzMain.h"
#include "arithmetic/Formula.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Formula f(FuzzText(data, size));
    f.IsCollect();
    f.TryEvalAB();
    return 0;
}
