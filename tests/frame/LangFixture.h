#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/io/Resources.h"

// Points the resources at a temporary folder that holds only the text table written by the test.
class LangFixture : public testing::Test {
  protected:
    void SetUp() override {
        saved = engine::Resources::AssetsDir();
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // Per process: other checkouts on this machine run the same tests at the same time.
        dir = std::filesystem::temp_directory_path() /
              ("kq_lang_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::create_directories(dir / "Resources" / "Text");
        engine::Resources::SetAssetsDir(dir);
    }
    void TearDown() override {
        engine::Resources::SetAssetsDir(saved);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    void WriteTable(const std::string& content) {
        std::ofstream(dir / "Resources" / "Text" / "lang.txt", std::ios::binary) << content;
    }
    std::filesystem::path saved, dir;
};
