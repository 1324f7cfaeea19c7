#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

// Every target reads one input as text; log lines are what damaged input is meant to give, so
// they are dropped (a crash, a sanitizer report or a failed check is what the fuzzer looks for).
inline std::string_view FuzzText(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    return {reinterpret_cast<const char*>(data), size};
}

// A check that must hold for every input: a failure stops the fuzzer with the input kept.
#define FUZZ_CHECK(cond)                                                      \
    do {                                                                      \
        if (!(cond)) {                                                        \
            __builtin_printf("check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            __builtin_trap();                                                 \
        }                                                                     \
    } while (0)
