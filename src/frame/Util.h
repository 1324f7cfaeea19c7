#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "frame/Formatter.h"
#include "frame/ruby_data.h"

namespace engine {
class Label;
}

// Static helpers used across the game: number texts, small text operations, random draws,
// colour and vector values, romaji conversion and ruby markup. Lengths and indexes of texts are
// counted in 16-bit units.
class Util {
  public:
    Util() = delete;

    // Number texts. Cuts trailing "0"s and then a trailing "." from a text holding a "."
    // ("2.50" -> "2.5", "3.0" -> "3"); a text without "." is returned as it is.
    static std::string RemoveLastZero(std::string_view s);
    template <typename T>
    static std::vector<std::string> ToStringArray(const std::vector<T>& values) {
        std::vector<std::string> out;
        out.reserve(values.size());
        for (const T& v : values)
            out.push_back(RemoveLastZero(Formatter::TextOf(v)));
        return out;
    }
    // n, with "st", "nd", "rd" for exactly 1, 2, 3 and "th" otherwise when eng (21 gives 21th).
    static std::string OrdinalNumber(int n, bool eng);
    // s with each character whose size (int)max(size * scale * (1 - |pos - i| / width), 0) is
    // above size wrapped in "<size=N>" ... "</size>"; no character is made smaller.
    static std::string RichTextSize(std::string_view s, int size, int pos, float scale, float width);
    static int CountChar(std::string_view s, char16_t c);
    // The longest line of s (split at "\n"); 0 for "".
    static int GetMaxLengthInLine(std::string_view s);
    // s, or its first maxLen units followed by "..." when longer.
    static std::string AbbreviateText(std::string_view s, int maxLen);
    // None when a or b is none; a + b when either is empty; else a + symbol + b.
    static std::optional<std::string> InsertSymbolIfNotNullString(const std::optional<std::string>& a,
                                                                  const std::optional<std::string>& b,
                                                                  std::string_view symbol);
    // U+4E00..U+9FCF, U+3400..U+4DBF, U+F900..U+FAFF; not 々 (the game's test is Japanese::IsKanji).
    static bool IsKanji(char16_t c);

    // Scene searches. FindChild: the transform itself when its object bears the name, else its
    // children in order, searched the same way; hidden objects included; none when nothing
    // matches or the start is none.
    static engine::Transform* FindChild(engine::Transform* t, std::string_view name);
    static engine::Transform* FindChild(engine::GameObject* o, std::string_view name);
    template <typename T>
    static T* FindAndGetComponent(std::string_view name, engine::GameObject* parent) {
        engine::Transform* hit = FindChild(parent, name);
        return hit ? hit->gameObject()->GetComponent<T>() : nullptr;
    }
    template <typename T>
    static T* FindInParents(engine::GameObject* o) {
        for (; o; o = o->parent())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // Names from the root down, joined by "/".
    static std::string GetHierarchyPath(engine::Transform* t);
    // Destroys the object when its name contains `name`, then treats each child the same way
    // (children of a destroyed object are still visited). An empty name destroys nothing.
    static void DestroyChildrenByName(engine::GameObject* o, std::string_view name);

    // Random draws from the engine's generator.
    static float NormRand(int n);                  // mean of n uniform values; 0.5 for n <= 0
    static int RandSgn();                          // -1 when a uniform value is below 0.5, else 1
    static bool RandBool();                        // a uniform value is below 0.5
    static engine::Color GetRandomColor(float a);  // red, green, blue drawn in that order

    static engine::Color ColorAlpha(engine::Color c, float alpha);
    // (size.x * leftRatio, size.y * topRatio, size.x * widthRatio, size.y * heightRatio).
    static engine::Rect GetInnerRectByRatio(engine::Vector2 size, float leftRatio, float topRatio,
                                            float widthRatio, float heightRatio);
    // (width, height) of a layout rectangle.
    static engine::Vector2 GetRectWH(const engine::RectTransform* rt);
    // (screen width, screen height, 0) in pixels.
    static engine::Vector3 ScreenVec3();
    static engine::Vector3 Vec2ToVec3(engine::Vector2 v) { return {v.x, v.y, 0}; }
    static engine::Vector2 Vec3ToVec2(engine::Vector3 v) { return {v.x, v.y}; }
    static float HighEulerAngle(float degrees);  // below 0: + 360
    static engine::Vector3 HighEulerAngle(engine::Vector3 degrees);
    static float LowEulerAngle(float degrees);  // above 180: - 360
    static engine::Vector3 LowEulerAngle(engine::Vector3 degrees);
    // This build runs on neither phone platform nor in an editor; it answers as Android does.
    static bool IsIOS() { return false; }

    // Romaji to katakana by greedy longest match (3, 2, 1 letters); a doubled consonant of the
    // table before more letters gives a small "ッ" in front of the next kana; unmatched letters
    // pass through; " ", "-" and "'" are removed.
    static std::string RomaToKana(std::string_view s);

    // Ruby markup "[base:reading]". The groups of the last parse, in text order.
    static std::vector<ruby_data> rubyDat;
    // Parses `full` (may hold rich-text tags) with `tagFree` (the same characters as the label
    // lays them out) into the body (groups replaced by their bases, tags kept), the kana-only
    // text (groups replaced by their readings) and the group list. Parsing stops, leaving the
    // rest as plain text, where the rest lacks one of "[", ":", "]", where they stand out of that
    // order, or where the base is empty.
    static void GetRubyInfo(std::string_view full, std::string_view tagFree, std::string& body,
                            std::string& kanaOnly, std::vector<ruby_data>& list);
    static std::string GetRubyBody(std::string_view text);
    // Replaces the label's text by its body and lays each reading over its base characters as
    // a child label "_ruby<i>" (made on first need and reused; those not needed stay hidden).
    // The scale is the readings' size relative to the label's font size; 0 or below shows none.
    // The label's text must still hold its markup: a second call finds no groups.
    static void AddRuby(engine::Label* label, float scale);
    static std::string GetRubyKanaOnly(std::string_view text);
    // The first index at or after `index` that is neither a kanji nor inside a group (its "]"
    // included); the text's length when there is none.
    static int SkipRubyCtrlChr(std::string_view text, int index);
};
