// A fresh engine whose content folder is an empty temporary folder of this test's own, removed
// again afterwards. The folder is named after the test and the process: tests of one fixture run
// side by side under CTest, and so do the suites of other checkouts on the same machine.
#pragma once

#include "engine/assets/Resources.h"
#include "support/EngineFixture.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

class ContentFolderFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string name = std::string("skyclimb_content_") + std::to_string(getpid()) + "_" +
                           ::testing::UnitTest::GetInstance()->current_test_suite()->name() + "_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_'); // parameterised tests are named "Cases/Test/0"
        folder = std::filesystem::temp_directory_path() / name;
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
