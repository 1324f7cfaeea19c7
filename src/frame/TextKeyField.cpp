/*
 * Decodes a scalar into a text key, trying it as a name first.
 */
#include "frame/TextKeyField.h"

bool DecodeField(const engine::FieldNode& node, TextKey& out, std::string& error) {
    if (!node.IsScalar()) {
        error = "a text key is expected";
        return false;
    }
    if (const auto key = TextKeyFromName(node.Scalar())) {
        out = *key;
        return true;
    }
    // A number is accepted only when a named key has it; out is untouched on failure.
    if (const auto v = node.AsInt(); v && !TextKeyName(static_cast<TextKey>(*v)).empty()) {
        out = static_cast<TextKey>(*v);
        return true;
    }
    error = "no text key \"" + node.Scalar() + "\"";
    return false;
}
