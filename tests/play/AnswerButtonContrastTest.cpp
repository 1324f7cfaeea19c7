#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ColorContrast.h"
#include "play/QuizScreenFixture.h"

using testsupport::Contrast;

namespace {

// The mean colour of a picture's opaque pixels, times the image's tint.
engine::Color Ground(const engine::Image& image) {
    const std::string file = std::string(KQ_ASSETS_DIR) + "/Resources/" + image.sprite().path + ".png";
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return image.color();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            if (p[3] < 200) continue;
            r += p[0], g += p[1], b += p[2], n += 1;
        }
    SDL_FreeSurface(s);
    const engine::Color t = image.color();
    return n > 0 ? engine::Color(float(r / n / 255 * t.r), float(g / n / 255 * t.g), float(b / n / 255 * t.b), 1) : t;
}

// Every choice and name on an answer button reads at 4.5:1 or better: against its outline where
// the outline is thick enough to carry the letters, else against the button itself.
TEST_F(QuizScreenTest, EveryAnswerButtonTextIsReadable) {
    int checked = 0;
    for (const char* group : {"1AnsButton", "4AnsButton"}) {
        engine::GameObject* root = scene->Find(group);
        ASSERT_NE(root, nullptr) << group;
        for (engine::Label* label : root->GetComponentsInChildren<engine::Label>(true)) {
            engine::GameObject* button = label->gameObject()->transform()->parent()->gameObject();
            const auto* image = button->GetComponent<engine::Image>();
            ASSERT_NE(image, nullptr) << label->gameObject()->HierarchyPath();
            const engine::Color behind = label->outlineWidth() >= 0.15f ? label->outlineColor() : Ground(*image);
            EXPECT_GE(Contrast(label->color(), behind), 4.5) << label->gameObject()->HierarchyPath();
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
