// A fresh engine reading the shipped content folder, as the game does; the folder in use before
// is put back afterwards.
#pragma once

#include "engine/assets/Resources.h"
#include "support/EngineFixture.h"

#include <string>

namespace testsupport {

class ShippedContentFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        previousFolder = engine::Resources::ContentFolder();
        engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Resources::SetContentFolder(previousFolder);
    }

private:
    std::string previousFolder;
};

} // namespace testsupport
