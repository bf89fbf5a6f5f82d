#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw = engine::tween;

namespace {

struct EasePoint {
    tw::Ease ease;
    float t;
    float expected;
};

class EaseAtKnownPoints : public ::testing::TestWithParam<EasePoint> {};

TEST_P(EaseAtKnownPoints, MatchesTheStandardCurve) {
    const EasePoint& p = GetParam();
    EXPECT_NEAR(tw::Evaluate(p.ease, p.t), p.expected, 1e-4f) << tw::EaseName(p.ease) << " at " << p.t;
}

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

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= static_cast<int>(tw::Ease::InOutBounce); ++i) {
        auto ease = static_cast<tw::Ease>(i);
        EXPECT_NEAR(tw::Evaluate(ease, 0.0f), 0.0f, 1e-4f) << tw::EaseName(ease);
        EXPECT_NEAR(tw::Evaluate(ease, 1.0f), 1.0f, 1e-4f) << tw::EaseName(ease);
    }
}

TEST(Ease, BackOvershootsOnlyBeyondTheEnds) {
    float peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, tw::Evaluate(tw::Ease::OutBack, i / 100.0f));
    EXPECT_NEAR(peak, 1.1f, 0.01f); // the standard overshoot peaks about 10% past the end
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
    for (int i = 0; i <= static_cast<int>(tw::Ease::InOutBounce); ++i) {
        auto ease = static_cast<tw::Ease>(i);
        EXPECT_EQ(tw::EaseFromName(tw::EaseName(ease)), ease);
    }
    EXPECT_EQ(tw::EaseFromName("OutBack"), tw::Ease::OutBack);
    EXPECT_EQ(tw::EaseFromName("InOutSine"), tw::Ease::InOutSine);
    EXPECT_FALSE(tw::EaseFromName("outback").has_value());
    EXPECT_FALSE(tw::EaseFromName("").has_value());
}

} // namespace
