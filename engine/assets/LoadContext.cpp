/*
 * Keeps the error position while one content file is read, and gives field readers a way to other
 * assets and to objects of the same tree. Scopes lengthen a shared path string and cut it back
 * when they end, so an error recorded in between carries the JSON path of that moment. Loads go
 * through the resource cache, and a failed one becomes an error of the file that asked for it.
 */
#include "engine/assets/LoadContext.h"

#include "engine/assets/ResourceCache.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::string Quoted(std::string_view text) {
    std::string out = "'";
    out.append(text).append("'");
    return out;
}
} // namespace

std::string LoadContext::Path() const { return path; }

void LoadContext::ErrorAt(std::string at, std::string reason) {
    errors.push_back(ContentError{file, std::move(at), std::move(reason)});
}

LoadContext::Scope::Scope(LoadContext& c, std::string_view member) : context(c), previousLength(c.path.size()) {
    if (!c.path.empty()) c.path += '.';
    c.path += member;
}

LoadContext::Scope::Scope(LoadContext& c, size_t index) : context(c), previousLength(c.path.size()) {
    c.path += '[' + std::to_string(index) + ']';
}

// Cuts off what this scope added, so scopes must end in reverse order of their creation. With
// "components", 2 and "type" open the path is components[2].type, and it shrinks to components[2]
// when the last one ends.
LoadContext::Scope::~Scope() { context.path.resize(previousLength); }

DataAsset* LoadContext::LoadData(std::string_view resourcePath) {
    ResourceCache::Loaded loaded = ResourceCache::Instance().Load(resourcePath);
    if (!loaded.valid) {
        Error(loaded.reason);
        return nullptr;
    }
    if (!loaded.data) {
        Error(Quoted(resourcePath).append(" is a template, not a data asset"));
        return nullptr;
    }
    return loaded.data;
}

GameObject* LoadContext::LoadTemplate(std::string_view resourcePath) {
    ResourceCache::Loaded loaded = ResourceCache::Instance().Load(resourcePath);
    if (!loaded.valid) {
        Error(loaded.reason);
        return nullptr;
    }
    if (!loaded.root) {
        Error(Quoted(resourcePath).append(" is a data asset, not a template"));
        return nullptr;
    }
    return loaded.root;
}

std::string LoadContext::CheckResourceFile(std::string_view resourcePath,
                                           const std::vector<std::string>& extensions) const {
    std::string error;
    if (!Resources::LocateFile(Resources::ContentFolder(), resourcePath, extensions, error).empty()) return {};
    // An empty error here means only that no file matched; a bad path or a file outside the folder
    // brings its own reason.
    return error.empty() ? "missing asset " + Quoted(resourcePath) : error;
}

void LoadContext::RunDeferred() {
    // A deferred action may defer more; indexes keep that safe.
    for (size_t i = 0; i < deferred.size(); ++i) {
        // Moved to a local first: an action that defers another can make the vector reallocate,
        // which would destroy the function while it runs.
        auto action = std::move(deferred[i]);
        action();
    }
    deferred.clear();
}

GameObject* LoadContext::FindInTemplate(std::string_view objectPath, GameObject* from) const {
    GameObject* at = from;
    if (!objectPath.empty() && objectPath.front() == '/') {
        at = templateRoot;
        objectPath.remove_prefix(1);
    }
    while (at && !objectPath.empty()) {
        size_t slash = objectPath.find('/');
        std::string_view part = objectPath.substr(0, slash);
        objectPath = slash == std::string_view::npos ? std::string_view() : objectPath.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // The template root is the upper limit; above it the path would climb out of the
            // template into the cache's holder object.
            if (at == templateRoot || !at->transform().Parent()) return nullptr;
            at = &at->transform().Parent()->gameObject();
            continue;
        }
        GameObject* next = nullptr;
        for (Transform* child : at->transform().Children())
            if (child->gameObject().Name() == part) {
                next = &child->gameObject();
                break;
            }
        at = next;
    }
    return at;
}

} // namespace engine
