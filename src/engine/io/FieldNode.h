#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A read-only view of one value of a scene or prefab file (a scalar, a list or a map), with
// the line it stands on. The scene loader hands these to the field decoders.
class FieldNode {
  public:
    struct Impl;

    FieldNode() = default;
    explicit FieldNode(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}

    bool IsNull() const;
    bool IsScalar() const;
    bool IsSequence() const;
    bool IsMap() const;
    size_t size() const;                        // items of a list or map, 0 for a scalar
    FieldNode operator[](size_t index) const;   // list item
    FieldNode Get(std::string_view key) const;  // map value (null when missing)
    std::vector<std::string> Keys() const;      // map keys in file order
    std::string Scalar() const;                 // the text of a scalar ("" otherwise)
    std::optional<int> AsInt() const;
    std::optional<std::int64_t> AsInt64() const;
    std::optional<float> AsFloat() const;
    std::optional<bool> AsBool() const;  // true/false, yes/no, on/off
    int line() const;                    // 1-based; 0 when unknown
    std::string where() const;           // "file:line"

    const Impl* impl() const { return impl_.get(); }

  private:
    std::shared_ptr<const Impl> impl_;
};

}  // namespace engine
