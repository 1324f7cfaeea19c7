/*
 * Registers the UI components with the type registry, giving scene-file keys their decoders, and
 * installs the loaders that make sprites and materials from files. The templates at the top wrap a
 * setter, a data member, an enum or an event into one common form: decode the node and apply it,
 * or return false with a reason in the last argument. RegisterComponents fills the table with
 * them, and UiTypes::Register runs that and the loader setup once, triggered by a static
 * initializer at the end. Materials named by labels pass through a shared cache.
 */
#include "engine/ui/UiTypes.h"

#include <fstream>
#include <map>
#include <sstream>

#include <SDL.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/io/TypeRegistry.h"
#include "engine/platform/ImageFiles.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// The position in the list is the enum value, as EnumSetter casts the index, so the order must
// match the enum. "Center" is index 4.
const std::vector<std::string> ALIGNMENTS = {"TopLeft",     "Top",         "TopRight",    "Left",
                                             "Center",      "Right",       "BottomLeft",  "Bottom",
                                             "BottomRight", "CaplineLeft", "Capline",     "CaplineRight",
                                             "MidlineLeft", "Midline",     "MidlineRight"};

// Type to decode into for a setter's parameter. References and const drop off, and string_view
// becomes std::string, as a view needs text that outlives the decoding.
template <class V>
using Decoded =
    std::conditional_t<std::is_same_v<std::decay_t<V>, std::string_view>, std::string, std::decay_t<V>>;

// T is the registered component and B the class that declares the setter, so an inherited setter
// such as Graphic::SetColor can serve Image. T has to be named at the call; B and V are deduced
// from the pointer.
template <class T, class B, class V>
std::function<bool(T&, const FieldNode&, std::string&)> Setter(void (B::*set)(V)) {
    return [set](T& c, const FieldNode& n, std::string& e) {
        Decoded<V> v{};
        // A value that does not decode leaves the component as it was.
        if (!DecodeField(n, v, e)) return false;
        (c.*set)(v);
        return true;
    };
}

// A member of a base class, as a field of T.
template <class T, class B, class M>
std::function<bool(T&, const FieldNode&, std::string&)> Member(M B::*member) {
    // Writes straight into the member, so no setter code runs, unlike Setter.
    return [member](T& c, const FieldNode& n, std::string& e) { return DecodeField(n, c.*member, e); };
}

// Accepts a name or its index: with ALIGNMENTS, "Center" and 4 both give the value 4, while 15 is
// refused because the list's 15 names end at 14.
template <class T, class E>
std::function<bool(T&, const FieldNode&, std::string&)> EnumSetter(void (T::*set)(E),
                                                                   const std::vector<std::string>& names) {
    // names is captured by reference, so the list passed in must live as long as the registered
    // setter.
    return [set, &names](T& c, const FieldNode& n, std::string& e) {
        for (size_t i = 0; i < names.size(); ++i) {
            if (n.IsScalar() && n.Scalar() == names[i]) {
                (c.*set)(static_cast<E>(i));
                return true;
            }
        }
        if (const auto v = n.AsInt(); v && *v >= 0 && *v < static_cast<int>(names.size())) {
            (c.*set)(static_cast<E>(*v));
            return true;
        }
        e = "not one of the names of the enum";
        return false;
    };
}

// A list of bindings that an event of the component calls, persistent and in order.
// A click's bindings are noted by their arg too, for scripts (BoundArgs).
template <class T, class Event>
std::function<bool(T&, const FieldNode&, std::string&)> Bindings(Event T::*event, bool click = false) {
    return [event, click](T& c, const FieldNode& n, std::string& e) {
        std::vector<Binding> list;
        // The whole list is decoded before any listener is added, so one bad entry adds none.
        if (!DecodeField(n, list, e)) return false;
        // The scene, not the component: copies of the component share these listeners.
        Scene* scene = c.gameObject() ? c.gameObject()->scene() : nullptr;
        for (Binding& b : list) {
            if (click) BoundArgs::Note(*c.gameObject(), b);
            (c.*event).AddPersistentListener([scene, b](auto&&...) {
                // The event's own arguments are swallowed; the binding is a copy and gets only the
                // scene. Without a scene at decode time, the one current when the event fires is
                // used.
                if (Scene* s = scene ? scene : Scene::Current()) b.Invoke(*s);
            });
        }
        return true;
    };
}

