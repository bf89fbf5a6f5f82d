// The loaded assets behind `Resources`, and the frame system that completes asynchronous loads on
// the main thread at the start of each frame. Internal to engine/assets.
#pragma once

#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ResourceCache : public FrameSystem {
public:
    using Loaded = detail::LoadedAsset;

    static ResourceCache& Instance();

    Loaded Load(std::string_view path);
    std::shared_ptr<detail::PendingLoad> LoadAsync(std::string_view path);
    void Prefetch(std::string_view path);
    uint64_t LoadsWaitedFor() const { return waitedFor; }

    void SetContentFolder(std::string folder) { contentFolder = std::move(folder); }
    const std::string& ContentFolder() const { return contentFolder; }
    std::vector<ContentError> Errors(std::string_view path) const;
    std::vector<ContentError> AllErrors() const;
    // How many of the files asked for so far were missing or failed to load.
    size_t FailedCount() const { return failedLoads; }
    void Clear();

    int Order() const override { return -1000; }
    const char* ProfileName() const override { return "Loading"; }
    void BeginFrame() override;
    void Reset() override { Clear(); }

    struct Parsed;

private:
    ResourceCache();
    struct Entry;
    // Runs on a worker thread for asynchronous loads: touches nothing but the file.
    static std::shared_ptr<Parsed> ReadAndParse(const std::string& folder, const std::string& path);
    Loaded Result(const Entry& entry) const;
    Loaded Build(const std::string& path, const Parsed& parsed);
    GameObject* Holder();

    std::string contentFolder = "content";
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> entries;
    std::vector<std::shared_ptr<detail::PendingLoad>> pending;
    // Files being read ahead of their load, by path.
    std::map<std::string, std::shared_ptr<void>, std::less<>> prefetched;
    Ref<GameObject> holder;
    size_t failedLoads = 0;
    int nestedLoads = 0; // loads in progress on the stack, each started by the one before
    uint64_t waitedFor = 0;
};

} // namespace engine
