/*
 * Builds a small scene apart from the game, draws it into a texture and shows that texture through
 * a UI image. Build runs once, from Awake or from the first call of Stage, whichever comes first.
 * After that the stage is switched on and off with this component, and each Update fits the camera
 * to the image and turns the turntable.
 */
#include "game/screens/CharacterPreviewC.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

#include <cmath>
#include <vector>

void CharacterPreviewC::Awake() { Build(); }

void CharacterPreviewC::Build() {
    // Makes repeated calls harmless: a second stage would leave the first without an owner.
    if (stage) return;
    stage = engine::GameObject::Create("Shop Preview Stage");
    stage->transform().SetPosition(stagePosition);
    turntable = engine::GameObject::Create("Turntable", &stage->transform());
    // Turned a little toward the light side, so the face reads at once.
    turntable->transform().SetLocalEulerAngles({0, 200, 0});
    engine::GameObject* eye = engine::GameObject::Create("Preview Camera", &stage->transform());
    eye->transform().SetLocalPosition({0, cameraHeight, -cameraDistance});
    camera = eye->AddComponent<engine::Camera>();
    camera->SetFieldOfView(fieldOfView);
    camera->SetNearClipPlane(0.1f);
    // 20 m at the default distance of 5 m, far short of the course some 4000 m above.
    camera->SetFarClipPlane(cameraDistance * 4);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0, 0, 0}); // the panel behind shows through
    const int w = static_cast<int>(std::lround(textureSize.x)), h = static_cast<int>(std::lround(textureSize.y));
    // Four zero bytes a pixel, so the image starts transparent; 640 x 512 takes 1,310,720 bytes.
    // The widths are cast before multiplying so the product is computed in size_t.
    texture = engine::Texture::Create2D(w, h, std::vector<uint8_t>(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0), "Shop preview");
    texture->SetWrap(engine::WrapMode::Clamp);
    camera->SetTargetTexture(texture);
    if (image) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "Shop preview";
        sprite->texture = texture;
        sprite->size = textureSize;
        image->sprite = sprite;
    }
    // The stage is not a child of this object and does not follow its active state. When Stage
    // builds it while the screen is closed, it must start switched off, or its camera would draw
    // unseen.
    stage->SetActive(gameObject().ActiveInHierarchy());
}

engine::Transform& CharacterPreviewC::Stage() {
    Build();
    // Models go on the turntable, not on the stage itself, so they turn while the camera stays
    // still.
    return turntable->transform();
}

void CharacterPreviewC::OnEnable() {
    if (stage) stage->SetActive(true);
}

void CharacterPreviewC::OnDisable() {
    if (stage) stage->SetActive(false);
}

void CharacterPreviewC::Update() {
    // The picture is stretched over the image's rect: the camera draws for that shape, so the
    // character keeps its proportions on every screen.
    if (camera && image) {
        const engine::UIRect rect = engine::RectOf(image->gameObject()).ScreenRect();
        // A 300 x 200 rect gives an aspect of 1.5. An empty rect keeps the last aspect and avoids
        // a division by zero.
        if (rect.size.x > 0 && rect.size.y > 0) camera->SetAspect(rect.size.x / rect.size.y);
    }
    if (!turntable) return;
    engine::Vector3 angles = turntable->transform().LocalEulerAngles();
    // fmod keeps the angle within one turn, so it does not lose precision as it grows. At 25
    // degrees a second a full turn takes 14.4 s.
    angles.y = std::fmod(angles.y + turnSpeed * engine::Time::UnscaledDeltaTime(), 360.0f);
    turntable->transform().SetLocalEulerAngles(angles);
}

void CharacterPreviewC::OnDestroy() {
    // The stage has no parent to take it down, so it is destroyed here, with the turntable and
    // camera under it.
    if (stage) engine::Destroy(stage.Get());
}
