#include <string>

#include "RenderFixture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

bool SamePicture(const Bitmap* a, const Bitmap* b) {
    if (!a || !b || a->levelCount() != b->levelCount()) return false;
    for (int i = 0; i < a->levelCount(); ++i)
        if (a->level(i).width != b->level(i).width || a->level(i).pixels != b->level(i).pixels) return false;
    return true;
}

// A queued picture is decoded once, at its turn or when asked for first, into the picture it
// would have been on demand; the queue holds each picture once and none already decoded.
TEST(PicturesAhead, QueuedPicturesDecodeOneAtATimeIntoTheSamePictures) {
    TextureCache ahead, onDemand;
    ahead.Prefetch("Textures/Mark/right");
    ahead.Prefetch("Textures/Mark/wrong");
    ahead.Prefetch("Textures/Mark/right");
    ahead.Prefetch("");
    EXPECT_EQ(ahead.queued(), 2u);
    EXPECT_EQ(ahead.decodedThisFrame(), 0);

    EXPECT_TRUE(ahead.DecodeAhead());
    EXPECT_EQ(ahead.queued(), 1u);
    EXPECT_EQ(ahead.decodedThisFrame(), 1);
    const Bitmap* right = ahead.Get("Textures/Mark/right");
    EXPECT_EQ(ahead.decodedThisFrame(), 1);  // made already
    EXPECT_TRUE(SamePicture(right, onDemand.Get("Textures/Mark/right")));

    ahead.Trim();
    EXPECT_EQ(ahead.decodedThisFrame(), 0);
    // Asked for before its turn: decoded then, and the queue passes over it.
    const Bitmap* wrong = ahead.Get("Textures/Mark/wrong");
    EXPECT_EQ(ahead.decodedThisFrame(), 1);
    EXPECT_TRUE(SamePicture(wrong, onDemand.Get("Textures/Mark/wrong")));
    EXPECT_FALSE(ahead.DecodeAhead());
    EXPECT_EQ(ahead.queued(), 0u);
    EXPECT_EQ(ahead.Get("Textures/Mark/wrong"), wrong);

    ahead.Prefetch("Textures/Mark/right");
    EXPECT_EQ(ahead.queued(), 0u);
}

// Past its bound the cache lets go of the decoded pictures drawn longest ago; a picture drawn in
// the last frame stays, and one let go is decoded again into the same picture when asked for.
TEST(PictureCacheBound, TrimDropsThePicturesDrawnLongestAgo) {
    const size_t one = TextureCache().Get("Textures/Mark/right")->bytes();
    TextureCache cache(one + one / 2);
    cache.Get("Textures/Mark/right");
    cache.Trim();
    cache.Get("Textures/Mark/wrong");
    cache.Get("Textures/Mark/right");
    cache.Trim();  // both drawn in the last frame: over the bound, both stay
    EXPECT_EQ(cache.bytes(), 2 * one);
    cache.Get("Textures/Mark/wrong");
    cache.Trim();
    EXPECT_EQ(cache.bytes(), one);
    EXPECT_EQ(cache.decodedThisFrame(), 0);
    cache.Get("Textures/Mark/wrong");
    EXPECT_EQ(cache.decodedThisFrame(), 0);  // kept
    EXPECT_TRUE(SamePicture(cache.Get("Textures/Mark/right"), TextureCache().Get("Textures/Mark/right")));
    EXPECT_EQ(cache.decodedThisFrame(), 1);
}

// The renderer decodes a queued picture on a frame that made no new glyph and decoded no
// picture, one a frame; what it then draws is what a renderer without the queue draws.
TEST_F(RenderTest, PicturesQueuedAheadDecodeOnFramesThatMadeNothingNew) {
    auto* label = Box("Words", 0, 120, 400, 100)->AddComponent<Label>();
    label->SetFontSize(60);
    label->SetText("まる");
    renderer.Prefetch("Textures/Mark/right");
    renderer.Prefetch("Textures/Mark/wrong");
    Draw();  // the label's glyphs are new
    EXPECT_EQ(renderer.textures().queued(), 2u);
    Draw();
    EXPECT_EQ(renderer.textures().queued(), 1u);

    auto* arrow = Box("Arrow", -150, -60, 100, 100)->AddComponent<Image>();
    arrow->SetSprite({"Textures/Quiz/arrow", {100, 100}, nullptr});
    Draw();  // decodes the arrow on demand
    EXPECT_EQ(renderer.textures().decodedThisFrame(), 1);
    EXPECT_EQ(renderer.textures().queued(), 1u);
    Draw();
    EXPECT_EQ(renderer.textures().queued(), 0u);

    auto* mark = Box("Mark", 100, -60, 120, 120)->AddComponent<Image>();
    mark->SetSprite({"Textures/Mark/right", {256, 256}, nullptr});
    const RenderTexture& drawn = Draw();
    EXPECT_EQ(renderer.textures().decodedThisFrame(), 0);
    SceneRenderer fresh;
    fresh.Render(scene);
    ASSERT_EQ(fresh.frame().width(), drawn.width());
    EXPECT_TRUE(std::equal(drawn.Pixels(), drawn.Pixels() + size_t(W) * H, fresh.frame().Pixels()));
}

}  // namespace
