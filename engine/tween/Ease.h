// The standard easing curves, by kind and by name ("Linear", "InOutSine", "OutBack", ...).
// A curve maps the elapsed fraction of a tween (0..1) to the fraction of the change applied;
// Back and Elastic leave 0..1 on the way.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace engine::tween {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// The curve tweens use when none is set.
inline constexpr Ease DefaultEase = Ease::OutQuad;
// The overshoot of the Back curves and the amplitude and period of the Elastic ones.
inline constexpr float DefaultOvershoot = 1.70158f;
inline constexpr float DefaultElasticAmplitude = 1.0f;
inline constexpr float DefaultElasticPeriod = 0.3f;

// `overshootOrAmplitude` and `period` only matter to Back (overshoot) and Elastic (both). With no
// value given, Back overshoots by `DefaultOvershoot` and Elastic swings with
// `DefaultElasticAmplitude`; a period of 0 or less takes the default.
float Evaluate(Ease ease, float t, std::optional<float> overshootOrAmplitude = std::nullopt, float period = 0);

// The kind with exactly this name, or none.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);
// Every kind with its name, so content can spell an ease field "OutBack".
std::span<const std::pair<std::string_view, Ease>> EnumNames(Ease);

} // namespace engine::tween
