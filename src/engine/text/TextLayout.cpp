#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float EPS = 0.01f;
constexpr float REF = static_cast<float>(FontFace::REF_SIZE);

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0;
}

bool IsWide(char32_t c) {
    return c >= 0x2E80;
}

// Japanese line-breaking rules in their simplest form: no line starts with closing marks,
// small kana or the long-vowel mark, none ends with an opening mark.
bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view SET =
        U"、。，．・：；？！ー…‥〜）」』】〕〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!),.:;?]}%";
    return SET.find(c) != std::u32string_view::npos;
}
bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view SET = U"（「『【〔〈《([{";
    return SET.find(c) != std::u32string_view::npos;
}

bool CanBreakAfter(const RichText& t, size_t i) {
    const char32_t c = t.chars[i].codepoint;
    if (i + 1 >= t.chars.size()) return true;
    const char32_t next = t.chars[i + 1].codepoint;
    if (next == 0) return false;  // inside a surrogate pair
    if (IsSpace(c)) return true;
    if (IsSpace(next)) return false;
    if (!IsWide(c) && !IsWide(next)) return false;
    return !NoBreakBefore(next) && !NoBreakAfter(c);
}

struct Measure {
    float pointSize;
    float em;  // point size / REF
    const FontAsset::Glyph* glyph;
};

