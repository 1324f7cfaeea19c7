#include "engine/platform/Platform.h"

#include <cstdlib>
#include <string_view>

namespace engine {

std::string Platform::LanguageFromEnvironment() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return std::string_view(value).starts_with("ja") ? "ja" : "en";
    }
    return "en";
}

std::string Platform::version() {
    return KQ_VERSION;
}

void Platform::SetScreenSize(int width, int height) {
    if (width > 0 && height > 0) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
}

}  // namespace engine
