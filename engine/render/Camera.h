// A view into the scene: perspective (vertical field of view in degrees) or orthographic, clip
// planes, and what fills the screen before drawing. The renderer draws from `Main()`.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Texture;

enum class CameraClearFlags { Skybox, SolidColor, Depth };

inline auto EnumNames(CameraClearFlags) {
    return std::array<std::pair<const char*, CameraClearFlags>, 3>{
        {{"Skybox", CameraClearFlags::Skybox}, {"SolidColor", CameraClearFlags::SolidColor}, {"Depth", CameraClearFlags::Depth}}};
}

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
};

class Camera : public Component {
public:
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = math::Clamp(degrees, 1e-3f, 179.0f); }
    float NearClipPlane() const { return nearClip; }
    void SetNearClipPlane(float value) { nearClip = value; }
    float FarClipPlane() const { return farClip; }
    void SetFarClipPlane(float value) { farClip = value; }
    bool Orthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    // Half the visible height in world units, for an orthographic camera.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    CameraClearFlags ClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClearFlags value) { clearFlags = value; }
    Color BackgroundColor() const { return background; }
    void SetBackgroundColor(const Color& value) { background = value; }
    // Width over height; the screen's unless set.
    float Aspect() const;
    void SetAspect(float value) { aspect = value; }
    void ResetAspect() { aspect = 0; }

    // A camera with a target texture draws the scene's meshes into that picture each frame, after
    // the main view and before the screen (a UI image can then show it); it is never the main
    // camera. Its background colour, alpha included, fills the picture first, so a clear colour
    // with alpha 0 lets the UI behind show around what it draws.
    const std::shared_ptr<Texture>& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(std::shared_ptr<Texture> texture) { targetTexture = std::move(texture); }

    // World to view space: x right, y up, z forward (the camera looks along +z).
    Matrix4 ViewMatrix() const;
    // View space to clip space with depth -1..1 (OpenGL and OpenGL ES).
    Matrix4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }
    Matrix4 ProjectionMatrix(float aspectRatio) const;
    // Pixels from the bottom-left of the screen; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // 0..1 across the screen from the bottom-left; z as above.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Ray ScreenPointToRay(const Vector2& screen) const;

    // The enabled camera tagged "MainCamera", else the first enabled camera, else null; cameras
    // with a target texture are left out.
    static Camera* Main();
    static const std::vector<Camera*>& All();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(FieldList& f) {
        f.property("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView).Range(1, 179)
            .property("nearClipPlane", &Camera::NearClipPlane, &Camera::SetNearClipPlane).Range(0.0001, engine::math::WorldExtent)
            .property("farClipPlane", &Camera::FarClipPlane, &Camera::SetFarClipPlane).Range(0.0001, engine::math::WorldExtent)
            .property("orthographic", &Camera::Orthographic, &Camera::SetOrthographic)
            .property("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize).Range(0, engine::math::WorldExtent)
            .property("clearFlags", &Camera::ClearFlags, &Camera::SetClearFlags)
            .property("backgroundColor", &Camera::BackgroundColor, &Camera::SetBackgroundColor);
    }

private:
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color background{0.19f, 0.30f, 0.47f, 1};
    float aspect = 0;
    std::shared_ptr<Texture> targetTexture;
};

ENGINE_SERIALIZABLE(Camera);

} // namespace engine
