// Component-wise closeness of vectors, for tests.
#pragma once

#include "engine/math/Math.h"

#include <gtest/gtest.h>

namespace testsupport {

// Compares vectors component by component with EXPECT_NEAR, so a mismatch doesn't end the test and
// every component that is off gets its own message.
inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The tolerance applies to x and y separately, not to the distance between the points.
inline void ExpectNear(const engine::Vector2& actual, const engine::Vector2& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

} // namespace testsupport
