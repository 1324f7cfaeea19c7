#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ShotFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/MainSceneFixture.h"

using engine::GameObject;

namespace {

const engine::Color BACK(0.09f, 0.11f, 0.22f, 1);

// Sheets of every picture of the game: each at the largest size the game's scene lays it out
// at, or its own size when the scene does not place it (particles, prefabs, pictures set at
// run time), and the opponents' faces at the face panel's sizes.
class ArtSheet : public MainSceneFixture {
  protected:
    struct Entry {
        std::string path;  // "Textures/..."
        engine::Vector2 size;
        bool fromScene = false;
    };

    // Every picture below Textures/, with the size the scene uses it at.
    std::vector<Entry> Pictures() {
        Load();
        std::map<std::string, engine::Vector2> used;
        for (int r = 0; r < scene->rootCount(); ++r)
            for (engine::Image* image : scene->GetRoot(r)->GetComponentsInChildren<engine::Image>(true)) {
                if (image->sprite().path.empty()) continue;
                const engine::Rect rect = image->rect()->rect();
                engine::Vector2& s = used[image->sprite().path];
                if (rect.width * rect.height > s.x * s.y) s = {rect.width, rect.height};
            }
        std::vector<Entry> out;
        const auto root = engine::Resources::AssetsDir() / "Resources";
        for (const auto& f : std::filesystem::recursive_directory_iterator(root / "Textures")) {
            if (f.path().extension() != ".png") continue;
            std::string path = std::filesystem::relative(f.path(), root).replace_extension().generic_string();
            if (path.rfind("Textures/Face/", 0) == 0) continue;  // on the face sheet
            Entry e{path, {}, false};
            if (auto it = used.find(path); it != used.end() && it->second.x > 1 && it->second.y > 1) {
                e.size = it->second;
                e.fromScene = true;
            } else if (auto tex = renderer.textures().Get(path)) {
                e.size = {float(tex->width()), float(tex->height())};
            }
            out.push_back(e);
        }
        std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
        scene.reset();
        return out;
    }

    // A fresh scene with one canvas at scale 1 over a 1920 x 1080 screen.
    GameObject* NewSheet() {
        sheet = std::make_unique<engine::Scene>();
        sheet->MakeCurrent();
        GameObject* canvas = sheet->CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        Place(canvas, "back", {0, 0}, {1920, 1080})->AddComponent<engine::Image>()->SetColor(BACK);
        return canvas;
    }
    GameObject* Place(GameObject* parent, const std::string& name, engine::Vector2 centre,
                      engine::Vector2 size) {
        GameObject* o = sheet->CreateObject(name, parent);
        engine::RectTransform* rt = o->EnsureRectTransform();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(centre);
        return o;
    }
    engine::Image* Picture(GameObject* parent, const std::string& path, engine::Vector2 centre,
                           engine::Vector2 size) {
        auto* image = Place(parent, path, centre, size)->AddComponent<engine::Image>();
        image->SetSprite(engine::Sprite{path, size, nullptr});
        return image;
    }
    void Caption(GameObject* parent, const std::string& text, engine::Vector2 centre, float width) {
        auto* label = Place(parent, "caption", centre, {width, 24})->AddComponent<engine::Label>();
        label->SetFontSize(18);
        label->SetAlignment(engine::TextAlignment::Center);
        label->SetEnableWordWrapping(false);
        label->SetText(text);
    }
    // Canvas point (x, y) from the centre as a pixel box of the given size.
    static PixelBox Box(engine::Vector2 centre, engine::Vector2 size) {
        return PixelBox{int(960 + centre.x - size.x / 2), int(540 - centre.y - size.y / 2),
                        int(960 + centre.x + size.x / 2), int(540 - centre.y + size.y / 2)};
    }
    // Draws the sheet and checks that every placed picture shows something over the backdrop.
    void Draw(const std::string& file, const std::vector<std::pair<std::string, PixelBox>>& placed) {
        renderer.Render(*sheet);
        const engine::RenderTexture& frame = renderer.frame();
        EXPECT_EQ(frame.SavePng(ShotDir("art") / file), "");
        engine::RenderTexture empty(frame.width(), frame.height());
        empty.Clear(BACK);
        for (const auto& [path, box] : placed) {
            const PixelBox ink = InkBox(frame, &empty, box, 0.03f);
            EXPECT_FALSE(ink.Empty()) << path << " draws nothing";
        }
    }

