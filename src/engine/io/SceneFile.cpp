/*
 * Turns YAML text into game objects: the text is parsed into a node tree, and Builder walks that
 * tree, creating objects, rects and components in the scene as it goes. Includes are read during
 * the walk and build into the same list under the same parent, each with a LoadContext of its own,
 * so messages and binding targets stay tied to the right file. Checks that need the finished
 * objects, such as binding targets and the top file's required names, come after the walk but
 * before the activation batch ends. A prefab keeps its parsed tree and runs a new Builder over it
 * for each instance.
 */
#include "engine/io/SceneFile.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/FieldNodeImpl.h"
#include "engine/io/Prefab.h"
#include "engine/io/Resources.h"
#include "engine/io/TypeRegistry.h"

namespace engine {

// The tree is parsed once and kept, so making an instance walks it again without going back to the
// text.
struct Prefab::Parsed {
    YAML::Node root;
};

namespace {

// Declared ahead because Builder reads includes with it.
bool ParseYaml(std::string_view text, std::string_view source, YAML::Node& out);

// The objects a file's text holds: its "- name:" entries (the form every object is written in).
int ObjectsInText(std::string_view text) {
    // Counts lines, not YAML nodes, so it still sees objects that parsing or building dropped.
    // Nested objects count too, while "- include:" entries do not, which matches what built_
    // counts for one file. For "objects:", "  - name: A", "    children:", "      - name: B" the
    // result is 2.
    int n = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Without a final line end, end is the text size, so start passes it and the loop stops.
        start = end + 1;
        const size_t first = line.find_first_not_of(' ');
        if (first != std::string_view::npos && line.substr(first).starts_with("- name:")) ++n;
    }
    return n;
}

// A file's text as it is built: a last line without its line end was cut (our files all end
// with one) and is not trusted, so it is left out rather than read as something else.
struct FileText {
    std::string text;
    bool cut = false;
};

FileText ReadFileText(std::istream& in) {
    std::ostringstream all;
    // An empty file makes this insertion set the fail bit of `all`, but str() still gives the
    // empty text that is wanted.
    all << in.rdbuf();
    FileText f{all.str()};
    if (!f.text.empty() && f.text.back() != '\n') {
        f.cut = true;
        // With "a: 1\nb: 2" the last line end is at 4, so five characters stay: "a: 1\n". Text
        // without any line end becomes empty, and `cut` then tells it apart from a file that was
        // empty from the start.
        const size_t end = f.text.rfind('\n');
        f.text.resize(end == std::string::npos ? 0 : end + 1);
    }
    return f;
}

// An emptied file (or one of comments only) is said as such, in place of the map it lacks.
bool IsEmptyFile(const FileText& f, const YAML::Node& root, const std::string& source) {
    // A null root is what the parser gives for text without content. The callers stop on true, so
    // the file gets this one message and not also the one about a missing map.
    if (!root.IsNull()) return false;
    Log::Error(source + (f.cut ? ": the file is cut short before its first line ends"
                               : ": the file is empty, it gives no objects"));
    return true;
}

// A file that gave fewer objects than its text holds, none, or that ends in the middle of a
// line was cut or damaged: what is missing would show only when its screen is used, so it is
// said at load, once a file.
void CheckWhole(const FileText& f, const std::string& source, int built) {
    // The cases are ordered so that one message at most is logged. A cut comes first, since the
    // count then covers just the lines that were kept. With 5 entries in the text and 4 built, the
    // last case says "4 of the 5". More built than held is no error: an alias can build one entry
    // twice.
    const int held = ObjectsInText(f.text);
    if (f.cut)
        Log::Error(source + ": the file ends in the middle of a line (cut short?); " + std::to_string(built) +
                   " objects loaded, what followed the cut is missing");
    else if (built == 0)
        Log::Error(source + ": the file gave no objects");
    else if (built < held)
        Log::Error(source + ": " + std::to_string(built) + " of the " + std::to_string(held) +
                   " objects of its text loaded; the others are missing");
}

class Builder {
  public:
    // The top file is context 0; contexts_ and built_ grow together, so one index serves both.
    Builder(Scene& scene, std::string source) : scene_(scene) {
        contexts_.push_back({std::move(source), {}});
        built_.push_back(0);
    }
    // Objects built from the top file's own text (its includes not counted).
    int builtFromTop() const { return built_.front(); }

