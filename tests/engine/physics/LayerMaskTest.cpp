/*
 * Exercises the lookup between layer names, layer numbers and mask bits, resetting the shared name
 * table before and after.
 */
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

using engine::LayerMask;

TEST(LayerMask, NamesMapToLayersAndMasks) {
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1);
    ASSERT_TRUE(LayerMask::SetLayerName(8, "Ground"));
    ASSERT_TRUE(LayerMask::SetLayerName(9, "Player"));
    // Layers are bit positions 0 to 31, so 32 is refused.
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Nope"));
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 8);
    EXPECT_EQ(LayerMask::LayerToName(9), "Player");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Unknown names add no bit: 256 for layer 8 and 512 for layer 9 give 768.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Player", "Missing"}), (1u << 8) | (1u << 9));
    LayerMask mask = LayerMask::GetMask({"Ground"});
    EXPECT_TRUE(mask.Contains(8));
    EXPECT_FALSE(mask.Contains(9));
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1);
}
