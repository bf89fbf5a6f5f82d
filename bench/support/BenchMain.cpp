// The main of every benchmark program: the shipped content is found wherever the program is
// started from, and saved data and event files go to a folder of this run, never the player's.
#include "engine/assets/Resources.h"
#include "engine/platform/AppPaths.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    engine::AppPaths::SetContentDir(SKYCLIMB_CONTENT_DIR);
    std::string dataDir = (std::filesystem::temp_directory_path() / "skyclimb-bench-XXXXXX").string();
    const bool madeDataDir = mkdtemp(dataDir.data()) != nullptr;
    if (madeDataDir) engine::AppPaths::SetDataDir(dataDir);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code error;
    if (madeDataDir) std::filesystem::remove_all(dataDir, error);
    return 0;
}
