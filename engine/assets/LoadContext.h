// The state of one content file being loaded: where in the file the reader is (for errors), the
// errors found so far, and the ways a field reaches other assets and objects of its template.
#pragma once

#include "engine/assets/ContentError.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataAsset;
class GameObject;
class Object;

class LoadContext {
public:
    explicit LoadContext(std::string file) : file(std::move(file)) {}

    const std::string& File() const { return file; }
    // The JSON path of the value being read.
    std::string Path() const;
    void Error(std::string reason) { ErrorAt(Path(), std::move(reason)); }
    void ErrorAt(std::string path, std::string reason);
    const std::vector<ContentError>& Errors() const { return errors; }
    bool HasErrors() const { return !errors.empty(); }

    // Enters a member ("minVelY") or an element (3) of the value being read, for the JSON path.
    class Scope {
    public:
        Scope(LoadContext& context, std::string_view member);
        Scope(LoadContext& context, size_t index);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LoadContext& context;
        size_t previousLength;
    };

    // Another asset, through the shared cache; an error is recorded here when it does not load.
    DataAsset* LoadData(std::string_view resourcePath);
    GameObject* LoadTemplate(std::string_view resourcePath);
    // Why no file (of any kind) can be read at the resource path with one of the given
    // extensions; empty when one can.
    std::string CheckResourceFile(std::string_view resourcePath, const std::vector<std::string>& extensions) const;

    // While a template is read: its root and the object whose component is being read.
    GameObject* TemplateRoot() const { return templateRoot; }
    GameObject* CurrentObject() const { return currentObject; }
    void SetTemplate(GameObject* root) { templateRoot = root; }
    void SetCurrentObject(GameObject* object) { currentObject = object; }

    // References to objects of the same template are resolved once the whole tree exists.
    void Defer(std::function<void()> action) { deferred.push_back(std::move(action)); }
    void RunDeferred();

    // Resolves "./a/b", "../c", "/a" or "." from `from` (or the template root for a leading "/").
    GameObject* FindInTemplate(std::string_view objectPath, GameObject* from) const;

private:
    std::string file;
    std::string path;
    std::vector<ContentError> errors;
    GameObject* templateRoot = nullptr;
    GameObject* currentObject = nullptr;
    std::vector<std::function<void()>> deferred;
};

} // namespace engine
