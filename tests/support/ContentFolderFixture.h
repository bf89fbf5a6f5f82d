// A fresh engine whose content folder is an empty temporary folder of this test's own (tests of
// one fixture run side by side under CTest), removed again afterwards.
#pragma once

#include "engine/assets/Resources.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

class ContentFolderFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 (std::string("skyclimb_content_") + ::testing::UnitTest::GetInstance()->current_test_suite()->name() +
                  "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Resources::SetContentFolder(folder.string());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        std::filesystem::remove_all(folder);
    }
    // Writes `<folder>/<path>.json`.
    void Write(const std::string& path, const std::string& text) {
        auto full = folder / (path + ".json");
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full) << text;
    }
    std::filesystem::path folder;
};

} // namespace testsupport
