/*
 * Assembles a playable scene in code: managers first, then the land, the player, the cameras and
 * the touch controls, and returns references to the parts a caller wants to reach. The order
 * matters, because later parts are wired to earlier ones. The player is built inactive and
 * switched on only when its fields are set, so its components do not wake half configured. Without
 * a renderer the same blocks, volumes and colliders are built, but the meshes, sky, sun, drop
 * shadow and Camera component are left out.
 */
#include "game/level/TestLand.h"

#include "engine/assets/Resources.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCollider.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Kinematic.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/DropShadow.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyCubemap.h"
#include "extension/PoolObjects.h"
#include "game/flow/GameplayManagerC.h"
#include "game/level/MoveObjectC.h"
#include "game/level/SpringC.h"
#include "game/player/CameraControllerC.h"
#include "game/player/CharacterGraphicC.h"
#include "game/player/CharacterModelC.h"
#include "game/player/CharacterRig.h"
#include "game/player/EnvironmentForceC.h"
#include "game/player/InputManagerC.h"
#include "game/player/MovingZoneC.h"
#include "game/player/PlayerC.h"
#include "game/player/PlayerIKC.h"
#include "game/player/TouchControls.h"
#include "game/player/VirtualCameraControllerC.h"

using namespace engine;

namespace {

struct Builder {
    bool render;

    // The size goes into the transform's scale, so anything parented to a block inherits that
    // scale. The centre is a world position, even when a parent is given.
    GameObject* Block(const char* name, const Vector3& centre, const Vector3& size, const Color& colour,
                      Transform* parent = nullptr) {
        GameObject* o = render ? CreatePrimitive(PrimitiveType::Box, name, parent) : GameObject::Create(name, parent);
        o->transform().SetPosition(centre);
        o->transform().SetLocalScale(size);
        if (render) {
            // Each block gets a material of its own, so its colour does not spread to other
            // blocks.
            auto m = std::make_shared<Material>("Standard", name);
            m->SetColor("_BaseColor", colour);
            o->GetComponent<MeshRenderer>()->SetSharedMaterial(m);
        }
        o->AddComponent<BoxCollider>(); // unit box scaled by the transform
        return o;
    }

    // An unseen trigger box. Here the size goes to the collider and the scale is left alone, so
    // `size` is in metres only while the inherited scale comes out at 1.
    GameObject* Volume(const char* name, const Vector3& centre, const Vector3& size, Transform* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        o->transform().SetPosition(centre);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return o;
    }
};

} // namespace

