/*
 * Maps a tween's elapsed fraction to its eased fraction with one closed formula per kind, and
 * converts kinds to names and back. `Evaluate` picks the formula in a switch and leaves the
 * Elastic and Bounce shapes to helpers, whose "in-out" forms join two half-size curves at t = 0.5.
 * The name functions share one table indexed by the enum's value. Nothing here changes after it is
 * built, so calls do not depend on each other.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace engine::tween {
namespace {

constexpr float Pi = 3.14159265358979323846f;
constexpr float HalfPi = Pi * 0.5f;

// The order must match `Ease`, because an index here is cast straight to the enum and back:
// "OutBack" is at 26, the value of `Ease::OutBack`. A new kind needs its name at the same place
// and a larger array size.
constexpr std::array<std::string_view, 31> Names = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
};

// Four parabolas of equal steepness, each moved sideways and raised so that neighbours meet at 1.
// For t = 0.5 the second applies: t becomes about -0.045, and 7.5625 * t * t + 0.75 gives 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The Elastic curves' amplitude and phase shift: an amplitude below 1 is raised to 1, and the
// shift then is a quarter period, so each curve still starts at 0 and ends at 1.
struct ElasticShape {
    float amplitude, shift, period;
};

ElasticShape MakeElasticShape(std::optional<float> amplitude, float period) {
    float a = amplitude.value_or(DefaultElasticAmplitude);
    if (a < 1) return {1, period / 4, period};
    // The shift makes the sine equal 1/a in size at the curve's fixed end, so the amplitude
    // cancels out there. With a = 2 and a period of 0.3, asin(0.5) is a twelfth of a turn and the
    // shift is 0.025.
    return {a, period / (2 * Pi) * std::asin(1 / a), period};
}

// The growing sine of the "in" curve, for 0 < t < 1.
float ElasticIn(float t, const ElasticShape& e) {
    t -= 1;
    return -(e.amplitude * std::pow(2.0f, 10 * t) * std::sin((t - e.shift) * (2 * Pi) / e.period));
}

// The decaying sine of the "out" curve, for 0 < t < 1. Not a mirror of the "in" curve: the two
// agree only when the shift is a quarter period.
float ElasticOut(float t, const ElasticShape& e) {
    return e.amplitude * std::pow(2.0f, -10 * t) * std::sin((t - e.shift) * (2 * Pi) / e.period) + 1;
}

std::array<std::pair<std::string_view, Ease>, Names.size()> MakeNamed() {
    std::array<std::pair<std::string_view, Ease>, Names.size()> named{};
    for (size_t i = 0; i < Names.size(); ++i) named[i] = {Names[i], static_cast<Ease>(i)};
    return named;
}

} // namespace

// The argument's value is not used. The table is built on the first call and lives as long as the
// program, so the returned span stays valid.
std::span<const std::pair<std::string_view, Ease>> EnumNames(Ease) {
    static const auto named = MakeNamed();
    return named;
}

// `t` is not clamped here: outside 0..1 the polynomial curves simply carry on. `k` is the
// overshoot for Back and the amplitude for Elastic.
float Evaluate(Ease ease, float t, std::optional<float> k, float period) {
    const float s = k.value_or(DefaultOvershoot);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * HalfPi);
    case Ease::OutSine: return std::sin(t * HalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(Pi * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = 1 - t; return 1 - u * u * u; }
    case Ease::InOutCubic: { float u = 1 - t; return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u; }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: { float u = 1 - t; return 1 - u * u * u * u; }
    case Ease::InOutQuart: { float u = 1 - t; return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u; }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: { float u = 1 - t; return 1 - u * u * u * u * u; }
    case Ease::InOutQuint: {
        float u = 1 - t;
        return t < 0.5f ? 16 * t * t * t * t * t : 1 - 16 * u * u * u * u * u;
    }
    // The formula alone would give 2^-10, about 0.001, at t = 0, so the start is set to exactly 0;
    // `OutExpo` does the same for its end.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    // The `max` keeps a `t` slightly above 1 from giving the square root of a negative number,
    // which would be NaN.
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::OutCirc: { float u = t - 1; return std::sqrt(std::max(0.0f, 1 - u * u)); }
    case Ease::InOutCirc:
        if (t < 0.5f) return 0.5f * (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t)));
        else { float u = 2 * t - 2; return 0.5f * (std::sqrt(std::max(0.0f, 1 - u * u)) + 1); }
    case Ease::InElastic:
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return ElasticIn(t, MakeElasticShape(k, period > 0 ? period : DefaultElasticPeriod));
    case Ease::OutElastic:
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return ElasticOut(t, MakeElasticShape(k, period > 0 ? period : DefaultElasticPeriod));
    case Ease::InOutElastic: {
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        // Each half runs on doubled time, so the default period is lengthened to 0.45; a period
        // given by the caller is used as it is.
        ElasticShape e = MakeElasticShape(k, period > 0 ? period : DefaultElasticPeriod * 1.5f);
        return t < 0.5f ? 0.5f * ElasticIn(2 * t, e) : 0.5f * ElasticOut(2 * t - 1, e) + 0.5f;
    }
    // Goes below 0 first: with the default overshoot, t = 0.5 gives 0.25 * (1.35079 - 1.70158),
    // about -0.088.
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: { float u = t - 1; return u * u * ((s + 1) * u + s) + 1; }
    case Ease::InOutBack: {
        // The larger overshoot offsets the halving of each half's height: by default b is about
        // 2.595, and t = 0.25 gives about -0.1.
        float b = s * 1.525f;
        if (t < 0.5f) { float u = 2 * t; return 0.5f * (u * u * ((b + 1) * u - b)); }
        float u = 2 * t - 2;
        return 0.5f * (u * u * ((b + 1) * u + b) + 2);
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    // Reached only by a value outside the enum, which then eases linearly, in line with the name
    // `EaseName` gives it.
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    auto i = static_cast<size_t>(ease);
    return i < Names.size() ? Names[i] : std::string_view("Linear");
}

} // namespace engine::tween
