/*
 * Keeps one program-wide capture of log lines and expected texts: Begin empties it and installs
 * the sink that fills it, and UnexpectedErrors compares the two lists.
 */
#include "support/TestLog.h"

#include <cstdio>
#include <cstdlib>

namespace {
struct Capture {
    std::vector<TestLog::Line> lines;
    std::vector<std::string> expected;
};
Capture& C() {
    static Capture c;
    return c;
}
bool Echo() {
    // Read once; any value turns the echo on, even an empty one.
    static const bool echo = std::getenv("KQ_TEST_LOG") != nullptr;
    return echo;
}
}  // namespace

void TestLog::Expect(std::string_view substring) {
    C().expected.emplace_back(substring);
}

bool TestLog::Contains(std::string_view substring) {
    return Count(substring) > 0;
}

int TestLog::Count(std::string_view substring) {
    int n = 0;
    // Counts lines, not occurrences: a line holding the text twice adds one.
    for (const Line& line : C().lines)
        if (line.text.find(substring) != std::string::npos) ++n;
    return n;
}

const std::vector<TestLog::Line>& TestLog::Lines() {
    return C().lines;
}

void TestLog::Clear() {
    // Expectations stay, but errors dropped here can no longer fail the test.
    C().lines.clear();
}

void TestLog::Begin() {
    C() = Capture{};
    engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
        C().lines.push_back({level, std::string(text)});
        if (Echo()) engine::Log::WriteToStderr(level, text);
    });
}

std::vector<std::string> TestLog::UnexpectedErrors() {
    std::vector<std::string> out;
    for (const Line& line : C().lines) {
        if (line.level != engine::LogLevel::Error) continue;
        bool expected = false;
        // Matching waits until now, so Expect may also come after the error was logged.
        for (const std::string& e : C().expected)
            if (line.text.find(e) != std::string::npos) expected = true;
        if (!expected) out.push_back(line.text);
    }
    return out;
}