    // Builds the whole tree inside one activation batch and returns the top-level objects. The two
    // checks sit after BuildFile because a binding may name an object that is built later than
    // itself, or in another file. Both log what is missing and remove nothing.
    std::vector<GameObject*> Build(const YAML::Node& root, GameObject* parent) {
        std::vector<GameObject*> made;
        scene_.BeginActivationBatch();
        std::vector<std::string> required;
        BuildFile(root, parent, made, required);
        // The contexts of finished includes are still held here, so their binding targets are
        // checked too. Decoding a Binding is what fills the targets.
        for (const LoadContext& context : contexts_)
            for (const auto& [path, where] : context.targets)
                if (scene_.FindAllByPath(path).empty())
                    Log::Error(where + ": the binding target \"" + path + "\" is not in the scene");
        // These are the names from the top file; BuildInclude checks those of an included file
        // itself.
        for (const std::string& name : required)
            if (!scene_.Find(name))
                Log::Error(contexts_.front().source + ": the scene lacks the object \"" + name + "\"");
        scene_.EndActivationBatch();
        return made;
    }

  private:
    // Reads one file's objects into `made` (the file whose text is the current context).
    void BuildFile(const YAML::Node& root, GameObject* parent, std::vector<GameObject*>& made,
                   std::vector<std::string>& required) {
        // Node ties the root to the current context, so the caller must have set current_ to this
        // file first.
        const FieldNode file = Node(root);
        if (!file.IsMap()) {
            Report(file, "a scene file is a map with \"objects\"");
            return;
        }
        for (const std::string& key : file.Keys())
            if (key != "objects" && key != "required") Report(file.Get(key), "unknown key \"" + key + "\"");
        const FieldNode objects = file.Get("objects");
        if (!objects.IsNull() && !objects.IsSequence()) Report(objects, "\"objects\" is a list");
        for (size_t i = 0; i < objects.size(); ++i)
            BuildEntry(objects[i], parent, made);
        const FieldNode names = file.Get("required");
        for (size_t i = 0; i < names.size(); ++i)
            required.push_back(names[i].Scalar());
    }

    // An entry is an object, or {include: NAME}: the objects of assets/Scenes/NAME.yaml built in
    // its place, so that each screen's objects can live in a file of their own.
    void BuildEntry(const FieldNode& n, GameObject* parent, std::vector<GameObject*>& made) {
        // The test for "include" comes first, so an entry that also has a name is still treated as
        // an include.
        if (n.IsMap() && !n.Get("include").IsNull()) {
            BuildInclude(n, parent, made);
            return;
        }
        // A refused object gives nullptr and is left out of the list, while the entries after it
        // are still built.
        if (GameObject* o = BuildObject(n, parent)) made.push_back(o);
    }

