#include <gtest/gtest.h>

#include <fstream>

#include "LangFixture.h"
#include "engine/io/Prefab.h"
#include "engine/io/Resources.h"
#include "engine/io/Texture.h"
#include "frame/ResourceLoader.h"
#include "support/TestLog.h"

namespace {

// Counts the texture loads that reach the disk.
class ResourceLoaderTest : public LangFixture {
  protected:
    void SetUp() override {
        LangFixture::SetUp();
        ResourceLoader::Clear();
        engine::Resources::SetLoader<engine::Texture>({".png"}, [this](const std::filesystem::path& f) {
            ++loads;
            return std::make_shared<engine::Texture>(f.string());
        });
        std::filesystem::create_directories(dir / "Resources" / "Textures");
        std::ofstream(dir / "Resources" / "Textures" / "face.png") << "png";
    }
    int loads = 0;
};

TEST_F(ResourceLoaderTest, TexturesAreCachedMissesToo) {
    const auto face = ResourceLoader::LoadTex("Textures/face");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(ResourceLoader::LoadTex("Textures/face"), face);
    EXPECT_EQ(loads, 1);

    TestLog::Expect("Resource not found");
    EXPECT_EQ(ResourceLoader::LoadTex("Textures/none"), nullptr);
    EXPECT_EQ(ResourceLoader::LoadTex("Textures/none"), nullptr);
    EXPECT_EQ(TestLog::Count("Resource not found: Textures/none"), 1);

    ResourceLoader::Clear();
    EXPECT_EQ(ResourceLoader::LoadTex("Textures/none"), nullptr);
    EXPECT_EQ(TestLog::Count("Resource not found: Textures/none"), 2);
    ResourceLoader::LoadTex("Textures/face");
    EXPECT_EQ(loads, 2);
}

TEST_F(ResourceLoaderTest, TemplatesStayCachedThroughClear) {
    std::filesystem::create_directories(dir / "Resources" / "Prefabs");
    std::ofstream(dir / "Resources" / "Prefabs" / "star.yaml") << "objects:\n  - name: Star\n";
    const auto star = ResourceLoader::LoadGo("Prefabs/star");
    ASSERT_NE(star, nullptr);
    ResourceLoader::Clear();
    std::filesystem::remove(dir / "Resources" / "Prefabs" / "star.yaml");
    EXPECT_EQ(ResourceLoader::LoadGo("Prefabs/star"), star);
}

}  // namespace
