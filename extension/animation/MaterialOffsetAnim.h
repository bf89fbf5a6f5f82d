// Scrolls the main texture of its renderer's own material by `deltaSpeed` per second of game
// time while playing.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "extension/animation/LoopingAnim.h"

namespace KeloExtension::Animation {

class MaterialOffsetAnim : public LoopingAnim {
public:
    engine::Vector2 deltaSpeed{0, 0}; // texture offset per second
    engine::Ref<engine::MeshRenderer> render;
    bool isPlaying = false;

    void Awake() override;
    void Play() override { isPlaying = true; }
    void Stop() override { isPlaying = false; }
    void Update() override;

    static void Describe(engine::FieldList& f) {
        LoopingAnim::Describe(f);
        f.field("deltaSpeed", &MaterialOffsetAnim::deltaSpeed).Range(-1000, 1000);
    }
};
ENGINE_SERIALIZABLE(MaterialOffsetAnim);

} // namespace KeloExtension::Animation
