/*
 * Checks the easing curves against a short table of known values, then against a separate
 * double-precision implementation over many shapes and times. Further tests cover what holds
 * whatever the formula: the end values, the size of the Back overshoot and the mapping between
 * curves and names. The loops over curves count from 0 to InOutBounce, so a curve numbered after
 * InOutBounce would go untested until their limit is changed. The tests share no state and can run
 * in any order.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace tw = engine::tween;

namespace {

struct EasePoint {
    tw::Ease ease;
    float t;
    float expected;
};

class EaseAtKnownPoints : public ::testing::TestWithParam<EasePoint> {};

// Uses the default overshoot, amplitude and period. The table is rounded to about six or seven
// decimals, well inside the tolerance of 1e-4.
TEST_P(EaseAtKnownPoints, MatchesTheStandardCurve) {
    const EasePoint& p = GetParam();
    EXPECT_NEAR(tw::Evaluate(p.ease, p.t), p.expected, 1e-4f) << tw::EaseName(p.ease) << " at " << p.t;
}

// The values can be worked out by hand. InBack at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) =
// -0.0876975, and InBounce at 0.5 is 1 - 0.765625 = 0.234375, the mirror of OutBounce.
INSTANTIATE_TEST_SUITE_P(
    StandardCurves, EaseAtKnownPoints,
    ::testing::Values(EasePoint{tw::Ease::Linear, 0.3f, 0.3f}, EasePoint{tw::Ease::InSine, 0.5f, 0.292893f},
                      EasePoint{tw::Ease::OutSine, 0.5f, 0.707107f}, EasePoint{tw::Ease::InOutSine, 0.5f, 0.5f},
                      EasePoint{tw::Ease::InOutSine, 0.25f, 0.146447f}, EasePoint{tw::Ease::InQuad, 0.5f, 0.25f},
                      EasePoint{tw::Ease::OutQuad, 0.5f, 0.75f}, EasePoint{tw::Ease::InOutQuad, 0.25f, 0.125f},
                      EasePoint{tw::Ease::InCubic, 0.5f, 0.125f}, EasePoint{tw::Ease::OutCubic, 0.5f, 0.875f},
                      EasePoint{tw::Ease::InOutCubic, 0.25f, 0.0625f}, EasePoint{tw::Ease::InQuart, 0.5f, 0.0625f},
                      EasePoint{tw::Ease::OutQuart, 0.5f, 0.9375f}, EasePoint{tw::Ease::InQuint, 0.5f, 0.03125f},
                      EasePoint{tw::Ease::OutQuint, 0.5f, 0.96875f}, EasePoint{tw::Ease::InExpo, 0.5f, 0.03125f},
                      EasePoint{tw::Ease::OutExpo, 0.5f, 0.96875f}, EasePoint{tw::Ease::InOutExpo, 0.25f, 0.015625f},
                      EasePoint{tw::Ease::InCirc, 0.5f, 0.133975f}, EasePoint{tw::Ease::OutCirc, 0.5f, 0.866025f},
                      EasePoint{tw::Ease::InBack, 0.5f, -0.0876975f}, EasePoint{tw::Ease::OutBack, 0.5f, 1.0876975f},
                      EasePoint{tw::Ease::InOutBack, 0.5f, 0.5f}, EasePoint{tw::Ease::OutBounce, 0.5f, 0.765625f},
                      EasePoint{tw::Ease::InBounce, 0.5f, 0.234375f}, EasePoint{tw::Ease::OutElastic, 0.5f, 1.015625f},
                      EasePoint{tw::Ease::InElastic, 0.5f, -0.015625f}, EasePoint{tw::Ease::InOutElastic, 0.5f, 0.5f}));

// Robert Penner's easing equations, in double precision, with begin 0, change 1 and duration 1;
// `a` is the Back overshoot or the Elastic amplitude, `p` the Elastic period (0: the default).
double Penner(tw::Ease ease, double t, std::optional<double> given, double p) {
    using E = tw::Ease;
    const double pi = 3.14159265358979323846;
    // Four parabolas of equal steepness, each moved to its own centre and raised so that they meet
    // at 1. For x = 0.5 the second applies: x becomes -0.04545, and 7.5625 * x * x + 0.75 gives
    // 0.765625.
    auto outBounce = [](double x) {
        if (x < 1 / 2.75) return 7.5625 * x * x;
        if (x < 2 / 2.75) { x -= 1.5 / 2.75; return 7.5625 * x * x + 0.75; }
        if (x < 2.5 / 2.75) { x -= 2.25 / 2.75; return 7.5625 * x * x + 0.9375; }
        x -= 2.625 / 2.75;
        return 7.5625 * x * x + 0.984375;
    };
    // The same optional value is read twice: as the overshoot by the Back curves and as the
    // amplitude `a` by the Elastic ones, each with its own default.
    const double s = given.value_or(1.70158);
    // Elastic: an amplitude under the change (1) becomes 1 with a quarter-period shift.
    double a = given.value_or(1), shift = 0;
    // Fills in `p`, `a` and `shift`, so the Elastic cases must call it before using them. With
    // amplitude 1 and period 0.3, asin(1) is a quarter turn and the shift is 0.075, the same as in
    // the branch for smaller amplitudes.
    auto elastic = [&](double period) {
        if (p == 0) p = period;
        // Raising the amplitude to 1 also keeps 1 / a within the range of asin, which would
        // otherwise return NaN.
        if (a < 1) { a = 1; shift = p / 4; }
        else shift = p / (2 * pi) * std::asin(1 / a);
    };
    switch (ease) {
    case E::Linear: return t;
    case E::InSine: return -std::cos(t * (pi / 2)) + 1;
    case E::OutSine: return std::sin(t * (pi / 2));
    case E::InOutSine: return -0.5 * (std::cos(pi * t) - 1);
    case E::InQuad: return t * t;
    case E::OutQuad: return -t * (t - 2);
    // The InOut curves double t and switch formula at 1. Here t = 0.25 becomes 0.5 and gives
    // 0.125; t = 0.75 becomes 1.5, then 0.5, and gives 0.875.
    case E::InOutQuad: t *= 2; if (t < 1) return 0.5 * t * t; t -= 1; return -0.5 * (t * (t - 2) - 1);
    case E::InCubic: return t * t * t;
    case E::OutCubic: t -= 1; return t * t * t + 1;
    // Taking off 2 makes the second half run from -1 to 0: t = 0.75 becomes -0.5 and gives 0.5 *
    // (-0.125 + 2) = 0.9375.
    case E::InOutCubic: t *= 2; if (t < 1) return 0.5 * t * t * t; t -= 2; return 0.5 * (t * t * t + 2);
    case E::InQuart: return t * t * t * t;
    case E::OutQuart: t -= 1; return -(t * t * t * t - 1);
    // An even power loses the sign of the negative t, so the second half is negated, unlike the
    // cubic and quintic ones.
    case E::InOutQuart: t *= 2; if (t < 1) return 0.5 * t * t * t * t; t -= 2; return -0.5 * (t * t * t * t - 2);
    case E::InQuint: return t * t * t * t * t;
    case E::OutQuint: t -= 1; return t * t * t * t * t + 1;
    case E::InOutQuint: t *= 2; if (t < 1) return 0.5 * t * t * t * t * t; t -= 2; return 0.5 * (t * t * t * t * t + 2);
    // The power is still 2^-10, about 0.00098, at t = 0, so the start has to be returned as an
    // exact 0. OutExpo has the same gap at its end.
    case E::InExpo: return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
    case E::OutExpo: return t == 1 ? 1 : -std::pow(2, -10 * t) + 1;
    case E::InOutExpo:
        if (t == 0 || t == 1) return t;
        t *= 2;
        if (t < 1) return 0.5 * std::pow(2, 10 * (t - 1));
        return 0.5 * (-std::pow(2, -10 * (t - 1)) + 2);
    case E::InCirc: return -(std::sqrt(1 - t * t) - 1);
    case E::OutCirc: t -= 1; return std::sqrt(1 - t * t);
    case E::InOutCirc:
        t *= 2;
        if (t < 1) return -0.5 * (std::sqrt(1 - t * t) - 1);
        t -= 2;
        return 0.5 * (std::sqrt(1 - t * t) + 1);
    case E::InElastic:
        // The decaying sine does not quite reach 0 or 1 at the ends, so they are returned
        // directly.
        if (t == 0 || t == 1) return t;
        elastic(0.3);
        t -= 1;
        return -(a * std::pow(2, 10 * t) * std::sin((t - shift) * (2 * pi) / p));
    case E::OutElastic:
        if (t == 0 || t == 1) return t;
        elastic(0.3);
        return a * std::pow(2, -10 * t) * std::sin((t - shift) * (2 * pi) / p) + 1;
    case E::InOutElastic:
        if (t == 0 || t == 1) return t;
        // The default period is half as long again as for the one-sided curves: 0.45.
        elastic(0.3 * 1.5);
        // Now t runs from -1 to 1 and the halves meet at 0. With the defaults the sine is -1
        // there, which gives -0.5 + 1 = 0.5.
        t = 2 * t - 1;
        if (t < 0) return -0.5 * (a * std::pow(2, 10 * t) * std::sin((t - shift) * (2 * pi) / p));
        return a * std::pow(2, -10 * t) * std::sin((t - shift) * (2 * pi) / p) * 0.5 + 1;
    case E::InBack: return t * t * ((s + 1) * t - s);
    case E::OutBack: t -= 1; return t * t * ((s + 1) * t + s) + 1;
    case E::InOutBack: {
        // The overshoot is enlarged because each half is scaled by 0.5: 1.70158 becomes about
        // 2.595.
        double b = s * 1.525;
        t *= 2;
        if (t < 1) return 0.5 * (t * t * ((b + 1) * t - b));
        t -= 2;
        return 0.5 * (t * t * ((b + 1) * t + b) + 2);
    }
    case E::InBounce: return 1 - outBounce(1 - t);
    case E::OutBounce: return outBounce(t);
    // Each half is a whole bounce at half height: t = 0.75 gives outBounce(0.5) * 0.5 + 0.5 =
    // 0.8828125.
    case E::InOutBounce: return t < 0.5 ? (1 - outBounce(1 - 2 * t)) * 0.5 : outBounce(2 * t - 1) * 0.5 + 0.5;
    }
    // Reached only by a value without a case above, which is treated as linear.
    return t;
}

TEST(Ease, EveryCurveMatchesPennersEquations) {
    // An empty first value and a period of 0 both ask for the curve's own default.
    struct Shape {
        std::optional<float> overshootOrAmplitude;
        float period;
    };
    // The defaults; an explicit value equal to the Back overshoot (a real Elastic amplitude, not
    // "the default"); amplitudes below, at and above 1; periods other than the default.
    const Shape shapes[] = {{std::nullopt, 0}, {1.70158f, 0}, {0.5f, 0}, {1.0f, 0},
                            {2.5f, 0}, {3.0f, 0.45f}, {1.2f, 0.2f}, {std::nullopt, 0.6f}};
    // Includes both ends and 0.5, where the InOut curves change formula. For OutBounce, 0.37, 0.75
    // and 0.97 fall in the second, third and fourth arcs.
    const float times[] = {0.0f, 0.05f, 0.13f, 0.25f, 0.37f, 0.5f, 0.61f, 0.75f, 0.88f, 0.97f, 1.0f};
    for (int i = 0; i <= static_cast<int>(tw::Ease::InOutBounce); ++i) {
        auto ease = static_cast<tw::Ease>(i);
        // Curves other than Back and Elastic get these shapes too. Penner ignores them there, so
        // Evaluate must do the same to pass.
        for (const Shape& shape : shapes) {
            std::optional<double> given;
            if (shape.overshootOrAmplitude) given = *shape.overshootOrAmplitude;
            for (float t : times) {
                // The same float inputs; what is left is float rounding, a few units in the last place.
                double expected = Penner(ease, t, given, shape.period);
                EXPECT_NEAR(tw::Evaluate(ease, t, shape.overshootOrAmplitude, shape.period), expected, 1e-6)
                    << tw::EaseName(ease) << " at " << t << " with "
                    << (shape.overshootOrAmplitude ? std::to_string(*shape.overshootOrAmplitude) : "the default")
                    << " and period " << shape.period;
            }
        }
    }
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= static_cast<int>(tw::Ease::InOutBounce); ++i) {
        auto ease = static_cast<tw::Ease>(i);
        EXPECT_NEAR(tw::Evaluate(ease, 0.0f), 0.0f, 1e-4f) << tw::EaseName(ease);
        EXPECT_NEAR(tw::Evaluate(ease, 1.0f), 1.0f, 1e-4f) << tw::EaseName(ease);
    }
}

TEST(Ease, BackOvershootsOnlyBeyondTheEnds) {
    float peak = 0;
    // Steps of 0.01 come close enough to the true peak, which lies near t = 0.58.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, tw::Evaluate(tw::Ease::OutBack, i / 100.0f));
    EXPECT_NEAR(peak, 1.1f, 0.01f); // the standard overshoot peaks about 10% past the end
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
    for (int i = 0; i <= static_cast<int>(tw::Ease::InOutBounce); ++i) {
        auto ease = static_cast<tw::Ease>(i);
        EXPECT_EQ(tw::EaseFromName(tw::EaseName(ease)), ease);
    }
    // The loop above would accept any consistent set of names; these literals fix the actual
    // spelling.
    EXPECT_EQ(tw::EaseFromName("OutBack"), tw::Ease::OutBack);
    EXPECT_EQ(tw::EaseFromName("InOutSine"), tw::Ease::InOutSine);
    // The lookup is case-sensitive, and an unknown name gives an empty result rather than a
    // default curve.
    EXPECT_FALSE(tw::EaseFromName("outback").has_value());
    EXPECT_FALSE(tw::EaseFromName("").has_value());
}

} // namespace
