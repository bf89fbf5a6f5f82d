// A counter that rewards fly into: `Get` scatters pooled icons around a start point, then flies
// them one after another into `destination`, which bounces at each arrival. Positions are those
// of the bar's canvas, i.e. screen pixels for a screen overlay. Runs on unscaled time, so it
// plays while the game is paused.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteField.h"
#include "extension/gui/JumpIcon.h"

#include <functional>
#include <memory>

namespace KeloExtension::UI {

class GetPointBar : public engine::Component {
public:
    static constexpr const char* IconPrefabPath = "Prefabs/JumpIcon";

    engine::Ref<engine::RectTransform> destination;
    std::shared_ptr<engine::Sprite> icon;
    float jumpPower = 50;
    float jumpRange = 100;
    engine::Ref<JumpIcon> iconPrefab;
    float timeIncrease = 0.15f;
    float totalTimeRoot = 1;

    // Flies `quantities` icons from `position` into `destination`; `stepFinish` runs at each
    // arrival, `finish` once after the last (at once when there is nothing to fly).
    void Get(int quantities, engine::Vector3 position, std::function<void()> stepFinish = {},
             std::function<void()> finish = {});

    // Icons still on their way.
    int FlyingCount() const { return flying; }

    void Awake() override;

    static void Describe(engine::FieldList& f) {
        f.field("destination", &GetPointBar::destination).field("icon", &GetPointBar::icon)
            .field("iconPrefab", &GetPointBar::iconPrefab).field("jumpPower", &GetPointBar::jumpPower).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
            .field("jumpRange", &GetPointBar::jumpRange).Range(0, engine::math::WorldExtent).field("timeIncrease", &GetPointBar::timeIncrease).Range(0, engine::MaxContentSeconds)
            .field("totalTimeRoot", &GetPointBar::totalTimeRoot).Range(0, engine::MaxContentSeconds);
    }

private:
    void Fly(int index, engine::Vector3 start, const std::function<void()>& stepFinish);
    void Arrive(JumpIcon& jumpIcon, const std::function<void()>& stepFinish);
    void Bounce();

    engine::tween::OwnedSequence iconSeq;
    int flying = 0;
};
ENGINE_SERIALIZABLE(GetPointBar);

} // namespace KeloExtension::UI
