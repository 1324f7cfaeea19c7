#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/io/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTypes.h"
#include "support/TestLog.h"

using namespace engine;

namespace {

class LoadersTest : public testing::Test {
  protected:
    void SetUp() override {
        UiTypes::Register();
        previous = Resources::AssetsDir();
        dir = std::filesystem::temp_directory_path() / ("kq_ui_loaders_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Resources/Materials");
        std::filesystem::create_directories(dir / "Resources/Textures");
        Resources::SetAssetsDir(dir);
    }
    void TearDown() override {
        Resources::SetAssetsDir(previous);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path previous, dir;
};

TEST_F(LoadersTest, MaterialParametersByName) {
    std::ofstream(dir / "Resources/Materials/scan.yaml") << "shader: TextScan\n"
                                                            "floats: {_FaceUVSpeedY: 0.01, _LightAngle: 2}\n"
                                                            "colors: {_FaceColor: [1, 0, 0]}\n"
                                                            "textures: {_FaceTex: Textures/scan}\n"
                                                            "textureScales: {_FaceTex: [2, 3]}\n";
    auto m = Resources::Load<Material>("Materials/scan");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shader, "TextScan");
    EXPECT_FLOAT_EQ(m->GetFloat("_FaceUVSpeedY"), 0.01f);
    EXPECT_EQ(m->GetColor("_FaceColor"), Color(1, 0, 0, 1));
    EXPECT_EQ(m->GetTexture("_FaceTex")->path(), "Textures/scan");
    EXPECT_EQ(m->GetTextureScale("_FaceTex"), Vector2(2, 3));
    EXPECT_FLOAT_EQ(m->GetFloat("_Missing"), 0);
    // Scene files share one instance per path; a plain load gives a fresh one.
    EXPECT_EQ(UiTypes::SharedMaterial("Materials/scan"), UiTypes::SharedMaterial("Materials/scan"));
    EXPECT_NE(Resources::Load<Material>("Materials/scan"), m);

    std::ofstream(dir / "Resources/Materials/bad.yaml") << "floats: {a: [1\n";
    TestLog::Expect("Material file cannot be read");
    EXPECT_EQ(Resources::Load<Material>("Materials/bad"), nullptr);
}

// A material cut or emptied is one error line naming its file.
TEST_F(LoadersTest, ACutOrEmptiedMaterialIsSaid) {
    const std::string whole = "shader: ScanFont\nfloats:\n  _FaceUVSpeedY: 0.01\n  _OutlineWidth: 0.25\n";
    struct Case {
        std::string text;
        const char* said;
        bool loads;
    };
    const Case cases[] = {
        {"", "holds no material (it is empty)", false},
        {"# nothing\n", "holds no material (it is empty)", false},
        {whole.substr(0, whole.find("_Outline") + 5), "ends in the middle of a line", true},
        {whole.substr(0, 8), "holds no material (cut short)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(dir / "Resources/Materials/cut.yaml", std::ios::binary | std::ios::trunc) << c.text;
        TestLog::Clear();
        TestLog::Expect("cut.yaml");
        EXPECT_EQ(Resources::Load<Material>("Materials/cut") != nullptr, c.loads);
        EXPECT_EQ(TestLog::Count("cut.yaml"), 1);
        EXPECT_TRUE(TestLog::Contains(c.said));
    }
}

TEST_F(LoadersTest, SpriteSizeFromThePicture) {
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                 'I',  'H', 'D', 'R', 0,    0,    1,    44,   0, 0, 0, 90};  // 300 x 90
    std::ofstream(dir / "Resources/Textures/logo.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png), sizeof png);
    auto s = Resources::Load<Sprite>("Textures/logo");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->path, "Textures/logo");
    EXPECT_EQ(s->size, Vector2(300, 90));
}

}  // namespace
