#pragma once

#include <string>

#include "engine/io/FieldNode.h"
#include "frame/TextKey.h"

// Scene files name a text key by its row key ("score") or by its number. Found by argument
// lookup, so TypeBuilder::Field decodes TextKey members and lists of them with it.
bool DecodeField(const engine::FieldNode& node, TextKey& out, std::string& error);
