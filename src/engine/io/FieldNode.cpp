#include "engine/io/FieldNode.h"

#include <charconv>

#include "engine/io/FieldNodeImpl.h"

namespace engine {

namespace {
FieldNode Wrap(const YAML::Node& node, LoadContext* context) {
    return FieldNode(std::make_shared<const FieldNode::Impl>(FieldNode::Impl{node, context}));
}
}  // namespace

FieldNode MakeFieldNode(const YAML::Node& node, LoadContext* context) {
    return Wrap(node, context);
}

bool FieldNode::IsNull() const {
    return !impl_ || !impl_->node.IsDefined() || impl_->node.IsNull();
}
bool FieldNode::IsScalar() const {
    return impl_ && impl_->node.IsScalar();
}
bool FieldNode::IsSequence() const {
    return impl_ && impl_->node.IsSequence();
}
bool FieldNode::IsMap() const {
    return impl_ && impl_->node.IsMap();
}

size_t FieldNode::size() const {
    return (IsSequence() || IsMap()) ? impl_->node.size() : 0;
}

FieldNode FieldNode::operator[](size_t index) const {
    if (!IsSequence() || index >= size()) return {};
    return Wrap(impl_->node[index], impl_->context);
}

FieldNode FieldNode::Get(std::string_view key) const {
    if (!IsMap()) return {};
    for (const auto& kv : impl_->node)
        if (kv.first.IsScalar() && kv.first.Scalar() == key) return Wrap(kv.second, impl_->context);
    return {};
}

std::vector<std::string> FieldNode::Keys() const {
    std::vector<std::string> keys;
    if (!IsMap()) return keys;
    for (const auto& kv : impl_->node)
        keys.push_back(kv.first.IsScalar() ? kv.first.Scalar() : std::string());
    return keys;
}

std::string FieldNode::Scalar() const {
    return IsScalar() ? impl_->node.Scalar() : std::string();
}

std::optional<std::int64_t> FieldNode::AsInt64() const {
    if (!IsScalar()) return std::nullopt;
    const std::string& s = impl_->node.Scalar();
    std::int64_t v = 0;
    const char* begin = s.data();
    if (!s.empty() && s[0] == '+') ++begin;
    const auto [end, ec] = std::from_chars(begin, s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || begin == end) return std::nullopt;
    return v;
}

std::optional<int> FieldNode::AsInt() const {
    const auto v = AsInt64();
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<float> FieldNode::AsFloat() const {
    if (!IsScalar()) return std::nullopt;
    const std::string& s = impl_->node.Scalar();
    float v = 0;
    const char* begin = s.data();
    if (!s.empty() && s[0] == '+') ++begin;
    const auto [end, ec] = std::from_chars(begin, s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || begin == end) return std::nullopt;
    return v;
}

std::optional<bool> FieldNode::AsBool() const {
    if (!IsScalar()) return std::nullopt;
    const std::string& s = impl_->node.Scalar();
    if (s == "true" || s == "True" || s == "yes" || s == "on") return true;
    if (s == "false" || s == "False" || s == "no" || s == "off") return false;
    return std::nullopt;
}

int FieldNode::line() const {
    if (!impl_ || !impl_->node.IsDefined()) return 0;
    const int line = impl_->node.Mark().line;
    return line >= 0 ? line + 1 : 0;
}

}  // namespace engine

namespace engine {

std::string FieldNode::where() const {
    const std::string source = impl_ && impl_->context ? impl_->context->source : std::string("?");
    return source + ":" + std::to_string(line());
}

}  // namespace engine