    void BuildInclude(const FieldNode& n, GameObject* parent, std::vector<GameObject*>& made) {
        const std::string name = n.Get("include").Scalar();
        // Extra keys are reported, but the include itself is still carried out.
        if (n.size() != 1) Report(n, "an include stands alone in its entry");
        // Keeps the path below assets/Scenes: "Main/MenuRoot" passes, while "../x", "/x" and an
        // empty name are refused. Two dots in a row are refused anywhere, so "a..b" fails as well.
        const bool safe = !name.empty() && name.find("..") == std::string::npos && name.front() != '/' &&
                          name.find('\\') == std::string::npos;
        if (!safe) {
            Report(n, "bad include \"" + name + "\"");
            return;
        }
        // A name is on the chain just while its file is being read. Two entries may therefore
        // include the same file one after the other, but a file reached again from inside itself
        // is refused, which ends the recursion.
        if (std::find(including_.begin(), including_.end(), name) != including_.end()) {
            Report(n, "the include \"" + name + "\" includes itself");
            return;
        }
        const std::filesystem::path path = Resources::AssetsDir() / "Scenes" / (name + ".yaml");
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            Report(n, "included scene file not found: " + path.string());
            return;
        }
        const FileText text = ReadFileText(in);
        YAML::Node root;
        if (!ParseYaml(text.text, path.string(), root) || IsEmptyFile(text, root, path.string())) return;
        // From here until current_ is put back, nodes, messages and object counts belong to the
        // included file.
        contexts_.push_back({path.string(), {}});
        built_.push_back(0);
        const size_t saved = current_;
        current_ = contexts_.size() - 1;
        including_.push_back(name);
        std::vector<std::string> required;
        // Passing on the same parent and list puts the included objects exactly where the include
        // entry stood.
        BuildFile(root, parent, made, required);
        including_.pop_back();
        // Must run before current_ is restored, or it would compare this text with the count of
        // the including file.
        CheckWhole(text, path.string(), built_[current_]);
        current_ = saved;
        // Checked as soon as this file is built, so an object that the including file makes
        // further down does not count.
        for (const std::string& r : required)
            if (!scene_.Find(r)) Log::Error(path.string() + ": the scene lacks the object \"" + r + "\"");
    }

    // The node carries the address of its context, through which decoders find the file to note
    // binding targets for.
    FieldNode Node(const YAML::Node& n) { return MakeFieldNode(n, &contexts_[current_]); }

    void Report(const FieldNode& at, const std::string& what) { Log::Error(at.where() + ": " + what); }

    template <class T>
    bool Read(const FieldNode& n, T& out) {
        // On a bad value the error is logged at the node and false is returned; callers then skip
        // the setter and the object keeps what it had.
        std::string error;
        if (DecodeField(n, out, error)) return true;
        Report(n, error);
        return false;
    }

    // Guards the recursion, then leaves the work to BuildOpenObject. building_ holds the nodes
    // from the outermost object down to this one, so push and pop must stay paired around the
    // call.
    GameObject* BuildObject(const FieldNode& n, GameObject* parent) {
        if (!n.IsMap()) {
            Report(n, "an object is a map with a name");
            return nullptr;
        }
        // A YAML alias can make an object its own descendant: refuse it rather than recurse on.
        for (const YAML::Node& open : building_)
            if (open.is(n.impl()->node)) {
                Report(n, "an object that holds itself (an alias of an object it lies in)");
                return nullptr;
            }
        // 256 objects may be open at once and the next level is refused. The stack is shared with
        // includes, so nesting across files adds up.
        if (building_.size() >= MAX_DEPTH) {
            Report(n, "objects nested deeper than " + std::to_string(MAX_DEPTH));
            return nullptr;
        }
        building_.push_back(n.impl()->node);
        GameObject* o = BuildOpenObject(n, parent);
        building_.pop_back();
        return o;
    }

