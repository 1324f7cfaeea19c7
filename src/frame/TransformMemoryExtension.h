#pragma once

#include "frame/TransformMemory.h"

// TransformMemory's operations under the names that components call on their objects.
class TransformMemoryExtension {
  public:
    template <typename O>
    static void MemorisetTransform(O* o, bool children = false, bool update = false) {
        TransformMemory::Set(o, children, update);
    }
    template <typename O>
    static TransformValue GetStartTransform(O* o) {
        return TransformMemory::Get(o);
    }
    template <typename O>
    static void ResetStartTransform(O* o) {
        TransformMemory::Reset(o);
    }
};
