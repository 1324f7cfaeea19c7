#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/io/Binding.h"
#include "engine/io/FieldNode.h"

namespace engine {

// Field decoders of scene files. Each returns false and says why in `error` for a bad value.
// Vectors are lists of numbers ([x, y] or [x, y, z]); colours are [r, g, b] or [r, g, b, a]
// in 0..1, or "#RRGGBB" / "#RRGGBBAA"; enums take their number; lists take a YAML list.
bool DecodeField(const FieldNode& node, bool& out, std::string& error);
bool DecodeField(const FieldNode& node, int& out, std::string& error);
bool DecodeField(const FieldNode& node, std::int64_t& out, std::string& error);
bool DecodeField(const FieldNode& node, float& out, std::string& error);
bool DecodeField(const FieldNode& node, double& out, std::string& error);
bool DecodeField(const FieldNode& node, std::string& out, std::string& error);
bool DecodeField(const FieldNode& node, Vector2& out, std::string& error);
bool DecodeField(const FieldNode& node, Vector3& out, std::string& error);
bool DecodeField(const FieldNode& node, Color& out, std::string& error);
bool DecodeField(const FieldNode& node, Binding& out, std::string& error);

template <class E>
requires std::is_enum_v<E>
bool DecodeField(const FieldNode& node, E& out, std::string& error) {
    int v = 0;
    if (!DecodeField(node, v, error)) return false;
    out = static_cast<E>(v);
    return true;
}

// A list keeps its good items; each bad item is logged as an error with its line.
void ReportBadItem(const FieldNode& item, const std::string& error);

template <class T>
bool DecodeField(const FieldNode& node, std::vector<T>& out, std::string& error) {
    if (!node.IsSequence()) {
        error = "a list is expected";
        return false;
    }
    std::vector<T> items;
    for (size_t i = 0; i < node.size(); ++i) {
        T item{};
        std::string itemError;
        if (DecodeField(node[i], item, itemError))
            items.push_back(std::move(item));
        else
            ReportBadItem(node[i], itemError);
    }
    out = std::move(items);
    return true;
}

// A component type as scene files know it: its name, factory, fields and operations.
struct TypeInfo {
    struct Field {
        std::string name;
        std::function<bool(Component&, const FieldNode&, std::string& error)> set;
    };
    struct Operation {
        std::string name;
        ArgKind arg = ArgKind::None;
        std::function<void(Component&, const Binding&)> call;
    };

    std::string name;
    std::function<std::unique_ptr<Component>()> make;   // empty for abstract types
    std::function<Component*(const GameObject&)> find;  // the object's first component of the type
    std::function<std::unique_ptr<Component>(const Component&)> clone;  // set by Copyable()
    std::vector<Field> fields;
    std::vector<Operation> operations;

    const Field* FindField(std::string_view field) const;
    const Operation* FindOperation(std::string_view op) const;
};

// Fills in a TypeInfo for component type T.
template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

    // A field stored in a member, decoded by DecodeField.
    template <class M>
    TypeBuilder& Field(std::string name, M T::*member) {
        info_->fields.push_back({std::move(name), [member](Component& c, const FieldNode& n, std::string& e) {
                                     return DecodeField(n, static_cast<T&>(c).*member, e);
                                 }});
        return *this;
    }
    // An enum field written by name (names[i] is value i) or by number (0 to names.size() - 1;
    // any other number is refused like an unknown name).
    template <class E>
    requires std::is_enum_v<E> TypeBuilder& Enum(std::string name, E T::*member,
                                                 std::vector<std::string> names) {
        info_->fields.push_back(
            {std::move(name), [member, names](Component& c, const FieldNode& n, std::string& e) {
                 for (size_t i = 0; i < names.size(); ++i) {
                     if (n.IsScalar() && n.Scalar() == names[i]) {
                         static_cast<T&>(c).*member = static_cast<E>(i);
                         return true;
                     }
                 }
                 if (const auto v = n.AsInt(); v && *v >= 0 && static_cast<size_t>(*v) < names.size()) {
                     static_cast<T&>(c).*member = static_cast<E>(*v);
                     return true;
                 }
                 e = "not one of the names of the enum";
                 return false;
             }});
        return *this;
    }
    // A field with its own decoder (for setters and derived values).
    TypeBuilder& Field(std::string name, std::function<bool(T&, const FieldNode&, std::string& error)> set) {
        info_->fields.push_back(
            {std::move(name), [set = std::move(set)](Component& c, const FieldNode& n, std::string& e) {
                 return set(static_cast<T&>(c), n, e);
             }});
        return *this;
    }

    // Operations that bindings can call: no argument, an int, or a text. A result is dropped.
    template <class R>
    TypeBuilder& Operation(std::string name, R (T::*op)()) {
        info_->operations.push_back({std::move(name), ArgKind::None,
                                     [op](Component& c, const Binding&) { (static_cast<T&>(c).*op)(); }});
        return *this;
    }
    template <class R>
    TypeBuilder& Operation(std::string name, R (T::*op)(int)) {
        info_->operations.push_back({std::move(name), ArgKind::Int, [op](Component& c, const Binding& b) {
                                         (static_cast<T&>(c).*op)(b.intArg);
                                     }});
        return *this;
    }
    template <class R>
    TypeBuilder& Operation(std::string name, R (T::*op)(const std::string&)) {
        info_->operations.push_back({std::move(name), ArgKind::Text, [op](Component& c, const Binding& b) {
                                         (static_cast<T&>(c).*op)(b.textArg);
                                     }});
        return *this;
    }
    template <class R>
    TypeBuilder& Operation(std::string name, R (T::*op)(std::string)) {
        info_->operations.push_back({std::move(name), ArgKind::Text, [op](Component& c, const Binding& b) {
                                         (static_cast<T&>(c).*op)(b.textArg);
                                     }});
        return *this;
    }

    // Lets engine::Instantiate copy the component with T's copy constructor. Opt-in, since a
    // member such as std::vector<std::unique_ptr<X>> claims to be copyable and is not.
    TypeBuilder& Copyable() {
        info_->clone = [](const Component& c) {
            return std::unique_ptr<Component>(std::make_unique<T>(static_cast<const T&>(c)));
        };
        return *this;
    }

  private:
    TypeInfo* info_;
};

// The component types that scene and prefab files can name. Register each type once, for
// example with a static in its .cpp file (executables link every object file, so such
// registrations always run):
//     static const bool registered = [] {
//         engine::TypeRegistry::Register<Director>("Director")
//             .Field("debug", &Director::debug)
//             .Operation("OnGotoMenuClicked", &Director::OnGotoMenuClicked);
//         return true;
//     }();
// A second registration under a taken name is refused with an error line.
class TypeRegistry {
  public:
    template <class T>
    static TypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components are registered");
        TypeInfo& info = Add(std::move(name), typeid(T));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.make = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };

        info.find = [](const GameObject& o) -> Component* { return o.GetComponent<T>(); };
        return TypeBuilder<T>(info);
    }

    static const TypeInfo* Find(std::string_view name);
    // The registered type of a component (its exact type), or nullptr.
    static const TypeInfo* FindFor(const Component& component);
    static std::vector<std::string> Names();

  private:
    static TypeInfo& Add(std::string name, std::type_index type);
};

}  // namespace engine
