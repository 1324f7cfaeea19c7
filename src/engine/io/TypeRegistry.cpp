/*
 * Keeps the component types that files can name, decodes YAML nodes into field values and runs the
 * bindings read from files. Types are held by name, with a second index by C++ type that points to
 * the same entries. A binding is checked against this registry when it is decoded, so the types it
 * names must be registered by then, while its target object is looked up when it is first invoked.
 * BoundArgs separately remembers which buttons carry which text argument.
 */
#include "engine/io/TypeRegistry.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/FieldNodeImpl.h"

namespace engine {

namespace {
// Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal + string.
std::string Quoted(const std::string& s) {
    // Starting from a string and appending avoids the form that warning is about.
    std::string q = "\"";
    q += s;
    q += '"';
    return q;
}

// A static inside the function is made on first use, so types can be added during static
// initialisation in whatever order the source files run. std::less<> lets Find search with a
// string_view without making a string.
std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& Types() {
    static std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types;
    return types;
}

// Demands exactly `count` items. A bad item stops it after earlier ones are written, so callers
// pass a local array and copy it on success.
bool DecodeFloats(const FieldNode& node, float* out, size_t count, std::string& error) {
    if (!node.IsSequence() || node.size() != count) {
        error = "a list of " + std::to_string(count) + " numbers is expected";
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        const auto v = node[i].AsFloat();
        if (!v) {
            error = Quoted(node[i].Scalar()) + " is not a number";
            return false;
        }
        out[i] = *v;
    }
    return true;
}

// Gives -1 for other characters, which the colour decoder tests for.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

const TypeInfo::Field* TypeInfo::FindField(std::string_view field) const {
    for (const Field& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const TypeInfo::Operation* TypeInfo::FindOperation(std::string_view op) const {
    for (const Operation& o : operations)
        if (o.name == op) return &o;
    return nullptr;
}

// Does not own the entries; they belong to Types().
static std::map<std::type_index, const TypeInfo*>& ByType() {
    static std::map<std::type_index, const TypeInfo*> byType;
    return byType;
}

// Returns the new entry for the caller to fill in. The entry lives on the heap, so the reference
// stays good as more types are added.
TypeInfo& TypeRegistry::Add(std::string name, std::type_index type) {
    auto& types = Types();
    if (types.contains(name)) {
        Log::Error("TypeRegistry: the type \"" + name + "\" is registered twice; the first one holds");
        // A second registration still needs something to write to. It gets this throwaway entry,
        // emptied on each use, and the first registration stays untouched.
        static TypeInfo discarded;
        discarded = TypeInfo{};
        return discarded;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    TypeInfo& ref = *info;
    types.emplace(std::move(name), std::move(info));
    // emplace keeps an existing key, so a C++ type registered under two names is found here under
    // the first.
    ByType().emplace(type, &ref);
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& types = Types();
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second.get();
}

// Matches the exact type: a class derived from a registered one is not found unless it is
// registered itself.
const TypeInfo* TypeRegistry::FindFor(const Component& component) {
    auto it = ByType().find(typeid(component));
    return it == ByType().end() ? nullptr : it->second;
}

// The map is ordered, so the names come out sorted.
std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, info] : Types())
        names.push_back(name);
    return names;
}

// ---- Decoders ----

void ReportBadItem(const FieldNode& item, const std::string& error) {
    Log::Error(item.where() + ": bad list item: " + error);
}

// Like the decoders below, writes `out` on success alone; on failure it fills `error` and the old
// value stays.
bool DecodeField(const FieldNode& node, bool& out, std::string& error) {
    const auto v = node.AsBool();
    if (!v) {
        error = Quoted(node.Scalar()) + " is not true or false";
        return false;
    }
    out = *v;
    return true;
}

bool DecodeField(const FieldNode& node, int& out, std::string& error) {
    const auto v = node.AsInt();
    if (!v) {
        error = Quoted(node.Scalar()) + " is not a whole number";
        return false;
    }
    out = *v;
    return true;
}

bool DecodeField(const FieldNode& node, std::int64_t& out, std::string& error) {
    const auto v = node.AsInt64();
    if (!v) {
        error = Quoted(node.Scalar()) + " is not a whole number";
        return false;
    }
    out = *v;
    return true;
}

bool DecodeField(const FieldNode& node, float& out, std::string& error) {
    const auto v = node.AsFloat();
    if (!v) {
        error = Quoted(node.Scalar()) + " is not a number";
        return false;
    }
    out = *v;
    return true;
}

// Goes through the float decoder, so the result has the precision of a float.
bool DecodeField(const FieldNode& node, double& out, std::string& error) {
    float f = 0;
    if (!DecodeField(node, f, error)) return false;
    out = f;
    return true;
}

// A key without a value counts as an empty text, not as an error; a list or a map is refused.
bool DecodeField(const FieldNode& node, std::string& out, std::string& error) {
    if (node.IsNull()) {
        out.clear();
        return true;
    }
    if (!node.IsScalar()) {
        error = "a text is expected";
        return false;
    }
    out = node.Scalar();
    return true;
}

bool DecodeField(const FieldNode& node, Vector2& out, std::string& error) {
    float v[2];
    if (!DecodeFloats(node, v, 2, error)) return false;
    out = {v[0], v[1]};
    return true;
}

// Two numbers are enough: [3, 4] gives (3, 4, 0). Other lengths fail with the message that asks
// for 3.
bool DecodeField(const FieldNode& node, Vector3& out, std::string& error) {
    float v[3];
    if (node.IsSequence() && node.size() == 2) {
        if (!DecodeFloats(node, v, 2, error)) return false;
        out = {v[0], v[1], 0};
        return true;
    }
    if (!DecodeFloats(node, v, 3, error)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

// Takes hex text or a list. Hex pairs are bytes, while the numbers of a list go into the colour as
// they are.
bool DecodeField(const FieldNode& node, Color& out, std::string& error) {
    if (node.IsScalar()) {
        const std::string s = node.Scalar();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            int bytes[4] = {0, 0, 0, 255};
            bool ok = true;
            // Each step reads one pair after the '#'. "#FF8000" gives 255, 128 and 0 and keeps the
            // preset alpha of 255; a fourth pair replaces it.
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                const int hi = HexDigit(s[i + 1]), lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
                if (hi < 0 || lo < 0) ok = false;
                bytes[i / 2] = hi * 16 + lo;
            }
            if (ok) {
                out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
                return true;
            }
        }
        error = "\"" + s + "\" is not a colour (#RRGGBB, #RRGGBBAA or [r, g, b, a])";
        return false;
    }
    // The alpha of 1 stands when the list has three numbers.
    float v[4] = {0, 0, 0, 1};
    if (node.IsSequence() && node.size() == 3) {
        if (!DecodeFloats(node, v, 3, error)) return false;
    } else if (!DecodeFloats(node, v, 4, error)) {
        return false;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// Checks all that can be known without the scene: the keys, the component type, its operation and
// the kind of argument. A misspelt name thus shows up at load and not at the first click.
bool DecodeField(const FieldNode& node, Binding& out, std::string& error) {
    if (!node.IsMap()) {
        error = "a binding is a map with target, component, op and arg";
        return false;
    }
    // Filled on the side and moved to `out` at the end, so a refused binding leaves no half-set
    // values.
    Binding b;
    for (const std::string& key : node.Keys()) {
        if (key != "target" && key != "component" && key != "op" && key != "arg") {
            error = "unknown key \"" + key + "\" in a binding";
            return false;
        }
    }
    b.target = node.Get("target").Scalar();
    b.component = node.Get("component").Scalar();
    b.operation = node.Get("op").Scalar();
    if (b.target.empty() || b.component.empty() || b.operation.empty()) {
        error = "a binding needs target, component and op";
        return false;
    }
    const TypeInfo* type = TypeRegistry::Find(b.component);
    if (!type) {
        error = "unknown component type \"" + b.component + "\" in a binding";
        return false;
    }
    const TypeInfo::Operation* op = type->FindOperation(b.operation);
    if (!op) {
        error = "\"" + b.component + "\" has no operation \"" + b.operation + "\"";
        return false;
    }
    const FieldNode arg = node.Get("arg");
    b.argKind = op->arg;
    if (op->arg == ArgKind::Int) {
        const auto v = arg.AsInt();
        if (!v) {
            error = b.component + "." + b.operation + " takes a whole number as arg";
            return false;
        }
        b.intArg = *v;
    } else if (op->arg == ArgKind::Text) {
        // A text argument may be left out, but a list or a map is refused.
        if (!arg.IsNull() && !arg.IsScalar()) {
            error = b.component + "." + b.operation + " takes a text as arg";
            return false;
        }
        b.textArg = arg.Scalar();
    } else if (!arg.IsNull()) {
        error = b.component + "." + b.operation + " takes no arg";
        return false;
    }
    b.where = node.where();
    // The target may not exist yet while the file is being read, so it is noted here and
    // Builder::Build looks for it once everything is built.
    if (node.impl() && node.impl()->context) node.impl()->context->targets.emplace_back(b.target, b.where);
    out = std::move(b);
    return true;
}

// ---- Bindings ----

bool Binding::Invoke(Scene& scene) const {
    // The object found by an earlier call is used again; the path is searched when there is none
    // or the reference has come up empty. If several objects share the path, the first one is
    // taken.
    GameObject* target = resolved_.get();
    if (!target) {
        const auto found = scene.FindAllByPath(this->target);
        if (!found.empty()) resolved_ = target = found.front();
    }
    const std::string at = where.empty() ? std::string() : " (" + where + ")";
    if (!target) {
        Log::Error("Binding: no object \"" + this->target + "\"" + at);
        return false;
    }
    const TypeInfo* type = TypeRegistry::Find(component);
    const TypeInfo::Operation* op = type ? type->FindOperation(operation) : nullptr;
    // An operation can be found only through a type, so passing this test also means that `type`
    // is not null below.
    if (!op) {
        Log::Error("Binding: no operation " + component + "." + operation + at);
        return false;
    }
    Component* c = type->find(*target);
    if (!c) {
        Log::Error("Binding: \"" + this->target + "\" has no " + component + at);
        return false;
    }
    // The operation gets the binding itself, so that it can read the argument from it.
    op->call(*c, *this);
    return true;
}

// Runs in list order and goes on after a binding that fails. The operations must not change this
// list while it is being walked.
void InvokeAll(const std::vector<Binding>& bindings, Scene& scene) {
    for (const Binding& b : bindings)
        b.Invoke(scene);
}

namespace {
// One list for all scenes, filled by Note and searched by Find.
std::vector<std::pair<Ref<GameObject>, std::string>>& Noted() {
    static std::vector<std::pair<Ref<GameObject>, std::string>> noted;
    return noted;
}
}  // namespace

// Notes just non-empty text arguments; other bindings have nothing to search for.
void BoundArgs::Note(GameObject& button, const Binding& binding) {
    if (binding.argKind != ArgKind::Text || binding.textArg.empty()) return;
    auto& noted = Noted();
    // Scenes come and go (tests load many): drop the gone ones now and then.
    static size_t pruneAt = 256;
    if (noted.size() >= pruneAt) {
        std::erase_if(noted, [](const auto& e) { return !e.first; });
        // The next limit is twice what is left, but at least 256: with 200 left it is 400. Sweeps
        // thus stay rare even when many buttons are alive.
        pruneAt = std::max<size_t>(256, noted.size() * 2);
    }
    noted.emplace_back(Ref<GameObject>(&button), binding.textArg);
}

// Finds live objects of this scene in the order they were noted. A button noted twice with the
// same text is returned once.
std::vector<GameObject*> BoundArgs::Find(const Scene& scene, const std::string& arg) {
    std::vector<GameObject*> out;
    for (const auto& [ref, noted] : Noted())
        if (GameObject* o = ref.get(); o && noted == arg && o->scene() == &scene &&
                                       std::find(out.begin(), out.end(), o) == out.end())
            out.push_back(o);
    return out;
}

}  // namespace engine