    GameObject* BuildOpenObject(const FieldNode& n, GameObject* parent) {
        // Counted before anything can go wrong inside the object, so bad fields do not make it
        // look missing in CheckWhole.
        ++built_[current_];
        std::string name = n.Get("name").Scalar();
        if (name.empty()) {
            Report(n, "an object needs a name");
            name = "GameObject";
        }
        GameObject* o = scene_.CreateObject(name, parent);
        for (const std::string& key : n.Keys()) {
            static const char* const known[] = {"name",  "active", "position",   "rotation",
                                                "scale", "rect",   "components", "children"};
            if (std::find(std::begin(known), std::end(known), key) == std::end(known))
                Report(n.Get(key), "unknown key \"" + key + "\" of object \"" + name + "\"");
        }
        // The rect comes before transform() is asked for, so that position, rotation and scale go
        // to the transform the object has once EnsureRectTransform has run.
        if (const FieldNode rect = n.Get("rect"); !rect.IsNull()) BuildRect(rect, *o->EnsureRectTransform());
        Transform* t = o->transform();
        Vector3 v;
        if (const FieldNode p = n.Get("position"); !p.IsNull() && Read(p, v)) t->SetLocalPosition(v);
        if (const FieldNode r = n.Get("rotation"); !r.IsNull() && Read(r, v)) t->SetLocalEulerAngles(v);
        if (const FieldNode s = n.Get("scale"); !s.IsNull() && Read(s, v)) t->SetLocalScale(v);
        bool active = true;
        if (const FieldNode a = n.Get("active"); !a.IsNull() && Read(a, active)) o->SetActive(active);

        const FieldNode components = n.Get("components");
        if (!components.IsNull() && !components.IsSequence()) Report(components, "\"components\" is a list");
        for (size_t i = 0; i < components.size(); ++i)
            BuildComponent(components[i], *o);

        const FieldNode children = n.Get("children");
        if (!children.IsNull() && !children.IsSequence()) Report(children, "\"children\" is a list");
        // Children hang below `o` already; this list is dropped, because callers get just the
        // top-level objects.
        std::vector<GameObject*> built;
        for (size_t i = 0; i < children.size(); ++i)
            BuildEntry(children[i], o, built);
        return o;
    }

    void BuildRect(const FieldNode& n, RectTransform& rt) {
        if (!n.IsMap()) {
            Report(n, "\"rect\" is a map");
            return;
        }
        // The setters run in the order Keys() gives, so where two keys act on the same value the
        // later one decides.
        for (const std::string& key : n.Keys()) {
            const FieldNode value = n.Get(key);
            Vector2 v;
            if (key == "anchorMin") {
                if (Read(value, v)) rt.SetAnchorMin(v);
            } else if (key == "anchorMax") {
                if (Read(value, v)) rt.SetAnchorMax(v);
            } else if (key == "pivot") {
                if (Read(value, v)) rt.SetPivot(v);
            } else if (key == "anchoredPosition") {
                if (Read(value, v)) rt.SetAnchoredPosition(v);
            } else if (key == "sizeDelta") {
                if (Read(value, v)) rt.SetSizeDelta(v);
            } else if (key == "offsetMin") {
                if (Read(value, v)) rt.SetOffsetMin(v);
            } else if (key == "offsetMax") {
                if (Read(value, v)) rt.SetOffsetMax(v);
            } else {
                Report(value, "unknown key \"" + key + "\" of a rect");
            }
        }
    }

    void BuildComponent(const FieldNode& n, GameObject& o) {
        if (!n.IsMap()) {
            Report(n, "a component is a map with a type");
            return;
        }
        const std::string typeName = n.Get("type").Scalar();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type) {
            Report(n, typeName.empty() ? std::string("a component needs a type")
                                       : "unknown component type \"" + typeName + "\"");
            return;
        }
        // A type can be registered without a way to make it; it is known by name but cannot be
        // listed under components.
        if (!type->make) {
            Report(n, "the type \"" + typeName + "\" cannot be made from a file");
            return;
        }
        Component* c = o.AttachComponent(type->make());
        for (const std::string& key : n.Keys()) {
            if (key == "type") continue;
            const FieldNode value = n.Get(key);
            // Taken before the registered fields, so a field registered as "enabled" would not be
            // reached from a file.
            if (key == "enabled") {
                bool enabled = true;
                if (Read(value, enabled)) c->SetEnabled(enabled);
                continue;
            }
            const TypeInfo::Field* field = type->FindField(key);
            if (!field) {
                Report(value, "unknown field \"" + key + "\" of " + typeName);
                continue;
            }
            std::string error;
            // A failed set concerns this one field; the component stays attached and its other
            // keys are still read.
            if (!field->set(*c, value, error))
                Report(value, "bad value of " + typeName + "." + key + ": " + error);
        }
    }

    Scene& scene_;
    // A deque, because push_back leaves the existing elements where they are. A vector could move
    // them when an include is added, and the nodes of the outer files would point to freed memory.
    std::deque<LoadContext> contexts_;  // the file and its includes; nodes point into it
    std::vector<int> built_;            // objects built from each context's own text
    size_t current_ = 0;
    std::vector<std::string> including_;  // the chain of includes being read
    static constexpr size_t MAX_DEPTH = 256;
    std::vector<YAML::Node> building_;  // the objects being built, outermost first
};