bool DecodeFont(const FieldNode& n, const FontAsset*& out, std::string& e) {
    if (!n.IsScalar()) {
        e = "a font name is expected";
        return false;
    }
    // out is overwritten even when no such font exists, so it counts only after a true return.
    out = Fonts::Get(n.Scalar());
    if (!out) {
        e = "no font named \"" + n.Scalar() + "\"";
        return false;
    }
    return true;
}

bool DecodeSprite(const FieldNode& n, Sprite& out, std::string& e) {
    if (!n.IsScalar()) {
        e = "a picture path is expected";
        return false;
    }
    // A picture that does not load is no error here: the sprite keeps its path with no size or
    // texture. Only a node that is not a scalar fails.
    if (auto s = Resources::Load<Sprite>(n.Scalar())) {
        out = *s;
    } else {
        out = Sprite{n.Scalar(), {}, nullptr};  // the renderer may still find it
    }
    return true;
}

void RegisterComponents() {
    // The quoted strings are the keys that scene files use; changing one cuts existing files off
    // from that field.
    TypeRegistry::Register<Canvas>("Canvas")
        .Copyable()
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("sortingLayerName", &Canvas::sortingLayerName);
    TypeRegistry::Register<CanvasScaler>("CanvasScaler")
        .Copyable()
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    TypeRegistry::Register<CanvasGroup>("CanvasGroup")
        .Copyable()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

    TypeRegistry::Register<RectMask>("RectMask").Copyable();

    TypeRegistry::Register<Image>("Image")
        .Copyable()
        .Field("color", Setter<Image>(&Graphic::SetColor))
        .Field("raycastTarget", Setter<Image>(&Graphic::SetRaycastTarget))
        .Field("sprite", std::function<bool(Image&, const FieldNode&, std::string&)>(
                             [](Image& i, const FieldNode& n, std::string& e) {
                                 Sprite s;
                                 if (!DecodeSprite(n, s, e)) return false;
                                 i.SetSprite(s);
                                 return true;
                             }))
        .Enum("type", &Image::type, {"Simple", "Filled", "Sliced"})
        // "type" also names the component in a scene file: this name avoids the clash.
        .Enum("imageType", &Image::type, {"Simple", "Filled", "Sliced"})
        .Field("border", std::function<bool(Image&, const FieldNode&, std::string&)>(
                             [](Image& i, const FieldNode& n, std::string& e) {
                                 // Collected first and assigned at the end, so a bad third number
                                 // leaves the old border whole. The order is left, bottom, right,
                                 // top; a Label's margin below goes left, top, right, bottom.
                                 float v[4] = {};
                                 if (!n.IsSequence() || n.size() != 4) {
                                     e = "a border is [left, bottom, right, top]";
                                     return false;
                                 }
                                 for (size_t k = 0; k < 4; ++k) {
                                     const auto f = n[k].AsFloat();
                                     if (!f) {
                                         e = "a border is [left, bottom, right, top]";
                                         return false;
                                     }
                                     v[k] = static_cast<float>(*f);
                                 }
                                 i.border = {v[0], v[1], v[2], v[3]};
                                 return true;
                             }))
        .Enum("fillMethod", &Image::fillMethod, {"Horizontal", "Vertical", "Radial360"})
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", Setter<Image>(&Image::SetFillAmount))
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect);

    TypeRegistry::Register<Text>("Text")
        .Copyable()
        .Field("text", Setter<Text>(&Text::SetText))
        .Field("font", std::function<bool(Text&, const FieldNode&, std::string&)>(
                           [](Text& t, const FieldNode& n, std::string& e) {
                               const FontAsset* f = nullptr;
                               // Returning here keeps a wrong font name from turning silently into
                               // the default font, which is what SetFont makes of null.
                               if (!DecodeFont(n, f, e)) return false;
                               t.SetFont(f);
                               return true;
                           }))
        .Field("fontSize", Setter<Text>(&Text::SetFontSize))
        .Field("alignment", EnumSetter<Text>(&Text::SetAlignment, ALIGNMENTS))
        .Field("wrap", Setter<Text>(&Text::SetWrap))
        .Field("color", Setter<Text>(&Text::SetColor))
        .Field("raycastTarget", Setter<Text>(&Graphic::SetRaycastTarget));

    // Static because EnumSetter's lambda keeps a reference to it after this function returns.
    static const std::vector<std::string> OVERFLOWS = {"Overflow", "Truncate"};
    TypeRegistry::Register<Label>("Label")
        .Copyable()
        .Field("text", Setter<Label>(&Label::SetText))
        .Field("richText", Setter<Label>(&Label::SetRichText))
        .Field("font", std::function<bool(Label&, const FieldNode&, std::string&)>(
                           [](Label& l, const FieldNode& n, std::string& e) {
                               const FontAsset* f = nullptr;
                               if (!DecodeFont(n, f, e)) return false;
                               l.SetFont(f);
                               return true;
                           }))
        .Field("material", std::function<bool(Label&, const FieldNode&, std::string&)>(
                               [](Label& l, const FieldNode& n, std::string& e) {
                                   // Labels that name the same path get the same Material object
                                   // from the cache.
                                   auto m = n.IsScalar() ? UiTypes::SharedMaterial(n.Scalar()) : nullptr;
                                   if (!m) {
                                       e = "no material \"" + n.Scalar() + "\"";
                                       return false;
                                   }
                                   l.SetFontSharedMaterial(m);
                                   return true;
                               }))
        .Field("fontSize", Setter<Label>(&Label::SetFontSize))
        .Field("enableAutoSizing", Setter<Label>(&Label::SetEnableAutoSizing))
        .Field("fontSizeMin", Setter<Label>(&Label::SetFontSizeMin))
        .Field("fontSizeMax", Setter<Label>(&Label::SetFontSizeMax))
        .Field("characterWidthAdjustment", Setter<Label>(&Label::SetCharacterWidthAdjustment))
        .Field("alignment", EnumSetter<Label>(&Label::SetAlignment, ALIGNMENTS))
        .Field("enableWordWrapping", Setter<Label>(&Label::SetEnableWordWrapping))
        .Field("overflowMode", EnumSetter<Label>(&Label::SetOverflowMode, OVERFLOWS))
        .Field("characterSpacing", Setter<Label>(&Label::SetCharacterSpacing))
        .Field("wordSpacing", Setter<Label>(&Label::SetWordSpacing))
        .Field("lineSpacing", Setter<Label>(&Label::SetLineSpacing))
        .Field("paragraphSpacing", Setter<Label>(&Label::SetParagraphSpacing))
        .Field("margin", std::function<bool(Label&, const FieldNode&, std::string&)>(
                             [](Label& l, const FieldNode& n, std::string& e) {
                                 std::vector<float> v;
                                 // A list of the wrong length can decode well, so the size is
                                 // tested too; this message replaces any from DecodeField.
                                 if (!DecodeField(n, v, e) || v.size() != 4) {
                                     e = "four numbers are expected: left, top, right, bottom";
                                     return false;
                                 }
                                 l.SetMargin({v[0], v[1], v[2], v[3]});
                                 return true;
                             }))
        .Field("color", Setter<Label>(&Label::SetColor))
        .Field("faceColor", Setter<Label>(&Label::SetFaceColor))
        .Field("outlineColor", Setter<Label>(&Label::SetOutlineColor))
        .Field("outlineWidth", Setter<Label>(&Label::SetOutlineWidth))
        .Field("enableVertexGradient", Setter<Label>(&Label::SetEnableVertexGradient))
        .Field("colorGradient", std::function<bool(Label&, const FieldNode&, std::string&)>(
                                    [](Label& l, const FieldNode& n, std::string& e) {
                                        std::vector<Color> c;
                                        if (!DecodeField(n, c, e) || c.size() != 4) {
                                            e = "four colours are expected: top left, top right, "
                                                "bottom left, bottom right";
                                            return false;
                                        }
                                        // The order is by rows, top then bottom, not around the
                                        // corners.
                                        l.SetColorGradient({c[0], c[1], c[2], c[3]});
                                        return true;
                                    }))
        .Field("raycastTarget", Setter<Label>(&Graphic::SetRaycastTarget));

    TypeRegistry::Register<Button>("Button")
        .Copyable()
        .Field("interactable", Setter<Button>(&Selectable::SetInteractable))
        .Field("targetGraphic", Member<Button>(&Selectable::targetGraphicName))
        .Field("onClick", Bindings<Button>(&Button::onClick, true));
    // isOn goes through SetIsOnWithoutNotify, so loading a scene raises no onValueChanged even
    // when the value differs from the default. graphic stores only a name; Toggle::Awake resolves
    // it and then brings the check mark in line with the value.
    TypeRegistry::Register<Toggle>("Toggle")
        .Field("interactable", Setter<Toggle>(&Selectable::SetInteractable))
        .Field("targetGraphic", Member<Toggle>(&Selectable::targetGraphicName))
        .Field("graphic", &Toggle::graphicName)
        .Field("isOn", Setter<Toggle>(&Toggle::SetIsOnWithoutNotify))
        .Field("onValueChanged", Bindings<Toggle>(&Toggle::onValueChanged));
    TypeRegistry::Register<InputField>("InputField")
        .Field("interactable", Setter<InputField>(&Selectable::SetInteractable))
        .Field("targetGraphic", Member<InputField>(&Selectable::targetGraphicName))
        .Field("textComponent", &InputField::textComponentName)
        .Field("placeholder", &InputField::placeholderName)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("shouldHideMobileInput", &InputField::shouldHideMobileInput)
        .Field("onValueChanged", Bindings<InputField>(&InputField::onValueChanged))
        .Field("onSubmit", Bindings<InputField>(&InputField::onSubmit))
        .Field("onEndEdit", Bindings<InputField>(&InputField::onEndEdit));
}

