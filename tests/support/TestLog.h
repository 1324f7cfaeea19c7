#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

// Every test runs with the engine log captured. An error line that the test did not announce
// with Expect() fails the test when it ends.
class TestLog {
  public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    // Lines containing this text (of any level) are expected: they never fail the test.
    static void Expect(std::string_view substring);
    static bool Contains(std::string_view substring);
    static int Count(std::string_view substring);
    static const std::vector<Line>& Lines();
    static void Clear();

    // Used by the test main.
    static void Begin();
    static std::vector<std::string> UnexpectedErrors();
};
