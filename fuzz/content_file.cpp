// Seeds: content/**/*.json tests/fixtures/**/*.json
//
// One content file, loaded as the game loads a template or a data asset: a template that loads is
// also copied into the scene and run for a few frames. The file sits beside a copy of the game's
// content, so its references to shipped templates, materials and sounds resolve.
#include "FuzzSupport.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

fs::path contentCopy;

void CopyContent() {
    contentCopy = fs::temp_directory_path() / ("skyclimb_fuzz_content_" + std::to_string(getpid()));
    fs::remove_all(contentCopy);
    fs::copy(SKYCLIMB_CONTENT_DIR, contentCopy, fs::copy_options::recursive);
    fs::create_directories(contentCopy / "Fuzz");
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(contentCopy, ec);
    });
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CopyContent();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(contentCopy / "Fuzz/Input.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    fuzzsupport::FreshEngine fresh;
    engine::Resources::SetContentFolder(contentCopy.string());
    engine::detail::LoadedAsset loaded = engine::detail::LoadNow("Fuzz/Input");
    if (loaded.valid && loaded.root) {
        engine::Instantiate(*loaded.root);
        engine::Application::Instance().Run(5, 1.0f / 30.0f);
    }
    return 0;
}