// Turns parser exceptions into a log line and false; `out` is then left as it was passed in.
bool ParseYaml(std::string_view text, std::string_view source, YAML::Node& out) {
    try {
        out = YAML::Load(std::string(text));
        return true;
    } catch (const YAML::Exception& e) {
        Log::Error(std::string(source) + ":" + std::to_string(e.mark.line + 1) +
                   ": not readable YAML: " + e.msg);
        return false;
    }
}

}  // namespace

// Works on the text as given: no last line is dropped and CheckWhole is not run. Empty text gives
// a null root, which BuildFile reports as not being a map.
std::vector<GameObject*> SceneFile::Load(Scene& scene, std::string_view text, std::string_view source,
                                         GameObject* parent) {
    YAML::Node root;
    if (!ParseYaml(text, source, root)) return {};
    return Builder(scene, std::string(source)).Build(root, parent);
}

std::vector<GameObject*> SceneFile::LoadFile(Scene& scene, const std::filesystem::path& file,
                                             GameObject* parent) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Scene file not found: " + file.string());
        return {};
    }
    const FileText text = ReadFileText(in);
    YAML::Node root;
    if (!ParseYaml(text.text, file.string(), root) || IsEmptyFile(text, root, file.string())) return {};
    // Kept in a variable because the object count is asked for after Build.
    Builder builder(scene, file.string());
    auto made = builder.Build(root, parent);
    CheckWhole(text, file.string(), builder.builtFromTop());
    return made;
}

std::vector<GameObject*> SceneFile::LoadScene(Scene& scene, std::string_view name) {
    return LoadFile(scene, Resources::AssetsDir() / "Scenes" / (std::string(name) + ".yaml"));
}

// ---- Prefab ----

Prefab::Prefab(std::shared_ptr<const Parsed> parsed, std::string source)
    : parsed_(std::move(parsed)), source_(std::move(source)) {}

// Gives nullptr when the text cannot be parsed or is not a map. A cut or a lack of objects is
// logged, but the prefab is still returned.
std::shared_ptr<Prefab> Prefab::Parse(std::string_view text, std::string_view source) {
    YAML::Node root;
    if (!ParseYaml(text, source, root)) return nullptr;
    if (!root.IsMap()) {
        Log::Error(std::string(source) + ": a prefab file is a map with \"objects\"");
        return nullptr;
    }
    // Its objects are built later, each time it is made: what is checked now is the text.
    const YAML::Node objects = root["objects"];
    // Unlike ReadFileText, this keeps an unfinished last line in the text and just flags it.
    const FileText f{std::string(text), !text.empty() && text.back() != '\n'};
    // Nothing is built yet, so the text's own count stands in for the built one and the "n of m"
    // message cannot appear. A missing, empty or non-list "objects" passes 0 and is reported as
    // giving no objects.
    CheckWhole(f, std::string(source),
               objects && objects.IsSequence() && objects.size() ? ObjectsInText(text) : 0);
    // Copying a YAML node shares the tree behind it, so this is cheap.
    return std::make_shared<Prefab>(std::make_shared<const Parsed>(Parsed{root}), std::string(source));
}

// Each call builds new objects with a Builder of its own. All top-level objects are made in the
// scene, but the first one is what the caller gets, or nullptr if there is none.
GameObject* Prefab::Instantiate(Scene& scene, GameObject* parent) const {
    const auto made = Builder(scene, source_).Build(parsed_->root, parent);
    return made.empty() ? nullptr : made.front();
}

}  // namespace engine
