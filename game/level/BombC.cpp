/*
 * Adds a sign and a hide-and-return cycle to the spring's launch. The sign is a child object, so
 * hiding the bomb hides it too.
 */
#include "game/level/BombC.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SpriteResources.h"
#include "extension/PoolObjects.h"

void BombC::Start() {
    SpringC::Start();
    // A sign already made is kept, so starting again never stacks a second one.
    if (signRenderer || sign.IsEmpty()) return;
    auto picture = engine::SpriteResources::LoadSprite(sign.path);
    if (!picture) return;
    engine::GameObject* object = engine::GameObject::Create("HazardSign", &transform());
    object->transform().SetLocalPosition({0, signHeight, 0});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(picture->texture);
    renderer->SetSize({signSize, signSize});
    renderer->SetBillboard(true);
    signRenderer = renderer;
}

void BombC::PlayerEnter(PlayerC& player) {
    SpringC::PlayerEnter(player);
    if (explosionPrefab) KeloExtension::PoolObjects::Ins()->Spawn(explosionPrefab.Get(), transform().Position());
    gameObject().SetActive(false);
    // Only one countdown may be pending, or an older one would bring the bomb back early.
    regenTween.Kill();
    engine::Ref<engine::GameObject> self(&gameObject());
    // The final true counts the delay in real time.
    regenTween = engine::tween::Tween::DelayedCall(
        timeRegen,
        [self] {
            if (self) self->SetActive(true);
        },
        true);
}

void BombC::OnDestroy() { regenTween.Kill(); }
