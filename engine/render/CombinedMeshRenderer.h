// Draws the parts beneath its object (mesh renderers on objects named "<something>.Mesh") as one
// mesh, remade every drawn frame from where the parts stand: a character of many jointed parts
// costs one draw call, and one for the sun's shadow, instead of one per part each. It needs a
// MeshFilter and a MeshRenderer on its own object, whose material draws the whole; each part keeps
// its own material's main colour (times its vertices' colours). A part it cannot draw that way (a
// material of another shader, rim or picture, or a see-through one) keeps drawing itself, and so
// does anything added later (a hat, a ridden vehicle). Parts switched off follow at once; while
// this is disabled, or with no renderer (headless), the parts draw themselves as before.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace engine {

class MeshRenderer;

class CombinedMeshRenderer : public Component {
public:
    // After the animator, the IK and the camera: the parts are where they will be drawn.
    static constexpr int ExecutionOrder = 20000;

    // The parts drawn as one (gathered on the first drawn frame after it is enabled).
    size_t PartCount() const { return parts.size(); }
    const std::shared_ptr<Mesh>& Combined() const { return combined; }
    // Whether `part` is one it draws as part of the whole, with the materials both have now (one
    // made see-through would draw itself).
    bool Combines(const MeshRenderer& part) const;

    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    static void Describe(FieldList&) {}

private:
    struct Part {
        Ref<MeshRenderer> renderer;
        Color color;
    };
    void Gather();
    void Rebuild();

    std::vector<Part> parts;
    std::shared_ptr<Mesh> combined;
    bool gathered = false;
};

ENGINE_SERIALIZABLE(CombinedMeshRenderer);

} // namespace engine
