/*
 * Looks the name up on each call, keeping no copy.
 */
#include "frame/Level.h"

#include "frame/TextManager.h"

std::string Level::Name() const {
    return TextManager::Get(nameKey);
}
