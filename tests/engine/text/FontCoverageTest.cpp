/*
 * Exercises font lookup with fallback between faces, the check of text resources for characters no
 * font can draw, and the refusal of a damaged font file. The lookups go through static calls on
 * shared state, so the assets folder is swapped and put back around each coverage test. Warnings
 * are judged by counting matching lines in the test log, which is how "reported once" is proved.
 */
#include "engine/text/FontCoverage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Resources.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "support/TestLog.h"

using namespace engine;

namespace {

TEST(FontsTest, ChainsFallBackPerCharacter) {
    const FontAsset* ui = Fonts::Get(Fonts::DEFAULT_FONT);
    const FontAsset* kanji = Fonts::Get(Fonts::KANJI_FONT);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(kanji, nullptr);
    ASSERT_EQ(ui->faces().size(), 2u);
    EXPECT_EQ(ui->primary()->name(), "Migu 1C Bold");
    EXPECT_EQ(kanji->primary()->name(), "IPAex Gothic");
    EXPECT_EQ(ui->GetGlyph(U'字').face, ui->primary());
    // A rare character that the first face lacks comes from the fallback face.
    for (char32_t rare : {U'𠮟', U'㐂', U'龘'}) {
        // Only a character that the first face lacks and the second has can prove the fallback, so
        // other samples are passed over. The first one that qualifies decides the test; with none,
        // it is skipped rather than passed.
        if (ui->primary()->HasGlyph(rare) || !ui->faces()[1]->HasGlyph(rare)) continue;
        EXPECT_EQ(ui->GetGlyph(rare).face, ui->faces()[1]);
        EXPECT_FALSE(ui->GetGlyph(rare).missing);
        return;
    }
    GTEST_SKIP() << "no sample character is only in the fallback face";
}

TEST(FontsTest, UnknownFontIsNoneWithOneWarning) {
    EXPECT_EQ(Fonts::Get("No Such Font"), nullptr);
    // The repeated lookup is deliberate: the count of 1 below shows that a second miss does not
    // warn again.
    EXPECT_EQ(Fonts::Get("No Such Font"), nullptr);
    EXPECT_EQ(TestLog::Count("Unknown font: No Such Font"), 1);
}

// A private folder of text resources for the start-up check.
class FontCoverageTest : public testing::Test {
  protected:
    void SetUp() override {
        // Kept so that TearDown can put it back; tests that run later would otherwise look for
        // assets in a deleted folder.
        previous = Resources::AssetsDir();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = std::filesystem::temp_directory_path() / ("kq_coverage_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Resources/Text");
        Resources::SetAssetsDir(dir);
    }
    void TearDown() override {
        Resources::SetAssetsDir(previous);
        std::filesystem::remove_all(dir);
    }
    // Binary mode keeps bytes such as \r\n as given. Write("a", ...) makes Resources/Text/a.txt,
    // which the check is then asked for as "Text/a".
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / "Resources/Text" / (name + ".txt"), std::ios::binary) << text;
    }
    std::filesystem::path previous, dir;
};

TEST_F(FontCoverageTest, CharacterMissingFromEveryFaceIsReportedOnce) {
    // U+0378 is unassigned: no font has it. U+E0001 (a tag character) neither.
    Write("a", "1,漢字,かんじ,ABC|\xCD\xB8|x\xCD\xB8\n");
    Write("b", "\xCD\xB8 \xF3\xA0\x80\x81 です\r\n");
    // U+0378 occurs three times here, twice in a and once in b, yet is expected once in the result
    // and once in the log.
    const std::u32string missing = FontCoverage::CheckResources({"Text/a", "Text/b", "Text/none"});
    EXPECT_EQ(missing, (std::u32string{U'\u0378', U'\U000E0001'}));
    EXPECT_EQ(TestLog::Count("U+0378"), 1);
    EXPECT_TRUE(TestLog::Contains("No font has the character U+0378"));
    EXPECT_TRUE(TestLog::Contains("(Text/a)"));
    EXPECT_EQ(TestLog::Count("U+E0001"), 1);
    EXPECT_TRUE(TestLog::Contains("Text/none"));  // the missing resource is named

    // Laying the character out later adds no second line.
    TextSettings s;
    s.font = Fonts::Default();
    TextInfo info;
    TextLayout::Layout(RichText::Parse(std::string_view("\xCD\xB8")), s, Rect(0, 0, 100, 100), info);
    EXPECT_EQ(TestLog::Count("U+0378"), 1);
}

}  // namespace

TEST(FontFaceTest, ACutFontFileIsLeftOut) {
    const auto file = Fonts::FindFile("migu-1c-bold.ttf");
    if (!file) GTEST_SKIP() << "the interface font is not installed";
    const auto whole = FontFace::Open(*file, 0, "whole");
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(whole->DrawsInk());

    // The first part of the file only: its tables may still open, its glyphs are gone.
    const std::filesystem::path cut = std::filesystem::temp_directory_path() / ("kq-cut-font-" + std::to_string(::getpid()) + ".ttf");
    {
        // The inner block closes the input, and the temporary output stream is flushed and closed
        // at the end of its statement, so the cut file is complete before it is opened below.
        std::ifstream in(*file, std::ios::binary);
        std::string head(static_cast<size_t>(std::filesystem::file_size(*file) / 3), '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(cut, std::ios::binary) << head;
    }
    TestLog::Expect("Font file");
    EXPECT_EQ(FontFace::Open(cut, 0, "cut"), nullptr);
    EXPECT_EQ(TestLog::Count("Font file"), 1);
    std::filesystem::remove(cut);
}
