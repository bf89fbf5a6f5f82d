/*
 * Turns world points into pixels and pixels back into world rays, and keeps the list of enabled
 * cameras from which the main one is picked. Both directions use the same product of projection
 * and view matrices, made afresh on each call, so a moved camera or resized screen counts at once.
 * The enable and disable callbacks fill and empty the list, and its order decides which untagged
 * camera wins.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}
} // namespace

float Camera::Aspect() const {
    if (aspect > 0) return aspect;
    return static_cast<float>(Screen::Width()) / static_cast<float>(std::max(1, Screen::Height()));
}

Matrix4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    return glm::mat4_cast(glm::inverse(t.Rotation())) * glm::translate(Matrix4(1.0f), -t.Position());
}

// With size 5 and aspect 1.5 the orthographic box reaches 5 up and 7.5 sideways from the centre.
Matrix4 Camera::ProjectionMatrix(float aspectRatio) const {
    if (orthographic) {
        const float h = orthographicSize, w = h * aspectRatio;
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(fieldOfView * math::Deg2Rad, aspectRatio, nearClip, farClip);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector4 view = ViewMatrix() * Vector4(world, 1.0f);
    Vector4 clip = ProjectionMatrix() * view;
    // With perspective, w nears zero for a point level with the camera; this keeps the division
    // finite. A point behind still gets a pixel position, so callers must check z.
    if (std::abs(clip.w) < 1e-6f) clip.w = 1e-6f;
    const Vector3 ndc = Vector3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(Screen::Width()),
            (ndc.y * 0.5f + 0.5f) * static_cast<float>(Screen::Height()), view.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 screen = WorldToScreenPoint(world);
    return {screen.x / static_cast<float>(Screen::Width()), screen.y / static_cast<float>(Screen::Height()), screen.z};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Vector2 ndc{screen.x / static_cast<float>(Screen::Width()) * 2.0f - 1.0f,
                      screen.y / static_cast<float>(Screen::Height()) * 2.0f - 1.0f};
    const Matrix4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    Vector4 nearPoint = inverse * Vector4(ndc, -1.0f, 1.0f);
    Vector4 farPoint = inverse * Vector4(ndc, 1.0f, 1.0f);
    // A perspective inverse leaves w other than 1, hence the division. The ray starts on the near
    // plane, not at the camera.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {Vector3(nearPoint), math::Normalized(Vector3(farPoint - nearPoint))};
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* c : Registry()) {
        if (c->targetTexture) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

const std::vector<Camera*>& Camera::All() { return Registry(); }

void Camera::OnEnable() { Registry().push_back(this); }

void Camera::OnDisable() { std::erase(Registry(), this); }

} // namespace engine