TestLand BuildTestLand(bool withRenderer) {
    TestLand land;
    Builder b{withRenderer};

    if (withRenderer) {
        SkyColors day;
        day.zenith = {0.18f, 0.45f, 0.88f, 1};
        day.horizon = {0.72f, 0.86f, 0.98f, 1};
        auto sky = std::make_shared<Material>("Skybox/Blended", "Sky");
        // Both texture slots get the same day sky, so a blend between them shows no change.
        sky->SetTexture("_Tex", SkyCubemap::Create(day, 32, "Day"));
        sky->SetTexture("_Tex2", SkyCubemap::Create(day, 32, "Day"));
        RenderSettings::SetSkybox(sky);
        GameObject* sun = GameObject::Create("Sun");
        sun->AddComponent<Light>();
        sun->transform().SetEulerAngles({50, -30, 0});
    }

    GameObject* managers = GameObject::Create("Gameplay");
    auto* gameplay = managers->AddComponent<GameplayManagerC>();
    GameObject::Create("Input")->AddComponent<InputManagerC>();

    // A centre of -0.5 and a height of 1 put the top of the ground at y = 0, the level the other
    // pieces stand on.
    b.Block("Ground", {0, -0.5f, 0}, {60, 1, 60}, {0.36f, 0.72f, 0.33f, 1});
    // Each step's centre is half its height, so both rest on the ground with tops at 0.25 and 0.5.
    // Step1 ends at z = 3, exactly where Step2 begins, which makes a continuous stair.
    b.Block("Step1", {4, 0.125f, 2}, {2, 0.25f, 2}, {0.98f, 0.80f, 0.20f, 1});
    b.Block("Step2", {4, 0.25f, 3.5f}, {2, 0.5f, 1}, {0.98f, 0.55f, 0.18f, 1});
    land.ledge = b.Block("Ledge", {0, 1.0f, 8}, {6, 2.0f, 4}, {0.30f, 0.78f, 0.95f, 1});

    land.spring = b.Block("Spring", {-4, 0.1f, 4}, {1.5f, 0.2f, 1.5f}, {0.95f, 0.30f, 0.55f, 1});
    land.spring->SetTag("Spring");
    land.spring->AddComponent<SpringC>()->force = 16.0f;

    land.wind = b.Volume("Wind", {5, 1, -4}, {4, 2, 4});
    // The volume's base is 4 by 4, so the quarter turn changes the direction of the push and not
    // the area covered.
    land.wind->transform().SetRotation(math::Euler(0, 90, 0)); // forward = +x
    land.wind->AddComponent<EnvironmentForceC>()->constForce = 12.0f;

    // A shuttle that goes back and forth; the zone on top carries the player.
    GameObject* a = GameObject::Create("ShuttleA");
    a->transform().SetPosition({0, 0.5f, -10});
    GameObject* z = GameObject::Create("ShuttleB");
    z->transform().SetPosition({0, 0.5f, -18});
    land.shuttle = b.Block("Shuttle", {0, 0.5f, -10}, {3, 0.4f, 3}, {0.75f, 0.45f, 0.95f, 1});
    land.shuttle->AddComponent<Kinematic>();
    auto* mover = land.shuttle->AddComponent<MoveObjectC>();
    mover->points = {a, z};
    // The two points are 8 m apart, so the shuttle travels at 2 m/s.
    mover->timeMove = 4.0f;
    // The zone rests on the deck: the deck's top is 0.5 + 0.2 = 0.7, and the zone reaches from 0.7
    // to 1.7. Being 2.6 m wide on a 3 m deck, it stays 0.2 m inside each edge.
    GameObject* zone = b.Volume("Zone", {0, 1.2f, -10}, {2.6f, 1.0f, 2.6f}, &land.shuttle->transform());
    // Cancels the deck's inherited scale of (3, 0.4, 3). Without it the 2.6 m box would be 7.8 m
    // wide and only 0.4 m high. If the deck's size changes, these factors must follow.
    zone->transform().SetLocalScale({1 / 3.0f, 1 / 0.4f, 1 / 3.0f});
    zone->AddComponent<MovingZoneC>();

    // The player: capsule, controller, camera pivot and graphic with a model.
    GameObject* player = GameObject::Create("Player", &managers->transform());
    player->SetActive(false);
    player->SetTag("Player");
    player->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast")); // its own probes look past it
    auto* controller = player->AddComponent<CharacterController>();
    controller->SetHeight(1.8f);
    controller->SetRadius(0.35f);
    // Half the height, so the capsule's feet are at the object's origin and the player's position
    // is the point it stands on.
    controller->SetCenter({0, 0.9f, 0});
    GameObject* pivot = GameObject::Create("CameraPivot", &player->transform());
    pivot->transform().SetLocalPosition({0, 1.5f, 0});
    pivot->AddComponent<CameraControllerC>();
    GameObject* graphicObject = GameObject::Create("Graphic", &player->transform());
    graphicObject->AddComponent<PlayerIKC>();
    // The model is optional: when it fails to load, the graphic object simply has no model below
    // it. It is spawned before CharacterGraphicC is added, so it is already a child by then.
    if (auto* climber = Resources::Load<CharacterModelC>(CharacterRig::DefaultModelPath))
        KeloExtension::PoolObjects::Ins()->Spawn(climber, &graphicObject->transform());
    auto* graphic = graphicObject->AddComponent<CharacterGraphicC>();
    auto* pc = player->AddComponent<PlayerC>();
    pc->graphic = graphic;
    pc->moveConfigs = Resources::Load<PlayerMoveConfigsC>(PlayerMoveConfigsPath);
    pc->walkCaller.timeDelay = 0.3f;
    if (withRenderer) player->AddComponent<DropShadow>();
    gameplay->player = pc;
    land.player = pc;

    // The view: a camera brain on the main camera and one virtual camera with a collider.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    if (withRenderer) cameraObject->AddComponent<Camera>();
    land.camera = cameraObject->AddComponent<CameraBrain>();
    pc->_mcamera = cameraObject;
    GameObject* rig = GameObject::Create("Cameras");
    GameObject* virtualObject = GameObject::Create("FollowCamera", &rig->transform());
    auto* virtualCamera = virtualObject->AddComponent<VirtualCamera>();
    virtualCamera->body.cameraDistance = 7.0f;
    virtualObject->AddComponent<CameraCollider>();
    if (withRenderer) {
        Camera* cam = cameraObject->GetComponent<Camera>();
        // The lens callback holds a Ref and tests it, so it does nothing once the camera is gone.
        land.camera->applyLens = [ref = Ref<Camera>(cam)](const CameraLens& lens) {
            if (ref) ref->SetFieldOfView(lens.fieldOfView);
        };
    }
    // The rig is switched off only around adding the controller, so that the controller wakes with
    // its camera list and main camera already set.
    rig->SetActive(false);
    auto* cameras = rig->AddComponent<VirtualCameraControllerC>();
    cameras->cameras = {virtualCamera};
    cameras->mainCamera = land.camera.Get();
    rig->SetActive(true);

    BuildTouchControls();

    player->SetActive(true);
    // Starts 5 cm above the ground's top, so the capsule does not begin overlapping it.
    player->transform().SetPosition({0, 0.05f, 0});
    pc->SetIsActivated(true);
    return land;
}
