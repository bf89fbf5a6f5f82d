/*
 * Splits one reward into separate icon flights and joins their ends again through a shared count.
 * Each flight takes a pooled icon, moves it by two chained tweens, then reports, gives the icon
 * back and makes the destination bounce. References to the bar, the icon and the destination are
 * tested again when used, since they may be gone before a flight ends.
 */
#include "extension/gui/GetPointBar.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "extension/PoolObjects.h"
#include "extension/Vector3Extension.h"

namespace KeloExtension::UI {
namespace {

using engine::tween::Tween;
using engine::tween::UpdateType;

engine::Vector3 ScreenPosition(const engine::RectTransform& rect) {
    const engine::Vector2 p = rect.PivotScreenPosition();
    return {p.x, p.y, 0};
}

} // namespace

void GetPointBar::Awake() {
    if (!iconPrefab) iconPrefab = engine::Resources::Load<JumpIcon>(IconPrefabPath);
}

void GetPointBar::Get(int quantities, engine::Vector3 position, std::function<void()> stepFinish,
                      std::function<void()> finish) {
    if (quantities <= 0 || !iconPrefab || !destination) {
        if (finish) finish();
        return;
    }
    // Each call counts its own icons, so overlapping gains each get their own `finish`.
    auto remaining = std::make_shared<int>(quantities);
    // Copies of this step share one count. For three icons `stepFinish` runs three times, and
    // `finish` follows the third.
    auto step = [remaining, stepFinish = std::move(stepFinish), finish = std::move(finish)] {
        if (stepFinish) stepFinish();
        if (--*remaining == 0 && finish) finish();
    };
    for (int i = 0; i < quantities; ++i) Fly(i, position, step);
}

void GetPointBar::Fly(int index, engine::Vector3 start, const std::function<void()>& stepFinish) {
    JumpIcon* jumpIcon = PoolObjects::Ins()->Spawn(iconPrefab.Get());
    // Without an icon the step still counts as done; otherwise `finish` would never come.
    if (!jumpIcon) {
        stepFinish();
        return;
    }
    ++flying;
    jumpIcon->gameObject().SetActive(true);
    jumpIcon->transform().SetParent(&transform(), false);
    jumpIcon->transform().SetLocalScale({1, 1, 1});
    engine::RectTransform& rect = engine::RectOf(jumpIcon->gameObject());
    rect.sizeDelta = destination->Size();
    rect.SetPivotScreenPosition({start.x, start.y});
    jumpIcon->SetIcon(icon);

    const engine::Vector3 scatter = Vector3Extension::GetRandomInRange(start, jumpRange, jumpRange, 0);
    // With the default times the icon at index 2 takes 1 + 0.15 * 2 = 1.3 seconds, so icons that
    // start together arrive in turn.
    const float total = totalTimeRoot + timeIncrease * static_cast<float>(index);
    // The share of the time spent on the arc: at 0.5, a flight of 1.3 seconds gives 0.65 seconds
    // to each leg.
    const float split = engine::Random::Range(0.4f, 0.6f);
    // This local hides the sprite member `icon`, so the picture has to be set above it.
    engine::RectTransform* icon = &rect;
    engine::Ref<engine::RectTransform> target = destination;
    const float power = jumpPower;

    // One arc from the start to the scatter point, then straight into the destination, which
    // is followed where it is now rather than where it was when the flight began.
    Tween jump = Tween::To([] { return 0.0f; },
                           [icon, start, scatter, power](float p) {
                               engine::Vector3 at = start + (scatter - start) * p;
                               // The added height is zero at both ends and greatest halfway: a
                               // power of 50 gives 50 * 4 * 0.5 * 0.5 = 50.
                               at.y += power * 4 * p * (1 - p);
                               icon->SetPivotScreenPosition({at.x, at.y});
                           },
                           1.0f, split * total)
                     .SetTarget(jumpIcon->gameObject());
    Tween move = Tween::To([] { return 0.0f; },
                           [icon, scatter, target](float p) {
                               // If the destination is gone, the end equals the scatter point and
                               // the icon stays there until the sequence completes.
                               const engine::Vector3 end = target ? ScreenPosition(*target) : scatter;
                               const engine::Vector3 at = scatter + (end - scatter) * p;
                               icon->SetPivotScreenPosition({at.x, at.y});
                           },
                           1.0f, (1 - split) * total)
                     .SetTarget(jumpIcon->gameObject());
    engine::Ref<JumpIcon> flyingIcon = jumpIcon;
    engine::Ref<GetPointBar> bar = this;
    engine::tween::Sequence::Create()
        .Append(jump)
        .Append(move)
        .SetUpdate(UpdateType::Unscaled)
        .SetTarget(jumpIcon->gameObject())
        .OnComplete([bar, flyingIcon, stepFinish] {
            JumpIcon* arrived = flyingIcon.Get();
            if (!arrived) return;
            // With the bar gone the icon is only recycled; neither callback runs.
            if (GetPointBar* self = bar.Get()) self->Arrive(*arrived, stepFinish);
            else arrived->Recyle();
        });
}

void GetPointBar::Arrive(JumpIcon& jumpIcon, const std::function<void()>& stepFinish) {
    // Lowered first, so a callback reading `FlyingCount` no longer counts this icon.
    --flying;
    stepFinish();
    jumpIcon.Recyle();
    Bounce();
}

void GetPointBar::Bounce() {
    if (!destination) return;
    engine::Transform& t = destination->transform();
    // Arrivals can come closer together than the 0.3 seconds a bounce takes. The old bounce is
    // stopped and the scale reset, or the new one would start from a half-grown size.
    iconSeq.Kill();
    t.SetLocalScale({1, 1, 1});
    iconSeq = engine::tween::Sequence::Create()
                  .Append(engine::tween::DOScale(t, 1.3f, 0.1f))
                  .Append(engine::tween::DOScale(t, 1.0f, 0.2f))
                  .SetUpdate(UpdateType::Unscaled);
}

} // namespace KeloExtension::UI
