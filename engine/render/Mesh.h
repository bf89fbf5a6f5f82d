// Triangle geometry for drawing, shared between renderers through std::shared_ptr. The GPU copy
// is made by the renderer and refreshed when `Version` changes.
#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/PrimitiveMesh.h"

#include <memory>
#include <string>

namespace engine {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(MeshData data, std::string name = "");

    // One shared mesh per built-in shape; treat it as read-only.
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const MeshData& Data() const { return data; }
    void SetData(MeshData value);
    // The data to change in place, keeping its storage (a mesh remade every frame); call
    // DataChanged once done.
    MeshData& EditData() { return data; }
    void DataChanged();
    // The same, with bounds the caller already knows (a mesh remade every frame from parts whose
    // boxes it has), so that the vertices are not walked again.
    void DataChanged(const Bounds& knownBounds);
    const Bounds& LocalBounds() const { return bounds; }

    uint64_t Id() const { return id; }
    uint64_t Version() const { return version; }

private:
    MeshData data;
    std::string name;
    Bounds bounds;
    uint64_t id = NextId();
    uint64_t version = 1;
    static uint64_t NextId();
};

} // namespace engine
