#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Prefs.h"
#include "support/TempFolder.h"

// A fresh folder under the system's temporary one, opened as the settings store, whose
// assets/Resources/Text/lang.txt holds `lang`.
inline void OpenTestFolder(const std::string& prefix, const char* lang, std::filesystem::path& dir) {
    MakeTempFolder(prefix, dir);
    if (::testing::Test::HasFatalFailure()) return;
    engine::Prefs::Close();
    engine::Prefs::Open(dir);
    std::filesystem::create_directories(dir / "assets" / "Resources" / "Text");
    std::ofstream(dir / "assets" / "Resources" / "Text" / "lang.txt", std::ios::binary) << lang;
}
