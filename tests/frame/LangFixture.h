#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Resources.h"

// Points the resources at a temporary folder that holds only the text table written by the test.
class LangFixture : public testing::Test {
  protected:
    void SetUp() override {
        saved = engine::Resources::AssetsDir();
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("kq_lang_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::create_directories(dir / "Resources" / "Text");
        engine::Resources::SetAssetsDir(dir);
    }
    void TearDown() override {
        engine::Resources::SetAssetsDir(saved);
        std::filesystem::remove_all(dir);
    }
    void WriteTable(const std::string& content) {
        std::ofstream(dir / "Resources" / "Text" / "lang.txt", std::ios::binary) << content;
    }
    std::filesystem::path saved, dir;
};
