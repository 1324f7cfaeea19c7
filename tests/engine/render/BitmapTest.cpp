#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/Bitmap.h"

using engine::Bitmap;

namespace {

std::uint32_t Byte(std::uint32_t p, int i) {
    return (p >> (8 * i)) & 0xFF;
}

// Every colour byte against every alpha: round(c * a / 255), the alpha kept.
TEST(Bitmap, PremultipliesEachColourByteByItsAlphaRounded) {
    std::vector<std::uint32_t> straight;
    for (std::uint32_t a = 0; a < 256; ++a)
        for (std::uint32_t c = 0; c < 256; ++c)
            straight.push_back(c | ((255 - c) << 8) | ((c ^ 0x5A) << 16) | (a << 24));
    const Bitmap b = Bitmap::FromStraight(256, 256, straight);
    ASSERT_EQ(b.width(), 256);
    int wrong = 0;
    for (size_t i = 0; i < straight.size(); ++i) {
        const std::uint32_t in = straight[i], out = b.level(0).pixels[i], a = in >> 24;
        for (int ch = 0; ch < 3; ++ch)
            wrong += Byte(out, ch) != (Byte(in, ch) * a + 127) / 255;
        wrong += Byte(out, 3) != a;
    }
    EXPECT_EQ(wrong, 0);
}

// Each smaller level is the rounded mean of each 2 x 2 block of the level above; a side of one
// pixel stays one and takes that pixel twice, an odd side leaves its last pixel out.
TEST(Bitmap, EachSmallerLevelIsTheRoundedMeanOfItsBlocks) {
    struct Size {
        int w, h;
    };
    std::mt19937 rng(11);
    for (const Size s : {Size{1, 1}, Size{1, 9}, Size{9, 1}, Size{2, 2}, Size{5, 3}, Size{64, 37}}) {
        std::vector<std::uint32_t> px(static_cast<size_t>(s.w) * s.h);
        for (auto& p : px)
            p = rng();
        const Bitmap b(s.w, s.h, px);
        int levels = 1;
        for (int w = s.w, h = s.h; w > 1 || h > 1; w = std::max(1, w / 2), h = std::max(1, h / 2))
            ++levels;
        ASSERT_EQ(b.levelCount(), levels) << s.w << "x" << s.h;
        for (int l = 1; l < b.levelCount(); ++l) {
            const Bitmap::Level& up = b.level(l - 1);
            const Bitmap::Level& down = b.level(l);
            ASSERT_EQ(down.width, std::max(1, up.width / 2));
            ASSERT_EQ(down.height, std::max(1, up.height / 2));
            int wrong = 0;
            for (int y = 0; y < down.height; ++y)
                for (int x = 0; x < down.width; ++x)
                    for (int ch = 0; ch < 4; ++ch) {
                        std::uint32_t sum = 0;
                        for (int dy = 0; dy < 2; ++dy)
                            for (int dx = 0; dx < 2; ++dx) {
                                const int sx = std::min(2 * x + dx, up.width - 1),
                                          sy = std::min(2 * y + dy, up.height - 1);
                                sum += Byte(up.pixels[static_cast<size_t>(sy) * up.width + sx], ch);
                            }
                        wrong +=
                            Byte(down.pixels[static_cast<size_t>(y) * down.width + x], ch) != (sum + 2) / 4;
                    }
            EXPECT_EQ(wrong, 0) << s.w << "x" << s.h << " level " << l;
        }
    }
}

// The smaller levels are made when first asked for (a picture never drawn small has none) and
// count in the picture's bytes from then on.
TEST(Bitmap, SmallerLevelsAreMadeWhenFirstAskedForAndThenCount) {
    const Bitmap b(16, 8, std::vector<std::uint32_t>(16 * 8, 0x80808080u));
    EXPECT_EQ(b.levelCount(), 5);
    EXPECT_EQ(b.bytes(), 16u * 8 * 4);
    EXPECT_EQ(b.level(2).width, 4);
    EXPECT_EQ(b.bytes(), (16u * 8 + 8 * 4 + 4 * 2) * 4);
    const Bitmap::Level* first = &b.level(1);
    b.Prepare(4);  // the levels made before stay where they are
    EXPECT_EQ(&b.level(1), first);
    EXPECT_EQ(b.bytes(), (16u * 8 + 8 * 4 + 4 * 2 + 2 + 1) * 4);
}

}  // namespace
