// The ghost on the course: a see-through copy of the player's character (the skin in use, tinted
// by what the ghost is) that replays a recorded climb in step with the player's own clock,
// blended between its samples and animated with the character's own clips through the same
// parameters the player's model gets. It has no collider and touches nothing. The figure is
// made once per skin; showing a pose each frame allocates nothing.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/player/CharacterModelC.h"
#include "game/race/GhostRecording.h"

#include <memory>
#include <vector>

class SkinDataC;

// Whose climb a ghost replays.
enum class GhostKind { Best = 0, Imported = 1, Guide = 2 };

class GhostRunnerC : public engine::Component {
public:
    // Tints, alpha included, for each kind.
    engine::Color bestColor{0.55f, 0.85f, 1.0f, 0.45f};
    engine::Color importedColor{1.0f, 0.7f, 0.35f, 0.45f};
    engine::Color guideColor{0.5f, 1.0f, 0.6f, 0.4f};
    // Seconds the figure stays at the end of its climb before it goes.
    float holdAtEnd = 1.0f;

    // Starts `ghost` at its first pose, placed in the space of `land`.
    void Play(const GhostRecording& ghost, engine::Transform& land, GhostKind kind);
    // Puts the figure where the climb was `time` seconds in; hides it once the climb has ended
    // and `holdAtEnd` has passed.
    void ShowAt(float time);
    void Stop();

    bool IsPlaying() const { return playing; }
    bool IsShown() const;
    GhostKind Kind() const { return kind; }
    const GhostRecording& Ghost() const { return ghost; }
    // The figure's model while one is made (for tests and pictures).
    CharacterModelC* Model() const { return model.Get(); }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        f.field("bestColor", &GhostRunnerC::bestColor)
            .field("importedColor", &GhostRunnerC::importedColor)
            .field("guideColor", &GhostRunnerC::guideColor)
            .field("holdAtEnd", &GhostRunnerC::holdAtEnd).Range(0, 60);
    }

private:
    // Makes the figure of the skin in use when there is none or the skin has changed.
    void MakeFigure();
    void Tint(const engine::Color& color);
    void ApplyAnimation(const GhostPose& pose, bool restart);
    void SetVisible(bool visible);

    GhostRecording ghost;
    engine::Ref<engine::GameObject> landSpace; // the land the climb was recorded on
    engine::Ref<CharacterModelC> model;
    const SkinDataC* modelSkin = nullptr;
    // One see-through material per material of the skin, shared by the parts that use it.
    struct TintedMaterial {
        uint64_t source = 0;
        engine::Color base; // the skin material's own colour
        std::shared_ptr<engine::Material> material;
    };
    std::vector<TintedMaterial> tinted;
    GhostKind kind = GhostKind::Best;
    engine::Color tintedWith{0, 0, 0, 0};
    GhostPose shown;
    bool playing = false;
    bool visible = false;
    engine::EventToken skinToken;
};
ENGINE_SERIALIZABLE(GhostRunnerC);
