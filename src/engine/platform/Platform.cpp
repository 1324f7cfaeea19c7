#include "engine/platform/Platform.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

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

namespace {
Platform::Services& TheServices() {
    static Platform::Services services;
    return services;
}
}  // namespace

void Platform::SetServices(Services services) {
    TheServices() = std::move(services);
}

const Platform::Services& Platform::services() {
    return TheServices();
}

bool Platform::Share(const std::string& text) {
    Log::Info("Share: " + text);
    const auto& clip = TheServices().setClipboard;
    if (!clip) return false;
    if (clip(text)) return true;
    Log::Warning("Share: the text could not be put on the clipboard");
    return false;
}

bool Platform::OpenUrl(const std::string& url) {
    // Only a plain https address: no other scheme, no spaces or control characters that a
    // browser or the system's opener could read as more than one argument.
    bool plain = url.size() > 8 && url.compare(0, 8, "https://") == 0;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F || c == '"' || c == '\\' || c == '`') plain = false;
    if (!plain) {
        Log::Warning("Not opened (only https addresses are): " + url);
        return false;
    }
    const auto& open = TheServices().openUrl;
    if (!open) {
        Log::Info("No browser here; the address: " + url);
        return false;
    }
    if (!open(url)) {
        Log::Warning("The browser could not be started for " + url);
        return false;
    }
    Log::Info("Opened " + url);
    return true;
}

bool Platform::OpenStorePage() {
    const std::string url = Prefs::GetString(STORE_URL_KEY, "");
    if (url.empty()) {
        Log::Info("No store page is set (setting \"" + std::string(STORE_URL_KEY) + "\"): nothing opened");
        return false;
    }
    return OpenUrl(url);
}

void Platform::SetKeepAwake(bool on) {
    keepAwake_ = on;
    if (const auto& keep = TheServices().keepAwake) keep(on);
}

}  // namespace engine