// One layout at a fixed size and squeeze.
void Pass(const RichText& text, const TextSettings& s, const Rect& box, float size, float widthScale,
          bool wrap, TextInfo& out) {
    static const FontAsset::Glyph NO_GLYPH{};
    const FontAsset* font = s.font;
    const size_t n = text.chars.size();
    const float absScale = s.autoSize && s.fontSizeMax > 0 ? size / s.fontSizeMax : 1.0f;
    const float innerLeft = box.x + s.margin.left;
    const float innerRight = box.xMax() - s.margin.right;
    const float innerTop = box.yMax() - s.margin.top;
    const float innerBottom = box.y + s.margin.bottom;
    const float availWidth = std::max(0.0f, innerRight - innerLeft);
    const float availHeight = std::max(0.0f, innerTop - innerBottom);

    out.text = text.plain;
    out.characters.assign(n, TextCharacter{});
    out.lines.clear();
    out.fontSize = size;
    out.widthReduction = 1 - widthScale;
    out.overflowsWidth = out.overflowsHeight = false;

    std::vector<Measure> m(n);
    std::vector<float> penX(n, 0), advance(n, 0), spacing(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const RichChar& rc = text.chars[i];
        const float ps = rc.sizeAbsolute ? rc.size * absScale : size * rc.size / 100.0f;
        const bool noGlyph = !font || rc.codepoint == 0 || rc.codepoint == '\n' || rc.codepoint == '\r';
        m[i] = {ps, ps / REF, noGlyph ? &NO_GLYPH : &font->GetGlyph(rc.codepoint)};
        advance[i] = m[i].glyph->metrics.advance * m[i].em * widthScale;
        spacing[i] = s.characterSpacing * 0.01f * ps;
        if (rc.codepoint == ' ') spacing[i] += s.wordSpacing * 0.01f * ps;
    }

    // Line breaking: pen positions relative to the line's start.
    struct Span {
        size_t begin, end;
        bool endsWithNewline;
    };
    std::vector<Span> spans;
    size_t lineStart = 0;
    long lastBreak = -1;
    float pen = 0;
    char32_t prev = 0;
    const FontFace* prevFace = nullptr;
    for (size_t i = 0; i < n;) {
        const RichChar& rc = text.chars[i];
        if (rc.codepoint == '\n') {
            penX[i] = pen;
            spans.push_back({lineStart, i + 1, true});
            lineStart = i + 1;
            lastBreak = -1;
            pen = 0;
            prev = 0;
            ++i;
            continue;
        }
        float x = pen;
        if (rc.hasPos) x = rc.posPercent ? availWidth * rc.pos / 100.0f : rc.pos;
        const FontAsset::Glyph& g = *m[i].glyph;
        if (prev && g.face && g.face == prevFace && !rc.hasPos)
            x += g.face->Kerning(prev, rc.codepoint) * m[i].em * widthScale;
        if (wrap && i > lineStart && g.metrics.HasInk() && !IsSpace(rc.codepoint) &&
            x + g.metrics.maxX * m[i].em * widthScale > availWidth + EPS) {
            size_t next;
            if (lastBreak >= static_cast<long>(lineStart)) {
                next = static_cast<size_t>(lastBreak) + 1;
            } else {
                next = i;
            }
            spans.push_back({lineStart, next, false});
            lineStart = next;
            lastBreak = -1;
            pen = 0;
            prev = 0;
            i = next;
            continue;
        }
        penX[i] = x;
        pen = x + advance[i] + spacing[i];
        if (rc.codepoint != 0) {
            prev = rc.codepoint;
            prevFace = g.face;
        }
        if (CanBreakAfter(text, i)) lastBreak = static_cast<long>(i);
        ++i;
    }
    if (lineStart < n || spans.empty() || spans.back().endsWithNewline)
        spans.push_back({lineStart, n, false});

    // Line metrics, from the top of the first line down.
    const float ascent = font ? static_cast<float>(font->ascent()) : 0;
    const float descent = font ? static_cast<float>(font->descent()) : 0;
    const float gap = font ? std::max(0.0f, font->lineSkip() - (ascent - descent)) : 0;
    float y = 0;
    float firstEm = 0;
    for (size_t k = 0; k < spans.size(); ++k) {
        const Span& sp = spans[k];
        TextLine line;
        line.firstCharacterIndex = static_cast<int>(sp.begin);
        line.characterCount = static_cast<int>(sp.end - sp.begin);
        float asc = -std::numeric_limits<float>::infinity(), desc = std::numeric_limits<float>::infinity();
        float maxEm = 0;
        for (size_t i = sp.begin; i < sp.end; ++i) {
            asc = std::max(asc, ascent * m[i].em + text.chars[i].voffset);
            desc = std::min(desc, descent * m[i].em + text.chars[i].voffset);
            maxEm = std::max(maxEm, m[i].em);
            const char32_t c = text.chars[i].codepoint;
            if (c != '\n' && c != 0 && !IsSpace(c)) line.width = std::max(line.width, penX[i] + advance[i]);
        }
        if (sp.begin == sp.end) {
            maxEm = size / REF;
            asc = ascent * maxEm;
            desc = descent * maxEm;
        }
        if (k > 0) {
            y -= gap * maxEm + s.lineSpacing * 0.01f * size;
            if (spans[k - 1].endsWithNewline) y -= s.paragraphSpacing * 0.01f * size;
        }
        if (k == 0) firstEm = maxEm;
        line.baseline = y - asc;
        line.ascender = asc;  // relative to the baseline until placed
        line.descender = desc;
        y = line.baseline + desc;
        out.lines.push_back(line);
    }
    const float height = -y;
    float widest = 0;
    for (const TextLine& line : out.lines)
        widest = std::max(widest, line.width);
    out.renderedWidth = widest;
    out.renderedHeight = height;
    out.overflowsWidth = widest > availWidth + EPS;
    out.overflowsHeight = height > availHeight + EPS;

    // Placement in the box.
    const TextAlignment a = s.alignment;
    float top;
    if (a == TextAlignment::TopLeft || a == TextAlignment::Top || a == TextAlignment::TopRight)
        top = innerTop;
    else if (a == TextAlignment::BottomLeft || a == TextAlignment::Bottom || a == TextAlignment::BottomRight)
        top = innerBottom + height;
    else
        top = (innerTop + innerBottom) * 0.5f + height * 0.5f;
    const float middle = (innerTop + innerBottom) * 0.5f;
    if (a == TextAlignment::CaplineLeft || a == TextAlignment::Capline || a == TextAlignment::CaplineRight) {
        if (!out.lines.empty() && font) {
            const GlyphMetrics& h = font->GetGlyph('H').metrics;
            const float cap = (h.HasInk() ? h.maxY : ascent * 0.7f) * firstEm;
            top = middle - out.lines[0].baseline - cap * 0.5f;
        }
    } else if (a == TextAlignment::MidlineLeft || a == TextAlignment::Midline || a == TextAlignment::MidlineRight) {
        float inkTop = -std::numeric_limits<float>::infinity(), inkBottom = std::numeric_limits<float>::infinity();
        for (const TextLine& line : out.lines)
            for (int i = line.firstCharacterIndex; i < line.firstCharacterIndex + line.characterCount; ++i) {
                const GlyphMetrics& gm = m[i].glyph->metrics;
                const char32_t c = text.chars[i].codepoint;
                if (!gm.HasInk() || c < 0x20 || IsSpace(c)) continue;
                const float base = line.baseline + text.chars[i].voffset;
                inkTop = std::max(inkTop, base + gm.maxY * m[i].em);
                inkBottom = std::min(inkBottom, base + gm.minY * m[i].em);
            }
        if (inkTop >= inkBottom) top = middle - (inkTop + inkBottom) * 0.5f;
    }
    const int column = static_cast<int>(a) % 3;  // 0 left, 1 centre, 2 right
    bool truncated = false;
    for (size_t k = 0; k < out.lines.size(); ++k) {
        TextLine& line = out.lines[k];
        line.baseline += top;
        line.ascender += line.baseline;
        line.descender += line.baseline;
        float ox = innerLeft;
        if (column == 1) ox = (innerLeft + innerRight) * 0.5f - line.width * 0.5f;
        if (column == 2) ox = innerRight - line.width;
        line.offsetX = ox;
        if (s.overflow == TextOverflow::Truncate && line.descender < innerBottom - EPS) truncated = true;
        for (int i = line.firstCharacterIndex; i < line.firstCharacterIndex + line.characterCount; ++i) {
            const RichChar& rc = text.chars[i];
            TextCharacter& tc = out.characters[i];
            const Measure& mi = m[i];
            const GlyphMetrics& gm = mi.glyph->metrics;
            tc.character = rc.unit;
            tc.codepoint = rc.codepoint;
            tc.index = i;
            tc.sourceIndex = rc.sourceIndex;
            tc.lineNumber = static_cast<int>(k);
            tc.pointSize = mi.pointSize;
            tc.widthScale = widthScale;
            tc.face = mi.glyph->face;
            tc.baseLine = line.baseline + rc.voffset;
            const float x = ox + penX[i];
            tc.origin = {x, tc.baseLine};
            tc.isVisible = !truncated && gm.HasInk() && rc.codepoint >= 0x20 && !IsSpace(rc.codepoint);
            if (gm.HasInk() && rc.codepoint >= 0x20) {
                tc.bottomLeft = {x + gm.minX * mi.em * widthScale, tc.baseLine + gm.minY * mi.em};
                tc.topRight = {x + gm.maxX * mi.em * widthScale, tc.baseLine + gm.maxY * mi.em};
            } else {
                tc.bottomLeft = {x, tc.baseLine + descent * mi.em};
                tc.topRight = {x + advance[i], tc.baseLine + ascent * mi.em};
            }
            tc.topLeft = {tc.bottomLeft.x, tc.topRight.y};
            tc.bottomRight = {tc.topRight.x, tc.bottomLeft.y};
            Color base = s.color;
            if (rc.hasColor)
                base = Color(rc.color.r, rc.color.g, rc.color.b, std::min(rc.color.a, s.color.a));
            if (s.enableVertexGradient) {
                tc.vertexColors[0] = base * s.colorGradient.bottomLeft;
                tc.vertexColors[1] = base * s.colorGradient.topLeft;
                tc.vertexColors[2] = base * s.colorGradient.topRight;
                tc.vertexColors[3] = base * s.colorGradient.bottomRight;
            } else {
                for (Color& c : tc.vertexColors)
                    c = base;
            }
        }
    }
}

