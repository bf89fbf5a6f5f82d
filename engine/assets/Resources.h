// Loads templates (object trees) and data assets by resource path from the content folder:
// "Datas/_List/Worlds" is the file <content>/Datas/_List/Worlds.json. Each path is loaded once and
// kept until the engine resets; bad content is logged (file, JSON path, reason) and loads as none.
//
//   auto* worlds = engine::Resources::Load<ListWorldDataC>("Datas/_List/Worlds");
//   auto* coin = engine::Resources::Load<CoinC>("Prefabs/Coin");  // the template's root component
//   engine::Instantiate(*coin, parent);
//
//   auto request = engine::Resources::LoadAsync<ListWorldDataC>("Datas/_List/Worlds");
//   co_await request;                 // in a routine
//   ListWorldDataC* loaded = request.asset();
//
// A template stays inactive (its components never wake); copies made with `engine::Instantiate`
// are live objects. An asynchronous load reads and parses the file on a worker thread and
// completes at the start of the next frame on the main thread (the frame waits for the worker
// there if it has not finished), so the result is the same on every run. `Prefetch` starts the
// reading and parsing early, so that a load asked for later finds the file ready and no frame
// waits.
#pragma once

#include "engine/assets/ContentError.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
struct LoadedAsset {
    bool valid = false;
    GameObject* root = nullptr;  // a template
    DataAsset* data = nullptr;   // a data asset
    std::string reason;          // why it is not valid
};
struct PendingLoad {
    std::string path;
    bool done = false;
    LoadedAsset result;
    std::shared_ptr<void> job;
};
LoadedAsset LoadNow(std::string_view path);
std::shared_ptr<PendingLoad> LoadLater(std::string_view path);

template <class T>
T* AssetAs(const LoadedAsset& loaded, std::string_view path) {
    if (!loaded.valid) return nullptr;
    T* out = nullptr;
    if constexpr (std::is_same_v<T, GameObject>) out = loaded.root;
    else if constexpr (std::is_base_of_v<Component, T>) out = loaded.root ? loaded.root->GetComponent<T>() : nullptr;
    else if constexpr (std::is_base_of_v<DataAsset, T>) out = dynamic_cast<T*>(loaded.data);
    else static_assert(std::is_same_v<T, GameObject>, "load a GameObject, a Component type or a DataAsset type");
    if (!out) Log::Error("Resources: '" + std::string(path) + "' is not a " + ShortTypeName(typeid(T)));
    return out;
}
} // namespace detail

// An asynchronous load; copies share it. Awaitable by a routine through `IsDone`.
template <class T>
class ResourceRequest {
public:
    bool IsDone() const { return !state || state->done; }
    float progress() const { return IsDone() ? 1.0f : 0.0f; }
    // The loaded asset once done; none before, or when it failed or is not a T.
    T* asset() const { return state && state->done ? detail::AssetAs<T>(state->result, state->path) : nullptr; }

private:
    friend class Resources;
    explicit ResourceRequest(std::shared_ptr<detail::PendingLoad> s) : state(std::move(s)) {}
    std::shared_ptr<detail::PendingLoad> state;
};

class Resources {
public:
    // The folder holding the content; "content" (relative to the working folder) by default.
    static void SetContentFolder(std::string folder);
    static const std::string& ContentFolder();
    // Why `path` is not a resource path, or empty when it is one: relative, with '/' between
    // parts, and no empty, '.' or '..' part, so that it never leaves the content folder. Every
    // loader of content files checks its paths with this.
    static std::string CheckPath(std::string_view path);
    // The file of the resource at `path` in `folder`: the first of `path` + each extension that
    // is a file. Empty when there is none, and also, with `error` saying why, when the path is bad
    // or the file lies outside the folder (reached through a link). Every loader of content files
    // finds its files with this; safe on any thread.
    static std::string LocateFile(const std::string& folder, std::string_view path,
                                  const std::vector<std::string>& extensions, std::string& error);
    // Whether `file` (a file or folder), with every link on its way followed, lies inside `folder`.
    static bool LiesInside(const std::string& folder, const std::string& file);

    // T: GameObject (a template's root), a component type (that component of a template's root)
    // or a data asset type. None when the file is missing, has errors or holds something else.
    template <class T>
    static T* Load(std::string_view path) {
        return detail::AssetAs<T>(detail::LoadNow(path), path);
    }
    template <class T>
    static ResourceRequest<T> LoadAsync(std::string_view path) {
        return ResourceRequest<T>(detail::LoadLater(path));
    }
    // Reads and parses the file at `path` on the worker, for a load to come; does nothing when it
    // is loaded or already being read. Nothing is built until the load is asked for.
    static void Prefetch(std::string_view path);
    // How many asynchronous loads a frame has had to wait for since the engine reset: their file
    // was still being read when their frame came.
    static uint64_t LoadsWaitedFor();

    // The problems found in the file at `path` when it was loaded (empty when it loaded cleanly).
    static std::vector<ContentError> Errors(std::string_view path);
    // Every problem of every file loaded since the last reset, by file.
    static std::vector<ContentError> AllErrors();
    // How many of the files asked for since the last reset were missing or failed to load.
    static size_t FailedCount();
    // Forgets every loaded asset (the engine reset does this too); templates are destroyed.
    static void UnloadAll();
};

} // namespace engine
