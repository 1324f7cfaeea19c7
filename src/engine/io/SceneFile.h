#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// Scene and prefab files (YAML). A file holds a map:
//   objects:                  # the top-level objects, in order
//     - name: Root            # required
//       active: true          # default true
//       position: [0, 0, 0]   # local; rotation: Euler degrees [x, y, z]; scale: [1, 1, 1]
//       rect:                 # makes a RectTransform: anchorMin, anchorMax, pivot,
//         anchorMin: [0, 0]   #   anchoredPosition, sizeDelta, offsetMin, offsetMax
//       components:
//         - type: Director    # a type registered with the TypeRegistry
//           enabled: true     # default true
//           debug: false      # every other key is a registered field of the type
//         - type: Button
//           onClick: [{target: Root/ScriptMan, component: Director, op: OnGotoMenuClicked}]
//       children: [...]       # objects, as above
//     - include: Main/MenuRoot  # the objects of assets/Scenes/Main/MenuRoot.yaml, built here
//   required: [Root, ...]     # names that must exist once loaded (each missing one is logged)
// An include stands alone in its entry, in "objects" or "children"; its name is relative to
// assets/Scenes (no "..", no leading "/"), and a file that includes itself is refused.
// Loading builds everything inside one activation batch, so the creation hooks run once the
// whole file is built, scene-wide in execution order. Fields are set after the component is
// attached and before its Awake. Every unknown key, type or field and every bad value is logged
// as an error with "file:line" and passed over; the rest still loads.
class SceneFile {
  public:
    // Builds the objects of `text` below parent (as roots when nullptr); returns the
    // top-level objects made. `source` names the text in messages.
    static std::vector<GameObject*> Load(Scene& scene, std::string_view text, std::string_view source,
                                         GameObject* parent = nullptr);
    static std::vector<GameObject*> LoadFile(Scene& scene, const std::filesystem::path& file,
                                             GameObject* parent = nullptr);
    // assets/Scenes/<name>.yaml
    static std::vector<GameObject*> LoadScene(Scene& scene, std::string_view name);
};

}  // namespace engine
