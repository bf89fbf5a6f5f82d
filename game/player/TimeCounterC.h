// The countdown of a mounted vehicle: whole seconds left in a 3D text that turns to the warning
// colour in the last seconds, and a filled image showing the fraction left.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include <functional>

class TimeCounterC : public engine::Component {
public:
    static constexpr float WarningSeconds = 3;

    engine::Ref<engine::TextMesh> text;
    engine::Color warningColor{1, 0.25f, 0.2f, 1};
    engine::Ref<engine::Image> progressImage; // may be empty

    // Shows the counter and counts `time` seconds of game time down to 0, then hides it and calls
    // `finish`. A new count replaces a running one.
    void CountDown(float time, std::function<void()> finish);
    // Stops the count without calling its finish, and hides the counter.
    void StopCountDown();
    bool IsCounting() const { return tween.IsActive(); }

    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        f.field("text", &TimeCounterC::text)
            .field("warningColor", &TimeCounterC::warningColor)
            .field("progressImage", &TimeCounterC::progressImage);
    }

private:
    void Show(float left, float total);

    engine::tween::Tween tween;
    float left = 0, total = 0;
    std::function<void()> onFinish;
};
ENGINE_SERIALIZABLE(TimeCounterC);