    engine::SceneRenderer renderer;
    std::unique_ptr<engine::Scene> sheet;
};

TEST_F(ArtSheet, EveryPictureAtTheSizeTheSceneUses) {
    const std::vector<Entry> pictures = Pictures();
    ASSERT_GT(pictures.size(), 40u);
    // Rows filled left to right; a picture wider than the sheet is shown at the sheet's width.
    size_t next = 0;
    for (int page = 0; next < pictures.size(); ++page) {
        GameObject* canvas = NewSheet();
        std::vector<std::pair<std::string, PixelBox>> placed;
        float x = -940, top = 520, rowHeight = 0;
        while (next < pictures.size()) {
            const Entry& e = pictures[next];
            engine::Vector2 size = e.size;
            if (size.x > 1880) size = {1880, size.y * 1880 / size.x};
            const float cell = std::max(size.x, 330.f);
            if (x + cell > 940) {
                x = -940;
                top -= rowHeight + 40;
                rowHeight = 0;
            }
            if (top - size.y - 30 < -540 && !placed.empty()) break;
            const engine::Vector2 centre{x + cell / 2, top - size.y / 2};
            Picture(canvas, e.path, centre, size);
            Caption(canvas,
                    e.path.substr(9) + " " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)) +
                        (e.fromScene ? "" : " (own)"),
                    {centre.x, top - size.y - 14}, cell);
            placed.emplace_back(e.path, Box(centre, size));
            x += cell + 20;
            rowHeight = std::max(rowHeight, size.y);
            ++next;
        }
        Draw("art_" + std::to_string(page) + ".png", placed);
    }
}

// The opponents' faces in every mood: in the corner panel (its frame behind, 1:1) and in the
// large panel (three times the corner size, at its default alpha).
TEST_F(ArtSheet, FacesAtFacePanelSizes) {
    const char* opponents[] = {"nb", "dk", "kk", "sc", "ay"};
    const char* moods[] = {"", "_w", "_l", "_d"};
    constexpr float CORNER = 122;  // the corner layout's panel height (72 above, 50 below)
    {
        GameObject* canvas = NewSheet();
        std::vector<std::pair<std::string, PixelBox>> placed;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 4; ++j) {
                const engine::Vector2 centre{-780 + j * 170.f, 420 - i * 200.f};
                Picture(canvas, "Textures/FaceDeco/face_frame", centre, {CORNER, CORNER});
                const std::string path = std::string("Textures/Face/") + opponents[i] + moods[j];
                Picture(canvas, path, centre, {CORNER, CORNER});
                Caption(canvas, path.substr(14), {centre.x, centre.y - CORNER / 2 - 16}, 160);
                placed.emplace_back(path, Box(centre, {CORNER, CORNER}));
            }
        // The large panel's faces, a third of the large size per step, over a band like the
        // quiz screen's.
        for (int i = 0; i < 5; ++i) {
            const engine::Vector2 centre{-40 + (i % 3) * 330.f, 330 - (i / 3) * 380.f};
            const std::string path = std::string("Textures/Face/") + opponents[i];
            GameObject* panel =
                Place(canvas, "large" + std::to_string(i), centre, {CORNER * 2.5f, CORNER * 2.5f});
            panel->AddComponent<engine::CanvasGroup>()->alpha = 0.4f;
            Picture(panel, path, {0, 0}, {CORNER * 2.5f, CORNER * 2.5f});
            placed.emplace_back(path, Box(centre, {CORNER * 2.5f, CORNER * 2.5f}));
        }
        Draw("faces.png", placed);
    }
}

}  // namespace
