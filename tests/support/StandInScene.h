// A small scene built in code for the renderer's tests and benches, with no game content: a
// ground, bright steps and platforms, a ramp, a capsule standing in for the player in mid-jump with
// its drop shadow, a sun, a blended sky, a sparkle effect, a sprite and a 3D sign.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/DropShadow.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyCubemap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace testsupport {

// Fills the engine with a fixed scene through plain engine calls and hands back raw pointers to
// the objects a test is likely to move or look through. BuildStandInScene does the work: it sets
// the global sky and fog, then the light, the solid blocks, the effects and last the camera, using
// Paint for colours and Block for shapes. The struct frees nothing when it goes, and its pointers
// hold only as long as the engine keeps those objects.
struct StandInScene {
    engine::GameObject* ground = nullptr;
    engine::GameObject* player = nullptr;
    engine::Camera* camera = nullptr;
};

namespace standin {
using namespace engine;


// Each call makes a new material, so blocks share one only when they are handed the same pointer;
// recolouring a shared one recolours each block that uses it.
inline std::shared_ptr<engine::Material> Paint(const char* name, const Color& color) {
    auto m = std::make_shared<Material>("Standard", name);
    m->SetColor("_BaseColor", color);
    return m;
}

// The MeshRenderer is used without a null check, so `type` has to be a primitive that comes with
// one.
inline engine::GameObject* Block(engine::PrimitiveType type, const char* name, const Vector3& position, const Vector3& scale,
                  const std::shared_ptr<engine::Material>& material, const Vector3& euler = Vector3(0)) {
    GameObject* object = CreatePrimitive(type, name);
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(scale);
    object->transform().SetEulerAngles(euler);
    object->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

// A gold coin: a filled disc with a darker rim, drawn as a sprite.
inline std::shared_ptr<engine::Texture> CoinTexture() {
    constexpr int size = 64;
    // Starts as zeros, so a pixel the loop skips stays fully transparent.
    std::vector<uint8_t> px(size * size * 4, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measures from the pixel's centre, which keeps the disc symmetric: x = 0 gives -0.984
            // and x = 63 gives +0.984, with the edge of the texture at 1.
            const float dx = (static_cast<float>(x) + 0.5f) / (size / 2.0f) - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / (size / 2.0f) - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Leaves out the corners: pixel (0, 0) has r of about 1.39, while the middle of each
            // side, at about 0.98, is still rim.
            if (r > 1.0f) continue;
            // Rows follow one another with four bytes a pixel, so (1, 1) starts at byte (64 + 1) *
            // 4 = 260.
            uint8_t* p = &px[static_cast<size_t>((y * size + x) * 4)];
            const bool rim = r > 0.8f;
            p[0] = rim ? 200 : 255;
            p[1] = rim ? 140 : 205;
            p[2] = rim ? 20 : 40;
            p[3] = 255;
        }
    return Texture::Create2D(size, size, std::move(px), "Coin");
}

} // namespace standin

inline StandInScene BuildStandInScene() {
    using namespace engine;
    using namespace standin;
    StandInScene scene;

    SkyColors day;
    day.zenith = {0.16f, 0.42f, 0.86f, 1};
    day.horizon = {0.70f, 0.85f, 0.98f, 1};
    day.ground = {0.55f, 0.62f, 0.70f, 1};
    // Set apart from the Sun object's rotation further down, so turning one does not turn the
    // other.
    day.sunDirection = {-0.4f, 0.55f, 0.7f};
    day.sunStrength = 0.6f;
    SkyColors dusk;
    dusk.zenith = {0.25f, 0.20f, 0.55f, 1};
    dusk.horizon = {0.98f, 0.62f, 0.45f, 1};
    dusk.ground = {0.40f, 0.30f, 0.35f, 1};
    auto sky = std::make_shared<Material>("Skybox/Blended", "Sky");
    sky->SetTexture("_Tex", SkyCubemap::Create(day, 32, "Day"));
    sky->SetTexture("_Tex2", SkyCubemap::Create(dusk, 32, "Dusk"));
    sky->SetFloat("_BlendCubemaps", 0.0f);
    RenderSettings::SetSkybox(sky);
    // Fog and day horizon share a colour, so distant things fade towards the sky behind them. From
    // the camera at z = -6.5, the crates at z = 30 are 36.5 ahead, just past the fog's start, and
    // the ground's far edge at z = 55 is well short of its end.
    RenderSettings::SetFogColor(day.horizon);
    RenderSettings::SetFogStartDistance(30.0f);
    RenderSettings::SetFogEndDistance(140.0f);

    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>()->SetIntensity(0.7f);

    const auto grass = Paint("Grass", {0.36f, 0.74f, 0.30f, 1});
    const auto orange = Paint("Orange", {1.0f, 0.55f, 0.15f, 1});
    const auto pink = Paint("Pink", {0.95f, 0.35f, 0.65f, 1});
    const auto yellow = Paint("Yellow", {1.0f, 0.86f, 0.20f, 1});
    const auto cyan = Paint("Cyan", {0.20f, 0.80f, 0.90f, 1});
    const auto stone = Paint("Stone", {0.80f, 0.80f, 0.84f, 1});

    // The centre lies half the thickness below zero, which puts the top of a unit box at y = 0,
    // the level the other blocks are built up from. It reaches from z = -15 to 55.
    scene.ground = Block(PrimitiveType::Box, "Ground", {0, -0.5f, 20}, {30, 1, 70}, grass);

    // Steps rising away from the player, then floating platforms higher up.
    for (int i = 0; i < 5; ++i) {
        // Heights go from 0.5 to 2.5. Centring each step at h / 2 keeps its bottom on the ground,
        // and the spacing of 1.2 equals the depth, so neighbours touch without a gap.
        const float h = 0.5f * static_cast<float>(i + 1);
        Block(PrimitiveType::Box, "Step", {3.5f, h * 0.5f, 4.0f + 1.2f * static_cast<float>(i)}, {3, h, 1.2f},
              i % 2 ? orange : yellow);
    }
    // Ramp and landing join: the ramp's box covers z = 4 to 8 and y = 0 to 2, and the landing
    // begins at z = 8 with its top at 2. Move or resize them together.
    Block(PrimitiveType::Wedge, "Ramp", {-4.0f, 1.0f, 6.0f}, {3, 2, 4}, cyan);
    Block(PrimitiveType::Box, "Landing", {-4.0f, 1.5f, 9.5f}, {3, 1, 3}, pink);
    Block(PrimitiveType::Box, "Platform", {0.0f, 4.0f, 14.0f}, {4, 0.6f, 4}, pink);
    Block(PrimitiveType::Box, "Platform", {4.5f, 6.5f, 19.0f}, {3, 0.6f, 3}, orange);
    Block(PrimitiveType::Box, "Platform", {-3.5f, 9.0f, 24.0f}, {3, 0.6f, 3}, cyan);
    Block(PrimitiveType::Cylinder, "Pillar", {-7.0f, 2.5f, 15.0f}, {1.6f, 2.5f, 1.6f}, stone);
    Block(PrimitiveType::Cone, "Spire", {-7.0f, 6.0f, 15.0f}, {1.8f, 2.0f, 1.8f}, yellow);
    Block(PrimitiveType::Sphere, "Ball", {7.0f, 1.0f, 12.0f}, {2, 2, 2}, cyan);
    for (int i = 0; i < 6; ++i)
        Block(PrimitiveType::Box, "Crate", {-9.0f + 3.6f * static_cast<float>(i), 0.4f, 30.0f}, {0.8f, 0.8f, 0.8f},
              i % 2 ? pink : yellow, {0, 20.0f * static_cast<float>(i), 0});

    // The player in mid-jump, so its shadow on the ground shows where it will land.
    scene.player = Block(PrimitiveType::Capsule, "Player", {0, 2.1f, 2.0f}, {0.8f, 0.8f, 0.8f},
                         Paint("Player", {0.92f, 0.16f, 0.18f, 1}));
    scene.player->SetTag("Player");
    DropShadow* shadow = scene.player->AddComponent<DropShadow>();
    shadow->SetRadius(0.55f);
    shadow->SetProbeHeight(0.0f);
    // The head is given its place and size in world units, then parented with these kept. Read as
    // local values under the player's 0.8 scale, they would shrink it and lift it far above the
    // body.
    Block(PrimitiveType::Sphere, "Head", {0, 2.95f, 2.0f}, {0.55f, 0.55f, 0.55f}, Paint("Skin", {1.0f, 0.85f, 0.70f, 1}))
        ->transform().SetParent(&scene.player->transform(), true);

    GameObject* sparkles = GameObject::Create("Sparkles");
    // Just above the first platform, whose top is at 4.0 + 0.3 = 4.3.
    sparkles->transform().SetPosition({0, 4.4f, 14.0f});
    ParticleSystem* ps = sparkles->AddComponent<ParticleSystem>();
    ps->settings.rateOverTime = 30;
    ps->settings.burstCount = 20;
    ps->settings.startColor = {1.0f, 0.95f, 0.4f, 1};
    // Alpha falls to 0, so a sparkle fades out over its life instead of vanishing at once.
    ps->settings.endColor = {1.0f, 0.6f, 0.2f, 0};
    ps->settings.gravityModifier = 0.2f;

    GameObject* coin = GameObject::Create("Coin");
    // Hovers over the last and highest step, which is centred at z = 4.0 + 1.2 * 4 = 8.8 with its
    // top at 2.5.
    coin->transform().SetPosition({3.5f, 3.6f, 8.8f});
    SpriteRenderer* sprite = coin->AddComponent<SpriteRenderer>();
    sprite->SetSprite(CoinTexture());
    sprite->SetSize({0.9f, 0.9f});
    sprite->SetBillboard(true);

    GameObject* sign = GameObject::Create("Sign");
    sign->transform().SetPosition({0, 6.2f, 14.0f});
    TextMesh* text = sign->AddComponent<TextMesh>();
    text->SetText("SKYCLIMB");
    text->SetCharacterSize(1.2f);
    text->SetTextColor({1, 1, 1, 1});

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 5.0f, -6.5f});
    // Turns from where the camera stands, so the position has to be set first. The target repeats
    // the player's position; change both together.
    cameraObject->transform().LookAt({0, 2.1f, 2.0f});
    scene.camera = cameraObject->AddComponent<Camera>();
    scene.camera->SetFieldOfView(60.0f);
    return scene;
}

} // namespace testsupport
