/*
 * Plays a recorded climb back on a figure cloned from the skin in use. Play copies the recording,
 * makes and tints the figure and shows its first pose; the caller then drives it by calling ShowAt
 * with its own clock, until the hold at the end runs out or Stop is called. `shown` keeps the last
 * pose applied, so that ApplyAnimation can tell what has changed. The figure and its tinted
 * materials outlive Stop, for the next Play with the same skin.
 */
#include "game/race/GhostRunnerC.h"

#include "engine/anim/BipedIK.h"
#include "engine/anim/FootGrounder.h"
#include "engine/render/CombinedMeshRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListShopDataC.h"
#include "game/data/SkinDataC.h"
#include "game/player/AnimationEventTrigger.h"
#include "game/player/CharacterAnimatorC.h"
#include "game/player/CharacterModelC.h"

#include <algorithm>

namespace math = engine::math;

void GhostRunnerC::Awake() {
    // A new skin shows on the next climb's ghost; the one running keeps its figure.
    skinToken = DataManagerC::OnChangeUsingSkin.Subscribe([this](SkinDataC*) {
        // Clearing `modelSkin` makes the next MakeFigure see a mismatch and rebuild.
        if (!playing) modelSkin = nullptr;
    });
    // Play assigns into this capacity, so up to MaxSamples samples are copied in without growing
    // the vector.
    ghost.samples.reserve(GhostRecording::MaxSamples);
}

void GhostRunnerC::OnDestroy() { DataManagerC::OnChangeUsingSkin.Unsubscribe(skinToken); }

void GhostRunnerC::Play(const GhostRecording& recording, engine::Transform& land, GhostKind playKind) {
    ghost.landID = recording.landID;
    ghost.guide = recording.guide;
    ghost.seconds = recording.seconds;
    ghost.samples.assign(recording.samples.begin(), recording.samples.end());
    landSpace = &land.gameObject();
    kind = playKind;
    // A recording without samples starts nothing: front() below needs at least one.
    playing = !ghost.samples.empty();
    if (!playing) return;
    MakeFigure();
    Tint(kind == GhostKind::Guide ? guideColor : kind == GhostKind::Imported ? importedColor : bestColor);
    shown = ghost.samples.front();
    ApplyAnimation(shown, true);
    SetVisible(true);
    ShowAt(0);
}

void GhostRunnerC::ShowAt(float time) {
    if (!playing) return;
    engine::GameObject* landObject = landSpace.Get();
    // The run also ends when the land is gone. With `seconds` 42 and `holdAtEnd` 1, the figure
    // stands on its last sample from 42 to 43 and then goes.
    if (!landObject || time > ghost.seconds + holdAtEnd) {
        Stop();
        return;
    }
    const GhostPose pose = ghost.PoseAt(time);
    const engine::Transform* land = &landObject->transform();
    // Samples are in the land's space: on a land turned 90 degrees, a yaw of 30 gives a heading of
    // 120.
    transform().SetPositionAndRotation(land->TransformPoint(pose.position), land->Rotation() * math::Euler(0, pose.yaw, 0));
    ApplyAnimation(pose, false);
}

void GhostRunnerC::Stop() {
    playing = false;
    SetVisible(false);
}

bool GhostRunnerC::IsShown() const { return visible && model; }

