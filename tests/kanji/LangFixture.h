/*
 * Gives a test its own language table on disk: construction switches the asset folder to a
 * temporary one, and destruction switches it back and deletes the files.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Resources.h"
#include "frame/TextManager.h"

// Points the resources at a temporary folder with a small Text/lang, loaded in Japanese.
class LangFixture {
  public:
    explicit LangFixture(const std::string& table) {
        saved = engine::Resources::AssetsDir();
        // The running test's name keeps folders of differently named tests apart, so the fixture
        // can only be created inside a test.
        dir = std::filesystem::temp_directory_path() /
              ("kq_kanji_lang_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir / "Resources" / "Text");
        std::ofstream(dir / "Resources" / "Text" / "lang.txt", std::ios::binary) << table;
        engine::Resources::SetAssetsDir(dir);
        // Comes last, once the table is written and the folder switched.
        TextManager::Init(LANGUAGE::JAPANESE);
    }
    ~LangFixture() {
        engine::Resources::SetAssetsDir(saved);
        std::filesystem::remove_all(dir);
    }

  private:
    std::filesystem::path saved, dir;
};
