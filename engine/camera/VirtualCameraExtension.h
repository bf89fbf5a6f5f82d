// A component on a virtual camera's object that adjusts its pose after the body has placed it
// (a camera collider pulling it out of walls, say). Disabled extensions are skipped.
#pragma once

namespace engine {

class VirtualCamera;

class VirtualCameraExtension {
public:
    virtual ~VirtualCameraExtension() = default;
    virtual void PostPipeline(VirtualCamera& camera, float deltaTime) = 0;
};

} // namespace engine
