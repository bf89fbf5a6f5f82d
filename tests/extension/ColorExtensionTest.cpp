/*
 * Checks the conversion between colours and #RRGGBBAA texts, including the fallback for unreadable
 * text.
 */
#include "extension/ColorExtension.h"

#include <gtest/gtest.h>

using KeloExtension::ColorExtension;

TEST(ColorExtensionTest, HexaCodesAndColourTexts) {
    EXPECT_EQ(ColorExtension::ToHexaCode(engine::Color::Red()), "#FF0000FF");
    // Channels are clamped and then rounded: 2 becomes FF, -1 becomes 00, and 0.5 gives 127.5,
    // which rounds up to 128, or 80.
    EXPECT_EQ(ColorExtension::ToHexaCode({2, -1, 0.5f, 0}), "#FF008000");
    EXPECT_EQ(ColorExtension::ToColor("#00FF00", engine::Color::Clear()), engine::Color::Green());
    EXPECT_EQ(ColorExtension::ToColor("#zzzzzz", engine::Color::Magenta()), engine::Color::Magenta());
    for (const engine::Color& c : {engine::Color::White(), engine::Color{0.2f, 0.4f, 0.6f, 0.8f}}) {
        const engine::Color back = ColorExtension::ToColor(ColorExtension::ToHexaCode(c), {});
        // Rounding to a byte loses at most half a step.
        EXPECT_NEAR(back.r, c.r, 0.5f / 255);
        EXPECT_NEAR(back.a, c.a, 0.5f / 255);
    }
}
