#include "UiFixture.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class LabelTest : public UiTest {};

TEST_F(LabelTest, LayoutFollowsTextStyleAndBox) {
    GameObject* o = Box("txtQs", 0, 0, 400, 200);
    auto* label = o->AddComponent<Label>();
    label->SetFontSize(100);
    label->SetText("字<size=50%>字</size>");
    EXPECT_EQ(label->GetParsedText(), u"字字");
    const TextInfo& first = label->textInfo();
    ASSERT_EQ(first.characterCount(), 2);
    const float left = first.characters[0].bottomLeft.x;
    EXPECT_NEAR(left, -200, 20);  // local space: the box runs from -200 to 200
    const int v = label->geometryVersion();
    label->textInfo();
    label->SetText("字<size=50%>字</size>");  // the same text: nothing to redo
    label->textInfo();
    EXPECT_EQ(label->geometryVersion(), v);

    o->rectTransform()->SetSizeDelta({800, 200});  // the box changed
    EXPECT_NEAR(label->textInfo().characters[0].bottomLeft.x, left - 200, 1e-3);
    label->SetAlignment(TextAlignment::Right);
    EXPECT_NEAR(label->textInfo().lines[0].offsetX + label->textInfo().lines[0].width, 400, 1e-3);
    EXPECT_FLOAT_EQ(label->preferredWidth(), 150);
}

TEST_F(LabelTest, StyleCopyLeavesTextAndPlacement) {
    auto* from = Box("from", 0, 0, 100, 100)->AddComponent<Label>();
    from->SetFont(Fonts::Get(Fonts::KANJI_FONT));
    from->SetFontSize(80);
    from->SetCharacterSpacing(1200);
    from->SetOutlineColor(Color(1, 0, 0));
    from->SetOutlineWidth(0.2f);
    from->SetEnableVertexGradient(true);
    from->SetRaycastTarget(false);
    from->SetFontSharedMaterial(std::make_shared<Material>("font_1_Choice"));
    from->SetText("a");
    auto* to = Box("to", 300, 0, 50, 50)->AddComponent<Label>();
    to->SetText("b");
    to->SetStyle(from->style());
    EXPECT_EQ(to->text(), "b");
    EXPECT_EQ(to->font()->name(), Fonts::KANJI_FONT);
    EXPECT_FLOAT_EQ(to->fontSize(), 80);
    EXPECT_FLOAT_EQ(to->characterSpacing(), 1200);
    EXPECT_EQ(to->outlineColor(), Color(1, 0, 0));
    EXPECT_TRUE(to->enableVertexGradient());
    EXPECT_FALSE(to->raycastTarget());
    EXPECT_EQ(to->fontSharedMaterial(), from->fontSharedMaterial());  // shared, not copied
    EXPECT_EQ(to->rectTransform()->sizeDelta(), Vector2(50, 50));

    // Parameters set by name reach every label that shares the material.
    from->fontSharedMaterial()->SetFloat("_FaceUVSpeedY", 0.27f);
    EXPECT_FLOAT_EQ(to->fontSharedMaterial()->GetFloat("_FaceUVSpeedY"), 0.27f);
    EXPECT_EQ(to->fontSharedMaterial()->GetTextureScale("_FaceTex"), Vector2(1, 1));
}

TEST_F(LabelTest, PlainTextShowsTagsAsText) {
    auto* t = Box("txt", 0, 0, 400, 100)->AddComponent<Text>();
    t->SetFontSize(50);
    t->SetText("<b>字</b>");
    EXPECT_EQ(t->textInfo().characterCount(), 8);
    EXPECT_GT(t->preferredWidth(), 50);
}

}  // namespace
