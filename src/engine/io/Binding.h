#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene;

// What an operation takes from a binding.
enum class ArgKind { None, Int, Text };

// A binding of an event (a button's click) to an operation of a component, as scene files
// write it:  { target: "Root/ScriptMan", component: Director, op: OnGotoMenuClicked, arg: 3 }
// target is a hierarchy path ("a/b/c" or a plain name; the first match in tree order, inactive
// objects included); component and op are names registered with the TypeRegistry; arg is an
// int or a text, as the operation takes.
struct Binding {
    std::string target;
    std::string component;
    std::string operation;
    ArgKind argKind = ArgKind::None;
    int intArg = 0;
    std::string textArg;
    std::string where;  // "file:line", for messages

    // Calls the operation on the target's component in `scene`. A missing target, component
    // or operation gives an error line and false.
    bool Invoke(Scene& scene) const;

  private:
    mutable Ref<GameObject> resolved_;
};

// Invokes each binding in order.
void InvokeAll(const std::vector<Binding>& bindings, Scene& scene);

// The buttons whose click is bound with a text arg, by that arg, so that a script can press a
// button by the name its binding passes ("ConfirmYes", "return") as well as by its object name.
struct BoundArgs {
    static void Note(GameObject& button, const Binding& binding);  // int args and none are not noted
    // The live objects of `scene` noted with that arg, in the order they were noted.
    static std::vector<GameObject*> Find(const Scene& scene, const std::string& arg);
};

}  // namespace engine
