#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

// Makes a fresh, empty folder under the system's temporary one, named prefix-XXXXXX; the test
// fails at once when it cannot be made.
inline void MakeTempFolder(const std::string& prefix, std::filesystem::path& dir) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
}
