#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TestLog.h"

namespace {
// Fails a test that wrote an error line it did not announce.
class LogListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { TestLog::Begin(); }
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& line : TestLog::UnexpectedErrors())
            ADD_FAILURE() << "Unexpected error line: " << line;
    }
};
}  // namespace

int main(int argc, char** argv) {
    // Tests never open a window or a sound device, whoever runs them.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new LogListener);
    return RUN_ALL_TESTS();
}
