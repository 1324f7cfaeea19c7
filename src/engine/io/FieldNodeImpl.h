#pragma once

#include <yaml-cpp/yaml.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/io/FieldNode.h"

// The YAML side of FieldNode, for the scene loader only.
namespace engine {

// What a load shares with every node of its file.
struct LoadContext {
    std::string source;  // the file's name, for messages
    std::vector<std::pair<std::string, std::string>>
        targets;  // binding targets and where, checked after the load
};

struct FieldNode::Impl {
    YAML::Node node;
    LoadContext* context = nullptr;
};

FieldNode MakeFieldNode(const YAML::Node& node, LoadContext* context);

}  // namespace engine
