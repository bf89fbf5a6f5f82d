/*
 * Adds to the texture offset a little each frame while `isPlaying` is set; Stop only clears that
 * flag, so the next Play scrolls on from the offset reached.
 */
#include "extension/animation/MaterialOffsetAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace KeloExtension::Animation {

void MaterialOffsetAnim::Awake() { render = gameObject().GetComponent<engine::MeshRenderer>(); }

void MaterialOffsetAnim::Update() {
    if (!isPlaying || !render) return;
    engine::Material& material = render->material();
    // Scaling by frame time keeps the speed independent of frame rate: 0.5 per second over a 0.02
    // s frame adds 0.01.
    material.SetMainTextureOffset(material.MainTextureOffset() + deltaSpeed * engine::Time::DeltaTime());
}

} // namespace KeloExtension::Animation
