#include <benchmark/benchmark.h>

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

// A 40-character line of kanji, kana and reading-sized runs, as the quiz screens show them.
constexpr std::string_view TEXT =
    "今日は<size=40%>きょう</size>晴れ<size=40%>は</size>です。<color=#B7F068>漢字</color>"
    "<size=40%>かんじ</size>の問題<size=40%>もんだい</size>を三つ解<size=40%>と</size>"
    "きましょう<size=75>1</size>ね、はい！";

TextSettings Settings() {
    TextSettings s;
    s.font = Fonts::Default();
    s.fontSize = 60;
    s.alignment = TextAlignment::Center;
    return s;
}

void BM_ParseAndLayout40(benchmark::State& state) {
    const TextSettings s = Settings();
    const Rect box(-800, -100, 1600, 200);
    TextInfo info;
    TextLayout::Layout(RichText::Parse(TEXT), s, box, info);  // warms the glyph cache
    for (auto _ : state) {
        TextLayout::Layout(RichText::Parse(TEXT), s, box, info);
        benchmark::DoNotOptimize(info.characters.data());
    }
    state.counters["chars"] = static_cast<double>(info.characterCount());
}
BENCHMARK(BM_ParseAndLayout40)->Unit(benchmark::kMicrosecond);

// The label component's path: a new text each time (parse and layout on request).
void BM_Label40(benchmark::State& state) {
    Scene scene;
    GameObject* o = scene.CreateObject("txtQs");
    o->EnsureRectTransform()->SetSizeDelta({1600, 200});
    Label* label = o->AddComponent<Label>();
    label->SetFontSize(60);
    label->SetAlignment(TextAlignment::Center);
    const std::string texts[2] = {std::string(TEXT), std::string(TEXT) + " "};
    int i = 0;
    for (auto _ : state) {
        label->SetText(texts[i ^= 1]);
        benchmark::DoNotOptimize(label->textInfo().characters.data());
    }
}
BENCHMARK(BM_Label40)->Unit(benchmark::kMicrosecond);

void BM_AutoSize40(benchmark::State& state) {
    TextSettings s = Settings();
    s.autoSize = true;
    s.fontSizeMin = 10;
    s.fontSizeMax = 80;
    s.characterWidthMaxAdjustment = 20;
    const RichText text = RichText::Parse(TEXT);
    const Rect box(-500, -60, 1000, 120);
    TextInfo info;
    for (auto _ : state) {
        TextLayout::Layout(text, s, box, info);
        benchmark::DoNotOptimize(info.characters.data());
    }
}
BENCHMARK(BM_AutoSize40)->Unit(benchmark::kMicrosecond);

}  // namespace
