// The base of every data asset (catalogue and configuration records): a plain object loaded from
// a content file, named after that file, owned by `Resources` and alive until the engine resets.
#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine {

class LoadContext;

class DataAsset : public Object {
public:
    DataAsset() = default;
    DataAsset(const DataAsset&) = default;
    ~DataAsset() override = default;

    // The asset's name: the file name without folder or extension ("Forest1" for "Lands/Forest1").
    const std::string& name() const { return assetName; }
    // The resource path it was loaded from ("Lands/Forest1"); empty for one made by code.
    const std::string& path() const { return assetPath; }
    void SetAssetName(std::string name, std::string path = {}) {
        assetName = std::move(name);
        assetPath = std::move(path);
    }

    // Checks what no single field can (a rule across fields or across assets) once every field
    // has read without error; reports through `context.Error`, which fails the load. Assets this
    // one refers to have loaded, except those still loading further up the chain that led here.
    virtual void Validate(LoadContext& context) const { (void)context; }

private:
    std::string assetName;
    std::string assetPath;
};

} // namespace engine