// The size of a PNG from its header; other pictures through SDL_image.
std::shared_ptr<Sprite> LoadSprite(const std::filesystem::path& file) {
    // A PNG needs only 24 bytes: 8 of signature, 4 of chunk length, 4 of chunk type, then width at
    // offset 16 and height at 20. The pixels are not decoded.
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    Vector2 size;
    static constexpr unsigned char PNG[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A file shorter than the header fails the count and goes to ImageFiles::Load like any other
    // picture.
    if (in.gcount() == 24 && std::equal(PNG, PNG + 8, head)) {
        auto be = [&](int i) {
            // Big-endian by the PNG format: bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
            return float((head[i] << 24) | (head[i + 1] << 16) | (head[i + 2] << 8) | head[i + 3]);
        };
        size = Vector2(be(16), be(20));
    } else if (SDL_Surface* s = ImageFiles::Load(file.c_str())) {
        size = Vector2(float(s->w), float(s->h));
        // The surface served only to read the size and is owned here, so it must be freed.
        SDL_FreeSurface(s);
    } else {
        Log::Error("Picture cannot be read: " + file.string());
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    // generic_string gives forward slashes on every platform, which the marker below relies on.
    std::string path = file.generic_string();
    const std::string marker = "/Resources/";
    // Everything up to the last marker goes, then the extension: a file at
    // data/Resources/Textures/Face/nb.png gets the path Textures/Face/nb. Without the marker the
    // full path stays, minus its extension.
    if (const size_t at = path.rfind(marker); at != std::string::npos) path = path.substr(at + marker.size());
    if (const size_t dot = path.rfind('.'); dot != std::string::npos) path.resize(dot);
    sprite->path = path;
    sprite->size = size;
    sprite->texture = std::make_shared<Texture>(path, int(size.x), int(size.y));
    return sprite;
}

std::shared_ptr<Material> LoadMaterial(const std::filesystem::path& file) {
    try {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        // A cut or emptied material would draw wrong without a word: say it at load. A last
        // line without its line end was cut and is not read.
        const bool cut = !s.empty() && s.back() != '\n';
        // "a: 1" with a line end, then "b: 2" without one, is cut back to the first line, 5
        // characters. A text with no line end at all becomes empty and is refused below.
        if (cut) s.resize(s.rfind('\n') == std::string::npos ? 0 : s.rfind('\n') + 1);
        const YAML::Node root = YAML::Load(s);
        // An empty text parses to a null node, which is not a map. cut is tested first for the
        // message, as trimming may be what emptied the text.
        if (!root.IsMap() || root.size() == 0) {
            Log::Error("Material file " + file.string() + " holds no material (" +
                       (cut             ? "cut short"
                        : root.IsNull() ? "it is empty"
                                        : "damaged?") +
                       ")");
            return nullptr;
        }
        // A cut file with whole entries left is still used, with the error logged.
        if (cut) Log::Error("Material file " + file.string() + " ends in the middle of a line (cut short?)");
        auto m = std::make_shared<Material>(file.stem().string());
        // Absent keys are skipped, so the Material keeps its defaults for them. A present value of
        // the wrong type throws, and the handler at the end then drops the whole material.
        if (root["shader"]) m->shader = root["shader"].as<std::string>();
        if (const auto floats = root["floats"])
            for (const auto& kv : floats)
                m->SetFloat(kv.first.as<std::string>(), kv.second.as<float>());
        if (const auto colors = root["colors"]) {
            for (const auto& kv : colors) {
                const auto v = kv.second.as<std::vector<float>>();
                // Fewer than three channels are skipped silently; a missing fourth means alpha 1,
                // so [1, 0.5, 0] becomes (1, 0.5, 0, 1).
                if (v.size() < 3) continue;
                m->SetColor(kv.first.as<std::string>(), Color(v[0], v[1], v[2], v.size() > 3 ? v[3] : 1));
            }
        }
        if (const auto textures = root["textures"])
            for (const auto& kv : textures)
                m->SetTexture(kv.first.as<std::string>(),
                              std::make_shared<Texture>(kv.second.as<std::string>()));
        if (const auto scales = root["textureScales"]) {
            for (const auto& kv : scales) {
                const auto v = kv.second.as<std::vector<float>>();
                if (v.size() == 2) m->SetTextureScale(kv.first.as<std::string>(), Vector2(v[0], v[1]));
            }
        }
        return m;
    } catch (const YAML::Exception& ex) {
        // Covers both parsing and the conversions above; a half-filled material is released with
        // its shared_ptr.
        Log::Error("Material file cannot be read: " + file.string() + " (" + ex.what() + ")");
        return nullptr;
    }
}

}  // namespace

bool UiTypes::Register() {
    // The static is initialized once, so repeated calls, including the one at the end of this
    // file, register nothing twice.
    static const bool done = [] {
        RegisterComponents();
        Resources::SetLoader<Material>({".yaml"}, LoadMaterial);
        Resources::SetLoader<Sprite>({".png", ".jpg", ".svg"}, LoadSprite);
        return true;
    }();
    return done;
}

std::shared_ptr<Material> UiTypes::SharedMaterial(std::string_view path) {
    // std::less<> lets find take the string_view without building a string. Entries hold a
    // shared_ptr, so a cached material lives until the program ends.
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto m = Resources::Load<Material>(path);
    // A failed load is not cached, so a later request tries again.
    if (m) cache.emplace(std::string(path), m);
    return m;
}

namespace {
// Its initializer runs the registration during static initialization.
const bool registered = UiTypes::Register();
}  // namespace

}  // namespace engine