bool Fits(const TextInfo& info) {
    return !info.overflowsWidth && !info.overflowsHeight;
}

}  // namespace

void TextLayout::Layout(const RichText& text, const TextSettings& s, const Rect& box, TextInfo& out) {
    if (!s.autoSize) {
        Pass(text, s, box, s.fontSize, 1.0f, s.wordWrap, out);
        return;
    }
    const float hi = std::max(s.fontSizeMax, 0.0f);
    const float lo = std::clamp(s.fontSizeMin, 0.0f, hi);
    const int maxAdj = static_cast<int>(std::clamp(s.characterWidthMaxAdjustment, 0.0f, 100.0f));
    auto tryAt = [&](float size, int adj) {
        Pass(text, s, box, size, 1.0f - adj / 100.0f, s.wordWrap, out);
        return Fits(out);
    };
    // The least squeeze that fits at a size known to fit at maxAdj.
    auto leastAdj = [&](float size) {
        int a = 0, b = maxAdj;
        while (a < b) {
            const int mid = (a + b) / 2;
            if (tryAt(size, mid))
                b = mid;
            else
                a = mid + 1;
        }
        return a;
    };
    if (tryAt(hi, 0)) return;
    float size;
    if (maxAdj > 0 && tryAt(hi, maxAdj)) {
        size = hi;
    } else if (!tryAt(lo, maxAdj)) {
        Pass(text, s, box, lo, 1.0f - maxAdj / 100.0f, s.wordWrap, out);
        return;
    } else {
        float fit = lo, fail = hi;
        while (fail - fit > 0.05f) {
            const float mid = (fit + fail) * 0.5f;
            if (tryAt(mid, maxAdj))
                fit = mid;
            else
                fail = mid;
        }
        size = fit;
    }
    tryAt(size, maxAdj > 0 ? leastAdj(size) : 0);
}

float TextLayout::PreferredWidth(const RichText& text, const TextSettings& s) {
    if (text.chars.empty()) return 0;
    TextInfo info;
    const float size = s.autoSize ? s.fontSizeMax : s.fontSize;
    Pass(text, s, Rect(0, 0, 0, 0), size, 1.0f, false, info);
    return info.renderedWidth + s.margin.left + s.margin.right;
}

float TextLayout::PreferredHeight(const RichText& text, const TextSettings& s, float width) {
    if (text.chars.empty()) return 0;
    TextInfo info;
    const float size = s.autoSize ? s.fontSizeMax : s.fontSize;
    Pass(text, s, Rect(0, 0, width, 0), size, 1.0f, s.wordWrap, info);
    return info.renderedHeight + s.margin.top + s.margin.bottom;
}

}  // namespace engine
