/*
 * Turns resource paths into shared models and meshes through one process-wide cache guarded by a
 * mutex. A mesh lookup cuts its reference at '#', fetches the model through the model lookup, then
 * takes the whole mesh or one node's. Failures go back through the error string and are not
 * cached, so a later call looks for the file again.
 */
#include "engine/render/ModelResources.h"

#include "engine/assets/Resources.h"
#include "engine/core/EngineReset.h"

#include <map>
#include <mutex>

namespace engine {
namespace {

const std::vector<std::string> kModelFiles = {".glb", ".gltf"};

struct Cache {
    std::mutex guard;
    std::map<std::string, std::shared_ptr<Model>, std::less<>> models;
};

Cache& Models() {
    static auto* cache = [] {
        // Allocated once and never deleted, so the pointer held by the reset hook stays valid. A
        // reset drops only the cache's own references; models still held elsewhere live on.
        auto* created = new Cache();
        AddResetHook([created] {
            std::lock_guard lock(created->guard);
            created->models.clear();
        });
        return created;
    }();
    return *cache;
}

} // namespace

std::shared_ptr<Model> ModelResources::TryLoadModel(std::string_view path, std::string& error) {
    Cache& cache = Models();
    // The folder is part of the key, so the same path under another content folder is a separate
    // entry.
    const std::string key = Resources::ContentFolder() + "|" + std::string(path);
    {
        std::lock_guard lock(cache.guard);
        if (auto it = cache.models.find(key); it != cache.models.end()) return it->second;
    }
    const std::string file = Resources::LocateFile(Resources::ContentFolder(), path, kModelFiles, error);
    if (!error.empty()) return nullptr;
    if (file.empty()) {
        error = "missing model '" + std::string(path) + "' (no .glb or .gltf file)";
        return nullptr;
    }
    Model::LoadResult loaded = Model::Load(file);
    if (!loaded.model) {
        error = loaded.error;
        return nullptr;
    }
    // The lock is not held while loading, so two threads may read the same file at once. emplace
    // keeps the first model stored, and both callers get that one.
    std::lock_guard lock(cache.guard);
    return cache.models.emplace(key, loaded.model).first->second;
}

std::shared_ptr<Mesh> ModelResources::TryLoadMesh(std::string_view reference, std::string& error) {
    const size_t hash = reference.find('#');
    const std::string_view path = reference.substr(0, hash);
    std::shared_ptr<Model> model = TryLoadModel(path, error);
    if (!model) return nullptr;
    if (hash == std::string_view::npos) return model->WholeMesh();
    const std::string_view node = reference.substr(hash + 1);
    std::shared_ptr<Mesh> mesh = model->NodeMesh(node);
    if (!mesh) error = "model '" + std::string(path) + "' has no node named '" + std::string(node) + "'";
    else if (mesh->Data().indices.empty()) error = "node '" + std::string(node) + "' of model '" + std::string(path) + "' has no triangles";
    // Any text in `error` turns the result into none, so callers must pass the string in empty.
    return error.empty() ? mesh : nullptr;
}

bool ModelResources::IsModel(std::string_view path) {
    std::string error;
    return !Resources::LocateFile(Resources::ContentFolder(), path.substr(0, path.find('#')), kModelFiles, error).empty();
}

} // namespace engine