void GhostRunnerC::MakeFigure() {
    DataManagerC* data = DataManagerC::Ins();
    auto* skin = data && data->ShopSkins() ? dynamic_cast<SkinDataC*>(data->ShopSkins()->Using()) : nullptr;
    // A missing model gets past this test too, so a skin that gave no figure is tried again on the
    // next Play.
    if (model && skin == modelSkin) return;
    if (model) engine::Destroy(&model->gameObject());
    model = nullptr;
    tinted.clear();
    // Forgets the old colour, or Tint would return early and leave the new figure untinted.
    tintedWith = {0, 0, 0, 0};
    modelSkin = skin;
    auto* prefab = skin && skin->ModelPrefab ? dynamic_cast<CharacterModelC*>(skin->ModelPrefab.Get()) : nullptr;
    if (!prefab) return;
    CharacterModelC* figure = engine::Instantiate(*prefab, &transform());
    model = figure;
    figure->gameObject().SetName("GhostFigure");
    figure->transform().SetLocalPositionAndRotation(math::Zero, math::Identity());
    figure->transform().SetLocalScale(math::One);
    // The figure follows its samples: nothing may bend it to the ground or a ledge.
    if (engine::BipedIK* ik = figure->FullBodyBipedIK()) ik->SetEnabled(false);
    if (auto* grounder = figure->GetComponent<engine::FootGrounder>()) grounder->SetEnabled(false);
    // Its clips' events (footsteps, the climb's pull-up) are the player's business, not a ghost's.
    if (auto* events = figure->GetComponent<AnimationEventTrigger>()) events->ClearEvents();
}

void GhostRunnerC::Tint(const engine::Color& color) {
    if (!model || color == tintedWith) return;
    tintedWith = color;
    // The parts the character draws as one keep their own materials and the whole's is tinted:
    // the figure stays one draw call, where each see-through part would draw alone.
    const auto* combiner = model->gameObject().GetComponentInChildren<engine::CombinedMeshRenderer>(true);
    for (engine::MeshRenderer* part : model->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (combiner && combiner->Enabled() && combiner->Combines(*part)) continue;
        // On the first tint a part shows its skin's own material; after that, one of ours.
        const std::shared_ptr<engine::Material>& current = part->sharedMaterial();
        auto ours = std::find_if(tinted.begin(), tinted.end(), [&](const TintedMaterial& t) { return t.material == current; });
        // Already ours from an earlier tint: copying it again would take the tinted colour as its
        // base.
        if (ours != tinted.end()) continue;
        const uint64_t source = current ? current->Id() : 0;
        auto same = std::find_if(tinted.begin(), tinted.end(), [&](const TintedMaterial& t) { return t.source == source; });
        if (same == tinted.end()) {
            auto material = current ? std::make_shared<engine::Material>(*current) : std::make_shared<engine::Material>();
            material->SetName(material->Name() + " (Ghost)");
            material->SetRenderQueue(engine::Material::TransparentQueue);
            tinted.push_back({source, material->MainColor(), material});
            // push_back may move the elements, so the iterator is taken afresh.
            same = tinted.end() - 1;
        }
        part->SetSharedMaterial(same->material);
    }
    for (TintedMaterial& t : tinted) {
        // Multiplied from the kept base, so tints don't build up: a red of 0.8 becomes 0.4 under
        // 0.5, then 0.44 under 0.55, not 0.22.
        const engine::Color& base = t.base;
        t.material->SetMainColor({base.r * color.r, base.g * color.g, base.b * color.b, base.a * color.a});
    }
}

// A restart sets the family and state outright. Later poses are compared with `shown`: the climb
// and the landing are set off when their mark turns from false to true, so a mark held over many
// frames plays once.
void GhostRunnerC::ApplyAnimation(const GhostPose& pose, bool restart) {
    CharacterAnimatorC* animator = model ? model->Animator() : nullptr;
    if (!animator) return;
    if (restart) {
        animator->ChangeVehicle(pose.vehicleType);
        animator->ChangeSetState(pose.state);
    } else {
        if (pose.vehicleType != shown.vehicleType) animator->ChangeVehicle(pose.vehicleType);
        animator->ChangeState(pose.state);
        // As on the player: the climb and the landing come after the state of their frame.
        if (pose.climbing && !shown.climbing) animator->Climb(nullptr);
        if (pose.landing && !shown.landing) animator->Landing(LandingType::Hard, nullptr);
    }
    animator->SetSpeed(pose.moveSpeed);
    shown = pose;
}

void GhostRunnerC::SetVisible(bool value) {
    visible = value;
    if (model && model->gameObject().ActiveSelf() != value) model->gameObject().SetActive(value);
}
