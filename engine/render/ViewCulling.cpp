/*
 * Answers whether a sphere may show this frame by testing it against a shared list of camera
 * views. The list is rebuilt at the first question after the frame count changes, so a camera
 * moved or switched on later in that frame is noticed only in the next one.
 */
#include "engine/render/ViewCulling.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {
namespace {

struct View {
    Frustum frustum;
    Vector3 eye;
    float farClip;
};

// The views of this frame's cameras, made at the first question of each frame.
const std::vector<View>& Views() {
    static std::vector<View> views;
    // Starts at the largest count so that frame 0 builds the list too.
    static uint64_t madeAt = ~uint64_t{0};
    if (madeAt == Time::FrameCount()) return views;
    madeAt = Time::FrameCount();
    views.clear();
    for (Camera* camera : Camera::All()) {
        if (!camera->IsActiveAndEnabled()) continue;
        views.push_back({Frustum(camera->ProjectionMatrix() * camera->ViewMatrix()), camera->transform().Position(),
                         camera->FarClipPlane()});
    }
    return views;
}

} // namespace

bool ViewCulling::Visible(const Vector3& centre, float radius) {
    const std::vector<View>& views = Views();
    if (views.empty()) return true;
    const float fogEnd = RenderSettings::Fog() ? RenderSettings::FogEndDistance() : std::numeric_limits<float>::max();
    const Bounds box{centre - Vector3(radius), centre + Vector3(radius)};
    // One view must pass both tests. With radius 2, a centre 101 from the eye still passes a limit
    // of 100, as its nearest point is at 99.
    for (const View& v : views)
        if (math::Distance(centre, v.eye) - radius <= std::min(v.farClip, fogEnd) && v.frustum.Visible(box)) return true;
    return false;
}

} // namespace engine
