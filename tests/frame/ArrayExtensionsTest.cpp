#include <gtest/gtest.h>

#include "frame/ArrayExtensions.h"

namespace {

// Pins the class's draws to a script and records the ranges asked for.
class PinnedDraws {
  public:
    explicit PinnedDraws(std::vector<int> script) : values(std::move(script)) {
        ArrayExtensions::SetDraw([this](int n) {
            ranges.push_back(n);
            return values[next++ % values.size()];
        });
    }
    ~PinnedDraws() { ArrayExtensions::SetDraw({}); }
    std::vector<int> ranges;

  private:
    std::vector<int> values;
    size_t next = 0;
};

TEST(ArrayExtensions, ShuffleDrawsFromTheEndDown) {
    {
        PinnedDraws pin({0});
        const std::vector<int> in{1, 2};
        EXPECT_EQ(ArrayExtensions::Shuffle(in), (std::vector<int>{2, 1}));
        EXPECT_EQ(in, (std::vector<int>{1, 2}));
    }
    {
        PinnedDraws pin({1});
        EXPECT_EQ(ArrayExtensions::Shuffle(std::vector<int>{1, 2}), (std::vector<int>{1, 2}));
    }
    {
        PinnedDraws pin({0, 0, 0});
        EXPECT_EQ(ArrayExtensions::Shuffle(std::vector<std::string>{"a", "b", "c", "d"}),
                  (std::vector<std::string>{"b", "c", "d", "a"}));
        EXPECT_EQ(pin.ranges, (std::vector<int>{4, 3, 2}));
    }
    {
        PinnedDraws pin({0});
        EXPECT_EQ(ArrayExtensions::Shuffle(std::vector<int>{7}), std::vector<int>{7});
        EXPECT_TRUE(ArrayExtensions::Shuffle(std::vector<int>{}).empty());
        EXPECT_TRUE(pin.ranges.empty());
        EXPECT_EQ(ArrayExtensions::Shuffle(std::vector<bool>{true, false}), (std::vector<bool>{false, true}));
    }
}

TEST(ArrayExtensions, ShuffleKeepsTheElements) {
    std::vector<int> in(50);
    for (int i = 0; i < 50; ++i)
        in[i] = i;
    std::vector<int> out = ArrayExtensions::Shuffle(in);
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, in);
}

TEST(ArrayExtensions, SelectCutContainsCombine) {
    {
        PinnedDraws pin({2});
        EXPECT_EQ(ArrayExtensions::SelectRandom(std::vector<std::string>{"a", "b", "c"}), "c");
        EXPECT_EQ(pin.ranges, std::vector<int>{3});
    }
    EXPECT_EQ(ArrayExtensions::Cut(std::vector<int>{1, 2, 3}, 5), (std::vector<int>{1, 2, 3, 0, 0}));
    EXPECT_EQ(ArrayExtensions::Cut(std::vector<int>{1, 2, 3}, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(ArrayExtensions::Cut(std::vector<std::string>{"a"}, 2), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(ArrayExtensions::Contains(std::vector<double>{1.0, 2.5}, 1));
    EXPECT_TRUE(ArrayExtensions::Contains(std::vector<std::string>{"a", "b"}, std::string("b")));
    EXPECT_FALSE(ArrayExtensions::Contains(std::vector<std::string>{"a"}, std::string("c")));
    EXPECT_EQ(ArrayExtensions::ToStringCombine(std::vector<std::string>{"", "a", "", "b"}, ","), "a,,b");
    EXPECT_EQ(ArrayExtensions::ToStringCombine(std::vector<int>{1, 2}, "-"), "1-2");
}

}  // namespace
