/*
 * Reads the store page's address from the settings store, fills in the package identifier where
 * the address has a place for it, and has the platform open it.
 */
#include "screens/ReviewManager.h"

#include "engine/io/Prefs.h"
#include "engine/io/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "frame/Formatter.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<ReviewManager>("ReviewManager")
        .Field("_iosID", &ReviewManager::_iosID)
        .Field("_androidID", &ReviewManager::_androidID);
    return true;
}();
}  // namespace

void ReviewManager::Init() {
    SingletonComponent<ReviewManager>::Init();
}

bool ReviewManager::HasStorePage() {
    // The empty default makes a missing key and a blank address count alike as no page.
    return !engine::Prefs::GetString(engine::Platform::STORE_URL_KEY, "").empty();
}

bool ReviewManager::RequestReview() {
    const std::string address = engine::Prefs::GetString(engine::Platform::STORE_URL_KEY, "");
    if (address.empty()) return engine::Platform::OpenStorePage();  // says that none is set
    if (address.find("{0}") == std::string::npos) return engine::Platform::OpenStorePage();
    return engine::Platform::OpenUrl(Formatter::Format(address, _androidID));
}
